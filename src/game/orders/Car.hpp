#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vec3.hpp"
#include "engine/time/Routine.hpp"
#include "game/common/Singleton.hpp"
#include "game/farm/UiPress.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FlashItem;
class GameManager;
class UiControl;

// The delivery truck: it carries a sent order off the farm along five fixed legs and comes back to its
// station with the payment, which a touch collects. Points are farm coordinates, angles degrees.
class Car final : public Singleton<Car> {
  public:
    engine::SpriteRenderer* spriteRender = nullptr;
    bool isMove = false;
    // [0] bringing the payment, [1] empty, [2] loaded with goods.
    std::array<std::string, 3> sprite{"Car_0", "Car_1", "Car_2"};
    engine::Ref<engine::GameObject> game;
    // A popup's lock keeps the truck from answering; the payment goes to the progress, with stars.
    UiControl* ui = nullptr;
    GameManager* progress = nullptr;
    FlashItem* flash = nullptr;
    std::vector<engine::Vec3> distance1{{38.57F, 16.29F, 0}, {20.48F, 6.75F, 0}, {3.83F, -1.91F, 0}};
    engine::Vec3 rotation1{0, 0, 57};
    std::vector<engine::Vec3> distance2{{2.78F, -1.75F, 0}, {-0.51F, 0, 0}};
    engine::Vec3 rotation2{0, 0, 0};
    std::vector<engine::Vec3> distance3{{-0.57F, -0.17F, 0}, {2.4F, -1.71F, 0}};
    engine::Vec3 rotation3{0, 0, 120};
    std::vector<engine::Vec3> distance4{{2.06F, -2.83F, 0}, {-15.39F, -11.676F, 0}, {-27.33F, -17.84F, 0}};
    engine::Vec3 rotation4{0, 0, 0};
    std::vector<engine::Vec3> distance5{{-27.33F, -17.84F, 0}, {55.3F, -42.2F, 0}, {38.57F, 16.29F, 0}};
    bool state = false;
    int32_t goldVend = 0;
    int32_t experience = 0;
    // What the payment is for: the goods of the order on the road, or of the payment waiting
    // (TruckLoad's text); empty when the payment is no sale's.
    std::string load;

    static constexpr engine::Vec3 kStation{-0.51F, 0, 0};
    static constexpr double kAwaySeconds = 120.0;
    // The legs' drives. An order's trip: to the road, away (its drive off the farm lies within the
    // 120 s), back to the farm's edge, then home to the station in two legs.
    static constexpr double kToRoadSeconds = 2.0;
    static constexpr double kOffFarmSeconds = 10.0;
    static constexpr double kBackSeconds = 20.0;
    static constexpr double kHomeSeconds = 10.0;
    static constexpr double kStationSeconds = 2.0;
    static constexpr double kHomeLegsSeconds = kHomeSeconds + kStationSeconds;
    static constexpr double kTripSeconds = kToRoadSeconds + kAwaySeconds + kBackSeconds + kHomeLegsSeconds;

    void MoveCarItem() { MoveDistance3(); }
    // The level reward's drive home; a truck already on the road brings the reward at the end of its trip.
    void StartGoHome();
    void LoadCar();
    void MoveDistance1();
    void MoveDistance2();
    void MoveDistance3();
    engine::Routine MoveDistance4();
    void WaitStation();

    // A trip is under way (out or home): the truck is not standing at its station.
    [[nodiscard]] bool OnTrip() const { return onTrip_; }
    // Seconds of play until the truck on a trip stands at its station again; nothing while it stands there.
    [[nodiscard]] std::optional<double> SecondsHome() const;
    // The shown sprite: 0, 1 or 2.
    [[nodiscard]] int SpriteIndex() const;

    void Awake() override;
    void start() override;
    // A release over the truck after a press on it, not begun over the interface.
    void onMouseDown() override { press_.Pressed(engine()); }
    void onMouseUpAsButton() override;

  private:
    void Show(int index);
    void Turn(float degrees, double seconds);
    void SetTouchable(bool touchable);
    void PlaceCompanionAtOrigin();
    void Collect();

    bool onTrip_ = false;
    UiPress press_;
    // The frame time at which the trip under way ends at the station.
    double homeAt_ = 0.0;
};

}  // namespace game
