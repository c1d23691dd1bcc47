#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/JsonHelper.h"

namespace engine {
class SaveBatch;
}

// One value per file in the data directory, named by its key text, scrambled with a
// six-character key repeated. Saves are atomic (old or new content after a crash), made at once
// or queued in a save batch that writes them once the frame is over.
//
// Errors are passed to the caller: engine::FileError for a missing, unreadable or oversized
// file and a failed write, ValueFormatError for content that does not read as the asked kind.
class EncryptHelper {
 public:
  static constexpr size_t keyLength = 6;
  static constexpr const char* defaultKey = "Kp7#qZ";
  // A value file holds one number, a name or a short list: anything longer is damage, refused
  // before it is read whole. Lists nest no deeper than {"Items":[{"field":0}]}.
  static constexpr size_t maxValueBytes = 16 << 10;
  static constexpr engine::JsonLimits listLimits{maxValueBytes, 4};

  static const std::string& key();
  // Six ASCII characters.
  static bool IsKey(std::string_view key);
  // Anything but IsKey is a broken setting and throws std::invalid_argument.
  static void SetKey(std::string_view key);

  // XOR of every byte with the key byte at its position modulo six; undoes itself.
  static std::string EncryptString(std::string_view text);
  static std::string DecryptString(std::string_view scrambled) { return EncryptString(scrambled); }
  static std::string EncryptInt(int value);
  // Optional sign, surrounding white space allowed, nothing else; must fit 32 bits.
  static int DecryptInt(std::string_view scrambled);
  static std::string EncryptFloat(float value);
  static float DecryptFloat(std::string_view scrambled);

  // The file a key text names: the data directory joined with the text unchanged.
  static std::filesystem::path PathOf(std::string_view path);

  static void SaveInt(std::string_view path, int value);
  static int LoadInt(std::string_view path);
  static void SaveFloat(std::string_view path, float value);
  static float LoadFloat(std::string_view path);
  static void SaveString(std::string_view path, std::string_view value);
  static std::string LoadString(std::string_view path);

  template <class T>
  static void SaveList(std::string_view path, const std::vector<T>& list) {
    SaveString(path, JsonHelper::ToJson(list));
  }

  // The same saves queued in `batch`: the file is written when the batch is flushed.
  static void SaveInt(engine::SaveBatch& batch, std::string_view path, int value);
  static void SaveString(engine::SaveBatch& batch, std::string_view path, std::string_view value);
  template <class T>
  static void SaveList(engine::SaveBatch& batch, std::string_view path, const std::vector<T>& list) {
    SaveString(batch, path, JsonHelper::ToJson(list));
  }
  template <class T>
  static std::vector<T> LoadList(std::string_view path) {
    return JsonHelper::FromJson<T>(LoadString(path), listLimits);
  }
};
