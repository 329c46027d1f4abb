// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace parlavo {

namespace {

const QString kWindowTitle = QStringLiteral("Parlavo Help");
// Replaced in the raw text before parsing, so the note's markup is rendered and its length counts
// toward kLongestHelpLine.
const QString kFilesNoteMark = QStringLiteral("{{files}}");

}  // namespace

// Qt::Window keeps it a separate top-level window even when given a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(kWindowTitle);
  resize(560, 480);

  back_ = new QPushButton(QStringLiteral("&Back"), this);
  back_->setObjectName(QStringLiteral("bnBack"));
  index_ = new QPushButton(QStringLiteral("&Index"), this);
  index_->setObjectName(QStringLiteral("bnIndex"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  // Links are ours to follow: topic links stay here, web links go to the browser.
  browser_->setOpenLinks(false);
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("h2 { color: #1f3f7a; } h3 { color: #1f3f7a; } a { color: #0645ad; }"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(index_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(back_, &QPushButton::clicked, this, &HelpWindow::Back);
  connect(index_, &QPushButton::clicked, this, &HelpWindow::Index);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  back_->setEnabled(false);
}

void HelpWindow::Open(const QString& helpFile, int context, const QString& filesNote) {
  // State from the last read is cleared, but history_ and current_ persist, so the topic shown
  // before this Open goes onto the Back history.
  fileName_ = QFileInfo(helpFile).fileName();
  problem_.clear();
  file_ = HelpFile();
  // Only a regular file is opened: a FIFO would hang the open, a device never end.
  const QFileInfo info(helpFile);
  QFile file(helpFile);
  // Existence is tested before isFile so a missing file and a non-regular one get different
  // messages.
  if (!info.exists()) {
    problem_ = HelpFileMissingMessage(fileName_);
  } else if (!info.isFile()) {
    problem_ = HelpFileUnreadableMessage(fileName_, QStringLiteral("it is not a regular file"));
  } else if (!file.open(QIODevice::ReadOnly)) {
    problem_ = HelpFileUnreadableMessage(fileName_, file.errorString());
  } else {
    // Read one byte past the limit, so a huge file is never read whole.
    const QByteArray bytes = file.read(kLargestHelpFile + 1);
    // At most kLargestHelpFile + 1 bytes are read, so a file of exactly 1024 KB passes and any
    // larger one is refused.
    if (bytes.size() > kLargestHelpFile)
      problem_ = HelpFileTooLargeMessage(fileName_);
    else
      file_ = HelpFile::Parse(QString::fromUtf8(bytes).replace(kFilesNoteMark, filesNote));
  }
  // Called even when problem_ is set, so the history still grows and the message takes the topic's
  // place.
  ShowTopic(context);
}

void HelpWindow::ShowTopic(int context) {
  // Re-showing the current topic adds nothing, and the first topic (current_ is -1) pushes
  // nothing.
  if (current_ >= 0 && current_ != context) history_.push_back(current_);
  Display(context);
}

QString HelpWindow::CurrentTitle() const {
  const HelpTopic* topic = file_.Find(current_);
  return topic != nullptr ? topic->title : QString();
}

void HelpWindow::Display(int context) {
  // Set even when a message is shown, so CurrentContext and later Back steps follow the requested
  // topic.
  current_ = context;
  back_->setEnabled(!history_.empty());
  if (!problem_.isEmpty()) {
    ShowMessage(problem_);
    return;
  }
  const HelpTopic* topic = file_.Find(context);
  if (topic == nullptr) {
    ShowMessage(HelpTopicMissingMessage(context, fileName_));
    return;
  }
  if (topic->longLine != 0) {
    ShowMessage(HelpLineTooLongMessage(*topic, fileName_));
    return;
  }
  setWindowTitle(kWindowTitle + QStringLiteral(" - ") + topic->title);
  browser_->setHtml(file_.TopicHtml(*topic));
}

void HelpWindow::ShowMessage(const QString& message) {
  setWindowTitle(kWindowTitle);
  browser_->setHtml(QStringLiteral("<p>%1</p>").arg(message.toHtmlEscaped()));
}

void HelpWindow::Back() {
  if (history_.empty()) return;
  const int previous = history_.back();
  history_.pop_back();
  // Display, not ShowTopic, so going back does not push onto the history.
  Display(previous);
}

void HelpWindow::Index() { ShowTopic(kHelpIndexContext); }

void HelpWindow::FollowLink(const QUrl& url) {
  // Topic links stay in this window, http and https open in the desktop browser, and any other
  // scheme is ignored.
  const int context = HelpTopicFromAddress(url.toString());
  if (context >= 0) {
    ShowTopic(context);
  } else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
    QDesktopServices::openUrl(url);
  }
}

HelpWindow* ShowHelpTopic(const QString& helpFile, int context, const QString& filesNote) {
  // The QPointer becomes null once WA_DeleteOnClose deletes a closed window, so the next call
  // builds a fresh one with empty history.
  static QPointer<HelpWindow> window;
  if (window.isNull()) {
    window = new HelpWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Every call reads the file again through Open.
  window->Open(helpFile, context, filesNote);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace parlavo
