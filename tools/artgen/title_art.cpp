#include "kit.h"

namespace artgen {

namespace {

void overlay_box(Art& art, const std::string& name, const std::string& title, double w, double h,
                 const std::vector<std::pair<std::string, std::string>>& buttons) {
  SymbolDef& box = art.clip(name, 1);
  box.takes_taps = true;  // a box over the screen keeps taps from what lies beneath
  box.frames[0].shapes = {round_rect(0, 0, w, h, 28, {kPanel, kDark, 4}), text(title, w / 2, 80, 44, kInk, 0, true)};
  double bw = (w - 80) / std::max<size_t>(buttons.size(), 1) - 20, y = h - 150;
  for (size_t i = 0; i < buttons.size(); ++i) {
    art.label_button(buttons[i].first, buttons[i].second, bw, 100);
    box.frames[0].items.push_back(place(buttons[i].first, buttons[i].first, 50 + i * (bw + 20), y));
  }
}

}  // namespace

void build_title(Art& art) {
  SymbolDef& bg = art.clip("titleBG", 1, true);
  bg.frames[0].shapes = {rect(0, 0, 1080, 1920, fill_only(0xff2d3e50))};
  SymbolDef& tt = art.clip("titletext", 1);
  tt.frames[0].shapes = {text("Heroloom", 540, 300, 120, kWhite, 0, true)};
  const char* names[] = {"Warrior", "Empress", "Noble", "Science", "Cat", "Assassin"};
  for (int i = 0; i < 6; ++i) {
    std::string n = "Playgame" + std::to_string(i + 1);
    if (i == 3) {
      // A clip that takes taps rather than a button: it acts as one all the same.
      SymbolDef& c = art.clip(n, 1, true);
      c.frames[0].shapes = {round_rect(0, 0, 420, 160, 30, {kWhite, kDark, 3}), text(names[i], 210, 100, 56, kInk, 0, true)};
    } else {
      art.label_button(n, names[i], 420, 160);
    }
  }
  art.label_button("Linkbutton2", "Our site", 300, 90);
  art.label_button("privacyPolicyInGame_Btn", "Privacy", 300, 90);

  overlay_box(art, "Settingbox", "Settings", 800, 1100,
              {{"Homebutton", "Home"}, {"Exitgamebutton", "Exit"}, {"closesettings", "Close"}});
  for (const char* t : {"Togglemusic", "Togglesound"}) {
    SymbolDef& tog = art.clip(t, 2);
    tog.frames[0].shapes = {round_rect(0, 0, 300, 100, 20, {kWhite, kDark, 3}), text(std::string(t).substr(6) + " on", 150, 65, 40)};
    tog.frames[1].shapes = {round_rect(0, 0, 300, 100, 20, {kShade, kDark, 3}), text(std::string(t).substr(6) + " off", 150, 65, 40)};
  }
  for (int i = 3; i <= 5; ++i) art.label_button("creditsbutton" + std::to_string(i), "Credits " + std::to_string(i - 2), 220, 90);
  auto& sb = art.get("Settingbox").frames[0].items;
  sb.push_back(place("Togglemusic", "Togglemusic", 100, 200));
  sb.push_back(place("Togglesound", "Togglesound", 420, 200));
  for (int i = 3; i <= 5; ++i) sb.push_back(place("creditsbutton" + std::to_string(i), "creditsbutton" + std::to_string(i), 40 + (i - 3) * 250, 400));

  overlay_box(art, "areyousurebox", "Are you sure?", 800, 500,
              {{"areyousureboxyes", "Yes"}, {"areyousureboxno", "No"}, {"dontshowagain", "Don't ask"}});
  overlay_box(art, "dialogBox", "Allow storage to save pictures", 800, 500, {{"okaybtn", "OK"}});
  overlay_box(art, "GDPR_Menu", "Personalised adverts?", 900, 700,
              {{"optIn_Btn", "Yes"}, {"optOut_Btn", "No"}, {"privacyPolicy_Btn", "Privacy"}});

  SymbolDef& boxes = art.clip("Settingboxes", 1);
  for (const char* b : {"Settingbox", "areyousurebox", "dialogBox", "GDPR_Menu"}) boxes.frames[0].items.push_back(place(b, b, 140, 400));
}

}  // namespace artgen
