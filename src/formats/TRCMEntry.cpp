#include "formats/TRCMEntry.h"

#include <locale.h>
#include <stdlib.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "util/Log.h"
#include "util/Text.h"

namespace {

std::size_t skipBlanks(const std::string& t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n' || t[i] == '\v' || t[i] == '\f'))
    ++i;
  return i;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number entry's value as the writer puts it into the file: whole
// numbers as integers, others as the number the text starts with, so that
// the text always reads back as a number and blanks or junk read with it
// are not written again (they would grow the file at every save).
std::string numberText(const std::string& value) {
  const int asInt = readIntPrefix(value);
  if (static_cast<float>(asInt) == readFloatPrefix(value)) return std::to_string(asInt);
  const std::size_t start = skipBlanks(value);
  std::size_t i = start;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < value.size() && isDigit(value[i])) ++i, ++digits;
  if (i < value.size() && value[i] == '.') {
    ++i;
    while (i < value.size() && isDigit(value[i])) ++i, ++digits;
  }
  if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < value.size() && (value[j] == '+' || value[j] == '-')) ++j;
    if (j < value.size() && isDigit(value[j])) {
      while (j < value.size() && isDigit(value[j])) ++j;
      i = j;
    }
  }
  std::string number = value.substr(start, i - start);
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  // ".5" would read back as a string entry.
  if (!number.empty() && number[0] == '.') number.insert(0, "0");
  if (number.size() > 1 && number[0] == '-' && number[1] == '.') number.insert(1, "0");
  return number;
}

// The entry line as written, without checking that it reads back.
std::string plainLine(const std::string& id, const std::vector<std::string>& values, int type) {
  std::string out = id + " = ";
  if (values.empty()) return out + (type == TYPE_STRING ? "\"\"" : "0");
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    if (type == TYPE_STRING)
      out += "\"" + values[i] + "\"";
    else
      out += numberText(values[i]);
  }
  return out;
}

// True when the reader gives back exactly this entry from its line: the
// line keeps quotes paired, has no brace outside quotes and no line end,
// and parses to the same key, type and values.
bool readsBack(const std::string& line, const std::string& id, const std::vector<std::string>& values, int type) {
  bool quoted = false;
  for (char c : line) {
    if (c == '\n') return false;
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '{' || c == '}')) return false;
  }
  if (quoted) return false;
  const TRCMEntry back = parseEntryLine(configTrim(line));
  if (back._id != id || back._type != type) return false;
  const std::size_t n = values.empty() ? 1 : values.size();
  if (back._value.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string v = values.empty() ? std::string() : values[i];
    if (type == TYPE_STRING ? back._value[i] != v : numberText(back._value[i]) != numberText(v)) return false;
  }
  return true;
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

namespace {
std::atomic<long> repairs{0};
}  // namespace

long configWriterRepairs() { return repairs.load(); }

void countConfigWriterRepair() { ++repairs; }

std::string configTrim(const std::string& text) {
  std::string t = trimControls(text);
  for (char& c : t)
    if (c == '*') c = '0';
  return t;
}

std::string cleanConfigName(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    switch (c) {
      case '"':
        out += '\'';
        break;
      case '=':
        out += '-';
        break;
      case '{':
        out += '(';
        break;
      case '}':
        out += ')';
        break;
      case '\n':
        out += ' ';
        break;
      default:
        out += c;
        break;
    }
  }
  return configTrim(out);
}

std::string TRCMEntry::toTxt() {
  const std::string line = plainLine(_id, _value, _type);
  if (readsBack(line, _id, _value, _type)) return line;
  // The model holds text the format cannot carry (a quote, "=", a line end
  // in a value; blanks or braces around a key). Writing it as it is would
  // read back as something else and could take the rest of the file with
  // it, so the characters are replaced in the file; the model stays.
  std::vector<std::string> values = _value;
  for (auto& v : values) {
    for (char& c : v) {
      if (c == '"')
        c = '\'';
      else if (c == '=')
        c = '-';
      else if (c == '\n')
        c = ' ';
      else if (c == '*')
        c = '0';
    }
  }
  const std::string id = cleanConfigName(_id);
  countConfigWriterRepair();
  logs::errorLinef("Configuration entry '%s' holds characters the file cannot keep; they are written replaced",
                   id.c_str());
  return plainLine(id, values, _type);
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
