#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "game/persistence/XmlSchema.hpp"

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// Describes a saved farm, as the key-value save holds it, in the seven XML documents: the data
// document and one layout document a pool. Every key of the save is carried, in an element of its own
// or, for keys the documents have none for, among the data document's keys. The farm book has a
// document of its own beside them (JournalDocument).
class SaveGame {
  public:
    struct Document {
        std::string name;  // "DataGame", "Path": the file is the name and ".xml"
        std::unique_ptr<pugi::xml_document> xml;
    };

    explicit SaveGame(const engine::KeyValueStore& store) : store_(store) {}

    // The six layout documents, the farm book's, then the data document.
    [[nodiscard]] std::vector<Document> SaveAll();
    // Writes the documents into the folder, which is made when missing; an error text when it cannot.
    [[nodiscard]] std::optional<std::string> Write(const std::filesystem::path& dir);

    void SaveScene(pugi::xml_document& doc);
    void SaveObjectHavoc(pugi::xml_document& doc) { SavePool(PoolTable::Id::Obstacles, doc); }
    void SaveMayMoc(pugi::xml_document& doc) { SavePool(PoolTable::Id::Machines, doc); }
    void SaveFruitTree(pugi::xml_document& doc) { SavePool(PoolTable::Id::Trees, doc); }
    void SaveTrangTri(pugi::xml_document& doc) { SavePool(PoolTable::Id::Decorations, doc); }
    void SavePath(pugi::xml_document& doc) { SavePool(PoolTable::Id::Plots, doc); }
    void SaveChuong(pugi::xml_document& doc) { SavePool(PoolTable::Id::Pens, doc); }

  private:
    void SavePool(PoolTable::Id id, pugi::xml_document& doc);
    void SaveRecord(const XmlSchema::Pool& pool, pugi::xml_node record, size_t n);
    void SaveAnimals(pugi::xml_node list, size_t n);
    // Writes the key's value into the element when the store holds it as the field's kind.
    void SaveValue(pugi::xml_node record, std::string_view element, const std::string& key,
                   const XmlSchema::Field& field);
    void SaveOtherKeys(pugi::xml_node data);

    const engine::KeyValueStore& store_;
    // The keys carried by elements of their own.
    std::set<std::string, std::less<>> carried_;
};

}  // namespace game
