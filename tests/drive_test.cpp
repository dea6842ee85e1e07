#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "drive/protocol.h"

namespace {

// Runs a script through the real driver binary and returns what it printed.
std::string run_driver(const std::string& args, const std::string& script) {
  char path[] = "/tmp/heroloom-drive-XXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  {
    std::ofstream f(path);
    f << script;
  }
  std::string cmd = std::string(HEROLOOM_DRIVE_BIN) + " " + args + " < " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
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
            "error: pixel: no picture 1\n"
            "error: tapat -50 -50: nothing there\n");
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
