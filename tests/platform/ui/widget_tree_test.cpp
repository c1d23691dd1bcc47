#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestScene.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollList.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;
using Pixel = PixelBuffer::Pixel;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Vec2 kProbe{300, 200};  // design pixels from the centre

// A canvas keeps where its widgets are between walks. Whatever changes after a draw and a hit
// test, and by whichever means (a transform, a rect, the hierarchy), the next draw and the
// next hit test must both see it.
//
// The board: three sibling rows well away from the probe, each with a small dot, so that a hit
// test passes by trees it can rule out (where a stale layout would show), and two loose squares.
// Over the whole canvas, a list with nothing to hit of its own: its content holds three items,
// each with a label, away from the probe, where a change can be made far down a tree alone.
struct Board {
  Board() {
    for (int i = 0; i < 3; ++i) {
      rows[i] = &Fill("row" + std::to_string(i), {-300.0f + 150 * i, -200}, {100, 50}, 0x200000u * (i + 1), nullptr);
      dots[i] = &Fill("dot" + std::to_string(i), {0, 0}, {20, 20}, 0x000020u * (i + 1), rows[i]);
    }
    target = &Fill("target", {-300, 100}, {60, 60}, 0x00ff00, nullptr);
    cover = &Fill("cover", {0, 100}, {60, 60}, 0x0000ff, nullptr);
    list = &ui.Widget("list", {0, 0}, {1280, 720}).AddComponent<ScrollList>();
    list->settings.spacing = 10;
    // Laid out from the top: the items' centres at y 335, 275 and 215, between x -100 and 100.
    for (int i = 0; i < 3; ++i) {
      items[i] = &Fill("item" + std::to_string(i), {}, {200, 50}, 0x202000u * (i + 1), &list->content());
      labels[i] = &Fill("label" + std::to_string(i), {}, {20, 20}, 0x002020u * (i + 1), items[i]);
    }
    list->LayoutRows();
  }

  Object& Fill(const std::string& name, Vec2 position, Vec2 size, unsigned rgb, Object* parent) {
    Object& o = ui.Widget(name, position, size, parent);
    o.AddComponent<Image>().SetColor(Color::Hex(rgb));
    return o;
  }
  static RectTransform& Rect(Object& o) { return *o.GetComponent<RectTransform>(); }
  static Image& Face(Object& o) { return *o.GetComponent<Image>(); }
  void AtProbe(Object& o) { o.transform().SetLocalPosition(kProbe); }

  // What a player sees and touches at the probe.
  Pixel Drawn() {
    ui.render->DrawFrame();
    const Vec2 at = ui.Screen(kProbe);
    return ui.renderer->ReadPixels().At(int(at.x), int(at.y));
  }
  const Object* Hit() { return ui.canvas->Raycast(ui.Screen(kProbe)); }
  static Pixel ColourOf(const Object& o) {
    const Color c = o.GetComponent<Image>()->color;
    return {uint8_t(c.r * 255 + 0.5f), uint8_t(c.g * 255 + 0.5f), uint8_t(c.b * 255 + 0.5f), 255};
  }

  UiTestScene ui;
  Object* rows[3] = {};
  Object* dots[3] = {};
  Object* target = nullptr;
  Object* cover = nullptr;
  ScrollList* list = nullptr;
  Object* items[3] = {};
  Object* labels[3] = {};
};

TEST(WidgetTreeTest, EveryKindOfChangeIsSeenByTheNextDrawAndHitAlike) {
  struct Case {
    const char* name;
    std::function<void(Board&)> before;  // the board as first laid out
    // The change; returns the widget then at the probe, or nullptr.
    std::function<Object*(Board&)> change;
    bool takesPointer = true;  // false: drawn at the probe, but passed by the pointer
  } cases[] = {
      {"moved", {}, [](Board& b) {
         b.AtProbe(*b.target);
         return b.target;
       }},
      {"resized", {}, [](Board& b) {
         b.Rect(*b.target).SetSizeDelta({1240, 660});
         return b.target;
       }},
      {"grown along one axis", [](Board& b) { b.target->transform().SetLocalPosition({-300, 200}); },
       [](Board& b) {
         b.Rect(*b.target).SetSizeDelta({1240, 60});
         return b.target;
       }},
      {"re-anchored", {},
       [](Board& b) {
         b.Rect(*b.target).SetAnchorMin({1, 1});
         b.Rect(*b.target).SetAnchorMax({1, 1});
         b.target->transform().SetLocalPosition({-340, -160});
         return b.target;
       }},
      {"pivot moved off the probe", [](Board& b) { b.AtProbe(*b.target); },
       [](Board& b) {
         b.Rect(*b.target).SetPivot({2, 2});
         return nullptr;
       }},
      {"scaled up", {}, [](Board& b) {
         b.target->transform().SetLocalScale({25, 25, 1});
         return b.target;
       }},
      {"scaled to nothing", [](Board& b) { b.AtProbe(*b.target); },
       [](Board& b) {
         b.target->transform().SetLocalScale({0, 1, 1});
         return nullptr;
       }},
      {"turned about an off-centre pivot",
       [](Board& b) {
         // The rect's centre 150 above its pivot, so 150 above the probe; turned, 150 below.
         b.Rect(*b.target).SetPivot({0.5f, -2});
         b.target->transform().SetLocalPosition({300, 350});
       },
       [](Board& b) {
         b.target->transform().SetLocalRotation(180);
         return b.target;
       }},
      {"re-parented under a widget moved to the probe", {},
       [](Board& b) {
         b.target->SetParent(b.rows[2], false);
         b.target->transform().SetLocalPosition({0, 0});
         b.AtProbe(*b.rows[2]);
         return b.target;
       }},
      {"a child grown out of its parent", {},
       [](Board& b) {
         b.Rect(*b.dots[0]).SetSizeDelta({1240, 820});
         return b.dots[0];
       }},
      {"a child moved out of its parent", {},
       [](Board& b) {
         b.dots[1]->transform().SetLocalPosition({450, 400});
         return b.dots[1];
       }},
      {"its parent grown, a child stretched over it", [](Board& b) { b.Rect(*b.dots[0]).Stretch(); },
       [](Board& b) {
         b.rows[0]->transform().SetLocalPosition({0, 0});
         b.Rect(*b.rows[0]).SetSizeDelta({800, 600});
         return b.dots[0];
       }},
      {"hidden", [](Board& b) { b.AtProbe(*b.target); },
       [](Board& b) {
         b.target->SetActive(false);
         return nullptr;
       }},
      {"shown",
       [](Board& b) {
         b.AtProbe(*b.target);
         b.target->SetActive(false);
       },
       [](Board& b) {
         b.target->SetActive(true);
         return b.target;
       }},
      {"made", {}, [](Board& b) { return &b.Fill("made", kProbe, {60, 60}, 0xff00ff, nullptr); }},
      {"its image disabled", [](Board& b) { b.AtProbe(*b.target); },
       [](Board& b) {
         b.Face(*b.target).SetEnabled(false);
         return nullptr;
       }},
      {"its image passing pointers by", [](Board& b) { b.AtProbe(*b.target); },
       [](Board& b) {
         b.Face(*b.target).raycastTarget = false;
         return b.target;
       }, false},
      {"its image taking pointers again",
       [](Board& b) {
         b.AtProbe(*b.target);
         b.Face(*b.target).raycastTarget = false;
       },
       [](Board& b) {
         b.Face(*b.target).raycastTarget = true;
         return b.target;
       }},
      {"a mask added to the parent it overflows",
       [](Board& b) { b.dots[2]->transform().SetLocalPosition({300, 400}); },
       [](Board& b) {
         RectMask::On(*b.rows[2]);
         return nullptr;
       }},
      {"the mask of the parent it overflows disabled",
       [](Board& b) {
         b.dots[2]->transform().SetLocalPosition({300, 400});
         RectMask::On(*b.rows[2]);
       },
       [](Board& b) {
         b.rows[2]->GetComponent<RectMask>()->SetEnabled(false);
         return b.dots[2];
       }},
      {"a label in a list moved", {},
       [](Board& b) {
         b.labels[2]->transform().SetLocalPosition({300, -15});
         return b.labels[2];
       }},
      {"a label in a list grown", {},
       [](Board& b) {
         b.Rect(*b.labels[0]).SetSizeDelta({1240, 700});
         return b.labels[0];
       }},
      {"a label in a list turned about an off-centre pivot",
       [](Board& b) {
         // The label's centre 100 right of its pivot and 50 below: turned, 100 left and 50 above.
         b.Rect(*b.labels[1]).SetPivot({-4.5f, 3});
         b.labels[1]->transform().SetLocalPosition({400, -125});
       },
       [](Board& b) {
         b.labels[1]->transform().SetLocalRotation(180);
         return b.labels[1];
       }},
      {"the items before a label's grown, the label moved down with its own",
       [](Board& b) { b.labels[2]->transform().SetLocalPosition({300, 0}); },
       [](Board& b) {
         b.Rect(*b.items[0]).SetSizeDelta({200, 65});
         b.list->LayoutRows();
         return b.labels[2];
       }},
      {"a label's and its item's values set again as they were",
       [](Board& b) { b.labels[2]->transform().SetLocalPosition({300, -15}); },
       [](Board& b) {
         for (Object* o : {b.items[2], b.labels[2]}) {
           RectTransform& r = b.Rect(*o);
           r.SetAnchorMin(r.anchorMin());
           r.SetAnchorMax(r.anchorMax());
           r.SetPivot(r.pivot());
           r.SetSizeDelta(r.sizeDelta());
         }
         b.list->LayoutRows();
         return b.labels[2];
       }},
      {"brought to the front",
       [](Board& b) {
         b.AtProbe(*b.target);
         b.AtProbe(*b.cover);
       },
       [](Board& b) {
         b.target->SetAsLastSibling();
         return b.target;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b;
    if (c.before) c.before(b);
    b.Hit();  // a hit test and a draw lay the board out
    b.Drawn();
    const Object* there = c.change(b);
    EXPECT_EQ(b.Hit(), c.takesPointer ? there : nullptr);
    EXPECT_EQ(b.Drawn(), there ? Board::ColourOf(*there) : kBlack);
  }
}

// The handlers of one pointer run between the hit tests of the next, in the same frame: a tap
// that moves or grows a widget onto the probe, then a tap on the probe.
TEST(WidgetTreeTest, AChangeBetweenTwoHitTestsOfAFrameIsSeenByTheSecond) {
  const std::function<void(Object&)> changes[] = {
      [](Object& o) { o.transform().SetLocalPosition(kProbe); },
      [](Object& o) { o.GetComponent<RectTransform>()->SetSizeDelta({1240, 660}); },
  };
  for (const auto& change : changes) {
    UiTestScene ui;
    Button& mover = ui.AddButton("mover", {-300, -200});
    Button& target = ui.AddButton("target", {-300, 100});
    mover.onClick.AddListener([&] { change(target.object()); });
    testing::ButtonEvents events(target);
    ui.Frame();
    ui.Pointer(PointerEvent::Kind::Down, {-300, -200}, 0);
    ui.Pointer(PointerEvent::Kind::Up, {-300, -200}, 0);
    ui.Pointer(PointerEvent::Kind::Down, kProbe, 1);
    ui.Pointer(PointerEvent::Kind::Up, kProbe, 1);
    ui.Frame();
    EXPECT_EQ(events.click, 1);
  }
}

}  // namespace
}  // namespace engine::ui
