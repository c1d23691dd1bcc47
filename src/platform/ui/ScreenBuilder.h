#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/io/ContentReader.h"

namespace engine {
class Object;
}

namespace engine::ui {

class RepeatEntry;
class ScreenLibrary;

// Sizes, positions and offsets in design pixels: generous, but finite and sane.
inline const NumberRange kDesignPixels = NumberRange::Between(-100000, 100000);

// Turns the nodes of one screen file (or one template) into objects, then binds them. Used by
// ScreenLibrary: one builder per Build call or template instantiation.
class ScreenBuilder {
 public:
  explicit ScreenBuilder(ScreenLibrary& library) : library_(library) {}

  // Builds `node` of `fileName` under `parent`, then binds every Bindable component made.
  // `where` names the node in messages until its own name is known ("root", a template's name).
  // When either fails, what was made is hidden (nothing in it wakes) and destroyed.
  Object& BuildAndBind(const std::string& fileName, const Json& node, const std::string& where, Object* parent);
  // The same for the root node of a file: the file is the first of the chain of includes.
  Object& BuildFile(const std::string& fileName, const Json& root, Object* parent);

 private:
  struct Made {
    Handle<Object> object;
    std::string file;
    Json values;
    Json sprites;
  };

  // A child entry: a node, an included file or a repeat.
  void BuildChild(const std::string& fileName, const ContentNode& child, Object* parent, int templateDepth);
  Object& BuildNode(const std::string& fileName, const ContentNode& node, Object* parent, int templateDepth);
  void BuildRepeat(const std::string& fileName, const RepeatEntry& repeat, Object* parent, int templateDepth);
  Object& BuildInclude(const ContentNode& node, Object* parent, int templateDepth);
  Json ExpandTemplate(const std::string& fileName, const ContentNode& node, int templateDepth) const;
  void AddWidgets(const std::string& fileName, const ContentNode& node, Object& object) const;
  void AddGameComponents(const ContentNode& node, Object& object) const;
  void BindAll();
  static std::string PathOf(const Object* parent, const std::string& name);

  // One file being included or one template being used, on the way down to the node being built.
  struct Expansion {
    std::string file;              // an included file, or
    const Json* usedTemplate;      // a template's node
    std::string shown;             // how the chain names it in a message
    bool operator==(const Expansion& other) const { return file == other.file && usedTemplate == other.usedTemplate; }
  };
  class Entered;

  ScreenLibrary& library_;
  std::vector<Made> made_;
  // Outermost first. A file or template that comes again inside itself would repeat for ever.
  std::vector<Expansion> expanding_;
};

}  // namespace engine::ui
