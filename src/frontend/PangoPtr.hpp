#pragma once

#include <memory>

#include <pango/pangocairo.h>

namespace frontend {

// Frees what Pango hands out, so every handle is owned by a unique_ptr.
struct PangoDeleter {
    void operator()(PangoContext* p) const { g_object_unref(p); }
    void operator()(PangoLayout* p) const { g_object_unref(p); }
    void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
    void operator()(PangoAttrList* p) const { pango_attr_list_unref(p); }
};

using PangoContextPtr = std::unique_ptr<PangoContext, PangoDeleter>;
using LayoutPtr = std::unique_ptr<PangoLayout, PangoDeleter>;
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, PangoDeleter>;
using AttrListPtr = std::unique_ptr<PangoAttrList, PangoDeleter>;

}  // namespace frontend
