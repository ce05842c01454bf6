/*
 * Builds the settings board, the help board and the button tips, and stores in each popup or tips
 * component the controls it works with. The two boards start at zero scale, so they are not seen
 * until something scales them up. Rows are placed by hand from the board's middle, and helpers
 * make the repeated ones. Texts made with a key go through the localised text calls, while
 * language names and key caps are written as they stand.
 */
#include "game/scenes/SettingsUiBuilder.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/catalogue/ControlKinds.hpp"
#include "game/common/Helper.hpp"
#include "game/popups/ButtonTips.hpp"
#include "game/popups/LocalText.hpp"
#include "game/popups/PopupHelp.hpp"
#include "game/popups/PopupSettings.hpp"
#include "game/popups/UiBuilder.hpp"

namespace game {
namespace {

// The board is 640 wide, so its edges lie at -320 and 320. Rows start at -290, which leaves a
// margin of 30.
constexpr engine::Vec2 kSettingsSize{640, 450};
constexpr engine::Vec2 kHelpSize{580, 440};
// The left edge of the boards' rows, and the x where the controls of a row start.
constexpr float kLeft = -290.0F;
// A sound's label runs from -290 for 170, to -120, so the controls begin 10 after it.
constexpr float kControls = -110.0F;
constexpr float kCheck = 40.0F;
constexpr float kLanguageWidth = 140.0F;
constexpr float kFeatureColumn = 300.0F;
constexpr float kKeyRow = 33.0F;
constexpr int kTipCanvasOrder = 40;

// A box whose left edge stands at x, its middle at y, from the board's middle.
UiBox leftAt(float x, float y, engine::Vec2 size) {
    // The box is made as a centred one and only its pivot is moved to the left edge, so x becomes
    // the place where the box starts and its width grows to the right.
    UiBox box = UiBox::centre({x, y}, size);
    box.pivot = {0.0F, 0.5F};
    return box;
}

// A row of a sound: its name, its switch and its volume.
void soundRow(UiBuilder& ui, engine::GameObject& board, const std::string& name, const std::string& key,
              float y, engine::Ref<engine::Toggle>& toggle, engine::Ref<engine::Slider>& slider) {
    // The name makes the object names ("SoundLabel", "tglSound", "sldSound"), while the key
    // chooses the words. The toggle and slider are handed back through the two references, which
    // are the popup's own fields.
    ui.localText(board, name + "Label", leftAt(kLeft, y, {170, 36}), key, 22, engine::TextAlign::Left,
                 UiBuilder::kInk, true);
    toggle = ui.toggle(board, "tgl" + name, leftAt(kControls, y, {kCheck, kCheck}));
    // The volume bar starts at -110 + 66 = -44 and ends at 286, inside the board's right edge at
    // 320.
    engine::Slider& bar = ui.slider(board, "sld" + name, leftAt(kControls + 66, y, {330, 26}));
    // The knob rides on the fill's right end.
    if (engine::GameObject* fill = bar.gameObject().findChild("sld" + name + "Fill"))
        ui.image(*fill, "Knob", UiBox::at({1.0F, 0.5F}, {0, 0}, {34, 34}), "ui:Knob");
    slider = bar;
}

// A check box with its name on its right.
engine::Toggle& checkRow(UiBuilder& ui, engine::GameObject& board, const std::string& name,
                         const std::string& key, engine::Vec2 at) {
    engine::Toggle& toggle = ui.toggle(board, "tgl" + name, leftAt(at.x, at.y, {kCheck, kCheck}));
    // The label starts 10 after the box and is 240 wide, so it ends at 40 + 10 + 240 = 290, just
    // short of the next column at 300.
    ui.localText(board, name + "Label", leftAt(at.x + kCheck + 10, at.y + 2, {kFeatureColumn - 60, 30}), key,
                 20, engine::TextAlign::Left, UiBuilder::kInk, true);
    return toggle;
}

// A feature's switch with its name, and the note that the command line holds it off for this run.
PopupSettings::FeatureRow featureRow(UiBuilder& ui, engine::GameObject& board, const std::string& name,
                                     const std::string& key, engine::Vec2 at) {
    PopupSettings::FeatureRow row;
    row.toggle = checkRow(ui, board, name, key, at);
    // The note fits right under the label: the label's lower edge is at 2 - 15 = -13 from the
    // row's middle, and the note's upper edge is at -22 + 9 = -13.
    engine::Text& note =
        ui.localText(board, name + "OffForRun", leftAt(at.x + kCheck + 10, at.y - 22, {240, 18}),
                     "settings_off_for_run", 14, engine::TextAlign::Left, engine::Color::rgb(170, 60, 40));
    // It starts hidden, and the row keeps the object so that the popup can show it.
    note.gameObject().setActive(false);
    row.offForRun = note.gameObject();
    return row;
}

void languageButtons(UiBuilder& ui, engine::GameObject& board, PopupSettings& popup, float top) {
    ui.localText(board, "LanguageLabel", leftAt(kLeft, top, {300, 32}), "settings_language", 22,
                 engine::TextAlign::Left, UiBuilder::kInk, true);
    constexpr int kPerRow = 4;
    for (size_t i = 0; i < Helper::kSpoken.size(); ++i) {
        const auto row = static_cast<int>(i) / kPerRow;
        // The first row is taken as four, and the second as whatever is left, so the centring
        // holds for four to eight languages.
        const int inRow = row == 0 ? kPerRow : static_cast<int>(Helper::kSpoken.size()) - kPerRow;
        const int column = static_cast<int>(i) % kPerRow;
        // The step is 140 + 8 = 148. Four buttons stand at -222, -74, 74 and 222, and a second row
        // of three at -148, 0 and 148.
        const float x =
            (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5F) * (kLanguageWidth + 8);
        const float y = top - 40.0F - static_cast<float>(row) * 44.0F;
        const Helper::Spoken& language = Helper::kSpoken[i];
        engine::Button& button = ui.button(board, "lang_" + std::string(language.code),
                                           UiBox::centre({x, y}, {kLanguageWidth, 38}),
                                           PopupSettings::kOtherFace, std::string(language.name), 18);
        // A long name is made smaller to fit on one line.
        if (auto* label = button.gameObject().findChild("Label"))
            label->getComponent<engine::Text>()->wrap = false;
        // The button is kept with its language code, so the popup can tell which language a button
        // stands for.
        popup.languages.push_back({button, std::string(language.code)});
    }
}

}  // namespace

PopupSettings& SettingsUiBuilder::Settings(UiBuilder& ui, engine::GameObject& popups, bool buttonsThrough) {
    auto& popup = ui.popup<PopupSettings>(
        popups, {"Settings", "PopupSettings", kSettingsSize, {0, 0}, "", !buttonsThrough});
    engine::GameObject& board = popup.gameObject();
    // Only x and y are zero; z stays 1.
    board.transform().setLocalScale({0, 0, 1});
    if (auto* title = board.findChild("Title"))
        LocalText::Set(*title->getComponent<engine::Text>(), "settings_title");
    popup.btnQuit = ui.closeButton(board);
    // The help card's button in the corner across from the close button.
    popup.btnHelp =
        ui.button(board, "btnHelp", UiBox::at({0.0F, 1.0F}, {-14, 14}, {52, 52}), "ui:HelpButton");
    soundRow(ui, board, "Sound", "settings_sounds", 135, popup.tglSound, popup.sldSound);
    soundRow(ui, board, "Music", "settings_music", 85, popup.tglMusic, popup.sldMusic);
    languageButtons(ui, board, popup, 40);
    const float firstRow = -100.0F;
    const float secondRow = -155.0F;
    popup.tglFullscreen = checkRow(ui, board, "Fullscreen", "settings_fullscreen", {kLeft, firstRow});
    // The features fill the places after full screen, two a row.
    const engine::Vec2 places[] = {
        {kLeft + kFeatureColumn, firstRow}, {kLeft, secondRow}, {kLeft + kFeatureColumn, secondRow}};
    // The places are taken by index, so there must be at least as many of them as features. The
    // popup's rows keep the order of PlayerSettings::kFeatures, so index i is the same feature in
    // both.
    for (size_t i = 0; i < PlayerSettings::kFeatures.size(); ++i) {
        const PlayerSettings::Feature& feature = PlayerSettings::kFeatures[i];
        popup.features[i] =
            featureRow(ui, board, std::string(feature.key), std::string(feature.label), places[i]);
    }
    return popup;
}

PopupHelp& SettingsUiBuilder::Help(UiBuilder& ui, engine::GameObject& popups) {
    auto& popup = ui.popup<PopupHelp>(popups, {"Help", "PopupHelp", kHelpSize, {0, 0}, ""});
    engine::GameObject& board = popup.gameObject();
    board.transform().setLocalScale({0, 0, 1});
    if (auto* title = board.findChild("Title"))
        LocalText::Set(*title->getComponent<engine::Text>(), "keys_title");
    popup.btnQuit = ui.closeButton(board);
    float y = 140.0F;
    for (const ControlKind& kind : ControlKinds::All()) {
        // A control without key caps gets no row, and since y has not moved yet, it leaves no gap.
        if (kind.caps.empty()) continue;
        // The same string names the row's objects and is the key of its words.
        const std::string name(kind.text);
        engine::GameObject& cap =
            ui.plain(board, name + "Key", UiBox::centre({-190, y}, {120, 28}), UiBuilder::kCream, 8.0F)
                .gameObject();
        ui.text(cap, "Caps", UiBox::centre({0, 0}, {112, 26}), std::string(kind.caps), 17,
                engine::TextAlign::Centre, UiBuilder::kInk, true);
        ui.localText(board, name, leftAt(-115, y, {370, 30}), name, 18, engine::TextAlign::Left);
        // Rows go down by 33 and the caps are 28 high, so 5 stays free between them: the first
        // three rows stand at 140, 107 and 74.
        y -= kKeyRow;
    }
    return popup;
}

// All the buttons share one pill and one text, and the list pairs each button with its own words
// and key caps.
ButtonTips& SettingsUiBuilder::Tips(UiBuilder& ui, std::initializer_list<engine::Button*> buttons) {
    engine::GameObject& canvas = ui.canvas("TipCanvas", kTipCanvasOrder);
    auto& tips = canvas.addComponent<ButtonTips>();
    engine::Image& pill =
        ui.plain(canvas, "Tip", UiBox::centre({0, 0}, {200, 32}), engine::Color::rgb(48, 36, 24, 230), 12.0F);
    tips.pill = pill;
    auto& words = ui.stretched(pill.gameObject(), "txtTip").addComponent<engine::Text>();
    words.fontSize = 17;
    words.color = UiBuilder::kCream;
    tips.txtTip = words;
    // Hidden to begin with, so an empty pill is not shown.
    pill.gameObject().setActive(false);
    for (engine::Button* button : buttons) {
        // A null button is accepted and skipped, and so is one whose object name matches no
        // control. The match is by name, so renaming a button's object can cost it its tip without
        // any error.
        const ControlKind* kind = button != nullptr ? ControlKinds::OfButton(button->objectName()) : nullptr;
        if (kind != nullptr)
            tips.tips.push_back({button, std::string(ControlKinds::TipOf(*kind)), std::string(kind->caps)});
    }
    return tips;
}

}  // namespace game
