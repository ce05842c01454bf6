/*
 * Reads and writes small flags and gift days in the current engine's store. With no engine, reads
 * give 0, an empty text or false, and writes do nothing.
 */
#include "game/records/DataManager.hpp"

#include "engine/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/common/BaseScene.hpp"

namespace game {

int32_t DataManager::Get(std::string_view key) {
    engine::Engine* e = engine::Engine::current();
    return e != nullptr ? e->store().getInt(key) : 0;
}

void DataManager::Set(std::string_view key, int32_t value) {
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) return;
    e->store().setInt(key, value);
    e->store().save();
}

std::string DataManager::GetGiftDay() {
    engine::Engine* e = engine::Engine::current();
    return e != nullptr ? e->store().getString(kGiftDay) : std::string();
}

bool DataManager::GiftPaidOn(std::string_view day) {
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) return false;
    // Paid on 2026-06-10 and then, with the clock set back, on 2026-06-09, the last day is the
    // 9th, but the 10th is still found by its own key. The first comparison also covers a last day
    // that has no such key.
    return e->store().getString(kGiftDay) == day || e->store().getInt(GiftPaidKey(day)) != 0;
}

void DataManager::SaveGiftDay(std::string_view day) {
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) return;
    e->store().setInt(GiftPaidKey(day), 1);
    e->store().setString(kGiftDay, std::string(day));
    // The day marks gold the box gave: the two are committed together.
    BaseScene::CommitWithFarm();
}

}  // namespace game
