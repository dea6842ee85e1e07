#include "shell/links.h"

#include <cctype>

namespace shell {

namespace {

struct LinkRow {
  Link link;
  std::string LinkHosts::*host;
  const char* path;
};

constexpr LinkRow kLinks[] = {
    {Link::Site, &LinkHosts::site_host, "/"},
    {Link::PrivacyPolicy, &LinkHosts::privacy_host, "/privacy-policy-apps/"},
    {Link::SoundSource, &LinkHosts::sound_source_host, "/"},
    {Link::MusicSource, &LinkHosts::music_source_host, "/"},
    {Link::Licence, &LinkHosts::licence_host, "/licenses/by/3.0/"},
};

// Letters, digits, dots and hyphens in labels of at most 63, optionally ":PORT".
bool plain_host(std::string_view host) {
  size_t colon = host.find(':');
  std::string_view name = host.substr(0, colon);
  if (name.empty() || name.size() > 253 || name.front() == '.' || name.back() == '.') return false;
  size_t label = 0;
  for (char c : name) {
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
      continue;
    }
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    if (++label > 63) return false;
  }
  if (colon == std::string_view::npos) return true;
  std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

LinkHosts& link_hosts(app::AppContext& ctx) { return ctx.state<LinkHosts>(); }

std::string link_address(const LinkHosts& hosts, Link link) {
  for (const LinkRow& row : kLinks) {
    if (row.link != link) continue;
    const std::string& host = hosts.*row.host;
    return plain_host(host) ? "https://" + host + row.path : std::string{};
  }
  return {};
}

void open_link(app::AppContext& ctx, Link link) {
  std::string address = link_address(link_hosts(ctx), link);
  if (address.empty()) return;
  auto* browser = ctx.services().browser;
  if (!browser) return;
  if (rt::Status opened = browser->open(address); !opened) ctx.trace("link not opened: " + address + ": " + opened.error);
}

}  // namespace shell
