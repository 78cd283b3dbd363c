// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_json.h"

#include <initializer_list>
#include <utility>

#include "core/art/art.h"
#include "core/art/bmp_decode.h"
#include "core/drawing/cursor_frame.h"
#include "core/files/savefiles.h"
#include "core/layout/geometry.h"
#include "core/rules/cheat.h"
#include "core/rules/lowtimes.h"
#include "core/session/box_layouts.h"
#include "core/session/texts.h"
#include "core/version.h"
#include "json_writer.h"

namespace tarvine::web {
namespace {

// Turns the core's state into two JSON texts through JsonWriter: DescriptionJson gives the menus,
// fixed texts, list items and icons, and ViewJson the state at one moment. The small helpers each
// append one value, or part of one, to a writer they are given, so a helper called inside an
// object needs its key written first. Both functions use a local writer and return its text, and
// nothing is kept between calls: what counts as new comes from the caller in ViewNews.
void WriteRect(JsonWriter& json, const Rect& r) {
  json.BeginArray().Number(r.left).Number(r.top).Number(r.right).Number(r.bottom).EndArray();
}

void WriteColour(JsonWriter& json, std::string_view key, Rgb colour) {
  json.Key(key).BeginArray().Number(colour.r).Number(colour.g).Number(colour.b).EndArray();
}

// A box's layout, its parts by name, each [left, top, width, height]; the object is left open
// for what else the box has.
using NamedArea = std::pair<std::string_view, BoxArea>;
void BeginLayout(JsonWriter& json, std::string_view key, std::initializer_list<NamedArea> parts) {
  json.Key(key).BeginObject();
  for (const auto& [name, a] : parts) {
    json.Key(name).BeginArray().Number(a.Left).Number(a.Top).Number(a.Width).Number(a.Height);
    json.EndArray();
  }
}

void WriteLayouts(JsonWriter& json) {
  const AboutLayout& about = kAboutLayout;
  const LowTimesLayout& low = kLowTimesLayout;
  const DeckLayout& deck = kDeckLayout;
  json.Key("layouts").BeginObject();
  BeginLayout(json, "about",
              {{"box", about.Box},
               {"panel", about.Panel},
               {"panelInside", about.PanelInside},
               {"icon", about.Icon},
               {"productName", about.ProductName},
               {"version", about.Version},
               {"makers", about.Makers},
               {"comments", about.Comments},
               {"ok", about.Ok}});
  json.EndObject();
  BeginLayout(json, "lowTimes", {{"box", low.Box}, {"lines", low.Lines}, {"close", low.Close}});
  WriteColour(json, "ground", low.Ground);
  WriteColour(json, "text", low.Text);
  json.EndObject();
  BeginLayout(json, "deck",
              {{"box", deck.Box},
               {"bevel", deck.Bevel},
               {"fileCaption", deck.FileCaption},
               {"fileName", deck.FileName},
               {"browse", deck.Browse},
               {"ok", deck.Ok},
               {"cancel", deck.Cancel}});
  json.EndObject().EndObject();
}

// Leaves the object open so that a menu bar entry can add its items to it; the caller must end it.
void WriteItem(JsonWriter& json, const MenuItem& item) {
  json.BeginObject().Key("name").String(item.Name).Key("caption").String(item.Caption);
  json.Key("command");
  // An item without a command still gets the key, with null. A command goes out as its number in
  // the enum, so reordering the enum changes what the page has to send back.
  if (item.Id) {
    json.Number(static_cast<int>(*item.Id));
  } else {
    json.Null();
  }
  json.Key("hint").String(item.Hint).Key("shortcut").String(item.Shortcut);
  json.Key("checkable").Bool(item.Checkable);
}

// Takes any range whose elements convert to string_view, so both cheat lists can share it whatever
// their container type.
template <typename Texts>
void WriteStrings(JsonWriter& json, const Texts& texts) {
  json.BeginArray();
  for (const std::string_view text : texts) json.String(text);
  json.EndArray();
}

// The names are part of what the page reads, so they stay fixed even if an enumerator is renamed.
// There is no default case, which lets a compiler point out a kind added without a name; a value
// outside the enum gives an empty text.
std::string_view KindName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Message:
      return "Message";
    case BoxKind::Confirm:
      return "Confirm";
    case BoxKind::NameInput:
      return "NameInput";
    case BoxKind::Error:
      return "Error";
    case BoxKind::LowTimesWindow:
      return "LowTimesWindow";
    case BoxKind::About:
      return "About";
    case BoxKind::DeckBack:
      return "DeckBack";
    case BoxKind::Help:
      return "Help";
  }
  return "";
}

std::string_view IconName(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Question:
      return "Question";
    case BoxIcon::Information:
      return "Information";
    case BoxIcon::Error:
      return "Error";
    // None shares the return below the switch, so a value outside the enum also reads as "None".
    case BoxIcon::None:
      break;
  }
  return "None";
}

void WriteBox(JsonWriter& json, const Session& session, const Box& box) {
  json.BeginObject().Key("kind").String(KindName(box.Kind));
  json.Key("caption").String(box.Caption).Key("text").String(box.Text);
  json.Key("defaultText").String(box.DefaultText).Key("icon").String(IconName(box.Icon));
  json.Key("serial").Number(box.Serial);
  // The low times come from the session as it is now, not from the box, and the key is left out
  // for the other kinds.
  if (box.Kind == BoxKind::LowTimesWindow) {
    json.Key("lines").BeginArray();
    for (const std::string& line : session.LowTimesLines()) json.String(line);
    json.EndArray();
  }
  json.EndObject();
}

// R G B A bytes, the ground transparent.
void WriteIcon(JsonWriter& json, const Bitmap& icon) {
  json.BeginObject().Key("width").Number(icon.Width()).Key("height").Number(icon.Height());
  json.Key("rgba").BeginArray();
  for (int y = 0; y < icon.Height(); ++y) {
    for (int x = 0; x < icon.Width(); ++x) {
      const Rgb c = icon.Pixel(x, y);
      // Alpha is decided by colour alone, so a pixel inside the drawing that has the ground's
      // colour turns transparent too. Each pixel gives four numbers in row order, so a 2 by 2 icon
      // gives 16.
      json.Number(c.r).Number(c.g).Number(c.b).Number(c == kIconGround ? 0 : 255);
    }
  }
  json.EndArray().EndObject();
}

}  // namespace

std::string DescriptionJson(const Art& art) {
  JsonWriter json;
  json.BeginObject().Key("menuBar").BeginArray();
  for (const MenuBarEntry& entry : kMenuBar) {
    WriteItem(json, entry.Title);
    json.Key("items").BeginArray();
    for (const MenuItem& item : entry.Items) {
      WriteItem(json, item);
      json.EndObject();
    }
    json.EndArray().EndObject();
  }
  json.EndArray();

  const std::pair<std::string_view, std::string_view> texts[] = {
      {"anotherTabPlays", kAnotherTabPlays},
      {"applicationTitle", kApplicationTitle},
      {"windowCaption", kWindowCaption},
      {"dealCaption", kDealCaption},
      {"hintCaption", kHintCaption},
      {"dealHint", kDealHint},
      {"pauseHint", kPauseHint},
      {"add1", kAdd1Caption},
      {"remove1", kRemove1Caption},
      {"ok", kOkCaption},
      {"cancel", kCancelCaption},
      {"aboutCaption", kAboutCaption},
      {"aboutHint", kAboutHint},
      {"productName", kProductName},
      {"versionPrefix", kVersionPrefix},
      {"version", kVersion},
      {"makers", kMakers},
      {"comments", kComments},
      {"lowTimesClose", kLowTimesClose},
      {"deckFileLabel", kDeckFileLabel},
      {"deckCancel", kDeckCancel},
      {"deckBrowse", kDeckBrowse},
      {"bitmapFilesPattern", kBitmapFilesPattern},
      {"tableName", kTableName},
      {"carriedName", kCarriedName},
      {"pauseDescription", kPauseDescription},
      {"clockDescription", kClockDescription},
      {"label1Description", kLabel1Description},
      {"suitListName", kSuitListName},
      {"suitListDescription", kSuitListDescription},
      {"rankListName", kRankListName},
      {"rankListDescription", kRankListDescription},
      {"popupName", kPopupName},
      {"closeButtonName", kCloseButtonName},
      {"lowTimesListName", kLowTimesListName},
      {"lowTimesListDescription", kLowTimesListDescription},
      {"storageRefused", kStorageRefused},
  };
  json.Key("texts").BeginObject();
  for (const auto& [key, text] : texts) json.Key(key).String(text);
  json.EndObject();

  json.Key("cheatLists").BeginArray();
  WriteStrings(json, CheatList1Items);
  WriteStrings(json, CheatList2Items);
  json.EndArray();
  json.Key("cheatItemHeight").Number(CheatItemHeight);
  json.Key("faceHeight").Number(kFaceHeight);
  json.Key("initialClient").BeginArray().Number(geometry::InitialClientWidth);
  json.Number(geometry::InitialClientHeight).EndArray();
  json.Key("maxInputLength").Number(kMaxInputLength);
  json.Key("maxPictureBytes").Number(kMaxBitmapFileBytes);
  json.Key("cursor").BeginObject().Key("ring").Number(kCursorRing);
  WriteColour(json, "colour", kCursorColour);
  json.EndObject();
  WriteColour(json, "tableColour", clGreen);
  WriteLayouts(json);
  json.Key("files").BeginObject().Key("settings").String(kSettingsFileName);
  json.Key("cardBack").String(kCardFaceFileName).EndObject();
  json.Key("icons").BeginObject().Key("window");
  WriteIcon(json, art.WindowIcon);
  json.Key("about");
  WriteIcon(json, art.AboutIcon);
  json.EndObject().EndObject();
  return json.Take();
}

std::string TextsJson(const Session& session, const SessionView& view, const ViewNews& news) {
  JsonWriter json;
  json.BeginObject().Key("pause").String(view.PauseButtonCaption);
  json.Key("captions").BeginArray();
  for (const ItemState& item : view.Items) json.String(item.Caption);
  json.EndArray();
  json.Key("clock").String(ClockCaption(view.ClockTime));
  json.Key("label1").String(view.Label1Text);
  if (news.Description) {
    json.Key("description").BeginObject().Key("table").String(view.TableDescription);
    json.Key("carried").String(view.CarriedDescription).Key("places").BeginArray();
    for (const PlaceView& place : view.Places) {
      json.BeginObject().Key("name").String(place.Name).Key("rect");
      WriteRect(json, place.Bounds);
      json.EndObject();
    }
    json.EndArray().EndObject();
  }
  if (news.Announcement) json.Key("announcement").String(view.Announcement);
  json.Key("notices").BeginArray();
  for (const std::string& notice : view.Notices) json.String(notice);
  json.EndArray();
  json.Key("box");
  if (view.PendingBox) {
    WriteBox(json, session, *view.PendingBox);
  } else {
    json.Null();
  }
  json.Key("written").BeginArray();
  for (const WrittenFile& file : news.Written) {
    json.BeginObject().Key("name").String(file.Name).Key("bytes").BeginArray();
    for (const std::uint8_t byte : *file.Bytes) json.Number(byte);
    json.EndArray().EndObject();
  }
  json.EndArray();
  json.Key("deckBackFile").String(session.DeckBackFile);
  json.EndObject();
  return json.Take();
}

}  // namespace tarvine::web
