// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Replacing a file so that a reader only ever finds the old contents or the new ones whole.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tarvine::inline core {

// The new contents are written to the file's name with this added, beside it. Only one copy of
// the game runs at a time, so one fixed name will do, and a copy killed during a write leaves at
// most this one file behind, which the next write removes.
inline constexpr std::string_view kReplacementSuffix = ".new";

// Writes bytes in full to the replacement file, flushes it to disk and renames it over the
// file. Where path is a symbolic link (or a chain of them), the file it finally names is
// replaced and the links stay links; a link to nothing gets its file. The old file's permission
// bits carry over. A file its owner may not write, and anything that is not a regular file, is
// left as it is and the answer is false. On any failure the replacement file is removed, the old
// file is left as it was, and the answer is false.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace tarvine::inline core
