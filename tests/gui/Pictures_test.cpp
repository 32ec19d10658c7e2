// Pictures: PNG and JPEG decoding, atlases with their lists, the texture
// cache, and the two messages for missing files.

#include <gtest/gtest.h>
#include <zlib.h>
#include <jpeglib.h>

#include <cstdio>

#include "GuiTestSupport.h"
#include "gui/PictureFile.h"
#include "gui/TImg.h"
#include "gui/TImgTexture.h"

namespace {

using testing_support::Rgba;

std::vector<unsigned char> encodeJpeg(int w, int h, Rgba c) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  for (int x = 0; x < w; ++x) {
    row[x * 3] = static_cast<unsigned char>(c.r);
    row[x * 3 + 1] = static_cast<unsigned char>(c.g);
    row[x * 3 + 2] = static_cast<unsigned char>(c.b);
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<unsigned char> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

class Pictures : public gui_test::GuiFixture {
 protected:
  // A 32 x 16 atlas: left half red, right half blue.
  std::string atlas(const std::string& name, const std::string& list) {
    platform::PixelBuffer px(32, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) {
        auto* p = px.at(x, y);
        p[0] = x < 16 ? 255 : 0;
        p[2] = x < 16 ? 0 : 255;
        p[3] = 255;
      }
    std::string path = tempDir() + "/" + name + ".png";
    EXPECT_TRUE(platform::savePng(px, path));
    if (!list.empty()) writeFile(name + ".txt", list);
    return path;
  }
};

TEST_F(Pictures, DecodesPngAndJpeg) {
  platform::PixelBuffer px(3, 2);
  px.at(2, 1)[0] = 200;
  px.at(2, 1)[3] = 128;
  ASSERT_TRUE(platform::savePng(px, tempDir() + "/p.png"));
  auto png = ReadPicture(tempDir() + "/p.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 3);
  EXPECT_EQ(png->height, 2);
  EXPECT_EQ(png->rgba, px.rgba);

  auto jpg = DecodePicture(encodeJpeg(16, 8, {200, 100, 50, 255}));
  ASSERT_TRUE(jpg);
  EXPECT_EQ(jpg->width, 16);
  EXPECT_EQ(jpg->height, 8);
  EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*jpg, 5, 5), {200, 100, 50, 255}, 4));
}

TEST_F(Pictures, AFileInUseIsHeldOnceWithAHandleForEachCaller) {
  const std::string path = tempDir() + "/shared.png";
  ASSERT_TRUE(platform::savePng(testing_support::solidPixels(8, 8, {250, 20, 20, 255}), path));
  auto first = LoadPicture(path, platform::kImageDefault);
  auto second = LoadPicture(path, platform::kImageDefault);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  first->midHandle();
  EXPECT_EQ(second->handleX, 0.0f);
  // The second goes on showing the pixels after the first is let go.
  first.reset();
  auto& g = platform::gfx();
  g.cls();
  g.drawImage(*second, 10, 10);
  EXPECT_TRUE(testing_support::near(framePixel(13, 13), {250, 20, 20, 255}, 0));

  // A file written anew is read anew, even while the old picture is in use.
  ASSERT_TRUE(platform::savePng(testing_support::solidPixels(6, 6, {20, 20, 250, 255}), path));
  auto third = LoadPicture(path, platform::kImageDefault);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->width(), 6);
  g.cls();
  g.drawImage(*third, 10, 10);
  EXPECT_TRUE(testing_support::near(framePixel(13, 13), {20, 20, 250, 255}, 0));

  // Once nobody holds it, a missing file is missing again.
  second.reset();
  third.reset();
  std::remove(path.c_str());
  EXPECT_FALSE(LoadPicture(path, platform::kImageDefault));
}

TEST_F(Pictures, APictureReadAheadIsTheFileAsItIsWhenTaken) {
  const std::string path = tempDir() + "/ahead.jpg", other = tempDir() + "/other.png";
  const auto jpeg = encodeJpeg(16, 8, {200, 100, 50, 255});
  ASSERT_TRUE(platform::writeBytes(path, jpeg));
  ASSERT_TRUE(platform::savePng(testing_support::solidPixels(4, 4, {9, 9, 9, 255}), other));

  // Another file asked for meanwhile is that file; the one read ahead waits.
  ReadPictureAhead(path);
  auto read = ReadPicture(other);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 4);
  read = ReadPicture(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rgba, DecodePicture(jpeg)->rgba);

  // Rewritten after the read began: the new file, whichever the thread saw.
  ReadPictureAhead(other);
  ASSERT_TRUE(platform::savePng(testing_support::solidPixels(6, 5, {1, 2, 3, 255}), other));
  read = ReadPicture(other);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 6);
  EXPECT_EQ(read->height, 5);

  // Nothing to read ahead: the usual answer for a missing file.
  ReadPictureAhead(tempDir() + "/missing.png");
  EXPECT_FALSE(ReadPicture(tempDir() + "/missing.png"));
}

TEST_F(Pictures, PicturesReadAheadTogetherAreEachTakenByTheirOwnPath) {
  const std::string a = tempDir() + "/a.png", b = tempDir() + "/b.jpg", damaged = tempDir() + "/damaged.png",
                    missing = tempDir() + "/gone.png", later = tempDir() + "/later.png";
  ASSERT_TRUE(platform::savePng(testing_support::solidPixels(3, 2, {10, 20, 30, 255}), a));
  const auto jpeg = encodeJpeg(8, 4, {40, 200, 90, 255});
  ASSERT_TRUE(platform::writeBytes(b, jpeg));
  ASSERT_TRUE(platform::writeBytes(damaged, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3}));
  ASSERT_TRUE(platform::savePng(testing_support::solidPixels(5, 5, {1, 1, 1, 255}), later));

  // Taken out of order, each path gets its own file; a damaged or missing one
  // is refused as when read in place.
  ReadPicturesAhead({a, damaged, missing, b});
  // Another group asked for while these wait is not read ahead, but still
  // read when wanted.
  ReadPicturesAhead({later});
  auto read = ReadPicture(b);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rgba, DecodePicture(jpeg)->rgba);
  EXPECT_FALSE(ReadPicture(missing));
  EXPECT_FALSE(ReadPicture(damaged));
  read = ReadPicture(later);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 5);
  // Rewritten while waiting to be taken: the new file.
  ASSERT_TRUE(platform::savePng(testing_support::solidPixels(7, 1, {5, 6, 7, 255}), a));
  read = ReadPicture(a);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 7);

  // Once all are taken, a new group is read ahead.
  ReadPicturesAhead({later});
  std::remove(later.c_str());
  EXPECT_FALSE(ReadPicture(later));
}

TEST_F(Pictures, DamagedFilesAreRefusedNotCrashed) {
  auto good = encodeJpeg(16, 16, {1, 2, 3, 255});
  std::vector<std::vector<unsigned char>> bad = {
      {},
      {'h', 'e', 'l', 'l', 'o'},
      std::vector<unsigned char>(good.begin(), good.begin() + 20),
      {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
  };
  for (const auto& bytes : bad) EXPECT_FALSE(DecodePicture(bytes)) << bytes.size();
}

// A small valid PNG whose header then claims another size.
std::vector<unsigned char> pngDeclaring(const std::string& folder, unsigned w, unsigned h) {
  platform::PixelBuffer px(1, 1);
  EXPECT_TRUE(platform::savePng(px, folder + "/one.png"));
  auto bytes = *platform::readBytes(folder + "/one.png");
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
    bytes[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
  }
  const uLong crc = crc32(0, bytes.data() + 12, 17);
  for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  return bytes;
}

TEST_F(Pictures, HugeDeclaredSizesAreRefusedBeforeAllocating) {
  // A file of a few dozen bytes cannot hold 16000 x 16000 pixels; nor is a
  // picture that large one of the game's.
  for (auto [w, h] : {std::pair{16000u, 16000u}, {8193u, 1u}, {5000u, 5000u}, {3000u, 3000u}}) {
    auto bytes = pngDeclaring(tempDir(), w, h);
    EXPECT_LT(bytes.size(), 100u);
    EXPECT_FALSE(DecodePicture(bytes)) << w << " x " << h;
  }
  // The same file with its true size decodes.
  auto same = pngDeclaring(tempDir(), 1, 1);
  EXPECT_TRUE(DecodePicture(same));
  // A large picture of one colour compresses very well and is still read.
  platform::PixelBuffer wide(2048, 1024);
  ASSERT_TRUE(platform::savePng(wide, tempDir() + "/wide.png"));
  auto read = ReadPicture(tempDir() + "/wide.png");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 2048);
}

TEST_F(Pictures, AtlasListsAndTheCache) {
  const std::string group = "\n0\n0\n16\n16\n";
  atlas("two", "2\nLeft\n0\n0\n16\n16\nright\n16\n0\n16\n16\nextra\n");
  atlas("five", "3\r\na" + group + "b" + group + "c" + group + "d" + group + "e" + group);
  atlas("bare", "");
  const size_t cached = textureCache.count();

  TImgPtr left = LoadImgSpec(tempDir() + "/two.png|left", platform::kImageDefault);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->name, "LEFT");
  TImgPtr again = LoadImgSpec(tempDir() + "/TWO.PNG| LEFT |ignored", platform::kImageDefault);
  EXPECT_EQ(again, left);
  EXPECT_EQ(textureCache.count(), cached + 1);
  auto tex = FindTexture(tempDir() + "/two.png");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->imgs.size(), 2u);  // the 11th line is ignored
  TImgPtr right = tex->getImg("Right");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->x, 16);
  EXPECT_EQ(right->w, 16);
  EXPECT_EQ(LoadImg(tempDir() + "/two.png", "nobody", 0), nullptr);

  LoadImg(tempDir() + "/five.png", "a", 0);
  EXPECT_EQ(FindTexture(tempDir() + "/five.png")->imgs.size(), 5u);  // the count line is not trusted
  EXPECT_EQ(LoadImg(tempDir() + "/bare.png", "a", 0), nullptr);
  EXPECT_EQ(FindTexture(tempDir() + "/bare.png")->imgs.size(), 0u);
  EXPECT_TRUE(hsys().messageBoxes().empty());

  // Whole pictures are loaded anew every time.
  TImgPtr w1 = LoadImgSpec(tempDir() + "/two.png", 0), w2 = LoadImgSpec(tempDir() + "/two.png", 0);
  EXPECT_NE(w1->image, w2->image);
  EXPECT_EQ(w1->w, 32);
  EXPECT_EQ(w1->h, 16);
}

TEST_F(Pictures, MissingFilesShowTheirMessages) {
  const size_t cached = textureCache.count();
  const std::string path = tempDir() + "/gone.png";
  EXPECT_EQ(LoadImgSpec(path + "|x", 0), nullptr);
  EXPECT_EQ(LoadImgSpec(path + "|x", 0), nullptr);
  // A missing atlas keeps no name, so every request tries again.
  EXPECT_EQ(textureCache.count(), cached + 2);
  TImgPtr whole = LoadImgSpec(path, 0);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->w, 0);
  whole->draw(10, 10);  // draws nothing, harmlessly
  EXPECT_EQ(hsys().messageBoxes(), (std::vector<std::string>{"TEXTURE NOT FOUND: " + path, "TEXTURE NOT FOUND: " + path,
                                                             "NO KURWA NIE MA TAKIEGO PLIKU: " + path}));
}

TEST_F(Pictures, SubPictureDrawsAroundItsHandle) {
  atlas("draw", "2\nLeft\n0\n0\n16\n16\nright\n16\n0\n16\n16\n");
  TImgPtr right = LoadImgSpec(tempDir() + "/draw.png|right", 0);
  ASSERT_NE(right, nullptr);
  MidHandleImg(right);
  EXPECT_EQ(right->hx, 8);
  auto& g = platform::gfx();
  g.cls();
  DrawImg(right, 100, 100);
  auto shot = frame();
  EXPECT_EQ(testing_support::pixelAt(shot, 92, 92), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(testing_support::pixelAt(shot, 107, 107), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(testing_support::pixelAt(shot, 91, 100), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(testing_support::pixelAt(shot, 108, 100), (Rgba{0, 0, 0, 255}));
}

TEST(AtlasListPath, ExtensionReplaced) {
  EXPECT_EQ(AtlasListPath("gfx/gui/atlas.png"), "gfx/gui/atlas.txt");
  EXPECT_EQ(AtlasListPath("gfx/v1.2/atlas"), "gfx/v1.2/atlas.txt");
  EXPECT_EQ(AtlasListPath("atlas.big.jpg"), "atlas.big.txt");
}

}  // namespace
