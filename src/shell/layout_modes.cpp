/*
 * Describes the three window layouts as tables of steps, which `run_steps` carries out from top to
 * bottom. A step scales its clip first and then asks its x and y formulas for a place, so w() and
 * h() mean the scaled clip. Formulas read other clips as earlier rows left them, which makes row
 * order part of the layout: `titleBG` sets the scale of `titletext`, and `titletext` that of the
 * buttons.
 */
#include "shell/layout_steps.h"

namespace shell::layout {

namespace {

using M = Measures;

// Shared by the narrow layouts: two columns by three rows of character buttons.
double left_column(const M& m) { return 0.04 * m.W; }
// The whole column is placed by `Playgame2`'s width, so its buttons share one left edge and
// `Playgame2` must be scaled first. With W 1000 and a width of 200, x is 960 - 200 = 760.
double right_column(const M& m) { return 0.96 * m.W - m.width("Playgame2"); }
double top_row(const M& m) { return 0.09 * m.H; }
// Both buttons of the row use `Playgame3`'s height, so their tops are level; its step must come
// before `Playgame4`'s.
double middle_row(const M& m) { return 0.5 * m.H - 0.5 * m.height("Playgame3"); }
// Sits above the link button, which must already be scaled: with H 1000, link 50 and button 150
// high, the top is 940 - 50 - 150 = 740.
double bottom_row_5(const M& m) { return 0.94 * m.H - m.height("Linkbutton2") - m.height("Playgame5"); }
// Uses `Playgame6`'s own height, so the bottom edges of the two buttons line up even if their
// heights differ.
double bottom_row_6(const M& m) { return 0.94 * m.H - m.height("Linkbutton2") - m.height("Playgame6"); }

double zero(const M&) { return 0; }
double centred_x(const M& m) { return (m.W - m.w()) / 2; }
double centred_y(const M& m) { return (m.H - m.h()) / 2; }
double half_centred_x(const M& m) { return 0.5 * m.W - 0.5 * m.w(); }

// `Panels2color` fills the window's width at the bottom, and the rigs get the height above it:
// with H 1000 and a panel 300 high, 700. A panel as high as the window would leave them nothing,
// and the whole pass would be undone. Step 2 also hides `Panels2color`, which stays hidden, while
// `Panels2` takes the same spot with its own visibility untouched.
const Mode kMode1{
    1,
    {
        {1, "titleBG", Size::Stretch, nullptr, "", zero, zero},
        {2, "Panels2color", Size::FitWidth, [](const M& m) { return m.W; }, "", centred_x,
         [](const M& m) { return m.H - m.h(); }, true},
        {3, kEachRig, Size::FitHeight, [](const M& m) { return m.H - m.height("Panels2color"); }, "", centred_x, zero},
        {4, "titletext", Size::ScaleXOf, nullptr, "titleBG", half_centred_x, [](const M& m) { return 0.01 * m.H; }},
        {5, "privacyPolicyInGame_Btn", Size::ScaleOf, nullptr, "titletext", [](const M& m) { return 0.99 * m.W - m.w(); },
         [](const M& m) { return 0.99 * m.H - m.h(); }},
        {6, "Linkbutton2", Size::ScaleOf, nullptr, "titletext", half_centred_x, [](const M& m) { return 0.99 * m.H - m.h(); }},
        {7, "Playgame1", Size::ScaleOf, nullptr, "titletext", left_column, top_row},
        {8, "Playgame2", Size::ScaleOf, nullptr, "titletext", right_column, top_row},
        {9, "Playgame3", Size::ScaleOf, nullptr, "titletext", left_column, middle_row},
        {10, "Playgame4", Size::ScaleOf, nullptr, "titletext", right_column, middle_row},
        {11, "Playgame5", Size::ScaleOf, nullptr, "titletext", left_column, bottom_row_5},
        {12, "Playgame6", Size::ScaleOf, nullptr, "titletext", right_column, bottom_row_6},
        {13, "Panels2", Size::ScaleOf, nullptr, "Panels2color", [](const M& m) { return m.x("Panels2color"); },
         [](const M& m) { return m.y("Panels2color"); }},
        {14, "Panels1", Size::ScaleOf, nullptr, "Panels2", [](const M&) { return 5.0; }, [](const M&) { return 5.0; }},
        {15, "Panels3", Size::ScaleOf, nullptr, "Panels2", [](const M& m) { return m.W - 0.5 * m.w() - 10; },
         [](const M&) { return 5.0; }},
        {16, "Settingboxes", Size::FitWidth, [](const M& m) { return 0.7 * m.W; }, "", centred_x, centred_y},
    },
    {{"Panels3landscape", false},
     {"Panels1landscape", false},
     {"Panels3", true},
     {"Panels1", true},
     {"Panels2.Gotocolors", true},
     {"Panels2color.Gotoitems", true}},
    "mode1"};

// The panels form a column at the right edge, so the rigs take the full height and are centred in
// the remaining width: W 1200, column 300 and rig 500 give x 200. The rigs come first because the
// column's panels copy `WarriorCharacter`'s scale. Each panel hangs below the one before, so
// heights of 60 and 240 put `Panels2color` at y 300. Step 2 shows `Panels2color` again after a
// mode that hid it; step 15 places it.
const Mode kMode2{
    2,
    {
        {1, "titleBG", Size::Stretch, nullptr, "", zero, zero},
        {2, "Panels2color", Size::None, nullptr, "", nullptr, nullptr, false, true},
        {2, "Panels2", Size::None, nullptr, "", nullptr, nullptr, false, true},
        {3, kEachRig, Size::FitHeight, [](const M& m) { return m.H; }, "",
         [](const M& m) { return (m.W - m.column_width() - m.w()) / 2; }, zero},
        {4, "titletext", Size::ScaleYOf, nullptr, "titleBG", half_centred_x, [](const M& m) { return 0.01 * m.H; }},
        {5, "privacyPolicyInGame_Btn", Size::ScaleOf, nullptr, "titletext", [](const M& m) { return 0.99 * m.W - m.w(); },
         [](const M& m) { return 0.99 * m.H - m.h(); }},
        {6, "Linkbutton2", Size::ScaleOf, nullptr, "titletext", half_centred_x, [](const M& m) { return 0.99 * m.H - m.h(); }},
        {7, "Playgame1", Size::ScaleOf, nullptr, "titletext", left_column, [](const M& m) { return 0.15 * m.H; }},
        {8, "Playgame2", Size::ScaleOf, nullptr, "titletext", [](const M& m) { return 0.5 * m.W - 0.5 * m.width("Playgame2"); },
         [](const M& m) { return 0.15 * m.H; }},
        {9, "Playgame3", Size::ScaleOf, nullptr, "titletext", right_column, [](const M& m) { return 0.15 * m.H; }},
        {10, "Playgame4", Size::ScaleOf, nullptr, "titletext", left_column, [](const M& m) { return 0.6 * m.H; }},
        {11, "Playgame5", Size::ScaleOf, nullptr, "titletext", [](const M& m) { return 0.5 * m.W - 0.5 * m.width("Playgame2"); },
         [](const M& m) { return 0.6 * m.H; }},
        {12, "Playgame6", Size::ScaleOf, nullptr, "titletext", right_column, [](const M& m) { return 0.6 * m.H; }},
        {13, "Panels1landscape", Size::ScaleOf, nullptr, "WarriorCharacter", [](const M& m) { return m.W - m.w(); }, zero},
        {14, "Panels2", Size::ScaleOf, nullptr, "WarriorCharacter", [](const M& m) { return m.x("Panels1landscape"); },
         [](const M& m) { return m.height("Panels1landscape"); }},
        {15, "Panels2color", Size::ScaleOf, nullptr, "WarriorCharacter", [](const M& m) { return m.x("Panels2"); },
         [](const M& m) { return m.y("Panels2") + m.height("Panels2"); }},
        {16, "Panels3landscape", Size::ScaleOf, nullptr, "WarriorCharacter", [](const M& m) { return m.x("Panels1landscape"); },
         [](const M& m) { return m.height("WarriorCharacter") - m.h(); }},
        {17, "Settingboxes", Size::FitHeight, [](const M& m) { return 0.7 * m.H; }, "", centred_x, centred_y},
    },
    {{"Panels3landscape", true},
     {"Panels1landscape", true},
     {"Panels3", false},
     {"Panels1", false},
     {"Panels2.Gotocolors", false},
     {"Panels2color.Gotoitems", false}},
    "mode2"};

// Height is shared out in fixed parts: `Panels2color` takes 0.35 of H and the rigs the rest, so H
// 1000 gives 350 and 650. `Panels1` is sized from the height alone and must precede `Panels3`,
// which copies its scale.
const Mode kMode3{
    3,
    {
        {1, "titleBG", Size::Stretch, nullptr, "", zero, zero},
        {2, "Panels2color", Size::FitHeight, [](const M& m) { return 0.35 * m.H; }, "", centred_x,
         [](const M& m) { return m.H - m.h(); }, true},
        {3, "Panels2", Size::ScaleOf, nullptr, "Panels2color", [](const M& m) { return m.x("Panels2color"); },
         [](const M& m) { return m.y("Panels2color"); }},
        {4, kEachRig, Size::FitHeight, [](const M& m) { return m.H - m.height("Panels2color"); }, "", centred_x, zero},
        {5, "titletext", Size::ScaleYOf, nullptr, "titleBG", half_centred_x, [](const M& m) { return 0.01 * m.H; }},
        {6, "Linkbutton2", Size::ScaleOf, nullptr, "titletext", half_centred_x, [](const M& m) { return 0.99 * m.H - m.h(); }},
        {7, "privacyPolicyInGame_Btn", Size::ScaleOf, nullptr, "titletext", [](const M& m) { return 0.97 * m.W - m.w(); },
         [](const M& m) { return 0.97 * m.H - m.h(); }},
        {8, "Playgame1", Size::ScaleOf, nullptr, "titletext", left_column, top_row},
        {9, "Playgame2", Size::ScaleOf, nullptr, "titletext", right_column, top_row},
        {10, "Playgame3", Size::ScaleOf, nullptr, "titletext", left_column, middle_row},
        {11, "Playgame4", Size::ScaleOf, nullptr, "titletext", right_column, middle_row},
        {12, "Playgame5", Size::ScaleOf, nullptr, "titletext", left_column, bottom_row_5},
        {13, "Playgame6", Size::ScaleOf, nullptr, "titletext", right_column, bottom_row_6},
        {14, "Panels1", Size::FitHeight, [](const M& m) { return 0.45 * m.H; }, "", [](const M& m) { return 0.005 * m.W; },
         [](const M&) { return 5.0; }},
        {15, "Panels3", Size::ScaleOf, nullptr, "Panels1", [](const M& m) { return m.W - 0.5 * m.w() - 10; },
         [](const M&) { return 5.0; }},
        {16, "Settingboxes", Size::FitWidth, [](const M& m) { return 0.7 * m.W; }, "", centred_x, centred_y},
    },
    {{"Panels3landscape", false},
     {"Panels1landscape", false},
     {"Panels3", true},
     {"Panels1", true},
     {"Panels2.Gotocolors", true},
     {"Panels2color.Gotoitems", true}},
    "mode3"};

}  // namespace

const Mode& mode_table(int mode) {
  switch (mode) {
    case 1: return kMode1;
    case 2: return kMode2;
    // A number other than 1 or 2 also gets mode 3, so the reference returned is always to a real
    // table.
    default: return kMode3;
  }
}

}  // namespace shell::layout
