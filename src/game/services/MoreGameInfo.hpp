#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The maker's other games: their names and store pages, and the one picked to be shown.
class MoreGameInfo {
  public:
    static inline const std::array<std::string, 4> listName{"Quillmead Orchard", "Quillmead Harbour",
                                                            "Quillmead Bakery", "Quillmead Meadow"};
    static inline const std::array<std::string, 4> listLink{
        "https://www.quillmead.example/games/orchard", "https://www.quillmead.example/games/harbour",
        "https://www.quillmead.example/games/bakery", "https://www.quillmead.example/games/meadow"};
    static inline int32_t index = 0;

    // Picks one of the games at random.
    static void Init();
    [[nodiscard]] static const std::string& GetName() { return listName.at(Index()); }
    [[nodiscard]] static const std::string& GetLink() { return listLink.at(Index()); }

  private:
    [[nodiscard]] static size_t Index();
};

}  // namespace game
