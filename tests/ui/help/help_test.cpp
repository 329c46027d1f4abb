// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_file.h"
#include "help_window.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <QTextBrowser>
#include <QtTest>

using namespace parlavo;

namespace {

// Each line of this fixture exercises one parsing rule: comment lines starting with '#', text
// before the first header, a blank line ending a paragraph, a "==" subheading, the three link
// forms, CRLF line ends with padded titles, a header whose number is not numeric, and a second
// header reusing context 1.
const char* const kFixture =
    "# a comment before any topic\n"
    "stray text before the first topic\n"
    "@topic 1 Welcome\n"
    "First line\n"
    "joined line with **bold** words.\n"
    "\n"
    "# a comment inside a topic\n"
    "== Next <steps>\n"
    "- see [[2]]\n"
    "- or [[2|the second one]]\n"
    "- or [[77]]\n"
    "after the list\n"
    "@topic 2   Second topic  \r\n"
    "@topic x not a header\r\n"
    "@topic 1 Duplicate\n"
    "text of the duplicate\n";

// Reads the help file whose path the build passes in PARLAVO_HELP_FILE; returns an empty string
// when it cannot be opened, which the shipped-file tests then report.
QString ReadHelpFile() {
  QFile file(QStringLiteral(PARLAVO_HELP_FILE));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

class HelpFileTest : public QObject {
  Q_OBJECT

 private slots:
  void parsesTopicsAndSkipsNoise() {
    const HelpFile file = HelpFile::Parse(QString::fromUtf8(kFixture));
    // Only contexts 1 and 2 survive: the "@topic x" line is not a header, and the second "@topic
    // 1" is dropped rather than added as a third topic.
    QCOMPARE(file.Topics().size(), size_t(2));
    const HelpTopic* first = file.Find(1);
    QVERIFY(first != nullptr);
    QCOMPARE(first->title, QStringLiteral("Welcome"));  // the duplicate does not replace it
    QVERIFY(!first->text.contains(QStringLiteral("stray")));
    QVERIFY(!first->text.contains(QStringLiteral("comment")));
    QVERIFY(!first->text.contains(QStringLiteral("duplicate")));
    const HelpTopic* second = file.Find(2);
    QVERIFY(second != nullptr);
    QCOMPARE(second->title, QStringLiteral("Second topic"));
    // The CRLF and the spaces around "Second topic" are stripped from the title; the non-numeric
    // header line becomes the topic's only text, and the duplicate header ends topic 2 without its
    // lines joining it.
    QCOMPARE(second->text, QStringLiteral("@topic x not a header"));  // kept as text
    QVERIFY(file.Find(3) == nullptr);
    // Link targets come back in the order written, repeats kept, including 77, which no topic has.
    QCOMPARE(HelpFile::LinkTargets(*first), (std::vector<int>{2, 2, 77}));
  }

  void rendersMarkup() {
    const HelpFile file = HelpFile::Parse(QString::fromUtf8(kFixture));
    const QString html = file.TopicHtml(*file.Find(1));
    QVERIFY2(html.contains(QStringLiteral("<h2>Welcome</h2>")), qPrintable(html));
    // Adjacent non-blank lines join with one space into a single paragraph, and **bold** becomes
    // <b>bold</b>.
    QVERIFY2(html.contains(QStringLiteral("<p>First line joined line with <b>bold</b> words.</p>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<h3>Next &lt;steps&gt;</h3>")), qPrintable(html));
    // [[2]] takes the target's title as link text, [[2|text]] uses the given text, and [[77]]
    // falls back to "topic 77" because context 77 is absent.
    QVERIFY2(html.contains(QStringLiteral("<ul>\n<li>see <a href=\"topic:2\">Second topic</a></li>\n"
                                          "<li>or <a href=\"topic:2\">the second one</a></li>\n"
                                          "<li>or <a href=\"topic:77\">topic 77</a></li>\n</ul>\n"
                                          "<p>after the list</p>")),
             qPrintable(html));
  }

  void emptyAndHostileInput() {
    QVERIFY(HelpFile::Parse(QString()).Topics().empty());
    // Markup in the title and body must come out escaped, while the unclosed ** and the
    // non-numeric [[abc]] are left as literal text.
    const HelpFile file = HelpFile::Parse(QStringLiteral("@topic 5 <script>\n<a href=x>**unclosed\n[[abc]]"));
    const QString html = file.TopicHtml(*file.Find(5));
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    QVERIFY(!html.contains(QStringLiteral("<a href=x>")));
    QVERIFY(html.contains(QStringLiteral("**unclosed")));
    QVERIFY(html.contains(QStringLiteral("[[abc]]")));
  }

  void topicAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("context");
    QTest::newRow("topic") << "topic:13" << 13;
    QTest::newRow("index") << "topic:9999" << 9999;
    QTest::newRow("web page") << "https://example.org/" << -1;
    // Addresses with no digits or trailing characters after the number map to -1, as does any
    // non-topic URL.
    QTest::newRow("no number") << "topic:" << -1;
    QTest::newRow("trailing text") << "topic:5x" << -1;
  }
  void topicAddresses() {
    QFETCH(QString, address);
    QFETCH(int, context);
    QCOMPARE(HelpTopicFromAddress(address), context);
    // Checks the round trip only for valid contexts, since -1 has no address to rebuild.
    if (context >= 0) QCOMPARE(HelpTopicAddress(context), address);
  }

  // The help buttons open these context numbers.
  void shippedFileHasEveryButtonTopic() {
    const QString contents = ReadHelpFile();
    QVERIFY2(!contents.isEmpty(), PARLAVO_HELP_FILE);
    const HelpFile file = HelpFile::Parse(contents);
    // Every context a help button can request must exist in the shipped file and have non-empty
    // text.
    for (int context : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 18, kHelpIndexContext}) {
      const HelpTopic* topic = file.Find(context);
      QVERIFY2(topic != nullptr, qPrintable(QString::number(context)));
      QVERIFY2(!topic->text.isEmpty(), qPrintable(QString::number(context)));
    }
  }

  void shippedFileLinksResolveAndIndexReachesAll() {
    const HelpFile file = HelpFile::Parse(ReadHelpFile());
    for (const HelpTopic& topic : file.Topics()) {
      for (int target : HelpFile::LinkTargets(topic)) {
        QVERIFY2(file.Find(target) != nullptr,
                 qPrintable(QStringLiteral("topic %1 links to missing %2").arg(topic.context).arg(target)));
      }
    }
    // The index topic's links, as a set, must cover every other topic, so each topic is reachable
    // from the index.
    const std::vector<int> indexed = HelpFile::LinkTargets(*file.Find(kHelpIndexContext));
    const QSet<int> reached(indexed.begin(), indexed.end());
    for (const HelpTopic& topic : file.Topics()) {
      if (topic.context == kHelpIndexContext) continue;
      QVERIFY2(reached.contains(topic.context), qPrintable(QStringLiteral("index misses %1").arg(topic.context)));
    }
  }

  // The ready-made tests listed must be the 53 the program offers, each once.
  void shippedFileListsEveryPresetTest() {
    const HelpFile file = HelpFile::Parse(ReadHelpFile());
    const QString html = file.TopicHtml(*file.Find(8));
    const QStringList samples = {
        QStringLiteral("Present - (Regular) - ar verbs"), QStringLiteral("Simple past - (Irregular) - er/ir verbs"),
        QStringLiteral("Future : Perfect - (ALL VERBS)"), QStringLiteral("All Compound Verbs - (ALL VERBS)")};
    // Names are compared in escaped form because the rendered HTML escapes the topic text.
    for (const QString& name : samples) QVERIFY2(html.contains(name.toHtmlEscaped()), qPrintable(name));
    // Counting <li> in topic 8 gives the number of listed presets, so a missing or repeated entry
    // changes the count from 53.
    QCOMPARE(html.count(QStringLiteral("<li>")), 53);
  }

  // "Verb Tester" tells a learner without Spanish keys how to type the accents.
  void shippedFileTellsHowToTypeAccents() {
    const HelpFile file = HelpFile::Parse(ReadHelpFile());
    const HelpTopic* topic = file.Find(5);
    QVERIFY(topic != nullptr);
    QCOMPARE(topic->title, QStringLiteral("Verb Tester"));
    for (const char* text :
         {"a' gives \u00e1", "n~ gives \u00f1", "u: gives \u00fc", "\u00e1 \u00e9 \u00ed \u00f3 \u00fa \u00f1 \u00fc"})
      QVERIFY2(topic->text.contains(QString::fromUtf8(text)), text);
  }
};

class HelpWindowTest : public QObject {
  Q_OBJECT

  static QTextBrowser* Browser(HelpWindow* window) {
    // The viewer is found by its object name, so renaming it in the window breaks every test here.
    return window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
  }

 private slots:
  void opensTopicAndReusesTheWindow() {
    HelpWindow* window = ShowHelpTopic(QStringLiteral(PARLAVO_HELP_FILE), 5);
    QVERIFY(window->isVisible());
    QCOMPARE(window->CurrentContext(), 5);
    QCOMPARE(window->CurrentTitle(), QStringLiteral("Verb Tester"));
    QVERIFY(window->windowTitle().contains(QStringLiteral("Verb Tester")));
    QVERIFY(Browser(window)->toPlainText().contains(QStringLiteral("Next Letter")));
    // A second request returns the same window pointer and switches its topic instead of opening
    // another window.
    QCOMPARE(ShowHelpTopic(QStringLiteral(PARLAVO_HELP_FILE), 13), window);
    QCOMPARE(window->CurrentTitle(), QStringLiteral("Setting Program Options"));
    window->close();
    // Processes any deletion queued by the close, so the shared window does not carry into later
    // tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void unknownTopicAndMissingFileSayWhy() {
    HelpWindow window;
    window.Open(QStringLiteral(PARLAVO_HELP_FILE), 4242);
    QCOMPARE(Browser(&window)->toPlainText().trimmed(), QStringLiteral("Help topic 4242 is not in 'Parlavo.hlp'."));

    QTemporaryDir dir;
    // The temporary directory is empty, so this path names a file that does not exist.
    window.Open(dir.filePath(QStringLiteral("Parlavo.hlp")), 1);
    QCOMPARE(Browser(&window)->toPlainText().trimmed(),
             QStringLiteral("The help file 'Parlavo.hlp' could not be found."));

    // A file that appears later is read on the next opening.
    QFile file(dir.filePath(QStringLiteral("Parlavo.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("@topic 1 Hello\nIt is here now.\n");
    file.close();
    // The same window, reopened once the file exists, now reads it; the earlier failure is not
    // remembered.
    window.Open(file.fileName(), 1);
    QVERIFY(Browser(&window)->toPlainText().contains(QStringLiteral("It is here now.")));
  }

  // A help file that is there but is no file to read says so, rather than "not
  // found"; a FIFO by that name is not opened at all (it would hang the window).
  void aHelpFileThatCannotBeReadSaysWhy() {
    QTemporaryDir dir;
    HelpWindow window;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // A FIFO is a POSIX special file; the test expects the window to refuse it rather than block
    // on reading it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A directory and a FIFO must give the same message, naming only the file name, not the full
    // path.
    for (const QString& path : {folder, fifo}) {
      window.Open(path, 1);
      QCOMPARE(Browser(&window)->toPlainText().trimmed(),
               QStringLiteral("The help file '%1' could not be read: it is not a regular file.")
                   .arg(QFileInfo(path).fileName()));
    }
  }

  // The index tells the learner where the files are; the shipped file carries the mark.
  void indexNamesTheFoldersGiven() {
    HelpWindow window;
    const QString note = QStringLiteral("Your settings are kept in '/home/ana/.config/Parlavo/Parlavo.ini'.");
    // The third argument replaces the {{files}} mark in the index with the given note.
    window.Open(QStringLiteral(PARLAVO_HELP_FILE), kHelpIndexContext, note);
    const QString shown = Browser(&window)->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Your files")) && shown.contains(note), qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("{{files}}")));
    window.Open(QStringLiteral(PARLAVO_HELP_FILE), kHelpIndexContext);
    // Without a note the mark is still removed and never shown as raw text.
    QVERIFY(!Browser(&window)->toPlainText().contains(QStringLiteral("{{files}}")));
  }

  // One unbroken line of a megabyte used to hold the window for half a minute:
  // limits at the boundary, each refusal named in the viewer, other topics intact.
  void sizeLimitsAtTheBoundary_data() {
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<int>("padding");  // comment bytes that bring the file to its size
    QTest::addColumn<QString>("shown");
    const QString tooLong =
        QStringLiteral("Help topic 1 cannot be shown: line 3 of 'Parlavo.hlp' is longer than 4096 characters.");
    const QString tooLarge = QStringLiteral("The help file 'Parlavo.hlp' is larger than 1024 KB and cannot be shown.");
    // A line of exactly kLongestHelpLine characters is accepted; one more is refused.
    QTest::newRow("longest line") << int(kLongestHelpLine) << 0 << QStringLiteral("shown");
    QTest::newRow("one character more") << int(kLongestHelpLine) + 1 << 0 << tooLong;
    QTest::newRow("a megabyte on one line") << 1000000 << 0 << tooLong;
    // A padding of -1 pads the file to exactly kLargestHelpFile bytes, and -2 pads to one byte
    // more; 0 adds nothing.
    QTest::newRow("largest file") << 10 << -1 << QStringLiteral("shown");
    QTest::newRow("one byte more") << 10 << -2 << tooLarge;
  }
  void sizeLimitsAtTheBoundary() {
    QFETCH(int, lineLength);
    QFETCH(int, padding);
    QFETCH(QString, shown);
    QByteArray bytes = "@topic 1 Long\nshort\n" + QByteArray(lineLength, 'x') + "\n@topic 2 Next\nfine\n";
    if (padding < 0) {  // a comment line that makes the file exactly the limit, or one byte more
      const qsizetype wanted = kLargestHelpFile + (padding == -2 ? 1 : 0);
      // '#', the spaces and '\n' add wanted - size bytes; for example, with 10 x's the base text
      // is 50 bytes, so the comment is '#', wanted - 52 spaces and a newline.
      bytes += '#' + QByteArray(wanted - bytes.size() - 2, ' ') + '\n';
      QCOMPARE(bytes.size(), wanted);
    }
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Parlavo.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    HelpWindow window;
    window.Open(file.fileName(), 1);
    const QString text = Browser(&window)->toPlainText().trimmed();
    if (shown == QStringLiteral("shown")) {
      // An accepted file shows topic 1's title followed by its text.
      QVERIFY2(text.startsWith(QStringLiteral("Long\nshort")), qPrintable(text.left(80)));
    } else {
      QCOMPARE(text, shown);
    }
    // Only the rows with an over-long line check topic 2, because an oversized file is refused as
    // a whole and has no other topics to show.
    if (shown != QStringLiteral("shown") && padding == 0) {
      window.ShowTopic(2);  // the other topics of the file are still there
      QVERIFY(Browser(&window)->toPlainText().contains(QStringLiteral("fine")));
    }
  }

  void linksBackAndIndexNavigate() {
    HelpWindow window;
    // Back and Index are found by object name, like the viewer.
    auto* back = window.findChild<QPushButton*>(QStringLiteral("bnBack"));
    auto* index = window.findChild<QPushButton*>(QStringLiteral("bnIndex"));
    QVERIFY(back && index);
    window.Open(QStringLiteral(PARLAVO_HELP_FILE), 10);
    // Back stays disabled until a second topic has been shown.
    QVERIFY(!back->isEnabled());

    // Emitting the browser's signal stands for a user clicking a topic link.
    emit Browser(&window)->anchorClicked(QUrl(QStringLiteral("topic:13")));
    QCOMPARE(window.CurrentContext(), 13);
    QVERIFY(back->isEnabled());
    index->click();
    QCOMPARE(window.CurrentContext(), kHelpIndexContext);
    emit Browser(&window)->anchorClicked(QUrl(QStringLiteral("topic:404")));
    // The missing topic still shows a page, and that page is entered in the history.
    QVERIFY(Browser(&window)->toPlainText().contains(QStringLiteral("Help topic 404 is not in")));

    // History is 10, 13, index, 404; each Back steps one entry toward 10, which disables the
    // button again.
    back->click();
    QCOMPARE(window.CurrentContext(), kHelpIndexContext);
    back->click();
    QCOMPARE(window.CurrentContext(), 13);
    back->click();
    QCOMPARE(window.CurrentContext(), 10);
    QVERIFY(!back->isEnabled());
    QVERIFY(Browser(&window)->toPlainText().contains(QStringLiteral("Beginners - Getting Started")));
  }

  // A real click on a link in the rendered text follows it.
  void clickingALinkFollowsIt() {
    HelpWindow window;
    // A fixed size keeps the rendered link laid out where the cursor geometry below expects it.
    window.resize(560, 480);
    window.Open(QStringLiteral(PARLAVO_HELP_FILE), kHelpIndexContext);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextBrowser* browser = Browser(&window);
    QTextCursor found = browser->document()->find(QStringLiteral("Welcome"));
    QVERIFY(!found.isNull());
    QTextCursor middle(browser->document());
    // Three characters into "Welcome" lands inside the link text, not on its edge.
    middle.setPosition(found.selectionStart() + 3);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, browser->cursorRect(middle).center());
    // The Welcome link in the index leads to context 1.
    QCOMPARE(window.CurrentContext(), 1);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  {
    HelpFileTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    HelpWindowTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  // Any failure in either object makes the exit status 1.
  return failures == 0 ? 0 : 1;
}

#include "help_test.moc"
