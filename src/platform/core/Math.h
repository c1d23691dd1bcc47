/*
 * Plain float value types for positions, rectangles and colours, with two degree factors and an
 * angle helper, all defined in the header. Binary operators return a new value and the compound
 * ones change the left side in place. Equality compares the floats exactly, with no tolerance, so
 * values reached by different arithmetic may differ.
 */
#pragma once
// Small value types shared by every engine module.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed wherever a Vec3 is taken; z is then 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
};

// Channels are floats where 1 is full; a default Color is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // 0xRRGGBB with an optional alpha.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // Each byte is shifted down, masked and divided by 255: 0xff8000 gives r = 1, g = 128/255
    // (about 0.502) and b = 0. Bits above the lowest 24 are dropped, so alpha comes only from the
    // second argument.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // The near edges are inside and the far ones outside, so a point on the border of two adjoining
  // rects belongs to one of them.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  // The overlap of two rects; empty when they do not meet.
  constexpr Rect Intersection(const Rect& o) const {
    // Takes the larger near edge and the smaller far edge. Spans 0..10 and 6..16 give 6..10, width
    // 4; spans 0..10 and 20..30 give left 20, right 10, and the width becomes 0 instead of -10.
    const float left = x > o.x ? x : o.x, top = y > o.y ? y : o.y;
    const float right = x + w < o.x + o.w ? x + w : o.x + o.w, bottom = y + h < o.y + o.h ? y + h : o.y + o.h;
    return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
  }
  constexpr bool operator==(const Rect&) const = default;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// An angle in degrees brought into [0, 360), the way transforms report rotation.
inline float NormalizeDegrees(float degrees) {
  if (degrees >= 0 && degrees < 360.0f) return degrees;  // the common case, without a division
  // fmod keeps the sign of its input: 725 gives 5, while -90 stays -90 and needs the added turn to
  // become 270.
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle such as -1e-9 rounds to exactly 360 when the turn is added, which lies
  // outside the range, so it becomes 0.
  return a >= 360.0f ? 0.0f : a;
}

}  // namespace engine
