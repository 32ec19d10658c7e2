#include "formats/TRCMEntry.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <string>

namespace {

std::size_t skipBlanks(const std::string& t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n' || t[i] == '\v' || t[i] == '\f'))
    ++i;
  return i;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number entry's value as the writer puts it into the file.
std::string numberText(const std::string& value) {
  const int asInt = readIntPrefix(value);
  if (static_cast<float>(asInt) == readFloatPrefix(value)) return std::to_string(asInt);
  return value;
}

}  // namespace

float readFloatPrefix(const std::string& text) {
  std::size_t i = skipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t numberStart = i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0f;
  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  // strtod in the C locale: the decimal point is always ".", overflow gives
  // infinity and underflow zero.
  static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  const std::string number = text.substr(numberStart, i - numberStart);
  const double value = strtod_l(number.c_str(), nullptr, cLocale);
  return static_cast<float>(negative ? -value : value);
}

int readIntPrefix(const std::string& text) {
  std::size_t i = skipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long v = 0;
  while (i < text.size() && isDigit(text[i])) {
    if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (text[i] - '0');
    ++i;
  }
  if (negative) v = -v;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

std::string TRCMEntry::toTxt() {
  std::string out = _id + " = ";
  for (std::size_t i = 0; i < _value.size(); ++i) {
    if (i > 0) out += ", ";
    if (_type == TYPE_STRING) {
      out += "\"" + _value[i] + "\"";
    } else {
      std::string t = numberText(_value[i]);
      out += t.empty() ? "0" : t;
    }
    if (i == 0 && _value[0].empty()) _value[0].assign(1, '0');
  }
  return out;
}

void TRCMEntry::setValue(const std::string& text, int index) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  if (at < _value.size()) {
    _value[at] = text;
    return;
  }
  std::vector<std::string> grown = createArray(index + 1);
  for (std::size_t i = 0; i < _value.size(); ++i) grown[i] = _value[i];
  grown[at] = text;
  _value = std::move(grown);
}

std::vector<std::string> TRCMEntry::createArray(int n) const {
  return std::vector<std::string>(n > 0 ? static_cast<std::size_t>(n) : 0);
}
