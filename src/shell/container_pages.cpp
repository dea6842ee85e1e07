/*
 * Keeps one fixed table, built on the first call and shared by later callers, of the pages each
 * tab opens; the Cat row has no page for tab 2.
 */
#include "shell/container.h"

namespace shell {

const std::vector<PanelPages>& panel_pages() {
  //                                   last   tab 1  2              3  4   5
  static const std::vector<PanelPages> rows = {
      {"Warriorpanels2", 11, {1, 3, 5, 9, 10}},
      {"Empresspanels2", 11, {1, 3, 5, 9, 10}},
      {"Noblepanels2", 12, {1, 3, 6, 10, 12}},
      {"Sciencepanels2", 13, {1, 4, 8, 12, 13}},
      {"Catpanels2", 13, {1, kNoPageChange, 7, 11, 13}},
      {"Assassinpanels2", 13, {1, 4, 8, 12, 13}},
  };
  return rows;
}

}  // namespace shell
