#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Platform.h"
#include "util/Log.h"
#include "util/Utf8.h"

namespace platform {

FileType fileType(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileType::None;
  if (S_ISDIR(st.st_mode)) return FileType::Folder;
  return FileType::File;
}

bool createFolder(const std::string& path) {
  if (path.empty()) return false;
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  return errno == EEXIST && fileType(path) == FileType::Folder;
}

bool createFolders(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return fileType(path) == FileType::Folder;
}

std::string currentFolder() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

bool changeFolder(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

std::string absolutePath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path.empty() ? "." : path, ec);
  if (ec) return path;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : folderOf(exe.string());
}

bool removeFile(const std::string& path) { return !path.empty() && std::remove(path.c_str()) == 0; }

bool isRegularFile(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<unsigned char>> readBytes(const std::string& path) {
  if (fileType(path) != FileType::File) return std::nullopt;
  // Opened without blocking and checked on the open descriptor: a pipe put
  // in place of a data file would hang the open, a device such as
  // /dev/zero would never end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    logs::errorLinef("Not a regular file, not read: %s", path.c_str());
    return std::nullopt;
  }
  if (st.st_size > static_cast<off_t>(kMaxReadBytes)) {
    ::close(fd);
    logs::errorLinef("File larger than %zu MB, not read: %s", kMaxReadBytes >> 20, path.c_str());
    return std::nullopt;
  }
  std::vector<unsigned char> bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  unsigned char buf[65536];
  bool failed = false;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      break;
    }
    if (n == 0) break;
    // A file that grows while it is read is still held to the cap.
    if (bytes.size() + static_cast<size_t>(n) > kMaxReadBytes) {
      ::close(fd);
      logs::errorLinef("File larger than %zu MB, not read: %s", kMaxReadBytes >> 20, path.c_str());
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buf, buf + n);
  }
  ::close(fd);
  if (failed) return std::nullopt;
  return bytes;
}

namespace {

std::string decodeUtf16(const std::vector<unsigned char>& b, size_t start, bool littleEndian) {
  std::string out;
  out.reserve(b.size());
  const auto unitAt = [&](size_t i) -> char32_t {
    return littleEndian ? (b[i] | (b[i + 1] << 8)) : ((b[i] << 8) | b[i + 1]);
  };
  // A trailing odd byte cannot hold a character and is dropped.
  for (size_t i = start; i + 1 < b.size(); i += 2) {
    char32_t u = unitAt(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // Unpaired halves are kept as they are, so that writing the text back
    // gives the same file.
    appendUtf8(out, u);
  }
  return out;
}

}  // namespace

std::string decodeText(const std::vector<unsigned char>& bytes) {
  const size_t n = bytes.size();
  if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()) + 3, n - 3);
    // Re-encode so that stray bytes become their ISO 8859-1 characters and
    // the result is always well-formed.
    std::string out;
    out.reserve(raw.size());
    size_t pos = 0;
    while (pos < raw.size()) appendUtf8(out, nextCodePoint(raw, pos));
    return out;
  }
  if (n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return decodeUtf16(bytes, 2, true);
  if (n >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return decodeUtf16(bytes, 2, false);
  return latin1ToUtf8(bytes);
}

std::vector<unsigned char> encodeText(const std::string& utf8) {
  const std::u32string cps = fromUtf8(utf8);
  bool narrow = true;
  for (char32_t cp : cps) {
    if (cp > 0xFF) {
      narrow = false;
      break;
    }
  }
  // A one-byte text that begins like a byte-order mark would be read back
  // in another encoding; such a text is written as UTF-16 with its mark.
  if (narrow && cps.size() >= 2 &&
      ((cps[0] == 0xFF && cps[1] == 0xFE) || (cps[0] == 0xFE && cps[1] == 0xFF) ||
       (cps.size() >= 3 && cps[0] == 0xEF && cps[1] == 0xBB && cps[2] == 0xBF)))
    narrow = false;
  std::vector<unsigned char> out;
  if (narrow) {
    out.reserve(cps.size());
    for (char32_t cp : cps) out.push_back(static_cast<unsigned char>(cp));
    return out;
  }
  out.reserve(2 + cps.size() * 2);
  out.push_back(0xFF);
  out.push_back(0xFE);
  const auto unit = [&](char32_t u) {
    out.push_back(static_cast<unsigned char>(u & 0xFF));
    out.push_back(static_cast<unsigned char>((u >> 8) & 0xFF));
  };
  for (char32_t cp : cps) {
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

std::string latin1ToUtf8(const std::vector<unsigned char>& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (unsigned char c : bytes) appendUtf8(out, c);
  return out;
}

std::optional<std::string> readText(const std::string& path) {
  auto bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  return decodeText(*bytes);
}

bool writeText(const std::string& path, const std::string& utf8) { return writeBytes(path, encodeText(utf8)); }

namespace {

// Removes temporary files that saves of the same file left behind when
// their process was killed mid-write. A temporary file whose process still
// runs may belong to a save in progress and stays.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
  const std::string prefix = "." + name + ".tmp-";
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (entry.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = entry.substr(prefix.size());
    char* end = nullptr;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (end == rest.c_str() || *end != '-' || pid <= 0) continue;
    if (pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    stale.push_back(entry);
  }
  ::closedir(dir);
  for (const auto& entry : stale) {
    const std::string full = folder.empty() ? entry : (folder == "/" ? folder : folder + "/") + entry;
    ::unlink(full.c_str());
  }
}

// Where a save of `path` must go: `path` itself, or, through any symbolic
// links, the file they lead to (a link is followed as opening the file
// would follow it, and itself kept). Empty, with `why` said, when that is
// no regular file: a save must never turn a device, a pipe or a folder
// into a file of its own.
std::string saveTarget(const std::string& path, std::string& why) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno == ENOENT) return at;  // a new file
      why = std::strerror(errno);
      return "";  // a folder on the way that cannot be searched
    }
    if (S_ISREG(st.st_mode)) return at;
    if (!S_ISLNK(st.st_mode)) {
      why = S_ISDIR(st.st_mode)    ? "a folder"
            : S_ISFIFO(st.st_mode) ? "a pipe"
            : S_ISSOCK(st.st_mode) ? "a socket"
                                   : "a device";
      return "";
    }
    std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(at.c_str(), buf.data(), buf.size());
    if (n < 0 || static_cast<size_t>(n) >= buf.size()) {
      why = "a link that cannot be read";
      return "";
    }
    const std::string link(buf.data(), static_cast<size_t>(n));
    const std::string folder = folderOf(at);
    at = (link.front() == '/' || folder.empty()) ? link : (folder == "/" ? folder : folder + "/") + link;
  }
  why = "links that go round in a circle";
  return "";
}

}  // namespace

namespace {

// Steps of saving left until the process "dies" (tests of what a crash
// leaves); 0 when none is planned.
std::atomic<int> stepsToCrash{0};

// One step of a save: writing a file's temporary copy, or renaming it over
// the old file.
void saveStep() {
  if (stepsToCrash.load() > 0 && --stepsToCrash == 0) throw ProcessEnded(137);
}

// A file written beside its target and not yet renamed over it.
struct Staged {
  std::string temp;    // the temporary file, complete and on disk
  std::string target;  // the regular file (or new name) it replaces
  std::string folder;
};

// Writes the bytes to a temporary file beside where `requested` must be
// saved; nullopt (nothing left behind) when that cannot be done.
std::optional<Staged> stage(const std::string& requested, const std::vector<unsigned char>& bytes) {
  if (requested.empty() || requested.back() == '/') return std::nullopt;
  std::string why;
  const std::string path = saveTarget(requested, why);
  if (path.empty()) {
    logs::errorLinef("Not a regular file, not written: %s (%s)", requested.c_str(), why.c_str());
    return std::nullopt;
  }

  // The temporary file sits beside the target so that the rename stays on
  // one file system and is atomic.
  static std::atomic<unsigned> counter{0};
  const std::string folder = folderOf(path);
  const std::string name = folder.empty() ? path : path.substr(folder.size() + (folder == "/" ? 0 : 1));
  const std::string temp = (folder.empty() ? std::string() : (folder == "/" ? folder : folder + "/")) + "." + name +
                           ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  removeStaleTemporaries(folder, name);

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  // A crash planned here leaves the temporary file empty beside the target.
  try {
    saveStep();
  } catch (...) {
    ::close(fd);
    throw;
  }
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(w);
  }
  // A replaced file keeps its permissions: the regular file's own, never a
  // link's (saveTarget has followed every link).
  struct stat old;
  if (ok && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return Staged{temp, path, folder};
}

void discard(const Staged& staged) { ::unlink(staged.temp.c_str()); }

// Renames the temporary file over its target and makes the rename durable.
bool commit(const Staged& staged) {
  saveStep();  // a crash here leaves the whole temporary file unrenamed
  if (::rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
    discard(staged);
    return false;
  }
  const int dfd = ::open(staged.folder.empty() ? "." : staged.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

void crashSaveAtStep(int n) { stepsToCrash = n > 0 ? n : 0; }

bool writeBytes(const std::string& requested, const std::vector<unsigned char>& bytes) {
  auto staged = stage(requested, bytes);
  return staged && commit(*staged);
}

bool writeTextsTogether(const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<Staged> staged;
  for (const auto& [path, text] : files) {
    auto one = stage(path, encodeText(text));
    if (!one) {
      for (const Staged& done : staged) discard(done);
      return false;
    }
    staged.push_back(std::move(*one));
  }
  // Every file is whole on disk before the first replaces its old copy:
  // what can still fail now is a rename, which practically never does.
  bool ok = true;
  for (const Staged& one : staged) {
    if (!ok) {
      discard(one);
      continue;
    }
    ok = commit(one);
  }
  return ok;
}

namespace {

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void pngFlush(png_structp) {}

}  // namespace

bool savePng(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4)
    return false;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<unsigned char> encoded;
  std::vector<png_const_bytep> rows(static_cast<size_t>(pixels.height));
  for (int y = 0; y < pixels.height; ++y) rows[static_cast<size_t>(y)] = pixels.at(0, y);

  // libpng reports errors by long-jumping here; nothing above owns
  // resources that a jump would skip except the structs freed below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &encoded, pngWrite, pngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return writeBytes(path, encoded);
}

}  // namespace platform
