// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small writer of JSON text, enough for what the module tells the page: objects, arrays,
// strings (the core's UTF-8 texts, escaped where JSON asks), whole numbers and truth values. The
// caller keeps the nesting right; a comma goes before every value but the first of its level.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvine::web {

class JsonWriter {
 public:
  // A view's text is a few kilobytes; room for it from the start saves growing it on the way.
  JsonWriter() { text_.reserve(4096); }

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }

  // The key of the next value in an object.
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view text);
  JsonWriter& Number(std::int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  // The text so far; the writer starts again empty.
  std::string Take();

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  void BeforeValue();
  void Quoted(std::string_view text);

  std::string text_;
  // For each open level, whether a value has been written in it yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

}  // namespace tarvine::web
