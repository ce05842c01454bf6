/*
 * Holds PoolTable to the pools table of docs/save-format.md, and the farm screen to PoolTable, so
 * a change to one of the three fails a test until the others follow. The page is read line by
 * line; each pool row becomes a path, an expanded list of child names and the indices of the
 * children shown, and is compared with the PoolTable row at the same position. The other test
 * opens a farm and compares the objects built there, child by child, with that table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/scenes/PoolLooks.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::PoolTable;

// One row of the pools table of docs/save-format.md.
struct DocumentedPool {
    std::string path;
    std::vector<std::string> children;
    std::vector<size_t> shown;
};

// "21 × "Patch": …", "4 × each of "A", "B", …", "4 "TreeBig", 4 "TreeSmall"", ""A", "B"; …": the
// children in order. Only the text before the first ':' or ';' outside quotes lists them.
std::vector<std::string> childrenOf(const std::string& cell) {
    std::string list;
    bool quoted = false;
    for (const char ch : cell) {
        // A ':' or ';' inside quotes is part of a name and does not end the list.
        if (ch == '"') quoted = !quoted;
        if (!quoted && (ch == ':' || ch == ';')) break;
        list += ch;
    }
    const bool each = list.find("each of") != std::string::npos;
    std::vector<std::string> children;
    // A number applies to the next name only, or with "each of" to the names after it: 4
    // "TreeBig", 4 "TreeSmall" gives eight entries, and 2 × each of "A", "B" gives A, A, B, B. A
    // name with no number counts once.
    size_t times = 1;
    // The pattern itself holds a parenthesis followed by a quote, so the raw string needs its own
    // delimiter.
    const std::regex token(R"re((\d+)|"([^"]+)")re");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), token); it != std::sregex_iterator();
         ++it) {
        if ((*it)[1].matched) {
            times = std::stoul((*it)[1]);
            continue;
        }
        for (size_t k = 0; k < times; ++k)
            children.push_back((*it)[2]);
        if (!each) times = 1;
    }
    return children;
}

// "0–5", "the fish pond (6)", "none", "all 20".
std::vector<size_t> shownOf(const std::string& cell, size_t count) {
    std::vector<size_t> shown;
    std::smatch m;
    // The forms are tried in this order, and a cell that matches no form, such as "none", gives an
    // empty list. With 20 children "all 20" gives 0 to 19; "0–5" gives 0 to 5, both ends included;
    // "(6)" gives index 6 alone.
    if (std::regex_search(cell, m, std::regex(R"(all (\d+))"))) {
        EXPECT_EQ(std::stoul(m[1]), count) << cell;
        for (size_t i = 0; i < count; ++i)
            shown.push_back(i);
    } else if (std::regex_search(cell, m, std::regex(R"((\d+)–(\d+))"))) {
        for (size_t i = std::stoul(m[1]); i <= std::stoul(m[2]); ++i)
            shown.push_back(i);
    } else if (std::regex_search(cell, m, std::regex(R"(\((\d+)\))"))) {
        shown.push_back(std::stoul(m[1]));
    }
    return shown;
}

std::vector<DocumentedPool> documentedPools() {
    std::ifstream file(std::string(TILLHAVEN_SOURCE_DIR) + "/docs/save-format.md");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<DocumentedPool> pools;
    const std::regex row(R"re(^\| `(Farm/\w+)`[^|]*\| ([^|]+) \| ([^|]+) \|$)re");
    std::string line;
    while (std::getline(text, line)) {
        std::smatch m;
        // Only rows whose first cell starts with a Farm/ path in backticks match; headings, prose
        // and a page that cannot be opened give no pools.
        if (!std::regex_match(line, m, row)) continue;
        DocumentedPool pool{m[1], childrenOf(m[2]), {}};
        pool.shown = shownOf(m[3], pool.children.size());
        pools.push_back(pool);
    }
    return pools;
}

TEST(PoolLayout, TheTableIsTheOneTheSaveFormatDocuments) {
    const std::vector<DocumentedPool> documented = documentedPools();
    // Stops on a difference, as the loop indexes both lists with p.
    ASSERT_EQ(documented.size(), PoolTable::All().size());
    for (size_t p = 0; p < documented.size(); ++p) {
        const PoolTable::Row& row = PoolTable::All()[p];
        EXPECT_EQ(static_cast<size_t>(row.id), p);
        EXPECT_EQ(PoolTable::Path(row), documented[p].path);
        const auto& children = PoolTable::Children(row.id);
        ASSERT_EQ(children.size(), documented[p].children.size()) << documented[p].path;
        std::vector<size_t> shown;
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i].kind, documented[p].children[i]) << documented[p].path << " child " << i;
            if (children[i].shown) shown.push_back(i);
        }
        EXPECT_EQ(shown, documented[p].shown) << documented[p].path;
    }
}

TEST(PoolLayout, TheFarmScreenBuildsThePoolsOfTheTable) {
    testing_support::GameHarness h("pool-layout");
    h.farm();
    for (const PoolTable::Row& row : PoolTable::All()) {
        engine::GameObject* container = game::FarmObjects::Pool(h.engine(), row.id);
        ASSERT_NE(container, nullptr) << row.container;
        const auto& children = PoolTable::Children(row.id);
        ASSERT_EQ(container->childCount(), children.size()) << row.container;
        for (size_t i = 0; i < children.size(); ++i) {
            const engine::GameObject& child = *container->child(i);
            EXPECT_EQ(child.name(), children[i].kind) << row.container << " " << i;
            EXPECT_EQ(child.tag(), row.tag) << row.container << " " << i;
            EXPECT_EQ(child.activeSelf(), children[i].shown) << row.container << " " << i;
        }
        // Compares addresses: the look-up must return this very row, so two rows sharing a target
        // or a section would fail for one of them.
        EXPECT_EQ(PoolTable::OfTarget(row.target), &row);
        EXPECT_EQ(PoolTable::OfSection(row.section), &row);
    }
    // Each pen holds five animals of its kind and, last, its trough.
    for (engine::GameObject* pen : game::FarmObjects::Pool(h.engine(), PoolTable::Id::Pens)->children()) {
        ASSERT_EQ(pen->childCount(), 6U) << pen->name();
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(pen->child(k)->name(), game::PoolLooks::AnimalOf(pen->name())) << pen->name();
        EXPECT_EQ(pen->child(5)->name(), "Trough");
    }
}

}  // namespace
