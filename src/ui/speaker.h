// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says aloud goes through a Speaker: the program's runs the speech
// program, tests put in their own and hear what would be said.
#pragma once

#include <QObject>
#include <QString>

#include "utterance.h"

namespace parlavo {

class Speaker : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Whether anything can be said at all; without it the window offers no speech.
  virtual bool Available() = 0;
  // Starts saying `utterance`, cutting off whatever is still being said; returns at once.
  virtual void Say(const Utterance& utterance) = 0;

 signals:
  // An utterance was said to its end.
  void said();
  // An utterance could not be said: why, in a sentence for the learner.
  void failed(const QString& why);
};

}  // namespace parlavo
