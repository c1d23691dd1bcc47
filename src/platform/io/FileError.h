#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/io/PrintableText.h"

namespace engine {

// What Files throws. The engine does not decide what a missing or unreadable file means:
// the caller does (a save falls back to its first-run value, a missing catalog stops the game).
// The message names the path as Printable shows it: a path can be any bytes, any length.
class FileError : public std::runtime_error {
 public:
  enum class Kind {
    NotFound,  // nothing at that path
    Io,        // it exists (or should be created) but could not be read or written
    TooLarge,  // longer than the reader allows: damage, or not the file it should be
  };

  FileError(Kind kind, std::filesystem::path path, const std::string& what)
      : std::runtime_error(Printable(path.string()) + ": " + what), kind_(kind), path_(std::move(path)) {}

  Kind kind() const { return kind_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  Kind kind_;
  std::filesystem::path path_;
};

}  // namespace engine
