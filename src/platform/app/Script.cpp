#include "platform/app/Script.h"

#include "platform/input/KeyNames.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word; the rest keeps its inner spaces (texts may contain them).
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  const size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

// Finite only: "wait inf" would never end.
bool ParseSeconds(std::string_view word, double& out) {
  const std::string s(word);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out) && out >= 0;
}

bool ParseCount(std::string_view word, int& out) {
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && ptr == word.data() + word.size() && out >= 0;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript result;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;

    auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(lineNumber) + ": " + why;
      return result;
    };
    std::string_view rest = line;
    const std::string_view verb = NextWord(rest);
    ScriptAction a;
    a.line = lineNumber;
    using K = ScriptAction::Kind;
    if (verb == "tap" || verb == "expect-active" || verb == "screenshot") {
      a.kind = verb == "tap" ? K::Tap : verb == "screenshot" ? K::Screenshot : K::ExpectActive;
      a.path = std::string(NextWord(rest));
      if (a.path.empty() || !rest.empty()) return fail(std::string(verb) + " takes one path");
    } else if (verb == "type" || verb == "expect-text") {
      a.kind = verb == "type" ? K::Type : K::ExpectText;
      a.path = std::string(NextWord(rest));
      a.text = std::string(rest);
      if (a.path.empty()) return fail(std::string(verb) + " takes a path and a text");
    } else if (verb == "key") {
      a.kind = K::Key;
      const auto key = KeyFromName(NextWord(rest));
      if (!key || !rest.empty()) return fail("key takes one key name");
      a.key = *key;
    } else if (verb == "wait" || verb == "wait-real") {
      a.kind = verb == "wait" ? K::Wait : K::WaitReal;
      if (!ParseSeconds(NextWord(rest), a.seconds) || !rest.empty())
        return fail(std::string(verb) + " takes a number of seconds");
    } else if (verb == "frames") {
      a.kind = K::Frames;
      if (!ParseCount(NextWord(rest), a.count) || !rest.empty()) return fail("frames takes a count");
    } else {
      return fail("unknown action \"" + std::string(verb) + "\"");
    }
    result.actions.push_back(std::move(a));
  }
  return result;
}

}  // namespace engine
