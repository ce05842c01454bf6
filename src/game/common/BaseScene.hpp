#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Action.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/catalogue/ItemId.hpp"

namespace game {

// Base of the three screen controllers, and the farm screen as the rest of the game reaches it: its
// notices and the few popups the farm's rules open. Instance is the farm screen's controller while it
// is active; the other screens answer every call by doing nothing.
class BaseScene : public engine::Component {
  public:
    [[nodiscard]] static BaseScene* Instance() { return instance_.get(); }

    virtual void LoadScene() {}
    virtual void ShowNotifiSystem(const std::string& /*msg*/) {}
    // The system notice with its accepting action; it waits while another popup shows.
    virtual void ShowPopupNotifiSystem(const std::string& /*msg*/, engine::Action /*callback*/) {}
    // The holiday's question, a system notice that opens before any other but a level's board.
    virtual void ShowHolidayQuestion(const std::string& /*msg*/, engine::Action /*callback*/) {}

    // The popups the farm's rules open.
    virtual void RewardGame(int32_t /*level*/) {}
    // What a new level brings to the action panel's menus and to the shop.
    virtual void ShowLevelUnlocks(int32_t /*level*/) {}
    virtual void ShowPopupOrder() {}
    virtual void ShowBoardFoodItemStorage() {}
    virtual void ShowBoardFoodPlantStorage() {}
    virtual void ShowBoardMuaOWait() {}
    // The missing-items popup for what an action lacks (sowing, feeding, a recipe, clearing): up to two
    // items and their amounts, no second item for an action that lacks one.
    virtual void ShowBuyFoodTree(ItemId /*foodN1*/, int32_t /*number1*/, std::optional<ItemId> /*foodN2*/,
                                 int32_t /*number2*/) {}
    virtual void ShowBuyRuby() {}
    virtual void ShowBuyGold() {}
    virtual void ShopPopupBuyFireworks() {}
    virtual void ShowShop() {}
    // Closes the shop when it shows.
    virtual void CloseShop() {}
    [[nodiscard]] virtual bool CheckShop() const { return false; }

    // The settings changed the sound switches or volumes: the farm's sounds and its buttons follow.
    virtual void FollowSoundSettings() {}

    // True while the farm is being left: what it gains meanwhile is not saved.
    [[nodiscard]] virtual bool IsLeaving() const { return false; }

    // Commits a mark that something was given ("today's chest was taken") together with what it gave:
    // on the farm screen the farm is saved, the mark with it, in one commit, so a crash leaves both or
    // neither; off the farm the store's own changes are committed. False when nothing was committed.
    static bool CommitWithFarm();

  protected:
    static void SetInstance(BaseScene* scene) { instance_ = scene; }
    // The farm's save for CommitWithFarm; the screens without a farm commit the store alone.
    virtual bool SaveFarmWithMarks();

  private:
    static inline engine::Ref<BaseScene> instance_;
};

}  // namespace game
