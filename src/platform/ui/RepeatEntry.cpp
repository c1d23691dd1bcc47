/*
 * Expands one repeat entry into filled-in node copies and the offsets that place them. The
 * constructor checks the entry and its list lengths, so later calls index the lists directly and
 * need an index from 0 to count - 1. Copy walks a node through Fill, which hands each string to
 * FillText, which asks ValueOf for the value of each placeholder.
 */
#include "platform/ui/RepeatEntry.h"

#include <cctype>

#include "platform/ui/ScreenBuilder.h"

namespace engine::ui {

namespace {

// The cast matters for bytes outside ASCII: isalnum is undefined for a negative char.
bool IsWord(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Where the placeholder starting at `open` ends (its '}'), or npos when no {word} starts there.
size_t PlaceholderEnd(const std::string& text, size_t open) {
  // "{a1}" is a placeholder, but "{}" and "{a-b}" are not and stay in the text as written.
  const size_t close = text.find('}', open + 1);
  if (close == std::string::npos || !IsWord(text.substr(open + 1, close - open - 1))) return std::string::npos;
  return close;
}

// Strings are taken directly because dump would put them in quotes.
std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return value.dump();
}

}  // namespace

RepeatEntry::RepeatEntry(const ContentNode& entry) {
  entry.AllowOnly({"repeat", "step", "portraitStep", "at", "each", "nodes"});
  count_ = entry.Member("repeat").Int(1, kMaxCount);
  nodes_ = entry.Member("nodes").Items(1);
  if (const auto each = entry.Find("each")) {
    for (const auto& [key, list] : each->Members()) {
      // ValueOf answers i and n before it looks at the lists, so a list under either name could
      // never be reached.
      if (!IsWord(key) || key == "i" || key == "n")
        list.Fail("must be named with letters and digits only, and not i or n (the index and its number)");
      // The count is both the lower and the upper bound, giving one item per copy.
      each_.emplace(key, list.Items(static_cast<size_t>(count_), static_cast<size_t>(count_)));
    }
  }
  const auto step = entry.Find("step"), at = entry.Find("at");
  if (step && at) at->Fail("cannot go with \"step\": the copies are placed one way");
  if (step) step_ = step->Vector(kDesignPixels);
  if (const auto portrait = entry.Find("portraitStep")) {
    if (!step) portrait->Fail("goes with \"step\" only");
    portraitStep_ = portrait->Vector(kDesignPixels);
  }
  if (at)
    for (const ContentNode& offset : at->Items(static_cast<size_t>(count_), static_cast<size_t>(count_)))
      at_.push_back(offset.Vector(kDesignPixels));
  // Kept so that FailPlacing can report against whichever member asked for the move.
  placing_ = step ? step : at;
}

// With a step of [64, 0], copy 3 moves by (192, 0) and copy 0 stays in place.
Vec2 RepeatEntry::Offset(int index) const {
  if (!at_.empty()) return at_[static_cast<size_t>(index)];
  return step_ * static_cast<float>(index);
}

// Without a portrait step, both orientations use the same offset, including one from "at".
Vec2 RepeatEntry::PortraitOffset(int index) const {
  return portraitStep_ ? *portraitStep_ * static_cast<float>(index) : Offset(index);
}

void RepeatEntry::FailPlacing(const std::string& copyName) const {
  placing_->Fail("places only nodes with a rect, and \"" + copyName + "\" has none");
}

Json RepeatEntry::Copy(const ContentNode& node, int index) const { return Fill(node, index); }

// Rebuilds the value recursively; only string values are filled, so object keys and other kinds
// pass through unchanged.
Json RepeatEntry::Fill(const ContentNode& value, int index) const {
  if (value.IsString()) return FillText(value, index);
  if (value.IsArray()) {
    Json filled = Json::array();
    for (const ContentNode& item : value.Items()) filled.push_back(Fill(item, index));
    return filled;
  }
  if (!value.IsObject()) return value.json();
  Json filled = Json::object();
  for (const auto& [key, member] : value.Members()) {
    if (key != "children" || !member.IsArray()) {
      filled[key] = Fill(member, index);
      continue;
    }
    Json& children = filled[key] = Json::array();
    // A nested repeat is copied unfilled, since filling it here would replace its {i} with the
    // outer index before its own expansion.
    for (const ContentNode& child : member.Items())
      children.push_back(IsRepeat(child) ? child.json() : Fill(child, index));
  }
  return filled;
}

Json RepeatEntry::FillText(const ContentNode& text, int index) const {
  const std::string source = text.Text();
  const size_t first = source.find('{');
  if (first == std::string::npos) return source;
  // Only a placeholder: the value itself, so a list or a number of "each" keeps its kind.
  if (first == 0 && PlaceholderEnd(source, 0) == source.size() - 1)
    return ValueOf(text, source.substr(1, source.size() - 2), index);
  std::string filled;
  size_t from = 0;
  // For "p{i}of{n}" at index 2, the first pass appends "p2" and moves from to 4, the second
  // appends "of3", giving "p2of3". A brace that opens no placeholder leaves from alone, so its
  // text is copied along with the next piece.
  for (size_t open = first; open != std::string::npos; open = source.find('{', open + 1)) {
    const size_t close = PlaceholderEnd(source, open);
    if (close == std::string::npos) continue;
    const Json value = ValueOf(text, source.substr(open + 1, close - open - 1), index);
    if (value.is_structured()) text.Fail("puts a list or a node into a text; give it a text of its own: \"{...}\"");
    filled += source.substr(from, open - from) + AsText(value);
    from = close + 1;
    open = close;
  }
  return filled + source.substr(from);
}

Json RepeatEntry::ValueOf(const ContentNode& text, const std::string& key, int index) const {
  // Both come back as strings, so a text that is only "{i}" becomes "2" and not the number 2.
  if (key == "i") return std::to_string(index);
  if (key == "n") return std::to_string(index + 1);
  auto list = each_.find(key);
  if (list == each_.end()) text.Fail("names no repeat value {" + key + "}: {i}, {n} or a list of \"each\"");
  return list->second[static_cast<size_t>(index)].json();
}

}  // namespace engine::ui
