/*
 * Writes small JSON screen files into a temporary directory, builds them with ScreenLibrary and
 * checks the object tree, the bound fields and the error messages. Sample components declare
 * through Bind which named nodes and values they need, and the fixture registers them under the
 * names the files use. Success tests inspect the built scene. Fault tests write a broken file, or
 * cut a piece out of a good one, and compare the message. Binding must come before Awake, and a
 * build that fails must not wake the screen.
 */
#include "platform/ui/ScreenLibrary.h"

#include <gtest/gtest.h>

#include <cassert>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/io/Files.h"
#include "platform/ui/Bindable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "support/TemporaryDirectory.h"

namespace engine::ui {
namespace {

// A screen class as the game writes them: fields bound by name.
class Menu : public Component, public Bindable {
 public:
  Handle<Button> playBtn;
  Handle<Text> titleTxt;
  std::vector<Handle<Object>> stars;
  SpriteRef onSpr;
  std::vector<SpriteRef> faces;
  float speed = 0;
  std::vector<std::string> names;
  // Points at the template held by the library, the same address FindTemplate returns, so it is
  // good only while that library lives.
  const Template* row = nullptr;
  // Counts across all instances, because a failed build hands back no Menu to ask. Tests that read
  // it set it to 0 first.
  static inline int awoken = 0;

  // For faces and names the number is the least the list may hold. For stars it is how many nodes
  // must exist, found by base name plus an index from 0: stars0, stars1, stars2. A field that
  // cannot be bound ends the build with an error.
  void Bind(NodeBinder& b) override {
    b.Bind(playBtn, "playBtn");
    b.Bind(titleTxt, "titleTxt");
    b.BindArray(stars, "stars", 3);
    b.Bind(onSpr, "onSpr");
    b.Bind(faces, "faces", 2);
    b.Value(speed, "speed");
    b.Value(names, "names", 1);
    b.Bind(row, "row");
  }

 protected:
  // Like every screen, it takes its fields as bound.
  void Awake() override {
    // Where asserts are active, this fails if a screen is woken before it is bound; row is a plain
    // pointer and would still be null.
    assert(playBtn && titleTxt && row);
    ++awoken;
  }
};

// A ladder of stops, as a screen with places by index binds it.
class Ladder : public Component, public Bindable {
 public:
  std::vector<Handle<Button>> stops;
  std::vector<Vec2> pos;
  std::vector<float> times;
  void Bind(NodeBinder& b) override {
    // The node names start with stop, not with the field's name: only the string counts in the
    // lookup.
    b.BindArray(stops, "stop", 3);
    b.Value(pos, "pos", 3);
    // One is the minimum, so the two times in kLadder are both kept.
    b.Value(times, "times", 1);
  }
};

class Row : public Component, public Bindable {
 public:
  Handle<Text> nameTxt;
  void Bind(NodeBinder& b) override { b.Bind(nameTxt, "nameTxt"); }
};

// A screen that reaches into a piece of its own for its fields, as a claim screen into its chest.
class Reward : public Component, public Bindable {
 public:
  Handle<SkeletonAnimation> chest;
  Handle<Text> amountTxt;
  Handle<Object> extra;
  void Bind(NodeBinder& b) override {
    // A path with slashes is followed from this object down through its children, so moving a node
    // inside piece breaks the binding.
    b.Bind(chest, "piece/chest");
    b.Bind(amountTxt, "piece/coin/amountTxt");
    // Left empty when no such node exists, where Bind would stop the build.
    b.BindOptional(extra, "extra");
  }
};

// $label and $key stand for parameters that a node using bigButton has to supply in "with";
// leaving one out is an error. A screen file reaches these styles and templates without an import.
const char* kCommon = R"({
  "styles": {"default": {"size": 30, "color": "#ffffff"}, "title": {"size": 60, "outline": 3}},
  "templates": {
    "bigButton": {"rect": {"anchor": "center", "size": [300, 100]}, "image": "ui/button_green.svg", "button": {"hotkey": "$key"},
                  "children": [{"name": "label", "text": {"text": "$label", "style": "title"}}]}
  }
})";

// playBtn lays its own rect over the template's: size 300x100 comes from bigButton, position (0,
// -120) from the node. Its badge child joins the template's label instead of replacing it. The
// panel entry pulls in a whole file in place of a node.
const char* kMenu = R"({
  "templates": {"row": {"name": "row", "component": "Row", "children": [{"name": "nameTxt", "text": "?"}]}},
  "root": {
    "name": "menu", "component": "Menu", "rect": {"anchor": "stretch"},
    "values": {"speed": 2.5, "names": ["Ana", "Bo"]}, "sprites": {"onSpr": "ui/sound_on.svg", "faces": ["ui/star.svg", "ui/coin.svg"]},
    "children": [
      {"name": "playBtn", "use": "bigButton", "with": {"label": "Play", "key": "space"}, "rect": {"pos": [0, -120]},
       "children": [{"name": "badge", "image": {"color": "#ff0000"}}]},
      {"name": "titleTxt", "rect": {"anchor": "top", "size": [600, 80], "pos": [0, -60]}, "text": {"text": "Hello", "style": "title"}},
      {"name": "stars0"}, {"name": "stars1"}, {"name": "stars2", "active": false},
      {"file": "panel.json"}
    ]
  }
})";

const char* kPanel = R"({"root": {"name": "panel", "rect": {"anchor": "topRight", "size": [200, 80]}}})";

class ScreenLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("common.json", kCommon);
    Write("menu.json", kMenu);
    Write("panel.json", kPanel);
  }
  void Write(const std::string& name, const std::string& text) { Files::WriteAtomic(dir / name, text); }
  // Makes a new library on each call, since one keeps the files it has read and would miss a
  // rewritten one. The previous library is destroyed, so references and templates taken from it
  // must not be used afterwards.
  ScreenLibrary& Library() {
    library = std::make_unique<ScreenLibrary>(scene, dir.path());
    library->RegisterComponent<Menu>("Menu");
    library->RegisterComponent<Row>("Row");
    library->RegisterComponent<Ladder>("Ladder");
    library->RegisterComponent<Reward>("Reward");
    return *library;
  }
  // The message a build fails with, or "" when it builds.
  std::string FailureOf(const std::string& file) {
    scene.Clear();  // a failed build leaves its half-made tree behind
    try {
      Library().Build(file);
      return "";
    } catch (const ContentError& e) {
      // Only ContentError becomes a message; another exception escapes and fails the test, so each
      // content fault has to be reported as that type.
      return e.what();
    }
  }

  testing_support::TemporaryDirectory dir;
  // Declared before the library, which is built on it, so that it is destroyed after it.
  Scene scene;
  std::unique_ptr<ScreenLibrary> library;
};

TEST_F(ScreenLibraryTest, BuildsTheTreeTheFileDescribes) {
  Object& menu = Library().Build("menu.json");
  ASSERT_EQ(menu.Path(), "menu");
  std::vector<std::string> names;
  for (Object* child : menu.children()) names.push_back(child->name());
  // Children keep the order of the file, and the included panel takes its place under the name of
  // its own root.
  EXPECT_EQ(names, (std::vector<std::string>{"playBtn", "titleTxt", "stars0", "stars1", "stars2", "panel"}));

  Object* play = scene.Find("menu/playBtn");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->GetComponent<RectTransform>()->sizeDelta(), Vec2(300, 100));  // from the template
  EXPECT_EQ(play->GetComponent<RectTransform>()->anchoredPosition(), Vec2(0, -120));  // the node's own
  // The word space in "with" passes through $key and becomes the space character's key code.
  EXPECT_EQ(play->GetComponent<Button>()->hotkeys, std::vector<KeyCode>{' '});
  EXPECT_TRUE(scene.Find("menu/playBtn/label") && scene.Find("menu/playBtn/badge"));
  EXPECT_EQ(scene.Find("menu/playBtn/label")->GetComponent<Text>()->text(), "Play");
  EXPECT_FLOAT_EQ(scene.Find("menu/titleTxt")->GetComponent<Text>()->style.fontSize, 60);
  EXPECT_FLOAT_EQ(scene.Find("menu/titleTxt")->GetComponent<Text>()->style.outlineWidth, 3);
  // An inactive node is built and found like the others; it is only switched off.
  EXPECT_FALSE(scene.Find("menu/stars2")->activeSelf());
  EXPECT_EQ(scene.Find("menu/panel")->GetComponent<RectTransform>()->anchorMin(), Vec2(1, 1));
  // Gathers art from the template in use and from the sprites bound to fields. Only paths are
  // collected: the test directory holds none of these images, and the build still succeeds.
  EXPECT_EQ(library->artPaths(),
            (std::set<std::string>{"ui/button_green.svg", "ui/sound_on.svg", "ui/star.svg", "ui/coin.svg"}));
}

TEST_F(ScreenLibraryTest, ComponentsBindTheirFieldsByName) {
  Object& menu = Library().Build("menu.json");
  Menu* m = menu.GetComponent<Menu>();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->playBtn.get(), scene.Find("menu/playBtn")->GetComponent<Button>());
  EXPECT_EQ(m->titleTxt->text(), "Hello");
  ASSERT_EQ(m->stars.size(), 3u);
  // An inactive node still counts towards the three that stars needs.
  EXPECT_EQ(m->stars[2].get(), scene.Find("menu/stars2"));
  EXPECT_TRUE(m->onSpr);
  EXPECT_EQ(m->faces.size(), 2u);
  EXPECT_FLOAT_EQ(m->speed, 2.5f);
  EXPECT_EQ(m->names, (std::vector<std::string>{"Ana", "Bo"}));
  ASSERT_TRUE(m->row);

  // A template makes a fresh, bound copy each time, and stays the same template for pools.
  Object& first = scene.Instantiate(*m->row, &menu);
  Object& second = scene.Instantiate(*m->row, &menu);
  ASSERT_NE(&first, &second);
  // The copy's field must point into the copy itself, not into the template.
  EXPECT_EQ(first.GetComponent<Row>()->nameTxt.get(), first.children()[0]->GetComponent<Text>());
  EXPECT_EQ(library->FindTemplate("menu.json", "row"), m->row);
}

TEST_F(ScreenLibraryTest, AMissingOrMistypedFieldStopsTheBuildNamingFileNodeAndWant) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
  // Object paths use slashes, settings inside the file use dots and indexes: menu/playBtn is a
  // node, menu.sprites.faces[1] an entry of the JSON. With stars1 removed the count found is 1
  // although stars2 is still there, because counting stops at the first gap.
  const Case cases[] = {
      {R"("name": "playBtn")", R"("name": "playButton")", "menu.json, menu/playBtn: is missing"},
      {R"("text": {"text": "Hello", "style": "title"})", R"("image": "ui/panel.svg")", "menu.json, menu/titleTxt: must be a Text"},
      {R"({"name": "stars1"}, )", "", "menu.json, menu/stars0: needs 3 objects stars0, stars1, ...; found 1"},
      {R"("speed": 2.5)", R"("speed": "fast")", "menu.json, menu/speed: must be a number"},
      {R"("sprites": {"onSpr": "ui/sound_on.svg", )", R"("sprites": {)", "menu.json, menu/onSpr: is missing"},
      {R"("ui/star.svg", "ui/coin.svg")", R"("ui/star.svg")", "menu.json, menu/faces: must be a list of at least 2 art paths"},
      {R"("ui/star.svg", "ui/coin.svg")", R"("ui/star.svg", "")", "menu.json, menu.sprites.faces[1]: must not be empty"},
      {R"(["Ana", "Bo"])", R"(["Ana", 3])", "menu.json, menu/names: must be a list of at least 1 texts"},
      {R"(["Ana", "Bo"])", R"("Ana")", "menu.json, menu/names: must be a list of at least 1 texts"},
      {R"("nameTxt", "text")", R"("name", "text")", "menu.json, templates/row/nameTxt: is missing"},  // checked at load
  };
  for (const Case& c : cases) {
    std::string text = kMenu;
    const size_t at = text.find(c.from);
    // A pattern that no longer occurs in kMenu would leave the file intact and test nothing.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    Write("menu.json", text);
    Menu::awoken = 0;
    const std::string message = FailureOf("menu.json");
    // rfind with position 0 tests for a prefix, so the tail of the message may be reworded freely.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.to << " gave \"" << message << "\"";
    EXPECT_EQ(Menu::awoken, 0) << "a screen that failed to bind woke up: " << c.to;
  }
}

TEST_F(ScreenLibraryTest, FaultsInTheFileItselfAreNamedToo) {
  struct Case {
    const char* file;
    const char* message;
  };
  // Each text is a whole file. The cases with bigButton get it from common.json, which the fixture
  // writes; importing that same file is refused because it is in reach already.
  const Case cases[] = {
      {R"({"root": {"name": "a", "imgae": "x.svg"}})", "bad.json, a.imgae: is not a known setting here; did you mean \"image\"?"},
      {R"({"root": {"name": "a", "component": "Nope"}})", "bad.json, a.component: names no component the game knows"},
      {R"({"root": {"name": "a", "text": {"style": "huge"}}})", "bad.json, a.text.style: names no text style \"huge\""},
      {R"({"root": {"name": "a", "use": "bigButton", "with": {"label": "x"}}})", "bad.json, a.with: needs \"key\""},
      {R"({"root": {"name": "a", "use": "bigButton", "with": {"label": "x", "key": "z", "colour": 1}}})",
       "bad.json, a.with.colour: is not a setting of the template"},
      {R"({"root": {"name": "a", "children": [{"file": "gone.json"}]}})", "bad.json, a.children[0].file: gone.json cannot be read"},
      {R"({"templates": {"loop": {"name": "l", "use": "loop"}}, "root": {"name": "a", "children": [{"name": "b", "use": "loop"}]}})",
       "bad.json, a/b: makes a loop that never ends: template \"loop\" -> template \"loop\""},
      {R"({"root": {"name": "a/b"}})", "bad.json, root.name: must not hold '/' or '#'"},
      {R"({"root": {"name": "a", "rect": {"anchor": "middle"}}})", "bad.json, a.rect.anchor: must be one of center"},
      {R"({"root": {"name": "a", "button": {"hotkey": "ctrl"}}})", "bad.json, a.button.hotkey: names no key"},
      {R"({"root": {"name": "a", "button": {"hotkey": ["m", "ctrl"]}}})", "bad.json, a.button.hotkey[1]: names no key"},
      {R"({"root": {"name": "a", "button": {"hotkey": []}}})", "bad.json, a.button.hotkey: needs at least 1 entry"},
      {R"({"rooot": {}})", "bad.json, rooot: is not a known setting here; did you mean \"root\"?"},
      {R"({"imports": ["gone.json"], "root": {"name": "a"}})", "bad.json, imports[0]: gone.json cannot be read"},
      {R"({"imports": ["common.json"], "root": {"name": "a"}})", "bad.json, imports[0]: common.json is shared by every file"},
      {R"({"root": {"name": "a", "skeleton": "skeletons/gone.json"}})", "bad.json, a.skeleton: skeletons/gone.json cannot be read"},
      {R"({"root": {"name": "a", "skeleton": {"data": "x.json", "speed": -1}}})", "bad.json, a.skeleton.speed: must be"},
      {R"({"root": {"name": "a", "skeleton": {"file": "x.json"}}})", "bad.json, a.skeleton.file: is not a known setting here"},
  };
  for (const Case& c : cases) {
    Write("bad.json", c.file);
    const std::string message = FailureOf("bad.json");
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.file << " gave \"" << message << "\"";
  }
}

// Pieces that only some screens build, with components the game registers: a file of their own.
TEST_F(ScreenLibraryTest, AFileUsesTheTemplatesOfTheFilesItImportsAndOnlyThose) {
  // badge has no name of its own and takes the name of the node that uses it. bigBadge builds on
  // badge, keeps its child and component and overrides only the size, so 40x40 becomes 80x80.
  Write("pieces.json", R"({"templates": {
    "badge": {"component": "Row", "rect": {"size": [40, 40]}, "children": [{"name": "nameTxt", "text": "7"}]},
    "bigBadge": {"use": "badge", "rect": {"size": [80, 80]}}}})");
  // The file lists itself among its imports. That is accepted, unlike a file including itself as a
  // child, since an import only makes templates available and nests no nodes.
  Write("screen.json", R"({"imports": ["pieces.json", "screen.json"], "root": {"name": "screen", "children": [
    {"name": "badge", "use": "bigBadge"}, {"name": "play", "use": "bigButton", "with": {"label": "Go", "key": "space"}}]}})");
  Object& screen = Library().Build("screen.json");
  Object* badge = screen.Find("badge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->GetComponent<RectTransform>()->sizeDelta(), Vec2(80, 80));
  EXPECT_EQ(badge->GetComponent<Row>()->nameTxt->text(), "7");
  EXPECT_TRUE(screen.Find("play"));  // common.json's templates stay in reach
  EXPECT_TRUE(library->FindTemplate("screen.json", "badge"));
  EXPECT_TRUE(library->FindTemplate("pieces.json", "badge"));
  // Built with the same library, which has badge loaded by now, so the next check shows that
  // lookup goes by each file's imports.
  library->Build("menu.json");
  EXPECT_FALSE(library->FindTemplate("menu.json", "badge"));  // menu.json imports nothing
}

// The gold skin swaps the lid's sprite. Both sprites have to be reported as art, whichever is
// shown.
const char* kChestSkeleton = R"({
  "parts": [{"name": "lid", "sprite": "chests/lid.svg"}],
  "skins": {"gold": {"lid": "chests/gold_lid.svg"}},
  "animations": [{"name": "open", "skin": "gold", "tracks": [{"path": "lid", "property": "y", "keys": [[0, 0], [0.5, 20]]}]}]
})";

// A skeleton may be a bare path or an object with settings; slow uses the second form to turn
// scaledTime on and halve the speed.
const char* kReward = R"({"root": {"name": "reward", "component": "Reward", "children": [
  {"name": "piece", "children": [
    {"name": "chest", "skeleton": "skeletons/chest.json"},
    {"name": "coin", "children": [{"name": "amountTxt", "text": "0"}]}]},
  {"name": "slow", "skeleton": {"data": "skeletons/chest.json", "scaledTime": true, "speed": 0.5}}]}})";

TEST_F(ScreenLibraryTest, ASkeletonNodePlaysItsFileAndAFieldMayLieInsideAPieceOfTheScreen) {
  std::filesystem::create_directories(dir.path() / "skeletons");
  Write("skeletons/chest.json", kChestSkeleton);
  Write("reward.json", kReward);
  Object& built = Library().Build("reward.json");
  const Reward* reward = built.GetComponent<Reward>();
  ASSERT_TRUE(reward->chest);
  EXPECT_TRUE(reward->chest->HasAnimation("open"));
  EXPECT_EQ(reward->amountTxt.get(), scene.Find("reward/piece/coin/amountTxt")->GetComponent<Text>());
  EXPECT_FALSE(reward->extra);  // an optional field the file leaves out
  auto* slow = scene.Find("reward/slow")->GetComponent<SkeletonAnimation>();
  ASSERT_TRUE(slow);
  // The file says scaledTime, the settings hold the opposite flag, so true there reads as false
  // here.
  EXPECT_FALSE(slow->settings().unscaledTime);
  EXPECT_FLOAT_EQ(slow->settings().timeScale, 0.5f);
  EXPECT_EQ(library->artPaths(), (std::set<std::string>{"chests/lid.svg", "chests/gold_lid.svg"}));
}

TEST_F(ScreenLibraryTest, ABrokenSkeletonOrAFieldMissingInsideAPieceIsNamed) {
  std::filesystem::create_directories(dir.path() / "skeletons");
  struct Case {
    const char* skeleton;
    const char* reward;
    const char* message;
  };
  // Faults of the skeleton are reported under its own file name. A node missing from the screen is
  // reported under reward.json with its full path, though here piece exists and only chest is
  // absent.
  const Case cases[] = {
      {R"({"parts": [{"name": "lid", "parent": "box"}]})", kReward,
       "skeletons/chest.json: part \"lid\": parent \"box\" must be listed before it"},
      {"[1]", kReward, "skeletons/chest.json: must hold one JSON object"},
      {kChestSkeleton, R"({"root": {"name": "reward", "component": "Reward", "children": [{"name": "piece"}]}})",
       "reward.json, reward/piece/chest: is missing: the reward screen needs an object at \"piece/chest\""},
  };
  for (const Case& c : cases) {
    Write("skeletons/chest.json", c.skeleton);
    Write("reward.json", c.reward);
    const std::string message = FailureOf("reward.json");
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.skeleton << " gave \"" << message << "\"";
  }
}

// A file that includes itself, files that include each other, a template that uses itself: each
// would nest without end. Through repeats and templates too, the loop is refused at once, with
// the files and templates it runs through.
TEST_F(ScreenLibraryTest, LoopsOfIncludesAndTemplatesAreRefusedAtOnceNamingTheLoop) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> files;  // a.json is built
    const char* message;
  };
  // The chain starts at the first thing that comes round again, not at the file being built: in
  // the last case a.json is absent from it. There root a takes template t, whose child u repeats
  // t; the fault is met at the first copy, hence a/u/t0.
  const Case cases[] = {
      {{{"a.json", R"({"root": {"name": "a", "children": [{"file": "a.json"}]}})"}},
       "a.json, a.children[0].file: makes a loop that never ends: a.json -> a.json"},
      {{{"a.json", R"({"root": {"name": "a", "children": [{"name": "x"}, {"file": "b.json"}]}})"},
        {"b.json", R"({"root": {"name": "b", "children": [{"file": "a.json", "active": false}]}})"}},
       "b.json, a/b.children[0].file: makes a loop that never ends: a.json -> b.json -> a.json"},
      {{{"a.json", R"({"root": {"name": "a", "children": [{"repeat": 3, "nodes": [{"name": "r{i}"}, {"file": "b.json"}]}]}})"},
        {"b.json", R"({"root": {"name": "b", "children": [{"file": "a.json"}]}})"}},
       "b.json, a/b.children[0].file: makes a loop that never ends: a.json -> b.json -> a.json"},
      {{{"a.json", R"({"templates": {"t": {"name": "t", "children": [{"file": "a.json"}]}}, "root": {"name": "a", "use": "t"}})"}},
       "a.json, a.children[0].file: makes a loop that never ends: a.json -> template \"t\" -> a.json"},
      {{{"a.json", R"({"templates": {"t": {"name": "t", "children": [{"name": "u", "use": "u"}]},
                                    "u": {"name": "u", "children": [{"repeat": 2, "nodes": [{"name": "t{i}", "use": "t"}]}]}},
                      "root": {"name": "a", "use": "t"}})"}},
       "a.json, a/u/t0: makes a loop that never ends: template \"t\" -> template \"u\" -> template \"t\""},
  };
  for (const Case& c : cases) {
    for (const auto& [name, text] : c.files) Write(name, text);
    // The whole message is compared, not just its start, since the full chain is what matters
    // here.
    EXPECT_EQ(FailureOf("a.json"), c.message) << c.files.front().second;
  }
}

// A file that is there but broken stops the build that includes it, naming the file and the fault.
TEST_F(ScreenLibraryTest, ABrokenIncludedFileIsNamedWithItsFault) {
  // A file that does not parse is reported at the place that includes it, children[5] being the
  // sixth child of menu. Once it parses, its faults are reported under panel.json, and those
  // inside the root carry the path the node has in the built tree.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"root": {"name": "panel", "imgae": "x.svg"}})",
       "panel.json, menu/panel.imgae: is not a known setting here; did you mean \"image\"?"},
      {R"({"root": {"name": "panel",)", "menu.json, menu.children[5].file: panel.json is not valid JSON"},
      {R"({"rot": {"name": "panel"}})", "panel.json, rot: is not a known setting here; did you mean \"root\"?"},
      {R"({"root": {"name": "panel", "rect": {"size": [1, "2"]}}})", "panel.json, menu/panel.rect.size[1]: must be"},
  };
  for (const auto& [panel, message] : cases) {
    Write("panel.json", panel);
    Menu::awoken = 0;
    const std::string failure = FailureOf("menu.json");
    EXPECT_EQ(failure.rfind(message, 0), 0u) << panel << " gave \"" << failure << "\"";
    EXPECT_EQ(Menu::awoken, 0) << "the screen including the broken file woke up";
  }
}

// {i} counts from 0 and {n} from 1; a list in "each" gives one value per copy under its own name.
// "at" lists a place for each copy and "step" is an offset times the index, both added to the
// node's own position. The inner repeat has its own {i}.
const char* kLadder = R"({
  "root": {
    "name": "ladder", "component": "Ladder", "rect": {"anchor": "stretch"},
    "values": {"pos": [[0, -200], [150, 0], [-80, 180.5]], "times": [0.5, 2]},
    "children": [
      {"repeat": 3, "at": [[0, -200], [150, 0], [-80, 180.5]], "each": {"map": ["city", "sea", "candy"]},
       "nodes": [
         {"name": "stop{i}", "use": "bigButton", "with": {"label": "Map {n}", "key": ["{n}", "space"]}, "rect": {"pos": [0, 0]}},
         {"name": "{map}Marker", "rect": {"size": [20, 20], "pos": [0, -70]}, "text": "{map}",
          "children": [{"repeat": 2, "step": [10, 0], "nodes": [{"name": "dot{i}", "rect": {"pos": [-5, 0]}}]}]}
       ]},
      {"repeat": 5, "step": [64, 0], "nodes": [{"name": "star{i}", "rect": {"anchor": "topLeft", "pos": [56, -52]}}]}
    ]
  }
})";

TEST_F(ScreenLibraryTest, ARepeatMakesItsNodesOncePerIndexPlacedAndNamedByIt) {
  Write("ladder.json", kLadder);
  Object& ladder = Library().Build("ladder.json");
  std::vector<std::string> names;
  for (Object* child : ladder.children()) names.push_back(child->name());
  // Copies come out index by index, each with its nodes together, not all stops first.
  EXPECT_EQ(names, (std::vector<std::string>{"stop0", "cityMarker", "stop1", "seaMarker", "stop2", "candyMarker", "star0",
                                             "star1", "star2", "star3", "star4"}));
  auto pos = [&](const std::string& path) { return scene.Find("ladder/" + path)->GetComponent<RectTransform>()->anchoredPosition(); };
  EXPECT_EQ(pos("stop1"), Vec2(150, 0));
  // The third place (-80, 180.5) plus the marker's own (0, -70).
  EXPECT_EQ(pos("candyMarker"), Vec2(-80, 110.5f));
  EXPECT_EQ(pos("star0"), Vec2(56, -52));
  EXPECT_EQ(pos("star4"), Vec2(56 + 4 * 64, -52));
  // Texts take the index's values, also through a template's parameters; a repeat inside a
  // copy counts its own.
  EXPECT_EQ(scene.Find("ladder/stop2/label")->GetComponent<Text>()->text(), "Map 3");
  // The parameter may be a list, which fills the whole hotkey setting; {n} is 3 for index 2.
  EXPECT_EQ(scene.Find("ladder/stop2")->GetComponent<Button>()->hotkeys, (std::vector<KeyCode>{'3', ' '}));
  EXPECT_EQ(scene.Find("ladder/seaMarker")->GetComponent<Text>()->text(), "sea");
  // The second dot: -5 + 1 * 10 = 5, measured within the marker and not from the ladder.
  EXPECT_EQ(pos("seaMarker/dot1"), Vec2(5, 0));

  const Ladder& bound = *ladder.GetComponent<Ladder>();
  ASSERT_EQ(bound.stops.size(), 3u);
  EXPECT_EQ(bound.stops[2].get(), scene.Find("ladder/stop2")->GetComponent<Button>());
  EXPECT_EQ(bound.pos, (std::vector<Vec2>{{0, -200}, {150, 0}, {-80, 180.5f}}));
  EXPECT_EQ(bound.times, (std::vector<float>{0.5f, 2}));
}

TEST_F(ScreenLibraryTest, AFaultInARepeatOrAValueListNamesFileNodeAndRule) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
  // Only the first match is replaced, so patterns carry enough text to pick their spot: the
  // trailing "each" selects the "at" list instead of the equal list under "pos". Renaming the
  // stops to plain "stop" leaves no stop0, so 0 are found. The value 1e300 is a finite double but
  // overflows a float, so it is refused.
  const Case cases[] = {
      {R"("repeat": 5)", R"("repeat": 0)", "ladder.json, ladder.children[1].repeat: must be a whole number from 1 to 100"},
      {R"("repeat": 5)", R"("repeat": 101)", "ladder.json, ladder.children[1].repeat: must be a whole number from 1 to 100"},
      {R"("step": [64, 0])", R"("step": [64, 0], "at": [])", "ladder.json, ladder.children[1].at: cannot go with \"step\""},
      {R"("step": [64, 0])", R"("step": 64)", "ladder.json, ladder.children[1].step: must be [x, y]"},
      {R"(, [-80, 180.5]], "each")", R"(], "each")", "ladder.json, ladder.children[0].at: needs exactly 3 entries, found 2"},
      {R"("sea", "candy")", R"("sea")", "ladder.json, ladder.children[0].each.map: needs exactly 3 entries, found 2"},
      {R"("each": {"map")", R"("each": {"n")", "ladder.json, ladder.children[0].each.n: must be named with letters"},
      {R"("name": "star{i}")", R"("name": "star{j}")",
       "ladder.json, ladder.children[1].nodes[0].name: names no repeat value {j}: {i}, {n} or a list of \"each\""},
      {R"("text": "{map}")", R"("text": "{map} {pos}")", "ladder.json, ladder.children[0].nodes[1].text: names no repeat value {pos}"},
      {R"("candy"]})", R"(["c", "y"]]})", "ladder.json, ladder.children[0].nodes[1].name: puts a list or a node into a text"},
      {R"({"name": "star{i}", "rect": {"anchor": "topLeft", "pos": [56, -52]}})", R"({"name": "star{i}"})",
       "ladder.json, ladder.children[1].step: places only nodes with a rect, and \"star0\" has none"},
      {R"("nodes": [{"name": "star{i}")", R"("nodes": [7, {"name": "star{i}")", "ladder.json, ladder.children[1].nodes[0]: must be a node"},
      {R"("repeat": 5, )", R"("repeat": 5, "count": 5, )", "ladder.json, ladder.children[1].count: is not a known setting here"},
      // A copy's own faults name it by its object path, like any node.
      {R"("rect": {"pos": [0, 0]})", R"("rect": {"pos": "{map}"})", "ladder.json, ladder/stop0.rect.pos: must be [x, y]"},
      {R"("name": "stop{i}")", R"("name": "stop")", "ladder.json, ladder/stop0: needs 3 objects stop0, stop1, ...; found 0"},
      {R"("pos": [[0, -200], [150, 0], [-80, 180.5]])", R"("pos": [[0, -200], [150, 0]])",
       "ladder.json, ladder/pos: needs at least 3 entries, found 2"},
      {R"("pos": [[0, -200], [150, 0], [-80, 180.5]])", R"("pos": [[0, -200], [150, 0], [-80]])",
       "ladder.json, ladder/pos[2]: must be [x, y]"},
      {R"("pos": [[0, -200], [150, 0], [-80, 180.5]])", R"("pos": [[0, -200], [150, 0], [-80, 1e300]])",
       "ladder.json, ladder/pos[2][1]: must be a finite number"},
      {R"("times": [0.5, 2])", R"("times": [0.5, "2"])", "ladder.json, ladder/times[1]: must be a finite number"},
      {R"("times": [0.5, 2])", R"("times": 0.5)", "ladder.json, ladder/times: must be a list"},
  };
  for (const Case& c : cases) {
    std::string text = kLadder;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    Write("ladder.json", text);
    const std::string message = FailureOf("ladder.json");
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.to << " gave \"" << message << "\"";
  }
}

// Each template using the next one twice: fifteen levels would make 65536 objects.
TEST_F(ScreenLibraryTest, TemplatesThatMultiplyStopBeforeTheyFillTheMemory) {
  // No template uses itself, so the loop check has nothing to catch here. Each level doubles the
  // one before, and t15 alone would be made 2^15 = 32768 times, past the limit of 20000 objects.
  std::string templates;
  for (int i = 0; i < 15; ++i)
    templates += "\"t" + std::to_string(i) + "\": {\"name\": \"n\", \"children\": [{\"name\": \"a\", \"use\": \"t" +
                 std::to_string(i + 1) + "\"}, {\"name\": \"b\", \"use\": \"t" + std::to_string(i + 1) + "\"}]},";
  // The last template uses nothing and comes without a trailing comma, which keeps the joined text
  // valid JSON.
  templates += "\"t15\": {\"name\": \"leaf\"}";
  Write("bad.json", "{\"templates\": {" + templates + "}, \"root\": {\"name\": \"r\", \"use\": \"t0\"}}");
  const std::string message = FailureOf("bad.json");
  // Searched for anywhere in the text, because the node at which the count passes the limit is not
  // part of the check.
  EXPECT_NE(message.find("makes the screen more than 20000 objects"), std::string::npos) << message;
}

}  // namespace
}  // namespace engine::ui
