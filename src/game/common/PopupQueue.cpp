#include "game/common/PopupQueue.hpp"

#include <algorithm>
#include <utility>

namespace game {

void PopupQueue::Ask(Turn turn, engine::Action open) {
    if (open) waiting_.push_back({turn, std::move(open)});
}

void PopupQueue::Serve(bool free, bool settled) {
    if (!free || waiting_.empty()) return;
    // The first of the best rank: ranks are few, the order asked holds within each.
    const auto next = std::min_element(waiting_.begin(), waiting_.end(),
                                       [](const Waiting& a, const Waiting& b) { return a.turn < b.turn; });
    if (!settled && next->turn != Turn::LevelUp) return;
    const engine::Action open = std::move(next->open);
    waiting_.erase(next);
    open();
}

}  // namespace game
