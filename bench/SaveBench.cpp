// Saving and restoring a full farm (every pool child shown, every plot sown): one SaveGame as one commit,
// beside the same records committed one by one, and the restore when the farm screen starts. The farm
// book is written in the same commit: BM_SaveGame saves a new farm's book (two lines) and
// BM_SaveGameWithBook a book of a busy year (its month line by line, its year day by day) that gains
// the lines of a minute of busy play, or of many more, each save; BM_SaveGameFoldingADay is a save of a
// new day, which folds as much as a save may of the day past the month. Compare them side by side.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "FullFarm.hpp"
#include "app/DataFolder.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/economy/FarmJournal.hpp"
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
    engine::ManualClock& clock() { return farm_.game().clock(); }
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

// A day of busy play in the book: this many lines, of a dozen items and kinds, from 08:00 on.
constexpr int kLinesADay = 300;

void bookADay(game::FarmJournal& book, engine::DateTime day, int lines) {
    static const std::pair<game::JournalKind, const char*> kWhat[] = {
        {game::JournalKind::Harvest, "Wheat"},     {game::JournalKind::Harvest, "Corn"},
        {game::JournalKind::Harvest, "Egg"},       {game::JournalKind::Product, "Bread"},
        {game::JournalKind::Product, "Cheese"},    {game::JournalKind::Sale, "Wheat"},
        {game::JournalKind::Sale, "Egg"},          {game::JournalKind::Sale, "Bread"},
        {game::JournalKind::Sale, "Cheese"},       {game::JournalKind::Purchase, "Chicken"},
        {game::JournalKind::Harvest, "AppleTree"}, {game::JournalKind::Product, "Butter"}};
    for (int i = 0; i < lines; ++i) {
        const auto& [kind, item] = kWhat[static_cast<size_t>(i) % std::size(kWhat)];
        // Two minutes apart: no two lines are one.
        book.Record(kind, item, 2, 20, 20, day.addSeconds(8 * 3600 + i * 120));
    }
}

// The full farm with a book of a busy year: a year of days, the last month of them in full.
void fillTheBook(engine::DateTime today) {
    game::FarmJournal& book = *game::FarmJournal::Instance();
    for (int d = game::FarmJournal::kDays - 1; d >= 0; --d)
        bookADay(book, today.addDays(-d).addSeconds(-10 * 3600), kLinesADay);
    // Folded as a year of saves would have folded it.
    for (size_t held = 0; held != book.Lines().size();) {
        held = book.Lines().size();
        book.Fold(today);
    }
    game::Save::Instance()->SaveGame();
}

void BM_SaveGameWithBook(benchmark::State& state) {
    FullFarm farm;
    const engine::DateTime today = farm.engine().clock().nowLocal();
    fillTheBook(today);
    game::FarmJournal& book = *game::FarmJournal::Instance();
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        farm.change(++generation);
        for (int64_t i = 0; i < state.range(0); ++i)
            book.Record(game::JournalKind::Sale, i % 2 == 0 ? "Egg" : "Wheat", 1, 7, 7, today);
        state.ResumeTiming();
        game::Save::Instance()->SaveGame();
    }
    state.counters["lines"] = static_cast<double>(book.Lines().size());
}
// A minute of busy play, and a save after much longer.
BENCHMARK(BM_SaveGameWithBook)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SaveGameFoldingADay(benchmark::State& state) {
    FullFarm farm;
    engine::ManualClock& clock = farm.clock();
    fillTheBook(clock.nowLocal());
    game::FarmJournal& book = *game::FarmJournal::Instance();
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Tomorrow's day of play, saved today; then tomorrow comes, with a minute of play, and its first
        // save folds what it may of the day that is past the month now.
        bookADay(book, clock.nowLocal().addDays(1).addSeconds(-10 * 3600), kLinesADay);
        game::Save::Instance()->SaveGame();
        clock.set(clock.nowLocal().addDays(1));
        farm.change(++generation);
        bookADay(book, clock.nowLocal().addSeconds(-10 * 3600 - 3600), 10);
        state.ResumeTiming();
        game::Save::Instance()->SaveGame();
    }
    state.counters["lines"] = static_cast<double>(book.Lines().size());
}
BENCHMARK(BM_SaveGameFoldingADay)->Unit(benchmark::kMillisecond);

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
