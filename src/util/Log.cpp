#include "util/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace logs {

namespace {

LogCapture* innermost = nullptr;

std::string format(const char* fmt, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return "";
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

// Standard output is flushed after every diagnostic so that a line printed
// just before a crash or an exit is never lost.
void toStream(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

void write(std::string_view text) {
  if (innermost) {
    innermost->text_.append(text);
    return;
  }
  toStream(stdout, text);
}

void line(std::string_view text) {
  std::string whole(text);
  whole += '\n';
  write(whole);
}

void linef(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  const std::string text = format(fmt, args);
  va_end(args);
  line(text);
}

void errorLine(std::string_view text) {
  std::string whole(text);
  whole += '\n';
  if (innermost && innermost->includeErrors_) {
    innermost->text_.append(whole);
    return;
  }
  toStream(stderr, whole);
}

void errorLinef(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  const std::string text = format(fmt, args);
  va_end(args);
  errorLine(text);
}

LogCapture::LogCapture(bool includeErrors) : includeErrors_(includeErrors), outer_(innermost) { innermost = this; }

LogCapture::~LogCapture() {
  // Captures end in the reverse order of their start; one that outlives an
  // inner one simply becomes the innermost again.
  if (innermost == this) innermost = outer_;
}

std::string LogCapture::take() {
  std::string out;
  out.swap(text_);
  return out;
}

}  // namespace logs
