#include "runtime/stage.h"

#include <vector>

namespace rt {

namespace {

Clip* hit(Clip& c, Point p, Point window);

// The outermost button that holds a clip: in its own place that button takes every tap of
// the clip, so it takes them where the clip is lifted to as well.
Clip* button_holding(Clip& c) {
  Clip* out = nullptr;
  for (Clip* p = c.parent(); p; p = p->parent())
    if (p->is_button()) out = p;
  return out;
}

// What a clip lifted over a cover takes at the window point: only where it is drawn (on screen in
// the cover's tree, Clip::shows_lifted) and where no parent keeps taps from its children.
Clip* hit_lifted(const Clip& cover, Clip& c, Point window) {
  if (!cover.shows_lifted(c)) return nullptr;
  for (const Clip* p = c.parent(); p; p = p->parent())
    if (!p->children_take_taps()) return nullptr;
  Clip* h = hit(c, c.parent()->local_to_global().invert(window), window);
  if (!h) return nullptr;
  Clip* button = button_holding(c);
  return button ? button : h;
}

// The topmost object under p that takes taps; p is in the parent's coordinates, window is the
// same point in the window's.
Clip* hit(Clip& c, Point p, Point window) {
  if (!c.visible() || !c.present()) return nullptr;
  const Clip::LiftedVisit visit(c);
  const auto& lifted = visit.clips();
  for (auto it = lifted.rbegin(); it != lifted.rend(); ++it)
    if (Clip* l = it->get())
      if (Clip* h = hit_lifted(c, *l, window)) return h;
  Point local = c.local_to_parent().invert(p);
  if (c.is_button()) {
    const FrameDef* f = c.hit_frame();
    if (f)
      for (const auto& s : f->shapes)
        if (s.bounds.contains(local)) return &c;
    return nullptr;
  }
  if (c.children_take_taps()) {
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (Clip* h = hit(**it, local, window)) return h;
  }
  if (c.takes_taps() && c.content_bounds().contains(local)) return &c;
  return nullptr;
}

void collect_playing(Clip& c, std::vector<ClipRef>& out) {
  if (c.playing()) out.emplace_back(&c);
  for (const auto& k : c.children()) collect_playing(*k, out);
}

bool alive_in(Clip& root, Clip* c) {
  for (Clip* p = c; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

}  // namespace

Stage::Stage(Services services, int width, int height, double frame_rate)
    : services_(services), clock_(frame_rate), queue_(services.queue ? services.queue : &own_queue_), width_(width), height_(height) {
  clock_.on_display_frame([this] { display_frame(); });
}

void Stage::set_root(std::unique_ptr<Clip> root) { root_ = std::move(root); }

void Stage::show_root() {
  if (root_) root_->place();
}

void Stage::dispatch_stage(const char* type) {
  Event e{type, root_.get(), root_.get()};
  events_.dispatch(e);
}

void Stage::resize(int width, int height) {
  width_ = width;
  height_ = height;
  dispatch_stage("resize");
}

void Stage::activate() { dispatch_stage("activate"); }
void Stage::deactivate() { dispatch_stage("deactivate"); }

void Stage::advance(double ms) {
  queue_->run_pending();
  clock_.advance(ms);
}

void Stage::catch_up(double ms, double longest_ms) {
  queue_->run_pending();
  clock_.catch_up(ms, longest_ms);
}

void Stage::display_frame() {
  if (!root_) return;
  std::vector<ClipRef> playing;
  collect_playing(*root_, playing);
  for (const ClipRef& ref : playing)
    if (Clip* c = ref.get(); c && alive_in(*root_, c) && c->playing()) c->advance_playhead();
}

Clip* Stage::hit_test(Point p) { return root_ ? hit(*root_, p, p) : nullptr; }

void Stage::press(Point p) {
  Clip* target = hit_test(p);
  pressed_ = target;
  if (!target) return;
  if (target->is_button()) target->set_button_state(Clip::ButtonState::Down);
  dispatch_event(*target, "press");
}

void Stage::release(Point p, Pointer pointer) {
  Clip* was = pressed_.get();
  pressed_ = nullptr;
  if (was && alive_in(*root_, was)) {
    if (was->is_button()) was->set_button_state(Clip::ButtonState::Up);
    if (hit_test(p) == was) dispatch_click(*was);
  }
  // After the click, whatever lies under the mouse now, the pressed button or one its
  // handlers put there, shows its over look at once, not at the next move.
  if (pointer == Pointer::Mouse) hover(p);
}

void Stage::hover(Point p) {
  Clip* now = hit_test(p);
  Clip* before = hovered_.get();
  if (before && before != now && before->is_button()) before->set_button_state(Clip::ButtonState::Up);
  hovered_ = now;
  // Set on every move, not only on entering: a finger's release leaves the button under a
  // resting mouse up.
  if (now && now->is_button() && now != pressed_.get()) now->set_button_state(Clip::ButtonState::Over);
}

void Stage::request_quit() {
  quit_requested_ = true;
  if (services_.control) services_.control->quit();
}

}  // namespace rt
