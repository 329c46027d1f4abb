// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>
#include <QUrl>
#include <iostream>

#include "help_window.h"
#include "oem_code_page.h"

namespace parlavo {

int DesktopPlatform::OemCodePage() { return CurrentOemCodePage(); }

void DesktopPlatform::Beep() { QApplication::beep(); }

// Gives the fraction of the day gone: noon is 43,200,000 ms, which gives 0.5. The result runs from
// 0 up to just under 1.
double DesktopPlatform::TimeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0; }

void DesktopPlatform::ShowHelp(int context) {
  // The help window also gets the folder description, so it can tell the learner where their files
  // are.
  ShowHelpTopic(folders_.files.helpFile, context, DescribeAppFolders(folders_));
}

bool DesktopPlatform::OpenWebPage(const QString& address) {
  // An empty address is not handed to the desktop and counts as not opened.
  if (address.isEmpty()) return false;
  return QDesktopServices::openUrl(QUrl(address));
}

QString DesktopPlatform::ProgramFolder() { return ExecutableFolder(); }

std::unique_ptr<QMessageBox> DesktopPlatform::MessageBox(const QString& title, const QString& text, MessageIcon icon) {
  // Any icon value not mapped below stays NoIcon. The active window, possibly none, becomes the
  // parent so the box sits over it.
  QMessageBox::Icon shown = QMessageBox::NoIcon;
  if (icon == MessageIcon::Information) shown = QMessageBox::Information;
  if (icon == MessageIcon::Exclamation) shown = QMessageBox::Warning;
  if (icon == MessageIcon::Error) shown = QMessageBox::Critical;
  auto box = std::make_unique<QMessageBox>(shown, title, QString(), QMessageBox::Ok, QApplication::activeWindow());
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  return box;
}

void DesktopPlatform::ShowMessage(const QString& title, const QString& text, MessageIcon icon) {
  // With no user present, the message goes to standard error as "title: text" and nothing waits
  // for an answer.
  if (quietMessages_) {
    std::cerr << title.toStdString() << ": " << text.toStdString() << '\n';
    return;
  }
  MessageBox(title, text, icon)->exec();
}

UnsavedAnswersChoice DesktopPlatform::AskUnsavedAnswers(const QString& text) {
  if (quietMessages_) {
    std::cerr << "Error: " << text.toStdString() << '\n';
    // With nobody to choose, closing is the only answer that cannot hang. The "Error: " prefix
    // matches the box's title.
    return UnsavedAnswersChoice::CloseAnyway;
  }
  const auto box = MessageBox("Error", text, MessageIcon::Error);
  // Clears the OK button that MessageBox adds, so only the three choices below are shown.
  box->setStandardButtons(QMessageBox::NoButton);
  QPushButton* retry = box->addButton("Retry", QMessageBox::AcceptRole);
  QPushButton* saveAs = box->addButton("Save As...", QMessageBox::ActionRole);
  QPushButton* closeAnyway = box->addButton("Close Anyway", QMessageBox::DestructiveRole);
  box->setDefaultButton(retry);
  // Escape maps to Close Anyway. Any way of ending the box other than Retry or Save As also falls
  // through to Close Anyway.
  box->setEscapeButton(closeAnyway);
  box->exec();
  if (box->clickedButton() == retry) return UnsavedAnswersChoice::Retry;
  if (box->clickedButton() == saveAs) return UnsavedAnswersChoice::SaveAs;
  return UnsavedAnswersChoice::CloseAnyway;
}

QString DesktopPlatform::AskSaveFileName(const QString& title, const QString& suggested) {
  // Returns an empty name, the same result as cancelling the dialog.
  if (quietMessages_) return {};
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, "Text files (*.txt)");
}

void DesktopPlatform::EndMessages() {
  // The flag is set before dialogs are rejected, so any message raised while they close goes to
  // standard error instead of opening a new box.
  quietMessages_ = true;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
}

Speaker& DesktopPlatform::Speech() {
  // The speaker is made on first use and lives as long as the platform does.
  if (!speaker_) speaker_ = std::make_unique<ProgramSpeaker>();
  return *speaker_;
}

}  // namespace parlavo
