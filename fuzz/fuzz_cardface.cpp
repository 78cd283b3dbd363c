// SPDX-License-Identifier: GPL-3.0-or-later
// The card-face reader takes any bytes, and the name it reads can always be stored again.

#include <cstdlib>
#include <span>

#include "core/files/savefiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name = tarvine::DecodeCardFace(std::span(data, size));
  const auto record = tarvine::EncodeCardFace(name);
  if (!record || record->size() != tarvine::kCardFaceFileSize) std::abort();
  if (tarvine::DecodeCardFace(*record) != name) std::abort();
  return 0;
}
