#pragma once
// Running the built game from a test through the shell: a path as one shell word, and what a
// run wrote to its log.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// The path in single quotes, its own single quotes escaped, so the shell takes it as it is.
inline std::string Quoted(const std::filesystem::path& path) {
  std::string out = "'";
  for (char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testing_support
