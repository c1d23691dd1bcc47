/*
 * Reads screen files from one folder, keeps them by name and hands out what they hold: root nodes,
 * templates, styles, animations and skeletons. The constructor takes in common.json first, so its
 * contents are there for every later build. Load stores a file, makes its templates and then
 * follows its imports. Build lets a ScreenBuilder make the screen, which calls back here for
 * templates, included files and factories, and then test-builds the templates of the loaded files
 * not yet checked. Templates point into the stored JSON, so loaded files are kept as long as the
 * library.
 */
#include "platform/ui/ScreenLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentReader.h"
#include "platform/io/FileError.h"
#include "platform/io/Files.h"
#include "platform/ui/AnimatorController.h"
#include "platform/ui/ScreenBuilder.h"

namespace engine::ui {

// A member left out keeps what `into` already holds, which is how a named style inherits: with a
// default size of 30, a style that sets only "align" keeps 30.
void ReadTextStyle(const ContentNode& node, ScreenTextStyle& into) {
  TextStyle& s = into.style;
  if (const auto v = node.Find("size")) s.fontSize = v->Float(NumberRange::Between(1, 400));
  if (const auto v = node.Find("align"))
    s.horizontal = v->Named<HorizontalAlign>(
        {{"left", HorizontalAlign::Left}, {"center", HorizontalAlign::Center}, {"right", HorizontalAlign::Right}});
  if (const auto v = node.Find("valign"))
    s.vertical = v->Named<VerticalAlign>(
        {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}});
  if (const auto v = node.Find("wrap")) s.wrap = v->Bool();
  if (const auto v = node.Find("outline")) s.outlineWidth = v->Float(NumberRange::Between(0, 40));
  if (const auto v = node.Find("outlineColor")) s.outlineColor = v->Colour();
  if (const auto v = node.Find("shadow")) s.shadowOffset = v->Vector(NumberRange::Between(-40, 40));
  if (const auto v = node.Find("shadowColor")) s.shadowColor = v->Colour();
  if (const auto v = node.Find("color")) into.color = v->Colour();
}

ScreenLibrary::ScreenLibrary(Scene& scene, std::filesystem::path folder) : scene_(scene), folder_(std::move(folder)) {
  // Without the file the library works on with built-in defaults and no shared styles, templates
  // or animations.
  if (!Files::Exists(folder_ / kSharedFile)) return;
  // Load makes the shared templates. ReadShared adds the parts that only this file may have.
  File& common = Load(kSharedFile);
  const ContentReader reader(kSharedFile, common.json, ContentReader::Parsed());
  ReadShared(reader);
}

ScreenLibrary::~ScreenLibrary() = default;

namespace {
// {"color", "outlineColor", "width", "outline", "gap", "radius", "lift"}, each over the default.
void ReadFocusRing(const ContentNode& node, FocusRingStyle& ring) {
  node.AllowOnly({"color", "outlineColor", "width", "outline", "gap", "radius", "lift"});
  if (const auto v = node.Find("color")) ring.color = v->Colour();
  if (const auto v = node.Find("outlineColor")) ring.outlineColor = v->Colour();
  if (const auto v = node.Find("width")) ring.width = v->Float(NumberRange::Between(1, 40));
  if (const auto v = node.Find("outline")) ring.outline = v->Float(NumberRange::Between(0, 40));
  if (const auto v = node.Find("gap")) ring.gap = v->Float(NumberRange::Between(0, 40));
  if (const auto v = node.Find("radius")) ring.cornerRadius = v->Float(NumberRange::Between(0, 200));
  if (const auto v = node.Find("lift")) ring.lift = v->Float(NumberRange::Between(1, 2));
}
}  // namespace

void ScreenLibrary::ReadShared(const ContentReader& common) {
  const ContentNode root = common.root();
  // "templates" is allowed but not read here, since Load has already made them. "root" is not
  // allowed, so the shared file cannot be a screen itself.
  root.AllowOnly({"styles", "templates", "animations", "focusRing"});
  if (const auto ring = root.Find("focusRing")) ReadFocusRing(*ring, focusRing_);
  if (const auto styles = root.Find("styles")) {
    // "default" first: every other style starts from it, as every label does.
    if (const auto base = styles->Find("default")) ReadTextStyle(*base, styles_["default"]);
    // Asks with count first, because styles_["default"] would create the entry and FindStyle would
    // then report a style the file does not have.
    const ScreenTextStyle start = styles_.count("default") ? styles_["default"] : ScreenTextStyle{};
    for (const auto& [name, node] : styles->Members()) {
      if (name == "default") continue;
      ScreenTextStyle style = start;
      ReadTextStyle(node, style);
      styles_[name] = style;
    }
  }
  if (const auto animations = root.Find("animations")) {
    for (const auto& [name, node] : animations->Members()) {
      std::string error;
      // FromJson reports a fault through `error` and an empty result. Fail turns that into an
      // error that names the animation's node.
      auto controller = AnimatorController::FromJson(nlohmann::json::parse(node.json().dump()), error);
      if (!controller) node.Fail(error);
      animations_[name] = std::make_shared<const AnimatorController>(std::move(*controller));
    }
  }
}

ScreenLibrary::File& ScreenLibrary::Load(const std::string& fileName) {
  // A file is read from disk once. Later calls get the same File, with its templates already made.
  if (auto it = files_.find(fileName); it != files_.end()) return *it->second;
  const ContentReader reader(folder_ / fileName);
  auto file = std::make_unique<File>();
  file->json = reader.root().json();
  // common.json has other keys, and ReadShared checks those.
  if (fileName != kSharedFile) reader.root().AllowOnly({"root", "templates", "imports"});
  // The File is held by pointer and so stays at one address however many files follow. References
  // returned from here and the templates' pointers into its JSON rely on that.
  File& stored = *files_.emplace(fileName, std::move(file)).first->second;
  MakeTemplates(fileName, stored);
  if (const auto imports = reader.root().Find("imports")) LoadImports(*imports, stored);
  return stored;
}

// Stored before its imports load, a file that imports itself, or one that imports it back,
// is found and not read again.
void ScreenLibrary::LoadImports(const ContentNode& imports, File& file) {
  for (const ContentNode& entry : imports.Items(1)) {
    const std::string imported = entry.NonEmptyText();
    if (imported == kSharedFile) entry.Fail("common.json is shared by every file already");
    try {
      // When a.json and b.json import each other, loading a.json loads b.json, whose own import
      // finds a.json already stored and returns at once. Each then lists the other.
      Load(imported);
    } catch (const ContentError& e) {
      // An error with no place inside the imported file concerns that file as a whole, so it is
      // reported at the import entry. A fault at a node within it, or in a file further down,
      // already names its place and goes on unchanged.
      if (e.file() != imported || !e.where().empty()) throw;
      entry.Fail(imported + " " + e.rule());  // a missing file is the importing file's fault
    }
    file.imports.push_back(imported);
  }
}

// For home.json importing rewards.json this gives home.json, rewards.json, common.json, and
// lookups take the first match, so a file's own template hides a shared one of the same name.
// Imports of imports are not followed. Asked about common.json, it lists that file twice, which
// changes no result.
std::vector<const ScreenLibrary::File*> ScreenLibrary::TemplateScope(const std::string& fileName) const {
  std::vector<const File*> scope;
  auto add = [&](const std::string& name) {
    if (auto f = files_.find(name); f != files_.end()) scope.push_back(f->second.get());
  };
  add(fileName);
  if (const File* own = scope.empty() ? nullptr : scope.front())
    for (const std::string& imported : own->imports) add(imported);
  add(kSharedFile);
  return scope;
}

void ScreenLibrary::MakeTemplates(const std::string& fileName, File& file) {
  auto templates = file.json.find("templates");
  if (templates == file.json.end()) return;
  const ContentReader reader(fileName, file.json, ContentReader::Parsed());
  // All templates are checked to be objects before the loop below writes a "name" into them.
  for (const auto& [name, node] : reader.root().Member("templates").Members())
    if (!node.IsObject()) node.Fail("must be a node");
  for (auto it = templates->begin(); it != templates->end(); ++it) {
    const std::string& name = it.key();
    // A template built on its own (a list row) is named after it unless it names itself.
    if (!it->contains("name")) (*it)["name"] = name;
    // The name was written into the stored JSON, so a node using the template sees it too, but
    // Overlay puts the node's own name over it.
    auto made = std::make_unique<Template>();
    made->name = name;
    const Json* source = &it.value();  // inside the stored file, which lives as long as the library
    // Each call makes its own builder, since a builder serves one build. The scene passed in is
    // ignored in favour of the library's, and the captured `this` means a template must not be
    // built after the library is gone. Names inside the template are looked up from its own file
    // here.
    made->build = [this, fileName, source, name](Scene&, Object* parent) -> Object& {
      return ScreenBuilder(*this).BuildAndBind(fileName, *source, "templates." + name, parent);
    };
    file.templates.emplace(name, std::move(made));
  }
}

namespace {
// A template with "$parameters" is only complete where a node uses it and fills them in.
bool HasParameters(const Json& value) {
  // Searching backwards from position 0 can only match at the start, so this asks whether the text
  // begins with '$'.
  if (value.is_string()) return value.get_ref<const std::string&>().rfind('$', 0) == 0;
  if (!value.is_structured()) return false;
  for (const Json& item : value)
    if (HasParameters(item)) return true;
  return false;
}
}  // namespace

// A template that only breaks when a list first shows it would stop the game mid-play.
void ScreenLibrary::CheckTemplates(File& file) {
  // Marked before the builds, so a file is gone through at most once, even if one of its templates
  // throws.
  if (file.checked) return;
  file.checked = true;
  // For a file without templates this adds an empty "templates" member that is no object.
  // TemplateSource passes over it with its is_object test, and the loop below has nothing to do.
  const Json& sources = file.json["templates"];
  // The copy is destroyed at once: what counts is that building and binding it did not throw.
  for (const auto& [name, tmpl] : file.templates)
    if (!HasParameters(sources[name])) scene_.Destroy(BuildOutOfSight(*tmpl));
}

Object& ScreenLibrary::BuildOutOfSight(const Template& tmpl) { return tmpl.build(scene_, &Scratch()); }

Object& ScreenLibrary::Scratch() {
  // The kept object may have been destroyed along with other things in the scene, or be about to
  // be. A new one is then made in its place.
  if (Object* kept = scratch_.get(); kept && !kept->destroyPending()) return *kept;
  Object& made = scene_.CreateObject("templates");  // messages then read "templates/row/..."
  made.SetActive(false);  // nothing in it wakes
  scratch_ = made;
  return made;
}

const Json& ScreenLibrary::RootOf(const std::string& fileName, const ContentNode& namedBy) {
  File* file = nullptr;
  try {
    file = &Load(fileName);
  } catch (const ContentError& e) {
    // The same division as in LoadImports: a fault of the whole file goes to the node that named
    // it, while one inside the file keeps its own place.
    if (e.file() != fileName || !e.where().empty()) throw;
    namedBy.Fail(fileName + " " + e.rule());  // a missing file is the including node's fault
  }
  // The returned reference points into the stored file, so it stays good after this call.
  auto it = file->json.find("root");
  if (it == file->json.end()) ContentReader(fileName, file->json, ContentReader::Parsed()).root().Member("root");  // throws, naming the file
  return *it;
}

Object& ScreenLibrary::Build(const std::string& fileName, Object* parent) {
  File& file = Load(fileName);
  const ContentReader reader(fileName, file.json, ContentReader::Parsed());
  // Open till the templates are checked too: a screen whose file fails does not wake.
  Scene::BuildScope scope(scene_);
  Object& root = ScreenBuilder(*this).BuildFile(fileName, reader.root().Member("root").json(), parent);
  try {
    // Goes through every loaded file, because includes and imports may have brought in others
    // besides this one. Test builds can load still more files during the loop, and inserting into
    // a std::map leaves its iterators valid.
    for (auto& [name, loaded] : files_) CheckTemplates(*loaded);
  } catch (...) {
    // The builder finished without a fault and no longer tracks the screen, so it has to be taken
    // down here.
    root.SetActive(false);
    scene_.Destroy(root);
    throw;
  }
  return root;
}

void ScreenLibrary::CheckFile(const std::string& fileName) {
  File& file = Load(fileName);
  Scene::BuildScope scope(scene_);
  // Checks this file's own templates only. Those of its imports wait for the next Build.
  CheckTemplates(file);
}

// Walks the same scope in the same order as TemplateSource, so both settle on the same template
// for a name. The two must change together.
const Template* ScreenLibrary::FindTemplate(const std::string& fileName, std::string_view name) const {
  for (const File* file : TemplateScope(fileName))
    if (auto t = file->templates.find(name); t != file->templates.end()) return t->second.get();
  return nullptr;
}

// Gives the node as written, with its "$" parameters unfilled. ScreenBuilder also uses the address
// as the template's identity when it looks for loops, so it must stay the same from call to call.
const Json* ScreenLibrary::TemplateSource(const std::string& fileName, std::string_view name) const {
  for (const File* file : TemplateScope(fileName)) {
    const Json& json = file->json;
    auto templates = json.find("templates");
    if (templates == json.end() || !templates->is_object()) continue;
    if (auto t = templates->find(std::string(name)); t != templates->end()) return &*t;
  }
  return nullptr;
}

const ScreenTextStyle* ScreenLibrary::FindStyle(std::string_view name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

std::shared_ptr<const AnimatorController> ScreenLibrary::FindAnimation(std::string_view name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

std::shared_ptr<const anim::SkeletonData> ScreenLibrary::LoadSkeleton(const ContentNode& pathNode) {
  const std::string path = pathNode.NonEmptyText();
  if (auto it = skeletons_.find(path); it != skeletons_.end()) return it->second;
  std::string text;
  try {
    // The size limit is the default one for JSON files. A file that cannot be read is reported at
    // the node that named it.
    text = Files::ReadAll(folder_ / path, JsonLimits{}.maxBytes);
  } catch (const FileError& e) {
    pathNode.Fail(path + " cannot be read (" + e.what() + ")");  // the naming node's fault
  }
  const ContentReader reader(path, text);
  std::string error;
  auto data = anim::SkeletonData::FromJson(nlohmann::json::parse(reader.root().json().dump()), error);
  // The file was read but does not make a skeleton, so this fault names the skeleton file and not
  // the node.
  if (!data) reader.Fail("", error);
  // Art is noted on the first load only, as later calls return the kept skeleton before reaching
  // this. Parts without a sprite are skipped.
  for (const anim::SkeletonPart& part : data->parts)
    if (!part.sprite.empty()) NoteArt(part.sprite);
  for (const anim::SkeletonSkin& skin : data->skins)
    for (const auto& [part, art] : skin.sprites) NoteArt(art);
  auto shared = std::make_shared<const anim::SkeletonData>(std::move(*data));
  // Kept only once everything has succeeded, so a broken file is read again, and fails again, for
  // the next node naming it.
  skeletons_.emplace(path, shared);
  return shared;
}

// nullptr for a name that was never registered, which AddGameComponents turns into an error at the
// node.
const ScreenLibrary::ComponentFactory* ScreenLibrary::FindFactory(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
