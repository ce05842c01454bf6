/*
 * Keeps a key beside a text object and turns it into words through Helper::GetText, at once on Set
 * and again on RefreshAll.
 */
#include "game/popups/LocalText.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"

namespace game {

void LocalText::Set(engine::Text& text, std::string key) {
    auto* local = text.gameObject().getComponent<LocalText>();
    // An existing component is reused, so a second Set replaces the key and does not leave two
    // keys competing for one text.
    if (local == nullptr) local = &text.gameObject().addComponent<LocalText>();
    local->key = std::move(key);
    local->Refresh();
}

void LocalText::Refresh() {
    if (auto* text = gameObject().getComponent<engine::Text>()) text->text = Helper::GetText(key);
}

void LocalText::RefreshAll(engine::Engine& engine) {
    for (engine::Scene* scene : {engine.scenes().active(), &engine.persistentScene()}) {
        if (scene == nullptr) continue;
        for (LocalText* local : scene->findObjectsOfType<LocalText>(true))
            local->Refresh();
    }
}

}  // namespace game
