#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/io/Json.h"
#include "platform/render/Sprite.h"

namespace engine::ui {

class ScreenLibrary;

// Hands a Bindable component the fields its screen file gives it, by name:
//   - objects and their components from the node's direct children ("twoPlayerBtn"), or from
//     a path below it when a field lives inside a piece of its own ("chest/coin");
//   - arrays from children named with their position ("leftStars0", "leftStars1", ...);
//   - sprites, templates and plain values from the node's "sprites", "templates" and "values";
//     a sprite or a text value may also be a list (["ui/a.svg", "ui/b.svg"]).
// Anything missing or of the wrong kind throws a ContentError naming the screen file, the node
// path ("UI/mainMenu/home/twoPlayerBtn") and what was expected.
class NodeBinder {
 public:
  NodeBinder(ScreenLibrary& library, Object& node, std::string file, const Json& values, const Json& sprites);

  Object& node() const { return node_; }
  const std::string& file() const { return file_; }

  template <class T>
  void Bind(Handle<T>& field, std::string_view name) const {
    field = Handle<T>(&Require<T>(Child(name), name));
  }
  // The same for a child the file may leave out: the field then reads empty.
  template <class T>
  void BindOptional(Handle<T>& field, std::string_view name) const {
    Object* child = FindChild(name);
    field = child ? Handle<T>(&Require<T>(*child, name)) : Handle<T>();
  }
  // A component on the node itself (a cell's own animator).
  template <class T>
  void BindOwn(Handle<T>& field) const {
    field = Handle<T>(&Require<T>(node_, "."));
  }
  // name0, name1, ... up to the first one missing; fewer than minCount is an error.
  template <class T>
  void BindArray(std::vector<Handle<T>>& field, std::string_view name, size_t minCount) const {
    field.clear();
    for (size_t i = 0;; ++i) {
      const std::string indexed = std::string(name) + std::to_string(i);
      Object* child = FindChild(indexed);
      if (!child) break;
      field.emplace_back(&Require<T>(*child, indexed));
    }
    if (field.size() < minCount)
      Fail(std::string(name) + "0", "needs " + std::to_string(minCount) + " objects " + std::string(name) + "0, " +
                                        std::string(name) + "1, ...; found " + std::to_string(field.size()));
  }
  void Bind(SpriteRef& field, std::string_view name) const;
  // A list of art paths, at least minCount long.
  void Bind(std::vector<SpriteRef>& field, std::string_view name, size_t minCount) const;
  // A row or cell template from the screen file (or the shared ones) by name.
  void Bind(const Template*& field, std::string_view name) const;
  // The same, for rows of a kind: every copy must carry a T on its root (a list takes its rows
  // by it). One copy is built out of sight to check.
  template <class T>
  void BindRowTemplate(const Template*& field, std::string_view name) const {
    Bind(field, name);
    if (!TemplateRootCarries(*field, [](Object& root) { return root.GetComponent<T>() != nullptr; }))
      Fail(name, "must be a template of " + KindName(typeid(T)) + " rows: its root carries no " + KindName(typeid(T)));
  }
  void Value(float& field, std::string_view name) const;
  void Value(int& field, std::string_view name) const;
  void Value(std::string& field, std::string_view name) const;
  // A list of texts, at least minCount long.
  void Value(std::vector<std::string>& field, std::string_view name, size_t minCount) const;
  // A list of numbers, at least minCount long.
  void Value(std::vector<float>& field, std::string_view name, size_t minCount) const;
  // A list of [x, y] vectors, at least minCount long (places, by index: "pos": [[0, 10], [80, 40]]).
  void Value(std::vector<Vec2>& field, std::string_view name, size_t minCount) const;

  [[noreturn]] void Fail(std::string_view name, const std::string& rule) const;

 private:
  Object* FindChild(std::string_view name) const;
  Object& Child(std::string_view name) const;
  const Json& Member(const Json& table, const char* tableName, std::string_view name) const;
  // The items of a list in "values", at least minCount of them, each read by `read` from its
  // content node (which names it "node/name[2]" in messages).
  template <class Item, class Read>
  std::vector<Item> ValueList(std::string_view name, size_t minCount, Read read) const;
  // The member as a list of at least minCount texts; `what` says what each text is.
  std::vector<std::string> Texts(const Json& table, const char* tableName, std::string_view name, size_t minCount,
                                 const char* what) const;
  static std::string KindName(const std::type_info& type);
  bool TemplateRootCarries(const Template& tmpl, bool (*carries)(Object& root)) const;

  template <class T>
  T& Require(Object& child, std::string_view name) const {
    if constexpr (std::is_same_v<T, Object>) {
      return child;
    } else {
      if (T* component = child.GetComponent<T>()) return *component;
      Fail(name, "must be a " + KindName(typeid(T)));
    }
  }

  ScreenLibrary& library_;
  Object& node_;
  std::string file_;
  const Json& values_;
  const Json& sprites_;
};

}  // namespace engine::ui
