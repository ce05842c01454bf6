#include "game/scenes/ProductionBuilder.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/farm/Animals.hpp"
#include "game/farm/Barns.hpp"
#include "game/farm/Machines.hpp"

namespace game {
namespace {

using Condition = engine::Animator::Condition;

// The animal's picture of each animation state; each state is entered from any other by its trigger.
void animalAnimation(engine::GameObject& animal) {
    auto& animator = animal.addComponent<engine::Animator>();
    const std::string name = animal.name();
    animator.addState("Hunger", {{name + "_Hunger"}});
    // An eating animal pecks at its bowl.
    animator.addState("Eat", {{name + "_Eat", name + "_Eat_1"}, 2.0F});
    animator.addState("Finish", {{name + "_Finish"}});
    for (const char* state : {"Hunger", "Eat", "Finish"})
        animator.addTransition({"", state, {{state, Condition::Kind::Trigger}}});
}

// A machine shows its working picture while the flag "Run" is on.
void machineAnimation(engine::GameObject& machine) {
    auto& animator = machine.addComponent<engine::Animator>();
    animator.addState("Idle", {{machine.name()}});
    animator.addState("Run", {{machine.name() + "_Run", machine.name() + "_Run_1"}, 2.5F});
    animator.addTransition({"Idle", "Run", {{"Run", Condition::Kind::IsTrue}}});
    animator.addTransition({"Run", "Idle", {{"Run", Condition::Kind::IsFalse}}});
}

// The animals in a pen are drawn over the pen's picture, the lower on the map the nearer, and the
// pen's front, its last child, over them all.
void drawInPen(engine::GameObject& pen) {
    const auto* yard = pen.getComponent<engine::SpriteRenderer>();
    if (yard == nullptr || pen.children().empty()) return;
    std::vector<engine::GameObject*> inside(pen.children().begin(), pen.children().end());
    std::stable_sort(inside.begin(), inside.end() - 1,
                     [](const engine::GameObject* a, const engine::GameObject* b) {
                         return a->transform().localPosition().y > b->transform().localPosition().y;
                     });
    int order = yard->sortingOrder;
    for (engine::GameObject* o : inside) {
        if (auto* r = o->getComponent<engine::SpriteRenderer>()) r->sortingOrder = ++order;
    }
}

}  // namespace

void ProductionBuilder::BuildPens(engine::GameObject& pens) {
    for (engine::GameObject* pen : pens.children()) {
        drawInPen(*pen);
        auto& barns = pen->addComponent<Barns>();
        for (size_t k = 0; k < barns.Slots(); ++k) {
            engine::GameObject& animal = *pen->child(k);
            animalAnimation(animal);
            animal.addComponent<Animals>();
        }
    }
}

void ProductionBuilder::BuildMachines(engine::GameObject& machines) {
    for (engine::GameObject* machine : machines.children()) {
        machineAnimation(*machine);
        machine->addComponent<Machines>();
    }
}

}  // namespace game
