/*
 * Checks TTxtFile text tables: splitting text into lines, 1-based lookup through getTxt with a
 * placeholder for anything outside the table, and loading by path with the #LANG# marker. Also
 * covers "[path|n]" references and filling several screen strings from one table.
 */
#include "formats/TTxtFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Globals.h"
#include "platform/Files.h"
#include "util/Log.h"

namespace {

// The text getTxt gives for any line the table does not have.
const char* kBeyond = "(BEYOND TEXT ARRAY LENGTH!)";

TEST(TxtTable, LinesAreSplitAtEveryLineEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\n\nb", {"a", "", "b"}}, {"a\nb\n", {"a", "b"}}, {"", {}}, {"\n", {""}}, {"a\r\nb", {"a\r", "b"}},
  };
  for (const auto& c : cases) {
    TTxtFile t;
    t.LoadFromText(c.text);
    EXPECT_EQ(t.txt, c.lines) << c.text;
    EXPECT_EQ(t.lines(), static_cast<int>(c.lines.size()));
  }
}

TEST(TxtTable, LinesOutsideTheTableShowThePlaceholder) {
  TTxtFile t;
  t.LoadFromText("one\ntwo\nthree\n");
  EXPECT_EQ(getTxt(&t, 0), kBeyond);
  EXPECT_EQ(getTxt(&t, 1), "one");
  EXPECT_EQ(getTxt(&t, 3), "three");
  EXPECT_EQ(getTxt(&t, 4), kBeyond);
  EXPECT_EQ(getTxt(&t, -1), kBeyond);
  EXPECT_EQ(getTxt(static_cast<const TTxtFile*>(nullptr), 1), kBeyond);
}

class TxtTableOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    old_ = platform::currentFolder();
    // The scratch folder becomes the working folder so that relative "txt/..." paths resolve
    // inside it. TearDown returns to the old folder before removing it.
    dir_ = std::filesystem::temp_directory_path() / ("txt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "txt" / "en");
    platform::changeFolder(dir_.string());
  }
  void TearDown() override {
    platform::changeFolder(old_);
    std::filesystem::remove_all(dir_);
  }
  std::string old_;
  std::filesystem::path dir_;
};

TEST_F(TxtTableOnDisk, LanguageMarkerReferencesAndMissingTables) {
  ASSERT_TRUE(platform::writeText("txt/en/menu.txt", "Play\nOptions\nQuit\xC5\x81\n"));
  // With this setup #LANG# resolves to "en", so both paths name the same table.
  auto t = loadTxtFile("txt/#LANG#/menu.txt");
  EXPECT_EQ(getTxt(t, 2), "Options");
  EXPECT_EQ(getTxt(t, 3), "Quit\xC5\x81");
  EXPECT_EQ(getTxt(loadTxtFile("txt/en/menu.txt"), 1), "Play");

  // A reference is "[path|n]". A blank before the number is accepted, while a non-numeric or
  // absent index gives the placeholder.
  EXPECT_EQ(resolveTxtRef("[txt/#LANG#/menu.txt|3]"), "Quit\xC5\x81");
  EXPECT_EQ(resolveTxtRef("[txt/#LANG#/menu.txt| 1]"), "Play");
  EXPECT_EQ(resolveTxtRef("[txt/#LANG#/menu.txt|two]"), kBeyond);
  EXPECT_EQ(resolveTxtRef("[txt/#LANG#/menu.txt]"), kBeyond);

  logs::LogCapture logged;
  auto missing = loadTxtFile("txt/#LANG#/nothing.txt");
  // A missing table is logged and comes back as an empty table rather than null.
  EXPECT_EQ(logged.take(), "Text table not found: txt/en/nothing.txt\n");
  EXPECT_EQ(missing->lines(), 0);
  EXPECT_EQ(getTxt(missing, 1), kBeyond);
}

TEST_F(TxtTableOnDisk, ScreenFieldsReadOneTableOnce) {
  ASSERT_TRUE(platform::writeText("txt/en/menu.txt", "Play\nOptions\nQuit\n"));
  std::string quit, play, beyond = "old";
  logs::LogCapture logged;
  loadTxtFields("txt/#LANG#/menu.txt", {{quit, 3}, {play, 1}, {beyond, 4}});
  EXPECT_EQ(quit, "Quit");
  EXPECT_EQ(play, "Play");
  EXPECT_EQ(beyond, kBeyond);

  // A missing table is told once, however many fields wanted it.
  loadTxtFields("txt/#LANG#/gone.txt", {{quit, 1}, {play, 2}});
  // Both fields wanted the missing table, yet the log shows a single line, and both fields get the
  // placeholder.
  EXPECT_EQ(logged.take(), "Text table not found: txt/en/gone.txt\n");
  EXPECT_EQ(quit, kBeyond);
  EXPECT_EQ(play, kBeyond);
}

}  // namespace
