#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "actions/tables.h"
#include "actions_fixture.h"

namespace {

// A request for frame 0 shows a slot's first frame, the runtime's rule for every clip.
int shown(int asked) { return std::max(asked, 1); }

class RandomItems : public ActionsTest {
 protected:
  void roll_now() {
    h->root().members().set("shownomore2", 2.0);
    ASSERT_TRUE(h->click("Panels3.Randomitembutton"));
  }
  void push(const std::vector<double>& us) {
    for (double u : us) h->random.push(u);
  }
};

struct Landing {
  double u;
  std::vector<const char*> slots;  // one draw for all of them
  int frame;                       // floor(u * N), as asked
};

// The Warrior's 30 draws in order, each with the frame its u asks for.
const std::vector<Landing> kWarrior = {
    {0.95, {"WarriorEffect"}, 9},
    {0.0, {"WarriorBackground4"}, 0},
    {0.5, {"WarriorBackground5"}, 1},
    {0.9, {"WarriorBackground6"}, 2},
    {0.34, {"WarriorBackground7"}, 1},
    {0.1, {"WarriorBackground8"}, 0},
    {0.7, {"WarriorBackground9"}, 2},
    {0.67, {"WarriorBackground10"}, 2},
    {0.2, {"WarriorBackground11"}, 0},
    {0.0, {"WarriorNose"}, 0},
    {0.99, {"WarriorMouth1", "WarriorMouth2"}, 8},
    {0.4, {"WarriorExtra1"}, 1},
    {0.8, {"WarriorExtra2"}, 2},
    {0.0, {"WarriorExtra3"}, 0},
    {0.5, {"WarriorExtra4"}, 1},
    {0.99, {"WarriorExtra5"}, 2},
    {0.3, {"WarriorExtra6"}, 0},
    {0.6, {"WarriorExtra7"}, 1},
    {0.5, {"WarriorEyebrow"}, 4},
    {0.999, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 8},
    {0.99, {"WarriorHairfront1", "WarriorHairfront2"}, 9},
    {0.35, {"WarriorHairback1", "WarriorHairback2"}, 3},
    {0.95, {"WarriorTorso1", "WarriorTorso2"}, 9},
    {0.05, {"WarriorBottomwear1", "WarriorBottomwear2"}, 0},
    {0.99, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 10},
    {0.95, {"WarriorShoe1", "WarriorShoe2"}, 10},
    {0.99, {"WarriorBonusitem1", "WarriorBonusitem2"}, 5},
    {0.5, {"WarriorBonusitem3", "WarriorBonusitem4"}, 3},
    {0.2, {"WarriorBonusitem5", "WarriorBonusitem6"}, 1},
    {0.84, {"WarriorBonusitem7", "WarriorBonusitem8"}, 5},
};

TEST_F(RandomItems, WarriorDrawsLandOnTheirFramesInOrder) {
  if (!has_part_slots("Warrior")) GTEST_SKIP() << "the Warrior's rig has no part slots yet";
  show("Warrior");
  for (const auto& l : kWarrior) h->random.push(l.u);
  std::map<std::string, int> kept;
  for (const char* s : {"WarriorBackground1", "WarriorBackground2", "WarriorSkincolor"}) {
    slot("Warrior", s)->goto_and_stop(slot("Warrior", s)->total_frames());
    kept[s] = slot("Warrior", s)->current_frame();
  }
  size_t before = draws();
  roll_now();
  EXPECT_EQ(draws() - before, 30u);
  for (const auto& l : kWarrior)
    for (const char* s : l.slots) EXPECT_EQ(h->frame_of(std::string("WarriorCharacter.") + s), shown(l.frame)) << s;
  for (const auto& [s, frame] : kept) EXPECT_EQ(slot("Warrior", s)->current_frame(), frame) << s;
}

// The Cat's bonus item groups 2 and 3 are not drawn while the arm of their side shows pose 3
// after this run's arm draw; they are asked for frame 0 and the later draws move up.
struct ArmCase {
  const char* name;
  int left_before, right_before;  // arm frames before the run
  double left_u, right_u;         // the arm draws (N 4)
  int left_frame, right_frame;    // what the arm draws ask for
  int bonus34, bonus56, background;
  size_t draws;
};

// After the 25 fixed draws come 0.99, 0.6 and 0.25: a bonus group takes 6, 4; the background
// (N 5) takes 4, 3 or 1, whichever is next.
const std::vector<ArmCase> kArmCases = {
    {"neither arm raised", 1, 1, 0.5, 0.25, 2, 1, 6, 4, 1, 28},
    {"left arm raised", 1, 1, 0.8, 0.25, 3, 1, 0, 6, 3, 27},
    {"right arm raised", 1, 1, 0.5, 0.75, 2, 3, 6, 0, 3, 27},
    {"both arms raised", 1, 1, 0.9, 0.99, 3, 3, 0, 0, 4, 26},
    {"an arm raised before and lowered by its draw", 3, 3, 0.3, 0.0, 1, 0, 6, 4, 1, 28},
};

TEST_F(RandomItems, CatArmPoseDecidesWhetherTheSideBonusGroupIsDrawn) {
  for (const auto& c : kArmCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    show("Cat");
    slot("Cat", "CatArmleft1")->goto_and_stop(c.left_before);
    slot("Cat", "CatArmright1")->goto_and_stop(c.right_before);
    // effect, left arm, right arm, two legs, five extras, nose, mouth, mouth piercing, eyebrows,
    // eyes, hair front, back, strands, tails, full, torso, bottomwear, coat, shoes, bonus group 1
    push({0.5, c.left_u, c.right_u, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.99, 0.99, 0.5, 0.99, 0.5, 0.5, 0.5, 0.5,
          0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    push({0.99, 0.6, 0.25});
    size_t before = draws();
    roll_now();
    EXPECT_EQ(draws() - before, c.draws);
    for (const char* s : {"CatArmleft1", "CatArmleft2", "CatSkincolor.CatArmleft3"})
      EXPECT_EQ(h->frame_of(std::string("CatCharacter.") + s), shown(c.left_frame)) << s;
    for (const char* s : {"CatArmright1", "CatArmright2", "CatSkincolor.CatArmright3"})
      EXPECT_EQ(h->frame_of(std::string("CatCharacter.") + s), shown(c.right_frame)) << s;
    for (const char* s : {"CatBonusitem3", "CatBonusitem4"})
      EXPECT_EQ(h->frame_of(std::string("CatCharacter.") + s), shown(c.bonus34)) << s;
    for (const char* s : {"CatBonusitem5", "CatBonusitem6"})
      EXPECT_EQ(h->frame_of(std::string("CatCharacter.") + s), shown(c.bonus56)) << s;
    EXPECT_EQ(h->frame_of("CatCharacter.CatBackground2"), shown(c.background));
    // The mouth and its piercing draw apart (N 12 and 9); the eyes reach past their buttons (N 16).
    EXPECT_EQ(h->frame_of("CatCharacter.CatMouth1"), 11);
    EXPECT_EQ(h->frame_of("CatCharacter.CatMouth2"), 8);
    EXPECT_EQ(h->frame_of("CatCharacter.CatEye3"), 15);
  }
}

TEST_F(RandomItems, EachCharacterMakesItsNumberOfDraws) {
  const std::map<std::string, size_t> kDraws = {{"Warrior", 30}, {"Empress", 23}, {"Noble", 25},
                                                {"Science", 34}, {"Cat", 28},     {"Assassin", 34}};
  for (const auto& [word, n] : kDraws) {
    if (!has_part_slots(word)) continue;
    show(word);
    size_t before = draws();
    for (int i = 0; i < 40; ++i) h->random.push(0.5);  // the Cat's arms on pose 2: all its groups drawn
    roll_now();
    EXPECT_EQ(draws() - before, n) << word;
    h->random = rt::ScriptedRandom();
  }
  show("");
  size_t before = draws();
  h->find("Settingboxes.areyousurebox")->set_visible(true);
  roll_now();
  EXPECT_EQ(draws(), before) << "no rig visible, no draw";
  EXPECT_FALSE(box_shown());
}

// Every draw at its highest value: each slot is asked for the highest frame its roll reaches,
// so this also checks that the rigs hold those frames.
class RandomItemsEachCharacter : public RandomItems, public ::testing::WithParamInterface<int> {};

TEST_P(RandomItemsEachCharacter, HighestDrawsReachFramesTheRigHolds) {
  const actions::CharacterActions& rows = *actions::character_actions()[GetParam()];
  std::string word(rows.character->word);
  if (!has_part_slots(word)) GTEST_SKIP() << word << "'s rig has no part slots yet";
  show(word);
  for (int i = 0; i < 40; ++i) h->random.push(0.99999);
  roll_now();
  for (const auto& row : rows.rolls) {
    bool ruled_out = !row.unless_slot.empty() && slot(word, std::string(row.unless_slot))->current_frame() == row.unless_frame;
    for (auto p : row.slots) {
      rt::Clip* s = slot(word, std::string(p));
      ASSERT_TRUE(s) << p;
      EXPECT_EQ(s->current_frame(), ruled_out ? 1 : row.n - 1) << p << " has " << s->total_frames() << " frames";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, RandomItemsEachCharacter, ::testing::Range(0, 6), [](const auto& info) {
  return std::string(actions::character_actions()[info.param]->character->word);
});

TEST_F(RandomItems, ChangesFramesOnlyAndKeepsTheUntabledSlots) {
  struct Kept {
    const char* character;
    std::vector<const char*> slots;
  };
  const std::vector<Kept> kKept = {
      {"Warrior", {"WarriorBackground1", "WarriorBackground2", "WarriorSkincolor"}},
      {"Empress",
       {"EmpressPatreon1", "EmpressPatreon2", "EmpressPatreon3", "EmpressPatreon4", "EmpressPatreon5",
        "EmpressPatreon6", "EmpressBackground1"}},
      {"Noble", {"NobleBackground2", "NobleBackground1"}},
      {"Science", {"ScienceBackground2", "ScienceBackground1"}},
      {"Cat", {"CatBackground1", "CatSkincolor"}},
      {"Assassin", {"AssassinExtra5", "AssassinBackground1"}},
  };
  for (const auto& k : kKept) {
    std::string word = k.character;
    if (!has_part_slots(word)) continue;
    SCOPED_TRACE(word);
    show(word);
    each_slot(*rig(word), [](const std::string&, rt::Clip& s) {
      s.goto_and_stop(s.total_frames());
      s.set_colour(kMarked);
    });
    ASSERT_TRUE(slot(word, word + "Torso1"));
    slot(word, word + "Torso1")->set_visible(false);
    std::map<std::string, std::tuple<int, rt::ColourTransform, bool, int>> before;
    each_slot(*rig(word), [&](const std::string& p, rt::Clip& s) {
      before[p] = {s.current_frame(), s.colour(), s.visible(), s.parent()->depth_of(&s)};
    });
    for (int i = 0; i < 40; ++i) h->random.push(0.0);
    roll_now();
    each_slot(*rig(word), [&](const std::string& p, rt::Clip& s) {
      auto [frame, colour, visible, depth] = before.at(p);
      EXPECT_EQ(s.colour(), colour) << p;
      EXPECT_EQ(s.visible(), visible) << p;
      EXPECT_EQ(s.parent()->depth_of(&s), depth) << p;
    });
    for (const char* s : k.slots) EXPECT_EQ(slot(word, s)->current_frame(), std::get<0>(before.at(s))) << s;
  }
}

}  // namespace
