/*
 * Holds the farm's fixed positions: pools of placeable things, animal slots, roads and the drawing
 * order for a height. A pool names its container and lists children, each with a kind, a position
 * and whether it is shown at the start. The make functions fill the pools, some by hand and some
 * by grid arithmetic. Each accessor builds its table on the first call and afterwards returns the
 * same constant object, so references to it stay valid while the program runs.
 */
#include "game/scenes/FarmLayout.hpp"

#include <array>
#include <cmath>

#include "game/core/ConstGame.hpp"

namespace game {
namespace {

// Plots: a block of six shown at the start, the others continue the same grid.
FarmLayout::Pool makePlots() {
    FarmLayout::Pool pool{"Dat", {}};
    // Columns go right by 1.75 and rows go down by 1.6, so column 1 of row 1 is at {6.95, -5.9}.
    const auto at = [](int col, int row) { return engine::Vec2{5.2F + 1.75F * col, -4.3F - 1.6F * row}; };
    // The starting six fill columns 0 to 2 of rows 0 and 1 and take the first six places in the
    // pool. The loops below add columns 3 to 6 of those rows, then the whole of row 2, which makes
    // 21 plots with no cell used twice.
    for (int i = 0; i < 6; ++i) pool.children.push_back({ConstGame::DAT, at(i % 3, i / 3), true});
    for (int row = 0; row < 2; ++row) {
        for (int col = 3; col < 7; ++col) pool.children.push_back({ConstGame::DAT, at(col, row), false});
    }
    for (int col = 0; col < 7; ++col) pool.children.push_back({ConstGame::DAT, at(col, 2), false});
    return pool;
}

FarmLayout::Pool makePens() {
    // Only AO_CA is shown from the start.
    return {"Chuong",
            {{ConstGame::CHUONG_GA, {-12.2F, 1.4F}, false},
             {ConstGame::CHUONG_BO, {-16.6F, 4.6F}, false},
             {ConstGame::CHUONG_LON, {-12.2F, 6.4F}, false},
             {ConstGame::CHUONG_DE, {-20.8F, 1.2F}, false},
             {ConstGame::CHUONG_THO, {-7.2F, 8.8F}, false},
             {ConstGame::CHUONG_CUU, {-16.6F, -1.6F}, false},
             {ConstGame::AO_CA, {-8.6F, -3.2F}, true}}};
}

FarmLayout::Pool makeMachines() {
    // The order of the shop's machine arrays.
    const std::array<std::string_view, 7> kinds{ConstGame::MILL,      ConstGame::BACKERY,       ConstGame::DAILYMACKER,
                                                ConstGame::SUGARMILL, ConstGame::PIEMACKER,     ConstGame::POPCORNMACKER,
                                                ConstGame::LOOM};
    FarmLayout::Pool pool{"MayMoc", {}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Four to a row, with i / 4 as a whole-number division. Machine 5 falls in column 1 of row
        // 1, at {4.2, 11.2}, and the second row holds three.
        pool.children.push_back({kinds[i], {1.0F + 3.2F * static_cast<float>(i % 4), 8.4F + 2.8F * static_cast<float>(i / 4)}, false});
    }
    return pool;
}

// Lays out `each` copies of every kind, row by row, all hidden. The index runs on across kinds, so
// a kind does not start a new row and may wrap over two. `columns` must be above zero, as it
// divides the index.
FarmLayout::Pool makeGrid(std::string_view container, const std::vector<std::string_view>& kinds, int each,
                          engine::Vec2 origin, engine::Vec2 step, int columns) {
    FarmLayout::Pool pool{container, {}};
    int index = 0;
    for (std::string_view kind : kinds) {
        for (int k = 0; k < each; ++k, ++index) {
            const engine::Vec2 p{origin.x + step.x * static_cast<float>(index % columns),
                                 origin.y + step.y * static_cast<float>(index / columns)};
            pool.children.push_back({kind, p, false});
        }
    }
    return pool;
}

FarmLayout::Pool makeObstacles() {
    using C = ConstGame;
    // Unlike the other pools, every child here is shown from the start.
    return {std::string_view(C::OBJECT),
            {{C::BIG_TREE, {-16.0F, -7.5F}, true},    {C::BIG_TREE, {17.0F, -9.0F}, true},
             {C::BIG_TREE, {-22.0F, 8.0F}, true},     {C::BIG_TREE, {23.0F, 12.0F}, true},
             {C::SMALL_TREE, {-12.0F, -6.5F}, true},  {C::SMALL_TREE, {13.0F, -10.5F}, true},
             {C::SMALL_TREE, {-19.0F, 11.0F}, true},  {C::SMALL_TREE, {19.0F, -3.0F}, true},
             {C::STUMP_TREE, {-6.0F, -10.0F}, true},  {C::STUMP_TREE, {15.5F, 1.6F}, true},
             {C::STUMP_TREE, {-24.0F, -2.0F}, true},  {C::POND, {11.0F, 10.5F}, true},
             {C::POND, {-21.0F, -10.0F}, true},       {C::BIG_STONE, {0.5F, -9.0F}, true},
             {C::BIG_STONE, {-25.0F, 4.0F}, true},    {C::BIG_STONE, {25.0F, -7.0F}, true},
             {C::SMALL_STONE, {1.5F, -7.0F}, true},   {C::SMALL_STONE, {9.5F, -9.6F}, true},
             {C::SMALL_STONE, {-14.0F, 10.0F}, true}, {C::SMALL_STONE, {21.0F, 4.6F}, true}}};
}

}  // namespace

const FarmLayout::Pool& FarmLayout::Plots() {
    static const Pool pool = makePlots();
    return pool;
}

const FarmLayout::Pool& FarmLayout::Pens() {
    static const Pool pool = makePens();
    return pool;
}

const FarmLayout::Pool& FarmLayout::Machines() {
    static const Pool pool = makeMachines();
    return pool;
}

const FarmLayout::Pool& FarmLayout::Trees() {
    // Five kinds of four make 20 trees in four rows of five. The first PHUC_BON has index 4 and
    // ends row 0 at {22.8, -13.5}; the next one wraps to {14, -15.5}.
    static const Pool pool = makeGrid(ConstGame::FRUIT_TREE,
                                      {ConstGame::TAO, ConstGame::PHUC_BON, ConstGame::MAM_XOI, ConstGame::CA_CAO, ConstGame::CA_FE},
                                      4, {14.0F, -13.5F}, {2.2F, -2.0F}, 5);
    return pool;
}

const FarmLayout::Pool& FarmLayout::Decorations() {
    using C = ConstGame;
    // Eighteen kinds of four fill six rows of twelve, three kinds to a row. A kind inserted in the
    // middle moves all those after it.
    static const Pool pool = makeGrid(
        C::TRANG_TRI,
        {C::SUNFLOWER, C::BAMBOO, C::WHITEBRICK, C::SCANE, C::GRAVED, C::BINDAWAY, C::WHEEL, C::GARDEN, C::FLOWER,
         C::GARDENFRAME, C::ROUNDPANTENE, C::STREETLIGHT, C::WOODPATH, C::WHITEFENCE, C::BENCH, C::FOUNT, C::GANDENFRAME,
         C::PAMILION},
        4, {-26.0F, 14.0F}, {1.5F, 1.5F}, 12);
    return pool;
}

const FarmLayout::Pool& FarmLayout::Obstacles() {
    static const Pool pool = makeObstacles();
    return pool;
}

const std::vector<engine::Vec2>& FarmLayout::AnimalSlots() {
    static const std::vector<engine::Vec2> slots{{-0.9F, 0.35F}, {0.2F, 0.55F}, {1.0F, 0.1F}, {-0.4F, -0.45F}, {0.7F, -0.6F}};
    return slots;
}

const std::vector<FarmLayout::Segment>& FarmLayout::Roads() {
    // Two chains of three segments, in which each segment begins at the point where the one before
    // it ended. A joint is written twice, so both copies have to be moved together or the road
    // breaks.
    static const std::vector<Segment> roads{
        {{44.0F, 19.2F}, {20.48F, 6.75F}}, {{20.48F, 6.75F}, {3.83F, -1.91F}}, {{3.83F, -1.91F}, {-0.51F, 0.0F}},
        {{2.4F, -1.71F}, {2.06F, -2.83F}}, {{2.06F, -2.83F}, {-15.39F, -11.676F}}, {{-15.39F, -11.676F}, {-30.0F, -19.2F}}};
    return roads;
}

// Lower things get a higher order and so are drawn in front: y -4.3 gives 443 and y 8.4 gives 316.
// Heights less than 0.1 apart can share an order, and `lift` settles such cases.
int FarmLayout::OrderFor(float y, int lift) { return static_cast<int>(std::lround(-y * 10.0F)) + 400 + lift; }

}  // namespace game
