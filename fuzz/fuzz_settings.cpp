// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader takes any bytes, and what it reads is written and read back unchanged.

#include <cstdlib>
#include <span>

#include "core/files/savefiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvine::Settings read;
  tarvine::DecodeSettings(std::span(data, size), read);
  const std::vector<std::uint8_t> written = tarvine::EncodeSettings(read);
  if (written.size() != tarvine::kSettingsFileSize) std::abort();
  tarvine::Settings again;
  tarvine::DecodeSettings(written, again);
  if (!(again == read)) std::abort();
  return 0;
}
