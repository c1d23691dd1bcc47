#pragma once
#include <stdexcept>
#include <string>

#include "platform/core/Math.h"
#include "platform/io/Json.h"

// A tuning file that is missing, not JSON, or lacks a value. The message names the file and the value.
class TuningError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the members of one tuning file, turning every shape problem into a TuningError.
class TuningReader {
 public:
  // Reads and parses dataDirectory/fileName; the root must be an object.
  TuningReader(const std::string& dataDirectory, std::string fileName);

  const engine::Json& root() const { return root_; }
  float Number(const engine::Json& parent, const char* name) const;
  engine::Vec2 Vector(const engine::Json& parent, const char* name) const;
  std::string Text(const engine::Json& parent, const char* name) const;
  const engine::Json& Object(const engine::Json& parent, const char* name) const;
  const engine::Json& Array(const engine::Json& parent, const char* name) const;
  [[noreturn]] void Fail(const std::string& where, const std::string& rule) const;

 private:
  const engine::Json& Member(const engine::Json& parent, const char* name) const;
  std::string fileName_;
  engine::Json root_;
};
