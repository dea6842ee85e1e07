#include "app/app.h"

namespace app {

App::App(std::shared_ptr<const rt::ArtworkDef> artwork, rt::Services services, int width, int height)
    : artwork_(std::move(artwork)), stage_(services, width, height, artwork_->frame_rate), ctx_(stage_, *artwork_) {}

art::Result<std::unique_ptr<App>> App::boot(std::shared_ptr<const rt::ArtworkDef> artwork, rt::Services services,
                                            int width, int height) {
  using R = art::Result<std::unique_ptr<App>>;
  if (!artwork) return R::fail("no artwork");
  std::unique_ptr<App> a(new App(artwork, services, width, height));
  auto root = art::instantiate_root(*artwork);
  if (!root) return R::fail("the artwork has no root clip");
  a->stage_.set_root(std::move(root));
  install_all(a->ctx_);
  // Children enter their first frame before their parent does, so every panel, toolbar and
  // overlay has run its first-frame script when the root's start-up script runs last.
  a->stage_.show_root();
  return {std::move(a), {}};
}

}  // namespace app
