/*
 * Keeps the bindings of all event types in one vector, where type and handler name together
 * identify a binding.
 */
#include "runtime/events.h"

#include <algorithm>

namespace rt {

void Dispatcher::add(std::string_view type, HandlerRef h) {
  // The first binding wins: a later handler of the same name is ignored even if its function
  // differs. Refusing null here lets the other methods dereference b.handler unchecked.
  if (!h || has(type, h->name())) return;
  bindings_.push_back({std::string(type), std::move(h)});
}

void Dispatcher::remove(std::string_view type, const std::string& handler_name) {
  std::erase_if(bindings_, [&](const Binding& b) { return b.type == type && b.handler->name() == handler_name; });
}

bool Dispatcher::has(std::string_view type, const std::string& handler_name) const {
  return std::any_of(bindings_.begin(), bindings_.end(),
                     [&](const Binding& b) { return b.type == type && b.handler->name() == handler_name; });
}

bool Dispatcher::has_any(std::string_view type) const {
  return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.type == type; });
}

size_t Dispatcher::count(std::string_view type) const {
  return std::count_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.type == type; });
}

void Dispatcher::dispatch(Event& e, const std::function<bool()>& goes_on) const {
  // Shared pointers keep a handler alive while it unbinds itself; one unbound by an earlier
  // listener still runs in this dispatch.
  std::vector<HandlerRef> snapshot;
  for (const auto& b : bindings_)
    if (b.type == e.type) snapshot.push_back(b.handler);
  for (const auto& h : snapshot) {
    if (goes_on && !goes_on()) return;
    (*h)(e);
  }
}

}  // namespace rt
