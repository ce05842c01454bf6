#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// How play scripts see the barn's and the silo's boards (`boards.barn`, `boards.silo`): whether each
// shows and which of its panels, its fill line, its tiles' counts, its three ticks, whether its confirm
// button shows, and the room before and after the upgrade.
class BoardsState {
  public:
    static void Install(engine::Inspection& inspection);
};

}  // namespace game
