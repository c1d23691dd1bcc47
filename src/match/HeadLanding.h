#pragma once

class Ground;
class PlayObject;
class Player;

// A head's first touch of a floor piece, as the floor hands it to the match: which head it is
// (by its tag), the fighter on it and the pair above it, when the head has them.
struct HeadLanding {
  Ground& floor;  // the piece touched: a fallen fighter's removal runs on it
  bool leftHead;  // "PlayerHead", the left fighter of its pair; otherwise "PlayerHead2"
  Player* fighter;
  PlayObject* pair;
};
