#include "platform/io/PreferenceStore.h"

#include <iostream>
#include <limits>

#include "platform/io/Files.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path PreferenceStore::DefaultFile() {
  return Files::Join(Files::DataDirectory(), "preferences.json");
}

void PreferenceStore::Load() {
  if (!Files::Exists(file_)) return;
  try {
    Json read = ReadJsonFile(file_);
    if (!read.is_object()) throw JsonError("not a JSON object");
    values_ = std::move(read);
  } catch (const std::exception& e) {
    std::cerr << "preferences: " << file_.string() << " is damaged, starting empty (" << e.what()
              << ")\n";
    values_ = Json::object();
  }
}

void PreferenceStore::Save() const {
  try {
    Files::WriteAtomic(file_, ToPrettyJson(values_));
  } catch (const std::exception& e) {
    std::cerr << "preferences: cannot save (" << e.what() << "); the change lasts for this run only\n";
  }
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(std::string(key));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  // Read unsigned numbers as unsigned: past the signed range they would wrap to negatives.
  if (it->is_number_unsigned()) {
    const auto value = it->get<unsigned long long>();
    return value > static_cast<unsigned long long>(std::numeric_limits<int>::max()) ? fallback
                                                                                    : static_cast<int>(value);
  }
  const auto value = it->get<long long>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return fallback;
  return static_cast<int>(value);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  Save();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  Save();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

}  // namespace engine
