#pragma once

// Tag names carried by scene objects. Only the two head tags are compared by code.
struct Tags {
  static constexpr const char* ground = "Ground";
  static constexpr const char* player_head = "PlayerHead";    // left fighter of a pair
  static constexpr const char* player_head_2 = "PlayerHead2";  // right fighter of a pair
};
