#include "platform/ui/UiInput.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

namespace {

Canvas* CanvasAbove(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

// The nearest enabled handler on the object or its ancestors, up to its canvas; with
// `dragging`, only one that takes drags.
PointerHandler* HandlerAbove(Object* object, bool dragging = false) {
  for (Object* o = object; o; o = o->parent()) {
    for (const auto& component : o->components())
      if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
          handler && handler->enabled() && (!dragging || handler->wantsDrag()))
        return handler;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

UiInput::UiInput(Scene& scene, UiInputSettings settings) : scene_(scene), settings_(settings) {}

UiInput& UiInput::Of(Scene& scene) {
  if (UiInput* existing = scene.GetService<UiInput>()) return *existing;
  UiInput& made = scene.AddSystem(std::make_unique<UiInput>(scene));
  scene.SetService<UiInput>(&made);
  return made;
}

void UiInput::AddCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiInput::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiInput::ReachableCanvases() const {
  std::vector<Canvas*> sorted;
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) sorted.push_back(*it);
  // Later registration draws later among equal orders, so it is nearer the top.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Canvas* a, const Canvas* b) { return a->settings().order > b->settings().order; });
  const auto modal = std::find_if(sorted.begin(), sorted.end(), [](const Canvas* c) { return c->settings().modal; });
  if (modal != sorted.end()) sorted.erase(modal + 1, sorted.end());
  return sorted;
}

bool UiInput::IsReachable(const Object& object) const {
  Canvas* canvas = CanvasAbove(object);
  if (!canvas) return false;
  const auto reachable = ReachableCanvases();
  return std::find(reachable.begin(), reachable.end(), canvas) != reachable.end();
}

Object* UiInput::Raycast(Vec2 screenPoint) const {
  for (Canvas* canvas : ReachableCanvases())
    if (Object* hit = canvas->Raycast(screenPoint)) return hit;
  return nullptr;
}

PointerHandler* UiInput::HandlerAt(Vec2 screenPoint) const { return HandlerAbove(Raycast(screenPoint)); }

void UiInput::SetFocus(Button* button) {
  Button* previous = focused_.get();
  focused_ = button;
  if (previous && previous != button) previous->RefreshLook();
  if (button) button->RefreshLook();
}

void UiInput::BeginEditing(InputField& field) {
  if (InputField* previous = editing_.get(); previous && previous != &field) previous->EndEdit();
  editing_ = &field;
}

void UiInput::OnEditingEnded(InputField& field) {
  if (editing_.get() == &field) editing_.Reset();
}

PointerInfo UiInput::InfoFor(const PointerHandler& handler, const PointerEvent& event, Vec2 lastScreen) const {
  PointerInfo info;
  info.pointerId = event.pointerId;
  info.screen = event.position;
  if (Canvas* canvas = CanvasAbove(handler.object())) {
    const CanvasFit fit = canvas->fit();
    info.canvas = fit.ScreenToCanvas(event.position);
    info.canvasDelta = info.canvas - fit.ScreenToCanvas(lastScreen);
  }
  return info;
}

void UiInput::RoutePointer(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down: {
      if (pointers_.count(event.pointerId)) {
        // A down without its up (a lost event): finish the old press without a click.
        PointerEvent lifted = event;
        lifted.kind = PointerEvent::Kind::Up;
        pointers_[event.pointerId].clickEligible = false;
        RoutePointer(lifted);
      }
      PointerHandler* target = HandlerAt(event.position);
      if (InputField* field = editing_.get(); field && target != field) field->EndEdit();
      PointerState state;
      state.pressed = target;
      state.downScreen = state.lastScreen = event.position;
      pointers_[event.pointerId] = state;
      if (target) target->OnPointerDown(InfoFor(*target, event, event.position));
      break;
    }
    case PointerEvent::Kind::Move: {
      auto it = pointers_.find(event.pointerId);
      if (it == pointers_.end()) break;
      PointerState& state = it->second;
      if (!state.dragging && state.clickEligible &&
          (event.position - state.downScreen).Length() > settings_.dragThreshold) {
        PointerHandler* pressed = state.pressed.get();
        Object* from = pressed ? &pressed->object() : Raycast(state.downScreen);
        if (PointerHandler* drag = HandlerAbove(from, true)) {
          state.clickEligible = false;
          state.dragging = drag;
          drag->OnDragBegin(InfoFor(*drag, event, state.lastScreen));
        }
      }
      if (PointerHandler* drag = state.dragging.get()) drag->OnDrag(InfoFor(*drag, event, state.lastScreen));
      state.lastScreen = event.position;
      break;
    }
    case PointerEvent::Kind::Up: {
      auto it = pointers_.find(event.pointerId);
      if (it == pointers_.end()) break;
      const PointerState state = it->second;
      pointers_.erase(it);
      if (PointerHandler* drag = state.dragging.get()) drag->OnDragEnd(InfoFor(*drag, event, state.lastScreen));
      if (PointerHandler* pressed = state.pressed.get()) {
        const bool click = state.clickEligible && HandlerAt(event.position) == pressed;
        pressed->OnPointerUp(InfoFor(*pressed, event, state.lastScreen), click);
      }
      break;
    }
  }
}

std::vector<Button*> UiInput::ReachableButtons() const {
  std::vector<Button*> buttons;
  for (Canvas* canvas : ReachableCanvases()) {
    std::vector<Button*> inCanvas;
    canvas->object().GetComponentsInChildren<Button>(inCanvas);
    // Top-most first: the reverse of drawing order.
    buttons.insert(buttons.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  std::erase_if(buttons, [](const Button* b) { return !b->isActiveAndEnabled() || !b->interactable(); });
  return buttons;
}

void UiInput::RouteHotkeys(const Input& input) {
  if (input.keysDown().empty()) return;
  const std::vector<Button*> buttons = ReachableButtons();
  std::vector<Handle<Button>> toClick;
  for (KeyCode key : input.keysDown()) {
    auto it = std::find_if(buttons.begin(), buttons.end(), [key](const Button* b) { return b->hotkey == key; });
    if (it != buttons.end()) toClick.emplace_back(*it);
  }
  // Clicks may hide or destroy other buttons, hence the handles.
  for (const Handle<Button>& button : toClick)
    if (button) button->SimulateClick();
}

void UiInput::MoveFocus(Vec2 direction) {
  const std::vector<Button*> buttons = ReachableButtons();
  std::vector<std::pair<Button*, Vec2>> candidates;
  for (Button* b : buttons) {
    const auto frame = WidgetFrame::Of(b->object());
    if (!frame || !frame->canvas) continue;
    const CanvasFit fit = frame->canvas->fit();
    const Vec2 center = fit.CanvasToScreen(frame->CanvasCenter());
    const Vec2 output = frame->canvas->outputSize();
    if (center.x < 0 || center.y < 0 || center.x > output.x || center.y > output.y) continue;
    candidates.emplace_back(b, center);
  }
  if (candidates.empty()) return SetFocus(nullptr);
  Button* current = focused_.get();
  auto here = std::find_if(candidates.begin(), candidates.end(), [current](const auto& c) { return c.first == current; });
  if (here == candidates.end()) {
    // First press: start at the top-left-most button.
    auto first = std::min_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
      return a.second.y + a.second.x < b.second.y + b.second.x;
    });
    return SetFocus(first->first);
  }
  Button* best = nullptr;
  float bestCost = 0;
  for (const auto& [button, center] : candidates) {
    const Vec2 d = center - here->second;
    const float along = d.x * direction.x + d.y * direction.y;
    if (along <= 1) continue;
    const float across = std::fabs(d.x * direction.y - d.y * direction.x);
    const float cost = along + 2 * across;
    if (!best || cost < bestCost) {
      best = button;
      bestCost = cost;
    }
  }
  if (best) SetFocus(best);
}

void UiInput::RoutePad(const Input& input) {
  if (Button* f = focused_.get(); f && (!f->isActiveAndEnabled() || !f->interactable() || !IsReachable(f->object())))
    SetFocus(nullptr);
  if (input.GetPadDownAny(PadButton::Up)) MoveFocus({0, -1});
  if (input.GetPadDownAny(PadButton::Down)) MoveFocus({0, 1});
  if (input.GetPadDownAny(PadButton::Left)) MoveFocus({-1, 0});
  if (input.GetPadDownAny(PadButton::Right)) MoveFocus({1, 0});
  if (input.GetPadDownAny(PadButton::A))
    if (Button* f = focused_.get()) f->SimulateClick();
}

void UiInput::BeginFrame() {
  const Input* input = scene_.GetService<Input>();
  if (!input) return;
  for (const PointerEvent& event : input->pointerEvents()) RoutePointer(event);
  if (InputField* field = editing_.get())
    field->HandleTyping(input->text(), input->keysDown());
  else
    RouteHotkeys(*input);
  RoutePad(*input);
}

}  // namespace engine::ui
