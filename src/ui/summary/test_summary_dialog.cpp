// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_summary_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "figure_text.h"
#include "text_codec.h"

namespace parlavo {

namespace {

// Plain text, so a caption is never read as rich text; the bold font is copied from the label's
// own font, so its family and size stay as inherited.
QLabel* BoldLabel(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The missed forms in columns, as wide as their longest text so nothing scrolls
// sideways, and as tall as their rows up to a dozen.
QTableWidget* MissedTable(const std::vector<MissedForm>& missed, QWidget* parent) {
  // One row per missed form, three columns: the form asked, the right form and the best score.
  auto* table = new QTableWidget(static_cast<int>(missed.size()), 3, parent);
  table->setObjectName(QStringLiteral("lbMissedForms"));
  table->setHorizontalHeaderLabels({QStringLiteral("Asked"), QStringLiteral("Right form"), QStringLiteral("Best score")});
  table->verticalHeader()->hide();
  table->setFocusPolicy(Qt::NoFocus);  // Enter and Escape stay with the buttons
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setShowGrid(false);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (std::size_t i = 0; i < missed.size(); ++i) {
    // An entry without an item leaves its row blank instead of removing it, since the row count
    // was already set to the full size of `missed`.
    if (!missed[i].item) continue;
    const int row = static_cast<int>(i);
    table->setItem(row, 0, new QTableWidgetItem(ToQString(RowText(*missed[i].item))));
    table->setItem(row, 1, new QTableWidgetItem(ToQString(std::string(missed[i].item->Form()))));
    auto* score = new QTableWidgetItem(QString::number(missed[i].bestScore));
    score->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, 2, score);
  }
  // Columns are first fitted to their text, then each is widened by 12 pixels; the width adds up
  // those widths and both frame edges. Because the horizontal scroll bar is off, this sum is what
  // keeps every text fully visible.
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  int width = 2 * table->frameWidth();
  for (int c = 0; c < table->columnCount(); ++c) {
    table->setColumnWidth(c, table->columnWidth(c) + 12);
    width += table->columnWidth(c);
  }
  // The height counts the header, both frame edges and at most the first 12 rows. With 20 missed
  // forms, `shown` is 12, eight rows are reached by scrolling, and the scroll bar's width is added
  // below.
  const int shown = std::min(table->rowCount(), 12);
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int r = 0; r < shown; ++r) height += table->rowHeight(r);
  // A scroll bar appears only past a dozen rows; leave room for it then.
  if (table->rowCount() > shown) width += table->verticalScrollBar()->sizeHint().width();
  table->setFixedSize(width, height);
  return table;
}

}  // namespace

// The dialog is built top to bottom: the figures, the missed title and table, the optional due
// line, then one row of buttons.
TestSummaryDialog::TestSummaryDialog(const TestSummary& summary, std::size_t dueForReview, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("dlgTestSummary"));
  setWindowTitle(QStringLiteral("Test done"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* layout = new QVBoxLayout(this);
  // With SetFixedSize the dialog takes the layout's size hint and cannot be resized, so it grows
  // or shrinks with the missed table.
  layout->setSizeConstraint(QLayout::SetFixedSize);  // as large as its content, no more
  QStringList figures;
  // Each summary line is converted from Windows-1252 and the lines are joined with newlines into a
  // single label.
  for (const std::string& line : SummaryLines(summary)) figures << ToQString(line);
  auto* lbSummaryFigures = new QLabel(figures.join(QLatin1Char('\n')), this);
  lbSummaryFigures->setObjectName(QStringLiteral("lbSummaryFigures"));
  lbSummaryFigures->setTextFormat(Qt::PlainText);
  layout->addWidget(lbSummaryFigures);

  const bool anyMissed = !summary.missed.empty();
  // With three missed forms the title reads "Missed (3):"; with none there is no table, only the
  // sentence.
  layout->addWidget(BoldLabel(anyMissed ? QStringLiteral("Missed (%1):").arg(summary.missed.size())
                                        : QStringLiteral("Nothing missed: every form right."),
                              "lbMissedTitle", this));
  if (anyMissed) layout->addWidget(MissedTable(summary.missed, this));

  // The due line appears only when something is due; one form gives "form", any other count gives
  // "forms".
  if (dueForReview > 0) {
    const std::string due =
        CountText(static_cast<std::int64_t>(dueForReview)) + (dueForReview == 1 ? " form" : " forms") + " due for review";
    layout->addWidget(BoldLabel(ToQString(due), "lbDueForReview", this));
  }

  auto* buttons = new QHBoxLayout;
  // Each button has auto-default turned off, so a button that merely has focus does not become the
  // Enter target. Every click goes through Choose with the choice fixed for that button, and
  // buttons are added in their order of creation.
  auto button = [this, buttons](const char* name, const char* caption, SummaryChoice choice) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
    buttons->addWidget(b);
    return b;
  };
  QPushButton* practise = button("bnPractiseMissed", "Practise the missed ones", SummaryChoice::kPractiseMissed);
  button("bnRepeatTest", "Repeat this test", SummaryChoice::kRepeatTest);
  // The review button exists only when forms are due, just as its line above does.
  if (dueForReview > 0) button("bnReviewDue", "Review - due today", SummaryChoice::kReviewDue);
  QPushButton* close = button("bnCloseSummary", "Close", SummaryChoice::kClose);
  // With nothing missed there is nothing to practise, so the button stays visible but disabled.
  practise->setEnabled(anyMissed);
  // Enter takes the default button: the missed ones when there are any, else Close.
  (anyMissed ? practise : close)->setDefault(true);
  (anyMissed ? practise : close)->setFocus();
  layout->addLayout(buttons);

  // Escape, the window's close button and Close all end as "Close".
  connect(this, &QDialog::rejected, this, [this] { Choose(SummaryChoice::kClose); });
}

void TestSummaryDialog::Choose(SummaryChoice choice) {
  // The guard matters: done(Rejected) emits `rejected`, which calls Choose(kClose) again. Without
  // the guard, clicking Close would emit `chosen` twice.
  if (chose_) return;
  chose_ = true;
  // The choice is emitted before the dialog ends, so a receiver sees it while the dialog is still
  // open.
  emit chosen(choice);
  // Escape and the title bar's close have hidden the dialog already.
  if (isVisible()) done(choice == SummaryChoice::kClose ? Rejected : Accepted);
}

}  // namespace parlavo
