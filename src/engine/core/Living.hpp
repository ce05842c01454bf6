#pragma once

#include <memory>

namespace engine {

// Shared between a living thing and every reference to it; cleared when the thing is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything that references can point at (objects and components). Its destructor marks the
// token dead, so a reference taken earlier reads as none instead of dangling.
class Living {
  public:
    Living() : token_(std::make_shared<LifeToken>()) {}
    Living(const Living&) = delete;
    Living& operator=(const Living&) = delete;
    Living(Living&&) = delete;
    Living& operator=(Living&&) = delete;

    [[nodiscard]] const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  protected:
    ~Living() { token_->alive = false; }

  private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
