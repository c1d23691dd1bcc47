#pragma once
#include <cmath>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/ScreenLayer.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/WidgetFrame.h"
#include "platform/ui/WidgetTree.h"

namespace engine {
class Object;
class RenderSystem;
}

namespace engine::ui {

class Selectable;

// The ring around the widget that keys and pads focus: a light band between two dark ones, so
// it stands out from light and dark backgrounds alike. Lengths in design pixels.
struct FocusRingStyle {
  Color color = Color::Hex(0xffd23f);         // the light band
  Color outlineColor = Color::Hex(0x2a1f3d);  // the dark bands, outside and inside it
  float width = 4;          // of the light band
  float outline = 2;        // of each dark band
  float gap = 3;            // between the widget and the ring
  float cornerRadius = 18;  // of the ring's outer edge
  float lift = 1.05f;       // the focused widget is drawn this much larger
};

struct CanvasSettings {
  Vec2 designSize{1280, 720};  // design pixels the widget tree is laid out in
  // The design of an output taller than wide, when set: a phone held upright gets a narrow,
  // tall canvas, so the widgets grow to a finger's size instead of shrinking to the width.
  Vec2 portraitDesignSize{};
  // Lays out in the designs of the canvas whose tree it sits in, when there is one (a popup
  // turns with the screen it pops over).
  bool outerDesign = false;
  CanvasFit::Mode fitMode = CanvasFit::Mode::Letterbox;  // bars, or a rect that reaches the edges
  int order = 0;               // higher canvases draw later and take pointers first
  bool modal = false;          // while active, widgets of lower canvases get no input
  FocusRingStyle focusRing;
};

// The root of a widget tree, drawn in screen space over the world. Its design rect is fitted
// to the renderer's output with one uniform scale (see CanvasFit for the modes), computed afresh
// from the output size whenever it is asked for, so a resized window is followed at once. While
// active it is a screen layer of the scene's RenderSystem and takes input through the scene's
// UiInput. Its children draw in hierarchy order (a parent before its children, siblings in
// order); inactive objects do not. A canvas inside another's tree is a layer of its own: it
// draws and takes pointers by its own order and modality, and the outer canvas skips it.
//
//   Object& root = scene.CreateObject("Menu");
//   root.AddComponent<ui::Canvas>();
//   Object& play = scene.CreateObject("Play", &root);
//   play.AddComponent<ui::RectTransform>().SetFixed({0.5f, 0}, {300, 90}, {0, 120});
//   play.AddComponent<ui::Image>(sprites.Load("ui/play.svg"));
//   play.AddComponent<ui::Button>().onClick.AddListener([] { ... });
class Canvas : public Component, public ScreenLayer {
 public:
  explicit Canvas(CanvasSettings settings = {}) : settings_(settings) {}

  const CanvasSettings& settings() const { return settings_; }
  void SetOrder(int order) { settings_.order = order; }
  void SetModal(bool modal) { settings_.modal = modal; }

  void SetFitMode(CanvasFit::Mode mode) { settings_.fitMode = mode; }

  // The renderer's output size, or the design size when the scene draws nothing.
  Vec2 outputSize() const;
  CanvasFit fit() const { return FitFor(outputSize()); }
  CanvasFit FitFor(Vec2 outputSize) const {
    // Asked several times a frame (each hit test, each list's layout) for the same output.
    if (outputSize != fitOutput_ || settings_.fitMode != fitMode_) {
      fit_ = CanvasFit::For(DesignFor(outputSize), outputSize, settings_.fitMode);
      fitOutput_ = outputSize;
      fitMode_ = settings_.fitMode;
    }
    return fit_;
  }

  Vec2 DesignFor(Vec2 outputSize) const {
    if (const Canvas* outer = Outer()) return outer->DesignFor(outputSize);
    return IsPortrait(outputSize) ? settings_.portraitDesignSize : settings_.designSize;
  }
  // Laid out in its portrait design now.
  bool portrait() const { return IsPortrait(outputSize()); }

  // The top-most raycast target under a screen point, or nullptr.
  Object* Raycast(Vec2 screenPoint) const;

  void DrawScreen(Renderer& renderer) override;
  int screenOrder() const override { return settings_.order; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The top-most raycast target of the tree's node `index` (whose frame that is) under a point.
  const Object* RaycastTree(uint32_t index, const WidgetFrame& frame, Vec2 canvasPoint) const;
  // Draws the widget of the tree's node `index` and its tree.
  void DrawTree(Renderer& renderer, uint32_t index, const WidgetFrame& frame, const CanvasFit& fit);
  // The focused widget when it is drawn on this canvas, or nullptr.
  const Selectable* FocusedHere() const;
  // The ring around the focused widget, lifted like the widget itself; drawn over the tree.
  void DrawFocusFrame(Renderer& renderer, const CanvasFit& fit);

  CanvasSettings settings_;
  // The render system it is a layer of while enabled; the output size is asked of it in every
  // hit test and every layout of a list, which a lookup of the service made dearer.
  RenderSystem* render_ = nullptr;
  const Object* lifted_ = nullptr;  // the focused widget's object while the tree draws
  mutable WidgetTree tree_;
  bool IsPortrait(Vec2 outputSize) const {
    if (const Canvas* outer = Outer()) return outer->IsPortrait(outputSize);
    return settings_.portraitDesignSize.x > 0 && outputSize.y > outputSize.x;
  }
  // The canvas whose designs this one takes, or nullptr.
  const Canvas* Outer() const;

  mutable CanvasFit fit_;  // for fitOutput_ in fitMode_
  mutable Vec2 fitOutput_{NAN, NAN};
  mutable CanvasFit::Mode fitMode_ = CanvasFit::Mode::Letterbox;
};

}  // namespace engine::ui
