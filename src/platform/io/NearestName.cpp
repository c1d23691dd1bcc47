#include "platform/io/NearestName.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits from a to b, counting a swap of two neighbours as one (case is no edit at all).
size_t Edits(std::string_view a, std::string_view b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t change = Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) && Folded(a[i - 2]) == Folded(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> NearestName(std::string_view typed, const std::vector<std::string>& known) {
  // A long made-up key would cost a large table for nothing: no name is that long.
  constexpr size_t kLongestName = 64;
  if (typed.empty() || typed.size() > kLongestName) return std::nullopt;
  const std::string* nearest = nullptr;
  size_t fewest = 0;
  for (const std::string& name : known) {
    const size_t edits = Edits(typed, name);
    if (!nearest || edits < fewest) nearest = &name, fewest = edits;
  }
  // Up to one edit in three letters, and always one.
  const size_t allowed = std::max<size_t>(1, std::min(typed.size(), nearest ? nearest->size() : 0) / 3);
  if (!nearest || fewest > allowed) return std::nullopt;
  return *nearest;
}

}  // namespace engine
