/*
 * Checks how artwork JSON is read, written back, limited and built into a tree of clips, and how
 * shape paths are packed into strings. Small helpers splice symbol text into a complete document,
 * which goes through load_text; a good result is then instantiated and its clips inspected, while
 * a bad one must give an error naming the input and the fault. The stacking test skips the text
 * and fills an ArtworkDef by hand, so it must index and validate it itself before building. The
 * path tests feed pack_path output both to unpack_path and back through the loader. No test shares
 * mutable state with another.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "artwork/artwork.h"

namespace {

// Wraps a comma-joined list of symbol objects in a whole document. Both arguments are spliced in
// unescaped, so the caller supplies valid JSON pieces with no trailing comma, and a root holding a
// quote would break the text.
std::string with_symbols(const std::string& symbols, const std::string& root = "Root") {
  return R"({"frameRate":30,"root":")" + root + R"(","symbols":[)" + symbols + "]}";
}

// A closed path whose bounds are 10 by 10; the bleed test relies on that size.
const char* kBox = R"({"path":[0,0,0,1,10,0,1,10,10,3],"fill":4294967295})";

TEST(ArtworkLoader, ReadsWhatTheWriterWrites) {
  // Leaf gets a second, empty frame so that the frame count checked at the end is 2 and not the
  // default-looking 1.
  std::string text = with_symbols(std::string(R"({"name":"Leaf","frames":[{"shapes":[)") + kBox + R"(]},{}]},)" +
                                  R"({"name":"Root","frames":[{"items":[{"name":"L","symbol":"Leaf","x":5}]}]})");
  auto loaded = art::load_text(text, "a.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  // The checks below run on the second load, so a field lost by either the writer or the reader
  // shows up as a failure.
  auto again = art::load_text(art::to_json(*loaded.value), "b.json");
  ASSERT_TRUE(again.ok()) << again.error;
  auto root = art::instantiate_root(*again.value);
  ASSERT_NE(root->child("L"), nullptr);
  EXPECT_EQ(root->child("L")->x(), 5);
  EXPECT_EQ(root->child("L")->total_frames(), 2);
}

TEST(ArtworkLoader, ABleedingShapeIsKeptButLeftOutOfItsClipsSize) {
  // Reaches to 30 by 20, well past the 10 by 10 box. If the bleeding shape counted towards the
  // clip's size, the width and height below would be 30 and 20.
  const std::string wide_bleed = R"({"path":[0,0,0,1,30,0,1,30,20,3],"fill":4278190080,"bleed":true})";
  std::string text = with_symbols(std::string(R"({"name":"Leaf","frames":[{"shapes":[)") + kBox + "," + wide_bleed + "]}]}," +
                                  R"({"name":"Root","frames":[{"items":[{"name":"L","symbol":"Leaf"}]}]})");
  auto loaded = art::load_text(text, "a.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  auto again = art::load_text(art::to_json(*loaded.value), "b.json");
  ASSERT_TRUE(again.ok()) << again.error;
  const rt::SymbolDef* leaf = again.value->find("Leaf");
  ASSERT_NE(leaf, nullptr);
  ASSERT_EQ(leaf->frames[0].shapes.size(), 2u);
  EXPECT_FALSE(leaf->frames[0].shapes[0].bleed);
  EXPECT_TRUE(leaf->frames[0].shapes[1].bleed);
  // The shape keeps its own full bounds; only the size of the clip that holds it ignores them.
  EXPECT_EQ(leaf->frames[0].shapes[1].bounds.x1, 30);
  auto root = art::instantiate_root(*again.value);
  EXPECT_EQ(root->child("L")->width(), 10);
  EXPECT_EQ(root->child("L")->height(), 10);
}

// One refused input. The label only tells failures apart; how strictly the expected text is
// matched depends on the test, which either searches for it or compares the whole message.
struct BadCase {
  const char* what;
  std::string text;
  const char* expected;  // part of the message
};

TEST(ArtworkLoader, RejectsBrokenFilesWithOneClearMessage) {
  // Has no trailing comma, so a case can use it alone or append further symbols after a comma of
  // its own.
  const std::string leaf = std::string(R"({"name":"Leaf","frames":[{"shapes":[)") + kBox + "]}]}";
  const std::vector<BadCase> cases = {
      {"not json", "{\"root\": ", "not a valid artwork file"},
      {"no root symbol", with_symbols(leaf, "Nope"), "root symbol 'Nope'"},
      {"unknown symbol", with_symbols(R"({"name":"Root","frames":[{"items":[{"name":"X","symbol":"Ghost"}]}]})"), "unknown symbol 'Ghost'"},
      {"duplicate instance", with_symbols(leaf + R"(,{"name":"Root","frames":[{"items":[{"name":"X","symbol":"Leaf"},{"name":"X","symbol":"Leaf"}]}]})"),
       "duplicate instance name 'X'"},
      {"name for two symbols", with_symbols(leaf + R"(,{"name":"Other","frames":[{}]},{"name":"Root","frames":[{"items":[{"name":"X","symbol":"Leaf"}]},{"items":[{"name":"X","symbol":"Other"}]}]})"),
       "used for two symbols"},
      {"broken path", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"path":[0,1,1,2,5]}]}]})"), "path ends inside a segment"},
      {"unknown opcode", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"path":[0,1,1,7]}]}]})"), "unknown path opcode"},
      // Values no int can hold, and those between the known ones.
      {"opcode 1e30", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"path":[0,1,1,1e30]}]}]})"), "unknown path opcode"},
      {"opcode -1e30", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"path":[-1e30,1,1]}]}]})"), "unknown path opcode"},
      {"opcode 2^31", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"path":[0,1,1,2147483648]}]}]})"), "unknown path opcode"},
      {"opcode 1.5", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"path":[0,1,1,1.5,2,2]}]}]})"), "unknown path opcode"},
      {"align 1e20", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"text":"a","align":1e20}]}]})"), "'align' must be -1, 0 or 1"},
      {"align -1e20", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"text":"a","align":-1e20}]}]})"), "'align' must be -1, 0 or 1"},
      {"align 2", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"text":"a","align":2}]}]})"), "'align' must be -1, 0 or 1"},
      {"align 0.5", with_symbols(R"({"name":"Root","frames":[{"shapes":[{"text":"a","align":0.5}]}]})"), "'align' must be -1, 0 or 1"},
      {"no frames", with_symbols(R"({"name":"Root","frames":[]})"), "has no frames"},
      {"wrong type", with_symbols(R"({"name":"Root","frames":[{"items":[{"symbol":3}]}]})"), "'symbol' must be a string"},
      {"cycle", with_symbols(R"({"name":"Root","frames":[{"items":[{"symbol":"Root"}]}]})"), "contains it"},
      {"button states", with_symbols(R"({"name":"B","kind":"button","frames":[{}]},{"name":"Root","frames":[{}]})"), "four states"},
      {"button of nothing", with_symbols(R"({"name":"B","kind":"button","frames":[{},{},{},{}]},{"name":"Root","frames":[{}]})"),
       "draws nothing and takes no taps"},
      {"defined twice", with_symbols(leaf + "," + leaf + R"(,{"name":"Root","frames":[{}]})"), "defined twice"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after one fails. The error must hold
  // both the name passed to load_text and the expected fragment, in any position.
  for (const auto& c : cases) {
    auto r = art::load_text(c.text, "art.json");
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_NE(r.error.find("art.json"), std::string::npos) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.what << ": " << r.error;
  }
}

// Symbols S0 … S(length-1), each placing the next `copies` times, unnamed; S0 is the root.
std::string chain(int length, int copies) {
  std::string symbols;
  for (int i = 0; i < length; ++i) {
    std::string items;
    // The last symbol places nothing, which ends the chain. For chain(3, 2), S0 places S1 twice,
    // S1 places S2 twice and S2 has an empty item list: 1 + 2 + 4 = 7 clips. The items carry no
    // name because two equal names on one frame would be refused as duplicates first.
    for (int k = 0; i + 1 < length && k < copies; ++k) items += std::string(k ? "," : "") + R"({"symbol":"S)" + std::to_string(i + 1) + R"("})";
    symbols += std::string(i ? "," : "") + R"({"name":"S)" + std::to_string(i) + R"(","frames":[{"items":[)" + items + "]}]}";
  }
  return with_symbols(symbols, "S0");
}

// Root places Big ten times; Big has 100 named children on the first of its 10,001 frames, so
// the tree's children span 10 x 100 x 10,001 frames of their parents.
std::string many_frames() {
  // The product is 10,001,000, just past the limit of 10,000,000, while the clips number only 1 +
  // 10 + 1,000 = 1,011. That keeps the clip limit from being the one that answers.
  std::string items, frames;
  for (int k = 0; k < 100; ++k) items += std::string(k ? "," : "") + R"({"name":"L)" + std::to_string(k) + R"(","symbol":"Leaf"})";
  for (int f = 1; f < 10001; ++f) frames += ",{}";
  std::string root;
  for (int k = 0; k < 10; ++k) root += std::string(k ? "," : "") + R"({"symbol":"Big"})";
  return with_symbols(R"({"name":"Leaf","frames":[{}]},{"name":"Big","frames":[{"items":[)" + items + "]}" + frames +
                          R"(]},{"name":"Root","frames":[{"items":[)" + root + "]}]}");
}

// Root's single frame, then Big with `frames` empty frames, the first holding `shapes` shapes.
// The shapes are bare objects, which would not read as shapes: a list is counted before any of
// it is read, so the count refuses them first (and the text stays small).
std::string many_empty(size_t frames, size_t shapes) {
  // The opening text already holds Big's first frame, so the frame loop starts at 1 and a count of
  // 0 would still give one frame.
  std::string text = R"({"frameRate":30,"root":"Root","symbols":[{"name":"Root","frames":[{}]},{"name":"Big","frames":[{"shapes":[)";
  text.reserve(text.size() + frames * 3 + shapes * 3);
  for (size_t i = 0; i < shapes; ++i) text += i ? ",{}" : "{}";
  text += "]}";
  for (size_t i = 1; i < frames; ++i) text += ",{}";
  return text + "]}]}";
}

// `n` bare numbers, which no list of the artwork holds: each list is counted before it is read.
std::string numbers(size_t n) {
  // numbers(3) gives "0,0,0" and numbers(0) an empty string. Two characters per entry is enough
  // room, as the first has no comma.
  std::string text;
  text.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) text += i ? ",0" : "0";
  return text;
}

TEST(ArtworkLoader, DamagedFilesGiveOneLineNamingThePlace) {
  // The expected columns below are counted from 1 in this exact text: the 30 starts at column 14,
  // the first comma is at 16 and the value "Root" opens at 24. Any change to the wording or
  // spacing shifts them.
  const std::string two_lines = "{\"frameRate\":30,\"root\":\"Root\",\n  \"symbols\":[{\"name\":\"Root\",\"frames\":[{}]}]}";
  // The untouched text must load, so that each failure made from it comes from its one edit.
  ASSERT_TRUE(art::load_text(two_lines, "art.json").ok());
  // Overwrites one byte in a copy, so the length and all other columns stay as they were.
  auto flipped = [&](size_t at, char to) {
    std::string t = two_lines;
    t[at] = to;
    return t;
  };
  // Index 28, which is column 29: the closing quote of the first "Root". The index before it is
  // the letter t at column 28, where the bad byte and the tab are put.
  const size_t quote_after_root = two_lines.find("Root\"") + 4;
  const std::vector<BadCase> cases = {
      {"deep chain", chain(30000, 1), "symbol S29935: clips nested more than 64 levels deep"},
      {"one level too deep", chain(65, 1), "symbol S0: clips nested more than 64 levels deep"},
      {"fan-out", chain(30, 2), "symbol S13: would build more than 100000 clips"},
      {"many frames", many_frames(), "symbol Root: its clips' children would span more than 10000000 frames"},
      // Counted over the whole file: Root's one frame is the millionth and first.
      {"a million empty frames", many_empty(1000000, 0), "symbol Big: the artwork would hold more than 1000000 frames"},
      {"a million and one shapes", many_empty(1, 1000001), "symbol Big: the artwork would hold more than 1000000 shapes"},
      {"a million and one instances",
       R"({"frameRate":30,"root":"Root","symbols":[{"name":"Root","frames":[{"items":[{"symbol":"Big"}]}]},{"name":"Big","frames":[{"items":[)" +
           numbers(1000000) + "]}]}]}",
       "symbol Big: the artwork would hold more than 1000000 instances"},
      {"a thousand and one sounds", R"({"frameRate":30,"root":"Root","sounds":[)" + numbers(1001) + "]}",
       "top level: the artwork would hold more than 1000 sounds"},
      {"truncated in a string", two_lines.substr(0, two_lines.size() - 12),
       "not a valid artwork file at line 2, column 29: a string is opened here, but never closed"},
      {"truncated between values", two_lines.substr(0, two_lines.find("\"symbols\"")),
       "not a valid artwork file at line 2, column 3: the text ends inside an object"},
      {"flipped quote", flipped(quote_after_root, 'x'),
       "not a valid artwork file at line 1, column 24: a string is opened here, but not closed on its line"},
      {"flipped comma", flipped(two_lines.find(','), ';'), "not a valid artwork file at line 1, column 16: expected ',' or '}'"},
      {"bad UTF-8", flipped(quote_after_root - 1, '\xff'), "not a valid artwork file at line 1, column 28: not valid UTF-8"},
      {"control character", flipped(quote_after_root - 1, '\t'),
       "not a valid artwork file at line 1, column 28: a control character inside a string must be escaped"},
      {"number out of range", std::string(two_lines).replace(two_lines.find("30"), 2, "1e999"),
       "not a valid artwork file at line 1, column 14: a number beyond the range of a double"},
      {"nested too deep for the parser", std::string(2000, '['), "not a valid artwork file at line 1, column 1025: nested more than 1024 levels deep"},
      {"empty", "", "not a valid artwork file at line 1, column 1: no JSON value"},
  };
  // Here the whole message is compared, so extra text, a second line or a different place fails
  // the case.
  for (const auto& c : cases) {
    auto r = art::load_text(c.text, "art.json");
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.error, std::string("art.json: ") + c.expected) << c.what;
  }
}

TEST(ArtworkLoader, LimitsCountWhatBuildingMakes) {
  // 64 levels is the most; a named child placed on two frames is one clip, so this builds 21.
  ASSERT_TRUE(art::load_text(chain(64, 1), "art.json").ok());
  std::string symbols;
  for (int i = 0; i < 20; ++i) {
    // Both frames of each symbol place the same name and symbol. Were each placement counted as a
    // clip, 20 doublings would pass a million and the 100,000 limit would refuse the file.
    const std::string next = "S" + std::to_string(i + 1), item = R"({"items":[{"name":"N","symbol":")" + next + R"("}]})";
    symbols += R"({"name":"S)" + std::to_string(i) + R"(","frames":[)" + item + "," + item + "]},";
  }
  auto loaded = art::load_text(with_symbols(symbols + R"({"name":"S20","frames":[{}]})", "S0"), "art.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  auto root = art::instantiate_root(*loaded.value);
  int depth = 0;
  // Starts at the root and follows N down until a clip has no such child, so the count covers S0
  // to S20.
  for (const rt::Clip* c = root.get(); c; c = c->child("N")) ++depth;
  EXPECT_EQ(depth, 21);
}

// Each frame lists its items bottom to top: a child met for the first time goes just above the
// highest item its frame has placed before it, and keeps its place on later frames.
TEST(ArtworkBuilder, ANewcomerStacksAboveWhatItsFrameHasPlacedBeforeIt) {
  struct Case {
    std::vector<std::string> frames;  // names bottom to top, "_" for an unnamed item
    std::string order;
  };
  // In "A B" then "C A", nothing is placed before C, so it goes to the bottom: C A B. In "A B C"
  // then "B D A E", D goes above B, giving A B D C; A keeps its place, and E goes above D, the
  // highest placed so far, not above A, the latest: A B D E C. Unnamed items are not matched
  // across frames, so the last case ends with two of them.
  const std::vector<Case> cases = {
      {{"A B C"}, "A B C"},
      {{"A B", "A C"}, "A C B"},
      {{"A B", "C A"}, "C A B"},
      {{"A", "B", "C"}, "C B A"},
      {{"A B C", "B D A E"}, "A B D E C"},
      {{"A B C", "D B E C F"}, "D A B E C F"},
      {{"A _ B", "_ A"}, "_ A _ B"},
  };
  for (const auto& c : cases) {
    rt::SymbolDef root{rt::SymbolDef::Kind::Clip, "Root", false, {}};
    for (const std::string& frame : c.frames) {
      rt::FrameDef f;
      std::istringstream names(frame);
      // Splitting on spaces cannot yield an empty name, hence the underscore, which is turned back
      // into one here and written out again when the order is read.
      for (std::string n; names >> n;) f.items.push_back({n == "_" ? "" : n, "Leaf"});
      root.frames.push_back(std::move(f));
    }
    rt::ArtworkDef art;
    // Leaf gets one empty frame, since a symbol without frames is refused.
    art.symbols = {{rt::SymbolDef::Kind::Clip, "Leaf", false, std::vector<rt::FrameDef>(1)}, root};
    art.root = "Root";
    art.index();
    // An empty string means no fault was found. The ASSERT stops the test before an invalid
    // definition is built.
    ASSERT_EQ(art::validate(art, "art.json"), "");
    auto built = art::instantiate_root(art);
    std::string order;
    for (const auto& child : built->children()) order += (order.empty() ? "" : " ") + (child->name().empty() ? "_" : child->name());
    EXPECT_EQ(order, c.order) << ::testing::PrintToString(c.frames);
  }
}

TEST(ArtworkLoader, AMissingFileOrAFolderIsAnErrorNotACrash) {
  auto r = art::load_file("/nonexistent/artwork.json");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("/nonexistent/artwork.json"), std::string::npos);
  // Needs /tmp to exist as a folder. This message is compared whole, while the missing file's only
  // has to contain its path.
  EXPECT_EQ(art::load_file("/tmp").error, "/tmp: a folder, not a file");
}

}  // namespace

#include "artwork/path_codec.h"

namespace {

TEST(ArtworkPaths, PackedPathsKeepEighthsAndFallBackWhenTooLarge) {
  // Every coordinate is a multiple of 1/8, so the round trip can be compared exactly. The last
  // line goes to the edges of the range: 4095 x 8 = 32,760 and -4096 x 8 = -32,768, the lowest
  // signed 16-bit value.
  const std::vector<float> path = {rt::kMove, -12.5f, 900.125f, rt::kCubic, 1, 2, 3, 4, 5.375f, 6, rt::kLine, 4095, -4096, rt::kClose};
  auto packed = art::pack_path(path);
  ASSERT_TRUE(packed);
  auto back = art::unpack_path(*packed);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, path);
  // 5000 x 8 = 40,000 exceeds 32,767, so the result is empty and must not be dereferenced. Below,
  // 1/3 x 8 is about 2.67, which rounds to 3 and comes back as 3/8 = 0.375.
  EXPECT_FALSE(art::pack_path({rt::kMove, 5000, 0}));  // beyond 16 bits in eighths: kept as a list
  // Thirds round to the nearest eighth.
  EXPECT_FLOAT_EQ((*art::unpack_path(*art::pack_path({rt::kMove, 1.0f / 3, 0})))[1], 0.375f);
}

TEST(ArtworkPaths, BrokenPackedPathsAreClearErrors) {
  auto load = [](const std::string& pathq) {
    return art::load_text(R"({"root":"Root","symbols":[{"name":"Root","frames":[{"shapes":[{"pathq":")" + pathq + R"("}]}]}]})",
                          "art.json");
  };
  // A sound path loads in this minimal document, even without a frameRate, so the failures below
  // come from the path string alone.
  EXPECT_TRUE(load(*art::pack_path({rt::kMove, 1, 2, rt::kClose})).ok());
  for (const char* bad : {"AAA", "A@AA", "AA=A", "AAAA"}) {
    auto r = load(bad);
    EXPECT_FALSE(r.ok()) << bad;
    EXPECT_NE(r.error.find("'pathq'"), std::string::npos) << r.error;
  }
  // Well-formed bytes that make no path: an unknown opcode, and a segment cut short.
  auto unknown = load(*art::pack_path({7}));
  EXPECT_NE(unknown.error.find("unknown path opcode"), std::string::npos) << unknown.error;
  // pack_path does not check that a segment is complete or that its opcode is known, which lets
  // the test make strings that unpack but fail when the loader reads them as a path.
  std::string cut = *art::pack_path({rt::kMove, 1});  // a move with one coordinate only
  EXPECT_NE(load(cut).error.find("ends inside a segment"), std::string::npos) << load(cut).error;
}

}  // namespace
