/*
 * An item pulled from the panel lives for one drag. start() raises the interface flag in
 * UiControl, puts the item under the pointer at once and picks its picture by name; update() keeps
 * it there until the pointer is released, then lowers the flag and destroys the object.
 * PictureOf() holds the name lookup by itself and changes nothing.
 */
#include "game/farm/Item.hpp"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Screen.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/UiControl.hpp"

namespace game {
namespace {

// The two lists run in parallel: the item's place in items is its place in pictures. An item that
// is absent, or whose place lies past the end of pictures, gives nullptr, so the caller can try
// the next group.
const std::string* pick(std::span<const ItemId> items, const Item::Pictures& pictures, ItemId item) {
    const int i = FarmItems::IndexOf(items, item);
    if (i < 0 || static_cast<size_t>(i) >= pictures.size()) return nullptr;
    return &pictures[static_cast<size_t>(i)];
}

// The item an entry's name stands for: a feed tag stands for its feed.
std::optional<ItemId> itemOf(std::string_view name) {
    // Feed tags are tried first, so a name that is both a tag and an item's name counts as the
    // tag.
    if (const AnimalKind* feeding = AnimalKinds::OfFeedTag(name)) return feeding->feed;
    return ItemKinds::Named(name);
}

}  // namespace

const std::string* Item::PictureOf(const std::string& name) const {
    static constexpr std::array<ItemId, 4> kTools{ItemId::Saw, ItemId::Poleax, ItemId::Shovel,
                                                  ItemId::Gunpowder};
    // These two names are settled before the item lookup because their pictures are single fields,
    // not places in a list.
    if (name == ConstGame::CUT) return &cut;
    if (name == "ThuHoach") return &thuhoach;
    const auto item = itemOf(name);
    if (!item) return nullptr;
    // Gunpowder and fireworks share one picture.
    if (*item == ItemId::Firework) return pick(kTools, foodObject, ItemId::Gunpowder);
    // The order matters: each item takes the first group that has a picture for it, so the full
    // product table comes last as the fallback.
    const std::array<std::pair<std::span<const ItemId>, const Pictures*>, 10> groups{{
        {FarmItems::Crops(), &foodPlant},
        {FarmItems::Feeds(), &animals},
        {FarmItems::ProductsOf(ConstGame::SUGARMILL), &foodSugar},
        {FarmItems::ProductsOf(ConstGame::DAILYMACKER), &foodDaily},
        {FarmItems::ProductsOf(ConstGame::BACKERY), &foodBackery},
        {FarmItems::ProductsOf(ConstGame::LOOM), &foodLoom},
        {FarmItems::ProductsOf(ConstGame::PIEMACKER), &foodPie},
        {FarmItems::ProductsOf(ConstGame::POPCORNMACKER), &foodPopcorn},
        {kTools, &foodObject},
        {FarmItems::Products(), &goods},
    }};
    for (const auto& [items, pictures] : groups) {
        if (const std::string* found = pick(items, *pictures, *item)) return found;
    }
    return nullptr;
}

void Item::ChangedItem() {
    engine::SpriteRenderer* renderer = spriteRender.get();
    const std::string* picture = PictureOf(objectName());
    if (renderer != nullptr && picture != nullptr) renderer->sprite = *picture;
}

void Item::start() {
    if (!spriteRender) spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    state = true;
    if (UiControl* ui = UiControl::Instance()) ui->isCheckUI = true;
    // Placing the item here, before its first update(), keeps it from showing for a moment where
    // the template was created.
    FollowFinger();
    ChangedItem();
}

void Item::update() {
    // The item is moved before the release is checked, so in its last frame it stands where the
    // finger was lifted.
    if (state) FollowFinger();
    if (!engine().input().pointerUp()) return;
    if (UiControl* ui = UiControl::Instance()) ui->isCheckUI = false;
    gameObject().destroy();
}

void Item::FollowFinger() {
    const engine::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return;
    const engine::Vec2 world = camera->screenToWorld(engine().input().pointerPosition(), engine().screen());
    // Only x and y come from the pointer; the item is kept on the plane z = 0.
    transform().setPosition({world.x, world.y, 0.0F});
}

}  // namespace game
