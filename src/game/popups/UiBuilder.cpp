/*
 * Assembles interface elements as scene objects with the engine's components. The bare rectangles
 * come from node, which has a box of its own, and stretched, which fits its parent; the larger
 * elements are layered on these. A parent has to exist before its children, so work runs from
 * canvas to container to board to contents. The builder holds only the scene, and the returned
 * reference is the caller's handle on what was made. Popup containers and boards start inactive
 * and wait for other code to show them.
 */
#include "game/popups/UiBuilder.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/popups/LocalText.hpp"

namespace game {

engine::GameObject& UiBuilder::canvas(const std::string& name, int sortingOrder) {
    engine::GameObject& root = scene_.createObject(name);
    root.addComponent<engine::RectTransform>();
    root.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

// The anchor is both the parent of the new object and the object the canvas follows, whereas
// canvas() makes a root with neither.
engine::GameObject& UiBuilder::followingCanvas(const std::string& name, engine::GameObject& anchor,
                                               int sortingOrder) {
    engine::GameObject& root = scene_.createObject(name, &anchor);
    root.addComponent<engine::RectTransform>();
    auto& c = root.addComponent<engine::Canvas>();
    c.sortingOrder = sortingOrder;
    c.follow = anchor;
    return root;
}

engine::GameObject& UiBuilder::node(engine::GameObject& parent, const std::string& name, const UiBox& box) {
    engine::GameObject& o = scene_.createObject(name, &parent);
    auto& r = o.addComponent<engine::RectTransform>();
    // Both anchors are the same point, so the element keeps the size of its box instead of
    // stretching with its parent.
    r.anchorMin = box.anchor;
    r.anchorMax = box.anchor;
    r.pivot = box.pivot;
    r.anchoredPosition = box.position;
    r.sizeDelta = box.size;
    return o;
}

engine::GameObject& UiBuilder::stretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& o = scene_.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().stretch();
    return o;
}

engine::Image& UiBuilder::image(engine::GameObject& parent, const std::string& name, const UiBox& box,
                                const std::string& sprite, engine::Color color) {
    auto& img = node(parent, name, box).addComponent<engine::Image>();
    img.sprite = sprite;
    img.color = color;
    // Pictures made here let the pointer through, so they don't block what lies beneath. A caller
    // that needs the press turns this on again, as slider() does for its track.
    img.raycastTarget = false;
    return img;
}

engine::Image& UiBuilder::plain(engine::GameObject& parent, const std::string& name, const UiBox& box,
                                engine::Color color, float cornerRadius) {
    auto& img = node(parent, name, box).addComponent<engine::Image>();
    img.color = color;
    img.cornerRadius = cornerRadius;
    img.raycastTarget = false;
    return img;
}

engine::Text& UiBuilder::text(engine::GameObject& parent, const std::string& name, const UiBox& box,
                              std::string content, float fontSize, engine::TextAlign align,
                              engine::Color color, bool bold) {
    auto& t = node(parent, name, box).addComponent<engine::Text>();
    t.text = std::move(content);
    t.fontSize = fontSize;
    t.align = align;
    t.color = color;
    t.bold = bold;
    return t;
}

engine::Button& UiBuilder::button(engine::GameObject& parent, const std::string& name, const UiBox& box,
                                  const std::string& sprite, const std::string& label, float fontSize) {
    engine::GameObject& o = node(parent, name, box);
    // The image is added directly and not through image(), which would switch off its
    // raycastTarget.
    auto& img = o.addComponent<engine::Image>();
    img.sprite = sprite;
    auto& b = o.addComponent<engine::Button>();
    // An empty label makes no child at all, which is how closeButton() gets a picture alone.
    if (!label.empty()) {
        engine::GameObject& textObject = stretched(o, "Label");
        auto& t = textObject.addComponent<engine::Text>();
        t.text = label;
        t.fontSize = fontSize;
        t.bold = true;
        t.color = engine::Color::white();
        t.outline = true;
    }
    return b;
}

engine::GameObject& UiBuilder::scrollWell(engine::GameObject& parent, const UiBox& box, engine::Color color) {
    engine::Image& well = plain(parent, "List", box, color, 14.0F);
    // The well catches the drag between and under the rows.
    well.raycastTarget = true;
    auto& scroll = well.gameObject().addComponent<engine::ScrollList>();
    // UiBox::at uses the anchor as the pivot too, so the top middle of the content is pinned to
    // the top middle of the well and added height extends downwards. A well 300 wide starts with
    // content of 300 by 0; the caller has to set the height as it adds rows.
    engine::GameObject& content =
        node(well.gameObject(), "Content", UiBox::at({0.5F, 1.0F}, {0, 0}, {box.size.x, 0}));
    scroll.content = content.getComponent<engine::RectTransform>();
    return content;
}

engine::Text& UiBuilder::localText(engine::GameObject& parent, const std::string& name, const UiBox& box,
                                   const std::string& key, float fontSize, engine::TextAlign align,
                                   engine::Color color, bool bold) {
    // Created empty, since LocalText::Set is what ties the text to its key.
    engine::Text& t = text(parent, name, box, {}, fontSize, align, color, bold);
    LocalText::Set(t, key);
    return t;
}

engine::Button& UiBuilder::localButton(engine::GameObject& parent, const std::string& name, const UiBox& box,
                                       const std::string& sprite, const std::string& key, float fontSize) {
    // The key is passed as the label so that button() creates the "Label" child, which is then
    // handed to LocalText. An empty key creates no such child, hence the check below.
    engine::Button& b = button(parent, name, box, sprite, key, fontSize);
    if (auto* label = b.gameObject().findChild("Label")) {
        if (auto* t = label->getComponent<engine::Text>()) LocalText::Set(*t, key);
    }
    return b;
}

engine::Toggle& UiBuilder::toggle(engine::GameObject& parent, const std::string& name, const UiBox& box) {
    engine::GameObject& o = node(parent, name, box);
    o.addComponent<engine::Image>().sprite = "ui:CheckBox";
    // The mark is centred at the full size of the box, so it covers it exactly, and being made by
    // image() it leaves the press to the box beneath.
    engine::Image& mark = image(o, "Mark", UiBox::centre({0, 0}, box.size), "ui:CheckMark");
    auto& t = o.addComponent<engine::Toggle>();
    t.mark = mark.gameObject();
    return t;
}

engine::Slider& UiBuilder::slider(engine::GameObject& parent, const std::string& name, const UiBox& box) {
    engine::Image& back = image(parent, name, box, "ui:BarBack");
    // The track takes the press and the drag along it.
    back.raycastTarget = true;
    engine::GameObject& track = back.gameObject();
    engine::GameObject& fill = stretched(track, name + "Fill");
    auto& rect = *fill.getComponent<engine::RectTransform>();
    // The pivot is the middle of the left edge, so that edge stays put while the fill changes
    // width.
    rect.pivot = {0.0F, 0.5F};
    auto& img = fill.addComponent<engine::Image>();
    img.sprite = "ui:BarFill";
    img.raycastTarget = false;
    auto& s = track.addComponent<engine::Slider>();
    s.fill = rect;
    return s;
}

// The track is the parent of the returned fill. Setting the fill's horizontal scale to 0.74 leaves
// its left edge in place, because of the pivot, and covers 74% of the track. Unlike the track of
// slider(), this one ignores the pointer.
engine::GameObject& UiBuilder::bar(engine::GameObject& parent, const std::string& name, const UiBox& box) {
    engine::Image& track = image(parent, name, box, "ui:BarBack");
    engine::GameObject& fill = scene_.createObject(name + "Fill", &track.gameObject());
    auto& r = fill.addComponent<engine::RectTransform>();
    r.stretch();
    r.pivot = {0.0F, 0.5F};
    auto& img = fill.addComponent<engine::Image>();
    img.sprite = "ui:BarFill";
    img.raycastTarget = false;
    return fill;
}

engine::GameObject& UiBuilder::popupContainer(engine::GameObject& canvas, const std::string& name,
                                              bool catchesPointer) {
    engine::GameObject& container = stretched(canvas, name);
    auto& shade = container.addComponent<engine::Image>();
    shade.color = kShade;
    shade.raycastTarget = catchesPointer;
    // The board is a child of this object, so nothing of the popup can appear until the container
    // is made active.
    container.setActive(false);
    return container;
}

engine::GameObject& UiBuilder::popupBoard(engine::GameObject& container, const std::string& name,
                                          engine::Vec2 size, engine::Vec2 rest) {
    engine::GameObject& board = node(container, name, UiBox::centre(rest, size));
    auto& img = board.addComponent<engine::Image>();
    img.sprite = "ui:Panel";
    // The board is inactive in its own right, so activating the container alone shows the shade
    // without the board.
    board.setActive(false);
    return board;
}

// Returns the board and not the container, because popup() adds the popup's component to it; the
// container is the board's parent.
engine::GameObject& UiBuilder::popupFrame(engine::GameObject& canvas, const PopupFrame& frame) {
    engine::GameObject& container = popupContainer(canvas, frame.container, frame.catchesPointer);
    engine::GameObject& board = popupBoard(container, frame.board, frame.size, frame.rest);
    title(board, frame.title);
    return board;
}

engine::Text& UiBuilder::title(engine::GameObject& board, const std::string& content) {
    // Anchor and pivot are both the top middle, so the line covers the strip from 12 to 56 units
    // below the board's top edge.
    engine::Text& t = text(board, "Title", UiBox::at({0.5F, 1.0F}, {0, -12}, {360, 44}), content, 28,
                           engine::TextAlign::Centre, engine::Color::white(), true);
    t.outline = true;
    return t;
}

engine::Button& UiBuilder::closeButton(engine::GameObject& board, const std::string& name) {
    // The button's top right corner is pinned 14 units beyond the board's corner both ways, so of
    // its 52 units 38 lie over the board and 14 stick out.
    return button(board, name, UiBox::at({1.0F, 1.0F}, {14, 14}, {52, 52}), "ui:Close");
}

}  // namespace game
