// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The card table as assistive tools see it: a list whose items are the places of the table, the
// grid's piles row by row and then the reserve's cards, each named by what it holds; the
// keyboard cursor's place is the focused item.

namespace tarvine::ui {

// Makes the table widgets' accessible interfaces the list of their places. Once, before the
// first table is made.
void InstallTableAccessibility();

}  // namespace tarvine::ui
