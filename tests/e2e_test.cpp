// The real app in a virtual X display, driven with real pointer events.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "drive/harness.h"
#include "e2e_fixture.h"

using namespace e2e;

#ifdef HEROLOOM_APP_BIN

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

  // A point of a character button that takes its tap.
  int cx = -1, cy = -1;
  for (int i = 1; i <= 6 && cx < 0; ++i)
    if (!tap_point(twin, "Playgame" + std::to_string(i), cx, cy)) cx = -1;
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
