#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/FileError.h"

namespace engine {

// Every file access of the game goes through here (the browser build swaps what lies below).
// Errors are thrown as FileError.
class Files {
 public:
  // The per-user folder for saves: the one set by SetDataDirectory, otherwise SDL's
  // preference path for the application. Created if missing; FileError(Io) when it cannot be.
  static std::filesystem::path DataDirectory();
  // Used by the app's --data-dir and by tests; an empty path goes back to the default.
  static void SetDataDirectory(std::filesystem::path directory);
  // Organisation and application names of the default per-user folder.
  static void SetApplicationName(std::string organisation, std::string application);
  // The per-user folder for things the game can make again (rasterized art): the
  // application's folder under $XDG_CACHE_HOME, else under ~/.cache. Not created here; empty
  // when neither variable is set.
  static std::filesystem::path CacheDirectory();

  // The file `name` inside `directory`; the name is used unchanged (spaces kept, no extension).
  static std::filesystem::path Join(const std::filesystem::path& directory, std::string_view name);

  // Replaces the file's whole content. The bytes go to a temporary file in the same folder,
  // which is flushed to the disk and renamed over the target, and the folder is flushed after
  // the rename: after a crash or a power cut at any moment the target holds either its old
  // content or the new one, and once this returns, the new one. Each temporary file is new,
  // under a name of its own, made without following a link: nothing that stands at a
  // temporary name (a link planted there, a file or folder a crash left) is written through or
  // blocks the save, and what crashed runs left is cleared at the first save into the folder.
  static void WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

  // One file's whole new content, for WriteAtomicAll.
  struct Replacement {
    std::filesystem::path path;
    std::string_view bytes;
  };
  // Replaces several files, each as atomically and durably as WriteAtomic, with one folder flush
  // per folder instead of one per file: every content goes to its own temporary file, which is
  // flushed; then each is renamed over its target; then each folder is flushed once. A file that
  // cannot be written does not keep the others from being written: the errors returned are one
  // per file that failed (none when all were written).
  static std::vector<FileError> WriteAtomicAll(std::span<const Replacement> files);
  // Whether `path` is a regular file holding exactly `bytes`. It is read without following a
  // link and without waiting on a pipe; anything that cannot be read does not hold them.
  static bool Holds(const std::filesystem::path& path, std::string_view bytes);
  // Replaces the file's whole content by renaming a finished temporary file over it, making
  // missing folders, but without flushing anything to the disk: for caches, where an entry lost
  // to a power cut is only made again. A crash still leaves the old file or the new one.
  static void WriteReplacing(const std::filesystem::path& path, std::string_view bytes);
  // Far above any file the game reads (a music clip is under 2 MB): no read is unbounded.
  static constexpr size_t kMostBytes = 64 << 20;
  // The whole content, byte for byte (zero bytes kept). A file longer than `maxBytes` is a
  // FileError(TooLarge), found without reading more than that. Only a regular file (or a link
  // to one) is read: a pipe, a device or a folder at the path is a FileError(Io), found without
  // waiting on it.
  static std::string ReadAll(const std::filesystem::path& path, size_t maxBytes = kMostBytes);
  // The first, or the last, `count` bytes (the whole file when it is shorter): a file's headers
  // without the rest of it.
  static std::string ReadHead(const std::filesystem::path& path, size_t count);
  static std::string ReadTail(const std::filesystem::path& path, size_t count);
  static bool Exists(const std::filesystem::path& path);
  // Moves a file, replacing what is at `to` (keeping a damaged save aside, for instance).
  static void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
