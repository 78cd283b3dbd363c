// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_writer.h"

#include <utility>

namespace tarvine::web {

// Builds JSON text by appending to one string, with the commas decided in a single place that runs
// before each key and value. A stack holds one flag per open level, set once something has been
// written there, and Key sets a flag of its own so that the value after the colon gets no comma.
// Nesting is not checked: a Close without its Open would pop an empty stack.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (filled_.empty()) return;
  if (filled_.back()) text_ += ',';
  filled_.back() = true;
}

JsonWriter& JsonWriter::Open(char bracket) {
  // The bracket counts as a value of the enclosing level, so this comes before the push. After it,
  // the new level would already be marked filled and its first value would come out as "[,1".
  BeforeValue();
  text_ += bracket;
  filled_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  filled_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
  return *this;
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

// Bytes from 0x80 up pass as they are: the texts are UTF-8, which JSON carries unescaped. Runs
// that need no escape are appended whole, as most texts are.
void JsonWriter::Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto plain = [](char c) {
    return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
  };
  text_ += '"';
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = from;
    while (to < text.size() && plain(text[to])) ++to;
    text_.append(text.substr(from, to - from));
    if (to == text.size()) break;
    const char c = text[to];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (c == '\n') {
      text_ += "\\n";
    } else {
      text_ += "\\u00";
      text_ += kHex[byte >> 4];
      text_ += kHex[byte & 15];
    }
    from = to + 1;
  }
  text_ += '"';
}

std::string JsonWriter::Take() {
  filled_.clear();
  afterKey_ = false;
  return std::exchange(text_, {});
}

}  // namespace tarvine::web
