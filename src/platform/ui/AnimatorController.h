#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/PropertyTrack.h"

namespace engine::ui {

// One named state: keyframed tracks over `length` seconds, played once or looping.
struct AnimatorState {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<anim::PropertyTrack> tracks;
};

// The states an Animator can play; built by scene builders in code or read from data.
struct AnimatorController {
  std::vector<AnimatorState> states;

  const AnimatorState* Find(std::string_view name) const;
  const AnimatorState* FindByHash(int hash) const;

  // From {"states": [{"name", "length", "loop", "tracks": [...]}]}; nullopt with a reason in
  // `error` naming the state and the rule when the data is wrong.
  static std::optional<AnimatorController> FromJson(const nlohmann::json& data, std::string& error);
};

}  // namespace engine::ui
