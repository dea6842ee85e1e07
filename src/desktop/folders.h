#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace desktop {

// Reads an environment variable; empty when unset. Tests give their own.
using Env = std::function<std::string(const char*)>;
Env process_env();

// The user's home folder: $HOME when absolute, else the password database's entry, else /tmp.
std::string home_folder(const Env& env);
// $XDG_DATA_HOME (when absolute) or ~/.local/share, with the app's own folder "heroloom".
std::string data_folder(const Env& env);
// A folder named in user-dirs.dirs ("XDG_PICTURES_DIR", "XDG_DOCUMENTS_DIR"), read from
// $XDG_CONFIG_HOME or ~/.config; $HOME/fallback when the file or the entry is missing, or the
// file is not a regular file of at most the bound below (a real one holds a dozen short lines).
constexpr size_t kUserDirsFileLimit = size_t{1} << 20;
std::string user_folder(const Env& env, const std::string& key, const std::string& fallback);
// The value of one entry in the text of a user-dirs.dirs file, $HOME expanded and the shell's
// escapes inside the quotes undone; "" if absent or not absolute.
std::string parse_user_dirs(const std::string& text, const std::string& key, const std::string& home);

// The first executable file of that name in the folders of $PATH, or "".
std::string find_program(const Env& env, const std::string& name);

}  // namespace desktop
