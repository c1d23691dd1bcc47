#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace engine::ui {

// Identifies one added listener, for RemoveListener.
using ListenerId = uint64_t;

// A list of listeners a widget calls when something happens (click, end of editing).
// Listeners may add or remove listeners while being called: the call runs over a copy, and a
// listener removed meanwhile is not called. A listener tied to an owner object is dropped once
// that object is destroyed, so a pooled row or a screen that is gone is never called into.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) { return Add(std::move(listener), Handle<Object>(), false); }
  // Called only while `owner` exists.
  ListenerId AddListener(Object& owner, Listener listener) { return Add(std::move(listener), Handle<Object>(owner), true); }
  ListenerId AddListener(const Component& owner, Listener listener) { return AddListener(owner.object(), std::move(listener)); }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  bool empty() const {
    for (const Entry& e : entries_)
      if (e.Live()) return false;
    return true;
  }

  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.Live(); });
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot)
      if (entry.Live() && Contains(entry.id)) entry.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    Handle<Object> owner;
    bool owned;
    bool Live() const { return !owned || static_cast<bool>(owner); }
  };

  ListenerId Add(Listener listener, Handle<Object> owner, bool owned) {
    entries_.push_back({++lastId_, std::move(listener), owner, owned});
    return lastId_;
  }
  bool Contains(ListenerId id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return true;
    return false;
  }

  std::vector<Entry> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace engine::ui
