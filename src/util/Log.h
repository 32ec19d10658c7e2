#pragma once
// The one diagnostic sink. Every diagnostic line of the game and its tools
// goes through here: lines for the reader on standard output (they are part
// of the game's interface and keep their exact text), and the few messages
// meant for a person at a terminal on standard error. A LogCapture takes the
// lines while it lives, so tests and the validator read what was logged
// instead of catching the process's output.

#include <string>
#include <string_view>

namespace logs {

// One line on standard output: text and a newline.
void line(std::string_view text);
// printf-style form of line(); the format carries no newline.
void linef(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text as it stands on standard output, without adding a newline (the
// configuration tree dump writes its lines piece by piece).
void write(std::string_view text);
// One line on standard error.
void errorLine(std::string_view text);
void errorLinef(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While it lives, what is logged for standard output goes to it instead
// (captures nest: the innermost one takes the text). Standard error lines
// are kept too, with `includeErrors`, and then do not reach the terminal.
class LogCapture {
 public:
  explicit LogCapture(bool includeErrors = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Everything taken so far, exactly as it would have been written.
  const std::string& text() const { return text_; }
  // Returns the text and starts afresh.
  std::string take();

 private:
  friend void line(std::string_view);
  friend void write(std::string_view);
  friend void errorLine(std::string_view);
  std::string text_;
  bool includeErrors_;
  LogCapture* outer_;
};

}  // namespace logs
