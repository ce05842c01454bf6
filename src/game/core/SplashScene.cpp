#include "game/core/SplashScene.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/GameConfig.hpp"
#include "game/ui/LoadBar.hpp"

namespace game {

void SplashScene::start() {
    engine::GameObject* bar = progressLoad.get();
    if (bar == nullptr) return;
    LoadBar::Show(bar, 0.0F);
    engine().tweens().scaleX(*bar, 1.0F, 1.0).onComplete([this] { LoadScene(); });
}

// The bar has filled once and stays full while the lobby loads: emptying it again would look like a
// second start.
void SplashScene::LoadScene() {
    loading_ = engine().scenes().loadAsync(std::string(GameConfig::LobbyScene));
}

}  // namespace game
