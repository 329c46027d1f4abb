// The user's options, kept in section "Options" of the settings file.
#pragma once

#include <cstdint>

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

  bool operator==(const TOptions&) const = default;
};

}  // namespace parlavo
