#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/image.h"

namespace rt {

class Clip;
class EventQueue;

// Everything outside the process, as the app code sees it. The host gives the desktop
// implementations; tests and the driver give recording doubles.

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Starts a new play of an embedded sound; returns its channel id (never reused), 0 if none.
  virtual int play(std::string_view sound) = 0;
  virtual void set_volume(int channel, double volume) = 0;
  virtual void stop(int channel) = 0;
};

// The outcome of a request to the outside world: empty when it was done, otherwise why not,
// in words for the debug log.
struct Status {
  std::string error;
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
  static Status fail(std::string why) { return {std::move(why)}; }
};

// What a store read found. A store that is there but cannot be read holds nothing; `error`
// then says why.
struct StoreRead {
  std::optional<std::string> value;
  std::string error;
};

// A named local key-value store that survives restarts. Values are stored as text.
class StoreService {
 public:
  // Hears how a write that had to wait ended.
  using Later = std::function<void(const Status&)>;
  virtual ~StoreService() = default;
  virtual StoreRead read(std::string_view store, std::string_view key) = 0;
  // Done at once, or, while the store is busy elsewhere, kept and done on a later turn: the
  // answer is then ok, a read gives the kept value, and `later` hears how the write ended. A
  // write to a store that keeps one joins it, its value the last, and takes over `later`.
  virtual Status write(std::string_view store, std::string_view key, std::string_view value, Later later) = 0;
  Status write(std::string_view store, std::string_view key, std::string_view value) { return write(store, key, value, {}); }
};

class PhotoLibrary {
 public:
  virtual ~PhotoLibrary() = default;
  virtual bool takes_pictures() = 0;
  virtual bool add(const Image& picture) = 0;  // false if the picture was not stored
};

// Draws the display tree into a picture of the window's size (opaque white where nothing draws).
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  virtual Image capture(Clip& root, int width, int height) = 0;
};

enum class PermissionAnswer { Granted, Refused };

class PermissionService {
 public:
  virtual ~PermissionService() = default;
  // The folder the permission is asked through (the user's documents folder).
  virtual std::string documents_folder() = 0;
  // Asks for storage permission through a file location; the answer comes later, on its own
  // turn. Returns false when the request itself fails (no answer will come).
  virtual bool request(const std::string& location, std::function<void(PermissionAnswer)> answer) = 0;
};

class BrowserService {
 public:
  virtual ~BrowserService() = default;
  virtual Status open(const std::string& url) = 0;
};

class LogService {
 public:
  virtual ~LogService() = default;
  virtual void trace(std::string_view line) = 0;
};

// The advertising and consent service. Answers to ask_consent come later, on their own turn,
// through one of the two callbacks, or never when the service is missing.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void ask_consent(std::function<void()> required, std::function<void()> not_required) = 0;
  virtual void opt_in() = 0;
  virtual void opt_out() = 0;
  virtual bool advert_ready() = 0;
  virtual void show_advert() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;  // uniform in [0, 1)
};

class AppControl {
 public:
  virtual ~AppControl() = default;
  virtual void quit() = 0;
};

struct Services {
  SoundService* sound = nullptr;
  StoreService* store = nullptr;
  PhotoLibrary* photos = nullptr;
  ScreenCapture* capture = nullptr;
  PermissionService* permission = nullptr;
  BrowserService* browser = nullptr;
  LogService* log = nullptr;
  AdService* ads = nullptr;
  RandomSource* random = nullptr;
  AppControl* control = nullptr;
  EventQueue* queue = nullptr;  // where answers from outside wait; the stage's own if none
};

}  // namespace rt
