// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_manage.h"

#include <algorithm>
#include <variant>

#include "installed_settings.h"
#include "number_text.h"
#include "text.h"

namespace parlavo {

namespace {

// Section names of the settings file; kList is instead the key inside "Filter" that holds the
// saved filter names as one comma list.
constexpr std::string_view kOptions = "Options";
constexpr std::string_view kFilter = "Filter";
constexpr std::string_view kDefault = "Default";
constexpr std::string_view kList = "List";

// Filter keys are the filter name with a fixed suffix and no separator between them: Key("Mine",
// "PEOPLE") gives "MinePEOPLE".
std::string Key(std::string_view name, std::string_view part) {
  std::string key(name);
  key += part;
  return key;
}

// Option booleans are stored as "1"/"0", which ReadOptions reads back as integers; filter flags
// use "True"/"False" instead.
std::string BoolText(bool value) { return value ? "1" : "0"; }

// The keys of section "Options" in the order they are written and read.
using OptionField = std::variant<std::int32_t TOptions::*, bool TOptions::*, float TOptions::*, Country TOptions::*>;
// Each entry pairs a key with a member pointer, and the variant alternative it holds decides how
// ReadOptions parses and WriteOptions formats that field, so both loops follow this one table.
const std::pair<std::string_view, OptionField> kOptionKeys[] = {
    {"simplemod", &TOptions::simplemod}, {"exact", &TOptions::exact},     {"showerr", &TOptions::showerr},
    {"word", &TOptions::word},           {"letters", &TOptions::letters}, {"beep", &TOptions::beep},
    {"random", &TOptions::random},       {"pause", &TOptions::pause},     {"pausetime", &TOptions::pausetime},
    {"move", &TOptions::move},           {"excel", &TOptions::excel},     {"eng", &TOptions::eng},
    {"span", &TOptions::span},           {"adv", &TOptions::adv},         {"untested", &TOptions::untested},
    {"country", &TOptions::country},     {"verbsintest", &TOptions::verbsintest},
    {"dailygoal", &TOptions::dailygoal}, {"speakright", &TOptions::speakright},
    {"listen", &TOptions::listen},
};

// Merges the lambdas into one visitor for std::visit, one overload per member-pointer type of
// OptionField.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// clang 14 lacks deduction for aggregates; the fuzz build uses it.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// A comma goes before every flag but the first: count 0 gives "", {true, false} gives
// "True,False".
std::string EncodeFlags(const bool* flags, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (!text.empty()) text += ',';
    text += flags[i] ? "True" : "False";
  }
  return text;
}

// Each slot takes one token; once the text runs out NextToken yields "", so the remaining slots
// become false. The match is exact, so "true" reads as false.
void DecodeFlags(std::string_view text, bool* flags, std::size_t count) {
  TokenReader reader{std::string(text)};
  for (std::size_t i = 0; i < count; ++i) flags[i] = reader.NextToken(',') == "True";
}

// Values above 2 have no name and write the error text.
std::string EncodeIrreg(std::uint8_t irreg) {
  switch (irreg) {
    case 0: return "JREG";
    case 1: return "JIREG";
    case 2: return "ALL";
    default: return std::string(kError);
  }
}

// Anything but the two exact names, "ALL", the error text and an empty value alike, decodes to 2,
// so an Irreg of 3 written as the error text reads back as 2.
std::uint8_t DecodeIrreg(std::string_view text) {
  if (text == "JREG") return 0;
  if (text == "JIREG") return 1;
  return 2;
}

TIniManage::TIniManage(std::string fileName) : file_(std::move(fileName)) {}

// All keys come from one snapshot; each fallback is the field of a default-built TOptions, not
// what `options` held before, so every field in the table is overwritten.
void TIniManage::ReadOptions(TOptions& options) {
  const TOptions defaults;
  const IniSnapshot ini = file_.Snapshot();
  for (const auto& [key, field] : kOptionKeys) {
    const std::string text = ini.Read(kOptions, key);
    std::visit(Overloaded{
                   [&](std::int32_t TOptions::*f) { options.*f = ParseInteger(text).value_or(defaults.*f); },
                   [&](bool TOptions::*f) {
                     // Any integer but 0 is true, so "2" and "-1" read as true; "true" or an empty
                     // value is unreadable and takes the default.
                     const auto value = ParseInteger(text);
                     options.*f = value ? *value != 0 : defaults.*f;
                   },
                   // An unreadable pause falls back to the default rather than to nothing.
                   [&](float TOptions::*f) { options.*f = ParseDecimal(text).value_or(defaults.*f); },
                   // Kept as read, even a number no country has, so it is written back as it was.
                   [&](Country TOptions::*f) {
                     // The parsed int32 is cast unchecked, so a stored 7 stays 7.
                     options.*f = static_cast<Country>(ParseInteger(text).value_or(defaults.*f));
                   },
               },
               field);
  }
  // A count no field would take reads as the default, never as an empty test.
  if (!IsVerbsInTest(options.verbsintest)) options.verbsintest = defaults.verbsintest;
  // A stored 0 or 5000 parses but fails the range check, so it reads as 50.
  if (!IsDailyGoal(options.dailygoal)) options.dailygoal = defaults.dailygoal;
}

TOptions TIniManage::ReadOptions() {
  TOptions options;
  ReadOptions(options);
  return options;
}

// All entries are gathered first and passed to one Write for the section, in table order; a
// pausetime of 0.5 is written as "0.5" through FormatSingle.
Status TIniManage::WriteOptions(const TOptions& options) {
  std::vector<IniFile::Entry> entries;
  for (const auto& [key, field] : kOptionKeys) {
    std::string text = std::visit(Overloaded{
                                      [&](std::int32_t TOptions::*f) { return std::to_string(options.*f); },
                                      [&](bool TOptions::*f) { return BoolText(options.*f); },
                                      [&](float TOptions::*f) { return FormatSingle(options.*f); },
                                      [&](Country TOptions::*f) { return std::to_string(options.*f); },
                                  },
                                  field);
    entries.emplace_back(std::string(key), std::move(text));
  }
  return file_.Write(kOptions, entries);
}

void TIniManage::ReadFilter(std::string_view name, TFilter& filter) {
  // A local reader, so a caller walking a list through ReadValue keeps its place.
  const IniSnapshot ini = file_.Snapshot();
  // Trim removes blanks around the whole list and the token reader trims each item, so " True ,
  // False " decodes as true, false.
  DecodeFlags(Trim(ini.Read(kFilter, Key(name, "PEOPLE"))), filter.People.data(), filter.People.size());
  DecodeFlags(Trim(ini.Read(kFilter, Key(name, "TENSES"))), filter.Tenses.data(), filter.Tenses.size());
  DecodeFlags(Trim(ini.Read(kFilter, Key(name, "VERBS"))), filter.Verbs.data(), filter.Verbs.size());
  filter.Irreg = DecodeIrreg(ini.Read(kFilter, Key(name, "IRREG")));
  filter.Extra.Verb = ini.Read(kFilter, Key(name, "EXTRA"));
}

TFilter TIniManage::ReadFilter(std::string_view name) {
  TFilter filter;
  ReadFilter(name, filter);
  return filter;
}

// Writes the five keys in one call; the name is not added to the List key, which
// AppendSavedFilterName does on its own.
Status TIniManage::WriteFilter(std::string_view name, const TFilter& f) {
  return file_.Write(kFilter, {
                                  {Key(name, "PEOPLE"), EncodeFlags(f.People.data(), f.People.size())},
                                  {Key(name, "TENSES"), EncodeFlags(f.Tenses.data(), f.Tenses.size())},
                                  {Key(name, "VERBS"), EncodeFlags(f.Verbs.data(), f.Verbs.size())},
                                  {Key(name, "IRREG"), EncodeIrreg(f.Irreg)},
                                  {Key(name, "EXTRA"), f.Extra.Verb},
                              });
}

bool TIniManage::HasFilter(std::string_view name) {
  // EncodeFlags gives an empty text only for zero slots, so a filter written with any People or
  // Tenses slots is found here.
  return !file_.Read(kFilter, Key(name, "PEOPLE")).empty() || !file_.Read(kFilter, Key(name, "TENSES")).empty();
}

std::string TIniManage::ReadValue(std::string_view section, std::string_view key) {
  // Each call replaces the token buffer, so a walk begun by an earlier ReadValue ends here.
  tokens_.Buffer = Trim(file_.Read(section, key));
  return tokens_.Buffer;
}

Status TIniManage::WriteValue(std::string_view section, std::string_view key, std::string_view value) {
  return file_.Write(section, key, value);
}

bool TIniManage::LacksPresetNames() {
  return file_.Read(kDefault, "Count").empty() && file_.Read(kDefault, "1").empty();
}

Status TIniManage::RestoreInstalledPresets() {
  // Any preset key present leaves the file untouched; otherwise three installed names write
  // Count=3, then 1, 2 and 3.
  if (!LacksPresetNames()) return Status::Ok();
  const std::vector<std::string>& installed = InstalledPresetNames();
  std::vector<IniFile::Entry> entries{{"Count", std::to_string(installed.size())}};
  for (std::size_t k = 0; k < installed.size(); ++k) entries.emplace_back(std::to_string(k + 1), installed[k]);
  return file_.Write(kDefault, entries);
}

std::vector<std::string> TIniManage::ReadPresetNames() {
  if (LacksPresetNames()) return InstalledPresetNames();
  std::vector<std::string> names;
  // A damaged Count must not fill the test list with millions of empty names.
  constexpr std::int32_t kMostPresets = 1000;
  const IniSnapshot ini = file_.Snapshot();
  // A missing or unreadable Count gives 0 and so no names even when "1" exists; a negative Count
  // also gives none since the loop starts at 1; anything above 1000 is cut to 1000.
  const std::int32_t count = std::min(ParseInteger(ini.Read(kDefault, "Count")).value_or(0), kMostPresets);
  // A number absent among 1..count still pushes what Read returns, keeping each name at the
  // position of its key.
  for (std::int32_t k = 1; k <= count; ++k) names.push_back(ini.Read(kDefault, std::to_string(k)));
  return names;
}

std::vector<std::string> TIniManage::SavedFilterNames() {
  std::vector<std::string> names;
  // Read untrimmed; the reader trims each item, and by its rule "a,,b" gives a and b.
  TokenReader reader{file_.Read(kFilter, kList)};
  while (reader.HasMoreTokens()) names.push_back(reader.NextToken(','));
  return names;
}

// No duplicate check: appending a name already listed adds it again, and DeleteSavedFilterName
// later drops every copy.
Status TIniManage::AppendSavedFilterName(std::string_view name) {
  std::string list = file_.Read(kFilter, kList);
  if (!list.empty()) list += ',';
  list += name;
  return WriteValue(kFilter, kList, list);
}

Status TIniManage::DeleteSavedFilterName(std::string_view name) {
  TokenReader reader{file_.Read(kFilter, kList)};
  std::string kept;
  while (reader.HasMoreTokens()) {
    const std::string token = reader.NextToken(',');
    if (!EqualsIgnoringCase(token, name)) {
      // Every kept token gets a leading comma, so "a,B,c" without "b" builds ",a,c", and the erase
      // below makes it "a,c".
      kept += ',';
      kept += token;
    }
  }
  kept = Trim(kept);
  // When every entry is removed, kept stays empty and an empty List is written.
  if (!kept.empty() && kept.front() == ',') kept.erase(0, 1);
  return WriteValue(kFilter, kList, kept);
}

}  // namespace parlavo
