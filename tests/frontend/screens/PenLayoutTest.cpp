// A pen full of its animals, as the farm draws it on a 1280x720 window: every animal, whatever it is
// doing, stands inside its pen's fence, and what the animals want or have ready shows in bubbles that
// never cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "frontend/PixelProbe.hpp"
#include "frontend/Snapshot.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;
using testing_support::pixel;
using testing_support::Rgb8;

// A colour no picture uses, so whatever differs from it was painted.
const engine::Color kBack = engine::Color::rgb(255, 0, 255);
// Channel steps below this are the faint rim of a shadow or a glow.
constexpr int kFaint = 24;

struct Box {
    int x0 = 1 << 20;
    int y0 = 1 << 20;
    int x1 = -1;
    int y1 = -1;
    [[nodiscard]] bool empty() const { return x1 < x0; }
    void add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Box& o) {
        if (o.empty()) return;
        add(o.x0, o.y0);
        add(o.x1, o.y1);
    }
    [[nodiscard]] bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}

bool apart(const Rgb8& a, const Rgb8& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kFaint;
}

// Where two pictures of the same place differ.
Box changed(SDL_Surface* a, SDL_Surface* b) {
    Box box;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (apart(pixel(a, x, y), pixel(b, x, y))) box.add(x, y);
        }
    }
    return box;
}

// The item's box on the screen, in pixels.
engine::Rect screenBox(const engine::DrawItem& item) {
    const engine::Vec2 a = item.toScreen.apply({item.local.x, item.local.y});
    const engine::Vec2 b = item.toScreen.apply({item.local.xMax(), item.local.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// One picture of the farm alone, as a part of the screen `size` pixels large from `origin` shows it.
class Stage {
  public:
    Stage(engine::Vec2 origin, int size, engine::Log& log) : origin_(origin), size_(size), log_(log) {
        blank_ = render(nullptr);
    }

    frontend::SurfacePtr render(const engine::DrawItem* item, const std::string& sprite = "") const {
        engine::DrawList list;
        list.background = kBack;
        if (item != nullptr) {
            engine::DrawItem moved = *item;
            moved.toScreen = engine::Affine2::translate({-origin_.x, -origin_.y}) * item->toScreen;
            if (!sprite.empty()) moved.sprite = sprite;
            list.world.push_back(moved);
        }
        return frontend::Snapshot::render(list, size_, size_, log_);
    }
    // Where the picture paints.
    [[nodiscard]] Box painted(const engine::DrawItem& item, const std::string& sprite = "") const {
        return changed(render(&item, sprite).get(), blank_.get());
    }

  private:
    engine::Vec2 origin_;
    int size_;
    engine::Log& log_;
    frontend::SurfacePtr blank_;
};

// A farm at level 27 with every pen bought and holding all the animals it can.
engine::DrawList fullFarm(GameHarness& h) {
    engine::KeyValueStore& store = h.engine().store();
    store.setInt("Level", 27);
    store.setInt("change_gold_save", 1);
    const auto pens = game::AnimalKinds::All();
    for (size_t n = 0; n < pens.size(); ++n) {
        store.setString("Barn" + std::to_string(n) + "enable", "True");
        for (int k = 0; k < game::FarmLayout::kAnimalsPerPen; ++k)
            store.setString("Animal" + std::to_string(n) + std::to_string(k) + "enable", "True");
    }
    h.farm();
    h.seconds(1.0);
    return engine::DrawList::build(h.engine());
}

struct Animal {
    Box body;    // the animal standing, eating and with its product ready
    Box wants;   // the bubble of a hungry animal
    Box offers;  // the product of a finished one
};

Animal measure(const Stage& stage, const engine::DrawItem& item, const std::string& kind) {
    const frontend::SurfacePtr idle = stage.render(&item, kind + "_Idle");
    Animal a;
    for (const char* state : {"_Idle", "_Eat", "_Eat_1"})
        a.body.add(stage.painted(item, kind + state));
    a.wants = changed(stage.render(&item, kind + "_Hunger").get(), idle.get());
    a.offers = changed(stage.render(&item, kind + "_Finish").get(), idle.get());
    return a;
}

TEST(PenLayout, AFullPenKeepsItsAnimalsInsideItsFenceAndTheirBubblesApart) {
    GameHarness h("pen-layout");
    h.engine().screen().resize(1280, 720);
    const engine::DrawList list = fullFarm(h);
    for (const game::AnimalKind& kind : game::AnimalKinds::All()) {
        const std::string pen(kind.pen);
        const std::string animal(kind.animal);
        SCOPED_TRACE(pen);
        const auto penItem = std::find_if(list.world.begin(), list.world.end(),
                                          [&](const engine::DrawItem& i) { return i.sprite == pen; });
        ASSERT_NE(penItem, list.world.end());
        const engine::Rect place = screenBox(*penItem);
        const float margin = place.height;
        const Stage stage({place.x - margin, place.y - margin}, static_cast<int>(place.width + 2 * margin),
                          h.log());
        // The fence's outer edge, less its posts.
        Box fence = stage.painted(*penItem);
        const int post = (fence.x1 - fence.x0) / 25;
        fence.x0 += post;
        fence.x1 -= post;
        std::vector<Animal> animals;
        for (const engine::DrawItem& item : list.world) {
            if (!item.sprite.starts_with(animal + "_") || !place.contains(screenBox(item).center())) continue;
            animals.push_back(measure(stage, item, animal));
        }
        ASSERT_EQ(animals.size(), static_cast<size_t>(game::FarmLayout::kAnimalsPerPen));
        for (size_t k = 0; k < animals.size(); ++k) {
            const Animal& a = animals[k];
            SCOPED_TRACE("animal " + std::to_string(k));
            for (const Box& b : {a.body, a.wants, a.offers}) {
                EXPECT_GE(b.x0, fence.x0) << b << " in " << fence;
                EXPECT_LE(b.x1, fence.x1) << b << " in " << fence;
            }
            // It stands behind the foot of the front fence.
            EXPECT_LT(a.body.y1, fence.y1 - (fence.y1 - fence.y0) / 10) << a.body << " in " << fence;
            for (size_t j = 0; j < k; ++j) {
                for (const Box& mine : {a.wants, a.offers}) {
                    for (const Box& theirs : {animals[j].wants, animals[j].offers})
                        EXPECT_FALSE(mine.overlaps(theirs)) << mine << " and animal " << j << "'s " << theirs;
                }
            }
        }
    }
}

}  // namespace
