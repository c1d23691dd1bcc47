#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ValueFormatError.h"
#include "platform/io/Json.h"

// The list form of stored values: {"Items":[...]}.
template <class T>
struct Wrapper {
  std::vector<T> Items;
};

// Element types provide to_json / from_json for engine::Json, writing their fields in
// declaration order.
class JsonHelper {
 public:
  template <class T>
  static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    Wrapper<T> wrapper{list};
    engine::Json json = engine::Json::object();
    json["Items"] = wrapper.Items;
    return prettyPrint ? engine::ToPrettyJson(json) : engine::ToCompactJson(json);
  }

  // ValueFormatError when the text is not JSON (or past the limits), holds a number no 32-bit
  // field can take, or is not a list of T.
  template <class T>
  static std::vector<T> FromJson(std::string_view json, const engine::JsonLimits& limits = {}) {
    Wrapper<T> wrapper;
    try {
      engine::Json parsed = engine::ParseJson(json, limits);
      RequireFieldSizedNumbers(parsed);
      parsed.at("Items").get_to(wrapper.Items);
    } catch (const std::exception& e) {
      throw ValueFormatError(std::string("not a stored list: ") + e.what());
    }
    return wrapper.Items;
  }

 private:
  // Records hold ints and floats: a number past what they hold would wrap round, or convert
  // with undefined behaviour (2e226 into an int).
  static void RequireFieldSizedNumbers(const engine::Json& json) {
    constexpr double limit = 2147483648.0;
    if (json.is_number()) {
      const bool fits = json.is_number_unsigned() ? json.get<unsigned long long>() < 2147483648ull
                                                  : json.get<double>() > -limit - 1 && json.get<double>() < limit;
      if (!fits) throw ValueFormatError("the number " + json.dump() + " does not fit a 32-bit field");
    }
    if (json.is_structured())
      for (const engine::Json& item : json) RequireFieldSizedNumbers(item);
  }
};
