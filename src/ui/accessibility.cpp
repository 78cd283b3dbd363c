// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

#include "core/rules/card_names.h"
#include "ui/cards/cheat_list.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/cardshs.h"

namespace tarvine::ui {
namespace {

QString RunWords(const Game& game, CardRef bottom, CardRef top) {
  if (bottom == top) return CardWords(game.Card(bottom));
  return CardWords(game.Card(bottom)) + QStringLiteral(" up to ") + CardWords(game.Card(top));
}

QString CardsWords(int count) {
  return count == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(count);
}

QString PlaceWords(const Game& game, int col, int row) {
  const TPile& pile = game.Pile(col, row);
  if (!pile.Outlined) return col == 2 ? QStringLiteral("the buttons") : QString();
  if (!pile.IsStack) {
    if (pile.Empty) return QStringLiteral("empty pile");
    return QStringLiteral("pile ") + RunWords(game, pile.BottomCard, pile.TopCard);
  }
  if (pile.Empty) return QStringLiteral("used-up stack");
  const QString size = QStringLiteral("stack of ") + CardsWords(7 - pile.StackIndex);
  if (!pile.FaceUp) return size + QStringLiteral(", face down");
  return size + QStringLiteral(" showing ") +
         CardWords(game.Card(pile.StackCards[pile.StackIndex]));
}

void SetDescription(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace

QString CardWords(const TCard& card) {
  const std::string_view rank = RankNames[card.Rank - 1u];
  const std::string_view suit = SuitNames[card.Suit - 1u];
  return QStringLiteral("%1 of %2")
      .arg(QLatin1String(rank.data(), static_cast<qsizetype>(rank.size())),
           QLatin1String(suit.data(), static_cast<qsizetype>(suit.size())));
}

QString TableDescription(const Game& game) {
  QStringList parts;
  for (int row = 1; row <= 4; ++row) {
    QStringList places;
    for (int col = 1; col <= 4; ++col) {
      const QString place = PlaceWords(game, col, row);
      if (!place.isEmpty()) places << place;
    }
    parts << QStringLiteral("Row %1: %2").arg(row).arg(places.join(QStringLiteral("; ")));
  }
  QStringList reserve;
  for (int i = 1; i <= game.ReserveCount; ++i) reserve << CardWords(game.Card(game.Deck[i]));
  parts << (reserve.isEmpty()
                ? QStringLiteral("Reserve empty")
                : QStringLiteral("Reserve of %1: %2")
                      .arg(CardsWords(game.ReserveCount), reserve.join(QStringLiteral(", "))));
  parts << QStringLiteral("Suits completed: %1").arg(game.CompletedSuits);
  if (game.Window.TempPicVisible) {
    parts << QStringLiteral("Carrying ") + RunWords(game, game.MoveBottom, game.MoveTop);
  }
  return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void DescribeMainWindow(TForm1& form) {
  form.Base->setAccessibleName(QStringLiteral("Card table"));
  form.TempPic->setAccessibleName(QStringLiteral("Carried cards"));
  form.DealButton->setAccessibleDescription(QStringLiteral("Deal a new game"));
  form.PauseButton->setAccessibleDescription(QStringLiteral("Pause or resume the game"));
  form.Panel1->setAccessibleDescription(QStringLiteral("Game clock"));
  form.Label1->setAccessibleDescription(QStringLiteral("Time to beat, or the hint"));
  form.CheatList1->setAccessibleName(QStringLiteral("Cheat: suit or clock"));
  form.CheatList1->setAccessibleDescription(
      QStringLiteral("A suit opens the ranks; the clock items move the clock; or win the game"));
  form.CheatList2->setAccessibleName(QStringLiteral("Cheat: rank"));
  form.CheatList2->setAccessibleDescription(QStringLiteral("The rank of the card to put there"));
  form.PopupMenu1->setAccessibleName(QStringLiteral("Cheat: reserve"));
  UpdateTableDescription(form);
}

void UpdateTableDescription(TForm1& form) {
  const Game& game = form.game;
  SetDescription(form.Base, TableDescription(game));
  SetDescription(form.TempPic, game.Window.TempPicVisible
                                   ? RunWords(game, game.MoveBottom, game.MoveTop)
                                   : QString());
}

void DescribeLowTimesWindow(TForm2& form) {
  form.Memo1->setAccessibleName(QStringLiteral("Low times"));
  form.Memo1->setAccessibleDescription(
      QStringLiteral("The ten lowest winning times and who won them"));
}

}  // namespace tarvine::ui
