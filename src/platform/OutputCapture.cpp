/*
 * Redirects the standard output descriptor into an anonymous temporary file until finish, then
 * restores it and reads the file back as text. If setup fails, capture stays off and finish
 * returns "".
 */
#include "platform/OutputCapture.h"

#include <unistd.h>

#include <iostream>

namespace platform {

OutputCapture::OutputCapture() {
  // Flush first so text buffered before capture began reaches the real output, not the file.
  std::cout.flush();
  std::fflush(stdout);
  file_ = std::tmpfile();
  if (!file_) return;
  saved_ = dup(STDOUT_FILENO);
  if (saved_ < 0 || dup2(fileno(file_), STDOUT_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
    std::fclose(file_);
    file_ = nullptr;
  }
}

OutputCapture::~OutputCapture() { finish(); }

std::string OutputCapture::finish() {
  if (!file_) return "";
  std::cout.flush();
  std::fflush(stdout);
  dup2(saved_, STDOUT_FILENO);
  close(saved_);
  saved_ = -1;
  std::string text;
  std::rewind(file_);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
  std::fclose(file_);
  file_ = nullptr;
  return text;
}

}  // namespace platform
