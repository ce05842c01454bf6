/*
 * Turns the loaded scenes and canvases into flat lists of draw items in screen space. Each rebuild
 * runs a fresh Builder: it resets the light and background, walks the active and persistent scenes
 * if there is a camera, then visits the canvases. World items are staged in the order they are
 * met, with a batch and sort key beside them, and sortWorld() finally moves them into `world`.
 * Overlay items go straight to `overlay`. Slots are overwritten rather than cleared, so the used
 * counters decide how much of each buffer counts.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <tuple>

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiWalk.hpp"

namespace engine {
namespace {

// The same mapping as Camera::worldToScreen(), as a matrix that can be combined with an object's
// own. On an 800 by 1000 screen at 100 pixels per unit, with the camera at (2, 1), the offsets are
// 200 and 600, so world (2, 1) lands on (400, 500), the middle.
Affine2 worldToScreen(const Camera& camera, const Screen& screen) {
    const float ppu = 1.0F / camera.unitsPerPixel(screen);
    const Vec2 c = camera.transform().position().xy();
    return {ppu,
            0,
            0,
            -ppu,
            static_cast<float>(screen.width()) * 0.5F - c.x * ppu,
            static_cast<float>(screen.height()) * 0.5F + c.y * ppu};
}

// The next item of `items`, reset to a new item's fields. Slots are reused from frame to frame and
// keep the capacity of their texts, so a steady list allocates nothing.
DrawItem& nextSlot(std::vector<DrawItem>& items, size_t& used) {
    // Growing the vector may move its items, so a returned reference holds only until the next
    // call on the same list; callers fill one item before they ask for another.
    if (used == items.size()) items.emplace_back();
    DrawItem& item = items[used++];
    // The texts are taken out before the reset, since assigning a new item over them could give up
    // their buffers.
    std::string sprite = std::move(item.sprite);
    std::string text = std::move(item.text);
    item = DrawItem{};
    sprite.clear();
    text.clear();
    item.sprite = std::move(sprite);
    item.text = std::move(text);
    return item;
}

}  // namespace

// Compares field by field: a later field counts only when the ones before it are equal.
bool DrawList::WorldKey::operator<(const WorldKey& o) const {
    return std::tie(layer, order, negativeZ, serial) < std::tie(o.layer, o.order, o.negativeZ, o.serial);
}

// One rebuild: walks the loaded scenes' active objects and the canvases, filling the list's slots.
class DrawList::Builder {
  public:
    Builder(DrawList& list, Engine& engine) : list_(list), engine_(engine), layers_(engine.sortingLayers()) {}

    // The order matters: the camera's transform must be set before the walk that uses it, and
    // sorting must wait until the world canvases have staged their items too.
    void build() {
        list_.background = Color::black();
        list_.ambient = 1.0F;
        list_.ambientColor = Color::white();
        list_.ambientDark = Color::black();
        list_.lights.clear();
        list_.batches_.clear();
        const Scene* active = engine_.scenes().active();
        list_.scene = active != nullptr ? active->name() : std::string_view();
        camera_ = engine_.mainCamera();
        // Without a camera the world stays empty on a black background, while overlay canvases are
        // still added.
        if (camera_ != nullptr) {
            list_.background = camera_->background;
            toScreen_ = worldToScreen(*camera_, engine_.screen());
            ppu_ = 1.0F / camera_->unitsPerPixel(engine_.screen());
            if (active != nullptr) walkScene(*active);
            // Walked after the active scene, so a global light here overrides one found there.
            walkScene(engine_.persistentScene());
        }
        for (Canvas* canvas : engine_.ui().canvasesInDrawOrder())
            addCanvas(*canvas);
        // Drops slots left from a longer earlier frame; sortWorld() does the same for `world`.
        list_.overlay.resize(overlayUsed_);
        sortWorld();
    }

  private:
    void walkScene(const Scene& scene) {
        for (const GameObject* root : scene.roots())
            walk(*root);
    }

    void walk(const GameObject& object) {
        // Returning here skips the whole subtree, so checking each object's own flag on the way
        // down from the root also covers inactive parents.
        if (!object.activeSelf() || object.destroyRequested()) return;
        for (const auto& owned : object.components()) {
            const Component* c = owned.get();
            if (const auto* r = dynamic_cast<const SpriteRenderer*>(c)) {
                addSprite(*r);
            } else if (const auto* p = dynamic_cast<const ParticleEmitter*>(c)) {
                addParticles(*p);
            } else if (const auto* light = dynamic_cast<const SceneLight*>(c)) {
                addLight(*light);
            }
        }
        for (const GameObject* child : object.children())
            walk(*child);
    }

    WorldKey keyOf(const std::string& layer, int order, const Component& c) const {
        // Negating z puts larger values first: z 5 gives -5, which sorts before z 0 and is drawn
        // beneath it.
        return {layers_.index(layer), order, -c.transform().position().z, c.gameObject().serial()};
    }

    DrawItem& stage(const WorldKey& key) {
        // The batch must note the index before nextSlot() advances the counter.
        list_.batches_.push_back({key, stagedUsed_, 1});
        return nextSlot(list_.staged_, stagedUsed_);
    }

    void addSprite(const SpriteRenderer& r) {
        if (!r.isActiveAndEnabled()) return;
        DrawItem& item = stage(keyOf(r.sortingLayer, r.sortingOrder, r));
        item.toScreen = toScreen_ * r.transform().localToWorld();
        // A 2 by 1 sprite with pivot (0.5, 0.5) gets a box starting at (-1, -0.5), centred on the
        // object; pivot (0, 0) starts the box at the object itself.
        item.local = {-r.pivot.x * r.size.x, -r.pivot.y * r.size.y, r.size.x, r.size.y};
        item.sprite = r.sprite;
        item.color = {r.color.r * r.materialColor.r, r.color.g * r.materialColor.g,
                      r.color.b * r.materialColor.b, r.color.a * r.materialColor.a};
        item.flipX = r.flipX;
        item.flipY = r.flipY;
    }

    void addParticles(const ParticleEmitter& p) {
        if (!p.isActiveAndEnabled()) return;
        DrawItem& item = stage(keyOf(p.sortingLayer, p.sortingOrder, p));
        item.kind = DrawItem::Kind::Particles;
        item.toScreen = toScreen_ * p.transform().localToWorld();
        item.local = {-p.area.x * 0.5F, -p.area.y * 0.5F, p.area.x, p.area.y};
        item.sprite = p.sprite;
        item.color = p.startColor;
        // A plain pointer that owns nothing: the list must not be drawn once the emitter is gone.
        item.emitter = &p;
        item.particleTime = p.playTime();
        item.particlesPlaying = p.playing;
    }

    void addLight(const SceneLight& light) {
        if (!light.isActiveAndEnabled()) return;
        if (light.global) {
            // Intensity 0.4 against a full intensity of 0.8 gives ambient 0.5. A full intensity of
            // zero or less counts as full light, which avoids the division. With several global
            // lights, the last one walked wins.
            list_.ambient = light.fullIntensity > 0.0F ? light.intensity / light.fullIntensity : 1.0F;
            list_.ambientColor = light.color;
            list_.ambientDark = light.darkColor;
            return;
        }
        list_.lights.push_back({toScreen_.apply(light.transform().position().xy()), light.range * ppu_,
                                light.intensity, light.color});
    }

    void addCanvas(const Canvas& canvas) {
        // nodeItem() reads this flag to choose the target list, so it must be set before the nodes
        // are visited.
        world_ = canvas.mode == Canvas::Mode::World;
        if (world_) {
            if (camera_ == nullptr) return;
            // All the canvas's items form one batch under the canvas's key, so they keep their
            // visiting order and no sprite can sort in between them.
            const size_t first = stagedUsed_;
            UiWalk::visit(canvas, [this](const UiNode& node) { addUiNode(node); });
            list_.batches_.push_back(
                {keyOf(canvas.sortingLayer, canvas.sortingOrder, canvas), first, stagedUsed_ - first});
            return;
        }
        UiWalk::visit(canvas, [this](const UiNode& node) { addUiNode(node); });
    }

    // What every item drawn for a node of a canvas shares: where it is and what clips it.
    DrawItem& nodeItem(const UiNode& node, DrawItem::Kind kind, Color color) {
        DrawItem& item =
            world_ ? nextSlot(list_.staged_, stagedUsed_) : nextSlot(list_.overlay, overlayUsed_);
        item.kind = kind;
        // The node's matrix already leads to screen pixels, so the camera's is not applied again.
        item.toScreen = node.toScreen;
        item.local = node.local;
        item.clip = node.clip;
        item.world = world_;
        item.color = color;
        return item;
    }

    void addUiNode(const UiNode& node) {
        for (const auto& owned : node.object->components()) {
            const Component* c = owned.get();
            if (!c->isActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c)) {
                addImage(node, *image);
            } else if (const auto* text = dynamic_cast<const Text*>(c)) {
                addText(node, *text);
            }
        }
    }

    void addImage(const UiNode& node, const Image& image) {
        DrawItem& item = nodeItem(node, DrawItem::Kind::Image, image.color);
        item.sprite = image.sprite;
        item.filled = image.filled;
        item.fillAmount = image.fillAmount;
        item.cornerRadius = image.cornerRadius;
        item.preserveAspect = image.preserveAspect;
        const auto* button = node.object->getComponent<Button>();
        // Both tests are needed: the button must be held and its object must be the one the event
        // system has as pressed.
        item.pressed = button != nullptr && button->isHeld() && engine_.ui().pressedObject() == node.object;
    }

    void addText(const UiNode& node, const Text& text) {
        // Leaves before a slot is taken, so an empty text adds no item.
        if (text.text.empty()) return;
        DrawItem& item = nodeItem(node, DrawItem::Kind::Text, text.color);
        item.text = text.text;
        item.fontSize = text.fontSize;
        item.align = text.align;
        item.direction = text.direction;
        item.bold = text.bold;
        item.wrap = text.wrap;
        item.outline = text.outline;
        item.outlineColor = text.outlineColor;
    }

    // The staged batches in drawing order into the world list; items are swapped, not copied, so
    // both vectors keep their slots' text buffers.
    void sortWorld() {
        std::vector<Batch>& batches = list_.batches_;
        // Stable, so equal keys, such as two sprites on one object with the same layer and order,
        // keep the order of their components.
        std::stable_sort(batches.begin(), batches.end(),
                         [](const Batch& a, const Batch& b) { return a.key < b.key; });
        std::vector<DrawItem>& world = list_.world;
        // Every staged slot belongs to exactly one batch, so the counts add up to this size.
        world.resize(stagedUsed_);
        size_t at = 0;
        // If batch A holds slot 0 on layer 2 and batch B holds slots 1 to 3 on layer 0, the world
        // list receives slots 1, 2, 3, 0.
        for (const Batch& b : batches) {
            for (size_t i = 0; i < b.count; ++i)
                std::swap(world[at++], list_.staged_[b.first + i]);
        }
    }

    DrawList& list_;
    Engine& engine_;
    const SortingLayers& layers_;
    const Camera* camera_ = nullptr;
    Affine2 toScreen_;
    float ppu_ = 1.0F;
    bool world_ = true;
    size_t stagedUsed_ = 0;
    size_t overlayUsed_ = 0;
};

DrawList DrawList::build(Engine& engine) {
    DrawList list;
    list.rebuild(engine);
    return list;
}

void DrawList::rebuild(Engine& engine) {
    Builder(*this, engine).build();
}

// Particle play time is part of an item's equality, so two lists differ when an emitter's time has
// moved on, even if nothing else changed.
bool DrawList::sameAs(const DrawList& other) const {
    return background == other.background && ambient == other.ambient && ambientColor == other.ambientColor &&
           ambientDark == other.ambientDark && lights == other.lights && world == other.world &&
           overlay == other.overlay && scene == other.scene;
}

}  // namespace engine
