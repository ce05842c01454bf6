/*
 * Reads the running and finished timers of the active farm scene into one sorted list, and words
 * its entries for display. Collect makes a Gathering that goes through the plots, pens, machines,
 * trees, truck and pieces in turn, each appending to the same vector, and sorts only when all are
 * in. The grouping of plots and of finished products relies on positions in that vector, so
 * nothing may be reordered before then. The text functions work from an entry alone and use its
 * object reference only where the place name needs it.
 */
#include "game/farm/FarmTimeline.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/common/Helper.hpp"
#include "game/farm/Animals.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FoodPlant.hpp"
#include "game/farm/FruitTrees.hpp"
#include "game/farm/GocCay.hpp"
#include "game/farm/Machines.hpp"
#include "game/orders/Car.hpp"

namespace game {
namespace {

// Plots whose crops ripen this close together were sown in one sweep of the seeds.
constexpr int32_t kOneSweepSeconds = 10;

// Holds references to the engine, the scene and Collect's vector, so it must not outlive that
// call. `now` is read once, so all wall-clock timers are measured against the same moment.
struct Gathering {
    engine::Engine& engine;
    const engine::Scene& scene;
    engine::DateTime now;
    std::vector<TimelineEntry>& out;

    // The shown children of a pool with their indexes.
    template <class Fn>
    void eachShown(PoolTable::Id id, Fn&& fn) const {
        // A pool missing from the scene simply adds nothing.
        const engine::GameObject* pool = scene.findPath(PoolTable::Path(PoolTable::Of(id)));
        if (pool == nullptr) return;
        const auto children = pool->children();
        for (size_t n = 0; n < children.size(); ++n) {
            // `n` counts hidden children too, so a target such as "plot:5" names the child's real
            // position in the pool, whatever else is hidden.
            if (children[n]->activeInHierarchy()) fn(*children[n], n);
        }
    }

    void add(std::string kind, std::string target, std::string product, int32_t seconds, bool ready,
             engine::GameObject& object, int32_t count = 1) const {
        // A ready entry gets 0 seconds whatever was passed in, and a negative time becomes 0. The
        // -1 marks the time since ready as unknown; it stays for entries that readySince never
        // visits, such as finished machine products and the truck.
        out.push_back({std::move(kind), std::move(target), std::move(product),
                       ready ? 0 : std::max(seconds, 0), ready, count, -1,
                       engine::Ref<engine::GameObject>(&object)});
    }
    // The last entry added, ready by its timer: how long ago the timer ran out.
    void readySince(const WallClockTimer& timer) const {
        // Works on the last entry, so it must directly follow its `add`. A remaining time of -90
        // gives 90 seconds ready; one still positive, as after the clock was set back, gives 0.
        if (out.back().ready) out.back().secondsReady = std::max(-timer.Remaining(now), 0);
    }

    // Plots of one crop sown in one sweep of the seeds (ripe within a few seconds of each other) grow as
    // one: one entry for the group, named by its soonest plot. Ripe plots of one crop are one group.
    void plots() const {
        // Entries before this index belong to other kinds and are never merged with plots.
        const size_t first = out.size();
        eachShown(PoolTable::Id::Plots, [&](engine::GameObject& plot, size_t n) {
            const Dat* dat = plot.getComponent<Dat>();
            // The crop reference outlives a cut, so `state` has to be tested before it is used.
            const FoodPlant* crop = dat != nullptr && dat->state ? dat->foodplant.get() : nullptr;
            if (crop == nullptr || !crop->gameObject().activeInHierarchy()) return;
            const WallClockTimer timer = crop->Timer();
            // A ripe plot stays ripe, and can be cut, with the clock set back.
            const bool ripe = dat->statePlant || timer.Finished(now);
            const int32_t seconds = ripe ? 0 : timer.CountDown(now);
            for (size_t i = first; i < out.size(); ++i) {
                TimelineEntry& group = out[i];
                if (group.product != crop->objectName() || group.ready != ripe) continue;
                // The distance is taken to the group's soonest plot so far, so the order of plots
                // matters. Plots with 106, 112 and 100 seconds left form one group of 3 at 100,
                // while 100, 106 and 112 make two groups, as 112 is 12 away from 100. Ripe plots
                // all have 0 and always fall together.
                if (std::abs(group.secondsLeft - seconds) > kOneSweepSeconds) continue;
                ++group.count;
                // The group keeps the most recent ripening: plots ripe for 300 and 40 seconds give
                // 40.
                if (ripe)
                    group.secondsReady = std::min(group.secondsReady, std::max(-timer.Remaining(now), 0));
                // The target and object move with the soonest plot, so going to the entry leads to
                // the plot whose time is displayed. Ripe plots tie at 0, so the first one found
                // keeps the target.
                if (seconds < group.secondsLeft) {
                    group.secondsLeft = seconds;
                    group.target = "plot:" + std::to_string(n);
                    group.object = engine::Ref<engine::GameObject>(&plot);
                }
                return;
            }
            add("plot", "plot:" + std::to_string(n), crop->objectName(), seconds, ripe, plot);
            readySince(timer);
        });
    }

    void animals() const {
        eachShown(PoolTable::Id::Pens, [&](engine::GameObject& pen, size_t n) {
            const auto slots = pen.children();
            // Stops before the last child, the trough. Writing `k + 1 < size` instead of
            // subtracting also copes with a pen that has no children.
            for (size_t k = 0; k + 1 < slots.size(); ++k) {
                const Animals* animal = slots[k]->getComponent<Animals>();
                // A hungry animal has no product under way, so it gets no entry.
                if (animal == nullptr || !slots[k]->activeInHierarchy() ||
                    animal->state == Animals::State::Hunger)
                    continue;
                const AnimalKind* kind = animal->Kind();
                const bool ready = animal->state == Animals::State::Finish;
                add("animal", "animal:" + std::to_string(n) + ":" + std::to_string(k),
                    kind != nullptr ? std::string(ItemKinds::NameOf(kind->product)) : animal->objectName(),
                    animal->Timer().CountDown(now), ready, *slots[k]);
                readySince(animal->Timer());
            }
        });
    }

    void machines() const {
        eachShown(PoolTable::Id::Machines, [&](engine::GameObject& object, size_t n) {
            const Machines* machine = object.getComponent<Machines>();
            if (machine == nullptr) return;
            const std::string target = "machine:" + std::to_string(n);
            // The finished products waiting on the machine, one entry for each kind.
            std::map<ItemId, size_t> waiting;
            // `count` is used as the index of the last finished place, not as a number of
            // products: 2 visits places 0, 1 and 2. The second limit keeps the index inside the
            // array.
            for (int32_t k = 0; k <= machine->count && k < static_cast<int32_t>(Machines::kPlaces); ++k) {
                const auto done = machine->completedFood[static_cast<size_t>(k)];
                if (!done) continue;
                if (const auto it = waiting.find(*done); it != waiting.end()) {
                    ++out[it->second].count;
                    continue;
                }
                // Remembers the entry's index, not its address, because a later `add` may move the
                // vector's storage.
                waiting.emplace(*done, out.size());
                add("machine", target, std::string(ItemKinds::NameOf(*done)), 0, true, object);
            }
            if (!machine->isState || !machine->processFodd[0]) return;
            // The queue is made in order: each product is done its own time after the one before it.
            int32_t seconds = machine->Timer().CountDown(now);
            // `prossed` is likewise a last index. The floor at 0 has the first place looked at
            // even when it is negative, and the first empty place ends the queue.
            for (int32_t k = 0;
                 k <= std::max(machine->prossed, 0) && k < static_cast<int32_t>(Machines::kPlaces); ++k) {
                const auto place = static_cast<size_t>(k);
                const auto product = machine->processFodd[place];
                if (!product) break;
                // Only the first product is on the machine's timer; the later ones add their own
                // minutes, turned into seconds. With 120 seconds left and then products of 5 and
                // 10 minutes, the entries read 120, 420 and 1020. The saturating sums hold at the
                // limit instead of overflowing.
                if (k > 0)
                    seconds = engine::sat::add(seconds, engine::sat::mul(machine->timeFood[place], 60));
                add("machine", target, std::string(ItemKinds::NameOf(*product)), seconds, false, object);
            }
        });
    }

    void trees() const {
        eachShown(PoolTable::Id::Trees, [&](engine::GameObject& object, size_t n) {
            const FruitTrees* tree = object.getComponent<FruitTrees>();
            const FruitTreeKind* kind = tree != nullptr ? tree->Kind() : nullptr;
            // A tree that neither has fruit ready nor is growing any is left out.
            if (kind == nullptr || (!tree->state && !tree->IsRunning())) return;
            add("tree", "tree:" + std::to_string(n), std::string(ItemKinds::NameOf(kind->fruit)),
                tree->Timer().CountDown(now), tree->state, object);
            readySince(tree->Timer());
        });
    }

    void truck() const {
        Car* car = Car::Instance();
        if (car == nullptr) return;
        // A truck on its way is listed as running even if `goldVend` is already set; the gold
        // counts as ready only once there is no time home. Rounding up keeps a last fraction of a
        // second from showing as 0.
        if (const auto home = car->SecondsHome()) {
            add("truck", "truck", "Gold", static_cast<int32_t>(std::ceil(*home)), false, car->gameObject());
        } else if (car->goldVend > 0) {
            add("truck", "truck", "Gold", 0, true, car->gameObject());
        }
    }

    void pieces() const {
        const double minutesNow = static_cast<double>(engine.clock().nowUtc().secondsSinceEpoch()) / 60.0;
        for (GocCay* piece : scene.findObjectsOfType<GocCay>()) {
            // `timeSave` is in minutes and is compared with UTC, unlike the timers above, which
            // use local time. A piece with 1.5 minutes of its stay left gives 90 seconds; one
            // whose stay is over is skipped.
            const double left = (GocCay::kStayMinutes - (minutesNow - piece->timeSave)) * 60.0;
            if (left <= 0.0) continue;
            const engine::Vec3 at = piece->transform().position();
            const engine::GameObject* farm = scene.findPath("Farm");
            const engine::Vec3 origin = farm != nullptr ? farm->transform().position() : engine::Vec3{};
            char target[64];
            // A piece belongs to no pool, so its target is its offset from the farm's origin: a
            // piece at (12.5, 3) with the farm at (10, 1) gives "@2.50,2.00".
            std::snprintf(target, sizeof target, "@%.2f,%.2f", static_cast<double>(at.x - origin.x),
                          static_cast<double>(at.y - origin.y));
            add("piece", target, piece->objectName(), static_cast<int32_t>(std::ceil(left)), false,
                piece->gameObject());
        }
    }
};

}  // namespace

std::vector<TimelineEntry> FarmTimeline::Collect(engine::Engine& engine) {
    std::vector<TimelineEntry> entries;
    const engine::Scene* scene = engine.scenes().active();
    // Outside a scene with a farm the list is empty, which callers cannot tell from a farm with
    // nothing under way.
    if (scene == nullptr || scene->findPath("Farm") == nullptr) return entries;
    const Gathering gather{engine, *scene, engine.clock().nowLocal(), entries};
    gather.plots();
    gather.animals();
    gather.machines();
    gather.trees();
    gather.truck();
    gather.pieces();
    // Ready entries all have 0 seconds left, so they tie, and the stable sort keeps them in
    // gathering order: plots, animals, machines, trees, truck.
    std::stable_sort(entries.begin(), entries.end(), [](const TimelineEntry& a, const TimelineEntry& b) {
        if (a.ready != b.ready) return a.ready;
        return a.secondsLeft < b.secondsLeft;
    });
    return entries;
}

std::string FarmTimeline::ProductName(const TimelineEntry& entry) {
    return Helper::GoodOf(entry.product);
}

// Plots, the truck and pieces are worded without their object, so they still read properly once it
// is gone; for other kinds a lost object gives an empty string. An animal is placed by its parent,
// the pen, since its own name says what it is and not where.
std::string FarmTimeline::Place(const TimelineEntry& entry) {
    const engine::GameObject* object = entry.object.get();
    if (entry.kind == "plot")
        return entry.count == 1 ? Helper::GetText("timeline_one_plot")
                                : Helper::Format("timeline_plots", {{"count", Helper::Number(entry.count)}});
    if (entry.kind == "truck") return Helper::GetText("timeline_truck");
    if (entry.kind == "piece") return Helper::GetText("timeline_piece");
    if (object == nullptr) return {};
    if (entry.kind == "animal" && object->parent() != nullptr)
        return Helper::NameOf(object->parent()->name());
    return Helper::NameOf(object->name());
}

std::string FarmTimeline::ReadyLine(const TimelineEntry& entry) {
    // The truck and plots leave early with phrases of their own, so the lowercasing and the choice
    // between one and many below do not apply to them.
    if (entry.kind == "truck") return Helper::GetText("ready_truck");
    const std::string product = ProductName(entry);
    if (entry.kind == "plot")
        return Helper::Format("ready_on_plots", {{"product", product}, {"place", Place(entry)}});
    std::string place = Place(entry);
    // English writes the place's name in small letters within the line ("in the chicken coop"); a
    // language that writes its names as they stand says so.
    if (Helper::GetText("ready_place_lowercase") == "yes") {
        // The character goes through `unsigned char` because `std::tolower` is undefined for
        // negative values, which bytes outside ASCII can be where `char` is signed.
        std::transform(place.begin(), place.end(), place.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    // The line's words by where the thing is: on a tree, in a pen, else at a machine; one, or more.
    const bool many = entry.count > 1;
    // Any kind other than tree and animal takes the machine wording, so a new kind that can become
    // ready needs its own branch here.
    const char* key = entry.kind == "tree"     ? (many ? "ready_many_tree" : "ready_one_tree")
                      : entry.kind == "animal" ? (many ? "ready_many_pen" : "ready_one_pen")
                                               : (many ? "ready_many_machine" : "ready_one_machine");
    return Helper::Format(key,
                          {{"product", product}, {"count", Helper::Number(entry.count)}, {"place", place}});
}

std::string FarmTimeline::TimeText(const TimelineEntry& entry) {
    return entry.ready ? Helper::GetText("timeline_ready") : Helper::Duration(entry.secondsLeft);
}

}  // namespace game
