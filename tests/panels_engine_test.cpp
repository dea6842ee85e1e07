/*
 * Builds a small artwork in memory, installs the panel of a made-up character on it and checks
 * what clicks do to the rig, the strip, the colour clip and the recorded sounds. The tables at the
 * top describe the pages and slots, and World turns them into clips, a stage and a context. Each
 * engine test makes its own World, clicks through World::click and reads slots by their path from
 * the rig. The tables and the symbols World builds have to agree on names and frame counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/context.h"
#include "artwork/artwork.h"
#include "panels/common/engine.h"
#include "panels/common/page_scripts.h"
#include "runtime/doubles.h"
#include "runtime/stage.h"

// The engine on a made-up character with what the Warrior's panel does not use: from-none
// buttons, a roll with a size per slot, a silent button, slots inside a group clip and a
// two-frame strip whose buttons share their names' slot with the rig.
namespace {

using namespace panels;

// Paths start at the rig and use a dot to step into a group, here the two arms inside TestBody.
// This stands before kPages because the initialiser of kPages reads it, and objects in one file
// are built in the order they are declared.
const std::vector<SlotPath> kArms = {"TestBody.TestArm1", "TestBody.TestArm2"};

// A page number is also the frame of the panel clip that shows it. The target is the frame
// Panels2color goes to, so entering page 2 puts that clip on frame 5.
const std::vector<Page> kPages = {
    {.page = 1,
     .target = 3,
     .buttons =
         {
             from_none("TestHatbutton1", 4, "TestHat"),
             from_none("TestHatbutton2", 5, "TestHat"),
             roll_each("TestCat1random1", {5, 3}, {"TestHat", "TestBody.TestArm1"}),
             set("TestArmbutton2", 2, kArms),
             silent(set("TestArmbutton3", 3, kArms)),
             swap("TestArmswap", {{"TestBody.TestArm1", "TestBody.TestArm2"}}),
             strip_toggle("TestStripbutton", "TestStrip"),
         }},
    {.page = 2,
     .target = 5,
     .shows_gotocolors = false,
     .buttons = {set("TestArmbutton4", 4, kArms)},
     .strips = {{.name = "TestStrip",
                 .frame1 = {set("TestHat", 2, {"TestHat"})},
                 .frame2 = {set("TestStripbutton2", 3, {"TestHat"})}}}},
};
// The frame counts match the clips World places: slot6 for the hat and slot5 for both arms.
const std::vector<Slot> kSlots = {
    {.path = "TestHat", .part = "bonus", .frames = 6},
    {.path = "TestBody", .part = "skin", .meaning = Frames::Never},
    {.path = "TestBody.TestArm1", .part = "arm", .frames = 5},
    {.path = "TestBody.TestArm2", .part = "arm", .layer = 2, .frames = 5},
};
const Character kTest{"Test", "TestCharacter", "Testpanels2", &kPages, &kSlots};

// Entry f of items fills frame f + 1, and frames without an entry stay empty. items must not be
// longer than frames, since the loop writes s.frames[f] without a check.
rt::SymbolDef clip(std::string name, int frames, std::vector<std::vector<rt::Placement>> items = {}) {
  rt::SymbolDef s;
  s.name = std::move(name);
  s.frames.resize(frames);
  for (size_t f = 0; f < items.size(); ++f) s.frames[f].items = std::move(items[f]);
  return s;
}
rt::SymbolDef button(std::string name) {
  rt::SymbolDef s = clip(std::move(name), 4);
  s.kind = rt::SymbolDef::Kind::Button;
  return s;
}
rt::Placement at(std::string name, std::string symbol) { return {.name = std::move(name), .symbol = std::move(symbol)}; }

// Member order matters. Members are destroyed in reverse, so the context goes first, then the
// stage, and only then the sound and random doubles whose addresses the stage was given.
struct World {
  rt::ArtworkDef art;
  rt::RecordingSound sound;
  rt::ScriptedRandom random;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<app::AppContext> ctx;

  explicit World(int width = 1080) {
    // Every button placed below needs a symbol from this list. Page 1 takes its placements from
    // kPages, so a button added there must be named here too.
    std::vector<std::string> buttons = {"TestHatbutton1", "TestHatbutton2", "TestCat1random1", "TestArmbutton2",
                                        "TestArmbutton3", "TestArmswap",    "TestStripbutton", "TestArmbutton4",
                                        "TestHat",        "TestStripbutton2", "Gotocolors"};
    for (const auto& b : buttons) art.symbols.push_back(button(b));
    std::vector<rt::Placement> page1;
    for (const auto& b : kPages[0].buttons) page1.push_back(at(std::string(b.name), std::string(b.name)));
    // The strip's first frame holds a button called TestHat, the same name as a slot of the rig,
    // to catch a lookup that starts from the wrong parent.
    art.symbols.push_back(clip("strip", 2, {{at("TestHat", "TestHat")}, {at("TestStripbutton2", "TestStripbutton2")}}));
    art.symbols.push_back(clip("panel", 2, {page1, {at("TestArmbutton4", "TestArmbutton4"), at("TestStrip", "strip")}}));
    art.symbols.push_back(clip("box", 1, {{at("Testpanels2", "panel"), at("Gotocolors", "Gotocolors")}}));
    art.symbols.push_back(clip("colours", 14));
    art.symbols.push_back(clip("slot5", 5));
    art.symbols.push_back(clip("slot6", 6));
    art.symbols.push_back(clip("body", 1, {{at("TestArm1", "slot5"), at("TestArm2", "slot5")}}));
    art.symbols.push_back(clip("rig", 1, {{at("TestHat", "slot6"), at("TestBody", "body")}}));
    art.symbols.push_back(clip("Root", 1,
                               {{at("TestCharacter", "rig"), at("Panels2", "box"), at("Panels2color", "colours")}}));
    art.root = "Root";
    // Indexing comes after the last symbol and the root name are in place, and before the root is
    // instantiated from them.
    art.index();
    rt::Services sv;
    sv.sound = &sound;
    sv.random = &random;
    stage = std::make_unique<rt::Stage>(sv, width, 1000);
    stage->set_root(art::instantiate_root(art));
    ctx = std::make_unique<app::AppContext>(*stage, art);
    // The panel is installed before show_root, so its wiring is in place when the root first
    // appears.
    install_panel(*ctx, kTest);
    stage->show_root();
  }
  rt::Clip& root() { return stage->root(); }
  rt::Clip* panel() { return root().path("Panels2.Testpanels2"); }
  rt::Clip* slot(std::string_view p) { return root().child("TestCharacter")->path(p); }
  // Dispatches straight to the child, with no hit testing, so a button can be clicked whatever is
  // on top of it. A failed ASSERT leaves only this helper, and the calling test carries on.
  void click(std::string_view holder_path, std::string_view button) {
    rt::Clip* holder = root().path(holder_path);
    ASSERT_NE(holder, nullptr) << holder_path;
    ASSERT_NE(holder->child(button), nullptr) << button;
    rt::dispatch_click(*holder->child(button));
  }
  // Counts each event that begins with "play ", whichever sound it names; rfind with position 0 is
  // a prefix test.
  int clicks() const {
    return static_cast<int>(std::count_if(sound.events.begin(), sound.events.end(), [](const std::string& e) { return e.rfind("play ", 0) == 0; }));
  }
};

TEST(PanelRollIndex, IsTheFloorOfUTimesNKeptBelowN) {
  struct Case {
    double u;
    int n, r;
  };
  // For instance 0.1999 x 5 = 0.9995 gives 0 and 0.95 x 12 = 11.4 gives 11. A draw of exactly 1.0
  // would give 3 of 3, one too many, and is held at 2.
  for (const Case& c : std::vector<Case>{{0.0, 5, 0}, {0.1999, 5, 0}, {0.2, 5, 1}, {0.95, 12, 11},
                                         {0.9999999, 3, 2}, {1.0, 3, 2}, {0.5, 1, 0}})
    EXPECT_EQ(roll_index(c.u, c.n), c.r) << c.u << " x " << c.n;
}

// The button asks only whether the slot is on frame 1, not whether it shows the button's own
// variant. The hat goes 1, 4, 1, 5 here, and each of the three taps plays a click.
TEST(PanelEngine, FromNoneGoesBackToOneFromAnyVariant) {
  World w;
  w.click("Panels2.Testpanels2", "TestHatbutton1");
  EXPECT_EQ(w.slot("TestHat")->current_frame(), 4);
  w.click("Panels2.Testpanels2", "TestHatbutton2");  // another variant on: off, not swapped
  EXPECT_EQ(w.slot("TestHat")->current_frame(), 1);
  w.click("Panels2.Testpanels2", "TestHatbutton2");
  EXPECT_EQ(w.slot("TestHat")->current_frame(), 5);
  EXPECT_EQ(w.clicks(), 3);
}

TEST(PanelEngine, RollsEachSlotWithItsOwnSize) {
  World w;
  // One draw for each slot: 0.99 x 5 = 4.95 puts the hat on 4, and 0.99 x 3 = 2.97 puts the first
  // arm on 2. The second arm isn't in the roll and stays on 1.
  w.random.push(0.99);
  w.random.push(0.99);
  w.click("Panels2.Testpanels2", "TestCat1random1");
  EXPECT_EQ(w.slot("TestHat")->current_frame(), 4);
  EXPECT_EQ(w.slot("TestBody.TestArm1")->current_frame(), 2);
  EXPECT_EQ(w.slot("TestBody.TestArm2")->current_frame(), 1);
}

TEST(PanelEngine, ReachesAndSwapsSlotsInsideAGroup) {
  World w;
  w.click("Panels2.Testpanels2", "TestArmbutton2");
  EXPECT_EQ(w.slot("TestBody.TestArm1")->current_frame(), 2);
  EXPECT_EQ(w.slot("TestBody.TestArm2")->current_frame(), 2);
  // Depths count within the parent, so they are asked of the group and not of the rig. The arms
  // start at 0 and 1.
  rt::Clip* body = w.slot("TestBody");
  w.click("Panels2.Testpanels2", "TestArmswap");
  EXPECT_EQ(body->depth_of(w.slot("TestBody.TestArm1")), 1);
  EXPECT_EQ(body->depth_of(w.slot("TestBody.TestArm2")), 0);
}

TEST(PanelEngine, ASilentButtonActsWithoutAClick) {
  World w;
  w.click("Panels2.Testpanels2", "TestArmbutton3");
  EXPECT_EQ(w.slot("TestBody.TestArm2")->current_frame(), 3);
  EXPECT_EQ(w.clicks(), 0);
}

TEST(PanelEngine, AStripFlipsSilentlyAndEachFrameWiresItsOwnButtons) {
  World w;
  w.panel()->goto_and_stop(2);
  EXPECT_EQ(w.root().child("Panels2color")->current_frame(), 5);
  rt::Clip* strip = w.root().path("Panels2.Testpanels2.TestStrip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->current_frame(), 1);
  // The strip's button is named like a rig slot; only the strip's own child is wired.
  w.click("Panels2.Testpanels2.TestStrip", "TestHat");
  EXPECT_EQ(w.slot("TestHat")->current_frame(), 2);
  EXPECT_FALSE(w.slot("TestHat")->events().has_any("click"));
  EXPECT_FALSE(strip->child("TestStripbutton2")->events().has_any("click"));
  // The toggle sits on page 1 and the strip on page 2, so the flip has to reach a strip whose page
  // isn't showing.
  w.panel()->goto_and_stop(1);
  w.click("Panels2.Testpanels2", "TestStripbutton");
  EXPECT_EQ(strip->current_frame(), 2);
  w.click("Panels2.Testpanels2.TestStrip", "TestStripbutton2");
  EXPECT_EQ(w.slot("TestHat")->current_frame(), 3);
  w.click("Panels2.Testpanels2", "TestStripbutton");
  EXPECT_EQ(strip->current_frame(), 1);
  EXPECT_EQ(w.clicks(), 2);  // the two strip buttons; the toggle plays none
  // Going back to a frame must not add a second handler, or one tap would act and click twice.
  for (int f : {2, 1, 2, 1}) strip->goto_and_stop(f);
  EXPECT_EQ(strip->child("TestHat")->events().count("click"), 1u);
  EXPECT_EQ(strip->child("TestStripbutton2")->events().count("click"), 1u);
}

TEST(PanelEngine, APageMayLeaveGotocolorsAlone) {
  World w;
  rt::Clip* go = w.root().path("Panels2.Gotocolors");
  // Hidden by hand first, so that a page 2 which showed it would be noticed. Page 1 doesn't set
  // shows_gotocolors and shows it again.
  go->set_visible(false);
  w.panel()->goto_and_stop(2);
  EXPECT_FALSE(go->visible());
  w.panel()->goto_and_stop(1);
  EXPECT_TRUE(go->visible());
}

}  // namespace
