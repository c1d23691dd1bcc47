#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine::anim {

struct SpriteKey {
  float time = 0;
  std::string art;  // path below the art root, as SpriteCache loads it
};

// Which art a sprite-swap track shows over time: each key holds until the next, no blending.
// Before the first key the first one shows.
class SpriteSteps {
 public:
  SpriteSteps() = default;
  // Keys are sorted by time.
  explicit SpriteSteps(std::vector<SpriteKey> keys);

  // The art path at `time`; empty when there are no keys.
  std::string_view At(float time) const;
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // From [[time, "art/path.svg"], ...]; false with a reason in `error` when the shape is wrong.
  static bool FromJson(const nlohmann::json& keys, SpriteSteps& out, std::string& error);

 private:
  std::vector<SpriteKey> keys_;
};

}  // namespace engine::anim
