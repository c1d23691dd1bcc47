#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/AnimatorController.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

struct AnimatorSettings {
  // Interface animations run on real time by default, so they move while the game is frozen.
  bool unscaledTime = true;
  // A state played from its start each time the object becomes active (a picture popping in
  // when it is shown); none when empty.
  std::string playOnEnable;
};

// Plays named states of its controller on the object and its children. Each layer plays one
// state; layers are applied in ascending order, so a higher layer wins on the properties it
// animates. Time runs as normalised time (0 at the start, 1 at the end of one pass) times speed.
class Animator : public Component {
 public:
  // Once, with the state's name, when a state that does not loop runs into its end (normalised
  // time reaches 1 while time moves forward). Not while it rests there, never at speed 0 (a
  // state posed by normalised time ends nothing), again when it is played from before its end.
  // Fired after the frame's pose, so a handler may play the next state.
  UiEvent<const std::string&> onStateEnd;

  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr, AnimatorSettings settings = {})
      : controller_(std::move(controller)), settings_(settings) {}

  // Identifies a state by name for Play(int); the same for every run of the program.
  static int StringToHash(std::string_view name);

  // Stops every layer: the old controller's states are gone.
  void SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.clear();
  }
  // Whether the controller has a state of that name (a screen class checks the states it
  // plays when it is bound, so a file without them stops the start).
  bool HasState(std::string_view state) const { return controller_ && controller_->Find(state); }
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Plays the state on the layer from normalizedTime and applies that pose at once. Without a
  // time, a state already playing on that layer goes on and another one starts at 0. False
  // (and nothing changes) when the controller has no such state. Negative layers mean layer 0.
  bool Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
  bool Play(int stateHash, int layer = 0, std::optional<float> normalizedTime = std::nullopt);

  // The playing state's name on the layer, or empty.
  std::string currentState(int layer = 0) const;
  float normalizedTime(int layer = 0) const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Playback {
    const AnimatorState* state = nullptr;
    float normalizedTime = 0;
  };
  bool Start(const AnimatorState* state, int layer, std::optional<float> normalizedTime);
  void Sample();

  std::shared_ptr<const AnimatorController> controller_;
  AnimatorSettings settings_;
  float speed_ = 1;
  std::map<int, Playback> layers_;
};

}  // namespace engine::ui
