#pragma once
#include <string>
#include <vector>

#include "profile/Cost.h"

// Sprites are art paths under content/art, resolved by the sprite cache.
struct CharacterInformation {
  int id = 0;  // = position in the catalog
  std::string characterName;
  Cost cost = Cost::Coin;
  int price = 0;  // coins, diamonds or videos by cost; a Coin character at 0 is in no shop tab
  std::string shopImage;
  std::vector<std::string> sprites;  // skin: sprite i goes on the fighter's renderer i
};

// Shop order; the first row is owned by every player from the start.
struct CharacterData {
  std::vector<CharacterInformation> characterData;
};
