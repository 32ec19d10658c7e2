/*
 * Checks ResourceValidator against a small game folder that SetUp builds under tempDir() and that
 * passes with no problems; each test then damages it in one way. A test writes or removes files,
 * calls validate(), and looks for problem lines with reported(), which matches a line by the file
 * it starts with and the pieces it contains. joined() prints every problem when an expectation
 * fails. Some tests pin the exact count, so one fault must give exactly one line.
 */
#include "formats/ResourceValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

using testing_support::HeadlessPlatformFixture;
using testing_support::Rgba;
using testing_support::solidPixels;

// A small but complete resource folder in a temporary folder, which each
// test then damages in one way.
class ResourceValidatorTest : public HeadlessPlatformFixture {
 protected:
  // CompleteFolderHasNoProblems needs every file written here, and the other tests expect only the
  // problems their own change causes, so a resource the validator newly requires has to be written
  // here as well.
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    game = tempDir() + "/game/";
    for (const char* picture :
         {"gfx/tiles/tile0.png", "gfx/tiles/tile1.png", "gfx/tiles/frame.png", "gfx/tiles/chain.png", "gfx/part0.png",
          "gfx/part1.png", "gfx/part2.png", "gfx/part3.png", "gfx/captions/en/readysetgo.png",
          "gfx/captions/en/victory.png", "gfx/captions/en/noCash.png", "gfx/captions/en/noMoves.png",
          "gfx/chips/chip1.png", "gfx/chips/chip2.png", "gfx/chips/chip3.png", "gfx/chips/bomb.png",
          "gfx/gui/menu/button.png"})
      writePicture(picture);
    // The four leading bytes are the TrueType version tag that the font check accepts; the
    // "<html>" text written in a later test is reported as not a TrueType font.
    write("gfx/fonts/font1.ttf", std::string("\0\1\0\0", 4) + "glyphs");
    write("txt/en/name.txt", "Marrowstone\n");
    write("txt/en/menu.txt", "Play\nQuit\n");
    // Four chips: kinds 1 to 3, which the level's availableChips names, and id 101, the bomb whose
    // absence a later test expects to be reported.
    write("data/chips.txt",
          "chips {\n i = 4\n"
          " chip1 { id = 1\n gfx = \"gfx/chips/chip1.png\"\n rgb = 255, 0, 0\n }\n"
          " chip2 { id = 2\n gfx = \"gfx/chips/chip2.png\"\n rgb = 0, 255, 0\n }\n"
          " chip3 { id = 3\n gfx = \"gfx/chips/chip3.png\"\n rgb = 0, 0, 255\n }\n"
          " chip4 { id = 101\n gfx = \"gfx/chips/bomb.png\"\n rgb = 20, 20, 20\n }\n}\n");
    // Level 1 is two rows of three: tiles 1 1 1 over 1 0 2, and chips 1 2 3 over 2 0 1, so the
    // hole at row 1, column 1 holds no chip (0).
    write("data/levels/level-1.txt", level("1, 1, 1", "1, 0, 2", "1, 2, 3", "2, 0, 1"));
    write("gfx/gui/menu/en/menu.gui",
          "PROPCLASS Look {\n FONT = ../../../fonts/font1.ttf|24\n}\n"
          "OBJECT PLAY {\n PROPCLASS = Look\n GFX = ../button.png\n POSITION = \"10 10 100 40\"\n"
          " TXT = [../../../../txt/#LANG#/menu.txt|1]\n}\n");
  }

  std::string level(const std::string& tiles0, const std::string& tiles1, const std::string& chips0,
                    const std::string& chips1) {
    // size = 2, 3 is read as two rows of three values, which agrees with the row lines and the
    // "must hold 3 values" check; only the four row strings vary between callers.
    return "level {\n data {\n size = 2, 3\n background = \"BG1_city\"\n time = 0, 0, 0\n"
           " availableChips = \"1 2 3\"\n toCollect = \"5 0 0\"\n }\n"
           " tile {\n row0 = " +
           tiles0 + "\n row1 = " + tiles1 +
           "\n }\n"
           " chips {\n row0 = " +
           chips0 + "\n row1 = " + chips1 +
           "\n }\n"
           " chains {\n isChain = 1\n row0 = 0, 0, 1\n row1 = 0, 0, 0\n }\n}\n";
  }

  void write(const std::string& rel, const std::string& text) {
    ASSERT_TRUE(platform::createFolders(platform::folderOf(game + rel)));
    ASSERT_TRUE(platform::writeBytes(game + rel, std::vector<unsigned char>(text.begin(), text.end())));
  }
  // Small pictures, except where the drawing code relies on the size.
  void writePicture(const std::string& rel) {
    int w = 4, h = 4;
    // Tiles are 48 x 48 and the frame 60 x 60, and readysetgo is 512 x 288; these sizes pass,
    // while a 64 x 64 tile is reported in a later test.
    if (rel.rfind("gfx/tiles/", 0) == 0) w = h = rel == "gfx/tiles/frame.png" ? 60 : 48;
    if (rel == "gfx/captions/en/readysetgo.png") w = 512, h = 288;
    ASSERT_TRUE(platform::createFolders(platform::folderOf(game + rel)));
    ASSERT_TRUE(platform::savePng(solidPixels(w, h, Rgba{200, 100, 50, 255}), game + rel));
  }

  std::vector<std::string> validate() {
    ResourceValidator v(game);
    int count = v.run();
    // run() returns the number of problems, and this check keeps that count and the list in step
    // for every test that goes through here.
    EXPECT_EQ(count, static_cast<int>(v.problems().size()));
    return v.problems();
  }

  // True when some problem line names the file and contains every piece.
  static bool reported(const std::vector<std::string>& problems, const std::string& file,
                       const std::vector<std::string>& pieces) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
      // rfind at 0 is a prefix test, so the line must begin with the file's path. An empty piece
      // list then matches any line about the file, which is how a test asserts that a file has
      // none.
      if (line.rfind(file, 0) != 0) return false;
      for (const auto& p : pieces)
        if (line.find(p) == std::string::npos) return false;
      return true;
    });
  }

  static std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }

  std::string game;
};

TEST_F(ResourceValidatorTest, CompleteFolderHasNoProblems) {
  auto problems = validate();
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(ResourceValidatorTest, MissingPicturesAreNamedByWhoeverNeedsThem) {
  // Three kinds of reference: a chip picture named in a data file, a picture named by a gui
  // object, and a tile picture reported under its own path.
  ASSERT_TRUE(platform::removeFile(game + "gfx/chips/chip2.png"));
  ASSERT_TRUE(platform::removeFile(game + "gfx/gui/menu/button.png"));
  ASSERT_TRUE(platform::removeFile(game + "gfx/tiles/frame.png"));
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "data/chips.txt", {"chips::chip2::gfx", "gfx/chips/chip2.png", "does not exist"}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "gfx/gui/menu/en/menu.gui (line 6)", {"picture", "../button.png"}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "gfx/tiles/frame.png", {"missing"})) << joined(problems);
  // Exactly three lines: each removal yields one, and no other line follows from them.
  EXPECT_EQ(problems.size(), 3u) << joined(problems);
}

TEST_F(ResourceValidatorTest, DamagedGuiFileReportsTheReadersErrors) {
  // GFX without "=" makes the gui reader fail; its own messages, which carry "ERROR: ", are passed
  // on under the file's path.
  write("gfx/gui/menu/en/menu.gui", "OBJECT PLAY {\n GFX ../button.png\n POSITION = \"10 10 100 40\"\n}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "gfx/gui/menu/en/menu.gui", {"ERROR: "})) << joined(problems);
}

TEST_F(ResourceValidatorTest, GuiReferencesToFontsTextsAndScriptsAreChecked) {
  write("gfx/gui/menu/en/menu.gui",
        "LUASCRIPT missing.lua ;\n"
        "OBJECT PLAY {\n FONT = ../../../fonts/font2.ttf|24\n POSITION = \"10 10 100 40\"\n"
        " TXT = [../../../../txt/#LANG#/menu.txt|3]\n}\n"
        "OBJECT QUIT {\n FONT = ../../../fonts/font1.ttf\n POSITION = \"10 60 100 40\"\n"
        " TXT = [../../../../txt/#LANG#/nothing.txt|1]\n}\n");
  auto problems = validate();
  const std::string gui = "gfx/gui/menu/en/menu.gui";
  EXPECT_TRUE(reported(problems, gui, {"Lua script", "missing.lua"})) << joined(problems);
  EXPECT_TRUE(reported(problems, gui, {"font", "font2.ttf", "does not exist"})) << joined(problems);
  EXPECT_TRUE(reported(problems, gui, {"line 3 of \"txt/en/menu.txt\"", "2 lines"})) << joined(problems);
  EXPECT_TRUE(reported(problems, gui, {"txt/en/nothing.txt", "does not exist"})) << joined(problems);
  EXPECT_TRUE(reported(problems, gui, {"needs a path and a size"})) << joined(problems);
}

TEST_F(ResourceValidatorTest, ScreensFindEveryButtonTheyAskFor) {
  // The screen asks for OK and CANCEL; "ok" in lower case satisfies OK, so only CANCEL is
  // reported.
  write("gfx/gui/popUp/en/popUp.gui",
        "OBJECT ok {\n POSITION = \"0 0 10 10\"\n}\nOBJECT Later {\n POSITION = \"0 0 10 10\"\n}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "gfx/gui/popUp/en/popUp.gui", {"no object \"CANCEL\""})) << joined(problems);
  EXPECT_FALSE(reported(problems, "gfx/gui/popUp/en/popUp.gui", {"\"OK\""})) << joined(problems);
}

TEST_F(ResourceValidatorTest, InconsistentLevelsAreReportedCellByCell) {
  // Row 0 of the tiles has two values instead of three, and chips row 1 becomes 2 3 7, so 7 is
  // outside the catalogue and 3 sits on the hole at row 1, column 1.
  write("data/levels/level-2.txt", level("1, 1", "1, 0, 2", "1, 2, 3", "2, 3, 7"));
  auto problems = validate();
  const std::string file = "data/levels/level-2.txt";
  EXPECT_TRUE(reported(problems, file, {"level::tile::row0 must hold 3 values"})) << joined(problems);
  EXPECT_TRUE(reported(problems, file, {"chip 7 is not in the chip catalogue"})) << joined(problems);
  EXPECT_TRUE(reported(problems, file, {"a hole holds chip 3", "row 1, column 1"})) << joined(problems);
  EXPECT_FALSE(reported(problems, "data/levels/level-1.txt", {})) << joined(problems);
}

TEST_F(ResourceValidatorTest, ChipIdZeroAndBoardsNoChipCanEnterAreReported) {
  // A one-row board: tiles 1 0 2 with no row above, so columns 0 and 2 have nothing to feed them
  // chips; the catalogue's only regular chip has id 0.
  write("data/levels/level-2.txt",
        "level {\n data {\n size = 1, 3\n background = \"BG1_city\"\n time = 0, 0, 0\n"
        " availableChips = \"1 2 3\"\n toCollect = \"5 0 0\"\n }\n"
        " tile {\n row0 = 1, 0, 2\n }\n chips {\n row0 = 1, 0, 2\n }\n}\n");
  write("data/chips.txt",
        "chips {\n i = 2\n"
        " chip1 { id = 0\n gfx = \"gfx/chips/chip1.png\"\n rgb = 255, 0, 0\n }\n"
        " chip2 { id = 101\n gfx = \"gfx/chips/bomb.png\"\n rgb = 20, 20, 20\n }\n}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "data/chips.txt", {"chips::chip1::id is 0; ids start at 1"})) << joined(problems);
  const std::string file = "data/levels/level-2.txt";
  EXPECT_TRUE(reported(problems, file, {"column 0 has tiles but no creator"})) << joined(problems);
  EXPECT_TRUE(reported(problems, file, {"column 2 has tiles but no creator"})) << joined(problems);
  EXPECT_FALSE(reported(problems, file, {"column 1 "})) << joined(problems);  // a hole
  // Two rows feed every column from the top.
  EXPECT_FALSE(reported(problems, "data/levels/level-1.txt", {"creator"})) << joined(problems);
}

TEST_F(ResourceValidatorTest, DataFilesThatDoNotParseOrNameUnknownKindsAreReported) {
  // Level 3 opens level and data but closes only data, so it does not parse and the reader's own
  // message is reported. The chips file drops to one kind, with a two-number colour and no bomb.
  write("data/levels/level-3.txt", "level {\n data {\n size = 1, 1\n}\n");
  write("data/chips.txt", "chips {\n i = 1\n chip1 { id = 1\n gfx = \"gfx/chips/chip1.png\"\n rgb = 255, 0\n }\n}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "data/levels/level-3.txt", {"Napotkano problem"})) << joined(problems);
  EXPECT_TRUE(reported(problems, "data/chips.txt", {"chips::chip1::rgb needs three numbers"})) << joined(problems);
  EXPECT_TRUE(reported(problems, "data/chips.txt", {"no bomb chip (id 101)"})) << joined(problems);
  // Kinds 2 and 3 left the catalogue, so the first level names them now.
  EXPECT_TRUE(reported(problems, "data/levels/level-1.txt", {"availableChips: 2"})) << joined(problems);
}

TEST_F(ResourceValidatorTest, UndecodablePicturesWrongSizesAndABadFontAreReported) {
  // Three file-level checks: a picture that is plain text, a tile whose 64 x 64 size is off the
  // 48-pixel grid, and a font file that is markup.
  write("gfx/part2.png", "not a picture at all");
  ASSERT_TRUE(platform::savePng(solidPixels(64, 64, Rgba{1, 2, 3, 255}), game + "gfx/tiles/tile1.png"));
  write("gfx/fonts/font1.ttf", "<html>");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "gfx/part2.png", {"cannot be decoded"})) << joined(problems);
  EXPECT_TRUE(reported(problems, "gfx/fonts/font1.ttf", {"not a TrueType font"})) << joined(problems);
  EXPECT_TRUE(reported(problems, "gfx/tiles/tile1.png", {"is 64 x 64", "48-pixel grid"})) << joined(problems);
}

TEST_F(ResourceValidatorTest, SoundListNamesPlayableFilesForEveryIdTheGameAsksFor) {
  // title.ogg starts like an Ogg file but cannot be played. The list holds only the ids "title"
  // and "button", so ids the game needs, such as "moveUp" and "win", are reported, while "button"
  // is not.
  write("music/title.ogg", "OggS but not really");
  write("data/globalSnd.txt",
        "globalSnd {\n musics = 1\n sounds = 1\n"
        " music1 {\n id = \"title\"\n loop = 1\n url = \"music/title.ogg\"\n }\n"
        " snd1 {\n id = \"button\"\n url = \"sfx/button.ogg\"\n }\n}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "music/title.ogg", {"cannot be played"})) << joined(problems);
  EXPECT_TRUE(reported(problems, "data/globalSnd.txt", {"globalSnd::snd1::url", "sfx/button.ogg", "does not exist"}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "data/globalSnd.txt", {"no sound with the id \"moveUp\""})) << joined(problems);
  EXPECT_TRUE(reported(problems, "data/globalSnd.txt", {"no music with the id \"win\""})) << joined(problems);
  EXPECT_FALSE(reported(problems, "data/globalSnd.txt", {"\"button\", which"})) << joined(problems);
}

TEST_F(ResourceValidatorTest, StoriesAndTipsNameExistingPicturesAndTextLines) {
  write("txt/en/story.txt", "Once upon a night\n");
  write("txt/en/tutorial.txt", "Swap\nMatch three\n");
  write("data/story3.txt",
        "story {\n atEnd = \"MAPA\"\n i = 2\n part1 {\n img = \"gfx/chips/chip1.png\"\n txt = 1\n }\n"
        " part2 {\n img = \"gfx/story/missing.png\"\n txt = 2\n }\n}\n");
  write("data/tips.txt",
        "tips {\n i = 1\n tip1 {\n title = 1\n images = 1\n img1 = \"gfx/tips/swap.png\", \"10\", \"20\"\n texts = 1\n"
        " txt1 = 5, 10, 20, 300\n }\n}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "data/tips.txt", {"tips::i is 1, the game shows tips 1 to 8"})) << joined(problems);
  EXPECT_TRUE(reported(problems, "data/story3.txt", {"story::part2::img", "gfx/story/missing.png"}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "data/story3.txt (story::part2::txt)", {"line 2 of \"txt/en/story.txt\""}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "data/tips.txt", {"tips::tip1::img1", "gfx/tips/swap.png"})) << joined(problems);
  EXPECT_TRUE(reported(problems, "data/tips.txt (tips::tip1::txt1)", {"line 5"})) << joined(problems);
  EXPECT_EQ(problems.size(), 5u) << joined(problems);
}

TEST_F(ResourceValidatorTest, StoryEndsAndTipPositionsMustBeUsable) {
  write("txt/en/story.txt", "Once upon a night\n");
  write("txt/en/tutorial.txt", "Swap\n");
  write("data/story12.txt",
        "story {\n atEnd = \"HOME\"\n i = 1\n part1 {\n img = \"gfx/chips/chip1.png\"\n txt = 1\n }\n}\n");
  // Eight tips, each with a title only; the insert lands before the last three characters, " }\n",
  // so it goes inside tip8.
  std::string tips = "tips {\n i = 8\n";
  for (int t = 1; t <= 8; ++t) tips += " tip" + std::to_string(t) + " {\n title = 1\n }\n";
  // Unquoted numbers after a quoted path, and a text block off the panel.
  tips.insert(tips.size() - 3,
              " images = 1\n img1 = \"gfx/chips/chip2.png\", 40, 300\n texts = 1\n txt1 = 1, 2000, 300, 300\n");
  write("data/tips.txt", tips + "}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "data/story12.txt", {"story::atEnd \"HOME\" is not MAPA, MAIN_GAME or CREDITS"}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "data/tips.txt", {"tips::tip8::img1 needs a picture, x and y"})) << joined(problems);
  EXPECT_TRUE(
      reported(problems, "data/tips.txt", {"tips::tip8::txt1: position (2000, 300) is off the tutorial's panel"}))
      << joined(problems);
  // Three lines in all: the story end, then the picture entry and the text position of tip8; the
  // seven tips with just a title are accepted.
  EXPECT_EQ(problems.size(), 3u) << joined(problems);
}

TEST_F(ResourceValidatorTest, MapMarkersMatchTheLevelsAndStayApartAndAbovePanel) {
  write("data/levels/level-2.txt", level("1, 1, 1", "1, 0, 2", "1, 2, 3", "2, 0, 1"));
  writePicture("gfx/gui/mapScreen/levelImg0.png");  // 4 x 4, handle at its centre
  writePicture("gfx/gui/mapScreen/stageImg0.png");  // 4 x 4, handle at (10, 29)
  platform::savePng(solidPixels(1024, 100, Rgba{0, 0, 0, 255}), game + "gfx/gui/mapScreen/panel.png");
  // Level 1 (a stage) and level 2 touch; level 3 has no file; the one file
  // too few is named too.
  write("data/levels.txt",
        "levels {\n i = 3\n level1 = 1, 110, 329\n level2 = 0, 101, 301\n level3 = 0, 500, 700\n}\n");
  auto problems = validate();
  EXPECT_TRUE(reported(problems, "data/levels.txt", {"levels::i is 3 but data/levels holds 2 level files"}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "data/levels.txt", {"levels::level2 overlaps levels::level1"})) << joined(problems);
  EXPECT_TRUE(
      reported(problems, "data/levels.txt", {"levels::level3: marker (500, 700) reaches under the panel (y 668)"}))
      << joined(problems);
  EXPECT_TRUE(reported(problems, "data/levels.txt", {"levels::level3 needs its level file"})) << joined(problems);
}

// The folder the build makes is checked by the same rules it is shipped with.
TEST_F(ResourceValidatorTest, BuiltResourceFolderHasNoProblems) {
  // MARROWSTONE_BIN_DIR comes from the build; without a built game folder the test is skipped
  // rather than failed.
  const std::string built = std::string(MARROWSTONE_BIN_DIR) + "/game";
  if (platform::fileType(built) != platform::FileType::Folder) GTEST_SKIP() << "no resource folder was built";
  ResourceValidator v(built);
  v.run();
  EXPECT_TRUE(v.problems().empty()) << joined(v.problems());
}

TEST_F(ResourceValidatorTest, MissingFolderIsOneProblem) {
  // A path that is not a folder gives exactly one problem, and run() returns 1.
  ResourceValidator v(tempDir() + "/nowhere");
  EXPECT_EQ(v.run(), 1);
  EXPECT_NE(v.problems()[0].find("is not a folder"), std::string::npos);
}

}  // namespace
