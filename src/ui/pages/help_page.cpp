// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "clickable_label.h"
#include "fonts.h"
#include "place.h"

namespace parlavo {

namespace {

// Every topic button in one place: what it says, where it stands and what it opens.
struct HelpButton {
  // The object name given to the button.
  const char* name;
  const char* caption;
  // An index into kColumnX and kColumnW; it must be 0, 1 or 2.
  int column;
  // The row's top; Build places the button 4 pixels lower.
  int y;
  bool bold;
  // The number topicRequested sends; two buttons may send the same one.
  int context;
};
constexpr HelpButton kHelpButtons[] = {
    {"bnHelpIndex", "INDEX", 0, 59, true, 9999},
    {"bnHelpOptions", "Setting Program Options", 1, 59, true, 13},
    {"bnHelpMainScreen", "Main Screen", 2, 59, false, 4},
    {"bnHelpWelcome", "Welcome", 0, 91, false, 1},
    {"bnHelpCountry", "Setting Country Option", 1, 91, false, 13},
    {"bnHelpTester", "Verb Tester", 2, 91, false, 5},
    {"bnHelpIntroduction", "Introduction", 0, 123, false, 2},
    {"bnHelpFeatures", "Show Program Features", 1, 123, false, 3},
    {"bnHelpVerbList", "Verb List", 2, 123, false, 6},
    {"bnHelpStartSingle", "Getting Started", 0, 176, true, 10},
    {"bnHelpSingleTests", "Single Verb Tests", 1, 176, false, 7},
    {"bnHelpStartList", "Getting Started", 0, 232, true, 11},
    {"bnHelpTestList", "List of tests included", 1, 232, false, 8},
    {"bnHelpStartSaving", "Getting Started", 0, 288, true, 12},
    {"bnHelpSavingTests", "Saving/Loading Tests", 1, 288, false, 14},
    {"bnHelpReviewing", "Reviewing", 2, 288, false, 18},
};
// Left edges and widths of the three button columns; for example, column 1 puts "Setting Program
// Options" at x 292, 145 wide, at y 63.
constexpr int kColumnX[3] = {168, 292, 448};
constexpr int kColumnW[3] = {113, 145, 89};

}  // namespace

HelpPage::HelpPage(QWidget* parent) : LazyPage(parent) {}

void HelpPage::Build(QWidget* page) {
  for (const HelpButton& b : kHelpButtons) {
    QPushButton* button = Place<QPushButton>(page, b.name, kColumnX[b.column], b.y + 4, kColumnW[b.column], 25);
    button->setText(b.caption);
    if (b.bold) button->setFont(PixelFont("MS Sans Serif", 11, true));
    // The context is copied into the lambda, so each button emits its own number however long the
    // table lives.
    connect(button, &QPushButton::clicked, this, [this, context = b.context] { emit topicRequested(context); });
  }
  const struct {
    const char* name;
    const char* caption;
    // Each title's top matches the y of its row of buttons, except "General Help", which sits
    // beside the three rows above.
    int y;
  } groups[] = {{"lbHelpGeneral", "General Help", 88},
                {"lbHelpBeginners", "Beginners", 176},
                {"lbHelpIntermediate", "Intermediate", 232},
                {"lbHelpAdvanced", "Advanced", 288}};
  for (const auto& group : groups) {
    auto* title = Place<QLabel>(page, group.name, 16, group.y, 148, 32);
    title->setText(group.caption);
    title->setFont(PixelFont("Arial Narrow", 27));
  }
  // Numbers the rules HelpRule1 to HelpRule4, in the order of the y values.
  int rule = 0;
  for (int y : {163, 219, 275, 331}) {
    auto* line = Place<QFrame>(page, QString("HelpRule%1").arg(++rule).toLatin1().constData(), 16, y, 521, 2);
    // Without autoFillBackground the frame would not paint its Window colour, and the 2-pixel rule
    // would not show as a silver line.
    line->setAutoFillBackground(true);
    QPalette silver = line->palette();
    silver.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    line->setPalette(silver);
  }
  // Parlavo has no web site of its own: the link opens the licence that makes it free.
  auto* Label7 = Place<ClickableLabel>(page, "Label7", 192, 344, 300, 26);
  Label7->setText("Free software: GNU GPL 3 or later");
  QFont link = PixelFont("Arial Narrow", 20);
  link.setUnderline(true);
  Label7->setFont(link);
  SetTextColour(Label7, QColor(0x1d, 0x3f, 0x7a));
  // The click is passed on unchanged; what opens the licence is left to whoever hears
  // webPageRequested.
  connect(Label7, &ClickableLabel::clicked, this, &HelpPage::webPageRequested);
}

}  // namespace parlavo
