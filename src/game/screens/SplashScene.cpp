#include "game/screens/SplashScene.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/catalogue/GameConfig.hpp"
#include "game/popups/LoadBar.hpp"

namespace game {

void SplashScene::start() {
    engine::GameObject* bar = progressLoad.get();
    if (bar == nullptr) return;
    LoadBar::Show(bar, 0.0F);
    engine().tweens().scaleX(*bar, 1.0F, 1.0).onComplete([this] { LoadScene(); });
}

void SplashScene::update() {
    if (loadFrame_ != 0 && loading_ == nullptr && engine().time().frame() >= loadFrame_)
        loading_ = engine().scenes().loadAsync(std::string(GameConfig::LobbyScene));
}

// The bar has filled once and stays full while the lobby loads: emptying it again would look like a
// second start. The lobby starts loading next frame, so the full bar is drawn first and stays on the
// screen while the window paints the lobby's pictures.
void SplashScene::LoadScene() {
    if (loadFrame_ == 0) loadFrame_ = engine().time().frame() + 1;
}

}  // namespace game
