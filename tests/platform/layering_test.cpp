// The layers of the code base: the engine stands alone, and only the engine reaches SDL and Box2D.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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

std::vector<Include> IncludesUnder(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (std::regex_search(text, m, kInclude))
        found.push_back({fs::relative(entry.path(), KP_SOURCE_DIR).string(), line, m[2], m[1] == "\""});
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
