/*
 * Growth is worked out afresh from the sowing time and the wall clock, not counted up frame by
 * frame. onEnable() sets the start; update() finds the crop by its object's name, refreshes
 * totalTime and timeEnd, and passes the elapsed seconds through the crop's growth step to Grow(),
 * which picks the picture and tells the plot when the crop is ripe. grownFrom_ and currentDate
 * remember what was last drawn, so a second call within the same second returns early.
 */
#include "game/farm/FoodPlant.hpp"

#include <array>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/time/Clock.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/UiControl.hpp"

namespace game {
namespace {

// The pictures and the growth step of each crop of the crop table.
struct Crop {
    ItemId item;
    FoodPlant::Pictures FoodPlant::*pictures;
    void (FoodPlant::*grow)(int32_t);
};

// A crop without a row here is found by no lookup: update() returns before it grows and
// PicturesOf() gives nullptr. The rows are searched by item, so their order is free.
constexpr std::array<Crop, 6> kCrops{{
    {ItemId::Wheat, &FoodPlant::spriteLuaMi, &FoodPlant::TrongLuaMi},
    {ItemId::Corn, &FoodPlant::spriteNgo, &FoodPlant::TrongNgo},
    {ItemId::Sugarcane, &FoodPlant::spriteMia, &FoodPlant::TrongMia},
    {ItemId::Carrot, &FoodPlant::spriteCaRot, &FoodPlant::TrongCaRot},
    {ItemId::Soybean, &FoodPlant::spriteDauTuong, &FoodPlant::TrongDauTuong},
    {ItemId::Lavender, &FoodPlant::spriteOaiHuong, &FoodPlant::TrongOaiHuong},
}};

const Crop* cropNamed(std::string_view name) {
    const auto item = ItemKinds::Named(name);
    for (const Crop& c : kCrops) {
        if (c.item == item) return &c;
    }
    return nullptr;
}

}  // namespace

int32_t FoodPlant::GrowthMinutes(std::string_view crop) {
    const CropKind* kind = CropKinds::Find(crop);
    return kind != nullptr ? kind->growthMinutes : 0;
}

// The result is a member pointer, to be applied to whichever FoodPlant the caller holds; it is
// never null.
FoodPlant::Pictures FoodPlant::*FoodPlant::PictureField(std::string_view crop) {
    const Crop* c = cropNamed(crop);
    return c != nullptr ? c->pictures : &FoodPlant::spriteLuaMi;
}

const FoodPlant::Pictures* FoodPlant::PicturesOf() const {
    const Crop* c = cropNamed(objectName());
    return c != nullptr ? &(this->*c->pictures) : nullptr;
}

engine::DateTime FoodPlant::Now() const {
    return engine().clock().nowLocal();
}

// Showing a crop restarts its growth, so a start that is to be kept has to be written after this
// has run. Clearing grownFrom_ makes the next update() draw even within the same second.
void FoodPlant::onEnable() {
    spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    engine::GameObject* plot = gameObject().parent();
    dat = plot != nullptr ? plot->getComponent<Dat>() : nullptr;
    timeStart = Now();
    grownFrom_.reset();
    // A tap before the first frame of growth already sees the whole growth time left.
    TimeEnd(GrowthMinutes(objectName()));
}

void FoodPlant::update() {
    // Within one second of the wall clock, from the same start, nothing has moved on.
    if (grownFrom_ == timeStart && Now() == currentDate) return;
    const Crop* c = cropNamed(objectName());
    if (c == nullptr) return;
    const CropKind* kind = CropKinds::Find(c->item);
    TimeEnd(kind != nullptr ? kind->growthMinutes : 0);
    (this->*c->grow)(CaculatedTime());
    grownFrom_ = timeStart;
}

WallClockTimer FoodPlant::Timer() const {
    return {timeStart, totalTime};
}

void FoodPlant::TimeEnd(int32_t minute) {
    // totalTime comes first because Timer() in the next line reads it: 2 minutes give 120 seconds,
    // counted from timeStart.
    totalTime = engine::sat::mul(minute, 60);
    timeEnd = Timer().Remaining(Now());
}

int32_t FoodPlant::CaculatedTime() {
    currentDate = Now();
    return Timer().Elapsed(currentDate);
}

// With totalTime 120, stage 1 begins at 31 seconds, stage 2 at 61 and stage 3 at 91, since each
// comparison is strict. The tests run upwards, so the last one that holds wins.
void FoodPlant::Grow(const Pictures& pictures, int32_t e) {
    // A clock set back before the sowing changes no picture.
    if (e < 0) return;
    const int32_t t = totalTime;
    size_t stage = 0;
    if (e > t / 4) stage = 1;
    if (e > t / 2) stage = 2;
    if (e > t * 3 / 4) stage = 3;
    if (WallClockTimer::IsOver(e, t)) {
        stage = 4;
        // The plot's flag is only ever set here; this class does not clear it.
        if (Dat* plot = dat.get()) plot->statePlant = true;
    }
    if (engine::SpriteRenderer* renderer = spriteRender.get()) renderer->sprite = pictures[stage];
}

int FoodPlant::Stage() const {
    const Pictures* pictures = PicturesOf();
    const engine::SpriteRenderer* renderer = spriteRender.get();
    if (pictures == nullptr || renderer == nullptr) return -1;
    // Pictures are compared by their text, so if two stages share one picture the lower stage is
    // returned.
    for (size_t i = 0; i < pictures->size(); ++i) {
        if ((*pictures)[i] == renderer->sprite) return static_cast<int>(i);
    }
    return -1;
}

int32_t FoodPlant::FinishPrice() const {
    const CropKind* kind = CropKinds::Find(objectName());
    return kind != nullptr ? kind->finishPrice : 0;
}

bool FoodPlant::IsRunning() const {
    // A crop that is not shown, or that has no growth time, has no timer to finish.
    if (!gameObject().activeInHierarchy() || GrowthMinutes(objectName()) == 0) return false;
    return !Timer().Finished(Now());
}

void FoodPlant::Finished() {
    // The moved start no longer equals grownFrom_, so the next update() gets past its early return
    // even within the same second.
    timeStart = Timer().FinishedNow().start;
    wake();
    if (ui != nullptr) ui->isCheckUI = false;
    if (plan != nullptr) plan->UnLock();
}

}  // namespace game
