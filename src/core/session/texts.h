// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts the windows show, each once, for every front end: captions, hints, the boxes' texts,
// the names that assistive tools read. The menus' texts are in menu.h; the texts the rules
// decide stand beside them (the pause captions in clock.h, the low-time prompt and question in
// lowtimes.h, the cheat confirmation and lists in cheat.h, the loader's messages in cardback.h).

#include <string_view>

namespace tarvine::inline core {

// The web page's one line when another tab of its site is playing the game.
inline constexpr std::string_view kAnotherTabPlays = "Tarvine is already open in another tab.";

// The name the window system shows for the running program, and the main window's caption.
inline constexpr std::string_view kApplicationTitle = "Tarvine 2";
inline constexpr std::string_view kWindowCaption = "Tarvine";

inline constexpr std::string_view kDealCaption = "Deal";
// The button of a touch screen's bar that asks for a hint, as H does: no part of the original,
// which has no hint.
inline constexpr std::string_view kHintCaption = "Hint";
inline constexpr std::string_view kDealHint = "Deal a new game";
inline constexpr std::string_view kPauseHint = "Pauses the game";

// The reserve's popup in cheat mode.
inline constexpr std::string_view kAdd1Caption = "Add";
inline constexpr std::string_view kRemove1Caption = "Remove";

// The boxes' captions; the plain message box's caption is the program's file name, which the
// front end knows, and the error box's is kApplicationTitle.
inline constexpr std::string_view kConfirmCaption = "Confirm";
inline constexpr std::string_view kInformationCaption = "Information";
inline constexpr std::string_view kOkCaption = "&OK";
inline constexpr std::string_view kCancelCaption = "&Cancel";

// The help document, looked for in the current directory.
inline constexpr std::string_view kHelpDocument = "tarvine.chm";

// AboutBox. The version follows "Version " from the build (core/version.h).
inline constexpr std::string_view kAboutCaption = "About Tarvine";
inline constexpr std::string_view kAboutHint = "Tarvine!";
inline constexpr std::string_view kProductName = "Tarvine";
inline constexpr std::string_view kVersionPrefix = "Version ";
inline constexpr std::string_view kMakers = "Made by the Tarvine developers.";
inline constexpr std::string_view kComments = "";

// Form2, the low-times window.
inline constexpr std::string_view kLowTimesCaption = "Low Times";
inline constexpr std::string_view kLowTimesClose = "&Close";

// DeckForm, "Select Deck Back", and its file-open dialog.
inline constexpr std::string_view kDeckCaption = "Select Deck Back";
inline constexpr std::string_view kDeckFileLabel = "Full Filename:";
inline constexpr std::string_view kDeckCancel = "Cancel";
inline constexpr std::string_view kDeckBrowse = "Bro&wse...";
inline constexpr std::string_view kOpenCaption = "Open";
inline constexpr std::string_view kBitmapFilesName = "Bitmap files";
inline constexpr std::string_view kBitmapFilesPattern = "*.bmp";

// The web page's own: the browser refused to store a file the game wrote (its quota full, for
// one), which the page says once; each file is stored whole or not at all, so those kept before
// are as they were.
inline constexpr std::string_view kStorageRefused =
    "The browser refused to keep the game's files: what changes from now on may be lost. The "
    "files kept before stay as they were.";

// What assistive tools read of the controls.
inline constexpr std::string_view kTableName = "Card table";
inline constexpr std::string_view kCarriedName = "Carried cards";
inline constexpr std::string_view kPlaceActionDescription =
    "Pick up the cards here, or put the carried cards down here";
inline constexpr std::string_view kPauseDescription = "Pause or resume the game";
inline constexpr std::string_view kClockDescription = "Game clock";
inline constexpr std::string_view kLabel1Description = "Time to beat, or the hint";
inline constexpr std::string_view kSuitListName = "Cheat: suit or clock";
inline constexpr std::string_view kSuitListDescription =
    "A suit opens the ranks; the clock items move the clock; or win the game";
inline constexpr std::string_view kRankListName = "Cheat: rank";
inline constexpr std::string_view kRankListDescription = "The rank of the card to put there";
inline constexpr std::string_view kPopupName = "Cheat: reserve";
// A box's own close button, where a front end draws the box's caption bar itself.
inline constexpr std::string_view kCloseButtonName = "Close";
inline constexpr std::string_view kLowTimesListName = "Low times";
inline constexpr std::string_view kLowTimesListDescription =
    "The ten lowest winning times and who won them";

}  // namespace tarvine::inline core
