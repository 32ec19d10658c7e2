#pragma once
// Collects what the program writes to standard output while it is active,
// so a checker can read the diagnostic lines that the loaders print.

#include <cstdio>
#include <string>

namespace platform {

class OutputCapture {
 public:
  OutputCapture();
  ~OutputCapture();
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  // Puts standard output back and returns what was written meanwhile.
  // Later calls return "".
  std::string finish();

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

}  // namespace platform
