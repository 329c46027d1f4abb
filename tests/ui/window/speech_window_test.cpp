// SPDX-License-Identifier: GPL-3.0-or-later
// Speech as the learner meets it: Ctrl+L and the speaker button on the tester, the
// options, the conjugator's forms, a failing speech program, no speech program at
// all; and the real ProgramSpeaker running a stand-in speech program from PATH that
// writes down its arguments and the text it was given.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "find_child.h"
#include "fonts.h"
#include "main_window.h"
#include "page_control.h"
#include "program_speaker.h"
#include "text_codec.h"
#include "window_session.h"

using namespace parlavo;
using parlavo::fixtures::Child;
using parlavo::fixtures::Type;
using parlavo::fixtures::WindowSession;

namespace {

constexpr int kPresentRow = 0;  // position in cbTenses

// A stand-in for espeak-ng: appends its arguments and its standard input to files
// beside itself, then does what `tail` says (end well, fail, hang).
bool WriteProgram(const QString& path, const QByteArray& tail) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write("#!/bin/sh\n"
             "here=$(dirname \"$0\")\n"
             "echo \"$*\" >> \"$here/args.txt\"\n"
             "cat >> \"$here/stdin.txt\"\n" +
             tail);
  file.close();
  return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

class SpeechWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowSession> session_;
  TfrmVerbTester* w_ = nullptr;

  std::vector<Utterance>& Said() { return session_->platform.speaker->said; }

  void Open() {
    w_ = &session_->Open();
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
  }
  // A test of tener in the Present asking "tengo".
  bool AskTengo() {
    Child<QTabWidget>(w_, "pcDisplay")->setCurrentIndex(1);
    Child<QComboBox>(w_, "cbTenses")->setCurrentIndex(kPresentRow);
    Child<QPushButton>(w_, "bnSingleTener")->click();
    const TestList& rows = w_->Session().Loop().Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->Form() != "tengo" || rows[i]->Person != kYo) continue;
      Child<QListWidget>(w_, "lbVerbs")->setCurrentRow(static_cast<int>(i));
      Child<QTextEdit>(w_, "reVerb")->setFocus();
      return w_->Session().Loop().ExpectedForm() == "tengo";
    }
    return false;
  }
  // A shortcut works in the active window only; waiting on the speech program can
  // leave the offscreen window inactive.
  void CtrlL(QWidget* focus) {
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
    QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
  }

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }
  void init() {
    session_ = std::make_unique<WindowSession>();
    QVERIFY(session_->Valid());
    QVERIFY(session_->WriteVerbs());
  }
  void cleanup() {
    session_.reset();
    w_ = nullptr;
  }

  void ctrlLSaysTheInfinitiveUntilTheFormIsCompleteThenTheForm() {
    Open();
    QVERIFY(AskTengo());
    auto* box = Child<QTextEdit>(w_, "reVerb");
    CtrlL(box);
    QCOMPARE(Said(), (std::vector<Utterance>{{"tener", kSpainVoice}}));
    Type(box, "teng");
    Child<QPushButton>(w_, "bnSpeak")->click();
    QCOMPARE(Said().back(), (Utterance{"tener", kSpainVoice}));
    Type(box, "o");  // complete: green, in the pause
    QCOMPARE(Said().size(), std::size_t{2});  // a right answer is said only with its option
    CtrlL(box);
    QCOMPARE(Said().back(), (Utterance{"yo tengo", kSpainVoice}));
    QVERIFY(box->toPlainText() == "tengo");  // no l typed into the answer

    Child<QRadioButton>(w_, "rbdpLA")->click();
    CtrlL(box);
    QCOMPARE(Said().back(), (Utterance{"yo tengo", kLatinAmericaVoice}));
  }

  void theAnswerButtonLetsCtrlLSayTheForm() {
    Open();
    QVERIFY(AskTengo());
    Child<QPushButton>(w_, "bnAnswer")->click();
    CtrlL(Child<QTextEdit>(w_, "reVerb"));
    QCOMPARE(Said(), (std::vector<Utterance>{{"yo tengo", kSpainVoice}}));
  }

  void speakEachRightAnswerIsAnOptionKeptInTheSettings() {
    Open();
    QVERIFY(!Child<QCheckBox>(w_, "cbSpeakRight")->isChecked());
    Child<QCheckBox>(w_, "cbSpeakRight")->click();
    QVERIFY(AskTengo());
    Type(Child<QTextEdit>(w_, "reVerb"), "tengo");
    QCOMPARE(Said(), (std::vector<Utterance>{{"yo tengo", kSpainVoice}}));
    session_->Close();
    QVERIFY(WindowSession::ReadFile("Parlavo.ini").contains("speakright=1\r\nlisten=0\r\n"));
  }

  void listeningSaysTheQuestionAndHidesTheVerb() {
    Open();
    Child<QCheckBox>(w_, "cbListen")->click();
    QVERIFY(AskTengo());
    QCOMPARE(Said().back(), (Utterance{"yo tengo", kSpainVoice}));
    QCOMPARE(Child<QLabel>(w_, "lbVerb")->text(), QString(kListeningPrompt));
    QCOMPARE(Child<QLabel>(w_, "lbPerson")->text(), QString());
    auto* list = Child<QListWidget>(w_, "lbVerbs");
    QCOMPARE(list->item(0)->text(), QString("Question 1"));  // the rows would name the question too
    Type(Child<QTextEdit>(w_, "reVerb"), "tengo");
    QCOMPARE(Child<QLabel>(w_, "lbVerb")->text(), QString("tener"));  // shown once written
    Child<QCheckBox>(w_, "cbListen")->click();
    QVERIFY(list->item(0)->text().startsWith("tener : Present"));
  }

  void theConjugatorSaysAFormOnEnterAndDoubleClickAndTheVerbFromItsButton() {
    Open();
    w_->findChild<TPageControl*>("tsParlavo")->setCurrentIndex(TfrmVerbTester::kConjugatorPage);
    auto* verb = Child<QComboBox>(w_, "cbConj");
    verb->setCurrentText("tener");
    Child<QPushButton>(w_, "bnConjugate")->click();
    auto* forms = Child<QTextEdit>(w_, "reConj");
    QTextCursor caret(forms->document());
    for (QTextBlock line = forms->document()->begin(); line.isValid(); line = line.next()) {
      if (line.text().startsWith("Ella\t")) caret = QTextCursor(line);  // the Present comes first: ella tiene
      if (line.text().startsWith("Ella\t")) break;
    }
    QVERIFY(!caret.atStart());
    forms->setTextCursor(caret);
    forms->setFocus();
    QTest::keyClick(forms, Qt::Key_Return);
    QCOMPARE(Said(), (std::vector<Utterance>{{"ella tiene", kSpainVoice}}));
    CtrlL(forms);
    QCOMPARE(Said().size(), std::size_t{2});
    const QRect line = forms->cursorRect(caret);
    QTest::mouseDClick(forms->viewport(), Qt::LeftButton, Qt::NoModifier, line.center() + QPoint(40, 0));
    QCOMPARE(Said().size(), std::size_t{3});
    QCOMPARE(Said().back(), (Utterance{"ella tiene", kSpainVoice}));

    forms->moveCursor(QTextCursor::Start);  // the title: no form
    QTest::keyClick(forms, Qt::Key_Return);
    QCOMPARE(Said().size(), std::size_t{3});
    verb->setCurrentText("ser");
    Child<QPushButton>(w_, "bnSpeakVerb")->click();
    QCOMPARE(Said().back(), (Utterance{"ser", kSpainVoice}));  // the verb in the box, conjugated or not
  }

  void withoutASpeechProgramNothingOffersSpeech() {
    session_->platform.speaker->available = false;
    Open();
    QVERIFY(AskTengo());
    QVERIFY(Child<QPushButton>(w_, "bnSpeak")->isHidden());
    QVERIFY(Child<QPushButton>(w_, "bnSpeakVerb")->isHidden());
    QVERIFY(Child<QCheckBox>(w_, "cbSpeakRight")->isHidden());
    QVERIFY(Child<QCheckBox>(w_, "cbListen")->isHidden());
    QVERIFY(!Child<QPushButton>(w_, "bnAnswer")->isHidden());
    QCOMPARE(Child<QPushButton>(w_, "bnAnswer")->width(), 70);  // the answer row as it always was
    CtrlL(Child<QTextEdit>(w_, "reVerb"));
    QVERIFY(Said().empty());
  }

  void aFailingSpeechProgramIsToldOnceOnThePage() {
    Open();
    QVERIFY(AskTengo());
    auto* note = Child<QLabel>(w_, "lbSpeechNote");
    QVERIFY(note->isHidden());
    session_->platform.speaker->Fail("espeak-ng could not be started.");
    QVERIFY(!note->isHidden());
    QVERIFY(note->text().contains("espeak-ng could not be started."));
    session_->platform.speaker->Fail("espeak-ng stopped unexpectedly.");
    QVERIFY(note->text().contains("could not be started"));
    QVERIFY(session_->platform.messages.empty());  // never a message box
  }

  // The real speaker and the window together, with a stand-in program on PATH.
  void aStandInProgramGetsTheVoiceAndTheTextOnItsInput() {
    QTemporaryDir bin;
    QVERIFY(WriteProgram(bin.filePath("espeak-ng"), ""));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ":" + oldPath);
    ProgramSpeaker speaker;
    session_->platform.speech = &speaker;
    Open();
    QVERIFY(AskTengo());
    QSignalSpy said(&speaker, &Speaker::said);
    QSignalSpy failed(&speaker, &Speaker::failed);
    auto* box = Child<QTextEdit>(w_, "reVerb");
    CtrlL(box);
    QVERIFY(said.wait());
    Type(box, "tengo");
    Child<QRadioButton>(w_, "rbdpArg")->click();
    CtrlL(box);
    QVERIFY(said.wait());
    qputenv("PATH", oldPath);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(WindowSession::ReadFile(bin.filePath("args.txt")), QByteArray("-v es -b 1\n-v es-419 -b 1\n"));
    QCOMPARE(WindowSession::ReadFile(bin.filePath("stdin.txt")), QByteArray("tener\nyo tengo\n"));
  }

  // The speaker alone, each failure of the program told with its reason.
  void aFailingProgramIsToldWithItsReason_data() {
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("why");
    QTest::newRow("status") << QByteArray("exit 3\n") << "speaker ended with status 3.";
    QTest::newRow("no sound device") << QByteArray("echo 'error: No such file or directory' >&2\n")
                                     << "speaker said \"error: No such file or directory\"";
    QTest::newRow("crash") << QByteArray("kill -KILL $$\n") << "speaker stopped unexpectedly.";
  }
  void aFailingProgramIsToldWithItsReason() {
    QFETCH(QByteArray, tail);
    QFETCH(QString, why);
    QTemporaryDir bin;
    QVERIFY(WriteProgram(bin.filePath("speaker"), tail));
    ProgramSpeaker speaker(bin.filePath("speaker"));
    QSignalSpy failed(&speaker, &Speaker::failed);
    speaker.Say({"hola", kSpainVoice});
    QVERIFY(failed.wait());
    QVERIFY2(failed.first().first().toString().contains(why), qPrintable(failed.first().first().toString()));
  }

  void aNewUtteranceCutsOffTheOneStillBeingSaid() {
    QTemporaryDir bin;
    QVERIFY(WriteProgram(bin.filePath("speaker"), "if [ \"$(tail -n 1 \"$here/stdin.txt\")\" = despacio ]; then exec sleep 60; fi\n"));
    ProgramSpeaker speaker(bin.filePath("speaker"));
    QSignalSpy said(&speaker, &Speaker::said);
    QSignalSpy failed(&speaker, &Speaker::failed);
    speaker.Say({"despacio", kSpainVoice});
    QTRY_VERIFY(WindowSession::ReadFile(bin.filePath("stdin.txt")) == "despacio\n");  // it is speaking
    speaker.Say({"ya", kSpainVoice});
    QVERIFY(said.wait());
    QCOMPARE(said.count(), 1);
    QCOMPARE(failed.count(), 0);  // being cut off is no failure
    QCOMPARE(WindowSession::ReadFile(bin.filePath("stdin.txt")), QByteArray("despacio\nya\n"));
  }

  void aProgramNotOnPathIsNotAvailable() {
    ProgramSpeaker speaker("parlavo-no-such-speech-program");
    QSignalSpy failed(&speaker, &Speaker::failed);
    QVERIFY(!speaker.Available());
    speaker.Say({"hola", kSpainVoice});
    QCOMPARE(failed.count(), 0);
  }
};

}  // namespace

QTEST_MAIN(SpeechWindowTest)
#include "speech_window_test.moc"
