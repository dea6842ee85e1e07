#include <cmath>
#include <tuple>

#include "shell/toolbar.h"
#include "shell_layout_fixture.h"

namespace {

using layout_fixture::boot;
using layout_fixture::clip;
using layout_fixture::count_lines;
using layout_fixture::show_only;

constexpr uint32_t kWhite = 0xffffffffu;

std::unique_ptr<drive::Harness> editing(int W, int H, const panels::Character* who) {
  auto h = boot(W, H);
  if (!h) return h;
  h->advance(200);
  show_only(*h, who);
  return h;
}

bool wide(int W, int H) { return W > 1.441441441441441 * H; }

void save(drive::Harness& h) {
  const bool landscape = wide(h.stage().width(), h.stage().height());
  rt::dispatch_click(clip(h, landscape ? "Panels3landscape.Savepicbuttonlandscape" : "Panels3.Savepicbutton"));
  h.advance(0);  // the permission's answer comes on the next turn
}

// The screen as the capture draws it, with the given clips hidden and the watermark shown.
// The screen as the save draws it (a shot of shot_w pixels across, the window's width unless
// given), with the watermark shown and the given bars hidden.
rt::Image expected_screen(drive::Harness& h, const char* watermark, std::vector<const char*> hidden, int shot_w = 0) {
  std::vector<std::pair<rt::Clip*, bool>> was;
  for (const char* p : hidden) {
    was.push_back({&clip(h, p), clip(h, p).visible()});
    clip(h, p).set_visible(false);
  }
  rt::Clip& mark = clip(h, watermark);
  mark.set_visible(true);
  rt::Image shot = h.capture.capture(h.root(), shot_w > 0 ? shot_w : h.stage().width(), h.stage().height());
  mark.set_visible(false);
  for (auto [c, v] : was) c->set_visible(v);
  return shot;
}

TEST(Toolbars, EachPreparesThePermissionFileAtStartUp) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  EXPECT_EQ(count_lines(*h, "url_txt:file:///home/user/Documents/somefile.txt"), 2u);
  for (const char* m : {"Panels3.file", "Panels3landscape.filelandscape"}) {
    const rt::Value* v = h->member(m);
    ASSERT_NE(v, nullptr) << m;
    EXPECT_EQ(rt::format_value(*v), "/home/user/Documents/somefile.txt") << m;
  }
}

TEST(Toolbars, WriteTheFileLocationAsAUrl) {
  EXPECT_EQ(shell::file_url("/home/user/Documents/somefile.txt"), "file:///home/user/Documents/somefile.txt");
  EXPECT_EQ(shell::file_url("/home/a b/Dokumente#1/\xc3\xa9"), "file:///home/a%20b/Dokumente%231/%C3%A9");
}

// In every layout: one picture of the visible rig's rectangle, as the screen shows it with the
// watermark on and, in the narrow layouts, without the tab bar and toolbar.
TEST(Saving, CapturesTheRigsRectangleInEachLayout) {
  const std::pair<int, int> sizes[] = {{1080, 1920}, {1536, 2048}, {1920, 1080}};
  for (auto [W, H] : sizes) {
    for (const auto* who : {&panels::warrior(), &panels::cat()}) {
      SCOPED_TRACE(testing::Message() << W << " x " << H << ", " << who->word);
      auto h = editing(W, H, who);
      ASSERT_TRUE(h);
      rt::Clip& rig = clip(*h, who->rig);
      const std::string watermark = std::string(who->rig) + "." + std::string(who->word) + "Watermark";
      const bool landscape = wide(W, H);
      const rt::Image screen = expected_screen(*h, watermark.c_str(),
                                               landscape ? std::vector<const char*>{} : std::vector<const char*>{"Panels1", "Panels3"});
      save(*h);
      ASSERT_EQ(h->photos.pictures.size(), 1u);
      const rt::Image& pic = h->photos.pictures[0];
      EXPECT_EQ(pic.width, static_cast<int>(rig.width()));
      EXPECT_EQ(pic.height, static_cast<int>(rig.height()));
      const rt::Image want = screen.crop(static_cast<int>(std::floor(rig.x())), 0, pic.width, pic.height);
      EXPECT_TRUE(pic.pixels == want.pixels) << "the picture is the screen's rig rectangle";
      EXPECT_FALSE(clip(*h, watermark).visible());
      EXPECT_TRUE(clip(*h, landscape ? "Panels1landscape" : "Panels1").visible());
      EXPECT_TRUE(clip(*h, landscape ? "Panels3landscape" : "Panels3").visible());
      rt::Clip& mark = clip(*h, landscape ? "Panels3landscape.checkMarklandscape" : "Panels3.checkMark");
      EXPECT_TRUE(mark.visible());
      EXPECT_TRUE(mark.playing());
      EXPECT_FALSE(clip(*h, landscape ? "Panels3.checkMark" : "Panels3landscape.checkMarklandscape").visible());
    }
  }
}

TEST(Saving, TheCheckMarkPlaysOnceAndRestsHiddenOnFrame1) {
  auto h = editing(1080, 1920, &panels::warrior());
  ASSERT_TRUE(h);
  save(*h);
  rt::Clip& mark = clip(*h, "Panels3.checkMark");
  ASSERT_EQ(mark.current_frame(), 1);
  for (int f = 2; f <= 12; ++f) {
    h->stage().display_frame();
    EXPECT_EQ(mark.current_frame(), f);
    EXPECT_TRUE(mark.visible());
  }
  h->stage().display_frame();
  EXPECT_EQ(mark.current_frame(), 13);
  EXPECT_FALSE(mark.visible());
  h->stage().display_frame();
  EXPECT_EQ(mark.current_frame(), 1);
  EXPECT_FALSE(mark.playing());
  h->stage().display_frame();
  EXPECT_EQ(mark.current_frame(), 1);
}

TEST(Saving, ASaveWhileTheMarkPlaysLetsItPlayOn) {
  auto h = editing(1080, 1920, &panels::warrior());
  ASSERT_TRUE(h);
  save(*h);
  rt::Clip& mark = clip(*h, "Panels3.checkMark");
  for (int i = 0; i < 5; ++i) h->stage().display_frame();
  save(*h);
  EXPECT_EQ(h->photos.pictures.size(), 2u);
  EXPECT_EQ(mark.current_frame(), 6);
  EXPECT_TRUE(mark.playing());
}

// A rig wider than a narrow window gives the window's strip from its left edge.
TEST(Saving, ARigWiderThanTheWindowGivesTheWindowsStrip) {
  auto h = editing(400, 1000, &panels::warrior());
  ASSERT_TRUE(h);
  rt::Clip& rig = clip(*h, "WarriorCharacter");
  ASSERT_GT(rig.width(), 400);
  // The save draws a shot as wide as the rig and copies the window's strip out of it.
  const rt::Image screen =
      expected_screen(*h, "WarriorCharacter.WarriorWatermark", {"Panels1", "Panels3"}, static_cast<int>(rig.width()));
  save(*h);
  ASSERT_EQ(h->photos.pictures.size(), 1u);
  const rt::Image& pic = h->photos.pictures[0];
  EXPECT_EQ(pic.width, 400);
  EXPECT_EQ(pic.height, static_cast<int>(rig.height()));
  EXPECT_TRUE(pic.pixels == screen.crop(0, 0, pic.width, pic.height).pixels);
}

// What lies outside the window is no clip's drawing: the picture is opaque white there.
TEST(Saving, WhatLiesOutsideTheWindowIsWhite) {
  auto h = editing(1920, 1080, &panels::assassin());
  ASSERT_TRUE(h);
  rt::Clip& rig = clip(*h, "AssassinCharacter");
  rig.set_x(-40.5);
  rig.set_y(-30);
  save(*h);
  ASSERT_EQ(h->photos.pictures.size(), 1u);
  const rt::Image& pic = h->photos.pictures[0];
  EXPECT_EQ(pic.width, static_cast<int>(rig.width()));
  EXPECT_EQ(pic.height, static_cast<int>(rig.height()));
  bool white = true;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      if ((x < 41 || y < 30) && pic.at(x, y) != kWhite) white = false;
  EXPECT_TRUE(white);
  EXPECT_EQ(pic.at(pic.width - 1, pic.height - 1) >> 24, 0xffu) << "opaque";
}

TEST(Saving, RefusedThenGrantedAsksOnceMoreAndTakesOnePicture) {
  for (auto [W, H] : {std::pair{1080, 1920}, {1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = editing(W, H, &panels::empress());
    ASSERT_TRUE(h);
    h->permission.mode = rt::ScriptedPermission::Mode::Refuse;
    save(*h);
    rt::Clip& dialog = clip(*h, "Settingboxes.dialogBox");
    EXPECT_TRUE(dialog.visible());
    EXPECT_TRUE(h->photos.pictures.empty());
    ASSERT_EQ(h->permission.requests.size(), 1u);
    EXPECT_EQ(h->permission.requests[0], "/home/user/Documents/somefile.txt");

    h->permission.mode = rt::ScriptedPermission::Mode::Grant;
    rt::dispatch_event(clip(*h, "Settingboxes.dialogBox.okaybtn"), "press");
    EXPECT_FALSE(dialog.visible()) << "hidden on the press";
    EXPECT_EQ(h->permission.requests.size(), 2u) << "one press, one request";
    h->advance(0);
    EXPECT_EQ(h->photos.pictures.size(), 1u);
    const bool landscape = wide(W, H);
    EXPECT_TRUE(clip(*h, landscape ? "Panels3landscape.checkMarklandscape" : "Panels3.checkMark").visible())
        << "the refused toolbar captures";
    EXPECT_FALSE(clip(*h, landscape ? "Panels3.checkMark" : "Panels3landscape.checkMarklandscape").visible());
    h->advance(1000);
    EXPECT_EQ(h->photos.pictures.size(), 1u);
  }
}

// A refusal that lasts brings the dialog back at every OK, and the app stays in use around it.
TEST(Saving, ARefusalAgainShowsTheDialogAgainAndLeavesTheAppInUse) {
  for (auto [W, H] : {std::pair{1080, 1920}, {1920, 1080}, {1536, 2048}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = editing(W, H, &panels::noble());
    ASSERT_TRUE(h);
    h->permission.mode = rt::ScriptedPermission::Mode::Refuse;
    save(*h);
    ASSERT_EQ(h->tap("Settingboxes.dialogBox.okaybtn", true), "");
    h->advance(0);
    EXPECT_TRUE(clip(*h, "Settingboxes.dialogBox").visible());
    EXPECT_EQ(h->permission.requests.size(), 2u);
    EXPECT_TRUE(h->photos.pictures.empty());
    EXPECT_EQ(h->tap("Panels2.Nextbutton"), "");
    EXPECT_EQ(h->frame_of("Panels2.Noblepanels2"), 2);
    EXPECT_EQ(h->tap(wide(W, H) ? "Panels3landscape.Settingbuttonlandscape" : "Panels3.Settingbutton"), "");
    EXPECT_TRUE(clip(*h, "Settingboxes.Settingbox").visible());
  }
}

// A box opened beside the permission dialog stands above it: its own buttons answer, its
// backdrop covers the dialog while it shows, and the dialog answers again once it closes.
TEST(Saving, ABoxOpenedBesideThePermissionDialogStandsAboveIt) {
  struct Opener {
    const char* portrait;  // the toolbar button that opens the box, "" to show it directly
    const char* landscape;
    const char* box;
    const char* close;
  };
  const Opener kOpeners[] = {
      {"Panels3.Clearbutton", "Panels3landscape.Clearbuttonlandscape", "areyousurebox", "areyousureboxno"},
      {"Panels3.Randomitembutton", "Panels3landscape.Randomitembuttonlandscape", "areyousurebox", "areyousureboxno"},
      {"Panels3.Randomcolorbutton", "Panels3landscape.Randomcolorbuttonlandscape", "areyousurebox", "dontshowagain"},
      {"Panels3.Settingbutton", "Panels3landscape.Settingbuttonlandscape", "Settingbox", "closesettings"},
      {"", "", "GDPR_Menu", "optOut_Btn"},
  };
  for (auto [W, H] : {std::pair{1080, 1920}, {1920, 1080}, {1536, 2048}}) {
    for (const Opener& o : kOpeners) {
      const std::string box = std::string("Settingboxes.") + o.box;
      SCOPED_TRACE(testing::Message() << box << " at " << W << " x " << H);
      auto h = editing(W, H, &panels::assassin());
      ASSERT_TRUE(h);
      h->permission.mode = rt::ScriptedPermission::Mode::Refuse;
      save(*h);
      ASSERT_TRUE(h->visible("Settingboxes.dialogBox"));
      if (*o.portrait)
        ASSERT_EQ(h->tap(wide(W, H) ? o.landscape : o.portrait), "");
      else
        clip(*h, box).set_visible(true);
      ASSERT_TRUE(h->visible(box));
      EXPECT_EQ(h->tap("Settingboxes.dialogBox.okaybtn").rfind("covered by " + box, 0), 0u);
      ASSERT_EQ(h->tap(box + "." + o.close), "");
      EXPECT_FALSE(h->visible(box));
      EXPECT_EQ(h->tap("Settingboxes.dialogBox.okaybtn", true), "");
      EXPECT_EQ(h->permission.requests.size(), 2u);
    }
  }
}

// Saving is off while zoomed, and so is a grant that comes then: the dialog hides and nothing
// is captured.
TEST(Saving, AGrantWhileZoomedTakesNoPicture) {
  for (auto [W, H] : {std::pair{1080, 1920}, {1920, 1080}, {1536, 2048}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = editing(W, H, &panels::warrior());
    ASSERT_TRUE(h);
    h->permission.mode = rt::ScriptedPermission::Mode::Refuse;
    save(*h);
    ASSERT_EQ(h->tap(wide(W, H) ? "Panels3landscape.zoombuttonlandscape" : "Panels3.zoombutton"), "");
    ASSERT_EQ(h->num("zoomstate"), 2);
    h->permission.mode = rt::ScriptedPermission::Mode::Grant;
    ASSERT_EQ(h->tap("Settingboxes.dialogBox.okaybtn", true), "");
    h->advance(0);
    EXPECT_FALSE(h->visible("Settingboxes.dialogBox"));
    EXPECT_TRUE(h->photos.pictures.empty());
    EXPECT_FALSE(h->visible("Panels3.checkMark"));
    EXPECT_FALSE(h->visible("Panels3landscape.checkMarklandscape"));
  }
}

TEST(Saving, ARequestThatFailsIsTracedAndShowsNoDialog) {
  auto h = editing(1080, 1920, &panels::warrior());
  ASSERT_TRUE(h);
  h->permission.mode = rt::ScriptedPermission::Mode::Error;
  save(*h);
  EXPECT_EQ(count_lines(*h, "request error..."), 1u);
  EXPECT_FALSE(clip(*h, "Settingboxes.dialogBox").visible());
  clip(*h, "Settingboxes.dialogBox").set_visible(true);
  rt::dispatch_event(clip(*h, "Settingboxes.dialogBox.okaybtn"), "press");
  EXPECT_EQ(count_lines(*h, "request error..."), 2u);
  EXPECT_FALSE(clip(*h, "Settingboxes.dialogBox").visible());
  h->advance(0);
  EXPECT_TRUE(h->photos.pictures.empty());
}

// A rig that reaches far to the right and down: one thin line from its origin to (1e7, 1e7). Down
// too, as the narrow layouts give only the window's strip of a rig wider than the window.
void reach_far(drive::Harness& h, bool on) {
  rt::Clip& rig = clip(h, "WarriorCharacter");
  if (on) {
    rt::Shape line;
    line.path = {rt::kMove, 0, 10, rt::kLine, 1e7f, 1e7f};
    line.has_stroke = true;
    line.bounds = rt::shape_bounds(line);
    rig.own_shapes().push_back(line);
  } else {
    rig.own_shapes().pop_back();
  }
  rig.touch_shapes();
}

struct Failing {
  const char* name;
  void (*arrange)(drive::Harness&);
  const char* trace;
};
const Failing kFailing[] = {
    {"a library that takes no pictures", [](drive::Harness& h) { h.photos.takes = false; }, "not supported."},
    {"a library that refuses the picture", [](drive::Harness& h) { h.photos.fail_adds = true; }, "save failed."},
    {"a rig smaller than a pixel", [](drive::Harness& h) { clip(h, "WarriorCharacter").set_scale(0.0001); },
     "save failed."},
    {"a picture larger than a save makes", [](drive::Harness& h) { reach_far(h, true); }, "save failed."},
};

TEST(Saving, NoPictureMeansNoCheckMarkAndTheScreenAsBefore) {
  for (const Failing& f : kFailing) {
    for (auto [W, H] : {std::pair{1080, 1920}, {1920, 1080}}) {
      SCOPED_TRACE(testing::Message() << f.name << ", " << W << " x " << H);
      auto h = editing(W, H, &panels::warrior());
      ASSERT_TRUE(h);
      f.arrange(*h);
      save(*h);
      EXPECT_EQ(count_lines(*h, f.trace), 1u);
      EXPECT_TRUE(h->photos.pictures.empty() || h->photos.fail_adds);
      EXPECT_FALSE(clip(*h, "Panels3.checkMark").visible());
      EXPECT_FALSE(clip(*h, "Panels3landscape.checkMarklandscape").visible());
      EXPECT_FALSE(clip(*h, "WarriorCharacter.WarriorWatermark").visible());
      EXPECT_EQ(clip(*h, "Panels1").visible(), !wide(W, H));
      EXPECT_EQ(clip(*h, "Panels3").visible(), !wide(W, H));
    }
  }
}

// A save refused for its size is refused before anything is drawn, and the app goes on.
TEST(Saving, AfterAPictureTooLargeTheNextSaveWorks) {
  for (auto [W, H] : {std::pair{1920, 1080}, {1080, 1920}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = editing(W, H, &panels::warrior());
    ASSERT_TRUE(h);
    reach_far(*h, true);
    save(*h);
    reach_far(*h, false);
    save(*h);
    EXPECT_EQ(count_lines(*h, "save failed."), 1u);
    ASSERT_EQ(h->photos.pictures.size(), 1u);
    EXPECT_EQ(h->photos.pictures[0].width, static_cast<int>(clip(*h, "WarriorCharacter").width()));
  }
}

// Every window the app or the driver takes can save, the largest too: the picture is the rig's
// rectangle, or the window's strip of a rig wider than the window.
TEST(Saving, EveryWindowWithinTheWindowBoundSaves) {
  for (auto [W, H] : {std::pair{8000, 8100}, {16384, 4096}, {8192, 8192}, {1000, 16384}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = editing(W, H, &panels::warrior());
    ASSERT_TRUE(h);
    rt::Clip& rig = clip(*h, "WarriorCharacter");
    save(*h);
    EXPECT_EQ(count_lines(*h, "save failed."), 0u);
    ASSERT_EQ(h->photos.pictures.size(), 1u);
    EXPECT_EQ(h->photos.pictures[0].width, std::min(W, static_cast<int>(rig.width())));
    EXPECT_EQ(h->photos.pictures[0].height, static_cast<int>(rig.height()));
  }
}

TEST(Saving, ThePortraitCaptureLeavesTheBarsAsItFoundThem) {
  auto h = editing(1080, 1920, &panels::science());
  ASSERT_TRUE(h);
  clip(*h, "Panels1").set_visible(false);
  save(*h);
  EXPECT_EQ(h->photos.pictures.size(), 1u);
  EXPECT_FALSE(clip(*h, "Panels1").visible());
  EXPECT_TRUE(clip(*h, "Panels3").visible());
}

TEST(Saving, WithNoRigVisibleNothingIsCaptured) {
  for (auto [W, H] : {std::pair{1080, 1920}, {1920, 1080}}) {
    auto h = editing(W, H, nullptr);
    ASSERT_TRUE(h);
    save(*h);
    EXPECT_TRUE(h->photos.pictures.empty());
    EXPECT_EQ(clip(*h, "Panels1").visible(), !wide(W, H));
    EXPECT_EQ(clip(*h, "Panels3").visible(), !wide(W, H));
  }
}

// While zoomed the save buttons give way to their disabled twins: a grey face with no pressed
// look that a tap lands on and that does nothing.
TEST(Toolbars, TheDisabledSaveTwinsShowNoPressedLookAndDoNothing) {
  for (auto [W, H, twin] : {std::tuple{1080, 1920, "Panels3.Savepicbuttonfalse"},
                            std::tuple{1920, 1080, "Panels3landscape.Savepicbuttonlandscapefalse"}}) {
    SCOPED_TRACE(twin);
    auto h = boot(W, H);
    ASSERT_TRUE(h);
    h->advance(200);
    layout_fixture::show_only(*h, &panels::warrior());
    rt::dispatch_click(clip(*h, W > H ? "Panels3landscape.zoombuttonlandscape" : "Panels3.zoombutton"));
    ASSERT_TRUE(clip(*h, twin).visible());
    EXPECT_FALSE(clip(*h, twin).is_button());
    EXPECT_EQ(clip(*h, twin).total_frames(), 1);
    const size_t sounds = h->sound.events.size(), lines = h->log.lines.size();
    EXPECT_EQ(h->tap(twin, true), "");
    EXPECT_EQ(h->tap(twin), "");
    h->advance(0);
    EXPECT_TRUE(h->permission.requests.empty());
    EXPECT_TRUE(h->photos.pictures.empty());
    EXPECT_EQ(h->sound.events.size(), sounds);
    EXPECT_EQ(h->log.lines.size(), lines);
    EXPECT_EQ(h->num("zoomstate"), 2);
  }
}

}  // namespace

// A window taller or wider than the screen drawing can hold: the shot comes back empty, and
// an all-white picture must not be saved in its place.
TEST(Saving, AScreenThatCannotBeDrawnSavesNothing) {
  for (auto [W, H] : {std::pair{100, 40000}, {40000, 100}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = editing(W, H, &panels::warrior());
    ASSERT_TRUE(h);
    h->resize(W, H);
    save(*h);
    EXPECT_TRUE(h->photos.pictures.empty());
    EXPECT_EQ(count_lines(*h, "save failed."), 1u);
    EXPECT_FALSE(clip(*h, "Panels3.checkMark").visible());
    EXPECT_FALSE(clip(*h, "Panels3landscape.checkMarklandscape").visible());
    EXPECT_FALSE(clip(*h, "WarriorCharacter.WarriorWatermark").visible());
    EXPECT_EQ(clip(*h, "Panels3").visible(), !wide(W, H));
  }
}

// The window can turn while the permission question is open: the picture is then taken as the
// screen stands when the grant comes, with the narrow layout's bars out of it, and the check
// mark plays on the toolbar now shown.
TEST(Saving, AGrantAfterTheWindowTurnedTakesTheScreenAsItNowStands) {
  const struct {
    std::pair<int, int> asked, answered;
  } turns[] = {{{1920, 1080}, {1080, 1920}}, {{1080, 1920}, {1920, 1080}}, {{1536, 2048}, {1080, 1920}}};
  for (const auto& turn : turns) {
    const auto [W, H] = turn.answered;
    SCOPED_TRACE(testing::Message() << turn.asked.first << " x " << turn.asked.second << " then " << W << " x " << H);
    auto h = editing(turn.asked.first, turn.asked.second, &panels::warrior());
    ASSERT_TRUE(h);
    rt::dispatch_click(clip(*h, wide(turn.asked.first, turn.asked.second) ? "Panels3landscape.Savepicbuttonlandscape"
                                                                          : "Panels3.Savepicbutton"));
    h->resize(W, H);
    const bool landscape = wide(W, H);
    rt::Clip& rig = clip(*h, "WarriorCharacter");
    const rt::Image screen = expected_screen(*h, "WarriorCharacter.WarriorWatermark",
                                             landscape ? std::vector<const char*>{} : std::vector<const char*>{"Panels1", "Panels3"});
    h->advance(0);
    ASSERT_EQ(h->photos.pictures.size(), 1u);
    const rt::Image& pic = h->photos.pictures[0];
    EXPECT_EQ(pic.width, static_cast<int>(rig.width()));
    EXPECT_EQ(pic.height, static_cast<int>(rig.height()));
    EXPECT_TRUE(pic.pixels == screen.crop(static_cast<int>(std::floor(rig.x())), 0, pic.width, pic.height).pixels);
    EXPECT_TRUE(clip(*h, landscape ? "Panels3landscape.checkMarklandscape" : "Panels3.checkMark").visible());
    EXPECT_FALSE(clip(*h, landscape ? "Panels3.checkMark" : "Panels3landscape.checkMarklandscape").visible());
    EXPECT_EQ(clip(*h, "Panels1").visible(), !landscape);
    EXPECT_EQ(clip(*h, "Panels3").visible(), !landscape);
    EXPECT_EQ(clip(*h, "Panels1landscape").visible(), landscape);
  }
}
