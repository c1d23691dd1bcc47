#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A content file (catalog, tuning, sound table, screen) that the game cannot start with. The
// message names the file, where in it the fault is (a value's path such as
// "arenas[2].variants[0].floorWidth", or a screen node's path) and the rule it breaks.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string where, std::string rule)
      : std::runtime_error(Message(file, where, rule)),
        file_(std::move(file)),
        where_(std::move(where)),
        rule_(std::move(rule)) {}

  const std::string& file() const { return file_; }
  const std::string& where() const { return where_; }
  const std::string& rule() const { return rule_; }

 private:
  static std::string Message(const std::string& file, const std::string& where, const std::string& rule) {
    return where.empty() ? file + ": " + rule : file + ", " + where + ": " + rule;
  }

  std::string file_;
  std::string where_;
  std::string rule_;
};

}  // namespace engine
