#include "platform/ui/Canvas.h"

#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/ClipScope.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RoundedRing.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

namespace {

// A canvas further down the tree draws and takes pointers as a layer of its own.
bool IsOwnLayer(const Object& child) { return child.GetComponent<Canvas>() != nullptr; }

bool IsRaycastTarget(const Object& object) {
  bool target = false;
  object.ForEachComponent<Graphic>([&target](const Graphic& g) { target = target || (g.enabled() && g.raycastTarget); });
  return target;
}

// Children are drawn after (over) their parent, later siblings over earlier ones, so the
// top-most hit is found by walking that order backwards. Hidden objects, and labels and other
// leaves that take no pointer, are passed by before their frames are worked out.
Object* RaycastTree(const Object& object, const WidgetFrame& frame, Vec2 canvasPoint) {
  if (RectMask::Clips(object) && !frame.CanvasBounds().Contains(canvasPoint)) return nullptr;
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Object& child = **it;
    if (!child.activeInHierarchy() || IsOwnLayer(child)) continue;
    if (child.children().empty() && !IsRaycastTarget(child)) continue;
    if (Object* hit = RaycastTree(child, frame.Child(child), canvasPoint)) return hit;
  }
  return IsRaycastTarget(object) && frame.ContainsCanvasPoint(canvasPoint) ? const_cast<Object*>(&object) : nullptr;
}

}  // namespace

Vec2 Canvas::outputSize() const {
  if (const auto* render = scene().GetService<RenderSystem>()) return render->renderer().outputSize();
  return settings_.designSize;
}

Object* Canvas::Raycast(Vec2 screenPoint) const {
  const CanvasFit canvasFit = fit();
  const Vec2 canvasPoint = canvasFit.ScreenToCanvas(screenPoint);
  if (!object().activeInHierarchy()) return nullptr;
  return RaycastTree(object(), WidgetFrame::OfCanvas(const_cast<Canvas&>(*this), canvasFit), canvasPoint);
}

void Canvas::OnEnable() {
  if (auto* render = scene().GetService<RenderSystem>()) render->AddScreenLayer(this);
  UiInput::Of(scene()).AddCanvas(this);
}

void Canvas::OnDisable() {
  if (auto* render = scene().GetService<RenderSystem>()) render->RemoveScreenLayer(this);
  if (auto* input = scene().GetService<UiInput>()) input->RemoveCanvas(this);
}

void Canvas::DrawScreen(Renderer& renderer) {
  if (!isActiveAndEnabled()) return;
  const CanvasFit canvasFit = FitFor(renderer.outputSize());
  const Selectable* focused = FocusedHere();
  lifted_ = focused ? &focused->object() : nullptr;
  DrawTree(renderer, object(), WidgetFrame::OfCanvas(*this, canvasFit), canvasFit);
  DrawFocusFrame(renderer, canvasFit);
}

void Canvas::DrawTree(Renderer& renderer, const Object& object, const WidgetFrame& laidOut, const CanvasFit& fit) {
  if (!object.activeInHierarchy()) return;
  const WidgetFrame frame = &object == lifted_ ? laidOut.ScaledAboutCenter(settings_.focusLift) : laidOut;
  std::optional<ClipScope> clip;
  if (RectMask::Clips(object)) {
    clip.emplace(renderer, fit.ScreenRect(frame.CanvasBounds()));
    if (clip->empty()) return;
  }
  bool quadReady = false;
  ScreenQuad quad;
  object.ForEachComponent<Graphic>([&](Graphic& graphic) {
    if (!graphic.enabled()) return;
    if (!quadReady) {
      quad = ScreenQuad::From(frame, fit);
      quadReady = true;
    }
    graphic.Draw(renderer, quad);
  });
  for (const Object* child : object.children())
    if (!IsOwnLayer(*child)) DrawTree(renderer, *child, frame.Child(*child), fit);
}

const Selectable* Canvas::FocusedHere() const {
  const auto* input = scene().GetService<UiInput>();
  const Selectable* focused = input ? input->focused() : nullptr;
  if (!focused || !focused->object().activeInHierarchy()) return nullptr;
  const auto frame = WidgetFrame::Of(focused->object());
  return frame && frame->canvas == this ? focused : nullptr;
}

void Canvas::DrawFocusFrame(Renderer& renderer, const CanvasFit& fit) {
  if (!lifted_) return;
  const Rect bounds = WidgetFrame::Of(*lifted_)->ScaledAboutCenter(settings_.focusLift).CanvasBounds();
  const float out = (settings_.focusFrameGap + settings_.focusFrameWidth) * fit.scale;
  const Vec2 topLeft = fit.CanvasToScreen({bounds.x, bounds.y + bounds.h});
  const Rect ring{topLeft.x - out, topLeft.y - out, bounds.w * fit.scale + 2 * out, bounds.h * fit.scale + 2 * out};
  DrawRoundedRing(renderer, ring, settings_.focusFrameWidth * fit.scale, settings_.focusCornerRadius * fit.scale,
                  settings_.focusColor);
}

}  // namespace engine::ui
