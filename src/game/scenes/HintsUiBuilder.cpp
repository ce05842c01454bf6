#include "game/scenes/HintsUiBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/popups/FirstPlayHints.hpp"
#include "game/popups/FloatingFigures.hpp"
#include "game/popups/UiBuilder.hpp"

namespace game {

void HintsUiBuilder::Build(UiBuilder& ui) {
    engine::GameObject& canvas = ui.canvas("HintCanvas", kSortingOrder);
    engine::GameObject& layer = ui.stretched(canvas, "Assists");
    auto& hints = layer.addComponent<FirstPlayHints>();
    auto& figures = layer.addComponent<FloatingFigures>();
    figures.layer = layer;

    // A dark ribbon under the top bar and the short notice line, over the buildings rather than the plots.
    engine::Image& back = ui.plain(layer, "HintRibbon", UiBox::at({0.5F, 1.0F}, {0, -112}, {560, 50}),
                                   engine::Color::rgb(44, 30, 16, 215), 25.0F);
    engine::GameObject& ribbon = back.gameObject();
    ui.image(ribbon, "Bulb", UiBox::at({0.0F, 0.5F}, {10, 0}, {40, 40}), "ui:LightButton").raycastTarget =
        false;
    engine::Text& line = ui.text(ribbon, "txtHint", UiBox::at({0.0F, 0.5F}, {58, 0}, {490, 40}), "", 21,
                                 engine::TextAlign::Left, UiBuilder::kCream, true);
    ribbon.setActive(false);
    hints.ribbon = ribbon;
    hints.back = back;
    hints.txtHint = line;
}

}  // namespace game
