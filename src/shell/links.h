#pragma once
#include <string>
#include <string_view>

#include "app/context.h"

namespace shell {

// Hosts of the pages the app links to, named as in assets/settings.json. The paths are fixed;
// the host fills these from its settings file and keeps the defaults where a value is missing.
struct LinkHosts {
  std::string site_host = "www.example.com";
  std::string privacy_host = "www.example.com";
  std::string sound_source_host = "sounds.example.com";
  std::string music_source_host = "music.example.com";
  std::string licence_host = "licences.example.com";
};

enum class Link { Site, PrivacyPolicy, SoundSource, MusicSource, Licence };

// The app's own copy of the hosts, read at each tap.
LinkHosts& link_hosts(app::AppContext& ctx);

// "https://HOST/PATH", or "" when the host is not one `rt::is_host_name` takes (the rule the
// settings file is checked by), so a setting can never turn a link into another kind of address.
std::string link_address(const LinkHosts& hosts, Link link);

// Opens the page in a new browser window; nothing opens for an unusable host. A page the
// browser cannot open leaves one trace line saying why.
void open_link(app::AppContext& ctx, Link link);

}  // namespace shell
