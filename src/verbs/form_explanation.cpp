// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_explanation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "syllables.h"
#include "verb.h"
#include "verb_maker.h"
#include "word_rules.h"

namespace parlavo {

namespace {

using std::string_view;

// Word rules a chain may combine, at most one of each group and in this order: the
// stem's vowel, an accent, the yo form, a y, then the spelling of the stem's end
// (which depends on the letters the others left).
constexpr std::array<FormRule, 6> kStemChanges = {FormRule::kStemEIe, FormRule::kStemOUe, FormRule::kStemEI,
                                                  FormRule::kStemOU,  FormRule::kStemUUe, FormRule::kStemIIe};
constexpr std::array<FormRule, 2> kAccents = {FormRule::kAccentI, FormRule::kAccentU};
constexpr std::array<FormRule, 2> kYoRules = {FormRule::kYoG, FormRule::kYoZc};
constexpr std::array<FormRule, 1> kY = {FormRule::kYInserted};
constexpr std::array<FormRule, 8> kSpellings = {FormRule::kSpellingCQu, FormRule::kSpellingGGu,  FormRule::kSpellingZC,
                                                FormRule::kSpellingGJ,  FormRule::kSpellingGuGu, FormRule::kSpellingCZ,
                                                FormRule::kSpellingGuG, FormRule::kSpellingQuC};
// A stem change can leave a gu before e whose u must be heard (averg\xFCenzo): the
// spelling gu>g\xFC then follows it, before the spelling of the stem's end.
constexpr std::array<FormRule, 1> kGuGu = {FormRule::kSpellingGuGu};
constexpr std::array<std::span<const FormRule>, 6> kAllGroups = {kStemChanges, kGuGu, kAccents,
                                                                 kYoRules,     kY,    kSpellings};
constexpr std::array<FormRule, 1> kStemEI = {FormRule::kStemEI};
constexpr std::array<std::span<const FormRule>, 1> kFutureGroups = {kStemEI};
constexpr std::array<std::span<const FormRule>, 1> kSpellingGroups = {kSpellings};
constexpr std::size_t kMostRules = 3;

// The endings of a strong preterite, by data file column (yo, t\xFA, \xE9l, nosotros,
// ellos, vosotros).
constexpr std::array<string_view, 6> kStrongEndings = {"e", "iste", "o", "imos", "ieron", "isteis"};

bool EndsWith(string_view text, string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool IsConsonant(char c) {
  return (c >= 'a' && c <= 'z' && c != 'a' && c != 'e' && c != 'i' && c != 'o' && c != 'u') || c == '\xF1';
}

// The stem and ending a source gives before any word rule; false when the verb's
// forms do not allow the source (a yo present that does not end in o).
bool SourceParts(const VerbForms& verb, int tense, int person, WordSource source, WordParts& word) {
  const string_view infinitive = verb.Infinitive();
  switch (source) {
    case WordSource::kInfinitiveStem:
      word.stem.assign(RegularStemOf(infinitive));
      word.ending = RegularEndingOf(infinitive, tense, person);
      return word.ending != kError;
    case WordSource::kYoPresent: {
      const std::string& yo = verb.Form(kPresent, kYo);
      if (!EndsWith(yo, "o") || yo.size() < 2) return false;
      word.stem.assign(yo, 0, yo.size() - 1);
      word.ending = RegularEndingOf(infinitive, tense, person);
      return word.ending != kError;
    }
    case WordSource::kPreterite: {
      const std::string& ellos = verb.Form(kSimplePast, kEllos);
      const std::string ending = RegularEndingOf(infinitive, tense, person);
      const std::size_t r = ending.find('r');
      if (!EndsWith(ellos, "ron") || ellos.size() < 4 || r == std::string::npos) return false;
      word.stem.assign(ellos, 0, ellos.size() - 3);
      word.ending = ending.substr(r);
      // -ramos puts the stress, and the written accent, on the vowel before it.
      if (word.ending.starts_with("ramos")) word.stem.back() = AccentedOf(word.stem.back());
      return true;
    }
    case WordSource::kStrongStem: {
      const std::string& yo = verb.Form(kSimplePast, kYo);
      const int column = TVerbMaker::PersonColumn(person);
      if (tense != kSimplePast || column == 0 || !verb.Irregular(kSimplePast, kYo) || yo.size() < 3 ||
          yo.back() != 'e' || !IsConsonant(yo[yo.size() - 2]))
        return false;
      word.stem.assign(yo, 0, yo.size() - 1);
      word.ending = kStrongEndings[column - 1];
      // After j the i of -ieron is not written (dijeron, trajeron).
      if (word.stem.back() == 'j' && word.ending == "ieron") word.ending = "eron";
      return true;
    }
    case WordSource::kFutureStem:
      if (tense != kFuture && tense != kConditional) return false;
      word.stem.assign(RegularStemOf(infinitive));
      word.ending = RegularEndingOf(infinitive, tense, person);
      if (word.ending == kError || word.ending.size() < 2) return false;
      word.ending.erase(0, 1);  // the theme vowel
      return true;
    case WordSource::kStored: return false;
  }
  return false;
}

// After a rule has made the stem end in \xF1, ll or i, the unstressed i that opens an
// ending before a vowel merges into it (ci\xF1\xF3, ri\xF3, riendo): spelling, not a rule.
void MergeEndingI(WordParts& word) {
  const std::string& stem = word.stem;
  const bool palatal = stem.ends_with('\xF1') || stem.ends_with("ll") || stem.ends_with('i');
  if (palatal && word.ending.size() >= 2 && word.ending[0] == 'i' && word.ending[1] != 'i' &&
      !IsConsonant(word.ending[1]))
    word.ending.erase(0, 1);
}

// The three ways a future stem drops the theme vowel: cabr-, tendr- (a d comes in),
// har- and dir- (the stem's last consonant goes too).
bool ShortenFutureStem(WordParts& word, int way) {
  if (way == 1) {
    if (word.stem.empty() || (word.stem.back() != 'n' && word.stem.back() != 'l')) return false;
    word.stem += 'd';
  } else if (way == 2) {
    if (word.stem.size() < 2 || word.stem.back() != 'c') return false;
    word.stem.pop_back();
  }
  return way >= 0 && way <= 2;
}

// The word of the explanation's recipe, or nothing when a step does not apply.
std::optional<WordParts> BuildWord(const VerbForms& verb, int tense, int person, WordSource source, int futureWay,
                                   std::span<const FormRule> rules) {
  WordParts word;
  if (!SourceParts(verb, tense, person, source, word)) return std::nullopt;
  for (const FormRule rule : rules)
    if (!ApplyWordRule(rule, word)) return std::nullopt;
  if (!rules.empty()) MergeEndingI(word);
  if (source == WordSource::kFutureStem && !ShortenFutureStem(word, futureWay)) return std::nullopt;
  return word;
}

// Searches the fewest word rules, one of each group at most and in group order,
// that turn a source's word into `target` (the future's stem shortened after them).
struct RuleSearch {
  std::span<const std::span<const FormRule>> groups;
  const std::string& target;
  int futureWay = -1;  // >= 0: shorten the stem this way after the rules
  std::vector<FormRule> chosen;

  bool Matches(const WordParts& word) const {
    WordParts done = word;
    if (!chosen.empty()) MergeEndingI(done);
    if (futureWay >= 0 && !ShortenFutureStem(done, futureWay)) return false;
    return done.stem.size() + done.ending.size() == target.size() && done.Word() == target;
  }

  bool Find(const WordParts& word, std::size_t group, std::size_t left) {
    if (left == 0) return Matches(word);
    for (std::size_t g = group; g < groups.size(); ++g) {
      for (const FormRule rule : groups[g]) {
        WordParts next = word;
        if (!ApplyWordRule(rule, next)) continue;
        chosen.push_back(rule);
        if (Find(next, g + 1, left - 1)) return true;
        chosen.pop_back();
      }
    }
    return false;
  }

  std::optional<std::vector<FormRule>> Run(const WordParts& start) {
    for (std::size_t count = 0; count <= std::min(kMostRules, groups.size()); ++count) {
      chosen.clear();
      if (Find(start, 0, count)) return chosen;
    }
    return std::nullopt;
  }
};

// Where `word` and `regular` differ, as [begin, end) of `word`.
std::pair<std::size_t, std::size_t> DifferenceOf(string_view word, string_view regular) {
  std::size_t begin = 0;
  while (begin < word.size() && begin < regular.size() && word[begin] == regular[begin]) ++begin;
  std::size_t tail = 0;
  while (tail < word.size() - begin && tail < regular.size() - begin &&
         word[word.size() - 1 - tail] == regular[regular.size() - 1 - tail])
    ++tail;
  return {begin, word.size() - tail};
}

// The sources a tense may build from, tried in this order after the infinitive's stem.
struct Attempt {
  WordSource source;
  int futureWay;
};

std::vector<Attempt> DerivedAttempts(const VerbForms& verb, int tense) {
  switch (tense) {
    case kSubjImperfect:
      if (verb.Irregular(kSimplePast, kEllos)) return {{WordSource::kPreterite, -1}};
      return {};
    case kSimplePast: return {{WordSource::kStrongStem, -1}};
    case kFuture:
    case kConditional:
      return {{WordSource::kFutureStem, 0}, {WordSource::kFutureStem, 1}, {WordSource::kFutureStem, 2}};
    case kSubjPresent:
    case kImperative:
      if (verb.Irregular(kPresent, kYo)) return {{WordSource::kYoPresent, -1}};
      return {};
    default: return {};
  }
}

// The imperfect subjunctive is built from the preterite, and a strong preterite's
// forms from its stem, before anything else: that is how they are learnt, even where
// stem rules would also rebuild them (pidiera, pudiste).
bool SourceComesFirst(int tense) { return tense == kSubjImperfect || tense == kSimplePast; }

void SetSteps(FormExplanation& e, const VerbForms& verb) {
  const std::string& infinitive = verb.Infinitive();
  const auto addWordRules = [&] {
    for (const FormRule rule : e.wordRules) e.steps.push_back({rule, infinitive});
  };
  const auto addSource = [&](FormRule rule, int tense, int person) {
    e.steps.push_back({rule, verb.Form(tense, person)});
    addWordRules();
    const FormExplanation source = ExplainForm(verb, tense, person);
    e.steps.insert(e.steps.end(), source.steps.begin(), source.steps.end());
  };
  switch (e.source) {
    case WordSource::kInfinitiveStem: addWordRules(); break;
    case WordSource::kYoPresent: addSource(FormRule::kFromYoPresent, kPresent, kYo); break;
    case WordSource::kPreterite: addSource(FormRule::kFromPreterite, kSimplePast, kEllos); break;
    case WordSource::kStrongStem:
      e.steps.push_back({FormRule::kStrongPreterite, infinitive});
      addWordRules();
      break;
    case WordSource::kFutureStem:
      e.steps.push_back({FormRule::kFutureStem, infinitive});
      addWordRules();
      break;
    case WordSource::kStored: e.steps.push_back({FormRule::kUnique, infinitive}); break;
  }
}

}  // namespace

bool FormExplanation::Has(FormRule rule) const {
  return std::any_of(steps.begin(), steps.end(), [rule](const RuleStep& step) { return step.rule == rule; });
}

std::string FormExplanation::Ids() const {
  if (steps.empty()) return std::string(RuleId(FormRule::kRegular));
  std::string ids;
  for (const RuleStep& step : steps) {
    if (!ids.empty()) ids += '+';
    ids += RuleId(step.rule);
  }
  return ids;
}

FormExplanation ExplainForm(const VerbForms& verb, int tense, int person) {
  FormExplanation e;
  e.tense = tense;
  e.person = person;
  if (!verb.Has(tense, person)) return e;
  const std::string& stored = verb.Form(tense, person);
  const string_view auxiliary = CompoundAuxiliary(tense, person);
  e.form = auxiliary.empty() ? stored : std::string(auxiliary) + ' ' + stored;
  const std::size_t wordAt = e.form.size() - stored.size();

  WordParts regular;
  const bool hasRegular = SourceParts(verb, tense, person, WordSource::kInfinitiveStem, regular);
  if (!verb.Irregular(tense, person) || (hasRegular && regular.Word() == stored)) {
    // The split of the stored word: the regular stem where the word starts with it.
    const bool startsWithStem = hasRegular && string_view(stored).starts_with(regular.stem);
    e.stem = startsWithStem ? regular.stem : std::string();
    e.ending = stored.substr(e.stem.size());
    e.irregularBegin = e.irregularEnd = wordAt;
    return e;
  }

  std::vector<Attempt> attempts = DerivedAttempts(verb, tense);
  const Attempt direct{WordSource::kInfinitiveStem, -1};
  if (SourceComesFirst(tense))
    attempts.push_back(direct);
  else
    attempts.insert(attempts.begin(), direct);

  e.source = WordSource::kStored;
  for (const Attempt& attempt : attempts) {
    WordParts start;
    if (!SourceParts(verb, tense, person, attempt.source, start)) continue;
    const bool future = attempt.source == WordSource::kFutureStem;
    const bool strong = attempt.source == WordSource::kStrongStem;
    const std::span<const std::span<const FormRule>> groups =
        future   ? std::span<const std::span<const FormRule>>(kFutureGroups)
        : strong ? std::span<const std::span<const FormRule>>(kSpellingGroups)
                 : std::span<const std::span<const FormRule>>(kAllGroups);
    RuleSearch search{groups, stored, future ? attempt.futureWay : -1, {}};
    if (std::optional<std::vector<FormRule>> rules = search.Run(start)) {
      e.source = attempt.source;
      e.futureWay = future ? attempt.futureWay : 0;
      e.wordRules = std::move(*rules);
      break;
    }
  }
  SetSteps(e, verb);

  if (e.source == WordSource::kStored || !hasRegular) {
    e.irregularBegin = wordAt;
    e.irregularEnd = e.form.size();
  } else {
    const auto [begin, end] = DifferenceOf(stored, regular.Word());
    e.irregularBegin = wordAt + begin;
    e.irregularEnd = wordAt + end;
  }
  // The built stem, for a sentence to name (tuv-, tendr-).
  if (std::optional<WordParts> word = BuildWord(verb, tense, person, e.source, e.futureWay, e.wordRules)) {
    e.stem = word->stem;
    e.ending = word->ending;
    // The future's stem is learnt with its r (tendr-).
    if (e.source == WordSource::kFutureStem && e.ending.starts_with('r')) {
      e.stem += 'r';
      e.ending.erase(0, 1);
    }
  }
  return e;
}

Status CheckExplanation(const FormExplanation& e, const VerbForms& verb) {
  if (!verb.Has(e.tense, e.person)) return Status::Error("the verb has no such item");
  const std::string& stored = verb.Form(e.tense, e.person);
  std::string rebuilt;
  if (e.IsRegular()) {
    rebuilt = e.stem + e.ending;
    WordParts regular;
    // A form the data gives is only regular when it is what the tables make.
    if (verb.Irregular(e.tense, e.person) &&
        (!SourceParts(verb, e.tense, e.person, WordSource::kInfinitiveStem, regular) || regular.Word() != stored))
      return Status::Error("'" + stored + "' is given as irregular but explained as regular");
  } else if (e.source == WordSource::kStored) {
    rebuilt = stored;
  } else if (std::optional<WordParts> word = BuildWord(verb, e.tense, e.person, e.source, e.futureWay, e.wordRules)) {
    rebuilt = word->Word();
  }
  if (rebuilt != stored) return Status::Error("rules give '" + rebuilt + "', the data '" + stored + "'");
  return Status::Ok();
}

std::string ExplanationSentence(const FormExplanation& e, const VerbForms& verb) {
  std::string sentence;
  if (e.form.empty()) return sentence;
  if (e.IsRegular()) {
    sentence = e.form + ": regular, stem " + (e.stem.empty() ? "" : e.stem + "-") + " and ending -" + e.ending + ".";
    return sentence;
  }
  // infinitive >> the forms it was built from >> the form.
  std::vector<string_view> chain;
  for (auto step = e.steps.rbegin(); step != e.steps.rend(); ++step)
    if (chain.empty() || chain.back() != step->from) chain.push_back(step->from);
  if (chain.empty() || chain.front() != verb.Infinitive()) chain.insert(chain.begin(), verb.Infinitive());
  for (const string_view form : chain) {
    sentence += form;
    sentence += " \xBB ";
  }
  sentence += e.form;
  sentence += ": ";
  bool first = true;
  for (const RuleStep& step : e.steps) {
    if (!first) sentence += "; ";
    first = false;
    sentence += RuleWords(step.rule);
    if ((step.rule == FormRule::kStrongPreterite || step.rule == FormRule::kFutureStem) &&
        e.source == (step.rule == FormRule::kFutureStem ? WordSource::kFutureStem : WordSource::kStrongStem))
      sentence += " (" + e.stem + "-)";
  }
  sentence += '.';
  return sentence;
}

}  // namespace parlavo
