/*
 * Reads animator states from JSON and looks them up by name or by hash. FromJson builds a
 * controller in a local variable, so a bad entry anywhere yields nullopt, not a partly filled one.
 * The lookups are linear and return pointers into the states vector, valid while that vector is
 * left unchanged.
 */
#include "platform/ui/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Animator.h"

namespace engine::ui {

// With duplicate names the earliest state in the list wins; nothing in FromJson rejects
// duplicates.
const AnimatorState* AnimatorController::Find(std::string_view name) const {
  for (const AnimatorState& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

// Hashes each name on every call, through the same function callers use to make the hash.
const AnimatorState* AnimatorController::FindByHash(int hash) const {
  for (const AnimatorState& state : states)
    if (Animator::StringToHash(state.name) == hash) return &state;
  return nullptr;
}

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& data, std::string& error) {
  AnimatorController controller;
  try {
    if (!data.is_object() || !data.contains("states") || !data["states"].is_array()) {
      error = "an animator needs a \"states\" list";
      return std::nullopt;
    }
    for (const auto& entry : data["states"]) {
      AnimatorState state;
      state.name = entry.at("name").get<std::string>();
      state.length = entry.value("length", 1.0f);
      state.loop = entry.value("loop", false);
      if (state.length <= 0) {
        error = "state \"" + state.name + "\": length must be above 0";
        return std::nullopt;
      }
      for (const auto& track : entry.value("tracks", nlohmann::json::array())) {
        anim::PropertyTrack parsed;
        if (!anim::PropertyTrack::FromJson(track, parsed, error)) {
          error = "state \"" + state.name + "\": " + error;
          return std::nullopt;
        }
        state.tracks.push_back(std::move(parsed));
      }
      controller.states.push_back(std::move(state));
    }
  } catch (const nlohmann::json::exception& e) {
    error = std::string("animator data: ") + e.what();
    return std::nullopt;
  }
  return controller;
}

}  // namespace engine::ui
