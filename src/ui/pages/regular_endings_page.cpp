// SPDX-License-Identifier: GPL-3.0-or-later
#include "regular_endings_page.h"

#include <QTextEdit>

#include "conjugation_view.h"
#include "fonts.h"
#include "place.h"

namespace parlavo {

// Unlike the lazy pages, the text box is made at once and only its contents wait for WriteTables.
RegularEndingsPage::RegularEndingsPage(QWidget* parent) : QWidget(parent) {
  PLACE(reConjugations, QTextEdit, this, 0, 40, 554, 338);
  reConjugations->setReadOnly(true);
  reConjugations->setFont(PixelFont("Tahoma", 16));
  reConjugations->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void RegularEndingsPage::WriteTables() {
  if (written_) return;
  // Set before writing, so only the first call fills reConjugations and every later call returns
  // at once.
  written_ = true;
  BuildRegularTable(reConjugations);
}

}  // namespace parlavo
