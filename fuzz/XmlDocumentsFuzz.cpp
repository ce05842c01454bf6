// The reader of the farm's XML documents fed arbitrary bytes: each input that parses as XML is read as
// the data document, as each of the six layout documents and as the farm book's, into a save of its
// own. What was read is then written as the eight documents and read again, and must come back key for
// key and line for line: a farm's documents never lose or change what they carry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include <pugixml.hpp>

#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/time/DateTime.hpp"
#include "game/persistence/JournalDocument.hpp"
#include "game/persistence/LoadGame.hpp"
#include "game/persistence/SaveGame.hpp"
#include "game/persistence/XmlSchema.hpp"
#include "game/persistence/XmlValue.hpp"

namespace {

const engine::DateTime kNow = *engine::DateTime::parse("2026-06-10 12:00:00");

// The data document first, as an import reads it.
void readAll(game::LoadGame& load, const pugi::xml_document& data, const pugi::xml_document& layout,
             const pugi::xml_document& journal) {
    load.LoadDataGame(data);
    for (const game::XmlSchema::Pool& pool : game::XmlSchema::Pools())
        load.LoadPool(pool.id, layout);
    load.LoadJournal(journal);
}

// The written document of that name.
const pugi::xml_document& named(const std::vector<game::SaveGame::Document>& written,
                                const std::vector<pugi::xml_document>& parsed, std::string_view name) {
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i].name == name) return parsed[i];
    }
    std::abort();
}

bool sameTables(const engine::KeyValueStore& a, const engine::KeyValueStore& b) {
    if (a.tables().size() != b.tables().size()) return false;
    for (const auto& [name, table] : a.tables()) {
        const engine::StoreTable* other = b.findTable(name);
        if (other == nullptr || other->rows() != table.rows()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Log log;
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size, game::XmlValue::kParse)) return 0;
    engine::MemoryStore read;
    game::LoadGame first(read, log, kNow);
    readAll(first, doc, doc, doc);

    engine::MemoryStore again;
    game::LoadGame second(again, log, kNow);
    game::SaveGame save(read);
    std::vector<game::SaveGame::Document> written = save.SaveAll();
    std::vector<pugi::xml_document> parsed(written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        std::ostringstream text;
        written[i].xml->save(text, "  ");
        const std::string all = text.str();
        // A written document that does not parse would be an export that cannot be imported.
        if (!parsed[i].load_buffer(all.data(), all.size(), game::XmlValue::kParse)) std::abort();
    }
    second.LoadDataGame(named(written, parsed, game::XmlSchema::kData));
    for (const game::XmlSchema::Pool& pool : game::XmlSchema::Pools())
        second.LoadPool(pool.id, named(written, parsed, pool.document));
    second.LoadJournal(named(written, parsed, game::JournalDocument::kName));
    if (again.values() != read.values() || !sameTables(again, read)) std::abort();
    return 0;
}
