/*
 * Tests the platform file layer against real files in the fixture's temporary folder. decodeText
 * chooses an encoding from a leading byte-order mark, or reads one byte per character when there
 * is none. encodeText writes one byte per character unless the text needs UTF-16 or starts like a
 * mark, and in those cases writes UTF-16 little-endian with its own mark. writeText replaces a
 * file through a hidden temporary file named after the target and the writing process, follows
 * links to the file they lead to, and refuses anything that is not a regular file. Refusals are
 * logged to standard error. Saved PNGs are checked by decoding them again with libpng's simplified
 * API.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/Platform.h"
#include "support/HeadlessPlatformFixture.h"
#include "util/Log.h"

namespace {

using Bytes = std::vector<unsigned char>;
using platform::decodeText;
using platform::encodeText;

// Narrows each int to one byte, so a case can mix character literals and hex values in one list.
Bytes bytesOf(std::initializer_list<int> v) {
  Bytes b;
  for (int x : v) b.push_back(static_cast<unsigned char>(x));
  return b;
}

// Each row gives raw file bytes and the UTF-8 string they must decode to.
TEST(TextCodec, DecodesByByteOrderMark) {
  struct Case {
    const char* what;
    Bytes in;
    std::string out;
  };
  // Without a mark, each byte becomes the character with the same number, so 0xE9 reads back as
  // U+00E9. A lone 0xFF not followed by 0xFE counts as plain text, and an odd byte left after
  // UTF-16 pairs is dropped.
  const Case cases[] = {
      {"no mark: one byte per character", bytesOf({'A', 0xE9, 0xFF, 0x80}), "A\u00E9\u00FF\u0080"},
      {"empty file", {}, ""},
      {"UTF-8 mark is dropped", bytesOf({0xEF, 0xBB, 0xBF, 'h', 0xC3, 0xA9}), "h\u00E9"},
      {"UTF-8 with a stray byte keeps it as a character", bytesOf({0xEF, 0xBB, 0xBF, 'a', 0xE9, 'b'}), "a\u00E9b"},
      {"UTF-16LE", bytesOf({0xFF, 0xFE, 'H', 0, 0x01, 0x04}), "H\u0401"},
      {"UTF-16BE", bytesOf({0xFE, 0xFF, 0, 'H', 0x04, 0x01}), "H\u0401"},
      {"UTF-16LE surrogate pair", bytesOf({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), "\U0001F600"},
      {"UTF-16BE surrogate pair", bytesOf({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}), "\U0001F600"},
      {"odd trailing byte is dropped", bytesOf({0xFF, 0xFE, 'A', 0, 'B'}), "A"},
      {"a lone mark byte is plain text", bytesOf({0xFF, 'A'}),
       "\u00FF"
       "A"},
      {"only a UTF-16 mark", bytesOf({0xFF, 0xFE}), ""},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case's description, since the loop gives no other way to tell
    // the rows apart.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeText(c.in), c.out);
  }
}

TEST(TextCodec, WritesOneBytePerCharacterUnlessACharacterIsAbove255) {
  EXPECT_EQ(encodeText("Caf\u00E9 \u00FF"), bytesOf({'C', 'a', 'f', 0xE9, ' ', 0xFF}));
  EXPECT_EQ(encodeText(""), Bytes());
  // One character above 255 switches the whole text to UTF-16LE, so the plain 'a' also takes two
  // bytes after the FF FE mark.
  EXPECT_EQ(encodeText("a\u0401"), bytesOf({0xFF, 0xFE, 'a', 0, 0x01, 0x04}));
  EXPECT_EQ(encodeText("\U0001F600"), bytesOf({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}));
  // A text that begins like a byte-order mark would read back as another
  // encoding, so it is written as UTF-16 with its own mark.
  for (const std::string text : {"\u00FF\u00FEg", "\u00FE\u00FFg", "\u00EF\u00BB\u00BFg"}) {
    const Bytes bytes = encodeText(text);
    // Guards the two index reads below, which would otherwise read past a short result.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF) << text;
    EXPECT_EQ(bytes[1], 0xFE) << text;
    EXPECT_EQ(decodeText(encodeText(text)), text);
  }
  // Here 0xFF is followed by 'g', which is no mark, so the text stays one byte per character: 2
  // bytes.
  EXPECT_EQ(encodeText("\u00FFg").size(), 2u);
}

TEST(TextCodec, EveryUtf16FileSurvivesAReadAndAWrite) {
  // Unpaired halves (a high one at the end, a low one alone, two highs in a
  // row) are not valid text but must not be lost or changed.
  const Bytes files[] = {
      bytesOf({0xFF, 0xFE, 'a', 0, 0x3D, 0xD8}),
      bytesOf({0xFF, 0xFE, 0x00, 0xDE, 'b', 0}),
      bytesOf({0xFF, 0xFE, 0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}),
      bytesOf({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE, 0x01, 0x04, 'z', 0}),
  };
  // A decode then encode must give back the exact bytes, so lone surrogate halves have to pass
  // through decoding in a form that encoding writes back unchanged.
  for (const Bytes& f : files) EXPECT_EQ(encodeText(decodeText(f)), f);
}

TEST(TextCodec, Latin1FilesRoundTripByteForByte) {
  Bytes all;
  // Values 0 to 255 in order. The first bytes, 0 and 1, are not a mark, so the whole buffer is
  // read one byte per character.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<unsigned char>(i));
  EXPECT_EQ(encodeText(decodeText(all)), all);
  // latin1ToUtf8 does not treat the UTF-8 mark specially: its three bytes become three characters.
  EXPECT_EQ(platform::latin1ToUtf8(bytesOf({0xEF, 0xBB, 0xBF})), "\u00EF\u00BB\u00BF");
}

// The fixture supplies tempDir() and the headless platform used by the screenshot test.
class FilesTest : public testing_support::HeadlessPlatformFixture {};

TEST_F(FilesTest, WrittenTextReadsBack) {
  const std::string latin = tempDir() + "/latin.txt";
  const std::string wide = tempDir() + "/wide.txt";
  // Every character is at most 255, so the file is written one byte per character: Z, o, the e
  // with diaeresis and the newline make the 4 bytes checked below.
  ASSERT_TRUE(platform::writeText(latin, "Zo\u00EB\n"));
  // These characters are above 255, so this file goes through the UTF-16 path.
  ASSERT_TRUE(platform::writeText(wide, "\u0417\u043E\u044F \U0001F600"));
  EXPECT_EQ(platform::readText(latin), "Zo\u00EB\n");
  EXPECT_EQ(platform::readText(wide), "\u0417\u043E\u044F \U0001F600");
  EXPECT_EQ(platform::readBytes(latin)->size(), 4u);
  EXPECT_FALSE(platform::readText(tempDir() + "/missing.txt"));
  // A folder is not read as bytes.
  EXPECT_FALSE(platform::readBytes(tempDir()));
}

TEST_F(FilesTest, ReplacingAFileKeepsItsPermissionsAndLeavesNoTemporaryFile) {
  const std::string path = tempDir() + "/settings.txt";
  ASSERT_TRUE(platform::writeText(path, "old"));
  // Permissions set between the two writes must survive the replacement.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(platform::writeText(path, "new"));
  EXPECT_EQ(platform::readText(path), "new");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Only the permission bits are compared, so the file-type bits in st_mode do not matter.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  int entries = 0;
  // Only settings.txt may remain. The temporary file used for the replacement must have been
  // renamed over it or removed.
  for (auto& e : std::filesystem::directory_iterator(tempDir())) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string path = tempDir() + "/profile.dat";
  ASSERT_TRUE(platform::writeText(path, "cash=100\n"));

  // The system refuses files longer than 64 bytes during the write (this
  // works for root too, unlike permissions).
  struct rlimit old;
  // The current limits are saved so they can be restored right after the write.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // With SIGXFSZ ignored, going past the size limit makes the write call fail instead of killing
  // the test process.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays, so the old soft limit can be set back.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = platform::writeText(path, std::string(1000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(platform::readText(path), "cash=100\n");
  int entries = 0;
  // Counts every entry, including hidden ones, because the temporary file's name starts with a
  // dot.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(tempDir())) ++entries;
  EXPECT_EQ(entries, 1) << "the temporary file was left behind";
}

TEST_F(FilesTest, OnlyRegularFilesOfSaneSizeAreRead) {
  // A pipe would block the open, /dev/zero would never end, a huge file
  // would take all memory: each is refused at once with a line.
  const std::string fifo = tempDir() + "/settings.txt";
  // A named pipe: opening it for reading would block until a writer appears.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = tempDir() + "/level.txt";
  std::filesystem::create_symlink("/dev/zero", zero);
  const std::string huge = tempDir() + "/huge.txt";
  {
    std::FILE* f = std::fopen(huge.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // One byte over the read limit. resize_file makes the file that size without writing its data.
    std::filesystem::resize_file(huge, platform::kMaxReadBytes + 1);  // sparse: nothing is written
  }
  const std::string fine = tempDir() + "/fine.txt";
  ASSERT_TRUE(platform::writeText(fine, "ok"));
  const std::string linked = tempDir() + "/linked.txt";
  std::filesystem::create_symlink(fine, linked);

  // The true argument also captures standard error, where the refusal lines go.
  logs::LogCapture logged(true);  // the refusals are standard error lines
  EXPECT_FALSE(platform::readBytes(fifo));
  EXPECT_FALSE(platform::readText(zero));
  EXPECT_FALSE(platform::readBytes(huge));
  const std::string err = logged.take();
  EXPECT_NE(err.find("Not a regular file, not read: " + fifo), std::string::npos) << err;
  EXPECT_NE(err.find("Not a regular file, not read: " + zero), std::string::npos) << err;
  EXPECT_NE(err.find("File larger than 64 MB, not read: " + huge), std::string::npos) << err;
  EXPECT_EQ(platform::readText(linked), "ok");  // a link to a regular file is fine
  EXPECT_FALSE(platform::isRegularFile(fifo));
  // isRegularFile follows links, so a link to a regular file passes and a pipe does not.
  EXPECT_TRUE(platform::isRegularFile(linked));
}

TEST_F(FilesTest, TemporaryFilesOfKilledSavesGoAtTheNextSave) {
  const std::string path = tempDir() + "/profile.dat";
  ASSERT_TRUE(platform::writeText(path, "old"));
  // A process that has ended, as a killed save's would have.
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // A temporary file name is a dot, the target's name, ".tmp-", the writer's process id, a dash
  // and a number.
  const std::string stale = tempDir() + "/.profile.dat.tmp-" + std::to_string(gone) + "-3";
  // The parent of the test process is still running, so its temporary file may belong to a save in
  // progress.
  const std::string running = tempDir() + "/.profile.dat.tmp-" + std::to_string(::getppid()) + "-0";
  const std::string otherFile = tempDir() + "/.other.dat.tmp-" + std::to_string(gone) + "-0";
  // writeText is used only to create these leftovers.
  for (const auto& p : {stale, running, otherFile}) ASSERT_TRUE(platform::writeText(p, "half"));

  // This save of profile.dat is what clears the stale leftovers for its own name.
  ASSERT_TRUE(platform::writeText(path, "new"));
  EXPECT_EQ(platform::readText(path), "new");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(running));    // may be a save in progress
  EXPECT_TRUE(std::filesystem::exists(otherFile));  // another file's save cleans it
}

TEST_F(FilesTest, OnlyRegularFilesAreReplacedAndLinksStayLinks) {
  // A save pointed at a device, a pipe or a folder, directly or through a
  // link, is refused and leaves it as it was.
  const std::string fifo = tempDir() + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string toDevice = tempDir() + "/full.txt";
  std::filesystem::create_symlink("/dev/full", toDevice);
  const std::string toFifo = tempDir() + "/piped.txt";
  std::filesystem::create_symlink("pipe", toFifo);
  const std::string loop = tempDir() + "/loop.txt";
  // A link to itself, which can never resolve to a file.
  std::filesystem::create_symlink("loop.txt", loop);
  struct Case {
    std::string path;
    const char* why;
  };
  // Each case must be refused with a log line that names the path and a word for the kind of thing
  // found.
  for (const Case& c : {Case{fifo, "a pipe"}, Case{toDevice, "a device"}, Case{toFifo, "a pipe"},
                        Case{tempDir(), "a folder"}, Case{loop, "circle"}}) {
    logs::LogCapture logged(true);
    EXPECT_FALSE(platform::writeText(c.path, "x")) << c.path;
    const std::string err = logged.take();
    EXPECT_NE(err.find("Not a regular file, not written: " + c.path), std::string::npos) << err;
    EXPECT_NE(err.find(c.why), std::string::npos) << err;
  }
  struct stat st;
  // lstat examines the pipe itself rather than following a link, so it shows the pipe is still a
  // pipe.
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(toDevice));
  EXPECT_TRUE(std::filesystem::is_symlink(toFifo));

  // A settings file linked from elsewhere (a relative link through a second
  // one): the file it leads to gets the bytes and keeps its own mode, and
  // both links stay links.
  const std::string real = tempDir() + "/real";
  ASSERT_TRUE(platform::createFolder(real));
  const std::string target = real + "/settings.txt";
  ASSERT_TRUE(platform::writeText(target, "old"));
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  const std::string middle = tempDir() + "/middle.txt";
  // A relative link resolves against its own folder, here tempDir(), and so leads into real.
  std::filesystem::create_symlink("real/settings.txt", middle);
  const std::string linked = tempDir() + "/settings.txt";
  // The outer link is absolute and points at the middle link, so the write goes through two links.
  std::filesystem::create_symlink(middle, linked);
  ASSERT_TRUE(platform::writeText(linked, "new"));
  EXPECT_EQ(platform::readText(target), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(linked));
  EXPECT_TRUE(std::filesystem::is_symlink(middle));
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The mode kept is the target's own, 0600.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A link to a file not made yet makes it where the link leads.
  const std::string dangling = tempDir() + "/later.txt";
  // The link leads to a file that does not exist yet. The write must create real/later.txt and
  // keep the link.
  std::filesystem::create_symlink("real/later.txt", dangling);
  ASSERT_TRUE(platform::writeText(dangling, "made"));
  EXPECT_EQ(platform::readText(real + "/later.txt"), "made");
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
}

TEST_F(FilesTest, WritesThatCannotHappenFail) {
  // Missing parent folders are not created.
  EXPECT_FALSE(platform::writeText(tempDir() + "/no/such/folder/x.txt", "x"));
  EXPECT_FALSE(platform::writeText(tempDir(), "x"));  // a folder
  EXPECT_FALSE(platform::writeText("", "x"));
}

TEST_F(FilesTest, FoldersAndPaths) {
  using platform::FileType;
  const std::string a = tempDir() + "/Data";
  EXPECT_EQ(platform::fileType(a), FileType::None);
  EXPECT_TRUE(platform::createFolder(a));
  // Asking for a folder that already exists counts as success.
  EXPECT_TRUE(platform::createFolder(a));  // already there
  EXPECT_EQ(platform::fileType(a), FileType::Folder);
  EXPECT_FALSE(platform::createFolder(tempDir() + "/x/y"));  // not recursive
  // createFolders makes every missing level, where createFolder above makes only the last.
  EXPECT_TRUE(platform::createFolders(tempDir() + "/x/y/z"));
  EXPECT_EQ(platform::fileType(tempDir() + "/x/y/z"), FileType::Folder);
  ASSERT_TRUE(platform::writeText(a + "/f.txt", "1"));
  EXPECT_EQ(platform::fileType(a + "/f.txt"), FileType::File);
  // Fails when a file already holds that name.
  EXPECT_FALSE(platform::createFolder(a + "/f.txt"));
  EXPECT_TRUE(platform::removeFile(a + "/f.txt"));
  EXPECT_EQ(platform::fileType(a + "/f.txt"), FileType::None);
  EXPECT_EQ(platform::fileType(""), FileType::None);

  EXPECT_EQ(platform::folderOf("a/b/c.txt"), "a/b");
  // A bare name has no folder part, so the result is empty.
  EXPECT_EQ(platform::folderOf("c.txt"), "");
  // A file at the root keeps "/" as its folder instead of an empty string.
  EXPECT_EQ(platform::folderOf("/c.txt"), "/");

  // This changes the process's current folder. The relative paths below resolve against it.
  ASSERT_TRUE(platform::changeFolder(a));
  EXPECT_EQ(platform::currentFolder(), platform::absolutePath(a));
  // "q/../r/" folds the ".." away and drops the trailing slash, giving the folder a plus "/r".
  EXPECT_EQ(platform::absolutePath("q/../r/"), platform::absolutePath(a) + "/r");
  EXPECT_EQ(platform::absolutePath("/"), "/");
}

// Decodes a PNG file with libpng into RGBA rows.
platform::PixelBuffer decodePng(const std::string& path) {
  // Stays empty on failure, so callers detect failure by width 0.
  platform::PixelBuffer out;
  png_image image{};
  // The simplified libpng API needs the version set in a zeroed png_image before it starts
  // reading.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  // Asks for 8-bit RGBA whatever the file stores, to match PixelBuffer's layout.
  image.format = PNG_FORMAT_RGBA;
  out = platform::PixelBuffer(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 means packed rows. A failed finish resets the buffer to empty.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) out = platform::PixelBuffer();
  return out;
}

TEST_F(FilesTest, SavedPngDecodesToTheSamePixels) {
  platform::PixelBuffer px(7, 3);
  // Every byte gets a value that changes with i and wraps at 256, alpha included, so partly
  // transparent pixels must also come back exactly.
  for (size_t i = 0; i < px.rgba.size(); ++i) px.rgba[i] = static_cast<std::uint8_t>(i * 37 + 11);
  const std::string path = tempDir() + "/shot.png";
  ASSERT_TRUE(platform::savePng(px, path));
  platform::PixelBuffer back = decodePng(path);
  EXPECT_EQ(back.width, 7);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(back.rgba, px.rgba);

  // An empty buffer is refused rather than saved as a zero-sized image.
  EXPECT_FALSE(platform::savePng(platform::PixelBuffer(), tempDir() + "/empty.png"));
  EXPECT_FALSE(platform::savePng(px, tempDir() + "/missing/shot.png"));
}

TEST_F(FilesTest, ScreenshotOfAFrameIsOpaque) {
  auto& g = hp().graphics();
  g.cls();
  // Full green at half alpha, drawn after the clear.
  g.setAlpha(0.5f);
  g.setColor(0, 255, 0);
  g.drawRect(0, 0, 100, 100);
  const std::string path = tempDir() + "/frame.png";
  ASSERT_TRUE(platform::savePng(g.readFrame(), path));
  platform::PixelBuffer back = decodePng(path);
  ASSERT_EQ(back.width, 1024);
  ASSERT_EQ(back.height, 768);
  // The frame read back is saved fully opaque, whatever alpha the drawing used.
  EXPECT_EQ(testing_support::pixelAt(back, 10, 10).a, 255);
  // Half of 255 is about 128, and the tolerance of one allows for rounding.
  EXPECT_NEAR(testing_support::pixelAt(back, 10, 10).g, 128, 1);
}

}  // namespace
