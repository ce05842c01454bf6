/*
 * Turns a sound's identifier into a finished clip by way of a fixed table that pairs each name
 * with a function that makes it. A clip is made on the first request and then kept in the bank, so
 * later requests share the same samples. The mutex guards only that store; the table never changes
 * once built, so lookups in it need no lock.
 */
#include "frontend/SoundBank.hpp"

#include <functional>

#include "frontend/AnimalCalls.hpp"
#include "frontend/MusicTrack.hpp"
#include "frontend/RewardSounds.hpp"
#include "frontend/SkySounds.hpp"

namespace frontend {
namespace {

// The id is only a view, so it must point at text that outlives the table, as the string literals
// below do.
struct Recipe {
    std::string_view id;
    std::function<SoundClip()> make;
};

// The identifiers are the game's own, spelling included.
const std::vector<Recipe>& recipes() {
    // Built once, on the first call, which C++ makes safe even when several threads arrive
    // together.
    static const std::vector<Recipe> kRecipes{
        {"ChickenHunger", [] { return AnimalCalls::cluck(false); }},
        {"ChickenFinish", [] { return AnimalCalls::cluck(true); }},
        {"CowHungger", [] { return AnimalCalls::moo(false); }},
        {"CowFinish", [] { return AnimalCalls::moo(true); }},
        {"PigHungger", [] { return AnimalCalls::oink(false); }},
        {"PigFinish", [] { return AnimalCalls::oink(true); }},
        {"GoatHunger", [] { return AnimalCalls::bleat(false, true); }},
        {"GoatFinish", [] { return AnimalCalls::bleat(true, true); }},
        {"SheepHungger", [] { return AnimalCalls::bleat(false, false); }},
        {"SheepFinish", [] { return AnimalCalls::bleat(true, false); }},
        {"Background", [] { return MusicTrack::background(); }},
        {"Click", [] { return AnimalCalls::click(); }},
        {"Rain", [] { return SkySounds::rain(); }},
        {"FireworkLaunch", [] { return SkySounds::launch(); }},
        {"Firework", [] { return SkySounds::bang(); }},
        {"ClearWood", [] { return RewardSounds::cleared(RewardSounds::Material::Wood); }},
        {"ClearStone", [] { return RewardSounds::cleared(RewardSounds::Material::Stone); }},
        {"ClearEarth", [] { return RewardSounds::cleared(RewardSounds::Material::Earth); }},
        {"LevelUp", [] { return RewardSounds::levelUp(); }},
    };
    return kRecipes;
}

const Recipe* recipe(std::string_view id) {
    for (const Recipe& r : recipes()) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const SoundClip> SoundBank::clip(std::string_view id) {
    const Recipe* r = recipe(id);
    if (r == nullptr) return nullptr;
    // Held while the clip is being made, so two threads asking for the same sound get one clip;
    // the price is that a request for another sound waits too.
    const std::lock_guard lock(mutex_);
    if (const auto it = made_.find(id); it != made_.end()) return it->second;
    auto made = std::make_shared<const SoundClip>(r->make());
    // Stored only after making it has succeeded. Callers share ownership, so a clip they hold
    // outlives the bank if need be.
    made_.emplace(std::string(id), made);
    return made;
}

// Looks only at the table, so asking makes no sound and takes no lock.
bool SoundBank::knows(std::string_view id) {
    return recipe(id) != nullptr;
}

std::vector<std::string> SoundBank::identifiers() {
    std::vector<std::string> ids;
    for (const Recipe& r : recipes())
        ids.emplace_back(r.id);
    return ids;
}

}  // namespace frontend
