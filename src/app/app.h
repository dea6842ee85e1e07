#pragma once
#include <memory>
#include <string>

#include "app/context.h"
#include "artwork/artwork.h"
#include "runtime/stage.h"

namespace app {

// The running app: the stage with the root clip built from the artwork, every subsystem
// installed on it, and the root shown (so its start-up has run).
class App {
 public:
  static art::Result<std::unique_ptr<App>> boot(std::shared_ptr<const rt::ArtworkDef> artwork, rt::Services services,
                                                int width, int height);
  rt::Stage& stage() { return stage_; }
  AppContext& context() { return ctx_; }
  rt::Clip& root() { return stage_.root(); }
  const rt::ArtworkDef& artwork() const { return *artwork_; }

 private:
  App(std::shared_ptr<const rt::ArtworkDef> artwork, rt::Services services, int width, int height);
  std::shared_ptr<const rt::ArtworkDef> artwork_;
  rt::Stage stage_;
  AppContext ctx_;
};

// Each subsystem hooks its entry scripts and handlers onto the tree before the root is shown.
void install_all(AppContext& ctx);

}  // namespace app
