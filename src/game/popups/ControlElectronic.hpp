#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class PointLightManager;

// The light switch panel: one switch for each of the three building lights. A tap turns its light
// the other way from how it really is now, so a light that came on by itself while the panel was
// open goes off at the first tap; the switches always show the lights as they are.
class ControlElectronic final : public MovingDialog {
  public:
    using LightCallback = std::function<void(bool)>;
    using LightState = std::function<bool()>;

    ControlElectronic() : MovingDialog(Style::Slide) {}

    engine::Ref<engine::Button> btnMainHouseLight;
    engine::Ref<engine::Button> btnWarehouseLight;
    engine::Ref<engine::Button> btnShopLight;
    engine::Ref<engine::Button> btnClose;
    std::string sprLightHight = "ui:LightOn";
    std::string sprLightDark = "ui:LightOff";
    LightCallback _mainHouseLightCallback;
    LightCallback _wareHouseLightCallback;
    LightCallback _shopLightCallback;
    // Whether each light is on, read at every tap and while the panel shows; set by the opener.
    LightState _mainHouseLightState;
    LightState _wareHouseLightState;
    LightState _shopLightState;
    bool isMainHouseLightActive = false;
    bool isWareHouseLightActive = false;
    bool isShopLightActive = false;

    // Opens the panel on the farm's lights: its switches read and turn them.
    void ShowFor(PointLightManager& lights);
    void UpdateAllLight(bool isMainHouse, bool isWareHouse, bool isShop);
    void UpdateStateLight(engine::Button* btn, bool isLight) const;
    void OnMainHouseLightClick() { Flip(kSwitches[0]); }
    void OnWareHouseLightClick() { Flip(kSwitches[1]); }
    void OnShopLightClick() { Flip(kSwitches[2]); }
    void OnCloseClick() { Close(); }
    void Finish() { HideWithContainer(); }

    void start() override;
    void update() override;

  protected:
    void AfterExit() override { Finish(); }

  private:
    // One switch: its button, what it calls, what it reads and what it shows.
    struct Switch {
        engine::Ref<engine::Button> ControlElectronic::*button;
        LightCallback ControlElectronic::*callback;
        LightState ControlElectronic::*state;
        bool ControlElectronic::*shown;
    };
    static const std::array<Switch, 3> kSwitches;

    void Flip(const Switch& s);
    void Refresh(const Switch& s);
};

}  // namespace game
