// SPDX-License-Identifier: GPL-3.0-or-later
// The pronominal forms and commands against a table written by hand from the
// Spanish accent rules (forms as a grammar book gives them), in UTF-8 for reading.
#include <gtest/gtest.h>

#include <string>

#include "enclitic.h"
#include "pronominal.h"
#include "text.h"
#include "verb.h"

namespace parlavo {
namespace {

// Turns the UTF-8 literals below into CP1252, the encoding the functions under test take. value()
// assumes every literal can be converted.
std::string W(const char* utf8) { return Utf8ToCp1252(utf8).value(); }
// Converts results back to UTF-8, so they compare against the table and print readably on failure.
std::string U(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

// One expected result: the item's tense and person, the base verb's form, and the pronominal form
// built from it.
struct Case {
  int tense, person;
  const char* base;  // the base verb's form of the item
  const char* pronominal;
};

// Builds each pronominal form from its base form alone. The verb name only labels failure
// messages.
void ExpectPronominal(const char* verb, std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(U(PronominalForm(c.tense, c.person, W(c.base))), c.pronominal)
        << verb << " tense " << c.tense << " person " << c.person;
}

// Commands and the gerund take the pronoun after the verb and gain a written accent when the
// stress would otherwise shift (levanta to levántate). The vosotros d drops before os. The
// accented vos form loses its accent once it gains a syllable.
TEST(PronominalForm, LevantarseInEveryImperativePersonAndTheGerund) {
  ExpectPronominal("levantarse", {
                                     {kImperative, kTu, "levanta", "levántate"},
                                     {kImperative, kVos, "levantá", "levantate"},
                                     {kImperative, kEl, "levante", "levántese"},
                                     {kImperative, kElla, "levante", "levántese"},
                                     {kImperative, kUsted, "levante", "levántese"},
                                     {kImperative, kVosotros, "levantad", "levantaos"},
                                     {kImperative, kEllos, "levanten", "levántense"},
                                     {kImperative, kEllas, "levanten", "levántense"},
                                     {kImperative, kUstedes, "levanten", "levántense"},
                                     {kGerund, kYo, "levantando", "levantándose"},
                                 });
}

// Finite forms get the pronoun as a separate word before them. In compound tenses it stands before
// the whole string, ahead of the form of haber.
TEST(PronominalForm, PronounStandsBeforeFiniteFormsAndBeforeHaber) {
  ExpectPronominal("levantarse", {
                                     {kPresent, kYo, "levanto", "me levanto"},
                                     {kPresent, kTu, "levantas", "te levantas"},
                                     {kPresent, kVos, "levantás", "te levantás"},
                                     {kPresent, kUsted, "levanta", "se levanta"},
                                     {kPresent, kNosotros, "levantamos", "nos levantamos"},
                                     {kPresent, kVosotros, "levantáis", "os levantáis"},
                                     {kPresent, kUstedes, "levantan", "se levantan"},
                                     {kSimplePast, kElla, "levantó", "se levantó"},
                                     {kSubjImperfect, kVosotros, "levantarais", "os levantarais"},
                                     {kPerfect, kYo, "he levantado", "me he levantado"},
                                     {kPluperfect, kNosotros, "habíamos levantado", "nos habíamos levantado"},
                                     {kFuturePerfect, kVos, "habrás levantado", "te habrás levantado"},
                                 });
}

// Only the given base form matters, so irregular stems carry over unchanged. irse shows the
// exceptions: vos uses andá, and vosotros keeps its d in idos.
TEST(PronominalForm, IrregularBasesKeepTheirStressUnderTheEnclitic) {
  ExpectPronominal("ponerse", {
                                  {kImperative, kTu, "pon", "ponte"},
                                  {kImperative, kVos, "poné", "ponete"},
                                  {kImperative, kUsted, "ponga", "póngase"},
                                  {kImperative, kVosotros, "poned", "poneos"},
                                  {kImperative, kUstedes, "pongan", "pónganse"},
                                  {kGerund, kYo, "poniendo", "poniéndose"},
                              });
  ExpectPronominal("irse", {
                               {kImperative, kTu, "ve", "vete"},
                               {kImperative, kVos, "andá", "andate"},
                               {kImperative, kUsted, "vaya", "váyase"},
                               {kImperative, kVosotros, "id", "idos"},
                               {kImperative, kUstedes, "vayan", "váyanse"},
                               {kGerund, kYo, "yendo", "yéndose"},
                               {kPresent, kYo, "voy", "me voy"},
                           });
  ExpectPronominal("dormirse", {
                                   {kImperative, kTu, "duerme", "duérmete"},
                                   {kImperative, kVos, "dormí", "dormite"},
                                   {kImperative, kUsted, "duerma", "duérmase"},
                                   {kImperative, kVosotros, "dormid", "dormíos"},
                                   {kImperative, kUstedes, "duerman", "duérmanse"},
                                   {kGerund, kYo, "durmiendo", "durmiéndose"},
                               });
  ExpectPronominal("vestirse", {
                                   {kImperative, kTu, "viste", "vístete"},
                                   {kImperative, kVos, "vestí", "vestite"},
                                   {kImperative, kUsted, "vista", "vístase"},
                                   {kImperative, kVosotros, "vestid", "vestíos"},
                                   {kImperative, kUstedes, "vistan", "vístanse"},
                                   {kGerund, kYo, "vistiendo", "vistiéndose"},
                               });
  ExpectPronominal("sentarse", {
                                   {kImperative, kTu, "sienta", "siéntate"},
                                   {kImperative, kVos, "sentá", "sentate"},
                                   {kImperative, kUsted, "siente", "siéntese"},
                                   {kImperative, kVosotros, "sentad", "sentaos"},
                                   {kImperative, kUstedes, "sienten", "siéntense"},
                                   {kGerund, kYo, "sentando", "sentándose"},
                               });
  ExpectPronominal("reírse", {
                                 {kImperative, kTu, "ríe", "ríete"},
                                 {kImperative, kVos, "reí", "reíte"},
                                 {kImperative, kUsted, "ría", "ríase"},
                                 {kImperative, kVosotros, "reíd", "reíos"},
                                 {kImperative, kUstedes, "rían", "ríanse"},
                                 {kGerund, kYo, "riendo", "riéndose"},
                                 {kPresent, kNosotros, "reímos", "nos reímos"},
                             });
}

// A base of kError passes through as kError. Persons outside the known ones give kError instead of
// a form.
TEST(PronominalForm, MissingBaseFormsAndUnknownPersonsGiveError) {
  EXPECT_EQ(PronominalForm(kImperative, kTu, kError), kError);
  EXPECT_EQ(PronominalForm(kPresent, kYo, kError), kError);
  EXPECT_EQ(PronominalForm(kPresent, 0, "hablo"), kError);
  EXPECT_EQ(PronominalForm(kImperative, 12, "habla"), kError);
}

// The why text is printed with any failure to name the accent rule each case checks. An empty form
// yields the pronoun alone.
TEST(WithEnclitic, PlacesTheAccentTheNewStressNeeds) {
  struct EncliticCase {
    const char *form, *pronoun, *joined, *why;
  };
  const EncliticCase cases[] = {
      {"cuida", "te", "cuídate", "two weak vowels: the second takes the accent"},
      {"quita", "te", "quítate", "the u of qui is no vowel"},
      {"oye", "te", "óyete", "y inside the word is a consonant"},
      {"huid", "os", "huíos", "hui before o: hiatus"},
      {"reunid", "os", "reuníos", "hiatus after a diphthong"},
      {"prohíbe", "te", "prohíbete", "an accented hiatus across h stays"},
      {"haz", "te", "hazte", "one syllable plus one: no accent"},
      {"di", "me", "dime", "one syllable plus one: no accent"},
      {"dé", "me", "deme", "a one-syllable word's accent goes"},
      {"levantemos", "nos", "levantémonos", "the s goes; third syllable from the end"},
      {"riamos", "nos", "riámonos", "ia is one syllable: the a takes the accent"},
      {"vamos", "nos", "vámonos", "the s goes"},
      {"sentad", "os", "sentaos", "the d goes; a-o is a hiatus on the second syllable"},
      {"id", "os", "idos", "id keeps its d"},
      {"decid", "nos", "decidnos", "only os takes the d"},
      {"levantando", "se", "levantándose", "gerund"},
      {"", "se", "se", "no vowel to stress"},
  };
  for (const EncliticCase& c : cases)
    EXPECT_EQ(U(WithEnclitic(W(c.form), W(c.pronoun))), c.joined) << c.form << " + " << c.pronoun << ": " << c.why;
}

// Without a pronoun the command equals the present subjunctive, except for ir, which gives vamos.
// With nos, the final s drops and the stressed vowel takes an accent. The infinitive is passed
// already encoded, not through W.
TEST(NosotrosCommand, IsThePresentSubjunctiveWithNosAfterTheDroppedS) {
  struct CommandCase {
    const char *infinitive, *subjunctive, *plain, *pronominal;
  };
  const CommandCase cases[] = {
      {"hablar", "hablemos", "hablemos", "hablémonos"},
      {"levantar", "levantemos", "levantemos", "levantémonos"},
      {"sentar", "sentemos", "sentemos", "sentémonos"},
      {"poner", "pongamos", "pongamos", "pongámonos"},
      {"dormir", "durmamos", "durmamos", "durmámonos"},
      {"vestir", "vistamos", "vistamos", "vistámonos"},
      {"re\xEDr", "riamos", "riamos", "riámonos"},
      {"ir", "vayamos", "vamos", "vámonos"},
  };
  for (const CommandCase& c : cases) {
    EXPECT_EQ(U(NosotrosCommand(c.infinitive, W(c.subjunctive), false)), c.plain) << c.infinitive;
    EXPECT_EQ(U(NosotrosCommand(c.infinitive, W(c.subjunctive), true)), c.pronominal) << c.infinitive;
  }
  // A missing subjunctive form stays kError.
  EXPECT_EQ(NosotrosCommand("hablar", kError, true), kError);
}

// Builds the command as no, then the pronoun when the verb is pronominal, then the subjunctive
// unchanged; it never attaches the pronoun to the verb.
TEST(NegativeCommand, PutsNoAndThePronounBeforeThePresentSubjunctive) {
  struct NegativeCase {
    int person;
    const char *subjunctive, *plain, *pronominal;
  };
  // The subjunctive comes from NegativeCommandSource: vos takes tú's.
  const NegativeCase cases[] = {
      {kTu, "levantes", "no levantes", "no te levantes"},
      {kVos, "levantes", "no levantes", "no te levantes"},
      {kEl, "levante", "no levante", "no se levante"},
      {kUsted, "levante", "no levante", "no se levante"},
      {kNosotros, "levantemos", "no levantemos", "no nos levantemos"},
      {kVosotros, "levantéis", "no levantéis", "no os levantéis"},
      {kEllas, "levanten", "no levanten", "no se levanten"},
      {kUstedes, "levanten", "no levanten", "no se levanten"},
  };
  for (const NegativeCase& c : cases) {
    EXPECT_EQ(U(NegativeCommand(c.person, W(c.subjunctive), false)), c.plain) << c.person;
    EXPECT_EQ(U(NegativeCommand(c.person, W(c.subjunctive), true)), c.pronominal) << c.person;
  }
  EXPECT_EQ(NegativeCommandSource(kVos), kTu);
  EXPECT_EQ(NegativeCommandSource(kVosotros), kVosotros);
  // yo has no negative command, so any subjunctive given for it yields kError.
  EXPECT_EQ(NegativeCommand(kYo, "hable", false), kError) << "no negative command for yo";
  EXPECT_EQ(NegativeCommand(kTu, kError, true), kError);
}

// Across persons 0 to 12, the nosotros command exists for nosotros alone, and the negative command
// exists for every person from kTu through kUstedes. kImperative is never a command built by rule.
TEST(CommandItemExists, NosotrosCommandHasOnePersonTheNegativeAllButYo) {
  for (int p = 0; p <= 12; ++p) {
    EXPECT_EQ(CommandItemExists(kNosotrosImperative, p), p == kNosotros) << p;
    EXPECT_EQ(CommandItemExists(kNegativeImperative, p), p >= kTu && p <= kUstedes) << p;
    EXPECT_FALSE(CommandItemExists(kImperative, p)) << "not a command built by rule";
  }
}

}  // namespace
}  // namespace parlavo
