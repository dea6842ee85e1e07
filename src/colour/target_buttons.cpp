/*
 * Lists the colour panel's target buttons, with the code, marker position and cover state that a
 * click on each applies. make_handlers() turns each row into a handler, and the page rows choose
 * which buttons to show by the names given here.
 */
#include "colour/panel_tables.h"

namespace colour {

// The click handlers keep references to these rows, so the vector has to outlive them and never
// reallocate; a static const one does both.
const std::vector<TargetButton>& target_buttons() {
  // Marker x starts at 120 and steps by 85 (120, 205, 290, 375), but by 60 for the eight Warrior
  // backgrounds: the last is at 120 + 7 * 60 = 540. Colormouthbutton and Colorlimbsbutton can
  // share 205 because no page row shows both. A button's number does not fix its code: 17 is
  // Warrior's first background but Empress's second.
  static const std::vector<TargetButton> rows = {
      // name, page, handler, code, marker x, cover
      {"Colorbodybutton", 1, "ColorbodybuttonClick", 1, 120, true},
      {"CatColorbodybutton", 1, "CatColorbodybuttonClick", 1, 120, true},
      {"Colormouthbutton", 1, "ColormouthbuttonClick", 2, 205, true},
      {"Colorlimbsbutton", 1, "ColorlimbsbuttonClick", 21, 205, false},
      {"Coloreyebrowbutton", 2, "ColoreyebrowbuttonClick", 4, 120, true},
      {"Coloreyebutton", 2, "ColoreyebuttonClick", 3, 205, false},
      {"Colorstrandbutton", 6, "ColorstrandbuttonClick", 7, 120, false},
      {"Colortailbutton", 6, "ColortailbuttonClick", 19, 205, false},
      {"Colorstrandbutton2", 6, "Colorstrandbutton2Click", 7, 120, false},
      {"Colortailbutton2", 6, "Colortailbutton2Click", 19, 205, false},
      {"WarriorColorbonusitembutton1", 11, "VantorColorbonusitembutton1Click", 12, 120, false},
      {"WarriorColorbonusitembutton2", 11, "VantorColorbonusitembutton2Click", 13, 205, false},
      {"WarriorColorbonusitembutton3", 11, "VantorColorbonusitembutton3Click", 20, 290, false},
      {"WarriorColorbonusitembutton4", 11, "VantorColorbonusitembutton4Click", 14, 375, false},
      {"EmpressColorbonusitembutton1", 11, "EmpressColorbonusitembutton1Click", 12, 120, false},
      {"EmpressColorbonusitembutton2", 11, "EmpressColorbonusitembutton2Click", 13, 205, false},
      {"EmpressColorbonusitembutton3", 11, "EmpressColorbonusitembutton3Click", 60, 290, false},
      {"EmpressColorbonusitembutton4", 11, "EmpressColorbonusitembutton4Click", 61, 375, false},
      {"NobleColorbonusitembutton1", 11, "NobleColorbonusitembutton1Click", 12, 120, false},
      {"NobleColorbonusitembutton2", 11, "NobleColorbonusitembutton2Click", 13, 205, false},
      {"NobleColorbonusitembutton3", 11, "NobleColorbonusitembutton3Click", 20, 290, false},
      {"ScienceColorbonusitembutton2", 11, "ScienceColorbonusitembutton2Click", 13, 205, false},
      {"ScienceColorbonusitembutton3", 11, "ScienceColorbonusitembutton3Click", 20, 290, false},
      {"AssassinColorbonusitembutton1", 11, "NobleColorbonusitembutton1Click", 12, 120, false},
      {"Warriorcolorbackgroundbutton1", 13, "Warriorcolorbackgroundbutton1Click", 17, 120, true},
      {"Warriorcolorbackgroundbutton2", 13, "Warriorcolorbackgroundbutton2Click", 18, 180, true},
      {"Warriorcolorbackgroundbutton3", 13, "Warriorcolorbackgroundbutton3Click", 53, 240, true},
      {"Warriorcolorbackgroundbutton4", 13, "Warriorcolorbackgroundbutton4Click", 54, 300, true},
      {"Warriorcolorbackgroundbutton5", 13, "Warriorcolorbackgroundbutton5Click", 55, 360, true},
      {"Warriorcolorbackgroundbutton6", 13, "Warriorcolorbackgroundbutton6Click", 56, 420, true},
      {"Warriorcolorbackgroundbutton7", 13, "Warriorcolorbackgroundbutton7Click", 57, 480, true},
      {"Warriorcolorbackgroundbutton8", 13, "Warriorcolorbackgroundbutton8Click", 58, 540, true},
      {"Empresscolorbackgroundbutton1", 13, "Empresscolorbackgroundbutton1Click", 16, 120, true},
      {"Empresscolorbackgroundbutton2", 13, "Empresscolorbackgroundbutton2Click", 17, 205, true},
      {"Empresscolorbackgroundbutton3", 13, "Empresscolorbackgroundbutton3Click", 18, 290, true},
      {"NobleColorbonusitembutton4", 14, "NobleColorbonusitembutton4buttonClick", 14, 120, false},
      {"NobleColorbonusitembutton5", 14, "NobleColorbonusitembutton5Click", 22, 205, false},
  };
  // Handler names can't be derived from button names: Warrior's bonus buttons use Vantor names,
  // and the Assassin row reuses Noble's handler. Rows that share a handler need the same code,
  // marker x and cover, because only the last one added is kept.
  return rows;
}

}  // namespace colour
