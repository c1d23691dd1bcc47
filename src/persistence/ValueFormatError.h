#pragma once
#include <stdexcept>

// A stored value whose text is not what its kind needs: not a number, not the expected JSON.
class ValueFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
