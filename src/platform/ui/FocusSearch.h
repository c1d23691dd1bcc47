#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/MoveDirection.h"

namespace engine::ui {

class Selectable;

// A widget the focus may move to, with its bounds in output pixels (top-left origin).
struct FocusCandidate {
  Selectable* selectable = nullptr;
  Rect screen;
  Vec2 center() const { return {screen.x + screen.w / 2, screen.y + screen.h / 2}; }
};

// The candidate the focus goes to from `from` when the player presses `direction`: the nearest
// one whose centre lies that way, a step sideways weighing twice a step along; nullptr when
// there is none that way.
Selectable* FindInDirection(const std::vector<FocusCandidate>& candidates, const FocusCandidate& from,
                            MoveDirection direction);

// Puts the candidates in reading order, as Tab walks them: rows from top to bottom, each from
// left to right. A widget whose centre lies within the height of a row's top-most widget joins
// that row, so a row of slightly uneven widgets still reads as one.
void SortInReadingOrder(std::vector<FocusCandidate>& candidates);

}  // namespace engine::ui
