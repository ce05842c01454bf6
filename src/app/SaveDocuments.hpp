#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace engine {
class GameModule;
class Log;
}  // namespace engine

namespace app {

// The command line's --export-xml and --import-xml: the saved game of the data folder as the game's
// documents in another folder, and back; and --export-journal, its journal as a CSV table. Each
// returns the process's exit status.
class SaveDocuments {
  public:
    struct Run {
        engine::GameModule* game = nullptr;
        std::filesystem::path dataDir;
        std::filesystem::path documents;
        engine::Log* log = nullptr;
        std::ostream* out = nullptr;
        std::ostream* err = nullptr;
        // For an import: run once the farm is in the data folder, which then may keep the run's log.
        std::function<void()> imported;
    };

    // The data folder is the caller's, made and locked.
    static int Export(const Run& run);
    // The saved game's journal as a CSV table in the file `documents` names.
    static int ExportJournal(const Run& run);
    // Reads the documents, then makes and locks the data folder itself. Refuses to replace a saved game
    // unless `force`; what it replaces is first copied beside it. A refused import leaves the data folder
    // as it found it, and writes nothing there, its log included.
    static int Import(const Run& run, bool force);
};

}  // namespace app
