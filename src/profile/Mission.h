#pragma once
#include "platform/io/Json.h"

// One of today's missions; id = position in the mission catalog.
struct Mission {
  int id = 0;
  int curValue = 0;      // 0 up to the catalog's target, never above
  bool claimed = false;  // coin reward taken
  bool claimed2 = false; // diamond reward taken

  friend bool operator==(const Mission&, const Mission&) = default;
};

inline void to_json(engine::Json& json, const Mission& m) {
  json["id"] = m.id;
  json["curValue"] = m.curValue;
  json["claimed"] = m.claimed;
  json["claimed2"] = m.claimed2;
}

inline void from_json(const engine::Json& json, Mission& m) {
  json.at("id").get_to(m.id);
  json.at("curValue").get_to(m.curValue);
  json.at("claimed").get_to(m.claimed);
  json.at("claimed2").get_to(m.claimed2);
}
