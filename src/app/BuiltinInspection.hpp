#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace app {

// The targets and state sections every scene has: `@X,Y`, `screen:X,Y`, `ui:NAME`,
// `ui:OWNER/NAME`, and the sections scene, clock, ui and store.
class BuiltinInspection {
  public:
    static void install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace app
