#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Objects keep their members in insertion order, so a record written member by member in
// declaration order reads back, and is written out, in that order.
using Json = nlohmann::ordered_json;

// Text that is not JSON, or JSON of an unexpected shape.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a parse accepts. Everything the game reads is small; a huge or deeply nested text is
// damage (or malice), and refusing it up front keeps the parser and every later walk bounded.
struct JsonLimits {
  size_t maxBytes = 16u << 20;
  int maxDepth = 64;  // nesting of arrays and objects
};

// Throws JsonError carrying the parser's message, also for a text past the limits.
Json ParseJson(std::string_view text, const JsonLimits& limits = {});
// No spaces, no line breaks. Text that is not valid UTF-8 throws JsonError.
std::string ToCompactJson(const Json& json);
// Two-space indent, for files people read.
std::string ToPrettyJson(const Json& json);
// Files::ReadAll then ParseJson: FileError (TooLarge past limits.maxBytes) or JsonError (its
// message names the file).
Json ReadJsonFile(const std::filesystem::path& path, const JsonLimits& limits = {});

}  // namespace engine
