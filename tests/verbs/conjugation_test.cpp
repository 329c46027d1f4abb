// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "verb_fixtures.h"

namespace parlavo {
namespace {

using fixtures::Find;
using fixtures::ItemsOf;

// With the last argument true, Conjugate returns the full simple form, stem included. Slots that
// have no form give the stem followed by "ERROR": imperative yo and nosotros, person 12 and tense
// 16 are all out of range. For person 0 in the future the result is "hablaERROR" rather than
// "hablERROR", because the future is built on the infinitive and keeps its theme vowel.
TEST(Conjugate, RegularFormsWithStem) {
  struct Case {
    const char* infinitive;
    int tense;
    int person;
    const char* form;
  };
  const Case cases[] = {
      // clang-format off
      {"hablar", kPresent, kYo, "hablo"},
      {"hablar", kPresent, kVos, "habl\xE1s"},
      {"hablar", kPresent, kVosotros, "habl\xE1is"},
      {"hablar", kSimplePast, kYo, "habl\xE9"},
      {"hablar", kSimplePast, kVos, "hablaste"},
      {"hablar", kImperfect, kNosotros, "habl\xE1" "bamos"},
      {"hablar", kFuture, kYo, "hablar\xE9"},
      {"hablar", kConditional, kEllos, "hablar\xED" "an"},
      {"hablar", kSubjPresent, kUsted, "hable"},
      {"hablar", kSubjImperfect, kNosotros, "habl\xE1ramos"},
      {"hablar", kGerund, kYo, "hablando"},
      {"comer", kPresent, kVosotros, "com\xE9is"},
      {"comer", kPresent, kVos, "com\xE9s"},
      {"comer", kSimplePast, kEl, "comi\xF3"},
      {"comer", kImperative, kTu, "come"},
      {"comer", kImperative, kVos, "com\xE9"},
      {"comer", kImperative, kUsted, "coma"},
      {"comer", kImperative, kVosotros, "comed"},
      {"comer", kSubjImperfect, kNosotros, "comi\xE9ramos"},
      {"comer", kImperfect, kYo, "com\xED" "a"},
      {"vivir", kPresent, kNosotros, "vivimos"},
      {"vivir", kPresent, kVosotros, "viv\xEDs"},
      {"vivir", kPresent, kVos, "viv\xEDs"},
      {"vivir", kImperative, kVosotros, "vivid"},
      {"vivir", kFuture, kYo, "vivir\xE9"},
      {"vivir", kGerund, kEllas, "viviendo"},
      {"lavarse", kPresent, kYo, "lavo"},
      {"hablar", kPerfect, kNosotros, "hablado"},   // the auxiliary is never part of it
      {"comer", kImperative, kYo, "comERROR"},
      {"comer", kImperative, kNosotros, "comERROR"},
      {"hablar", kPresent, 12, "hablERROR"},
      {"hablar", 16, kYo, "hablERROR"},
      {"hablar", kFuture, 0, "hablaERROR"},         // the theme vowel stays
      // clang-format on
  };
  // A fresh maker is used for each case, so LastAuxiliary or any other state left by an earlier
  // call cannot affect the next one.
  for (const Case& c : cases) {
    TVerbMaker maker;
    // Conjugate takes person before tense, which is the opposite of the field order in Case.
    EXPECT_EQ(maker.Conjugate(c.infinitive, c.person, c.tense, true), c.form)
        << c.infinitive << " tense " << c.tense << " person " << c.person;
  }
}

// With false, Conjugate returns only the part after the stem. For the future this still includes
// the theme vowel: hablar with nosotros gives "aremos".
TEST(Conjugate, BareEndingsAndAuxiliary) {
  TVerbMaker maker;
  EXPECT_EQ(maker.Conjugate("comer", kEl, kSimplePast, false), "i\xF3");
  EXPECT_EQ(maker.Conjugate("hablar", kNosotros, kFuture, false), "aremos");
  // After a simple tense, LastAuxiliary is empty.
  EXPECT_EQ(maker.LastAuxiliary, "");
  // A compound tense returns only the participle ending and records the matching auxiliary in
  // LastAuxiliary.
  EXPECT_EQ(maker.Conjugate("comer", kEllos, kFuturePerfect, false), "ido");
  EXPECT_EQ(maker.LastAuxiliary, "habr\xE1n");
  // AuxiliaryOf also writes LastAuxiliary. For a simple tense it returns the empty text and clears
  // LastAuxiliary again, as the next two checks show.
  EXPECT_EQ(maker.AuxiliaryOf(kSubjPluperfect, kVos), "hubieras");
  EXPECT_EQ(maker.LastAuxiliary, "hubieras");
  EXPECT_EQ(maker.AuxiliaryOf(kPresent, kYo), "");
  EXPECT_EQ(maker.LastAuxiliary, "");
  // clang-format off
  EXPECT_EQ(maker.AuxiliaryOf(kPluperfect, kVosotros), "hab\xED" "ais");
  // clang-format on
}

// The grid has 15 tenses times 11 persons, which is 165 slots. ItemExists drops 12 of them,
// leaving 153. Items come out tense by tense and, within each tense, person by person.
TEST(BuildVerbItems, OneVerbGives153ItemsInTenseThenPersonOrder) {
  const VerbList items = ItemsOf({"@hablar;to speak"});
  ASSERT_EQ(items.size(), 153u);
  // k moves through items in step with the slot loop, so both the count and the exact order of the
  // items are checked.
  std::size_t k = 0;
  for (int t = 1; t <= 15; ++t)
    for (int p = 1; p <= 11; ++p) {
      if (!ItemExists(t, p)) continue;
      EXPECT_EQ(items[k].Tense, t);
      EXPECT_EQ(items[k].Person, p);
      EXPECT_EQ(items[k].Infinitive(), "hablar");
      EXPECT_EQ(items[k].Translation(), "to speak");
      EXPECT_FALSE(items[k].Irregular);
      ++k;
    }
  // Counting the imperative items gives 9 of 11. Together with the two Find checks, this pins down
  // that the only missing imperative persons are yo and nosotros.
  int imperative = 0;
  for (const TVerb& v : items) imperative += v.Tense == kImperative;
  EXPECT_EQ(imperative, 9);
  EXPECT_EQ(Find(items, kImperative, kYo), nullptr);
  EXPECT_EQ(Find(items, kImperative, kNosotros), nullptr);
  // The last item is the gerund for kYo, since the gerund is the last tense visited.
  EXPECT_EQ(items.back().Tense, kGerund);
  EXPECT_EQ(items.back().Person, kYo);
}

// A verb file entry as its lines: a header "@infinitive;translation", then optional form lines,
// each with a code before the colon. The row also holds the form and irregular flag expected at
// one tense and person.
struct ItemCase {
  std::vector<std::string> block;
  int tense;
  int person;
  const char* form;
  bool irregular;
};

// File form lines list persons in this order: yo, tú, él, nosotros, ellos, vosotros. So in
// "01:soy,eres,es,somos,son,sois", kUstedes gets "son" and kVosotros gets "sois". Imperative lines
// ("00:") hold placeholders x and y in the yo and nosotros slots. "-2:" sets the participle and
// "-1:" sets the gerund. Compound forms are always the auxiliary plus the participle. haber, ser
// and ir get their special vos forms and the irregular mark even when the file has no lines for
// them.
TEST(BuildVerbItems, MergesFileFormsAndSpecialCases) {
  const ItemCase cases[] = {
      // clang-format off
      {{"@hablar;to speak"}, kPerfect, kNosotros, "hemos hablado", false},
      {{"@comer;to eat"}, kFuturePerfect, kEllos, "habr\xE1n comido", false},
      {{"@hablar;to speak"}, kSubjPluperfect, kVos, "hubieras hablado", false},
      {{"@hablar;to speak"}, kPresent, kVos, "habl\xE1s", false},    // long vos form keeps its accent
      {{"@dar;to give"}, kPresent, kVos, "das", false},
      {{"@ver;to see"}, kPresent, kVos, "ves", false},
      {{"@ver;to see"}, kImperative, kVos, "ve", false},
      {{"@haber;to have", "01:he,has,ha,hemos,han,hab\xE9is"}, kPresent, kVos, "has", true},
      {{"@haber;to have"}, kPresent, kVos, "has", true},
      {{"@ser;to be", "00:x,s\xE9,sea,y,sean,sed"}, kImperative, kVos, "s\xE9", true},
      {{"@hacer;to do", "-2:hecho"}, kPerfect, kYo, "he hecho", true},
      {{"@hacer;to do", "-2:hecho"}, kCondPerfect, kTu, "habr\xED" "as hecho", true},
      {{"@hacer;to do", "-2:hecho"}, kFuturePerfect, kVosotros, "habr\xE9is hecho", true},
      {{"@ir;to go", "-1:yendo"}, kGerund, kYo, "yendo", true},
      {{"@ser;to be", "01:soy,eres,es,somos,son,sois"}, kPresent, kYo, "soy", true},
      {{"@ser;to be", "01:soy,eres,es,somos,son,sois"}, kPresent, kTu, "eres", true},
      {{"@ser;to be", "01:soy,eres,es,somos,son,sois"}, kPresent, kElla, "es", true},
      {{"@ser;to be", "01:soy,eres,es,somos,son,sois"}, kPresent, kNosotros, "somos", true},
      {{"@ser;to be", "01:soy,eres,es,somos,son,sois"}, kPresent, kUstedes, "son", true},
      {{"@ser;to be", "01:soy,eres,es,somos,son,sois"}, kPresent, kVosotros, "sois", true},
      {{"@ser;to be", "01:soy,eres,es,somos,son,sois"}, kPresent, kVos, "sos", true},
      {{"@ir;to go", "01:voy,vas,va,vamos,van,vais"}, kPresent, kVos, "vas", true},
      {{"@ir;to go"}, kPresent, kVos, "vas", true},
      {{"@ir;to go"}, kImperative, kVos, "and\xE1", true},
      {{"@ir;to go", "00:x,ve,vaya,y,vayan,id"}, kImperative, kVos, "and\xE1", true},
      {{"@ir;to go"}, kPresent, kYo, "o", false},                   // fully regular otherwise
      {{"@ir;to go"}, kImperative, kTu, "e", false},
      // vos takes the TÃº cell outside Present and Imperative
      {{"@ser;to be", "03:fui,fuiste,fue,fuimos,fueron,fuisteis"}, kSimplePast, kVos, "fuiste", true},
      {{"@ser;to be", "03:fui,fuiste,fue,fuimos,fueron,fuisteis"}, kSimplePast, kEllas, "fueron", true},
      {{"@ser;to be", "02:era,eras,era,\xE9ramos,eran,erais"}, kImperfect, kVos, "eras", true},
      // vos of Present and Imperative is never taken from the file
      {{"@dar;to give", "01:doy,das,da,damos,dan,dais"}, kPresent, kVos, "das", false},
      {{"@tener;to have", "00:x,ten,tenga,y,tengan,tened"}, kImperative, kVos, "ten\xE9", false},
      {{"@tener;to have", "00:x,ten,tenga,y,tengan,tened"}, kImperative, kTu, "ten", true},
      {{"@poner;to put", "04:pondr\xE9"}, kFuture, kVosotros, "pondr\xE9", true},
      {{"@poner;to put", "05:pondr\xED" "a"}, kConditional, kEl, "pondr\xED" "a", true},
      {{"@estar;to be", "06:est\xE9,est\xE9s,est\xE9"}, kSubjPresent, kNosotros, "est\xE9", true},
      {{"@andar;to walk", "07:anduviera"}, kSubjImperfect, kTu, "anduviera", true},
      // the file giving the regular form still marks the item irregular
      {{"@hablar;to speak", "01:hablo"}, kPresent, kYo, "hablo", true},
      {{"@lavarse;to wash oneself"}, kPresent, kYo, "lavo", false},
      // clang-format on
  };
  // Each case builds its own list from its block alone. Find picks the single item with the given
  // tense and person.
  for (const ItemCase& c : cases) {
    const VerbList items = ItemsOf(c.block);
    const TVerb* item = Find(items, c.tense, c.person);
    ASSERT_NE(item, nullptr) << c.block[0];
    // When a line gives fewer entries than there are persons, later persons still get a form from
    // that line. Here the future and conditional lines hold one entry, and the subjunctive line
    // holds three. The item's Form must then equal the expected value.
    EXPECT_EQ(item->Form(), c.form) << c.block.back() << " tense " << c.tense << " person " << c.person;
    EXPECT_EQ(item->Irregular, c.irregular) << c.block.back() << " tense " << c.tense << " person " << c.person;
  }
}

// The vos present and imperative are derived from the stem, not the file. They keep the written
// accent except when the form is one syllable, as with dar, ver, the hiatus verbs criar, guiar,
// fiar and liar, and fluir and huir. Two-syllable forms such as those of hablar, leer or oír keep
// it. darse follows dar.
TEST(BuildVerbItems, VosFormsLoseTheAccentOnlyWhenOneSyllable) {
  struct Case {
    const char* infinitive;
    const char* present;
    const char* imperative;
  };
  const Case cases[] = {
      {"dar", "das", "da"},
      {"ver", "ves", "ve"},
      {"criar", "crias", "cria"},
      {"guiar", "guias", "guia"},
      {"fiar", "fias", "fia"},
      {"liar", "lias", "lia"},
      {"fluir", "fluis", "flui"},
      {"huir", "huis", "hui"},
      {"hablar", "habl\xE1s", "habl\xE1"},
      {"amar", "am\xE1s", "am\xE1"},
      {"usar", "us\xE1s", "us\xE1"},
      {"atar", "at\xE1s", "at\xE1"},
      {"leer", "le\xE9s", "le\xE9"},
      {"caer", "ca\xE9s", "ca\xE9"},
      {"oler", "ol\xE9s", "ol\xE9"},
      {"o\xEDr", "o\xEDs", "o\xED"},
      {"re\xEDr", "re\xEDs", "re\xED"},
      {"fre\xEDr", "fre\xEDs", "fre\xED"},
      {"unir", "un\xEDs", "un\xED"},
      {"comer", "com\xE9s", "com\xE9"},
      {"vivir", "viv\xEDs", "viv\xED"},
      {"tener", "ten\xE9s", "ten\xE9"},
      {"decir", "dec\xEDs", "dec\xED"},
      {"poner", "pon\xE9s", "pon\xE9"},
      {"darse", "das", "da"},
  };
  for (const Case& c : cases) {
    const std::string header = std::string("@") + c.infinitive + ";to test";
    const VerbList items = ItemsOf({header});
    // Both derived vos forms are checked for each verb. Each must match and must not be marked
    // irregular, because a rule made it and no file line did.
    for (const auto& [tense, form] : {std::pair{kPresent, c.present}, std::pair{kImperative, c.imperative}}) {
      const TVerb* item = Find(items, tense, kVos);
      ASSERT_NE(item, nullptr) << c.infinitive;
      EXPECT_EQ(item->Form(), form) << c.infinitive << " tense " << tense;
      EXPECT_FALSE(item->Irregular) << c.infinitive << " tense " << tense;
    }
    // Tú keeps its own ending: the rule touches vos only.
    EXPECT_EQ(Find(items, kSimplePast, kVos)->Form(), Find(items, kSimplePast, kTu)->Form()) << c.infinitive;
  }
}

// A single "-2:" line gives its participle to every compound item and marks each one irregular.
// Simple-tense items stay regular. The expected 66 is the 6 compound tenses times all 11 persons.
TEST(BuildVerbItems, ParticipleLineMakesEveryCompoundItemIrregular) {
  const VerbList items = ItemsOf({"@hacer;to do", "-2:hecho"});
  int compound = 0;
  for (const TVerb& v : items) {
    if (!IsCompoundTense(v.Tense)) {
      EXPECT_FALSE(v.Irregular);
      continue;
    }
    ++compound;
    EXPECT_TRUE(v.Irregular);
    // The last six characters must be the blank plus "hecho", so the participle sits at the end,
    // after the auxiliary.
    EXPECT_EQ(v.Form().substr(v.Form().size() - 6), " hecho") << v.Form();
  }
  EXPECT_EQ(compound, 66);
}

// A compound item keeps only its participle and takes the auxiliary from its tense
// and person: the whole form must read as the auxiliary, a blank and the participle,
// trimmed as one text.
TEST(BuildVerbItems, CompoundFormsAreTheAuxiliaryAndTheParticiple) {
  struct Case {
    std::vector<std::string> block;
    int tense, person;
    const char* form;
  };
  // The participle text is used as written, so "he cho" keeps its inner blank. An empty "-2:" line
  // counts as no line, so the regular participle "hacido" is built. A participle line has no
  // effect on a simple tense such as the present.
  const Case cases[] = {
      {{"@hacer;to do", "-2:hecho"}, kPerfect, kYo, "he hecho"},
      {{"@hacer;to do", "-2:hecho"},
       kPluperfect,
       kVos,
       "hab\xED"
       "as hecho"},
      {{"@hacer;to do", "-2:hecho"}, kFuturePerfect, kUstedes, "habr\xE1n hecho"},
      {{"@hacer;to do", "-2:he cho"}, kSubjPluperfect, kNosotros, "hubi\xE9ramos he cho"},
      {{"@hacer;to do", "-2:"},
       kCondPerfect,
       kEl,
       "habr\xED"
       "a hacido"},  // an empty line gives no form
      {{"@hablar;to speak"}, kPerfect, kVos, "has hablado"},
      {{"@vivir;to live"}, kSubjPerfect, kEllas, "hayan vivido"},
      {{"@hablar;to speak", "-2:hablado"}, kPresent, kEl, "habla"},
  };
  for (const Case& c : cases) {
    const VerbList items = ItemsOf(c.block);
    const TVerb* item = Find(items, c.tense, c.person);
    ASSERT_NE(item, nullptr) << c.block.back();
    EXPECT_EQ(item->Form(), c.form) << c.block.back() << " tense " << c.tense << " person " << c.person;
    // The item's ResultLine(3) must start with the same whole form followed by a comma. This
    // checks that the saved text agrees with the displayed one.
    EXPECT_EQ(item->ResultLine(3).substr(0, item->Form().size() + 1), std::string(c.form) + ",") << c.block.back();
  }
}

// Verbs one after another keep their own participles; an empty one leaves the
// auxiliary alone, as the whole form trimmed would.
TEST(BuildVerbItems, EachVerbKeepsItsOwnParticiple) {
  // One maker builds four verbs into one shared list, so any participle carried over between calls
  // would show. The row FileTenseCode(kPerfect)+2 of a table is filled in every cell with either
  // "puesto" or an empty text.
  VerbList items;
  TVerbMaker maker;
  FormTable irregular = EmptyFormTable(), empty = EmptyFormTable();
  irregular[TVerbMaker::FileTenseCode(kPerfect) + 2].fill("puesto");
  empty[TVerbMaker::FileTenseCode(kPerfect) + 2].fill("");
  maker.BuildVerbItems("poner", "to put", irregular, items);
  maker.BuildVerbItems("comer", "to eat", EmptyFormTable(), items);
  maker.BuildVerbItems("callar", "to be quiet", empty, items);
  maker.BuildVerbItems("reponer", "to replace", irregular, items);
  std::vector<std::string> perfect;
  for (const TVerb& item : items)
    if (item.Tense == kPerfect && item.Person == kEllos) perfect.push_back(item.Form());
  // comer, built between the two -poner verbs, still gets its own regular participle. The empty
  // participle leaves only "han", with no trailing blank. reponer gets "puesto" again from its own
  // table.
  EXPECT_EQ(perfect, (std::vector<std::string>{"han puesto", "han comido", "han", "han puesto"}));
}

// The vos imperative of ir is a special form, but the item keeps the header infinitive "ir" and
// VerbClass 2 rather than anything taken from that form.
TEST(BuildVerbItems, ItemsKeepTheHeaderInfinitive) {
  const VerbList items = ItemsOf({"@ir;to go"});
  const TVerb* vos = Find(items, kImperative, kVos);
  ASSERT_NE(vos, nullptr);
  EXPECT_EQ(vos->Infinitive(), "ir");
  EXPECT_EQ(vos->VerbClass, 2);
}

}  // namespace
}  // namespace parlavo
