// The layers of the code base: the engine stands alone, and only the engine reaches SDL and Box2D.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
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

}  // namespace
