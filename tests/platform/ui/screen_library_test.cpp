#include "platform/ui/ScreenLibrary.h"

#include <gtest/gtest.h>

#include <cassert>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/io/Files.h"
#include "platform/ui/Bindable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/RectTransform.h"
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
  const Template* row = nullptr;
  static inline int awoken = 0;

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
    assert(playBtn && titleTxt && row);
    ++awoken;
  }
};

class Row : public Component, public Bindable {
 public:
  Handle<Text> nameTxt;
  void Bind(NodeBinder& b) override { b.Bind(nameTxt, "nameTxt"); }
};

const char* kCommon = R"({
  "styles": {"default": {"size": 30, "color": "#ffffff"}, "title": {"size": 60, "outline": 3}},
  "templates": {
    "bigButton": {"rect": {"anchor": "center", "size": [300, 100]}, "image": "ui/button_green.svg", "button": {"hotkey": "$key"},
                  "children": [{"name": "label", "text": {"text": "$label", "style": "title"}}]}
  }
})";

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
  ScreenLibrary& Library() {
    library = std::make_unique<ScreenLibrary>(scene, dir.path());
    library->RegisterComponent<Menu>("Menu");
    library->RegisterComponent<Row>("Row");
    return *library;
  }
  // The message a build fails with, or "" when it builds.
  std::string FailureOf(const std::string& file) {
    scene.Clear();  // a failed build leaves its half-made tree behind
    try {
      Library().Build(file);
      return "";
    } catch (const ContentError& e) {
      return e.what();
    }
  }

  testing_support::TemporaryDirectory dir;
  Scene scene;
  std::unique_ptr<ScreenLibrary> library;
};

TEST_F(ScreenLibraryTest, BuildsTheTreeTheFileDescribes) {
  Object& menu = Library().Build("menu.json");
  ASSERT_EQ(menu.Path(), "menu");
  std::vector<std::string> names;
  for (Object* child : menu.children()) names.push_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{"playBtn", "titleTxt", "stars0", "stars1", "stars2", "panel"}));

  Object* play = scene.Find("menu/playBtn");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->GetComponent<RectTransform>()->sizeDelta(), Vec2(300, 100));  // from the template
  EXPECT_EQ(play->GetComponent<RectTransform>()->anchoredPosition(), Vec2(0, -120));  // the node's own
  EXPECT_EQ(play->GetComponent<Button>()->hotkey, ' ');
  EXPECT_TRUE(scene.Find("menu/playBtn/label") && scene.Find("menu/playBtn/badge"));
  EXPECT_EQ(scene.Find("menu/playBtn/label")->GetComponent<Text>()->text(), "Play");
  EXPECT_FLOAT_EQ(scene.Find("menu/titleTxt")->GetComponent<Text>()->style.fontSize, 60);
  EXPECT_FLOAT_EQ(scene.Find("menu/titleTxt")->GetComponent<Text>()->style.outlineWidth, 3);
  EXPECT_FALSE(scene.Find("menu/stars2")->activeSelf());
  EXPECT_EQ(scene.Find("menu/panel")->GetComponent<RectTransform>()->anchorMin(), Vec2(1, 1));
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
  EXPECT_EQ(first.GetComponent<Row>()->nameTxt.get(), first.children()[0]->GetComponent<Text>());
  EXPECT_EQ(library->FindTemplate("menu.json", "row"), m->row);
}

TEST_F(ScreenLibraryTest, AMissingOrMistypedFieldStopsTheBuildNamingFileNodeAndWant) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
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
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    Write("menu.json", text);
    Menu::awoken = 0;
    const std::string message = FailureOf("menu.json");
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.to << " gave \"" << message << "\"";
    EXPECT_EQ(Menu::awoken, 0) << "a screen that failed to bind woke up: " << c.to;
  }
}

TEST_F(ScreenLibraryTest, FaultsInTheFileItselfAreNamedToo) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {R"({"root": {"name": "a", "imgae": "x.svg"}})", "bad.json, a.imgae: is not a known setting here"},
      {R"({"root": {"name": "a", "component": "Nope"}})", "bad.json, a.component: names no component the game knows"},
      {R"({"root": {"name": "a", "text": {"style": "huge"}}})", "bad.json, a.text.style: names no text style \"huge\""},
      {R"({"root": {"name": "a", "use": "bigButton", "with": {"label": "x"}}})", "bad.json, a.with: needs \"key\""},
      {R"({"root": {"name": "a", "use": "bigButton", "with": {"label": "x", "key": "z", "colour": 1}}})",
       "bad.json, a.with.colour: is not a setting of the template"},
      {R"({"root": {"name": "a", "children": [{"file": "gone.json"}]}})", "bad.json, a.children[0].file: gone.json cannot be read"},
      {R"({"templates": {"loop": {"name": "l", "use": "loop"}}, "root": {"name": "a", "children": [{"name": "b", "use": "loop"}]}})",
       "bad.json, a/b: templates use each other too deeply"},
      {R"({"root": {"name": "a/b"}})", "bad.json, root.name: must not hold '/' or '#'"},
      {R"({"root": {"name": "a", "rect": {"anchor": "middle"}}})", "bad.json, a.rect.anchor: must be one of center"},
      {R"({"root": {"name": "a", "button": {"hotkey": "ctrl"}}})", "bad.json, a.button.hotkey: names no key"},
      {R"({"rooot": {}})", "bad.json, rooot: is not a known setting here"},
  };
  for (const Case& c : cases) {
    Write("bad.json", c.file);
    const std::string message = FailureOf("bad.json");
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.file << " gave \"" << message << "\"";
  }
}

// Each template using the next one twice: fifteen levels would make 65536 objects.
TEST_F(ScreenLibraryTest, TemplatesThatMultiplyStopBeforeTheyFillTheMemory) {
  std::string templates;
  for (int i = 0; i < 15; ++i)
    templates += "\"t" + std::to_string(i) + "\": {\"name\": \"n\", \"children\": [{\"name\": \"a\", \"use\": \"t" +
                 std::to_string(i + 1) + "\"}, {\"name\": \"b\", \"use\": \"t" + std::to_string(i + 1) + "\"}]},";
  templates += "\"t15\": {\"name\": \"leaf\"}";
  Write("bad.json", "{\"templates\": {" + templates + "}, \"root\": {\"name\": \"r\", \"use\": \"t0\"}}");
  const std::string message = FailureOf("bad.json");
  EXPECT_NE(message.find("makes the screen more than 20000 objects"), std::string::npos) << message;
}

}  // namespace
}  // namespace engine::ui
