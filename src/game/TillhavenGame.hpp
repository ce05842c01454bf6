#pragma once

#include "engine/inspect/GameModule.hpp"

namespace game {

// Tillhaven as the application sees it: its scenes, templates, sprite sheets and sounds, and how
// play scripts see and drive it.
class TillhavenGame final : public engine::GameModule {
  public:
    void install(engine::Engine& engine, engine::Inspection& inspection) override;
    [[nodiscard]] std::string firstScene() const override;
    // play, look and host (FarmCommands).
    [[nodiscard]] std::vector<engine::GameCommand> commands() const override;
    // The farm's seven XML documents.
    [[nodiscard]] bool holdsSave(const engine::KeyValueStore& store) const override;
    [[nodiscard]] std::optional<std::string> exportSave(const engine::KeyValueStore& store,
                                                        const std::filesystem::path& dir,
                                                        engine::Log& log) const override;
    [[nodiscard]] std::optional<std::string> importSave(const std::filesystem::path& dir,
                                                        engine::KeyValueStore& into, engine::Log& log,
                                                        engine::DateTime now) const override;
    // The farm book, as a CSV table.
    [[nodiscard]] std::optional<std::string> exportJournal(const engine::KeyValueStore& store,
                                                           const std::filesystem::path& file,
                                                           engine::Log& log) const override;
    // The farm's ready things, from its timeline: a plot group, an animal's product, a machine's
    // products, a ripe tree, the truck back with its payment.
    [[nodiscard]] std::vector<engine::ReadyThing> readyThings(engine::Engine& engine) const override;
    // The player's settings (PlayerSettings).
    [[nodiscard]] std::vector<std::string> settingKeys() const override;
    // The farm's name, level and day on a ribbon; the notice of where the postcard went.
    [[nodiscard]] std::vector<engine::DrawItem> postcardRibbon(engine::Engine& engine) const override;
    void postcardSaved(engine::Engine& engine, const std::filesystem::path& file) const override;
};

}  // namespace game
