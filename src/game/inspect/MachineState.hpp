#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The machines' fields of the state document (`numberOStart`, `isState`, `prossed`, `count`, the
// queue `processFodd` with its `timeFood`, the tokens `completedFood`, `timeStart`) and the queue
// panel `panel.wait`: `nContainer`, the five slot icons `spriteWait` and which slot buttons show,
// `buttonWait`.
class MachineState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game
