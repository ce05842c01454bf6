#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/time/DateTime.hpp"
#include "game/persistence/XmlSchema.hpp"

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace game {

// Reads the seven XML documents of a farm into the keys of the key-value save, from which the farm's
// own restore then builds it, and the farm book's document into its table. A value that is absent leaves its
// key out (the object keeps what it has); a value that does not read as its kind, a number out of its range,
// and a record beyond its pool or naming a child that does not exist are skipped, each with a log line, and
// the rest is read.
class LoadGame {
  public:
    // Documents larger than this are refused unread.
    static constexpr std::uintmax_t kMaxDocumentBytes = 32U * 1024U * 1024U;

    // `now` starts the crop of a sown plot whose record has no start.
    LoadGame(engine::KeyValueStore& into, engine::Log& log, engine::DateTime now)
        : into_(into), log_(log), now_(now) {}

    // Reads the folder's documents into the store (nothing is saved). An error text when the data
    // document is missing, a document cannot be parsed, or the documents hold no farm: the store then
    // holds no more than the data document's keys and is to be dropped.
    [[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& dir);

    void LoadDataGame(const pugi::xml_document& doc);
    // The layout documents, in the order obstacles, machines, fruit trees, decorations, plots, pens;
    // a document that is not there leaves its pool as it is.
    void LoadObjectHavoc(const pugi::xml_document& doc) { LoadPool(PoolTable::Id::Obstacles, doc); }
    void LoadMachines(const pugi::xml_document& doc) { LoadPool(PoolTable::Id::Machines, doc); }
    void LoadFruitTree(const pugi::xml_document& doc) { LoadPool(PoolTable::Id::Trees, doc); }
    void LoadTrangTri(const pugi::xml_document& doc) { LoadPool(PoolTable::Id::Decorations, doc); }
    void LoadPath(const pugi::xml_document& doc) { LoadPool(PoolTable::Id::Plots, doc); }
    void LoadChuong(const pugi::xml_document& doc) { LoadPool(PoolTable::Id::Pens, doc); }
    void LoadPool(PoolTable::Id id, const pugi::xml_document& doc);
    // The farm book's document, in place of the book the store held.
    void LoadJournal(const pugi::xml_document& doc);

    // How many values and records were skipped.
    [[nodiscard]] size_t Skipped() const { return skipped_; }
    // The log tells this many skipped values and records one by one, then how many more there were.
    static constexpr size_t kToldSkips = 20;

  private:
    void LoadRecord(const XmlSchema::Pool& pool, pugi::xml_node record, size_t n);
    void LoadAnimals(const XmlSchema::Pool& pool, pugi::xml_node list);
    void LoadOtherKeys(pugi::xml_node keys);
    // Sets the key from the element, when it is there and reads as the kind; true when it was set.
    // `why` gets the fault of a value that was there but did not read.
    bool LoadValue(pugi::xml_node record, std::string_view element, const std::string& key,
                   const XmlSchema::Field& field, std::string* why = nullptr);
    // Why the documents hold no farm the game would open: no level or no gold, or one the game refuses.
    [[nodiscard]] std::optional<std::string> NoFarm() const;
    void TellSkipped();
    void StartUnstartedCrop(size_t n);
    void Set(const std::string& key, int32_t value);
    void Set(const std::string& key, float value);
    void Set(const std::string& key, const std::string& value);
    void Skip(const std::string& what);

    engine::KeyValueStore& into_;
    engine::Log& log_;
    engine::DateTime now_;
    std::string document_;
    size_t skipped_ = 0;
    // The faults of the data document's values, by key.
    std::map<std::string, std::string, std::less<>> dataFaults_;
};

}  // namespace game
