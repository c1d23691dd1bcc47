#pragma once
#include "platform/io/Json.h"

// The player's state of one catalog character; position in the list = catalog id.
struct Character {
  int id = 0;
  int videoValue = 0;  // rewarded videos watched towards a character sold for videos
  bool unlocked = false;

  friend bool operator==(const Character&, const Character&) = default;
};

// Members in declaration order: the stored form depends on it.
inline void to_json(engine::Json& json, const Character& c) {
  json["id"] = c.id;
  json["videoValue"] = c.videoValue;
  json["unlocked"] = c.unlocked;
}

inline void from_json(const engine::Json& json, Character& c) {
  json.at("id").get_to(c.id);
  json.at("videoValue").get_to(c.videoValue);
  json.at("unlocked").get_to(c.unlocked);
}
