#pragma once

#include <functional>
#include <string>

#include "game/common/Singleton.hpp"

namespace game {

class BaseScene;
class Save;

// When the farm is saved and what the player is told when it cannot be: on leaving for the lobby (a
// failure keeps the player on the farm, and the next leave tries again), on quitting, and by the
// autosave (a failure is told once, until a save works again). Nothing is saved once the farm is being
// left. The screen, the autosave and the gifts' marks all save through it.
class FarmSaver final : public Singleton<FarmSaver> {
  public:
    // Set by the builder: the goods picked into an order that was never sent, which leaving puts back
    // in their stores and an autosave writes in their stores while the order board keeps them.
    std::function<void()> returnUnsentGoods;
    std::function<void(const std::function<void()>& write)> withGoodsInStores;
    // The farm's save, and the screen that tells a failed one.
    Save* save = nullptr;
    BaseScene* screen = nullptr;

    // False when the farm must stay: the save failed where saves are meant to work.
    bool SaveOnLeave();
    void SaveOnQuit();
    // False when nothing was written (also while the farm is being left).
    bool AutoSave();
    // A mark that something was given, committed with the farm's whole save (BaseScene::CommitWithFarm);
    // once the farm is being left, the store's own changes go alone. False when nothing was committed.
    bool SaveWithMarks();

  private:
    [[nodiscard]] bool Write();
    // The farm saved while it plays, the screen left as it is; a failure is told once, with what
    // happens `then` (the key of its words), until a save works.
    bool SaveInPlay(const std::string& then);
    // Saves are meant to work: the player was not told at the start that this visit cannot be saved.
    [[nodiscard]] bool SaveExpected();
    void TellSaveFailed(const std::string& then);

    bool leaving_ = false;
    bool failureTold_ = false;
};

}  // namespace game
