#include "game/orders/Car.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/FlashItem.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/MenuFood.hpp"
#include "game/orders/OrderGoods.hpp"
#include "game/orders/TruckLoad.hpp"

namespace game {
namespace {

// The farm book's lines for a payment: a sale a good of the load, and what the payment brings beyond
// them (a level's reward the truck carried home) as a reward. A payment the goods do not add up to is
// one sale of goods unknown.
void noteInBook(std::string_view load, int32_t gold, int32_t points) {
    struct Line {
        TruckLoad::Goods goods;
        int32_t gold;
        int32_t points;
    };
    std::vector<Line> sales;
    int32_t restGold = gold;
    int32_t restPoints = points;
    for (TruckLoad::Goods& goods : TruckLoad::Parse(load)) {
        const OrderGoods::Good* good = OrderGoods::Find(goods.item);
        const int32_t pays = engine::sat::mul(good->gold, goods.count);
        const int32_t gives = engine::sat::mul(good->experience, goods.count);
        engine::sat::subFrom(restGold, pays);
        engine::sat::subFrom(restPoints, gives);
        sales.push_back({std::move(goods), pays, gives});
    }
    if (restGold < 0 || restPoints < 0) {
        FarmJournal::Note(JournalKind::Sale, "", 0, gold, points);
        return;
    }
    for (const Line& sale : sales)
        FarmJournal::Note(JournalKind::Sale, sale.goods.item, sale.goods.count, sale.gold, sale.points);
    if (restGold > 0 || restPoints > 0)
        FarmJournal::Note(JournalKind::Reward, "Truck", 0, restGold, restPoints);
}

}  // namespace

void Car::Awake() {
    bindOperation("MoveDistance1", [this] { MoveDistance1(); });
    bindOperation("MoveDistance2", [this] { MoveDistance2(); });
    bindOperation("MoveDistance4", [this] { startRoutine(MoveDistance4()); });
    bindOperation("WaitStation", [this] { WaitStation(); });
}

void Car::start() {
    spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
}

void Car::Show(int index) {
    if (spriteRender == nullptr) spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    if (spriteRender != nullptr) spriteRender->sprite = sprite[static_cast<size_t>(index)];
}

int Car::SpriteIndex() const {
    const auto* r = gameObject().getComponent<engine::SpriteRenderer>();
    for (size_t i = 0; r != nullptr && i < sprite.size(); ++i) {
        if (r->sprite == sprite[i]) return static_cast<int>(i);
    }
    return -1;
}

void Car::Turn(float degrees, double seconds) {
    engine().tweens().rotate(gameObject(), degrees, seconds);
}

void Car::SetTouchable(bool touchable) {
    if (auto* area = gameObject().getComponent<engine::ContactArea>()) area->setEnabled(touchable);
}

void Car::PlaceCompanionAtOrigin() {
    if (engine::GameObject* companion = game.get()) companion->transform().setPosition({0, 0, 0});
}

void Car::MoveDistance3() {
    onTrip_ = true;
    homeAt_ = engine().time().time() + kTripSeconds;
    PlaceCompanionAtOrigin();
    isMove = true;
    SetTouchable(false);
    Show(2);
    Turn(rotation3.z, 2.0);
    engine()
        .tweens()
        .movePathLocal(gameObject(), distance3, kToRoadSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([this] { runOperation("MoveDistance4"); });
}

engine::Routine Car::MoveDistance4() {
    Turn(rotation4.z, 2.0);
    engine().tweens().movePathLocal(gameObject(), distance4, kOffFarmSeconds).setEase(engine::Ease::Linear);
    isMove = false;
    // The 120 s count from the start of the drive away: it stands there for the last 110 s.
    co_await engine::WaitSeconds{kAwaySeconds};
    Turn(rotation4.z, 2.0);
    engine()
        .tweens()
        .movePathLocal(gameObject(), distance5, kBackSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([this] { runOperation("MoveDistance1"); });
}

void Car::StartGoHome() {
    // A trip is one trip: the truck on the road brings the reward home with the order's payment, at the
    // end of its own trip, instead of starting a second drive beside it.
    if (onTrip_) return;
    homeAt_ = engine().time().time() + kHomeLegsSeconds;
    MoveDistance1();
    state = true;
}

void Car::MoveDistance1() {
    onTrip_ = true;
    PlaceCompanionAtOrigin();
    isMove = true;
    Show(0);
    SetTouchable(false);
    Turn(rotation1.z, 2.0);
    engine()
        .tweens()
        .movePathLocal(gameObject(), distance1, kHomeSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([this] { runOperation("MoveDistance2"); });
}

void Car::MoveDistance2() {
    Turn(rotation2.z, 2.0);
    engine()
        .tweens()
        .movePathLocal(gameObject(), distance2, kStationSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([this] { runOperation("WaitStation"); });
}

std::optional<double> Car::SecondsHome() const {
    if (!onTrip_) return std::nullopt;
    return std::max(0.0, homeAt_ - engine().time().time());
}

void Car::WaitStation() {
    SetTouchable(true);
    if (engine::GameObject* companion = game.get()) engine().tweens().rotate(*companion, 0.0F, 1.0);
    isMove = false;
    state = false;
    onTrip_ = false;
}

void Car::LoadCar() {
    Show(goldVend > 0 ? 0 : 1);
    gameObject().transform().setLocalPosition(kStation);
}

void Car::onMouseUpAsButton() {
    if (press_.OverUi(engine())) return;
    if (ui != nullptr && ui->isLockUI) return;
    if (goldVend <= 0) {
        MenuFood::OpenOrderBoard(engine());
        return;
    }
    Collect();
}

void Car::Collect() {
    // The payment is taken and cleared before the level check, so a reward that the new level puts on
    // the truck is not wiped out with it.
    const int32_t gold = goldVend;
    const int32_t points = experience;
    goldVend = 0;
    experience = 0;
    noteInBook(load, gold, points);
    load.clear();
    if (progress != nullptr) {
        engine::sat::addTo(progress->gold, gold);
        engine::sat::addTo(progress->experience, points);
        progress->CheckLevel();
    }
    const engine::Vec3 at = gameObject().transform().position();
    // A diagonal run of stars through the truck, lower left to upper right.
    for (int i = 0; flash != nullptr && i < 5; ++i) {
        const auto offset = static_cast<float>(i - 2);
        flash->FlashStar({at.x + offset, at.y + offset, 0});
    }
    // A truck that a reward has just sent home keeps the look of a truck bringing payment.
    if (!onTrip_) Show(1);
}

}  // namespace game
