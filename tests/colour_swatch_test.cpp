/*
 * Checks the tables that say which clips a colour code reaches, and the swatch grids that colour
 * by them. A tap on a swatch combines the selected code, the grid's layer (left is first, right is
 * second) and the first visible character, looks up the slots and gives them the swatch's
 * transform. The table tests compare with lists written out here; the tap tests compare the rigs'
 * colours and the click count before and after. A missing slot ends a colouring early, so tests
 * that walk the tables add the missing slots first. The cover blocks the right grid for some
 * codes, so a test hides it or picks a page that does.
 */
#include <functional>
#include <memory>
#include <set>

#include "colour_fixture.h"

namespace colour_test {
namespace {

using colour::Layer;

// Unit multipliers with offsets of -245. A handler that wrote the multipliers alone would leave
// these offsets behind, which is what the eyebrow test looks for.
const rt::ColourTransform kDefaultEyebrow{1, 1, 1, 1, -245, -245, -245, 0};
// A leftover colour in which seven of the eight fields differ from the identity, so a swatch that
// replaces just part of a transform leaves a trace.
const rt::ColourTransform kEarlier{0.5, 0.25, 1, 0.75, 10, -20, 30, 5};

// A set drops repeated codes, so comparing its size with the number of cells reveals a code that
// stands twice.
std::set<int> codes_of(const std::vector<colour::Cell>& cells) {
  std::set<int> out;
  for (const auto& c : cells) out.insert(c.code);
  return out;
}

// Turns the null that slots_for gives for a code without a row into an empty list, so a missing
// row fails as an ordinary mismatch and is not dereferenced.
std::vector<std::string> slots_of(const panels::Character& c, Layer layer, int code) {
  const auto* s = colour::slots_for(c, layer, code);
  return s ? std::vector<std::string>(s->begin(), s->end()) : std::vector<std::string>{};
}

// The codes each character has on each layer, as the colour target tables list them.
TEST(ColourTables, EachCharacterHasTheCodesOfItsColumn) {
  std::set<int> warrior1 = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 20, 53, 54, 55, 56, 57, 58};
  std::set<int> empress1 = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 60, 61};
  std::set<int> noble1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 22};
  std::set<int> sca1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 19, 20, 21, 59};
  // The second layer lacks codes 1, 2 and 4 and the background codes 16 to 18 and 53 to 58. The
  // Empress is the exception and keeps 1, 2 and 4.
  std::set<int> warrior2 = {3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 20};
  std::set<int> empress2 = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 60, 61};
  std::set<int> noble2 = {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 22};
  std::set<int> sca2 = {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 19, 20, 21, 59};
  const std::map<std::string_view, std::pair<std::set<int>, std::set<int>>> expected = {
      {"Warrior", {warrior1, warrior2}}, {"Empress", {empress1, empress2}}, {"Noble", {noble1, noble2}},
      {"Science", {sca1, sca2}},         {"Cat", {sca1, sca2}},             {"Assassin", {sca1, sca2}}};
  for (const auto* c : panels::characters()) {
    SCOPED_TRACE(std::string(c->word));
    const auto& t = colour::colours_of(*c);
    EXPECT_EQ(codes_of(t.first), expected.at(c->word).first);
    EXPECT_EQ(codes_of(t.second), expected.at(c->word).second);
    // The Warrior's first layer has 23 different codes, so it must also have exactly 23 cells; a
    // 24th would repeat one, and a lookup by code could not tell the two apart.
    EXPECT_EQ(codes_of(t.first).size(), t.first.size()) << "a code stands twice";
    EXPECT_EQ(codes_of(t.second).size(), t.second.size()) << "a code stands twice";
  }
}

// Most cells colour the part's layer slot named after the character; the rest are irregular.
TEST(ColourTables, CellsFollowThePartPatternOrTheirOwnRow) {
  // The slot is the character's word plus this ending: code 5 on the Warrior gives
  // WarriorHairfront1. The number in the ending is not the layer, since code 13 uses Bonusitem3
  // here and Bonusitem4 on the second layer.
  const std::map<int, std::string> first = {{2, "Mouth2"},      {3, "Eye2"},        {4, "Eyebrow"},     {5, "Hairfront1"},
                                            {6, "Hairback1"},   {7, "Hairstrand1"}, {8, "Torso1"},      {9, "Bottomwear1"},
                                            {11, "Shoe1"},      {12, "Bonusitem1"}, {13, "Bonusitem3"}, {15, "Effect"},
                                            {19, "Hairtail1"},  {20, "Bonusitem5"}};
  const std::map<int, std::string> second = {{3, "Eye3"},        {5, "Hairfront2"},  {6, "Hairback2"},
                                             {7, "Hairstrand2"}, {8, "Torso2"},      {9, "Bottomwear2"},
                                             {11, "Shoe2"},      {12, "Bonusitem2"}, {13, "Bonusitem4"},
                                             {15, "Background1"}, {19, "Hairtail2"}, {20, "Bonusitem6"}};
  struct Irregular {
    const char* who;
    Layer layer;
    int code;
    std::vector<std::string> slots;
  };
  // A row here takes precedence over the pattern. Code 5 has a pattern, but the Cat's front hair
  // sits inside its skin clip and needs a dotted path, and its second layer takes in limbs too.
  // The Warrior's second layer at 15 uses WarriorBackground2 where the pattern says Background1.
  const std::vector<Irregular> irregular = {
      {"Cat", Layer::First, 5, {"CatSkincolor.CatHairfront1"}},
      {"Cat", Layer::Second, 5,
       {"CatSkincolor.CatHairfront2", "CatSkincolor.CatLegleft3", "CatSkincolor.CatLegright3", "CatSkincolor.CatArmleft3",
        "CatSkincolor.CatArmright3"}},
      {"Warrior", Layer::Second, 15, {"WarriorBackground2"}},
      {"Warrior", Layer::First, 1, {"WarriorSkincolor", "WarriorNose"}},
      {"Empress", Layer::First, 1, {"EmpressSkincolor", "EmpressNose"}},
      {"Empress", Layer::Second, 1, {"EmpressSkincolor", "EmpressNose"}},
      {"Empress", Layer::Second, 2, {"EmpressMouth2"}},
      {"Empress", Layer::Second, 4, {"EmpressEyebrow"}},
      {"Noble", Layer::First, 1, {"NobleSkincolor", "NobleNose"}},
      {"Science", Layer::First, 1, {"ScienceSkincolor", "ScienceNose"}},
      {"Cat", Layer::First, 1, {"CatNose"}},
      {"Assassin", Layer::First, 1, {"AssassinSkincolor"}},
      {"Warrior", Layer::First, 10, {"WarriorCoat1"}},
      {"Empress", Layer::First, 10, {"EmpressCoat1"}},
      {"Warrior", Layer::Second, 10, {"WarriorCoat2", "WarriorCoat3"}},
      {"Empress", Layer::Second, 10, {"EmpressCoat2", "EmpressCoat3"}},
      {"Warrior", Layer::First, 14, {"WarriorBonusitem7"}},
      {"Warrior", Layer::Second, 14, {"WarriorBonusitem8"}},
      {"Noble", Layer::First, 14, {"NobleBonusitem8"}},
      {"Noble", Layer::Second, 14, {"NobleBonusitem9", "NobleBonusitem7"}},
      {"Noble", Layer::First, 22, {"NobleBonusitem10"}},
      {"Noble", Layer::Second, 22, {"NobleBonusitem11"}},
      {"Empress", Layer::First, 16, {"EmpressBackground2"}},
      {"Empress", Layer::First, 17, {"EmpressBackground3"}},
      {"Empress", Layer::First, 18, {"EmpressBackground4"}},
      {"Warrior", Layer::First, 17, {"WarriorBackground4"}},
      {"Warrior", Layer::First, 18, {"WarriorBackground5"}},
      {"Warrior", Layer::First, 53, {"WarriorBackground6"}},
      {"Warrior", Layer::First, 54, {"WarriorBackground7"}},
      {"Warrior", Layer::First, 55, {"WarriorBackground8"}},
      {"Warrior", Layer::First, 56, {"WarriorBackground9"}},
      {"Warrior", Layer::First, 57, {"WarriorBackground10"}},
      {"Warrior", Layer::First, 58, {"WarriorBackground11"}},
      {"Empress", Layer::First, 60, {"EmpressPatreon1", "EmpressPatreon3"}},
      {"Empress", Layer::Second, 60, {"EmpressPatreon2", "EmpressPatreon4"}},
      {"Empress", Layer::First, 61, {"EmpressPatreon5"}},
      {"Empress", Layer::Second, 61, {"EmpressPatreon6"}},
  };
  // Remembers which cells were compared by their own row, so that the pattern pass below leaves
  // them out.
  std::set<std::tuple<std::string, Layer, int>> seen;
  for (const auto& r : irregular) {
    EXPECT_EQ(slots_of(*by_word(r.who), r.layer, r.code), r.slots) << r.who << " code " << r.code;
    seen.insert({r.who, r.layer, r.code});
  }
  for (const auto* c : panels::characters()) {
    const std::string w(c->word);
    // These characters split the coat into layers 1 and 3, then 2 and 4. The Warrior and the
    // Empress have three coat slots and stand among the irregular rows.
    const bool four_layer_coat = w != "Warrior" && w != "Empress";
    for (Layer layer : {Layer::First, Layer::Second}) {
      const auto& cells = layer == Layer::First ? colour::colours_of(*c).first : colour::colours_of(*c).second;
      for (const auto& cell : cells) {
        if (seen.count({w, layer, cell.code})) continue;
        SCOPED_TRACE(w + (layer == Layer::First ? " first layer code " : " second layer code ") + std::to_string(cell.code));
        std::vector<std::string> got(cell.slots.begin(), cell.slots.end());
        const auto& pattern = layer == Layer::First ? first : second;
        // The shared pattern is tried first, then the forms that colour several slots at once: the
        // coat, the limbs (21) and 59. For the Noble at code 10 the first layer must list
        // NobleCoat1 and then NobleCoat3; the order counts because vectors are compared.
        if (pattern.count(cell.code)) {
          EXPECT_EQ(got, std::vector<std::string>{w + pattern.at(cell.code)});
        } else if (cell.code == 10 && four_layer_coat) {
          EXPECT_EQ(got, (layer == Layer::First ? std::vector<std::string>{w + "Coat1", w + "Coat3"}
                                                : std::vector<std::string>{w + "Coat2", w + "Coat4"}));
        } else if (cell.code == 21) {
          const std::string n = layer == Layer::First ? "1" : "2";
          EXPECT_EQ(got, (std::vector<std::string>{w + "Armleft" + n, w + "Armright" + n, w + "Legleft" + n, w + "Legright" + n}));
        } else if (cell.code == 59) {
          EXPECT_EQ(got, (layer == Layer::First ? std::vector<std::string>{w + "Hairfull1", w + "Hairfull3"}
                                                : std::vector<std::string>{w + "Hairfull2", w + "Hairfull4"}));
        } else {
          // A new code lands here until it gets a pattern or an irregular row, so the table cannot
          // grow without this test knowing the new cell.
          ADD_FAILURE() << "a cell of no known form";
        }
      }
    }
  }
}

class Swatches : public ColourPanel {
 protected:
  // Shows a palette tab by its button, as the user would.
  void show_tab(int tab) {
    // A failed ASSERT returns from this helper and not from the calling test, which goes on with
    // the old tab still showing.
    ASSERT_EQ(h->tap("Panels2color.Colorbutton" + std::to_string(tab)), "");
  }
  // A dotted path leads into nested clips, as in CatSkincolor.CatHairfront1. Callers use the
  // result without a null check, so the slot has to exist.
  rt::Clip* slot(const panels::Character& c, std::string_view path) { return rig(c)->path(path); }
};

// Every cell of both layers, on every character: a tapped swatch gives exactly the cell's slots
// its own transform, whole, and nothing else changes on any rig.
TEST_F(Swatches, EveryCellColoursExactlyItsSlots) {
  // A slot absent from the artwork would stop the colouring halfway and swallow the click, so the
  // missing ones are made before the tables are walked.
  const auto made = add_missing_slots();
  if (!made.empty()) std::printf("  (%zu table slots missing in the artwork, made for the test)\n", made.size());
  enter(4);  // a page with the cover hidden, so the right grid takes taps
  // Runs on across characters and layers, so the cells are spread over the fourteen tabs and over
  // different swatches. The first three taps use tab 1 swatch 0, tab 2 swatch 7 and tab 3 swatch
  // 4. The index stays below 10 because the grids of tab 3 hold just ten swatches.
  size_t n = 0;
  for (const auto* c : panels::characters()) {
    show_only(c);
    for (Layer layer : {Layer::First, Layer::Second}) {
      const auto& cells = layer == Layer::First ? colour::colours_of(*c).first : colour::colours_of(*c).second;
      for (const auto& cell : cells) {
        SCOPED_TRACE(std::string(c->word) + (layer == Layer::First ? " first" : " second") + " layer code " +
                     std::to_string(cell.code));
        const auto& tab = colour::palette_tabs()[n % 14];
        show_tab(tab.tab);
        // set_code bypasses the buttons that normally move the cover, so it is hidden by hand to
        // let the right grid take the tap, even for the Empress's codes 1, 2 and 4.
        child(colour::kCover)->set_visible(false);
        set_code(cell.code);
        // Done before the snapshot, so the old colour is part of it and the comparison below
        // proves that the swatch's transform replaces it and is not blended with it.
        for (auto p : cell.slots) slot(*c, p)->set_colour(kEarlier);
        rt::Clip* s = swatch(layer == Layer::First ? tab.left : tab.right, (n * 7) % 10);
        ++n;
        ASSERT_NE(s, nullptr);
        const auto before = rig_colours();
        const size_t clicks_before = clicks();
        ASSERT_EQ(h->tap(path_of(s)), "");
        EXPECT_EQ(clicks(), clicks_before + 1);
        auto after = rig_colours();
        for (auto p : cell.slots) {
          const std::string path = std::string(c->rig) + "." + std::string(p);
          EXPECT_EQ(after.at(path), s->colour()) << path;
          // Puts the old value back into the copy once the slot has been checked. What then still
          // differs from the snapshot is a change outside the cell, on this rig or another.
          after[path] = before.at(path);
        }
        EXPECT_EQ(after, before) << "only the cell's slots change";
      }
    }
  }
}

TEST_F(Swatches, CodesWithoutARowColourNothingAndStillClick) {
  add_missing_slots();
  enter(4);
  child(colour::kCover)->set_visible(false);
  // These five lie just outside or between the ranges in use, 1 to 22 and 53 to 61, which the
  // loops below add in full.
  std::vector<int> codes = {0, 25, 23, 52, 62};
  for (int k = 1; k <= 22; ++k) codes.push_back(k);
  for (int k = 53; k <= 61; ++k) codes.push_back(k);
  for (const auto* c : panels::characters()) {
    show_only(c);
    for (Layer layer : {Layer::First, Layer::Second})
      for (int code : codes) {
        // Leaves out codes that do colour something for this character and layer. Code 21 is tried
        // on the Warrior, who has no row for it, and skipped on the Science character, who has
        // one.
        if (colour::slots_for(*c, layer, code)) continue;
        SCOPED_TRACE(std::string(c->word) + " code " + std::to_string(code));
        set_code(code);
        const auto before = rig_colours();
        const size_t clicks_before = clicks();
        ASSERT_EQ(h->tap(path_of(swatch(layer == Layer::First ? "Color1colors" : "Color1part2colors", 4))), "");
        EXPECT_EQ(rig_colours(), before);
        EXPECT_EQ(clicks(), clicks_before + 1);
      }
  }
}

TEST_F(Swatches, NoRigVisibleOrAnUnsetCodeColoursNothingAndStillClicks) {
  add_missing_slots();
  // Page 5 hides the cover, so the tap on the right grid below reaches its swatch. The page is
  // entered before the rigs are hidden.
  enter(5);
  show_only(nullptr);
  auto before = rig_colours();
  size_t clicks_before = clicks();
  ASSERT_EQ(h->tap(path_of(swatch("Color1colors", 0))), "");
  ASSERT_EQ(h->tap(path_of(swatch("Color1part2colors", 0))), "");
  EXPECT_EQ(rig_colours(), before);
  EXPECT_EQ(clicks(), clicks_before + 2);

  show_only("Warrior");
  // The second half turns the case round: a character is visible, but the code holds an empty
  // value and no longer a number.
  panel->members().set(colour::kCode, rt::Value{});
  clicks_before = clicks();
  ASSERT_EQ(h->tap(path_of(swatch("Color1colors", 0))), "");
  EXPECT_EQ(rig_colours(), before);
  EXPECT_EQ(clicks(), clicks_before + 1);
}

TEST_F(Swatches, OnlyTheFirstVisibleRigIsLookedAt) {
  add_missing_slots();
  enter(4);
  for (const auto* c : panels::characters()) rig(*c)->set_visible(false);
  rig(panels::warrior())->set_visible(true);
  rig(panels::science())->set_visible(true);
  // The Warrior comes first and has no row for 21. If the search went on to the next visible rig,
  // the Science character's limbs would take the colour.
  set_code(21);  // limbs: the Science character has them, the Warrior does not
  const auto before = rig_colours();
  ASSERT_EQ(h->tap(path_of(swatch("Color1colors", 1))), "");
  EXPECT_EQ(rig_colours(), before);
  // Both visible characters have a row for 5, so this tells whether the colour goes to the first
  // of them or to both.
  set_code(5);
  ASSERT_EQ(h->tap(path_of(swatch("Color1colors", 1))), "");
  EXPECT_EQ(slot(panels::warrior(), "WarriorHairfront1")->colour(), swatch("Color1colors", 1)->colour());
  EXPECT_TRUE(slot(panels::science(), "ScienceHairfront1")->colour().is_identity());
}

TEST_F(Swatches, TheDefaultEyebrowColourIsReplacedWhole) {
  add_missing_slots();
  struct Case {
    const char* who;
    const char* grid;
  };
  // The Empress's right grid has an eyebrow row too; the cover keeps taps from it, so the
  // swatch is clicked by code here.
  for (const Case& k : {Case{"Warrior", "Color3colors"}, Case{"Cat", "Color12colors"}, Case{"Empress", "Color2part2colors"}}) {
    SCOPED_TRACE(k.who);
    const auto* c = by_word(k.who);
    show_only(c);
    // Page 2 selects the eyebrow code 4 by itself; for that code the cover is shown.
    enter(2);
    EXPECT_EQ(code(), 4);
    rt::Clip* brow = slot(*c, std::string(k.who) + "Eyebrow");
    brow->set_colour(kDefaultEyebrow);
    rt::Clip* s = swatch(k.grid, 6);
    ASSERT_TRUE(h->click(path_of(s)));
    EXPECT_EQ(brow->colour(), s->colour());
    // The offsets are named one by one because they made the old colour dark. Multipliers laid
    // over an offset of -245 would hardly be seen.
    EXPECT_EQ(brow->colour().ro, 0);
    EXPECT_EQ(brow->colour().go, 0);
    EXPECT_EQ(brow->colour().bo, 0);
  }
}

TEST_F(Swatches, TwoSwatchesInARowLeaveTheSecondColourOnly) {
  add_missing_slots();
  show_only("Noble");
  enter(9);  // coat
  ASSERT_EQ(h->tap(path_of(swatch("Color1colors", 3))), "");
  show_tab(12);
  rt::Clip* s = swatch("Color12colors", 17);
  ASSERT_EQ(h->tap(path_of(s)), "");
  // The coat has two slots on this layer, and both must carry swatch 17 of tab 12 alone. If
  // colours built up, they would hold a product with the first swatch.
  EXPECT_EQ(slot(panels::noble(), "NobleCoat1")->colour(), s->colour());
  EXPECT_EQ(slot(panels::noble(), "NobleCoat3")->colour(), s->colour());
}

TEST_F(Swatches, AHiddenOrEmptySlotTakesTheColourAndKeepsItThroughFrameChanges) {
  add_missing_slots();
  show_only("Warrior");
  enter(4);
  rt::Clip* hair = slot(panels::warrior(), "WarriorHairfront1");
  hair->set_visible(false);
  // The clip is hidden and moved to frame 1 before the tap, then shown at frame 3. The colour has
  // to belong to the clip itself, because one tied to a frame would be lost on the way.
  hair->goto_and_stop(1);
  rt::Clip* s = swatch("Color1colors", 9);
  ASSERT_EQ(h->tap(path_of(s)), "");
  EXPECT_EQ(hair->colour(), s->colour());
  hair->set_visible(true);
  hair->goto_and_stop(3);
  EXPECT_EQ(hair->colour(), s->colour());
}

// The Cat's skin clip holds its front hair and third limb layers: skin colours the nose alone,
// and the nested slots take colours of their own through the clip.
TEST_F(Swatches, TheCatsNestedHairAndLimbSlots) {
  add_missing_slots();
  const auto& cat = panels::cat();
  show_only(&cat);
  enter(1);
  show_tab(2);
  rt::Clip* s = swatch("Color2colors", 30);
  ASSERT_EQ(h->tap(path_of(s)), "");
  EXPECT_EQ(slot(cat, "CatNose")->colour(), s->colour());
  // The skin clip has to stay plain: a colour on it would pass down to the hair and limb layers
  // nested inside and tint them as well.
  EXPECT_TRUE(slot(cat, "CatSkincolor")->colour().is_identity());

  enter(4);  // front hair
  show_tab(1);
  rt::Clip* left = swatch("Color1colors", 5);
  rt::Clip* right = swatch("Color1part2colors", 12);
  ASSERT_EQ(h->tap(path_of(left)), "");
  ASSERT_EQ(h->tap(path_of(right)), "");
  // global_colour takes in the parents' colours. It equals the swatch's own because the skin clip
  // around the hair was left uncoloured.
  EXPECT_EQ(slot(cat, "CatSkincolor.CatHairfront1")->global_colour(), left->colour());
  for (const char* p : {"CatSkincolor.CatHairfront2", "CatSkincolor.CatArmleft3", "CatSkincolor.CatArmright3",
                        "CatSkincolor.CatLegleft3", "CatSkincolor.CatLegright3"})
    EXPECT_EQ(slot(cat, p)->global_colour(), right->colour()) << p;
  // Code 5 reaches the third limb layers inside the skin clip, but the second layers belong to
  // code 21 and must not change with the hair.
  for (const char* p : {"CatArmleft2", "CatArmright2", "CatLegleft2", "CatLegright2"})
    EXPECT_TRUE(slot(cat, p)->colour().is_identity()) << p;
  // Copied by value because entering page 1 below builds new grids, after which the pointer to
  // this swatch must no longer be used.
  const rt::ColourTransform third = right->colour();

  enter(1);  // builds the grids anew
  ASSERT_EQ(h->tap("Panels2color.Colorlimbsbutton"), "");
  rt::Clip* limbs = swatch("Color1part2colors", 0);
  ASSERT_EQ(h->tap(path_of(limbs)), "");
  for (const char* p : {"CatArmleft2", "CatArmright2", "CatLegleft2", "CatLegright2"})
    EXPECT_EQ(slot(cat, p)->colour(), limbs->colour()) << p;
  EXPECT_EQ(slot(cat, "CatSkincolor.CatArmleft3")->colour(), third) << "the third layers keep theirs";
}

TEST_F(Swatches, TheAssassinsNoseShowsItsSkinColour) {
  add_missing_slots();
  rt::Clip* skin = rig(panels::assassin())->child("AssassinSkincolor");
  // The nose has no slot in the colour tables, so adding the missing table slots does not create
  // it, and the test makes one where the artwork has none.
  if (!skin->child("AssassinNose")) skin->add_child(std::make_unique<rt::Clip>("AssassinNose", nullptr));
  show_only("Assassin");
  enter(1);
  show_tab(2);
  rt::Clip* s = swatch("Color2colors", 3);
  ASSERT_EQ(h->tap(path_of(s)), "");
  EXPECT_EQ(skin->colour(), s->colour());
  EXPECT_EQ(skin->child("AssassinNose")->global_colour(), s->colour());
  // The nose itself stays uncoloured and takes the skin's colour from its parent. A transform of
  // its own would apply the colour twice.
  EXPECT_TRUE(skin->child("AssassinNose")->colour().is_identity());
}

// While a code without a second colour layer is selected, the cover takes every tap over the
// right grid, so nothing is coloured and no click plays; the left grid works as ever.
TEST_F(Swatches, TheCoverBlocksTheRightGridForCodesWithoutASecondLayer) {
  add_missing_slots();
  struct Select {
    const char* who;
    int page;
    // The text is joined to the panel's path and tapped; the row's code is asserted afterwards, so
    // a wrong selection stops the test before the cover is judged.
    const char* button;  // "" : the page's default
    int code;
  };
  const Select selects[] = {
      {"Warrior", 1, "", 1},
      {"Empress", 1, "Colormouthbutton", 2},
      {"Empress", 2, "", 4},
      {"Noble", 3, "", 2},
      {"Empress", 13, "", 16},
      {"Warrior", 13, "", 17},
      {"Empress", 13, "Empresscolorbackgroundbutton3", 18},
      {"Warrior", 13, "Warriorcolorbackgroundbutton3", 53},
      {"Warrior", 13, "Warriorcolorbackgroundbutton4", 54},
      {"Warrior", 13, "Warriorcolorbackgroundbutton5", 55},
      {"Warrior", 13, "Warriorcolorbackgroundbutton6", 56},
      {"Warrior", 13, "Warriorcolorbackgroundbutton7", 57},
      {"Warrior", 13, "Warriorcolorbackgroundbutton8", 58},
  };
  for (const Select& sel : selects) {
    SCOPED_TRACE(std::string(sel.who) + " code " + std::to_string(sel.code));
    show_only(sel.who);
    enter(sel.page);
    if (*sel.button) { ASSERT_EQ(h->tap(std::string("Panels2color.") + sel.button), ""); }
    ASSERT_EQ(code(), sel.code);
    ASSERT_TRUE(child(colour::kCover)->visible());
    // These tabs differ in layout: grids of 20, 35 and 10 swatches stand in five or seven columns,
    // so the cover is tried against different swatch sizes and extents.
    for (int tab : {1, 2, 3, 9}) {
      show_tab(tab);
      const auto before = rig_colours();
      const size_t clicks_before = clicks();
      auto* right = grid(colour::palette_tabs()[tab - 1].right);
      for (rt::Clip* s : right->buttons()) {
        // The tap reports which clip took it, so this also fails if some clip other than the cover
        // lies on top.
        EXPECT_EQ(h->tap(path_of(s)), "covered by Panels2color.Hidesecondpalette");
        rt::Rect b = s->global_bounds();
        // Two opposite corners, half a unit inside the edge, show that the cover spans the
        // swatch's box and not just one point of it.
        for (rt::Point p : {rt::Point{b.x0 + 0.5, b.y0 + 0.5}, rt::Point{b.x1 - 0.5, b.y1 - 0.5}}) h->tap_at(p.x, p.y);
      }
      EXPECT_EQ(rig_colours(), before);
      EXPECT_EQ(clicks(), clicks_before);
    }
    // Tab 9 is the last one the loop opened, so its left grid is the one on display.
    rt::Clip* s = swatch("Color9colors", 2);
    ASSERT_EQ(h->tap(path_of(s)), "") << "the left grid stays open";
  }
}

TEST_F(Swatches, TheRightGridIsOpenForCodesWithASecondLayer) {
  add_missing_slots();
  show_only("Warrior");
  // Opened once, before the loop. Entering pages 2 to 14 keeps the open tab, so tab 2 stays in
  // view; page 1 would switch back to tab 1.
  show_tab(2);
  for (int page : {2, 4, 5, 7, 8, 9, 10, 11, 12}) {
    enter(page);
    // Page 2 starts on the eyebrow, code 4, which has no second layer on the Warrior. The eye
    // button selects 3, which has one, and so lifts the cover.
    if (page == 2) { ASSERT_EQ(h->tap("Panels2color.Coloreyebutton"), ""); }
    EXPECT_FALSE(child(colour::kCover)->visible()) << page;
    const size_t clicks_before = clicks();
    // Swatch 34 is the last of the 35 in this grid, the one at its far corner.
    ASSERT_EQ(h->tap(path_of(swatch("Color2part2colors", 34))), "") << page;
    EXPECT_EQ(clicks(), clicks_before + 1);
  }
}

// The grids of each tab: their scheme's colours, laid out from container x 5 (left) and
// x 315 (right), both grids alike.
TEST_F(Swatches, PaletteGridsStandWhereTheirTabPlacesThem) {
  struct Layout {
    int tab;
    size_t count;
    int columns;
    double w, h, top;
  };
  // In tab 2, swatch 9 falls in column 2 of row 1: x is 5 + 2 * 40 = 85 on the left and 315 + 80 =
  // 395 on the right, and y is 74 + 44 = 118 in both.
  const Layout layouts[] = {{1, 20, 5, 55, 55, 75}, {2, 35, 7, 40, 44, 74}, {3, 10, 5, 55, 55, 75},
                            {4, 20, 5, 55, 55, 75}, {9, 20, 5, 55, 55, 75}, {14, 20, 5, 55, 55, 75}};
  for (const Layout& l : layouts) {
    SCOPED_TRACE("palette tab " + std::to_string(l.tab));
    const auto& t = colour::palette_tabs()[l.tab - 1];
    auto* left = grid(t.left);
    auto* right = grid(t.right);
    ASSERT_EQ(left->buttons().size(), l.count);
    ASSERT_EQ(right->buttons().size(), l.count);
    rt::Clip* box = child(t.container);
    // The left grid must be added to the container before the right one, since the two are told
    // apart by child index here.
    EXPECT_EQ(&left->picker(), box->child_at(0));
    EXPECT_EQ(&right->picker(), box->child_at(1));
    for (size_t k = 0; k < l.count; ++k) {
      for (auto [g, x0] : {std::pair{left, 5.0}, std::pair{right, 315.0}}) {
        rt::Clip* s = g->buttons()[k];
        // Swatch bounds are relative to their grid, so they are carried over into the container's
        // coordinates, in which the left and right starting points are given.
        rt::Rect r = g->picker().local_to_parent().apply(s->bounds_in_parent());
        EXPECT_DOUBLE_EQ(r.x0, x0 + (k % l.columns) * l.w) << k;
        // Both operands are integers, so the division drops the remainder and gives the row.
        EXPECT_DOUBLE_EQ(r.y0, l.top + (k / l.columns) * l.h) << k;
        EXPECT_DOUBLE_EQ(r.width(), l.w);
        EXPECT_DOUBLE_EQ(r.height(), l.h);
      }
      EXPECT_EQ(left->buttons()[k]->colour(), right->buttons()[k]->colour());
    }
  }
}

// A colouring whose slot is absent ends there, as every handler does at a failed step: the
// slots before it keep their new colour, the ones after it and the click do not come.
TEST_F(Swatches, ASwatchOrRandomColourMissingASlotEndsThereWithoutAClick) {
  struct Case {
    const char* what;
    // A function and not a fixed path, so the swatch is looked up at the moment of the tap.
    std::function<std::string()> tap;
  };
  show_only("Noble");
  enter(9);  // coat: layers 1 and 3, then layers 2 and 4
  ASSERT_EQ(code(), 10);
  ASSERT_EQ(h->tap("Panels2color.Colorbutton4"), "");
  rt::Clip* noble = h->find("NobleCharacter");
  const std::vector<Case> cases = {
      {"left grid", [&] { return h->tap(path_of(swatch("Color4colors", 7))); }},
      {"right grid", [&] { return h->tap(path_of(swatch("Color4part2colors", 7))); }},
      {"Randomcolor1", [&] { return h->tap("Panels2color.Randomcolor1"); }},
      {"Randomcolor2", [&] { return h->tap("Panels2color.Randomcolor2"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first layer colours Coat1 and then Coat3, the second Coat2 and then Coat4. Taking away
    // the later slot of the pair leaves an earlier one to show how far the colouring got.
    bool first = std::string_view(c.what) == "left grid" || std::string_view(c.what) == "Randomcolor1";
    const char* kept = first ? "NobleCoat1" : "NobleCoat2";
    const char* gone = first ? "NobleCoat3" : "NobleCoat4";
    // Clears what an earlier case left, so a colour found afterwards comes from this tap.
    noble->child(kept)->set_colour(rt::ColourTransform{});
    // The pointer owns the slot while it is off the rig; the same clip goes back below for the
    // second tap.
    std::unique_ptr<rt::Clip> taken = noble->remove_child(noble->child(gone));
    ASSERT_TRUE(taken);
    // Fixes the draw of the random buttons at 0.5, so the colour they pick does not vary from run
    // to run.
    h->next_randoms({0.5});
    const size_t clicks_before = clicks();
    ASSERT_EQ(c.tap(), "");
    EXPECT_FALSE(noble->child(kept)->colour().is_identity()) << "the slot before the missing one is coloured";
    EXPECT_EQ(clicks(), clicks_before) << "no click after a failed step";

    noble->add_child(std::move(taken));
    ASSERT_EQ(c.tap(), "");
    // Counts from the same starting number as above. The failed tap added nothing, so the total
    // after both taps is one more.
    EXPECT_EQ(clicks(), clicks_before + 1) << "with every slot there the tap clicks";
  }
}

}  // namespace
}  // namespace colour_test
