#include "platform/io/Files.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_error.h>
#include <SDL2/SDL_stdinc.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <limits>
#include <set>
#include <utility>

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

struct CloseOnExit {
  int fd;
  ~CloseOnExit() { ::close(fd); }
};

const char* KindOf(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISFIFO(status.st_mode)) return "a named pipe";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  return "something else";
}

// "16 KB", "4 MB": how a message names a limit.
std::string SizeText(size_t bytes) {
  if (bytes >= (1 << 20) && bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1 << 10) && bytes % (1 << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

FileError TooLarge(const std::filesystem::path& path, size_t maxBytes) {
  return FileError(FileError::Kind::TooLarge, path, "longer than the " + SizeText(maxBytes) + " allowed");
}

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

// A temporary name of this process's own for `target`, beside it (rename is atomic only within
// one file system): ".Coin Key.4242-7.tmp", the process's id and a count.
std::filesystem::path TemporaryName(const std::filesystem::path& target, unsigned serial) {
  return FolderOf(target) /
         ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" + std::to_string(serial) + ".tmp");
}

// The id of the process whose temporary `name` is (of TemporaryName's form), or 0.
pid_t OwnerOfTemporary(std::string_view name) {
  if (name.size() < 6 || name.front() != '.' || !name.ends_with(".tmp")) return 0;
  name.remove_suffix(4);
  const size_t dot = name.rfind('.'), dash = name.rfind('-');
  if (dot == 0 || dot == std::string_view::npos || dash == std::string_view::npos || dash < dot) return 0;
  long long pid = 0;
  unsigned serial = 0;
  const char* pidEnd = name.data() + dash;
  const auto [p, pidError] = std::from_chars(name.data() + dot + 1, pidEnd, pid);
  const auto [q, serialError] = std::from_chars(pidEnd + 1, name.data() + name.size(), serial);
  const bool whole = pidError == std::errc() && p == pidEnd && serialError == std::errc() && q == name.data() + name.size();
  return whole && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A save killed between making its temporary and renaming it leaves the temporary behind; so
// did earlier versions, at the fixed name ".Coin Key.tmp". Whatever stands at such a name (a
// file, a link, a folder) and is no running save's is removed, once per folder and run.
void ClearStaleTemporaries(const std::filesystem::path& folder) {
  static std::set<std::filesystem::path> cleared;
  if (!cleared.insert(folder).second) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const pid_t owner = OwnerOfTemporary(name);
    const bool oldFixedName = name.size() > 5 && name.front() == '.' && name.ends_with(".tmp") &&
                              Files::Exists(folder / name.substr(1, name.size() - 5));
    if ((owner != 0 && !Running(owner)) || (owner == 0 && oldFixedName)) std::filesystem::remove_all(entry.path(), error);
  }
}

// A new file of its own, never one that was there: O_EXCL refuses any name in use, and with
// O_NOFOLLOW a link there is never followed. A name in use is stepped around.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& tmp) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = TemporaryName(target, ++serial);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The new content in a temporary file of its own beside the target, on the disk; returns its
// path. No temporary is left on failure.
std::filesystem::path WriteTemporary(const Files::Replacement& file) {
  ClearStaleTemporaries(FolderOf(file.path));
  std::filesystem::path tmp;
  const int fd = CreateTemporary(file.path, tmp);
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
  return tmp;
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
  std::vector<std::pair<const Replacement*, std::filesystem::path>> written;  // with its temporary
  for (const Replacement& file : files) {
    try {
      written.emplace_back(&file, WriteTemporary(file));
    } catch (const FileError& e) {
      failures.push_back(e);
    }
  }
  std::vector<const Replacement*> renamed;
  for (const auto& [file, tmp] : written) {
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

namespace {
// A regular file opened for reading, without waiting: a pipe with no writer would hold the game
// for ever, and only a regular file is read at all.
struct OpenFile {
  int fd;
  size_t size;
};
OpenFile OpenRegular(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    throw FileError(missing ? FileError::Kind::NotFound : FileError::Kind::Io, path,
                    missing ? "no such file" : "cannot open for reading: " + ErrnoText());
  }
  const auto refuse = [&](const std::string& why) {
    ::close(fd);
    throw FileError(FileError::Kind::Io, path, why);
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) refuse("cannot tell what it is: " + ErrnoText());
  if (!S_ISREG(status.st_mode)) refuse(std::string("is ") + KindOf(status) + ", not a file");
  return {fd, static_cast<size_t>(status.st_size)};
}
}  // namespace

std::string Files::ReadAll(const std::filesystem::path& path, size_t maxBytes) {
  const OpenFile file = OpenRegular(path);
  const int fd = file.fd;
  const CloseOnExit closer{fd};
  if (file.size > maxBytes) throw TooLarge(path, maxBytes);
  std::string content;
  content.reserve(file.size);
  // In pieces, up to the limit: the file may grow while it is read.
  char piece[16 << 10];
  for (;;) {
    const ssize_t n = ::read(fd, piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(FileError::Kind::Io, path, "read failed: " + ErrnoText());
    if (n == 0) return content;
    if (static_cast<size_t>(n) > maxBytes - content.size()) throw TooLarge(path, maxBytes);
    content.append(piece, static_cast<size_t>(n));
  }
}

namespace {
std::string ReadPart(const std::filesystem::path& path, size_t count, bool fromEnd) {
  const OpenFile file = OpenRegular(path);
  const CloseOnExit closer{file.fd};
  const size_t wanted = std::min(count, file.size);
  std::string part(wanted, '\0');
  size_t done = 0;
  const off_t start = static_cast<off_t>(fromEnd ? file.size - wanted : 0);
  while (done < wanted) {
    const ssize_t n = ::pread(file.fd, part.data() + done, wanted - done, start + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw FileError(FileError::Kind::Io, path, "read failed: " + (n < 0 ? ErrnoText() : "the file got shorter"));
    done += static_cast<size_t>(n);
  }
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
