#pragma once
// One running copy per data folder: an advisory lock on a file in it. The
// system lets go of the lock when its process ends, however it ends, so a
// copy that crashed or was killed never keeps the next one out.

#include <string>

namespace platform {

class FileLock {
 public:
  enum class Result {
    Taken,        // this lock now holds the file
    Busy,         // another open lock (another process) holds it
    Unavailable,  // the file cannot be opened or locked here (a read-only
                  // folder, a file system without locks): nobody is kept out
  };

  FileLock() = default;
  ~FileLock() { release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Opens (creating it when missing, writing nothing into it) and locks the
  // file without waiting. A lock already held by this object is let go first.
  Result take(const std::string& path);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
