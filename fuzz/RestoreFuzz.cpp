// The restore of a farm from a store of arbitrary rows: keys the save writes and any others, any kind
// number, any stored value (numbers of any size, texts, blobs, nothing), and lines of the farm book's
// table of any values. The rows go into a real save file, the real store reads them, and the farm
// restores from a new player's saved farm with what it read put over it; then it runs a few frames,
// writes its book as a save would, and is read whole by the state dump, without a crash.
//
// Building the farm takes far longer than restoring it, so one farm serves every input: the new
// player's saved farm under every input sets each saved field again.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BuiltinInspection.hpp"
#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "game/TillhavenGame.hpp"
#include "game/economy/FarmJournal.hpp"
#include "game/economy/JournalTable.hpp"
#include "game/persistence/Load.hpp"
#include "game/persistence/Save.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxRows = 400;

// The farm's store: it holds what it is given, readable or not, and commits nowhere.
class FuzzStore final : public engine::KeyValueStore {
  public:
    // Takes what a real store read of these keys, values it could not read included, over what it holds.
    void take(const engine::KeyValueStore& read, const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            if (read.isUnreadable(key)) {
                loadUnreadable(key);
            } else if (const auto it = read.values().find(key); it != read.values().end()) {
                loadValue(key, it->second);
            }
        }
    }
    // Takes the tables a real store read, in place of those it holds.
    void takeTables(const engine::KeyValueStore& read) {
        for (const auto& [name, table] : read.tables()) {
            engine::StoreTable& mine = loadTable(name, table.columns());
            for (const auto& [id, row] : table.rows())
                loadRow(mine, id, row);
        }
    }

  protected:
    std::optional<std::string> commit(const Changes& /*changes*/) override { return std::nullopt; }
};

struct Farm {
    fs::path file;
    engine::ManualClock clock{*engine::DateTime::parse("2026-12-24 10:00:00")};
    engine::Log log;
    FuzzStore store;
    engine::Inspection inspection;
    game::TillhavenGame game;
    std::unique_ptr<engine::Engine> engine;
    game::Load* load = nullptr;
    FuzzStore newFarm;  // what a new player's first save holds
    std::vector<std::string> newFarmKeys;

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->runFrame(kFrame);
    }
};

Farm& farm() {
    static Farm f;
    return f;
}

const char* const kTexts[] = {"True",
                              "False",
                              "true",
                              "FALSE",
                              "",
                              "sale",
                              "harvest",
                              "level",
                              "2026-12-24",
                              "Wheat",
                              "Corn",
                              "Egg",
                              "Idle",
                              "Finish",
                              "2026-12-24 10:00:00",
                              "9999-12-31 23:59:59",
                              "0001-01-01 00:00:00",
                              "yesterday"};

void bindValue(FuzzedDataProvider& in, sqlite3_stmt* put, int at = 3) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            sqlite3_bind_int64(put, at, in.ConsumeIntegral<int64_t>());
            break;
        case 1:
            sqlite3_bind_int64(put, at, in.ConsumeIntegralInRange<int64_t>(-3, 100));
            break;
        case 2:
            sqlite3_bind_double(put, at, in.ConsumeFloatingPoint<double>());
            break;
        case 3: {
            const std::string text = in.ConsumeBool() ? std::string(in.PickValueInArray(kTexts))
                                                      : in.ConsumeRandomLengthString(40);
            sqlite3_bind_text(put, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 4: {
            const std::string blob = in.ConsumeRandomLengthString(16);
            sqlite3_bind_blob(put, at, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(put, at);
            break;
    }
}

// Lines of the farm book's table, each cell a value of any kind, texts often those of a line.
void writeBook(sqlite3* db, FuzzedDataProvider& in) {
    std::string create = "CREATE TABLE journal (id INTEGER PRIMARY KEY";
    std::string insert = "INSERT OR REPLACE INTO journal VALUES (?1";
    int column = 1;
    for (const auto& c : game::JournalTable::Columns()) {
        create += ", " + c.name + (c.type == engine::StoreTable::Type::Integer ? " INTEGER" : " TEXT");
        insert += ", ?" + std::to_string(++column);
    }
    sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &put, nullptr);
    const int lines = in.ConsumeIntegralInRange(0, 40);
    for (int line = 0; line < lines && in.remaining_bytes() > 0; ++line) {
        sqlite3_reset(put);
        sqlite3_bind_int64(put, 1, in.ConsumeIntegral<int64_t>());
        for (int at = 2; at <= column; ++at)
            bindValue(in, put, at);
        sqlite3_step(put);
    }
    sqlite3_finalize(put);
}

// Writes the rows the input describes into a fresh save file, as another program could; returns their keys.
std::vector<std::string> writeRows(const Farm& f, FuzzedDataProvider& in) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(f.file.string() + suffix);
    sqlite3* db = nullptr;
    if (sqlite3_open(f.file.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db,
                 "PRAGMA synchronous=OFF; BEGIN; "
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", -1, &put,
                       nullptr);
    std::vector<std::string> keys;
    for (int row = 0; row < kMaxRows && in.remaining_bytes() > 0; ++row) {
        const bool known = in.ConsumeIntegralInRange(0, 7) != 0;
        keys.push_back(known ? f.newFarmKeys[in.ConsumeIntegralInRange<size_t>(0, f.newFarmKeys.size() - 1)]
                             : in.ConsumeRandomLengthString(24));
        const std::string& key = keys.back();
        sqlite3_reset(put);
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(
            put, 2,
            in.ConsumeBool() ? in.ConsumeIntegralInRange<int64_t>(0, 2) : in.ConsumeIntegral<int64_t>());
        bindValue(in, put);
        sqlite3_step(put);
    }
    sqlite3_finalize(put);
    writeBook(db, in);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return keys;
}

// Puts the new player's farm back where the last input changed it (and where the restore writes by
// itself: the one-time top-up, the refreshed start), and drops the keys the input added.
void forget(Farm& f, std::vector<std::string> keys) {
    keys.insert(keys.end(), {"Gold", "Ruby", "change_gold_save", "TimeBegin"});
    for (const std::string& key : keys)
        f.store.deleteKey(key);
    f.store.take(f.newFarm, keys);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Farm& f = farm();
    const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                         ("tillhaven-fuzz-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    f.file = dir / "farm.db";
    engine::EngineConfig config;
    config.clock = &f.clock;
    config.store = &f.store;
    config.log = &f.log;
    config.startUp.assetsDir = TILLHAVEN_SOURCE_ASSETS;
    f.engine = std::make_unique<engine::Engine>(config);
    app::BuiltinInspection::install(*f.engine, f.inspection);
    f.game.install(*f.engine, f.inspection);
    f.engine->scenes().loadNow("Tillhaven");
    f.frames(150);  // past the new game's first reward
    auto loads = f.engine->scenes().active()->findObjectsOfType<game::Load>(true);
    if (loads.empty() || game::Save::Instance() == nullptr) std::abort();
    f.load = loads.front();
    // The new player's farm, saved: what every input is restored over first.
    game::Save::Instance()->SaveGame();
    for (const auto& [key, value] : f.store.values())
        f.newFarmKeys.push_back(key);
    f.newFarm.take(f.store, f.newFarmKeys);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(farm().file.parent_path(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Farm& f = farm();
    FuzzedDataProvider in(data, size);
    const std::vector<std::string> keys = writeRows(f, in);
    const engine::SqliteStore read(f.file);
    f.clock.set(*engine::DateTime::parse("2026-12-24 10:00:00"));
    f.store.take(read, keys);
    f.store.takeTables(read);
    f.load->Restore();
    f.frames(3);
    // The book as the next save would write it, folded on a day a year on, into a store of its own.
    engine::MemoryStore written;
    game::FarmJournal::Instance()->Write(written, f.clock.nowLocal().addDays(200));
    (void)f.inspection.state().dump();
    forget(f, keys);
    return 0;
}
