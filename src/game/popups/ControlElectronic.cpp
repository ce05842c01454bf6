/*
 * Drives three light switches through one table of member pointers, so that tapping, polling and
 * repainting share the same code for each light. ShowFor copies the present state of the lights
 * into the flags, binds the callbacks to the light manager and then opens the panel. From then on
 * update brings each flag in line with its light, and a tap goes through Flip.
 */
#include "game/popups/ControlElectronic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/environment/PointLightManager.hpp"
#include "game/popups/EventListener.hpp"

namespace game {

// The order is fixed by the click handlers, which pick their row by index: 0 main house, 1
// warehouse, 2 shop.
const std::array<ControlElectronic::Switch, 3> ControlElectronic::kSwitches{{
    {&ControlElectronic::btnMainHouseLight, &ControlElectronic::_mainHouseLightCallback,
     &ControlElectronic::_mainHouseLightState, &ControlElectronic::isMainHouseLightActive},
    {&ControlElectronic::btnWarehouseLight, &ControlElectronic::_wareHouseLightCallback,
     &ControlElectronic::_wareHouseLightState, &ControlElectronic::isWareHouseLightActive},
    {&ControlElectronic::btnShopLight, &ControlElectronic::_shopLightCallback,
     &ControlElectronic::_shopLightState, &ControlElectronic::isShopLightActive},
}};

void ControlElectronic::start() {
    EventListener::AddEvent(btnMainHouseLight.get(), [this] { OnMainHouseLightClick(); });
    EventListener::AddEvent(btnWarehouseLight.get(), [this] { OnWareHouseLightClick(); });
    EventListener::AddEvent(btnShopLight.get(), [this] { OnShopLightClick(); });
    EventListener::AddEvent(btnClose.get(), [this] { OnCloseClick(); });
}

void ControlElectronic::UpdateAllLight(bool isMainHouse, bool isWareHouse, bool isShop) {
    isMainHouseLightActive = isMainHouse;
    isWareHouseLightActive = isWareHouse;
    isShopLightActive = isShop;
    for (const Switch& s : kSwitches)
        UpdateStateLight((this->*s.button).get(), this->*s.shown);
}

void ControlElectronic::UpdateStateLight(engine::Button* btn, bool isLight) const {
    if (btn == nullptr) return;
    if (auto* image = btn->gameObject().getComponent<engine::Image>())
        image->sprite = isLight ? sprLightHight : sprLightDark;
}

// Starts from the real state when a state function is set, and from the flag otherwise. If the
// flag is false but the light has since come on, `now` is true, so the flag stays false and the
// callback gets false: one tap turns the light off.
void ControlElectronic::Flip(const Switch& s) {
    const LightState& state = this->*s.state;
    const bool now = state ? state() : this->*s.shown;
    this->*s.shown = !now;
    if (const LightCallback& call = this->*s.callback) call(!now);
    UpdateStateLight((this->*s.button).get(), this->*s.shown);
}

// Repaints only on a difference, so an unchanged light costs one state call per update. Without a
// state function the flag stands as last set.
void ControlElectronic::Refresh(const Switch& s) {
    const LightState& state = this->*s.state;
    if (!state) return;
    const bool on = state();
    if (on == this->*s.shown) return;
    this->*s.shown = on;
    UpdateStateLight((this->*s.button).get(), on);
}

void ControlElectronic::update() {
    // The evening turns the lights on by itself; the switches follow.
    for (const Switch& s : kSwitches)
        Refresh(s);
}

// The callbacks keep a plain pointer to `lights`, which must therefore outlive their use by update
// and by taps.
void ControlElectronic::ShowFor(PointLightManager& lights) {
    ShowWithContainer();
    UpdateAllLight(lights.IsMainHouseLightOn(), lights.IsHouseFoodLightOn(), lights.IsShopLightOn());
    PointLightManager* l = &lights;
    _mainHouseLightCallback = [l](bool on) { l->MainHouseLight(on); };
    _wareHouseLightCallback = [l](bool on) { l->HouseFoodLight(on); };
    _shopLightCallback = [l](bool on) { l->ShopLight(on); };
    _mainHouseLightState = [l] { return l->IsMainHouseLightOn(); };
    _wareHouseLightState = [l] { return l->IsHouseFoodLightOn(); };
    _shopLightState = [l] { return l->IsShopLightOn(); };
    Open();
}

}  // namespace game
