#include "platform/ui/ScreenLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentReader.h"
#include "platform/io/Files.h"
#include "platform/ui/AnimatorController.h"
#include "platform/ui/ScreenBuilder.h"

namespace engine::ui {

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
  if (!Files::Exists(folder_ / kSharedFile)) return;
  File& common = Load(kSharedFile);
  const ContentReader reader(kSharedFile, common.json, ContentReader::Parsed());
  ReadShared(reader);
}

ScreenLibrary::~ScreenLibrary() = default;

void ScreenLibrary::ReadShared(const ContentReader& common) {
  const ContentNode root = common.root();
  root.AllowOnly({"styles", "templates", "animations"});
  if (const auto styles = root.Find("styles")) {
    // "default" first: every other style starts from it, as every label does.
    if (const auto base = styles->Find("default")) ReadTextStyle(*base, styles_["default"]);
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
      auto controller = AnimatorController::FromJson(nlohmann::json::parse(node.json().dump()), error);
      if (!controller) node.Fail(error);
      animations_[name] = std::make_shared<const AnimatorController>(std::move(*controller));
    }
  }
}

ScreenLibrary::File& ScreenLibrary::Load(const std::string& fileName) {
  if (auto it = files_.find(fileName); it != files_.end()) return *it->second;
  const ContentReader reader(folder_ / fileName);
  auto file = std::make_unique<File>();
  file->json = reader.root().json();
  if (fileName != kSharedFile) reader.root().AllowOnly({"root", "templates"});
  File& stored = *files_.emplace(fileName, std::move(file)).first->second;
  MakeTemplates(fileName, stored);
  return stored;
}

void ScreenLibrary::MakeTemplates(const std::string& fileName, File& file) {
  auto templates = file.json.find("templates");
  if (templates == file.json.end()) return;
  const ContentReader reader(fileName, file.json, ContentReader::Parsed());
  for (const auto& [name, node] : reader.root().Member("templates").Members())
    if (!node.IsObject()) node.Fail("must be a node");
  for (auto it = templates->begin(); it != templates->end(); ++it) {
    const std::string& name = it.key();
    // A template built on its own (a list row) is named after it unless it names itself.
    if (!it->contains("name")) (*it)["name"] = name;
    auto made = std::make_unique<Template>();
    made->name = name;
    const Json* source = &it.value();  // inside the stored file, which lives as long as the library
    made->build = [this, fileName, source, name](Scene&, Object* parent) -> Object& {
      return ScreenBuilder(*this).BuildAndBind(fileName, *source, "templates." + name, parent);
    };
    file.templates.emplace(name, std::move(made));
  }
}

namespace {
// A template with "$parameters" is only complete where a node uses it and fills them in.
bool HasParameters(const Json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>().rfind('$', 0) == 0;
  if (!value.is_structured()) return false;
  for (const Json& item : value)
    if (HasParameters(item)) return true;
  return false;
}
}  // namespace

// A template that only breaks when a list first shows it would stop the game mid-play.
void ScreenLibrary::CheckTemplates(File& file) {
  if (file.checked) return;
  file.checked = true;
  const Json& sources = file.json["templates"];
  for (const auto& [name, tmpl] : file.templates)
    if (!HasParameters(sources[name])) scene_.Destroy(BuildOutOfSight(*tmpl));
}

Object& ScreenLibrary::BuildOutOfSight(const Template& tmpl) { return tmpl.build(scene_, &Scratch()); }

Object& ScreenLibrary::Scratch() {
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
    if (e.file() != fileName || !e.where().empty()) throw;
    namedBy.Fail(fileName + " " + e.rule());  // a missing file is the including node's fault
  }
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
    for (auto& [name, loaded] : files_) CheckTemplates(*loaded);
  } catch (...) {
    root.SetActive(false);
    scene_.Destroy(root);
    throw;
  }
  return root;
}

const Template* ScreenLibrary::FindTemplate(const std::string& fileName, std::string_view name) const {
  for (const std::string& file : {fileName, std::string(kSharedFile)}) {
    auto f = files_.find(file);
    if (f == files_.end()) continue;
    if (auto t = f->second->templates.find(name); t != f->second->templates.end()) return t->second.get();
  }
  return nullptr;
}

const Json* ScreenLibrary::TemplateSource(const std::string& fileName, std::string_view name) const {
  for (const std::string& file : {fileName, std::string(kSharedFile)}) {
    auto f = files_.find(file);
    if (f == files_.end()) continue;
    const Json& json = f->second->json;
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

const ScreenLibrary::ComponentFactory* ScreenLibrary::FindFactory(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
