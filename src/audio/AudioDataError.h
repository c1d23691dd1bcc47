#pragma once
#include <stdexcept>

// The sound table file breaks a rule; the message names the file, the row and the rule.
class AudioDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
