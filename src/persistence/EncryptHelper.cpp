/*
 * Turns values into scrambled text and back, and keeps them in files under the data directory.
 * Saving makes the text, scrambles it with the shared key and writes it or queues it in a batch;
 * loading reads with the maxValueBytes limit, unscrambles and parses. The key is one value for the
 * whole process, so files must be loaded under the key they were saved with.
 */
#include "persistence/EncryptHelper.h"

#include <charconv>
#include <stdexcept>

#include "platform/io/Files.h"
#include "platform/io/PrintableText.h"
#include "platform/io/SaveBatch.h"

namespace {

// Built on first use, so static objects in other source files can reach it during start-up.
std::string& Key() {
  static std::string key = EncryptHelper::defaultKey;
  return key;
}

std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view space = " \t\n\r\v\f";
  size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class Number>
Number ParseWhole(std::string_view text, const char* kind) {
  std::string_view trimmed = TrimSpace(text);
  // from_chars takes no leading '+', the platform parsers do.
  if (trimmed.size() > 1 && trimmed[0] == '+' && trimmed[1] != '-') trimmed.remove_prefix(1);
  Number value{};
  auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // from_chars stops at the first character it cannot use and still reports success: "12x" gives
  // 12 with end at the x, so end is compared as well. "+-5" keeps its plus above and fails too.
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
    throw ValueFormatError("not " + std::string(kind) + ": \"" + engine::Printable(text, 24) + "\"");
  return value;
}

}  // namespace

const std::string& EncryptHelper::key() { return Key(); }

bool EncryptHelper::IsKey(std::string_view key) {
  bool ascii = true;
  for (char c : key) ascii &= static_cast<unsigned char>(c) < 0x80;
  return key.size() == keyLength && ascii;
}

void EncryptHelper::SetKey(std::string_view key) {
  // Keeps the key at keyLength bytes, which EncryptString relies on when it indexes k.
  if (!IsKey(key))
    throw std::invalid_argument("the scrambling key must be six ASCII characters");
  Key() = std::string(key);
}

std::string EncryptHelper::EncryptString(std::string_view text) {
  const std::string& k = Key();
  std::string out(text);
  // Byte 7 meets k[1], since 7 % 6 = 1. Equal bytes give 0, so the result can hold zero bytes and
  // must travel with its length.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ k[i % keyLength]);
  return out;
}

std::string EncryptHelper::EncryptInt(int value) { return EncryptString(std::to_string(value)); }

int EncryptHelper::DecryptInt(std::string_view scrambled) {
  return ParseWhole<int>(DecryptString(scrambled), "an integer");
}

std::string EncryptHelper::EncryptFloat(float value) {
  char text[32];
  // Without a precision to_chars writes the shortest text that reads back as the same float. It
  // adds no terminator, so the length comes from ptr.
  auto result = std::to_chars(text, text + sizeof text, value);
  return EncryptString(std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

float EncryptHelper::DecryptFloat(std::string_view scrambled) {
  return ParseWhole<float>(DecryptString(scrambled), "a number");
}

std::filesystem::path EncryptHelper::PathOf(std::string_view path) {
  return engine::Files::Join(engine::Files::DataDirectory(), path);
}

void EncryptHelper::SaveInt(std::string_view path, int value) {
  engine::Files::WriteAtomic(PathOf(path), EncryptInt(value));
}

int EncryptHelper::LoadInt(std::string_view path) {
  return DecryptInt(engine::Files::ReadAll(PathOf(path), maxValueBytes));
}

void EncryptHelper::SaveFloat(std::string_view path, float value) {
  engine::Files::WriteAtomic(PathOf(path), EncryptFloat(value));
}

float EncryptHelper::LoadFloat(std::string_view path) {
  return DecryptFloat(engine::Files::ReadAll(PathOf(path), maxValueBytes));
}

void EncryptHelper::SaveString(std::string_view path, std::string_view value) {
  engine::Files::WriteAtomic(PathOf(path), EncryptString(value));
}

std::string EncryptHelper::LoadString(std::string_view path) {
  return DecryptString(engine::Files::ReadAll(PathOf(path), maxValueBytes));
}

void EncryptHelper::SaveInt(engine::SaveBatch& batch, std::string_view path, int value) {
  // Scrambled at the call, so a later SetKey does not change a queued value.
  batch.Put(PathOf(path), EncryptInt(value));
}

void EncryptHelper::SaveString(engine::SaveBatch& batch, std::string_view path, std::string_view value) {
  batch.Put(PathOf(path), EncryptString(value));
}
