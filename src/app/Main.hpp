#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class GameModule;
}  // namespace engine

namespace app {

// The program: reads the command line and runs the game in its window or headless (a script of "-" is
// read from the descriptor `standardInput`). Returns the process's exit status.
int runMain(const std::vector<std::string>& args, engine::GameModule& game, int standardInput,
            std::ostream& out, std::ostream& err);

}  // namespace app
