#pragma once

#include "engine/core/Ref.hpp"
#include "game/ui/DialogHandler.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The ruby popup: buy runs the opener's action (5 more rubies) once it has slid out; quit grants nothing.
class PopupBuyRuby final : public DialogHandler {
public:
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnQuit;

    void OnBuyClick() { Close(); }
    void OnQuickClick();
    void Open() override;
    void Close() override;
    void Finish();

    void start() override;
};

}  // namespace game
