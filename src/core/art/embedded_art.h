// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bitmap files of art/, compiled into the core by the build.

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvine::inline core {

struct EmbeddedArtFile {
  std::string_view name;  // the file's name without its extension
  std::span<const std::uint8_t> bytes;
};

std::span<const EmbeddedArtFile> EmbeddedArtFiles();

}  // namespace tarvine::inline core
