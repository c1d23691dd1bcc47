#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/ui/NodeBinder.h"
#include "scene/PoolItem.h"

namespace engine::ui {
class ScrollList;
class Selectable;
}  // namespace engine::ui

// What every pooled list does, whatever its rows are (PooledList below).
class PooledRows {
 public:
  engine::Object& content() const { return *content_; }
  const engine::Template& rowTemplate() const { return *template_; }
  // The container's ScrollList, or nullptr for a plain container.
  engine::ui::ScrollList* scrollList() const { return list_.get(); }

 protected:
  // The container field, and the template field's name, which names the rows.
  void BindContainer(engine::ui::NodeBinder& b, std::string_view containerField, std::string_view templateField);
  // Hides every row shown: they go back to the pool.
  void Clear();
  // A row from the pool for shown position `position`, named and placed there.
  PoolItem& Take(size_t position);
  // After the last row: the list back at its start, and the keys' first stop on the first row.
  void Finish(engine::Object* firstRow);

  const engine::Template* template_ = nullptr;

 private:
  engine::Handle<engine::Object> content_;
  engine::Handle<engine::ui::ScrollList> list_;
  std::string rowName_;
  engine::Handle<engine::ui::Selectable> fileDefaultFocus_;  // where keys start while the list is empty
};

// The rows of a list screen, taken from the object pool (Poolers), copies of one row template
// whose root carries a Row (a PoolItem with OnSpawn(int)). A screen holds one per list and binds
// it with the names of its two fields:
//
//   PooledList<HeroChange> characters;
//   void UIChange::Bind(engine::ui::NodeBinder& b) { characters.Bind(b, "contentTrn", "characterObj"); }
//   void UIChange::UpdateInformation() { ...; characters.Show(ownedIds); }
//
// Show hides the rows shown before (back to the pool) and takes one row per id, in order: the
// k-th row is named after the template field and k ("characterObj0" is the first row the player
// sees, whatever character it shows), stands at sibling position k and is filled by its
// OnSpawn(id). Then a scrolling container (a ScrollList, whose Content holds the rows) goes back
// to its start, and the first row's first focusable widget becomes the default focus of the
// nearest FocusScope at or above the container, so keys and pads start on it (on the scope's own
// default from the file while the list is empty or its rows take no keys). Hiding the screen
// hides its rows too, which frees them for the next list of the same template.
template <class Row>
class PooledList : public PooledRows {
 public:
  // A template whose root carries no Row stops the start, naming the file and the field.
  void Bind(engine::ui::NodeBinder& b, std::string_view containerField, std::string_view templateField) {
    BindContainer(b, containerField, templateField);
    b.BindRowTemplate<Row>(template_, templateField);
  }

  void Show(const std::vector<int>& ids) {
    Clear();
    rows_.clear();
    for (size_t position = 0; position < ids.size(); ++position) {
      Row* row = Take(position).object().template GetComponent<Row>();
      rows_.emplace_back(row);
      row->OnSpawn(ids[position]);
    }
    Finish(rows_.empty() ? nullptr : &rows_.front()->object());
  }

  // The rows shown, first to last.
  const std::vector<engine::Handle<Row>>& rows() const { return rows_; }

 private:
  std::vector<engine::Handle<Row>> rows_;
};
