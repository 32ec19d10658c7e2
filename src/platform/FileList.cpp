/*
 * Lists a folder's contents through std::filesystem, using error codes rather than exceptions, so
 * a missing or unreadable folder gives an empty or partial list. listFiles walks every level and
 * returns regular files as sorted paths, relative to the folder and written with forward slashes.
 * listFolders returns the sorted names of the immediate subfolders that are not symbolic links.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"

namespace platform {

std::vector<std::string> listFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  // A path that is missing or is not a folder gives an empty list.
  if (!fs::is_directory(folder, ec)) return files;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  // Unreadable corners are skipped rather than ending the walk.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // Entries whose type cannot be read are left out.
    if (it->is_regular_file(typeError)) files.push_back(fs::relative(it->path(), folder, typeError).generic_string());
  }
  // Sorted so that the order does not depend on how the file system returns entries.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> listFolders(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return names;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // is_directory follows links, so links to folders are excluded by the second test.
    if (it->is_directory(typeError) && !it->is_symlink(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
