#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/EncryptHelper.h"
#include "persistence/JsonHelper.h"
#include "platform/io/Files.h"

// A whole record, or a list of records, as one JSON file in the data directory, plain or
// scrambled with EncryptHelper's key. The profile does not use it; it is there for tools and
// for data that outgrow one value per file. Errors as EncryptHelper's.
class SavingDataWithJson {
 public:
  template <class T>
  static void SaveData(const T& data, std::string_view path) {
    Write(path, RecordText(data));
  }
  template <class T>
  static void SaveDataWithEncrypt(const T& data, std::string_view path) {
    Write(path, EncryptHelper::EncryptString(RecordText(data)));
  }
  // To `path` itself rather than the data directory (authoring tools write content files).
  template <class T>
  static void SaveAsset(const T& data, const std::filesystem::path& path) {
    engine::Files::WriteAtomic(path, RecordText(data));
  }
  template <class T>
  static T LoadData(std::string_view path) {
    return RecordFrom<T>(Read(path));
  }
  template <class T>
  static T LoadDataWithEncrypt(std::string_view path) {
    return RecordFrom<T>(EncryptHelper::DecryptString(Read(path)));
  }

  template <class T>
  static void SaveListData(const std::vector<T>& list, std::string_view path) {
    Write(path, JsonHelper::ToJson(list));
  }
  template <class T>
  static void SaveListDataWithEncrypt(const std::vector<T>& list, std::string_view path) {
    Write(path, EncryptHelper::EncryptString(JsonHelper::ToJson(list)));
  }
  template <class T>
  static std::vector<T> LoadListData(std::string_view path) {
    return JsonHelper::FromJson<T>(Read(path));
  }
  // A missing file is created holding defaultValue, which is returned.
  template <class T>
  static std::vector<T> LoadListData(std::string_view path, const std::vector<T>& defaultValue) {
    if (engine::Files::Exists(EncryptHelper::PathOf(path))) return LoadListData<T>(path);
    SaveListData(defaultValue, path);
    return defaultValue;
  }
  template <class T>
  static std::vector<T> LoadListDataWithDecrypt(std::string_view path,
                                                const std::vector<T>& defaultValue) {
    if (engine::Files::Exists(EncryptHelper::PathOf(path)))
      return JsonHelper::FromJson<T>(EncryptHelper::DecryptString(Read(path)));
    SaveListDataWithEncrypt(defaultValue, path);
    return defaultValue;
  }

 private:
  template <class T>
  static std::string RecordText(const T& data) {
    return engine::ToCompactJson(engine::Json(data));
  }
  template <class T>
  static T RecordFrom(std::string_view text) {
    try {
      return engine::ParseJson(text).get<T>();
    } catch (const std::exception& e) {
      throw ValueFormatError(std::string("not a stored record: ") + e.what());
    }
  }
  static void Write(std::string_view path, std::string_view bytes) {
    engine::Files::WriteAtomic(EncryptHelper::PathOf(path), bytes);
  }
  static std::string Read(std::string_view path) {
    return engine::Files::ReadAll(EncryptHelper::PathOf(path));
  }
};
