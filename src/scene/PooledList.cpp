#include "scene/PooledList.h"

#include "platform/ui/FocusScope.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Selectable.h"
#include "scene/Poolers.h"

namespace {

engine::ui::FocusScope* NearestScope(engine::Object& from) {
  for (engine::Object* at = &from; at; at = at->parent())
    if (auto* scope = at->GetComponent<engine::ui::FocusScope>()) return scope;
  return nullptr;
}

// Depth first, in sibling order: the widget a reader of the row meets first that takes the
// keys (a bar that only shows a value, or a button switched off, is passed by).
engine::ui::Selectable* FirstFocusable(engine::Object& row) {
  if (auto* selectable = row.GetComponent<engine::ui::Selectable>();
      selectable && selectable->focusable && selectable->interactable())
    return selectable;
  for (engine::Object* child : row.children())
    if (engine::ui::Selectable* found = FirstFocusable(*child)) return found;
  return nullptr;
}

}  // namespace

void PooledRows::BindContainer(engine::ui::NodeBinder& b, std::string_view containerField, std::string_view templateField) {
  b.Bind(content_, containerField);
  if (auto* list = content_->GetComponent<engine::ui::ScrollList>()) {
    list_ = list;
    content_ = &list->content();
  }
  rowName_ = templateField;
  if (engine::ui::FocusScope* scope = NearestScope(*content_)) fileDefaultFocus_ = scope->defaultFocus;
}

void PooledRows::Clear() {
  for (engine::Object* row : content_->children()) row->SetActive(false);
}

PoolItem& PooledRows::Take(size_t position) {
  PoolItem& row = *Poolers::Ins->GetObject(*template_, content_.get());
  row.object().SetName(rowName_ + std::to_string(position));
  row.object().SetSiblingIndex(static_cast<int>(position));
  return row;
}

void PooledRows::Finish(engine::Object* firstRow) {
  if (engine::ui::ScrollList* list = list_.get()) list->ScrollToStart();
  engine::ui::FocusScope* scope = NearestScope(*content_);
  if (!scope) return;
  // Rows that take no keys (a result screen's mission list) leave the screen's own start.
  engine::ui::Selectable* first = firstRow ? FirstFocusable(*firstRow) : nullptr;
  scope->defaultFocus = first ? first : fileDefaultFocus_.get();
}
