// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the suits and the ranks, in the order of TCard's numbers, and the letters of the
// text picture of a game.

#include <array>
#include <string_view>

namespace tarvine::inline core {

// Entry Suit - 1 and entry Rank - 1.
inline constexpr std::array<std::string_view, 4> SuitNames{"Spades", "Hearts", "Clubs", "Diamonds"};
inline constexpr std::array<std::string_view, 13> RankNames{
    "Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
    "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};

// Letter Suit - 1 and letter Rank - 1: "QH" is the Queen of Hearts.
inline constexpr std::string_view SuitLetters = "SHCD";
inline constexpr std::string_view RankLetters = "A23456789TJQK";

}  // namespace tarvine::inline core
