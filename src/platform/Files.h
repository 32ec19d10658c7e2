#pragma once
// File system operations. Game text is held as UTF-8 in std::string; the
// codec functions give files the encodings the game's formats expect.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class FileType { None = 0, File = 1, Folder = 2 };

FileType fileType(const std::string& path);
bool createFolder(const std::string& path);   // not recursive
bool createFolders(const std::string& path);  // with missing parents
std::string currentFolder();
bool changeFolder(const std::string& path);
std::string absolutePath(const std::string& path);
std::string folderOf(const std::string& path);  // "" for a bare name
// The folder the running program's executable is in; "" where the system
// does not tell.
std::string executableFolder();
bool removeFile(const std::string& path);

// Data files larger than this are damaged or not data files at all.
constexpr size_t kMaxReadBytes = size_t{64} << 20;
// A regular file (not a folder, pipe or device).
bool isRegularFile(const std::string& path);
// The whole file; nullopt (with a diagnostic line for these two) when it is
// not a regular file or larger than kMaxReadBytes.
std::optional<std::vector<unsigned char>> readBytes(const std::string& path);
// Every file below a folder, as paths relative to it ("a/b.png"), sorted;
// empty when the folder does not exist.
std::vector<std::string> listFiles(const std::string& folder);
// The names of the folders right inside a folder (not links to folders),
// sorted; empty when the folder does not exist.
std::vector<std::string> listFolders(const std::string& folder);

// Text decoding for reading: EF BB BF = UTF-8, FF FE = UTF-16LE,
// FE FF = UTF-16BE (the mark is dropped); anything else is one byte per
// character (ISO 8859-1). The result is UTF-8.
std::string decodeText(const std::vector<unsigned char>& bytes);
// Text encoding for writing: one byte per character when every character
// is below 256, otherwise FF FE and UTF-16LE.
std::vector<unsigned char> encodeText(const std::string& utf8);
// One byte per character, no detection (ISO 8859-1 to UTF-8).
std::string latin1ToUtf8(const std::vector<unsigned char>& bytes);

// readBytes + decodeText; nullopt when the file cannot be read.
std::optional<std::string> readText(const std::string& path);
// encodeText, then an atomic replace: the bytes go to a temporary file
// beside the target, which is then renamed over it, so an interrupted save
// leaves the old file whole. A symbolic link is written through to the file
// it leads to and stays a link; a target that is no regular file (a device,
// a pipe, a folder) is refused with a diagnostic line. Returns false on
// failure.
bool writeText(const std::string& path, const std::string& utf8);
bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
// writeText for files that belong together: every file is written whole
// beside its target before the first is renamed over its old copy, so a
// full disk or a refused target leaves all the old files as they were.
// Returns false, with nothing replaced, when any could not be written.
bool writeTextsTogether(const std::vector<std::pair<std::string, std::string>>& files);

// For tests of what a crash leaves: the n-th step of saving from now on
// (creating a file's temporary copy, or renaming a written copy over the
// old file) throws ProcessEnded(137) instead, as if the process were killed
// right there; 0 plans no crash.
void crashSaveAtStep(int n);

// PNG encoding of a pixel buffer (used for screenshots and contact sheets).
struct PixelBuffer;
bool savePng(const PixelBuffer& pixels, const std::string& path);

}  // namespace platform
