#include "game/farm/FoodPlant.hpp"

#include <array>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/time/Clock.hpp"
#include "game/core/UiControl.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/Plan.hpp"

namespace game {
namespace {

struct Crop {
    std::string_view name;
    int32_t minutes;
    FoodPlant::Pictures FoodPlant::*pictures;
    void (FoodPlant::*grow)(int32_t);
};

constexpr std::array<Crop, 6> kCrops{{
    {"Wheat", 2, &FoodPlant::spriteLuaMi, &FoodPlant::TrongLuaMi},
    {"Corn", 20, &FoodPlant::spriteNgo, &FoodPlant::TrongNgo},
    {"Sugarcane", 30, &FoodPlant::spriteMia, &FoodPlant::TrongMia},
    {"Carrot", 15, &FoodPlant::spriteCaRot, &FoodPlant::TrongCaRot},
    {"Soybean", 60, &FoodPlant::spriteDauTuong, &FoodPlant::TrongDauTuong},
    {"Lavender", 180, &FoodPlant::spriteOaiHuong, &FoodPlant::TrongOaiHuong},
}};

const Crop* cropNamed(std::string_view name) {
    for (const Crop& c : kCrops) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

int32_t wholeSeconds(engine::DateTime from, engine::DateTime to) {
    return engine::sat::clamp(engine::DateTime::secondsBetween(from, to));
}

}  // namespace

int32_t FoodPlant::GrowthMinutes(std::string_view crop) {
    const Crop* c = cropNamed(crop);
    return c != nullptr ? c->minutes : 0;
}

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

void FoodPlant::onEnable() {
    spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    engine::GameObject* plot = gameObject().parent();
    dat = plot != nullptr ? plot->getComponent<Dat>() : nullptr;
    timeStart = Now();
    // A tap before the first frame of growth already sees the whole growth time left.
    TimeEnd(GrowthMinutes(objectName()));
}

void FoodPlant::update() {
    const Crop* c = cropNamed(objectName());
    if (c == nullptr) return;
    TimeEnd(c->minutes);
    (this->*c->grow)(CaculatedTime());
}

void FoodPlant::TimeEnd(int32_t minute) {
    totalTime = engine::sat::mul(minute, 60);
    timeEnd = wholeSeconds(Now(), timeStart.addSeconds(totalTime));
}

int32_t FoodPlant::CaculatedTime() {
    currentDate = Now();
    return wholeSeconds(timeStart, currentDate);
}

void FoodPlant::Grow(const Pictures& pictures, int32_t e) {
    // A clock set back before the sowing changes no picture.
    if (e < 0) return;
    const int32_t t = totalTime;
    size_t stage = 0;
    if (e > t / 4) stage = 1;
    if (e > t / 2) stage = 2;
    if (e > t * 3 / 4) stage = 3;
    if (e > t) {
        stage = 4;
        if (Dat* plot = dat.get()) plot->statePlant = true;
    }
    if (engine::SpriteRenderer* renderer = spriteRender.get()) renderer->sprite = pictures[stage];
}

int FoodPlant::Stage() const {
    const Pictures* pictures = PicturesOf();
    const engine::SpriteRenderer* renderer = spriteRender.get();
    if (pictures == nullptr || renderer == nullptr) return -1;
    for (size_t i = 0; i < pictures->size(); ++i) {
        if ((*pictures)[i] == renderer->sprite) return static_cast<int>(i);
    }
    return -1;
}

void FoodPlant::Finished() {
    timeStart = timeStart.addDays(-10);
    if (UiControl* ui = UiControl::Instance()) ui->isCheckUI = false;
    if (Plan* plan = Plan::Instance()) plan->UnLock();
}

}  // namespace game
