#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/io/ContentReader.h"
#include "platform/io/Json.h"

namespace engine::ui {

// One entry of a screen node's children that stands for several nodes:
//   {"repeat": 5, "step": [64, 0], "nodes": [{"name": "leftStars{i}", "use": "star"}]}
// makes the listed nodes once per index, 0 to count - 1. In every text of a copy, {i} becomes
// the index and {n} the index + 1 (as digits), {key} the index's item of the list `key` in
// "each"; a text that is only {key} becomes that item itself (a number, a list). Copy i is then
// moved by i times "step", or by the i-th vector of "at"; while its canvas is upright, by i times
// "portraitStep" when the entry has one (a row that turns into a narrower row, say). A repeat among the children of a
// repeated node counts on its own: its {i} is its own index.
class RepeatEntry {
 public:
  static constexpr int kMaxCount = 100;

  // Reads the entry; a fault throws a ContentError naming the entry's member and the rule.
  explicit RepeatEntry(const ContentNode& entry);

  static bool IsRepeat(const ContentNode& child) { return child.IsObject() && child.Has("repeat"); }

  int count() const { return count_; }
  const std::vector<ContentNode>& nodes() const { return nodes_; }
  bool places() const { return placing_.has_value(); }
  // How far copy `index` moves from where its node puts it.
  Vec2 Offset(int index) const;
  Vec2 PortraitOffset(int index) const;
  // A copy that cannot be moved (it has no rect) is named in the placing member's message.
  [[noreturn]] void FailPlacing(const std::string& copyName) const;

  // The node as copy `index` has it, every placeholder of its texts filled in.
  Json Copy(const ContentNode& node, int index) const;

 private:
  Json Fill(const ContentNode& value, int index) const;
  Json FillText(const ContentNode& text, int index) const;
  Json ValueOf(const ContentNode& text, const std::string& key, int index) const;

  int count_ = 0;
  std::vector<ContentNode> nodes_;
  std::map<std::string, std::vector<ContentNode>, std::less<>> each_;
  std::optional<ContentNode> placing_;  // "step" or "at"
  Vec2 step_;
  std::optional<Vec2> portraitStep_;
  std::vector<Vec2> at_;
};

}  // namespace engine::ui
