/*
 * Describes the 14 palette tabs, from which the panel makes its tab handlers and two swatch grids
 * per tab, one for each colour layer. The names tie the parts together: a handler is stored under
 * the name given here and looked up by it when the grid is built.
 */
#include "colour/panel_tables.h"

namespace colour {

// Tab numbers have to be unique and within 1 to 14, because tab - 1 indexes the left and right
// grid arrays: tab 14 uses slot 13.
const std::vector<PaletteTab>& palette_tabs() {
  // Grid and handler names can differ by one letter: Color1colors is the left grid and Color1color
  // its handler. All are string views, so swapped columns still compile. The two grids stand 310
  // apart on every tab (-50 to 260, or -35 to 275). Tab 2 alone sets its swatch size, and 7
  // columns of 40 take 280 of that.
  static const std::vector<PaletteTab> rows = {
      // tab, button, handler, container, left grid, its handler, right grid, its handler, scheme,
      // columns, swatch size, left x, right x, y
      {1, "Colorbutton1", "Colorbutton1Click", "Color1container", "Color1colors", "Color1color", "Color1part2colors",
       "Color1part2color", "Color1", 5, 0, 0, -50, 260, 20},
      {2, "Colorbutton2", "Colorbutton2Click", "Color2container", "Color2colors", "Color2color", "Color2part2colors",
       "Color2part2color", "Color2", 7, 40, 44, -35, 275, 30},
      {3, "Colorbutton3", "Colorbutton3Click", "Color3container", "Color3colors", "Color3color", "Color3part2colors",
       "Color3part2color", "Color3", 5, 0, 0, -50, 260, 20},
      {4, "Colorbutton4", "Colorbutton4Click", "Color4container", "Color4colors", "Color4color", "Color4part2colors",
       "Color4part2color", "Color4", 5, 0, 0, -50, 260, 20},
      {5, "Colorbutton5", "Colorbutton5Click", "Color5container", "Color5colors", "Color5color", "Color5part2colors",
       "Color5part2color", "Color5", 5, 0, 0, -50, 260, 20},
      {6, "Colorbutton6", "Colorbutton6Click", "Color6container", "Color6colors", "Color6color", "Color6part2colors",
       "Color6part2color", "Color6", 5, 0, 0, -50, 260, 20},
      {7, "Colorbutton7", "Colorbutton7Click", "Color7container", "Color7colors", "Color7color", "Color7part2colors",
       "Color7part2color", "Color7", 5, 0, 0, -50, 260, 20},
      {8, "Colorbutton8", "Colorbutton8Click", "Color8container", "Color8colors", "Color8color", "Color8part2colors",
       "Color8part2color", "Color8", 5, 0, 0, -50, 260, 20},
      {9, "Colorbutton9", "Colorbutton9Click", "Color9container", "Color9colors", "Color9color", "Color9part2colors",
       "Color9part2color", "Color9", 5, 0, 0, -50, 260, 20},
      {10, "Colorbutton10", "Colorbutton10Click", "Color10container", "Color10colors", "Color10color",
       "Color10part2colors", "Color10part2color", "Color10", 5, 0, 0, -50, 260, 20},
      {11, "Colorbutton11", "Colorbutton11Click", "Color11container", "Color11colors", "Color11color",
       "Color11part2colors", "Color11part2color", "Color11", 5, 0, 0, -50, 260, 20},
      {12, "Colorbutton12", "Colorbutton12Click", "Color12container", "Color12colors", "Color12color",
       "Color12part2colors", "Color12part2color", "Color12", 5, 0, 0, -50, 260, 20},
      {13, "Colorbutton13", "Colorbutton13Click", "Color13container", "Color13colors", "Color13color",
       "Color13part2colors", "Color13part2color", "Color13", 5, 0, 0, -50, 260, 20},
      {14, "Colorbutton14", "Colorbutton14Click", "Color14container", "Color14colors", "Color14color",
       "Color14part2colors", "Color14part2color", "Color14", 5, 0, 0, -50, 260, 20},
  };
  return rows;
}

}  // namespace colour
