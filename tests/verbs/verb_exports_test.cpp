// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_exports.h"

#include <gtest/gtest.h>

#include <sstream>

#include "text.h"
#include "verb_fixtures.h"

namespace parlavo {
namespace {

// Tests WriteAllVerbs and WriteSpecialVerbs by writing into a string stream and splitting the text
// at CR LF, with item lists built by the fixtures from small verb files. A block per infinitive is
// checked line by line, and a plain per-entry scan of the whole list serves as the reference the
// grouped writer must match on duplicates, case variants and absent verbs. SplitCrLf returns the
// lines without their CR LF, and it fails the test if text follows the last CR LF.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  // start equals the size only when the text ends in CR LF or is empty; empty text gives no lines.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

std::string AllVerbs(const std::vector<std::string>& infinitives, const VerbList& items) {
  std::ostringstream out;
  WriteAllVerbs(out, infinitives, items);
  return out.str();
}

TEST(WriteAllVerbs, BlockLayout) {
  const VerbList items = fixtures::ItemsOf({"@ser;to be", "01:soy,eres,es,somos,son,sois"});
  const std::vector<std::string> lines = SplitCrLf(AllVerbs({"ser"}, items));
  // 5 head lines, 15 tense groups of 3 lines, 153 item lines, 3 closing empty lines.
  ASSERT_EQ(lines.size(), 5u + 45u + 153u + 3u);
  EXPECT_EQ(lines[0], std::string(64, '*'));
  EXPECT_EQ(lines[1], "*  SER : to be");
  EXPECT_EQ(lines[2], std::string(64, '*'));
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");
  // Five head lines take indices 0 to 4, so the Present group opens with an empty line at 5, its
  // name at 6 and its dashes at 7; its items start at 8.
  EXPECT_EQ(lines[6], "Present");
  EXPECT_EQ(lines[7], "-------");
  EXPECT_EQ(lines[8], "Yo\tsoy\t(Irregular)");
  EXPECT_EQ(lines[10], "Vos\tsos\t(Irregular)");
  // The Simple Past follows the Present's eleven lines.
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], "Simple Past");
  EXPECT_EQ(lines[22], "Yo\ts\xED");  // regular, no tag
  const auto at = [&](const std::string& name) { return std::find(lines.begin(), lines.end(), name) - lines.begin(); };
  const std::size_t subjPluperfect = at("Subjunctive - Pluperfect");
  // The dash line is as long as the tense name: "Subjunctive - Pluperfect" is 11 + 3 + 10 = 24
  // characters.
  EXPECT_EQ(lines[subjPluperfect + 1], std::string(24, '-'));
  const std::size_t gerund = at("Gerund");
  // The Gerund's one item has an empty person column, so its line starts with a tab, and the empty
  // line right after it opens the next group.
  EXPECT_EQ(lines[gerund + 2], "\tsiendo");
  EXPECT_EQ(lines[gerund + 3], "");
  const std::size_t imperative = at("Imperative");
  EXPECT_EQ(lines[imperative + 2], "T\xFA\tse");
  // Imperative items sit at imperative + 2 through imperative + 10.
  EXPECT_EQ(lines[imperative + 11], "");  // nine lines, then the next group
  // Only the Present (file line) and the vos specials (sos, s\xE9) are irregular.
  std::size_t tagged = 0;
  for (const std::string& line : lines)
    tagged += line.size() > 12 && line.compare(line.size() - 12, 12, "\t(Irregular)") == 0;
  // 12 is the eleven Present lines plus the imperative vos line.
  EXPECT_EQ(tagged, 12u);
  EXPECT_EQ(lines[imperative + 3], "Vos\ts\xE9\t(Irregular)");
}

TEST(WriteAllVerbs, IrregularTagExactlyOnIrregularItems) {
  const VerbList items = fixtures::ItemsOf({"@hablar;to speak"});
  const std::string text = AllVerbs({"hablar"}, items);
  // A verb with no tense lines is all regular, so the tag never appears.
  EXPECT_EQ(text.find("(Irregular)"), std::string::npos);
  EXPECT_NE(text.find("*  HABLAR : to speak\r\n"), std::string::npos);
}

TEST(WriteAllVerbs, UnmatchedEntryIsThreeEmptyLines) {
  // An entry with no matching item still gets its three closing empty lines; an empty entry list
  // writes nothing at all.
  EXPECT_EQ(AllVerbs({"nada"}, {}), "\r\n\r\n\r\n");
  EXPECT_EQ(AllVerbs({}, fixtures::ItemsOf({"@ser;to be"})), "");
}

TEST(WriteAllVerbs, UpperCasesOnlyAsciiLetters) {
  const VerbList items = fixtures::ItemsOf({"@re\xEDr;to laugh"});
  // The non-ASCII byte keeps its value while the ASCII letters around it are upper-cased.
  EXPECT_EQ(SplitCrLf(AllVerbs({"re\xEDr"}, items))[1], "*  RE\xEDR : to laugh");
}

TEST(WriteAllVerbs, DuplicateInfinitiveIsListedOnceWithBothVerbs) {
  bool ok = false;
  const VerbList items = fixtures::Load(
      ComposeVerbFile(fixtures::CrLf({"@ser;to be", "", "@estar;to be", "", "@ser;to exist", "01:soy", ""})), ok);
  ASSERT_TRUE(ok);
  const std::vector<std::string> lines = SplitCrLf(AllVerbs({"ser", "estar", "ser"}, items));
  // ser gets 5 head lines, 306 items, 30 tense groups of 3 lines and 3 closing lines: 404; estar
  // gets 206, so the listing has 610 lines in all.
  const std::size_t serBlock =
      5 + 2 * 153 + 15 * 2 * 3 + 3;  // both verbs' groups; tense changes at each verb start too
  const std::size_t estarBlock = 5 + 153 + 45 + 3;
  ASSERT_EQ(lines.size(), serBlock + estarBlock);
  // Both ser blocks translate to different texts; the header takes the first matching item's.
  EXPECT_EQ(lines[1], "*  SER : to be");  // translation of the block's first item
  EXPECT_EQ(lines[serBlock + 1], "*  ESTAR : to be");
  // The second ser block's Present line makes its Yo item irregular, while the first block's Yo
  // stays the regular so; each shows up once, so the repeated entry adds no third block.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Yo\tsoy\t(Irregular)"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Yo\tso"), 1);
}

// Eight copies of one verb once made a listing of hundreds of megabytes: the size
// grows with the items, not with the square of the copies.
TEST(WriteAllVerbs, SizeStaysLinearInTheCopiesOfAVerb) {
  for (const std::size_t copies : {1u, 2u, 8u}) {
    std::vector<std::string> source, entries;
    for (std::size_t k = 0; k < copies; ++k) {
      source.insert(source.end(), {"@ser;to be", ""});
      entries.push_back("ser");
    }
    bool ok = false;
    const VerbList items = fixtures::Load(ComposeVerbFile(fixtures::CrLf(source)), ok);
    ASSERT_TRUE(ok);
    // For 8 copies this is 5 + 8 × 198 + 3 = 1592 lines.
    EXPECT_EQ(SplitCrLf(AllVerbs(entries, items)).size(), 5 + copies * (153 + 45) + 3) << copies;
  }
}

// The listing as a plain scan of the whole list for every entry not listed yet, to
// hold the grouped writer to.
std::string AllVerbsByScanning(const std::vector<std::string>& infinitives, const VerbList& items) {
  std::string text;
  const auto line = [&](const std::string& s) { text += s + "\r\n"; };
  for (std::size_t entry = 0; entry < infinitives.size(); ++entry) {
    const std::string& verb = infinitives[entry];
    // Skips an entry already listed earlier in the list.
    if (std::find(infinitives.begin(), infinitives.begin() + entry, verb) != infinitives.begin() + entry) continue;
    bool first = true;
    // -1 stands for no tense seen yet, so the first matching item opens its tense group.
    int last = -1;
    for (const TVerb& item : items) {
      if (item.Infinitive() != verb) continue;
      // The header is written only once a match is found, taking that item's translation.
      if (first) {
        line(std::string(64, '*'));
        line("*  " + UpperAZ(verb) + " : " + std::string(item.Translation()));
        line(std::string(64, '*'));
        line("");
        line("");
        first = false;
      }
      if (item.Tense != last) {
        line("");
        line(std::string(item.TenseName()));
        line(std::string(item.TenseName().size(), '-'));
        last = item.Tense;
      }
      line(item.DisplayLine());
    }
    // The three closing lines follow every listed entry, even one with no matching item.
    line("");
    line("");
    line("");
  }
  return text;
}

TEST(WriteAllVerbs, SameAsScanningTheListPerEntry) {
  bool ok = false;
  const VerbList items =
      fixtures::Load(ComposeVerbFile(fixtures::CrLf({"@ir;to go", "-1:yendo", "", "@Ir;capital", "", "@hacer;to do",
                                                     "-2:hecho", "", "@ir;to leave", "01:voy", "", "@;nothing", ""})),
                     ok);
  ASSERT_TRUE(ok);
  // The entries mix a repeat of ir, other letter cases of it, the empty infinitive of the
  // @;nothing block and a verb not in the file.
  const std::vector<std::string> entries = {"ir", "Ir", "hacer", "ir", "", "absent", "IR"};
  EXPECT_EQ(AllVerbs(entries, items), AllVerbsByScanning(entries, items));
}

TEST(WriteSpecialVerbs, HeaderAndItemLines) {
  bool ok = false;
  const VerbList items = fixtures::Load(
      ComposeVerbFile(fixtures::CrLf({"@hablar;to speak, talk", "", "@ser;to be \"it\"", "01:soy", ""})), ok);
  ASSERT_TRUE(ok);
  std::ostringstream out;
  WriteSpecialVerbs(out, items);
  const std::vector<std::string> lines = SplitCrLf(out.str());
  // One heading line plus 2 × 153 item lines.
  ASSERT_EQ(lines.size(), 307u);
  EXPECT_EQ(lines[0], R"("Count","Verb","Translation","Tense","Conjugation","Irregular","Person")");
  // Each line starts with a running count, a space and a comma, then quoted fields; commas inside
  // the translation stay inside its quotes.
  EXPECT_EQ(lines[1], R"(1 , "hablar","to speak, talk","Present","hablo","false","Yo")");
  EXPECT_EQ(lines[153], R"(153 , "hablar","to speak, talk","Gerund","hablando","false","Yo")");
  EXPECT_EQ(lines[154], R"(154 , "ser","to be "it"","Present","soy","true","Yo")");
  EXPECT_EQ(lines[156], "156 , \"ser\",\"to be \"it\"\",\"Present\",\"sos\",\"true\",\"Vos\"");
  EXPECT_EQ(lines[306].substr(0, 6), "306 , ");
}

}  // namespace
}  // namespace parlavo
