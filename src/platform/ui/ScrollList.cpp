#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

namespace {

// Below this speed (design pixels per second, a sixth of a pixel a frame) a fling has stopped.
constexpr float kStopSpeed = 10;
// Closer than this to an end (design pixels), content springing back has arrived.
constexpr float kArrived = 0.1f;
// How stiff the edge is under a drag: at an overscroll of a quarter of the list, the rows
// follow the pointer at half speed.
constexpr float kStretchStiffness = 4;

float& Part(Vec2& v, int axis) { return axis ? v.y : v.x; }
float Part(const Vec2& v, int axis) { return axis ? v.y : v.x; }
float& Part(Vec3& v, int axis) { return axis ? v.y : v.x; }
// Made whole rather than written in part: a float stored into a Vec2 read back whole at once
// stalls the load.
Vec2 WithPart(Vec2 v, int axis, float value) { return axis ? Vec2{v.x, value} : Vec2{value, v.y}; }

// A critically damped spring from current to target taking about smoothTime; velocity is
// carried in and out, so a fling past an end runs on a little and comes back without a jolt.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  const float omega = 2 / std::max(1e-4f, smoothTime);
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  const float next = target + (change + temp) * decay;
  // Never past the target: the spring lands instead of swinging to the other side.
  if ((target - current > 0) == (next > target)) {
    velocity = 0;
    return target;
  }
  return next;
}

bool IsBelow(const Object& object, const Object& ancestor) {
  for (const Object* o = object.parent(); o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

void ScrollList::Awake() { RectMask::On(object()); }

int ScrollList::along() const { return settings.axis == ScrollAxis::Vertical ? 1 : 0; }

float ScrollList::direction() const { return settings.axis == ScrollAxis::Vertical ? -1.0f : 1.0f; }

Object& ScrollList::content() {
  if (Object* made = content_.get()) return *made;
  Object& made = scene().CreateObject("Content", &object());
  made.AddComponent<RectTransform>();
  content_ = &made;
  PlaceContent();
  return made;
}

ScrollList::LaidOut ScrollList::Inputs() {
  const uint64_t rows = content().transform().descendantsVersion();  // first: it may make the content
  return {scene().hierarchyVersion(), rows, settings.axis, settings.spacing, settings.padding};
}

void ScrollList::LayoutRows() {
  const int a = along();
  if (laidOut_ != Inputs()) {
    PlaceRows();
    laidOut_ = Inputs();
  }
  const auto frame = WidgetFrame::Of(object());
  viewLength_ = frame ? Part(Vec2{frame->rect.w, frame->rect.h}, a) : 0;
  PlaceContent();
}

void ScrollList::PlaceRows() {
  ++layoutPasses_;
  const int a = along();
  // Rows hang from the start edge: the top (anchor 1) or the left (anchor 0).
  const float start = direction() < 0 ? 1.0f : 0.0f;
  float cursor = settings.padding;
  const std::vector<Row>& rows = Rows();
  for (const Row& row : rows) {
    RectTransform& rt = *row.rect;
    rt.SetAnchorMin(WithPart(rt.anchorMin(), a, start));
    rt.SetAnchorMax(WithPart(rt.anchorMax(), a, start));
    rt.SetPivot(WithPart(rt.pivot(), a, start));
    Vec3 position = row.transform->localPosition();
    const float at = direction() * cursor;
    // Only real moves touch the transform, which others watch.
    if (Part(position, a) != at) {
      Part(position, a) = at;
      row.transform->SetLocalPosition(position);
    }
    cursor += Part(rt.sizeDelta(), a) + settings.spacing;
  }
  contentLength_ = cursor - (rows.empty() ? 0 : settings.spacing) + settings.padding;
}

const std::vector<ScrollList::Row>& ScrollList::Rows() {
  const Object& box = content();
  if (rowsVersion_ == scene().hierarchyVersion()) return rows_;
  rows_.clear();
  for (Object* row : box.children()) {
    if (!row->activeSelf()) continue;
    RectTransform* rt = row->GetComponent<RectTransform>();
    assert(rt && "a scroll list's rows need a RectTransform");
    rows_.push_back({rt, &row->transform()});
  }
  rowsVersion_ = scene().hierarchyVersion();
  return rows_;
}

void ScrollList::PlaceContent() {
  Object* box = content_.get();
  if (!box) return;
  RectTransform* rt = box->GetComponent<RectTransform>();
  assert(rt && "the list's content keeps its RectTransform");
  const int a = along(), across = 1 - a;
  const float start = direction() < 0 ? 1.0f : 0.0f;
  // Spans the list across; as long as the rows along, hanging from the start edge.
  Vec2 anchorMin, anchorMax, pivot, size;
  Part(anchorMax, across) = 1;
  Part(pivot, across) = 0.5f;
  Part(anchorMin, a) = Part(anchorMax, a) = Part(pivot, a) = start;
  Part(size, a) = contentLength_;
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  Vec2 position;
  Part(position, a) = -direction() * offset_;
  if (position != rt->anchoredPosition()) rt->SetAnchoredPosition(position);
}

float ScrollList::maxOffset() const { return std::max(0.0f, contentLength_ - viewLength_); }

float ScrollList::normalizedPosition() const {
  const float most = maxOffset();
  return most > 0 ? std::clamp(offset_ / most, 0.0f, 1.0f) : 0;
}

void ScrollList::SetOffset(float offset) {
  if (offset == offset_) return;
  offset_ = offset;
  PlaceContent();
  onPositionChanged.Invoke(normalizedPosition());
}

void ScrollList::SetNormalizedPosition(float position) {
  LayoutRows();
  velocity_ = 0;
  SetOffset(std::clamp(position, 0.0f, 1.0f) * maxOffset());
}

void ScrollList::ScrollIntoView(const Object& row) {
  if (!content_ || !IsBelow(row, *content_)) return;
  LayoutRows();
  const auto view = WidgetFrame::Of(object());
  const auto target = WidgetFrame::Of(row);
  Affine2D canvasToView;
  if (!view || !target || !view->toCanvas.Invert(canvasToView)) return;
  // The row's extent along the axis in the list's own space, where the list's rect is.
  const int a = along();
  const Affine2D toView = canvasToView * target->toCanvas;
  const Rect& r = target->rect;
  float low = INFINITY, high = -INFINITY;
  for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const float p = Part(toView.Apply(corner), a);
    low = std::min(low, p);
    high = std::max(high, p);
  }
  const Vec2 viewStart{view->rect.x, view->rect.y};
  const float viewLow = Part(viewStart, a), viewHigh = viewLow + viewLength_;
  // How far the row must move along the axis: at least up to the low edge, at most to the
  // high one; a row longer than the list lines up with the start edge.
  const float leastMove = viewLow - low, mostMove = viewHigh - high;
  float move = direction() < 0 ? mostMove : leastMove;
  if (leastMove <= mostMove) move = std::clamp(0.0f, leastMove, mostMove);
  velocity_ = 0;
  SetOffset(std::clamp(offset_ - direction() * move, 0.0f, maxOffset()));
}

bool ScrollList::isMoving() const { return dragging_ || velocity_ != 0 || offset_ < 0 || offset_ > maxOffset(); }

void ScrollList::OnDragBegin(const PointerInfo&) {
  LayoutRows();
  dragging_ = true;
  velocity_ = 0;
  dragPending_ = 0;
}

void ScrollList::OnDrag(const PointerInfo& info) {
  if (!dragging_) return;
  float delta = -direction() * Part(info.canvasDelta, along());
  const float most = maxOffset();
  const float over = offset_ < 0 ? -offset_ : std::max(0.0f, offset_ - most);
  const bool outward = (offset_ <= 0 && delta < 0) || (offset_ >= most && delta > 0);
  if (outward && viewLength_ > 0) delta *= viewLength_ / (viewLength_ + kStretchStiffness * over);
  dragPending_ += delta;
  SetOffset(offset_ + delta);
}

void ScrollList::OnDragEnd(const PointerInfo&) { dragging_ = false; }

void ScrollList::OnScroll(const PointerInfo&, Vec2 amount) {
  LayoutRows();
  // The stronger axis wins, so a sideways wheel still scrolls a vertical list; wheel up
  // (away from the player) goes back towards the start.
  const float notches = std::fabs(amount.x) > std::fabs(amount.y) ? amount.x : -amount.y;
  velocity_ = 0;
  SetOffset(std::clamp(offset_ + notches * settings.wheelStep, 0.0f, maxOffset()));
}

void ScrollList::LateUpdate() {
  LayoutRows();
  const float dt = static_cast<float>(scene().clock().unscaledDeltaTime());
  if (dragging_) {
    // Speed follows the recent drag, smoothed over a few frames.
    if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * (dragPending_ / dt);
    dragPending_ = 0;
    return;
  }
  if (dt <= 0) return;
  const float end = std::clamp(offset_, 0.0f, maxOffset());
  if (offset_ != end) {
    float next = SmoothDamp(offset_, end, velocity_, settings.elasticity, dt);
    if (std::fabs(next - end) < kArrived) {
      next = end;
      velocity_ = 0;
    }
    return SetOffset(next);
  }
  if (velocity_ == 0) return;
  velocity_ *= std::pow(settings.decelerationRate, dt);
  if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
  SetOffset(offset_ + velocity_ * dt);
}

}  // namespace engine::ui
