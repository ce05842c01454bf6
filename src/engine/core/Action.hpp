#pragma once

#include <functional>

namespace engine {

// A callable without arguments or result: completion actions of popups and tweens, queued work.
using Action = std::function<void()>;

}  // namespace engine
