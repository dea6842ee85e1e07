#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Clip;

struct Event {
  std::string type;
  Clip* target = nullptr;          // where the event started
  Clip* current_target = nullptr;  // whose listener runs now
};

// A named handler: its name is its identity, so binding it twice leaves one binding.
class Handler {
 public:
  Handler(std::string name, std::function<void(Event&)> fn) : name_(std::move(name)), fn_(std::move(fn)) {}
  const std::string& name() const { return name_; }
  void operator()(Event& e) const { fn_(e); }

 private:
  std::string name_;
  std::function<void(Event&)> fn_;
};
using HandlerRef = std::shared_ptr<const Handler>;

inline HandlerRef make_handler(std::string name, std::function<void(Event&)> fn) {
  return std::make_shared<const Handler>(std::move(name), std::move(fn));
}

// Listeners by event type, run in binding order over a snapshot, so a handler may unbind or rebind.
class Dispatcher {
 public:
  void add(std::string_view type, HandlerRef h);
  void remove(std::string_view type, const std::string& handler_name);
  bool has(std::string_view type, const std::string& handler_name) const;
  bool has_any(std::string_view type) const;
  size_t count(std::string_view type) const;
  // `goes_on`, when given, is asked before each listener: once it says no (a handler dropped a
  // clip the event is about), the rest do not run.
  void dispatch(Event& e, const std::function<bool()>& goes_on = nullptr) const;

 private:
  struct Binding {
    std::string type;
    HandlerRef handler;
  };
  std::vector<Binding> bindings_;
};

}  // namespace rt
