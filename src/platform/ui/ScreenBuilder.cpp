/*
 * Turns the JSON nodes of a screen or template into scene objects in two passes. BuildNode goes
 * down the tree, resolving includes, template uses and repeats until a plain node is left, and
 * records each object it creates in made_. Only when the whole tree stands does BindAll walk that
 * list and let the components bind. The chain in expanding_ holds the includes and templates now
 * being worked on, so that loops are refused. A fault anywhere throws, and BuildAndBind then takes
 * down what was made.
 */
#include "platform/ui/ScreenBuilder.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Bindable.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/PortraitRect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RepeatEntry.h"
#include "platform/ui/ScreenLibrary.h"

namespace engine::ui {

namespace {

// A template that uses itself (directly or through others) would never end.
constexpr int kMaxTemplateDepth = 16;
// Templates that use others several times over multiply: sixteen levels of two would be 65536
// objects. No screen needs more than this many in one build.
constexpr size_t kMaxObjects = 20000;

// The keys of a plain node. "file", "use" and "with" are absent because BuildNode has dealt with
// them before it checks against this list. A new kind of widget needs its key here as well as its
// reader.
const std::initializer_list<std::string_view> kNodeKeys = {
    "name",       "active",     "rect",          "portraitRect", "canvas",     "image",      "text",       "button",
    "inputField", "slider",     "scrollView",    "scrollList", "mask",       "pressFeedback", "letterGrid",
    "focusScope", "animator",   "skeleton",      "component",  "components", "values",     "sprites",
    "children"};

// Replaces every text that is exactly "$key" by the parameter of that name, noting which were used.
void Substitute(Json& value, const ContentNode& with, std::vector<std::string>& used, const std::string& templateName) {
  // Only a whole text counts: "$label" is replaced, while "Buy $label" and a lone "$" stay as they
  // are. The parameter may be any JSON value, so a number arrives as a number.
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() < 2 || text[0] != '$') return;
    const std::string key = text.substr(1);
    const auto param = with.Find(key);
    if (!param) with.Fail("needs \"" + key + "\" for the template \"" + templateName + "\"");
    used.push_back(key);
    // This overwrites the string that `text` refers to, which is why the key was copied out first.
    // The new value is not searched again in this pass.
    value = param->json();
  } else if (value.is_structured()) {
    // Goes through values, not keys, and also into the "with" of an inner template use. That is
    // how a template passes its own parameters on to another one.
    for (auto& item : value) Substitute(item, with, used, templateName);
  }
}

// The node's own settings over the template's: members of rect, values and sprites one by
// one, children after the template's, anything else replaced.
void Overlay(Json& base, const Json& node) {
  // The template's own "use" and "with" stay in `base`, since only the node's are skipped.
  // BuildNode then finds that "use" and expands the next template.
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    if (key == "use" || key == "with") continue;
    // One level deep: values {"a": 1, "b": 2} under a node's {"b": 3} gives {"a": 1, "b": 3}, but
    // a member that is itself an object is replaced whole. If either side is not an object, the
    // node's value replaces the template's.
    if ((key == "rect" || key == "portraitRect" || key == "values" || key == "sprites") && base.contains(key) && base[key].is_object() &&
        it->is_object()) {
      for (auto m = it->begin(); m != it->end(); ++m) base[key][m.key()] = m.value();
    } else if (key == "children" && base.contains(key) && base[key].is_array() && it->is_array()) {
      for (const Json& child : *it) base[key].push_back(child);
    } else {
      base[key] = *it;
    }
  }
}

}  // namespace

// Holds an expansion on the chain while what it makes is built. One already on the chain is a
// loop, refused at `at` with the chain from where it began: "a.json -> b.json -> a.json".
class ScreenBuilder::Entered {
 public:
  // The search comes before the push. When Fail throws here the destructor does not run, so the
  // chain is left as it was.
  Entered(std::vector<Expansion>& chain, Expansion step, const ContentNode& at) : chain_(chain) {
    const auto begun = std::find(chain.begin(), chain.end(), step);
    if (begun != chain.end()) {
      std::string loop;
      for (auto it = begun; it != chain.end(); ++it) loop += it->shown + " -> ";
      at.Fail("makes a loop that never ends: " + loop + step.shown);
    }
    chain_.push_back(std::move(step));
  }
  // Pops the last step without looking at it, so these guards must end in the reverse order of
  // their making, as locals in nested calls do. A copy would pop twice, hence no copying.
  ~Entered() { chain_.pop_back(); }
  Entered(const Entered&) = delete;
  Entered& operator=(const Entered&) = delete;

 private:
  std::vector<Expansion>& chain_;
};

// Works from the parent and a name alone, so a node has its path for messages before its object
// exists.
std::string ScreenBuilder::PathOf(const Object* parent, const std::string& name) {
  return parent ? parent->Path() + "/" + name : name;
}

Object& ScreenBuilder::BuildAndBind(const std::string& fileName, const Json& node, const std::string& where,
                                    Object* parent) {
  // Declared outside the try, so it is still open in the handler below and while BindAll runs.
  Scene::BuildScope scope(library_.scene());
  try {
    const ContentReader reader(fileName, node, ContentReader::Parsed());
    Object& root = BuildNode(fileName, reader.root().WithPath(where), parent, 0);
    BindAll();
    return root;
  } catch (...) {
    // What was made has its fields half bound: hidden before the scope closes, it never wakes.
    if (Object* first = made_.empty() ? nullptr : made_.front().object.get()) {
      // BuildNode records an object before it builds the children, so the first entry is the
      // topmost object of this build and hiding it covers the rest. If the fault came before
      // anything was made, there is nothing to undo.
      first->SetActive(false);
      library_.scene().Destroy(*first);
    }
    made_.clear();
    throw;
  }
}

// The first step has the same form as the one BuildInclude adds, so a screen that includes itself
// is refused at that first include. A template built on its own goes straight to BuildAndBind and
// starts with an empty chain.
Object& ScreenBuilder::BuildFile(const std::string& fileName, const Json& root, Object* parent) {
  expanding_.push_back({fileName, nullptr, fileName});  // a builder builds once: its chain starts here
  return BuildAndBind(fileName, root, "root", parent);
}

// Works on a copy, because the source belongs to the library and serves every use. Parameters are
// filled in before the node's settings are laid over, so only the template's own text is searched
// for "$" keys.
Json ScreenBuilder::ExpandTemplate(const std::string& fileName, const ContentNode& node, int templateDepth) const {
  const std::string name = node.Member("use").NonEmptyText();
  // Depths 0 to 15 pass, so sixteen uses inside one another build and a seventeenth is refused.
  if (templateDepth >= kMaxTemplateDepth) node.Fail("templates use each other too deeply (at \"" + name + "\")");
  const Json* source = library_.TemplateSource(fileName, name);
  if (!source) node.Member("use").Fail("names no template \"" + name + "\"");
  Json expanded = *source;
  const ContentReader empty(fileName, Json::object(), ContentReader::Parsed());
  // Without a "with" an empty one stands in, so a missing parameter is still reported at the path
  // it belongs to.
  const ContentNode with = node.Find("with").value_or(empty.root().WithPath(node.path() + ".with"));
  std::vector<std::string> used;
  Substitute(expanded, with, used, name);
  // A parameter that no "$key" asked for is refused, so a misspelt or outdated setting shows up
  // instead of being ignored.
  for (const auto& [key, param] : with.Members())
    if (std::find(used.begin(), used.end(), key) == used.end())
      param.Fail("is not a setting of the template \"" + name + "\"");
  // Overlay writes members by key, which needs an object.
  if (!expanded.is_object()) node.Fail("the template \"" + name + "\" must be a node");
  Overlay(expanded, node.json());  // the node's name always wins over the template's
  return expanded;
}

Object& ScreenBuilder::BuildInclude(const ContentNode& node, Object* parent, int templateDepth) {
  // An including node has no name or rect of its own: the name comes from the root of the included
  // file.
  node.AllowOnly({"file", "active"});
  const std::string included = node.Member("file").NonEmptyText();
  // Stays on the chain until this method returns, so it covers everything built below the included
  // root.
  const Entered file(expanding_, {included, nullptr, included}, node.Member("file"));
  const Json& root = library_.RootOf(included, node.Member("file"));
  const ContentReader reader(included, root, ContentReader::Parsed());
  // From here on the included file's name is used, so its templates are looked up in its own scope
  // and not in the including file's.
  Object& made = BuildNode(included, reader.root().WithPath("root"), parent, templateDepth);
  // Set after the build, so it overrides the "active" of the included root.
  if (const auto active = node.Find("active")) made.SetActive(active->Bool());
  return made;
}

// An include or a template use is resolved by recursion, and only a plain node gets past both to
// create an object. The name is required before "use" is looked at, so a node that uses a template
// must carry its own.
Object& ScreenBuilder::BuildNode(const std::string& fileName, const ContentNode& given, Object* parent,
                                 int templateDepth) {
  if (!given.IsObject()) given.Fail("must be a node");
  if (given.Has("file")) return BuildInclude(given, parent, templateDepth);
  const ContentNode nameNode = given.Member("name");
  const std::string name = nameNode.NonEmptyText();
  // PathOf joins names with '/', so a name holding one would read as two levels.
  if (name.find_first_of("/#") != std::string::npos) nameNode.Fail("must not hold '/' or '#'");
  // Messages name the node by its object path, which is also how scripts and people find it.
  const ContentNode node = given.WithPath(PathOf(parent, name));
  if (node.Has("use")) {
    const ContentReader expanded(fileName, ExpandTemplate(fileName, node, templateDepth), ContentReader::Parsed());
    const std::string used = node.Member("use").Text();
    // The chain knows a template by the address of its source, not by its name, so templates of
    // the same name in two files do not look like a loop.
    const Entered use(expanding_, {"", library_.TemplateSource(fileName, used), "template \"" + used + "\""}, node);
    // The file name stays that of the using file: template names inside the expanded node are
    // looked up in that file's scope, even if the template came from an import.
    return BuildNode(fileName, expanded.root().WithPath(given.path()), parent, templateDepth + 1);
  }
  node.AllowOnly(kNodeKeys);
  if (made_.size() >= kMaxObjects)
    node.Fail("makes the screen more than " + std::to_string(kMaxObjects) + " objects (templates using each other many times?)");

  Object& object = library_.scene().CreateObject(name, parent);
  // An index and not a reference, because building the children adds to made_ and may move its
  // entries.
  const size_t index = made_.size();
  made_.push_back({Handle<Object>(object), fileName, Json::object(), Json::object()});
  // Children come first, so they already exist when this object's widgets and components are
  // added.
  if (const auto children = node.Find("children"))
    for (const ContentNode& child : children->Items()) BuildChild(fileName, child, &object, templateDepth);
  AddWidgets(fileName, node, object);
  AddGameComponents(node, object);
  if (const auto values = node.Find("values")) {
    values->Members();  // must be an object
    made_[index].values = values->json();
  }
  // Each entry is one path or a list of them: {"icon": "a.png", "frames": ["b.png", "c.png"]}
  // notes three. The JSON itself is kept for BindAll.
  if (const auto sprites = node.Find("sprites")) {
    for (const auto& [key, art] : sprites->Members()) {
      if (!art.IsArray()) {
        library_.NoteArt(art.NonEmptyText());
        continue;
      }
      for (const ContentNode& path : art.Items()) library_.NoteArt(path.NonEmptyText());
    }
    made_[index].sprites = sprites->json();
  }
  // An inactive object stays in made_ and is bound like the others.
  if (const auto active = node.Find("active")) object.SetActive(active->Bool());
  return object;
}

// The only place that recognises a repeat. BuildRepeat hands its nodes straight to BuildNode, so a
// repeat cannot stand directly among the nodes of another.
void ScreenBuilder::BuildChild(const std::string& fileName, const ContentNode& child, Object* parent,
                               int templateDepth) {
  if (RepeatEntry::IsRepeat(child))
    BuildRepeat(fileName, RepeatEntry(child), parent, templateDepth);
  else
    BuildNode(fileName, child, parent, templateDepth);
}

void ScreenBuilder::BuildRepeat(const std::string& fileName, const RepeatEntry& repeat, Object* parent,
                                int templateDepth) {
  // All nodes of one index come before the next: two rounds of nodes a and b give the siblings a,
  // b, a, b.
  for (int index = 0; index < repeat.count(); ++index) {
    for (const ContentNode& node : repeat.nodes()) {
      if (!node.IsObject()) node.Fail("must be a node");
      const ContentReader copy(fileName, repeat.Copy(node, index), ContentReader::Parsed());
      Object& made = BuildNode(fileName, copy.root().WithPath(node.path()), parent, templateDepth);
      // The offset is added to the place the node's own rect gave it: at (10, 0) with an offset of
      // (128, 0) it ends at (138, 0). A RectTransform is required even where a PortraitRect takes
      // both offsets instead.
      if (!repeat.places()) continue;
      auto* rect = made.GetComponent<RectTransform>();
      if (!rect) repeat.FailPlacing(made.name());
      if (auto* portrait = made.GetComponent<PortraitRect>())
        portrait->Move(repeat.Offset(index), repeat.PortraitOffset(index));
      else
        rect->SetAnchoredPosition(rect->anchoredPosition() + repeat.Offset(index));
    }
  }
}

// "component" is added before those of "components", which follow in their written order. A kind
// named twice is added twice.
void ScreenBuilder::AddGameComponents(const ContentNode& node, Object& object) const {
  std::vector<ContentNode> names;
  if (const auto one = node.Find("component")) names.push_back(*one);
  if (const auto many = node.Find("components"))
    for (const ContentNode& item : many->Items()) names.push_back(item);
  for (const ContentNode& entry : names) {
    const std::string kind = entry.NonEmptyText();
    const ScreenLibrary::ComponentFactory* factory = library_.FindFactory(kind);
    if (!factory) entry.Fail("names no component the game knows: \"" + kind + "\"");
    (*factory)(object);
  }
}

// In the order the nodes were made: parents before children, siblings in order.
void ScreenBuilder::BindAll() {
  for (const Made& made : made_) {
    Object* object = made.object.get();
    // The handle is empty if the object has gone since it was made, for instance through an
    // earlier Bind.
    if (!object) continue;
    NodeBinder binder(library_, *object, made.file, made.values, made.sprites);
    for (const auto& component : object->components())
      if (auto* bindable = dynamic_cast<Bindable*>(component.get())) bindable->Bind(binder);
  }
  made_.clear();
}

}  // namespace engine::ui
