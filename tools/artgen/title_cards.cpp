#include "title_cards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "rig/draw.h"

// The character cards of the title screen: each a portrait of its own character, drawn by the
// rig's part drawers from the character's style row and coloured in the character's own
// colours, so the six read apart at a glance.
namespace artgen {

namespace {

constexpr uint32_t kCard = 0xfffbf8f2;

// How a card colours its character; each row is that character's own.
struct CardLook {
  const char* word;
  uint32_t accent;           // the card's backdrop leans to it
  uint32_t skin;             // skin, or the Cat's fur
  uint32_t hair, streak;     // hair and its second colour
  uint32_t eyes;             // iris
  uint32_t outfit, trim;     // the garment and its bands
  int nose;                  // which of the character's noses the card shows
  struct Extra {
    int item;
    uint32_t tint;
  };
  std::vector<Extra> extras;  // face extras worn on the card, by item: blush, glasses, whiskers
};

const CardLook kLooks[] = {
    {"Warrior", 0xffb5523b, 0xffe2a97e, 0xff6b3a1f, 0xff9a5a30, 0xff3a6ea8, 0xff9aa6b2, 0xffc8a040, 1, {}},
    {"Empress", 0xff8e5bb5, 0xfff7dccb, 0xff2e2440, 0xff7a5aa0, 0xff7a4ab0, 0xffa070d0, 0xfff2c14e, 1, {{1, 0xfff0a0b0}}},
    {"Noble", 0xff3b78b5, 0xfff0cca8, 0xffe6c25a, 0xfff6e2a0, 0xff3a8a5a, 0xff2f5f9a, 0xffe8e0c8, 1, {}},
    {"Science", 0xff3ba58c, 0xffb87a52, 0xffc0502a, 0xffe08a50, 0xff6a4a2a, 0xfff4f4f4, 0xff3ba58c, 1, {{5, kWhite}}},
    {"Cat", 0xffd08a2e, 0xfff2a54a, 0xffd9802a, 0xfffff0d8, 0xff4aa84a, 0xffe86a9a, 0xffffffff, 3, {{9, kWhite}}},
    {"Assassin", 0xff4a4a5a, 0xffe9d6c8, 0xffd8dce6, 0xff9aa0b0, 0xffc03030, 0xff34343f, 0xff8a2a3a, 1, {}},
};

const CardLook& look_of(const std::string& word) {
  for (const CardLook& l : kLooks)
    if (word == l.word) return l;
  std::fprintf(stderr, "artgen: no title card look for character %s\n", word.c_str());
  std::exit(2);
}

// What a colour transform of the colour does to white art: each channel multiplied.
uint32_t times(uint32_t c, uint32_t tint) {
  auto ch = [&](int shift) { return (((c >> shift) & 0xff) * ((tint >> shift) & 0xff) + 127) / 255 << shift; };
  return (c & 0xff000000) | ch(16) | ch(8) | ch(0);
}

void add(std::vector<Shape>& out, rig::Shapes shapes, uint32_t tint) {
  for (Shape& s : shapes) {
    s.fill = times(s.fill, tint);
    s.stroke = times(s.stroke, tint);
    out.push_back(std::move(s));
  }
}

// A shape cut off below the line y = cut. Curves wholly above the line stay curves; those
// that cross it are flattened. A closed outline stays closed, running along the line where it
// was cut; an open line breaks into its pieces above the line.
std::optional<Shape> cut_below(Shape s, double cut) {
  if (s.kind != Shape::Kind::Path || s.bounds.y1 <= cut) return s;
  if (s.bounds.y0 >= cut) return std::nullopt;
  using P = std::pair<double, double>;
  const bool closed_fill = s.has_fill;
  std::vector<float> out;
  bool started = false;
  auto to = [&](P q) {
    out.insert(out.end(), {float(started ? rt::kLine : rt::kMove), float(q.first), float(q.second)});
    started = true;
  };
  P cur{}, first{};
  // A straight step from cur to q, cut where it crosses the line.
  auto step = [&](P q) {
    const bool in_a = cur.second <= cut, in_b = q.second <= cut;
    if (in_a != in_b) {
      const double t = (cut - cur.second) / (q.second - cur.second);
      to({cur.first + (q.first - cur.first) * t, cut});
      if (in_a && !closed_fill) started = false;  // an open line ends where it leaves
    }
    if (in_b) to(q);
    cur = q;
  };
  auto end_run = [&](bool closed) {
    if (closed) step(first);
    if (closed && started) out.push_back(rt::kClose);
    started = false;
  };
  const auto& p = s.path;
  bool open_run = false, closed = false;
  for (size_t i = 0; i < p.size();) {
    const int op = static_cast<int>(p[i++]);
    if (op == rt::kMove) {
      if (open_run) end_run(closed);
      open_run = true, closed = false;
      cur = first = {p[i], p[i + 1]};
      if (cur.second <= cut) to(cur);
      i += 2;
    } else if (!open_run) {
      break;  // a path that does not start with a move draws nothing
    } else if (op == rt::kLine) {
      step({p[i], p[i + 1]});
      i += 2;
    } else if (op == rt::kCubic) {
      const double top = std::max({cur.second, double(p[i + 1]), double(p[i + 3]), double(p[i + 5])});
      if (top <= cut) {
        out.insert(out.end(), {float(rt::kCubic), p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 4], p[i + 5]});
        cur = {p[i + 4], p[i + 5]};
      } else {
        const P a = cur;
        for (int k = 1; k <= 4; ++k) {  // the part below the window is hidden: a few steps do
          const double t = k / 4.0, u = 1 - t;
          auto at = [&](double v0, double v1, double v2, double v3) { return u * u * u * v0 + 3 * u * u * t * v1 + 3 * u * t * t * v2 + t * t * t * v3; };
          step({at(a.first, p[i], p[i + 2], p[i + 4]), at(a.second, p[i + 1], p[i + 3], p[i + 5])});
        }
      }
      i += 6;
    } else {
      closed = true;
    }
  }
  if (open_run) end_run(closed || closed_fill);
  if (out.empty()) return std::nullopt;
  s.path = std::move(out);
  s.bounds = rt::shape_bounds(s);
  return s;
}

// The portrait in rig units, bottom to top as the rig stacks its parts.
std::vector<Shape> portrait(const CardLook& look) {
  using rig::SlotArt;
  const rig::CharacterStyle& style = rig::style_of(look.word);
  // The limbs lie mostly below the picture: the portrait leaves them out.
  const rig::RigInfo info{style, rig::body_of(style), true, true};
  auto part = [&](std::string_view family, int layer, int variant = 1, int item = 1) {
    return SlotArt{family, layer, variant, 1, item, false, nullptr};
  };
  std::vector<Shape> out;
  add(out, rig::draw_hairback(info, part("hairback", 1)), look.hair);
  add(out, rig::draw_skin(info, part("skin", 1)), look.skin);
  add(out, rig::draw_torso(info, part("torso", 1)), look.outfit);
  add(out, rig::draw_torso(info, part("torso", 2)), look.trim);
  // The nose before the eyes, as in the rigs: the Cat's nose carries the fur of its face.
  add(out, rig::draw_nose(info, part("nose", 1, look.nose)), look.skin);
  add(out, rig::draw_mouth(info, part("mouth", 1)), kWhite);
  add(out, rig::draw_eye(info, part("eye", 1)), kWhite);
  add(out, rig::draw_eye(info, part("eye", 2)), look.eyes);
  add(out, rig::draw_eye(info, part("eye", 3)), look.eyes);
  add(out, rig::draw_eyebrow(info, part("eyebrow", 1)), look.hair);
  for (const auto& e : look.extras) add(out, rig::draw_extra(info, part("extra", 1, 1, e.item)), e.tint);
  add(out, rig::draw_hairfront(info, part("hairfront", 1)), look.hair);
  add(out, rig::draw_hairfront(info, part("hairfront", 2)), look.streak);
  return out;
}

}  // namespace

uint32_t blend(uint32_t from, uint32_t to, double t) {
  auto ch = [&](int shift) {
    const double a = (from >> shift) & 0xff, b = (to >> shift) & 0xff;
    return static_cast<uint32_t>(a + (b - a) * t + 0.5) << shift;
  };
  return 0xff000000 | ch(16) | ch(8) | ch(0);
}

std::vector<Shape> title_card(const std::string& word, double w, double h) {
  const CardLook& look = look_of(word);
  const uint32_t backdrop = blend(kCard, look.accent, 0.33);
  // The picture's window on the card, and how large the rig is drawn in it: head and
  // shoulders, the head's top just inside the window.
  const double win_x = 16, win_y = 16, win_w = w - 32, win_h = 330, scale = 0.78;
  std::vector<Shape> s = {round_rect(0, 0, w, h, 36, {kCard, kDark, 4}), round_rect(win_x, win_y, win_w, win_h, 26, fill_only(backdrop))};

  std::vector<Shape> figure = portrait(look);
  rt::Rect box;
  for (const Shape& f : figure) box.unite(f.bounds);
  const double dx = w / 2 - rig::kCx * scale, dy = win_y + 12 - box.y0 * scale;
  const double bottom = win_y + win_h;
  for (const Shape& f : figure) {
    Shape placed = rig::moved(f, dx, dy, scale);
    placed.stroke_width = std::round(placed.stroke_width * 4) / 4;  // quarter units keep the file short
    placed.bounds = rt::shape_bounds(placed);
    // Cut a little below the window's edge: the cut edge's outline lies under the lower part.
    if (auto m = cut_below(std::move(placed), bottom + 6)) s.push_back(std::move(*m));
  }
  // The card's lower part, drawn over the figure, ends the picture at the window's edge.
  s.push_back(rect(2, bottom, w - 4, h - bottom - 40, fill_only(kCard)));
  s.push_back(round_rect(2, bottom, w - 4, h - bottom - 2, 34, fill_only(kCard)));
  s.push_back(text(word, w / 2, 425, 56, kInk, 0, true));
  return s;
}

std::vector<Shape> hovered_card(std::vector<Shape> card, double w, double h) {
  // The card's face takes a touch of the accent and an accent edge, as every other button's
  // over look does; the portrait keeps its own colours.
  for (Shape& s : card)
    if (s.kind == Shape::Kind::Path && s.has_fill && s.fill == kCard) s.fill = blend(kCard, kAccent, 0.12);
  if (!card.empty()) card[0].stroke = kAccent;
  card.push_back(round_rect(5, 5, w - 10, h - 10, 31, outline(kAccent, 4)));
  return card;
}

}  // namespace artgen
