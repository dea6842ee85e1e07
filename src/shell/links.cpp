/*
 * Turns a `Link` into an address through a table with one row per link, then hands it to the
 * browser service. Without a usable host or a browser, the tap does nothing.
 */
#include "shell/links.h"

#include "runtime/host_name.h"

namespace shell {

namespace {

struct LinkRow {
  Link link;
  // A member pointer rather than the text itself, so the fixed table still picks up hosts changed
  // at run time.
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

}  // namespace

LinkHosts& link_hosts(app::AppContext& ctx) { return ctx.state<LinkHosts>(); }

std::string link_address(const LinkHosts& hosts, Link link) {
  for (const LinkRow& row : kLinks) {
    if (row.link != link) continue;
    const std::string& host = hosts.*row.host;
    return rt::is_host_name(host) ? "https://" + host + row.path : std::string{};
  }
  // Reached only for a value without a row; `open_link` treats the empty string as nothing to
  // open.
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
