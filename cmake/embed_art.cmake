# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ source with the bytes of each file of FILES, named by its base name.

set(body "")
set(entries "")
set(n 0)
foreach(path IN LISTS FILES)
  get_filename_component(name ${path} NAME_WE)
  file(READ ${path} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
  string(APPEND body "const std::uint8_t kFile${n}[${size}] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${name}\", {kFile${n}, ${size}}},\n")
  math(EXPR n "${n} + 1")
endforeach()

set(content "// Generated from art/*.bmp at build time.\n\n#include <iterator>\n\n#include \"core/art/embedded_art.h\"\n\nnamespace tarvine::inline core {\n\nnamespace {\n\n${body}\n}  // namespace\n\n")
string(APPEND content "std::span<const EmbeddedArtFile> EmbeddedArtFiles() {\n  // The empty last entry keeps the array valid when art/ holds no picture.\n  static const EmbeddedArtFile files[] = {\n${entries}    {\"\", {}},\n  };\n  return {files, std::size(files) - 1};\n}\n\n}  // namespace tarvine::inline core\n")

file(WRITE ${OUTPUT} "${content}")
