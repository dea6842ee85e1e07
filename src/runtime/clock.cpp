#include "runtime/clock.h"

#include <algorithm>
#include <limits>

namespace rt {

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

void EventQueue::run_pending() {
  std::vector<std::function<void()>> now;
  now.swap(pending_);
  for (auto& f : now) f();
}

}  // namespace rt
