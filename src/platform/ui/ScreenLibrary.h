#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/io/Json.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace engine {
class Scene;
}  // namespace engine

namespace engine {
class ContentNode;
class ContentReader;
}  // namespace engine

namespace engine::anim {
struct SkeletonData;
}  // namespace engine::anim

namespace engine::ui {

struct AnimatorController;

// A text style as screen files name it: the label's style and its colour.
struct ScreenTextStyle {
  TextStyle style;
  Color color = Color::White();
};

// Applies the members of a style node ({"size", "align", "valign", "wrap", "outline",
// "outlineColor", "shadow", "shadowColor", "color"}) present in it over `style`.
void ReadTextStyle(const ContentNode& node, ScreenTextStyle& style);

// Screens as data. A screen file (JSON, in the screens folder) describes a widget tree: every
// node has a name and may carry a rect, widgets (image, text, button, ...), game components by
// the names the game registered, values and sprites for those components, and children. A node
// can include another file ({"file": "home.json"}) or copy a template ({"use": "bigButton",
// "with": {"label": "Play"}}), and an entry of children can stand for a node per index
// ({"repeat": 5, "step": [64, 0], "nodes": [...]}, see RepeatEntry). The folder's "common.json" holds what every file shares: text
// styles, templates, animations and the focus ring. A file may also use the templates of the
// files it imports ({"imports": ["rewards.json"]}): pieces that only some screens build, with the
// game's own components. See content/screens/README.md for the format.
//
// Building a file makes its objects, then lets every Bindable component bind its fields; any
// fault in the file or in the binding throws a ContentError naming the file, the node and the
// rule, so a broken screen stops the game at start-up. Templates become engine Templates that
// live as long as the library (pools key on them); each is built once at load to check it.
class ScreenLibrary {
 public:
  using ComponentFactory = std::function<Component&(Object&)>;

  static constexpr const char* kSharedFile = "common.json";

  // Reads common.json from `folder` when it is there.
  ScreenLibrary(Scene& scene, std::filesystem::path folder);
  ~ScreenLibrary();
  ScreenLibrary(const ScreenLibrary&) = delete;
  ScreenLibrary& operator=(const ScreenLibrary&) = delete;

  // Game classes that nodes may name ("component": "UIHome"). Register before building.
  template <class T>
  void RegisterComponent(std::string name) {
    factories_[std::move(name)] = [](Object& o) -> Component& { return o.template AddComponent<T>(); };
  }

  // Builds the file's root node under `parent` (a top-level object when null) and binds it.
  Object& Build(const std::string& fileName, Object* parent = nullptr);
  // Reads the file if it is not read yet and builds each of its templates once, out of sight: a
  // file of pieces that no screen imports yet is checked like the screens' own.
  void CheckFile(const std::string& fileName);

  // A template of the file, else of a file it imports, else a shared one; nullptr when there
  // is none.
  const Template* FindTemplate(const std::string& fileName, std::string_view name) const;
  const ScreenTextStyle* FindStyle(std::string_view name) const;
  // The focus ring of every canvas the files make: common.json's "focusRing" over the default.
  const FocusRingStyle& focusRing() const { return focusRing_; }
  std::shared_ptr<const AnimatorController> FindAnimation(std::string_view name) const;
  const ComponentFactory* FindFactory(std::string_view name) const;
  // The skeleton file the node names (a path below the folder, "skeletons/chest.json"), read
  // once and shared by every node naming it; the art it names is noted. A missing or broken
  // file is a ContentError.
  std::shared_ptr<const anim::SkeletonData> LoadSkeleton(const ContentNode& pathNode);

  // A copy of the template under an inactive object, where nothing in it wakes; for checks.
  Object& BuildOutOfSight(const Template& tmpl);

  // Every art path the files built so far name, for checks that the art exists.
  const std::set<std::string>& artPaths() const { return artPaths_; }
  void NoteArt(const std::string& path) { artPaths_.insert(path); }

  Scene& scene() const { return scene_; }
  const std::filesystem::path& folder() const { return folder_; }

  // For the builder: a file's root node, and a template's node (found as FindTemplate finds it).
  const Json& RootOf(const std::string& fileName, const ContentNode& namedBy);
  const Json* TemplateSource(const std::string& fileName, std::string_view name) const;

 private:
  struct File {
    Json json;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    std::vector<std::string> imports;  // files whose templates it uses too
    bool checked = false;  // every template built once to prove it binds
  };

  // The file, read and its templates made on first use, with the files it imports.
  File& Load(const std::string& fileName);
  void LoadImports(const ContentNode& imports, File& file);
  // Where a file's template names are looked up, in order: itself, its imports, common.json.
  std::vector<const File*> TemplateScope(const std::string& fileName) const;
  void ReadShared(const ContentReader& common);
  void MakeTemplates(const std::string& fileName, File& file);
  void CheckTemplates(File& file);
  // An inactive top-level object the checks build under; one for the library's scene.
  Object& Scratch();

  Scene& scene_;
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<File>, std::less<>> files_;
  std::map<std::string, ComponentFactory, std::less<>> factories_;
  std::map<std::string, ScreenTextStyle, std::less<>> styles_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> animations_;
  std::map<std::string, std::shared_ptr<const anim::SkeletonData>, std::less<>> skeletons_;
  std::set<std::string> artPaths_;
  FocusRingStyle focusRing_;
  Handle<Object> scratch_;
};

}  // namespace engine::ui
