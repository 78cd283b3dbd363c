// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/photo_lettering.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tarvine::artgen::photo {
namespace {

// Draws short texts in a built-in pixel font whose glyphs are stored as eight rows of characters.
// Measuring and drawing look characters up in the same table, so they agree on widths and on which
// characters exist. Drawing measures the whole text to find its left end, then walks it again,
// setting ink pixels and advancing by glyph width plus spacing.
struct Glyph {
  char c;
  std::array<const char*, 8> rows;  // '#' is ink; every row as wide as the glyph
};

// Blank rows for glyphs one, two and three pixels wide; the four-pixel N spells out its own.
constexpr const char* k1 = ".";
constexpr const char* k2 = "..";
constexpr const char* k3 = "...";

// Rows 0 to 5 hold capitals and ascenders, rows 2 to 5 the body of the lower case, rows 6 and 7
// descenders such as the tail of p.
constexpr Glyph kGlyphs[] = {
    {' ', {k2, k2, k2, k2, k2, k2, k2, k2}},
    {'!', {"#", "#", "#", "#", ".", "#", k1, k1}},
    {'"', {"#.#", "#.#", k3, k3, k3, k3, k3, k3}},
    {':', {".", "#", ".", ".", "#", ".", k1, k1}},
    {'-', {"..", "..", "..", "##", "..", "..", k2, k2}},
    {'0', {".#.", "#.#", "#.#", "#.#", "#.#", ".#.", k3, k3}},
    {'1', {".#", "##", ".#", ".#", ".#", ".#", k2, k2}},
    {'2', {"##.", "..#", "..#", ".#.", "#..", "###", k3, k3}},
    {'5', {"###", "#..", "##.", "..#", "..#", "##.", k3, k3}},
    {'A', {".#.", "#.#", "#.#", "###", "#.#", "#.#", k3, k3}},
    {'C', {".##", "#..", "#..", "#..", "#..", ".##", k3, k3}},
    {'E', {"###", "#..", "##.", "#..", "#..", "###", k3, k3}},
    {'F', {"###", "#..", "##.", "#..", "#..", "#..", k3, k3}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#", "#.#", k3, k3}},
    {'L', {"#..", "#..", "#..", "#..", "#..", "###", k3, k3}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#", "#..#", "....", "...."}},
    {'O', {".#.", "#.#", "#.#", "#.#", "#.#", ".#.", k3, k3}},
    {'P', {"##.", "#.#", "#.#", "##.", "#..", "#..", k3, k3}},
    {'Q', {".#.", "#.#", "#.#", "#.#", "##.", ".##", k3, k3}},
    {'R', {"##.", "#.#", "#.#", "##.", "#.#", "#.#", k3, k3}},
    {'S', {".##", "#..", ".#.", "..#", "..#", "##.", k3, k3}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", k3, k3}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "#.#", "###", k3, k3}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#.", ".#.", k3, k3}},
    {'a', {k3, k3, ".##", "#.#", "#.#", ".##", k3, k3}},
    {'b', {"#..", "#..", "##.", "#.#", "#.#", "##.", k3, k3}},
    {'c', {k3, k3, ".##", "#..", "#..", ".##", k3, k3}},
    {'d', {"..#", "..#", ".##", "#.#", "#.#", ".##", k3, k3}},
    {'e', {k3, k3, ".#.", "###", "#..", ".##", k3, k3}},
    {'h', {"#..", "#..", "##.", "#.#", "#.#", "#.#", k3, k3}},
    {'i', {"#", ".", "#", "#", "#", "#", k1, k1}},
    {'k', {"#..", "#..", "#.#", "##.", "#.#", "#.#", k3, k3}},
    {'l', {"#", "#", "#", "#", "#", "#", k1, k1}},
    {'p', {k3, k3, "##.", "#.#", "#.#", "##.", "#..", "#.."}},
    {'s', {k3, k3, ".##", "#..", "..#", "##.", k3, k3}},
    {'u', {k3, k3, "#.#", "#.#", "#.#", ".##", k3, k3}},
    {'v', {k3, k3, "#.#", "#.#", "#.#", ".#.", k3, k3}},
};

// The reference points into the static table, so it stays valid after the call.
const Glyph& GlyphOf(char c) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.c == c) return glyph;
  }
  throw std::out_of_range(std::string("no glyph for '") + c + "'");
}

int GlyphWidth(const Glyph& glyph) {
  // The first row stands for all eight, so blank rows must be padded to the full width too.
  return static_cast<int>(std::string_view(glyph.rows[0]).size());
}

}  // namespace

int TextWidth(std::string_view text) {
  int width = 0;
  // Each glyph brings one spacing with it and the last is taken off again: "10" gives (2 + 1) + (3
  // + 1) - 1 = 6.
  for (char c : text) width += GlyphWidth(GlyphOf(c)) + kLetterSpacing;
  return text.empty() ? 0 : width - kLetterSpacing;
}

void DrawCentredText(PhotoImage& image, int left, int right, int y, std::string_view text,
                     Colour ink) {
  // TextWidth throws for an unknown character before any pixel is set. An odd spare pixel goes to
  // the right: text 6 wide between 0 and 35 starts at 14 and leaves 15 after it.
  int x = left + (right - left - TextWidth(text)) / 2;
  for (char c : text) {
    const Glyph& glyph = GlyphOf(c);
    for (int row = 0; row < 8; ++row) {
      const std::string_view line = glyph.rows[static_cast<std::size_t>(row)];
      for (int col = 0; col < static_cast<int>(line.size()); ++col) {
        if (line[static_cast<std::size_t>(col)] == '#') image.Set(x + col, y + row, ink);
      }
    }
    x += GlyphWidth(glyph) + kLetterSpacing;
  }
}

}  // namespace tarvine::artgen::photo
