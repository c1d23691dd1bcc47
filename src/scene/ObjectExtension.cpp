/*
 * Formats a float as text with one decimal.
 */
#include "scene/ObjectExtension.h"

#include <cstdio>

std::string ObjectExtension::GetFloatWithOneBehind(float value) {
  // The longest finite float takes 42 characters plus the terminator.
  char text[48];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}
