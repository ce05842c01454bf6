/*
 * Parses every document of the folder into memory, then writes their values into the store as
 * typed keys. The data document goes in first and NoFarm judges what the store then holds; the
 * pool documents and the farm book follow only when it finds a farm. Pool and data values pass
 * through LoadValue, which turns an element's text into a value by its schema field and sets the
 * key the save uses for it. Along the way document_ names the source for the log lines, skipped_
 * counts what was left out, and dataFaults_ keeps the reasons NoFarm may need.
 */
#include "game/persistence/LoadGame.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/services/Log.hpp"
#include "engine/services/PlainFile.hpp"
#include "engine/services/Utf8.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/economy/GameManager.hpp"
#include "game/persistence/JournalDocument.hpp"
#include "game/persistence/XmlNodes.hpp"
#include "game/persistence/XmlText.hpp"
#include "game/persistence/XmlValue.hpp"
#include "game/records/SaveKeys.hpp"
#include "game/records/StoreReader.hpp"

namespace game {
namespace {

using Kind = XmlSchema::Kind;

// The search result is dereferenced without a check, so each id passed in must have its row in
// XmlSchema::Pools(). A new pool id needs that row before LoadPool is called with it.
const XmlSchema::Pool& poolOf(PoolTable::Id id) {
    const auto pools = XmlSchema::Pools();
    return *std::find_if(pools.begin(), pools.end(), [id](const XmlSchema::Pool& p) { return p.id == id; });
}

// An index from its element: a whole number from 0 to below `count`, or nothing.
std::optional<size_t> indexOf(pugi::xml_node record, std::string_view element, size_t count) {
    const auto n = XmlText::ParseInt(XmlNodes::Find(record, element).text().get());
    // With a count of 12, "11" gives 11, while "12" and "-1" give nothing. The sign is tested
    // before the cast, since a negative number would turn into a huge size_t.
    if (!n || *n < 0 || static_cast<size_t>(*n) >= count) return std::nullopt;
    return static_cast<size_t>(*n);
}

// Gives the element of the first field of that kind, or an empty name when the pool has none.
// LoadPool looks up the index element for each pool but uses it only for an addressed one.
std::string_view elementOf(std::span<const XmlSchema::Field> fields, Kind kind) {
    for (const XmlSchema::Field& f : fields) {
        if (f.kind == kind) return f.element;
    }
    return {};
}

struct Parsed {
    std::string name;
    // Stays null when the file does not exist; Read relies on this to tell whether there is a farm
    // book to load.
    std::unique_ptr<pugi::xml_document> xml;
};

// What lies beside the root element: XML has one root element, and nothing but blanks, comments and
// declarations around it. The documents are parsed as fragments so that this can be seen.
std::optional<std::string> outsideRoot(const pugi::xml_document& doc) {
    // In "<a/><b/>" the second root's name is at byte 5, so the fault is told at byte 4, where its
    // "<" stands.
    int roots = 0;
    for (pugi::xml_node n : doc.children()) {
        const auto at = " at byte " + std::to_string(n.offset_debug());
        // An element's place is its name's, after its "<".
        if (n.type() == pugi::node_element && ++roots > 1)
            return std::string("a second root element, <") + n.name() + ">, at byte " +
                   std::to_string(n.offset_debug() - 1);
        // Blank text between nodes passes, but a CDATA section counts as text even when it holds
        // only blanks.
        const bool text = n.type() == pugi::node_cdata ||
                          (n.type() == pugi::node_pcdata && !XmlText::Trim(n.value()).empty());
        if (text) return "text outside its root element" + at;
    }
    // A fragment parse accepts an empty document or one of comments alone, so a missing root has
    // to be caught here.
    if (roots == 0) return std::string("no root element");
    return std::nullopt;
}

// The document's text and parse; an error text when it is there but cannot be read.
std::optional<std::string> parse(const std::filesystem::path& file, Parsed& out, bool& present) {
    std::error_code ec;
    present = std::filesystem::exists(file, ec);
    // A missing file is no error at this level. The caller decides: Read refuses the folder
    // without the data document, but only warns about a missing pool document or farm book.
    if (!present) return std::nullopt;
    std::string all;
    if (auto problem = engine::PlainFile::read(file, LoadGame::kMaxDocumentBytes, all))
        return "the document " + file.string() + " cannot be read: " + *problem;
    out.xml = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        out.xml->load_buffer(all.data(), all.size(), XmlValue::kParse | pugi::parse_fragment);
    std::optional<std::string> fault;
    if (!result) {
        fault = std::string(result.description()) + " at byte " + std::to_string(result.offset);
    } else {
        fault = outsideRoot(*out.xml);
    }
    if (fault) return "the document " + file.string() + " is not well-formed XML (" + *fault + ")";
    return std::nullopt;
}

}  // namespace

// The Set overloads match the types a read value can hold. The visit in LoadValue picks one by the
// type it finds, so the schema's kind also decides the type the store keeps.
void LoadGame::Set(const std::string& key, int32_t value) {
    into_.setInt(key, value);
}
void LoadGame::Set(const std::string& key, float value) {
    into_.setFloat(key, value);
}
void LoadGame::Set(const std::string& key, const std::string& value) {
    into_.setString(key, value);
}

// The log line opens with document_, so LoadDataGame, LoadPool and LoadJournal each set it before
// they read anything.
void LoadGame::Skip(const std::string& what) {
    // A document of thousands of faulty records is told by its first faults and their number.
    if (++skipped_ <= kToldSkips) log_.warning(document_ + ": " + what + "; skipped");
}

void LoadGame::TellSkipped() {
    // Besides keeping the log quiet, this return guards the subtraction below, which is unsigned
    // and would wrap. With 25 skips the line tells of 5 more and 25 in all.
    if (skipped_ <= kToldSkips) return;
    log_.warning(std::to_string(skipped_ - kToldSkips) + " more values and records were skipped (" +
                 std::to_string(skipped_) + " in all; the first " + std::to_string(kToldSkips) +
                 " are told above)");
}

bool LoadGame::LoadValue(pugi::xml_node record, std::string_view element, const std::string& key,
                         const XmlSchema::Field& field, std::string* why) {
    const pugi::xml_node node = XmlNodes::Find(record, element);
    // An absent element is not a skip: nothing is logged or counted, and the key keeps what the
    // store has.
    if (!node) return false;
    const std::string_view text = node.text().get();
    const XmlValue::Read read = XmlValue::Of(field, text);
    if (!read.problem.empty()) {
        // The keys of LoadOtherKeys come with an empty element, so their faults are told under the
        // record's own name.
        const std::string_view name = element.empty() ? std::string_view(record.name()) : element;
        const std::string fault = XmlText::Quoted(text) + " " + read.problem;
        Skip(std::string(name) + " " + fault);
        // Filled only for a value that was there but did not read. False with an empty `why`
        // therefore means that the value was absent or gave nothing to set.
        if (why != nullptr) *why = fault;
        return false;
    }
    // Text can read without a problem and still give no value; the key is then left out without
    // counting as a skip.
    if (!read.value) return false;
    std::visit([this, &key](const auto& v) { Set(key, v); }, *read.value);
    return true;
}

void LoadGame::LoadPool(PoolTable::Id id, const pugi::xml_document& doc) {
    const XmlSchema::Pool& pool = poolOf(id);
    document_ = std::string(pool.document) + std::string(XmlSchema::kExtension);
    const size_t count = PoolTable::Children(id).size();
    const std::string_view indexElement = elementOf(pool.fields, Kind::Index);
    // Counts each record, skipped ones too, so a faulty record does not shift the children of
    // those after it.
    size_t k = 0;
    // The iteration keeps only a pointer to the name it looks for.
    const std::string name(pool.record);
    for (pugi::xml_node root : doc.children()) {
        for (pugi::xml_node record : root.children(name.c_str())) {
            const size_t order = k++;
            // Without an address the place in the document is the child: in a pool of 3, the
            // fourth record has order 3, gets no child and is told as record 4.
            std::optional<size_t> n = order < count ? std::optional<size_t>(order) : std::nullopt;
            // In an addressed pool the index element alone decides, and the order serves only the
            // log line. When two records name the same child, both are loaded and the later one's
            // values replace the earlier one's, key by key.
            if (pool.addressed) n = indexOf(record, indexElement, count);
            if (!n) {
                Skip("record " + std::to_string(order + 1) + " names no child of the pool's " +
                     std::to_string(count));
                continue;
            }
            LoadRecord(pool, record, *n);
        }
    }
}

void LoadGame::LoadRecord(const XmlSchema::Pool& pool, pugi::xml_node record, size_t n) {
    const PoolTable::Row& row = PoolTable::Of(pool.id);
    for (const XmlSchema::Field& f : pool.fields) {
        if (f.kind == Kind::Animals) {
            LoadAnimals(pool, XmlNodes::Find(record, f.element));
            continue;
        }
        // These fields say which child the record belongs to. The caller has already settled that
        // as n, so they have no key of their own.
        if (f.kind == Kind::Name || f.kind == Kind::Index) continue;
        for (size_t place = 0; place < (f.perPlace ? XmlSchema::Places() : 1); ++place) {
            // Elements number their places from 1 and keys take them from 0: the element ending in
            // "1" goes to the key made with place 0. SaveGame::SaveRecord builds the same pairs,
            // so both must change together.
            const std::string element =
                f.perPlace ? std::string(f.element) + std::to_string(place + 1) : std::string(f.element);
            const std::string key = f.perPlace ? SaveKeys::SlotKey(row.savePrefix, n, place, f.suffix)
                                               : SaveKeys::Key(row.savePrefix, n, f.suffix);
            LoadValue(record, element, key, f);
        }
    }
    // Runs after the whole field loop, because it looks at the state, the crop and the start that
    // the loop has just put in the store.
    if (pool.id == PoolTable::Id::Plots) StartUnstartedCrop(n);
}

// A sown plot whose record names its crop but not when it was sown grows from now.
void LoadGame::StartUnstartedCrop(size_t n) {
    const StoreReader r(into_);
    const std::string start = SaveKeys::Key(PoolTable::Of(PoolTable::Id::Plots).savePrefix, n, "timestart");
    const auto crop = r.Text(SaveKeys::Key(PoolTable::Of(PoolTable::Id::Plots).savePrefix, n, "namechild"));
    // A state that is missing or does not read as a flag counts as not sown. A start that was
    // skipped as faulty leaves no key either, so unless the store already had one, such a crop
    // also grows from now.
    if (r.Flag(SaveKeys::Key(PoolTable::Of(PoolTable::Id::Plots).savePrefix, n, "state")).value_or(false) &&
        crop && !crop->empty() && !r.Has(start)) {
        into_.setString(start, now_.toText());
    }
}

void LoadGame::LoadAnimals(const XmlSchema::Pool& pool, pugi::xml_node list) {
    const size_t pens = PoolTable::Children(pool.id).size();
    const auto fields = XmlSchema::AnimalFields();
    const std::string name(XmlSchema::kAnimal);
    for (pugi::xml_node animal : list.children(name.c_str())) {
        // Pen and slot come from the animal itself, not from the pen record it stands in, so both
        // are checked against their own limits before a key is built from them.
        const auto pen = indexOf(animal, elementOf(fields, Kind::Index), pens);
        const auto slot = indexOf(animal, elementOf(fields, Kind::Slot), XmlSchema::AnimalsPerPen());
        if (!pen || !slot) {
            Skip("an animal names no animal of the pens");
            continue;
        }
        for (const XmlSchema::Field& f : fields) {
            if (f.kind == Kind::Index || f.kind == Kind::Slot) continue;
            LoadValue(animal, f.element, SaveKeys::SlotKey(XmlSchema::kAnimalPrefix, *pen, *slot, f.suffix),
                      f);
        }
    }
}

void LoadGame::LoadDataGame(const pugi::xml_document& doc) {
    document_ = std::string(XmlSchema::kData) + std::string(XmlSchema::kExtension);
    const std::string name(XmlSchema::kDataRoot);
    for (pugi::xml_node data : doc.children(name.c_str())) {
        // The keys without elements first: an element of its own says more.
        LoadOtherKeys(data.child(std::string(XmlSchema::kKeys).c_str()));
        for (const XmlSchema::DataField& f : XmlSchema::DataFields()) {
            std::string why;
            // Only a value that was there and failed leaves a fault. NoFarm uses the difference to
            // say either what is wrong with the level or that there is none.
            if (!LoadValue(data, f.element, f.key, f.AsField(), &why) && !why.empty())
                dataFaults_[f.key] = why;
        }
    }
}

void LoadGame::LoadOtherKeys(pugi::xml_node keys) {
    const std::string key(XmlSchema::kKey);
    for (pugi::xml_node k : keys.children(key.c_str())) {
        const std::string name = k.attribute("name").value();
        const std::string type = k.attribute("type").value();
        if (name.empty() || !engine::validUtf8(name)) {
            Skip(name.empty() ? "a key without a name" : "a key whose name is not UTF-8 text");
            continue;
        }
        // Any type other than "int" and "float" becomes Text for the moment; the check below turns
        // away all but "text" before the kind is used.
        const Kind kind = type == "int" ? Kind::Int : type == "float" ? Kind::Float : Kind::Text;
        if (type != "int" && type != "float" && type != "text") {
            Skip("the key " + XmlText::Quoted(name) + " is of no kind the save has");
            continue;
        }
        LoadValue(k, "", name, {"", "", kind});
    }
}

std::optional<std::string> LoadGame::Read(const std::filesystem::path& dir) {
    const auto file = [&dir](std::string_view name) {
        return dir / (std::string(name) + std::string(XmlSchema::kExtension));
    };
    // Every document is parsed before anything is written, so a broken one leaves the store untouched.
    Parsed data;
    // Shared by all the parse calls; each sets it anew, so it must be tested before the next
    // document is parsed.
    bool present = false;
    if (auto problem = parse(file(XmlSchema::kData), data, present)) return problem;
    if (!present) return "there is no " + file(XmlSchema::kData).string() + ": nothing to import";
    std::vector<std::pair<PoolTable::Id, Parsed>> layouts;
    for (const XmlSchema::Pool& pool : XmlSchema::Pools()) {
        Parsed doc;
        if (auto problem = parse(file(pool.document), doc, present)) return problem;
        if (!present) {
            log_.warning("there is no " + file(pool.document).string() +
                         "; that pool keeps a new farm's layout");
            continue;
        }
        layouts.emplace_back(pool.id, std::move(doc));
    }
    Parsed journal;
    if (auto problem = parse(file(JournalDocument::kName), journal, present)) return problem;
    if (!present)
        log_.warning("there is no " + file(JournalDocument::kName).string() + "; the farm book starts empty");
    LoadDataGame(*data.xml);
    // The check comes before the pools are loaded, so a folder without a farm costs no more than
    // its data keys. The skips are told on this way out too, as they may explain the refusal.
    if (auto why = NoFarm()) {
        TellSkipped();
        return file(XmlSchema::kData).string() + " holds no farm: " + *why;
    }
    for (auto& [id, doc] : layouts)
        LoadPool(id, *doc.xml);
    if (journal.xml) LoadJournal(*journal.xml);
    TellSkipped();
    return std::nullopt;
}

void LoadGame::LoadJournal(const pugi::xml_document& doc) {
    // The book's reader reports its faults through the callback to Skip, so they carry this name
    // and count towards the same limit of told skips.
    document_ = std::string(JournalDocument::kName) + std::string(XmlSchema::kExtension);
    JournalDocument::Read(doc, into_, [this](const std::string& why) { Skip(why); });
}

std::optional<std::string> LoadGame::NoFarm() const {
    // Both ends of the range are allowed: gold of 0 is a farm, a level of 0 is not.
    struct Needed {
        const char* key;
        const char* name;
        int32_t min;
        int32_t max;
    };
    // A farm has a level the game opens (a level past the experience table refuses the farm) and its
    // gold, a count.
    const Needed needed[] = {{"Level", "level", 1, GameManager::MaxLevel()},
                             {"Gold", "gold", 0, std::numeric_limits<int32_t>::max()}};
    for (const Needed& n : needed) {
        const auto& values = into_.values();
        // Looks in the store rather than the document, so a level that came in through the list of
        // other keys counts as well. The noted fault matters only when no value was set at all.
        const auto it = values.find(n.key);
        if (it == values.end()) {
            const auto fault = dataFaults_.find(n.key);
            if (fault != dataFaults_.end()) return std::string("its ") + n.name + " " + fault->second;
            return std::string("it has no ") + n.name;
        }
        // The list of other keys can set the same name as a float or as text, so the type held has
        // to be checked before the range.
        const auto* v = std::get_if<int32_t>(&it->second);
        if (v == nullptr) return std::string("its ") + n.name + " is not a whole number";
        if (*v < n.min || *v > n.max) {
            return std::string("its ") + n.name + " " + std::to_string(*v) + " is out of its range (" +
                   XmlValue::RangeText(n.min, n.max) + ")";
        }
    }
    return std::nullopt;
}

}  // namespace game
