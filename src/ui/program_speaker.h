// SPDX-License-Identifier: GPL-3.0-or-later
// The Speaker that runs a speech program (espeak-ng) for each utterance, the text on
// its standard input. A separate program keeps its voices, its sound output and its
// crashes out of the window, which never waits for it.
#pragma once

#include <QString>
#include <optional>

#include "speaker.h"

class QProcess;

namespace parlavo {

class ProgramSpeaker : public Speaker {
  Q_OBJECT
 public:
  inline static const QString kProgram = QStringLiteral("espeak-ng");

  // `program` is looked for on PATH when first needed, not here.
  explicit ProgramSpeaker(QString program = kProgram, QObject* parent = nullptr);
  ~ProgramSpeaker() override;

  // The program is on PATH; looked up once, on the first call.
  bool Available() override;
  void Say(const Utterance& utterance) override;

 private:
  // The utterance still being said is cut off, and its end no longer reported.
  void Stop();
  void Ended(QProcess* process, bool crashed, int exitCode);

  QString program_;
  std::optional<QString> path_;  // empty when not found
  QProcess* saying_ = nullptr;
};

}  // namespace parlavo
