/*
 * Turns a button or a page number into the words shown for it. A character's word selects a table,
 * split cuts the button's name into parts, and row_for tries the whole remainder before the stem;
 * button_label then adds the variant number where it applies. An unknown character, button or page
 * yields an empty result instead of a guess.
 */
#include <array>
#include <cctype>

#include "labels.h"

namespace labels {

namespace {

bool starts_with_word(std::string_view name, std::string_view word) {
  if (name.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(word[i]))) return false;
  return true;
}

// Variant buttons carry the number of the variant they put on; the other kinds act on the
// part as a whole, and their numbers only tell copies of one button apart.
bool numbered(panels::Kind k) {
  using K = panels::Kind;
  return k == K::Set || k == K::PickOrRemove || k == K::FromNone || k == K::OnOff;
}

// The three views point into the name passed to split, so a Key must not outlive that name.
struct Key {
  std::string_view rest, stem, number;
};

// Some names spell the character word in lower case ("Catweapon1button1", "Scienceswapstrands3").
Key split(std::string_view word, std::string_view name) {
  Key k;
  // Only the character word is compared without regard to case; the remainder keeps its spelling,
  // and find is case-sensitive.
  k.rest = starts_with_word(name, word) ? name.substr(word.size()) : name;
  // Digits are cut from the end only: NobleBonusitem3button2 gives the number 2 and the stem
  // Bonusitem3, its inner 3 kept.
  size_t end = k.rest.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(k.rest[end - 1]))) --end;
  k.number = k.rest.substr(end);
  k.stem = k.rest.substr(0, end);
  constexpr std::string_view kButton = "button";
  // The strict comparison keeps a stem that is nothing but "button" from becoming empty.
  if (k.stem.size() > kButton.size() && k.stem.substr(k.stem.size() - kButton.size()) == kButton)
    k.stem.remove_suffix(kButton.size());
  return k;
}

const Row* find(const Table& t, std::string_view key) {
  for (const auto& r : t.buttons)
    if (r.key == key) return &r;
  return nullptr;
}

}  // namespace

const Table* table_of(std::string_view word) {
  static const std::array<const Table*, 6> all = {&warrior(), &empress(), &noble(), &science(), &cat(), &assassin()};
  for (const Table* t : all)
    if (t->word == word) return t;
  return nullptr;
}

// by_stem also ends up true when no row is found, so it means something only beside a non-null
// result.
const Row* row_for(const Table& t, std::string_view button_name, bool* by_stem) {
  const Key k = split(t.word, button_name);
  if (by_stem) *by_stem = false;
  if (const Row* r = find(t, k.rest)) return r;
  if (by_stem) *by_stem = true;
  return find(t, k.stem);
}

std::optional<std::string> button_label(const panels::Character& c, const panels::Button& b) {
  const Table* t = table_of(c.word);
  if (!t) return std::nullopt;
  bool by_stem = false;
  const Row* r = row_for(*t, b.name, &by_stem);
  if (!r) return std::nullopt;
  std::string label(r->words);
  const std::string_view number = split(t->word, b.name).number;
  // A whole-name match gets no number, since its row already describes that one button.
  if (by_stem && numbered(b.kind) && !number.empty()) label += " " + std::string(number);
  return label;
}

std::optional<std::string> strip_back_label(const panels::Character& c, const panels::Button& b) {
  const Table* t = table_of(c.word);
  if (!t || b.kind != panels::Kind::StripToggle) return std::nullopt;
  const std::string_view key = split(t->word, b.name).rest;
  // Whole names only, with no fallback to the stem as in row_for.
  for (const auto& r : t->back)
    if (r.key == key) return std::string(r.words);
  return std::nullopt;
}

std::optional<std::string> page_title(const panels::Character& c, int page) {
  const Table* t = table_of(c.word);
  if (!t || page < 1 || page > static_cast<int>(t->pages.size())) return std::nullopt;
  return std::string(c.word) + " \u00b7 " + std::string(t->pages[static_cast<size_t>(page - 1)]);
}

}  // namespace labels
