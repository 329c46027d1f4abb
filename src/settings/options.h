// SPDX-License-Identifier: GPL-3.0-or-later
// The user's options, kept in section "Options" of the settings file.
#pragma once

#include <cstdint>
#include <string>

namespace parlavo {

// The "country" option: which persons the tests ask. The settings file keeps the
// number; any number but these four asks every person, like kAllCountries.
enum Country : std::int32_t { kSpain = 0, kLatinAmerica = 1, kArgentina = 2, kAllCountries = 3 };

struct TOptions {
  std::int32_t simplemod = 1;  // selected entry of the test list
  bool exact = true;
  bool showerr = true;
  bool word = false;
  bool letters = true;
  bool beep = true;
  bool random = true;
  bool pause = true;
  float pausetime = 0.5f;  // seconds
  bool move = true;
  bool excel = true;  // not shown; read and written back unchanged
  bool eng = false;
  bool span = false;
  bool adv = false;
  Country country = kSpain;
  bool untested = false;
  // "Verbs in test": how many questions a new test asks, 1 to kMostVerbsInTest.
  // Files written before it was kept lack the key and read as 100.
  std::int32_t verbsintest = 100;
  // The answers a day the learner aims at, 1 to kMostDailyGoal.
  std::int32_t dailygoal = 50;
  // "Speak each right answer": the form is said as it is completed (needs the speech
  // program). Older files lack the key and read as off.
  bool speakright = false;
  // "Listen and write": the question is said, not shown, and the learner writes the
  // form heard. Older files lack the key and read as off.
  bool listen = false;

  bool operator==(const TOptions&) const = default;
};

inline constexpr std::int32_t kMostVerbsInTest = 1000;
inline constexpr std::int32_t kMostDailyGoal = 1000;

// Whether `count` may be "Verbs in test". Nothing outside 1 to 1,000 is taken: 0 or
// a negative number would build an empty test and a larger one a list nobody
// answers through.
inline bool IsVerbsInTest(std::int32_t count) { return count >= 1 && count <= kMostVerbsInTest; }

inline bool IsDailyGoal(std::int32_t answers) { return answers >= 1 && answers <= kMostDailyGoal; }

// What the learner is told when a field holds no such number; `inForce` is the
// number that stays.
inline std::string VerbsInTestMessage(std::int32_t inForce) {
  return "\"Verbs in test\" must be a whole number from 1 to 1,000. It stays at " + std::to_string(inForce) + ".";
}
inline std::string DailyGoalMessage(std::int32_t inForce) {
  return "\"Daily goal\" must be a whole number of answers from 1 to 1,000. It stays at " + std::to_string(inForce) +
         ".";
}

}  // namespace parlavo
