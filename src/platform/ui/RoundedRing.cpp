#include "platform/ui/RoundedRing.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

namespace engine::ui {

void DrawRoundedRing(Renderer& renderer, Rect outer, float thickness, float radius, Color color) {
  // On whole pixels, so the corner rows neither overlap nor leave gaps.
  outer = {std::round(outer.x), std::round(outer.y), std::round(outer.w), std::round(outer.h)};
  const float t = std::min(thickness, std::min(outer.w, outer.h) / 2);
  if (t <= 0) return;
  const float r = std::clamp(radius, t, std::min(outer.w, outer.h) / 2);
  const float inner = r - t;
  const float left = outer.x, top = outer.y, right = outer.x + outer.w, bottom = outer.y + outer.h;
  renderer.FillRect({left + r, top, outer.w - 2 * r, t}, color);
  renderer.FillRect({left + r, bottom - t, outer.w - 2 * r, t}, color);
  renderer.FillRect({left, top + r, t, outer.h - 2 * r}, color);
  renderer.FillRect({right - t, top + r, t, outer.h - 2 * r}, color);
  // One pixel row at a time: the span between the outer and the inner circle, mirrored to all
  // four corners.
  for (float row = 0; row < r; row += 1) {
    const float height = std::min(1.0f, r - row);
    const float fromCentre = r - (row + height / 2);
    const float outerHalf = std::sqrt(std::max(0.0f, r * r - fromCentre * fromCentre));
    const float innerHalf = fromCentre < inner ? std::sqrt(inner * inner - fromCentre * fromCentre) : 0;
    const float span = outerHalf - innerHalf;
    const float leftX = left + r - outerHalf, rightX = right - r + innerHalf;
    const float topY = top + row, bottomY = bottom - row - height;
    renderer.FillRect({leftX, topY, span, height}, color);
    renderer.FillRect({rightX, topY, span, height}, color);
    renderer.FillRect({leftX, bottomY, span, height}, color);
    renderer.FillRect({rightX, bottomY, span, height}, color);
  }
}

}  // namespace engine::ui
