// Makes the placeholder artwork and sounds: artgen OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "artwork/artwork.h"
#include "kit.h"

// Measuring labels through cairo fills fontconfig's caches, which live until the process ends;
// in the sanitizer build the leak checker would count them and fail the build.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);

  artgen::Art art;
  artgen::build_rigs(art);
  artgen::build_items_panels(art);
  artgen::build_colour_panel(art);
  artgen::build_bars(art);
  artgen::build_title(art);
  artgen::build_root(art);
  rt::ArtworkDef def = art.finish("Root", 30);
  def.sounds = {{"_1Mainbuttons", "click.wav"}, {"_2Crusade_HeavyIndustry", "music.wav"}};

  if (std::string problem = art::validate(def, "generated artwork"); !problem.empty()) {
    std::fprintf(stderr, "artgen: %s\n", problem.c_str());
    return 1;
  }
  const std::string out = dir + "/artwork.json";
  {
    std::ofstream f(out + ".tmp", std::ios::binary);
    f << art::to_json(def);
    if (!f) {
      std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
      return 1;
    }
  }
  std::filesystem::rename(out + ".tmp", out, ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::string error;
  if (!artgen::write_sounds(dir, error)) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
