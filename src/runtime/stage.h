#pragma once
#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/clock.h"
#include "runtime/events.h"
#include "runtime/services.h"

namespace rt {

// The window the root clip lives in: its size and events, hit testing and taps, time,
// queued answers from outside, and the services.
class Stage {
 public:
  Stage(Services services, int width, int height, double frame_rate = 30);

  Clip& root() { return *root_; }
  bool has_root() const { return root_ != nullptr; }
  void set_root(std::unique_ptr<Clip> root);
  // Shows the root clip: it and its present children enter their first frame.
  void show_root();

  Services& services() { return services_; }
  Clock& clock() { return clock_; }
  EventQueue& queue() { return *queue_; }

  // --- the window ---
  int width() const { return width_; }
  int height() const { return height_; }
  enum class ScaleMode { ShowAll, NoScale };
  void set_scale_mode(ScaleMode m) { scale_mode_ = m; }
  ScaleMode scale_mode() const { return scale_mode_; }
  void set_align_top_left(bool v) { align_top_left_ = v; }
  bool align_top_left() const { return align_top_left_; }
  // Events "resize", "activate", "deactivate" on the stage's own dispatcher.
  Dispatcher& events() { return events_; }
  void resize(int width, int height);
  void activate();
  void deactivate();

  // --- time: queued answers first, then ticks and display frames in time order ---
  void advance(double ms);
  void catch_up(double ms, double longest_ms);  // see Clock::catch_up
  void display_frame();  // playing clips move one frame on

  // --- taps ---
  // A mouse stays where it is let go and goes on hovering there; a finger lifts away.
  enum class Pointer { Touch, Mouse };
  Clip* hit_test(Point window_point);
  void press(Point p);  // pointer down
  // Pointer up: a click when it lands on what was pressed.
  void release(Point p, Pointer pointer = Pointer::Touch);
  void hover(Point p);
  void tap(Point p) { press(p); release(p); }
  Clip* pressed() const { return pressed_.get(); }

  // --- quitting ---
  void request_quit();
  bool quit_requested() const { return quit_requested_; }

 private:
  void dispatch_stage(const char* type);

  Services services_;
  std::unique_ptr<Clip> root_;
  Clock clock_;
  EventQueue own_queue_;
  EventQueue* queue_;
  Dispatcher events_;
  int width_, height_;
  ScaleMode scale_mode_ = ScaleMode::ShowAll;
  bool align_top_left_ = false;
  ClipRef pressed_;
  ClipRef hovered_;
  bool quit_requested_ = false;
};

}  // namespace rt
