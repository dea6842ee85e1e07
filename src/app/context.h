#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "runtime/clip.h"
#include "runtime/drawing.h"
#include "runtime/stage.h"

namespace app {

// What every subsystem's code works with: the stage and its services, the root clip,
// the artwork, and each subsystem's own state, kept by type.
class AppContext {
 public:
  AppContext(rt::Stage& stage, const rt::ArtworkDef& artwork) : stage_(stage), artwork_(artwork) {}

  rt::Stage& stage() { return stage_; }
  rt::Clip& root() { return stage_.root(); }
  rt::Services& services() { return stage_.services(); }
  const rt::ArtworkDef& artwork() const { return artwork_; }

  // A root member clip, or a dotted path below the root; nullptr when absent.
  rt::Clip* find(std::string_view path) { return root().path(path); }
  void trace(std::string_view line) {
    if (auto* log = services().log) log->trace(line);
  }
  double random() { return services().random ? services().random->next() : 0.0; }

  // One object of type T per app, made on first use.
  template <class T>
  T& state() {
    auto& slot = states_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *std::static_pointer_cast<T>(slot);
  }

 private:
  rt::Stage& stage_;
  const rt::ArtworkDef& artwork_;
  std::map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace app
