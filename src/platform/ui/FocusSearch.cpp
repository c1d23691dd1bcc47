/*
 * Chooses the next widget for a directional move and puts widgets into reading order. Both work on
 * the centres of the candidates' screen rects, with y growing downwards.
 */
#include "platform/ui/FocusSearch.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Selectable* FindInDirection(const std::vector<FocusCandidate>& candidates, const FocusCandidate& from,
                            MoveDirection direction) {
  const Vec2 step = ScreenStep(direction);
  const Vec2 origin = from.center();
  Selectable* best = nullptr;
  float bestCost = 0;
  for (const FocusCandidate& c : candidates) {
    if (c.selectable == from.selectable) continue;
    const Vec2 d = c.center() - origin;
    const float along = d.x * step.x + d.y * step.y;
    // A pixel of slack keeps widgets in the same row or column out of up and down (or left and right).
    if (along <= 1) continue;
    const float across = std::fabs(d.x * step.y - d.y * step.x);
    // Sideways distance counts double, so a widget straight ahead beats a nearer one off to the
    // side. With step (1, 0), an offset of (100, 30) costs 100 + 2 * 30 = 160 and loses to (150,
    // 0), which costs 150. On a tie the earlier candidate stays.
    const float cost = along + 2 * across;
    if (!best || cost < bestCost) {
      best = c.selectable;
      bestCost = cost;
    }
  }
  // Null when nothing lies more than a pixel ahead; the search does not wrap round.
  return best;
}

void SortInReadingOrder(std::vector<FocusCandidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const FocusCandidate& a, const FocusCandidate& b) { return a.center().y < b.center().y; });
  auto row = candidates.begin();
  while (row != candidates.end()) {
    // The topmost remaining widget defines the row. If it starts at y 100 and is 40 high, a centre
    // at 135 joins the row and one at 150 begins the next. Being sorted by y already, a row's
    // members are adjacent.
    const float rowBottom = row->screen.y + row->screen.h;
    const auto rowEnd = std::find_if(row, candidates.end(), [rowBottom](const FocusCandidate& c) {
      return c.center().y > rowBottom;
    });
    std::stable_sort(row, rowEnd,
                     [](const FocusCandidate& a, const FocusCandidate& b) { return a.center().x < b.center().x; });
    row = rowEnd;
  }
}

}  // namespace engine::ui
