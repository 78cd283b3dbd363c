// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Replacing a file so that a reader only ever finds the old contents or the new ones whole.

#include <cstdint>
#include <filesystem>
#include <span>

namespace tarvine::inline core {

// Writes bytes in full to a new file of a unique name in the same directory, flushes it to disk
// and renames it over path. On any failure the new file is removed, path is left as it was, and
// the answer is false.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace tarvine::inline core
