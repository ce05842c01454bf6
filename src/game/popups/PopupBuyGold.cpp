/*
 * Adds a fixed amount of gold on a button click and then closes the popup.
 */
#include "game/popups/PopupBuyGold.hpp"

#include "engine/services/Saturating.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/popups/EventListener.hpp"

namespace game {

void PopupBuyGold::start() {
    EventListener::AddEvent(btnBuy1.get(), [this] { OnBuy1Click(); });
    EventListener::AddEvent(btnBuy2.get(), [this] { OnBuy2Click(); });
    EventListener::AddEvent(btnBuy3.get(), [this] { OnBuy3Click(); });
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
}

void PopupBuyGold::Buy(int32_t amount) {
    if (game != nullptr) {
        // Saturating, so a purse near its limit stops there instead of overflowing. The gold is in
        // before the popup slides out.
        engine::sat::addTo(game->gold, amount);
        FarmJournal::Note(JournalKind::Reward, "GoldPack", 1, amount, 0);
    }
    Close();
}

void PopupBuyGold::Open() {
    // Fetched anew at each opening; with no manager, Buy only closes.
    game = GameManager::Instance();
    MovingDialog::Open();
}

}  // namespace game
