#include "game/screens/WelcomeBack.hpp"

#include "engine/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/WallClockTimer.hpp"
#include "game/farm/FarmTimeline.hpp"
#include "game/orders/Car.hpp"
#include "game/popups/PopupWelcomeBack.hpp"
#include "game/records/SaveKeys.hpp"
#include "game/records/StoreReader.hpp"
#include "game/screens/GameScene.hpp"

namespace game {

void WelcomeBack::Awake() {
    const StoreReader r(engine().store(), &engine().log());
    savedAt_ = r.Time(SaveKeys::kSavedAt);
    on_ = r.Flag(kSettingKey).value_or(true);
}

void WelcomeBack::update() {
    // The farm's objects that the restore shows start a frame after the screen, and an animal fed
    // before the farm was closed has its product ready at its first update: the report waits for it.
    if (frames_ < 0 || ++frames_ < kSettleFrames) return;
    frames_ = -1;
    Check();
}

void WelcomeBack::Check() {
    if (!on_ || !savedAt_) return;
    const int32_t away = WallClockTimer::SecondsBetween(*savedAt_, engine().clock().nowLocal());
    const Car* car = Car::Instance();
    report = AwayReport::Make(FarmTimeline::Collect(engine()), away, car != nullptr ? car->goldVend : 0);
    if (report.Empty() || screen == nullptr || board == nullptr) return;
    screen->ShowWelcomeBack([shown = report, popup = engine::Ref<PopupWelcomeBack>(board)] {
        if (PopupWelcomeBack* p = popup.get()) p->Show(shown);
    });
}

}  // namespace game
