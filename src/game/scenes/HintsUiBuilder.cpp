#include "game/scenes/HintsUiBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/popups/FirstPlayHints.hpp"
#include "game/popups/FloatingFigures.hpp"
#include "game/popups/PopupOrDer.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/scenes/FarmParts.hpp"

namespace game {

FirstPlayHints& HintsUiBuilder::Build(UiBuilder& ui, const FarmParts& parts, PopupOrDer* order) {
    engine::GameObject& figureCanvas = ui.canvas("FigureCanvas", UiBuilder::kFigureOrder);
    engine::GameObject& figureLayer = ui.stretched(figureCanvas, "Figures");
    figureLayer.addComponent<FloatingFigures>().layer = figureLayer;

    engine::GameObject& canvas = ui.canvas("HintCanvas", UiBuilder::kHintOrder);
    engine::GameObject& layer = ui.stretched(canvas, "Assists");
    auto& hints = layer.addComponent<FirstPlayHints>();
    // A dark ribbon, where nothing open lies under it: under the top bar and the short notice line, over
    // the buildings rather than the plots, or else at the bottom of the screen.
    engine::Image& back = ui.plain(layer, "HintRibbon", FirstPlayHints::kPlaces.front(),
                                   engine::Color::rgb(44, 30, 16, 215), 25.0F);
    engine::GameObject& ribbon = back.gameObject();
    ui.image(ribbon, "Bulb", UiBox::at({0.0F, 0.5F}, {10, 0}, {40, 40}), "ui:LightButton").raycastTarget =
        false;
    engine::Text& line = ui.text(ribbon, "txtHint", UiBox::at({0.0F, 0.5F}, {58, 0}, {530, 40}), "", 21,
                                 engine::TextAlign::Left, UiBuilder::kCream, true);
    ribbon.setActive(false);
    hints.ribbon = ribbon;
    hints.back = back;
    hints.txtHint = line;
    // The hand stands on its fingertip, at the bottom middle of its box.
    engine::Image& hand =
        ui.image(layer, "HintHand", UiBox{{0.5F, 0.5F}, {}, FirstPlayHints::kHand, {0.5F, 0.0F}}, "ui:Hand");
    hand.raycastTarget = false;
    hand.gameObject().setActive(false);
    hints.hand = hand;
    hints.plan = parts.plan;
    hints.car = parts.car;
    hints.game = parts.game;
    hints.ui = parts.ui;
    hints.order = order;
    return hints;
}

}  // namespace game
