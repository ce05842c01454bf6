/*
 * Checks that a farm written out as XML documents and read back is the same farm, and that faulty
 * documents are skipped in part or refused as a whole. SaveGame writes a store's values into a
 * temporary folder and LoadGame reads such a folder into another store, so most tests compare the
 * two stores or look up single keys. Faults inside a document show as warnings in the log, while a
 * refusal is the text that Read returns. Two tests go on to open the imported values in the
 * running game, which needs the store filled before the farm is opened.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/economy/JournalTable.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/Machines.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/persistence/LoadGame.hpp"
#include "game/persistence/Save.hpp"
#include "game/persistence/SaveGame.hpp"
#include "game/persistence/XmlText.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;
using Values = std::map<std::string, engine::KeyValueStore::Value, std::less<>>;

// The import takes the present moment as an argument. A fixed one lets a test predict the start
// time that is filled in for a sown plot without one.
const engine::DateTime kNow = *engine::DateTime::parse("2026-06-10 12:00:00");

// A temporary folder of documents that lives as long as the object. The process id and the test's
// own name keep runs and tests apart, and the constructor clears what an earlier run may have
// left. It does not create the folder: the first write does, or the export under test. Copying is
// barred because the first copy destroyed would delete the folder under the other.
class Folder {
  public:
    explicit Folder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("tillhaven-xml-" + std::to_string(getpid()) + "-" + name)) {
        std::filesystem::remove_all(path_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { std::filesystem::remove_all(path_); }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    void write(const std::string& document, const std::string& text) const {
        std::filesystem::create_directories(path_);
        // The stream is a temporary, so the document is flushed and closed when this statement
        // ends and can be read at once.
        std::ofstream(path_ / (document + ".xml")) << text;
    }
    // A document that is not there reads as an empty string, which the callers notice when the XML
    // fails to parse.
    [[nodiscard]] std::string read(const std::string& document) const {
        std::ifstream in(path_ / (document + ".xml"));
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

  private:
    std::filesystem::path path_;
};

// Every pool shown, every plot sown, every pen full, every machine with a queue, half the obstacles
// cleared, saved by the farm's own save.
void fillFarm(GameHarness& h) {
    game::CropManager& silo = *game::CropManager::Instance();
    game::BreedManager& barn = *game::BreedManager::Instance();
    silo.numberStoreFood = barn.totalStorage = 100000;
    for (const auto& c : game::CropManager::Counters())
        silo.*c.member = 500;
    for (const auto& c : game::BreedManager::Counters())
        barn.*c.member = 500;
    for (const game::PoolTable::Row& row : game::PoolTable::All()) {
        engine::GameObject* pool = game::FarmObjects::Pool(h.engine(), row.id);
        for (size_t n = 0; n < pool->childCount(); ++n) {
            engine::GameObject& child = *pool->child(n);
            // Obstacles with an even number are hidden and the odd ones stay, so obstacle 0 must
            // come back inactive.
            const bool cleared = row.id == game::PoolTable::Id::Obstacles && n % 2 == 0;
            child.setActive(!cleared);
            if (row.id != game::PoolTable::Id::Pens) continue;
            // The last child of a pen is left as it is. Adding 1 on the left, rather than
            // subtracting on the right, keeps the unsigned count from wrapping round when a pen
            // has no children.
            for (size_t k = 0; k + 1 < child.childCount(); ++k)
                child.child(k)->setActive(true);
        }
    }
    h.frames(1);
    engine::GameObject* plots = game::FarmObjects::Pool(h.engine(), game::PoolTable::Id::Plots);
    // Odd plots get wheat and even ones corn, so neighbours differ and a record read into the
    // wrong plot shows. Plot 20 is therefore corn.
    for (size_t n = 0; n < plots->childCount(); ++n)
        plots->child(n)->getComponent<game::Dat>()->TrongCay(n % 2 ? "Wheat" : "Corn");
    engine::GameObject* machines = game::FarmObjects::Pool(h.engine(), game::PoolTable::Id::Machines);
    for (engine::GameObject* m : machines->children()) {
        auto* machine = m->getComponent<game::Machines>();
        // The recipes are looked up by the machine object's name and asked for in the table's
        // order, which fills the queue that the round trip compares.
        for (const game::Recipe& recipe : game::MachineKinds::RecipesOf(m->name()))
            machine->MakeRecipe(recipe);
    }
    h.seconds(1);
    // A failed ASSERT here returns from this helper only. The calling test runs on with the
    // failure recorded.
    ASSERT_TRUE(game::Save::Instance()->SaveGame());
}

// Imports the folder into an empty store and returns all that was read. It uses EXPECT because
// ASSERT cannot return from a function with a result, so after a refusal the caller still gets
// whatever the store holds.
Values imported(const Folder& folder, engine::Log& log) {
    engine::MemoryStore into;
    const auto problem = game::LoadGame(into, log, kNow).Read(folder.path());
    EXPECT_FALSE(problem) << *problem;
    return into.values();
}

// Compares the round trip twice: first the stored values key by key, then the state of two running
// games, one opened from the original store and one from the imported values.
TEST(XmlDocuments, AFullFarmComesBackKeyForKeyAndRestoresTheSame) {
    GameHarness original("xml-original", "2026-06-10 10:00:00");
    original.newFarm();
    fillFarm(original);
    original.quit();
    original.start();
    // The values are taken after a restart and before the farm opens, so they are the saved ones
    // and play has not changed them.
    const Values saved = original.engine().store().values();
    const Folder folder("full");
    ASSERT_FALSE(game::SaveGame(original.engine().store()).Write(folder.path()));
    const Values back = imported(folder, original.log());
    EXPECT_EQ(back, saved);

    GameHarness copy("xml-copy", "2026-06-10 10:00:00");
    for (const auto& [key, value] : back) {
        std::visit(
            [&copy, &key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The setter is chosen by the value's own type, so a whole number stays an int and
                // does not turn into a float or a text on the way into the copy.
                if constexpr (std::is_same_v<T, int32_t>)
                    copy.engine().store().setInt(key, v);
                else if constexpr (std::is_same_v<T, float>)
                    copy.engine().store().setFloat(key, v);
                else
                    copy.engine().store().setString(key, v);
            },
            value);
    }
    // Both games must open the farm at the same moment, or whatever depends on elapsed time would
    // differ between the two states.
    copy.clock().set(original.clock().nowLocal());
    original.farm();
    copy.farm();
    nlohmann::json a = original.state();
    nlohmann::json b = copy.state();
    // The store part is left out on both sides; what is compared here is the farm as it was
    // restored.
    a.erase("store");
    b.erase("store");
    EXPECT_EQ(a, b) << nlohmann::json::diff(a, b).dump();
    // The farm that came back is the full one.
    EXPECT_EQ(b["machines"][1]["processFodd"][0], "Bread");
    EXPECT_EQ(b["pens"][6]["animals"][4]["active"], true);
    EXPECT_EQ(b["plots"][20]["crop"], "Corn");
    EXPECT_EQ(b["obstacles"][0]["active"], false);
}

// Pins the element names and nesting of the documents, several of which differ from the store's
// keys: biscuit is written as bicuit, carrot as carot, and a machine's enable as state. Renaming
// an element to match its key would break documents already written.
TEST(XmlDocuments, TheDocumentsAreTheGamesSchema) {
    engine::MemoryStore store;
    store.setInt("Level", 3);
    store.setInt("Gold", 120);
    store.setInt("biscuit", 4);
    store.setInt("carrot", 2);
    store.setFloat("Patch2posx", -3.25F);
    store.setString("Machines3enable", "False");
    store.setString("Machines3state", "True");
    // The digits of this key are machine 3 and queue place 1. Places count from 0 in the key but
    // from 1 in the document, so the value is found in nfood2.
    store.setString("Machines31processFodd", "Bread");
    // The digits are pen 2 and animal 4, which the document holds as posparent and poschild.
    store.setString("Animal24enumstate", "Eat");
    store.setString("Sound", "True");
    // Values their elements would not read back as they are: carried among the keys, exactly.
    store.setInt("Patch5posy", 7);
    store.setString("Patch1enable", "maybe");
    store.setInt("Machines2process", 9);
    // Line ends, markup characters, quotes and trailing spaces are the parts of a text that XML is
    // likeliest to change. The comparison of whole stores below requires them back unchanged.
    store.setString("Sign", "two\r\nlines, <and> & \"marks\"  ");
    const Folder folder("schema");
    ASSERT_FALSE(game::SaveGame(store).Write(folder.path()));
    engine::Log log;
    // The values read back must equal the store in type as well as in content, and no warning may
    // be logged for the odd ones.
    EXPECT_EQ(imported(folder, log), store.values());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0U);
    pugi::xml_document data;
    ASSERT_TRUE(data.load_string(folder.read("DataGame").c_str()));
    EXPECT_STREQ(data.child("Data").child("level").text().get(), "3");
    EXPECT_STREQ(data.child("Data").child("bicuit").text().get(), "4");
    EXPECT_STREQ(data.child("Data").child("carot").text().get(), "2");
    EXPECT_STREQ(
        data.child("Data").child("keys").find_child_by_attribute("key", "name", "Sound").text().get(),
        "True");
    // The position is normally a float. This one was stored as an int, so it sits among the keys
    // with its type beside it.
    EXPECT_STREQ(data.child("Data")
                     .child("keys")
                     .find_child_by_attribute("key", "name", "Patch5posy")
                     .attribute("type")
                     .value(),
                 "int");
    pugi::xml_document path;
    ASSERT_TRUE(path.load_string(folder.read("Path").c_str()));
    // A path record carries no number of its own; its place in the document is the plot's number,
    // so the third record is plot 2.
    const pugi::xml_node plot = *std::next(path.child("Path").children("path").begin(), 2);
    EXPECT_STREQ(plot.child("position").child("x").text().get(), "-3.25");
    pugi::xml_document machines;
    ASSERT_TRUE(machines.load_string(folder.read("Machines").c_str()));
    int found = 0;
    for (pugi::xml_node m : machines.child("Machines").children("machines")) {
        // Machine records are found by their thutu number and not by their place. Counting the
        // matches also proves that machine 3 is written once.
        if (std::string(m.child("thutu").text().get()) != "3") continue;
        ++found;
        EXPECT_STREQ(m.child("name").text().get(), "SugarMill");
        // The flags cross over: the document's state holds the key Machines3enable, and sanimation
        // holds Machines3state.
        EXPECT_STREQ(m.child("state").text().get(), "False");
        EXPECT_STREQ(m.child("sanimation").text().get(), "True");
        EXPECT_STREQ(m.child("foodname").child("nfood2").text().get(), "Bread");
    }
    EXPECT_EQ(found, 1);
    pugi::xml_document barn;
    ASSERT_TRUE(barn.load_string(folder.read("Barn").c_str()));
    const pugi::xml_node pen = *std::next(barn.child("Barn").children("barn").begin(), 2);
    const pugi::xml_node animal = *std::next(pen.child("childAnimal").children("animal").begin(), 4);
    EXPECT_STREQ(animal.child("enumstate").text().get(), "Eat");
    EXPECT_STREQ(animal.child("posparent").text().get(), "2");
    EXPECT_STREQ(animal.child("poschild").text().get(), "4");
}

TEST(XmlDocuments, NumbersAreWrittenWithAPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The text that setlocale returns may be overwritten by the next call, so it is copied before
    // the locale changes.
    const std::string kept = previous != nullptr ? previous : "C";
    // Both locales write a decimal comma. Where neither is installed the locale stays as it was,
    // and the checks still run but prove less.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(game::XmlText::Float(-12.5F), "-12.5");
    EXPECT_EQ(game::XmlText::ParseFloat("0.1"), 0.1F);
    // The locale belongs to the whole process, so it is put back before the remaining checks and
    // for the tests that follow.
    std::setlocale(LC_NUMERIC, kept.c_str());
    // Each value must survive being written and parsed without losing a bit, from a very small one
    // up to the largest finite float.
    for (const float f : {0.1F, -16.6F, 1e-7F, 3.4028235e38F})
        EXPECT_EQ(game::XmlText::ParseFloat(game::XmlText::Float(f)), f);
    EXPECT_FALSE(game::XmlText::ParseFloat("nan"));
    EXPECT_FALSE(game::XmlText::ParseFloat("1,5"));
    // One more than the largest 32-bit int, 2147483647, is refused rather than wrapped or clamped.
    // White space around a number, as in the next check, is allowed.
    EXPECT_FALSE(game::XmlText::ParseInt("2147483648"));
    EXPECT_EQ(game::XmlText::ParseInt(" 42\n"), 42);
}

// The documents as another program might have written them: what is absent, what cannot be read and
// what names nothing.
TEST(XmlDocuments, WhatCannotBeReadIsSkippedAndTheRestIsRead) {
    const Folder folder("faults");
    // The element rubu belongs to the key Ruby. Its text is no number, so the key must be left out
    // rather than set to 0.
    folder.write("DataGame", "<Data><level>4</level><gold>900</gold><rubu>many</rubu></Data>");
    // Only the first machine record is kept, and its process of 9 is dropped while its count
    // stays. The other three have a number that names no machine, a number that is not one, and
    // none at all.
    folder.write("Machines", R"(<Machines>
        <machines><thutu>3</thutu><state>True</state><sanimation>False</sanimation><process>9</process>
                  <count>1</count><numberstart>2</numberstart></machines>
        <machines><thutu>44</thutu><state>True</state></machines>
        <machines><thutu>x</thutu><state>True</state></machines>
        <machines><state>True</state></machines>
      </Machines>)");
    std::string plots = "<Path>";
    // The first plot is sown and has no start; the second names a crop but is not sown; the third has
    // nothing but its place.
    plots += "<path><enable>True</enable><state>True</state><namechild>Wheat</namechild></path>";
    plots +=
        "<path><enable>True</enable><state>False</state><namechild>Corn</namechild><timestart></timestart></"
        "path>";
    plots += "<path><position><x>1.5</x></position></path>";
    // With the three records above this makes 22, numbered 0 to 21. The last is one more than
    // there are plots, so Patch21enable must be missing below.
    for (int i = 3; i < 22; ++i)
        plots += "<path><enable>False</enable></path>";
    plots += "</Path>";
    folder.write("Path", plots);
    // The first animal is kept without its negative totaltime. The second names a place its pen
    // does not have and the third a pen that does not exist, so both are skipped whole.
    folder.write("Barn", R"(<Barn><barn><childAnimal>
        <animal><posparent>0</posparent><poschild>1</poschild><enableA>True</enableA><totaltime>-3</totaltime></animal>
        <animal><posparent>0</posparent><poschild>5</poschild><enableA>True</enableA></animal>
        <animal><posparent>9</posparent><poschild>0</poschild><enableA>True</enableA></animal>
      </childAnimal><enable>True</enable></barn></Barn>)");
    engine::Log log;
    const Values v = imported(folder, log);
    const auto has = [&v](const char* key) { return v.contains(key); };
    EXPECT_EQ(std::get<int32_t>(v.at("Gold")), 900);
    EXPECT_FALSE(has("Ruby"));
    // The machine's producing flag comes from "sanimation"; its "state" says that it stands.
    EXPECT_EQ(std::get<std::string>(v.at("Machines3state")), "False");
    EXPECT_EQ(std::get<std::string>(v.at("Machines3enable")), "True");
    EXPECT_FALSE(has("Machines3process"));
    EXPECT_EQ(std::get<int32_t>(v.at("Machines3count")), 1);
    // Absent values leave their keys out: nothing runs over from one record to the next.
    EXPECT_FALSE(has("Machines3timestart"));
    // Plot 0 is sown but has no start time, so the import gives it the present moment. Plot 1 is
    // not sown and gets none.
    EXPECT_EQ(std::get<std::string>(v.at("Patch0timestart")), kNow.toText());
    EXPECT_FALSE(has("Patch1timestart"));
    EXPECT_FALSE(has("Patch2enable"));
    EXPECT_FALSE(has("Patch2state"));
    EXPECT_EQ(std::get<float>(v.at("Patch2posx")), 1.5F);
    EXPECT_FALSE(has("Patch21enable"));
    EXPECT_EQ(std::get<std::string>(v.at("Animal01enable")), "True");
    EXPECT_FALSE(has("Animal01totaltime"));
    EXPECT_FALSE(has("Animal05enable"));
    EXPECT_FALSE(has("Animal90enable"));
    // rubu, process, record 22 of the plots, totaltime, two animals and three machines.
    // and the four documents not there (the farm book's among them)
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 9U + 4U);
}

TEST(XmlDocuments, TheFarmBookComesBackLineForLineAndWhatIsNoLineIsSkipped) {
    engine::MemoryStore store;
    store.setInt("Level", 3);
    store.setInt("Gold", 10);
    // The lines try what could be lost or rearranged: two with the same time, markup in an item's
    // name, an empty item, a negative amount, and an older date without a time at the end, which
    // must stay last.
    const std::vector<game::JournalEntry> lines{
        {"2026-06-10 09:00:00", "sale", "White Sugar", 2, 60, 60},
        {"2026-06-10 09:00:00", "purchase", "<Cow & Pen>", 1, -500, 0},
        {"2026-06-10 09:05:00", "level", "", 4, 0, 0},
        {"2026-05-01", "harvest", "Wheat", 40, 0, 40},
    };
    ASSERT_TRUE(game::JournalTable::Replace(store, lines));
    const Folder folder("book");
    ASSERT_FALSE(game::SaveGame(store).Write(folder.path()));
    engine::Log log;
    engine::MemoryStore into;
    ASSERT_FALSE(game::LoadGame(into, log, kNow).Read(folder.path()));
    std::vector<game::JournalEntry> back;
    // Only the lines are compared, in the order the table returns them; the ids are dropped.
    for (const auto& [id, line] : game::JournalTable::Lines(into).lines)
        back.push_back(line);
    EXPECT_EQ(back, lines);

    // Only the first line is valid. The others have an unknown kind, a count in words, an
    // unreadable time, negative experience and no time, which makes the five warnings counted
    // below.
    folder.write("Journal", R"(<Journal>
        <line><time>2026-06-10 09:00:00</time><kind>sale</kind><item>Egg</item><count>3</count></line>
        <line><time>2026-06-10 09:00:00</time><kind>gift</kind><item>Egg</item></line>
        <line><time>2026-06-10 09:00:00</time><kind>sale</kind><count>three</count></line>
        <line><time>10 June</time><kind>sale</kind></line>
        <line><time>2026-06-10 09:00:00</time><kind>harvest</kind><experience>-2</experience></line>
        <line><kind>sale</kind></line>
      </Journal>)");
    engine::MemoryStore faulty;
    // The folder still holds the DataGame document written above. Without its level and gold the
    // import would be refused before the book mattered.
    ASSERT_FALSE(game::LoadGame(faulty, log, kNow).Read(folder.path()));
    const auto read = game::JournalTable::Lines(faulty).lines;
    ASSERT_EQ(read.size(), 1U);
    // An element that is absent is nothing: no gold, no experience.
    EXPECT_EQ(read[0].second, (game::JournalEntry{"2026-06-10 09:00:00", "sale", "Egg", 3, 0, 0}));
    const auto told = log.recent();
    EXPECT_EQ(
        std::count_if(told.begin(), told.end(),
                      [](const std::string& l) { return l.find("Journal.xml: line ") != std::string::npos; }),
        5);
}

// Each refusal names what the documents lack or hold that the game would not open.
TEST(XmlDocuments, DocumentsThatHoldNoFarmOrAreNotWellFormedAreRefusedWithTheReason) {
    // The top level is asked of the game, so the expected texts follow when the range of levels
    // changes.
    const std::string top = std::to_string(game::GameManager::MaxLevel());
    struct Case {
        const char* name;
        std::string data;  // DataGame.xml; none when empty
        std::string barn;  // Barn.xml; none when empty
        std::string refusal;
    };
    // Level and gold are checked whether they stand in their own elements or among the keys. A
    // number with too many digits, such as 99999999999, is told as out of range and not as
    // malformed. The farm in the last cases is 43 bytes long, so whatever follows its root is
    // reported at byte 43, counting from 0.
    const Case cases[] = {
        {"none", "", "", "nothing to import"},
        {"level0", "<Data><level>0</level><gold>5</gold></Data>", "",
         "DataGame.xml holds no farm: its level 0 is out of its range (1 to " + top + ")"},
        {"level-past", "<Data><level>2147483647</level><gold>5</gold></Data>", "",
         "holds no farm: its level 2147483647 is out of its range (1 to " + top + ")"},
        {"level-as-key",
         "<Data><gold>5</gold><keys><key name=\"Level\" type=\"int\">2147483647</key></keys></Data>", "",
         "its level 2147483647 is out of its range (1 to " + top + ")"},
        {"no-gold", "<Data><level>2</level></Data>", "", "holds no farm: it has no gold"},
        {"gold-plus", "<Data><level>2</level><gold>+12</gold></Data>", "",
         "its gold \"+12\" is not a whole number (digits, with a \"-\" before a negative one)"},
        {"gold-half", "<Data><level>2</level><gold>1.5</gold></Data>", "",
         "its gold \"1.5\" is not a whole number"},
        {"gold-huge", "<Data><level>2</level><gold>99999999999</gold></Data>", "",
         "its gold \"99999999999\" is out of its range (0 or more)"},
        {"gold-below", "<Data><level>2</level><gold>-5</gold></Data>", "",
         "its gold \"-5\" is out of its range (0 or more)"},
        {"broken", "<Data><level>2</level><gold>5</gold></Data>", "<Barn><barn><enable>True</barn>",
         "Barn.xml is not well-formed XML (Start-end tags mismatch"},
        // A second root's values were read after the first's, and won.
        {"two-roots", "<Data><level>2</level><gold>5</gold></Data><Data><gold>9999</gold></Data>", "",
         "DataGame.xml is not well-formed XML (a second root element, <Data>, at byte 43)"},
        {"text-after", "<Data><level>2</level><gold>5</gold></Data>\n and more", "",
         "DataGame.xml is not well-formed XML (text outside its root element at byte 43)"},
        {"text-before", "a farm: <Data><level>2</level><gold>5</gold></Data>", "",
         "is not well-formed XML (text outside its root element at byte 0)"},
    };
    for (const Case& c : cases) {
        const Folder folder(c.name);
        if (!c.data.empty()) folder.write("DataGame", c.data);
        if (!c.barn.empty()) folder.write("Barn", c.barn);
        engine::Log log;
        engine::MemoryStore into;
        // An import that is wrongly accepted gives an empty text here, in which the expected
        // reason cannot be found, so the case fails.
        const std::string refusal = game::LoadGame(into, log, kNow).Read(folder.path()).value_or("");
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.name << ": " << refusal;
    }
}

// A document that is a pipe would wait for a writer for ever: it is not read at all.
TEST(XmlDocuments, ADocumentThatIsNotAFileIsRefusedAsSuch) {
    const Folder folder("pipe");
    // Writing this document also creates the folder, which mkfifo needs to exist.
    folder.write("Barn", "<Barn/>");
    ASSERT_EQ(mkfifo((folder.path() / "DataGame.xml").c_str(), 0600), 0);
    engine::Log log;
    engine::MemoryStore into;
    const std::string refusal = game::LoadGame(into, log, kNow).Read(folder.path()).value_or("");
    EXPECT_NE(refusal.find("DataGame.xml cannot be read: it is not a file (it is a pipe)"), std::string::npos)
        << refusal;
}

// Thousands of faulty records are told by their first faults and their number, not line by line.
TEST(XmlDocuments, ManySkippedRecordsAreToldByTheFirstFewAndACount) {
    const Folder folder("flood");
    folder.write("DataGame", "<Data><level>2</level><gold>5</gold></Data>");
    std::string plots = "<Path>";
    for (int i = 0; i < 1000; ++i)
        plots += "<path><enable>maybe</enable></path>";
    folder.write("Path", plots + "</Path>");
    engine::Log log;
    (void)imported(folder, log);
    // Two of the eight documents are written here, which leaves six.
    const size_t missing = 6;  // the layout documents and the farm book's that are not there, each told once
    // The first 20 skips are told one by one and a single line sums up the other 980. The missing
    // documents are told apart from that limit.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), game::LoadGame::kToldSkips + 1 + missing);
    const auto lines = log.recent();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "warning: 980 more values and records were skipped (1000 in all; the first 20 are told "
                  "above)"),
        lines.end());
}

// A name or a key whose bytes are not UTF-8 cannot be the game's: it is skipped with a log line.
TEST(XmlDocuments, ATextThatIsNotUtf8IsSkipped) {
    const Folder folder("not-utf8");
    // The byte FF never occurs in UTF-8, and C3 opens a two-byte character that is cut off here.
    // The crop name below has E9, which needs two more bytes and gets one.
    folder.write("DataGame",
                 "<Data><level>2</level><gold>5</gold><keys><key name=\"Sound\" type=\"text\">Tr\xFFue</key>"
                 "<key name=\"\xC3\" type=\"int\">1</key></keys></Data>");
    folder.write("Path", "<Path><path><enable>True</enable><namechild>Wh\xE9\x80t</namechild></path></Path>");
    engine::Log log;
    const Values v = imported(folder, log);
    EXPECT_FALSE(v.contains("Sound"));
    EXPECT_FALSE(v.contains("Patch0namechild"));
    EXPECT_EQ(v.size(), 3U);  // the level, the gold and the plot's flag
    const auto lines = log.recent();
    // The log line puts a fixed phrase in place of the bad text, so the log itself stays valid
    // UTF-8.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "warning: Path.xml: namechild (not UTF-8 text) is not UTF-8 text; skipped"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "warning: DataGame.xml: a key whose name is not UTF-8 text; skipped"),
              lines.end());
}

// A plot's crop shows only when the plot is sown, whatever the record names.
TEST(XmlDocuments, AnImportedPlotShowsItsCropOnlyWhenSown) {
    const Folder folder("crop");
    folder.write("DataGame",
                 "<Data><level>2</level><gold>5</gold><keys><key name=\"change_gold_save\" "
                 "type=\"int\">1</key></keys></Data>");
    folder.write("Path",
                 "<Path><path><enable>True</enable><state>False</state><namechild>Wheat</namechild>"
                 "<timestart>2026-06-10 09:00:00</timestart></path></Path>");
    engine::Log log;
    GameHarness h("xml-crop", "2026-06-10 10:00:00");
    for (const auto& [key, value] : imported(folder, log)) {
        // Only whole numbers and texts are copied, which is enough because these documents hold no
        // floats.
        if (const auto* i = std::get_if<int32_t>(&value)) h.engine().store().setInt(key, *i);
        if (const auto* s = std::get_if<std::string>(&value)) h.engine().store().setString(key, *s);
    }
    // The farm is opened after the store is filled, since opening it is what restores the plots.
    h.farm();
    const nlohmann::json plot = h.state()["plots"][0];
    // The plot itself is restored as shown, so the empty crop comes from its state being false and
    // not from a record that was skipped.
    EXPECT_EQ(plot["active"], true);
    EXPECT_EQ(plot["state"], false);
    EXPECT_EQ(plot["crop"], "");
}

}  // namespace
