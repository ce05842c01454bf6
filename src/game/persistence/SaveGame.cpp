/*
 * Turns the key-value store into the farm's XML documents, the counterpart of LoadGame. SaveAll
 * builds one document per pool, then the farm book, then the data document, and Write puts them on
 * disk one at a time. SaveValue notes in carried_ each key that got an element of its own;
 * SaveOtherKeys, which must run last, lists the keys that are not in that set. A value that does
 * not fit its element thus still reaches the data document with its own type.
 */
#include "game/persistence/SaveGame.hpp"

#include <fstream>
#include <system_error>
#include <variant>

#include "engine/store/KeyValueStore.hpp"
#include "game/persistence/JournalDocument.hpp"
#include "game/persistence/XmlNodes.hpp"
#include "game/persistence/XmlText.hpp"
#include "game/persistence/XmlValue.hpp"
#include "game/records/SaveKeys.hpp"

namespace game {
namespace {

using Kind = XmlSchema::Kind;
using Value = engine::KeyValueStore::Value;

// The store's value as the field's kind writes it, or nothing when it is held as another kind.
std::optional<std::string> text(const Value& value, Kind kind) {
    // The type held must match the kind exactly; nothing is converted. An Int field whose key
    // holds the float 2.5 gives nothing here, gets no element, and ends up among the other keys as
    // a float.
    if (kind == Kind::Int) {
        if (const auto* v = std::get_if<int32_t>(&value)) return XmlText::Int(*v);
        return std::nullopt;
    }
    if (kind == Kind::Float) {
        if (const auto* v = std::get_if<float>(&value)) return XmlText::Float(*v);
        return std::nullopt;
    }
    // Every kind other than Int and Float is held in the store as text, flags included.
    if (const auto* v = std::get_if<std::string>(&value)) return *v;
    return std::nullopt;
}

// Must give the same key as LoadGame::LoadRecord for the same child, field and place. The place is
// ignored for a field that is not per place.
std::string key(std::string_view prefix, size_t n, const XmlSchema::Field& f, size_t place) {
    return f.perPlace ? SaveKeys::SlotKey(prefix, n, place, f.suffix) : SaveKeys::Key(prefix, n, f.suffix);
}

}  // namespace

std::vector<SaveGame::Document> SaveGame::SaveAll() {
    // Without this, a second call would start with the keys of the first and could leave out of
    // the data document a value that no longer has an element.
    carried_.clear();
    std::vector<Document> docs;
    for (const XmlSchema::Pool& pool : XmlSchema::Pools()) {
        docs.push_back({std::string(pool.document), std::make_unique<pugi::xml_document>()});
        SavePool(pool.id, *docs.back().xml);
    }
    docs.push_back({std::string(JournalDocument::kName), std::make_unique<pugi::xml_document>()});
    JournalDocument::Write(store_, *docs.back().xml);
    // Last: it carries what the others have no element for.
    docs.push_back({std::string(XmlSchema::kData), std::make_unique<pugi::xml_document>()});
    SaveScene(*docs.back().xml);
    return docs;
}

void SaveGame::SaveValue(pugi::xml_node record, std::string_view element, const std::string& k,
                         const XmlSchema::Field& field) {
    const auto& values = store_.values();
    const auto it = values.find(k);
    // A key the store does not have gets no element, and LoadGame in turn leaves an absent
    // element's key alone.
    if (it == values.end()) return;
    // The text is read back through the same XmlValue::Of that LoadGame uses and compared with the
    // stored value. A text that does not read gives no value, which is unequal too.
    const auto written = text(it->second, field.kind);
    // A value the element would not read back as it is (a flag that is no flag, a number out of its
    // field's range) is carried among the other keys instead, exactly.
    if (!written || XmlValue::Of(field, *written).value != it->second) return;
    XmlNodes::Make(record, element).text().set(written->c_str());
    // Noted only once the element is written; marking the key any earlier would lose a value that
    // took one of the returns above.
    carried_.insert(k);
}

void SaveGame::SavePool(PoolTable::Id id, pugi::xml_document& doc) {
    // The pointer is used without a check, so the id must be one that XmlSchema::Pools() lists, as
    // it is when SaveAll calls this.
    const XmlSchema::Pool* pool = nullptr;
    for (const XmlSchema::Pool& p : XmlSchema::Pools()) {
        if (p.id == id) pool = &p;
    }
    pugi::xml_node root = doc.append_child(std::string(pool->document).c_str());
    // Every child has its record, so the k-th record is the k-th child's.
    for (size_t n = 0; n < PoolTable::Children(id).size(); ++n)
        SaveRecord(*pool, root.append_child(std::string(pool->record).c_str()), n);
}

void SaveGame::SaveRecord(const XmlSchema::Pool& pool, pugi::xml_node record, size_t n) {
    const PoolTable::Row& row = PoolTable::Of(pool.id);
    for (const XmlSchema::Field& f : pool.fields) {
        switch (f.kind) {
            // The name comes from the pool table, not from the store, and LoadGame passes over it
            // when it reads the record.
            case Kind::Name:
                XmlNodes::Make(record, f.element)
                    .text()
                    .set(std::string(PoolTable::Children(pool.id)[n].kind).c_str());
                break;
            // Counted from 0, the form LoadGame::LoadPool expects when it finds an addressed
            // pool's child.
            case Kind::Index:
                XmlNodes::Make(record, f.element).text().set(XmlText::Int(static_cast<int32_t>(n)).c_str());
                break;
            case Kind::Animals:
                SaveAnimals(XmlNodes::Make(record, f.element), n);
                break;
            // A field per place becomes several elements: place 0 is written to the element ending
            // in "1", from the key made with place 0.
            default:
                for (size_t place = 0; place < (f.perPlace ? XmlSchema::Places() : 1); ++place) {
                    const std::string element = f.perPlace
                                                    ? std::string(f.element) + std::to_string(place + 1)
                                                    : std::string(f.element);
                    SaveValue(record, element, key(row.savePrefix, n, f, place), f);
                }
        }
    }
}

void SaveGame::SaveAnimals(pugi::xml_node list, size_t n) {
    for (size_t k = 0; k < XmlSchema::AnimalsPerPen(); ++k) {
        // Each slot gets its element even when the store has no values for it; it then holds only
        // its pen and slot numbers.
        pugi::xml_node animal = list.append_child(std::string(XmlSchema::kAnimal).c_str());
        for (const XmlSchema::Field& f : XmlSchema::AnimalFields()) {
            // The Index field takes the pen and the Slot field the place within it, so that
            // LoadAnimals can place each animal without looking at the record around it.
            const size_t index = f.kind == Kind::Index ? n : k;
            if (f.kind == Kind::Index || f.kind == Kind::Slot) {
                XmlNodes::Make(animal, f.element)
                    .text()
                    .set(XmlText::Int(static_cast<int32_t>(index)).c_str());
                continue;
            }
            SaveValue(animal, f.element, SaveKeys::SlotKey(XmlSchema::kAnimalPrefix, n, k, f.suffix), f);
        }
    }
}

void SaveGame::SaveScene(pugi::xml_document& doc) {
    pugi::xml_node data = doc.append_child(std::string(XmlSchema::kDataRoot).c_str());
    // The fields with elements go first, so that their keys are in carried_ before the remaining
    // ones are listed.
    for (const XmlSchema::DataField& f : XmlSchema::DataFields())
        SaveValue(data, f.element, f.key, f.AsField());
    SaveOtherKeys(data);
}

void SaveGame::SaveOtherKeys(pugi::xml_node data) {
    pugi::xml_node keys = data.append_child(std::string(XmlSchema::kKeys).c_str());
    for (const auto& [name, value] : store_.values()) {
        if (carried_.contains(name)) continue;
        pugi::xml_node k = keys.append_child(std::string(XmlSchema::kKey).c_str());
        k.append_attribute("name").set_value(name.c_str());
        // LoadGame::LoadOtherKeys accepts only "int", "float" and "text" as the type and skips a
        // key with any other.
        k.append_attribute("type").set_value(XmlNodes::TypeName(value));
        // The kind is taken from the type the value holds, so text() finds a match and its result
        // can be dereferenced below.
        const Kind kind = std::holds_alternative<int32_t>(value) ? Kind::Int
                          : std::holds_alternative<float>(value) ? Kind::Float
                                                                 : Kind::Text;
        k.text().set(text(value, kind)->c_str());
    }
}

std::optional<std::string> SaveGame::Write(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "the folder " + dir.string() + " cannot be made: " + ec.message();
    // SaveAll finishes all the documents in memory before the first file is opened.
    for (const Document& doc : SaveAll()) {
        const std::filesystem::path file = dir / (doc.name + std::string(XmlSchema::kExtension));
        const std::filesystem::path part = file.string() + ".part";
        {
            // The inner block closes the stream before the rename, since some platforms refuse to
            // rename a file that is still open.
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            doc.xml->save(out, "  ");
            // Buffered output may fail only when it reaches the disk, so it is flushed before the
            // stream's state is tested.
            out.flush();
            if (!out) {
                // An incomplete part file is removed, and the document already under the final
                // name stays as it was.
                std::filesystem::remove(part, ec);
                return "the document " + file.string() + " cannot be written";
            }
        }
        // Written whole before it takes the document's name, so a document is never half there.
        std::filesystem::rename(part, file, ec);
        if (ec) return "the document " + file.string() + " cannot be written: " + ec.message();
    }
    return std::nullopt;
}

}  // namespace game
