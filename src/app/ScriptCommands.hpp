#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inspect/ScriptCommandRow.hpp"

namespace app {

class HeadlessRunner;

// Every command a play script may use, in one table: the runner's own and the ones the game adds,
// each described once as a row (engine::ScriptCommandRow). The parser checks a script against it, the
// runner runs its rows, `--headless --help` lists them and docs/play-scripts.md is held to them.
class ScriptCommands {
  public:
    using Row = engine::ScriptCommandRow<HeadlessRunner>;

    explicit ScriptCommands(const std::vector<engine::GameCommand>& game);

    // The runner's own commands, then the game's.
    [[nodiscard]] std::span<const Row> rows() const { return rows_; }
    [[nodiscard]] std::span<const Row> runners() const;
    [[nodiscard]] std::span<const Row> games() const;
    // The row of a command; nullptr for a name the table lacks.
    [[nodiscard]] const Row* find(std::string_view name) const;
    // The listing of --headless --help: each command with its arguments and its help, the runner's
    // and then the game's.
    [[nodiscard]] std::string help() const;
    // A command as a script writes it: its name and its arguments.
    [[nodiscard]] static std::string written(const Row& row);

  private:
    // The runner's own commands, in the order the help and the documentation list them.
    [[nodiscard]] static std::vector<Row> runnersRows();

    std::vector<Row> rows_;
    std::size_t runnersCount_ = 0;
};

}  // namespace app
