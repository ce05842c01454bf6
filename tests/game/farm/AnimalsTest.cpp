#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFolder.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/SqliteStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/farm/Animals.hpp"
#include "game/farm/Barns.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "support/FarmFixture.hpp"

namespace {

using game::Animals;
using testing_support::FarmFixture;
using testing_support::GameHarness;
using State = Animals::State;

std::string text(const engine::Ref<engine::Text>& t) {
    return t ? t->text : "(none)";
}

game::Barns& pen(GameHarness& h, size_t index) {
    engine::GameObject* pens = game::FarmObjects::Pool(h.engine(), game::FarmObjects::PoolKind::Pens);
    return *pens->child(index)->getComponent<game::Barns>();
}

// A shown pen with its first animals shown, as buying them does.
game::Barns& stockedPen(GameHarness& h, size_t index, size_t animals) {
    game::Barns& p = pen(h, index);
    p.gameObject().setActive(true);
    for (size_t k = 0; k < animals; ++k)
        p.ShowNextAnimal();
    h.frames(1);
    return p;
}

// The saved state of an animal comes back as it was saved, whatever the order in which the restore shows
// the animal and hands it its record; a state word that is none of the three leaves the animal hungry.
TEST(Animals, TheRestoreBringsBackTheSavedState) {
    struct Case {
        const char* saved;
        const char* fed;
        State expected;
    };
    const std::vector<Case> cases{{"Worry", "2026-12-24 09:50:00", State::Worry},
                                  {"Finish", "2026-12-24 08:00:00", State::Finish},
                                  {"Hunger", "2026-12-24 08:00:00", State::Hunger},
                                  {"Asleep", "2026-12-24 09:50:00", State::Hunger}};
    GameHarness h("animals-restore");
    h.quit();
    {
        engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
        store.setInt("Level", 5);
        store.setInt("Gold", 100);
        store.setInt("change_gold_save", 1);
        store.setString("Barn1enable", "True");
        for (size_t k = 0; k < cases.size(); ++k) {
            const std::string slot = "Animal1" + std::to_string(k);
            store.setString(slot + "enable", "True");
            store.setString(slot + "enumstate", cases[k].saved);
            store.setString(slot + "timestart", cases[k].fed);
            store.setInt(slot + "totaltime", 2400);
        }
        ASSERT_TRUE(store.save());
    }
    h.start();
    h.farm();
    h.frames(2);
    const game::Barns& cows = pen(h, 1);
    for (size_t k = 0; k < cases.size(); ++k) {
        const Animals& cow = *cows.AnimalAt(k);
        EXPECT_EQ(cow.state, cases[k].expected) << cases[k].saved;
        EXPECT_EQ(cow.stateEnum, Animals::StateName(cases[k].expected)) << cases[k].saved;
    }
    EXPECT_EQ(cows.AnimalAt(0)->timeStart.toText(), "2026-12-24 09:50:00");
    EXPECT_TRUE(cows.isState);
}

// Each animal eats its own feed for its own time; another kind's feed does nothing.
TEST(Animals, EachKindEatsItsFeedForItsTime) {
    FarmFixture f("animals-kinds");
    game::BreedManager& barn = *game::BreedManager::Instance();
    const std::vector<std::pair<const char*, int32_t>> eating{
        {"TAga", 1200},  {"TAbo", 2400},  {"TAlon", 3000}, {"TAde", 10800},
        {"TAtho", 4800}, {"TAcuu", 7200}, {"TAca", 3600}};
    for (size_t i = 0; i < eating.size(); ++i) {
        Animals& animal = *stockedPen(f.h, i, 1).AnimalAt(0);
        const auto& [tag, seconds] = eating[i];
        const std::string other = i == 0 ? "TAbo" : "TAga";
        barn.taga = barn.tabo = barn.talon = barn.tade = barn.tatho = barn.tacuu = barn.taca = 1;
        animal.Feed(other);
        EXPECT_EQ(animal.state, State::Hunger) << tag;
        animal.Feed(tag);
        EXPECT_EQ(animal.state, State::Worry) << tag;
        EXPECT_EQ(animal.totalTime, seconds) << tag;
        EXPECT_EQ(animal.FinishPrice(), 5) << tag;
        EXPECT_TRUE(animal.IsRunning()) << tag;
        EXPECT_EQ(*barn.Count(game::AnimalKinds::OfFeedTag(tag)->feed), 0) << tag;
    }
}

// A tap on the action panel that lies over an animal is the panel's: the animal does not take it.
TEST(Animals, ATapOnThePanelOverAnAnimalStaysOnThePanel) {
    FarmFixture f("animals-under-panel");
    // The view dragged to the coop.
    game::FarmObjects::Find(f.h.engine(), "Farm")->transform().setPosition({6.8F, -0.6F, 0});
    game::Barns& coop = stockedPen(f.h, 0, 1);
    Animals& hen = *coop.AnimalAt(0);
    ASSERT_TRUE(f.h.tap("animal:0:0"));
    ASSERT_EQ(text(f.plan->timeEnd), "Hungry");
    // The hen walks under the progress bar of its own panel.
    const engine::Vec2 button = f.at("panel:progressBar");
    const engine::Vec2 world = f.h.engine().mainCamera()->screenToWorld(button, f.h.engine().screen());
    hen.transform().setPosition({world.x, world.y, 0});
    f.h.frames(1);
    hen.state = State::Finish;
    f.h.frames(1);
    ASSERT_TRUE(f.h.tap("panel:progressBar"));
    EXPECT_EQ(text(f.plan->timeEnd), "Hungry");
}

// A tapped animal calls: an eating one wants attention, a finished one has its product ready, a hungry
// one is silent.
TEST(Animals, ATappedAnimalCallsByItsState) {
    FarmFixture f("animals-calls");
    game::FarmObjects::Find(f.h.engine(), "Farm")->transform().setPosition({6.8F, -0.6F, 0});
    Animals& hen = *stockedPen(f.h, 0, 1).AnimalAt(0);
    engine::AudioManager& audio = f.h.engine().audio();
    const size_t before = audio.itemsPlayed();
    ASSERT_TRUE(f.h.tap("animal:0:0"));
    EXPECT_EQ(audio.itemsPlayed(), before);
    game::BreedManager::Instance()->taga = 1;
    hen.Feed("TAga");
    ASSERT_TRUE(f.h.tap("animal:0:0"));
    EXPECT_EQ(audio.trackItem(), "ChickenHunger");
    EXPECT_EQ(text(f.plan->nameObject), "Chicken");
    hen.Finished();
    f.h.frames(1);
    ASSERT_TRUE(f.h.tap("animal:0:0"));
    EXPECT_EQ(audio.trackItem(), "ChickenFinish");
    EXPECT_EQ(text(f.plan->timeEnd), "Ready");
}

// A fish bought shows the pond's next hidden fish, until the pond is full.
TEST(Animals, ABoughtAnimalShowsThePensNextHiddenOne) {
    FarmFixture f("animals-fish");
    game::Barns& pond = pen(f.h, 6);
    ASSERT_TRUE(pond.gameObject().activeSelf());
    for (size_t k = 0; k < pond.Slots(); ++k) {
        engine::GameObject* fish = pond.ShowNextAnimal();
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish, &pond.AnimalAt(k)->gameObject());
        EXPECT_EQ(fish->name(), "Fish");
    }
    EXPECT_EQ(pond.ShowNextAnimal(), nullptr);
    EXPECT_EQ(pond.gameObject().child(pond.Slots())->name(), "Trough");
}

}  // namespace
