// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/art.h"

#include <string>

#include "core/art/dib.h"
#include "core/art/embedded_art.h"

namespace tarvine::inline core {

namespace {

// Looks up each embedded bitmap file by its exact name and decodes it into the game's picture set;
// a missing or unreadable picture throws a DibError that names it, so the set is returned whole or
// not at all.
Bitmap Load(std::string_view name) {
  const std::span<const std::uint8_t> file = BuiltinArtFile(name);
  if (file.empty()) throw DibError("no built-in picture " + std::string(name));
  try {
    return ReadDib(file).ToBitmap();
  } catch (const DibError& e) {
    throw DibError(std::string(name) + ": " + e.what());
  }
}

}  // namespace

std::span<const std::uint8_t> BuiltinArtFile(std::string_view name) {
  for (const EmbeddedArtFile& file : EmbeddedArtFiles()) {
    if (file.name == name) return file.bytes;
  }
  // An empty span stands for an unknown name, which Load turns into its error.
  return {};
}

Art LoadBuiltinArt() {
  Art art;
  art.BlankImage = Load("BlankImage");
  art.BuildImage = Load("BuildImage");
  art.FaceImage = Load("FaceImage");
  // The names end in the suit's number, Image1 to Image4.
  for (int s = 1; s <= 4; ++s) art.SuitImages[s] = Load("Image" + std::to_string(s));
  art.SuitMap = Load("SuitMap");
  art.SuitPic = Load("SuitPic");
  art.NumPic = Load("NumPic");
  art.Aces = Load("Aces");
  art.Kings = Load("Kings");
  art.Queens = Load("Queens");
  art.Jacks = Load("Jacks");
  art.AsianGirls = Load("AsianGirls");
  art.WindowIcon = Load("WindowIcon");
  art.AboutIcon = Load("AboutIcon");
  return art;
}

}  // namespace tarvine::inline core
