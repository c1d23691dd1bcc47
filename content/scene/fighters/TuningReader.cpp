/*
 * Gives the tuning loaders typed access to one JSON file. The constructor parses the file and
 * checks its root; each typed getter then finds its value through Member and checks its type
 * before converting it. Failed checks end in Fail, which adds the file name.
 */
#include "scene/fighters/TuningReader.h"

#include <filesystem>

using engine::Json;

TuningReader::TuningReader(const std::string& dataDirectory, std::string fileName) : fileName_(std::move(fileName)) {
  try {
    root_ = engine::ReadJsonFile(std::filesystem::path(dataDirectory) / fileName_);
  } catch (const std::exception& e) {
    throw TuningError(e.what());
  }
  if (!root_.is_object()) throw TuningError(fileName_ + ": must hold one object");
}

// The result refers into the parsed document, so it must not outlive the reader.
const Json& TuningReader::Member(const Json& parent, const char* name) const {
  auto it = parent.find(name);
  if (it == parent.end()) Fail(name, "is missing");
  return *it;
}

float TuningReader::Number(const Json& parent, const char* name) const {
  const Json& v = Member(parent, name);
  if (!v.is_number()) Fail(name, "must be a number");
  return v.get<float>();
}

engine::Vec2 TuningReader::Vector(const Json& parent, const char* name) const {
  const Json& v = Member(parent, name);
  // The size is tested before the elements, so a shorter list is refused without being indexed.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(name, "must be [x, y]");
  return {v[0].get<float>(), v[1].get<float>()};
}

std::string TuningReader::Text(const Json& parent, const char* name) const {
  const Json& v = Member(parent, name);
  if (!v.is_string()) Fail(name, "must be text");
  return v.get<std::string>();
}

const Json& TuningReader::Object(const Json& parent, const char* name) const {
  const Json& v = Member(parent, name);
  if (!v.is_object()) Fail(name, "must be an object");
  return v;
}

const Json& TuningReader::Array(const Json& parent, const char* name) const {
  const Json& v = Member(parent, name);
  if (!v.is_array()) Fail(name, "must be a list");
  return v;
}

void TuningReader::Fail(const std::string& where, const std::string& rule) const {
  // A typical message reads: fighters.json: "minTimeShoot" must not exceed maxTimeShot.
  throw TuningError(fileName_ + ": \"" + where + "\" " + rule);
}
