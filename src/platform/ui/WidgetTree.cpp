#include "platform/ui/WidgetTree.h"

#include <cmath>
#include <cstring>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Bit for bit, as the inputs are compared.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// Comparisons that are false for NaN leave the box as it was: a corner that is not a number
// cannot be hit and must not empty a box of those that can.
void WidgetTree::Box::Add(Vec2 p) {
  if (p.x < minX) minX = p.x;
  if (p.x > maxX) maxX = p.x;
  if (p.y < minY) minY = p.y;
  if (p.y > maxY) maxY = p.y;
}

void WidgetTree::Box::Add(const Box& box) {
  if (box.empty()) return;
  Add(Vec2{box.minX, box.minY});
  Add(Vec2{box.maxX, box.maxY});
}

void WidgetTree::Refresh(const Object& root, const Rect& rootRect) {
  if (version_ != root.scene().hierarchyVersion()) Rebuild(root);
  Reach(Place(rootRect));
}

void WidgetTree::Rebuild(const Object& root) {
  nodes_.clear();
  children_.clear();
  graphics_.clear();
  Add(root, 0);
  version_ = root.scene().hierarchyVersion();
  const auto n = static_cast<uint32_t>(nodes_.size());
  inputs_.assign(n, {});
  for (uint32_t i = 0; i < n; ++i) {
    Node& node = nodes_[i];
    const Node& parent = nodes_[node.parent];
    node.reachKept = i > 0 && (parent.childCount > 1 || parent.reachKept);
    if (i > 0 && !node.reachKept) children_[node.slot].reach = {-INFINITY, -INFINITY, INFINITY, INFINITY};
    inputs_[i].transform = &node.object->transform();
    inputs_[i].rect = node.rect;
    inputs_[i].parent = node.parent;
    inputs_[i].end = node.end;
  }
  // The root placed afresh by the next Place: NaN never matches a rect, bit for bit or otherwise.
  placements_.assign(n, {{NAN, NAN, NAN, NAN}, {}, {}});
  inners_.assign(n, {});
  rectMoved_.assign(n, 0);
  innerStale_.assign(n, 1);
  reachStale_.assign(n, 1);
}

bool WidgetTree::Add(const Object& object, uint32_t parent) {
  const auto index = static_cast<uint32_t>(nodes_.size());
  Node node{&object, object.GetComponent<RectTransform>(), parent, 0, 0, 0, static_cast<uint32_t>(graphics_.size()), 0,
            0, RectMask::Clips(object), false};
  object.ForEachComponent<Graphic>([&](Graphic& graphic) {
    if (!graphic.enabled()) return;
    graphics_.push_back(&graphic);
    ++node.graphicsCount;
  });
  nodes_.push_back(node);
  std::vector<uint32_t> kids;
  for (const Object* child : object.children()) {
    const auto childIndex = static_cast<uint32_t>(nodes_.size());
    // A canvas further down the tree draws and takes pointers as a layer of its own.
    if (child->activeInHierarchy() && !child->GetComponent<Canvas>() && Add(*child, index)) kids.push_back(childIndex);
  }
  if (index > 0 && node.graphicsCount == 0 && kids.empty()) {
    nodes_.pop_back();  // nothing to draw and nothing to hit
    return false;
  }
  nodes_[index].end = static_cast<uint32_t>(nodes_.size());
  nodes_[index].childrenBegin = static_cast<uint32_t>(children_.size());
  nodes_[index].childCount = static_cast<uint32_t>(kids.size());
  for (uint32_t kid : kids) {
    nodes_[kid].slot = static_cast<uint32_t>(children_.size());
    children_.push_back({kid, {}});
  }
  return true;
}

uint32_t WidgetTree::Place(const Rect& rootRect) {
  uint32_t highest = 0;
  uint8_t* rectMoved = rectMoved_.data();  // by pointer: stores of bytes would make every
                                           // vector's data pointer be loaded again
  rectMoved[0] = !Same(placements_[0].rect, rootRect);
  if (rectMoved[0]) {
    placements_[0] = {rootRect, {0.5f, 0.5f}, {}};
    innerStale_[0] = 1;
  }
  Inputs* inputs = inputs_.data();
  // Whether the nodes below a node need a look: its rect moved, or a transform below it changed.
  const auto descend = [&](uint32_t i) {
    Inputs& in = inputs[i];
    const uint64_t below = in.transform->descendantsVersion();
    if (!rectMoved[i] && below == in.descendantsVersion) return false;
    in.descendantsVersion = below;
    return true;
  };
  // A node's tree follows it, so passing over what lies below it is a jump to the node after its
  // tree. The nodes passed over keep their rectMoved: only nodes among them read those.
  const auto n = static_cast<uint32_t>(inputs_.size());
  for (uint32_t i = descend(0) ? 1 : n; i < n;) {
    Inputs& in = inputs[i];
    const uint64_t version = in.transform->version();
    rectMoved[i] = 0;
    if (rectMoved[in.parent] || version != in.version) {
      const WidgetPlacement placed = WidgetPlacement::Of(in.rect, *in.transform, placements_[in.parent].rect);
      rectMoved[i] = !Same(placed.rect, placements_[i].rect);
      if (rectMoved[i] && nodes_[i].graphicsCount > 0) innerStale_[i] = 1;
      placements_[i] = placed;
      in.version = version;
      reachStale_[i] = 1;
      highest = i;
    }
    i = descend(i) ? i + 1 : in.end;
  }
  return highest;
}

void WidgetTree::Reach(uint32_t highest) {
  // A node's children come after it: going down the indices, every child is done before its parent.
  for (uint32_t i = highest; i > 0; --i) {
    const Node& node = nodes_[i];
    if (!node.reachKept) {
      innerStale_[i] = reachStale_[i] = 0;
      continue;
    }
    if (innerStale_[i]) {
      innerStale_[i] = 0;
      Box inner;
      if (node.graphicsCount > 0) {
        const Rect& own = placements_[i].rect;
        inner.Add(Vec2{own.x, own.y});
        inner.Add(Vec2{own.x + own.w, own.y + own.h});
      }
      for (const Child& child : children(node)) inner.Add(child.reach);
      if (!Same(inner, inners_[i])) {
        inners_[i] = inner;
        reachStale_[i] = 1;
      }
    }
    if (!reachStale_[i]) continue;
    reachStale_[i] = 0;
    const Box& in = inners_[i];
    Box reach;
    if (!in.empty()) {
      const Affine2D& m = placements_[i].toParent;
      reach.Add(m.Apply({in.minX, in.minY}));
      reach.Add(m.Apply({in.maxX, in.minY}));
      reach.Add(m.Apply({in.minX, in.maxY}));
      reach.Add(m.Apply({in.maxX, in.maxY}));
      if (!reach.empty()) {
        const float pad = kSlack * (std::fabs(reach.minX) + std::fabs(reach.maxX) + std::fabs(reach.minY) +
                                    std::fabs(reach.maxY));
        reach = {reach.minX - pad, reach.minY - pad, reach.maxX + pad, reach.maxY + pad};
      }
    }
    Box& held = children_[node.slot].reach;
    if (!Same(reach, held)) {
      held = reach;
      innerStale_[node.parent] = 1;
    }
  }
  innerStale_[0] = 0;
}

}  // namespace engine::ui
