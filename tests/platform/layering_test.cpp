// The layers of the code base: the engine stands alone, and only the engine reaches SDL and Box2D.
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
// core and time still do; that pair is being taken apart on its own.
TEST(LayeringTest, NoTwoEngineFoldersIncludeEachOther) {
  const std::set<std::pair<std::string, std::string>> kBeingTakenApart = {{"core", "time"}};
  const FolderGraph graph = EngineFolderGraph();
  ASSERT_TRUE(graph.count("ui") && graph.at("ui").count("anim")) << "the check no longer sees the engine's includes";
  for (const auto& [folder, edges] : graph) {
    const auto reached = Reached(graph, folder);
    for (const auto& [other, way] : reached) {
      if (other <= folder || kBeingTakenApart.count({folder, other})) continue;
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

}  // namespace
