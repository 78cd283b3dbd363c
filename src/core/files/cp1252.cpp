// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/cp1252.h"

#include <array>
#include <cstdint>

namespace tarvine::inline core {
namespace {

// The code points of bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80 to 0x9F go through the table, as 0x80 to U+20AC; any other byte is its own code point.
char32_t CodePoint(std::uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80u];
  return byte;
}

// Three bytes are enough, because the largest code point CodePoint returns is U+2122. U+20AC, for
// one, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Code points from U+0080 to U+009F must go through the table: U+0081 is found there and keeps its
// value, but U+0080 is not, and becomes "?".
char ByteFor(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Decodes one UTF-8 sequence at text[i], advancing i; a malformed sequence yields nothing and
// advances by one byte.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& c) {
  const auto malformed = [&i] {
    ++i;
    return false;
  };
  const auto lead = static_cast<std::uint8_t>(text[i]);
  std::size_t length = 1;
  // The smallest code point that needs a sequence of this length; anything below it was encoded
  // too long.
  char32_t min = 0;
  if (lead < 0x80) {
    c = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1Fu, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0Fu, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07u, min = 0x10000;
  } else {
    return malformed();
  }
  // Checked before the loop, which would otherwise read past the end of a sequence cut short.
  if (i + length > text.size()) return malformed();
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[i + k]);
    if ((next & 0xC0) != 0x80) return malformed();
    c = (c << 6) | (next & 0x3Fu);
  }
  // Refuses overlong forms, such as E0 80 80 for zero, along with surrogates and values beyond
  // Unicode's last code point.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return malformed();
  i += length;
  return true;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) AppendUtf8(out, CodePoint(static_cast<std::uint8_t>(b)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    out += NextCodePoint(utf8, i, c) ? ByteFor(c) : '?';
  }
  return out;
}

}  // namespace tarvine::inline core
