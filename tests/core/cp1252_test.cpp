// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/cp1252.h"

#include <gtest/gtest.h>

namespace tarvine {
namespace {

// Checks the conversion between UTF-8 and code page 1252: both ways for characters that have a
// byte there, with a question mark for what has none, and back and forth over all 256 bytes.
TEST(Cp1252, CharactersBothWays) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  };
  const Case cases[] = {
      {"Plain 7-bit ~", "Plain 7-bit ~"},
      {"é ÿ ©", "\xE9 \xFF \xA9"},
      {"€‚ƒ„…†‡", "\x80\x82\x83\x84\x85\x86\x87"},
      {"Œ Ž š œ ž Ÿ ™ —", "\x8C \x8E \x9A \x9C \x9E \x9F \x99 \x97"},
      {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
  }
}

// A well-formed character gives one question mark however long it is, as the three bytes of the
// first case do, while these malformed sequences give one for each bad byte.
TEST(Cp1252, WhatHasNoCodeBecomesAQuestionMark) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  };
  const Case cases[] = {
      {"李", "?"},
      {"a😀b", "a?b"},
      {"\u0080", "?"},          // a C1 control whose byte holds the euro sign
      {"\xC3", "?"},            // cut short
      {"\xE9t\xE9", "?t?"},     // Latin-1 bytes, not UTF-8
      {"\xC0\xAF", "??"},       // overlong
      {"\xED\xA0\x80", "???"},  // a surrogate
      {"\xE2\x82", "??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp1252);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(Cp1252, EveryByteComesBack) {
  // Built byte by byte because it starts with a zero byte.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace tarvine
