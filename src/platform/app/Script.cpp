/*
 * Turns script text into a list of actions without running any of them. ParseScript takes the text
 * line by line, splits off the verb, and lets that verb's branch consume words with NextWord and
 * convert them through range-checked helpers. Words left over where none belong are an error. The
 * first bad line ends the parse, and the actions read before it stay in the result, so a caller
 * has to look at the error before using them. Action fields are shared between verbs: a size
 * travels in the offset, a pad's index in the count.
 */
#include "platform/app/Script.h"

#include "platform/input/KeyNames.h"
#include "platform/io/PrintableText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

// The casts are needed because std::isspace is undefined for negative values, which bytes of UTF-8
// text can have as plain char. Trimming also removes the carriage return of Windows line ends.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word; the rest keeps its inner spaces (texts may contain them).
std::string_view NextWord(std::string_view& rest) {
  // From "type Form/Name  Ada  Lee" the first call returns "type" and the second "Form/Name",
  // leaving "Ada  Lee" with both inner spaces. An empty rest gives an empty word, which callers
  // treat as a missing argument.
  rest = Trim(rest);
  const size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

// Bounds that end every walk: "wait 1e300" and "frames 2147483647" would not.
constexpr double kLongestSeconds = 3600;  // an hour of game time
constexpr int kMostFrames = 3600 * 60;    // as many frames
// Built from the bounds so that messages and checks stay in step. The cast to int avoids printing
// 3600.000000.
const std::string kSecondsRange = "from 0 to " + std::to_string(int(kLongestSeconds));
const std::string kFramesRange = "from 0 to " + std::to_string(kMostFrames);

bool ParseSeconds(std::string_view word, double& out) {
  // strtod needs a terminated string, which a view does not promise.
  const std::string s(word);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole word must be used, so "3s" fails. strtod also accepts "inf" and "nan"; the first
  // breaks the upper bound, and the second fails both comparisons.
  return !s.empty() && end == s.c_str() + s.size() && out >= 0 && out <= kLongestSeconds;
}

// Negative values are allowed, as a drag may go left or down. The output is written even when the
// word is refused.
bool ParseNumber(std::string_view word, double& out) {
  const std::string s(word);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out) && std::fabs(out) < 1e6;
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
  struct Named { const char* name; PadButton button; };
  static constexpr Named kPadButtons[] = {{"a", PadButton::A},         {"b", PadButton::B},
                                          {"x", PadButton::X},         {"y", PadButton::Y},
                                          {"start", PadButton::Start}, {"up", PadButton::Up},
                                          {"down", PadButton::Down},   {"left", PadButton::Left},
                                          {"right", PadButton::Right}};
  for (const Named& n : kPadButtons)
    if (name == n.name) return n.button;
  return std::nullopt;
}

// from_chars reports overflow through ec, so 2147483648 is refused and not wrapped. A leading plus
// sign or trailing letters fail as well.
bool ParseCount(std::string_view word, int& out, int most) {
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && ptr == word.data() + word.size() && out >= 0 && out <= most;
}

// A script saved by an editor that marks its text as UTF-8 starts with the mark; content
// files take it too.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript result;
  text = WithoutByteOrderMark(text);
  int lineNumber = 0;
  while (!text.empty()) {
    // Counted before blank lines and comments are skipped, so messages match the line numbers an
    // editor shows.
    ++lineNumber;
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A last line without a newline leaves the text empty, which ends the loop.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    line = Trim(line);
    // Only a '#' at the start of a line makes a comment; after a verb it is part of the arguments,
    // so "type PATH # note" types "# note".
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
    const std::string v(verb);
    if (v == "tap" || v == "expect-active" || v == "expect-inactive" || v == "expect-focus" || v == "screenshot") {
      a.kind = v == "tap"               ? K::Tap
               : v == "screenshot"      ? K::Screenshot
               : v == "expect-active"   ? K::ExpectActive
               : v == "expect-inactive" ? K::ExpectInactive
                                        : K::ExpectFocus;
      a.path = std::string(NextWord(rest));
      if (a.path.empty() || !rest.empty()) return fail(v + " takes one path");
    } else if (v == "type" || v == "expect-text") {
      a.kind = v == "type" ? K::Type : K::ExpectText;
      a.path = std::string(NextWord(rest));
      // The text may be empty: expect-text with only a path checks that the widget shows nothing.
      a.text = std::string(rest);
      if (a.path.empty()) return fail(v + " takes a path and a text");
    } else if (v == "drag") {
      a.kind = K::Drag;
      a.path = std::string(NextWord(rest));
      double dx = 0, dy = 0;
      a.seconds = 0.3;
      // The && chain reads the words from left to right, so its order is the syntax. "drag A 10
      // -5" keeps the 0.3 seconds set above, "drag A 10 -5 0.5" replaces them, and a missing DY
      // fails because an empty word is no number.
      const bool ok = !a.path.empty() && ParseNumber(NextWord(rest), dx) && ParseNumber(NextWord(rest), dy) &&
                      (rest.empty() || (ParseSeconds(NextWord(rest), a.seconds) && rest.empty()));
      if (!ok) return fail("drag takes a path, DX and DY in design pixels, and seconds (" + kSecondsRange + ") if wanted");
      a.offset = {float(dx), float(dy)};
    } else if (v == "key") {
      a.kind = K::Key;
      const auto key = KeyFromName(NextWord(rest));
      if (!key || !rest.empty()) return fail("key takes one key name");
      a.key = *key;
    } else if (v == "pad") {
      a.kind = K::Pad;
      std::string_view word = NextWord(rest);
      // "pad 2 a": the script's second pad; the first when no number is given.
      int number = 1;
      // No button name starts with a digit, so the first character settles whether a pad number is
      // present.
      if (!word.empty() && std::isdigit(static_cast<unsigned char>(word.front()))) {
        if (!ParseCount(word, number, kScriptPads) || number < 1)
          return fail("pad takes a pad number from 1 to " + std::to_string(kScriptPads) + " before its button");
        word = NextWord(rest);
      }
      const auto button = PadButtonFromName(word);
      if (!button || !rest.empty()) return fail("pad takes one of a, b, x, y, start, up, down, left, right");
      a.pad = *button;
      // Scripts count pads from 1, the pad code from 0: "pad 2 a" is stored as 1.
      a.count = number - 1;
    } else if (v == "wait" || v == "wait-real") {
      a.kind = v == "wait" ? K::Wait : K::WaitReal;
      if (!ParseSeconds(NextWord(rest), a.seconds) || !rest.empty())
        return fail(v + " takes a number of seconds " + kSecondsRange);
    } else if (v == "wait-for") {
      a.kind = K::WaitFor;
      a.path = std::string(NextWord(rest));
      a.seconds = 10;
      if (a.path.empty() || (!rest.empty() && (!ParseSeconds(NextWord(rest), a.seconds) || !rest.empty())))
        return fail("wait-for takes a path and seconds (" + kSecondsRange + ") if wanted");
    } else if (v == "frames") {
      a.kind = K::Frames;
      if (!ParseCount(NextWord(rest), a.count, kMostFrames) || !rest.empty())
        return fail("frames takes a count " + kFramesRange);
    } else if (v == "resize" || v == "expect-size") {
      a.kind = v == "resize" ? K::Resize : K::ExpectSize;
      int w = 0, h = 0;
      // ParseCount checks the upper bound and the explicit comparisons the lower one. Whole
      // numbers of this size are exact as float, so storing them in the offset loses nothing.
      if (!ParseCount(NextWord(rest), w, 8192) || !ParseCount(NextWord(rest), h, 8192) || !rest.empty() || w < 16 ||
          h < 16)
        return fail(v + " takes a width and a height from 16 to 8192 pixels");
      a.offset = {float(w), float(h)};
    } else if (v == "ads") {
      a.kind = K::Ads;
      const std::string_view how = NextWord(rest);
      if ((how != "watch" && how != "skip") || !rest.empty()) return fail("ads takes watch or skip");
      a.watched = how == "watch";
    } else {
      return fail("unknown action \"" + Printable(v, 40) + "\"");
    }
    result.actions.push_back(std::move(a));
  }
  // Reached only when no line failed, so the error is empty. A script with nothing but comments is
  // valid and yields no actions.
  return result;
}

}  // namespace engine
