// SPDX-License-Identifier: GPL-3.0-or-later
// From Ctrl+L on the tester page to the speech program running: the key through the
// page's shortcut and the speech rule to ProgramSpeaker, which starts espeak-ng found
// on PATH. The window must never wait on speech, so only the start counts; the program
// then speaks (or, without a sound device, fails) outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <chrono>

#include "program_speaker.h"
#include "tester_page.h"
#include "utterance.h"

namespace parlavo {
namespace {

void BM_CtrlLToSpeechProgramStarted(benchmark::State& state) {
  ProgramSpeaker speaker;
  if (!speaker.Available()) {
    state.SkipWithError("espeak-ng is not on PATH (apt-get install espeak-ng)");
    return;
  }
  TesterPage page;
  QObject::connect(&page, &TesterPage::speakClicked, &speaker,
                   [&speaker] { speaker.Say(InfinitiveUtterance("tener", kSpain)); });
  page.ShowSpeaker(true);
  page.show();
  page.activateWindow();
  if (!QTest::qWaitForWindowActive(&page)) {
    state.SkipWithError("the page never became the active window");
    return;
  }
  auto* box = page.findChild<QTextEdit*>("reVerb");
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
    const QList<QProcess*> running = speaker.findChildren<QProcess*>();
    if (running.isEmpty() || !running.last()->waitForStarted()) {
      state.SkipWithError("Ctrl+L started no speech program");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(clock.nsecsElapsed())).count());
    // Said to its end before the next turn, so no two runs overlap.
    running.last()->waitForFinished();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_CtrlLToSpeechProgramStarted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace parlavo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
