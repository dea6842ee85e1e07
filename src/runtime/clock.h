#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/events.h"

namespace rt {

class Clock;

// A repeating timer; its listeners get "timer" events. Starting a running timer changes nothing.
class Timer {
 public:
  Timer(Clock& clock, double period_ms);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void start();
  void stop();
  bool running() const { return running_; }
  double period() const { return period_; }
  void on_tick(HandlerRef h) { events_.add("timer", std::move(h)); }
  Dispatcher& events() { return events_; }

 private:
  friend class Clock;
  Clock& clock_;
  double period_;
  double due_ = 0;
  bool running_ = false;
  Dispatcher events_;
};

// The app's time: timers and the display frame clock. Driven by the host in the app and by
// advance() in tests; nothing in app code reads the wall clock.
class Clock {
 public:
  explicit Clock(double frame_rate = 30);
  double now() const { return now_; }
  void set_frame_rate(double fps) { frame_ms_ = 1000.0 / fps; }
  double frame_ms() const { return frame_ms_; }
  // Called once per display frame, in time order with the timers.
  void on_display_frame(std::function<void()> f) { display_frame_ = std::move(f); }
  // Time moves on by ms: ticks and display frames run in time order.
  void advance(double ms);
  // As advance, for real time that may have stopped (a stopped or suspended process): a gap
  // longer than longest_ms is not replayed tick by tick, or waking would take as long as the
  // gap is long. Each timer due in it fires once, one display frame runs, the rest is dropped.
  void catch_up(double ms, double longest_ms);
  // Time of the next tick or frame, for a host that sleeps until then.
  double next_due() const;

 private:
  friend class Timer;
  std::vector<Timer*> timers_;
  std::function<void()> display_frame_;
  double now_ = 0;
  double frame_ms_;
  double next_frame_;
};

// Answers from outside (service callbacks, permission results) wait here for the next turn.
class EventQueue {
 public:
  void post(std::function<void()> f) { pending_.push_back(std::move(f)); }
  bool empty() const { return pending_.empty(); }
  // Runs what was posted until now; what those post waits for the next turn.
  void run_pending();

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace rt
