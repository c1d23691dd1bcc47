#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/Json.h"

// Reads the rows of one content file, turning every shape problem into a CatalogsError that
// names the file, the row and the rule.
class CatalogsReader {
 public:
  // Reads and parses the file; a missing or unparsable file is a CatalogsError too.
  CatalogsReader(const std::string& directory, std::string fileName);

  const std::string& fileName() const { return fileName_; }
  const engine::Json& root() const { return root_; }
  // The array under `member` of the file's object.
  const engine::Json& List(const char* member) const;

  [[noreturn]] void Fail(const std::string& rule) const;
  [[noreturn]] void FailRow(size_t row, const std::string& rule) const;

  int Int(const engine::Json& row, size_t index, const char* member) const;
  // An integer that must equal the row's position.
  void RequirePositionId(const engine::Json& row, size_t index, const char* member) const;
  std::string Text(const engine::Json& row, size_t index, const char* member) const;
  std::vector<std::string> Texts(const engine::Json& row, size_t index, const char* member) const;
  const engine::Json& Array(const engine::Json& row, size_t index, const char* member) const;

  // A member holding one of the given names.
  template <class Enum>
  Enum Named(const engine::Json& row, size_t index, const char* member,
             std::initializer_list<std::pair<const char*, Enum>> names) const {
    std::string text = Text(row, index, member);
    std::string allowed;
    for (const auto& [name, value] : names) {
      if (text == name) return value;
      allowed += allowed.empty() ? name : std::string(", ") + name;
    }
    FailRow(index, std::string("\"") + member + "\" must be one of " + allowed);
  }

 private:
  const engine::Json& Member(const engine::Json& row, size_t index, const char* member) const;

  std::string fileName_;
  engine::Json root_;
};
