#pragma once
// Running the real programs: child processes, a virtual X display of their own, and what
// its windows show.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_fixture.h"
#include "runtime/image.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;


inline std::string find_program(const std::string& name) {
  std::stringstream path(getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(path, dir, ':'))
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return {};
}

// A child process with its own environment, its output in a file.
struct Process {
  pid_t pid = -1;
  Process(std::vector<std::string> argv, std::vector<std::string> env, const std::string& output, int fd_out = -1) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd_out >= 0) posix_spawn_file_actions_adddup2(&fa, fd_out, 1);
    else posix_spawn_file_actions_adddup2(&fa, 2, 1);
    std::vector<char*> args, envs;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (auto& e : env) envs.push_back(e.data());
    envs.push_back(nullptr);
    if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), envs.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
  }
  // The exit status, or -1 if it is still running after the wait.
  int wait_exit(std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (pid > 0) {
      int status = 0;
      pid_t r = waitpid(pid, &status, WNOHANG);
      if (r == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }
  ~Process() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      if (wait_exit(2000ms) < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  }
};

// This process's environment with the extra NAME=VALUE settings, and without the variables unset.
inline std::vector<std::string> environment_with(std::vector<std::string> extra, const std::vector<std::string>& unset = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    bool replaced = false;
    for (const auto& x : extra)
      if (v.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0) replaced = true;
    for (const auto& u : unset)
      if (v.compare(0, u.size() + 1, u + "=") == 0) replaced = true;
    if (!replaced) env.push_back(v);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

using desktop_test::TempDir;

// An X server of our own on a free display.
struct VirtualDisplay {
  std::unique_ptr<Process> server;
  std::string display;
  bool start(const std::string& xvfb, const fs::path& dir) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // Without -noreset the server starts afresh each time its last client leaves, and a client
    // that connects meanwhile, as an app starting between two xdotool calls may, is turned away.
    server = std::make_unique<Process>(
        std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                 "-noreset"},
        environ_copy(), (dir / "xvfb.log").string(), -1);
    close(fds[1]);
    std::string number;
    char c;
    auto end = std::chrono::steady_clock::now() + 10s;
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    while (std::chrono::steady_clock::now() < end) {
      ssize_t n = read(fds[0], &c, 1);
      if (n == 1 && c == '\n') break;
      if (n == 1) number += c;
      else if (n == 0) break;
      else std::this_thread::sleep_for(10ms);
    }
    close(fds[0]);
    if (number.empty()) return false;
    display = ":" + number;
    return true;
  }
  static std::vector<std::string> environ_copy() { return environment_with({}); }
};

inline std::string run_output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// A window's pixels through xwd, as 0xAARRGGBB.
inline rt::Image window_picture(const std::string& display, const std::string& window) {
  std::string data = run_output("DISPLAY=" + display + " xwd -silent -id " + window + " 2>/dev/null");
  rt::Image img;
  auto u32 = [&](size_t at) {
    return at + 4 <= data.size() ? (uint32_t(uint8_t(data[at])) << 24 | uint32_t(uint8_t(data[at + 1])) << 16 |
                                    uint32_t(uint8_t(data[at + 2])) << 8 | uint8_t(data[at + 3]))
                                 : 0u;
  };
  if (data.size() < 100) return img;
  const uint32_t header = u32(0), w = u32(16), h = u32(20), byte_order = u32(28), bpp = u32(44), line = u32(48), ncolours = u32(76);
  const size_t start = header + size_t(ncolours) * 12;
  if (bpp != 32 || data.size() < start + size_t(line) * h) return img;
  img.width = int(w);
  img.height = int(h);
  img.pixels.resize(size_t(w) * h);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      const unsigned char* p = reinterpret_cast<const unsigned char*>(data.data() + start + size_t(y) * line + x * 4);
      uint32_t v = byte_order == 0 ? (p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24)
                                   : (uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
      img.pixels[size_t(y) * w + x] = 0xff000000 | (v & 0xffffff);
    }
  return img;
}

inline bool same_colour(uint32_t a, uint32_t b) {
  for (int sh : {0, 8, 16})
    if (std::abs(int((a >> sh) & 0xff) - int((b >> sh) & 0xff)) > 2) return false;
  return true;
}

// Share of a grid of sample points where the two pictures agree.
inline double likeness(const rt::Image& a, const rt::Image& b) {
  if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
  int same = 0, all = 0;
  for (int y = 2; y < a.height; y += 7)
    for (int x = 2; x < a.width; x += 7, ++all) same += same_colour(a.at(x, y), b.at(x, y));
  return double(same) / all;
}

// A point where two pictures differ most plainly, if any.
inline bool telling_point(const rt::Image& a, const rt::Image& b, int& px, int& py) {
  for (int y = 4; y < a.height; y += 5)
    for (int x = 4; x < a.width; x += 5) {
      bool around = true;  // the same colour in a small square, so a pixel off by one still tells
      for (int dy = -2; dy <= 2 && around; ++dy)
        for (int dx = -2; dx <= 2 && around; ++dx)
          around = x + dx < a.width && y + dy < a.height && same_colour(a.at(x + dx, y + dy), a.at(x, y)) &&
                   same_colour(b.at(x + dx, y + dy), b.at(x, y));
      if (around && !same_colour(a.at(x, y), b.at(x, y))) {
        px = x, py = y;
        return true;
      }
    }
  return false;
}

template <class F>
inline bool eventually(F ok, std::chrono::milliseconds limit = 10000ms) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ok()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return ok();
}

inline std::string file_text(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A visible window by its exact title. xdotool's search by name misses a title stored only
// as UTF-8, as SDL's message box stores it, so each window's name is read in turn.
inline std::string window_named(const std::string& xdo, const std::string& title) {
  std::stringstream ids(run_output(xdo + "search --onlyvisible --class '' 2>/dev/null"));
  for (std::string id; std::getline(ids, id);)
    if (run_output(xdo + "getwindowname " + id + " 2>/dev/null") == title + "\n") return id;
  return {};
}


}  // namespace e2e
