// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive tools read of the windows: names and descriptions of the controls, and the
// table told in words, since the table itself is only a picture.

namespace tarvine::inline core {
struct SessionView;
}

namespace tarvine::ui {

class TForm1;
class TForm2;
class TableImage;

// Names and descriptions of the main window's controls; once, after they are made.
void DescribeMainWindow(TForm1& form);

// The words for the table and the carried cards, as the session's view gives them.
void DescribeTable(TForm1& form, const SessionView& view);

// The table's places and the keyboard cursor's as the view gives them: a move of the cursor moves
// the accessibility focus to its place, a place's new name is told to the tools that keep it,
// and what a move did is spoken by the announcer.
void FollowTheCursor(TForm1& form, const SessionView& view);

// Moves the accessibility focus to the cursor's place, while the table has the keyboard and the
// cursor shows.
void FocusThePlace(TableImage& table);

// Names and descriptions of the low-times window's controls.
void DescribeLowTimesWindow(TForm2& form);

}  // namespace tarvine::ui
