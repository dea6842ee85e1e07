#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour_transform.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/geometry.h"
#include "runtime/value.h"

namespace rt {

class ClipRef;

// A node of the display tree: a named clip with numbered frames, or a button.
// Children are persistent objects; each is present on some of its parent's frames.
class Clip {
 public:
  Clip(std::string name, const SymbolDef* def);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // --- tree ---
  const std::string& name() const { return name_; }
  Clip* parent() const { return parent_; }
  const SymbolDef* symbol() const { return def_; }
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  Clip* child(std::string_view name) const;           // named child, present or not
  Clip* path(std::string_view dotted) const;          // "A.B.C" below this clip
  Clip* child_at(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  std::string path_from(const Clip* ancestor) const;  // dotted path below ancestor
  // Adds a child on top of the stacking order, present on every frame. A clip that is
  // already placed places the new child at once (it enters its frame 1).
  Clip& add_child(std::unique_ptr<Clip> c);
  Clip& add_child_at(size_t index, std::unique_ptr<Clip> c);
  std::unique_ptr<Clip> remove_child(Clip* c);
  int depth_of(const Clip* c) const;  // index in stacking order, -1 if not a child
  void swap_children(Clip* a, Clip* b);
  // Puts a child below all its siblings.
  void send_to_back(Clip* c);
  bool present() const;               // on its parent's current frame (the root always)
  bool on_screen() const;             // present and visible, and so are its ancestors

  // --- appearance and placement ---
  bool visible() const { return visible_; }
  void set_visible(bool v);
  double alpha() const { return alpha_; }
  void set_alpha(double a);
  double x() const { return x_; }
  double y() const { return y_; }
  void set_x(double v);
  void set_y(double v);
  double scale_x() const { return sx_; }
  double scale_y() const { return sy_; }
  void set_scale_x(double v);
  void set_scale_y(double v);
  void set_scale(double v) { set_scale_x(v); set_scale_y(v); }
  const ColourTransform& colour() const { return colour_; }
  void set_colour(const ColourTransform& c);
  // Bounds of what it draws, in its own coordinates, hidden children included.
  Rect content_bounds() const;
  Rect bounds_in_parent() const { return local_to_parent().apply(content_bounds()); }
  double width() const { return content_bounds().width() * std::abs(sx_); }
  double height() const { return content_bounds().height() * std::abs(sy_); }
  Affine local_to_parent() const { return {sx_, sy_, x_, y_}; }
  Affine local_to_global() const;
  Rect global_bounds() const { return local_to_global().apply(content_bounds()); }
  ColourTransform global_colour() const;

  // --- timeline (frames count from 1; 0 means the clip has not entered a frame yet) ---
  int current_frame() const { return current_; }
  int total_frames() const;
  bool playing() const { return playing_; }
  void goto_and_stop(int frame);
  void goto_and_play(int frame);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void next_frame();
  void prev_frame();
  // Called by the display frame clock on a playing clip: one frame on, looping at the end.
  void advance_playhead();
  void set_frame_script(int frame, std::function<void()> script);
  // Enters frame 1 if it never entered a frame; its present children are placed first.
  void place();
  static int clamp_frame(int requested, int total);

  // --- taps and events ---
  bool is_button() const { return def_ && def_->kind == SymbolDef::Kind::Button; }
  bool takes_taps() const { return takes_taps_; }
  void set_takes_taps(bool v) { takes_taps_ = v; }
  bool children_take_taps() const { return children_take_taps_; }
  void set_children_take_taps(bool v) { children_take_taps_ = v; }
  enum class ButtonState { Up, Over, Down };
  ButtonState button_state() const { return button_state_; }
  void set_button_state(ButtonState s);
  Dispatcher& events() { return events_; }
  const Dispatcher& events() const { return events_; }
  void on(std::string_view type, HandlerRef h) { events_.add(type, std::move(h)); }
  void off(std::string_view type, const std::string& handler_name) { events_.remove(type, handler_name); }
  // Shapes that take a tap on a button, in its own coordinates.
  const FrameDef* hit_frame() const;
  // Clips from elsewhere in the tree that stand right above this one while it and they are on
  // screen: each is drawn and takes taps there, where it stands, as well as in its own place.
  // A control so stays in sight and in reach through a cover laid over it. A lift that would
  // draw this clip again inside what it lifts (itself, an ancestor, a clip that lifts it, or
  // anything whose drawing reaches it) is refused: false. Lifting a clip again changes nothing.
  bool lift(Clip& other);
  const std::vector<ClipRef>& lifted() const { return lifted_; }
  // Whether a clip lifted over this one stands above it now: it is on screen in the same tree.
  // Drawing, measuring and hit testing all follow this one rule.
  bool shows_lifted(const Clip& other) const;
  // Marks the clips lifted over one as visited (drawn, hit tested) for as long as it lives; a
  // second visit under way at the same time finds none. Lifts are refused where they would
  // loop, but the tree can still be moved into a loop after them, and every walk must end.
  class LiftedVisit {
   public:
    explicit LiftedVisit(const Clip& cover) : cover_(cover), first_(!cover.visiting_lifted_) { cover.visiting_lifted_ = true; }
    ~LiftedVisit() {
      if (first_) cover_.visiting_lifted_ = false;
    }
    LiftedVisit(const LiftedVisit&) = delete;
    LiftedVisit& operator=(const LiftedVisit&) = delete;
    const std::vector<ClipRef>& clips() const;

   private:
    const Clip& cover_;
    const bool first_;
  };

  // --- members set by app code (numbers, flags, texts), readable by name ---
  Members& members() { return members_; }
  const Members& members() const { return members_; }

  // --- drawing ---
  const FrameDef* drawn_frame() const;  // the frame (or button state) it draws now
  // Own drawn shapes, for clips made at run time (a swatch's square).
  std::vector<Shape>& own_shapes() { return own_shapes_; }
  const std::vector<Shape>& own_shapes() const { return own_shapes_; }
  void touch_shapes();  // after own_shapes() changed
  // Change tracking for the renderer: `self` when this clip's look or placement changed,
  // `subtree` when anything below it did. The renderer clears them.
  bool dirty_self() const { return dirty_self_; }
  bool dirty_subtree() const { return dirty_subtree_; }
  void clear_dirty() { dirty_self_ = dirty_subtree_ = false; }
  Rect last_drawn;  // on-screen box at the last draw, for the renderer's damage tracking

  // Lets holders of a raw pointer tell whether the clip still exists.
  std::weak_ptr<const int> life() const {
    if (!life_) life_ = std::make_shared<const int>(0);
    return life_;
  }

  // For the artwork builder: which of this clip's frames a child is present on.
  void set_presence(Clip* child, std::vector<bool> on_frames);

 private:
  void enter(int frame);
  void touch();
  void mark_subtree_dirty();

  std::string name_;
  const SymbolDef* def_;
  Clip* parent_ = nullptr;
  std::vector<std::unique_ptr<Clip>> children_;
  std::vector<bool> present_on_;  // indexed by parent's frame - 1; empty = every frame
  std::vector<std::function<void()>> scripts_;
  std::vector<Shape> own_shapes_;
  std::vector<ClipRef> lifted_;
  mutable bool visiting_lifted_ = false;
  Members members_;
  Dispatcher events_;
  ColourTransform colour_;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, alpha_ = 1;
  int current_ = 0;
  bool visible_ = true, playing_ = false;
  bool takes_taps_ = false, children_take_taps_ = true;
  ButtonState button_state_ = ButtonState::Up;
  bool dirty_self_ = true, dirty_subtree_ = true;
  mutable std::shared_ptr<const int> life_;
};

// A pointer to a clip that knows when the clip is gone.
class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(Clip* c) : clip_(c), life_(c ? c->life() : std::weak_ptr<const int>{}) {}
  Clip* get() const { return clip_ && !life_.expired() ? clip_ : nullptr; }

 private:
  Clip* clip_ = nullptr;
  std::weak_ptr<const int> life_;
};

// A code-made click: runs the target's click handlers, then its parents', like a tap's click.
void dispatch_click(Clip& target);
void dispatch_event(Clip& target, std::string_view type);

}  // namespace rt
