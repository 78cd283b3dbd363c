// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows-1252, the 8-bit character set names are kept in on disk; the program holds UTF-8.

#include <string>
#include <string_view>

namespace tarvine::inline core {

// Every byte has a character: the five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 controls of the same value, so any file's name reads and writes back
// unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);

// One byte per character; a character that Windows-1252 cannot hold, and each byte of a malformed
// UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace tarvine::inline core
