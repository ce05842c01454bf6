#include "app/SaveDocuments.hpp"

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "app/DataFolder.hpp"
#include "app/InstanceLock.hpp"
#include "app/MadeFolder.hpp"
#include "app/WindowPlacement.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "engine/time/RealClock.hpp"

namespace app {
namespace {

// Tells the user and the log the same text and returns the exit status, so a caller can end with
// `return fail(...)`.
int fail(const SaveDocuments::Run& run, const std::string& what) {
    *run.err << "tillhaven: " << what << '\n';
    run.log->error(what);
    return 1;
}

// Copies the values of `from` into `to`, and its tables' rows; only the values of `only`, when it is
// given.
void copyValues(const engine::KeyValueStore& from, engine::KeyValueStore& to,
                const std::set<std::string, std::less<>>* only = nullptr) {
    for (const auto& [key, value] : from.values()) {
        if (only != nullptr && !only->contains(key)) continue;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            to.setInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            to.setFloat(key, *f);
        } else {
            to.setString(key, std::get<std::string>(value));
        }
    }
    if (only != nullptr) return;
    for (const auto& [name, table] : from.tables()) {
        engine::StoreTable* copy = to.table(name, table.columns());
        if (copy == nullptr) continue;
        for (const auto& [id, row] : table.rows())
            copy->put(id, row);
    }
}

// The player's settings (the game's, and the window's size and place): they are the player's, not
// the farm's, so an import leaves those the data folder has as they are.
std::set<std::string, std::less<>> settingKeys(const engine::GameModule& game) {
    std::set<std::string, std::less<>> keys;
    for (const std::string& key : game.settingKeys())
        keys.insert(key);
    for (const std::string_view key : WindowPlacement::kKeys)
        keys.emplace(key);
    return keys;
}

// "farm-replaced-20261224-100000.db", numbered when that name is taken.
std::filesystem::path keptCopy(const std::filesystem::path& dataDir, engine::DateTime now) {
    std::string stamp = now.toText();
    for (char& c : stamp) {
        if (c == ' ') c = '-';
    }
    std::erase(stamp, ':');
    const std::string base = "farm-replaced-" + stamp;
    std::filesystem::path file = dataDir / (base + ".db");
    std::error_code ec;
    // Counting starts at 2 because the first name has no number: base.db, then base-2.db,
    // base-3.db. With the error_code a failing check gives false instead of throwing, which ends
    // the search.
    for (int i = 2; std::filesystem::exists(file, ec); ++i)
        file = dataDir / (base + "-" + std::to_string(i) + ".db");
    return file;
}

// A save file and the files SQLite keeps beside it while it is open.
void removeSaveFile(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix, ec);
}

// Copies what the import replaces into a save file of its own; an error text, and no copy, when it
// cannot.
std::optional<std::string> keep(const engine::KeyValueStore& store, const std::filesystem::path& file) {
    std::optional<std::string> problem;
    {
        engine::SqliteStore copy(file);
        if (copy.problem()) {
            problem = *copy.problem();
        } else {
            copyValues(store, copy);
            if (!copy.save()) problem = copy.lastError().value_or("the copy could not be written");
        }
    }
    if (problem) removeSaveFile(file);
    return problem;
}

// The imported farm in the data folder's save, in one commit; 0, or the status of a refusal, which
// leaves the folder's files as they were.
int replaceSave(const SaveDocuments::Run& run, bool force, const engine::KeyValueStore& imported,
                engine::DateTime now) {
    const std::filesystem::path file = DataFolder::storeFile(run.dataDir);
    std::error_code ec;
    const bool made = !std::filesystem::exists(file, ec);
    auto store = std::make_unique<engine::SqliteStore>(file);
    std::filesystem::path kept;
    const auto refuse = [&](const std::string& what) {
        store.reset();
        if (made) removeSaveFile(file);
        if (!kept.empty()) removeSaveFile(kept);
        return fail(run, what);
    };
    if (store->problem())
        return refuse("the save in " + run.dataDir.string() + " cannot be used: " + *store->problem());
    if (run.game->holdsSave(*store) && !force)
        return refuse(run.dataDir.string() +
                      " holds a saved farm; --force replaces it, keeping a copy of it");
    if (store->keyCount() > 0) {
        kept = keptCopy(run.dataDir, now);
        if (auto problem = keep(*store, kept)) {
            kept.clear();
            return refuse("the save to be replaced cannot be kept (" + *problem + "); nothing was imported");
        }
    }
    // One commit: the old save stays whole until the new one is written whole.
    engine::MemoryStore settings;
    const auto keys = settingKeys(*run.game);
    copyValues(*store, settings, &keys);
    store->deleteAll();
    copyValues(imported, *store);
    copyValues(settings, *store);
    if (!store->save())
        return refuse("the imported farm cannot be saved: " +
                      store->lastError().value_or("the store refused it"));
    *run.out << "The farm in " << run.documents.string() << " is imported into " << run.dataDir.string()
             << " (" << imported.keyCount() << " keys).\n";
    if (!kept.empty()) *run.out << "The save it replaced is kept in " << kept.string() << ".\n";
    return 0;
}

// Hands the data folder's saved farm to `write`, which tells what it wrote or why it could not; the
// exit status. A save that cannot be written is still exported when all of it was read.
int exportFrom(const SaveDocuments::Run& run, std::string_view what,
               const std::function<std::optional<std::string>(const engine::KeyValueStore&)>& write) {
    const engine::SqliteStore store(DataFolder::storeFile(run.dataDir));
    if (store.problem() && !store.contentsRead())
        return fail(run, "the saved farm cannot be read: " + *store.problem());
    if (!run.game->holdsSave(store))
        return fail(run, "there is no saved farm in " + run.dataDir.string() + " " + std::string(what));
    if (auto problem = write(store)) return fail(run, *problem);
    return 0;
}

}  // namespace

int SaveDocuments::Export(const Run& run) {
    return exportFrom(run, "to export", [&run](const engine::KeyValueStore& store) {
        if (auto problem = run.game->exportSave(store, run.documents, *run.log)) return problem;
        *run.out << "The farm in " << run.dataDir.string() << " is exported to " << run.documents.string()
                 << ".\n";
        return std::optional<std::string>();
    });
}

int SaveDocuments::ExportJournal(const Run& run) {
    return exportFrom(run, "whose book to export", [&run](const engine::KeyValueStore& store) {
        if (auto problem = run.game->exportJournal(store, run.documents, *run.log)) return problem;
        *run.out << "The book of the farm in " << run.dataDir.string() << " is written to "
                 << run.documents.string() << ".\n";
        return std::optional<std::string>();
    });
}

int SaveDocuments::Import(const Run& run, bool force) {
    // The documents are read whole before the data folder is touched, and a refused import leaves the
    // folder as it found it: a folder that was not there is not there afterwards either.
    engine::MemoryStore imported;
    const engine::DateTime now = engine::RealClock().nowLocal();
    if (auto problem = run.game->importSave(run.documents, imported, *run.log, now))
        return fail(run, *problem);
    MadeFolder folder;
    if (auto problem = folder.make(run.dataDir)) return fail(run, *problem);
    InstanceLock lock;
    if (auto problem = InstanceLock::acquire(run.dataDir, lock)) {
        folder.undo();
        return fail(run, *problem);
    }
    const int status = replaceSave(run, force, imported, now);
    if (status != 0) {
        folder.undo();
        return status;
    }
    if (run.imported) run.imported();
    return 0;
}

}  // namespace app
