/*
 * The tests boot the whole shell in a harness, press its buttons by clip path and compare what
 * follows with the recorded sounds, opened pages, log lines, shared members and clip states.
 * Sounds are checked as an ordered list of text events in which every play takes the next channel
 * number, so an expected number depends on all plays since boot. A test notes the length of that
 * list, acts, and reads only the events added after it. Most tests boot their own harness, while
 * the toggle tests share a fixture that has already made the first choice. The link tests also
 * call the settings parser and the address builder directly, without a harness.
 */
#include <functional>

#include "desktop/settings.h"
#include "shell/links.h"
#include "shell_fixture.h"

namespace {

using shell_test::boot;
using shell_test::sounds_since;

// Both toggles show frame 1 when on and frame 2 when off, the same numbers their state members
// hold.
constexpr const char* kTogglemusic = "Settingboxes.Settingbox.Togglemusic";
constexpr const char* kTogglesound = "Settingboxes.Settingbox.Togglesound";

// State 2 is off for both toggles. The click and the music are still played once at boot, which is
// why the channels of later plays start at #3.
TEST(ShellStartup, SetsTheSharedStateAndStartsBothSoundsMuted) {
  auto h = boot();
  ASSERT_TRUE(h);
  const std::pair<const char*, double> members[] = {
      {"Togglemusicstate", 2}, {"Togglesoundstate", 2}, {"Gamestarted", 1}, {"stmusic", 0},
      {"st", 0},               {"cdDec", 1},            {"ts", 2},          {"cds", 2},
  };
  for (auto [name, value] : members) EXPECT_EQ(h->num(name), value) << name;
  // The member is looked up before it is formatted, since the lookup can give null. A missing
  // member then reads "none" and fails the comparison instead of being dereferenced.
  EXPECT_EQ(h->member("startAds") ? rt::format_value(*h->member("startAds")) : "none", "false");
  EXPECT_EQ(h->member("GDPRRequired") ? rt::format_value(*h->member("GDPRRequired")) : "none", "false");
  // Each play gets its volume before anything else happens, so nothing is ever heard.
  EXPECT_EQ(h->sound.events, (std::vector<std::string>{"play _1Mainbuttons #1", "volume #1 0",
                                                       "play _2Crusade_HeavyIndustry #2", "volume #2 0"}));
}

TEST(ShellStartup, HidesTheOverlaysColourPanelAndWatermarksAndLeavesTheTitleUp) {
  auto h = boot();
  ASSERT_TRUE(h);
  for (const char* path :
       {"Settingboxes.GDPR_Menu", "Settingboxes.Settingbox", "Settingboxes.areyousurebox", "Settingboxes.dialogBox",
        "Panels3.checkMark", "Panels3landscape.checkMarklandscape", "Panels3.Savepicbuttonfalse",
        "Panels3landscape.Savepicbuttonlandscapefalse", "Panels2color", "WarriorCharacter.WarriorWatermark",
        "EmpressCharacter.EmpressWatermark", "NobleCharacter.NobleWatermark", "ScienceCharacter.ScienceWatermark",
        "CatCharacter.CatWatermark", "AssassinCharacter.AssassinWatermark"}) {
    // The lookup comes first and is fatal, so a misspelt path ends the test here and can't pass
    // for a hidden clip.
    ASSERT_NE(h->find(path), nullptr) << path;
    EXPECT_FALSE(h->visible(path)) << path;
  }
  for (const char* path : shell_test::kTitleItems) EXPECT_TRUE(h->visible(path)) << path;
  EXPECT_TRUE(h->visible("privacyPolicyInGame_Btn"));
}

// Every slot below a rig keeps the identity colour but its eyebrow.
TEST(ShellStartup, ColoursTheSixEyebrowsAndNothingElse) {
  auto h = boot();
  ASSERT_TRUE(h);
  // The first four numbers multiply the channels and the last four are added to them, so a full
  // 255 in red, green or blue comes out as 255 - 245 = 10, nearly black. Alpha is left as it is.
  const rt::ColourTransform eyebrow{1, 1, 1, 1, -245, -245, -245, 0};
  const std::pair<const char*, const char*> rigs[] = {
      {"WarriorCharacter", "WarriorEyebrow"}, {"EmpressCharacter", "EmpressEyebrow"},
      {"NobleCharacter", "NobleEyebrow"},     {"ScienceCharacter", "ScienceEyebrow"},
      {"CatCharacter", "CatEyebrow"},         {"AssassinCharacter", "AssassinEyebrow"},
  };
  for (auto [rig, brow] : rigs) {
    rt::Clip* r = h->find(rig);
    ASSERT_NE(r, nullptr) << rig;
    ASSERT_NE(r->child(brow), nullptr) << brow;
    EXPECT_EQ(r->child(brow)->colour(), eyebrow) << brow;
    // The rig itself has to be checked apart from the walk below, which looks only at children.
    EXPECT_TRUE(r->colour().is_identity()) << rig;
    // The walk calls itself, so it needs a named type: a lambda held in `auto` can't refer to
    // itself in its own body. It captures by reference and is used only within this pass of the
    // loop.
    std::function<void(const rt::Clip&)> walk = [&](const rt::Clip& c) {
      for (const auto& k : c.children()) {
        if (k->name() != brow) {
          EXPECT_TRUE(k->colour().is_identity()) << h->path_of(k.get());
        }
        // The descent is outside the name check, so clips inside the eyebrow are visited too and
        // must keep the identity colour themselves.
        walk(*k);
      }
    };
    walk(*r);
  }
}

// An activation sets both channels to their stored volumes. Before the first choice these are 0,
// so regaining focus must not make the muted boot sounds audible.
TEST(ShellStartup, AnActivationBeforeTheFirstChoiceShowsBothOffLooksAndStaysSilent) {
  auto h = boot();
  ASSERT_TRUE(h);
  // The four boot events are already in the list, so its length is taken here to leave them out of
  // the comparison.
  const size_t from = h->sound.events.size();
  h->stage().activate();
  EXPECT_EQ(h->frame_of(kTogglemusic), 2);
  EXPECT_EQ(h->frame_of(kTogglesound), 2);
  EXPECT_EQ(sounds_since(*h, from), (std::vector<std::string>{"volume #1 0", "volume #2 0"}));
  EXPECT_EQ(h->num("stmusic"), 0);
  EXPECT_EQ(h->num("st"), 0);
}

// After the first choice: music on channel #3, the first audible click on #4.
struct ShellSoundToggles : ::testing::Test {
  // The order of these steps fixes the channel numbers in the tests below: boot takes #1 and #2,
  // the first choice #3 and #4, the settings button #5. A test's first click is therefore #6, and
  // another sound added here would shift every expected number. A fatal failure here keeps the
  // test body from running.
  void SetUp() override {
    h = boot();
    ASSERT_TRUE(h);
    ASSERT_EQ(h->tap("Playgame1"), "");
    ASSERT_TRUE(h->click("Panels3.Settingbutton"));
    ASSERT_TRUE(h->visible("Settingboxes.Settingbox"));
  }
  // Returns only the events this tap caused. The check inside isn't fatal because a fatal one can
  // be used only in a function that returns void.
  std::vector<std::string> tap(const char* path) {
    const size_t from = h->sound.events.size();
    EXPECT_EQ(h->tap(path), "") << path;
    return sounds_since(*h, from);
  }
  std::unique_ptr<drive::Harness> h;
};

// The four taps go through each toggle being off while the other is on or off, and each builds on
// the state the last one left, so they can't be reordered.
TEST_F(ShellSoundToggles, TheMusicToggleAlwaysClicksAndTheSoundToggleOnlyWhenSwitchingOn) {
  // Channel #5 is the settings button's click.
  EXPECT_EQ(tap(kTogglemusic), (std::vector<std::string>{"volume #3 0", "play _1Mainbuttons #6", "volume #6 0.7"}));
  EXPECT_EQ(h->num("Togglemusicstate"), 2);
  EXPECT_EQ(h->frame_of(kTogglemusic), 2);

  // Switching the sound off mutes the latest click channel, #6, and starts no new one. That is why
  // the next click is #7.
  EXPECT_EQ(tap(kTogglesound), (std::vector<std::string>{"volume #6 0"}));
  EXPECT_EQ(h->num("Togglesoundstate"), 2);
  EXPECT_EQ(h->frame_of(kTogglesound), 2);

  // With the sound off the music toggle's click plays at volume 0.
  EXPECT_EQ(tap(kTogglemusic), (std::vector<std::string>{"volume #3 0.7", "play _1Mainbuttons #7", "volume #7 0"}));
  EXPECT_EQ(h->num("Togglemusicstate"), 1);
  EXPECT_EQ(h->frame_of(kTogglemusic), 1);

  // The latest click channel gets its volume back before the new click plays, so #7 is raised to
  // 0.7 first and #8 follows.
  EXPECT_EQ(tap(kTogglesound), (std::vector<std::string>{"volume #7 0.7", "play _1Mainbuttons #8", "volume #8 0.7"}));
  EXPECT_EQ(h->num("Togglesoundstate"), 1);
  EXPECT_EQ(h->frame_of(kTogglesound), 1);
  // The music started on #3 at the first choice. The toggles change only that channel's volume, so
  // its play event still occurs once and the last event belongs to a click.
  EXPECT_EQ(shell_test::count(h->sound.events, "play _2Crusade_HeavyIndustry #3"), 1u);
  EXPECT_EQ(h->sound.events.back(), "volume #8 0.7") << "no toggle starts or stops the music";
}

// Only the latest click channel and the music channel are touched, the click channel first. The
// music is switched off beforehand so that the two channels must come back differently.
TEST_F(ShellSoundToggles, DeactivationMutesTheLatestChannelsAndActivationRestoresWhatIsOn) {
  tap(kTogglemusic);  // music off; its click on #6
  const size_t start = h->sound.events.size();
  size_t from = start;
  h->stage().deactivate();
  // Both channels are set to 0, even #3, which the toggle had already muted. The state members
  // stay as they were, and activation relies on them to know what to restore.
  EXPECT_EQ(sounds_since(*h, from), (std::vector<std::string>{"volume #6 0", "volume #3 0"}));
  EXPECT_EQ(h->num("Togglemusicstate"), 2);
  EXPECT_EQ(h->num("Togglesoundstate"), 1);
  EXPECT_EQ(h->frame_of(kTogglesound), 1) << "the toggles keep their look while inactive";

  from = h->sound.events.size();
  h->stage().activate();
  // The sound is on, so #6 returns to 0.7. The music is off, so #3 is set to 0 again.
  EXPECT_EQ(sounds_since(*h, from), (std::vector<std::string>{"volume #6 0.7", "volume #3 0"}));
  EXPECT_EQ(h->frame_of(kTogglesound), 1);
  EXPECT_EQ(h->frame_of(kTogglemusic), 2);
  // This takes in the events of both the deactivation and the activation. Channel #4 carries the
  // first choice's click, which is no longer the latest one, so neither step may name it.
  const auto since_start = sounds_since(*h, start);
  EXPECT_EQ(std::count_if(since_start.begin(), since_start.end(), [](const std::string& e) { return e.find("#4") != std::string::npos; }), 0)
      << "an earlier click finishes at its own volume";
}

TEST_F(ShellSoundToggles, SwitchingTheMusicOnAfterHomePlaysNothingUntilTheNextChoice) {
  tap(kTogglemusic);  // off
  ASSERT_EQ(h->tap("Settingboxes.Settingbox.Homebutton"), "");
  ASSERT_TRUE(h->click("Panels3.Settingbutton"));
  // Home has stopped the music, so this tap may set volumes and play its click but must not start
  // the tune, whose events begin with "play _2".
  std::vector<std::string> on = tap(kTogglemusic);
  for (const auto& e : on) EXPECT_EQ(e.find("play _2"), std::string::npos) << e;
  h->click("Settingboxes.Settingbox.closesettings");
  const size_t from = h->sound.events.size();
  ASSERT_EQ(h->tap("Playgame2"), "");
  std::vector<std::string> choice = sounds_since(*h, from);
  // A later choice adds a play and its volume and no click. The test for a prefix leaves the
  // channel number open, as it depends on how many clicks came before.
  ASSERT_EQ(choice.size(), 2u);
  EXPECT_EQ(choice[0].rfind("play _2Crusade_HeavyIndustry #", 0), 0u);
}

TEST(ShellSettings, TheSettingsButtonsFlipTheBoxAndCloseHidesIt) {
  auto h = boot();
  ASSERT_TRUE(h);
  // The steps run on one harness and depend on their order. Both settings buttons flip the same
  // box, so the landscape one hides what the other has just shown and its second click shows it
  // again. The close button then hides it.
  const std::pair<const char*, bool> steps[] = {
      {"Panels3.Settingbutton", true},
      {"Panels3landscape.Settingbuttonlandscape", false},
      {"Panels3landscape.Settingbuttonlandscape", true},
      {"Settingboxes.Settingbox.closesettings", false},
  };
  for (auto [button, shown] : steps) {
    const size_t from = h->sound.events.size();
    ASSERT_TRUE(h->click(button)) << button;
    EXPECT_EQ(h->visible("Settingboxes.Settingbox"), shown) << button;
    auto events = sounds_since(*h, from);
    // The two events are the click's play and its volume. No choice has been made yet, so that
    // volume isn't checked here.
    ASSERT_EQ(events.size(), 2u) << button;
    EXPECT_EQ(events[0].rfind("play _1Mainbuttons #", 0), 0u) << button;
  }
}

TEST(ShellSettings, HomeBringsTheTitleBackOverTheUntouchedEdit) {
  auto h = boot();
  ASSERT_TRUE(h);
  ASSERT_EQ(h->tap("Playgame3"), "");
  // Page 4 stands for an edit in progress. It is looked at again after Home and a second choice to
  // show that neither resets it.
  h->find("Panels2.Noblepanels2")->goto_and_stop(4);
  h->click("Panels3.Settingbutton");
  const size_t from = h->sound.events.size();
  ASSERT_EQ(h->tap("Settingboxes.Settingbox.Homebutton"), "");
  EXPECT_FALSE(h->visible("Settingboxes.Settingbox"));
  for (const char* path : shell_test::kTitleItems) EXPECT_TRUE(h->visible(path)) << path;
  EXPECT_TRUE(h->visible("privacyPolicyInGame_Btn"));
  auto events = sounds_since(*h, from);
  // The three events are the play and the volume of Home's click and then the stop of #3, the
  // channel the first choice gave the music.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2], "stop #3") << "the click plays, then the music stops";
  EXPECT_TRUE(h->visible("NobleCharacter"));
  EXPECT_TRUE(h->visible("Panels2.Noblepanels2"));
  // The value stays 2 after Home, so the next choice counts as a later one and doesn't switch the
  // toggles on again.
  EXPECT_EQ(h->num("Gamestarted"), 2);
  EXPECT_EQ(h->num("Togglemusicstate"), 1);

  ASSERT_EQ(h->tap("Playgame3"), "");
  EXPECT_EQ(h->frame_of("Panels2.Noblepanels2"), 4) << "choosing the same character goes on with the edit";
}

TEST(ShellSettings, ExitQuitsAtOnceWithoutAClick) {
  auto h = boot();
  ASSERT_TRUE(h);
  const size_t from = h->sound.events.size();
  // The harness only records the request to quit, so the test can go on to look at the sounds.
  ASSERT_TRUE(h->click("Settingboxes.Settingbox.Exitgamebutton"));
  EXPECT_TRUE(h->control.quit_asked);
  EXPECT_TRUE(sounds_since(*h, from).empty());
}

TEST(ShellSettings, CreditsOpenTheirPagesAndChangeNothingElse) {
  auto h = boot();
  ASSERT_TRUE(h);
  h->click("Panels3.Settingbutton");
  const size_t from = h->sound.events.size();
  // The pages are compared as an ordered list, so the buttons must be tapped in this order.
  for (const char* b : {"creditsbutton3", "creditsbutton4", "creditsbutton5"})
    ASSERT_EQ(h->tap(std::string("Settingboxes.Settingbox.") + b), "") << b;
  EXPECT_EQ(h->browser.urls, (std::vector<std::string>{"https://sounds.example.com/", "https://music.example.com/",
                                                       "https://licences.example.com/licenses/by/3.0/"}));
  EXPECT_TRUE(sounds_since(*h, from).empty());
  EXPECT_TRUE(h->visible("Settingboxes.Settingbox"));
}

// One rule for the start-up check and the link: a host the settings file may name always makes
// "https://HOST/PATH", and one it may not never makes a link.
TEST(ShellLinks, AHostPassesTheStartUpCheckExactlyWhenItMakesALink) {
  // These sit on the length limits of a host name: a label of 63 characters, and a name of 3 × 63
  // + 3 dots + 61 = 253.
  const std::string label63(63, 'a'), name253 = label63 + "." + label63 + "." + label63 + "." + std::string(61, 'b');
  // The pairs lie on both sides of each limit. One more "b" makes the name 254 long while its last
  // label is still only 62, so the total length alone rules it out. Ports run from 1 to 65535, so
  // :0 and :65536 fail.
  const std::pair<std::string, bool> cases[] = {
      {"www.example.com", true},
      {"localhost:8080", true},
      {"UPPER.Example.COM", true},
      {"xn--bcher-kva.example", true},
      {"127.0.0.1", true},
      {label63 + ".example.com", true},
      {name253, true},
      {name253 + ":65535", true},
      {"www.example.com:1", true},
      {"", false},
      {"evil.test/x?y=1", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"user@host.test", false},
      {"two words", false},
      {"a_b.example.com", false},
      {"host.test:", false},
      {"..", false},
      {"a..b", false},
      {"a..b.example.com", false},
      {".example.com", false},
      {"example.com.", false},
      {label63 + "a.example.com", false},
      {name253 + "b", false},
      {"-www.example.com", false},
      {"www-.example.com", false},
      {"www.-example.com", false},
      {"www.example.com:0", false},
      {"www.example.com:65536", false},
      {"www.example.com:99999", false},
      {"www.example.com:123456", false},
      {"www.example.com:80:80", false},
      {"www.example.com:+80", false},
      {":8080", false},
  };
  for (const auto& [host, usable] : cases) {
    // Builds a JSON object that gives all five keys the same host. Once the text is longer than
    // the opening brace a comma goes before the next key. The host is put in unescaped, so a case
    // may not contain a quote or a backslash.
    std::string settings = "{";
    for (const char* key : {"site_host", "privacy_host", "sound_source_host", "music_source_host", "licence_host"})
      settings += std::string(settings.size() > 1 ? "," : "") + "\"" + key + "\":\"" + host + "\"";
    EXPECT_EQ(desktop::parse_settings(settings + "}", "settings.json").error.empty(), usable) << host;
    shell::LinkHosts hosts;
    hosts.site_host = host;
    EXPECT_EQ(shell::link_address(hosts, shell::Link::Site), usable ? "https://" + host + "/" : "") << host;
  }
}

TEST(ShellLinks, TheSiteLinkUsesTheHostSettingAndNothingElseChanges) {
  auto h = boot();
  ASSERT_TRUE(h);
  // The assignment changes the host the running shell uses, so the next tap opens the new address
  // without another boot.
  shell::link_hosts(h->app().context()).site_host = "maker.test";
  const size_t from = h->sound.events.size();
  ASSERT_EQ(h->tap("Linkbutton2"), "");
  EXPECT_EQ(h->browser.urls, std::vector<std::string>{"https://maker.test/"});
  for (const char* path : shell_test::kTitleItems) EXPECT_TRUE(h->visible(path)) << path;
  EXPECT_TRUE(sounds_since(*h, from).empty());

  // A slash can't be part of a host. The tap still succeeds but adds no page, so the list keeps
  // the one entry from before.
  shell::link_hosts(h->app().context()).site_host = "maker.test/../other";
  ASSERT_EQ(h->tap("Linkbutton2"), "");
  EXPECT_EQ(h->browser.urls.size(), 1u) << "an unusable host opens nothing";
}

TEST(ShellLinks, APageTheBrowserCannotOpenIsTracedAndNothingElseChanges) {
  auto h = boot();
  ASSERT_TRUE(h);
  h->browser.fail_opens = true;
  // Clearing the log drops what boot wrote, so the comparison below demands exactly one line: the
  // address and then the browser's reason.
  h->log.lines.clear();
  const size_t from = h->sound.events.size();
  ASSERT_EQ(h->tap("Linkbutton2"), "");
  EXPECT_EQ(h->log.lines, std::vector<std::string>{"link not opened: https://www.example.com/: no browser"});
  EXPECT_TRUE(h->browser.urls.empty());
  for (const char* path : shell_test::kTitleItems) EXPECT_TRUE(h->visible(path)) << path;
  EXPECT_TRUE(sounds_since(*h, from).empty());
}

}  // namespace

namespace {

// Every clip the shell's scripts and handlers name, so a renamed or missing piece of artwork
// fails here rather than being skipped silently.
TEST(ShellStartup, EveryClipTheShellNamesIsInTheArtwork) {
  auto h = shell_test::boot();
  ASSERT_TRUE(h);
  const char* paths[] = {
      "titleBG", "titletext", "Playgame1", "Playgame2", "Playgame3", "Playgame4", "Playgame5", "Playgame6",
      "Linkbutton2", "privacyPolicyInGame_Btn",
      "WarriorCharacter", "EmpressCharacter", "NobleCharacter", "ScienceCharacter", "CatCharacter", "AssassinCharacter",
      "WarriorCharacter.WarriorEyebrow", "EmpressCharacter.EmpressEyebrow", "NobleCharacter.NobleEyebrow",
      "ScienceCharacter.ScienceEyebrow", "CatCharacter.CatEyebrow", "AssassinCharacter.AssassinEyebrow",
      "WarriorCharacter.WarriorWatermark", "EmpressCharacter.EmpressWatermark", "NobleCharacter.NobleWatermark",
      "ScienceCharacter.ScienceWatermark", "CatCharacter.CatWatermark", "AssassinCharacter.AssassinWatermark",
      "Panels2.Warriorpanels2", "Panels2.Empresspanels2", "Panels2.Noblepanels2", "Panels2.Sciencepanels2",
      "Panels2.Catpanels2", "Panels2.Assassinpanels2", "Panels2color",
      "Panels1.Panelsbutton2", "Panels1landscape.Panelsbuttonlandscape2",
      "Panels3.Settingbutton", "Panels3landscape.Settingbuttonlandscape", "Panels3.checkMark",
      "Panels3landscape.checkMarklandscape", "Panels3.Savepicbuttonfalse", "Panels3landscape.Savepicbuttonlandscapefalse",
      "Settingboxes.Settingbox", "Settingboxes.areyousurebox", "Settingboxes.dialogBox", "Settingboxes.GDPR_Menu",
      "Settingboxes.Settingbox.Togglemusic", "Settingboxes.Settingbox.Togglesound", "Settingboxes.Settingbox.Homebutton",
      "Settingboxes.Settingbox.Exitgamebutton", "Settingboxes.Settingbox.closesettings",
      "Settingboxes.Settingbox.creditsbutton3", "Settingboxes.Settingbox.creditsbutton4",
      "Settingboxes.Settingbox.creditsbutton5", "Settingboxes.GDPR_Menu.optIn_Btn", "Settingboxes.GDPR_Menu.optOut_Btn",
      "Settingboxes.GDPR_Menu.privacyPolicy_Btn",
  };
  // The check isn't fatal, so one run lists all the missing clips.
  for (const char* p : paths) EXPECT_NE(h->find(p), nullptr) << p;
  // The toggles need a frame for each look, and the colour panel a page for each set of targets
  // the shell can send it to.
  EXPECT_EQ(h->find("Settingboxes.Settingbox.Togglemusic")->total_frames(), 2);
  EXPECT_EQ(h->find("Settingboxes.Settingbox.Togglesound")->total_frames(), 2);
  EXPECT_EQ(h->find("Panels2color")->total_frames(), 14);
}

}  // namespace
