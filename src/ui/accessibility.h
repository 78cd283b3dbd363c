// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive tools read of the windows: names and descriptions of the controls, and the
// table told in words, since the table itself is only a picture.

#include <QString>

#include "core/rules/model.h"

namespace tarvine::ui {

class TForm1;
class TForm2;

// "Queen of Hearts".
QString CardWords(const TCard& card);

// The table in words: each row's four places, the reserve, the completed suits and the run
// being carried.
QString TableDescription(const Game& game);

// Names and descriptions of the main window's controls; once, after they are made.
void DescribeMainWindow(TForm1& form);

// Brings the words for the table and the carried cards up to date with the game.
void UpdateTableDescription(TForm1& form);

// Names and descriptions of the low-times window's controls.
void DescribeLowTimesWindow(TForm2& form);

}  // namespace tarvine::ui
