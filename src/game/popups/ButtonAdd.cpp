/*
 * Passes a click on to Wait when the name equals its nContainer.
 */
#include "game/popups/ButtonAdd.hpp"

#include "game/popups/Wait.hpp"

namespace game {

void ButtonAdd::OnClick(std::string_view name) {
    if (wait != nullptr && wait->nContainer == name) wait->ShowBuyO();
}

}  // namespace game
