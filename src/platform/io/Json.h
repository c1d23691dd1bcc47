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

// Throws JsonError carrying the parser's message.
Json ParseJson(std::string_view text);
// No spaces, no line breaks. Text that is not valid UTF-8 throws JsonError.
std::string ToCompactJson(const Json& json);
// Two-space indent, for files people read.
std::string ToPrettyJson(const Json& json);
// Files::ReadAll then ParseJson: FileError or JsonError (its message names the file).
Json ReadJsonFile(const std::filesystem::path& path);

}  // namespace engine
