#include "gui/PictureFile.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <utility>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/Memory.h"

namespace {

// The game's largest picture is a full-screen background; a header that
// declares far more is damaged, and its pixels would be allocated before
// decoding finds out.
constexpr unsigned kMaxSide = 8192;
constexpr unsigned long long kMaxPixels = 4096ull * 4096ull;

bool sensibleSize(unsigned w, unsigned h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && static_cast<unsigned long long>(w) * h <= kMaxPixels;
}

// A PNG file's header read by libpng's simple reader, its rows written
// when asked.
class PngSource final : public platform::PixelSource {
 public:
  PngSource() {
    std::memset(&image_, 0, sizeof image_);
    image_.version = PNG_IMAGE_VERSION;
  }
  ~PngSource() override { png_image_free(&image_); }
  PngSource(const PngSource&) = delete;
  PngSource& operator=(const PngSource&) = delete;

  bool open(const std::vector<unsigned char>& bytes) {
    if (!png_image_begin_read_from_memory(&image_, bytes.data(), bytes.size())) return false;
    // Deflate packs at most about 1032 bytes into one, and every row holds
    // at least a filter byte and one bit per pixel: a file too small to hold
    // the declared picture is refused before its pixels are allocated.
    const unsigned long long leastRaw = static_cast<unsigned long long>(image_.height) * (1 + (image_.width + 7) / 8);
    return sensibleSize(image_.width, image_.height) && bytes.size() * 1100ull >= leastRaw;
  }
  int width() const override { return static_cast<int>(image_.width); }
  int height() const override { return static_cast<int>(image_.height); }
  bool write(std::uint8_t* rows, std::size_t pitch, platform::PixelOrder order) override {
    image_.format = order == platform::PixelOrder::Bgra ? PNG_FORMAT_BGRA : PNG_FORMAT_RGBA;
    // Rows are counted in components, one byte each here.
    return png_image_finish_read(&image_, nullptr, rows, static_cast<png_int_32>(pitch), nullptr) != 0;
  }

 private:
  png_image image_;
};

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr, int) {}

// A JPEG file's header read by libjpeg, its rows decoded when asked. The
// library reports errors by long-jumping into the member function that
// called it, which then answers false; the decoder's state lives here, not
// in that function's frame.
class JpegSource final : public platform::PixelSource {
 public:
  JpegSource() {
    std::memset(&info_, 0, sizeof info_);
    info_.err = jpeg_std_error(&err_.mgr);
    err_.mgr.error_exit = jpegFail;
    err_.mgr.emit_message = jpegQuiet;
  }
  // Safe on a decoder the library never set up: it then has no memory.
  ~JpegSource() override { jpeg_destroy_decompress(&info_); }
  JpegSource(const JpegSource&) = delete;
  JpegSource& operator=(const JpegSource&) = delete;

  bool open(const std::vector<unsigned char>& bytes) {
    if (setjmp(err_.jump)) return false;
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info_, TRUE);
    // Progressive pictures get whole-picture buffers at the start.
    return sensibleSize(info_.image_width, info_.image_height);
  }
  int width() const override { return static_cast<int>(info_.image_width); }
  int height() const override { return static_cast<int>(info_.image_height); }
  bool write(std::uint8_t* rows, std::size_t pitch, platform::PixelOrder order) override {
    if (setjmp(err_.jump)) return false;
    const bool bgra = order == platform::PixelOrder::Bgra;
#ifdef JCS_EXTENSIONS
    // libjpeg-turbo writes the pixels, opaque, straight into the rows.
    info_.out_color_space = bgra ? JCS_EXT_BGRA : JCS_EXT_RGBA;
#else
    info_.out_color_space = JCS_RGB;
#endif
    jpeg_start_decompress(&info_);
    if (info_.output_width != info_.image_width || info_.output_height != info_.image_height) return false;
#ifdef JCS_EXTENSIONS
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = rows + info_.output_scanline * pitch;
      jpeg_read_scanlines(&info_, &row, 1);
    }
#else
    // The row lives in the decoder's own pool, which a failed decode frees.
    JSAMPARRAY decoded =
        (*info_.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info_), JPOOL_IMAGE, info_.output_width * 3, 1);
    const int r = bgra ? 2 : 0, b = bgra ? 0 : 2;
    while (info_.output_scanline < info_.output_height) {
      std::uint8_t* out = rows + info_.output_scanline * pitch;
      jpeg_read_scanlines(&info_, decoded, 1);
      const JSAMPLE* in = decoded[0];
      for (unsigned x = 0; x < info_.output_width; ++x) {
        out[x * 4 + r] = in[x * 3];
        out[x * 4 + 1] = in[x * 3 + 1];
        out[x * 4 + b] = in[x * 3 + 2];
        out[x * 4 + 3] = 255;
      }
    }
#endif
    jpeg_finish_decompress(&info_);
    return true;
  }

 private:
  jpeg_decompress_struct info_;
  JpegError err_;
};

}  // namespace

std::unique_ptr<platform::PixelSource> OpenPicture(const std::vector<unsigned char>& bytes) {
  static const unsigned char pngSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSig, 8) == 0) {
    auto png = std::make_unique<PngSource>();
    if (png->open(bytes)) return png;
  } else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    auto jpeg = std::make_unique<JpegSource>();
    if (jpeg->open(bytes)) return jpeg;
  }
  return nullptr;
}

std::optional<platform::PixelBuffer> DecodePicture(const std::vector<unsigned char>& bytes) {
  auto source = OpenPicture(bytes);
  if (!source) return std::nullopt;
  platform::PixelBuffer px;
  if (!source->readAll(px)) return std::nullopt;
  return px;
}

namespace {

// What identifies the contents of a file for the read-ahead: a file
// rewritten in between is read again.
struct FileStamp {
  off_t size = -1;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> plainFileStamp(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{st.st_size, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct PictureAhead {
  std::string path;
  FileStamp stamp;
  std::future<std::optional<platform::PixelBuffer>> pixels;
};

struct PictureReadAhead {
  // Not taken yet, in the order the thread reads them.
  std::vector<PictureAhead> pictures;
  std::future<void> thread;
};

PictureReadAhead& readAhead() {
  static PictureReadAhead ahead;
  return ahead;
}

// The picture read ahead for that path, no longer read ahead; its future
// does not wait for the thread when dropped.
std::optional<PictureAhead> takeAhead(const std::string& path) {
  auto& pictures = readAhead().pictures;
  const auto it = std::find_if(pictures.begin(), pictures.end(), [&](const PictureAhead& p) { return p.path == path; });
  if (it == pictures.end()) return std::nullopt;
  PictureAhead taken = std::move(*it);
  pictures.erase(it);
  return taken;
}

}  // namespace

namespace {

void readAheadOnThread(const std::vector<std::string>& paths, bool prepareMemory) {
  auto& ahead = readAhead();
  if (!ahead.pictures.empty()) return;
  // The last group's thread has handed over all it read and is ending.
  if (ahead.thread.valid()) ahead.thread.wait();
  using Pixels = std::optional<platform::PixelBuffer>;
  std::vector<std::pair<std::string, std::promise<Pixels>>> reads;
  std::vector<PictureAhead> pictures;
  for (const std::string& path : paths) {
    const auto stamp = plainFileStamp(path);
    // What readBytes would refuse with a message is left to it, so that the
    // message comes in its place among the others.
    if (!stamp || stamp->size > static_cast<off_t>(platform::kMaxReadBytes)) continue;
    reads.emplace_back(path, std::promise<Pixels>());
    pictures.push_back(PictureAhead{path, *stamp, reads.back().second.get_future()});
  }
  if (reads.empty()) return;
  try {
    ahead.thread = std::async(std::launch::async, [reads = std::move(reads), prepareMemory]() mutable {
      for (auto& [path, pixels] : reads) {
        std::size_t bytes = 0;
        try {
          auto file = platform::readBytes(path);
          auto decoded = file ? DecodePicture(*file) : std::nullopt;
          if (decoded) bytes = decoded->rgba.size();
          pixels.set_value(std::move(decoded));
        } catch (...) {
          pixels.set_exception(std::current_exception());
        }
        // The picture's pixels are copied next into memory of the same
        // size; on a virtual machine setting up those pages costs more than
        // the copy, and this thread has the time.
        if (prepareMemory && bytes > 0) platform::prepareBlock(bytes);
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: the pictures are read when they are wanted.
    return;
  }
  ahead.pictures = std::move(pictures);
}

}  // namespace

void ReadPicturesAhead(const std::vector<std::string>& paths) { readAheadOnThread(paths, false); }

void ReadPictureAhead(const std::string& path) { readAheadOnThread({path}, true); }

namespace {

// Whether the path was read ahead and the file is still as it was read:
// then `pixels` is what that read gave (nothing for a damaged file).
bool takePixelsReadAhead(const std::string& path, std::optional<platform::PixelBuffer>& pixels) {
  auto ahead = takeAhead(path);
  if (!ahead) return false;
  pixels = ahead->pixels.get();
  // A file rewritten since the thread began reading it is read again.
  if (plainFileStamp(path) == ahead->stamp) return true;
  pixels.reset();
  return false;
}

}  // namespace

std::optional<platform::PixelBuffer> ReadPicture(const std::string& path) {
  std::optional<platform::PixelBuffer> ahead;
  if (takePixelsReadAhead(path, ahead)) return ahead;
  auto bytes = platform::readBytes(path);
  if (!bytes) return std::nullopt;
  return DecodePicture(*bytes);
}

namespace {

// The pictures in use, by file and flags: a file that several screens show
// (the menu's painting behind the credits, one panel for several dialogs) is
// held once. Each caller still gets a picture of its own, since callers
// place handles on what they get. A file changed on disk is a new entry.
struct PictureKey {
  std::string path;
  int flags;
  std::uintmax_t size;
  std::filesystem::file_time_type written;
  bool operator==(const PictureKey&) const = default;
};

struct PictureKeyHash {
  std::size_t operator()(const PictureKey& k) const {
    return std::hash<std::string>()(k.path) ^ (static_cast<std::size_t>(k.flags) << 1) ^
           std::hash<std::uintmax_t>()(k.size) ^
           std::hash<std::int64_t>()(static_cast<std::int64_t>(k.written.time_since_epoch().count()));
  }
};

std::unordered_map<PictureKey, std::weak_ptr<platform::Image>, PictureKeyHash>& picturesInUse() {
  static std::unordered_map<PictureKey, std::weak_ptr<platform::Image>, PictureKeyHash> pictures;
  return pictures;
}

void forgetPicturesNoLongerUsed() {
  auto& pictures = picturesInUse();
  for (auto it = pictures.begin(); it != pictures.end();) it = it->second.expired() ? pictures.erase(it) : ++it;
}

}  // namespace

platform::ImagePtr LoadPicture(const std::string& path, int flags) {
  if (!platform::installed()) return nullptr;
  auto& gfx = platform::gfx();
  std::error_code sizeError, timeError;
  const std::filesystem::path file(path);
  PictureKey key{path, flags, std::filesystem::file_size(file, sizeError),
                 std::filesystem::last_write_time(file, timeError)};
  const bool keyed = !sizeError && !timeError;
  if (keyed) {
    auto& pictures = picturesInUse();
    if (auto it = pictures.find(key); it != pictures.end())
      if (auto held = it->second.lock())
        if (auto shared = gfx.shareImage(held)) {
          // Pixels read ahead for a picture already in use are not wanted.
          takeAhead(path);
          return shared;
        }
  }
  platform::ImagePtr img;
  std::optional<platform::PixelBuffer> ahead;
  if (takePixelsReadAhead(path, ahead)) {
    if (!ahead) return nullptr;
    img = gfx.createImage(*ahead, flags);
  } else {
    // Decoded row by row into the picture's own memory: no second copy of
    // its pixels while it loads.
    const auto bytes = platform::readBytes(path);
    if (!bytes) return nullptr;
    const auto source = OpenPicture(*bytes);
    if (!source) return nullptr;
    img = gfx.createImageFrom(*source, flags);
  }
  if (img && keyed) {
    auto& pictures = picturesInUse();
    if (pictures.size() >= 256) forgetPicturesNoLongerUsed();
    pictures[key] = img;
  }
  return img;
}
