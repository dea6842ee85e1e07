#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/services.h"

namespace desktop {

// No advertising service on the desktop: the consent question is never answered and no
// advert is ever ready.
class AbsentAds : public rt::AdService {
 public:
  void ask_consent(std::function<void()>, std::function<void()>) override {}
  void opt_in() override {}
  void opt_out() override {}
  bool advert_ready() override { return false; }
  void show_advert() override {}
};

// A stand-in service for trying the consent and advert roads by hand: it answers "consent
// required" shortly after it is asked, has an advert ready a second after start (and a second
// after the last one closed), and shows a placeholder full-screen advert that a tap closes.
// The host tells it the time and draws the advert while showing() holds.
class SimulatedAds : public rt::AdService {
 public:
  static constexpr double kAnswerDelayMs = 300;
  static constexpr double kLoadMs = 1000;

  SimulatedAds(rt::EventQueue& queue, double now_ms) : queue_(queue), now_(now_ms), ready_at_(now_ms + kLoadMs) {}
  void ask_consent(std::function<void()> required, std::function<void()> not_required) override;
  void opt_in() override { calls.push_back("opt-in"); }
  void opt_out() override { calls.push_back("opt-out"); }
  bool advert_ready() override { return !showing_ && now_ >= ready_at_; }
  void show_advert() override;

  // Time moves on: a consent answer that has waited long enough is posted to the queue.
  void update(double now_ms);
  // When update() next has something to do; infinity when nothing waits.
  double next_due() const;
  bool showing() const { return showing_; }
  // A tap while the advert shows closes it; the next advert loads from then.
  void close_advert();
  std::vector<std::string> calls;  // what the app asked, for a look in tests

 private:
  rt::EventQueue& queue_;
  double now_;
  double ready_at_;
  bool showing_ = false;
  std::vector<std::pair<double, std::function<void()>>> answers_;
};

}  // namespace desktop
