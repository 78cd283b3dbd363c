// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to standard output the page's side of the module's interface, a JavaScript module of
// the numbers of tarvine_web.def by name; or the values the page's manifest takes from the game.
// The build runs it as the module runs, compiled for the same machine, so that the view's word
// indices are the module's own.
#include <cctype>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "core/files/savefiles.h"
#include "core/pixels/canvas.h"
#include "core/session/texts.h"
#include "interface_tables.h"

// The page reads field i of the view as the view's 32-bit word i, which it is where an address
// takes 32 bits.
static_assert(sizeof(void*) == 4, "the page's side is written by the module's own build");

namespace {

using tarvine::web::InterfaceName;

// POINTER_DOWN becomes PointerDown, base_pixels basePixels; a name in mixed case stays.
std::string MixedCase(std::string_view name, bool firstUpper) {
  std::string out;
  bool upper = firstUpper;
  const bool capitals = name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
  for (const char c : name) {
    if (c == '_') {
      upper = true;
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    if (upper) {
      out += static_cast<char>(std::toupper(u));
    } else {
      out += capitals ? static_cast<char>(std::tolower(u)) : c;
    }
    upper = false;
  }
  return out;
}

std::string Object(std::string_view what, std::string_view name,
                   std::span<const InterfaceName> entries) {
  std::string js =
      "\n// " + std::string(what) + "\nexport const " + std::string(name) + " = Object.freeze({\n";
  for (const InterfaceName& entry : entries) {
    js += "  " + MixedCase(entry.Name, true) + ": " + std::to_string(entry.Number) + ",\n";
  }
  return js + "});\n";
}

// The values the page's manifest takes from the game, as CMake sets them.
std::string ManifestValues() {
  const tarvine::Rgb green = tarvine::clGreen;
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", green.r, green.g, green.b);
  return "set(NAME \"" + std::string(tarvine::kProductName) + "\")\nset(TABLE_COLOUR \"" + colour +
         "\")\n";
}

std::string InterfaceJs() {
  using namespace tarvine::web;
  std::string js =
      "// SPDX-License-Identifier: GPL-3.0-or-later\n"
      "// Written by the build from web/module/tarvine_web.def: the numbers of the module's "
      "interface.\n";
  js += Object("The kinds of input.", "Input", kInputKinds);
  js += Object("The bits of the keys held, beside the button.", "KeyBit", kKeyBits);
  js += Object("The component that reports a pointer input.", "Source", kSources);
  js += Object("Why a stored file cannot be read.", "StoredFault", kStoredFaults);
  js += Object("A pointer input's button.", "Button", kButtons);
  js += Object("The keys of keyboard play.", "PlayKey", kPlayKeys);
  js += Object("The commands of the menus and the buttons.", "Command", kCommands);
  js += Object("Cheat mode's lists.", "CheatList", kCheatLists);
  // The data files' names, for the page to read them from its store while the module compiles.
  js += "\n// The game's data files by name.\nexport const DataFile = Object.freeze({\n";
  js += "  settings: \"" + std::string(tarvine::kSettingsFileName) + "\",\n";
  js += "  cardBack: \"" + std::string(tarvine::kCardFaceFileName) + "\",\n});\n";
  js +=
      "\n// Each field of the view by its index among the view's 32-bit words.\n"
      "export const ViewWord = Object.freeze({\n";
  for (const ViewFieldName& field : kViewFields) {
    js += "  " + MixedCase(field.Name, false) + ": " + std::to_string(field.Offset / 4) + ",\n";
  }
  return js + "});\n";
}

}  // namespace

// With no argument, the page's interface.js; with "manifest", the manifest's values.
int main(int argc, char** argv) {
  const bool manifest = argc == 2 && std::string_view(argv[1]) == "manifest";
  if (argc > 1 && !manifest) {
    std::fputs("usage: tarvine_page_from_core [manifest]\n", stderr);
    return 2;
  }
  const std::string js = manifest ? ManifestValues() : InterfaceJs();
  const bool written = std::fwrite(js.data(), 1, js.size(), stdout) == js.size();
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}
