// Pictures: PNG and JPEG decoding, atlases with their lists, the texture
// cache, and the two messages for missing files.

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "GuiTestSupport.h"
#include "gui/PictureFile.h"
#include "gui/TImg.h"
#include "gui/TImgTexture.h"

namespace {

using testing_support::Rgba;

// A JPEG of one channel (grey) or three; `fill` writes each row's samples.
template <class Fill>
std::vector<unsigned char> encodeJpegRows(int w, int h, int channels, int quality, bool progressive, Fill fill) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = channels;
  info.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * channels);
  while (info.next_scanline < info.image_height) {
    fill(row, static_cast<int>(info.next_scanline));
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<unsigned char> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

// A JPEG of one colour.
std::vector<unsigned char> encodeJpeg(int w, int h, Rgba c) {
  return encodeJpegRows(w, h, 3, 95, false, [&](std::vector<unsigned char>& row, int) {
    for (int x = 0; x < w; ++x) {
      row[x * 3] = static_cast<unsigned char>(c.r);
      row[x * 3 + 1] = static_cast<unsigned char>(c.g);
      row[x * 3 + 2] = static_cast<unsigned char>(c.b);
    }
  });
}

// A JPEG of one channel (grey) or three, its colour changing across the
// picture so that every block is decoded in full; optionally progressive.
std::vector<unsigned char> encodeJpegPattern(int w, int h, int channels, bool progressive) {
  return encodeJpegRows(w, h, channels, 80, progressive, [&](std::vector<unsigned char>& row, int y) {
    for (int i = 0; i < w * channels; ++i) row[i] = static_cast<unsigned char>((i * 7 + y * 13 + (i % 3) * 50) & 255);
  });
}

// The PNG kinds the game's pictures may come in.
struct PngKind {
  const char* name;
  int colourType;  // PNG_COLOR_TYPE_...
  int depth;
  bool interlaced;
  bool transparentEntries;  // palette: some entries see-through
};

void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void pngNoFlush(png_structp) {}

// A w x h PNG of that kind whose samples change from pixel to pixel; alpha
// runs through 0 and 255 and what lies between.
std::vector<unsigned char> encodePngKind(const PngKind& kind, int w, int h) {
  std::vector<unsigned char> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, pngWriteToVector, pngNoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), kind.depth, kind.colourType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[16];
    png_byte alpha[16];
    for (int i = 0; i < 16; ++i) {
      palette[i] = png_color{static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9),
                             static_cast<png_byte>(i * 5 + 3)};
      alpha[i] = static_cast<png_byte>(i % 4 == 0 ? 0 : i * 17);
    }
    png_set_PLTE(png, info, palette, 16);
    if (kind.transparentEntries) png_set_tRNS(png, info, alpha, 16, nullptr);
  }
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const int sampleBytes = kind.depth / 8;
  std::vector<unsigned char> row(static_cast<size_t>(w) * channels * sampleBytes);
  const int passes = kind.interlaced ? png_set_interlace_handling(png) : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < channels; ++c) {
          const bool alphaSample = (channels == 2 || channels == 4) && c == channels - 1;
          int v = alphaSample ? (x * 37 + y * 11) % 300 : (x * 5 + y * 3 + c * 70);
          v = alphaSample ? (v > 255 ? (v > 277 ? 0 : 255) : v) : v & 255;
          if (kind.colourType == PNG_COLOR_TYPE_PALETTE) v = (x + y * 3) & 15;
          for (int b = 0; b < sampleBytes; ++b)
            row[(static_cast<size_t>(x) * channels + c) * sampleBytes + b] = static_cast<unsigned char>(v);
        }
      png_write_row(png, row.data());
    }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

const PngKind kPngKinds[] = {
    {"colour with alpha", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
    {"colour", PNG_COLOR_TYPE_RGB, 8, false, false},
    {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
    {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
    {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false},
    {"palette with see-through entries", PNG_COLOR_TYPE_PALETTE, 8, false, true},
    {"16 bits with alpha", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
    {"interlaced with alpha", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
};

// Every kind of file, as (name, bytes), of an odd size.
std::vector<std::pair<std::string, std::vector<unsigned char>>> pictureKinds() {
  std::vector<std::pair<std::string, std::vector<unsigned char>>> kinds;
  for (const PngKind& kind : kPngKinds)
    kinds.emplace_back(std::string("png, ") + kind.name, encodePngKind(kind, 37, 23));
  kinds.emplace_back("jpeg, colour", encodeJpegPattern(37, 23, 3, false));
  kinds.emplace_back("jpeg, grey", encodeJpegPattern(37, 23, 1, false));
  kinds.emplace_back("jpeg, progressive", encodeJpegPattern(37, 23, 3, true));
  return kinds;
}

TEST(PictureSource, WritesTheDecodedPixelsInEitherOrderIntoRowsOfAnyPitch) {
  for (const auto& [name, bytes] : pictureKinds()) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(bytes.empty());
    const auto whole = DecodePicture(bytes);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->width, 37);
    ASSERT_EQ(whole->height, 23);
    for (const auto order : {platform::PixelOrder::Rgba, platform::PixelOrder::Bgra}) {
      auto source = OpenPicture(bytes);
      ASSERT_TRUE(source);
      EXPECT_EQ(source->width(), 37);
      EXPECT_EQ(source->height(), 23);
      // Rows wider than the picture: what lies past each row stays as it was.
      const std::size_t pitch = 37 * 4 + 12;
      std::vector<std::uint8_t> rows(pitch * 23, 0xCD);
      ASSERT_TRUE(source->write(rows.data(), pitch, order));
      int wrong = 0, touched = 0;
      for (int y = 0; y < 23; ++y) {
        const std::uint8_t* row = rows.data() + y * pitch;
        for (int x = 0; x < 37; ++x) {
          const std::uint8_t* want = whole->at(x, y);
          const std::uint8_t* got = row + x * 4;
          const bool bgra = order == platform::PixelOrder::Bgra;
          wrong += (got[bgra ? 2 : 0] != want[0]) + (got[1] != want[1]) + (got[bgra ? 0 : 2] != want[2]) +
                   (got[3] != want[3]);
        }
        for (std::size_t i = 37 * 4; i < pitch; ++i) touched += row[i] != 0xCD;
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(touched, 0);
    }
  }
}

TEST(PictureSource, LosslessKindsGiveTheirOwnSamples) {
  // Grey v is (v, v, v, 255); a palette entry is its colour with its alpha;
  // 16-bit samples of equal bytes are that byte.
  const auto grey = DecodePicture(encodePngKind(kPngKinds[2], 37, 23));
  ASSERT_TRUE(grey);
  const int g = (10 * 5 + 4 * 3) & 255;
  EXPECT_EQ(testing_support::pixelAt(*grey, 10, 4), (Rgba{g, g, g, 255}));
  const auto palette = DecodePicture(encodePngKind(kPngKinds[5], 37, 23));
  ASSERT_TRUE(palette);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {5, 2}, {3, 4}}) {
    const int i = (x + y * 3) & 15;
    EXPECT_EQ(testing_support::pixelAt(*palette, x, y), (Rgba{i * 16, 255 - i * 9, i * 5 + 3, i % 4 == 0 ? 0 : i * 17}))
        << x << ", " << y;
  }
  const auto deep = DecodePicture(encodePngKind(kPngKinds[6], 37, 23));
  ASSERT_TRUE(deep);
  EXPECT_EQ(testing_support::pixelAt(*deep, 6, 2).a, (6 * 37 + 2 * 11) % 300 > 255 ? 0 : (6 * 37 + 2 * 11) % 300);
}

// Writes nothing and fails, or hands over fixed pixels.
class FixedSource : public platform::PixelSource {
 public:
  explicit FixedSource(const platform::PixelBuffer* pixels, int w = 0, int h = 0)
      : pixels_(pixels), w_(pixels ? pixels->width : w), h_(pixels ? pixels->height : h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  bool write(std::uint8_t* rows, std::size_t pitch, platform::PixelOrder order) override {
    ++writes;
    if (!pixels_) return false;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const std::uint8_t* p = pixels_->at(x, y);
        std::uint8_t* q = rows + y * pitch + x * 4;
        const bool bgra = order == platform::PixelOrder::Bgra;
        q[0] = p[bgra ? 2 : 0], q[1] = p[1], q[2] = p[bgra ? 0 : 2], q[3] = p[3];
      }
    return true;
  }
  int writes = 0;

 private:
  const platform::PixelBuffer* pixels_;
  int w_, h_;
};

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

// What a picture shows: drawn as it is and turned, scaled and smoothed
// over grounds of both extremes (alpha and the colour of see-through
// pixels show in the mix), with its mask of solid pixels.
struct Shown {
  platform::PixelBuffer frame;
  std::vector<bool> solid;
};

TEST_F(Pictures, APictureWrittenIntoItsTextureShowsAsOneMadeFromDecodedPixels) {
  auto& g = platform::gfx();
  const auto show = [&](const platform::ImagePtr& picture) {
    Shown shown;
    g.cls();
    platform::PixelBuffer white = testing_support::solidPixels(300, 200, {255, 255, 255, 255});
    auto ground = g.createImage(white, platform::kImageDefault);
    g.drawImage(*ground, 500, 0);
    for (int x : {10, 510}) {
      g.drawImage(*picture, static_cast<float>(x), 10);
      g.setScale(2.7f, 1.9f);
      g.setRotation(17);
      g.drawImage(*picture, static_cast<float>(x + 60), 60);
      g.setScale(1, 1);
      g.setRotation(0);
    }
    shown.frame = frame();
    for (int y = -1; y <= picture->height(); ++y)
      for (int x = -1; x <= picture->width(); ++x) shown.solid.push_back(picture->solidAt(x, y));
    return shown;
  };
  for (const auto& [name, bytes] : pictureKinds()) {
    SCOPED_TRACE(name);
    const std::string path = tempDir() + "/kind" + (name.rfind("png", 0) == 0 ? ".png" : ".jpg");
    ASSERT_TRUE(platform::writeBytes(path, bytes));
    for (int flags : {platform::kImageDefault, platform::kImageFiltered}) {
      auto loaded = LoadPicture(path, flags);
      auto made = g.createImage(*DecodePicture(bytes), flags);
      ASSERT_TRUE(loaded && made);
      const Shown a = show(loaded), b = show(made);
      EXPECT_EQ(a.frame.rgba, b.frame.rgba) << flags;
      EXPECT_EQ(a.solid, b.solid) << flags;
    }
  }
  // A source that fails leaves no picture; one that writes gives the one
  // its pixels make.
  FixedSource failing(nullptr, 20, 10);
  EXPECT_FALSE(g.createImageFrom(failing, platform::kImageDefault));
  EXPECT_EQ(failing.writes, 1);
  FixedSource empty(nullptr, 0, 10);
  EXPECT_FALSE(g.createImageFrom(empty, platform::kImageDefault));
  EXPECT_EQ(empty.writes, 0);
  platform::PixelBuffer px = *DecodePicture(encodePngKind(kPngKinds[0], 37, 23));
  FixedSource fixed(&px);
  auto written = g.createImageFrom(fixed, platform::kImageFiltered);
  ASSERT_TRUE(written);
  EXPECT_EQ(show(written).frame.rgba, show(g.createImage(px, platform::kImageFiltered)).frame.rgba);
  // The plain way, through a buffer of its own, is the same picture too.
  FixedSource plain(&px);
  auto buffered = g.platform::Graphics::createImageFrom(plain, platform::kImageFiltered);
  ASSERT_TRUE(buffered);
  EXPECT_EQ(show(buffered).frame.rgba, show(written).frame.rgba);
}

TEST_F(Pictures, FilesDamagedPastTheirHeaderAreRefusedWithTheUsualMessage) {
  const auto png = encodePngKind(kPngKinds[0], 64, 64);
  const auto jpeg = encodeJpegPattern(64, 64, 3, false);
  // The header and the start of the pixels, then the pixels' bytes spoiled
  // or missing.
  std::vector<unsigned char> shortPng(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  std::vector<unsigned char> spoiledPng = png;
  for (std::size_t i = 60; i < spoiledPng.size() - 20; i += 7) spoiledPng[i] ^= 0x5A;
  std::vector<unsigned char> spoiledJpeg = jpeg;
  // A second start-of-image marker inside the scan is an error to libjpeg.
  const std::size_t scan = jpeg.size() / 2;
  spoiledJpeg[scan] = 0xFF, spoiledJpeg[scan + 1] = 0xD8;
  for (const auto& [name, bytes] :
       {std::pair{"short png", shortPng}, {"spoiled png", spoiledPng}, {"spoiled jpeg", spoiledJpeg}}) {
    SCOPED_TRACE(name);
    const std::string path = tempDir() + "/" + name;
    ASSERT_TRUE(platform::writeBytes(path, bytes));
    ASSERT_TRUE(OpenPicture(bytes)) << "the header is whole";
    EXPECT_FALSE(DecodePicture(bytes));
    EXPECT_FALSE(LoadPicture(path, platform::kImageDefault));
    EXPECT_FALSE(LoadPicture(path, platform::kImageFiltered));
    EXPECT_EQ(LoadImgSpec(path, 0)->w, 0);
  }
  EXPECT_EQ(hsys().messageBoxes().size(), 3u);
  for (const std::string& box : hsys().messageBoxes())
    EXPECT_EQ(box.rfind("NO KURWA NIE MA TAKIEGO PLIKU: ", 0), 0u) << box;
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
