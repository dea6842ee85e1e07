#include "desktop/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "desktop/folders.h"
#include "desktop/json_object.h"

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
  FileText text = read_file(file);
  if (text.error == ENOENT) return out;
  if (text.error) {
    out.error = file + ": " + read_error_text(text.error);
    return out;
  }
  JsonObject obj = read_json_object(text.text);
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
  std::filesystem::create_directories(dir_, ec);  // a folder that cannot be made fails the open below
  // A damaged store is replaced whole by the one value.
  StoreFile current = load(file);
  current.values[std::string(key)] = std::string(value);
  // Made before the temporary file exists, so nothing that goes wrong here can leave one behind.
  const std::string text = nlohmann::json(current.values).dump() + "\n";
  const std::string tmp = file + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return failed(file, "cannot be written", errno);
  int error = 0;
  errno = 0;
  if (!write_all(fd, text.data(), text.size()) || ::fsync(fd) != 0) error = errno ? errno : EIO;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && std::rename(tmp.c_str(), file.c_str()) != 0) {
    int rename_error = errno;
    ::unlink(tmp.c_str());
    return failed(file, "cannot be replaced", rename_error);
  }
  if (error) {
    ::unlink(tmp.c_str());
    return failed(file, "cannot be written", error);
  }
  return {};
}

}  // namespace desktop
