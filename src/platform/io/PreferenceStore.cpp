/*
 * Holds the preferences in one in-memory JSON object that the constructor fills from disk and the
 * getters answer from. A setter changes that object first and then calls Save, which turns all of
 * it into text and hands it to the batch, so a failed save leaves the value readable. Load sends
 * unreadable content to SetAside, and the two share a flag with Restore so that a loss is told
 * once per run.
 */
#include "platform/io/PreferenceStore.h"

#include <iostream>
#include <limits>

#include "platform/io/Files.h"
#include "platform/io/PrintableText.h"
#include "platform/io/SaveBatch.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path file, SaveBatch& saves) : file_(std::move(file)), saves_(saves) {
  Load();
}

std::filesystem::path PreferenceStore::DefaultFile() {
  return Files::Join(Files::DataDirectory(), "preferences.json");
}

void PreferenceStore::Load() {
  std::error_code error;
  // A missing file is the normal first run and leaves the store empty without a message. The link
  // itself is examined, not its target, so a dangling link counts as present and ends up in
  // SetAside.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) return;
  Json read;
  try {
    read = ReadJsonFile(file_, limits);
    // Thrown into the catch below, so valid JSON with another root, such as a list, is set aside
    // like a syntax error.
    if (!read.is_object()) throw JsonError("not a JSON object");
  } catch (const std::exception& e) {
    SetAside(e.what());
    return;
  }
  size_t dropped = 0;
  for (auto it = read.begin(); it != read.end(); ++it) {
    // Unsigned numbers pass this test as well; fractions, booleans, nulls, lists and nested
    // objects do not.
    if (it->is_string() || it->is_number_integer())
      values_[it.key()] = std::move(it.value());
    else
      ++dropped;
  }
  if (dropped > 0)
    std::cerr << "preferences: " << Printable(file_.string()) << ": " << dropped
              << " entries that are neither whole numbers nor texts are left out\n";
}

// Whatever is there (a broken file, a folder) goes out of the way, so the next save can write
// the file and a rescue still finds the old bytes.
void PreferenceStore::SetAside(const std::string& why) {
  // Keeps a later Restore from announcing the same loss again.
  lossTold_ = true;
  std::filesystem::path aside = file_;
  aside += ".damaged";
  std::error_code error;
  // Clears an earlier ".damaged" file or folder that could block the rename, so one damaged copy
  // is kept at most. The rename then overwrites `error`, and the message reports that result
  // alone.
  std::filesystem::remove_all(aside, error);
  std::filesystem::rename(file_, aside, error);
  std::cerr << "preferences: " << Printable(file_.string()) << " is damaged (" << why << "); starting empty, "
            << (error ? "and it cannot be moved aside: " + error.message() : "the old one kept as " + aside.filename().string())
            << "\n";
}

void PreferenceStore::Save() const {
  try {
    // Indented for people, unless that would make the file too large to be read back.
    std::string text = ToPrettyJson(values_);
    // The limit is 64 << 10 = 65536 bytes, the same one Load reads with.
    if (text.size() > limits.maxBytes) text = ToCompactJson(values_);
    saves_.Put(file_, std::move(text));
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
    // 3000000000 is above 2147483647 and gives the fallback. Read as signed, 18446744073709551615
    // would become -1 and pass the range check below.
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
  // Deleting an absent key changes nothing, so no write is queued.
  if (values_.erase(std::string(key)) > 0) Save();
}

void PreferenceStore::Restore(std::string_view key, int value) {
  if (!lossTold_)
    std::cerr << "preferences: " << Printable(file_.string()) << " was lost; its entries are put back from the saved game\n";
  restored_ = lossTold_ = true;
  SetInt(key, value);
}

}  // namespace engine
