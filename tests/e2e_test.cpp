// The real app in a virtual X display, driven with real pointer events.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "drive/harness.h"

extern char** environ;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

#ifdef HEROLOOM_APP_BIN

namespace {

std::string find_program(const std::string& name) {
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
std::vector<std::string> environment_with(std::vector<std::string> extra, const std::vector<std::string>& unset = {}) {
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

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/heroloom-e2e-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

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

std::string run_output(const std::string& command) {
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
rt::Image window_picture(const std::string& display, const std::string& window) {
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

bool same_colour(uint32_t a, uint32_t b) {
  for (int sh : {0, 8, 16})
    if (std::abs(int((a >> sh) & 0xff) - int((b >> sh) & 0xff)) > 2) return false;
  return true;
}

// Share of a grid of sample points where the two pictures agree.
double likeness(const rt::Image& a, const rt::Image& b) {
  if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
  int same = 0, all = 0;
  for (int y = 2; y < a.height; y += 7)
    for (int x = 2; x < a.width; x += 7, ++all) same += same_colour(a.at(x, y), b.at(x, y));
  return double(same) / all;
}

// A point where two pictures differ most plainly, if any.
bool telling_point(const rt::Image& a, const rt::Image& b, int& px, int& py) {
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
bool eventually(F ok, std::chrono::milliseconds limit = 10000ms) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ok()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return ok();
}

std::string file_text(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A visible window by its exact title. xdotool's search by name misses a title stored only
// as UTF-8, as SDL's message box stores it, so each window's name is read in turn.
std::string window_named(const std::string& xdo, const std::string& title) {
  std::stringstream ids(run_output(xdo + "search --onlyvisible --class '' 2>/dev/null"));
  for (std::string id; std::getline(ids, id);)
    if (run_output(xdo + "getwindowname " + id + " 2>/dev/null") == title + "\n") return id;
  return {};
}

}  // namespace

TEST(EndToEnd, TheAppShowsItsTitleAndAnswersARealTap) {
  const std::string xvfb = find_program("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_FALSE(find_program("xdotool").empty()) << "xdotool is needed";
  ASSERT_FALSE(find_program("xwd").empty()) << "xwd is needed";
  TempDir tmp;
  VirtualDisplay x;
  ASSERT_TRUE(x.start(xvfb, tmp.path)) << file_text(tmp.path / "xvfb.log");
  const fs::path home = tmp.path / "home";
  fs::create_directories(home);
  Process app({HEROLOOM_APP_BIN},
              environment_with({"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HOME=" + home.string(),
                                "XDG_DATA_HOME=" + (home / "data").string(), "XDG_CONFIG_HOME=" + (home / "config").string()}),
              (tmp.path / "app.log").string());
  ASSERT_GT(app.pid, 0);
  const std::string xdo = "DISPLAY=" + x.display + " xdotool ";
  std::string window;
  ASSERT_TRUE(eventually([&] {
    std::string found = run_output(xdo + "search --onlyvisible --name '^Heroloom$' 2>/dev/null");
    window = found.substr(0, found.find('\n'));
    return !window.empty();
  })) << file_text(tmp.path / "app.log");
  std::string geometry = run_output(xdo + "getwindowgeometry --shell " + window);
  int w = 0, h = 0;
  std::sscanf(geometry.c_str() + geometry.find("WIDTH="), "WIDTH=%d", &w);
  std::sscanf(geometry.c_str() + geometry.find("HEIGHT="), "HEIGHT=%d", &h);
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);

  // The pointer away from the window, so no button shows its hover look.
  run_output(xdo + "mousemove 0 0");

  // The same app headless tells what the screen should show.
  auto made = drive::Harness::create({.width = w, .height = h});
  ASSERT_TRUE(made.ok()) << made.error;
  drive::Harness& twin = **made.value;
  twin.advance(400);
  const rt::Image title = twin.capture.capture(twin.root(), w, h);
  rt::Image shown;
  EXPECT_TRUE(eventually([&] {
    shown = window_picture(x.display, window);
    return likeness(shown, title) > 0.97;
  })) << "the title never showed; likeness " << likeness(shown, title);

  // A point of a character button that takes its tap (other buttons may lie over part of it).
  int cx = -1, cy = -1;
  for (int i = 1; i <= 6 && cx < 0; ++i) {
    rt::Clip* button = twin.find("Playgame" + std::to_string(i));
    ASSERT_NE(button, nullptr);
    const rt::Rect box = button->global_bounds();
    for (int y = int(box.y0) + 2; y < int(box.y1) - 1 && cx < 0; y += 3)
      for (int x = int(box.x0) + 2; x < int(box.x1) - 1 && cx < 0; x += 3)
        if (twin.stage().hit_test({double(x), double(y)}) == button) cx = x, cy = y;
  }
  ASSERT_GE(cx, 0) << "no character button takes a tap";
  twin.tap_at(cx, cy);
  twin.advance(400);
  const rt::Image chosen = twin.capture.capture(twin.root(), w, h);
  run_output(xdo + "mousemove --window " + window + " " + std::to_string(cx) + " " + std::to_string(cy) + " click 1 mousemove 0 0");

  int px = 0, py = 0;
  if (!twin.visible("titleBG") && telling_point(title, chosen, px, py)) {
    EXPECT_TRUE(eventually([&] {
      shown = window_picture(x.display, window);
      return shown.width == w && same_colour(shown.at(px, py), chosen.at(px, py)) && likeness(shown, chosen) > 0.97;
    })) << "the chosen screen never showed at " << px << "," << py;
  } else {
    // The character choice does nothing yet: the title stays.
    std::this_thread::sleep_for(300ms);
    shown = window_picture(x.display, window);
    EXPECT_GT(likeness(shown, title), 0.97);
  }

  // Saving a picture, where the headless twin shows the save button takes a tap and stores one.
  for (const char* save : {"Panels3.Savepicbutton", "Panels3landscape.Savepicbuttonlandscape"}) {
    rt::Clip* button = twin.find(save);
    if (!button || !button->on_screen()) continue;
    const rt::Rect b = button->global_bounds();
    const int sx = int((b.x0 + b.x1) / 2), sy = int((b.y0 + b.y1) / 2);
    const size_t before = twin.photos.pictures.size();
    if (twin.stage().hit_test({double(sx), double(sy)}) != button) continue;
    twin.tap_at(sx, sy);
    twin.advance(400);
    if (twin.photos.pictures.size() == before) continue;
    run_output(xdo + "mousemove --window " + window + " " + std::to_string(sx) + " " + std::to_string(sy) + " click 1 mousemove 0 0");
    const fs::path pictures = home / "Pictures/Heroloom";
    EXPECT_TRUE(eventually([&] {
      std::error_code ec;
      return fs::is_directory(pictures, ec) && !fs::is_empty(pictures, ec);
    })) << "no picture in " << pictures;
    break;
  }

  // A new window shape is laid out anew.
  run_output(xdo + "windowmove " + window + " 0 0 windowsize " + window + " 900 600");  // all of it on the screen
  twin.resize(900, 600);
  twin.advance(400);
  const rt::Image wide = twin.capture.capture(twin.root(), 900, 600);
  EXPECT_TRUE(eventually([&] {
    shown = window_picture(x.display, window);
    return shown.width == 900 && shown.height == 600 && likeness(shown, wide) > 0.97;
  })) << "the resized window never matched; likeness " << likeness(shown, wide);

  // Made as large as X allows, the window is sized back to the largest of its shape within the
  // window bound, and what the app holds for it stays within the bound too.
  run_output(xdo + "windowsize " + window + " 32767 32767");
  EXPECT_TRUE(eventually([&] {
    geometry = run_output(xdo + "getwindowgeometry --shell " + window);
    return geometry.find("WIDTH=8192\nHEIGHT=8192\n") != std::string::npos;
  })) << geometry;
  const std::string status = file_text("/proc/" + std::to_string(app.pid) + "/status");
  const size_t peak_at = status.find("VmHWM:");
  ASSERT_NE(peak_at, std::string::npos) << "the app ended: " << file_text(tmp.path / "app.log");
  long peak_kb = 0;
  std::sscanf(status.c_str() + peak_at, "VmHWM: %ld", &peak_kb);
  // Its picture and SDL's surface are 256 MB each at the bound (under 1 GB in all with the
  // sanitizers); one of them at 32767 x 32767 is 4.3 GB.
  EXPECT_LT(peak_kb, 2L << 20) << "kB at most, in all";

  // Asked to quit, the app ends cleanly.
  kill(app.pid, SIGTERM);
  EXPECT_EQ(app.wait_exit(5000ms), 0) << file_text(tmp.path / "app.log");
}

// Left to choose a video driver where no display can be reached, SDL would fall back to one
// that draws nowhere, and the app would run unseen until killed: it says so and ends at once.
TEST(EndToEnd, WithNoDisplayToReachTheAppSaysSoAndEnds) {
  TempDir tmp;
  auto held = [](int n) {  // by an X server
    const std::string d = std::to_string(n);
    return fs::exists("/tmp/.X11-unix/X" + d) || fs::exists("/tmp/.X" + d + "-lock");
  };
  int free_display = 4000;
  while (held(free_display)) ++free_display;
  const std::string unreachable = ":" + std::to_string(free_display);
  const struct {
    const char* what;
    std::string display, line;
  } cases[] = {
      {"no display", "", "heroloom: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
      {"a display with no server", unreachable, "heroloom: cannot open a window: the display \"" + unreachable + "\" cannot be reached\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty runtime folder: no Wayland socket of the session's own either.
    std::vector<std::string> env{"HOME=" + tmp.path.string(), "XDG_RUNTIME_DIR=" + tmp.path.string(), "SDL_AUDIODRIVER=dummy"};
    if (!c.display.empty()) env.push_back("DISPLAY=" + c.display);
    Process app({HEROLOOM_APP_BIN}, environment_with(env, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}),
                (tmp.path / "app.log").string());
    EXPECT_EQ(app.wait_exit(5000ms), 1);
    const std::string log = file_text(tmp.path / "app.log");
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
  }
}

TEST(EndToEnd, ADamagedArtworkOrSettingsFileEndsTheStartWithAClearMessage) {
  TempDir tmp;
  const std::string real_artwork = file_text(drive::Harness::default_artwork_path());
  const std::string good_settings = file_text(fs::path(drive::Harness::default_artwork_path()).parent_path() / "settings.json");
  std::string deep_chain = R"({"root":"S0","symbols":[)";  // S0 places S1, which places S2, … S100
  for (int i = 0; i < 100; ++i)
    deep_chain += R"({"name":"S)" + std::to_string(i) + R"(","frames":[{"items":[{"symbol":"S)" + std::to_string(i + 1) + R"("}]}]},)";
  deep_chain += R"({"name":"S100","frames":[{}]}]})";
  struct Case {
    const char* what;
    std::string artwork, settings, message;
  } cases[] = {
      {"artwork nested too deep", deep_chain, good_settings, "artwork.json: symbol S36: clips nested more than 64 levels deep"},
      {"artwork cut short", real_artwork.substr(0, 5000), good_settings, "artwork.json: not a valid artwork file at line 1, column "},
      {"artwork not JSON", "{\"frame_rate\": 30, \"symbols\": [", good_settings, "artwork.json"},
      {"artwork empty", "", good_settings, "artwork.json"},
      {"settings broken", real_artwork, "{\"site_host\": ", "settings.json: not valid JSON at line 1, column 15"},
      {"settings missing a host", real_artwork, "{\"site_host\": \"a.org\"}", "settings.json: \"privacy_host\" is missing"},
  };
  for (const auto& c : cases) {
    const fs::path dir = tmp.path / c.what;
    fs::create_directories(dir);
    std::ofstream(dir / "artwork.json") << c.artwork;
    std::ofstream(dir / "settings.json") << c.settings;
    // No display: the message goes to standard error only, and nothing waits to be closed.
    Process app({HEROLOOM_APP_BIN, "--artwork", (dir / "artwork.json").string()},
                environment_with({"HOME=" + tmp.path.string(), "SDL_VIDEODRIVER=dummy", "DISPLAY=", "WAYLAND_DISPLAY="}),
                (dir / "app.log").string());
    const int status = app.wait_exit(10000ms);
    EXPECT_GT(status, 0) << c.what;
    const std::string log = file_text(dir / "app.log");
    EXPECT_NE(log.find("heroloom: "), std::string::npos) << c.what << ": " << log;
    EXPECT_NE(log.find(c.message), std::string::npos) << c.what << ": " << log;
  }
}

// Closed by the user, or asked to end by a signal (a logout, a shutdown, Ctrl-C, a closed
// terminal), the box ends the app with status 1 and goes with it.
TEST(EndToEnd, OnADesktopAFailedStartShowsItsMessageInABoxAndEndsOnceItIsClosedOrSignalled) {
  const std::string xvfb = find_program("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_FALSE(find_program("xdotool").empty()) << "xdotool is needed";
  TempDir tmp;
  VirtualDisplay x;
  ASSERT_TRUE(x.start(xvfb, tmp.path)) << file_text(tmp.path / "xvfb.log");
  const std::string xdo = "DISPLAY=" + x.display + " xdotool ";
  const std::string real_artwork = file_text(drive::Harness::default_artwork_path());
  constexpr int kClosed = 0;
  struct Case {
    const char* what;
    std::string artwork, settings, message;
    int ended_by;  // kClosed: the user closes the box; else the signal sent
  } cases[] = {
      {"artwork not JSON", "{\"frame_rate\": 30, \"symbols\": [", "{}", "artwork.json", kClosed},
      {"settings missing a host", real_artwork, "{\"site_host\": \"a.org\"}", "settings.json: \"privacy_host\" is missing", kClosed},
      {"artwork not JSON, SIGTERM", "[", "{}", "artwork.json", SIGTERM},
      {"artwork not JSON, SIGINT", "[", "{}", "artwork.json", SIGINT},
      {"artwork not JSON, SIGHUP", "[", "{}", "artwork.json", SIGHUP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = tmp.path / c.what;
    fs::create_directories(dir);
    std::ofstream(dir / "artwork.json") << c.artwork;
    std::ofstream(dir / "settings.json") << c.settings;
    Process app({HEROLOOM_APP_BIN, "--artwork", (dir / "artwork.json").string()},
                environment_with({"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HOME=" + tmp.path.string()}),
                (dir / "app.log").string());
    ASSERT_GT(app.pid, 0);
    std::string box;
    ASSERT_TRUE(eventually([&] { return !(box = window_named(xdo, "Heroloom cannot start")).empty(); }, 20000ms))
        << "no message box; " << file_text(dir / "app.log");
    // The box waits for the user, with the message already on standard error.
    EXPECT_EQ(app.wait_exit(300ms), -1);
    const std::string log = file_text(dir / "app.log");
    EXPECT_NE(log.find("heroloom: "), std::string::npos) << log;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    if (c.ended_by == kClosed) run_output(xdo + "key --window " + box + " Return 2>/dev/null");
    else kill(app.pid, c.ended_by);
    EXPECT_EQ(app.wait_exit(10000ms), 1) << file_text(dir / "app.log");
    EXPECT_TRUE(eventually([&] { return window_named(xdo, "Heroloom cannot start").empty(); }, 5000ms));
  }
}

// Pipes and devices in the place of every file the app reads: the app starts and answers, with
// what a damaged file of each kind gets, or stops at once naming the file.
TEST(EndToEnd, APipeOrADeviceWhereAFileShouldBeIsRefusedAtOnce) {
  TempDir tmp;
  const fs::path assets = fs::path(drive::Harness::default_artwork_path()).parent_path();
  const fs::path home = tmp.path / "home", art = tmp.path / "assets";
  fs::create_directories(home / ".config");
  fs::create_directories(home / ".local/share/heroloom");
  fs::create_directories(art);
  for (const char* f : {"artwork.json", "settings.json"}) fs::copy_file(assets / f, art / f);
  ASSERT_EQ(mkfifo((art / "click.wav").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", art / "music.wav");
  ASSERT_EQ(mkfifo((home / ".config/user-dirs.dirs").c_str(), 0600), 0);
  const fs::path store = home / ".local/share/heroloom/HeroloomGDPR.json";
  ASSERT_EQ(mkfifo(store.c_str(), 0600), 0);
  const auto env = environment_with({"HOME=" + home.string(), "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "SDL_VIDEODRIVER=dummy",
                                     "SDL_AUDIODRIVER=dummy", "DISPLAY=", "WAYLAND_DISPLAY="});
  {
    Process app({HEROLOOM_APP_BIN, "--artwork", (art / "artwork.json").string()}, env, (tmp.path / "app.log").string());
    // The sounds load once the first frame shows, last of what the app reads.
    const std::string music = "cannot load the sound " + (art / "music.wav").string() + ": not a regular file";
    EXPECT_TRUE(eventually([&] { return file_text(tmp.path / "app.log").find(music) != std::string::npos; }))
        << file_text(tmp.path / "app.log");
    kill(app.pid, SIGTERM);
    EXPECT_EQ(app.wait_exit(5000ms), 0) << "the app does not answer";
    const std::string log = file_text(tmp.path / "app.log");
    for (const std::string& line : {"consent store not read: " + store.string() + ": not a regular file",
                                   "cannot load the sound " + (art / "click.wav").string() + ": not a regular file",
                                   "file://" + home.string() + "/Documents/"})  // the default folders
      EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
  for (const char* f : {"artwork.json", "settings.json"}) {
    fs::remove(art / f);
    fs::create_symlink("/dev/zero", art / f);
    Process app({HEROLOOM_APP_BIN, "--artwork", (art / "artwork.json").string()}, env, (tmp.path / "stop.log").string());
    EXPECT_EQ(app.wait_exit(5000ms), 1) << f;
    const std::string log = file_text(tmp.path / "stop.log");
    EXPECT_NE(log.find((art / f).string() + ": not a regular file"), std::string::npos) << log;
    fs::remove(art / f);
    fs::copy_file(assets / f, art / f);
  }
}

#endif
