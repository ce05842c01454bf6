#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Text;

// A one-line text entry. A click gives it the keyboard; typed text changes the value (each change
// is told), Enter submits it and gives the keyboard back.
class InputField final : public Selectable {
  public:
    Ref<Text> textComponent;
    size_t characterLimit = 0;  // 0: no limit

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] bool isFocused() const { return focused_; }

    void addChangeListener(std::function<void(const std::string&)> l) { changed_.push_back(std::move(l)); }
    void addSubmitListener(std::function<void(const std::string&)> l) { submitted_.push_back(std::move(l)); }

    void onPointerClick(const PointerEvent& e) override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void show();
    void setFocused(bool focused);
    void tell(const std::vector<std::function<void(const std::string&)>>& listeners) const;

    std::string text_;
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> changed_;
    std::vector<std::function<void(const std::string&)>> submitted_;
};

}  // namespace engine
