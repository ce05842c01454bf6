#pragma once

#include "engine/store/KeyValueStore.hpp"

namespace engine {

// A store that lives in memory only: for unit tests.
class MemoryStore final : public KeyValueStore {
  public:
    // Makes every later save fail, as a full disk would.
    void failSaves(bool fail) { failSaves_ = fail; }

  protected:
    std::optional<std::string> commit(const Changes& /*changes*/) override {
        if (failSaves_) return std::string("the store refused the save");
        return std::nullopt;
    }

  private:
    bool failSaves_ = false;
};

}  // namespace engine
