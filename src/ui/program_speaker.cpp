// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_speaker.h"

#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "text_codec.h"

namespace parlavo {

namespace {

// The program's own message for a failure it reports on a normal exit: with no sound
// device espeak-ng writes "error: ..." and ends with status 0.
QString ErrorLine(const QByteArray& errors) {
  for (const QByteArray& line : errors.split('\n')) {
    if (line.trimmed().toLower().startsWith("error")) return QString::fromUtf8(line.trimmed());
  }
  return {};
}

}  // namespace

ProgramSpeaker::ProgramSpeaker(QString program, QObject* parent) : Speaker(parent), program_(std::move(program)) {}

ProgramSpeaker::~ProgramSpeaker() { Stop(); }

bool ProgramSpeaker::Available() {
  if (!path_) path_ = QStandardPaths::findExecutable(program_);
  return !path_->isEmpty();
}

void ProgramSpeaker::Say(const Utterance& utterance) {
  if (!Available()) return;
  Stop();
  auto* process = new QProcess(this);
  saying_ = process;
  process->setStandardOutputFile(QProcess::nullDevice());
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart && process == saying_) {
      saying_ = nullptr;
      process->deleteLater();
      emit failed(program_ + " could not be started.");
    }
  });
  connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
    Ended(process, status == QProcess::CrashExit, exitCode);
  });
  // -b 1: the text is UTF-8 whatever the locale says.
  process->start(*path_, {"-v", QString::fromLatin1(utterance.voice.data(), utterance.voice.size()), "-b", "1"});
  process->write(ToQString(utterance.text).toUtf8() + '\n');
  process->closeWriteChannel();
}

void ProgramSpeaker::Stop() {
  QProcess* process = std::exchange(saying_, nullptr);
  if (process == nullptr) return;
  process->disconnect(this);
  // Deleted once it has really ended: deleting a running QProcess waits for it.
  connect(process, &QProcess::finished, process, &QObject::deleteLater);
  connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) process->deleteLater();
  });
  process->kill();
}

void ProgramSpeaker::Ended(QProcess* process, bool crashed, int exitCode) {
  process->deleteLater();
  if (process != saying_) return;
  saying_ = nullptr;
  const QString error = ErrorLine(process->readAllStandardError());
  if (crashed) {
    emit failed(program_ + " stopped unexpectedly.");
  } else if (exitCode != 0) {
    emit failed(program_ + " ended with status " + QString::number(exitCode) + ".");
  } else if (!error.isEmpty()) {
    emit failed(program_ + " said \"" + error + "\" (is a sound device there?).");
  } else {
    emit said();
  }
}

}  // namespace parlavo
