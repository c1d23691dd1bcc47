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

// Children are drawn after (over) their parent, later siblings over earlier ones, so the
// top-most hit is found by walking that order backwards.
Object* RaycastTree(const Object& object, const WidgetFrame& frame, Vec2 canvasPoint) {
  if (!object.activeInHierarchy()) return nullptr;
  if (RectMask::Clips(object) && !frame.CanvasBounds().Contains(canvasPoint)) return nullptr;
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (!IsOwnLayer(**it))
      if (Object* hit = RaycastTree(**it, frame.Child(**it), canvasPoint)) return hit;
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->enabled() && graphic->raycastTarget && frame.ContainsCanvasPoint(canvasPoint))
      return const_cast<Object*>(&object);
  }
  return nullptr;
}

}  // namespace

Vec2 Canvas::outputSize() const {
  if (const auto* render = scene().GetService<RenderSystem>()) return render->renderer().outputSize();
  return settings_.designSize;
}

Object* Canvas::Raycast(Vec2 screenPoint) const {
  const CanvasFit canvasFit = fit();
  const Vec2 canvasPoint = canvasFit.ScreenToCanvas(screenPoint);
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
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->enabled()) continue;
    if (!quadReady) {
      quad = ScreenQuad::From(frame, fit);
      quadReady = true;
    }
    graphic->Draw(renderer, quad);
  }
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
