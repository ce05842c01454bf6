/*
 * Checks that a saved farm carries its format version and that a farm whose version is newer or
 * unreadable is refused. The harness tests work on the store file only while the game is quit,
 * then let the game open it and compare the file's bytes before and after the visit. The export
 * and import test calls the game directly with stores in memory and a temporary folder, where a
 * returned text is a refusal and an empty result is success.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/DataFolder.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/TillhavenGame.hpp"
#include "game/records/SaveVersion.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// Binary mode keeps the comparison exact to the byte. A file that cannot be opened gives an empty
// string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveVersion, EverySaveWritesTheFormatVersion) {
    GameHarness h("version-written");
    h.newFarm();
    h.quit();
    const engine::SqliteStore store(app::DataFolder::storeFile(h.dir()));
    EXPECT_EQ(store.getInt("SaveVersion"), game::SaveVersion::kCurrent);
    h.start();
}

// A farm of a newer game, or one whose version does not read, is neither read nor written: the player
// is told why as the farm opens, and the file stays as it was to the byte, through a whole visit.
TEST(SaveVersion, AFarmOfANewerFormatIsToldAndLeftUntouched) {
    // One past the current format is the smallest version that counts as newer, and it moves along
    // when kCurrent is raised.
    const std::string newer = std::to_string(game::SaveVersion::kCurrent + 1);
    const std::pair<std::string, std::string> cases[] = {
        {"int", "it was saved by a newer version of the game (save format " + newer +
                    ", and this version reads formats up to " + std::to_string(game::SaveVersion::kCurrent) +
                    ")"},
        {"text", "its save format version cannot be read"},
        {"zero", "its save format version cannot be read"},
    };
    for (const auto& [kind, cause] : cases) {
        GameHarness h("version-newer-" + kind);
        h.quit();
        const auto file = app::DataFolder::storeFile(h.dir());
        {
            // The inner block ends this store's life before the bytes are taken and the game
            // starts on the same file.
            engine::SqliteStore store(file);
            store.setInt("Level", 5);
            store.setInt("Gold", 4200);
            store.setInt("change_gold_save", 1);
            if (kind == "int") store.setInt("SaveVersion", game::SaveVersion::kCurrent + 1);
            // Two ways for a version to be unreadable: a text where a number belongs, and the
            // number 0, which is refused with the same words.
            if (kind == "text") store.setString("SaveVersion", "three");
            if (kind == "zero") store.setInt("SaveVersion", 0);
            ASSERT_TRUE(store.save());
        }
        const std::string before = bytesOf(file);
        h.start();
        h.newFarm();
        EXPECT_EQ(h.state()["ui"]["systemNotice"],
                  "Your saved farm could not be read: " + cause +
                      ". It has been kept as it was, and this visit will not be saved.")
            << kind;
        EXPECT_NE(h.state()["gold"], 4200) << kind;  // nothing of it was read
        h.quit();  // leaving saves, unless that would write over the stored farm
        EXPECT_EQ(bytesOf(file), before) << kind;
        h.start();
    }
}

TEST(SaveVersion, ANewerFarmIsNeitherExportedNorImported) {
    const game::TillhavenGame game;
    engine::Log log;
    const auto dir =
        std::filesystem::temp_directory_path() / ("tillhaven-version-" + std::to_string(getpid()));
    // The folder must not exist beforehand, because the refused export is checked by the folder's
    // absence.
    std::filesystem::remove_all(dir);
    engine::MemoryStore newer;
    newer.setInt("Level", 5);
    newer.setInt("Gold", 300);
    newer.setInt("SaveVersion", game::SaveVersion::kCurrent + 1);
    const auto exported = game.exportSave(newer, dir, log);
    ASSERT_TRUE(exported.has_value());
    EXPECT_NE(exported->find("cannot be exported: it was saved by a newer version"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir));

    // Documents of a newer game carry its version among their keys.
    engine::MemoryStore current;
    current.setInt("Level", 5);
    current.setInt("Gold", 300);
    current.setInt("SaveVersion", game::SaveVersion::kCurrent);
    // The same farm at the current version exports, so the version alone caused the refusal above.
    // Its documents are the base for the import below.
    ASSERT_FALSE(game.exportSave(current, dir, log).has_value());
    const auto data = dir / "DataGame.xml";
    std::string text = bytesOf(data);
    const std::string written =
        "name=\"SaveVersion\" type=\"int\">" + std::to_string(game::SaveVersion::kCurrent) + "<";
    const size_t at = text.find(written);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(
        at, written.size(),
        "name=\"SaveVersion\" type=\"int\">" + std::to_string(game::SaveVersion::kCurrent + 1) + "<");
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before the import reads it.
    std::ofstream(data, std::ios::binary | std::ios::trunc) << text;
    engine::MemoryStore into;
    const auto imported = game.importSave(dir, into, log, *engine::DateTime::parse("2026-12-24 10:00:00"));
    ASSERT_TRUE(imported.has_value());
    EXPECT_NE(imported->find("cannot be imported: it was saved by a newer version"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
