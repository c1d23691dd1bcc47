// The widgets a screen node can carry, read from its members.
#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/input/KeyNames.h"
#include "platform/io/ContentReader.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LetterGrid.h"
#include "platform/ui/PressFeedback.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/PortraitRect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenBuilder.h"
#include "platform/ui/ScreenLibrary.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/Widgets.h"

namespace engine::ui {

namespace {

// An array is taken as raw coordinates, anything else as one of the names below. Here y grows
// upwards, so "topLeft" is {0, 1} and "bottomRight" is {1, 0}. The range of -1 to 2 lets an anchor
// lie up to one parent size outside the parent.
Vec2 NamedAnchor(const ContentNode& node) {
  if (node.IsArray()) return node.Vector(NumberRange::Between(-1, 2));
  return node.Named<Vec2>({{"center", {0.5f, 0.5f}},
                           {"top", {0.5f, 1}},
                           {"bottom", {0.5f, 0}},
                           {"left", {0, 0.5f}},
                           {"right", {1, 0.5f}},
                           {"topLeft", {0, 1}},
                           {"topRight", {1, 1}},
                           {"bottomLeft", {0, 0}},
                           {"bottomRight", {1, 0}}});
}

// {"anchor": "topRight" | [x, y] | "stretch", "anchorMin", "anchorMax", "pivot", "size", "pos",
//  "rotation", "scale": s | [sx, sy]}. A stretched widget's "size" is added to its parent's.
// The anchors, pivot, size and position of a "rect" or a "portraitRect".
void ReadPlace(const ContentNode& node, RectTransform& rect) {
  // Each member is applied only when present, and what the rect already holds stays otherwise;
  // ReadPortraitRect relies on this. The order matters: "anchor" sets both corners first, then
  // "anchorMin" and "anchorMax" may replace one. For example, "anchor": "top" with "anchorMin":
  // [0, 1] ends as min (0, 1) and max (0.5, 1).
  const auto anchor = node.Find("anchor");
  // "stretch" has to be caught before NamedAnchor, whose table has no such name. The string test
  // comes first because the anchor may also be an array.
  if (anchor && anchor->IsString() && anchor->Text() == "stretch") {
    rect.Stretch();
  } else if (anchor) {
    const Vec2 at = NamedAnchor(*anchor);
    rect.SetAnchorMin(at);
    rect.SetAnchorMax(at);
  }
  if (const auto v = node.Find("anchorMin")) rect.SetAnchorMin(v->Vector(NumberRange::Between(-1, 2)));
  if (const auto v = node.Find("anchorMax")) rect.SetAnchorMax(v->Vector(NumberRange::Between(-1, 2)));
  if (const auto v = node.Find("pivot")) rect.SetPivot(v->Vector(NumberRange::Between(-1, 2)));
  if (const auto v = node.Find("size")) rect.SetSizeDelta(v->Vector(kDesignPixels));
  if (const auto v = node.Find("pos")) rect.SetAnchoredPosition(v->Vector(kDesignPixels));
}

// Adds the RectTransform that the portrait place and native-size images need later. Rotation and
// scale go to the object's transform instead, so they are no part of the place that ReadPlace
// reads.
void ReadRect(const ContentNode& node, Object& object) {
  node.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "size", "pos", "rotation", "scale"});
  ReadPlace(node, object.AddComponent<RectTransform>());
  if (const auto v = node.Find("rotation")) object.transform().SetLocalRotation(v->Float(NumberRange::Between(-3600, 3600)));
  if (const auto v = node.Find("scale")) {
    // A single number scales both axes alike: 2 becomes {2, 2, 1}. Negative values are allowed and
    // mirror the widget along that axis.
    const Vec2 s = v->IsArray() ? v->Vector(NumberRange::Between(-100, 100)) : Vec2(1, 1) * v->Float(NumberRange::Between(-100, 100));
    object.transform().SetLocalScale({s.x, s.y, 1});
  }
}

// What a "portraitRect" names, over the "rect": the place taken while the canvas is upright.
void ReadPortraitRect(const ContentNode& node, Object& object) {
  // "rotation" and "scale" are not accepted here, since the two places differ only in what
  // ReadPlace sets.
  node.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "size", "pos"});
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) node.Fail("needs a \"rect\" beside it");
  // The live rect serves as the scratch pad: keep the landscape place, read the portrait members
  // over it, keep the result, then put the landscape place back. Whatever the portrait leaves out
  // is therefore inherited. With a rect of size [200, 80] at [0, 10] and a portrait naming only
  // "pos": [0, 40], the portrait place is still 200 by 80.
  const RectPlace landscape = RectPlace::Of(*rect);
  ReadPlace(node, *rect);
  const RectPlace portrait = RectPlace::Of(*rect);
  // Without this the rect would keep the portrait place after loading, whichever way the canvas
  // stands.
  landscape.ApplyTo(*rect);
  object.AddComponent<PortraitRect>(landscape, portrait);
}

// Notes the path with the library as well as making the sprite, so an image's art is recorded in
// both its short and its long form. ReadPressFeedback keeps a path instead of a sprite and so does
// its own noting.
SpriteRef ReadArt(ScreenLibrary& library, const ContentNode& node) {
  const std::string path = node.NonEmptyText();
  library.NoteArt(path);
  return widgets::Art(library.scene(), path);
}

// "ui/panel.svg" or {"sprite", "color", "native", "raycast"}.
void ReadImage(ScreenLibrary& library, const ContentNode& node, Object& object) {
  // The short form names only the art; every other setting of the image stays at its default.
  if (node.IsString()) {
    widgets::AddImage(object, ReadArt(library, node));
    return;
  }
  node.AllowOnly({"sprite", "color", "native", "raycast", "fill"});
  // "sprite" may be left out, which gives an image with a null sprite, for instance one that names
  // only a colour.
  Image& image = widgets::AddImage(object, node.Has("sprite") ? ReadArt(library, node.Member("sprite")) : nullptr);
  if (const auto v = node.Find("color")) image.SetColor(v->Colour());
  if (const auto v = node.Find("fill")) image.fill = v->Named<Image::Fill>({{"stretch", Image::Fill::Stretch}, {"cover", Image::Fill::Cover}});
  if (const auto v = node.Find("raycast")) image.raycastTarget = v->Bool();
  // Comes after the sprite has been set, because the size is taken from it. The rect must exist
  // too, which holds when the node names one, as AddWidgets reads "rect" before "image". "native":
  // false counts the same as leaving it out.
  if (const auto v = node.Find("native"); v && v->Bool()) {
    if (!object.GetComponent<RectTransform>()) node.Fail("a native-size image needs a rect");
    image.SetNativeSize();
  }
}

// "Play" or {"text", "style", plus any style member to override}.
void ReadText(const ScreenLibrary& library, const ContentNode& node, Object& object) {
  // The style is built in layers, later ones winning: the struct's own defaults, the library's
  // "default" style if there is one, the style named here, then single members of this node.
  ScreenTextStyle style;
  if (const ScreenTextStyle* base = library.FindStyle("default")) style = *base;
  std::string text;
  if (node.IsString()) {
    text = node.Text();
  } else {
    node.AllowOnly({"text", "style", "size", "align", "valign", "wrap", "outline", "outlineColor", "shadow",
                    "shadowColor", "color", "raycast"});
    if (const auto name = node.Find("style")) {
      const ScreenTextStyle* named = library.FindStyle(name->Text());
      if (!named) name->Fail("names no text style \"" + name->Text() + "\"");
      // The named style replaces the whole struct and is not merged into the "default" style
      // copied above.
      style = *named;
    }
    // Must follow the named style, or that style would overwrite the members given here. A "size"
    // beside a "style" wins over the size in that style.
    ReadTextStyle(node, style);
    if (const auto v = node.Find("text")) text = v->Text();
  }
  // The text may be empty, as when the node gives only a style. The colour is set separately
  // because it sits outside the part of the style handed to AddText.
  Text& label = widgets::AddText(object, text, style.style);
  label.SetColor(style.color);
  if (!node.IsString())
    if (const auto v = node.Find("raycast")) label.raycastTarget = v->Bool();
}

// Counts on Fail not returning, since the key is dereferenced right after it. ChildNamed, Below
// and the other lookups here count on the same.
KeyCode ReadKey(const ContentNode& node) {
  const auto key = KeyFromName(node.Text());
  if (!key) node.Fail("names no key the game knows");
  return *key;
}

// true or {"hotkey": "z" | ["m", "space"], "interactable", "focusable"}.
void ReadButton(const ContentNode& node, Object& object) {
  std::vector<KeyCode> hotkeys;
  bool interactable = true, focusable = true;
  if (!node.IsObject()) {
    // "button": false adds no button at all, unlike "interactable": false, which adds one that is
    // switched off.
    if (!node.Bool()) return;
  } else {
    node.AllowOnly({"hotkey", "interactable", "focusable"});
    if (const auto v = node.Find("hotkey")) {
      // One key or a list of keys ends up in the same vector, so the button is built the same way
      // for both.
      if (v->IsArray())
        for (const ContentNode& key : v->Items(1)) hotkeys.push_back(ReadKey(key));
      else
        hotkeys.push_back(ReadKey(*v));
    }
    if (const auto v = node.Find("interactable")) interactable = v->Bool();
    if (const auto v = node.Find("focusable")) focusable = v->Bool();
  }
  Button& button = widgets::AddButton(object, std::move(hotkeys));
  button.SetInteractable(interactable);
  button.focusable = focusable;
}

// Looks at direct children only and takes the first match when two share a name; Below is the one
// that follows paths. The children must already be built when the parent's widgets are read.
Object& ChildNamed(Object& object, const ContentNode& nameNode) {
  const std::string name = nameNode.NonEmptyText();
  for (Object* child : object.children())
    if (child->name() == name) return *child;
  nameNode.Fail("names no child \"" + name + "\" of " + object.name());
}

// {"label": child with the Text, "placeholder": child, "limit", "content": "standard"|"integer"}.
void ReadInputField(const ContentNode& node, Object& object) {
  node.AllowOnly({"label", "placeholder", "limit", "content", "interactable"});
  auto& field = object.AddComponent<InputField>();
  Object& label = ChildNamed(object, node.Member("label"));
  // The child's own widgets must have been read by now, or its text would not be found. The
  // placeholder below may be any child, as no component is asked of it.
  Text* text = label.GetComponent<Text>();
  if (!text) node.Member("label").Fail("must name a child with a text");
  field.textComponent = text;
  if (const auto v = node.Find("placeholder")) field.placeholder = &ChildNamed(object, *v);
  if (const auto v = node.Find("limit")) field.characterLimit = v->Int(0, 100000);
  if (const auto v = node.Find("content"))
    field.contentType = v->Named<ContentType>({{"standard", ContentType::Standard}, {"integer", ContentType::IntegerNumber}});
  if (const auto v = node.Find("interactable")) field.SetInteractable(v->Bool());
}

// {"fill": child with a rect, "min", "max", "value", "whole", "interactable"}.
void ReadSlider(const ContentNode& node, Object& object) {
  node.AllowOnly({"fill", "min", "max", "value", "whole", "interactable"});
  auto& slider = object.AddComponent<Slider>();
  // "fill" is optional, but once named the child must have a rect; a slider without it keeps its
  // default fillRect.
  if (const auto v = node.Find("fill")) {
    auto* rect = ChildNamed(object, *v).GetComponent<RectTransform>();
    if (!rect) v->Fail("must name a child with a rect");
    slider.fillRect = rect;
  }
  // A missing end falls back to the range 0 to 1. Equal ends pass the check and only a max below
  // the min fails, so 5 to 5 is accepted and 5 to 4 is not.
  const float min = node.Has("min") ? node.Member("min").Float() : 0;
  const float max = node.Has("max") ? node.Member("max").Float() : 1;
  if (max < min) node.Member("max").Fail("must not be below min");
  // The range and the whole-number flag are both set before the value, so that SetValue sees them
  // in their final state.
  slider.SetRange(min, max);
  if (const auto v = node.Find("whole")) slider.wholeNumbers = v->Bool();
  if (const auto v = node.Find("value")) slider.SetValue(v->Float());
  if (const auto v = node.Find("interactable")) slider.SetInteractable(v->Bool());
}

// {"cell": template, "container": child (this node when absent), and the view's settings}.
void ReadScrollView(const ScreenLibrary& library, const std::string& fileName, const ContentNode& node, Object& object) {
  node.AllowOnly({"cell", "container", "itemSpacing", "cellInterval", "scrollOffset", "decelerationRate", "snapSpeed",
                  "snapDuration"});
  auto& view = object.AddComponent<ScrollView>();
  // A reference into the component, so each setting the node leaves out keeps the view's default.
  ScrollViewSettings& s = view.settings;
  if (const auto v = node.Find("itemSpacing")) s.itemSpacing = v->Float(NumberRange::Positive());
  if (const auto v = node.Find("cellInterval")) s.cellInterval = v->Float(NumberRange::Positive());
  if (const auto v = node.Find("scrollOffset")) s.scrollOffset = v->Float(NumberRange::Fraction());
  if (const auto v = node.Find("decelerationRate")) s.decelerationRate = v->Float(NumberRange::Fraction());
  if (const auto v = node.Find("snapSpeed")) s.snapSpeed = v->Float(NumberRange::Positive());
  if (const auto v = node.Find("snapDuration")) s.snapDuration = v->Float(NumberRange::Positive());
  const ContentNode cell = node.Member("cell");
  // "cell" is required, while the settings above are optional. The name is looked up together with
  // the file name, which is why AddWidgets hands fileName to this reader alone.
  const Template* cellTemplate = library.FindTemplate(fileName, cell.NonEmptyText());
  if (!cellTemplate) cell.Fail("names no template \"" + cell.Text() + "\"");
  Object* container = node.Has("container") ? &ChildNamed(object, node.Member("container")) : nullptr;
  // Comes last, once the settings and the container are known.
  view.SetCellTemplate(cellTemplate, container);
}

// {"controller": a shared animation} or {"states": [...]}, with "speed", "scaledTime" and
// "playOnEnable".
void ReadAnimator(const ScreenLibrary& library, const ContentNode& node, Object& object) {
  node.AllowOnly({"controller", "states", "speed", "scaledTime", "playOnEnable"});
  std::shared_ptr<const AnimatorController> controller;
  // A named controller is shared with the others that use it, and "states" is not read in that
  // case. Without a name, the controller is built from this node and belongs to this animator.
  if (const auto name = node.Find("controller")) {
    controller = library.FindAnimation(name->Text());
    if (!controller) name->Fail("names no animation \"" + name->Text() + "\" in common.json");
  } else {
    std::string error;
    // The whole node is passed on, not just its states. It goes through text, dumped and parsed
    // again, to give FromJson a plain nlohmann::json.
    auto parsed = AnimatorController::FromJson(nlohmann::json::parse(node.json().dump()), error);
    if (!parsed) node.Fail(error);
    controller = std::make_shared<const AnimatorController>(std::move(*parsed));
  }
  AnimatorSettings settings;
  // The file speaks of scaled time and the settings of unscaled time, so the flag is turned round:
  // "scaledTime": true sets unscaledTime to false.
  if (const auto v = node.Find("scaledTime")) settings.unscaledTime = !v->Bool();
  if (const auto v = node.Find("playOnEnable")) {
    settings.playOnEnable = v->NonEmptyText();
    // Needs the controller found or built above. A misspelt state fails here, while the screen is
    // being read, and not when the widget is enabled.
    if (!controller->Find(settings.playOnEnable)) v->Fail("names no state of the animation: \"" + settings.playOnEnable + "\"");
  }
  auto& animator = object.AddComponent<Animator>(controller, settings);
  // Speed is set on the finished animator because it is not passed through the settings. It may be
  // negative, down to -100.
  if (const auto v = node.Find("speed")) animator.SetSpeed(v->Float(NumberRange::Between(-100, 100)));
}

// "skeletons/chest.json" or {"data": that path, "scaledTime", "speed"}.
void ReadSkeleton(ScreenLibrary& library, const ContentNode& node, Object& object) {
  SkeletonAnimationSettings settings;
  // The short form names only the data file and keeps the default settings.
  if (node.IsString()) {
    object.AddComponent<SkeletonAnimation>(library.LoadSkeleton(node), settings);
    return;
  }
  node.AllowOnly({"data", "scaledTime", "speed"});
  if (const auto v = node.Find("scaledTime")) settings.unscaledTime = !v->Bool();
  // Unlike an animator's speed, this one goes into the settings before the component is made and
  // may not be negative.
  if (const auto v = node.Find("speed")) settings.timeScale = v->Float(NumberRange::Between(0, 100));
  object.AddComponent<SkeletonAnimation>(library.LoadSkeleton(node.Member("data")), settings);
}

// {"design": [w, h], "portrait": [w, h], "fit": "letterbox"|"expand", "order", "modal"}; the
// focus ring is the library's. A canvas inside another's tree lays out in the outer one's
// designs unless it names its own, so a popup turns with the screen it pops over.
void ReadCanvas(const ScreenLibrary& library, const ContentNode& node, Object& object) {
  node.AllowOnly({"design", "portrait", "fit", "order", "modal"});
  CanvasSettings settings;
  // Naming either design is enough to stop using the outer one. A popup with only "order": 10
  // follows the canvas around it; one that names just "portrait" does not, and its landscape
  // design stays at the default of CanvasSettings.
  settings.outerDesign = !node.Has("design") && !node.Has("portrait");
  settings.focusRing = library.focusRing();
  if (const auto v = node.Find("fit"))
    settings.fitMode = v->Named<CanvasFit::Mode>({{"letterbox", CanvasFit::Mode::Letterbox}, {"expand", CanvasFit::Mode::Expand}});
  // Sides of at least 1 keep a design from having zero or negative size; the portrait design has
  // the same limits.
  if (const auto v = node.Find("design")) settings.designSize = v->Vector(NumberRange::Between(1, 100000));
  if (const auto v = node.Find("portrait")) settings.portraitDesignSize = v->Vector(NumberRange::Between(1, 100000));
  if (const auto v = node.Find("order")) settings.order = v->Int(-1000, 1000);
  if (const auto v = node.Find("modal")) settings.modal = v->Bool();
  object.AddComponent<Canvas>(settings);
}

// {"axis": "vertical"|"horizontal", "spacing", "padding", "decelerationRate", "elasticity", "wheelStep"}.
void ReadScrollList(const ContentNode& node, Object& object) {
  node.AllowOnly({"axis", "spacing", "padding", "decelerationRate", "elasticity", "wheelStep"});
  auto& list = object.AddComponent<ScrollList>();
  // Written after the component is added, which works because the list compares axis, spacing and
  // padding with those of its last layout and places the rows again when they differ.
  ScrollListSettings& s = list.settings;
  if (const auto v = node.Find("axis"))
    s.axis = v->Named<ScrollAxis>({{"vertical", ScrollAxis::Vertical}, {"horizontal", ScrollAxis::Horizontal}});
  // Spacing goes between rows and padding at both ends. Rows 40 and 60 long with spacing 5 and
  // padding 10 start at 10 and 55, and the content is 10 + 40 + 5 + 60 + 10 = 125 long.
  if (const auto v = node.Find("spacing")) s.spacing = v->Float(NumberRange::Between(0, 10000));
  if (const auto v = node.Find("padding")) s.padding = v->Float(NumberRange::Between(0, 10000));
  // The share of a fling's speed left after one second: at 0.1, a speed of 1000 falls to 100
  // within a second, however long the frames are.
  if (const auto v = node.Find("decelerationRate")) s.decelerationRate = v->Float(NumberRange::Fraction());
  // Roughly the time in seconds that content past an end takes to spring back, so larger values
  // feel softer.
  if (const auto v = node.Find("elasticity")) s.elasticity = v->Float(NumberRange::Positive());
  // Design pixels per wheel notch: with 40, two notches move the content by 80, held within the
  // two ends.
  if (const auto v = node.Find("wheelStep")) s.wheelStep = v->Float(NumberRange::Positive());
}

// A descendant by a path below the node ("playBtn", "panel/playBtn").
Object& Below(Object& object, const ContentNode& pathNode) {
  // Unlike ChildNamed this reaches any depth, through a path of names.
  const std::string path = pathNode.NonEmptyText();
  Object* found = object.Find(path);
  if (!found) pathNode.Fail("names nothing below " + object.name() + ": \"" + path + "\"");
  return *found;
}

// Fails with different words for the two mistakes: Below reports a path that leads nowhere, this a
// widget that is there but lacks the component. The caller gets a reference to the component on
// that object, so the object must already carry its widgets.
template <class T>
T& Carrying(Object& object, const ContentNode& pathNode, const char* kind) {
  T* component = Below(object, pathNode).GetComponent<T>();
  if (!component) pathNode.Fail(std::string("must name a ") + kind);
  return *component;
}

// {"default": a focusable below, "back": a button below, "start": whether pad Start goes back
// too, "padB": whether pad B does, "letterGrid": a letter grid below}: the screen's first focus
// for keys and pads, what Escape and pad B press, and the letters a pad types into its text
// fields with.
void ReadFocusScope(const ContentNode& node, Object& object) {
  node.AllowOnly({"default", "back", "start", "padB", "letterGrid"});
  auto& scope = object.AddComponent<FocusScope>();
  // Takes anything Selectable, whereas "back" has to be a Button. All members are optional, and
  // those left out keep the scope's defaults.
  if (const auto v = node.Find("default")) scope.defaultFocus = &Carrying<Selectable>(object, *v, "focusable widget");
  if (const auto v = node.Find("back")) scope.backButton = &Carrying<Button>(object, *v, "button");
  if (const auto v = node.Find("start")) scope.backOnStart = v->Bool();
  if (const auto v = node.Find("padB")) scope.backOnPadB = v->Bool();
  if (const auto v = node.Find("letterGrid")) scope.letterGrid = &Carrying<LetterGrid>(object, *v, "letter grid");
}

// The label of a key of a letter grid: the first text at or below the button.
Text* KeyLabelOf(Object& key) {
  // A text on the button itself wins over one beneath it. The result is null when there is
  // neither, which ReadLetterGrid reports as an error.
  if (Text* text = key.GetComponent<Text>()) return text;
  return key.GetComponentInChildren<Text>(true);
}

// {"preview": a text below, "space", "delete", "done", "shift" (if wanted): buttons below}.
// Every other button below is a letter key that types the one character of its label.
void ReadLetterGrid(const ContentNode& node, Object& object) {
  node.AllowOnly({"preview", "space", "delete", "done", "shift"});
  auto& grid = object.AddComponent<LetterGrid>();
  // The preview and the space, delete and done keys are required; only shift may be missing. They
  // are set before the buttons are gathered, so that the loop can tell them from letter keys.
  grid.preview = &Carrying<Text>(object, node.Member("preview"), "text");
  grid.spaceKey = &Carrying<Button>(object, node.Member("space"), "button");
  grid.deleteKey = &Carrying<Button>(object, node.Member("delete"), "button");
  grid.doneKey = &Carrying<Button>(object, node.Member("done"), "button");
  if (const auto v = node.Find("shift")) grid.shiftKey = &Carrying<Button>(object, *v, "button");
  std::vector<Button*> buttons;
  object.GetComponentsInChildren<Button>(buttons, true);
  int letters = 0;
  for (Button* key : buttons) {
    // Compared by identity and not by label, so a special key may carry any label. When there is
    // no shift key its pointer is null and matches no button.
    if (key == grid.spaceKey.get() || key == grid.deleteKey.get() || key == grid.doneKey.get() ||
        key == grid.shiftKey.get())
      continue;
    Text* label = KeyLabelOf(key->object());
    // Counts code points, not bytes, so an accented letter stored as one code point passes though
    // it takes two bytes in UTF-8. The same letter written as a base letter plus a combining
    // accent counts as two and fails, as does an empty label.
    if (!label || utf8::CodePointCount(label->text()) != 1)
      node.Fail("takes " + key->object().name() + " for a letter key, but its label is not one character");
    grid.AddLetterKey(*key, *label);
    ++letters;
  }
  // Reached when the special keys are the only buttons below the node.
  if (letters == 0) node.Fail("has no letter keys: buttons below it labelled with one character each");
}

// true or {"scale", "pressSeconds", "releaseSeconds", "pressedSprite"}.
void ReadPressFeedback(ScreenLibrary& library, const ContentNode& node, Object& object) {
  PressFeedbackSettings settings;
  if (!node.IsObject()) {
    // As with "button", false means the component is not added; true adds it with the default
    // settings.
    if (!node.Bool()) return;
  } else {
    node.AllowOnly({"scale", "pressSeconds", "releaseSeconds", "pressedSprite"});
    // A scale above 1 is allowed, so a widget may grow when pressed instead of shrinking.
    if (const auto v = node.Find("scale")) settings.pressedScale = v->Float(NumberRange::Between(0.1, 2));
    if (const auto v = node.Find("pressSeconds")) settings.pressSeconds = v->Float(NumberRange::Between(0, 5));
    if (const auto v = node.Find("releaseSeconds")) settings.releaseSeconds = v->Float(NumberRange::Between(0, 5));
    if (const auto v = node.Find("pressedSprite")) {
      // Only the path is stored in the settings, so the art is noted with the library here, where
      // ReadArt is not involved.
      settings.pressedSprite = v->NonEmptyText();
      library.NoteArt(settings.pressedSprite);
    }
  }
  object.AddComponent<PressFeedback>(settings);
}

}  // namespace

// The order of these calls, not that of the members in the file, decides the order in which
// components are added. "rect" must come before "portraitRect" and "image", which look for its
// RectTransform. Readers that name children or descendants need those objects built with their own
// widgets already, so a parent's widgets have to be read after its children's.
void ScreenBuilder::AddWidgets(const std::string& fileName, const ContentNode& node, Object& object) const {
  if (const auto v = node.Find("rect")) ReadRect(*v, object);
  if (const auto v = node.Find("portraitRect")) ReadPortraitRect(*v, object);
  if (const auto v = node.Find("canvas")) ReadCanvas(library_, *v, object);
  if (const auto v = node.Find("image")) ReadImage(library_, *v, object);
  if (const auto v = node.Find("text")) ReadText(library_, *v, object);
  if (const auto v = node.Find("button")) ReadButton(*v, object);
  if (const auto v = node.Find("inputField")) ReadInputField(*v, object);
  if (const auto v = node.Find("slider")) ReadSlider(*v, object);
  if (const auto v = node.Find("scrollView")) ReadScrollView(library_, fileName, *v, object);
  if (const auto v = node.Find("animator")) ReadAnimator(library_, *v, object);
  if (const auto v = node.Find("skeleton")) ReadSkeleton(library_, *v, object);
  if (const auto v = node.Find("scrollList")) ReadScrollList(*v, object);
  // A node with a "scrollList" needs no "mask" beside it, since the list turns on the mask for its
  // own object when it awakes.
  if (const auto v = node.Find("mask"); v && v->Bool()) RectMask::On(object);
  if (const auto v = node.Find("pressFeedback")) ReadPressFeedback(library_, *v, object);
  if (const auto v = node.Find("letterGrid")) ReadLetterGrid(*v, object);
  // Comes after every other widget; what it names lies below this node and so was read earlier.
  if (const auto v = node.Find("focusScope")) ReadFocusScope(*v, object);
}

}  // namespace engine::ui
