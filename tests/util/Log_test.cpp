/*
 * Checks log capture: captured text matches the written lines byte for byte, take() empties it,
 * only the innermost capture gets lines, and error lines reach a capture only when it is made with
 * true.
 */
#include "util/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, ACaptureTakesTheLinesExactlyAsTheyWouldBeWritten) {
  logs::LogCapture logged;
  logs::line("Napotkano problem : x");
  logs::linef("Level %s: %d rows", "a.txt", 3);
  logs::write("g{");
  logs::write("\n");
  EXPECT_EQ(logged.text(), "Napotkano problem : x\nLevel a.txt: 3 rows\ng{\n");
  EXPECT_EQ(logged.take(), "Napotkano problem : x\nLevel a.txt: 3 rows\ng{\n");
  EXPECT_EQ(logged.take(), "");
}

TEST(Log, TheInnermostCaptureTakesTheLinesAndErrorsOnlyWhenAsked) {
  logs::LogCapture outer(true);
  {
    logs::LogCapture inner;
    logs::line("inner");
    EXPECT_EQ(inner.text(), "inner\n");
  }
  logs::line("outer");
  logs::errorLinef("Font not found: %s", "f.ttf");
  EXPECT_EQ(outer.text(), "outer\nFont not found: f.ttf\n");
}

TEST(Log, LongLinesAreNotCut) {
  logs::LogCapture logged;
  const std::string longText(5000, 'x');
  // Going through %s, formatting must keep all 5000 characters.
  logs::linef("%s", longText.c_str());
  EXPECT_EQ(logged.text(), longText + "\n");
}

}  // namespace
