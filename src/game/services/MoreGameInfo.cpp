#include "game/services/MoreGameInfo.hpp"

#include "game/common/Utils.hpp"

namespace game {

void MoreGameInfo::Init() {
    index = Utils::Random(0, static_cast<int32_t>(listName.size()) - 1);
}

size_t MoreGameInfo::Index() {
    // An index set from outside the list's range reads its first game.
    return index >= 0 && static_cast<size_t>(index) < listName.size() ? static_cast<size_t>(index) : 0;
}

}  // namespace game
