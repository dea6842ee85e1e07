#pragma once
#include <cstddef>
#include <string>

namespace desktop {

// Hosts of the app's five links; the paths are the app's own.
struct LinkHosts {
  std::string site, privacy, sound_source, music_source, licence;
};

struct SettingsResult {
  LinkHosts hosts;
  std::string error;  // "" when the file was read; otherwise what is wrong, naming the file
};

// Reads the settings file: one JSON object with the five link hosts ("site_host",
// "privacy_host", "sound_source_host", "music_source_host", "licence_host"), each a host as
// `rt::is_host_name` takes it, the rule the links are made by, so every one makes its link.
// Anything else is an error, and so is anything but a regular file, or one larger than the
// bound, which is far above what five host names take.
constexpr size_t kSettingsFileLimit = size_t{1} << 20;
SettingsResult load_settings(const std::string& path);
SettingsResult parse_settings(const std::string& text, const std::string& name_for_errors);

// An absolute http or https address without spaces or control characters.
bool is_web_address(const std::string& url);

}  // namespace desktop
