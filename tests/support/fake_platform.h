// SPDX-License-Identifier: GPL-3.0-or-later
// A Platform that records what the window asks of the system, with a clock the test
// sets; nothing beeps, opens or blocks.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fake_speaker.h"
#include "platform.h"

namespace parlavo::fixtures {

struct ShownMessage {
  QString title;
  QString text;
  MessageIcon icon;
};

class FakePlatform : public Platform {
 public:
  int codePage = 437;
  double now = 0.5;  // noon
  bool webPageOpens = true;
  QString programFolder;
  std::optional<FileLocations> files;  // unset: the portable layout around programFolder
  int beeps = 0;
  std::vector<int> helpContexts;
  std::vector<QString> webPages;
  std::vector<ShownMessage> messages;
  // Runs while a message box is "up": what a real box does to the window (taking
  // the focus, for one) is done here.
  std::function<void()> onMessage;
  // The answers AskUnsavedAnswers and AskSaveFileName give, in turn; once used up,
  // "Close Anyway" and a cancelled dialog.
  std::vector<UnsavedAnswersChoice> unsavedChoices;
  std::vector<QString> saveFileNames;
  std::vector<QString> unsavedQuestions;  // the texts AskUnsavedAnswers was given
  // Held by pointer so a test can start again from a fresh FakePlatform{}.
  std::shared_ptr<FakeSpeaker> speaker = std::make_shared<FakeSpeaker>();
  Speaker* speech = nullptr;  // a real one a test puts in instead

  int OemCodePage() override { return codePage; }
  void Beep() override { ++beeps; }
  double TimeOfDay() override { return now; }
  void ShowHelp(int context) override { helpContexts.push_back(context); }
  bool OpenWebPage(const QString& address) override {
    webPages.push_back(address);
    return webPageOpens;
  }
  QString ProgramFolder() override { return programFolder; }
  FileLocations Files() override { return files ? *files : FileLocations::Portable(programFolder); }
  void ShowMessage(const QString& title, const QString& text, MessageIcon icon) override {
    messages.push_back({title, text, icon});
    if (onMessage) onMessage();
  }
  UnsavedAnswersChoice AskUnsavedAnswers(const QString& text) override {
    unsavedQuestions.push_back(text);
    if (unsavedChoices.empty()) return UnsavedAnswersChoice::CloseAnyway;
    const UnsavedAnswersChoice choice = unsavedChoices.front();
    unsavedChoices.erase(unsavedChoices.begin());
    return choice;
  }
  QString AskSaveFileName(const QString&, const QString&) override {
    if (saveFileNames.empty()) return {};
    const QString name = saveFileNames.front();
    saveFileNames.erase(saveFileNames.begin());
    return name;
  }
  Speaker& Speech() override { return speech != nullptr ? *speech : *speaker; }

  static constexpr double kSecond = 1.0 / 86400.0;
};

}  // namespace parlavo::fixtures
