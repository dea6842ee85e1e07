/*
 * Stands in for outside services by recording calls in public lists and answering from switches a
 * test sets. Permission and consent answers are posted to an event queue, so their callbacks run
 * when that queue is run, not inside the request.
 */
#include "runtime/doubles.h"

#include <algorithm>

#include "runtime/value.h"

namespace rt {

int RecordingSound::play(std::string_view sound) {
  int id = next_++;
  events.push_back("play " + std::string(sound) + " #" + std::to_string(id));
  return id;
}

void RecordingSound::set_volume(int channel, double volume) {
  events.push_back("volume #" + std::to_string(channel) + " " + format_number(volume));
}

void RecordingSound::stop(int channel) {
  events.push_back("stop #" + std::to_string(channel));
}

StoreRead MemoryStore::read(std::string_view store, std::string_view key) {
  auto it = values.find(std::string(store) + "." + std::string(key));
  if (it == values.end()) return {};
  return {it->second, {}};
}

Status MemoryStore::write(std::string_view store, std::string_view key, std::string_view value, Later) {
  if (fail_writes) return Status::fail(std::string(store) + ": the store is full");
  values[std::string(store) + "." + std::string(key)] = std::string(value);
  return {};
}

Status RecordingBrowser::open(const std::string& url) {
  if (fail_opens) return Status::fail("no browser");
  urls.push_back(url);
  return {};
}

bool RecordingPhotos::add(const Image& picture) {
  if (fail_adds || !takes) return false;
  pictures.push_back(picture);
  // Swapping with a temporary frees the pixel memory, which clear() would keep as capacity. With
  // kept = 2, the third picture makes 3 - 0 > 2, so index 0 is emptied and emptied_ becomes 1.
  for (; pictures.size() - emptied_ > kept; ++emptied_) std::vector<uint32_t>().swap(pictures[emptied_].pixels);
  return true;
}

void RecordingPhotos::forget_through(size_t n) {
  // Pictures that still have pixels are never dropped, however large n is: with forgotten_ 3,
  // emptied_ 2 and n 10, min(7, 2) drops two, and first_number() moves from 4 to 6.
  const size_t drop = std::min(n > forgotten_ ? n - forgotten_ : 0, emptied_);
  pictures.erase(pictures.begin(), pictures.begin() + static_cast<std::ptrdiff_t>(drop));
  emptied_ -= drop;
  forgotten_ += drop;
}

bool ScriptedPermission::request(const std::string& location, std::function<void(PermissionAnswer)> answer) {
  requests.push_back(location);
  // An error still leaves the request on record, but the answer callback is never called.
  if (mode == Mode::Error) return false;
  PermissionAnswer a = mode == Mode::Grant ? PermissionAnswer::Granted : PermissionAnswer::Refused;
  queue_.post([answer = std::move(answer), a] { answer(a); });
  return true;
}

void ScriptedAds::ask_consent(std::function<void()> required, std::function<void()> not_required) {
  calls.push_back("ask-consent");
  if (missing_) return;
  asked_ = true;
  required_ = std::move(required);
  not_required_ = std::move(not_required);
}

bool ScriptedAds::advert_ready() {
  calls.push_back("ad-ready?");
  return !missing_ && ready;
}

void ScriptedAds::show_advert() { calls.push_back("show-advert"); }

void ScriptedAds::answer_consent(bool required) {
  if (!asked_) return;
  // Copied rather than moved, so one question can be answered several times.
  auto cb = required ? required_ : not_required_;
  if (cb) queue_.post(cb);
}

double ScriptedRandom::next() {
  ++draws;
  if (!scripted_.empty()) {
    // Scripted values leave the generator untouched, so the seeded sequence begins at its first
    // number once they run out.
    double u = scripted_.front();
    scripted_.pop_front();
    return u;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

}  // namespace rt
