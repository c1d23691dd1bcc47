/*
 * Loads the whole file once in the constructor and then answers lookups from root_. The row
 * accessors go through Member, which proves that the row is an object and has the member, and then
 * test the type themselves. List, Array and Member return references into the parsed data, so a
 * reader must outlive whatever was taken from it by reference.
 */
#include "scene/CatalogsReader.h"

#include <limits>

#include "scene/CatalogsError.h"
#include "platform/io/Files.h"

CatalogsReader::CatalogsReader(const std::string& directory, std::string fileName)
    : fileName_(std::move(fileName)) {
  try {
    // The parameter has been moved from by now, so the name is read from fileName_.
    root_ = engine::ReadJsonFile(engine::Files::Join(directory, fileName_));
  } catch (const std::exception& e) {
    Fail(std::string("cannot be read: ") + e.what());
  }
  // Stands outside the try block, since the catch would take this error too and report it as a
  // file that cannot be read.
  if (!root_.is_object()) Fail("must hold one JSON object");
}

void CatalogsReader::Fail(const std::string& rule) const {
  throw CatalogsError(fileName_ + ": " + rule);
}

// Rows count from 0, as ids do.
void CatalogsReader::FailRow(size_t row, const std::string& rule) const {
  throw CatalogsError(fileName_ + ", row " + std::to_string(row) + ": " + rule);
}

const engine::Json& CatalogsReader::List(const char* member) const {
  auto it = root_.find(member);
  if (it == root_.end() || !it->is_array()) Fail(std::string("needs a list \"") + member + "\"");
  return *it;
}

const engine::Json& CatalogsReader::Member(const engine::Json& row, size_t index,
                                           const char* member) const {
  if (!row.is_object()) FailRow(index, "must be a JSON object");
  auto it = row.find(member);
  if (it == row.end()) FailRow(index, std::string("needs \"") + member + "\"");
  return *it;
}

// A value of 3000000000 is held unsigned, exceeds 2147483647 and is refused; -5 takes the signed
// branch and passes; 2.0 is a floating-point number and fails both tests.
int CatalogsReader::Int(const engine::Json& row, size_t index, const char* member) const {
  const engine::Json& value = Member(row, index, member);
  // Past the signed 64-bit range the reader holds an unsigned value, which would wrap negative.
  const bool fits = value.is_number_unsigned()
                        ? value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                        : value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                              value.get<long long>() <= std::numeric_limits<int>::max();
  if (!fits)
    FailRow(index, std::string("\"") + member + "\" must be a 32-bit integer");
  return value.get<int>();
}

void CatalogsReader::RequirePositionId(const engine::Json& row, size_t index,
                                       const char* member) const {
  int id = Int(row, index, member);
  // The sign is tested before the cast, so a negative id never becomes a huge unsigned one.
  if (id < 0 || static_cast<size_t>(id) != index)
    FailRow(index, std::string("\"") + member + "\" must equal the row's position " +
                       std::to_string(index) + ", found " + std::to_string(id));
}

// An empty text passes; callers that need content test for it.
std::string CatalogsReader::Text(const engine::Json& row, size_t index, const char* member) const {
  const engine::Json& value = Member(row, index, member);
  if (!value.is_string()) FailRow(index, std::string("\"") + member + "\" must be a text");
  return value.get<std::string>();
}

const engine::Json& CatalogsReader::Array(const engine::Json& row, size_t index,
                                          const char* member) const {
  const engine::Json& value = Member(row, index, member);
  if (!value.is_array()) FailRow(index, std::string("\"") + member + "\" must be a list");
  return value;
}

// An empty list passes too, so a minimum length is the caller's check.
std::vector<std::string> CatalogsReader::Texts(const engine::Json& row, size_t index,
                                               const char* member) const {
  std::vector<std::string> texts;
  for (const engine::Json& item : Array(row, index, member)) {
    if (!item.is_string()) FailRow(index, std::string("\"") + member + "\" must hold texts only");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}
