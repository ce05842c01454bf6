#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Rect.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/common/Singleton.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The action panel as the farm's objects open it: a tapped object opens it beside itself, with a menu
// of entries to drag onto the farm or with the count-down of its running timer. The panel the player
// sees (Plan) is one of the farm screen's boards and registers itself here.
class ActionPanel : public Singleton<ActionPanel> {
  public:
    static constexpr size_t kQueuePlaces = 5;
    // A machine's queue: its products by place, none in a free place.
    using Queue = std::array<std::optional<ItemId>, kQueuePlaces>;

    // Open operations, called by the farm objects with the box they cover on the farm (Around): the
    // panel opens beside it.
    virtual void Dat(int32_t time, engine::GameObject* goFood, int32_t totalTime, bool state, int32_t price,
                     const engine::Rect& around) = 0;
    virtual void Cut(const engine::Rect& around) = 0;
    virtual void BarnChanged(std::string_view name, bool isCheck, int32_t number,
                             const engine::Rect& around) = 0;
    virtual void Animal(int32_t timeEnd, engine::GameObject* goAnimal, int32_t totalTime, bool state,
                        const std::string& sState, int32_t price, const engine::Rect& around) = 0;
    // A machine, with the count-down of the product it makes, or idle (no product).
    virtual void MayMoc(engine::GameObject* gameMayMoc, std::optional<ItemId> nameFood, int32_t timeEnd,
                        int32_t totalTime, bool state, int32_t price, const engine::Rect& around) = 0;
    virtual void FruitTree(engine::GameObject* goTree, int32_t timeEnd, int32_t totalTime, int i,
                           int32_t price, const engine::Rect& around) = 0;
    // An obstacle, with the tool that clears it and how many of it the barn holds.
    virtual void ObjectHome(ItemId tool, int32_t number, engine::GameObject* itemO,
                            const engine::Rect& around) = 0;
    // Closes the panel and ends the farm interaction it was part of.
    virtual void UnLock() = 0;
    // One of its sub-panels shows.
    [[nodiscard]] virtual bool Shows() const = 0;

    // The production queue of a machine: whether the panel shows that machine's queue now, and the
    // queue to show (its products by place and its slot count).
    [[nodiscard]] virtual bool ShowsQueueOf(const engine::GameObject& machine) const = 0;
    virtual void ShowQueue(engine::GameObject& machine, const Queue& process, int32_t slots) = 0;

    // The box an object's picture covers on the farm, in world units: what the panel opens beside and
    // keeps clear of.
    [[nodiscard]] static engine::Rect Around(const engine::GameObject& object);
};

}  // namespace game
