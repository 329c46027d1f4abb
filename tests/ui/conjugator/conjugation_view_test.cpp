// SPDX-License-Identifier: GPL-3.0-or-later
// The conjugator and the regular endings table: text, paragraph and character
// formats of the lines written into the rich-text boxes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QtTest>

#include "conjugation_view.h"
#include "explanation_label.h"
#include "rich_text_writer.h"
#include "verb_maker.h"

using namespace parlavo;

namespace {

// Teal as red 0, green 128, blue 128: the colour the tests expect on the title, the tense
// headings, the regular table's column line, and on irregular lines whose line above is teal.
const QColor kTeal(0, 128, 128);

// One paragraph of a rich-text box, captured once so each check can read texts and formats without
// walking the document again.
struct Line {
  QString text;
  // Paragraph format: alignment, indents and tab stops, plus the point-valued custom properties
  // the writer stores on it.
  QTextBlockFormat block;
  // The block's own character format as QTextBlock::charFormat gives it, not the format of each
  // fragment inside the line.
  QTextCharFormat chars;
  // True when the paragraph belongs to a QTextList, which is how the forms get their bullets.
  bool bullet;
};

// Walks the blocks from first to last, one Line each, so vector indexes equal the numbers
// findBlockByNumber takes; a box holding only an empty paragraph still gives one Line with empty
// text.
std::vector<Line> LinesOf(const QTextEdit& box) {
  std::vector<Line> lines;
  for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
    lines.push_back({b.text(), b.blockFormat(), b.charFormat(), b.textList() != nullptr});
  return lines;
}

// The lines after the heading `tense`, up to the next empty line.
std::vector<Line> BlockAfter(const std::vector<Line>& lines, const QString& tense, int skip = 0) {
  std::vector<Line> block;
  // Only the first paragraph whose text equals tense exactly counts, so "Perfect" never picks
  // "Subjunctive - Perfect" or "Pluperfect"; with no such heading, or with the heading as the last
  // line, the result is empty.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text != tense) continue;
    // skip drops lines right after the heading, such as the regular table's "\tAR\tER\tIR" column
    // line with skip 1; collecting stops at the first empty paragraph, which ends each tense
    // block.
    for (std::size_t j = i + 1 + skip; j < lines.size() && !lines[j].text.isEmpty(); ++j) block.push_back(lines[j]);
    break;
  }
  return block;
}

// Texts only, in order, so a whole block can be compared with a QStringList literal.
QStringList TextsOf(const std::vector<Line>& lines) {
  QStringList texts;
  for (const Line& l : lines) texts << l.text;
  return texts;
}

// Where character `index` of paragraph `block` is drawn, from the box's left edge.
qreal XOf(const QTextEdit& box, int block, int index) {
  QTextDocument* doc = box.document();
  // Block rectangles and line layouts are only filled once layout has run; asking for the document
  // size forces it, otherwise lineForTextPosition could return an invalid line.
  doc->documentLayout()->documentSize();  // lays out the whole document
  const QTextBlock b = doc->findBlockByNumber(block);
  const QRectF where = doc->documentLayout()->blockBoundingRect(b);
  const QTextLine line = b.layout()->lineForTextPosition(index);
  // -1000 when no laid-out line holds the index, far enough off that any comparison with a real
  // position fails.
  return line.isValid() ? where.x() + line.cursorToX(index) : -1000;
}

// The point size the writer is expected to derive from a pixel height, using the box's vertical
// logical dpi, so checks hold on any screen; at 96 dpi, 19 px gives 14 pt.
int Points(const QTextEdit& box, int pixels) { return PixelsToPoints(pixels, box.logicalDpiY()); }
// The other way round, for layout checks: points to whole pixels with the horizontal dpi; at 96
// dpi, 10 pt is 13.33 and rounds to 13 px, and 150 pt is exactly 200 px.
qreal LayoutPixels(const QTextEdit& box, int points) { return std::lround(points * box.logicalDpiX() / 72.0); }

// "ser" with its Present from the data file and one irregular Imperfect form
// (Yo), so the Imperfect mixes irregular and regular lines; and plain "hablar".
VerbList SmallList() {
  VerbList list;
  TVerbMaker maker;
  FormTable ser = EmptyFormTable();
  // Six forms that the Present block fans out to eleven lines: soy for Yo, eres for Tú, es for Él,
  // Ella and Usted, somos for Nosotros, son for Ellos, Ellas and Ustedes, sois for Vosotros; the
  // Vos line "sos" is not taken from this row.
  ser[1 + 2] = {"soy", "eres", "es", "somos", "son", "sois"};
  // Only entries 0 and 2 of this row are set; the Imperfect then shows "era" as irregular on Yo
  // and Él, while Tú is written as a plain regular line.
  ser[2 + 2][0] = "era";
  ser[2 + 2][2] = "era";
  // Built in this order into one list; the lookup tests find each of the three verbs by name.
  maker.BuildVerbItems("hablar", "to speak", EmptyFormTable(), list);
  maker.BuildVerbItems("ser", "to be", ser, list);
  maker.BuildVerbItems("re\xEDr", "to laugh", EmptyFormTable(), list);
  return list;
}

// The conjugator's controls over the small list, with "hablar" and "ser" in the
// drop-down list; one window holds them so that focus and clicks work.
struct Conjugator {
  // The body runs after every member below is built, so the controller already exists when the
  // combo becomes editable and gets its two items; the first item added, "hablar", becomes the
  // current text.
  Conjugator() {
    combo->setEditable(true);
    combo->addItems({"hablar", "ser"});
  }
  // Declared first, so it exists before the controller that is given it and is destroyed last.
  const VerbList list = SmallList();
  // Parent of the three widgets; members are destroyed in reverse order, so the controller goes
  // before the window deletes the widgets it was given.
  QWidget window;
  QComboBox* combo = new QComboBox(&window);
  QPushButton* go = new QPushButton(&window);
  QTextEdit* box = new QTextEdit(&window);
  // Built last, after the widgets and the list it is handed.
  ConjugatorController controller{combo, go, box, list};
};

}  // namespace

// QTest runs each private slot as one test; a slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class ConjugationViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Where Tahoma is not installed Qt draws Liberation Sans instead, so layout checks behave alike
  // on any machine; the character format still names Tahoma, as the title check expects.
  void initTestCase() { QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")); }

  // Forms no test asks are still listed, marked, and only they are.
  void unusedFormsAreMarkedRare() {
    VerbList list;
    TVerbMaker maker;
    // A verb with an empty table, so no tense has forms from the data file.
    maker.BuildVerbItems("soler", "to usually do", EmptyFormTable(), list);
    QTextEdit box;
    ShowConjugations(&box, list, "soler");
    const auto lines = LinesOf(box);
    const QStringList future = TextsOf(BlockAfter(lines, "Future"));
    // Eleven Future lines, each one marked.
    QCOMPARE(future.size(), 11);
    QCOMPARE(future[0], QStringLiteral("Yo\tsoleré (rare)"));
    QCOMPARE(future.filter(" (rare)").size(), 11);
    QCOMPARE(TextsOf(BlockAfter(lines, "Imperative")).filter(" (rare)").size(), 9);
    QCOMPARE(TextsOf(BlockAfter(lines, "Conditional")).filter(" (rare)").size(), 11);
    // Counts marked lines over the whole document, title and headings included: 11 Future + 11
    // Conditional + 9 Imperative = 31, so no other tense carries the mark.
    int rare = 0;
    for (const Line& l : lines) rare += l.text.endsWith(" (rare)");
    QCOMPARE(rare, 11 + 11 + 9);
  }

  void serListsEveryTenseInDisplayOrder() {
    QTextEdit box;
    ShowConjugations(&box, SmallList(), "ser");
    const auto lines = LinesOf(box);

    // The fixed opening: the title with the verb upper-cased, an empty line, "VERB : meaning", and
    // a line of patterns to learn.
    QCOMPARE(lines[0].text, QStringLiteral("Verb Conjugations for : SER"));
    QCOMPARE(lines[1].text, QString());
    QCOMPARE(lines[2].text, QStringLiteral("SER : to be"));
    QCOMPARE(lines[3].text, QStringLiteral("ser: by heart: soy, eres, sos, es..."));

    QCOMPARE(TextsOf(BlockAfter(lines, "Present")),
             QStringList({"Yo\tsoy\t(Irregular)", "Tú\teres\t(Irregular)", "Vos\tsos\t(Irregular)",
                          "Él\tes\t(Irregular)", "Ella\tes\t(Irregular)", "Usted\tes\t(Irregular)",
                          "Nosotros\tsomos\t(Irregular)", "Vosotros\tsois\t(Irregular)", "Ellos\tson\t(Irregular)",
                          "Ellas\tson\t(Irregular)", "Ustedes\tson\t(Irregular)"}));

    // Headings follow the display order, each after two empty lines.
    QStringList headings;
    // Starting at 2 keeps i - 2 in range; a heading is any non-empty line right after two empty
    // ones, which leaves out the header and every form line.
    for (std::size_t i = 2; i < lines.size(); ++i)
      if (i >= 2 && lines[i - 1].text.isEmpty() && lines[i - 2].text.isEmpty() && !lines[i].text.isEmpty())
        headings << lines[i].text;
    QCOMPARE(headings,
             QStringList({"Present", "Simple Past", "Imperfect", "Perfect", "Pluperfect", "Future", "Future - Perfect",
                          "Conditional", "Conditional - Perfect", "Imperative", "Subjunctive - Present",
                          "Subjunctive - Imperfect", "Subjunctive - Perfect", "Subjunctive - Pluperfect", "Gerund"}));

    for (const QString& tense : headings) {
      // Imperative has 9 lines because it has no Yo or Nosotros line, as the next check shows;
      // Gerund has one line with an empty person before its tab.
      const int expected = tense == "Imperative" ? 9 : tense == "Gerund" ? 1 : 11;
      QCOMPARE(int(BlockAfter(lines, tense).size()), expected);
    }
    const auto imperative = TextsOf(BlockAfter(lines, "Imperative"));
    QVERIFY(imperative.filter(QRegularExpression("^(Yo|Nosotros)\t")).isEmpty());
    QCOMPARE(TextsOf(BlockAfter(lines, "Gerund")), QStringList({"\tsiendo"}));
    // The exact heading "Perfect" is the indicative one, whose Yo line uses the auxiliary "he".
    QCOMPARE(BlockAfter(lines, "Perfect").front().text, QStringLiteral("Yo\the sido"));
    // Title, empty, header, patterns, 15 x (two empty lines and a heading), 153 forms, a last empty line.
    QCOMPARE(int(lines.size()), 4 + 15 * 3 + 153 + 1);
    // 13 tenses of 11 lines, 9 Imperative lines and 1 Gerund line make the 153 forms, so the total
    // is 4 + 45 + 153 + 1 = 203, the block count the controller tests use for a found verb.
    QCOMPARE(lines.back().text, QString());
  }

  void linesCarryTheFormatsOfTheirSteps() {
    QTextEdit box;
    ShowConjugations(&box, SmallList(), "ser");
    const auto lines = LinesOf(box);

    // lines[0] is the title; alignment is masked so vertical flags do not disturb the comparison.
    const Line& title = lines[0];
    QCOMPARE(title.block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(title.chars.fontWeight() == QFont::Bold && title.chars.fontUnderline());
    QCOMPARE(title.chars.foreground().color(), kTeal);
    // A 19 px title, which is 14 pt at 96 dpi; Points converts with this box's dpi.
    QCOMPARE(title.chars.fontPointSize(), qreal(Points(box, 19)));
    // Compares the requested family list, not the font Qt resolves after substitution.
    QCOMPARE(title.chars.fontFamilies().toStringList(), QStringList{"Tahoma"});

    // The header keeps the title's centring and style: only colour and height change.
    const Line& header = lines[2];
    // Same centring, weight and underline as the title; only size, 14 px, and colour differ.
    QCOMPARE(header.block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(header.chars.fontWeight() == QFont::Bold && header.chars.fontUnderline());
    QCOMPARE(header.chars.fontPointSize(), qreal(Points(box, 14)));
    QVERIFY(!header.bullet);

    // Index 6 is the first heading: title, empty line, header, patterns, then the two empty lines
    // that precede every heading.
    const Line& heading = lines[6];
    QCOMPARE(heading.text, QStringLiteral("Present"));
    QCOMPARE(heading.block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // The indent is stored twice: in points as a custom property, and as textIndent in pixels for
    // the layout; 10 pt at 96 dpi is 13 px.
    QCOMPARE(heading.block.intProperty(RichTextWriter::kIndentPointsProperty), 10);
    QCOMPARE(heading.block.textIndent(), LayoutPixels(box, 10));
    QVERIFY(!heading.bullet);
    QVERIFY(heading.chars.fontWeight() == QFont::Bold && !heading.chars.fontUnderline());
    QCOMPARE(heading.chars.foreground().color(), kTeal);
    QCOMPARE(heading.chars.fontPointSize(), qreal(Points(box, 17)));

    // The first Present form, right after its heading.
    const Line& form = lines[7];
    QVERIFY(form.bullet);
    QCOMPARE(form.block.intProperty(RichTextWriter::kIndentPointsProperty), 20);
    // Tab stops in points; they count from the box's edge, as regularTableColumnsLineUp checks.
    QCOMPARE(form.block.property(RichTextWriter::kTabPointsProperty).toList(), QVariantList({150, 225, 300}));
    QCOMPARE(form.chars.fontPointSize(), qreal(Points(box, 11)));
    // All forms of one tense form one bullet list.
    QCOMPARE(box.document()->findBlockByNumber(7).textList(), box.document()->findBlockByNumber(17).textList());

    // Every form is bold; an irregular form keeps the colour of the line above it.
    const auto block = BlockAfter(lines, "Imperfect");
    // Yo follows the teal heading, so the irregular Yo line is teal.
    QCOMPARE(block[0].text, QStringLiteral("Yo\tera\t(Irregular)"));
    QCOMPARE(block[0].chars.foreground().color(), kTeal);
    QCOMPARE(block[1].text, QStringLiteral("Tú\tsías"));
    QCOMPARE(block[1].chars.foreground().color(), QColor(Qt::black));
    // The line above Él is the regular Vos line, which is black, so this irregular line is black
    // too.
    QCOMPARE(block[3].text, QStringLiteral("Él\tera\t(Irregular)"));
    QCOMPARE(block[3].chars.foreground().color(), QColor(Qt::black));
    for (const Line& l : block) QCOMPARE(l.chars.fontWeight(), int(QFont::Bold));
    // Every Present line of ser is irregular, so each takes teal from the line above, starting at
    // the heading.
    for (const Line& l : BlockAfter(lines, "Present")) QCOMPARE(l.chars.foreground().color(), kTeal);
  }

  // The irregular part of a form in colour, and why the form is what it is kept with
  // its line: shown under the forms when the caret is in the line, and over it.
  void formsAreExplained() {
    VerbList list;
    TVerbMaker maker;
    FormTable tener = EmptyFormTable();
    // The "ERROR" entries sit in the Nosotros and Vosotros slots; the Nosotros line checked below
    // comes out as plain "tenemos" with no irregular mark.
    tener[1 + 2] = {"tengo", "tienes", "tiene", "ERROR", "tienen", "ERROR"};
    maker.BuildVerbItems("tener", "to have", tener, list);
    QWidget window;
    auto* combo = new QComboBox(&window);
    auto* box = new QTextEdit(&window);
    auto* label = new ExplanationLabel(&window);
    // Go is created inline; the window owns it like the other widgets.
    ConjugatorController controller(combo, new QPushButton(&window), box, list);
    controller.ExplainFormsIn(label);
    ShowConjugations(box, list, "tener");
    const auto lines = LinesOf(*box);
    // lines[3], the patterns line, sums up tener's irregularities.
    QCOMPARE(lines[3].text, QStringLiteral("tener: g in yo, e>ie"));

    QTextBlock tengo = box->document()->begin();
    while (tengo.isValid() && tengo.text() != QStringLiteral("Yo\ttengo\t(Irregular)")) tengo = tengo.next();
    // Fails when no paragraph has that exact text.
    QVERIFY(tengo.isValid());
    const auto colourAt = [&](const QTextBlock& block, int index) {
      QTextCursor at(block);
      at.setPosition(block.position() + index + 1);  // the format of the character before the position
      return at.charFormat().foreground().color();
    };
    // In "Yo\ttengo\t(Irregular)" the g is at index 6, after Y, o, tab, t, e and n; only it is in
    // the irregular colour, not the n before or the o after.
    const int g = tengo.text().indexOf('g');
    QCOMPARE(colourAt(tengo, g), QColor(kIrregularPartColour));
    QVERIFY(colourAt(tengo, g - 1) != QColor(kIrregularPartColour));
    QVERIFY(colourAt(tengo, g + 1) != QColor(kIrregularPartColour));
    QCOMPARE(tengo.blockFormat().property(kExplanationText).toString(),
             QStringLiteral("tener » tengo: the yo form of the present takes a g."));
    // The HTML form of the explanation marks the same letter in its own span.
    QVERIFY(ExplanationHtmlAt(box, tengo.position()).contains(QStringLiteral(">g</span>")));
    // Six steps from Yo pass Tú, Vos, Él, Ella and Usted to reach Nosotros.
    const QTextBlock tenemos = tengo.next().next().next().next().next().next();
    QCOMPARE(tenemos.text(), QStringLiteral("Nosotros\ttenemos"));
    QCOMPARE(tenemos.blockFormat().property(kExplanationText).toString(),
             QStringLiteral("tenemos: regular, stem ten- and ending -emos."));
    // length() counts the block separator, so minus 1 checks exactly the visible characters; no
    // letter of a regular form is coloured.
    for (int i = 0; i < tenemos.length() - 1; ++i) QVERIFY(colourAt(tenemos, i) != QColor(kIrregularPartColour));

    // The caret in a form's line shows its explanation; on a heading the last one stays.
    QTextCursor caret(tengo);
    // Putting the caret in the tengo line fills the label and makes it visible.
    box->setTextCursor(caret);
    QCOMPARE(label->PlainText(), QStringLiteral("tener » tengo: the yo form of the present takes a g."));
    QVERIFY(label->isVisibleTo(&window));
    // Moving onto the heading, which has no explanation, must keep the last text rather than clear
    // it.
    box->setTextCursor(QTextCursor(tengo.previous()));
    QCOMPARE(tengo.previous().text(), QStringLiteral("Present"));
    QCOMPARE(label->PlainText(), QStringLiteral("tener » tengo: the yo form of the present takes a g."));
  }

  // The typed verb is found after trimming, in any case; it is shown as the data
  // spells it.
  void lookupIgnoresCaseAndBlanks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("found");
    // clang-format off
    QTest::newRow("capital letter") << "Hablar" << "Verb Conjugations for : HABLAR" << true;
    // Leading and trailing blanks are dropped before the lookup.
    QTest::newRow("blanks around") << " hablar " << "Verb Conjugations for : HABLAR" << true;
    QTest::newRow("all capitals, accent") << "REÍR" << "Verb Conjugations for : REíR" << true;
    // An unknown verb still gets a title with the typed text upper-cased, but nothing else.
    QTest::newRow("typing error") << "hablr" << "Verb Conjugations for : HABLR" << false;
    QTest::newRow("accent kept in upper case") << "reír" << "Verb Conjugations for : REíR" << true;
    QTest::newRow("exact") << "hablar" << "Verb Conjugations for : HABLAR" << true;
    // clang-format on
  }
  void lookupIgnoresCaseAndBlanks() {
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(bool, found);
    Conjugator c;
    // Sets the editable text directly, then clicks Go.
    c.combo->setEditText(typed);
    c.go->click();
    const auto lines = LinesOf(*c.box);
    QCOMPARE(lines[0].text, title);
    if (found) {
      // Found: the full 203 paragraphs, as for ser.
      QCOMPARE(int(lines.size()), 203);
      // title.mid(24) drops "Verb Conjugations for : ", which is 24 characters, leaving e.g.
      // "HABLAR", so the header must begin "HABLAR : ".
      QVERIFY(lines[2].text.startsWith(title.mid(24) + " : "));
    } else {
      // Not found: only the title and the empty line after it.
      QCOMPARE(int(lines.size()), 2);
      QCOMPARE(lines[1].text, QString());
    }
  }

  // Picking a verb from the drop-down list conjugates it; Go is not needed.
  void aVerbPickedFromTheListIsConjugated() {
    Conjugator c;
    // Shown and exposed so the popup can open and take key presses.
    c.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c.window));
    c.combo->showPopup();
    QAbstractItemView* view = c.combo->view();
    // Row 1 is "ser", the second item added by the Conjugator constructor.
    view->setCurrentIndex(view->model()->index(1, 0));
    // Return in the popup picks the current row; only the pick can have conjugated, as Go is never
    // clicked.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(c.box->document()->firstBlock().text(), QStringLiteral("Verb Conjugations for : SER"));
    QCOMPARE(c.box->document()->blockCount(), 203);
  }

  void goWithEmptyBoxKeepsOutputEnterGivesBareTitle() {
    Conjugator c;
    c.combo->setEditText("ser");
    // Return in the combo's own line edit conjugates "ser": 203 paragraphs.
    QTest::keyClick(c.combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(c.box->document()->blockCount(), 203);
    QCOMPARE(c.combo->count(), 2);  // Enter does not add the text to the list

    // With empty text, Go leaves the previous conjugation in place.
    c.combo->setEditText("");
    c.go->click();
    QCOMPARE(c.box->document()->blockCount(), 203);
    QCOMPARE(c.box->document()->firstBlock().text(), QStringLiteral("Verb Conjugations for : SER"));

    // Enter with the same empty text, unlike Go, writes a title with no verb and one empty line.
    QTest::keyClick(c.combo->lineEdit(), Qt::Key_Enter);  // the keypad's Enter too
    QCOMPARE(TextsOf(LinesOf(*c.box)), QStringList({"Verb Conjugations for : ", ""}));

    // Other keys do not conjugate.
    QVERIFY(!cbConjKeyDown(c.combo, c.box, c.list, Qt::Key_A));
  }

  // A verb typed after clicking into the box replaces the one shown instead of
  // being appended to it.
  void clickingIntoTheBoxSelectsItsText() {
    Conjugator c;
    // Focus starts on Go, so the click below brings focus into the line edit from another widget.
    c.go->setFocus();
    c.window.show();
    QApplication::setActiveWindow(&c.window);
    // Focus and the selection that follows a click only happen in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&c.window));
    QLineEdit* edit = c.combo->lineEdit();
    // Clicks near the left edge at mid-height, inside the edit.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    // QTRY_COMPARE retries while running the event loop, since the selection can arrive after the
    // click is handled.
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("hablar"));
    // With "hablar" selected, the typed keys replace it, so Return looks up exactly "ser".
    QTest::keyClicks(edit, "ser");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(c.box->document()->firstBlock().text(), QStringLiteral("Verb Conjugations for : SER"));
  }

  void verbListedTwiceShowsBothSetsAndOneGerund() {
    VerbList list;
    TVerbMaker maker;
    // Two entries named "ver" with different meanings; the second has an irregular Yo in the
    // Present.
    maker.BuildVerbItems("ver", "to see", EmptyFormTable(), list);
    FormTable irregular = EmptyFormTable();
    irregular[1 + 2][0] = "veo";
    maker.BuildVerbItems("ver", "to watch", irregular, list);
    QTextEdit box;
    ShowConjugations(&box, list, "ver");
    const auto lines = LinesOf(box);
    // The header takes the meaning of the first entry.
    QCOMPARE(lines[2].text, QStringLiteral("VER : to see"));
    const auto present = TextsOf(BlockAfter(lines, "Present"));
    // Both sets appear in list order, 11 lines each, so the second set's Yo is at index 11.
    QCOMPARE(present.size(), 22);
    QCOMPARE(present[0], QStringLiteral("Yo\tvo"));
    QCOMPARE(present[11], QStringLiteral("Yo\tveo\t(Irregular)"));
    // The Imperative is listed twice, 2 × 9 lines, while the Gerund appears once.
    QCOMPARE(int(BlockAfter(lines, "Imperative").size()), 18);
    QCOMPARE(TextsOf(BlockAfter(lines, "Gerund")), QStringList({"\tviendo"}));
  }

  void regularTableRows_data() {
    QTest::addColumn<QString>("tense");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // Each row starts with three blanks and the person, then the AR, ER and IR endings separated
    // by tabs.
    QTest::newRow("Present Yo") << "Present" << 0 << "   Yo\to\to\to";
    QTest::newRow("Present Vos") << "Present" << 2 << "   Vos\tás\tés\tís";
    // Compound tenses name the auxiliary in brackets after the person.
    QTest::newRow("Perfect Yo") << "Perfect" << 0 << "   Yo (he)\tado\tido\tido";
    QTest::newRow("Perfect Tú") << "Perfect" << 1 << "   Tú (has)\tado\tido\tido";
    QTest::newRow("Perfect Vos") << "Perfect" << 2 << "   Vos (has)\tado\tido\tido";
    QTest::newRow("Simple Past Vos") << "Simple Past" << 2 << "   Vos\taste\tiste\tiste";
    QTest::newRow("Future Nosotros") << "Future" << 6 << "   Nosotros\taremos\teremos\tiremos";
    QTest::newRow("Subj. Pluperfect Ustedes")
        << "Subjunctive - Pluperfect" << 10 << "   Ustedes (hubieran)\tado\tido\tido";
    // The table's Imperative has no Yo, so row 0 is Tú and Vosotros is row 5.
    QTest::newRow("Imperative Tú") << "Imperative" << 0 << "   Tú\ta\te\te";
    QTest::newRow("Imperative Vos") << "Imperative" << 1 << "   Vos\tá\té\tí";
    QTest::newRow("Imperative Vosotros") << "Imperative" << 5 << "   Vosotros\tad\ted\tid";
    QTest::newRow("Gerund") << "Gerund" << 0 << "   \tando\tiendo\tiendo";
  }
  void regularTableRows() {
    QFETCH(QString, tense);
    QFETCH(int, row);
    QFETCH(QString, text);
    QTextEdit box;
    BuildRegularTable(&box);
    const auto lines = LinesOf(box);
    // skip 1 steps over the "\tAR\tER\tIR" line that follows each heading.
    const auto block = BlockAfter(lines, tense, 1);
    // Keeps an out-of-range row a test failure instead of a read past the vector's end.
    QVERIFY(row < int(block.size()));
    QCOMPARE(block[row].text, text);
  }

  void regularTableLayoutAndFormats() {
    QTextEdit box;
    // Text already in the box must be gone afterwards.
    box.setPlainText("old text");
    BuildRegularTable(&box);
    const auto lines = LinesOf(box);
    // The title is centred and teal; lines[3] is the first heading, left-aligned.
    QCOMPARE(lines[0].text, QStringLiteral("Regular Verb Conjugations"));
    QCOMPARE(lines[0].block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(lines[0].chars.foreground().color(), kTeal);
    QCOMPARE(lines[3].text, QStringLiteral("Present"));
    QCOMPARE(lines[3].block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    int headings = 0;
    // Headings are recognised by the column line after them; i + 1 < size keeps lines[i + 1] in
    // range.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i + 1].text != QStringLiteral("\tAR\tER\tIR")) continue;
      ++headings;
      const Line& columns = lines[i + 1];
      QVERIFY(columns.chars.fontWeight() == QFont::Bold);
      QCOMPARE(columns.chars.foreground().color(), kTeal);
      // Three tab stops, one per ending column.
      QCOMPARE(columns.block.tabPositions().size(), 3);
      QVERIFY(!columns.bullet);
      const auto rows = BlockAfter(lines, lines[i].text, 1);
      // Same counts as in the conjugator: 9 for Imperative, 1 for Gerund, 11 otherwise.
      const int expected = lines[i].text == "Imperative" ? 9 : lines[i].text == "Gerund" ? 1 : 11;
      QCOMPARE(int(rows.size()), expected);
      for (const Line& r : rows) {
        QVERIFY(r.bullet);
        QCOMPARE(r.chars.fontWeight(), int(QFont::Bold));
        QCOMPARE(r.chars.foreground().color(), QColor(Qt::black));
        QCOMPARE(r.chars.fontPointSize(), qreal(Points(box, 11)));
        QCOMPARE(r.block.intProperty(RichTextWriter::kIndentPointsProperty), 20);
        // The three leading blanks come before the person in every row.
        QVERIFY(r.text.startsWith("   "));
      }
    }
    // 15 tenses, each with its own column line.
    QCOMPARE(headings, 15);
    QCOMPARE(lines.back().text, QString());
    QVERIFY(!lines.back().bullet);
    // The caret is left at the start, so the box shows the top.
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.toPlainText().contains("old text"));
  }

  // Tab stops count from the box's edge, so the column headings and the endings
  // line up although only the endings are indented and bulleted.
  void regularTableColumnsLineUp() {
    QTextEdit box;
    // The same size render() uses.
    box.resize(554, 341);
    BuildRegularTable(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto lines = LinesOf(box);
    int heading = -1;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text == QStringLiteral("\tAR\tER\tIR")) {
        heading = int(i);
        break;
      }
    // Fails when no column line was found.
    QVERIFY(heading > 0);
    const QString row = lines[heading + 1].text;  // "   Yo\to\to\to"
    // The document margin shifts every paragraph from the box's edge, so the expected stop
    // positions add it.
    const int margin = int(box.document()->documentMargin());
    const int stops[] = {150, 225, 300};
    int rowIndex = 0;
    for (int k = 0; k < 3; ++k) {
      rowIndex = row.indexOf('\t', rowIndex) + 1;
      const qreal headingX = XOf(box, heading, 1 + 3 * k);
      const qreal rowX = XOf(box, heading + 1, rowIndex);
      QVERIFY2(qAbs(headingX - rowX) <= 1, qPrintable(QString("column %1: %2 vs %3").arg(k).arg(headingX).arg(rowX)));
      QVERIFY2(qAbs(rowX - (LayoutPixels(box, stops[k]) + margin)) <= 1,
               qPrintable(QString("%1 vs stop %2").arg(rowX).arg(LayoutPixels(box, stops[k]) + margin)));
    }
  }

  void pixelsTurnIntoWholePoints_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("points");
    // Each expected value is pixels × 72 / dpi rounded to the nearest whole point: 19 × 72 / 96 =
    // 14.25 gives 14, 17 gives 12.75 and so 13, 11 gives 8.25 and so 8.
    QTest::newRow("19 px") << 19 << 96 << 14;
    QTest::newRow("17 px") << 17 << 96 << 13;
    // 14 × 72 / 96 is exactly 10.5, which rounds up to 11.
    QTest::newRow("14 px") << 14 << 96 << 11;
    QTest::newRow("11 px") << 11 << 96 << 8;
    QTest::newRow("half away from zero") << 2 << 96 << 2;  // 1.5 pt
    // 19 × 72 / 120 = 11.4 gives 11.
    QTest::newRow("120 dpi") << 19 << 120 << 11;
  }
  void pixelsTurnIntoWholePoints() {
    QFETCH(int, pixels);
    QFETCH(int, dpi);
    QFETCH(int, points);
    QCOMPARE(PixelsToPoints(pixels, dpi), points);
  }

  void stepsChangeOnlyTheAttributesTheyName() {
    QTextEdit box;
    RichTextWriter out(&box);
    out.Clear();
    // Italic and the font name are set before the header style, which must leave both in place.
    out.SetItalic(true);
    out.SetFontName("Arial");
    out.VerbHeaderStyle();  // colour and height only
    out.AddLine("a");
    out.SetStyle(false, true);  // a new style set drops bold and italic
    out.AddLine("b");
    const auto lines = LinesOf(box);
    // Line a: italic and Arial from the earlier steps, teal from the header style.
    QVERIFY(lines[0].chars.fontItalic());
    QCOMPARE(lines[0].chars.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(lines[0].chars.foreground().color(), kTeal);
    // Line b: italic dropped and underline taken from the new style, while colour and family,
    // which SetStyle does not set, carry over.
    QVERIFY(!lines[1].chars.fontItalic() && lines[1].chars.fontUnderline());
    QCOMPARE(lines[1].chars.foreground().color(), kTeal);
    QCOMPARE(lines[1].chars.fontFamilies().toStringList(), QStringList{"Arial"});
  }

  // Saves pictures of both views for a look by eye when PARLAVO_RENDER_DIR is set.
  void render() {
    const QString dir = qEnvironmentVariable("PARLAVO_RENDER_DIR");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (dir.isEmpty()) QSKIP("set PARLAVO_RENDER_DIR to save pictures");
    const VerbList list = SmallList();
    // Pass 0 draws the conjugator for ser, pass 1 the regular table.
    for (int which = 0; which < 2; ++which) {
      QTextEdit box;
      box.setReadOnly(true);
      box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box.resize(554, 341);
      if (which == 0)
        ShowConjugations(&box, list, "ser");
      else
        BuildRegularTable(&box);
      box.show();
      // Fails when the picture cannot be written to the directory.
      QVERIFY(box.grab().save(dir + (which == 0 ? "/conjugator.png" : "/regular_table.png")));
      // The second picture is taken a third of the way down the scroll range, to show the middle
      // of the text.
      box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum() / 3);
      QVERIFY(box.grab().save(dir + (which == 0 ? "/conjugator_2.png" : "/regular_table_2.png")));
    }
  }
};

// Creates the QApplication that widgets, fonts and the test windows need, then runs every slot.
QTEST_MAIN(ConjugationViewTest)
#include "conjugation_view_test.moc"
