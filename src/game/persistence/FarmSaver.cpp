/*
 * Saves the farm on leaving, on quitting and in play, and tells the player of failures that
 * matter. Leaving and quitting first put unsent goods back, while saves in play let
 * withGoodsInStores wrap the write. A leave that succeeds sets leaving_, after which AutoSave does
 * nothing and SaveWithMarks commits the store alone.
 */
#include "game/persistence/FarmSaver.hpp"

#include "engine/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/persistence/AutoSave.hpp"
#include "game/persistence/Save.hpp"

namespace game {

bool FarmSaver::SaveOnLeave() {
    if (returnUnsentGoods) returnUnsentGoods();
    // Where the store has a problem or refuses saves, a failed write does not hold the player on
    // the farm.
    if (!Write() && SaveExpected()) {
        TellSaveFailed("save_retry_leave_again");
        return false;
    }
    leaving_ = true;
    return true;
}

void FarmSaver::SaveOnQuit() {
    if (returnUnsentGoods) returnUnsentGoods();
    (void)Write();
}

bool FarmSaver::AutoSave() {
    if (leaving_ || save == nullptr) return false;
    return SaveInPlay("save_retry_every_minute");
}

bool FarmSaver::SaveWithMarks() {
    if (leaving_ || save == nullptr) return engine().store().save();
    const bool autosaving = engine().featureOn(AutoSave::kFeature);
    return SaveInPlay(autosaving ? "save_retry_every_minute" : "save_retry_leave");
}

bool FarmSaver::SaveInPlay(const std::string& then) {
    bool saved = false;
    // The result comes back by reference, so withGoodsInStores has to call this before it returns;
    // otherwise the save counts as failed.
    const auto write = [this, &saved] { saved = Write(); };
    if (withGoodsInStores) {
        withGoodsInStores(write);
    } else {
        write();
    }
    if (saved) {
        // A success arms the message again, so the next run of failures is told once more.
        failureTold_ = false;
    } else if (SaveExpected() && !failureTold_) {
        failureTold_ = true;
        TellSaveFailed(then);
    }
    return saved;
}

bool FarmSaver::Write() {
    // With no save attached there is nothing to lose, and that counts as success so leaving is not
    // blocked.
    return save == nullptr || save->SaveGame();
}

bool FarmSaver::SaveExpected() {
    const engine::KeyValueStore& store = engine().store();
    return !store.problem() && !store.refusal();
}

void FarmSaver::TellSaveFailed(const std::string& then) {
    if (screen == nullptr) return;
    screen->ShowPopupNotifiSystem(
        Helper::Format("save_failed", {{"cause", engine().store().lastError().value_or("")},
                                       {"then", Helper::GetText(then)}}),
        nullptr);
}

}  // namespace game
