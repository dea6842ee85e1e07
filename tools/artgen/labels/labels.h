#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panels/common/table.h"

// The words a person reads on the items panels: each button's label and each page's title,
// one table per character, and the colour panel's heading of each target page.
namespace labels {

struct Row {
  // A button's name below the character word ("Cat1random2", "Mouthbutton9"), or the stem of
  // a family of numbered buttons ("Nose" for Nosebutton1 to Nosebutton4, "weapon1" for
  // weapon1button1 and weapon1button2). A name row wins over a stem row.
  std::string_view key;
  // The label; a variant button found by its stem gets its number behind ("Nose 3").
  std::string_view words;
};

struct Table {
  std::string_view word;                // the character, as its panel names it
  std::vector<std::string_view> pages;  // what each items page holds, page 1 first
  std::vector<Row> buttons;
  // What a strip toggle reads while its strip shows the further variants: it leads back.
  std::vector<Row> back = {};
};

const Table& warrior();
const Table& empress();
const Table& noble();
const Table& science();
const Table& cat();
const Table& assassin();
const Table* table_of(std::string_view word);

// Nothing when the character's table has no row for the button: a label is never made up
// from the instance name.
std::optional<std::string> button_label(const panels::Character& c, const panels::Button& b);
// A strip toggle's words while its strip shows its second frame; nothing for other buttons.
std::optional<std::string> strip_back_label(const panels::Character& c, const panels::Button& b);
// "Warrior · Nose, mouth, extras"; nothing for a page the table does not list.
std::optional<std::string> page_title(const panels::Character& c, int page);
// The row of the table that labels the button, for checking that every row is used.
const Row* row_for(const Table& t, std::string_view button_name, bool* by_stem = nullptr);

// The colour panel's heading of target page 1 to 14. A target page stands for one part on some
// characters and another on the rest; its heading then fits both.
std::string_view colour_heading(int target_page);

}  // namespace labels
