// SPDX-License-Identifier: GPL-3.0-or-later
// Forms built by rule from a base verb's forms: the pronominal verb (levantarse from
// levantar) and the two commands the data holds no line for, the nosotros command
// (hablemos) and the negative one (no hables). Only the base verb's forms are kept;
// these are made from them when asked for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parlavo {

// The commands' tense codes, after the 15 codes of the data's items.
inline constexpr std::uint8_t kNosotrosImperative = 16;
inline constexpr std::uint8_t kNegativeImperative = 17;

// Whether a command item (tense, person) exists: the nosotros command has only
// Nosotros, the negative one every person but Yo.
bool CommandItemExists(int tense, int person);

// The person whose present subjunctive a negative command takes: vos takes tú's
// (no hables; "no hablés" is not the standard form). 0 outside 2..11.
int NegativeCommandSource(int person);

// The reflexive pronoun of a person: me, te, te (vos), se, nos, os, se; "" outside
// 1..11.
std::string_view ReflexivePronoun(int person);

// A pronominal verb's form of an item from its base verb's form of the same item
// (the whole form, auxiliary included). The pronoun stands before every finite form
// and before haber (me he levantado); the affirmative Imperative and the Gerund take
// it at their end (levántate, levantándose). Vosotros drops the command's final d
// (sentaos, vestíos) except in idos. A base form "ERROR" stays "ERROR".
std::string PronominalForm(int tense, int person, std::string_view baseForm);

// The nosotros command from the base verb's present subjunctive nosotros form
// (hablemos; ir has vamos), and for a pronominal verb with nos attached after the
// final s goes (levantémonos, vámonos).
std::string NosotrosCommand(std::string_view baseInfinitive, std::string_view subjunctiveNosotros, bool pronominal);

// The negative command: "no", for a pronominal verb the person's pronoun, and the
// present subjunctive of NegativeCommandSource(person) (no te levantes).
std::string NegativeCommand(int person, std::string_view subjunctiveForm, bool pronominal);

}  // namespace parlavo
