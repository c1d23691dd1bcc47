#include "platform/io/Files.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_error.h>
#include <SDL2/SDL_stdinc.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

struct DataDirectorySettings {
  std::filesystem::path overridden;
  std::string organisation = "kickpals";
  std::string application = "kickpals";
};

DataDirectorySettings& Settings() {
  static DataDirectorySettings settings;
  return settings;
}

std::string ErrnoText() { return std::strerror(errno); }

std::filesystem::path DefaultDataDirectory() {
  char* pref = SDL_GetPrefPath(Settings().organisation.c_str(), Settings().application.c_str());
  if (!pref) {
    std::fprintf(stderr, "files: no per-user folder (%s); saving under ./save\n", SDL_GetError());
    return std::filesystem::current_path() / "save";
  }
  std::filesystem::path path(pref);
  SDL_free(pref);
  return path;
}

void WriteAllTo(int fd, std::string_view bytes, const std::filesystem::path& tmp) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(FileError::Kind::Io, tmp, "write failed: " + ErrnoText());
    }
    done += static_cast<size_t>(n);
  }
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path dir = path.parent_path();
  return dir.empty() ? "." : dir;
}

// The temporary file lives beside the target: rename is atomic only within one file system.
// A fixed name means a crash leaves at most one stale temporary per target, reused next time.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
  return FolderOf(path) / ("." + path.filename().string() + ".tmp");
}

// The new content in the target's temporary file, on the disk; no temporary is left on failure.
void WriteTemporary(const Files::Replacement& file) {
  const std::filesystem::path tmp = TemporaryFor(file.path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(FileError::Kind::Io, file.path, "cannot create a temporary file: " + ErrnoText());
  try {
    WriteAllTo(fd, file.bytes, tmp);
    // Without the sync a power cut after the rename could leave an empty target.
    if (::fsync(fd) != 0) throw FileError(FileError::Kind::Io, tmp, "fsync failed: " + ErrnoText());
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    throw FileError(FileError::Kind::Io, tmp, "close failed: " + ErrnoText());
  }
}

// The renames live in the folder's entries: until they reach the disk, a power cut can bring
// back the old files, or lose them. Empty when it worked, otherwise why not.
std::string SyncFolder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "cannot open the folder to flush it: " + ErrnoText();
  const bool synced = ::fsync(fd) == 0;
  const std::string why = synced ? "" : "folder fsync failed: " + ErrnoText();
  ::close(fd);
  return why;
}

}  // namespace

std::filesystem::path Files::DataDirectory() {
  std::filesystem::path dir =
      Settings().overridden.empty() ? DefaultDataDirectory() : Settings().overridden;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir))
    throw FileError(FileError::Kind::Io, dir, "cannot create the data directory");
  return dir;
}

void Files::SetDataDirectory(std::filesystem::path directory) {
  Settings().overridden = std::move(directory);
}

void Files::SetApplicationName(std::string organisation, std::string application) {
  Settings().organisation = std::move(organisation);
  Settings().application = std::move(application);
}

std::filesystem::path Files::CacheDirectory() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / Settings().application;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / Settings().application;
  return {};
}

std::filesystem::path Files::Join(const std::filesystem::path& directory, std::string_view name) {
  return directory / std::filesystem::path(std::string(name));
}

void Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
  const Replacement file{path, bytes};
  std::vector<FileError> failures = WriteAtomicAll({&file, 1});
  if (!failures.empty()) throw failures.front();
}

std::vector<FileError> Files::WriteAtomicAll(std::span<const Replacement> files) {
  std::vector<FileError> failures;
  std::vector<const Replacement*> written;
  for (const Replacement& file : files) {
    try {
      WriteTemporary(file);
      written.push_back(&file);
    } catch (const FileError& e) {
      failures.push_back(e);
    }
  }
  std::vector<const Replacement*> renamed;
  for (const Replacement* file : written) {
    const std::filesystem::path tmp = TemporaryFor(file->path);
    if (::rename(tmp.c_str(), file->path.c_str()) == 0) {
      renamed.push_back(file);
      continue;
    }
    const std::string why = ErrnoText();
    ::unlink(tmp.c_str());
    failures.emplace_back(FileError::Kind::Io, file->path, "rename failed: " + why);
  }
  std::vector<std::filesystem::path> folders;
  for (const Replacement* file : renamed)
    if (std::find(folders.begin(), folders.end(), FolderOf(file->path)) == folders.end())
      folders.push_back(FolderOf(file->path));
  for (const std::filesystem::path& folder : folders) {
    const std::string why = SyncFolder(folder);
    if (why.empty()) continue;
    for (const Replacement* file : renamed)
      if (FolderOf(file->path) == folder) failures.emplace_back(FileError::Kind::Io, file->path, why);
  }
  return failures;
}

bool Files::Holds(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<size_t>(status.st_size) == bytes.size();
  char piece[4 << 10];
  for (size_t done = 0; same && done < bytes.size();) {
    const ssize_t n = ::read(fd, piece, std::min(sizeof piece, bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    same = n > 0 && std::memcmp(piece, bytes.data() + done, static_cast<size_t>(n)) == 0;
    done += n > 0 ? static_cast<size_t>(n) : 0;
  }
  ::close(fd);
  return same;
}

void Files::WriteReplacing(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) throw FileError(FileError::Kind::Io, path, "cannot create its folder: " + error.message());
  // Named for this process: two games filling one cache never write into each other's file.
  const std::filesystem::path tmp =
      path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(FileError::Kind::Io, path, "cannot create a temporary file: " + ErrnoText());
  try {
    WriteAllTo(fd, bytes, tmp);
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  if (::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
    const std::string why = ErrnoText();
    ::unlink(tmp.c_str());
    throw FileError(FileError::Kind::Io, path, "cannot replace it: " + why);
  }
}

std::string Files::ReadAll(const std::filesystem::path& path, size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    bool exists = std::filesystem::exists(path, error);
    throw FileError(exists ? FileError::Kind::Io : FileError::Kind::NotFound, path,
                    exists ? "cannot open for reading" : "no such file");
  }
  std::string content;
  // In pieces, so a huge file (or an endless one) stops at the limit instead of filling memory.
  char piece[16 << 10];
  try {
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
      const size_t got = static_cast<size_t>(in.gcount());
      if (got > maxBytes - content.size())
        throw FileError(FileError::Kind::TooLarge, path, "longer than the " + std::to_string(maxBytes) + " bytes allowed");
      content.append(piece, got);
    }
  } catch (const std::ios_base::failure&) {
    // The stream buffer throws on a read error (a folder opens, then fails to read).
    throw FileError(FileError::Kind::Io, path, "read failed");
  }
  if (in.bad()) throw FileError(FileError::Kind::Io, path, "read failed");
  return content;
}

namespace {
std::string ReadPart(const std::filesystem::path& path, size_t count, bool fromEnd) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    throw FileError(exists ? FileError::Kind::Io : FileError::Kind::NotFound, path,
                    exists ? "cannot open for reading" : "no such file");
  }
  const std::streamoff size = in.tellg();
  if (size < 0) throw FileError(FileError::Kind::Io, path, "cannot tell its size");
  const size_t wanted = std::min(count, size_t(size));
  in.seekg(fromEnd ? size - std::streamoff(wanted) : 0);
  std::string part(wanted, '\0');
  if (!in.read(part.data(), std::streamsize(wanted))) throw FileError(FileError::Kind::Io, path, "read failed");
  return part;
}
}  // namespace

std::string Files::ReadHead(const std::filesystem::path& path, size_t count) { return ReadPart(path, count, false); }

std::string Files::ReadTail(const std::filesystem::path& path, size_t count) { return ReadPart(path, count, true); }

bool Files::Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

void Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    throw FileError(errno == ENOENT ? FileError::Kind::NotFound : FileError::Kind::Io, from,
                    "cannot rename: " + ErrnoText());
}

}  // namespace engine
