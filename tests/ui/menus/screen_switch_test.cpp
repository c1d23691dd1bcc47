// A container showing one of its screens by a field value, as every ChangeField does.
#include "ui/menus/ScreenSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "platform/ui/ScreenLibrary.h"
#include "support/TemporaryDirectory.h"

namespace menus {
namespace {

// Drives a ScreenSwitch through a small shop built from JSON, whose panels note each Show and
// UpdateInformation call in one shared list. Shop binds a panel to each Tab value except None, and
// ChangeField passes a value on to the switch. The tests compare the list with the expected calls,
// so it has to be emptied before a change whose calls are checked in full.
enum class Tab { Coin = 0, Diamond = 1, Video = 2, None = 3 };

std::vector<std::string> calls;

// A screen that notes what was done to it.
class Panel : public ControlUI {
 public:
  void Show(bool value) override {
    calls.push_back(object().name() + (value ? " shown" : " hidden"));
    ControlUI::Show(value);
  }
  void UpdateInformation() override { calls.push_back(object().name() + " refreshed"); }
};

class Shop : public ControlUI {
 public:
  engine::Handle<Panel> coins, diamonds, videos;
  void ChangeField(Tab tab) { tabs_.Show(tab); }
  void Bind(engine::ui::NodeBinder& b) override {
    // Shown in this order, not the enumeration's.
    tabs_.Bind(b, coins, "coins", Tab::Coin).Bind(b, videos, "videos", Tab::Video).Bind(b, diamonds, "diamonds", Tab::Diamond);
  }

 private:
  ScreenSwitch<Tab> tabs_;
};

class ScreenSwitchTest : public ::testing::Test {
 protected:
  ScreenSwitchTest() {
    engine::Files::WriteAtomic(dir / "shop.json", R"({"root": {"name": "shop", "component": "Shop", "children": [
      {"name": "coins", "component": "Panel"}, {"name": "diamonds", "component": "Panel"},
      {"name": "videos", "component": "Panel"}]}})");
    // Both names must be registered before Build, which meets them as components in the file.
    library.RegisterComponent<Shop>("Shop");
    library.RegisterComponent<Panel>("Panel");
    shop = library.Build("shop.json").GetComponent<Shop>();
    // The list is global and outlives each test, so whatever earlier tests or the build left in it
    // goes first.
    calls.clear();
  }
  bool Active(const char* panel) { return scene.Find(std::string("shop/") + panel)->activeSelf(); }

  testing_support::TemporaryDirectory dir;
  engine::Scene scene;
  // Declared after dir and scene, because its initialiser uses both.
  engine::ui::ScreenLibrary library{scene, dir.path()};
  Shop* shop = nullptr;
};

TEST_F(ScreenSwitchTest, ShowsAndRefreshesTheFieldsScreenAndHidesTheOthersInTheirOrder) {
  shop->ChangeField(Tab::Diamond);
  // Videos come before diamonds, as bound, although Diamond is 1 and Video is 2. The refresh
  // follows the showing.
  EXPECT_EQ(calls, (std::vector<std::string>{"coins hidden", "videos hidden", "diamonds shown", "diamonds refreshed"}));
  EXPECT_TRUE(Active("diamonds"));
  EXPECT_FALSE(Active("coins"));
  EXPECT_FALSE(Active("videos"));

  // The shown screen again: refreshed again.
  calls.clear();
  shop->ChangeField(Tab::Diamond);
  EXPECT_EQ(calls.back(), "diamonds refreshed");
}

TEST_F(ScreenSwitchTest, AValueNoScreenStandsForHidesThemAll) {
  // Starts with a panel showing, so that the change to None has something to hide.
  shop->ChangeField(Tab::Coin);
  calls.clear();
  shop->ChangeField(Tab::None);
  EXPECT_EQ(calls, (std::vector<std::string>{"coins hidden", "videos hidden", "diamonds hidden"}));
  for (const char* panel : {"coins", "diamonds", "videos"}) EXPECT_FALSE(Active(panel)) << panel;
}

}  // namespace
}  // namespace menus
