// An artwork that lacks one of the root's clips, or one of the overlay boxes, loads and runs:
// each step that needs the missing clip is left out, and nothing else breaks.
#include <string>
#include <vector>

#include "colour/panel.h"
#include "drive/protocol.h"
#include "shell_fixture.h"

namespace {

struct LeftOut {
  const char* holder;  // the symbol whose first frame places it
  const char* name;
};
// Every clip the root places, and every box the overlay holder places.
const LeftOut kLeftOut[] = {
    {"Root", "WarriorCharacter"}, {"Root", "EmpressCharacter"}, {"Root", "NobleCharacter"},
    {"Root", "ScienceCharacter"}, {"Root", "CatCharacter"}, {"Root", "AssassinCharacter"},
    {"Root", "Panels2"}, {"Root", "Panels2color"}, {"Root", "Panels1"},
    {"Root", "Panels1landscape"}, {"Root", "Panels3"}, {"Root", "Panels3landscape"},
    {"Root", "titleBG"}, {"Root", "titletext"}, {"Root", "Playgame1"},
    {"Root", "Playgame2"}, {"Root", "Playgame3"}, {"Root", "Playgame4"},
    {"Root", "Playgame5"}, {"Root", "Playgame6"}, {"Root", "Linkbutton2"},
    {"Root", "privacyPolicyInGame_Btn"}, {"Root", "Settingboxes"}, {"Settingboxes", "Settingbox"},
    {"Settingboxes", "areyousurebox"}, {"Settingboxes", "dialogBox"}, {"Settingboxes", "GDPR_Menu"},
};

void PrintTo(const LeftOut& gone, std::ostream* os) { *os << gone.holder << " without " << gone.name; }

const rt::ArtworkDef& shipped() {
  auto art = drive::Harness::artwork(drive::Harness::default_artwork_path());
  EXPECT_TRUE(art.ok()) << art.error;
  return **art.value;
}

std::shared_ptr<const rt::ArtworkDef> without(const LeftOut& gone) {
  auto art = std::make_shared<rt::ArtworkDef>(shipped());
  for (rt::SymbolDef& s : art->symbols)
    if (s.name == gone.holder)
      std::erase_if(s.frames[0].items, [&](const rt::Placement& p) { return p.name == gone.name; });
  art->index();  // the copy's lookup still points into the shipped artwork
  return art;
}

// Every toolbar, panel and overlay action, by code-made clicks, so that a control covered or
// hidden in this layout still runs; a character is chosen first by a user's tap.
const char* const kSession[] = {
    "tap Playgame1",
    "click Playgame3",
    "click Playgame5",
    "click Playgame1",
    "click Panels1.Panelsbutton2",
    "click Panels1landscape.Panelsbuttonlandscape3",
    "click Panels2.Nextbutton",
    "click Panels2.Previousbutton",
    "click Panels1.Panelsbutton5",
    "click Panels2.Nextbutton",
    "click Panels2.Gotocolors",
    "click Panels2color.Colorbutton2",
    "click SWATCH",
    "click Panels2color.Randomcolor1",
    "click Panels2color.Randomcolor2",
    "click Panels2color.Gotoitems",
    "click Panels3.zoombutton",
    "click Panels3landscape.zoombuttonlandscape",
    "click Panels3.Clearbutton",
    "click Settingboxes.areyousurebox.areyousureboxno",
    "click Panels3landscape.Randomitembuttonlandscape",
    "click Settingboxes.areyousurebox.dontshowagain",
    "click Settingboxes.areyousurebox.areyousureboxyes",
    "click Panels3.Randomcolorbutton",
    "click Panels3landscape.Clearbuttonlandscape",
    "click Panels3.Randomitembutton",
    "click Panels3landscape.Randomcolorbuttonlandscape",
    "permission refuse",
    "click Panels3.Savepicbutton",
    "click Panels3landscape.Savepicbuttonlandscape",
    "advance 100",
    "permission grant",
    "press Settingboxes.dialogBox.okaybtn",
    "advance 600",
    "click Panels3.Settingbutton",
    "click Settingboxes.Settingbox.Togglemusic",
    "click Settingboxes.Settingbox.Togglesound",
    "click Settingboxes.Settingbox.creditsbutton4",
    "click Settingboxes.Settingbox.closesettings",
    "click Panels3landscape.Settingbuttonlandscape",
    "click Settingboxes.Settingbox.Homebutton",
    "click privacyPolicyInGame_Btn",
    "click Settingboxes.GDPR_Menu.optIn_Btn",
    "click Settingboxes.GDPR_Menu.privacyPolicy_Btn",
    "click Settingboxes.GDPR_Menu.optOut_Btn",
    "click Linkbutton2",
    "deactivate",
    "activate",
    "click Playgame6",
    "consent required",
    "advance 500",
    "click Settingboxes.Settingbox.Exitgamebutton",
};

TEST(ShellMissingClip, TheTableLeavesOutEachOfTheClipsTheArtworkPlaces) {
  std::vector<std::pair<std::string, std::string>> placed, listed;
  for (const char* holder : {"Root", "Settingboxes"})
    for (const rt::Placement& p : shipped().find(holder)->frames[0].items) placed.emplace_back(holder, p.name);
  for (const LeftOut& gone : kLeftOut) listed.emplace_back(gone.holder, gone.name);
  EXPECT_EQ(listed, placed);
}

class WithoutOneClip : public testing::TestWithParam<LeftOut> {};

TEST_P(WithoutOneClip, EveryToolbarPanelAndOverlayActionRuns) {
  auto h = shell_test::boot({.artwork_def = without(GetParam()), .scripted_service = true});
  ASSERT_TRUE(h);
  drive::Protocol driver(*h);
  for (auto [w, wh] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << wh);
    driver.run("size " + std::to_string(w) + " " + std::to_string(wh));
    driver.run("advance 300");
    for (std::string line : kSession) {
      if (line == "click SWATCH") {
        auto* grid = colour::palette_grid(h->app().context(), "Color2colors");
        if (!grid || grid->buttons().size() <= 3) continue;
        line = "click " + h->path_of(grid->buttons()[3]);
      }
      // Only what is not there, or not on screen, may be refused.
      for (const std::string& answer : driver.run(line))
        EXPECT_TRUE(answer.ends_with(": absent") || answer.rfind("error: tap", 0) == 0 || answer.rfind("error: press", 0) == 0)
            << line << ": " << answer;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachClip, WithoutOneClip, testing::ValuesIn(kLeftOut),
                         [](const testing::TestParamInfo<LeftOut>& info) { return std::string(info.param.name); });

}  // namespace
