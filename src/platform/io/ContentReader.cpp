/*
 * Reads a JSON content file through checked accessors and reports a fault as a ContentError with
 * the file, the path to the value and the broken rule. A ContentReader holds the parsed tree, and
 * ContentNodes walk it, building up the path as they go. Each lookup of a member is noted in the
 * reader under the object it was made on. RefuseUnknownMembers compares those notes with what the
 * file holds, so it must run after the loader has read everything it wants; run earlier, it would
 * refuse settings not yet asked for.
 */
#include "platform/io/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/io/Files.h"
#include "platform/io/NearestName.h"

namespace engine {

namespace {

// %g keeps six significant digits and drops trailing zeros: 0.50 reads as 0.5, and 1000000 as
// 1e+06. It is for messages only.
std::string FormatNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Entries(size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

// A close match is offered alone; the full list appears only when nothing is near, as in "(known:
// width, height)".
std::string UnknownMember(std::string_view member, const std::vector<std::string>& known) {
  const std::string rule = "is not a known setting here";
  if (const auto nearest = NearestName(member, known)) return rule + "; did you mean \"" + *nearest + "\"?";
  std::string listed;
  for (const std::string& name : known) listed += (listed.empty() ? "" : ", ") + name;
  return known.empty() ? rule : rule + " (known: " + listed + ")";
}

// The root's path is empty, so its members get no leading dot.
std::string MemberPath(const std::string& path, const std::string& member) {
  return path.empty() ? member : path + "." + member;
}

}  // namespace

std::string NumberRange::Describe() const {
  // Bounds at or beyond 1e30 either way count as open and are left out of the text. A minimum of
  // 0, excluded, with no maximum reads "a number above 0".
  const bool noMin = min <= -1e30, noMax = max >= 1e30;
  if (noMin && noMax) return "a finite number";
  if (noMax) return std::string("a number ") + (minExclusive ? "above " : "of at least ") + FormatNumber(min);
  if (noMin) return "a number of at most " + FormatNumber(max);
  return "a number from " + FormatNumber(min) + (minExclusive ? " (excluded)" : "") + " to " + FormatNumber(max);
}

// Read and parse errors are both rethrown as ContentError, so a loader has one type to catch. The
// place is empty because the fault concerns the file as a whole. Messages carry the file name
// without its folder.
ContentReader::ContentReader(const std::filesystem::path& file, const JsonLimits& limits)
    : fileName_(file.filename().string()) {
  std::string text;
  try {
    text = Files::ReadAll(file, limits.maxBytes);
  } catch (const FileError& e) {
    Fail("", std::string("cannot be read (") + e.what() + ")");
  }
  try {
    json_ = ParseJson(text, limits);
  } catch (const JsonError& e) {
    Fail("", std::string("is not valid JSON (") + e.what() + ")");
  }
  RequireObjectRoot();
}

ContentReader::ContentReader(std::string fileName, std::string_view text, const JsonLimits& limits)
    : fileName_(std::move(fileName)) {
  try {
    json_ = ParseJson(text, limits);
  } catch (const JsonError& e) {
    Fail("", std::string("is not valid JSON (") + e.what() + ")");
  }
  RequireObjectRoot();
}

// Takes a tree that is already parsed, but still insists on an object at the root as the other
// constructors do.
ContentReader::ContentReader(std::string fileName, Json json, Parsed) : fileName_(std::move(fileName)), json_(std::move(json)) {
  RequireObjectRoot();
}

void ContentReader::RequireObjectRoot() {
  if (!json_.is_object()) Fail("", "must hold one JSON object");
}

ContentNode ContentReader::root() const { return ContentNode(*this, json_, ""); }

void ContentReader::Fail(const std::string& where, const std::string& rule) const {
  throw ContentError(fileName_, where, rule);
}

// Notes are keyed by the object's address, so the tree must not be moved or changed between the
// first read and RefuseUnknownMembers. Each name is kept once, however often it is asked for,
// which keeps the list in messages free of repeats.
void ContentReader::NoteAsked(const Json& object, std::string_view member) const {
  std::vector<std::string>& names = asked_[&object];
  if (std::find(names.begin(), names.end(), member) == names.end()) names.emplace_back(member);
}

void ContentReader::RefuseUnknownMembers() const { RefuseUnknownMembers(json_, ""); }

void ContentReader::RefuseUnknownMembers(const Json& value, const std::string& path) const {
  if (value.is_array()) {
    // List entries have no names to check, but objects inside them do; the index goes into the
    // path, as in "arenas[2]".
    for (size_t i = 0; i < value.size(); ++i) RefuseUnknownMembers(value[i], path + "[" + std::to_string(i) + "]");
    return;
  }
  if (!value.is_object()) return;
  const auto asked = asked_.find(&value);
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string member = MemberPath(path, it.key());
    // An object nobody read from is a value the loader takes whole, or one it does not use.
    if (asked != asked_.end() && std::find(asked->second.begin(), asked->second.end(), it.key()) == asked->second.end())
      Fail(member, UnknownMember(it.key(), asked->second));
    // Goes deeper even when this object was never read from, since objects inside it may have
    // notes of their own.
    RefuseUnknownMembers(it.value(), member);
  }
}

void ContentNode::Require(bool ok, const char* kind) const {
  if (!ok) Fail(std::string("must be ") + kind);
}

std::optional<ContentNode> ContentNode::Find(std::string_view name) const {
  Require(IsObject(), "an object");
  // Noted before the lookup, so an optional setting that is absent still counts as known and can
  // be suggested for a misspelt one.
  reader_->NoteAsked(*json_, name);
  const auto it = json_->find(std::string(name));
  if (it == json_->end()) return std::nullopt;
  return ContentNode(*reader_, *it, MemberPath(path_, std::string(name)));
}

ContentNode ContentNode::Member(std::string_view name) const {
  if (auto found = Find(name)) return *found;
  std::vector<std::string> present;
  for (auto it = json_->begin(); it != json_->end(); ++it) present.push_back(it.key());
  // The reverse of UnknownMember's search: here the wanted name is known, and the file's own names
  // are searched for a likely misspelling of it.
  const auto misspelt = NearestName(name, present);
  Fail("needs \"" + std::string(name) + "\"" + (misspelt ? " (found \"" + *misspelt + "\")" : ""));
}

// For objects whose member names are data. Every member is marked as asked for, so
// RefuseUnknownMembers will not object to any name in this object.
std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
  Require(IsObject(), "an object");
  std::vector<std::pair<std::string, ContentNode>> members;
  for (auto it = json_->begin(); it != json_->end(); ++it) {
    reader_->NoteAsked(*json_, it.key());
    members.emplace_back(it.key(), ContentNode(*reader_, it.value(), MemberPath(path_, it.key())));
  }
  return members;
}

// Checks at once instead of at the end. It goes through Members, which marks all names as asked
// for, so this call is what catches a stray name in this object.
void ContentNode::AllowOnly(std::initializer_list<std::string_view> names) const {
  const std::vector<std::string> known(names.begin(), names.end());
  for (const auto& [name, node] : Members())
    if (std::find(known.begin(), known.end(), name) == known.end()) node.Fail(UnknownMember(name, known));
}

std::vector<ContentNode> ContentNode::Items(size_t minCount, size_t maxCount) const {
  Require(IsArray(), "a list");
  const size_t count = json_->size();
  if (count < minCount || count > maxCount) {
    // Names only the bound that was broken: limits of 2 and 4 with 5 entries give "needs at most 4
    // entries, found 5", and equal limits give "exactly".
    const std::string bound = minCount == maxCount ? "exactly " + Entries(minCount)
                              : count < minCount ? "at least " + Entries(minCount)
                                                 : "at most " + Entries(maxCount);
    Fail("needs " + bound + ", found " + std::to_string(count));
  }
  std::vector<ContentNode> items;
  items.reserve(json_->size());
  for (size_t i = 0; i < json_->size(); ++i)
    items.push_back(ContentNode(*reader_, (*json_)[i], path_ + "[" + std::to_string(i) + "]"));
  return items;
}

double ContentNode::Number(const NumberRange& range) const {
  if (!IsNumber()) Fail("must be " + range.Describe());
  const double v = json_->get<double>();
  // The value is quoted only here, where there is a number to show; a wrong type fails above with
  // the rule alone.
  if (!std::isfinite(v) || !range.Contains(v)) Fail("must be " + range.Describe() + ", not " + FormatNumber(v));
  return v;
}

int ContentNode::Int(int min, int max) const {
  const std::string rule = "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  // The parser holds every non-negative whole number as unsigned: read as signed, one past the
  // signed 64-bit range would wrap negative.
  if (json_->is_number_unsigned()) {
    const unsigned long long v = json_->get<unsigned long long>();
    // A value held as unsigned cannot fit under a negative maximum. The minimum is compared only
    // when above 0, because a negative one cast to unsigned would become huge and refuse every
    // value.
    if (max < 0 || v > static_cast<unsigned long long>(max) || (min > 0 && v < static_cast<unsigned long long>(min)))
      Fail(rule);
  } else if (!json_->is_number_integer() || json_->get<long long>() < min || json_->get<long long>() > max) {
    Fail(rule);
  }
  // The value now lies between two ints, so the narrowing loses nothing.
  return json_->get<int>();
}

bool ContentNode::Bool() const {
  Require(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

std::string ContentNode::Text() const {
  Require(IsString(), "a text");
  return json_->get<std::string>();
}

std::string ContentNode::NonEmptyText() const {
  std::string text = Text();
  if (text.empty()) Fail("must not be empty");
  return text;
}

Vec2 ContentNode::Vector(const NumberRange& range) const {
  // Checked before Items so that the message shows the expected shape instead of a count of
  // entries.
  if (!IsArray() || json_->size() != 2) Fail("must be [x, y]");
  const auto items = Items();
  return {items[0].Float(range), items[1].Float(range)};
}

Color ContentNode::Colour() const {
  const std::string text = Text();
  // The length must be 7 or 9, so the loop below always finds a second digit at i + 1.
  const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1; shaped && i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) Fail("must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // For "#ff8000" i is 1, 3 and 5, filling channels 0 to 2 with 1, about 0.502 and 0. Alpha
    // keeps its default of 1 unless a fourth pair at i = 7 sets it.
    channels[i / 2] = (hi * 16 + lo) / 255.0f;
  }
  if (!shaped) Fail("must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
