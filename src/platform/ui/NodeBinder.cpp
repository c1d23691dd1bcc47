/*
 * Fills a component's fields from one screen node: child objects, sprites, templates and plain
 * values, each looked up by name. Sprites and values share a path: Member finds the JSON entry,
 * the caller checks its kind and Fail reports a mismatch with the file and node path. Lists of
 * strings pass through Texts, while lists of numbers and vectors pass through ValueList, which
 * borrows the content reader for its checks and messages.
 */
#include "platform/ui/NodeBinder.h"

#include <cxxabi.h>

#include <climits>
#include <cstdlib>

#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/io/ContentReader.h"
#include "platform/ui/ScreenLibrary.h"
#include "platform/ui/Widgets.h"

namespace engine::ui {

// Only the file name is held by value; the library, the node and both JSON tables are kept as
// references and must outlive the binder.
NodeBinder::NodeBinder(ScreenLibrary& library, Object& node, std::string file, const Json& values,
                       const Json& sprites)
    : library_(library), node_(node), file_(std::move(file)), values_(values), sprites_(sprites) {}

std::string NodeBinder::KindName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below; on failure it returns
  // null, which free accepts, and the raw type name is used instead.
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  std::free(readable);
  // "engine::ui::Button" reads as "Button" in a message about a screen file.
  const size_t last = name.rfind("::");
  return last == std::string::npos ? name : name.substr(last + 2);
}

// Never returns, and callers rely on that: Member dereferences its iterator and Child ends without
// a return value right after their checks.
void NodeBinder::Fail(std::string_view name, const std::string& rule) const {
  throw ContentError(file_, node_.Path() + "/" + std::string(name), rule);
}

// A plain name matches direct children only, and the first in child order wins when names repeat.
// Absence is a null result rather than an error, because BindOptional and BindArray treat it as
// normal; Child turns it into a failure.
Object* NodeBinder::FindChild(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) return node_.Find(name);
  for (Object* child : node_.children())
    if (child->name() == name) return child;
  return nullptr;
}

Object& NodeBinder::Child(std::string_view name) const {
  if (Object* child = FindChild(name)) return *child;
  if (name.find('/') != std::string_view::npos)
    Fail(name, "is missing: the " + node_.name() + " screen needs an object at \"" + std::string(name) + "\"");
  Fail(name, "is missing: the " + node_.name() + " screen needs a child named \"" + std::string(name) + "\"");
}

// The result refers into the table itself, so it stays valid only as long as that entry does.
const Json& NodeBinder::Member(const Json& table, const char* tableName, std::string_view name) const {
  auto it = table.find(std::string(name));
  if (it == table.end())
    Fail(name, std::string("is missing: the node needs \"") + std::string(name) + "\" in its \"" + tableName + "\"");
  return *it;
}

void NodeBinder::Bind(SpriteRef& field, std::string_view name) const {
  const Json& path = Member(sprites_, "sprites", name);
  if (!path.is_string()) Fail(name, "must be an art path");
  field = widgets::Art(library_.scene(), path.get<std::string>());
}

// Every fault reports the same rule, built from the arguments: minCount 2 with "art paths" reads
// "must be a list of at least 2 art paths". An empty string counts as a fault, while an empty list
// passes when minCount is 0.
std::vector<std::string> NodeBinder::Texts(const Json& table, const char* tableName, std::string_view name,
                                           size_t minCount, const char* what) const {
  const Json& list = Member(table, tableName, name);
  const std::string rule = std::string("must be a list of at least ") + std::to_string(minCount) + " " + what;
  if (!list.is_array() || list.size() < minCount) Fail(name, rule);
  std::vector<std::string> texts;
  for (const Json& item : list) {
    if (!item.is_string() || item.get_ref<const std::string&>().empty()) Fail(name, rule);
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

// The field is cleared before the list is read, so a faulty list leaves it empty instead of
// holding earlier sprites.
void NodeBinder::Bind(std::vector<SpriteRef>& field, std::string_view name, size_t minCount) const {
  field.clear();
  for (const std::string& path : Texts(sprites_, "sprites", name, minCount, "art paths"))
    field.push_back(widgets::Art(library_.scene(), path));
}

void NodeBinder::Bind(const Template*& field, std::string_view name) const {
  field = library_.FindTemplate(file_, name);
  if (!field) Fail(name, "is missing: " + file_ + " needs a template named \"" + std::string(name) + "\"");
}

// Asks a real copy rather than the template. The answer is taken before Destroy, since the copy
// must not be used after that.
bool NodeBinder::TemplateRootCarries(const Template& tmpl, bool (*carries)(Object& root)) const {
  Object& copy = library_.BuildOutOfSight(tmpl);
  const bool carried = carries(copy);
  library_.scene().Destroy(copy);
  return carried;
}

void NodeBinder::Value(float& field, std::string_view name) const {
  const Json& v = Member(values_, "values", name);
  if (!v.is_number()) Fail(name, "must be a number");
  field = v.get<float>();
}

// A number written 2.0 is refused although it is whole, because it is stored as floating point.
// 3000000000 is refused for exceeding INT_MAX (2147483647), so the final conversion cannot narrow.
void NodeBinder::Value(int& field, std::string_view name) const {
  const Json& v = Member(values_, "values", name);
  // Past the signed 64-bit range the parser holds an unsigned value, which would wrap negative.
  const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= INT_MAX
                                           : v.is_number_integer() && v.get<long long>() >= INT_MIN &&
                                                 v.get<long long>() <= INT_MAX;
  if (!fits) Fail(name, "must be a 32-bit whole number");
  field = v.get<int>();
}

void NodeBinder::Value(std::vector<std::string>& field, std::string_view name, size_t minCount) const {
  field = Texts(values_, "values", name, minCount, "texts");
}

template <class Item, class Read>
std::vector<Item> NodeBinder::ValueList(std::string_view name, size_t minCount, Read read) const {
  // Read as content, so a bad item is named and ruled like every other content value.
  const ContentReader reader(file_, Json::object({{"list", Member(values_, "values", name)}}), ContentReader::Parsed());
  const ContentNode list = reader.root().Member("list").WithPath(node_.Path() + "/" + std::string(name));
  std::vector<Item> items;
  for (const ContentNode& item : list.Items(minCount)) items.push_back(read(item));
  return items;
}

// The whole list is built before the assignment, so a bad item leaves the field as it was.
void NodeBinder::Value(std::vector<float>& field, std::string_view name, size_t minCount) const {
  field = ValueList<float>(name, minCount, [](const ContentNode& item) { return item.Float(); });
}

void NodeBinder::Value(std::vector<Vec2>& field, std::string_view name, size_t minCount) const {
  field = ValueList<Vec2>(name, minCount, [](const ContentNode& item) { return item.Vector(); });
}

// An empty text is accepted here, unlike inside a list of texts.
void NodeBinder::Value(std::string& field, std::string_view name) const {
  const Json& v = Member(values_, "values", name);
  if (!v.is_string()) Fail(name, "must be a text");
  field = v.get<std::string>();
}

}  // namespace engine::ui
