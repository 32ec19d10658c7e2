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
#include "util/Memory.h"

namespace {

// The game's largest picture is a full-screen background; a header that
// declares far more is damaged, and its pixels would be allocated before
// decoding finds out.
constexpr unsigned kMaxSide = 8192;
constexpr unsigned long long kMaxPixels = 4096ull * 4096ull;

bool sensibleSize(unsigned w, unsigned h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && static_cast<unsigned long long>(w) * h <= kMaxPixels;
}

std::optional<platform::PixelBuffer> decodePng(const std::vector<unsigned char>& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  // Deflate packs at most about 1032 bytes into one, and every row holds at
  // least a filter byte and one bit per pixel: a file too small to hold
  // the declared picture is refused before its pixels are allocated.
  const unsigned long long leastRaw = static_cast<unsigned long long>(image.height) * (1 + (image.width + 7) / 8);
  if (!sensibleSize(image.width, image.height) || bytes.size() * 1100ull < leastRaw) {
    png_image_free(&image);
    return std::nullopt;
  }
  platform::PixelBuffer px(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, px.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return px;
}

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr, int) {}

std::optional<platform::PixelBuffer> decodeJpeg(const std::vector<unsigned char>& bytes) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  // Everything that must survive the long jump lives outside this frame's
  // registers: the buffer is created only after setjmp returned 0.
  static thread_local platform::PixelBuffer* result = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    delete result;
    result = nullptr;
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Progressive pictures get whole-picture buffers at the start.
  if (!sensibleSize(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
#ifdef JCS_EXTENSIONS
  // libjpeg-turbo writes the pixels, opaque, straight into the buffer.
  info.out_color_space = JCS_EXT_RGBA;
#else
  info.out_color_space = JCS_RGB;
#endif
  jpeg_start_decompress(&info);
  if (!sensibleSize(info.output_width, info.output_height)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  result = new platform::PixelBuffer(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
#ifdef JCS_EXTENSIONS
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = result->at(0, static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
#else
  // The row lives in the decoder's own pool, which a failed decode frees.
  JSAMPARRAY rows =
      (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
  const JSAMPLE* row = rows[0];
  while (info.output_scanline < info.output_height) {
    int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    for (unsigned x = 0; x < info.output_width; ++x) {
      std::uint8_t* p = result->at(static_cast<int>(x), y);
      p[0] = row[x * 3];
      p[1] = row[x * 3 + 1];
      p[2] = row[x * 3 + 2];
      p[3] = 255;
    }
  }
#endif
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  platform::PixelBuffer out = std::move(*result);
  delete result;
  result = nullptr;
  return out;
}

}  // namespace

std::optional<platform::PixelBuffer> DecodePicture(const std::vector<unsigned char>& bytes) {
  static const unsigned char pngSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSig, 8) == 0) return decodePng(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return decodeJpeg(bytes);
  return std::nullopt;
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
        if (prepareMemory && bytes > 0) prepareBlock(bytes);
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

std::optional<platform::PixelBuffer> ReadPicture(const std::string& path) {
  if (auto ahead = takeAhead(path)) {
    auto pixels = ahead->pixels.get();
    // A file rewritten since the thread began reading it is read again.
    if (plainFileStamp(path) == ahead->stamp) return pixels;
  }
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
  PictureKey key{path, flags, std::filesystem::file_size(file, sizeError), std::filesystem::last_write_time(file, timeError)};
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
  auto px = ReadPicture(path);
  if (!px) return nullptr;
  auto img = gfx.createImage(*px, flags);
  if (img && keyed) {
    auto& pictures = picturesInUse();
    if (pictures.size() >= 256) forgetPicturesNoLongerUsed();
    pictures[key] = img;
  }
  return img;
}
