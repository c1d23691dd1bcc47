/*
 * Checks a pool that hands out copies of templates and takes hidden copies again before making new
 * ones. The pool keeps one list of copies for each template, found by the template's address;
 * hiding a copy, or the list it stands under, frees it for the next request. The tests ask for
 * rows, hide them, ask again, and judge reuse by the number of copies and by which items come
 * back. The last tests cover small helpers for casting, showing, hiding and number text.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "scene/ObjectExtension.h"
#include "scene/Poolers.h"

namespace {

using engine::Object;
using engine::Scene;

struct Row : PoolItem {
  int spawns = 0;
  void OnSpawn() override { ++spawns; }
};

// The name belongs to the template only; the objects it makes are all called "row". Since the pool
// tells templates apart by address, a test must keep the returned one in a variable for as long as
// it uses it.
engine::Template MakeRowTemplate(const char* name) {
  return {name, [](Scene& s, Object* parent) -> Object& {
            Object& o = s.CreateObject("row", parent);
            o.AddComponent<Row>();
            return o;
          }};
}

class PoolersTest : public ::testing::Test {
 protected:
  // Comes first because the pool and both lists are created in it.
  Scene scene;
  Poolers& pool = scene.CreateObject("Poolers").AddComponent<Poolers>();
  Object& listA = scene.CreateObject("listA");
  Object& listB = scene.CreateObject("listB");
  engine::Template row = MakeRowTemplate("row");

  // Adds n rows to those already shown, as nothing is hidden here. The items come back in the
  // order they were asked for.
  std::vector<PoolItem*> Show(Object& list, int n) {
    std::vector<PoolItem*> rows;
    for (int i = 0; i < n; ++i) rows.push_back(pool.GetObject(row, &list));
    return rows;
  }
  // Looking up with [] adds an empty list for a template the pool has not met, so use count where
  // that matters.
  size_t Copies() { return pool.pool[&row].size(); }
};

TEST_F(PoolersTest, RegistersItselfAndSurvivesSceneLoads) {
  EXPECT_EQ(Poolers::Ins.get(), &pool);
  EXPECT_TRUE(pool.object().keptOnLoad());
}

// Uses a scene of its own in an inner block, because the fixture's pool would live until after the
// test body.
TEST(PoolersLifetimeTest, TheInstanceReadsEmptyOnceThePoolIsGone) {
  {
    Scene scene;
    scene.CreateObject("Poolers").AddComponent<Poolers>();
    ASSERT_TRUE(Poolers::Ins);
  }
  EXPECT_FALSE(Poolers::Ins);
}

TEST_F(PoolersTest, HiddenListRowsAreReusedBeforeNewCopiesAreMade) {
  std::vector<PoolItem*> first = Show(listA, 5);
  listA.SetActive(false);  // hiding the list frees all its rows
  listA.SetActive(true);
  for (Object* child : listA.children()) child->SetActive(false);  // the list screen clears its content first
  // All five copies are free by now, so three are taken again, two stay hidden and the total
  // remains 5.
  std::vector<PoolItem*> second = Show(listA, 3);
  EXPECT_EQ(Copies(), 5u);
  for (PoolItem* item : second) {
    EXPECT_NE(std::find(first.begin(), first.end(), item), first.end());
    EXPECT_TRUE(item->object().activeInHierarchy());
  }
}

TEST_F(PoolersTest, TwoListsOfOneTemplateGetTheirOwnCopiesAndShareFreedOnes) {
  std::vector<PoolItem*> a = Show(listA, 2);
  std::vector<PoolItem*> b = Show(listB, 2);
  EXPECT_EQ(Copies(), 4u);
  for (PoolItem* item : b) EXPECT_EQ(item->object().parent(), &listB);
  // Frees the two rows of listA. Those of listB are still shown, so its next two requests can be
  // met only by moving the freed ones over, and the total stays 2 + 2 = 4.
  listA.SetActive(false);
  std::vector<PoolItem*> more = Show(listB, 2);
  EXPECT_EQ(Copies(), 4u);
  for (PoolItem* item : more) {
    EXPECT_EQ(item->object().parent(), &listB);
    EXPECT_TRUE(item->object().activeInHierarchy());
    EXPECT_NE(std::find(a.begin(), a.end(), item), a.end());
  }
}

TEST_F(PoolersTest, ANeverSeenTemplateGetsANewListAndCopy) {
  engine::Template other = MakeRowTemplate("other");
  PoolItem* item = pool.GetObject(other, &listA);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(pool.pool[&other].size(), 1u);
  // The item's own pointers to its object and transform are already set when GetObject returns.
  EXPECT_EQ(item->obj, &item->object());
  EXPECT_EQ(item->m_transform, &item->object().transform());
}

TEST_F(PoolersTest, ClearObjectHidesEveryCopyAndIgnoresUnknownTemplates) {
  Show(listA, 3);
  engine::Template unknown = MakeRowTemplate("unknown");
  pool.ClearObject(unknown);
  // Asked with count because [] would itself add the entry that must not be there.
  EXPECT_EQ(pool.pool.count(&unknown), 0u);
  pool.ClearObject(row);
  for (const auto& h : pool.pool[&row]) EXPECT_FALSE(h->object().activeSelf());
  // Clearing hides the copies but destroys none, so the same three serve again.
  Show(listA, 3);
  EXPECT_EQ(Copies(), 3u);
}

// The lists stand away from the origin and from each other, so a row that lost its place would
// show: a freed row taken by another list keeps where it was in the world.
TEST_F(PoolersTest, AReusedRowKeepsItsWorldPositionUnderItsNewList) {
  listA.transform().SetPosition({4, -2, 0});
  listB.transform().SetPosition({-7, 5, 0});
  PoolItem* item = pool.GetObject(row, &listA);
  // Under listA at (4, -2) this puts the row at (5, -1) in the world.
  item->transform().SetLocalPosition({1, 1, 0});
  const engine::Vec3 world = item->transform().position();
  ASSERT_FLOAT_EQ(world.x, 5);
  listA.SetActive(false);
  PoolItem* reused = pool.GetObject(row, &listB);
  ASSERT_EQ(reused, item);
  EXPECT_EQ(reused->object().parent(), &listB);
  EXPECT_FLOAT_EQ(reused->transform().position().x, world.x);
  EXPECT_FLOAT_EQ(reused->transform().position().y, world.y);
  // The world x of 5 under a list at -7 makes a local x of 5 - (-7) = 12, where a kept local
  // position would still read 1.
  EXPECT_FLOAT_EQ(reused->transform().localPosition().x, 12);
}

TEST_F(PoolersTest, ClearAllHidesTheCopiesOfEveryTemplate) {
  engine::Template other = MakeRowTemplate("other");
  engine::Template third = MakeRowTemplate("third");
  Show(listA, 2);
  pool.GetObject(other, &listB);
  pool.GetObject(third, &listB);
  pool.ClearAll();
  for (const engine::Template* t : {&row, &other, &third}) {
    // Without this check an empty list would pass the loop below with nothing looked at.
    ASSERT_FALSE(pool.pool[t].empty());
    for (const auto& h : pool.pool[t]) EXPECT_FALSE(h->object().activeSelf()) << t->name;
  }
}

TEST_F(PoolersTest, PositionedAndTopLevelRequestsPlaceTheCopy) {
  PoolItem* placed = pool.GetObject(row, {2, 3, 0}, 45);
  EXPECT_EQ(placed->object().parent(), nullptr);
  EXPECT_FLOAT_EQ(placed->transform().position().x, 2);
  EXPECT_FLOAT_EQ(placed->transform().rotation(), 45);
  placed->object().SetActive(false);
  // The same copy comes back, now under the pool's own object, and its earlier place and 45 degree
  // turn must be gone.
  PoolItem* atOrigin = pool.GetObject(row);
  EXPECT_EQ(atOrigin, placed);
  EXPECT_EQ(atOrigin->object().parent(), &pool.object());
  EXPECT_FLOAT_EQ(atOrigin->transform().position().x, 0);
  EXPECT_FLOAT_EQ(atOrigin->transform().rotation(), 0);
}

TEST_F(PoolersTest, ACopyDestroyedFromOutsideIsSkipped) {
  const engine::Handle<PoolItem> doomed(Show(listA, 1)[0]);
  scene.Destroy(doomed->object());
  // The frame lets the destruction take effect before the handle is read.
  scene.RunFrame(1.0 / 60);
  ASSERT_FALSE(doomed);
  PoolItem* fresh = pool.GetObject(row, &listA);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->object().activeInHierarchy());
  EXPECT_EQ(Copies(), 2u) << "the destroyed copy stays listed, skipped";
}

TEST(ObjectExtensionTest, CastAndShowHelpers) {
  Scene scene;
  Object& o = scene.CreateObject("o");
  auto& row = o.AddComponent<Row>();
  engine::Component* asComponent = &row;
  EXPECT_EQ(ObjectExtension::Cast<Row>(asComponent), &row);
  // A component of another type gives null, not a pointer to the wrong class.
  EXPECT_EQ(ObjectExtension::Cast<Poolers>(asComponent), nullptr);
  ObjectExtension::Hide(asComponent);
  EXPECT_FALSE(o.activeSelf());
  ObjectExtension::Show(&o);
  EXPECT_TRUE(o.activeSelf());
}

TEST(ObjectExtensionTest, FloatWithOneDigitBehindThePoint) {
  EXPECT_EQ(ObjectExtension::GetFloatWithOneBehind(2.0f), "2.0");
  EXPECT_EQ(ObjectExtension::GetFloatWithOneBehind(3.5f), "3.5");
  // -0.25 is held exactly and lies halfway between two results; the tie goes to the even digit,
  // giving -0.2. Below, 12.96 rounds up and carries into the whole part.
  EXPECT_EQ(ObjectExtension::GetFloatWithOneBehind(-0.25f), "-0.2");
  EXPECT_EQ(ObjectExtension::GetFloatWithOneBehind(12.96f), "13.0");
}

}  // namespace
