#include "desktop/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop/folders.h"

namespace desktop {

namespace {

std::optional<nlohmann::json> read_object(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

}  // namespace

std::string FileStore::file_of(std::string_view store) const {
  if (store.empty() || store.size() > 64) return {};
  for (char c : store)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
  return dir_ + "/" + std::string(store) + ".json";
}

std::optional<std::string> FileStore::read(std::string_view store, std::string_view key) {
  std::string file = file_of(store);
  if (file.empty()) return std::nullopt;
  auto obj = read_object(file);
  if (!obj) return std::nullopt;
  auto it = obj->find(std::string(key));
  if (it == obj->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool FileStore::write(std::string_view store, std::string_view key, std::string_view value) {
  std::string file = file_of(store);
  if (file.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  nlohmann::json obj = read_object(file).value_or(nlohmann::json::object());
  obj[std::string(key)] = std::string(value);
  const std::string tmp = file + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string text = obj.dump() + "\n";
  bool ok = write_all(fd, text.data(), text.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace desktop
