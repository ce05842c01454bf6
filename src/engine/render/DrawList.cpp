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

// Drawing order of world things: sorting layer, order, then farther z first, then older first.
struct WorldKey {
    int layer;
    int order;
    float negativeZ;
    uint64_t serial;
    bool operator<(const WorldKey& o) const {
        return std::tie(layer, order, negativeZ, serial) < std::tie(o.layer, o.order, o.negativeZ, o.serial);
    }
};

struct Batch {
    WorldKey key;
    std::vector<DrawItem> items;
};

Affine2 worldToScreen(const Camera& camera, const Screen& screen) {
    const float ppu = 1.0F / camera.unitsPerPixel(screen);
    const Vec2 c = camera.transform().position().xy();
    return {ppu, 0, 0, -ppu, static_cast<float>(screen.width()) * 0.5F - c.x * ppu,
            static_cast<float>(screen.height()) * 0.5F + c.y * ppu};
}

// What every item drawn for a node of a canvas shares: where it is and what clips it.
DrawItem nodeItem(const UiNode& node, DrawItem::Kind kind, bool world, Color color) {
    DrawItem item;
    item.kind = kind;
    item.toScreen = node.toScreen;
    item.local = node.local;
    item.clip = node.clip;
    item.world = world;
    item.color = color;
    return item;
}

void addUiNode(const UiNode& node, Engine& engine, bool world, std::vector<DrawItem>& out) {
    for (const auto& owned : node.object->components()) {
        const Component* c = owned.get();
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c)) {
            DrawItem item = nodeItem(node, DrawItem::Kind::Image, world, image->color);
            item.sprite = image->sprite;
            item.filled = image->filled;
            item.fillAmount = image->fillAmount;
            item.cornerRadius = image->cornerRadius;
            item.preserveAspect = image->preserveAspect;
            const auto* button = node.object->getComponent<Button>();
            item.pressed = button != nullptr && button->isHeld() && engine.ui().pressedObject() == node.object;
            out.push_back(std::move(item));
        } else if (const auto* text = dynamic_cast<const Text*>(c)) {
            if (text->text.empty()) continue;
            DrawItem item = nodeItem(node, DrawItem::Kind::Text, world, text->color);
            item.text = text->text;
            item.fontSize = text->fontSize;
            item.align = text->align;
            item.bold = text->bold;
            item.wrap = text->wrap;
            item.outline = text->outline;
            item.outlineColor = text->outlineColor;
            out.push_back(std::move(item));
        }
    }
}

std::vector<Scene*> loadedScenes(Engine& engine) {
    std::vector<Scene*> scenes;
    if (Scene* active = engine.scenes().active()) scenes.push_back(active);
    scenes.push_back(&engine.persistentScene());
    return scenes;
}

}  // namespace

DrawList DrawList::build(Engine& engine) {
    DrawList list;
    const Camera* camera = engine.mainCamera();
    const Screen& screen = engine.screen();
    const SortingLayers& layers = engine.sortingLayers();
    std::vector<Batch> batches;
    if (camera != nullptr) {
        list.background = camera->background;
        const Affine2 toScreen = worldToScreen(*camera, screen);
        const float ppu = 1.0F / camera->unitsPerPixel(screen);
        for (Scene* scene : loadedScenes(engine)) {
            for (SpriteRenderer* r : scene->findObjectsOfType<SpriteRenderer>()) {
                if (!r->isActiveAndEnabled() || r->gameObject().destroyRequested()) continue;
                DrawItem item;
                item.toScreen = toScreen * r->transform().localToWorld();
                item.local = {-r->pivot.x * r->size.x, -r->pivot.y * r->size.y, r->size.x, r->size.y};
                item.sprite = r->sprite;
                item.color = {r->color.r * r->materialColor.r, r->color.g * r->materialColor.g,
                              r->color.b * r->materialColor.b, r->color.a * r->materialColor.a};
                item.flipX = r->flipX;
                item.flipY = r->flipY;
                const WorldKey key{layers.index(r->sortingLayer), r->sortingOrder, -r->transform().position().z,
                                   r->gameObject().serial()};
                batches.push_back({key, {std::move(item)}});
            }
            for (ParticleEmitter* p : scene->findObjectsOfType<ParticleEmitter>()) {
                if (!p->isActiveAndEnabled()) continue;
                DrawItem item;
                item.kind = DrawItem::Kind::Particles;
                item.toScreen = toScreen * p->transform().localToWorld();
                item.local = {-p->area.x * 0.5F, -p->area.y * 0.5F, p->area.x, p->area.y};
                item.sprite = p->sprite;
                item.color = p->startColor;
                item.emitter = p;
                const WorldKey key{layers.index(p->sortingLayer), p->sortingOrder, -p->transform().position().z,
                                   p->gameObject().serial()};
                batches.push_back({key, {std::move(item)}});
            }
            for (SceneLight* light : scene->findObjectsOfType<SceneLight>()) {
                if (!light->isActiveAndEnabled()) continue;
                if (light->global) {
                    list.ambient =
                        light->fullIntensity > 0.0F ? light->intensity / light->fullIntensity : 1.0F;
                    list.ambientColor = light->color;
                    list.ambientDark = light->darkColor;
                    continue;
                }
                list.lights.push_back({toScreen.apply(light->transform().position().xy()), light->range * ppu,
                                       light->intensity, light->color});
            }
        }
    }
    for (Canvas* canvas : engine.ui().canvasesInDrawOrder()) {
        const bool world = canvas->mode == Canvas::Mode::World;
        std::vector<DrawItem> items;
        UiWalk::visit(*canvas, [&](const UiNode& node) { addUiNode(node, engine, world, items); });
        if (!world) {
            list.overlay.insert(list.overlay.end(), items.begin(), items.end());
            continue;
        }
        if (camera == nullptr) continue;
        const WorldKey key{layers.index(canvas->sortingLayer), canvas->sortingOrder, -canvas->transform().position().z,
                           canvas->gameObject().serial()};
        batches.push_back({key, std::move(items)});
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.key < b.key; });
    for (Batch& b : batches) {
        for (DrawItem& item : b.items) list.world.push_back(std::move(item));
    }
    return list;
}

}  // namespace engine
