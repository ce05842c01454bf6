#pragma once

#include <filesystem>
#include <iosfwd>

namespace engine {
class GameModule;
class Log;
}  // namespace engine

namespace app {

// The command line's --export-xml and --import-xml: the saved game of the data folder as the game's
// documents in another folder, and back. Each returns the process's exit status.
class SaveDocuments {
  public:
    struct Run {
        engine::GameModule* game = nullptr;
        std::filesystem::path dataDir;
        std::filesystem::path documents;
        engine::Log* log = nullptr;
        std::ostream* out = nullptr;
        std::ostream* err = nullptr;
    };

    static int Export(const Run& run);
    // Refuses to replace a saved game unless `force`; what it replaces is first copied beside it.
    static int Import(const Run& run, bool force);
};

}  // namespace app
