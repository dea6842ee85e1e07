/*
 * Lists what entering each of the 14 target pages sets for the visible character: the colour code,
 * the marker, the second-grid cover and the target buttons on show. A page has either one row for
 * everyone or several rows split by character.
 */
#include "colour/panel_tables.h"

namespace colour {

namespace {
using Names = std::vector<std::string_view>;
// The rows copy these lists when page_rows() first runs, so that call has to come after this
// file's globals are initialised.
const Names kWarriorEmpressNoble = {"Warrior", "Empress", "Noble"};
const Names kScienceCatAssassin = {"Science", "Cat", "Assassin"};
}  // namespace

// Page 6 has no row for Warrior or Empress. On pages 8 to 10 the Science, Cat and Assassin codes
// run one behind the others: page 8 selects 9 for Warrior but 8 for Cat.
const std::vector<PageRow>& page_rows() {
  // Where the marker is shown, code and cover equal those of the page's target button at x 120, as
  // if it had just been clicked: page 2 starts on code 4 with the cover shown. Names{} hides all
  // the page's buttons, as for Noble on page 13, while nullopt leaves them untouched.
  static const std::vector<PageRow> rows = {
      // page, characters, code, marker, cover, target buttons shown
      {1, kWarriorEmpressNoble, 1, true, true, Names{"Colorbodybutton", "Colormouthbutton"}},
      {1, {"Science", "Assassin"}, 1, true, true, Names{"Colorbodybutton", "Colorlimbsbutton"}},
      {1, {"Cat"}, 1, true, true, Names{"Colorlimbsbutton", "CatColorbodybutton"}},
      {2, {}, 4, true, true, std::nullopt},
      {3, {}, 2, false, true, std::nullopt},
      {4, {}, 5, false, false, std::nullopt},
      {5, {}, 6, false, false, std::nullopt},
      {6, {"Noble", "Science", "Assassin"}, 7, true, false, Names{"Colorstrandbutton", "Colortailbutton"}},
      {6, {"Cat"}, 7, true, false, Names{"Colorstrandbutton2", "Colortailbutton2"}},
      {7, kWarriorEmpressNoble, 8, false, false, std::nullopt},
      {7, kScienceCatAssassin, 59, false, false, std::nullopt},
      {8, kWarriorEmpressNoble, 9, false, false, std::nullopt},
      {8, kScienceCatAssassin, 8, false, false, std::nullopt},
      {9, kWarriorEmpressNoble, 10, false, false, std::nullopt},
      {9, kScienceCatAssassin, 9, false, false, std::nullopt},
      {10, kWarriorEmpressNoble, 11, false, false, std::nullopt},
      {10, kScienceCatAssassin, 10, false, false, std::nullopt},
      {11, {"Warrior"}, 12, true, false,
       Names{"WarriorColorbonusitembutton1", "WarriorColorbonusitembutton2", "WarriorColorbonusitembutton3",
             "WarriorColorbonusitembutton4"}},
      {11, {"Empress"}, 12, true, false,
       Names{"EmpressColorbonusitembutton1", "EmpressColorbonusitembutton2", "EmpressColorbonusitembutton3",
             "EmpressColorbonusitembutton4"}},
      {11, {"Noble"}, 12, true, false,
       Names{"NobleColorbonusitembutton1", "NobleColorbonusitembutton2", "NobleColorbonusitembutton3"}},
      {11, {"Science", "Cat"}, 12, true, false,
       Names{"NobleColorbonusitembutton1", "ScienceColorbonusitembutton2", "ScienceColorbonusitembutton3"}},
      {11, {"Assassin"}, 12, true, false,
       Names{"AssassinColorbonusitembutton1", "ScienceColorbonusitembutton2", "ScienceColorbonusitembutton3"}},
      {12, {}, 15, false, false, std::nullopt},
      {13, {"Warrior"}, 17, true, true,
       Names{"Warriorcolorbackgroundbutton1", "Warriorcolorbackgroundbutton2", "Warriorcolorbackgroundbutton3",
             "Warriorcolorbackgroundbutton4", "Warriorcolorbackgroundbutton5", "Warriorcolorbackgroundbutton6",
             "Warriorcolorbackgroundbutton7", "Warriorcolorbackgroundbutton8"}},
      {13, {"Empress"}, 16, true, true,
       Names{"Empresscolorbackgroundbutton1", "Empresscolorbackgroundbutton2", "Empresscolorbackgroundbutton3"}},
      {13, {"Noble"}, 15, false, false, Names{}},
      {13, kScienceCatAssassin, 11, false, false, Names{}},
      {14, {}, 14, true, false, std::nullopt},
  };
  return rows;
}

}  // namespace colour
