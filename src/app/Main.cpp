#include "app/Main.hpp"

#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AssetsLocator.hpp"
#include "app/CommandLine.hpp"
#include "app/DataFolder.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/InstanceLock.hpp"
#include "app/SaveDocuments.hpp"
#include "app/ScriptCommands.hpp"
#include "app/ScriptFile.hpp"
#include "app/WindowHost.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/services/Log.hpp"

namespace app {
namespace {

// The log's file in the data folder; nullptr when it cannot be opened.
std::shared_ptr<std::ofstream> openLogFile(const std::filesystem::path& dataDir) {
    auto file = std::make_shared<std::ofstream>(DataFolder::logFile(dataDir), std::ios::app);
    return *file ? file : nullptr;
}

void writeLine(std::ostream& to, engine::LogLevel level, std::string_view text) {
    to << engine::logLevelName(level) << ": " << text << '\n';
}

void addFileSink(engine::Log& log, std::shared_ptr<std::ofstream> file) {
    if (file == nullptr) return;
    log.addSink([file](engine::LogLevel level, std::string_view text) {
        writeLine(*file, level, text);
        file->flush();
    });
}

void addVerboseSink(engine::Log& log, bool verbose, std::ostream& err) {
    if (verbose)
        log.addSink([&err](engine::LogLevel level, std::string_view text) { writeLine(err, level, text); });
}

// The log goes to a file in the data folder, and to standard error with --verbose.
void addLogSinks(engine::Log& log, const std::filesystem::path& dataDir, bool verbose, std::ostream& err) {
    addFileSink(log, openLogFile(dataDir));
    addVerboseSink(log, verbose, err);
}

// An import writes nothing into the data folder until its farm is in: its log lines wait, and go to
// the folder's log once it is.
int importDocuments(const Options& o, engine::GameModule& game, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err) {
    engine::Log log;
    auto waiting = std::make_shared<std::vector<std::pair<engine::LogLevel, std::string>>>();
    log.addSink(
        [waiting](engine::LogLevel level, std::string_view text) { waiting->emplace_back(level, text); });
    addVerboseSink(log, o.verbose, err);
    SaveDocuments::Run run{&game, dataDir, *o.importXml, &log, &out, &err};
    run.imported = [&log, &dataDir, waiting] {
        auto file = openLogFile(dataDir);
        if (file == nullptr) return;
        for (const auto& [level, text] : *waiting)
            writeLine(*file, level, text);
        file->flush();
        waiting->clear();
        addFileSink(log, file);
    };
    return SaveDocuments::Import(run, o.force);
}

// The window program may have been started from the desktop's menu, with no terminal to read.
bool opensWindow(const Options& o) {
    return !o.headless && !o.exportXml && !o.importXml && !o.exportJournal;
}

// A failure before the game starts: on standard error, and for the window program in a message box.
int startupFailure(const Options& o, const std::string& problem, std::ostream& err) {
    err << "tillhaven: " << problem << '\n';
    if (opensWindow(o)) WindowHost::tellStartupFailure(problem);
    return 1;
}

// What the run starts with, the same for the window and for the headless runner: a window without
// --seed draws from a new seed each time, a script from 0, so a run repeats.
engine::StartUp startUpOf(const Options& o, const std::filesystem::path& assets) {
    engine::StartUp s;
    s.seed = o.seedGiven || o.headless ? o.seed : static_cast<uint64_t>(std::time(nullptr));
    s.assetsDir = assets;
    s.screenWidth = o.width;
    s.screenHeight = o.height;
    s.language = o.lang;
    s.switchedOff = o.switchedOff;
    return s;
}

}  // namespace

int runMain(const std::vector<std::string>& args, engine::GameModule& game, int standardInput,
            std::ostream& out, std::ostream& err) {
    const ParsedCommandLine parsed = parseCommandLine(args);
    const Options& o = parsed.options;
    if (!parsed.error.empty()) {
        err << "tillhaven: " << parsed.error << "\n\n" << usageText();
        return 2;
    }
    if (o.help) {
        out << usageText();
        // Headless, the help goes on with what a script may say.
        if (o.headless) out << '\n' << ScriptCommands(game.commands()).help();
        return 0;
    }
    if (o.version) {
        out << "Tillhaven " << TILLHAVEN_VERSION << '\n';
        return 0;
    }
    std::string scriptText;
    if (o.headless) {
        if (const auto problem = ScriptFile::read(o.script, standardInput, scriptText)) {
            err << "tillhaven: cannot read the script " << o.script << ": " << *problem << '\n';
            return 2;
        }
    }
    const std::filesystem::path dataDir = o.dataDir.value_or(DataFolder::defaultPath());
    if (o.importXml) return importDocuments(o, game, dataDir, out, err);
    if (const auto problem = DataFolder::ensure(dataDir)) return startupFailure(o, *problem, err);
    InstanceLock lock;
    if (const auto problem = InstanceLock::acquire(dataDir, lock)) return startupFailure(o, *problem, err);
    engine::Log log;
    addLogSinks(log, dataDir, o.verbose, err);
    const std::filesystem::path assets = AssetsLocator::find();

    if (o.exportXml) {
        const SaveDocuments::Run run{&game, dataDir, *o.exportXml, &log, &out, &err};
        return SaveDocuments::Export(run);
    }
    if (o.exportJournal) {
        const SaveDocuments::Run run{&game, dataDir, *o.exportJournal, &log, &out, &err};
        return SaveDocuments::ExportJournal(run);
    }

    const engine::StartUp startUp = startUpOf(o, assets);
    if (!o.headless) return WindowHost::run(game, o, startUp, dataDir, log, err);

    HeadlessRunner::Setup setup;
    setup.game = &game;
    setup.dataDir = dataDir;
    setup.clock = o.clock;
    setup.startUp = startUp;
    setup.log = &log;
    setup.out = &out;
    setup.err = &err;
    setup.scriptName = o.script == "-" ? "<stdin>" : o.script;
    setup.screenshot = WindowHost::screenshotter();
    HeadlessRunner runner(std::move(setup));
    return runner.run(scriptText);
}

}  // namespace app
