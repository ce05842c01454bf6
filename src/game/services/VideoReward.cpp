#include "game/services/VideoReward.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/GameManager.hpp"

namespace game {

BaseScene* VideoReward::RunningFarm() {
    BaseScene* farm = BaseScene::Instance();
    const GameManager* game = GameManager::Instance();
    // A new farm's first level sets its purse: until then a reward would be lost in it.
    if (farm == nullptr || game == nullptr || game->level < 1 || farm->IsLeaving()) return nullptr;
    return farm;
}

void VideoReward::Pay(BaseScene& farm) {
    GameManager* game = GameManager::Instance();
    engine::sat::addTo(game->gold, kGold);
    engine::sat::addTo(game->ruby, kRuby);
    FarmJournal::Note(JournalKind::Reward, "Video", 1, kGold, 0);
    farm.ShowNotifiSystem(Helper::GetText(kRewardNotice));
}

void VideoReward::Reward() {
    if (BaseScene* farm = RunningFarm()) {
        Pay(*farm);
        return;
    }
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) return;
    // Kept in the store, so a player who quits from the lobby still finds it on the next farm.
    engine::KeyValueStore& store = e->store();
    store.setInt(kWaitingKey, engine::sat::add(store.getInt(kWaitingKey), 1));
    store.save();
    e->log().info("a video reward waits for the farm");
}

void VideoReward::NotReady() {
    if (BaseScene* scene = BaseScene::Instance()) scene->ShowNotifiSystem(Helper::GetText(kNotReadyNotice));
}

void VideoReward::PayWaiting() {
    engine::Engine* e = engine::Engine::current();
    BaseScene* farm = RunningFarm();
    if (e == nullptr || farm == nullptr) return;
    engine::KeyValueStore& store = e->store();
    if (!store.hasKey(kWaitingKey)) return;
    const int32_t waiting = store.getInt(kWaitingKey);
    store.deleteKey(kWaitingKey);
    for (int32_t i = 0; i < waiting; ++i)
        Pay(*farm);
    // The key goes in the same commit as the farm that holds what they paid.
    BaseScene::CommitWithFarm();
}

}  // namespace game
