/*
 * Keeps a window's placement in a JSON file and adapts it to the displays present at the next
 * start. Reading accepts a file whole or not at all, so one bad value discards the rest. Fitting
 * works on a copy and leaves the stored values as they were.
 */
#include "platform/app/WindowPlacement.h"

#include <algorithm>
#include <iostream>

#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace engine {

namespace {

// Far more than any window needs, and far less than what damage could make the numbers.
constexpr int kLargestSide = 1 << 15;

// The right and bottom edges are outside, so displays side by side never share a point: with two
// 1920 wide from 0, x = 1920 belongs to the second.
bool Contains(const ScreenArea& area, int x, int y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// A missing name or a wrong type throws as well, and Read catches all of it in one place.
int Side(const Json& json, const char* name) {
  const int side = json.at(name).get<int>();
  if (side <= 0 || side > kLargestSide) throw JsonError(std::string(name) + " is not a window size");
  return side;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Read(const std::filesystem::path& file) {
  if (!Files::Exists(file)) return std::nullopt;
  try {
    const Json json = ReadJsonFile(file, {.maxBytes = 4096, .maxDepth = 2});
    WindowPlacement p;
    p.x = json.at("x").get<int>();
    p.y = json.at("y").get<int>();
    p.width = Side(json, "width");
    p.height = Side(json, "height");
    p.fullscreen = json.at("fullscreen").get<bool>();
    // The one optional entry: a file without it still reads, as not maximised.
    p.maximized = json.value("maximized", false);
    return p;
  } catch (const std::exception& e) {
    // Only the window's place is lost: it opens at its first size and the file is written anew on closing.
    std::cerr << "window: " << file.string() << " is damaged (" << e.what() << "); the window opens at its first size\n";
    return std::nullopt;
  }
}

bool WindowPlacement::Write(const std::filesystem::path& file) const {
  Json json;
  json["x"] = x;
  json["y"] = y;
  json["width"] = width;
  json["height"] = height;
  json["fullscreen"] = fullscreen;
  json["maximized"] = maximized;
  try {
    std::filesystem::create_directories(file.parent_path());
    Files::WriteAtomic(file, ToPrettyJson(json) + "\n");
    return true;
  } catch (const std::exception& e) {
    std::cerr << "window: cannot keep the window's place (" << e.what() << ")\n";
    return false;
  }
}

WindowPlacement WindowPlacement::FitTo(const std::vector<ScreenArea>& areas) const {
  if (areas.empty()) return *this;
  WindowPlacement fitted = *this;
  // The title edge is judged by its middle. A window at x = 1800 and 400 wide is tested at 2000,
  // so it belongs to a second display starting at 1920.
  const auto home = std::find_if(areas.begin(), areas.end(),
                                 [&](const ScreenArea& a) { return Contains(a, x + width / 2, y); });
  const ScreenArea& area = home != areas.end() ? *home : areas.front();
  fitted.width = std::min(width, area.width);
  fitted.height = std::min(height, area.height);
  if (home == areas.end()) {
    // Uses the size already shrunk, so the margins cannot be negative: 1280x720 on a 1920x1040
    // area at 0, 0 goes to 320, 160.
    fitted.x = area.x + (area.width - fitted.width) / 2;
    fitted.y = area.y + (area.height - fitted.height) / 2;
  }
  return fitted;
}

}  // namespace engine
