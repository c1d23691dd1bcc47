// The layers of the code base: the engine stands alone, only the engine reaches SDL and Box2D,
// and within the engine and the game each folder includes only the folders below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
  std::string file;  // relative to the source tree
  int line = 0;
  std::string target;
  bool quoted = false;
};

// Reads `#include "x"` or `#include <x>` (spaces allowed around '#'); false for other lines.
// By hand rather than with std::regex, which g++ 12 under the sanitizers warns about.
bool ParseInclude(const std::string& text, std::string& target, bool& quoted) {
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos || text[at] != '#') return false;
  at = text.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || text.compare(at, 7, "include") != 0) return false;
  at = text.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (text[at] != '"' && text[at] != '<')) return false;
  quoted = text[at] == '"';
  const size_t close = text.find(quoted ? '"' : '>', at + 1);
  if (close == std::string::npos || close == at + 1) return false;
  target = text.substr(at + 1, close - at - 1);
  return true;
}

std::vector<Include> IncludesUnder(const fs::path& root) {
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      Include include{fs::relative(entry.path(), KP_SOURCE_DIR).string(), line, {}, false};
      if (ParseInclude(text, include.target, include.quoted)) found.push_back(std::move(include));
    }
  }
  return found;
}

bool IsEngineLibrary(const std::string& target) {
  return target.rfind("SDL", 0) == 0 || target.rfind("box2d/", 0) == 0;
}

TEST(LayeringTest, TheEngineIncludesNothingOutsideItself) {
  const auto includes = IncludesUnder(fs::path(KP_SOURCE_DIR) / "src/platform");
  ASSERT_FALSE(includes.empty());
  for (const Include& i : includes) {
    if (!i.quoted) continue;
    EXPECT_EQ(i.target.rfind("platform/", 0), 0u) << i.file << ":" << i.line << " includes " << i.target;
  }
}

TEST(LayeringTest, OnlyTheEngineReachesSdlAndBox2d) {
  for (const char* layer : {"src", "content", "app"}) {
    for (const Include& i : IncludesUnder(fs::path(KP_SOURCE_DIR) / layer)) {
      if (i.file.rfind("src/platform/", 0) == 0) continue;
      EXPECT_FALSE(IsEngineLibrary(i.target)) << i.file << ":" << i.line << " includes " << i.target;
    }
  }
}

// The folder of src/platform a file or an include names ("ui" for "platform/ui/Button.h"); empty
// for anything else.
std::string EngineFolderOf(const std::string& path) {
  for (const std::string_view prefix : {"src/platform/", "platform/"}) {
    if (path.rfind(prefix, 0) != 0) continue;
    const size_t slash = path.find('/', prefix.size());
    return slash == std::string::npos ? std::string() : path.substr(prefix.size(), slash - prefix.size());
  }
  return {};
}

// Which engine folder includes which, each with one include that shows it.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

FolderGraph EngineFolderGraph() {
  FolderGraph graph;
  for (const Include& i : IncludesUnder(fs::path(KP_SOURCE_DIR) / "src/platform")) {
    const std::string from = EngineFolderOf(i.file), to = EngineFolderOf(i.target);
    if (!i.quoted || from.empty() || to.empty() || from == to) continue;
    graph[from].emplace(to, i.file + ":" + std::to_string(i.line) + " includes " + i.target);
  }
  return graph;
}

// Every folder that `from` reaches through includes, with the way there.
std::map<std::string, std::vector<std::string>> Reached(const FolderGraph& graph, const std::string& from) {
  std::map<std::string, std::vector<std::string>> reached;
  std::vector<std::string> todo{from};
  while (!todo.empty()) {
    const std::string at = todo.back();
    todo.pop_back();
    auto edges = graph.find(at);
    if (edges == graph.end()) continue;
    for (const auto& [to, shown] : edges->second) {
      if (reached.count(to)) continue;
      std::vector<std::string> way = at == from ? std::vector<std::string>{} : reached[at];
      way.push_back(shown);
      reached[to] = std::move(way);
      todo.push_back(to);
    }
  }
  return reached;
}

// Folders that include each other cannot be understood, built or tested one without the other.
TEST(LayeringTest, NoTwoEngineFoldersIncludeEachOther) {
  const FolderGraph graph = EngineFolderGraph();
  ASSERT_TRUE(graph.count("ui") && graph.at("ui").count("anim")) << "the check no longer sees the engine's includes";
  for (const auto& [folder, edges] : graph) {
    const auto reached = Reached(graph, folder);
    for (const auto& [other, way] : reached) {
      if (other <= folder) continue;
      const auto backwards = Reached(graph, other);
      const auto back = backwards.find(folder);
      if (back == backwards.end()) continue;
      std::string shown;
      for (const std::string& step : way) shown += "\n  " + step;
      for (const std::string& step : back->second) shown += "\n  " + step;
      ADD_FAILURE() << folder << " and " << other << " include each other:" << shown;
    }
  }
}

// The order the folders stand in, lowest first: a folder includes only folders of a lower
// rank, or of its own (those work as one). The engine's clocks stand on nothing; the widgets
// play the animation data below them.
const std::map<std::string, int> kEngineOrder = {
    {"platform/time", 0},  {"platform/core", 1},   {"platform/input", 2},  {"platform/io", 2},
    {"platform/physics", 2}, {"platform/device", 3}, {"platform/render", 3}, {"platform/audio", 3},
    {"platform/anim", 4},  {"platform/ui", 5},     {"platform/ads", 6},    {"platform/app", 7},
};
// The game stands on the engine; saves and the scene utilities know nothing of the rest, the
// profile and the sound nothing of the match, the fighters or the screens, the fighters and
// the match nothing of the screens.
const std::map<std::string, int> kGameOrder = {
    {"persistence", 0}, {"scene", 1}, {"profile", 2}, {"audio", 3}, {"fighters", 4}, {"match", 4},
    {"ui/hud", 5},      {"ui/menus", 5}, {"ui/modes", 5},
};
// Includes against the order that stand today, each until the work that removes it lands:
// the match controller reaches its screens directly (the split by mode gives each mode one
// place to reach them through).
const std::set<std::pair<std::string, std::string>> kAllowedToday = {
    {"match", "ui/hud"}, {"match", "ui/menus"}, {"match", "ui/modes"}};

// "platform/render", "ui/menus", "match": the folder a path under src/ (or an include) is in.
std::string FolderOf(const std::string& path) {
  const size_t first = path.find('/');
  if (first == std::string::npos) return {};
  const std::string top = path.substr(0, first);
  if (top != "platform" && top != "ui") return top;
  const size_t second = path.find('/', first + 1);
  return second == std::string::npos ? std::string() : path.substr(0, second);
}

void ExpectOrder(const std::map<std::string, int>& order, const std::string& under) {
  const auto includes = IncludesUnder(fs::path(KP_SOURCE_DIR) / "src" / under);
  ASSERT_FALSE(includes.empty()) << under;
  for (const Include& i : includes) {
    if (!i.quoted) continue;
    const std::string from = FolderOf(i.file.substr(4));  // past "src/"
    const std::string to = FolderOf(i.target);
    const auto fromRank = order.find(from), toRank = order.find(to);
    ASSERT_NE(fromRank, order.end()) << i.file << " is in no folder of the order";
    if (toRank == order.end()) continue;  // another layer's: the tests above look after those
    EXPECT_TRUE(toRank->second <= fromRank->second || kAllowedToday.count({from, to}))
        << i.file << ":" << i.line << " includes " << i.target << ": " << from << " stands below " << to;
  }
}

TEST(LayeringTest, EngineFoldersIncludeOnlyTheFoldersBelowThem) { ExpectOrder(kEngineOrder, "platform"); }

TEST(LayeringTest, GameFoldersIncludeOnlyTheFoldersBelowThem) {
  for (const auto& [folder, rank] : kGameOrder) ExpectOrder(kGameOrder, folder);
}

}  // namespace
