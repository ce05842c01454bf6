#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class SpriteRenderer;

// An animation state machine: named states, parameters (flags, whole numbers, triggers) and
// transitions between states on conditions. A state may carry sprite frames, which it shows on the
// object's sprite renderer at its frame rate.
// It updates every frame only while its state has frames to turn; otherwise it sleeps until a
// parameter changes, a trigger is set or a state is played, since nothing else can move it on. For
// the same reason the transitions are looked at again only after such a change.
class Animator final : public Component {
  public:
    Animator() { setUpdateRate(UpdateRate::WhenWoken); }

    struct Condition {
        enum class Kind { IsTrue, IsFalse, Trigger, Equals };
        std::string parameter;
        Kind kind = Kind::IsTrue;
        int value = 0;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
    };
    struct State {
        std::vector<std::string> frames;
        float framesPerSecond = 6.0F;
        bool loop = true;
    };

    void addState(std::string name, State state);
    void addState(std::string name);
    void addTransition(Transition transition);
    [[nodiscard]] bool hasState(std::string_view name) const { return states_.find(name) != states_.end(); }

    void setBool(const std::string& name, bool value) { setInteger(name, value ? 1 : 0); }
    [[nodiscard]] bool getBool(const std::string& name) const { return getInteger(name) != 0; }
    void setInteger(const std::string& name, int value);
    [[nodiscard]] int getInteger(const std::string& name) const;
    void setTrigger(const std::string& name);
    // A trigger taken back can only keep a transition from firing: the animator need not wake.
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    // Jumps to the state at once; an unknown name is ignored.
    void play(std::string_view state);

    [[nodiscard]] const std::string& currentState() const { return current_; }
    // Seconds the current state has been turning its frames (a state of one frame has none to turn).
    [[nodiscard]] double stateTime() const { return stateTime_; }
    [[nodiscard]] std::string currentFrame() const;

    void awake() override;
    void update() override;

  private:
    [[nodiscard]] bool holds(const Condition& c) const;
    // A parameter, the state or the transitions changed: the next update looks at the transitions.
    void reconsider();
    // Enters the first transition's state whose conditions all hold; false when none does.
    bool takeTransition();
    void enter(const std::string& state);
    SpriteRenderer* renderer();
    void showFrame();
    [[nodiscard]] const std::string* frameShown() const;
    // More than one frame: the state needs every frame.
    [[nodiscard]] bool turns() const;

    std::map<std::string, State, std::less<>> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::string current_;
    // The current state's entry (map entries stay where they are), or nullptr for an unknown state.
    const State* shown_ = nullptr;
    bool reconsider_ = true;
    Ref<SpriteRenderer> renderer_;
    double stateTime_ = 0.0;
};

}  // namespace engine
