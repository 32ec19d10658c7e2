#include "formats/TRCMFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/Files.h"
#include "util/Log.h"

namespace {

std::unique_ptr<TRCMFile> parse(const std::string& text) {
  auto f = createRCMFile();
  f->LoadFromText(text);
  return f;
}

// A scratch folder per test, removed afterwards.
class RCMFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("rcm_" + std::to_string(::getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::vector<unsigned char> bytesOf(const std::string& name) const { return *platform::readBytes(path(name)); }
  void writeRaw(const std::string& name, const std::vector<unsigned char>& bytes) const {
    ASSERT_TRUE(platform::writeBytes(path(name), bytes));
  }

  std::filesystem::path dir_;
};

const char* kSettings = "settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n}\n\n";

TEST(RCMReading, SettingsValuesKeepTheirTextAndReadAsNumbers) {
  auto f = parse(kSettings);
  EXPECT_FLOAT_EQ(f->getFloat("settings::fullscreen", 0, 0), 1.0f);
  EXPECT_EQ(f->getString("settings::fullscreen", 0), " 1");
  EXPECT_FLOAT_EQ(f->getFloat("SETTINGS::SoundVolume"), 5.0f);
  EXPECT_EQ(f->_grupa->_id, "MAINGROUP");
  ASSERT_EQ(f->_grupa->_listaGrup.size(), 1u);
  EXPECT_EQ(f->_grupa->_listaGrup[0]->_listaWpisow[0]->_type, TYPE_NUMBER);
}

TEST(RCMReading, MissingGroupsEntriesAndValuesGiveDefaults) {
  auto f = parse("a {\n\tb {\n\t\tc = \"x\", \"y\"\n\t}\n}\n");
  EXPECT_EQ(f->getString("a::b::c", 1), "y");
  EXPECT_EQ(f->getString("a::b::c", 2), "");
  EXPECT_EQ(f->getString("a::b::c", -1), "");
  EXPECT_EQ(f->getString("a::x::c"), "");
  EXPECT_EQ(f->getString("a::b::d"), "");
  EXPECT_EQ(f->getString("nothing::b::c"), "");
  EXPECT_EQ(f->getFloat("a::b::c"), 0.0f);
  EXPECT_EQ(f->getFloat("nothing::c"), 0.0f);
  EXPECT_EQ(f->getString(""), "");
}

TEST(RCMReading, StringValuesLoseTwoLeadingAndOneTrailingCharacter) {
  struct Case {
    const char* line;
    std::vector<std::string> values;
    int type;
  } cases[] = {
      {"k = \"abc\"", {"abc"}, TYPE_STRING},
      {"k=\"abc\"", {"bc"}, TYPE_STRING},  // no blank after "="
      {"k = \"a, b\", \"c\"", {"a, b", "c"}, TYPE_STRING},
      {"k = \"\"", {""}, TYPE_STRING},
      {"k = \"x\",", {"x"}, TYPE_STRING},  // an empty last piece is dropped
      {"k = 1, 2,3", {" 1", " 2", "3"}, TYPE_NUMBER},
      {"k = -4", {" -4"}, TYPE_NUMBER},
      {"k = \"żółw\"", {"żółw"}, TYPE_STRING},      // counted in characters, not bytes
      {"k = \"a\" = \"b\"", {"a\""}, TYPE_STRING},  // further "=" pieces are ignored
      {"k =", {""}, TYPE_STRING},
      {"k = 2*5", {" 205"}, TYPE_NUMBER},  // "*" reads as "0"
  };
  for (const auto& c : cases) {
    auto f = parse(std::string("g {\n") + c.line + "\n}\n");
    TRCMEntry* e = f->_grupa->_listaGrup.at(0)->getEntry("k");
    ASSERT_NE(e, nullptr) << c.line;
    EXPECT_EQ(e->_value, c.values) << c.line;
    EXPECT_EQ(e->_type, c.type) << c.line;
  }
}

TEST(RCMReading, NumbersReadAsFarAsTheyGo) {
  struct Case {
    const char* value;
    float expected;
  } cases[] = {{" 2.5", 2.5f},      {" 2.5abc", 2.5f}, {"-3e2", -300.0f},
               {" 1e", 1.0f},       {" 0.5", 0.5f},    {" .5", 0.0f} /* a string entry */,
               {"-", 0.0f},         {" 7,", 7.0f},     {" 0x10", 0.0f},
               {" 1e400", INFINITY}};
  for (const auto& c : cases) {
    auto f = parse(std::string("g {\n\tk = ") + c.value + "\n}\n");
    EXPECT_EQ(f->getFloat("g::k"), c.expected) << c.value;
  }
}

TEST(RCMReading, LayoutQuirksOfTheFormat) {
  // No line end after the last "}" reads the same as with one.
  auto a = parse("g {\n\tk = 1\n}");
  auto b = parse("g {\n\tk = 1\n}\n");
  EXPECT_EQ(a->saveToText(), b->saveToText());
  EXPECT_EQ(a->getString("g::k"), " 1");

  // An entry on the line of the "}" has no line end and is lost.
  auto oneLine = parse("g { k = 1 }\n");
  ASSERT_NE(oneLine->getGroup({"g", ""}), nullptr);
  EXPECT_TRUE(oneLine->getGroup({"g", ""})->_listaWpisow.empty());

  // An entry after a subgroup carries the subgroup's header in its key.
  auto after = parse("g {\n\tsub {\n\t}\n\tk = 1\n}\n");
  TRCMGroup* g = after->getGroup({"g", ""});
  ASSERT_EQ(g->_listaWpisow.size(), 1u);
  EXPECT_EQ(g->_listaWpisow[0]->_id, "sub \tk");

  // Lines without "=" are glued to the next group name.
  auto glued = parse("note\ng {\n\tk = \"v\"\n}\n");
  EXPECT_EQ(glued->getString("noteg::k"), "v");

  // The name may stand on its own line, and "\r" is trimmed off.
  auto crlf = parse("g\r\n{\r\n\tk = \"v\"\r\n}\r\n");
  EXPECT_EQ(crlf->getString("g::k"), "v");
}

TEST(RCMReading, BracesMustPairUpOutsideQuotes) {
  logs::LogCapture logged;
  auto f = parse("g {\n\tk = 1\n\th {\n}\n");
  EXPECT_EQ(logged.take(), "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 2 \"}\" - 1\n");
  EXPECT_TRUE(f->_grupa->_listaGrup.empty());
  EXPECT_EQ(f->_grupa->_id, "");

  // A brace inside quotes is not counted.
  logged.take();
  auto q = parse("g {\n\tk = \"}\"\n}\n");
  EXPECT_EQ(logged.take(), "");
  EXPECT_EQ(q->_grupa->_id, "MAINGROUP");
}

TEST(RCMReading, DamagedTextNeverCrashesOrHangs) {
  // Random mixes of the characters that steer the reader.
  std::mt19937 gen(12345);
  const std::string alphabet = "{}{}\"=,\n a*\r";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int len = static_cast<int>(gen() % 60);
    for (int i = 0; i < len; ++i) text += alphabet[gen() % alphabet.size()];
    logs::LogCapture logged;
    auto f = parse(text);
    f->saveToText();
    f->getString("a::a");
    logged.take();
  }

  // Deep nesting is refused with a diagnostic instead of exhausting the stack.
  logs::LogCapture logged;
  auto deep = parse(std::string(200000, '{') + std::string(200000, '}'));
  const std::string out = logged.take();
  EXPECT_EQ(out.rfind("Napotkano problem : ", 0), 0u) << out;
  EXPECT_TRUE(deep->_grupa->_listaGrup.empty());

  // Braces between quotes are hidden from the brace check and, the same
  // way, from the reader: a value full of them reads in one pass.
  logged.take();
  auto hidden = parse("a {\n\tk = \"" + std::string(60, '{') + "\"\n\tafter = 1\n}\n");
  EXPECT_EQ(logged.take(), "");
  EXPECT_EQ(hidden->getString("a::k"), std::string(60, '{'));
  EXPECT_EQ(hidden->getFloat("a::after"), 1.0f);

  // A stray quote hides the rest from the check, which then refuses the file.
  logged.take();
  auto stray = parse("a {\n\tk = \"x\n" + std::string(30, '{') + "\n}\n" + std::string(30, '}') + "\n");
  logged.take();
  stray->saveToText();

  // Moderate nesting is fine.
  auto nested = parse("a {\nb {\nc {\nd {\n\tk = 4\n}\n}\n}\n}\n");
  EXPECT_EQ(nested->getFloat("a::b::c::d::k"), 4.0f);
}

TEST(RCMWriting, SettingsFileIsWrittenExactly) {
  auto f = createRCMFile();
  f->setFloat("settings::fullscreen", 1, 0);
  f->setFloat("settings::soundVolume", 5, 0);
  f->setFloat("settings::musicVolume", 5, 0);
  EXPECT_EQ(f->saveToText(), kSettings);
  EXPECT_EQ(f->getString("settings::soundVolume"), "5.00000000");
}

TEST(RCMWriting, NumbersAreWrittenAsIntegersOnlyWhenTheyAreWhole) {
  auto f = parse("g {\n\ta = 2.5\n\tb = 3.0\n\tc = 1, 2.5, 3.7\n\td = -0\n}\n");
  // Fractions are written without the blank they were read with, so a
  // file read and saved again keeps its size.
  EXPECT_EQ(f->saveToText(), "g {\n\ta = 2.5\n\tb = 3\n\tc = 1, 2.5, 3.7\n\td = 0\n}\n\n");
  EXPECT_EQ(parse(f->saveToText())->saveToText(), f->saveToText());

  // What follows a number on its line is not written again; a fraction
  // without a leading digit gets one, so that it still reads as a number.
  auto junk = parse("g {\n\ta = 2.5abc\n\tb = -.5\n\tc = 1e999\n}\n");
  junk->setString("g::d", " +.25");
  junk->getGroup({"g", ""})->getEntry("d")->_type = TYPE_NUMBER;
  EXPECT_EQ(junk->saveToText(), "g {\n\ta = 2.5\n\tb = -0.5\n\tc = 1e999\n\td = 0.25\n}\n\n");

  auto g = createRCMFile();
  g->setFloat("g::half", 0.5f);
  g->setFloat("g::third", 0.3f);
  g->setFloat("g::big", 16777216.0f);
  EXPECT_EQ(g->getString("g::third"), "0.300000012");
  EXPECT_EQ(g->saveToText(), "g {\n\thalf = 0.500000000\n\tthird = 0.300000012\n\tbig = 16777216\n}\n\n");
}

TEST(RCMWriting, SavingLeavesTheModelAsItIs) {
  auto f = createRCMFile();
  f->setString("p::name", "");
  EXPECT_EQ(f->saveToText(), "p {\n\tname = \"\"\n}\n\n");
  EXPECT_EQ(f->getString("p::name"), "");
  EXPECT_EQ(f->saveToText(), "p {\n\tname = \"\"\n}\n\n");
  EXPECT_EQ(parse(f->saveToText())->getString("p::name"), "");
}

// Values and names the format cannot carry as they are: what each reads
// back as after a save, and the entries around it must survive.
TEST(RCMWriting, EveryValueReadsBackAndTakesNothingWithIt) {
  struct Case {
    std::string value;
    std::string readBack;
  } cases[] = {
      {"Bob}", "Bob}"},
      {"{a {b", "{a {b"},
      {"BG1\"city", "BG1'city"},
      {"\"", "'"},
      {"a = b", "a - b"},
      {"two\nlines", "two lines"},
      {"2*3", "203"},
      {"a\", \"b", "a', 'b"},
      {"", ""},
      {" padded ", " padded "},
      {"żółw 日本", "żółw 日本"},
  };
  for (const auto& c : cases) {
    auto f = createRCMFile();
    f->setString("top::before", "1");
    f->setString("top::value", c.value);
    f->setString("top::after", "2");
    f->setFloat("top::sub::n", 3);
    const std::string text = f->saveToText();
    EXPECT_EQ(f->saveToText(), text) << c.value;     // saving twice writes the same bytes
    EXPECT_EQ(f->getString("top::value"), c.value);  // the model is left alone

    logs::LogCapture logged;
    auto back = parse(text);
    EXPECT_EQ(logged.take(), "") << c.value;
    EXPECT_EQ(back->getString("top::value"), c.readBack) << c.value;
    EXPECT_EQ(back->getString("top::before"), "1") << c.value;
    EXPECT_EQ(back->getString("top::after"), "2") << c.value;
    EXPECT_EQ(back->getFloat("top::sub::n"), 3.0f) << c.value;
    EXPECT_EQ(back->saveToText(), parse(back->saveToText())->saveToText()) << c.value;
  }
}

TEST(RCMWriting, EveryNameReadsBack) {
  struct Case {
    std::string group, key;
    std::string path;  // where the value is found after a save and a load
  } cases[] = {
      {"top", "", "top::::v"},  // a group without a name keeps its braces
      {"a\"b", "k", "a'b::k::v"}, {" spaced ", "k", "spaced::k::v"}, {"br{a}ces", "k", "br(a)ces::k::v"},
      {"x=y", "k", "x-y::k::v"},  {"top", "star*", "top::star0::v"},
  };
  for (const auto& c : cases) {
    auto f = createRCMFile();
    f->getGroupSet({c.group, c.key, ""})->setStringEntry("v", "value", 0);
    f->setString("other::k", "kept");
    const std::string text = f->saveToText();
    auto back = parse(text);
    EXPECT_EQ(back->getString(c.path), "value") << text;
    EXPECT_EQ(back->getString("other::k"), "kept") << text;
    EXPECT_EQ(back->saveToText(), parse(back->saveToText())->saveToText()) << text;
  }
  auto f = createRCMFile();
  f->setString("g::\"key", "v");
  f->setString("g::ok", "w");
  EXPECT_EQ(parse(f->saveToText())->getString("g::'key"), "v");
  EXPECT_EQ(parse(f->saveToText())->getString("g::ok"), "w");
}

TEST(RCMWriting, SettersCreateGroupsAndKeepTypes) {
  auto f = createRCMFile();
  EXPECT_EQ(f->getString("a::b::key"), "");
  f->setString("a::b::key", "x");
  f->setString("A::B::KEY", "y", 2);  // same entry, grown with ""
  EXPECT_EQ(f->getString("a::b::key", 1), "");
  f->setString("a::n", "7");
  f->setFloat("a::n", 2, 1);  // stays a string entry
  f->setFloat("a::f", 1.5f);
  f->setString("a::f", "9");  // stays a number entry
  f->setString("rootKey", "hidden");
  EXPECT_EQ(f->getString("rootKey"), "hidden");
  EXPECT_EQ(f->saveToText(),
            "a {\n\tn = \"7\", \"2.00000000\"\n\tf = 9\n\tb {\n\t\tkey = \"x\", \"\", \"y\"\n\t}\n\n}\n\n");

  // A trailing "::" is dropped; a doubled one names a group "".
  auto t = createRCMFile();
  t->setString("g::k::", "v");
  EXPECT_EQ(t->getString("g::k"), "v");
  t->setString("g::::k", "w");
  EXPECT_EQ(t->getGroup({"g", "", "k"})->_id, "");
  EXPECT_EQ(t->getString("g::::k"), "w");
}

TEST(RCMWriting, GroupsWithoutEntriesAndEmptyModels) {
  EXPECT_EQ(createRCMFile()->saveToText(), "");
  auto f = createRCMFile();
  f->setString("outer::inner::k", "v");
  EXPECT_EQ(f->saveToText(), "outer {\n\n\tinner {\n\t\tk = \"v\"\n\t}\n\n}\n\n");
}

TEST(RCMWriting, ShowGroupPrintsTheTree) {
  auto f = parse("g {\n\tk = \"v\"\n\th {\n\t}\n}\n");
  logs::LogCapture logged;
  f->printAll();
  EXPECT_EQ(logged.take(), "MAINGROUP{\n\n\tg{\n\t\tk = \"v\"\n\t\th{\n\n\t\t}\n\t}\n}\n");
  logged.take();
  EXPECT_EQ(f->getFloat("g::k", 0, 1), 0.0f);
  EXPECT_EQ(logged.take(), "g{\n\tk = \"v\"\n\th{\n\n\t}\n}\n");
}

TEST_F(RCMFileOnDisk, MissingAndEmptyFiles) {
  logs::LogCapture logged;
  auto f = loadRCMFile(path("none.txt"));
  EXPECT_EQ(logged.take(), "Napotkano problem : Nie znaleziono pliku : " + path("none.txt") + "\n");
  EXPECT_EQ(f->getString("settings::fullscreen"), "");
  EXPECT_EQ(f->_path, path("none.txt"));

  writeRaw("empty.txt", {});
  logged.take();
  auto e = loadRCMFile(path("empty.txt"));
  EXPECT_EQ(logged.take(), "");
  EXPECT_TRUE(e->_grupa->_listaGrup.empty());
}

TEST_F(RCMFileOnDisk, SaveThenLoadGivesTheSameModel) {
  auto f = createRCMFile();
  f->setString("level::data::name", "Moonlit Ford, part \xC3\xA9");
  f->setFloat("level::data::time", 90);
  f->setFloat("level::rows", 1, 3);
  f->setString("level::tiles::row1", "1 1 2 0");
  f->save(path("level.txt"));
  auto g = loadRCMFile(path("level.txt"));
  EXPECT_EQ(g->saveToText(), f->saveToText());
  EXPECT_EQ(g->getString("level::data::name"), "Moonlit Ford, part \xC3\xA9");
  EXPECT_EQ(g->getFloat("level::rows", 3), 1.0f);
  // Characters below 256 are written one byte each, without a mark.
  auto bytes = bytesOf("level.txt");
  EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0xE9), bytes.end());
  EXPECT_NE(bytes[0], 0xFF);
}

TEST_F(RCMFileOnDisk, TextEncodingsOnReadingAndWriting) {
  const std::string text =
      "p {\n\tname = \"\xC5\x81"
      "ucja\"\n}\n";  // "Łucja": above 255
  // UTF-16LE with a mark.
  std::vector<unsigned char> le = {0xFF, 0xFE};
  for (unsigned char c : std::string("p {\n\tname = \"")) le.insert(le.end(), {c, 0});
  le.insert(le.end(), {0x41, 0x01});
  for (unsigned char c : std::string("ucja\"\n}\n")) le.insert(le.end(), {c, 0});
  writeRaw("le.txt", le);
  EXPECT_EQ(loadRCMFile(path("le.txt"))->getString("p::name"), "\xC5\x81ucja");

  // UTF-16BE and UTF-8 with marks.
  std::vector<unsigned char> be = {0xFE, 0xFF};
  for (std::size_t i = 2; i < le.size(); i += 2) be.insert(be.end(), {le[i + 1], le[i]});
  writeRaw("be.txt", be);
  EXPECT_EQ(loadRCMFile(path("be.txt"))->getString("p::name"), "\xC5\x81ucja");
  std::vector<unsigned char> u8 = {0xEF, 0xBB, 0xBF};
  for (char c : text) u8.push_back(static_cast<unsigned char>(c));
  writeRaw("u8.txt", u8);
  EXPECT_EQ(loadRCMFile(path("u8.txt"))->getString("P::NAME"), "\xC5\x81ucja");

  // Without a mark every byte is one character.
  writeRaw("latin.txt", {'g', '{', '\n', 'k', '=', ' ', '"', 0xE9, '"', '\n', '}', '\n'});
  EXPECT_EQ(loadRCMFile(path("latin.txt"))->getString("g::k"), "\xC3\xA9");

  // Saving a character above 255 writes UTF-16LE with a mark, which reads back.
  loadRCMFile(path("u8.txt"))->save(path("out.txt"));
  auto out = bytesOf("out.txt");
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], 0xFF);
  EXPECT_EQ(out[1], 0xFE);
  EXPECT_EQ(loadRCMFile(path("out.txt"))->getString("p::name"), "\xC5\x81ucja");
}

TEST(RCMNames, CaseFoldingCoversNonAsciiLetters) {
  auto f = parse("\xC5\xBC\x6F\xC5\x82w {\n\tk = 1\n}\n");  // "żołw"
  EXPECT_EQ(f->getFloat("\xC5\xBBO\xC5\x81W::K"), 1.0f);    // "ŻOŁW"
}

}  // namespace
