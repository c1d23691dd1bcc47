// The layers of the code base: the engine stands alone, and only the engine reaches SDL and Box2D.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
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

void SkipSpace(std::string_view& text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
}

// The target of an include line and whether it is quoted; nothing for any other line. Read by
// hand: GCC 12 warns inside std::regex under the sanitizer build, and warnings stop that build.
std::optional<std::pair<std::string, bool>> IncludeTarget(std::string_view text) {
  SkipSpace(text);
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  SkipSpace(text);
  if (!text.starts_with("include")) return std::nullopt;
  text.remove_prefix(std::string_view("include").size());
  SkipSpace(text);
  if (!text.starts_with('<') && !text.starts_with('"')) return std::nullopt;
  const bool quoted = text.front() == '"';
  text.remove_prefix(1);
  const size_t end = text.find_first_of(">\"");
  if (end == 0 || end == std::string_view::npos) return std::nullopt;
  return std::pair{std::string(text.substr(0, end)), quoted};
}

std::vector<Include> IncludesUnder(const fs::path& root) {
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      if (auto target = IncludeTarget(text))
        found.push_back({fs::relative(entry.path(), KP_SOURCE_DIR).string(), line, target->first, target->second});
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
