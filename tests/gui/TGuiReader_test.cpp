// Reading GUI description files: tokens, entries, declarations, keyword
// values and defaults, and every diagnostic the reader prints.

#include <gtest/gtest.h>

#include <climits>

#include "GuiTestSupport.h"
#include "gui/TImg.h"
#include "util/Log.h"
#include "util/Text.h"

namespace {

using gui_test::GuiFixture;
using Lines = std::vector<std::string>;

// Adds nothing to GuiFixture; each case feeds description text through load and compares the log
// captured in output.
class GuiReader : public GuiFixture {};

TEST_F(GuiReader, QuotedValuesKeepSpacesAndDropSemicolons) {
  // The second object is all on one line: semicolons separate its entries and are dropped even
  // inside quotes, so "a;b" reads as "ab".
  auto gui = load(
      "OBJECT label {\n"
      "  TXT = \"Hello  world\"\n"
      "}\n"
      "OBJECT b { TXT = \"a;b\" ; POSITION = 10;ALPHA = 0.5; }\n");
  ASSERT_EQ(gui->objects.size(), 2u);
  EXPECT_EQ(gui->objects[0]->standardProps->txt, "Hello  world");
  EXPECT_EQ(gui->objects[1]->standardProps->txt, "ab");
  EXPECT_EQ(gui->objects[1]->standardProps->dim.x, 10);
  EXPECT_FLOAT_EQ(gui->objects[1]->standardProps->alpha->a, 0.5f);
  EXPECT_EQ(output, "");
}

TEST_F(GuiReader, QuotedTextIsTrimmedAndCanSpanLines) {
  // The line feed inside the quotes is removed along with the outer spaces, giving "twolines".
  auto ok = load("OBJECT a {\n TXT = \"  two\nlines  \"\n}\n");
  ASSERT_EQ(ok->objects.size(), 1u);
  EXPECT_EQ(ok->objects[0]->standardProps->txt, "twolines");
  // The line feed inside the quotes still counts: "Y" stands on line 4.
  load("OBJECT a {\n TXT = \"  two\nlines  \"\n X Y\n}\n");
  // X is taken as an entry name, so '=' or '{' must follow; Y fails that, and the whole object is
  // then given up.
  EXPECT_EQ(outputLines(),
            (Lines{"ERROR: Expected '=' or '{' but Y found in line 4!", "ERROR: No data for object 'A'!"}));
  // A name without "=" before the closing brace is dropped quietly.
  auto pending = load("OBJECT a {\n TXT = hi\n X\n}\n");
  EXPECT_EQ(output, "");
  ASSERT_EQ(pending->objects.size(), 1u);
}

TEST_F(GuiReader, EmptyQuotedValueMakesNoToken) {
  // With no token for the empty quotes, TXT takes ALPHA as its value, "=" becomes the next name
  // and 0.5 is the token that fails the '=' or '{' check.
  load("OBJECT a {\n TXT = \"\"\n ALPHA = 0.5\n}\n");
  EXPECT_EQ(outputLines(),
            (Lines{"ERROR: Expected '=' or '{' but 0.5 found in line 3!", "ERROR: No data for object 'A'!"}));
}

TEST_F(GuiReader, LastTokenWithoutLineEndIsLost) {
  // The closing brace of the second object has no line end, so it is never read; that object stays
  // unclosed and is reported. Ids are stored upper-cased, so "Second" appears as SECOND.
  auto gui = load("OBJECT first {\n POSITION = 5\n}\nobject Second {\n POSITION = 6\n}");
  ASSERT_EQ(gui->objects.size(), 1u);
  EXPECT_EQ(gui->objects[0]->id, "FIRST");
  EXPECT_EQ(outputLines(), (Lines{"ERROR: No data for object 'SECOND'!"}));
}

// Each case gives a description text, the exact log lines it must produce and how many objects
// survive.
TEST_F(GuiReader, EveryMessageAndWhatSurvives) {
  struct Case {
    const char* text;
    Lines messages;
    size_t objects;
  };
  // Errors inside a nested block come first, followed by the line where that block opened and then
  // the object. The object keyword matches in any letter case, and empty input or plain words give
  // no objects and no message.
  const Case cases[] = {
      {"OBJECT a {\n POSITION 1 2\n}\nOBJECT b {\n}\n",
       {"ERROR: Expected '=' or '{' but 1 found in line 2!", "ERROR: No data for object 'A'!"},
       1},
      // An unclosed declaration swallows the next one.
      {"OBJECT a {\n POSITION = 1\nOBJECT b {\n POSITION = 2\n}\n",
       {"ERROR: Expected '=' or '{' but b found in line 3!", "ERROR: No data for object 'A'!"},
       0},
      {"OBJECT a {\n OVER {\n  RGB = 1\n",
       {"ERROR: Not enough tokens in line 2!", "ERROR: No data for object 'A'!"},
       0},
      {"OBJECT a {\n OVER {\n  RGB 1\n }\n}\nOBJECT b {\n}\n",
       {"ERROR: Expected '=' or '{' but 1 found in line 3!", "ERROR: Not enough tokens in line 2!",
        "ERROR: No data for object 'A'!"},
       1},
      {"OBJECT a {\n", {"ERROR: Not enough tokens in object declaration!"}, 0},
      {"OBJECT a {\n OVER = Later\n}\nPROPCLASS Later {\n RGB = \"1 2 3\"\n}\n",
       {"ERROR: Couldn't find properties class 'Later'!"},
       1},
      {"", {}, 0},
      {"just some words here\n", {}, 0},
      {"oBjEcT x {\n}\nOBJECT y {\n}\n", {}, 2},
  };
  // Each case is loaded afresh, and its text is printed with any failure to show which case broke.
  for (const auto& c : cases) {
    auto gui = load(c.text);
    EXPECT_EQ(outputLines(), c.messages) << c.text;
    EXPECT_EQ(gui->objects.size(), c.objects) << c.text;
  }
}

// Class names are matched without regard to case, so "hover" finds Hover; an unknown one is logged
// and adds no state set. The class keeps the id as written.
TEST_F(GuiReader, UnknownClassLeavesObjectWithoutThatState) {
  auto gui = load(
      "PROPCLASS Hover {\n RGB = \"0 0 0\"\n}\n"
      "OBJECT a {\n OVER = hover\n CLICK = Missing\n}\n");
  ASSERT_EQ(gui->objects.size(), 1u);
  auto& ob = *gui->objects[0];
  ASSERT_EQ(ob.properties.size(), 1u);
  // Action 1 marks the OVER set and 2 the CLICK set.
  EXPECT_EQ(ob.properties[0]->action, 1);
  EXPECT_EQ(ob.properties[0]->rgb->r, 0);
  EXPECT_EQ(ob.GetPropertiesByAction(2), nullptr);
  EXPECT_EQ(outputLines(), (Lines{"ERROR: Couldn't find properties class 'Missing'!"}));
  ASSERT_EQ(gui->propClasses.size(), 1u);
  EXPECT_EQ(gui->propClasses[0]->id, "Hover");
}

// Only the standard set gets defaults: white colour, scale and alpha of 1, a zero offset and a
// step of 1.
TEST_F(GuiReader, StandardDefaults) {
  auto gui = load("OBJECT pic {\n POSITION = \"10 20\"\n}\nOBJECT label {\n TXT = Hi\n}\n");
  ASSERT_EQ(gui->objects.size(), 2u);
  const TProperties& s = *gui->objects[0]->standardProps;
  EXPECT_EQ(s.dim.x, 10);
  EXPECT_EQ(s.dim.y, 20);
  EXPECT_EQ(s.dim.w, 0);
  ASSERT_TRUE(s.rgb && s.scale && s.alpha && s.addDim);
  EXPECT_EQ(s.rgb->g, 255);
  EXPECT_EQ(s.scale->sx, 1);
  EXPECT_EQ(s.alpha->a, 1);
  EXPECT_EQ(s.addDim->x, 0);
  // Without TXT, the text settings stay unset, and so do the outline colour, font and picture.
  EXPECT_FALSE(s.tScale || s.tAlpha || s.tRgb || s.outRgb || s.textAddDim || s.font || s.img);
  EXPECT_EQ(s.stepP, 1.0f);

  // TXT alone brings in text scale, alpha and colour with the same neutral defaults.
  const TProperties& t = *gui->objects[1]->standardProps;
  ASSERT_TRUE(t.tScale && t.tAlpha && t.tRgb);
  EXPECT_EQ(t.tScale->sy, 1);
  EXPECT_EQ(t.tAlpha->a, 1);
  EXPECT_EQ(t.tRgb->b, 255);
}

// Lists are split on single spaces, and parts that are missing keep their previous value. RGB =
// 100 sets only red, but a one-part SCALE is ignored as a whole, and a word such as "x" reads as
// 0.
TEST_F(GuiReader, NumberListValues) {
  auto gui = load(
      "OBJECT a {\n POSITION = 7\n RGB = 100\n SCALE = 2\n TEXTSCALE = \"0.5 1.5\"\n}\n"
      "OBJECT b {\n POSITION = \"1.5 -2 30 40\"\n RGB = \"1  2\"\n ADDDIM = \"x 3\"\n TEXTOUTLINE = \"12.9 0 7\"\n}\n");
  ASSERT_EQ(gui->objects.size(), 2u);
  const TProperties& a = *gui->objects[0]->standardProps;
  EXPECT_EQ(a.dim.x, 7);
  EXPECT_EQ(a.dim.y, 0);
  EXPECT_EQ(a.rgb->r, 100);
  EXPECT_EQ(a.rgb->g, 255);
  EXPECT_EQ(a.rgb->b, 255);
  EXPECT_EQ(a.scale->sx, 1);  // one part changes nothing, the default fills in
  EXPECT_FLOAT_EQ(a.tScale->sx, 0.5f);
  EXPECT_FLOAT_EQ(a.tScale->sy, 1.5f);

  const TProperties& b = *gui->objects[1]->standardProps;
  EXPECT_FLOAT_EQ(b.dim.x, 1.5f);
  EXPECT_EQ(b.dim.y, -2);
  EXPECT_EQ(b.dim.w, 30);
  EXPECT_EQ(b.dim.h, 40);
  EXPECT_EQ(b.rgb->r, 1);
  EXPECT_EQ(b.rgb->g, 0);  // the empty part between two spaces
  EXPECT_EQ(b.rgb->b, 2);
  EXPECT_EQ(b.addDim->x, 0);
  EXPECT_EQ(b.addDim->y, 3);
  // 12.9 is stored as 12, so the outline colour keeps whole numbers, while POSITION keeps 1.5.
  EXPECT_EQ(b.outRgb->r, 12);
  EXPECT_EQ(b.outRgb->b, 7);
  // POSITION's size is kept in the set but never sizes the object.
  EXPECT_EQ(gui->objects[1]->dim.w, 0);
}

TEST_F(GuiReader, AlignFontAndStoredNames) {
  // ALIGN words are matched in any case; a word it does not know, such as "middle", gives 0.
  const std::pair<const char*, int> aligns[] = {{"left", 1}, {"UP", 2}, {"Down", 3}, {"right", 4}, {"middle", 0}};
  for (const auto& [value, expected] : aligns) {
    auto gui = load(std::string("OBJECT a {\n ALIGN = ") + value + "\n}\n");
    ASSERT_EQ(gui->objects.size(), 1u);
    EXPECT_EQ(gui->objects[0]->standardProps->dimAlign, expected) << value;
  }
  // A font file that cannot be found leaves font null without a log line; the script and anchor
  // names are stored exactly as written.
  auto gui = load(
      "OBJECT a {\n FONT = nobar.ttf\n LUAONCLICK = goPlay\n LUAONOVER = glow\n SHADOW = \"1 1\"\n"
      " PINTO = Other\n}\n");
  ASSERT_EQ(gui->objects.size(), 1u);
  const TProperties& s = *gui->objects[0]->standardProps;
  EXPECT_EQ(s.font, nullptr);
  EXPECT_EQ(s.onClick, "goPlay");
  EXPECT_EQ(s.onOver, "glow");
  EXPECT_EQ(s.pinToString, "Other");
  EXPECT_FALSE(s.shadow);
  EXPECT_EQ(output, "");  // an unknown anchor is silent
}

TEST_F(GuiReader, StatesFromBlocksAndClasses) {
  // A state block's name sets its action: over gives 1, CLICK 2, Unactive 3, and any other name 0.
  // The sets are kept in file order, and CLICK is filled from the Glow class.
  auto gui = load(
      "PROPCLASS Glow {\n RGB = \"1 2 3\"\n TXT = shine\n}\n"
      "OBJECT a {\n TXT = base\n over {\n  ALPHA = 0.5\n }\n CLICK = glow\n Unactive {\n  RGB = \"9 9 9\"\n }\n"
      " other {\n  RGB = \"4 4 4\"\n }\n}\n");
  ASSERT_EQ(gui->objects.size(), 1u);
  auto& ob = *gui->objects[0];
  ASSERT_EQ(ob.properties.size(), 4u);
  EXPECT_EQ(ob.properties[0]->action, 1);
  EXPECT_FLOAT_EQ(ob.properties[0]->alpha->a, 0.5f);
  EXPECT_EQ(ob.properties[1]->action, 2);
  EXPECT_EQ(ob.properties[1]->txt, "shine");
  // A state set copied from a class does not take the class's id.
  EXPECT_EQ(ob.properties[1]->id, "");
  EXPECT_EQ(ob.properties[2]->action, 3);
  EXPECT_EQ(ob.properties[3]->action, 0);
  // Block entries never reach the standard set.
  EXPECT_EQ(ob.standardProps->rgb->r, 255);
  EXPECT_FALSE(ob.properties[0]->rgb);  // state sets get no defaults
}

TEST_F(GuiReader, ClassCopyRules) {
  // Several objects copy the same class, to show which entries it passes on and how the order of
  // entries counts.
  auto gui = load(
      "PROPCLASS Base {\n RGB = \"10 20 30\"\n TXT = fromClass\n POSITION = \"100 100\"\n ADDDIM = \"5 5\"\n"
      " PINTO = Somewhere\n ALIGN = LEFT\n TEXTALPHA = 0.25\n}\n"
      "OBJECT own {\n RGB = \"1 1 1\"\n PROPCLASS = base\n}\n"
      "OBJECT speedBefore {\n STEPDELTA = 0.2\n PROPCLASS = Base\n}\n"
      "OBJECT speedAfter {\n PROPCLASS = Base\n STEPDELTA = 0.2\n}\n"
      "OBJECT ownText {\n TXT = mine\n PROPCLASS = Base\n}\n"
      "OBJECT unknown {\n PROPCLASS = Nowhere\n}\n");
  ASSERT_EQ(gui->objects.size(), 5u);
  EXPECT_EQ(output, "");
  const TProperties& own = *gui->GetObject("own")->standardProps;
  EXPECT_EQ(own.rgb->r, 1);
  EXPECT_EQ(own.txt, "fromClass");
  EXPECT_EQ(own.dim.x, 0);         // a class never passes on its position
  EXPECT_EQ(own.addDim->x, 0);     // nor its offset (the default fills in)
  EXPECT_EQ(own.pinToString, "");  // nor its anchor
  // ALIGN and text alpha are passed on, unlike position, offset and anchor.
  EXPECT_EQ(own.dimAlign, 1);
  EXPECT_FLOAT_EQ(own.tAlpha->a, 0.25f);
  // A STEPDELTA written before PROPCLASS is replaced by the value the copy brings in, 1.0; one
  // written after the copy is kept. Object lookup ignores case.
  EXPECT_EQ(gui->GetObject("SPEEDBEFORE")->stepDelta, 1.0f);
  EXPECT_FLOAT_EQ(gui->GetObject("speedafter")->stepDelta, 0.2f);
  EXPECT_EQ(gui->GetObject("ownText")->standardProps->txt, "mine");
  // An unknown class given through PROPCLASS is silent (output is checked empty above), unlike an
  // unknown state class, and leaves the defaults in place.
  EXPECT_EQ(gui->GetObject("unknown")->standardProps->rgb->r, 255);
}

// Both objects are kept even though their upper-cased ids clash; GetObject matches in any case and
// returns the first one.
TEST_F(GuiReader, DuplicateIdsAndLookups) {
  auto gui = load("OBJECT Twin {\n POSITION = 1\n}\nOBJECT twin {\n POSITION = 2\n}\n");
  ASSERT_EQ(gui->objects.size(), 2u);
  EXPECT_EQ(gui->GetObject("tWiN")->standardProps->dim.x, 1);
  EXPECT_EQ(gui->objects[1]->id, "TWIN");
  EXPECT_EQ(gui->GetObject("nobody"), nullptr);
  EXPECT_EQ(gui->GetPropertiesClass("nobody"), nullptr);
}

// The #LANG# part of the path is expected to resolve to the en folder. File names in entries are
// looked up beside the description file, and the working folder must be the same afterwards.
TEST_F(GuiReader, LanguageInPathAndWorkingFolder) {
  ASSERT_TRUE(platform::createFolders(tempDir() + "/screen/en"));
  platform::PixelBuffer px(6, 4);
  ASSERT_TRUE(platform::savePng(px, tempDir() + "/screen/en/pic.png"));
  writeFile("screen/en/texts.txt", "first\nsecond\n");
  writeFile(
      "screen/en/s.gui",
      "OBJECT p {\n GFX = pic.png\n}\nOBJECT t {\n TXT = \"[texts.txt|2]\"\n}\nOBJECT short {\n TXT = [a|1]\n}\n");
  const std::string before = platform::currentFolder();
  logs::LogCapture logged;
  auto gui = CreateGui(tempDir() + "/screen/#LANG#/s.gui");
  output = logged.take();
  EXPECT_EQ(platform::currentFolder(), before);
  EXPECT_EQ(gui->myPath, tempDir() + "/screen/en/s.gui");
  ASSERT_EQ(gui->objects.size(), 3u);
  EXPECT_EQ(gui->objects[0]->dim.w, 6);
  EXPECT_EQ(gui->objects[0]->dim.h, 4);
  EXPECT_EQ(gui->objects[0]->standardProps->img->hx, 3);  // pictures are mid-handled
  // "[texts.txt|2]" is replaced by the second line of texts.txt.
  EXPECT_EQ(gui->objects[1]->standardProps->txt, "second");
  EXPECT_EQ(gui->objects[2]->standardProps->txt, "[a|1]");  // five characters are not a reference
  EXPECT_TRUE(hsys().messageBoxes().empty());
}

TEST_F(GuiReader, MissingPictureIsReportedAndReadingGoesOn) {
  // A missing picture is reported in a message box, and the object is still built with its text. A
  // name holding "|" gets a different message and no picture.
  auto gui = load("OBJECT p {\n GFX = nothere.png\n TXT = still\n}\nOBJECT q {\n GFX = \"noatlas.png|sub\"\n}\n");
  ASSERT_EQ(gui->objects.size(), 2u);
  EXPECT_EQ(hsys().messageBoxes(),
            (Lines{"NO KURWA NIE MA TAKIEGO PLIKU: nothere.png", "TEXTURE NOT FOUND: noatlas.png"}));
  EXPECT_EQ(gui->objects[0]->dim.w, 0);  // an empty picture still sizes the object
  EXPECT_EQ(gui->objects[1]->standardProps->img, nullptr);
}

// start() runs once for each load, and print goes to the log. A runtime error becomes one ERROR
// line that holds its message, and the objects are still read.
TEST_F(GuiReader, LuaScriptRunsStartOnceAndErrorsAreDiagnostics) {
  writeFile("ok.lua", "calls = 0\nfunction start()\n  calls = calls + 1\n  print('started ' .. calls)\nend\n");
  writeFile("bad.lua", "function start()\n  error('boom')\nend\n");
  auto gui = load("LUASCRIPT \"ok.lua\"\nOBJECT a {\n}\n");
  EXPECT_EQ(outputLines(), (Lines{"started 1"}));
  EXPECT_NE(gui->luaObject, nullptr);
  ASSERT_EQ(gui->objects.size(), 1u);

  gui = load("LUASCRIPT bad.lua\nOBJECT a {\n}\n");
  ASSERT_EQ(outputLines().size(), 1u);
  EXPECT_EQ(outputLines()[0].rfind("ERROR: ", 0), 0u);
  EXPECT_NE(output.find("boom"), std::string::npos);
  EXPECT_EQ(gui->objects.size(), 1u);

  // Each GUI's script has globals of its own.
  gui = load("LUASCRIPT ok.lua\nOBJECT a {\n}\n");
  EXPECT_EQ(outputLines(), (Lines{"started 1"}));

  // Too few tokens after the keyword: ignored.
  load("OBJECT a {\n}\nLUASCRIPT ok.lua\n}\n");
  EXPECT_EQ(output, "");
}

// Values out of range are held at the ends: red at INT_MAX, green at INT_MIN, and font size at 256
// with one log line. Drawing must still work.
TEST_F(GuiReader, DamagedFilesEndInBoundedTimeAndMemory) {
  // Numbers beyond every range are held at its end instead of overflowing.
  auto big = load("OBJECT a {\n RGB = \"99999999999 -99999999999 1e400\"\n FONT = " + fontSpec(100000) + "\n}\n");
  ASSERT_EQ(big->objects.size(), 1u);
  EXPECT_EQ(big->objects[0]->standardProps->rgb->r, static_cast<float>(INT_MAX));
  EXPECT_EQ(big->objects[0]->standardProps->rgb->g, static_cast<float>(INT_MIN));
  EXPECT_EQ(big->objects[0]->standardProps->rgb->b, 1.0f);
  EXPECT_EQ(outputLines(), (Lines{"ERROR: Font size 100000 is too large, drawn at 256!"}));
  EXPECT_NE(big->objects[0]->standardProps->font, nullptr);
  big->draw();

  // Blocks nested thousands deep end with a line, not a stack overflow.
  std::string deep = "OBJECT a {\n";
  for (int i = 0; i < 25000; ++i) deep += "S {\n";
  for (int i = 0; i < 25001; ++i) deep += "}\n";
  deep += "OBJECT b {\n}\n";
  auto nested = load(deep);
  ASSERT_FALSE(outputLines().empty());
  EXPECT_EQ(outputLines()[0], "ERROR: Blocks nested more than 64 deep in line 66!");
  EXPECT_TRUE(nested->objects.empty());
  // Real files nest a few levels.
  auto fine = load("OBJECT a {\n OVER {\n  RGB = 1\n }\n}\n");
  EXPECT_EQ(output, "");
  EXPECT_EQ(fine->objects.size(), 1u);
}

// One script loops forever, one keeps doubling a string and one fills a huge table. Each must end
// with a single error line naming the script, and the object must still load.
TEST_F(GuiReader, LuaScriptsThatNeverEndOrGrowAreStopped) {
  writeFile("loop.lua", "function start()\n  while true do end\nend\n");
  writeFile("grow.lua", "function start()\n  local s = 'x'\n  while true do s = s .. s end\nend\n");
  writeFile("table.lua", "function start()\n  t = {}\n  for i = 1, 1e9 do t[i] = i end\nend\n");
  for (const char* script : {"loop.lua", "grow.lua", "table.lua"}) {
    auto gui = load(std::string("LUASCRIPT ") + script + "\nOBJECT a {\n}\n");
    ASSERT_EQ(outputLines().size(), 1u) << script;
    EXPECT_EQ(outputLines()[0].rfind("ERROR: Lua script '" + std::string(script) + "': ", 0), 0u) << output;
    EXPECT_EQ(gui->objects.size(), 1u);
  }
}

}  // namespace
