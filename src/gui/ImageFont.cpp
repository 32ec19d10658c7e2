#include "gui/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Globals.h"
#include "gui/TMyFont.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "util/Log.h"
#include "util/Text.h"
#include "util/Utf8.h"

namespace {

const char* const kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kAtlasWidth = 512;
constexpr int kPad = 2;  // transparent border around each glyph so filtering never bleeds
// Glyphs that would grow the atlas beyond this are drawn as nothing: only
// texts in a script with thousands of distinct characters get there.
constexpr int kMaxAtlasHeight = 8192;

FT_Library freeType() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// The faces of one file at its several sizes share the file's bytes, which
// FreeType only reads: the game asks for one font at ten sizes. Bytes are
// shared only when they are the same, so a file changed on disk is read anew.
std::shared_ptr<const std::vector<unsigned char>> sharedFontBytes(const std::string& path,
                                                                  std::vector<unsigned char>&& bytes) {
  static std::map<std::string, std::weak_ptr<const std::vector<unsigned char>>> held;
  auto& slot = held[path];
  if (auto same = slot.lock(); same && *same == bytes) return same;
  auto fresh = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
  slot = fresh;
  return fresh;
}

}  // namespace

// A font rasterised at one pixel size into a glyph atlas that is uploaded
// as one picture; text is drawn as sub-rectangles of it.
class ImageFont {
 public:
  ~ImageFont() {
    if (face_) FT_Done_Face(face_);
  }

  static FontPtr fromFile(const std::string& path, int size) {
    auto bytes = platform::readBytes(path);
    if (!bytes || bytes->empty() || !freeType()) return nullptr;
    // FreeType opens a font from its table directory alone, and a file cut
    // short would draw boxes for every glyph that lay past the cut.
    if (!tablesInside(*bytes)) return nullptr;
    FontPtr f(new ImageFont());
    f->data_ = sharedFontBytes(path, std::move(*bytes));
    if (FT_New_Memory_Face(freeType(), f->data_->data(), static_cast<FT_Long>(f->data_->size()), 0, &f->face_) != 0) {
      f->face_ = nullptr;
      return nullptr;
    }
    FT_Select_Charmap(f->face_, FT_ENCODING_UNICODE);
    if (FT_Set_Pixel_Sizes(f->face_, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
    f->size_ = size;
    const FT_Size_Metrics& m = f->face_->size->metrics;
    f->ascent_ = static_cast<int>((m.ascender + 32) >> 6);
    f->lineHeight_ = static_cast<int>((m.ascender - m.descender + 32) >> 6);
    if (f->lineHeight_ <= 0) f->lineHeight_ = size;
    f->kerning_ = FT_HAS_KERNING(f->face_);
    return f;
  }

  // Whether every table a TrueType or OpenType file lists lies inside the
  // file. Other kinds of font file are left to FreeType.
  static bool tablesInside(const std::vector<unsigned char>& b) {
    auto be32 = [&](std::size_t at) {
      return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
    };
    if (b.size() < 12) return false;
    const std::uint32_t tag = be32(0);
    if (tag != 0x00010000u && tag != 0x4F54544Fu /* OTTO */ && tag != 0x74727565u /* true */) return true;
    const std::size_t tables = (b[4] << 8) | b[5];
    if (12 + tables * 16 > b.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
      const std::uint64_t offset = be32(12 + i * 16 + 8), length = be32(12 + i * 16 + 12);
      if (offset + length > b.size()) return false;
    }
    return true;
  }

  // Boxes for every character: used only when not even the system font
  // can be read.
  static FontPtr boxes(int size) {
    FontPtr f(new ImageFont());
    f->size_ = size;
    f->lineHeight_ = std::max(1, size * 6 / 5);
    f->ascent_ = size;
    return f;
  }

  int lineHeight() const { return lineHeight_; }
  int ascent() const { return ascent_; }
  // How far a capital letter reaches above the baseline, from the outline
  // of "H" (read once, not rasterised into the atlas).
  int capHeight() {
    if (capHeight_ < 0) {
      capHeight_ = ascent_ * 3 / 4;
      const FT_UInt index = face_ ? FT_Get_Char_Index(face_, 'H') : 0;
      if (index != 0 && FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0)
        capHeight_ = static_cast<int>((face_->glyph->metrics.horiBearingY + 32) >> 6);
    }
    return capHeight_;
  }
  int rasterised() const { return rasterised_; }

  // Whether the character is drawn from the font rather than as a box. A
  // font of boxes alone draws nothing better, so it refuses nothing.
  bool canDraw(char32_t cp) const {
    if (!face_ || cp == ' ') return true;
    return cp >= 32 && FT_Get_Char_Index(face_, cp) != 0;
  }

  int width(const std::string& text) {
    forEachGlyph(text, [](const Glyph&, FT_Pos) {});
    return static_cast<int>((penEnd_ + 32) >> 6);
  }

  void draw(const std::string& text, float x, float y) {
    if (!platform::installed()) return;
    auto& g = platform::gfx();
    // Glyphs first, then the texture: a text with new characters grows the
    // atlas once, and every later frame only draws.
    forEachGlyph(text, [](const Glyph&, FT_Pos) {});
    // The texture belongs to one drawing layer; a font outliving it (tests
    // install a fresh platform each time) uploads its atlas again.
    if (!texture_ || dirty_ || textureOwner_ != &g || !texture_->usable()) {
      texture_ = g.createImage(atlasPixels(), platform::kImageFiltered);
      textureOwner_ = &g;
      dirty_ = false;
    }
    if (!texture_) return;
    // Upright text starts on a whole pixel so that the glyphs keep the
    // crisp edges they were rasterised with.
    if (g.rotation() == 0) {
      x = std::floor(x + 0.5f);
      y = std::floor(y + 0.5f);
    }
    forEachGlyph(text, [&](const Glyph& gl, FT_Pos pen) {
      if (gl.aw <= 0 || gl.ah <= 0) return;
      // Negative handles put every glyph relative to the text's origin, so
      // scale and rotation act around (x, y) for the whole line.
      float gx = static_cast<float>(((pen + 32) >> 6) + gl.left);
      float gy = static_cast<float>(ascent_ - gl.top);
      g.drawImageRect(*texture_, x, y, static_cast<float>(gl.ax), static_cast<float>(gl.ay), static_cast<float>(gl.aw),
                      static_cast<float>(gl.ah), -gx, -gy);
    });
  }

 private:
  struct Glyph {
    int ax = 0, ay = 0, aw = 0, ah = 0;  // rectangle in the atlas
    int left = 0, top = 0;               // bitmap offset from the pen and the baseline
    FT_Pos advance = 0;                  // 26.6
    FT_UInt index = 0;
  };

  ImageFont() : coverage_(static_cast<std::size_t>(kAtlasWidth) * 64, 0) {}

  // The atlas as the texture takes it: white glyphs whose alpha is their
  // coverage, nothing (not even white) between them. Only the coverage is
  // kept between uploads, a quarter of the pixels' size.
  platform::PixelBuffer atlasPixels() const {
    platform::PixelBuffer px(kAtlasWidth, atlasHeight_);
    for (const auto& [cp, gl] : glyphs_) {
      for (int y = 0; y < gl.ah; ++y) {
        const std::uint8_t* from = &coverage_[static_cast<std::size_t>(gl.ay + y) * kAtlasWidth + gl.ax];
        std::uint8_t* to = px.at(gl.ax, gl.ay + y);
        for (int x = 0; x < gl.aw; ++x, to += 4) {
          to[0] = to[1] = to[2] = 255;
          to[3] = from[x];
        }
      }
    }
    return px;
  }

  template <class F>
  void forEachGlyph(const std::string& text, F&& f) {
    FT_Pos pen = 0;
    FT_UInt prev = 0;
    for (size_t pos = 0; pos < text.size();) {
      const char32_t cp = nextCodePoint(text, pos);
      const Glyph& gl = glyph(cp);
      if (kerning_ && prev && gl.index) {
        FT_Vector k;
        if (FT_Get_Kerning(face_, prev, gl.index, FT_KERNING_DEFAULT, &k) == 0) pen += k.x;
      }
      f(gl, pen);
      pen += gl.advance;
      prev = gl.index;
    }
    penEnd_ = pen;
  }

  const Glyph& glyph(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph gl;
    if (cp < 32 || cp == 0x7F) {
      // Control characters (a CR left at a line end, a tab) take no room.
    } else if (face_ && (gl.index = FT_Get_Char_Index(face_, cp)) != 0 &&
               FT_Load_Glyph(face_, gl.index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0 &&
               FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0) {
      FT_GlyphSlot s = face_->glyph;
      gl.advance = s->advance.x;
      gl.left = s->bitmap_left;
      gl.top = s->bitmap_top;
      place(gl, static_cast<int>(s->bitmap.width), static_cast<int>(s->bitmap.rows), [&](int x, int y) {
        const FT_Bitmap& b = s->bitmap;
        unsigned char v = b.buffer[y * b.pitch + x];
        if (b.pixel_mode == FT_PIXEL_MODE_MONO) v = (b.buffer[y * b.pitch + x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        return v;
      });
      ++rasterised_;
    } else if (cp == ' ' || cp == 0xA0) {
      gl.index = 0;
      gl.advance = static_cast<FT_Pos>(size_ * 64 / 3);
    } else {
      gl = boxGlyph();
    }
    return glyphs_.emplace(cp, gl).first->second;
  }

  // The visible stand-in for a character the font does not have.
  Glyph boxGlyph() {
    Glyph gl;
    int w = std::max(3, size_ * 55 / 100), h = std::max(4, ascent_ * 3 / 4);
    int stroke = std::max(1, size_ / 14);
    gl.left = std::max(1, size_ / 12);
    gl.top = h;
    gl.advance = static_cast<FT_Pos>((w + 2 * gl.left) * 64);
    place(gl, w, h, [&](int x, int y) -> unsigned char {
      return (x < stroke || y < stroke || x >= w - stroke || y >= h - stroke) ? 255 : 0;
    });
    ++rasterised_;
    return gl;
  }

  // Shelf packing into the atlas, which grows downward when full.
  template <class Coverage>
  void place(Glyph& gl, int w, int h, Coverage&& cov) {
    if (w <= 0 || h <= 0) return;
    w = std::min(w, kAtlasWidth - 2 * kPad);
    if (shelfX_ + w + 2 * kPad > kAtlasWidth) {
      shelfY_ += shelfH_;
      shelfX_ = 0;
      shelfH_ = 0;
    }
    h = std::min(h, kMaxAtlasHeight - 2 * kPad);
    int need = shelfY_ + h + 2 * kPad;
    if (need > kMaxAtlasHeight) return;
    if (need > atlasHeight_) {
      int nh = atlasHeight_;
      while (nh < need) nh *= 2;
      nh = std::min(nh, kMaxAtlasHeight);
      coverage_.resize(static_cast<std::size_t>(kAtlasWidth) * nh, 0);
      coverage_.shrink_to_fit();
      atlasHeight_ = nh;
    }
    gl.ax = shelfX_ + kPad;
    gl.ay = shelfY_ + kPad;
    gl.aw = w;
    gl.ah = h;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        coverage_[static_cast<std::size_t>(gl.ay + y) * kAtlasWidth + gl.ax + x] = cov(x, y);
      }
    }
    shelfX_ += w + 2 * kPad;
    shelfH_ = std::max(shelfH_, h + 2 * kPad);
    dirty_ = true;
  }

  std::shared_ptr<const std::vector<unsigned char>> data_;  // FreeType reads the face from here
  FT_Face face_ = nullptr;
  bool kerning_ = false;
  int size_ = 0;
  int ascent_ = 0;
  int lineHeight_ = 0;
  int capHeight_ = -1;  // not yet read
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<std::uint8_t> coverage_;  // one byte a pixel, rows of kAtlasWidth
  int atlasHeight_ = 64;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  bool dirty_ = true;
  platform::ImagePtr texture_;
  const platform::Graphics* textureOwner_ = nullptr;
  int rasterised_ = 0;
  FT_Pos penEnd_ = 0;
};

namespace {

FontPtr& currentFont() {
  static FontPtr f;
  return f;
}

// The font that drawing falls back to when none is current.
ImageFont& activeFont() {
  if (currentFont()) return *currentFont();
  static FontPtr standIn = FallbackFont(20);
  return *standIn;
}

}  // namespace

void SetImageFont(const FontPtr& font) { currentFont() = font; }
FontPtr GetImageFont() { return currentFont(); }

namespace {
DrawnTextObserver drawnTextObserver = nullptr;
}  // namespace

void SetDrawnTextObserver(DrawnTextObserver observer) { drawnTextObserver = observer; }

void DrawText(const std::string& text, float x, float y) {
  if (drawnTextObserver) drawnTextObserver(text, x, y);
  activeFont().draw(text, x, y);
}
int TextWidth(const std::string& text) { return activeFont().width(text); }
int TextHeight(const std::string&) { return activeFont().lineHeight(); }
int TextAscent() { return activeFont().ascent(); }
int TextCapHeight() { return activeFont().capHeight(); }

bool FontCanDraw(const FontPtr& font, char32_t c) { return font ? font->canDraw(c) : activeFont().canDraw(c); }

FontPtr LoadImageFont(const std::string& path, int size) {
  return ImageFont::fromFile(path, std::clamp(size, 1, kMaxFontSize));
}

FontPtr FallbackFont(int size) {
  size = std::clamp(size, 1, kMaxFontSize);
  FontPtr f = ImageFont::fromFile(kSystemFallback, size);
  return f ? f : ImageFont::boxes(size);
}

int FontGlyphsRasterised(const FontPtr& font) { return font ? font->rasterised() : 0; }

FontPtr GetFont(const std::string& url, int size) {
  size = std::clamp(size, 1, kMaxFontSize);
  for (const auto& entry : fontCache.items()) {
    if (entry->size == size && sameNoCase(entry->url, url)) return entry->font;
  }
  auto entry = std::make_shared<TMyFont>();
  entry->url = url;
  entry->size = size;
  entry->font = LoadImageFont(url, size);
  if (!entry->font) {
    // On the error stream: standard output belongs to the reader's own
    // messages, which tools compare line by line.
    logs::errorLinef("Font %s: %s (drawing with a fallback font)",
                     platform::fileType(url) == platform::FileType::None ? "not found" : "damaged, not read",
                     url.c_str());
    entry->font = FallbackFont(size);
  }
  fontCache.add(entry);
  return entry->font;
}
