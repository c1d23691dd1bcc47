#pragma once
#include <stdexcept>
#include <string>

// A content file that breaks a shape or position rule. The message names the file, the row
// and the rule; the game cannot start with it.
class CatalogsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
