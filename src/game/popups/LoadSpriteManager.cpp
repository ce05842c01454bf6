/*
 * Fills a map from sheet name to sprite entries on the first request for each sheet and answers
 * lookups from it. A second instance destroys its own object in awake, and start loads one sheet
 * ahead of need.
 */
#include "game/popups/LoadSpriteManager.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"

namespace game {

void LoadSpriteManager::awake() {
    if (instance_.get() != nullptr && instance_.get() != this) {
        gameObject().destroy();
        return;
    }
    instance_ = this;
    if (gameObject().parent() == nullptr) engine().keepAcrossScenes(gameObject());
}

void LoadSpriteManager::start() {
    LoadSprite("Plant");
}

void LoadSpriteManager::LoadSprite(std::string_view nameSpriteSheet) {
    if (dictionarySprite.find(nameSpriteSheet) != dictionarySprite.end()) return;
    dictionarySprite.emplace(std::string(nameSpriteSheet), engine().sprites().sprites(nameSpriteSheet));
}

std::string LoadSpriteManager::getSpriteLoaded(std::string_view spriteName,
                                               std::string_view nameSpriteSheet) {
    LoadSprite(nameSpriteSheet);
    // LoadSprite has just made sure of an entry under this name, even if an empty one, so find
    // cannot return end().
    const auto& entries = dictionarySprite.find(nameSpriteSheet)->second;
    const engine::SpriteSheets::Entry* found = nullptr;
    int matches = 0;
    for (const auto& e : entries) {
        // The loop runs to the end to count duplicates; stopping at the first match would hide
        // them.
        if (e.name != spriteName) continue;
        found = &e;
        ++matches;
    }
    if (matches == 1) return found->sprite;
    engine().log().error("sprite " + std::string(spriteName) + " of the sheet " +
                         std::string(nameSpriteSheet) +
                         (matches == 0 ? " does not exist" : " is there more than once"));
    return {};
}

}  // namespace game
