/*
 * Checks which rig slots the hidden colour pickers recolour, with which swatch, and in what order
 * the random-colours action runs them. The tests share one method: paint the named clips of all
 * six rigs with a marker colour, show a rig, queue values for the scripted random source, run one
 * picker or the whole action, then collect the slots that lost the marker. Values must be queued
 * before the run, because draws take them in order. A single picker is driven directly through
 * SetRandomColor, the whole action through its button.
 */
#include <map>
#include <string>
#include <vector>

#include "actions_fixture.h"

namespace {

using corvane::utils::CvnColorpicker;

// The u that makes a picker of 285 swatches click swatch i.
double swatch_u(int i) { return (i + 0.5) / 285; }

class RandomColours : public ActionsTest {
 protected:
  CvnColorpicker& picker(const char* name) {
    CvnColorpicker* p = actions::hidden_picker(ctx(), name);
    EXPECT_TRUE(p) << name;
    return *p;
  }
  // Reads the colour off the picker's own button, so expected values follow the live palette
  // instead of a copied table; at() throws for an index outside it.
  const rt::ColourTransform& swatch(const char* name, int i) { return picker(name).buttons().at(i)->colour(); }
  // Marks hidden rigs as well as the visible one, so a colour landing on the wrong character
  // shows. each_slot passes over unnamed clips together with whatever lies below them.
  void mark_all() {
    for (const auto* c : panels::characters())
      each_slot(*rig(std::string(c->word)), [](const std::string&, rt::Clip& s) { s.set_colour(kMarked); });
  }
  // Slots of the rig whose colour is no longer the mark.
  std::map<std::string, rt::ColourTransform> recoloured(const std::string& word) {
    // Keys are dotted paths below the rig, so a nested slot appears as CatSkincolor.CatHairfront2,
    // the same form the expected tables use.
    std::map<std::string, rt::ColourTransform> out;
    each_slot(*rig(word), [&](const std::string& p, rt::Clip& s) {
      if (s.colour() != kMarked) out[p] = s.colour();
    });
    return out;
  }
  void colour_now() {
    // With the flag at 2 the button runs the action at once instead of opening the confirm box.
    // The flag stays at 2 for the rest of the test, so a later step that needs the question must
    // set it back.
    h->root().members().set("shownomore3", 2.0);
    ASSERT_TRUE(h->click("Panels3.Randomcolorbutton"));
  }
};

TEST_F(RandomColours, FiftyPickersOnAllColoursAreFoundByNameAndNeverShown) {
  const std::vector<std::pair<const char*, int>> kSome = {
      {"Background2colors", 16}, {"Skin1colors", 16},      {"Hairback1colors", 18}, {"Hairfull2colors", 18},
      {"Shoe2colors", 18},       {"Bonusitem10colors", 16}, {"Patreon4colors", 16},  {"Limb2colors", 16}};
  for (const auto& [name, columns] : kSome) {
    CvnColorpicker& p = picker(name);
    EXPECT_EQ(p.numberOfCols(), columns) << name;
    EXPECT_EQ(p.buttons().size(), 285u) << name;
    // No parent means the picker hangs in no display tree, which is what keeps it off the screen.
    EXPECT_EQ(p.picker().parent(), nullptr) << name;
  }
  // Lookup needs the exact name: one missing letter gives null, not the nearest picker.
  EXPECT_EQ(actions::hidden_picker(ctx(), "Skin1color"), nullptr);
  EXPECT_EQ(actions::hidden_picker(ctx(), "Color1colors"), nullptr);
}

// One random colour of one picker on one character: exactly these slots take the swatch's colour.
struct HandlerCase {
  const char* picker;
  const char* character;
  std::vector<const char*> slots;
};

// An empty slot list is a real expectation: the picker still draws once but must leave that
// character alone. Picker and slot numbers need not agree, as with Background3part1colors, which
// colours WarriorBackground1 but EmpressBackground2.
const std::vector<HandlerCase> kHandlerCases = {
    {"Skin1colors", "Warrior", {"WarriorSkincolor", "WarriorNose"}},
    {"Skin1colors", "Science", {"ScienceSkincolor", "ScienceNose"}},
    {"Skin1colors", "Cat", {"CatNose"}},
    {"Skin1colors", "Assassin", {"AssassinSkincolor"}},
    {"Hairfront2colors", "Cat",
     {"CatSkincolor.CatHairfront2", "CatSkincolor.CatLegleft3", "CatSkincolor.CatLegright3",
      "CatSkincolor.CatArmleft3", "CatSkincolor.CatArmright3"}},
    {"Hairfront1colors", "Cat", {"CatSkincolor.CatHairfront1"}},
    {"Background3part1colors", "Warrior", {"WarriorBackground1"}},
    {"Background3part1colors", "Empress", {"EmpressBackground2"}},
    {"Background3part1colors", "Noble", {}},
    {"Background3part1colors", "Cat", {}},
    {"Background3part3colors", "Empress", {"EmpressBackground4"}},
    {"Background3part9colors", "Warrior", {"WarriorBackground11"}},
    {"Background3part9colors", "Empress", {}},
    {"Background2colors", "Warrior", {"WarriorBackground2"}},
    {"Background2colors", "Cat", {"CatBackground1"}},
    {"Mouthcolors", "Cat", {"CatMouth2"}},
    {"Coat1colors", "Empress", {"EmpressCoat1"}},
    {"Coat2colors", "Empress", {"EmpressCoat2", "EmpressCoat3"}},
    {"Coat1colors", "Noble", {"NobleCoat1", "NobleCoat3"}},
    {"Bonusitem7colors", "Noble", {"NobleBonusitem8"}},
    {"Bonusitem8colors", "Noble", {"NobleBonusitem7", "NobleBonusitem9"}},
    {"Bonusitem10colors", "Noble", {"NobleBonusitem11"}},
    {"Bonusitem5colors", "Empress", {}},
    {"Hairstrand1colors", "Warrior", {}},
    {"Hairstrand2colors", "Assassin", {"AssassinHairstrand2"}},
    {"Hairfull2colors", "Assassin", {"AssassinHairfull2", "AssassinHairfull4"}},
    {"Hairfull1colors", "Noble", {}},
    {"Limb1colors", "Warrior", {}},
    {"Limb1colors", "Empress", {}},
    {"Limb1colors", "Noble", {}},
    {"Limb1colors", "Science", {"ScienceArmleft1", "ScienceArmright1", "ScienceLegleft1", "ScienceLegright1"}},
    {"Limb2colors", "Cat", {"CatArmleft2", "CatArmright2", "CatLegleft2", "CatLegright2"}},
    {"Patreon1colors", "Empress", {"EmpressPatreon1", "EmpressPatreon3"}},
    {"Patreon4colors", "Empress", {"EmpressPatreon6"}},
    {"Patreon2colors", "Noble", {}},
};

TEST_F(RandomColours, EachPickerColoursItsSlotsOfTheVisibleCharacterWithTheDrawnSwatch) {
  int i = 0;
  for (const auto& c : kHandlerCases) {
    std::string word = c.character;
    if (!has_part_slots(word)) continue;
    SCOPED_TRACE(std::string(c.picker) + " on " + word);
    // The cases share one booted app, so marking again wipes the colours left by the case before.
    mark_all();
    show(word);
    // Spreads the cases over the palette: the first uses swatch 37, the second 74, the eighth 296
    // % 285 = 11. As 37 and 285 share no factor, no index repeats within 285 cases.
    int index = (37 * ++i) % 285;
    // For swatch 37 this queues 37.5 / 285, about 0.1316; aiming at the middle of the swatch's
    // share keeps rounding from tipping the draw into a neighbour.
    h->random.push(swatch_u(index));
    size_t before = draws();
    picker(c.picker).SetRandomColor();
    EXPECT_EQ(draws() - before, 1u);
    std::map<std::string, rt::ColourTransform> expected;
    for (const char* s : c.slots) expected[s] = swatch(c.picker, index);
    // Comparing whole maps catches a slot coloured by mistake as well as one missed or given the
    // wrong swatch.
    EXPECT_EQ(recoloured(word), expected);
    for (const auto* other : panels::characters())
      if (other->word != word) { EXPECT_TRUE(recoloured(std::string(other->word)).empty()) << other->word; }
  }
  EXPECT_TRUE(h->sound.events.empty()) << "a hidden picker's handler plays no click";
}

// A rig shown beside the visible one does not matter to a handler that the visible one lacks:
// only the characters the handler colours are tested.
TEST_F(RandomColours, AHandlerTestsOnlyTheCharactersItColours) {
  show("Empress");
  // Must follow show(), which hides the five other rigs.
  rig("Cat")->set_visible(true);
  mark_all();
  h->random.push(swatch_u(3));
  picker("Limb1colors").SetRandomColor();
  EXPECT_EQ(slot("Cat", "CatArmleft1")->colour(), swatch("Limb1colors", 3));
  EXPECT_TRUE(recoloured("Empress").empty());
}

TEST_F(RandomColours, TheActionAsksFortySixPickersInItsOrderWithOneClickInAll) {
  show("Cat");
  mark_all();
  // Draw k picks swatch k, so a slot's final colour tells at which place its picker ran.
  for (int k = 0; k < 46; ++k) h->random.push(swatch_u(k));
  size_t before = draws();
  colour_now();
  EXPECT_EQ(draws() - before, 46u);
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(box_shown());
  // Place in the order (from 0), picker, one slot of the Cat that it colours.
  const std::vector<std::tuple<int, const char*, const char*>> kOrder = {
      {0, "Background2colors", "CatBackground1"},
      {1, "Effectcolors", "CatEffect"},
      {11, "Mouthcolors", "CatMouth2"},
      {12, "Eyebrowcolors", "CatEyebrow"},
      {15, "Skin1colors", "CatNose"},
      {17, "Hairfront2colors", "CatSkincolor.CatArmright3"},
      {20, "Hairstrand1colors", "CatHairstrand1"},
      {21, "Hairstrand2colors", "CatHairstrand2"},
      {22, "Hairtail1colors", "CatHairtail1"},
      {23, "Hairtail2colors", "CatHairtail2"},
      {29, "Coat2colors", "CatCoat4"},
      {37, "Bonusitem6colors", "CatBonusitem6"},
      {42, "Hairfull1colors", "CatHairfull3"},
      {43, "Hairfull2colors", "CatHairfull2"},
      {44, "Limb1colors", "CatLegright1"},
      {45, "Limb2colors", "CatArmleft2"},
  };
  // CatNose, for example, must hold swatch 15 of Skin1colors; if that picker ran at another place,
  // it would have taken another swatch number.
  for (const auto& [k, name, s] : kOrder) EXPECT_EQ(slot("Cat", s)->colour(), swatch(name, k)) << name;
  // The parent clip keeps its mark although slots nested in it, such as CatArmright3, were
  // coloured.
  EXPECT_EQ(slot("Cat", "CatSkincolor")->colour(), kMarked);
}

TEST_F(RandomColours, EachCharacterTakesColoursOnItsOwnSlotsOnly) {
  // Counts distinct slots, not draws: one picker may colour several slots and another none, so 46
  // draws leave 38 coloured slots on the Warrior.
  const std::map<std::string, size_t> kSlots = {{"Warrior", 38}, {"Empress", 28}, {"Noble", 37},
                                                {"Science", 44}, {"Cat", 47},     {"Assassin", 43}};
  for (const auto& [word, n] : kSlots) {
    if (!has_part_slots(word)) continue;
    mark_all();
    show(word);
    colour_now();
    EXPECT_EQ(recoloured(word).size(), n) << word;
    for (const auto* other : panels::characters())
      if (other->word != word) { EXPECT_TRUE(recoloured(std::string(other->word)).empty()) << other->word; }
  }
  // The Empress's special bonus items keep their colours.
  for (const char* s : {"EmpressPatreon1", "EmpressPatreon2", "EmpressPatreon3", "EmpressPatreon4",
                        "EmpressPatreon5", "EmpressPatreon6"}) {
    // Patreon1colors and Patreon4colors do colour some of these slots when driven directly, so an
    // intact mark shows that the action leaves them out.
    mark_all();
    show("Empress");
    colour_now();
    EXPECT_EQ(slot("Empress", s)->colour(), kMarked) << s;
  }
}

TEST_F(RandomColours, WithNoRigVisibleStillDrawsFortySixAndChangesNothing) {
  mark_all();
  show("");
  // The box is opened by hand so that finding it hidden afterwards proves the action ran to its
  // end even with no rig to colour.
  h->find("Settingboxes.areyousurebox")->set_visible(true);
  size_t before = draws();
  colour_now();
  EXPECT_EQ(draws() - before, 46u);
  EXPECT_FALSE(box_shown());
  for (const auto* c : panels::characters()) EXPECT_TRUE(recoloured(std::string(c->word)).empty()) << c->word;
}

TEST_F(RandomColours, ChangesColoursOnlyAndAColouringFailureEndsTheAction) {
  show("Science");
  std::map<std::string, std::pair<int, bool>> before;
  each_slot(*rig("Science"), [&](const std::string& p, rt::Clip& s) {
    // Parks clips on their last frame, so that a reset to frame 1 would show on a clip with
    // several frames.
    s.goto_and_stop(s.total_frames());
    before[p] = {s.current_frame(), s.visible()};
  });
  colour_now();
  each_slot(*rig("Science"), [&](const std::string& p, rt::Clip& s) {
    EXPECT_EQ(s.current_frame(), before[p].first) << p;
    EXPECT_EQ(s.visible(), before[p].second) << p;
  });

  // Without the Science character's torso the action ends at the torso's picker (place 25):
  // the pickers before it coloured, those after it drew nothing; the box stays, no click.
  mark_all();
  auto torso = rig("Science")->remove_child(slot("Science", "ScienceTorso1"));
  ASSERT_TRUE(torso);
  // colour_now left the flag at 2; back at 1, the button opens the box, which the failing action
  // must then leave open.
  h->root().members().set("shownomore3", 1.0);
  ASSERT_TRUE(h->click("Panels3.Randomcolorbutton"));
  // Taken after the button's own click, so the comparison below covers only what Yes sets off.
  int clicks_before = clicks();
  size_t draws_before = draws();
  ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxyes"));
  EXPECT_EQ(draws() - draws_before, 25u);
  EXPECT_NE(slot("Science", "ScienceHairback2")->colour(), kMarked);
  EXPECT_EQ(slot("Science", "ScienceTorso2")->colour(), kMarked);
  EXPECT_TRUE(box_shown());
  EXPECT_EQ(clicks(), clicks_before);
}

}  // namespace
