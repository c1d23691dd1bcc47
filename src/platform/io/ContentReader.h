#pragma once
#include <climits>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/io/ContentError.h"
#include "platform/io/Json.h"

namespace engine {

class ContentNode;

// The range a number must fall in, and how a message says so.
struct NumberRange {
  double min = -1e30, max = 1e30;  // a finite band: coordinates of 1e39 are never meant
  bool minExclusive = false;

  static NumberRange Any() { return {}; }
  static NumberRange Positive() { return {0, 1e30, true}; }
  static NumberRange AtLeast(double min) { return {min, 1e30}; }
  static NumberRange Between(double min, double max) { return {min, max}; }
  static NumberRange Fraction() { return {0, 1}; }

  bool Contains(double v) const { return (minExclusive ? v > min : v >= min) && v <= max; }
  std::string Describe() const;
};

// One content file read whole: the root must be a JSON object. Every shape or range problem
// found through its nodes is a ContentError naming the file, the value's path and the rule, so
// each loader reads like a list of rules instead of a list of checks.
class ContentReader {
 public:
  // A missing, unreadable, oversized, too deeply nested or unparsable file is a ContentError.
  explicit ContentReader(const std::filesystem::path& file, const JsonLimits& limits = {});
  // The same from text already in memory (tests, fuzzing); `fileName` is used in messages.
  ContentReader(std::string fileName, std::string_view text, const JsonLimits& limits = {});
  // A value already parsed (a piece of a file put together by a loader), under its file's name.
  struct Parsed {};
  ContentReader(std::string fileName, Json json, Parsed);
  ContentReader(const ContentReader&) = delete;
  ContentReader& operator=(const ContentReader&) = delete;

  const std::string& fileName() const { return fileName_; }
  // Nodes point into the reader: they are valid while it lives.
  ContentNode root() const;
  [[noreturn]] void Fail(const std::string& where, const std::string& rule) const;

  // For the end of a loader: every member of an object it read from must be one it asked for
  // (by Member, Find or Members). A member no rule read is a typo the game would otherwise
  // quietly ignore ("leg.lenght"): the first one, in the file's order, fails naming the nearest
  // member known there.
  void RefuseUnknownMembers() const;

 private:
  friend class ContentNode;
  void RequireObjectRoot();
  void NoteAsked(const Json& object, std::string_view member) const;
  void RefuseUnknownMembers(const Json& value, const std::string& path) const;

  std::string fileName_;
  Json json_;
  // The members asked for, by the object asked.
  mutable std::map<const Json*, std::vector<std::string>> asked_;
};

// A value of a content file and where it sits in it ("arenas[2].variants[0].floorWidth").
class ContentNode {
 public:
  const Json& json() const { return *json_; }
  const std::string& path() const { return path_; }
  const ContentReader& reader() const { return *reader_; }

  bool IsObject() const { return json_->is_object(); }
  bool IsArray() const { return json_->is_array(); }
  bool IsString() const { return json_->is_string(); }
  bool IsNumber() const { return json_->is_number(); }

  // Members of an object node. Member fails when the member is missing; Find returns nothing.
  ContentNode Member(std::string_view name) const;
  std::optional<ContentNode> Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }
  std::vector<std::pair<std::string, ContentNode>> Members() const;
  // A member not in the list is a typo the loader would otherwise quietly ignore: it fails,
  // naming the nearest of the list.
  void AllowOnly(std::initializer_list<std::string_view> names) const;
  // The items of an array node, with at least `minCount` and at most `maxCount` of them.
  std::vector<ContentNode> Items(size_t minCount = 0, size_t maxCount = SIZE_MAX) const;

  double Number(const NumberRange& range = {}) const;
  float Float(const NumberRange& range = {}) const { return static_cast<float>(Number(range)); }
  int Int(int min = INT_MIN, int max = INT_MAX) const;
  bool Bool() const;
  std::string Text() const;
  std::string NonEmptyText() const;
  // [x, y], each within the range.
  Vec2 Vector(const NumberRange& range = {}) const;
  // "#rrggbb" or "#rrggbbaa".
  Color Colour() const;

  // A text that must be one of the given names.
  template <class Enum>
  Enum Named(std::initializer_list<std::pair<std::string_view, Enum>> names) const {
    const std::string text = Text();
    std::string allowed;
    for (const auto& [name, value] : names) {
      if (text == name) return value;
      allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    }
    Fail("must be one of " + allowed + ", not \"" + text + "\"");
  }

  [[noreturn]] void Fail(const std::string& rule) const { reader_->Fail(path_, rule); }
  // The same value, named by another path in messages (a screen node by its object path).
  ContentNode WithPath(std::string path) const { return ContentNode(*reader_, *json_, std::move(path)); }

 private:
  friend class ContentReader;
  ContentNode(const ContentReader& reader, const Json& json, std::string path)
      : reader_(&reader), json_(&json), path_(std::move(path)) {}
  void Require(bool ok, const char* kind) const;

  const ContentReader* reader_;
  const Json* json_;
  std::string path_;
};

}  // namespace engine
