/*
 * Routes a scene's pointer, wheel, key and pad input to its widgets, and keeps track of which one
 * has the focus and which field is being edited. BeginFrame drives it: pointers and wheels go to
 * the handlers under them, then keys and pads go either to the field being typed into or to
 * hotkeys, focus moves and the top scope. Canvas order and modality decide what can be reached,
 * for pointers and focus alike. Widgets and scopes are remembered through handles, because the
 * hooks called along the way may destroy them.
 */
#include "platform/ui/UiInput.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusFollower.h"
#include "platform/ui/FocusGate.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/FocusSearch.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetFrame.h"

namespace engine::ui {

namespace {

// Starts at the object itself, so a canvas's own object belongs to that canvas. With nested
// canvases the innermost one wins.
Canvas* CanvasAbove(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

// Finds the first of `from` and its ancestors, nearest first, up to its canvas's object, of
// which `find` returns a component; returns that, or nullptr.
template <class Find>
auto FindUpToCanvas(Object* from, Find find) -> decltype(find(*from)) {
  for (Object* o = from; o; o = o->parent()) {
    if (auto* found = find(*o)) return found;
    // Checked after `find`, so components on the canvas's own object still count but nothing above
    // it does.
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// Offers the components of `from` and of its ancestors, nearest first, up to its canvas's
// object, to `take` (which may run hooks); returns the first one taken, or nullptr.
template <class Take>
Component* TakeUpToCanvas(Object* from, Take take) {
  // A `take` that refuses everything turns the search into a visit of the whole chain, which
  // NotifyFollowers relies on.
  return FindUpToCanvas(from, [&take](Object& o) -> Component* {
    for (const auto& component : o.components())
      if (take(*component)) return component.get();
    return nullptr;
  });
}

// The nearest enabled handler on the object or its ancestors, up to its canvas; with
// `wants`, only one that says yes to it (drags, wheels). Through the object's own list of its
// handlers: a wheel asks every frame, and casting each component to see took longer.
PointerHandler* HandlerAbove(Object* object, bool (PointerHandler::*wants)() const = nullptr) {
  return FindUpToCanvas(object, [wants](Object& o) {
    PointerHandler* first = nullptr;
    o.ForEachComponent<PointerHandler>([&](PointerHandler& handler) {
      // Keeps the first match in the object's own order; later handlers on the same object are
      // passed over.
      if (!first && handler.enabled() && (!wants || (handler.*wants)())) first = &handler;
    });
    return first;
  });
}

}  // namespace

UiInput::UiInput(Scene& scene, UiInputSettings settings)
    : scene_(scene), settings_(settings), repeat_(settings.repeatDelay, settings.repeatInterval) {}

// Makes the system on first use and registers it as a service, so later calls for the same scene
// find this one instead of adding a second.
UiInput& UiInput::Of(Scene& scene) {
  if (UiInput* existing = scene.GetService<UiInput>()) return *existing;
  UiInput& made = scene.AddSystem(std::make_unique<UiInput>(scene));
  scene.SetService<UiInput>(&made);
  return made;
}

void UiInput::AddCanvas(Canvas* canvas) {
  // Adding a canvas again keeps its old place. Place matters, because it breaks ties between
  // canvases of equal order.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiInput::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

// Gives the caller a list of its own, which stays intact when a hook leads to another raycast.
std::vector<Canvas*> UiInput::ReachableCanvases() const {
  std::vector<Canvas*> sorted;
  CollectReachable(sorted);
  return sorted;
}

// Fills the list top-most first and cuts it off below the first modal canvas, which stays in. With
// A, B and C registered in that order, A and B at order 0 and C at 5, walking backwards gives C,
// B, A and the stable sort keeps it so. If B is modal, A is dropped.
void UiInput::CollectReachable(std::vector<Canvas*>& sorted) const {
  sorted.clear();
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) sorted.push_back(*it);
  // Later registration draws later among equal orders, so it is nearer the top.
  // Not for one canvas: the sort would borrow a buffer for it.
  if (sorted.size() > 1)
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->settings().order > b->settings().order; });
  const auto modal = std::find_if(sorted.begin(), sorted.end(), [](const Canvas* c) { return c->settings().modal; });
  if (modal != sorted.end()) sorted.erase(modal + 1, sorted.end());
}

// An object under no canvas, under an inactive one or below a modal one cannot be reached.
bool UiInput::IsReachable(const Object& object) const {
  Canvas* canvas = CanvasAbove(object);
  if (!canvas) return false;
  const auto reachable = ReachableCanvases();
  return std::find(reachable.begin(), reachable.end(), canvas) != reachable.end();
}

Object* UiInput::Raycast(Vec2 screenPoint) const {
  // Reuses one member list between raycasts to save an allocation. Its contents last only until
  // the next raycast.
  CollectReachable(raycastCanvases_);
  for (Canvas* canvas : raycastCanvases_)
    if (Object* hit = canvas->Raycast(screenPoint)) return hit;
  return nullptr;
}

PointerHandler* UiInput::HandlerAt(Vec2 screenPoint) const { return HandlerAbove(Raycast(screenPoint)); }

void UiInput::BeginEditing(InputField& field) {
  // The old field ends before the new one is recorded, so there is one editing field at a time.
  // Calling this again for the same field does not end it.
  if (InputField* previous = editing_.get(); previous && previous != &field) previous->EndEdit();
  editing_ = &field;
}

void UiInput::OnEditingEnded(InputField& field) {
  // A field that ends after another has taken over must not clear the newer one.
  if (editing_.get() == &field) editing_.Reset();
}

PointerInfo UiInput::InfoFor(const PointerHandler& handler, const PointerEvent& event, Vec2 lastScreen) const {
  PointerInfo info;
  info.pointerId = event.pointerId;
  info.screen = event.position;
  if (Canvas* canvas = CanvasAbove(handler.object())) {
    const CanvasFit fit = canvas->fit();
    info.canvas = fit.ScreenToCanvas(event.position);
    // Both points go through the same fit, so the delta is in canvas units and not in screen
    // pixels. Without a canvas these two fields keep their defaults.
    info.canvasDelta = info.canvas - fit.ScreenToCanvas(lastScreen);
  }
  return info;
}

// Follows each pointer from down to up by its id. A down records the handler it landed on, moves
// may turn the press into a drag, and the up closes both. Moves and ups without a recorded down
// are ignored.
void UiInput::RoutePointer(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down: {
      if (pointers_.count(event.pointerId)) {
        // A down without its up (a lost event): finish the old press without a click.
        PointerEvent lifted = event;
        lifted.kind = PointerEvent::Kind::Up;
        // The nested call takes the Up path, which erases the old entry, so the new press starts
        // from a fresh state.
        pointers_[event.pointerId].clickEligible = false;
        RoutePointer(lifted);
      }
      PointerHandler* target = HandlerAt(event.position);
      // A press elsewhere ends the editing, unless the field lies out of reach below a modal
      // canvas; then it stays open for the layer above it.
      if (InputField* field = editing_.get(); field && target != field && IsReachable(field->object())) field->EndEdit();
      // A pointer player sees no focus ring; the next key or pad press brings it back.
      SetFocus(nullptr);
      PointerState state;
      state.pressed = target;
      state.downScreen = state.lastScreen = event.position;
      // Stored even when nothing was hit, since a later move may still find something to drag at
      // the point of the press.
      pointers_[event.pointerId] = state;
      if (target) target->OnPointerDown(InfoFor(*target, event, event.position));
      break;
    }
    case PointerEvent::Kind::Move: {
      auto it = pointers_.find(event.pointerId);
      if (it == pointers_.end()) break;
      PointerState& state = it->second;
      // Without a handler that wants drags the press stays eligible for a click, however far it
      // strays, and each later move past the threshold looks again.
      if (!state.dragging && state.clickEligible &&
          (event.position - state.downScreen).Length() > settings_.dragThreshold) {
        PointerHandler* pressed = state.pressed.get();
        // The search starts at the pressed handler and goes up, so an ancestor can take the drag
        // from a widget pressed inside it.
        Object* from = pressed ? &pressed->object() : Raycast(state.downScreen);
        if (PointerHandler* drag = HandlerAbove(from, &PointerHandler::wantsDrag)) {
          // From here on the pressed handler still gets its up, but with click false.
          state.clickEligible = false;
          state.dragging = drag;
          drag->OnDragBegin(InfoFor(*drag, event, state.lastScreen));
        }
      }
      // Runs in the same move that began the drag, so the distance covered in that move reaches
      // OnDrag as well.
      if (PointerHandler* drag = state.dragging.get()) drag->OnDrag(InfoFor(*drag, event, state.lastScreen));
      state.lastScreen = event.position;
      break;
    }
    case PointerEvent::Kind::Up: {
      auto it = pointers_.find(event.pointerId);
      if (it == pointers_.end()) break;
      // Copied and erased before the hooks run, so they find the pointer already released and the
      // copy stays valid whatever they change.
      const PointerState state = it->second;
      pointers_.erase(it);
      if (PointerHandler* drag = state.dragging.get()) drag->OnDragEnd(InfoFor(*drag, event, state.lastScreen));
      if (PointerHandler* pressed = state.pressed.get()) {
        // A click needs the release to land on the handler that was pressed, found by the same
        // search as the press.
        const bool click = state.clickEligible && HandlerAt(event.position) == pressed;
        pressed->OnPointerUp(InfoFor(*pressed, event, state.lastScreen), click);
      }
      break;
    }
  }
}

void UiInput::RouteWheel(const WheelEvent& event) {
  PointerHandler* handler = HandlerAbove(Raycast(event.position), &PointerHandler::wantsScroll);
  if (!handler) return;
  // A wheel has no pointer of its own. Id 0 fills the field, and passing the same position twice
  // makes the delta zero.
  const PointerEvent at{PointerEvent::Kind::Move, 0, event.position};
  handler->OnScroll(InfoFor(*handler, at, event.position), event.amount);
}

// Lists the buttons that a hotkey may press. RouteKeys takes the first match, so when two share a
// key the one nearer the top wins.
std::vector<Button*> UiInput::ReachableButtons() const {
  std::vector<Button*> buttons;
  for (Canvas* canvas : ReachableCanvases()) {
    std::vector<Button*> inCanvas;
    canvas->object().GetComponentsInChildren<Button>(inCanvas);
    // A button of a canvas nested in this one is that canvas's (and may be under a modal).
    std::erase_if(inCanvas, [canvas](const Button* b) { return CanvasAbove(b->object()) != canvas; });
    // Top-most first: the reverse of drawing order.
    buttons.insert(buttons.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  std::erase_if(buttons, [](const Button* b) { return !b->isActiveAndEnabled() || !b->interactable(); });
  return buttons;
}

// ---- focus ----

std::optional<FocusCandidate> UiInput::CandidateFor(const Selectable& selectable) const {
  // A selectable without a frame or a canvas has no place on the screen and so cannot be a
  // candidate.
  const auto frame = WidgetFrame::Of(selectable.object());
  if (!frame || !frame->canvas) return std::nullopt;
  const CanvasFit fit = frame->canvas->fit();
  const Rect bounds = frame->CanvasBounds();
  // Canvas y grows upwards and screen y downwards, so the top edge is y + h: bounds at y = 100
  // with h = 40 have their top at 140.
  const Vec2 topLeft = fit.CanvasToScreen({bounds.x, bounds.y + bounds.h});
  return FocusCandidate{const_cast<Selectable*>(&selectable), {topLeft.x, topLeft.y, bounds.w * fit.scale, bounds.h * fit.scale}};
}

// Asks more than CanFocus: the widget must also be reachable, and its centre must lie within the
// output, edges included. A widget that is partly off screen still qualifies while its centre
// shows.
bool UiInput::CanTakeFocus(const Selectable& selectable) const {
  if (!selectable.CanFocus() || !IsReachable(selectable.object())) return false;
  const auto candidate = CandidateFor(selectable);
  if (!candidate) return false;
  const Vec2 center = candidate->center();
  // The canvas exists here, because IsReachable has already failed for objects without one.
  const Vec2 output = CanvasAbove(selectable.object())->outputSize();
  return center.x >= 0 && center.y >= 0 && center.x <= output.x && center.y <= output.y;
}

namespace {
// Whether every gate above the widget, up to its canvas, lets the focus in to it.
bool GatesAdmit(const Selectable& selectable) {
  // Looks for an active gate that refuses; finding none means the widget is admitted. The walk
  // begins at the parent, so a gate on the widget's own object is not asked.
  const Object& target = selectable.object();
  return !TakeUpToCanvas(target.parent(), [&target](Component& component) {
    auto* gate = dynamic_cast<FocusGate*>(&component);
    return gate && component.isActiveAndEnabled() && !gate->Admits(target);
  });
}
}  // namespace

// Collects what directional moves, Tab and the fallback start can choose from. Gates are asked
// here and not in SetFocus, so a direct SetFocus, such as one for a scope's default, passes them
// by.
std::vector<FocusCandidate> UiInput::Candidates() const {
  std::vector<FocusCandidate> out;
  for (Canvas* canvas : ReachableCanvases()) {
    std::vector<Selectable*> found;
    canvas->object().GetComponentsInChildren<Selectable>(found);
    for (Selectable* s : found)
      // A widget of a canvas nested in this one is that canvas's.
      if (CanvasAbove(s->object()) == canvas && CanTakeFocus(*s) && GatesAdmit(*s)) out.push_back(*CandidateFor(*s));
  }
  return out;
}

std::vector<Selectable*> UiInput::FocusCandidates() const {
  std::vector<FocusCandidate> candidates = Candidates();
  // Sorted for the caller; Candidates itself gives them canvas by canvas.
  SortInReadingOrder(candidates);
  std::vector<Selectable*> out;
  for (const FocusCandidate& c : candidates) out.push_back(c.selectable);
  return out;
}

// Returns whether the focus is now where it was asked to be. Clearing it with nullptr always
// succeeds, while a widget that cannot take it leaves the present focus untouched.
bool UiInput::SetFocus(Selectable* next) {
  Selectable* previous = focused_.get();
  if (next == previous) {
    // holdsFocus_ tells an empty focus from a lost one: when the focused widget is destroyed the
    // handle turns null but the flag stays true, which SettleFocus uses to recover. Clearing the
    // focus on purpose resets it here, even if the widget is already gone.
    holdsFocus_ = next != nullptr;
    return true;
  }
  if (next && !CanTakeFocus(*next)) return false;
  // The new state is in place before either hook runs, so OnBlur and OnFocus both see the new
  // focus.
  focused_ = next;
  holdsFocus_ = next != nullptr;
  if (previous) previous->OnBlur();
  if (next) {
    next->OnFocus();
    NotifyFollowers(*next);
  }
  return true;
}

void UiInput::NotifyFollowers(Selectable& focused) {
  Object& target = focused.object();
  TakeUpToCanvas(target.parent(), [&target](Component& component) {
    if (auto* follower = dynamic_cast<FocusFollower*>(&component); follower && component.isActiveAndEnabled())
      follower->OnDescendantFocused(target);
    // Never takes, so every active follower up to the canvas is told, nearest first.
    return false;
  });
}

// Picks a first focus in three steps: the top scope's default, then the first candidate inside
// that scope in reading order, then the first candidate of all. A default that refuses the focus
// falls through to the next step.
void UiInput::FocusStart() {
  FocusScope* scope = topScope();
  if (scope)
    if (Selectable* start = scope->defaultFocus.get(); start && SetFocus(start)) return;
  std::vector<FocusCandidate> candidates = Candidates();
  SortInReadingOrder(candidates);
  auto first = candidates.begin();
  if (scope) {
    // Inside the top-most scope when it holds any, so a dialog starts on itself.
    auto inside = std::find_if(candidates.begin(), candidates.end(), [scope](const FocusCandidate& c) {
      return c.selectable->object().IsAtOrBelow(scope->object());
    });
    if (inside != candidates.end()) first = inside;
  }
  // With no candidates the focus stays as it is.
  if (first != candidates.end()) SetFocus(first->selectable);
}

void UiInput::Move(MoveDirection direction) {
  Selectable* current = focused();
  const auto from = current ? CandidateFor(*current) : std::nullopt;
  // With nothing focused, or a focused widget that has no place, the press only brings up a
  // starting focus and does not move on from it.
  if (!from) return FocusStart();
  // The focused widget is offered the direction first and then its ancestors. One that returns
  // true keeps the focus from moving, as a slider does for left and right.
  const bool used = TakeUpToCanvas(&current->object(), [direction](Component& component) {
    auto* s = dynamic_cast<Selectable*>(&component);
    return s && s->isActiveAndEnabled() && s->interactable() && s->OnMove(direction);
  });
  if (!used) MoveFocus(*from, direction);
}

// False when nothing lies that way or the widget found refuses, so the caller can try something
// else.
bool UiInput::MoveFocus(const FocusCandidate& from, MoveDirection direction) {
  Selectable* next = FindInDirection(Candidates(), from, direction);
  return next && SetFocus(next);
}

void UiInput::MoveOn() {
  const Selectable* current = focused();
  const auto from = current ? CandidateFor(*current) : std::nullopt;
  // Falls back to reading order when there is nothing below, as at the foot of a column.
  if (!from || !MoveFocus(*from, MoveDirection::Down)) FocusNext(false);
}

bool UiInput::MoveFocusOutside(const Object& region, MoveDirection direction) {
  Selectable* current = focused();
  const auto from = current ? CandidateFor(*current) : std::nullopt;
  if (!from) return false;
  std::vector<FocusCandidate> outside = Candidates();
  // Only the targets are filtered; the search still measures from the focused widget, which may
  // itself be inside the region.
  std::erase_if(outside, [&region](const FocusCandidate& c) { return c.selectable->object().IsAtOrBelow(region); });
  Selectable* next = FindInDirection(outside, *from, direction);
  return next && SetFocus(next);
}

void UiInput::FocusNext(bool backwards) {
  std::vector<FocusCandidate> candidates = Candidates();
  SortInReadingOrder(candidates);
  Selectable* current = focused();
  auto here = std::find_if(candidates.begin(), candidates.end(),
                           [current](const FocusCandidate& c) { return c.selectable == current; });
  // The focused widget may be missing from the list, for instance when a gate shuts it out, and
  // then there is no place to count from.
  if (here == candidates.end()) return FocusStart();
  const auto n = static_cast<long>(candidates.size());
  // Wraps at both ends. Going back adds n - 1 instead of subtracting 1, which keeps the sum from
  // turning negative: with 4 candidates, index 0 goes to 3 % 4 = 3, and forwards index 3 goes to 4
  // % 4 = 0.
  const long i = (here - candidates.begin() + (backwards ? n - 1 : 1)) % n;
  SetFocus(candidates[i].selectable);
}

// With nothing focused the press only shows where the focus starts; a second one is needed to
// press that widget.
void UiInput::Submit() {
  if (Selectable* current = focused())
    current->OnSubmit();
  else
    FocusStart();
}

// Kept apart from Submit so that a widget can answer a pad differently from a key.
void UiInput::SubmitByPad() {
  if (Selectable* current = focused())
    current->OnPadSubmit();
  else
    FocusStart();
}

// Only the top scope is asked; when it declines, the scopes beneath it are not tried.
bool UiInput::Back() {
  FocusScope* scope = topScope();
  return scope && scope->Back();
}

// ---- scopes ----

FocusScope* UiInput::topScope() const {
  // The latest enabled scope wins. Those that are inactive or out of reach are skipped but stay in
  // the list, so they count again once they return.
  for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
    if (FocusScope* scope = it->get(); scope && scope->isActiveAndEnabled() && IsReachable(scope->object()))
      return scope;
  return nullptr;
}

void UiInput::OnScopeEnabled(FocusScope& scope) {
  // Dropping old entries first moves a scope that is enabled again to the top and avoids listing
  // it twice.
  Forget(scope);
  scopes_.emplace_back(scope);
  pendingScopes_.emplace_back(scope);
  Selectable* current = focused();
  // A focus already inside the scope is not an opener, as going back to it on closing would lead
  // into what has just been closed.
  scope.opener_ = current && !current->object().IsAtOrBelow(scope.object()) ? current : nullptr;
}

void UiInput::OnScopeDisabled(FocusScope& scope) {
  Forget(scope);
  // The focus was in there: it goes back to where the scope was opened from, if it can.
  const Selectable* current = focused();
  // Only noted here; SettleFocus makes the move. A null `current` while holdsFocus_ is set means
  // the focused widget is gone, and that counts as having been inside.
  if (holdsFocus_ && (!current || current->object().IsAtOrBelow(scope.object()))) reopen_ = scope.opener_;
}

void UiInput::Forget(const FocusScope& scope) {
  // Also sweeps out the handles of destroyed scopes, so the lists do not grow with them.
  const auto gone = [&scope](const Handle<FocusScope>& h) { return !h || h.get() == &scope; };
  std::erase_if(scopes_, gone);
  std::erase_if(pendingScopes_, gone);
}

void UiInput::ApplyScopeDefaults() {
  if (pendingScopes_.empty()) return;
  // Focus hooks may activate further scopes; those wait in pendingScopes_ for the next pass.
  std::vector<Handle<FocusScope>> waiting;
  // The list is emptied before the loop, so a hook that enables a scope adds to the new list and
  // not to the one being walked.
  for (const Handle<FocusScope>& handle : std::exchange(pendingScopes_, {})) {
    FocusScope* scope = handle.get();
    // These scopes are dropped from the queue and not kept waiting: one covered by another, or
    // opened while a pointer is in use, does not pull the focus in later.
    if (!scope || scope != topScope() || lastSource_ != InputSource::KeysOrPad) continue;
    const Selectable* current = focused();
    if (current && current->object().IsAtOrBelow(scope->object())) continue;
    Selectable* start = scope->defaultFocus.get();
    if (!start) continue;
    // Not yet able to take it (still off screen, say): try again next frame.
    if (!SetFocus(start)) waiting.push_back(handle);
  }
  // Put ahead of scopes that arrived during the loop, which keeps the order in which they were
  // enabled.
  pendingScopes_.insert(pendingScopes_.begin(), waiting.begin(), waiting.end());
}

// Repairs the focus after hooks may have hidden, disabled or destroyed its widget. It tries the
// opener of a closed scope first, then clears the focus, and with keys or a pad in use starts
// afresh.
void UiInput::SettleFocus() {
  // Taken out whether or not it gets used, so an old opener cannot draw the focus in a later
  // frame.
  Selectable* opener = std::exchange(reopen_, {}).get();
  if (holdsFocus_) {
    Selectable* current = focused();
    // Milder than CanTakeFocus: being off screen does not cost a widget the focus it already has,
    // so it can be scrolled out of view and back.
    if (!current || !current->CanFocus() || !IsReachable(current->object())) {
      if (!opener || !SetFocus(opener)) {
        SetFocus(nullptr);
        // After pointer input the focus stays empty, so no ring appears for a player who is not
        // using it.
        if (lastSource_ == InputSource::KeysOrPad) FocusStart();
      }
    }
  }
  ApplyScopeDefaults();
}

// ---- keys and pads ----

namespace {
constexpr PadButton kPadButtons[] = {PadButton::A,    PadButton::B,    PadButton::X,     PadButton::Y,    PadButton::Up,
                                     PadButton::Down, PadButton::Left, PadButton::Right, PadButton::Start};

// The keys that press the focused widget; as a button's hotkey one waits while a widget has
// the focus.
bool IsSubmitKey(KeyCode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE; }

// Looks at button presses only. The sticks are read separately by StickHeld.
bool AnyPadDown(const Input& input) {
  return std::any_of(std::begin(kPadButtons), std::end(kPadButtons),
                     [&input](PadButton b) { return input.GetPadDownAny(b); });
}

struct DirectionBinding {
  MoveDirection direction;
  KeyCode key;
  PadButton pad;
};
// The order sets the priority in HeldDirection: with Up and Left held together, Up is reported.
constexpr DirectionBinding kDirections[] = {{MoveDirection::Up, SDLK_UP, PadButton::Up},
                                            {MoveDirection::Down, SDLK_DOWN, PadButton::Down},
                                            {MoveDirection::Left, SDLK_LEFT, PadButton::Left},
                                            {MoveDirection::Right, SDLK_RIGHT, PadButton::Right}};
}  // namespace

std::optional<MoveDirection> UiInput::StickHeld(const Input& input) const {
  // The first pad slot whose stick gives a direction decides; the others are not combined with it.
  for (int pad = 0; pad < input.padSlotCount(); ++pad)
    if (auto direction = StickDirection(input.padStick(pad), settings_.stickDeadZone)) return direction;
  return std::nullopt;
}

// Keys and pad buttons come before the stick, which counts only when none of them is held.
std::optional<MoveDirection> UiInput::HeldDirection(const Input& input, std::optional<MoveDirection> stick) const {
  for (const DirectionBinding& b : kDirections) {
    if (input.GetKey(b.key)) return b.direction;
    for (int pad = 0; pad < input.padSlotCount(); ++pad)
      if (input.GetPad(b.pad, pad)) return b.direction;
  }
  return stick;
}

// Keys, pad buttons and the stick win over a pointer press in the same frame. Moving a pointer
// without pressing changes nothing, and a frame without input keeps the last source.
void UiInput::NoteSource(const Input& input, std::optional<MoveDirection> stick) {
  if (!input.keysDown().empty() || AnyPadDown(input) || stick) {
    lastSource_ = InputSource::KeysOrPad;
    return;
  }
  const auto& pointers = input.pointerEvents();
  if (std::any_of(pointers.begin(), pointers.end(), [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::Down; }))
    lastSource_ = InputSource::Pointer;
}

// Sorts the frame's keys into button hotkeys and the rest before acting on either, so a click
// cannot change which button a later key of the same frame finds.
void UiInput::RouteKeys(const Input& input) {
  if (input.keysDown().empty()) return;
  const std::vector<Button*> buttons = ReachableButtons();
  std::vector<Handle<Button>> toClick;
  std::vector<KeyCode> unbound;
  for (KeyCode key : input.keysDown()) {
    // While a widget has the focus, Enter and Space are kept for it; otherwise they may press a
    // button that has them as its hotkey.
    const bool forTheFocus = IsSubmitKey(key) && focused();
    auto it = forTheFocus ? buttons.end()
                          : std::find_if(buttons.begin(), buttons.end(), [key](const Button* b) { return b->HasHotkey(key); });
    if (it != buttons.end())
      toClick.emplace_back(*it);
    else
      unbound.push_back(key);
  }
  // Clicks may hide or destroy other buttons, hence the handles.
  for (const Handle<Button>& button : toClick)
    if (button) button->SimulateClick();
  // Runs after the clicks, so these keys act on the focus the clicks have left behind.
  for (KeyCode key : unbound) RouteKey(input, key);
}

void UiInput::RouteKey(const Input& input, KeyCode key) {
  for (const DirectionBinding& b : kDirections)
    if (key == b.key) return Move(b.direction);
  switch (key) {
    case SDLK_TAB:
      // Ctrl and Alt with Tab belong to the system.
      if (input.GetKeyDown(SDLK_TAB, {}))
        FocusNext(false);
      else if (input.GetKeyDown(SDLK_TAB, {.shift = true}))
        FocusNext(true);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      Submit();
      break;
    case SDLK_ESCAPE:
      Back();
      break;
    default:
      break;
  }
}

// Handles new presses only; a direction that stays held is repeated by BeginFrame.
void UiInput::RoutePad(const Input& input, std::optional<MoveDirection> stick) {
  for (const DirectionBinding& b : kDirections)
    if (input.GetPadDownAny(b.pad)) Move(b.direction);
  // Moves when the stick's direction differs from the last frame's: right, right, up moves on the
  // first and third frame.
  if (stick && stick != lastStick_) Move(*stick);
  if (input.GetPadDownAny(PadButton::A)) SubmitByPad();
  if (input.GetPadDownAny(PadButton::B))
    if (FocusScope* scope = topScope(); !scope || scope->backOnPadB) Back();
  if (input.GetPadDownAny(PadButton::Start))
    if (FocusScope* scope = topScope(); scope && scope->backOnStart) scope->Back();
}

void UiInput::Edit(const Input& input, InputField& field) {
  // Typing goes in first, so a Tab or Enter of the same frame leaves the field with its text
  // complete.
  field.HandleTyping(input.text(), input.keysDown());
  for (KeyCode key : input.keysDown()) {
    if (key == SDLK_TAB && (input.GetKeyDown(SDLK_TAB, {}) || input.GetKeyDown(SDLK_TAB, {.shift = true}))) {
      // Ended before the focus moves on, so the field is closed by the time the next widget is
      // told of its focus.
      field.EndEdit();
      FocusNext(input.GetKeyDown(SDLK_TAB, {.shift = true}));
    } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && focused() == &field) {
      // Typing ended with it: on to the widget below, as a form reads. A field a pointer
      // opened has no focus to move, and shows none.
      MoveOn();
    }
  }
  // A pad cannot type.
  if (AnyPadDown(input) && field.isEditing()) field.EndEdit();
}

// Decides whether this frame's keys belong to a field, and returns nullptr when they should go to
// hotkeys and focus moves instead.
InputField* UiInput::FieldToTypeInto(const Input& input) {
  // A field under a layer of its own (the letter grid) is typed into by that layer.
  if (InputField* field = editing_.get(); field && IsReachable(field->object())) return field;
  // A field still being edited at this point is one out of reach. No other field is opened beside
  // it.
  if (editing_ || input.text().empty()) return nullptr;
  // Typing into the focused field starts its editing; with nothing focused, typing goes to the
  // field the screen starts on (a name typed at once, before any Tab).
  auto* field = dynamic_cast<InputField*>(focused());
  if (!field && !focused())
    if (FocusScope* scope = topScope())
      if (auto* start = dynamic_cast<InputField*>(scope->defaultFocus.get()); start && SetFocus(start)) field = start;
  if (!field) return nullptr;
  field->ActivateInputField();
  // Activation may not lead to editing, and then the keys must not be swallowed by the field.
  return field->isEditing() ? field : nullptr;
}

// Runs one frame of input in a fixed order. Pointers come first, since a press may end editing or
// clear the focus, and both decide where the keys go.
void UiInput::BeginFrame() {
  const Input* input = scene_.GetService<Input>();
  if (!input) return;
  // Read once, so that every step below works from the same stick direction.
  const auto stick = StickHeld(*input);
  // Comes before any routing, because settling the focus depends on which kind of input was last
  // used.
  NoteSource(*input, stick);
  for (const PointerEvent& event : input->pointerEvents()) RoutePointer(event);
  for (const WheelEvent& event : input->wheelEvents()) RouteWheel(event);
  // Pointer hooks may have closed the focused widget, so the focus is put right before keys act on
  // it.
  SettleFocus();
  if (InputField* field = FieldToTypeInto(*input)) {
    Edit(*input, *field);
    // A direction held while typing must not count towards a repeat once the field closes.
    repeat_.Reset();
  } else {
    RouteKeys(*input);
    RoutePad(*input, stick);
    // Real time, so held directions go on repeating while the game's clock is scaled or stopped.
    const float seconds = static_cast<float>(scene_.clock().unscaledDeltaTime());
    if (auto repeated = repeat_.Update(HeldDirection(*input, stick), seconds)) Move(*repeated);
  }
  // Recorded in frames spent typing too, so a stick still held when the field closes is not taken
  // for a new press.
  lastStick_ = stick;
  // Settled again, because keys and pads may have opened or closed scopes; the frame then ends
  // with a valid focus or none.
  SettleFocus();
}

}  // namespace engine::ui
