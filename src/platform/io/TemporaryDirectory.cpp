/*
 * Ties a uniquely named folder on disk to the lifetime of an object.
 */
#include "platform/io/TemporaryDirectory.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/io/FileError.h"

namespace engine {

TemporaryDirectory::TemporaryDirectory() {
  const std::filesystem::path pattern = std::filesystem::temp_directory_path() / "kp-XXXXXX";
  std::string text = pattern.string();
  // mkdtemp overwrites the X characters in place, so it needs a writable, zero-terminated buffer.
  std::vector<char> name(text.begin(), text.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw FileError(FileError::Kind::Io, pattern, "cannot create a temporary folder");
  path_ = name.data();
}

TemporaryDirectory::~TemporaryDirectory() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
