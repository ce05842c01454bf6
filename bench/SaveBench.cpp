// Saving and restoring a full farm (every pool child shown, every plot sown): one SaveGame as one commit,
// beside the same records committed one by one, and the restore when the farm screen starts.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "FullFarm.hpp"
#include "app/DataFolder.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/economy/GameManager.hpp"
#include "game/persistence/Load.hpp"
#include "game/persistence/Save.hpp"

namespace {

// The full farm, with a way to move every object a little, so each save writes every record anew.
class FullFarm {
  public:
    FullFarm() : farm_("save-bench") {}

    void change(int generation) {
        game::GameManager::Instance()->gold = generation;
        for (const char* pool : bench_support::kPools) {
            for (engine::GameObject* child : scene().findPath(pool)->children()) {
                engine::Vec3 p = child->transform().localPosition();
                p.x += 0.001F;
                child->transform().setLocalPosition(p);
            }
        }
    }
    engine::KeyValueStore& store() { return engine().store(); }
    engine::Engine& engine() { return farm_.game().engine(); }
    [[nodiscard]] std::filesystem::path file() { return app::DataFolder::storeFile(farm_.game().dir()); }

  private:
    engine::Scene& scene() { return farm_.game().scene(); }

    bench_support::FullFarm farm_;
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
        {"Farm/Dat", &game::Save::SavePath},           {"Farm/Chuong", &game::Save::SaveBarn},
        {"Farm/MayMoc", &game::Save::SaveMachines},    {"Farm/ObjectHome", &game::Save::SaveObjectHavoc},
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
