#include "desktop/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "runtime/file_read.h"

namespace desktop {

Env process_env() {
  return [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
}

std::string home_folder(const Env& env) {
  std::string home = env("HOME");
  // A relative home is ignored as a relative XDG folder is: it would land wherever the app was started.
  if (!home.empty() && home[0] == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return "/tmp";
}

std::string data_folder(const Env& env) {
  std::string base = env("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and would land wherever the app was started.
  if (base.empty() || base[0] != '/') base = home_folder(env) + "/.local/share";
  return base + "/heroloom";
}

namespace {

// Where the double quotes that open at `open` close: a quote after a backslash does not.
// npos when nothing closes them.
size_t closing_quote(const std::string& line, size_t open) {
  for (size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] == '\\') ++i;
    else if (line[i] == '"') return i;
  }
  return std::string::npos;
}

// Inside double quotes the shell takes a backslash away before these only; the file's own
// tools write each of them so.
std::string unescaped(std::string_view quoted) {
  constexpr std::string_view kEscaped = "\"$`\\";
  std::string out;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 1 < quoted.size() && kEscaped.find(quoted[i + 1]) != std::string_view::npos) ++i;
    out += quoted[i];
  }
  return out;
}

}  // namespace

std::string parse_user_dirs(const std::string& text, const std::string& key, const std::string& home) {
  std::istringstream in(text);
  std::string line, found;
  while (std::getline(in, line)) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] == '#') continue;
    if (line.compare(at, key.size(), key) != 0) continue;
    size_t eq = line.find_first_not_of(" \t", at + key.size());
    if (eq == std::string::npos || line[eq] != '=') continue;
    size_t open = line.find('"', eq);
    size_t close = open == std::string::npos ? open : closing_quote(line, open);
    if (close == std::string::npos) continue;
    std::string_view quoted = std::string_view(line).substr(open + 1, close - open - 1);
    // The file allows only "$HOME/..." or an absolute path; an escaped "\$HOME" is a folder of that name.
    std::string v;
    if (quoted == "$HOME" || quoted.starts_with("$HOME/")) v = home + unescaped(quoted.substr(5));
    else v = unescaped(quoted);
    if (v.empty() || v[0] != '/') continue;
    while (v.size() > 1 && v.back() == '/') v.pop_back();
    found = v;  // the last entry wins, as the shell that sources the file would do
  }
  return found;
}

std::string user_folder(const Env& env, const std::string& key, const std::string& fallback) {
  const std::string home = home_folder(env);
  std::string config = env("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') config = home + "/.config";
  std::string text;
  if (!rt::read_regular_file(config + "/user-dirs.dirs", kUserDirsFileLimit, text)) {
    std::string v = parse_user_dirs(text, key, home);
    if (!v.empty()) return v;
  }
  return home + "/" + fallback;
}

std::string find_program(const Env& env, const std::string& name) {
  std::string path = env("PATH");
  if (path.empty()) path = "/bin:/usr/bin";  // what exec uses when PATH is unset
  for (size_t at = 0; at <= path.size();) {
    size_t end = path.find(':', at);
    if (end == std::string::npos) end = path.size();
    std::string folder = path.substr(at, end - at);
    std::string file = (folder.empty() ? "." : folder) + "/" + name;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0) return file;
    at = end + 1;
  }
  return {};
}

}  // namespace desktop
