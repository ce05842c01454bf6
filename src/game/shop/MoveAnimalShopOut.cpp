/*
 * Places a bought animal in the pen of its kind, using the copy's object name as the kind. Pen
 * serves both the colouring while the copy is carried and the final drop, so what the player sees
 * and what is accepted follow one rule. A successful drop pays first and then has the pen show its
 * next hidden animal.
 */
#include "game/shop/MoveAnimalShopOut.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/common/Helper.hpp"
#include "game/farm/Barns.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {

engine::GameObject* MoveAnimalShopOut::Pen() const {
    const engine::ContactArea* area = Area();
    engine::GameObject* pen = buy != nullptr ? buy->PenOf(objectName()) : nullptr;
    // A full pen counts as no pen, so the copy shows as blocked over it.
    if (area == nullptr || pen == nullptr || buy->HiddenTwin(objectName()) == nullptr) return nullptr;
    // Any contact will do, the pen's own or one of its animals': the first one reported may be an animal.
    for (const engine::ContactArea* other : engine().physics().overlapAreaAll(*area)) {
        const engine::GameObject& touched = other->gameObject();
        if (&touched == pen || touched.parent() == pen) return pen;
    }
    return nullptr;
}

void MoveAnimalShopOut::Refused() const {
    const AnimalKind* kind = AnimalKinds::Find(objectName());
    // A name that is not in the animal table has no pen to mention, so no notice is shown.
    if (kind == nullptr) return;
    Notice(Helper::Format("shop_animal_pen",
                          {{"animal", Helper::GetText(kind->display)}, {"pen", Helper::NameOf(kind->pen)}}));
}

bool MoveAnimalShopOut::Drop() {
    engine::GameObject* pen = Pen();
    return pen != nullptr && CloneAnimals(*pen);
}

bool MoveAnimalShopOut::CloneAnimals(engine::GameObject& pen) {
    auto* barns = pen.getComponent<Barns>();
    // The place is checked again before paying, since this method can be called without Pen and
    // Pay does not look for a free place.
    if (barns == nullptr || buy == nullptr || buy->HiddenTwin(objectName()) == nullptr) return false;
    if (!buy->Pay(objectName())) return false;
    if (engine::GameObject* animal = barns->ShowNextAnimal()) Celebrate(*animal);
    return true;
}

}  // namespace game
