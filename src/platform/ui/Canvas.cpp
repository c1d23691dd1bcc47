/*
 * Draws a widget tree in screen space and finds the widget under a point. Both jobs fit the design
 * rect to the output, refresh the shared tree_ against the root rect and then recurse from node 0,
 * working out each child's frame from its parent's. Drawing goes parent first, hit testing in
 * reverse, so the widget seen on top is the one hit. Enabling registers the canvas with the render
 * system and UiInput; disabling takes it out of both.
 */
#include "platform/ui/Canvas.h"

#include <cassert>
#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/ClipScope.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RoundedRing.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

Vec2 Canvas::outputSize() const {
  // render_ is set while the canvas is enabled; at other times the service is looked up on each
  // call.
  if (const auto* render = render_ ? render_ : scene().GetService<RenderSystem>()) return render->renderer().outputSize();
  return settings_.designSize;
}

// Starts at the parent, so a canvas never finds itself. The nearest canvas above is returned, and
// it may in turn defer to its own outer one.
const Canvas* Canvas::Outer() const {
  if (!settings_.outerDesign) return nullptr;
  for (const Object* o = object().parent(); o; o = o->parent())
    if (const auto* outer = o->GetComponent<Canvas>()) return outer;
  return nullptr;
}

Object* Canvas::Raycast(Vec2 screenPoint) const {
  const CanvasFit canvasFit = fit();
  const Vec2 canvasPoint = canvasFit.ScreenToCanvas(screenPoint);
  if (!object().activeInHierarchy()) return nullptr;
  const WidgetFrame root = WidgetFrame::OfCanvas(const_cast<Canvas&>(*this), canvasFit);
  // Must come before the walk, which reads nodes and placements by index from tree_.
  tree_.Refresh(object(), root.rect);
  return const_cast<Object*>(RaycastTree(0, root, canvasPoint));
}

// Children are drawn after (over) their parent, later siblings over earlier ones, so the
// top-most hit is found by walking that order backwards. A mask the point is outside of takes
// its whole tree out, and so does a tree whose graphics all lie clear of the point (most rows
// of a list): their frames are never worked out.
const Object* Canvas::RaycastTree(uint32_t index, const WidgetFrame& frame, Vec2 canvasPoint) const {
  const WidgetTree::Node& node = tree_.node(index);
  if (node.clips && !frame.CanvasBounds().Contains(canvasPoint)) return nullptr;
  const auto children = tree_.children(node);
  if (!children.empty()) {
    // Under a widget scaled to 0 nothing can be hit either, but there the exact test says so.
    const std::optional<Vec2> local = frame.CanvasToLocal(canvasPoint);
    // The point is converted to this node's local space once, then tested cheaply against each
    // child before a child's frame is computed.
    const std::optional<WidgetTree::Probe> probe = local ? std::optional(WidgetTree::Probe::At(*local)) : std::nullopt;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (probe && !WidgetTree::MayReach(*child, *probe)) continue;
      const WidgetTree::Node& childNode = tree_.node(child->index);
      // Labels and other leaves that take no pointer.
      if (childNode.childCount == 0 && !tree_.IsRaycastTarget(childNode)) continue;
      if (const Object* hit = RaycastTree(child->index, frame.Child(tree_.placement(child->index)), canvasPoint))
        return hit;
    }
  }
  // Reached when no child was hit, so a parent takes the pointer just where its children leave it
  // free.
  return tree_.IsRaycastTarget(node) && frame.ContainsCanvasPoint(canvasPoint) ? node.object : nullptr;
}

void Canvas::OnEnable() {
  render_ = scene().GetService<RenderSystem>();
  if (render_) render_->AddScreenLayer(this);
  UiInput::Of(scene()).AddCanvas(this);
}

void Canvas::OnDisable() {
  if (render_) render_->RemoveScreenLayer(this);
  // Dropped so that outputSize() goes back to looking the service up and no stale pointer is kept.
  render_ = nullptr;
  if (auto* input = scene().GetService<UiInput>()) input->RemoveCanvas(this);
}

void Canvas::DrawScreen(Renderer& renderer) {
  if (!isActiveAndEnabled()) return;
  const CanvasFit canvasFit = FitFor(renderer.outputSize());
  const Selectable* focused = FocusedHere();
  // Set afresh on each draw, before DrawTree and DrawFocusFrame, which both read it.
  lifted_ = focused ? &focused->object() : nullptr;
  const WidgetFrame root = WidgetFrame::OfCanvas(*this, canvasFit);
  tree_.Refresh(object(), root.rect);
  const uint64_t version = scene().hierarchyVersion();
  DrawTree(renderer, 0, root, canvasFit);
  // The nodes hold the components they were made from.
  assert(scene().hierarchyVersion() == version && "drawing must not change the hierarchy");
  DrawFocusFrame(renderer, canvasFit);
}

void Canvas::DrawTree(Renderer& renderer, uint32_t index, const WidgetFrame& laidOut, const CanvasFit& fit) {
  const WidgetTree::Node& node = tree_.node(index);
  // Children take their frames from this one, so the lift enlarges the focused widget's whole
  // subtree. RaycastTree uses the laid-out frames, so the hit area does not grow.
  const WidgetFrame frame = node.object == lifted_ ? laidOut.ScaledAboutCenter(settings_.focusRing.lift) : laidOut;
  // Lives until the function returns, so the clip covers the node's own graphics and all its
  // descendants.
  std::optional<ClipScope> clip;
  if (node.clips) {
    clip.emplace(renderer, fit.ScreenRect(frame.CanvasBounds()));
    if (clip->empty()) return;
  }
  if (node.graphicsCount > 0) {
    const ScreenQuad quad = ScreenQuad::From(frame, fit);
    for (Graphic* graphic : tree_.graphics(node)) graphic->Draw(renderer, quad);
  }
  for (const WidgetTree::Child& child : tree_.children(node))
    DrawTree(renderer, child.index, frame.Child(tree_.placement(child.index)), fit);
}

// A focused widget may sit on another canvas; comparing the frame's canvas keeps this one from
// lifting it or drawing a ring for it.
const Selectable* Canvas::FocusedHere() const {
  const auto* input = scene().GetService<UiInput>();
  const Selectable* focused = input ? input->focused() : nullptr;
  if (!focused || !focused->object().activeInHierarchy()) return nullptr;
  const auto frame = WidgetFrame::Of(focused->object());
  return frame && frame->canvas == this ? focused : nullptr;
}

void Canvas::DrawFocusFrame(Renderer& renderer, const CanvasFit& fit) {
  if (!lifted_) return;
  const FocusRingStyle& style = settings_.focusRing;
  // The frame can be dereferenced because FocusedHere obtained one for this widget earlier in the
  // same DrawScreen. The same lift is applied as in DrawTree, so the ring fits the enlarged
  // widget.
  const Rect bounds = WidgetFrame::Of(*lifted_)->ScaledAboutCenter(style.lift).CanvasBounds();
  const float outline = style.outline * fit.scale, width = style.width * fit.scale;
  // Distance from the widget to the ring's outer edge: with the default style at scale 1, 3 + 2 *
  // 2 + 4 = 11 pixels on each side.
  const float out = style.gap * fit.scale + 2 * outline + width;
  // Canvas y points up, so the top edge is y + h.
  const Vec2 topLeft = fit.CanvasToScreen({bounds.x, bounds.y + bounds.h});
  const Rect ring{topLeft.x - out, topLeft.y - out, bounds.w * fit.scale + 2 * out, bounds.h * fit.scale + 2 * out};
  const float radius = style.cornerRadius * fit.scale;
  // The dark ring is drawn at full thickness and the light one over its middle. With the defaults
  // at scale 1 the dark ring is 8 pixels thick; the light one, 4 thick and inset by 2, leaves 2
  // dark pixels on either side. Its radius shrinks by the same inset, from 18 to 16, to keep the
  // corners concentric.
  DrawRoundedRing(renderer, ring, 2 * outline + width, radius, style.outlineColor);
  const Rect light{ring.x + outline, ring.y + outline, ring.w - 2 * outline, ring.h - 2 * outline};
  DrawRoundedRing(renderer, light, width, radius - outline, style.color);
}

}  // namespace engine::ui
