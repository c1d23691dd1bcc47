#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// A list of listeners a widget calls when something happens (click, end of editing).
// Listeners may add or remove listeners while being called: the call runs over a copy.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine::ui
