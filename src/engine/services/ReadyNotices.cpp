/*
 * Gathers things that become ready while the game is out of focus into one notice, sent no more
 * often than kEverySeconds. known_ holds what was already seen, and pending_ the texts still to be
 * sent.
 */
#include "engine/services/ReadyNotices.hpp"

#include <algorithm>

namespace engine {

std::optional<std::string> ReadyNotices::observe(double seconds, bool focused,
                                                 const std::vector<ReadyThing>& things) {
    // A thing that was collected may become ready again later, and is told then.
    std::erase_if(known_, [&things](const std::string& id) {
        return std::none_of(things.begin(), things.end(), [&id](const ReadyThing& t) { return t.id == id; });
    });
    if (focused) {
        // With the game in focus everything ready counts as seen, so it causes no notice later.
        for (const ReadyThing& t : things)
            known_.insert(t.id);
        pending_.clear();
        return std::nullopt;
    }
    for (const ReadyThing& t : things) {
        // insert reports true only for a new id, so a thing that stays ready is queued once.
        if (known_.insert(t.id).second) pending_.push_back(t.text);
    }
    // Texts held back by the interval stay queued for a later call.
    if (pending_.empty() || (lastSent_ && seconds - *lastSent_ < kEverySeconds)) return std::nullopt;
    std::string text;
    for (size_t i = 0; i < pending_.size() && i < kMostLines; ++i)
        text += (i > 0 ? "\n" : "") + pending_[i];
    if (pending_.size() > kMostLines)
        text += "\nand " + std::to_string(pending_.size() - kMostLines) + " more";
    pending_.clear();
    lastSent_ = seconds;
    return text;
}

}  // namespace engine
