#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::anim {

// One entry of a table of the names content uses for the values of an enum.
template <class T>
using NamedValue = std::pair<const char*, T>;

// The value of a name, read from data; nullopt for a name not in the table.
template <class T, size_t N>
std::optional<T> FindName(const NamedValue<T> (&table)[N], std::string_view name) {
  for (const auto& [text, value] : table)
    if (name == text) return value;
  return std::nullopt;
}

// Every name, comma separated in table order, for the message about an unknown one.
template <class T, size_t N>
std::string ListNames(const NamedValue<T> (&table)[N]) {
  std::string names;
  for (const auto& [text, value] : table) names += (names.empty() ? "" : ", ") + std::string(text);
  return names;
}

}  // namespace engine::anim
