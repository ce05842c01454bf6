#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Living.hpp"

namespace engine {

// A safe reference to an object or component: once the target is destroyed it reads as none. get()
// and the tests (alive(), bool) are the way to ask; going through a reference to nothing with -> or *
// is a fault, and asserts in debug builds.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target)          // NOLINT(google-explicit-constructor)
        : ptr_(target), token_(target != nullptr ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.get()), token_(other.get() != nullptr ? other.token() : nullptr) {}  // NOLINT

    [[nodiscard]] T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    [[nodiscard]] bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return target(); }
    T& operator*() const { return *target(); }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    // Two references are equal when they point at the same living target (or are both none).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    [[nodiscard]] const std::shared_ptr<LifeToken>& token() const { return token_; }

  private:
    [[nodiscard]] T* target() const {
        T* p = get();
        assert(p != nullptr && "a reference to a destroyed or missing object was followed");
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
