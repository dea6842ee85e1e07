/*
 * Walks a JSON text once to find the first place that breaks the grammar, and turns it into a
 * line, a column and a reason. Reader takes one token at a time and find_syntax_error drives it,
 * switching between wanting a value and wanting a comma or a closing bracket, with the open
 * containers kept as characters of a string. The first reason that is not empty ends the loop.
 */
#include "artwork/json_syntax.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

bool is_space(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

int hex_value(unsigned char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unexpected(unsigned char c) {
  if (c > ' ' && c < 0x7f) return std::string("unexpected character '") + static_cast<char>(c) + "'";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", c);
  return std::string("unexpected byte ") + hex;
}

// Each read leaves `at` past what it read and returns "", or leaves `at` on the place to
// blame and returns why.
struct Reader {
  std::string_view text;
  size_t at = 0;

  bool end() const { return at >= text.size(); }
  // Past the end this gives 0, which is no digit, quote, bracket or letter, so callers can look
  // ahead without a length check.
  unsigned char peek(size_t ahead = 0) const {
    return at + ahead < text.size() ? static_cast<unsigned char>(text[at + ahead]) : 0;
  }
  void skip_space() {
    while (!end() && is_space(peek())) ++at;
  }

  std::string string() {
    // The opening quote's place is kept because an unclosed string is blamed on where it opens,
    // not on where the line or text ends.
    const size_t open = at++;
    while (!end()) {
      const unsigned char c = peek();
      if (c == '"') {
        ++at;
        return {};
      }
      if (c == '\n') {
        at = open;
        return "a string is opened here, but not closed on its line";
      }
      if (c < 0x20) return "a control character inside a string must be escaped";
      if (c != '\\' && c < 0x80) {
        ++at;
      } else if (std::string why = c == '\\' ? escape() : utf8(); !why.empty()) {
        return why;
      }
    }
    at = open;
    return "a string is opened here, but never closed";
  }

  // `at` is on the backslash.
  std::string escape() {
    const unsigned char c = peek(1);
    if (c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't') {
      at += 2;
      return {};
    }
    if (c != 'u') return c > ' ' && c < 0x7f ? std::string("unknown escape '\\") + static_cast<char>(c) + "'" : "unknown escape";
    const int unit = code_unit(at);
    if (unit < 0) return "a \\u escape needs four hex digits";
    if (unit >= 0xdc00 && unit <= 0xdfff) return "a \\u escape holds half a character (a lone low surrogate)";
    if (unit >= 0xd800 && unit <= 0xdbff) {
      const int low = peek(6) == '\\' && peek(7) == 'u' ? code_unit(at + 6) : -1;
      if (low < 0xdc00 || low > 0xdfff) return "a \\u escape holds half a character (a high surrogate without its low half)";
      at += 6;
    }
    at += 6;
    return {};
  }

  int code_unit(size_t backslash) const {
    int unit = 0;
    for (size_t k = 2; k < 6; ++k) {
      const int h = backslash + k < text.size() ? hex_value(static_cast<unsigned char>(text[backslash + k])) : -1;
      if (h < 0) return -1;
      unit = unit * 16 + h;
    }
    return unit;
  }

  // `at` is on a byte from 0x80: one whole character in UTF-8, no overlong or surrogate forms.
  std::string utf8() {
    const unsigned char c = peek();
    size_t follow = 0;
    // Only the second byte has narrower bounds: 0xa0 after 0xe0 and 0x90 after 0xf0 shut out
    // overlong forms, 0x9f after 0xed shuts out surrogates, and 0x8f after 0xf4 stops at U+10FFFF.
    unsigned char lo = 0x80, hi = 0xbf;  // the range of the second byte
    if (c >= 0xc2 && c <= 0xdf) {
      follow = 1;
    } else if (c >= 0xe0 && c <= 0xef) {
      follow = 2;
      if (c == 0xe0) lo = 0xa0;
      if (c == 0xed) hi = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      follow = 3;
      if (c == 0xf0) lo = 0x90;
      if (c == 0xf4) hi = 0x8f;
    } else {
      return "not valid UTF-8";
    }
    for (size_t k = 1; k <= follow; ++k) {
      const unsigned char b = peek(k);
      // A character cut off by the end of the text fails here too, as the missing byte reads as 0.
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xbf)) return "not valid UTF-8";
    }
    at += follow + 1;
    return {};
  }

  std::string number() {
    const size_t start = at;
    if (peek() == '-') ++at;
    if (!is_digit(peek())) return "a number needs a digit here";
    if (peek() == '0' && is_digit(peek(1))) return "a number must not start with 0";
    while (is_digit(peek())) ++at;
    bool integer = true;
    if (peek() == '.') {
      integer = false;
      ++at;
      if (!is_digit(peek())) return "a number needs a digit after its '.'";
      while (is_digit(peek())) ++at;
    }
    if (peek() == 'e' || peek() == 'E') {
      integer = false;
      ++at;
      if (peek() == '+' || peek() == '-') ++at;
      if (!is_digit(peek())) return "a number needs a digit in its exponent";
      while (is_digit(peek())) ++at;
    }
    // The parser holds integers in 64 bits and other numbers as doubles.
    const std::string digits(text.substr(start, at - start));
    // The integer conversions report overflow through errno, so it must be cleared first. Without
    // a minus sign the unsigned range applies, up to 18446744073709551615.
    errno = 0;
    bool fits = true;
    if (!integer) {
      // Only overflow counts: 1e400 becomes infinity and is refused, while 1e-400 passes.
      fits = !std::isinf(std::strtod(digits.c_str(), nullptr));
    } else {
      if (digits[0] == '-') std::strtoll(digits.c_str(), nullptr, 10);
      else std::strtoull(digits.c_str(), nullptr, 10);
      fits = errno != ERANGE;
    }
    if (fits) return {};
    at = start;
    return integer ? "an integer beyond 64 bits" : "a number beyond the range of a double";
  }

  std::string word() {
    for (std::string_view w : {"true", "false", "null"})
      if (text.substr(at, w.size()) == w) {
        at += w.size();
        return {};
      }
    const unsigned char c = peek();
    return c >= 'a' && c <= 'z' ? "unknown word; a value is a string, number, object, list, true, false or null" : unexpected(c);
  }

  // After an object's '{' or ',': a name and its ':'.
  std::string key() {
    skip_space();
    if (end()) return "the text ends inside an object";
    // An empty object is closed by the caller and never gets here, so {"a":1,} is blamed on its
    // brace.
    if (peek() != '"') return "expected a name in double quotes";
    if (std::string why = string(); !why.empty()) return why;
    skip_space();
    if (end()) return "the text ends inside an object";
    if (peek() != ':') return "expected ':' after a name";
    ++at;
    return {};
  }
};

}  // namespace

std::optional<SyntaxError> find_syntax_error(std::string_view text, size_t max_depth) {
  Reader r{text};
  std::string open;  // '{' or '[' for each container around the reading place, innermost last
  std::string why;
  // No recursion: the nesting is the file's to choose.
  for (bool want_value = true; why.empty();) {
    r.skip_space();
    if (want_value) {
      if (r.end()) {
        why = open.empty() ? "no JSON value" : "the text ends where a value should be";
      } else if (open.size() >= max_depth) {
        // A plain value needs a level as well: with a limit of 2, [[1]] is refused at the 1, but
        // [[]] passes.
        why = "nested more than " + std::to_string(max_depth) + " levels deep";
      } else if (const unsigned char c = r.peek(); c == '{' || c == '[') {
        open += static_cast<char>(c);
        ++r.at;
        r.skip_space();
        // An empty container is closed at once, because wanting a value next would refuse the
        // bracket. Otherwise want_value stays set, for a list's first element or, once its key is
        // read, an object's first value.
        if (r.peek() == (c == '{' ? '}' : ']')) {
          ++r.at;
          open.pop_back();
          want_value = false;
        } else if (c == '{') {
          why = r.key();
        }
      } else {
        why = c == '"' ? r.string() : c == '-' || is_digit(c) ? r.number() : r.word();
        want_value = false;
      }
      continue;
    }
    if (open.empty()) {
      if (r.end()) return std::nullopt;
      why = "text after the end of the JSON value";
      continue;
    }
    const char close = open.back() == '{' ? '}' : ']';
    if (r.end()) {
      why = open.back() == '{' ? "the text ends inside an object" : "the text ends inside a list";
    } else if (r.peek() == close) {
      ++r.at;
      open.pop_back();
    } else if (r.peek() != ',') {
      why = std::string("expected ',' or '") + close + "'";
    } else {
      ++r.at;
      want_value = true;
      if (close == '}') why = r.key();
    }
  }
  SyntaxError e{1, 1, why};
  // Bytes of the form 10xxxxxx continue a character and add no column, so an error right after a
  // two-byte character that starts a line is in column 2, not 3.
  for (size_t k = 0; k < r.at && k < text.size(); ++k) {
    if (text[k] == '\n') e.line++, e.column = 1;
    else if ((static_cast<unsigned char>(text[k]) & 0xc0) != 0x80) e.column++;
  }
  return e;
}

}  // namespace art
