/*
 * Walks the tree of a pool's objects and fills in the links of each farm component it finds from
 * one FarmParts. Each object is offered to three helpers, which test for the components they know
 * and leave the rest alone, so one walk serves any kind of pool. The links take the values
 * FarmParts has at the call, so it must be filled in first.
 */
#include "game/scenes/PoolParts.hpp"

#include "engine/core/GameObject.hpp"
#include "game/farm/Animals.hpp"
#include "game/farm/Barns.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FoodPlant.hpp"
#include "game/farm/FruitTrees.hpp"
#include "game/farm/Machines.hpp"
#include "game/farm/ObjectHome.hpp"
#include "game/popups/Plan.hpp"
#include "game/scenes/FarmParts.hpp"
#include "game/shop/Move.hpp"

namespace game {
namespace {

// The plot and its crop are separate objects, so one visit normally fills one of these blocks and
// the walk reaches the other.
void handPlot(engine::GameObject& o, const FarmParts& p) {
    if (auto* plot = o.getComponent<Dat>()) {
        plot->plan = p.plan;
        plot->gameManger = p.game;
        plot->cropManager = p.silo;
        plot->gameScene = p.screen;
        plot->ui = p.ui;
        plot->flash = p.flash;
    }
    if (auto* crop = o.getComponent<FoodPlant>()) {
        crop->ui = p.ui;
        crop->plan = p.plan;
    }
}

void handPen(engine::GameObject& o, const FarmParts& p) {
    if (auto* pen = o.getComponent<Barns>()) {
        pen->plan = p.plan;
        pen->breed = p.barn;
        pen->ui = p.ui;
        pen->game = p.game;
        pen->gameScene = p.screen;
    }
    if (auto* animal = o.getComponent<Animals>()) {
        animal->plan = p.plan;
        animal->breed = p.barn;
        animal->gameScene = p.screen;
        animal->game = p.game;
        animal->ui = p.ui;
        animal->sound = p.sound;
        animal->flash = p.flash;
    }
}

void handWorkplace(engine::GameObject& o, const FarmParts& p) {
    if (auto* machine = o.getComponent<Machines>()) {
        machine->plan = p.plan;
        machine->crop = p.silo;
        machine->breed = p.barn;
        machine->buy = p.buy;
        machine->ui = p.ui;
        machine->gameScene = p.screen;
        machine->flash = p.flash;
    }
    if (auto* tree = o.getComponent<FruitTrees>()) {
        tree->plan = p.plan;
        tree->silo = p.silo;
        tree->flash = p.flash;
    }
    if (auto* obstacle = o.getComponent<ObjectHome>()) {
        obstacle->plan = p.plan;
        obstacle->breed = p.barn;
        obstacle->gameScene = p.screen;
    }
    // Move is tested apart from the workplaces, as it can sit on the same object as any of them.
    if (auto* move = o.getComponent<Move>()) move->view = p.view;
}

// Parents come before their children, at any depth. An object with none of these components is
// still walked through.
void hand(engine::GameObject& o, const FarmParts& p) {
    handPlot(o, p);
    handPen(o, p);
    handWorkplace(o, p);
    for (engine::GameObject* child : o.children())
        hand(*child, p);
}

}  // namespace

void PoolParts::Hand(engine::GameObject& pool, const FarmParts& parts) {
    hand(pool, parts);
}

}  // namespace game
