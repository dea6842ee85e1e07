#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/services.h"

namespace rt {

// Recording and scripted stand-ins for the outside world, for tests and the headless driver.

class RecordingSound : public SoundService {
 public:
  int play(std::string_view sound) override;
  void set_volume(int channel, double volume) override;
  void stop(int channel) override;
  // Every call in order: "play NAME #ID", "volume #ID V", "stop #ID". Channels keep no record
  // of their own, so only this list grows, and a reader that has seen it may empty it.
  std::vector<std::string> events;

 private:
  int next_ = 1;
};

class MemoryStore : public StoreService {
 public:
  StoreRead read(std::string_view store, std::string_view key) override;
  using StoreService::write;
  Status write(std::string_view store, std::string_view key, std::string_view value, Later later) override;
  std::map<std::string, std::string> values;  // "store.key" -> value
  bool fail_writes = false;
};

class RecordingPhotos : public PhotoLibrary {
 public:
  bool takes_pictures() override { return takes; }
  bool add(const Image& picture) override;
  bool takes = true;
  bool fail_adds = false;
  // Pictures before the last `kept` keep their size but lose their pixels, so a long run
  // that saves many stays small.
  size_t kept = SIZE_MAX;
  // Oldest first; the first is picture number first_number(), counting from 1.
  std::vector<Image> pictures;
  size_t first_number() const { return forgotten_ + 1; }
  // Drops the pictures numbered up to n that have lost their pixels (a reader has seen their
  // size); the numbering goes on.
  void forget_through(size_t n);

 private:
  size_t emptied_ = 0;    // pictures before this index have lost their pixels
  size_t forgotten_ = 0;  // pictures dropped from the front
};

class ScriptedPermission : public PermissionService {
 public:
  explicit ScriptedPermission(EventQueue& queue) : queue_(queue) {}
  std::string documents_folder() override { return "/home/user/Documents"; }
  bool request(const std::string& location, std::function<void(PermissionAnswer)> answer) override;
  enum class Mode { Grant, Refuse, Error } mode = Mode::Grant;
  std::vector<std::string> requests;

 private:
  EventQueue& queue_;
};

class RecordingBrowser : public BrowserService {
 public:
  Status open(const std::string& url) override;
  std::vector<std::string> urls;  // pages opened
  bool fail_opens = false;
};

class RecordingLog : public LogService {
 public:
  void trace(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// Missing: no answer to the consent question, never an advert. Scripted: a test says what
// the service answers and whether an advert is ready.
class ScriptedAds : public AdService {
 public:
  explicit ScriptedAds(EventQueue& queue, bool missing) : queue_(queue), missing_(missing) {}
  void ask_consent(std::function<void()> required, std::function<void()> not_required) override;
  void opt_in() override { calls.push_back("opt-in"); }
  void opt_out() override { calls.push_back("opt-out"); }
  bool advert_ready() override;
  void show_advert() override;
  // The scripted answer, delivered on the next turn if the question was asked.
  void answer_consent(bool required);
  bool missing() const { return missing_; }
  bool ready = false;
  std::vector<std::string> calls;  // "ask-consent", "opt-in", ...

 private:
  EventQueue& queue_;
  bool missing_;
  bool asked_ = false;
  std::function<void()> required_, not_required_;
};

// Returns scripted values first, then seeded pseudo-random ones.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(unsigned seed = 1) : gen_(seed) {}
  double next() override;
  void push(double u) { scripted_.push_back(u); }
  size_t draws = 0;

 private:
  std::deque<double> scripted_;
  std::mt19937_64 gen_;
};

class RecordingControl : public AppControl {
 public:
  void quit() override { quit_asked = true; }
  bool quit_asked = false;
};

}  // namespace rt
