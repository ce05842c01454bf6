#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/time/DateTime.hpp"
#include "game/catalogue/TimedObject.hpp"
#include "game/catalogue/WallClockTimer.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class ActionPanel;
class Dat;
class UiControl;

// A crop on a plot: one child of the plot per crop, named after it, at most one of them shown. It
// grows through five pictures on wall-clock time from the moment it is shown, and is ripe once more
// than its growth time has passed.
class FoodPlant final : public engine::Component, public TimedObject {
  public:
    // Growth moves on with the clock's seconds; what moves its start wakes it.
    FoodPlant() { setUpdateRate(engine::UpdateRate::EachSecond); }

    // Growth pictures from stage 0 (just sown) to 4 (ripe).
    using Pictures = std::array<std::string, 5>;

    engine::DateTime timeStart;
    int32_t timeEnd = 0;
    int32_t totalTime = 0;
    engine::DateTime currentDate;
    Pictures spriteLuaMi;
    Pictures spriteNgo;
    Pictures spriteMia;
    Pictures spriteCaRot;
    Pictures spriteDauTuong;
    Pictures spriteOaiHuong;
    engine::Ref<engine::SpriteRenderer> spriteRender;
    engine::Ref<Dat> dat;
    // Finishing the crop at once closes the action panel.
    UiControl* ui = nullptr;
    ActionPanel* plan = nullptr;

    // Seconds left until `minute` minutes after the start, and the growth time in seconds.
    void TimeEnd(int32_t minute);
    // Whole seconds since the start; remembers now in currentDate.
    int32_t CaculatedTime();
    // The picture steps of each crop, for e seconds elapsed.
    void TrongLuaMi(int32_t e) { Grow(spriteLuaMi, e); }
    void TrongNgo(int32_t e) { Grow(spriteNgo, e); }
    void TrongMia(int32_t e) { Grow(spriteMia, e); }
    void TrongCaRot(int32_t e) { Grow(spriteCaRot, e); }
    void TrongDauTuong(int32_t e) { Grow(spriteDauTuong, e); }
    void TrongOaiHuong(int32_t e) { Grow(spriteOaiHuong, e); }
    // Finishing now: the start moves ten days back, so the next frame shows the crop ripe; the action
    // panel closes.
    void Finished() override;
    [[nodiscard]] int32_t FinishPrice() const override;
    // The crop is shown and not yet ripe by the clock.
    [[nodiscard]] bool IsRunning() const override;
    // The growth timer: the sowing time and the growth time.
    [[nodiscard]] WallClockTimer Timer() const;

    // The growth minutes of a crop, 0 for any other name.
    [[nodiscard]] static int32_t GrowthMinutes(std::string_view crop);
    // The picture shown, 0 to 4, or -1 when it is none of this crop's.
    [[nodiscard]] int Stage() const;
    // This crop's growth pictures, or nullptr for a child of another name.
    [[nodiscard]] const Pictures* PicturesOf() const;
    // The field that holds a crop's pictures (the wheat's for any other name).
    [[nodiscard]] static Pictures FoodPlant::*PictureField(std::string_view crop);

    void onEnable() override;
    void update() override;

  private:
    void Grow(const Pictures& pictures, int32_t e);
    // The start the pictures and the count-down were last worked out from, at currentDate.
    std::optional<engine::DateTime> grownFrom_;
    [[nodiscard]] engine::DateTime Now() const;
};

}  // namespace game
