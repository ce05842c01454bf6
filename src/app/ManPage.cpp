#include "app/ManPage.hpp"

#include "app/OptionTable.hpp"

namespace app {
namespace {

std::string bold(std::string_view text) {
    return "\\fB" + ManPage::escaped(text) + "\\fR";
}

std::string italic(std::string_view text) {
    return "\\fI" + ManPage::escaped(text) + "\\fR";
}

std::string spelled(const OptionTable::Row& row) {
    // Appended rather than written " " + italic(...): GCC 12 warns of an overlap that cannot happen in
    // the inlined insert of that form (-Wrestrict, GCC bug 105329).
    std::string text = bold(row.name);
    if (!row.argument.empty()) text.append(" ").append(italic(row.argument));
    return text;
}

void replace(std::string& page, std::string_view mark, const std::string& text) {
    const std::size_t at = page.find(mark);
    if (at != std::string::npos) page.replace(at, mark.size(), text);
}

}  // namespace

std::string ManPage::escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
            out += c;
        }
    }
    return out;
}

std::string ManPage::synopsis() {
    std::string text;
    for (const std::string_view usage : OptionTable::usages()) {
        // Each usage is a paragraph of its own; its options' brackets are written as they are.
        text += (text.empty() ? "" : ".br\n") + std::string(".B tillhaven\n") +
                OptionTable::spelled(usage, spelled) + '\n';
    }
    return text;
}

std::string ManPage::options() {
    std::string text;
    for (const OptionTable::Row& row : OptionTable::rows())
        text += ".TP\n" + spelled(row) + '\n' + escaped(row.help) + '\n';
    return text;
}

std::string ManPage::render(std::string_view page) {
    std::string text(page);
    replace(text, "{{SYNOPSIS}}\n", synopsis());
    replace(text, "{{OPTIONS}}\n", options());
    return text;
}

}  // namespace app
