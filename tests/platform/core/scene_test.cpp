/*
 * Checks the life of objects and components in a Scene: hook order, activation, destruction,
 * handles, paths, transforms and the version counters that caches rely on. Recorder components
 * append their hooks to one shared log, which tests clear between steps so that an expected list
 * holds only the latest step. Awake, OnEnable and OnDisable come during the call that causes them,
 * while Start and the updates wait for Frame(). Destruction is asked for at any time and carried
 * out at the end of the frame, so tests run a frame before they look for its effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

// One log for all recorders, so that the order between different components can be checked too.
std::vector<std::string> g_log;

// Writes every hook it receives to the shared log, prefixed with its label.
class Recorder : public Component {
 public:
  // The default lets a test add a recorder whose log entries it does not look at.
  std::string label = "?";
  explicit Recorder(std::string l = "?") : label(std::move(l)) {}

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void OnDisable() override { Log("OnDisable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* hook) { g_log.push_back(label + "." + hook); }
};

// The scene is new for each test, but the log is global and has to be emptied in SetUp, or entries
// of the test before would show up.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  void Frame() { scene.RunFrame(1.0 / 60); }
  Scene scene;
};

TEST_F(SceneTest, HooksRunInLifecycleOrder) {
  Object& o = scene.CreateObject("o");
  // Awake and OnEnable have already run when AddComponent returns. Start comes with the first
  // frame, ahead of Update, and is not repeated in the second.
  o.AddComponent<Recorder>("r");
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  g_log.clear();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  g_log.clear();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
  g_log.clear();
  // The object still takes part in the frame that follows: it gets both updates before OnDisable
  // and OnDestroy.
  scene.Destroy(o);
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneTest, DeactivatingAParentDisablesTheSubtreeAndKeepsInactiveChildrenInactive) {
  Object& parent = scene.CreateObject("parent");
  Object& child = scene.CreateObject("child", &parent);
  Object& hidden = scene.CreateObject("hidden", &parent);
  child.AddComponent<Recorder>("child");
  hidden.SetActive(false);
  // A component added to an inactive object gets no hook at all, not even Awake, until the object
  // is first active.
  hidden.AddComponent<Recorder>("hidden");
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));

  g_log.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // activeSelf is the object's own flag and stays set; activeInHierarchy also needs the parents to
  // be active.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnDisable"}));

  g_log.clear();
  parent.SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnEnable"}));
  // Showing the parent does not touch the child's own flag, so a child hidden by itself stays
  // hidden.
  EXPECT_FALSE(hidden.activeInHierarchy());

  g_log.clear();
  hidden.SetActive(true);  // first activation: Awake, then OnEnable
  EXPECT_EQ(g_log, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoUpdateAndStartWaitsForItsFirstEnable) {
  Object& o = scene.CreateObject("o");
  auto& r = o.AddComponent<Recorder>("r");
  // The component was enabled for a moment, so Awake and OnEnable ran, but no frame did. Start is
  // therefore still owed, and comes in the first frame after it is enabled again.
  r.SetEnabled(false);
  g_log.clear();
  Frame();
  EXPECT_TRUE(g_log.empty());
  r.SetEnabled(true);
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneTest, ReparentingUnderAnInactiveObjectDisables) {
  Object& off = scene.CreateObject("off");
  off.SetActive(false);
  Object& o = scene.CreateObject("o");
  o.AddComponent<Recorder>("r");
  g_log.clear();
  // Moving under an inactive parent counts like being deactivated: OnDisable runs within
  // SetParent, without waiting for a frame.
  o.SetParent(&off);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
  // Find does not pass over inactive objects.
  EXPECT_EQ(off.Find("o"), &o);
  EXPECT_EQ(scene.Find("off/o"), &o);
}

// A component whose field must be set by the builder before Awake reads it.
class NeedsWiring : public Component {
 public:
  int wired = 0;
  // -1 means Awake has not run and 0 that it ran too early, before the field was set.
  int seenInAwake = -1;

 protected:
  void Awake() override { seenInAwake = wired; }
};

TEST_F(SceneTest, TemplatesWireFieldsBeforeAwake) {
  // With a plain AddComponent, Awake would run before the next line sets the field. Instantiate
  // has to hold it back until the wiring is done.
  Template tmpl{"row", [](Scene& s, Object* parent) -> Object& {
                  Object& root = s.CreateObject("row", parent);
                  auto& c = root.AddComponent<NeedsWiring>();
                  c.wired = 7;
                  return root;
                }};
  Object& copy = scene.Instantiate(tmpl);
  EXPECT_EQ(copy.GetComponent<NeedsWiring>()->seenInAwake, 7);
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadEmptyAfter) {
  Object& o = scene.CreateObject("o");
  Object& child = scene.CreateObject("child", &o);
  auto& r = child.AddComponent<Recorder>("r");
  // One handle to the destroyed object and one to a component of its child, to show that
  // destruction takes the whole subtree and that both kinds of handle notice.
  Handle<Object> objectHandle(o);
  Handle<Recorder> componentHandle(r);

  scene.Destroy(o);
  EXPECT_TRUE(objectHandle);  // still there for the rest of the frame
  EXPECT_TRUE(o.destroyPending());
  Frame();
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(objectHandle.get(), nullptr);
  // Both objects are gone, the child along with its parent.
  EXPECT_EQ(scene.objectCount(), 0u);

  // A new object in the freed slot is not mistaken for the old one.
  Object& again = scene.CreateObject("again");
  EXPECT_FALSE(objectHandle);
  EXPECT_TRUE(Handle<Object>(again));
}

// The order is a template argument, so each value makes a type of its own; the lookup test below
// uses that as well.
template <int Order>
class Ordered : public Recorder {
 public:
  using Recorder::Recorder;
  int updateOrder() const override { return Order; }
};

TEST_F(SceneTest, UpdateOrderDecidesBeforeCreationOrder) {
  scene.CreateObject("hud").AddComponent<Recorder>("hud");
  scene.CreateObject("late").AddComponent<Ordered<5>>("late");
  scene.CreateObject("controller").AddComponent<Ordered<-10>>("controller");
  scene.CreateObject("hud2").AddComponent<Recorder>("hud2");
  // The first frame gets Awake, OnEnable and Start out of the way, so that the log of the second
  // holds updates only.
  Frame();
  g_log.clear();
  Frame();
  // Lower orders run first, and the two plain recorders, equal in order, keep the order they were
  // made in. All Update calls finish before the first LateUpdate.
  EXPECT_EQ(g_log, (std::vector<std::string>{"controller.Update", "hud.Update", "hud2.Update", "late.Update",
                                             "controller.LateUpdate", "hud.LateUpdate", "hud2.LateUpdate",
                                             "late.LateUpdate"}));
}

// Only hooks a class has of its own are called each frame: a LateUpdate alone still runs.
class LateOnly : public Component {
 public:
  int lateUpdates = 0;

 protected:
  void LateUpdate() override { ++lateUpdates; }
};

TEST_F(SceneTest, AClassWithOnlyALateUpdateGetsItEveryFrame) {
  auto& late = scene.CreateObject("late").AddComponent<LateOnly>();
  // A class with other hooks runs beside it, to show that leaving out hooks for one class does not
  // take them from another.
  scene.CreateObject("plain").AddComponent<Recorder>("plain");
  Frame();
  Frame();
  EXPECT_EQ(late.lateUpdates, 2);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "plain.Update"), 2);
}

TEST_F(SceneTest, ComponentsAreFoundByKindAlsoAfterMoreAreAdded) {
  Object& o = scene.CreateObject("o");
  // The miss must not be remembered: the same question has to find the component added next.
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);  // asked before there is one
  auto& first = o.AddComponent<Ordered<1>>("first");
  // A component is found by its base class too, and where several match, the one added first is
  // returned.
  EXPECT_EQ(o.GetComponent<Recorder>(), &first);
  auto& second = o.AddComponent<Recorder>("second");
  std::vector<Recorder*> seen;
  o.ForEachComponent<Recorder>([&seen](Recorder& r) { seen.push_back(&r); });
  EXPECT_EQ(seen, (std::vector<Recorder*>{&first, &second}));
  EXPECT_EQ(o.GetComponent<Ordered<1>>(), &first);
  // Ordered<1> and Ordered<2> share a base but are different types, so one is not found as the
  // other.
  EXPECT_EQ(o.GetComponent<Ordered<2>>(), nullptr);
  EXPECT_EQ(o.GetComponent<LateOnly>(), nullptr);
}

TEST_F(SceneTest, ReachingThroughAnEmptyHandleStopsTheProgram) {
  Handle<Recorder> gone(scene.CreateObject("o").AddComponent<Recorder>("r"));
  scene.Destroy(gone->object());
  Frame();
  // EXPECT_DEATH runs the expression in a child process and matches the text against its stderr,
  // so the test itself goes on.
  EXPECT_DEATH(gone->label.size(), "empty handle");
}

// An empty struct is enough here: a service needs no common base class and is looked up by its
// type.
struct UnsetService {};

TEST_F(SceneTest, AMissingRequiredServiceStopsWithItsTypeName) {
  UnsetService present;
  scene.SetService(&present);
  EXPECT_EQ(&scene.RequireService<UnsetService>(), &present);
  // The pattern is a regular expression, so the parentheses of the type name are escaped, with the
  // backslash doubled for the string literal.
  EXPECT_DEATH(scene.RequireService<Recorder>(), "no engine::\\(anonymous namespace\\)::Recorder service");
}

TEST_F(SceneTest, AChildMovedOutOfADestroyedTreeStaysAndCanBeDestroyedItself) {
  Object& doomed = scene.CreateObject("doomed");
  Object& rescued = scene.CreateObject("rescued", &doomed);
  scene.Destroy(doomed);
  // Destroy marks the whole subtree at once, though nothing is removed before the frame ends.
  EXPECT_TRUE(rescued.destroyPending());
  // Leaving the doomed tree clears the mark. The second Destroy further down shows that the object
  // was not merely skipped and can still be marked again.
  rescued.SetParent(nullptr);
  EXPECT_FALSE(rescued.destroyPending());
  Handle<Object> handle(rescued);
  Frame();
  ASSERT_TRUE(handle);
  scene.Destroy(rescued);
  Frame();
  EXPECT_FALSE(handle);
}

TEST_F(SceneTest, DestroyCalledFromOnDestroyOfAnotherObjectIsApplied) {
  struct Chain : Component {
    Handle<Object> next;
    void OnDestroy() override {
      // This call arrives while the scene is already carrying out destructions. Only one frame
      // runs before the check, so the new request has to be handled in that same frame and not be
      // lost.
      if (next) scene().Destroy(next.get());
    }
  };
  Object& a = scene.CreateObject("a");
  Object& b = scene.CreateObject("b");
  a.AddComponent<Chain>().next = Handle<Object>(b);
  Handle<Object> hb(b);
  scene.Destroy(a);
  Frame();
  EXPECT_FALSE(hb);
}

TEST_F(SceneTest, SceneReloadKeepsObjectsMarkedToSurvive) {
  int builds = 0;
  // Scene 0 builds nothing; scene 1 counts its builds and makes an object with the same name each
  // time.
  scene.SetSceneList({[](Scene&) {},
                      [&builds](Scene& s) {
                        ++builds;
                        s.CreateObject("fresh").AddComponent<Recorder>("fresh");
                      }});
  // LoadSceneNow builds before it returns, so "fresh" can be looked up below. LoadScene only asks,
  // and the frame after it does the work.
  scene.LoadSceneNow(1);
  Object& kept = scene.CreateObject("kept");
  kept.AddComponent<Recorder>("kept");
  Object& keptChild = scene.CreateObject("child", &kept);
  keptChild.DontDestroyOnLoad();  // marks the top-level ancestor
  // The rebuilt scene has a "fresh" again, so the name alone cannot tell old from new. The handle
  // can: it must read empty.
  Handle<Object> firstFresh(scene.Find("fresh"));
  g_log.clear();

  scene.LoadScene(1);
  Frame();
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(firstFresh);
  EXPECT_NE(scene.Find("fresh"), nullptr);
  EXPECT_EQ(scene.Find("kept/child"), &keptChild);
  EXPECT_EQ(scene.loadedSceneIndex(), 1);
  // The kept object saw no disable; the replaced one was torn down.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "kept.OnDisable"), 0);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "fresh.OnDestroy"), 1);
}

TEST_F(SceneTest, WorldTransformsComposeThroughParents) {
  Object& parent = scene.CreateObject("p");
  parent.transform().SetLocalPosition({2, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  Object& child = scene.CreateObject("c", &parent);
  child.transform().SetLocalPosition({1, 0});
  // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by the
  // parent's (2, 0), which gives (2, 2).
  const Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);

  // SetPosition takes a world position and works back through the parent: the local position
  // becomes (0, 1), which scales to (0, 2), turns to (-2, 0) and lands on the origin.
  child.transform().SetPosition({0, 0});
  EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(child.transform().position().y, 0, 1e-5);

  child.transform().SetRotation(-30);  // reads back in [0, 360)
  EXPECT_FLOAT_EQ(child.transform().rotation(), 330);

  // Re-parenting keeps the world pose by default.
  child.SetParent(nullptr);
  // The parent's offset, turn and scale no longer apply, so the local values must have been
  // rewritten for the world pose to stay.
  EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
  EXPECT_FLOAT_EQ(child.transform().rotation(), 330);
}

TEST_F(SceneTest, PathsPickTheNthOfSiblingsThatShareAName) {
  Object& list = scene.CreateObject("list");
  std::vector<Object*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(&scene.CreateObject("Row", &list));
  scene.CreateObject("label", rows[2]);
  // A name without a number means the first of that name, the same as "#0". Positions count only
  // siblings of the same name.
  EXPECT_EQ(scene.Find("list/Row"), rows[0]);
  EXPECT_EQ(scene.Find("list/Row#0"), rows[0]);
  EXPECT_EQ(scene.Find("list/Row#2"), rows[2]);
  EXPECT_EQ(scene.Find("list/Row#2/label"), rows[2]->children()[0]);
  EXPECT_EQ(scene.Find("list/Row#3"), nullptr);
  EXPECT_EQ(scene.Find("list/Row#x"), nullptr);  // not a position: a name, which nothing has
  // With the first one, these make three top-level objects called "list", so the last is "list#2":
  // numbering works without a parent too.
  scene.CreateObject("list");
  Object& second = scene.CreateObject("list");
  EXPECT_EQ(scene.Find("list#2"), &second);
  // An object's path finds it again: messages name the very row.
  EXPECT_EQ(rows[2]->children()[0]->Path(), "list/Row#2/label");
  // The first of its name gets no "#0" in its path.
  EXPECT_EQ(rows[0]->Path(), "list/Row");
  EXPECT_EQ(scene.Find(second.Path()), &second);
}

TEST_F(SceneTest, SiblingOrderCanBeChanged) {
  Object& parent = scene.CreateObject("p");
  Object& a = scene.CreateObject("a", &parent);
  Object& b = scene.CreateObject("b", &parent);
  Object& c = scene.CreateObject("c", &parent);
  // From a, b, c this makes c, a, b; moving a to the end then gives c, b, a.
  c.SetSiblingIndex(0);
  a.SetAsLastSibling();
  EXPECT_EQ(parent.children(), (std::vector<Object*>{&c, &b, &a}));
  EXPECT_EQ(b.siblingIndex(), 1);
}

// A cache of a tree passes over everything below a node while the node's descendants' version
// stands: every change below must move it all the way up, and a change of the node itself must
// not (a list scrolls its content every frame, its rows unchanged).
TEST_F(SceneTest, ADescendantsVersionMovesWithEveryChangeBelowAndNotWithTheNodesOwn) {
  // root, mid and leaf form one chain, and other stands beside root as a second top-level object.
  struct Tree {
    Object *root, *mid, *leaf, *other;
  };
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
    // Whether each object's descendantsVersion must change. Moving mid counts for root but not for
    // mid itself, while re-parenting the leaf counts for its old parents and for its new one.
    bool rootMoves, midMoves, otherMoves;
  } cases[] = {
      {"the leaf moved", [](Tree& t) { t.leaf->transform().SetLocalPosition({1, 2}); }, true, true, false},
      {"the leaf turned", [](Tree& t) { t.leaf->transform().SetLocalRotation(30); }, true, true, false},
      {"the leaf scaled", [](Tree& t) { t.leaf->transform().SetLocalScale({2, 2, 1}); }, true, true, false},
      {"the leaf marked changed", [](Tree& t) { t.leaf->transform().MarkChanged(); }, true, true, false},
      {"the middle moved", [](Tree& t) { t.mid->transform().SetLocalPosition({1, 2}); }, true, false, false},
      {"the leaf re-parented, its world pose kept", [](Tree& t) { t.leaf->SetParent(t.other); }, true, true, true},
      {"the leaf re-parented as it is", [](Tree& t) { t.leaf->SetParent(t.other, false); }, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tree for each case, as a change may leave the old one in another shape. Earlier trees
    // stay in the scene under the same names, so objects are held by pointer and not found by
    // path.
    Tree t;
    t.root = &scene.CreateObject("root");
    t.mid = &scene.CreateObject("mid", t.root);
    t.leaf = &scene.CreateObject("leaf", t.mid);
    t.other = &scene.CreateObject("other");
    const auto below = [](const Object* o) { return o->transform().descendantsVersion(); };
    // Only a difference from these values is checked, since how far a version moves in one change
    // is not fixed here.
    const uint64_t root = below(t.root), mid = below(t.mid), leaf = below(t.leaf), other = below(t.other);
    c.change(t);
    EXPECT_EQ(below(t.root) != root, c.rootMoves);
    EXPECT_EQ(below(t.mid) != mid, c.midMoves);
    EXPECT_EQ(below(t.other) != other, c.otherMoves);
    EXPECT_EQ(below(t.leaf), leaf);  // nothing below the leaf
  }
}

// Caches of the tree trust it while the version stands: every change of what is in the tree,
// and of what takes part, must move it; moves and values must not.
TEST_F(SceneTest, TheHierarchyVersionMovesWithEveryChangeOfTheTreeAndNotWithValues) {
  Object& parent = scene.CreateObject("parent");
  Object& child = scene.CreateObject("child", &parent);
  Object& other = scene.CreateObject("other");
  Recorder& recorder = child.AddComponent<Recorder>("r");
  // The changes run in order on the same objects, and later ones build on earlier ones. From
  // "re-parented" on, child belongs to other, so it can be hidden under a hidden parent, and it
  // outlives the destruction of parent.
  struct Change {
    const char* name;
    std::function<void()> apply;
    bool moves;
  } changes[] = {
      {"an object made", [&] { scene.CreateObject("made", &parent); }, true},
      {"a component added", [&] { other.AddComponent<Recorder>(); }, true},
      {"a component disabled", [&] { recorder.SetEnabled(false); }, true},
      {"a component enabled", [&] { recorder.SetEnabled(true); }, true},
      {"re-parented", [&] { child.SetParent(&other); }, true},
      {"re-ordered", [&] { other.SetAsLastSibling(); }, true},
      {"hidden", [&] { other.SetActive(false); }, true},
      {"hidden under a hidden parent", [&] { child.SetActive(false); }, true},
      {"shown", [&] { other.SetActive(true); }, true},
      {"destroyed", [&] { scene.Destroy(parent); Frame(); }, true},
      {"moved, turned and scaled", [&] {
         // Destroying parent did not take child along, so it can still be moved here and renamed
         // below.
         child.transform().SetLocalPosition({1, 2});
         child.transform().SetLocalRotation(30);
         child.transform().SetLocalScale({2, 2, 1});
       }, false},
      {"renamed", [&] { child.SetName("renamed"); }, false},
      {"shown as it was", [&] { other.SetActive(true); }, false},
      {"a frame", [&] { Frame(); }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // Read anew for each entry, so a change is measured on its own. The destruction entry has to
    // run a frame to take effect, and the last entry shows that a frame alone does not move the
    // version.
    const uint64_t before = scene.hierarchyVersion();
    c.apply();
    EXPECT_EQ(scene.hierarchyVersion() != before, c.moves);
  }
}

TEST(ActiveSceneTest, FollowsTheNewestLiveSceneWhateverOrderScenesGoIn) {
  // Kept so that the end can be compared with what was active before, whether that was a scene or
  // none.
  Scene* const outer = Scene::Active();  // none, unless a test runner keeps one
  auto first = std::make_unique<Scene>();
  auto second = std::make_unique<Scene>();
  EXPECT_EQ(Scene::Active(), second.get());
  // Destroying a scene that is not the active one must leave the active one in place.
  first.reset();  // the older one goes first
  EXPECT_EQ(Scene::Active(), second.get());
  second.reset();
  // With the newest gone, the scene before it is gone too, so the active scene must go back past
  // it to the outer one and not to the destroyed first.
  EXPECT_EQ(Scene::Active(), outer);
}

}  // namespace
}  // namespace engine
