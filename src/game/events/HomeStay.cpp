/*
 * Runs a fireworks show as a repeating launch that uses up the player's stock and then cancels
 * itself. A launch reuses a stored launcher or makes one and sends it up; the launcher's finish
 * callback stores it again and sets off a firework at that spot. The firework's own callback
 * stores it in turn, after a delay, by kind. Both ways of starting a show check the stock in
 * gameManager first.
 */
#include "game/events/HomeStay.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/GameManager.hpp"
#include "game/events/PhaoHoa.hpp"
#include "game/events/ThanPhao.hpp"

namespace game {
namespace {

// Takes the first object of a store that is still there.
engine::GameObject* takeFirst(std::vector<engine::Ref<engine::GameObject>>& store) {
    while (!store.empty()) {
        engine::GameObject* o = store.front().get();
        // Erasing before the test drops entries whose object is gone and keeps a returned object
        // from being handed out twice.
        store.erase(store.begin());
        if (o != nullptr) return o;
    }
    return nullptr;
}

}  // namespace

void HomeStay::awake() {
    instance_ = this;
    // StartBanPhao and IsShowRunning refer to this operation by its name, so the string must stay
    // the same in all three places.
    bindOperation("InitPhaoHoa", [this] { InitPhaoHoa(); });
}

void HomeStay::start() {
    // A show does not outlive its farm screen, so a new screen's button must not think one runs.
    isClick = false;
}

void HomeStay::OnPhaoHoaClick() {
    if (gameManager == nullptr) return;
    // The stock is tested before the flag, so a click after the last launch leads to the shop even
    // while the flag is still set.
    if (gameManager->countPhaoHoa <= 0) {
        if (screen != nullptr) screen->ShopPopupBuyFireworks();
        return;
    }
    if (isClick) return;
    StartBanPhao();
    isClick = true;
}

void HomeStay::EventPhaoHoa() {
    if (gameManager == nullptr) return;
    if (gameManager->countPhaoHoa < kEnoughForAShow) {
        if (screen != nullptr)
            screen->ShowPopupNotifiSystem(Helper::GetText(kTooFew),
                                          [s = screen] { s->ShopPopupBuyFireworks(); });
        return;
    }
    StartBanPhao();
}

void HomeStay::StartBanPhao() {
    // With a stock of 5 and nothing bought meanwhile, launches come at 1.0, 1.5, 2.0, 2.5 and 3.0
    // seconds; the call at 3.5 finds no stock and ends the show.
    invokeRepeating("InitPhaoHoa", kFirstLaunchSeconds, kLaunchEverySeconds);
}

bool HomeStay::IsShowRunning() const {
    return isInvoking("InitPhaoHoa");
}

int32_t HomeStay::InFlight() const {
    int32_t n = 0;
    for (const engine::GameObject* child : gameObject().children())
        n += child->activeSelf() ? 1 : 0;
    return n;
}

engine::GameObject* HomeStay::TakeLauncher() {
    if (engine::GameObject* stored = takeFirst(listThanPhaoStore)) {
        stored->transform().setLocalPosition({0, 0, 0});
        stored->setActive(true);
        return stored;
    }
    engine::GameObject* made = Utils::CreateObjectFromTemplate(thanPhao, 0.0F, 0.0F);
    if (made == nullptr) return nullptr;
    made->setParent(&gameObject());
    made->transform().setLocalPosition({0, 0, 0});
    return made;
}

void HomeStay::InitPhaoHoa() {
    if (gameManager == nullptr || gameManager->countPhaoHoa <= 0) {
        cancelInvoke();
        isClick = false;
        return;
    }
    engine::GameObject* launcher = TakeLauncher();
    auto* rocket = launcher != nullptr ? launcher->getComponent<ThanPhao>() : nullptr;
    // A failed launch costs nothing, because the stock is lowered only at the end; the repeating
    // call tries again half a second later.
    if (rocket == nullptr) return;
    const auto height = static_cast<float>(Utils::Random(kLowestHeight, kHighestHeight));
    const float x = Utils::Random(kLowestX, kHighestX);
    launcher->transform().setLocalPosition({x, 0, 0});
    // At the default speed of 4, a height of 3 takes about 0.75 seconds, longer than the launch
    // interval, so launchers can overlap in the air and more than one may be needed.
    rocket->_callbackFinish = [this](engine::GameObject& l) { ReStoreThanPhao(l); };
    rocket->startMove({x, height, 0});
    --gameManager->countPhaoHoa;
}

void HomeStay::ReStoreThanPhao(engine::GameObject& launcher) {
    launcher.setActive(false);
    listThanPhaoStore.emplace_back(&launcher);
    const int32_t kind = Utils::Random(1, 4);
    const engine::Vec3 at = launcher.transform().position();
    CreatePhaoHoa(kind, at.x, at.y);
}

const std::string* HomeStay::TemplateOf(int32_t kind) const {
    switch (kind) {
        case 1:
            return &phaoHoa1;
        case 2:
            return &phaoHoa2;
        case 3:
            return &phaoHoa3;
        case 4:
            return &phaoHoa4;
        default:
            return nullptr;
    }
}

void HomeStay::CreatePhaoHoa(int32_t kind, float x, float y) {
    if (auto it = dictionPhaoHoaStore.find(kind); it != dictionPhaoHoaStore.end()) {
        if (engine::GameObject* stored = takeFirst(it->second)) {
            const float z = stored->transform().position().z;
            // Showing a firework starts its burst, so it has to be moved before it is activated.
            stored->transform().setPosition({x, y, z});
            stored->setActive(true);
            return;
        }
    }
    const std::string* path = TemplateOf(kind);
    if (path == nullptr) return;
    engine::GameObject* made = Utils::CreateObjectFromTemplate(*path, x, y);
    if (made == nullptr) return;
    made->setParent(&gameObject(), true);
    auto* firework = made->getComponent<PhaoHoa>();
    if (firework == nullptr) return;
    firework->SetType(kind);
    firework->_callbackfinish = [this](int32_t k, engine::GameObject& f) { ReStorePhaoHoa(k, f); };
}

void HomeStay::ReStorePhaoHoa(int32_t kind, engine::GameObject& firework) {
    // The firework may be destroyed during the wait, so the action holds a Ref and looks the
    // object up again. Until then the firework is in no store and cannot be reused.
    Wait(
        [this, kind, object = engine::Ref<engine::GameObject>(&firework)] {
            engine::GameObject* f = object.get();
            if (f == nullptr) return;
            f->setActive(false);
            dictionPhaoHoaStore[kind].push_back(object);
        },
        kStoreAfterSeconds);
}

void HomeStay::Wait(engine::Action action, double seconds) {
    startRoutine(IWait(std::move(action), seconds));
}

// The action is taken by value so that it lives in the coroutine's frame across the wait.
engine::Routine HomeStay::IWait(engine::Action action, double seconds) {
    co_await engine::WaitSeconds{seconds};
    if (action) action();
}

}  // namespace game
