#pragma once
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop/folders.h"
#include "runtime/services.h"

namespace desktop {

// Hands web pages to xdg-open, each in a process of its own. xdg-open tells that no browser
// took a page only by how it ends, after open() has returned, so reap() hears each end and
// traces the pages that did not open.
class XdgBrowser : public rt::BrowserService {
 public:
  XdgBrowser(rt::LogService& log, Env env) : log_(log), env_(std::move(env)) {}
  rt::Status open(const std::string& url) override;
  // Collects the openers that have ended, without waiting for the others.
  void reap();

 private:
  rt::LogService& log_;
  Env env_;
  std::vector<std::pair<pid_t, std::string>> running_;
};

}  // namespace desktop
