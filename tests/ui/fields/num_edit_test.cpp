// SPDX-License-Identifier: GPL-3.0-or-later
#include "num_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdint>
#include <limits>
#include <memory>

using namespace parlavo;

namespace {

// Records the custom events a field posts to its window.
class OwnerWindow : public QWidget {
 public:
  // Event types in the order they reach this window.
  QList<QEvent::Type> posted;

 protected:
  // Qt passes events whose type is QEvent::User or above to customEvent, so only custom events are
  // recorded here.
  void customEvent(QEvent* event) override { posted.append(event->type()); }
};

// The number-of-questions field as the options page sets it up.
void SetUpAsVerbsInTest(TNewIntEdit& field) {
  // The bound values are set before the bounds are switched on, because the switching setters
  // check the pair, as boundSetters shows.
  field.setMin(0);
  field.setMax(1000);
  field.setHasMin(true);
  field.setHasMax(true);
  // 100 lies inside 0 to 1000.
  field.setText(QStringLiteral("100"));
}

// Types each character as a key press; QTest's own typing knows ASCII only.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    // ASCII goes through QTest, which supplies a matching key code.
    if (c.unicode() < 128) {
      QTest::keyClick(widget, c.toLatin1());
      continue;
    }
    // Other characters go as a press with no key code and the character as its text, then the
    // matching release, so the field sees a complete pair.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

// Which field class a data row builds.
enum class Kind { Base, Int, Real };

// The caller owns the field; a parent passed here also becomes its Qt parent, so the pointer has
// to be destroyed before that parent, which declaring it later ensures.
std::unique_ptr<TNewXEdit> MakeField(Kind kind, QWidget* parent) {
  switch (kind) {
    case Kind::Int: return std::make_unique<TNewIntEdit>(parent);
    case Kind::Real: return std::make_unique<TNewRealEdit>(parent);
    case Kind::Base: break;
  }
  // Kind::Base falls through to the plain field.
  return std::make_unique<TNewXEdit>(parent);
}

}  // namespace

// Lets Kind be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Kind)

class NumEditTest : public QObject {
  Q_OBJECT

  QStringList dialogs_;

  // The error messages a field signals, in order.
  void Watch(TNewXEdit& field) {
    // Each inputError text is appended in order; init empties the list again.
    connect(&field, &TNewXEdit::inputError, this, [this](const QString& text) { dialogs_.append(text); });
  }

 private slots:
  // Runs before every test function and every data row, so messages from one row never count in
  // the next.
  void init() { dialogs_.clear(); }

  void typedCharacters_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("int letters") << Kind::Int << "abcXYZ" << "";
    // The filter works key by key: Int keeps digits and signs, Real also the point; letters and
    // every other character are dropped.
    QTest::newRow("real letters") << Kind::Real << "abcXYZ" << "";
    // Blank and comma are dropped: "1 ,2" becomes "12".
    QTest::newRow("int blank and comma") << Kind::Int << "1 ,2" << "12";
    QTest::newRow("real blank and comma") << Kind::Real << "1 ,2" << "12";
    QTest::newRow("int drops point") << Kind::Int << "0.5" << "05";
    QTest::newRow("real keeps point") << Kind::Real << "0.5" << "0.5";
    // Characters are judged one at a time, not as a number, so signs may sit anywhere; Value
    // decides later whether the text reads as a number.
    QTest::newRow("int signs anywhere") << Kind::Int << "+-1-+2--" << "+-1-+2--";
    QTest::newRow("real signs and points anywhere") << Kind::Real << "..-1.+" << "..-1.+";
    // é and € are dropped; only 7 stays.
    QTest::newRow("int accented and beyond one byte") << Kind::Int << QString::fromUtf8("é€7") << "7";
    // The plain field keeps every character, blank and comma included.
    QTest::newRow("base takes everything") << Kind::Base << QString::fromUtf8("a b,ñ.1") << QString::fromUtf8("a b,ñ.1");
    // clang-format on
  }
  void typedCharacters() {
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // No parent; the unique_ptr alone owns the field.
    auto field = MakeField(kind, nullptr);
    Type(field.get(), typed);
    QCOMPARE(field->text(), expected);
  }

  // Text committed by an input method passes the same filter as typed keys.
  void inputMethodTextIsFiltered() {
    TNewRealEdit field;
    QInputMethodEvent event;
    // From "a1,5.é2" only 1, 5, the point and 2 pass.
    event.setCommitString(QString::fromUtf8("a1,5.é2"));
    QApplication::sendEvent(&field, &event);
    QCOMPARE(field.text(), QStringLiteral("15.2"));
  }

  // Editing keys and commands edit as in any line edit. The events carry the text
  // that X11 gives them (Delete "\x7f", Ctrl+V "\x16"...), which a filter of typed
  // characters must not mistake for typed characters.
  void editingKeysEdit_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboard");
    // Rows for both numeric kinds; the plain field has no filter to confuse.
    for (Kind kind : {Kind::Int, Kind::Real}) {
      const QByteArray name = kind == Kind::Int ? "int " : "real ";
      // The field holds "12" with the caret between 1 and 2; the clipboard holds "99".
      // clang-format off
      QTest::newRow(name + "Delete") << kind << "Delete" << "1" << "99";
      // Starting from "12" with the caret after the 1: Delete removes the 2, leaving "1";
      // Backspace removes the 1, leaving "2".
      QTest::newRow(name + "Backspace") << kind << "Backspace" << "2" << "99";
      // Paste puts "99" at the caret: "1" + "99" + "2" = "1992".
      QTest::newRow(name + "Ctrl+V") << kind << "Ctrl+V" << "1992" << "99";
      QTest::newRow(name + "Ctrl+A Delete") << kind << "Ctrl+A Delete" << "" << "99";
      // Cutting all the text empties the field and puts "12" on the clipboard.
      QTest::newRow(name + "Ctrl+A Ctrl+X") << kind << "Ctrl+A Ctrl+X" << "" << "12";
      // Undo after Delete brings back "12".
      QTest::newRow(name + "Delete Ctrl+Z") << kind << "Delete Ctrl+Z" << "12" << "99";
      // clang-format on
    }
  }
  void editingKeysEdit() {
    QFETCH(Kind, kind);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(QString, clipboard);
    struct X11Key {
      int key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
    };
    // Each key name with its key code, its modifiers and the control-character text X11 attaches
    // to it.
    const QHash<QString, X11Key> events = {
        {"Delete", {Qt::Key_Delete, Qt::NoModifier, "\x7f"}},
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier, "\x08"}},
        {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier, "\x01"}},
        {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier, "\x16"}},
        {"Ctrl+X", {Qt::Key_X, Qt::ControlModifier, "\x18"}},
        {"Ctrl+Z", {Qt::Key_Z, Qt::ControlModifier, "\x1a"}},
    };
    auto field = MakeField(kind, nullptr);
    // Set before typing, so every row starts from the same clipboard.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    Type(field.get(), QStringLiteral("12"));
    // Caret between the 1 and the 2.
    field->setCursorPosition(1);
    // Names run in order, separated by single blanks; each press is followed by its release.
    for (const QString& name : keys.split(' ')) {
      const X11Key& k = events[name];
      QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
      QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, QString::fromLatin1(k.text));
      QApplication::sendEvent(field.get(), &press);
      QApplication::sendEvent(field.get(), &release);
    }
    QCOMPARE(field->text(), expected);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
  }

  // Printable characters still meet the filter, whatever the key says.
  void printableTextIsFiltered() {
    TNewIntEdit field;
    // A key event with no key code and text "x" is still dropped, while "7" is kept.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&field, &press);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(&field, &digit);
    QCOMPARE(field.text(), QStringLiteral("7"));
  }

  // Pasted text is not filtered; Value then judges it.
  void pastedTextIsKept() {
    TNewIntEdit field;
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // Paste bypasses the key filter, so the letters stay in the field.
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("abc"));
  }

  void pastedTextIsUnreadable() {
    TNewIntEdit field;
    QApplication::clipboard()->setText(QStringLiteral("twelve"));
    field.paste();
    // Unreadable: Value gives -1 and LastValue kNoValue, as for typed letters in value().
    QCOMPARE(field.Value(), -1);
    QCOMPARE(field.LastValue(), kNoValue);
  }

  void enterAndEscapeGoToTheOwner_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("event");
    // Three kinds and three keys make nine rows.
    for (Kind kind : {Kind::Base, Kind::Int, Kind::Real}) {
      const QByteArray name = kind == Kind::Base ? "base" : kind == Kind::Int ? "int" : "real";
      QTest::newRow(name + " Return") << kind << int(Qt::Key_Return) << int(kFieldEnterEvent);
      QTest::newRow(name + " keypad Enter") << kind << int(Qt::Key_Enter) << int(kFieldEnterEvent);
      QTest::newRow(name + " Escape") << kind << int(Qt::Key_Escape) << int(kFieldEscapeEvent);
    }
  }
  void enterAndEscapeGoToTheOwner() {
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QFETCH(int, event);
    OwnerWindow window;
    QWidget inner(&window);  // the event goes to the window, not the direct parent
    auto field = MakeField(kind, &inner);
    field->setText(QStringLiteral("42"));
    // The key must leave the text as it is.
    QTest::keyClick(field.get(), Qt::Key(key));
    QCOMPARE(field->text(), QStringLiteral("42"));
    QVERIFY(window.posted.isEmpty());  // posted, not sent
    // Delivering the window's posted events runs customEvent exactly once.
    QCoreApplication::sendPostedEvents(&window);
    QCOMPARE(window.posted, QList<QEvent::Type>{QEvent::Type(event)});
  }

  void enterAndEscapeNeitherConfirmNorClose() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new TNewIntEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // In a QDialog, Return presses the default button and Escape rejects; the field must stop both
    // from reaching the dialog.
    ok->setDefault(true);
    layout->addWidget(field);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    // Lets any event queued by the keys arrive before the checks.
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // never accepted
  }

  void focusSelectsAllText() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new TNewRealEdit(&window);
    auto* second = new TNewIntEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    second->setText(QStringLiteral("100"));
    // Caret inside the text, so without select-all selectedText would be empty.
    second->setCursorPosition(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    // Tab moves focus from the first field to the second.
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    QCOMPARE(second->selectedText(), QStringLiteral("100"));

    // Any other way in selects all too: by program, and by a click.
    first->setText(QStringLiteral("0.5"));
    // Focus given by program.
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(first->selectedText(), QStringLiteral("0.5"));
    // A click would normally just place the caret; here it must still select the whole text.
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(2, second->height() / 2));
    // Lets the focus change finish before checking.
    QCoreApplication::processEvents();
    QVERIFY(second->hasFocus());
    QCOMPARE(second->selectedText(), QStringLiteral("100"));
  }

  void value_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("lastValue");
    // Blank text yields kNoValue for both; unreadable text returns -1 with LastValue kNoValue, so
    // only LastValue tells a real -1 from garbage.
    QTest::newRow("blank") << "" << kNoValue << kNoValue;
    QTest::newRow("blanks only") << "   " << kNoValue << kNoValue;
    QTest::newRow("plain") << "100" << 100 << 100;
    QTest::newRow("plus sign") << "+7" << 7 << 7;
    QTest::newRow("minus sign") << "-7" << -7 << -7;
    QTest::newRow("minus one is a number") << "-1" << -1 << -1;
    QTest::newRow("surrounding blanks") << " 12 " << 12 << 12;
    // The whole 32-bit range is accepted; one beyond either end is unreadable.
    QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<int>::min() << std::numeric_limits<int>::min();
    QTest::newRow("above 32 bits") << "2147483648" << -1 << kNoValue;
    QTest::newRow("below 32 bits") << "-2147483649" << -1 << kNoValue;
    QTest::newRow("letters") << "abc" << -1 << kNoValue;
    QTest::newRow("sign alone") << "-" << -1 << kNoValue;
    // Only one sign is allowed, and only in front.
    QTest::newRow("two signs") << "--5" << -1 << kNoValue;
    QTest::newRow("sign inside") << "1-2" << -1 << kNoValue;
    QTest::newRow("point") << "1.5" << -1 << kNoValue;
    QTest::newRow("blank inside") << "1 2" << -1 << kNoValue;
  }
  void value() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, lastValue);
    TNewIntEdit field;
    // Reading "5" first leaves LastValue at 5; each row expecting kNoValue then shows Value resets
    // it instead of keeping 5.
    field.setText(QStringLiteral("5"));
    field.Value();  // a stale LastValue must not survive
    field.setText(text);
    QCOMPARE(field.Value(), value);
    QCOMPARE(field.LastValue(), lastValue);
  }

  // Decimal notation only; the exponent form is refused since the field never
  // lets one type it and a pasted "1e3" is more likely a slip than a number.
  void realValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lastValue");
    // kNoValue as a double, to match the column type.
    const double none = kNoValue;
    QTest::newRow("blank") << "" << none << none;
    QTest::newRow("blanks only") << "  " << none << none;
    QTest::newRow("half") << "0.5" << 0.5 << 0.5;
    // A digit may be missing on one side of the point: "-.25" and "+5." both read.
    QTest::newRow("no leading digit") << "-.25" << -0.25 << -0.25;
    QTest::newRow("no trailing digit") << "+5." << 5.0 << 5.0;
    QTest::newRow("whole") << "12" << 12.0 << 12.0;
    QTest::newRow("point alone") << "." << -1.0 << none;
    QTest::newRow("two points") << "1.2.3" << -1.0 << none;
    // A comma is refused even under a German locale, as realValue sets one.
    QTest::newRow("comma") << "0,5" << -1.0 << none;
    QTest::newRow("exponent") << "1e3" << -1.0 << none;
    QTest::newRow("infinity") << "inf" << -1.0 << none;
    QTest::newRow("hex") << "0x1A" << -1.0 << none;
    // "1" followed by 400 zeros is 1e400, beyond the largest double of about 1.8e308, so it is
    // unreadable.
    QTest::newRow("beyond double range") << "1" + QString(400, QLatin1Char('0')) << -1.0 << none;
  }
  void realValue() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(double, lastValue);
    // A locale whose decimal separator is a comma must change nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TNewRealEdit field;
    field.setText(text);
    const double read = field.Value();
    // The locale is restored before any check, because a failing QCOMPARE returns from the slot
    // and would leave German as the default for later tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(read, value);
    QCOMPARE(field.LastValue(), lastValue);
  }

  void validate_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");  // empty: valid
    const QString none;
    // clang-format off
    QTest::newRow("upper bound passes") << Kind::Int << "1000" << none << "";
    // Both bounds are inclusive: 0 and 1000 pass, -1 and 1001 fail.
    QTest::newRow("lower bound passes") << Kind::Int << "0" << none << "";
    QTest::newRow("above max") << Kind::Int << "1001" << none << "Maximum value is 1000";
    QTest::newRow("below min") << Kind::Int << "-1" << none << "Minimum value is 0";
    // A description replaces the bare message with one that names the field.
    QTest::newRow("above max, described") << Kind::Int << "1001" << "Verbs" << "Maximum value of Verbs is 1000";
    QTest::newRow("below min, described") << Kind::Int << "-1" << "Verbs" << "Minimum value of Verbs is 0";
    // Blank or blank-only text fails the required check before any number check.
    QTest::newRow("blank") << Kind::Int << "" << none << "Field requires a value";
    QTest::newRow("blanks only") << Kind::Int << "   " << none << "Field requires a value";
    QTest::newRow("blank, described") << Kind::Int << "" << "Verbs" << "Verbs is a required field";
    QTest::newRow("unreadable") << Kind::Int << "abc" << none << "\"abc\" is not a numeric entry";
    // 99999999999 does not fit in 32 bits, so it is reported as unreadable, not as above the
    // maximum.
    QTest::newRow("out of 32 bits") << Kind::Int << "99999999999" << none
                                    << "\"99999999999\" is not a numeric entry";
    QTest::newRow("real above max") << Kind::Real << "1000.01" << none << "Maximum value is 1000";
    QTest::newRow("real below min") << Kind::Real << "-0.5" << none << "Minimum value is 0";
    QTest::newRow("real within") << Kind::Real << "999.99" << none << "";
    QTest::newRow("real unreadable") << Kind::Real << "1.2.3" << none << "\"1.2.3\" is not a numeric entry";
    // clang-format on
  }
  void validate() {
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(QString, message);
    auto field = MakeField(kind, nullptr);
    Watch(*field);
    // Every row uses Int or Real, both numeric fields.
    auto* number = static_cast<TNewNumEdit*>(field.get());
    // Only the maximum is set; the rows show the lower bound is 0 without being set.
    number->setMax(1000);
    number->setHasMin(true);
    number->setHasMax(true);
    field->setDescription(description);
    field->setText(text);
    // Marker text, to show that a passing Validate leaves error untouched.
    QString error = QStringLiteral("untouched");
    const bool valid = field->Validate(error);
    QCOMPARE(valid, message.isEmpty());
    if (valid) {
      QCOMPARE(error, QStringLiteral("untouched"));
      QVERIFY(dialogs_.isEmpty());
    } else {
      QCOMPARE(error, message);
      // Each failure also signals one dialog text: "Input error", CR LF, then the message.
      QCOMPARE(dialogs_, QStringList{QStringLiteral("Input error\r\n") + message});
    }
  }

  // -1 is returned for unreadable text, yet Validate still calls it unreadable.
  void unreadableIsNotTakenForMinusOne() {
    TNewIntEdit field;
    field.setText(QStringLiteral("abc"));
    // The same return value that "-1" text gives.
    QCOMPARE(field.Value(), -1);
    QString error;
    QVERIFY(!field.Validate(error));
    QCOMPARE(error, QStringLiteral("\"abc\" is not a numeric entry"));
  }

  void boundsApplyOnlyToRequiredFields() {
    TNewIntEdit field;
    Watch(field);
    SetUpAsVerbsInTest(field);
    // Not required: blank, above the maximum and below the minimum all pass.
    field.setRequired(false);
    QString error;
    for (const char* text : {"", "5000", "-3"}) {
      field.setText(QString::fromLatin1(text));
      QVERIFY2(field.Validate(error), text);
    }
    field.setText(QStringLiteral("x"));
    QVERIFY(!field.Validate(error));  // still has to be a number
    // Exactly one dialog, for the single failing check.
    QVERIFY(dialogs_.size() == 1);
  }

  void zeroAndNegativeChecks_data() {
    QTest::addColumn<bool>("zeroAllowed");
    QTest::addColumn<bool>("negativeAllowed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("zero refused") << false << true << "0" << "" << "Zero is not allowed";
    // A description turns the message into "<description> must not be zero".
    QTest::newRow("zero refused, described") << false << true << "0" << "Count" << "Count must not be zero";
    QTest::newRow("zero allowed") << true << true << "0" << "" << "";
    QTest::newRow("negative refused") << true << false << "-4" << "" << "Negative values are not allowed";
    QTest::newRow("negative refused, described") << true << false << "-4" << "Count" << "Count must not be negative";
    // Blank text on an optional field passes even with negatives refused.
    QTest::newRow("blank optional field with negatives refused") << true << false << "" << "" << "";
    QTest::newRow("positive with negatives refused") << true << false << "4" << "" << "";
    QTest::newRow("typed no-value mark is negative too") << true << false << "-29999" << ""
                                                         << "Negative values are not allowed";
    // "-0" is reported as zero, not as negative, though both are refused.
    QTest::newRow("negative zero is zero") << false << false << "-0" << "" << "Zero is not allowed";
    // clang-format on
  }
  void zeroAndNegativeChecks() {
    QFETCH(bool, zeroAllowed);
    QFETCH(bool, negativeAllowed);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(QString, message);
    TNewIntEdit field;
    field.setRequired(false);  // so blank text reaches the number checks
    field.setZeroAllowed(zeroAllowed);
    field.setNegativeAllowed(negativeAllowed);
    field.setDescription(description);
    field.setText(text);
    QString error;
    QCOMPARE(field.Validate(error), message.isEmpty());
    // The message is only compared on failure.
    if (!message.isEmpty()) QCOMPARE(error, message);
  }

  // Number checks report in the status bar when one is passed; the required
  // check always shows a dialog.
  void statusBarReporting() {
    QStatusBar bar;
    TNewIntEdit field;
    Watch(field);
    SetUpAsVerbsInTest(field);
    QString error;
    field.setText(QStringLiteral("1001"));
    // Given a status bar, a bound failure reports there and signals no dialog.
    QVERIFY(!field.Validate(error, &bar));
    QCOMPARE(bar.currentMessage(), QStringLiteral("Maximum value is 1000"));
    QVERIFY(dialogs_.isEmpty());

    // Cleared, so an empty bar afterwards proves nothing new was written.
    bar.clearMessage();
    field.setText(QString());
    QVERIFY(!field.Validate(error, &bar));
    // A required failure ignores the bar: it stays empty and a dialog is signalled instead.
    QCOMPARE(bar.currentMessage(), QString());
    QCOMPARE(dialogs_, QStringList{QStringLiteral("Input error\r\nField requires a value")});
  }

  void failedValidateFocusesAndSelects() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new TNewIntEdit(&window);
    auto* field = new TNewIntEdit(&window);
    layout->addWidget(other);
    layout->addWidget(field);
    SetUpAsVerbsInTest(*field);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts elsewhere, so focus on the field afterwards can only come from Validate.
    other->setFocus();
    field->setText(QStringLiteral("2000"));
    QString error;
    QVERIFY(!field->Validate(error));
    // A failed Validate moves focus to the field and selects all its text.
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), QStringLiteral("2000"));
  }

  void boundSetters_data() {
    QTest::addColumn<bool>("hasMin");
    QTest::addColumn<bool>("hasMax");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("newValue");
    QTest::addColumn<bool>("accepted");
    // With both bounds on, Max must be strictly above Min: equal is refused.
    QTest::newRow("Max to Min refused") << true << true << 0 << 1000 << "Max" << 0 << false;
    QTest::newRow("Max below Min refused") << true << true << 0 << 1000 << "Max" << -5 << false;
    QTest::newRow("Max above Min") << true << true << 0 << 1000 << "Max" << 1 << true;
    QTest::newRow("Min to Max refused") << true << true << 0 << 1000 << "Min" << 1000 << false;
    QTest::newRow("Min below Max") << true << true << 0 << 1000 << "Min" << 999 << true;
    // With one bound off, the other may be set anywhere.
    QTest::newRow("Max with lower bound off") << false << true << 0 << 1000 << "Max" << -5 << true;
    QTest::newRow("Min with upper bound off") << true << false << 0 << 1000 << "Min" << 2000 << true;
    // Turning HasMin on with min 5 and max 5 would give equal bounds, so it is refused.
    QTest::newRow("HasMin onto equal bounds refused") << false << true << 5 << 5 << "HasMin" << 1 << false;
    // min 9 and max 5 with HasMax off; turning HasMax on would cross them, so it is refused.
    QTest::newRow("HasMax onto crossed bounds refused") << true << false << 9 << 5 << "HasMax" << 1 << false;
    QTest::newRow("HasMax onto sound bounds") << true << false << 0 << 5 << "HasMax" << 1 << true;
    // Switching a bound off never conflicts.
    QTest::newRow("switching a bound off") << true << true << 0 << 1000 << "HasMin" << 0 << true;
  }
  void boundSetters() {
    QFETCH(bool, hasMin);
    QFETCH(bool, hasMax);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, property);
    QFETCH(int, newValue);
    QFETCH(bool, accepted);
    TNewIntEdit field;
    Watch(field);
    // Values first, with both bounds off, so the starting state is always reachable.
    QVERIFY(field.setMin(min) && field.setMax(max));
    QVERIFY(field.setHasMin(hasMin) && field.setHasMax(hasMax));
    QVERIFY(dialogs_.isEmpty());

    bool result = false;
    if (property == "Min") result = field.setMin(newValue);
    if (property == "Max") result = field.setMax(newValue);
    // The switching setters take a bool: newValue 0 means off, any other value on.
    if (property == "HasMin") result = field.setHasMin(newValue != 0);
    if (property == "HasMax") result = field.setHasMax(newValue != 0);
    QCOMPARE(result, accepted);

    // An accepted change alters only the named property; a refused one leaves every value as it
    // was set up.
    const std::int32_t expectedMin = property == "Min" && accepted ? newValue : min;
    const std::int32_t expectedMax = property == "Max" && accepted ? newValue : max;
    const bool expectedHasMin = property == "HasMin" && accepted ? newValue != 0 : hasMin;
    const bool expectedHasMax = property == "HasMax" && accepted ? newValue != 0 : hasMax;
    QCOMPARE(field.Min(), expectedMin);
    QCOMPARE(field.Max(), expectedMax);
    QCOMPARE(field.HasMin(), expectedHasMin);
    QCOMPARE(field.HasMax(), expectedHasMax);
    // Each refusal signals the same single dialog.
    const QStringList expectedDialogs =
        accepted ? QStringList{} : QStringList{QStringLiteral("Input error\r\n\"Min\" must be less than \"Max\"")};
    QCOMPARE(dialogs_, expectedDialogs);
  }

  void defaults() {
    TNewXEdit base;
    TNewRealEdit real;
    QVERIFY(base.Required());
    // The plain field aligns left, the real field right.
    QVERIFY(base.Alignment() & Qt::AlignLeft);
    QVERIFY(real.Alignment() & Qt::AlignRight);
    QCOMPARE(real.LastValue(), double(kNoValue));
    QCOMPARE(real.Decs(), 2);
    QVERIFY(!real.HasMin() && !real.HasMax());
    // The real field's Max is 100 although both bounds start switched off.
    QCOMPARE(real.Max(), 100);
  }
};

// Creates the QApplication that the widgets, the clipboard and focus handling need, then runs
// every slot.
QTEST_MAIN(NumEditTest)
#include "num_edit_test.moc"
