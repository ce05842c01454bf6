/*
 * Keeps a list of delayed calls and runs the due ones by name on their owning components. The
 * operations it runs may schedule or cancel calls themselves, so during a run entries are only
 * appended or marked, and dropped at the end.
 */
#include "engine/time/Scheduler.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/services/Guard.hpp"
#include "engine/time/FrameTime.hpp"

namespace engine {
namespace {
// A repeating call catches up on missed intervals after a long frame, but never spins without end.
constexpr int kMaxCatchUp = 1000;
}  // namespace

void Scheduler::schedule(Component& owner, std::string_view name, double delaySeconds,
                         double intervalSeconds) {
    entries_.push_back(Entry{Ref<Component>(owner), &owner, std::string(name),
                             time_.time() + std::max(0.0, delaySeconds), intervalSeconds, nextSequence_++,
                             time_.frame(), false});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (Entry& e : entries_) {
        // Only marked, as run() may be in the middle of the list and holds indices into it.
        if (e.ownerAddress == &owner && e.name == name) e.cancelled = true;
    }
}

void Scheduler::cancelAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.ownerAddress == &owner) e.cancelled = true;
    }
}

bool Scheduler::isScheduled(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerAddress == &owner && e.name == name && e.owner.alive();
    });
}

void Scheduler::run() {
    std::vector<size_t>& due = due_;
    due.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.cancelled && e.createdFrame < time_.frame() && time_.reached(e.due)) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    for (size_t index : due) {
        // An entry's missed calls run in a row before the next entry gets its turn.
        for (int round = 0; round < kMaxCatchUp; ++round) {
            Entry& e = entries_[index];
            Component* owner = e.owner.get();
            if (e.cancelled || owner == nullptr) {
                e.cancelled = true;
                break;
            }
            // Copied, since the operation may schedule more calls and so move the entries.
            const std::string name = e.name;
            if (e.interval < 0.0) {
                // Marked before the call, so the operation finds itself no longer scheduled and
                // can schedule the same name again.
                e.cancelled = true;
            } else {
                // Counts on from the due time, not from now, so late frames cause no drift: due at
                // 1.0 with interval 0.5, a run at 2.2 calls three times and leaves 2.5. An
                // interval of zero runs at most once a run.
                e.due += std::max(e.interval, 1e-3);
            }
            guarded(log_, "a delayed call", owner, [owner, &name] { owner->runOperation(name); });
            const Entry& after = entries_[index];
            if (after.cancelled || after.interval <= 0.0 || !time_.reached(after.due)) break;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner.alive(); });
}

}  // namespace engine
