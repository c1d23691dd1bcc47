#pragma once
#include <cmath>

#include "platform/core/Math.h"

namespace engine::ui {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Widgets compose one per level of
// the hierarchy to go from their own rect to the canvas and back.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, counter-clockwise), then translate.
  static Affine2D TRS(Vec2 translation, float degrees, Vec2 scale) {
    // Most widgets are upright: no sine and cosine for them at every level of every tree walk.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const float r = degrees * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This map after `inner`: (this * inner)(p) = this(inner(p)).
  Affine2D operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
            a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  bool IsTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
  // The inverse; a collapsed map (a widget scaled to 0) has none and maps nothing back.
  bool Invert(Affine2D& out) const {
    const float det = determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1 / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
  // Length of the mapped x and y axes and the angle of the mapped x axis (degrees).
  Vec2 axisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  float angle() const { return std::atan2(b, a) * kRadToDeg; }
};

}  // namespace engine::ui
