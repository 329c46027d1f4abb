// SPDX-License-Identifier: GPL-3.0-or-later
// A Speaker that keeps what it is asked to say, with its availability set by the test.
#pragma once

#include <vector>

#include "speaker.h"

namespace parlavo::fixtures {

class FakeSpeaker : public Speaker {
 public:
  bool available = true;
  std::vector<Utterance> said;

  bool Available() override { return available; }
  void Say(const Utterance& utterance) override { said.push_back(utterance); }
  // As the speech program would report it.
  void Fail(const QString& why) { emit failed(why); }
};

}  // namespace parlavo::fixtures
