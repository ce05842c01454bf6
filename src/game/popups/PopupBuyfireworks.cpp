/*
 * Sells fireworks for gold in a typed quantity. Each change of the field goes through Refusal,
 * which yields either a message or leave to work out the total. The raw text is kept beside the
 * quantity, and OnBuyClick checks that text again before it takes the gold. Finish empties both,
 * so the next opening starts without an amount.
 */
#include "game/popups/PopupBuyfireworks.hpp"

#include <cctype>
#include <limits>

#include "engine/services/Saturating.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/events/HomeStay.hpp"
#include "game/popups/EventListener.hpp"

namespace game {
namespace {

// The result is a view into the caller's text, so that text must outlive it. The casts keep
// negative char values out of isspace, where they are undefined.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0)
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0)
        s.remove_suffix(1);
    return s;
}

// A whole number with an optional sign; digits beyond any purse's reach read as "too many".
struct Whole {
    bool whole = false;
    bool huge = false;
    int64_t value = 0;
};

Whole readWhole(std::string_view s) {
    Whole w;
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A lone sign ends here and counts as no whole number, like any text with a non-digit.
    if (s.empty()) return w;
    for (const char c : s) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return w;
    }
    w.whole = true;
    constexpr size_t kDigits = 18;
    // Leading zeros must not count towards the digit limit; the last digit stays, so "000" reads
    // as 0 and "-007" as -7.
    while (s.size() > 1 && s.front() == '0')
        s.remove_prefix(1);
    // Eighteen digits always fit an int64_t. A longer negative becomes -1, so Refusal calls it too
    // few rather than too many.
    if (s.size() > kDigits) {
        w.huge = !negative;
        w.value = negative ? -1 : 0;
        return w;
    }
    for (const char c : s)
        w.value = w.value * 10 + (c - '0');
    if (negative) w.value = -w.value;
    return w;
}

}  // namespace

void PopupBuyfireworks::start() {
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    EventListener::AddEvent(btnBuy.get(), [this] { OnBuyClick(); });
    EventListener::AddInputChangeEvent(inputFiled.get(),
                                       [this](const std::string& text) { OnChangeEvent(text); });
    SetChange("");
}

void PopupBuyfireworks::Open() {
    SetChange("");
    MovingDialog::Open();
}

std::optional<std::string> PopupBuyfireworks::Refusal(std::string_view typed, int32_t price) {
    typed = trimmed(typed);
    if (typed.empty()) return Helper::GetText(kAskNumber);
    const Whole w = readWhole(typed);
    if (!w.whole) return Helper::GetText(kNotWhole);
    // Tested before the value, which is 0 for a huge number and would otherwise be refused as too
    // few.
    if (w.huge) return Helper::GetText(kTooMany);
    if (w.value < 1) return Helper::GetText(kTooFew);
    // Dividing avoids overflowing the product: at a price of 300 the limit is 7158278, so 7158279
    // is refused. The price test also prevents division by zero.
    if (price > 0 && w.value > std::numeric_limits<int32_t>::max() / price) return Helper::GetText(kTooMany);
    return std::nullopt;
}

void PopupBuyfireworks::OnChangeEvent(const std::string& text) {
    typed_ = text;
    if (const auto refusal = Refusal(text, price)) {
        quantity = 0;
        // An empty field leaves the line blank while typing; the request for a number appears only
        // when buy is pressed.
        SetChange(trimmed(text).empty() ? std::string() : *refusal);
        return;
    }
    quantity = static_cast<int32_t>(readWhole(trimmed(text)).value);
    SetChange(Helper::Format("fireworks_total",
                             {{"count", Helper::Number(quantity)},
                              {"gold", Helper::Number(static_cast<int64_t>(quantity) * price)}}));
}

void PopupBuyfireworks::OnBuyClick() {
    BaseScene* scene = BaseScene::Instance();
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // OnChangeEvent sets typed_ and quantity together, so text that passes here goes with the
    // quantity charged below.
    if (const auto refusal = Refusal(typed_, price)) {
        if (scene != nullptr) scene->ShowNotifiSystem(*refusal);
        return;
    }
    const int32_t cost = quantity * price;
    if (game->gold < cost) {
        if (scene != nullptr) {
            scene->ShowNotifiSystem(
                Helper::Format("fireworks_short_of_gold", {{"count", Helper::Number(quantity)}}));
            // The popup stays open with its quantity, so the purchase can be tried again after
            // gold is added.
            scene->ShowBuyGold();
        }
        return;
    }
    game->gold -= cost;
    engine::sat::addTo(game->countPhaoHoa, quantity);
    FarmJournal::Note(JournalKind::Purchase, "Fireworks", quantity, -cost, 0);
    HomeStay::isClick = false;
    Close();
}

void PopupBuyfireworks::Finish() {
    HideWithContainer();
    // The field is emptied first, so anything its change listener writes is cleared by the lines
    // after it.
    if (engine::InputField* field = inputFiled.get()) field->setText("");
    typed_.clear();
    SetChange("");
    quantity = 0;
    RunCallbacks(false);
}

void PopupBuyfireworks::SetChange(const std::string& line) {
    if (engine::Text* t = txtChange.get()) t->text = line;
}

}  // namespace game
