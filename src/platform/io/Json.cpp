/*
 * Turns text into Json and back, rethrowing the library's exceptions as JsonError; files take the
 * same limited parse as text in memory.
 */
#include "platform/io/Json.h"

#include "platform/io/Files.h"

namespace engine {

Json ParseJson(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    throw JsonError("the text is " + std::to_string(text.size()) + " bytes, more than the " +
                    std::to_string(limits.maxBytes) + " allowed");
  // The callback sees each value's depth as it is parsed, so a too-deep text stops at once.
  const auto depthGuard = [&limits](int depth, Json::parse_event_t, Json&) {
    // With maxDepth 2, [[]] passes, but the 1 in [[1]] sits at depth 2 and throws. JsonError is no
    // Json::exception, so it passes the catch below unchanged.
    if (depth >= limits.maxDepth)  // the outermost value is at depth 0
      throw JsonError("nesting deeper than " + std::to_string(limits.maxDepth) + " levels");
    // False would drop the value from the result instead of stopping the parse.
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), depthGuard);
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

Json ReadJsonFile(const std::filesystem::path& path, const JsonLimits& limits) {
  // Kept outside the try: a FileError already names the path.
  std::string text = Files::ReadAll(path, limits.maxBytes);
  try {
    return ParseJson(text, limits);
  } catch (const JsonError& e) {
    throw JsonError(path.string() + ": " + e.what());
  }
}

}  // namespace engine
