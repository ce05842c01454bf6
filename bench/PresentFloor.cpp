// The floor the window benchmarks are measured against: a bare SDL program that opens a window as
// the game does (1280x720, SDL's software renderer straight to the window) and presents one still
// picture at the display's rate, doing nothing else, for the seconds given.
//
//   present_floor SECONDS
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A picture with something in it: bands of colour, so the copy is no plain fill.
SDL_Texture* stillPicture(SDL_Renderer* renderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kWidth; ++x)
            row[x] =
                0xFF000000U | static_cast<Uint32>((x * 255 / kWidth) << 16 | (y * 255 / kHeight) << 8 | 90);
    }
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return picture;
}

double refreshPeriod(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 1.0 / 60.0;
    return 1.0 / mode.refresh_rate;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: present_floor SECONDS\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "present_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Present floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* picture = renderer != nullptr ? stillPicture(renderer) : nullptr;
    if (picture == nullptr) {
        std::fprintf(stderr, "present_floor: %s\n", SDL_GetError());
        return 1;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double period = refreshPeriod(window);
    const Uint64 start = SDL_GetPerformanceCounter();
    long frames = 0;
    for (bool open = true; open;) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            open = open && event.type != SDL_QUIT;
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++frames;
        const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (now >= seconds) break;
        // The next present a period after the last began, as a display's refresh would.
        const double wait = static_cast<double>(frames) * period - now;
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    std::printf("%ld presents in %.1f s\n", frames, seconds);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
