#pragma once

#include <optional>

#include <SDL.h>

#include "frontend/ScreenQuad.hpp"

namespace frontend {

// Puts textures and filled boxes onto screen quads, within the current clip. On SDL's software
// renderer a scaled copy that hangs over the edge of the screen is first scaled whole into a
// scratch surface; cutting the copy to what shows avoids that (the farm's ground is far larger than
// the screen).
class QuadBlitter {
  public:
    QuadBlitter(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

    // The area drawing may touch: the output, narrowed to a clip rectangle when there is one.
    void setArea(int width, int height, const std::optional<SDL_Rect>& clip);
    // The same within `part` of the output alone (a frame that draws only what changed).
    void setArea(const SDL_Rect& part, const std::optional<SDL_Rect>& clip);
    [[nodiscard]] const SDL_Rect& area() const { return area_; }
    [[nodiscard]] bool visible(const ScreenQuad& quad) const;
    [[nodiscard]] bool touches(const SDL_Rect& bounds) const {
        return SDL_HasIntersection(&bounds, &area_) == SDL_TRUE;
    }

    void blit(SDL_Texture* texture, const SDL_Rect& source, const ScreenQuad& quad, bool flipX,
              bool flipY) const;
    void fill(const ScreenQuad& quad, SDL_Color colour, SDL_Texture* white) const;

  private:
    void blitUpright(SDL_Texture* texture, SDL_Rect source, SDL_FRect dest, bool flipX) const;

    SDL_Renderer* renderer_;
    bool software_;
    SDL_Rect area_{0, 0, 0, 0};
};

}  // namespace frontend
