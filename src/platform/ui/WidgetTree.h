#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetPlacement.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace engine::ui {

// The retained layout of one canvas: the widgets it draws and hit-tests, in drawing order (a
// parent before its children, siblings in order; node 0 is the canvas's object), each with the
// components those walks ask for, where it sits in its parent and where its tree's graphics
// reach in the parent's space.
//
// Hidden objects, nested canvases (layers of their own) with their trees, disabled graphics
// and masks, and leaves with nothing to draw are left out. The nodes are made afresh when the
// scene's hierarchy version moved. A placement is worked out again when its transform's version
// (which a change of the widget's RectTransform moves too) or its parent's rect changed, and a
// reach when anything in its tree moved. What lies below a widget is passed over whole while its
// transform's descendants' version and its own rect stayed. So each refresh finds what changed
// since the last one at the cost of what changed, not of the canvas's size, and only does the
// arithmetic for that.
class WidgetTree {
 public:
  // An axis-aligned box by its corners; empty while min > max.
  struct Box {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool empty() const { return !(minX <= maxX && minY <= maxY); }
    void Add(Vec2 p);
    void Add(const Box& box);
  };
  struct Node {
    const Object* object;
    const RectTransform* rect;  // nullptr: the widget fills its parent
    uint32_t parent;            // index of the parent's node; the root's is its own
    uint32_t slot;              // its place among its parent's children in children_
    uint32_t childrenBegin, childCount;     // its children, in order
    uint32_t graphicsBegin, graphicsCount;  // its enabled graphics, in order
    uint32_t end;               // the index after its tree: the nodes of a tree follow it
    bool clips;                 // an enabled RectMask
    // Whether its reach is kept: once the tree has branched, at this node or above it. The
    // chain of only children down from the canvas (a panel, a list, its content) is walked
    // into anyway, and a list's content, scrolling, would move their reaches every frame.
    bool reachKept;
  };
  // A child of a node, with where the graphics of its tree reach in the parent's space,
  // widened by kSlack of its magnitude (everywhere, when not kept). Listed apart from the
  // nodes, so that a walk past many siblings reads them one after the other.
  struct Child {
    uint32_t index;
    Box reach;
  };
  // A point of some widget's space, widened by the rounding by which the exact test along the
  // canvas's maps could differ from a test in that space.
  struct Probe {
    Vec2 low, high;
    static Probe At(Vec2 p) {
      const float pad = kSlack * (1 + std::fabs(p.x) + std::fabs(p.y));
      return {{p.x - pad, p.y - pad}, {p.x + pad, p.y + pad}};
    }
  };

  // Brings the tree under `root` (the canvas's object, with its rect `rootRect`) up to date
  // with the scene. The nodes read below stay valid until the hierarchy changes, placements
  // and reaches until a widget changes.
  void Refresh(const Object& root, const Rect& rootRect);

  const Node& node(uint32_t index) const { return nodes_[index]; }
  std::span<const Child> children(const Node& node) const { return {children_.data() + node.childrenBegin, node.childCount}; }
  std::span<Graphic* const> graphics(const Node& node) const { return {graphics_.data() + node.graphicsBegin, node.graphicsCount}; }
  const WidgetPlacement& placement(uint32_t index) const { return placements_[index]; }
  // Whether one of the node's graphics takes pointers.
  bool IsRaycastTarget(const Node& node) const {
    for (const Graphic* graphic : graphics(node))
      if (graphic->raycastTarget) return true;
    return false;
  }
  // Whether a probe of the parent's space may meet one of the graphics of the child's tree:
  // false only when it lies clear of all of them (a NaN, where nothing can be hit, included).
  static bool MayReach(const Child& child, const Probe& inParent) {
    const Box& b = child.reach;
    return (inParent.high.x >= b.minX) & (inParent.low.x <= b.maxX) & (inParent.high.y >= b.minY) &
           (inParent.low.y <= b.maxY);
  }

 private:
  // Float rounding is far below this share of the magnitudes involved; a reach is widened by it
  // and so is a probe.
  static constexpr float kSlack = 1e-3f;

  // A version no transform reaches: a node made afresh is placed by the next Place.
  static constexpr uint64_t kNever = UINT64_MAX;

  // What a node is placed from, together: a refresh that finds nothing changed reads only these
  // (and the transforms' versions).
  struct Inputs {
    const Transform* transform = nullptr;
    const RectTransform* rect = nullptr;
    uint32_t parent = 0;
    uint32_t end = 0;
    uint64_t version = kNever;             // the transform's, when the node was last placed
    uint64_t descendantsVersion = kNever;  // the transform's, when the nodes below were last looked at
  };

  void Rebuild(const Object& root);
  // Adds the object's node and its tree; false, adding nothing, for a tree with nothing to draw.
  bool Add(const Object& object, uint32_t parent);
  // Places the nodes whose inputs changed; returns the highest index whose reach is stale.
  uint32_t Place(const Rect& rootRect);
  // Works the stale reaches out again, children before parents.
  void Reach(uint32_t highest);

  std::vector<Node> nodes_;
  std::vector<Child> children_;
  std::vector<Graphic*> graphics_;
  std::vector<Inputs> inputs_;
  std::vector<WidgetPlacement> placements_;
  std::vector<Box> inners_;          // the tree's graphics in the widget's own space
  std::vector<uint8_t> rectMoved_;   // in this refresh: the node's rect changed
  std::vector<uint8_t> innerStale_;  // a child's reach or the node's own rect changed
  std::vector<uint8_t> reachStale_;  // its inner box or its placement changed
  std::optional<uint64_t> version_;  // the hierarchy version the nodes were made at
};

}  // namespace engine::ui
