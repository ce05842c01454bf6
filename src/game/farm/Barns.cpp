/*
 * Handles taps on a pen and keeps its save record. A tap that passes the guards looks up the
 * animal kind by the pen's object name and hands the stock of that kind's feed to the action
 * panel. Saving and loading walk the same child slots, so an animal's place among the children is
 * part of its key and must not change between the two.
 */
#include "game/farm/Barns.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/AnimalRecord.hpp"
#include "game/farm/Animals.hpp"
#include "game/farm/PenRecord.hpp"
#include "game/farm/TouchGuard.hpp"
#include "game/farm/UiControl.hpp"
#include "game/records/StoreReader.hpp"
#include "game/shop/Move.hpp"

namespace game {
namespace {

// The saved fields first, then `Init` turns the saved state into the animal's state: showing the animal
// (which the restore did just before) must not leave it hungry.
void loadAnimal(const StoreReader& r, Animals& a, const RecordAddress& at) {
    RecordTable::Load(a, AnimalRecord::kFields, r, at);
    a.Init();
}

}  // namespace

// The last child is the trough, so four children give slots 0 to 2. The test for zero keeps the
// unsigned subtraction from wrapping to a huge count.
size_t Barns::Slots() const {
    const size_t children = gameObject().childCount();
    return children > 0 ? children - 1 : 0;
}

Animals* Barns::AnimalAt(size_t k) const {
    if (k >= Slots()) return nullptr;
    return gameObject().child(k)->getComponent<Animals>();
}

void Barns::Harvert(int32_t number) {
    if (plan != nullptr) plan->BarnChanged(objectName(), isState, number, ActionPanel::Around(gameObject()));
}

// Takes the lowest hidden slot. It reads the slot's own flag, so a hidden parent does not make a
// taken place look free.
engine::GameObject* Barns::ShowNextAnimal() {
    for (size_t k = 0; k < Slots(); ++k) {
        engine::GameObject* slot = gameObject().child(k);
        if (slot->activeSelf()) continue;
        slot->setActive(true);
        return slot;
    }
    return nullptr;
}

void Barns::onMouseDown() {
    press_.Pressed(engine());
}

void Barns::onMouseUpAsButton() {
    if (press_.OverUi(engine()) || TouchGuard::Busy() || TouchGuard::Locked() || Move::Ended(gameObject()))
        return;
    const AnimalKind* kind = AnimalKinds::OfPen(objectName());
    if (kind == nullptr || breed == nullptr) return;
    // Without a game manager the level gate is skipped.
    if (game != nullptr && game->level < kind->penOpensAt) {
        if (gameScene != nullptr)
            gameScene->ShowNotifiSystem(std::string(kLocked) + std::to_string(kind->penOpensAt));
        return;
    }
    // A feed with no counter opens the menu with 0 instead of refusing the tap.
    const int32_t* feed = breed->Count(kind->feed);
    Harvert(feed != nullptr ? *feed : 0);
}

void Barns::SaveRecord(engine::KeyValueStore& store, size_t index) const {
    RecordTable::Save(*this, PenRecord::kFields, store, Address(index));
    for (size_t k = 0; k < Slots(); ++k) {
        const Animals* a = AnimalAt(k);
        if (a != nullptr && a->gameObject().activeSelf())
            RecordTable::Save(*a, AnimalRecord::kFields, store, AnimalAddress(index, k));
    }
}

// The pen's own fields come first. An animal still hidden after that is skipped and nothing is
// read for it, matching SaveRecord, which writes only shown ones.
void Barns::LoadRecord(const StoreReader& reader, size_t index) {
    RecordTable::Load(*this, PenRecord::kFields, reader, Address(index));
    for (size_t k = 0; k < Slots(); ++k) {
        Animals* a = AnimalAt(k);
        if (a != nullptr && a->gameObject().activeSelf()) loadAnimal(reader, *a, AnimalAddress(index, k));
    }
}

RecordAddress Barns::Address(size_t index) {
    return {PoolTable::Of(PoolTable::Id::Pens).savePrefix, index};
}

RecordAddress Barns::AnimalAddress(size_t index, size_t slot) {
    return {PoolTable::Of(PoolTable::Id::Pens).slotPrefix, index, slot};
}

}  // namespace game
