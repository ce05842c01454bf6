// Saving and restoring a full farm (every pool child shown): one SaveGame as one commit, beside the
// same records committed one by one, and the restore when the farm screen starts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/Application.hpp"
#include "app/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "game/TillhavenGame.hpp"
#include "game/core/GameManager.hpp"
#include "game/persistence/Load.hpp"
#include "game/persistence/Save.hpp"

namespace {

class FullFarm {
public:
    FullFarm() : dir_(std::filesystem::temp_directory_path() / ("tillhaven-bench-" + std::to_string(getpid()))), clock_(*engine::DateTime::parse("2026-12-24 10:00:00")) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        app::Host host;
        host.dataDir = dir_;
        host.clock = &clock_;
        host.log = &log_;
        app_ = std::make_unique<app::Application>(game_, host);
        app_->engine().scenes().loadNow("Tillhaven");
        for (int i = 0; i < 130; ++i) app_->frame(1.0 / 60.0);
        for (const char* pool : {"Farm/Dat", "Farm/Chuong", "Farm/MayMoc", "Farm/FruitTree", "Farm/TrangTri", "Farm/ObjectHome"}) {
            for (engine::GameObject* child : app_->engine().scenes().active()->findPath(pool)->children()) {
                child->setActive(true);
                for (engine::GameObject* inner : child->children()) inner->setActive(true);
            }
        }
        app_->frame(1.0 / 60.0);
    }
    ~FullFarm() {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    FullFarm(const FullFarm&) = delete;
    FullFarm& operator=(const FullFarm&) = delete;

    // Moves every object a little, so each save writes every record anew.
    void change(int generation) {
        game::GameManager::Instance()->gold = generation;
        for (const char* pool : {"Farm/Dat", "Farm/Chuong", "Farm/MayMoc", "Farm/FruitTree", "Farm/TrangTri"}) {
            for (engine::GameObject* child : app_->engine().scenes().active()->findPath(pool)->children()) {
                engine::Vec3 p = child->transform().localPosition();
                p.x += 0.001F;
                child->transform().setLocalPosition(p);
            }
        }
    }
    engine::KeyValueStore& store() { return app_->engine().store(); }
    engine::Engine& engine() { return app_->engine(); }
    [[nodiscard]] std::filesystem::path file() const { return app::DataFolder::storeFile(dir_); }

private:
    std::filesystem::path dir_;
    engine::ManualClock clock_;
    engine::Log log_;
    game::TillhavenGame game_;
    std::unique_ptr<app::Application> app_;
};

void BM_SaveGame(benchmark::State& state) {
    FullFarm farm;
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        farm.change(++generation);
        state.ResumeTiming();
        game::Save::Instance()->SaveGame();
    }
    state.counters["keys"] = static_cast<double>(farm.store().keyCount());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// The same records, flushed as each record is written: about one commit per object (the data record,
// then every pool child), which is what a save without one transaction costs.
void BM_SavePerRecordFlush(benchmark::State& state) {
    FullFarm farm;
    game::Save& save = *game::Save::Instance();
    const std::pair<const char*, void (game::Save::*)()> parts[] = {
        {"Farm/Dat", &game::Save::SavePath},          {"Farm/Chuong", &game::Save::SaveBarn},
        {"Farm/MayMoc", &game::Save::SaveMachines},   {"Farm/ObjectHome", &game::Save::SaveObjectHavoc},
        {"Farm/FruitTree", &game::Save::SaveFuitTree}, {"Farm/TrangTri", &game::Save::SaveTrangTri}};
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        farm.change(++generation);
        state.ResumeTiming();
        save.SaveDataGame();
        farm.store().save();
        for (const auto& [pool, write] : parts) {
            (save.*write)();
            const size_t records = farm.engine().scenes().active()->findPath(pool)->childCount();
            for (size_t i = 0; i < records; ++i) {
                farm.store().setInt("flush", static_cast<int32_t>(i) + generation * 1000);
                farm.store().save();
            }
        }
    }
}
BENCHMARK(BM_SavePerRecordFlush)->Unit(benchmark::kMillisecond);

void BM_Restore(benchmark::State& state) {
    FullFarm farm;
    game::Save::Instance()->SaveGame();
    game::Load* load = farm.engine().scenes().active()->findObjectOfType<game::Load>();
    for (auto _ : state) {
        const engine::SqliteStore reopened(farm.file());
        benchmark::DoNotOptimize(reopened.keyCount());
        load->Restore();
    }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond);

}  // namespace
