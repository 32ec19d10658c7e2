// The game started on a resource folder where one file is missing or cut
// short, as a bad download or a careless mod leaves it: it must say which
// file is wrong and still reach its menu and a level.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/ScreenCodes.h"
#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

enum class Damage { Removed, CutInHalf };

struct DamagedFile {
  const char* kind;
  const char* path;  // under game/
  Damage damage;
  bool playable = true;  // whether the first level can still be played
};

void PrintTo(const DamagedFile& f, std::ostream* os) {
  *os << (f.damage == Damage::Removed ? "removed " : "cut in half ") << f.path;
}

// One file of each kind the game reads on the way from its start into the
// first level of a new quest.
const DamagedFile kDamagedFiles[] = {
    {"picture", "gfx/chips/chip2.png", Damage::CutInHalf},
    {"story picture", "gfx/stories/story1_1.jpg", Damage::Removed},
    {"sound", "sfx/button.ogg", Damage::CutInHalf},
    {"music", "music/title.ogg", Damage::CutInHalf},
    {"GUI file", "gfx/gui/mainGame/en/mainGame.gui", Damage::CutInHalf},
    {"text table", "txt/en/mainMenu.txt", Damage::Removed},
    {"chip catalogue", "data/chips.txt", Damage::CutInHalf},
    {"level", "data/levels/level-1.txt", Damage::CutInHalf, false},
    {"story", "data/story1.txt", Damage::CutInHalf},
    {"tips", "data/tips.txt", Damage::CutInHalf},
    {"levels list", "data/levels.txt", Damage::Removed},
    {"sound list", "data/globalSnd.txt", Damage::CutInHalf},
    {"font", "gfx/fonts/font1.ttf", Damage::CutInHalf},
};

// The resource folder beside a copy of the tool. Files are hard links to
// the built ones where the file system allows, so a damaged file is always
// replaced, never changed in place.
void copyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
      continue;
    }
    std::error_code ec;
    fs::create_hard_link(entry.path(), target, ec);
    if (ec) fs::copy_file(entry.path(), target);
  }
}

void damage(const fs::path& file, Damage how) {
  std::vector<char> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  fs::remove(file);
  if (how == Damage::Removed) return;
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
}

class DamagedFolder : public ::testing::TestWithParam<DamagedFile> {
 protected:
  void SetUp() override {
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
    const fs::path bin = MARROWSTONE_BIN_DIR;
    std::error_code ec;
    fs::create_hard_link(bin / "marrowstone-tool", tool(), ec);
    if (ec) fs::copy_file(bin / "marrowstone-tool", tool());
    copyTree(bin / "game", folder.file("game"));
  }

  std::string tool() const { return folder.file("marrowstone-tool"); }

  TempFolder folder;
};

TEST_P(DamagedFolder, TheGameNamesTheFileAndPlaysOn) {
  const DamagedFile& c = GetParam();
  damage(folder.file(std::string("game/") + c.path), c.damage);
  std::ofstream(folder.file("script.txt")) << "until mainMenu\n"
                                              "frames 120\n"
                                              "click START\n"
                                              "play-on\n"
                                              "frames 120\n"
                                              "screen\n";
  const auto r = testing_support::runToolAt(tool(), folder.path(), {"run", "--script", "script.txt", "--data", "data"});
  const std::string all = r.out + r.err;
  if (c.playable) {
    EXPECT_EQ(r.code, 0) << all;
    EXPECT_NE(r.out.find("where = " + std::to_string(screen::kGame) + "\n"), std::string::npos) << all;
  } else {
    // A level that cannot be read is not played (nor won, nor paid): the
    // player is on the map, and the script cannot go on into it.
    EXPECT_EQ(r.code, 1) << all;
    EXPECT_NE(r.out.find("play-on: the level in hand has no board to play"), std::string::npos) << all;
  }
  // The line names the file, so a player or modder knows what to mend.
  const std::string name = fs::path(c.path).filename().string();
  EXPECT_NE(all.find(name), std::string::npos) << "no line names " << name << ":\n" << all;
  EXPECT_EQ(all.find("runtime error"), std::string::npos) << all;
  EXPECT_EQ(all.find("Sanitizer"), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(OneFileOfEachKind, DamagedFolder, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& testCase) {
                           std::string name;
                           for (char ch : std::string(testCase.param.kind))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
