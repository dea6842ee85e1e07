#include "desktop/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "desktop/file_write.h"
#include "desktop/json_object.h"
#include "runtime/file_read.h"

namespace desktop {

namespace {

// What a store file holds. This app writes only flat objects of strings; a file that holds
// anything else was not left by it, and counts as damaged.
struct StoreFile {
  std::map<std::string, std::string> values;
  std::string error;  // "" for a whole store or a missing file, otherwise why the file is damaged
};

StoreFile load(const std::string& file) {
  StoreFile out;
  std::string text;
  rt::FileFault fault = rt::read_regular_file(file, kStoreFileLimit, text);
  if (fault.error == ENOENT) return out;
  if (fault) {
    out.error = file + ": " + fault.why;
    return out;
  }
  JsonObject obj = read_json_object(text);
  if (!obj.error.empty()) {
    out.error = file + ": " + obj.error;
    return out;
  }
  for (auto& [key, value] : obj.members) {
    if (!value) {
      out.values.clear();
      out.error = file + ": holds a value that is not a string";
      return out;
    }
    out.values[key] = std::move(*value);
  }
  return out;
}

rt::Status failed(const std::string& file, const char* what, int error) {
  return rt::Status::fail(file + ": " + what + ": " + std::strerror(error));
}

// A lock that some other process never gives back is waited on for two seconds at most; true
// once it is taken.
bool take_turn(int folder) {
  for (int waited = 0; waited < 2000; ++waited) {
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    ::usleep(1000);
  }
  return false;
}

}  // namespace

std::string FileStore::file_of(std::string_view store) const {
  if (store.empty() || store.size() > 64) return {};
  for (char c : store)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
  return dir_ + "/" + std::string(store) + ".json";
}

rt::StoreRead FileStore::read(std::string_view store, std::string_view key) {
  std::string file = file_of(store);
  if (file.empty()) return {};
  StoreFile current = load(file);
  if (!current.error.empty()) return {std::nullopt, current.error};
  auto it = current.values.find(std::string(key));
  if (it == current.values.end()) return {};
  return {it->second, {}};
}

rt::Status FileStore::write(std::string_view store, std::string_view key, std::string_view value) {
  std::string file = file_of(store);
  if (file.empty()) return rt::Status::fail("\"" + std::string(store) + "\" is not a store name");
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);  // a folder that cannot be made fails the write below
  // Writers in other windows take turns, so each keeps what the others stored under other keys
  // and the choice made last is the one that stays. Without the lock (a folder that cannot be
  // opened or locked in time) each write still puts a whole file in place.
  int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only in its turn: a writer without it may be between making its temporary file and renaming it.
  if (folder >= 0 && take_turn(folder)) remove_stale_temporaries(dir_, ".json");
  // A damaged store is replaced whole by the one value.
  StoreFile current = load(file);
  current.values[std::string(key)] = std::string(value);
  const std::string text = nlohmann::json(current.values).dump() + "\n";
  ReplaceFault fault = replace_file(file, text.data(), text.size(), 0600);
  if (folder >= 0) ::close(folder);  // and with it the lock
  if (fault.error) return failed(file, fault.replacing ? "cannot be replaced" : "cannot be written", fault.error);
  return {};
}

}  // namespace desktop
