#include "runtime/clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {

// The first time after end on a schedule that started at due, so a skipped timer keeps its phase.
double next_after(double due, double period, double end) {
  const double t = due + (std::floor((end - due) / period) + 1) * period;
  return t > end ? t : t + period;
}

}  // namespace

Timer::Timer(Clock& clock, double period_ms) : clock_(clock), period_(period_ms) { clock_.timers_.push_back(this); }

Timer::~Timer() { std::erase(clock_.timers_, this); }

void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = clock_.now_ + period_;
}

void Timer::stop() { running_ = false; }

Clock::Clock(double frame_rate) : frame_ms_(1000.0 / frame_rate), next_frame_(frame_ms_) {}

double Clock::next_due() const {
  double t = next_frame_;
  for (const Timer* tm : timers_)
    if (tm->running_) t = std::min(t, tm->due_);
  return t;
}

void Clock::advance(double ms) {
  const double end = now_ + ms;
  for (;;) {
    // The earliest due timer, in creation order among equals; display frames after timers.
    Timer* next = nullptr;
    for (Timer* tm : timers_)
      if (tm->running_ && tm->due_ <= end && (!next || tm->due_ < next->due_)) next = tm;
    if (next && next->due_ <= next_frame_) {
      now_ = next->due_;
      next->due_ += next->period_;
      Event e{"timer", nullptr, nullptr};
      next->events_.dispatch(e);
      continue;
    }
    if (next_frame_ <= end) {
      now_ = next_frame_;
      next_frame_ += frame_ms_;
      if (display_frame_) display_frame_();
      continue;
    }
    break;
  }
  now_ = end;
}

void Clock::catch_up(double ms, double longest_ms) {
  if (ms <= longest_ms) return advance(ms);
  const double end = now_ + ms;
  now_ = end;
  // Rescheduled past the gap before it runs, a timer cannot come round again in it; one that a
  // handler stops or restarts is looked at afresh.
  for (;;) {
    Timer* next = nullptr;
    for (Timer* tm : timers_)
      if (tm->running_ && tm->due_ <= end && (!next || tm->due_ < next->due_)) next = tm;
    if (!next) break;
    next->due_ = next_after(next->due_, next->period_, end);
    Event e{"timer", nullptr, nullptr};
    next->events_.dispatch(e);
  }
  if (next_frame_ <= end) {
    next_frame_ = next_after(next_frame_, frame_ms_, end);
    if (display_frame_) display_frame_();
  }
}

void EventQueue::run_pending() {
  std::vector<std::function<void()>> now;
  now.swap(pending_);
  for (auto& f : now) f();
}

}  // namespace rt
