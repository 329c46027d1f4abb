// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker button of the tester and the conjugator, and the note a failing speech
// program leaves on a page.
#pragma once

#include <QLabel>
#include <QPushButton>

namespace parlavo {

// A small button with a loudspeaker drawn on it.
class SpeakerButton : public QPushButton {
  Q_OBJECT
 public:
  SpeakerButton(const QString& toolTip, QWidget* parent);
};

// One line that says why nothing was heard; hidden until Tell.
class SpeechNote : public QLabel {
  Q_OBJECT
 public:
  explicit SpeechNote(QWidget* parent);
  void Tell(const QString& why);
};

}  // namespace parlavo
