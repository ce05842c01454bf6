#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Affine2.hpp"
#include "engine/math/Rect.hpp"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class SortingLayers;

// One element met on a walk down a canvas: its rectangle in its own space, the map from that space
// to screen pixels, and the screen area its scrolling ancestors clip it to.
struct UiNode {
    GameObject* object;
    const Canvas* canvas;
    Rect local;
    Affine2 toScreen;
    std::optional<Rect> clip;
    int depth;
};

// Walks of the user interface in drawing order, shared by drawing and hit testing so both agree on
// where everything is.
class UiWalk {
  public:
    // Root canvases, back to front: world canvases by layer and order, then overlay canvases by order.
    [[nodiscard]] static std::vector<Canvas*> inDrawOrder(std::vector<Canvas*> canvases,
                                                          const SortingLayers& layers);
    // The canvas and its active descendants, parents before children, earlier siblings first.
    static void visit(const Canvas& canvas, const std::function<void(const UiNode&)>& visitor);
    // Whether a screen point lies in the node's rectangle and inside its clip.
    [[nodiscard]] static bool hits(const UiNode& node, Vec2 screen);
};

}  // namespace engine
