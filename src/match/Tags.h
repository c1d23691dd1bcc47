#pragma once

// Tag names carried by scene objects.
struct Tags {
  static constexpr const char* ground = "Ground";  // floors, bumps and ledges
  static constexpr const char* wall = "Wall";      // walls, dividers and the ceiling
  static constexpr const char* player_head = "PlayerHead";    // left fighter of a pair
  static constexpr const char* player_head_2 = "PlayerHead2";  // right fighter of a pair
};
