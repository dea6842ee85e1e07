#include <map>

#include "backdrop.h"
#include "kit.h"
#include "title_cards.h"

// The title screen and the overlays, drawn for a portrait window of 1080 x 1920: the layout
// pass scales them for other shapes, and until it first runs they stand where placed here.
namespace artgen {

namespace {

constexpr uint32_t kNight = 0xff22304a;
constexpr uint32_t kDusk = 0xff34496e;
constexpr uint32_t kGold = 0xfff2c14e;
constexpr uint32_t kYes = 0xffcfe8d4;
constexpr uint32_t kNo = 0xfff1d2cf;

// Character cards: two columns of three rows between the title and the links at the bottom.
constexpr double kCardW = 460, kCardH = 480;
// The links' height. The bottom row of cards ends that far above the top row's share of the
// window (0.94 less it, against 0.09 and 0.5 for the rows above), so at 3 % of the window's
// height the three rows stand evenly apart: exactly so in square-ish windows, and in the
// portrait layout at 9 : 16.
constexpr double kLinkW = 300, kLinkH = 57.6;

// Where each title item and the overlay holder stand on a 1080 x 1920 window, as the layout
// pass would put them there at scale 1.
const std::map<std::string, std::pair<double, double>>& positions() {
  static const std::map<std::string, std::pair<double, double>> p = {
      {"titleBG", {0, 0}},
      {"titletext", {100, 19.2}},
      {"Playgame1", {43.2, 172.8}},
      {"Playgame2", {1036.8 - kCardW, 172.8}},
      {"Playgame3", {43.2, 960 - kCardH / 2}},
      {"Playgame4", {1036.8 - kCardW, 960 - kCardH / 2}},
      {"Playgame5", {43.2, 1804.8 - kLinkH - kCardH}},
      {"Playgame6", {1036.8 - kCardW, 1804.8 - kLinkH - kCardH}},
      {"Linkbutton2", {540 - kLinkW / 2, 1900.8 - kLinkH}},
      {"privacyPolicyInGame_Btn", {1069.2 - kLinkW, 1900.8 - kLinkH}},
      {"Settingboxes", {162, 460}},
  };
  return p;
}

// A box over the screen keeps taps on its face from what lies beneath; one that asks the user
// to choose also lies on a backdrop that keeps every other tap from it.
enum class Around { Backdrop, Open };

SymbolDef& box(Art& art, const std::string& name, const std::string& title, double w, double h,
               Around around = Around::Backdrop) {
  SymbolDef& b = art.clip(name, 1);
  b.takes_taps = true;
  b.frames[0].shapes = {round_rect(0, 0, w, h, 36, {kPanel, kDark, 4}), round_rect(0, 0, w, 120, 36, fill_only(kDusk)),
                        rect(0, 84, w, 36, fill_only(kDusk)), text(title, w / 2, 80, 52, kWhite, 0, true)};
  if (around == Around::Backdrop) add_backdrop(art, b);
  return b;
}

void add_text(SymbolDef& b, const std::string& line, double x, double y, double size = 36, uint32_t colour = kInk) {
  b.frames[0].shapes.push_back(text(line, x, y, size, colour));
}

void add_button(Art& art, SymbolDef& b, const std::string& name, const std::string& label, double x, double y, double w,
                double h, uint32_t fill = kWhite, double font = 40) {
  art.label_button(name, label, w, h, fill, font);
  b.frames[0].items.push_back(place(name, name, x, y));
}

void build_settings_box(Art& art) {
  SymbolDef& b = box(art, "Settingbox", "Settings", 756, 1000);
  for (const auto& [name, label] : std::vector<std::pair<std::string, std::string>>{{"Togglemusic", "Music"},
                                                                                      {"Togglesound", "Sound"}}) {
    SymbolDef& t = art.clip(name, 2);
    t.frames[0].shapes = {round_rect(0, 0, 300, 120, 30, {kYes, kDark, 3}), text(label + ": on", 150, 75, 44, kInk, 0, true)};
    t.frames[1].shapes = {round_rect(0, 0, 300, 120, 30, {kMid, kDark, 3}), text(label + ": off", 150, 75, 44, kDark, 0, true)};
  }
  b.frames[0].items.push_back(place("Togglemusic", "Togglemusic", 52, 170));
  b.frames[0].items.push_back(place("Togglesound", "Togglesound", 404, 170));
  add_button(art, b, "Homebutton", "Home", 52, 340, 652, 110);
  add_button(art, b, "Exitgamebutton", "Exit", 52, 480, 652, 110, kNo);
  add_text(b, "Credits", 378, 680, 40);
  add_button(art, b, "creditsbutton3", "Sounds", 52, 710, 200, 90, kWhite, 34);
  add_button(art, b, "creditsbutton4", "Music", 278, 710, 200, 90, kWhite, 34);
  add_button(art, b, "creditsbutton5", "CC BY 3.0", 504, 710, 200, 90, kWhite, 34);
  add_button(art, b, "closesettings", "Close", 228, 860, 300, 100, kMid);
}

void build_confirm_box(Art& art) {
  SymbolDef& b = box(art, "areyousurebox", "Are you sure?", 700, 520);
  add_text(b, "This changes the whole character.", 350, 210, 34);
  add_button(art, b, "areyousureboxyes", "Yes", 50, 260, 280, 110, kYes);
  add_button(art, b, "areyousureboxno", "No", 370, 260, 280, 110, kNo);
  add_button(art, b, "dontshowagain", "Don't ask again", 50, 395, 600, 90, kLight);
}

void build_permission_dialog(Art& art) {
  // The app stays in use around it: a refusal that lasts brings it back at every OK.
  SymbolDef& b = box(art, "dialogBox", "Permission", 700, 480, Around::Open);
  add_text(b, "Saving pictures needs", 350, 210, 38);
  add_text(b, "access to your storage.", 350, 260, 38);
  add_button(art, b, "okaybtn", "OK", 200, 320, 300, 110, kYes);
}

void build_consent_menu(Art& art) {
  SymbolDef& b = box(art, "GDPR_Menu", "Your privacy", 720, 760);
  for (auto [i, line] : std::vector<std::pair<int, std::string>>{{0, "We show adverts to keep"},
                                                                  {1, "this app free. May our"},
                                                                  {2, "partners use your data to"},
                                                                  {3, "show adverts that suit you?"}})
    add_text(b, line, 360, 200 + i * 50, 36);
  add_button(art, b, "optIn_Btn", "Yes, agree", 40, 420, 310, 120, kYes);
  add_button(art, b, "optOut_Btn", "No, thanks", 370, 420, 310, 120, kNo);
  add_button(art, b, "privacyPolicy_Btn", "Privacy policy", 160, 590, 400, 100, kLight);
}

}  // namespace

Placement title_placement(const std::string& name) {
  auto it = positions().find(name);
  auto [x, y] = it == positions().end() ? std::pair<double, double>{0, 0} : it->second;
  return place(name, name, x, y);
}

void build_title(Art& art) {
  SymbolDef& bg = art.clip("titleBG", 1, true);
  // Everything stays inside the window's rectangle: the layout pass sizes the background by
  // its drawn bounds.
  bg.frames[0].shapes = {rect(0, 0, 1080, 1920, fill_only(kNight)), ellipse(540, 960, 520, 800, fill_only(blend(kNight, kWhite, 0.1))),
                         rect(0, 1760, 1080, 160, fill_only(kDusk))};
  SymbolDef& tt = art.clip("titletext", 1);
  tt.frames[0].shapes = {round_rect(0, 0, 880, 145, 40, fill_only(blend(kNight, kWhite, 0.13))), text("Heroloom", 440, 112, 110, kGold, 0, true)};

  const char* cards[] = {"Warrior", "Empress", "Noble", "Science", "Cat", "Assassin"};
  for (int i = 0; i < 6; ++i) {
    std::string n = "Playgame" + std::to_string(i + 1);
    const std::vector<Shape> card = title_card(cards[i], kCardW, kCardH);
    if (i == 3) {
      // A clip that takes taps rather than a button: it acts as one all the same. Its face is
      // an unnamed button of its own, so it has the cards' over and pressed looks; a tap on the
      // face rises to the clip as a click.
      art.button(n + "face", card).frames[1].shapes = hovered_card(card, kCardW, kCardH);
      art.clip(n, 1, true).frames[0].items.push_back(place("", n + "face"));
    } else {
      art.button(n, card).frames[1].shapes = hovered_card(card, kCardW, kCardH);
    }
  }
  // The two links look alike: both are pages the browser opens.
  // The outline's outer half, above the face, counts towards the height the layout measures.
  const double drawn_h = kLinkH - 1.25;
  art.label_button("Linkbutton2", "Our website", kLinkW, drawn_h, kWhite, 34);
  art.label_button("privacyPolicyInGame_Btn", "Privacy", kLinkW, drawn_h, kWhite, 34);

  build_settings_box(art);
  build_confirm_box(art);
  build_permission_dialog(art);
  build_consent_menu(art);

  // All four overlays share one centre, so the holder is as wide as the widest of them.
  SymbolDef& boxes = art.clip("Settingboxes", 1);
  auto& items = boxes.frames[0].items;
  items.push_back(place("Settingbox", "Settingbox", 0, 0));
  items.push_back(place("areyousurebox", "areyousurebox", 28, 240));
  items.push_back(place("dialogBox", "dialogBox", 28, 260));
  items.push_back(place("GDPR_Menu", "GDPR_Menu", 18, 120));
}

}  // namespace artgen
