// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_manage.h"

#include <gtest/gtest.h>

#include <functional>

#include "installed_settings.h"
#include "status_failure.h"
#include "temp_files.h"

namespace parlavo {
namespace {

using namespace fixtures;

// Each test gets a fresh scratch folder from ScratchFileTest, with path_ naming one file in it, so
// nothing carries over between tests.
class IniManageTest : public fixtures::ScratchFileTest {
 protected:
  // Writes the bytes into path_, replacing whatever an earlier call put there, and only then
  // builds the TIniManage on that path, so the object always starts from exactly these bytes.
  TIniManage WithContent(const std::string& bytes) { return TIniManage(Put(bytes)); }
};

// "TT.T" -> slots 0, 1 and 3 set, the rest of `size` clear.
template <std::size_t N>
std::array<bool, N> Flags(std::string_view pattern) {
  // Value-initialised, so every slot the pattern does not reach is false.
  std::array<bool, N> flags{};
  // Only a literal 'T' sets a slot, and characters past N are dropped: Flags<3>("FTT") gives
  // {false, true, true}, and Flags<17>("TFT") sets slots 0 and 2 only.
  for (std::size_t i = 0; i < pattern.size() && i < N; ++i) flags[i] = pattern[i] == 'T';
  return flags;
}

// What a name with no keys reads as.
TFilter EmptyFilter() {
  // A stored name with no keys reads as the false reset with Irreg 2; the IRREG cases below show
  // that 2 is also what any value other than JREG or JIREG leaves in place.
  TFilter filter = ResetFilter(false);
  filter.Irreg = 2;
  return filter;
}

// A count of zero or less gives an empty string; Repeat("True,", 20) yields twenty entries, three
// more than the 17 PEOPLE slots.
std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Each case wraps its lines in an [Options] header and CR LF ends, then compares ReadOptions with
// a default TOptions changed only where the case says, so an unreadable or out-of-range value must
// leave its own field at the default without disturbing its neighbours.
TEST_F(IniManageTest, OptionsFallBackToTheirDefaultsOneByOne) {
  const struct {
    const char* name;
    const char* options;
    std::function<void(TOptions&)> expect;  // changes from the defaults
  } cases[] = {
      // clang-format off
      {"empty section", "", [](TOptions&) {}},
      {"exact only", "exact=0", [](TOptions& o) { o.exact = false; }},
      {"keys in other case", "EXACT=0\r\nBeEp=0", [](TOptions& o) { o.exact = o.beep = false; }},
      {"word for a boolean", "beep=loud", [](TOptions&) {}},
      {"any non-zero is true", "beep=2\r\nword=-1", [](TOptions& o) { o.word = true; }},
      {"zero is false", "letters=0\r\nmove=0", [](TOptions& o) { o.letters = o.move = false; }},
      {"bad integers", "simplemod=abc\r\ncountry=1.5", [](TOptions&) {}},
      {"integers", "simplemod=-3\r\ncountry=7",
       [](TOptions& o) { o.simplemod = -3; o.country = Country{7}; }},
      {"verbs in test", "verbsintest=25", [](TOptions& o) { o.verbsintest = 25; }},
      {"verbs in test at its limits", "VerbsInTest=1000", [](TOptions& o) { o.verbsintest = 1000; }},
      // A count no test can use reads as the default, never as an empty test.
      {"verbs in test 0", "verbsintest=0", [](TOptions&) {}},
      {"verbs in test negative", "verbsintest=-5", [](TOptions&) {}},
      {"verbs in test too many", "verbsintest=1001", [](TOptions&) {}},
      {"verbs in test with letters", "verbsintest=37abc", [](TOptions&) {}},
      {"daily goal", "dailygoal=20", [](TOptions& o) { o.dailygoal = 20; }},
      {"daily goal 0", "dailygoal=0", [](TOptions&) {}},
      {"speech options", "speakright=1\r\nlisten=1", [](TOptions& o) { o.speakright = o.listen = true; }},
      {"speech options unreadable", "speakright=yes\r\nlisten=", [](TOptions&) {}},
      {"pause with point", "pausetime=0.75", [](TOptions& o) { o.pausetime = 0.75f; }},
      {"pause with comma", "pausetime=0,75", [](TOptions&) {}},
      {"pause lone sign", "pausetime=-", [](TOptions&) {}},
      {"pause two points", "pausetime=1..2", [](TOptions&) {}},
      {"pause written long", "pausetime=0.300000011920929", [](TOptions& o) { o.pausetime = 0.3f; }},
      {"every boolean set", "exact=0\r\nshowerr=0\r\nword=1\r\nletters=0\r\nbeep=0\r\nrandom=0\r\n"
                            "pause=0\r\nmove=0\r\nexcel=0\r\neng=1\r\nspan=1\r\nadv=1\r\nuntested=1",
       [](TOptions& o) {
         // Each of the thirteen booleans moves away from its default: the ones written as 1 by
         // default in the exact-text test below are set false here, the rest true, so a key that
         // was ignored shows up as a mismatch.
         o.exact = o.showerr = o.letters = o.beep = o.random = o.pause = o.move = o.excel = false;
         o.word = o.eng = o.span = o.adv = o.untested = true;
       }},
      // clang-format on
  };
  for (const auto& c : cases) {
    TIniManage ini = WithContent(std::string("[Options]\r\n") + c.options + "\r\n");
    TOptions expected;
    c.expect(expected);
    // The case name goes into the failure message because every case shares this one assertion.
    EXPECT_EQ(ini.ReadOptions(), expected) << c.name;
  }
}

TEST_F(IniManageTest, MissingFileGivesDefaultsAndNoLists) {
  // The path names a file that does not exist, and building the object on it writes nothing.
  TIniManage ini(dir_.File("absent.ini"));
  EXPECT_EQ(ini.ReadOptions(), TOptions{});
  EXPECT_EQ(ini.ReadFilter("Current Filter"), EmptyFilter());
  EXPECT_TRUE(ini.SavedFilterNames().empty());
  EXPECT_FALSE(ini.HasFilter("Current Filter"));
  // With no [Default] section the preset list is the program's installed one rather than empty.
  EXPECT_EQ(ini.ReadPresetNames(), InstalledPresetNames());
  // Reading alone must not create the file.
  EXPECT_FALSE(std::filesystem::exists(dir_.File("absent.ini")));
}

TEST_F(IniManageTest, HasFilterOnlyForNamesStored) {
  // The Filter section holds a PEOPLE key for "Other" but only an EXTRA key for "Current Filter".
  TIniManage ini = WithContent("[Filter]\r\nOtherPEOPLE=True\r\nCurrent FilterEXTRA=ser\r\n");
  EXPECT_FALSE(ini.HasFilter("Current Filter")) << "a specific verb alone is no stored filter";
  // Lookup ignores case: "other" finds the OtherPEOPLE key.
  EXPECT_TRUE(ini.HasFilter("other"));
  // After a whole filter is written under the name, the name counts as stored.
  ASSERT_EQ(ini.WriteFilter("Current Filter", ResetFilter(false)), Status::Ok());
  EXPECT_TRUE(ini.HasFilter("Current Filter"));
}

// Without a [Default] section the installed names stand in, and the section is
// written back whole; a section of the user's own is never touched.
TEST_F(IniManageTest, MissingPresetNamesAreTheInstalledOnesAndAreWrittenBack) {
  // Each case gives the starting file and whether the reader should fall back to the installed
  // names; a [Default] section with any key, even one that reads as an empty list because Count is
  // missing, counts as the user's own.
  const struct {
    const char* file;  // nullptr: no file
    bool installed;
  } cases[] = {
      {nullptr, true},
      {"", true},
      {"[Options]\r\nexact=0\r\n", true},
      {"[Default]\r\n", true},
      {"[Default]\r\nCount=1\r\n1=Mine\r\n", false},
      {"[Default]\r\n1=Mine\r\n", false},
  };
  for (const auto& c : cases) {
    const std::string path = dir_.File("case.ini");
    // Clears the file left by the previous case so the nullptr case really starts with no file.
    std::filesystem::remove(path);
    if (c.file) WriteBytes(path, c.file);
    TIniManage ini(path);
    // The starting bytes, empty when no file was written, serve both as the failure label and as
    // the text an untouched file must still hold.
    const std::string before = c.file ? c.file : "";
    EXPECT_EQ(ini.ReadPresetNames() == InstalledPresetNames(), c.installed) << before;
    // Called for every case; the checks below decide whether it was allowed to write.
    ASSERT_EQ(ini.RestoreInstalledPresets(), Status::Ok()) << before;
    if (!c.installed) {
      // A section of the user's own must come through byte for byte.
      EXPECT_EQ(ReadBytes(path), before);
      continue;
    }
    // A new object re-reads the file, showing the list was written and not only held in memory.
    EXPECT_EQ(TIniManage(path).ReadPresetNames(), InstalledPresetNames()) << before;
    // The written section has Count 53 and a numbered key for each name; the last one is
    // spot-checked.
    EXPECT_EQ(IniFile(path).Read("Default", "Count"), "53");
    EXPECT_EQ(IniFile(path).Read("Default", "53"), "All Compound Verbs - (ALL VERBS)");
    // Only the case with an [Options] section has other content that could be lost.
    if (c.file && std::string(c.file).find("exact") != std::string::npos) {
      EXPECT_EQ(IniFile(path).Read("Options", "exact"), "0") << "the rest of the file stays";
    }
  }
}

// Each case stores one key under the name Mine and reads it as "mine". Flag lists fill slots in
// order: only the exact text True sets a slot, a leading comma is dropped, three commas in a row
// give one empty, false slot, and values past the last slot are ignored. IRREG reads JREG as 0 and
// a trimmed JIREG as 1; anything else keeps 2.
TEST_F(IniManageTest, FilterValuesDecodeSlotBySlot) {
  const struct {
    const char* key;
    std::string value;
    std::function<void(TFilter&)> expect;  // changes from the empty filter
  } cases[] = {
      {"PEOPLE", "True,True", [](TFilter& f) { f.People = Flags<17>("TT"); }},
      {"PEOPLE", ",True", [](TFilter& f) { f.People = Flags<17>("T"); }},
      {"PEOPLE", "true,TRUE,True", [](TFilter& f) { f.People = Flags<17>("FFT"); }},
      {"PEOPLE", "True,,,True", [](TFilter& f) { f.People = Flags<17>("TFT"); }},
      {"PEOPLE", Repeat("True,", 20), [](TFilter& f) { f.People.fill(true); }},
      {"TENSES", "True, False , True,\tTrue", [](TFilter& f) { f.Tenses = Flags<25>("TFTT"); }},
      {"VERBS", "False,True,True,True", [](TFilter& f) { f.Verbs = Flags<3>("FTT"); }},
      {"IRREG", "JREG", [](TFilter& f) { f.Irreg = 0; }},
      {"IRREG", "  JIREG  ", [](TFilter& f) { f.Irreg = 1; }},
      {"IRREG", "jreg", [](TFilter&) {}},
      {"IRREG", "ALL", [](TFilter&) {}},
      {"IRREG", "ERROR", [](TFilter&) {}},
      {"EXTRA", "hablar", [](TFilter& f) { f.Extra.Verb = "hablar"; }},
      {"EXTRA", "re\xEDr", [](TFilter& f) { f.Extra.Verb = "re\xEDr"; }},
  };
  for (const auto& c : cases) {
    TIniManage ini = WithContent(std::string("[Filter]\r\nMine") + c.key + "=" + c.value + "\r\n");
    TFilter expected = EmptyFilter();
    c.expect(expected);
    // Key and value are printed because the cases carry no name of their own.
    EXPECT_EQ(ini.ReadFilter("mine"), expected) << c.key << "=" << c.value;
  }
}

// Writes options, one filter and the saved-name list into an empty file and checks every byte: CR
// LF line ends, options in a fixed order with booleans as 1 or 0, a blank line before [Filter],
// every flag slot written as True or False with no blanks, and List after the filter keys.
TEST_F(IniManageTest, WritesTheExactTextOfOptionsFiltersAndList) {
  TIniManage ini(path_);
  TOptions options;
  options.simplemod = 12;
  options.word = true;
  options.verbsintest = 25;
  // 0.3f is not exactly 0.3, so it is written with fifteen significant digits as 0.300000011920929
  // and still reads back equal.
  options.pausetime = 0.3f;
  // Written as country=2.
  options.country = kArgentina;
  TFilter filter = ResetFilter(false);
  filter.People = Flags<17>("TFT");
  // The last of the 25 tense slots, written after 24 False entries.
  filter.Tenses[24] = true;
  filter.Verbs = Flags<3>("TFF");
  // Irreg 0 is written as JREG.
  filter.Irreg = 0;
  filter.Extra.Verb = "ir";
  ASSERT_EQ(ini.WriteOptions(options), Status::Ok());
  ASSERT_EQ(ini.WriteFilter("Mine", filter), Status::Ok());
  // With no List key yet, the list becomes this name alone.
  ASSERT_EQ(ini.AppendSavedFilterName("Mine"), Status::Ok());
  // clang-format off
  EXPECT_EQ(ReadBytes(path_),
            "[Options]\r\n"
            "simplemod=12\r\nexact=1\r\nshowerr=1\r\nword=1\r\nletters=1\r\nbeep=1\r\n"
            "random=1\r\npause=1\r\npausetime=0.300000011920929\r\nmove=1\r\nexcel=1\r\n"
            "eng=0\r\nspan=0\r\nadv=0\r\nuntested=0\r\ncountry=2\r\nverbsintest=25\r\ndailygoal=50\r\n"
            "speakright=0\r\nlisten=0\r\n"
            "\r\n"
            "[Filter]\r\n"
            "MinePEOPLE=True,False,True,False,False,False,False,False,False,False,False,False,"
            "False,False,False,False,False\r\n"
            "MineTENSES=" + Repeat("False,", 24) + "True\r\n"
            "MineVERBS=True,False,False\r\n"
            "MineIRREG=JREG\r\n"
            "MineEXTRA=ir\r\n"
            "List=Mine\r\n");
  // clang-format on
  EXPECT_EQ(ini.ReadOptions(), options);
  // Reading back under another case of the name returns the filter that was written.
  EXPECT_EQ(ini.ReadFilter("MINE"), filter);
}

TEST_F(IniManageTest, IrregOutOfRangeIsWrittenAsErrorAndReadsBackAsBoth) {
  TIniManage ini(path_);
  TFilter filter = ResetFilter(true);
  // 7 is none of the values 0, 1 or 2 that the reader gives.
  filter.Irreg = 7;
  ASSERT_EQ(ini.WriteFilter("Odd", filter), Status::Ok());
  // ReadValue returns the stored text, so the raw word can be checked.
  EXPECT_EQ(ini.ReadValue("Filter", "OddIRREG"), "ERROR");
  // The word ERROR reads back as 2, like any word other than JREG or JIREG.
  EXPECT_EQ(ini.ReadFilter("Odd").Irreg, 2);
}

TEST_F(IniManageTest, ReadValueTrimsAndFeedsTheTokenReader) {
  TIniManage ini = WithContent("[Filter]\r\nList=  one ,two,,,three  \r\n");
  // Only the blanks around the whole value are cut; the blank before the first comma stays.
  EXPECT_EQ(ini.ReadValue("Filter", "List"), "one ,two,,,three");
  // ReadValue also loads the value into the object's token buffer, so the loop walks it: each
  // token is trimmed, and three commas yield one empty token between two and three.
  std::vector<std::string> walked;
  while (ini.HasMoreTokens()) walked.push_back(ini.NextToken(','));
  EXPECT_EQ(walked, (std::vector<std::string>{"one", "two", "", "three"}));
  // SavedFilterNames splits the List value the same way, keeping the empty entry.
  EXPECT_EQ(ini.SavedFilterNames(), walked);
}

TEST_F(IniManageTest, SavedNamesAppendAtTheEnd) {
  TIniManage ini(path_);
  // The first append creates the List key with the name alone; the second adds a comma and keeps
  // the blank inside the name.
  ASSERT_EQ(ini.AppendSavedFilterName("First"), Status::Ok());
  ASSERT_EQ(ini.AppendSavedFilterName("Second one"), Status::Ok());
  EXPECT_EQ(ini.ReadValue("Filter", "List"), "First,Second one");
  EXPECT_EQ(ini.SavedFilterNames(), (std::vector<std::string>{"First", "Second one"}));
}

TEST_F(IniManageTest, DeleteRemovesEveryEntryEqualIgnoringCase) {
  // The List value before, the name to delete, and the exact List text expected after.
  const struct {
    const char* list;
    const char* name;
    const char* after;
  } cases[] = {
      {"Verbs,Mine,VERBS,Other,verbs", "Verbs", "Mine,Other"},
      {"Mine", "mine", ""},
      {"a,b", "c", "a,b"},
      {"a,,,b", "x", "a,,b"},  // an empty entry survives as an empty entry
      {" a , b ", "a", "b"},
      {"\xC9xito,Otro", "\xE9XITO", "Otro"},
      {"", "a", ""},
  };
  // The list is rewritten from its tokens, so surrounding blanks vanish and three commas shrink to
  // the two that still hold one empty entry; in the non-ASCII case the capital and lowercase bytes
  // also count as equal.
  for (const auto& c : cases) {
    TIniManage ini = WithContent(std::string("[Filter]\r\nList=") + c.list + "\r\n");
    ASSERT_EQ(ini.DeleteSavedFilterName(c.name), Status::Ok());
    // Both inputs are printed since the cases carry no name.
    EXPECT_EQ(ini.ReadValue("Filter", "List"), c.after) << c.list << " - " << c.name;
  }
}

TEST_F(IniManageTest, PresetNamesComeFromCount) {
  // Lines of the [Default] section and the names they should give.
  const struct {
    const char* section;
    std::vector<std::string> names;
  } cases[] = {
      {"Count=2\r\n1=One\r\n2= Two \r\n3=Three", {"One", "Two"}},
      {"Count=2\r\n1=One", {"One", ""}},
      {"1=One", {}},
      {"Count=two\r\n1=One", {}},
      {"Count=-4\r\n1=One", {}},
  };
  // Keys past Count are ignored, a missing numbered key gives an empty name, values are trimmed,
  // and a Count that is absent, not a number or negative gives no names.
  for (const auto& c : cases) {
    TIniManage ini = WithContent(std::string("[Default]\r\n") + c.section + "\r\n");
    EXPECT_EQ(ini.ReadPresetNames(), c.names) << c.section;
  }
  // A damaged count is bounded instead of filling the list for minutes.
  TIniManage huge = WithContent("[Default]\r\nCount=2000000000\r\n");
  // Only an upper bound on the length is asserted, not an exact size.
  EXPECT_LE(huge.ReadPresetNames().size(), 1000u);
}

TEST(InstalledSettings, NameTheFiftyThreePresetsInOrder) {
  // Reads the file named by PARLAVO_INSTALLED_INI instead of a scratch file.
  TIniManage ini(PARLAVO_INSTALLED_INI);
  const std::vector<std::string> names = ini.ReadPresetNames();
  // The program's built-in list must match the file, name for name and in order.
  EXPECT_EQ(InstalledPresetNames(), names) << "the program's copy is the installed file's";
  // ASSERT stops the test here so the indexed reads below cannot run past a shorter list.
  ASSERT_EQ(names.size(), 53u);
  EXPECT_EQ(names[0], "Present - (Regular) - ar verbs");
  EXPECT_EQ(names[10], "Simple past - (Regular) - er/ir verbs");
  EXPECT_EQ(names[31], "Future : Perfect - (Regular)");
  EXPECT_EQ(names[52], "All Compound Verbs - (ALL VERBS)");
  const std::string bytes = ReadBytes(PARLAVO_INSTALLED_INI);
  // Only the first line end is checked: its LF must come right after a CR.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "CR LF line ends";
}

TEST_F(IniManageTest, AFailedWriteNamesTheFileAndChangesNothing) {
  TIniManage ini = WithContent("[Options]\r\nexact=0\r\n");
  Status written;
  {
    // While the inner block lasts, the process's file size limit is 4 bytes and SIGXFSZ is
    // ignored, so the write fails with an error instead of ending the test; leaving the block
    // restores both before the checks.
    FailingWrites full(WriteFailure::kDiskFull, dir_.Path());
    written = ini.WriteOptions(TOptions{});
  }
  // The failure message must contain the file's path.
  EXPECT_NE(FailureMessage(written).find(path_), std::string::npos) << written;
  // The file keeps its old bytes, so the failed write left no partial text.
  EXPECT_EQ(ReadBytes(path_), "[Options]\r\nexact=0\r\n");
  // With the limit lifted, the same object writes normally.
  EXPECT_EQ(ini.WriteOptions(TOptions{}), Status::Ok());
  EXPECT_EQ(ini.ReadOptions(), TOptions{});
}

}  // namespace
}  // namespace parlavo
