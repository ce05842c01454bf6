#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"
#include "game/farm/UiPress.hpp"
#include "game/records/PoolRecord.hpp"
#include "game/records/RecordAddress.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Animals;
class BreedManager;
class GameManager;
class BaseScene;
class ActionPanel;
class UiControl;

// A pen: its children are its animals, of its own kind, and a last child that is none (the trough).
// A tap opens the feed menu with the barn's count of the pen's feed, and the basket while an animal
// has its product ready.
class Barns final : public engine::Component, public PoolRecord {
  public:
    static constexpr std::string_view kLocked = "Unlock Level ";

    bool isState = false;
    ActionPanel* plan = nullptr;
    BreedManager* breed = nullptr;
    UiControl* ui = nullptr;
    GameManager* game = nullptr;
    BaseScene* gameScene = nullptr;

    // Opens the feed menu for this pen with `number` of its feed.
    void Harvert(int32_t number);
    // Shows the pen's next hidden animal, as buying one does; nullptr when every place is taken.
    engine::GameObject* ShowNextAnimal();
    // The animal in slot k (every child but the last), or nullptr.
    [[nodiscard]] Animals* AnimalAt(size_t k) const;
    [[nodiscard]] size_t Slots() const;

    // The pen's own part of its save record (PenRecord), and each shown animal's (AnimalRecord).
    void SaveRecord(engine::KeyValueStore& store, size_t index) const override;
    void LoadRecord(const StoreReader& reader, size_t index) override;

    void onMouseDown() override;
    void onMouseUpAsButton() override;

  private:
    [[nodiscard]] static RecordAddress Address(size_t index);
    [[nodiscard]] static RecordAddress AnimalAddress(size_t index, size_t slot);

    UiPress press_;
};

}  // namespace game
