#include "platform/io/Json.h"

#include "platform/io/Files.h"

namespace engine {

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

namespace {

std::string Dump(const Json& json, int indent) {
  try {
    return json.dump(indent);
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

}  // namespace

std::string ToCompactJson(const Json& json) { return Dump(json, -1); }

std::string ToPrettyJson(const Json& json) { return Dump(json, 2); }

Json ReadJsonFile(const std::filesystem::path& path) {
  std::string text = Files::ReadAll(path);
  try {
    return ParseJson(text);
  } catch (const JsonError& e) {
    throw JsonError(path.string() + ": " + e.what());
  }
}

}  // namespace engine
