// A list screen's rows from a pooled template: named and ordered as the player sees them.
#include "scene/PooledList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/io/Files.h"
#include "platform/ui/Bindable.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/ScreenLibrary.h"
#include "scene/Poolers.h"
#include "support/TemporaryDirectory.h"

namespace {

// A row that remembers the id it was shown for, so a test can tell which entry a reused copy now
// stands for. An id of -1 means no entry has reached it yet.
class Item : public PoolItem, public engine::ui::Bindable {
 public:
  int id = -1;
  engine::Handle<engine::ui::Button> buyBtn;
  void OnSpawn(int itemId) { id = itemId; }
  void Bind(engine::ui::NodeBinder& b) override { b.Bind(buyBtn, "buyBtn"); }
};

// The screen under test: it ties its list to the node that holds the rows and to the template they
// are copied from. The classes below change only the template's name.
class Shelf : public engine::Component, public engine::ui::Bindable {
 public:
  PooledList<Item> items;
  void Bind(engine::ui::NodeBinder& b) override { items.Bind(b, "content", "item"); }
};

// Rows that only show something: nothing in them takes the keys.
class Board : public Shelf {
 public:
  void Bind(engine::ui::NodeBinder& b) override { items.Bind(b, "content", "label"); }
};

// Takes its rows from a template that makes no Item.
class WrongShelf : public Shelf {
 public:
  void Bind(engine::ui::NodeBinder& b) override { items.Bind(b, "content", "plain"); }
};

// The row's first widgets take no keys (one is not focusable, one is switched off): the keys
// start on its buy button.
const char* kShelf = R"({
  "templates": {
    "item": {"component": "Item", "rect": {"size": [200, 80]}, "children": [
      {"name": "infoBtn", "button": {"focusable": false}}, {"name": "soldOutBtn", "button": {"interactable": false}},
      {"name": "buyBtn", "button": true}]},
    "plain": {"rect": {"size": [200, 80]}},
    "label": {"component": "Item", "rect": {"size": [200, 80]}, "children": [{"name": "buyBtn", "button": {"focusable": false}}]}
  },
  "root": {"name": "shelf", "component": "Shelf", "focusScope": {"default": "closeBtn"}, "children": [
    {"name": "content"}, {"name": "closeBtn", "button": true}]}
})";

// The pool stands in the scene before a screen is built, and every component name used by the
// screen file is registered before Build reads it.
class PooledListTest : public ::testing::Test {
 protected:
  PooledListTest() {
    scene.CreateObject("Poolers").AddComponent<Poolers>();
    engine::Files::WriteAtomic(dir / "shelf.json", kShelf);
    library.RegisterComponent<Shelf>("Shelf");
    library.RegisterComponent<Item>("Item");
    library.RegisterComponent<WrongShelf>("WrongShelf");
    library.RegisterComponent<Board>("Board");
  }
  // Writing another shelf.json before this call changes the screen that is built.
  PooledList<Item>& Build() { return library.Build("shelf.json").GetComponent<Shelf>()->items; }

  // The rows in sibling order: name and id of each shown one.
  std::vector<std::string> Shown(const PooledList<Item>& list) {
    // Hidden copies stay among the content's children, so they have to be left out here.
    std::vector<std::string> shown;
    for (engine::Object* row : list.content().children())
      if (row->activeSelf()) shown.push_back(row->name() + ":" + std::to_string(row->GetComponent<Item>()->id));
    return shown;
  }
  // Counts shown and hidden copies together, which is how a test tells a reused row from a new
  // one. The pool is keyed by the template's address.
  size_t Copies(const PooledList<Item>& list) { return Poolers::Ins->pool[&list.rowTemplate()].size(); }

  testing_support::TemporaryDirectory dir;
  engine::Scene scene;
  // Declared last because it is made from the scene and the folder above, and is destroyed before
  // them.
  engine::ui::ScreenLibrary library{scene, dir.path()};
};

TEST_F(PooledListTest, RowsAreNamedByTheirPlaceAsShownAndReuseHiddenCopies) {
  PooledList<Item>& list = Build();
  list.Show({7, 3, 5});
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"item0:7", "item1:3", "item2:5"}));

  // Two rows are now wanted where three were shown: two copies are taken again and renamed by
  // their new place, the third stays hidden, and the pool still holds 3.
  list.Show({5, 9});
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"item0:5", "item1:9"}));
  EXPECT_EQ(Copies(list), 3u);
  // The shown rows stand first, whichever copies they were.
  EXPECT_TRUE(list.content().children()[0]->activeSelf());
  EXPECT_TRUE(list.content().children()[1]->activeSelf());
  EXPECT_FALSE(list.content().children()[2]->activeSelf());
  // rows() holds the shown rows only, while the content still has three children.
  ASSERT_EQ(list.rows().size(), 2u);
  EXPECT_EQ(list.rows()[1]->id, 9);
}

TEST_F(PooledListTest, KeysStartOnTheFirstRowsButtonOrOnTheScreensOwnWhileTheListIsEmpty) {
  PooledList<Item>& list = Build();
  auto* scope = scene.Find("shelf")->GetComponent<engine::ui::FocusScope>();
  auto* close = scene.Find("shelf/closeBtn")->GetComponent<engine::ui::Button>();
  list.Show({4, 2});
  EXPECT_EQ(scope->defaultFocus.get(), list.rows()[0]->buyBtn.get());
  // With no row to start on, the focus must return to the closeBtn named in the screen file, not
  // stay on the button of a row now hidden.
  list.Show({});
  EXPECT_EQ(scope->defaultFocus.get(), close);
  EXPECT_TRUE(Shown(list).empty());
}

TEST_F(PooledListTest, RowsThatTakeNoKeysLeaveTheKeysOnTheScreensOwnStart) {
  std::string board = kShelf;
  // 7 is the length of "Shelf" with its two quotes. The search minds case, so the root's name
  // "shelf" is passed over and only its component changes.
  board.replace(board.find("\"Shelf\""), 7, "\"Board\"");
  engine::Files::WriteAtomic(dir / "shelf.json", board);
  PooledList<Item>& list = library.Build("shelf.json").GetComponent<Board>()->items;
  list.Show({1, 2});
  EXPECT_EQ(Shown(list).size(), 2u);
  EXPECT_EQ(scene.Find("shelf")->GetComponent<engine::ui::FocusScope>()->defaultFocus.get(),
            scene.Find("shelf/closeBtn")->GetComponent<engine::ui::Button>());
}

TEST_F(PooledListTest, ATemplateWhoseRootCarriesNoRowStopsTheStartNamingIt) {
  // The plain template has a size but no component, so its copies could never be handed out as
  // Item rows.
  std::string shelf = kShelf;
  shelf.replace(shelf.find("\"Shelf\""), 7, "\"WrongShelf\"");
  engine::Files::WriteAtomic(dir / "shelf.json", shelf);
  try {
    Build();
    // Reached only when Build returns without throwing, which would otherwise let the test pass
    // unnoticed.
    ADD_FAILURE() << "a list of rows without an Item was built";
  } catch (const engine::ContentError& e) {
    // rfind from position 0 matches only at the start, so the message must open with the file and
    // the node's path but may go on with more detail.
    EXPECT_EQ(std::string(e.what()).rfind("shelf.json, shelf/plain: must be a template of Item rows", 0), 0u) << e.what();
  }
}

}  // namespace
