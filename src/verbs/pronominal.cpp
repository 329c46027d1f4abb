// SPDX-License-Identifier: GPL-3.0-or-later
#include "pronominal.h"

#include "enclitic.h"
#include "text.h"
#include "verb.h"

namespace parlavo {

// Only the nosotros imperative, for nosotros alone, and the negative imperative, for the persons
// from after kYo up to kUstedes, have command items; every other tense has none.
bool CommandItemExists(int tense, int person) {
  if (tense == kNosotrosImperative) return person == kNosotros;
  if (tense == kNegativeImperative) return person > kYo && person <= kUstedes;
  return false;
}

// vos borrows tú's subjunctive. 0 means the person has no negative command, which NegativeCommand
// turns into kError.
int NegativeCommandSource(int person) {
  if (person == kVos) return kTu;
  return person > kYo && person <= kUstedes ? person : 0;
}

// A person outside this list gives an empty view, which PronominalForm reports as kError.
std::string_view ReflexivePronoun(int person) {
  // clang-format off
  switch (person) {
    case kYo: return "me";
    case kTu: case kVos: return "te";
    case kEl: case kElla: case kUsted: case kEllos: case kEllas: case kUstedes: return "se";
    case kNosotros: return "nos";
    case kVosotros: return "os";
    default: return {};
  }
  // clang-format on
}

// A kError base passes through unchanged. The gerund always takes se whatever the person; the
// imperative writes the pronoun onto the verb's end; any other tense puts it in front with a space
// (me levanto).
std::string PronominalForm(int tense, int person, std::string_view baseForm) {
  if (baseForm == kError) return std::string(kError);
  if (tense == kGerund) return WithEnclitic(baseForm, "se");
  const std::string_view pronoun = ReflexivePronoun(person);
  if (pronoun.empty()) return std::string(kError);
  if (tense == kImperative) return WithEnclitic(baseForm, pronoun);
  std::string form(pronoun);
  form += ' ';
  form += baseForm;
  return form;
}

// With the pronoun, WithEnclitic drops the s before nos and adds the accent, so levantemos gives
// levantémonos.
std::string NosotrosCommand(std::string_view baseInfinitive, std::string_view subjunctiveNosotros, bool pronominal) {
  if (subjunctiveNosotros == kError) return std::string(kError);
  // ir commands with its present indicative: vamos, vámonos.
  const std::string_view form = baseInfinitive == "ir" ? std::string_view("vamos") : subjunctiveNosotros;
  return pronominal ? WithEnclitic(form, "nos") : std::string(form);
}

// The pronoun sits between "no" and the subjunctive: tú, levantes, gives "no te levantes".
std::string NegativeCommand(int person, std::string_view subjunctiveForm, bool pronominal) {
  if (subjunctiveForm == kError || NegativeCommandSource(person) == 0) return std::string(kError);
  std::string form = "no ";
  if (pronominal) {
    form += ReflexivePronoun(person);
    form += ' ';
  }
  form += subjunctiveForm;
  return form;
}

}  // namespace parlavo
