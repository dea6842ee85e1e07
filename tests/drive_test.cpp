#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "drive/protocol.h"

namespace {

// Runs a script through the real driver binary and returns what it printed.
// shell runs first in the same shell, to set limits.
std::string run_driver(const std::string& args, const std::string& script, int* status = nullptr, const std::string& shell = "") {
  char path[] = "/tmp/heroloom-drive-XXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  {
    std::ofstream f(path);
    f << script;
  }
  std::string cmd = shell + std::string(HEROLOOM_DRIVE_BIN) + " " + args + " < " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int ended = pclose(p);
  if (status) *status = WIFEXITED(ended) ? WEXITSTATUS(ended) : -1;
  close(fd);
  std::remove(path);
  return out;
}

TEST(Driver, AnswersItsCommandsOverStandardIO) {
  std::string out = run_driver("--size 1080 1920",
                               "# a comment\n"
                               "\n"
                               "get WarriorCharacter frames visible\n"
                               "bogus\n"
                               "get WarriorCharacter nonsense\n"
                               "get Nowhere frame\n"
                               "click Nowhere\n"
                               "random 0.5 0.25\n"
                               "random 1.5\n"
                               "member nothing_here\n"
                               "store HeroloomGDPR consentPicked\n"
                               "quit?\n"
                               "trace\n"
                               "sounds\n"
                               "pictures\n"
                               "pixel 1 0 0\n"
                               "tapat -50 -50\n");
  EXPECT_EQ(out,
            "WarriorCharacter frames=1 visible=true\n"
            "error: unknown command: bogus\n"
            "error: get: unknown property nonsense\n"
            "error: get Nowhere: absent\n"
            "error: click Nowhere: absent\n"
            "error: random: values must lie in [0, 1)\n"
            "nothing_here=none\n"
            "HeroloomGDPR.consentPicked absent\n"
            "quit no\n"
            "trace: url_txt:file:///home/user/Documents/somefile.txt\n"
            "trace: url_txt:file:///home/user/Documents/somefile.txt\n"
            "trace: end\n"
            "play _1Mainbuttons #1\n"
            "volume #1 0\n"
            "play _2Crusade_HeavyIndustry #2\n"
            "volume #2 0\n"
            "sounds: end\n"
            "pictures: end\n"
            "error: pixel 1 0 0: no picture 1\n"
            "error: tapat -50 -50: nothing there\n");
}

// Every advance a script can ask is replayed exactly, so its length has a bound.
TEST(Driver, AdvanceTakesMillisecondsFromZeroToAnHour) {
  auto h = drive::Harness::create();
  ASSERT_TRUE(h.ok()) << h.error;
  drive::Protocol protocol(**h.value);
  const rt::Clock& clock = (*h.value)->stage().clock();
  for (const char* ms : {"3600000.5", "1e12", "1e300"}) {
    EXPECT_EQ(protocol.run(std::string("advance ") + ms),
              std::vector<std::string>{std::string("error: advance ") + ms + ": milliseconds from 0 to 3600000"})
        << ms;
  }
  for (const char* word : {"-1", "-0.5", "nan", "inf", "x", "5ms"}) {
    EXPECT_EQ(protocol.run(std::string("advance ") + word),
              std::vector<std::string>{std::string("error: unknown command: advance ") + word})
        << word;
  }
  EXPECT_EQ(clock.now(), 0);
  EXPECT_TRUE(protocol.run("advance 0").empty());
  EXPECT_TRUE(protocol.run("advance 250.5").empty());
  EXPECT_EQ(clock.now(), 250.5);
}

// Only a point inside a picture still kept has a colour; older pictures keep their size.
TEST(Driver, PixelAnswersForAPointOfAPictureStillKept) {
  auto made = drive::Harness::create();
  ASSERT_TRUE(made.ok()) << made.error;
  drive::Harness& h = **made.value;
  drive::Protocol protocol(h);
  const size_t taken = drive::kPicturesKept + 1;
  for (size_t i = 0; i < taken; ++i) h.photos.add(rt::Image{2, 1, {0xff112233, 0x80445566}});
  const std::string last = std::to_string(taken), beyond = std::to_string(taken + 1);
  const std::pair<std::string, std::string> cases[] = {
      {"pixel " + last + " 1 0", "pixel " + last + " 1 0 44556680"},
      {"pixel 2 0 0", "pixel 2 0 0 112233FF"},
      {"pixel 1 0 0", "error: pixel 1 0 0: picture 1 no longer kept"},
      {"pixel " + beyond + " 0 0", "error: pixel " + beyond + " 0 0: no picture " + beyond},
      {"pixel 0 0 0", "error: pixel 0 0 0: no picture 0"},
      {"pixel -1 0 0", "error: pixel -1 0 0: no picture -1"},
      {"pixel 1.5 0 0", "error: pixel 1.5 0 0: no picture 1.5"},
      {"pixel 1e300 0 0", "error: pixel 1e300 0 0: no picture 1e300"},
      {"pixel 2 2 0", "error: pixel 2 2 0: outside the picture"},
      {"pixel 2 0 1", "error: pixel 2 0 1: outside the picture"},
      {"pixel 2 -1 0", "error: pixel 2 -1 0: outside the picture"},
      {"pixel 2 1e300 -1e300", "error: pixel 2 1e300 -1e300: outside the picture"},
      {"pixel 2 nan 0", "error: pixel N X Y"},
  };
  for (const auto& [line, answer] : cases) EXPECT_EQ(protocol.run(line), std::vector<std::string>{answer}) << line;
  std::vector<std::string> listed = protocol.run("pictures");
  ASSERT_EQ(listed.size(), taken + 1);
  EXPECT_EQ(listed.front(), "picture 1 2 1");
  EXPECT_EQ(listed[taken - 1], "picture " + last + " 2 1");
}

// The driver runs under the sanitizers like the app: drawing text leaves no leak report.
TEST(Driver, AScreenshotEndsWithoutALeakReport) {
  char path[] = "/tmp/heroloom-shot-XXXXXX.png";
  int fd = mkstemps(path, 4);
  ASSERT_GE(fd, 0);
  close(fd);
  int status = -1;
  std::string out = run_driver("--size 400 300", std::string("screenshot ") + path + "\n", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
  std::ifstream shot(path, std::ios::binary);
  EXPECT_TRUE(shot.good());
  std::remove(path);
}

// A disk that fills up mid-write (here a small file size limit) leaves no partial PNG behind.
TEST(Driver, AScreenshotThatCannotBeWrittenLeavesNoFile) {
  char tmpl[] = "/tmp/heroloom-shots-XXXXXX";
  const std::string dir = mkdtemp(tmpl), shot = dir + "/shot.png";
  std::string out = run_driver("--size 400 300", "screenshot " + shot + "\n", nullptr, "ulimit -f 4; trap '' XFSZ; ");
  EXPECT_EQ(out.substr(0, out.find('\n')), "error: screenshot: cannot write " + shot);
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << "a file was left in " << dir;
  std::filesystem::remove_all(dir);
}

TEST(Driver, RefusesABrokenArtworkFileWithAClearMessage) {
  char path[] = "/tmp/heroloom-art-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  {
    std::ofstream f(path);
    f << "{\"symbols\": [";
  }
  std::string out = run_driver(std::string("--artwork ") + path, "");
  close(fd);
  std::remove(path);
  EXPECT_NE(out.find(path), std::string::npos) << out;
  EXPECT_NE(out.find("not a valid artwork file"), std::string::npos) << out;
}

TEST(Driver, ChildIndexSegmentsNameUnnamedChildren) {
  auto h = drive::Harness::create();
  ASSERT_TRUE(h.ok()) << h.error;
  drive::Harness& hh = **h.value;
  rt::Clip* first = hh.root().child_at(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(hh.find("#0"), first);
  EXPECT_EQ(hh.path_of(first), first->name());
  EXPECT_EQ(hh.find("#99999"), nullptr);
  EXPECT_EQ(hh.find("#x"), nullptr);
}

}  // namespace
