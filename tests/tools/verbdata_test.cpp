// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "atomic_file.h"
#include "scramble.h"
#include "verb_file.h"
#include "verb_maker.h"
#include "verb_source.h"
#include "verbdata_commands.h"

namespace parlavo {
namespace {

namespace fs = std::filesystem;

// The source mixes comments, blank lines, a comment inside a block, a CRLF line end, blanks round
// a tense line, a verb with no tense lines and a non-ASCII infinitive in UTF-8.
const char kSource[] =
    "# verbs for the tests\n"
    "@hablar;to speak\n"
    "\n"
    "@ser;to be\n"
    "01:soy,eres,es,somos,son,sois\n"
    "# a comment inside a block\n"
    "-2:sido\n"
    "@ir;to go\r\n"
    "  01:voy,vas,va,vamos,van,vais  \n"
    "-1:yendo\n"
    "\n"
    "\n"
    "@re\xC3\xADr;to laugh\n";

TEST(ReadVerbSource, BuildsTheBodyOfTheDataFile) {
  std::string body, error;
  ASSERT_TRUE(ReadVerbSource(kSource, "verbs.txt", body, error)) << error;
  // Comments and blank lines go, lines are trimmed and end in CRLF, an empty line closes each
  // verb, and UTF-8 letters become single Windows-1252 bytes.
  EXPECT_EQ(body,
            "@hablar;to speak\r\n\r\n"
            "@ser;to be\r\n01:soy,eres,es,somos,son,sois\r\n-2:sido\r\n\r\n"
            "@ir;to go\r\n01:voy,vas,va,vamos,van,vais\r\n-1:yendo\r\n\r\n"
            "@re\xEDr;to laugh\r\n\r\n");
  // A leading UTF-8 byte order mark is skipped and a missing last line end accepted.
  ASSERT_TRUE(ReadVerbSource("\xEF\xBB\xBF@ser;to be", "v", body, error)) << error;
  EXPECT_EQ(body, "@ser;to be\r\n\r\n");
  // An empty source is no error and gives an empty body.
  ASSERT_TRUE(ReadVerbSource("", "v", body, error));
  EXPECT_EQ(body, "");
}

TEST(ReadVerbSource, FaultsNameFileLineAndColumn) {
  struct Case {
    std::string source;
    const char* message;
  };
  // Columns count characters from 1, not bytes: in the first case seven characters, eight bytes,
  // precede the unwritable one, so it is column 8; a blank line ends a verb, so a tense line after
  // it wants a header.
  const Case cases[] = {
      {"@ser;to be\n01:s\xC3\xB3y,\xC4\x81rbol\n", "v.txt:2:8: '\xC4\x81' cannot be written in Windows-1252"},
      {"@ser;to be\n  01:\xE2\x82\xAC\xC5\x93,\xF0\x9F\x98\x80\n", "v.txt:2:9: '\xF0\x9F\x98\x80' cannot"},
      {"@ser;to \xC3\n", "v.txt:1:9:"},
      {"@ser;to be\n01:so\x1Ay\n", "v.txt:2:6: control character 26"},
      {"hablar;to speak\n", "v.txt:1:1: expected a header"},
      {"@hablar to speak\n", "v.txt:1:17: a header needs ';'"},
      {"@;to speak\n", "v.txt:1:2: the infinitive is empty"},
      {"@ir ;to go\n", "v.txt:1:2: blanks around the infinitive"},
      {"@ser;to be\n1:soy\n", "v.txt:2:1: expected a tense line"},
      {"@ser;to be\nab:soy\n", "v.txt:2:1: expected a tense line"},
      {"@ser;to be\n01\n", "v.txt:2:1: expected a tense line"},
      {"@ser;to be\n08:soy\n", "v.txt:2:1: tense code 8 is outside -2..7"},
      {"@ser;to be\n\n01:soy\n", "v.txt:3:1: expected a header"},
  };
  for (const Case& c : cases) {
    std::string body, error;
    EXPECT_FALSE(ReadVerbSource(c.source, "v.txt", body, error)) << c.source;
    // Only the start of the message is compared, so text after it may vary.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}

// A scratch folder per test.
class VerbDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process, emptied first of anything a previous run left.
    dir = fs::path(::testing::TempDir()) / ("verbdata_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
  void Write(const char* name, const std::string& bytes) {
    // Writes through WriteFileAtomically and fails the test unless it reports Ok.
    ASSERT_EQ(WriteFileAtomically(Path(name), [&](std::ostream& o) { o << bytes; }), Status::Ok());
  }
  std::string Read(const char* name) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(Path(name), bytes));
    return bytes;
  }
  // Stores the bytes as check.ini, runs CheckVerbData, checks its return value and gives back what
  // it printed.
  std::string Check(const std::string& stored, int expectedStatus) {
    Write("check.ini", stored);
    std::ostringstream out;
    EXPECT_EQ(CheckVerbData(Path("check.ini"), out), expectedStatus);
    return out.str();
  }
  fs::path dir;
  std::ostringstream err;
};

TEST_F(VerbDataTest, CompiledFileLoadsAndRoundTrips) {
  Write("verbs.txt", kSource);
  ASSERT_EQ(CompileVerbData(Path("verbs.txt"), Path("verb.ini"), err), 0) << err.str();
  const std::string stored = Read("verb.ini");
  VerbList items;
  TVerbMaker maker;
  ASSERT_TRUE(maker.LoadVerbBytes(stored, items)) << maker.LoadStatus();
  // Four verbs at 153 items each; the fourth verb's items start at 3 × 153.
  EXPECT_EQ(items.size(), 4u * 153u);
  EXPECT_EQ(items[3 * 153].Infinitive(), "re\xEDr");
  // Unscrambled, the data begins with the marker line and the first header and ends with the
  // marker and CRLF.
  const std::string plain = Unscramble(stored);
  EXPECT_EQ(plain.rfind(std::string(kVerbFileMarker) + "\r\n@hablar;to speak\r\n", 0), 0u);
  EXPECT_EQ(plain.substr(plain.size() - kVerbFileMarker.size() - 2), std::string(kVerbFileMarker) + "\r\n");

  std::ostringstream source;
  // Listing the data back as source to the stream: no comment survives and UTF-8 is restored.
  ASSERT_EQ(DecompileVerbData(Path("verb.ini"), std::nullopt, source, err), 0) << err.str();
  EXPECT_EQ(source.str().find('#'), std::string::npos);
  EXPECT_NE(source.str().find("@re\xC3\xADr;to laugh\n"), std::string::npos);
  // Decompiled to a file and compiled again: the same bytes.
  ASSERT_EQ(DecompileVerbData(Path("verb.ini"), Path("again.txt"), source, err), 0) << err.str();
  ASSERT_EQ(CompileVerbData(Path("again.txt"), Path("again.ini"), err), 0) << err.str();
  // Source read back and built again gives the same bytes as the first build.
  EXPECT_EQ(Read("again.ini"), stored);
}

TEST_F(VerbDataTest, FailedCompileLeavesOldOutput) {
  Write("verb.ini", "old");
  Write("bad.txt", "@ser;to be\n01:\xC4\x81\n");
  // A failed build exits with 1, names file, line and column, and leaves the old verb.ini as it
  // was.
  EXPECT_EQ(CompileVerbData(Path("bad.txt"), Path("verb.ini"), err), 1);
  EXPECT_NE(err.str().find("bad.txt:2:4:"), std::string::npos) << err.str();
  EXPECT_EQ(Read("verb.ini"), "old");
  // A missing input is named in the error.
  EXPECT_EQ(CompileVerbData(Path("missing.txt"), Path("new.ini"), err), 1);
  EXPECT_NE(err.str().find("missing.txt"), std::string::npos);
  EXPECT_EQ(CompileVerbData(Path("bad.txt"), Path("new.ini"), err), 1);
  EXPECT_FALSE(fs::exists(Path("new.ini")));
  // No new file and no temporary file remain: only verb.ini and bad.txt.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(VerbDataTest, CheckNamesEveryProblem) {
  const std::string marker(kVerbFileMarker);
  const std::string body = "@ser;to be\r\n01:soy\r\n\r\n";
  // Builds stored bytes from an opening line, the body, a count line and a closing line,
  // scrambled.
  const auto file = [&](const std::string& opening, const std::string& count, const std::string& closing) {
    return Scramble(opening + "\r\n" + body + count + "\r\n" + closing + "\r\n");
  };
  // The count covers the opening marker with its CRLF plus the 22 body bytes: 12 for the header
  // line, 8 for the tense line, 2 for the empty line.
  const std::string good = std::to_string(marker.size() + 2 + body.size());
  // ComposeVerbFile wraps a body into a file that passes the check with status 0.
  EXPECT_EQ(Check(ComposeVerbFile(body), 0), "valid\n");
  struct Case {
    std::string stored;
    std::string message;
  };
  // The cases spoil one part at a time: the opening or closing line, the count, the tense code, an
  // empty file, or a raw end-of-file byte inserted at offset 20.
  const Case cases[] = {
      // clang-format off
      {file("*CHECKOK987654321.12345678", "#" + good, marker), "line 1 is not the opening marker"},
      {file(marker, "#" + good, marker + " "), "the last line is not the closing marker"},
      {file(marker, "#1", marker), "count mismatch: expected " + good + ", found 1"},
      {file(marker, "#x1", marker), "the count line '#x1' (line 5) holds no number"},
      {Scramble(marker + "\r\n@ser;to be\r\nzz:soy\r\n\r\n#0\r\n" + marker + "\r\n"), "count mismatch"},
      {ComposeVerbFile("@ser;to be\r\n\xFC" "1:soy\r\n\r\n"), "line 3: the tense code '\xC3\xBC" "1' is not a number"},
      {ComposeVerbFile("@ser;to be\r\n"), "line 3: the tense code '#"},
      {"", "the file is empty"},
      {ComposeVerbFile(body).substr(0, 20) + "\x1A" + ComposeVerbFile(body).substr(20), "raw end-of-file byte at offset 20"},
      // clang-format on
  };
  // Each must exit 1, print "invalid: " first and name its problem.
  for (const Case& c : cases) {
    const std::string out = Check(c.stored, 1);
    EXPECT_EQ(out.rfind("invalid: ", 0), 0u) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
  // Bytes after a raw end-of-file byte are never read, as in the program.
  EXPECT_EQ(Check(ComposeVerbFile(body) + "\x1A" + "junk", 0), "valid\n");
  // A wrong count together with a wrong closing marker: both are named.
  const std::string both = Check(file(marker, "#2", "x"), 1);
  EXPECT_NE(both.find("count mismatch"), std::string::npos) << both;
  EXPECT_NE(both.find("closing marker"), std::string::npos) << both;
}

TEST_F(VerbDataTest, DecompileRefusesInvalidFile) {
  // Cutting the first two bytes spoils the file; the run exits 1 with the error on err, makes no
  // output file and writes nothing to out.
  Write("bad.ini", ComposeVerbFile("@ser;to be\r\n\r\n").substr(2));
  std::ostringstream out;
  EXPECT_EQ(DecompileVerbData(Path("bad.ini"), Path("out.txt"), out, err), 1);
  EXPECT_NE(err.str().find("not a valid data file"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(Path("out.txt")));
  EXPECT_EQ(out.str(), "");
}

// Runs the built tool; returns its exit status and captures standard output.
int RunTool(const std::string& arguments, std::string& output, const fs::path& folder = {}) {
  // With a folder the command first changes into it, so the tool runs there.
  const std::string inFolder = folder.empty() ? "" : "cd '" + folder.string() + "' && ";
  // VERBDATA_PATH names the built tool; 2>&1 sends its errors into the captured output.
  const std::string command = inFolder + std::string(VERBDATA_PATH) + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  output.clear();
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  // The exit code only for a normal exit; -1 otherwise, as for a failed popen.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each command through the real program: a good build, a check, source to standard output, then
// failures for bad source, a source file given to check, no arguments and a missing output path.
TEST_F(VerbDataTest, CommandLine) {
  Write("verbs.txt", kSource);
  Write("bad.txt", "@ser;to be\nx\n");
  std::string out;
  EXPECT_EQ(RunTool("compile " + Path("verbs.txt") + " " + Path("verb.ini"), out), 0) << out;
  EXPECT_EQ(RunTool("check " + Path("verb.ini"), out), 0);
  EXPECT_EQ(out, "valid\n");
  EXPECT_EQ(RunTool("decompile " + Path("verb.ini"), out), 0);
  EXPECT_EQ(out.rfind("@hablar;to speak\n", 0), 0u) << out;
  EXPECT_NE(RunTool("compile " + Path("bad.txt") + " " + Path("bad.ini"), out), 0);
  EXPECT_NE(out.find("bad.txt:2:1:"), std::string::npos) << out;
  // A failed build leaves no output file.
  EXPECT_FALSE(fs::exists(Path("bad.ini")));
  EXPECT_NE(RunTool("check " + Path("verbs.txt"), out), 0);
  EXPECT_EQ(out.rfind("invalid: ", 0), 0u) << out;
  EXPECT_NE(RunTool("", out), 0);
  EXPECT_NE(RunTool("compile " + Path("verbs.txt"), out), 0);
}

TEST_F(VerbDataTest, ExplainNamesTheRulesOfEveryItem) {
  Write("verbs.txt",
        "@hablar;to speak\n"
        "@tener;to have\n"
        "00:,ten,tenga,,tengan,\n"
        "01:tengo,tienes,tiene,,tienen,\n"
        "03:tuve,tuviste,tuvo,tuvimos,tuvieron,tuvisteis\n"
        "04:tendr\xC3\xA9,tendr\xC3\xA1s,tendr\xC3\xA1,tendremos,tendr\xC3\xA1n,tendr\xC3\xA9is\n"
        "06:tenga,tengas,tenga,tengamos,tengan,teng\xC3\xA1is\n"
        "07:tuviera,tuvieras,tuviera,tuvi\xC3\xA9ramos,tuvieran,tuvierais\n");
  ASSERT_EQ(CompileVerbData(Path("verbs.txt"), Path("verb.ini"), err), 0) << err.str();
  std::ostringstream out;
  // The verb name matches regardless of case, and true asks for the tab-separated lines.
  ASSERT_EQ(ExplainVerbData("Tener", true, Path("verb.ini"), out, err), 0) << err.str();
  const std::string tsv = out.str();
  // One line per item, 153 in all, each giving tense, person, form and its rule tags joined by +.
  EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 153);
  for (const char* line : {"Present\tYo\ttengo\tyo-g\n", "Present\tT\xC3\xBA\ttienes\tstem-e-ie\n",
                           "Present\tNosotros\ttenemos\tregular\n",
                           "Subjunctive - Imperfect\tYo\ttuviera\tfrom-preterite+strong-preterite\n",
                           "Subjunctive - Present\tUstedes\ttengan\tfrom-yo-present+yo-g\n",
                           "Future\t\xC3\x89l\ttendr\xC3\xA1\tfuture-stem\n", "Imperative\tT\xC3\xBA\tten\tunique\n",
                           "Perfect\tYo\the tenido\tregular\n", "Gerund\tYo\tteniendo\tregular\n"})
    EXPECT_NE(tsv.find(line), std::string::npos) << line;

  out.str("");
  // Without the tab-separated flag the output opens with a one-line summary of the verb's rules.
  ASSERT_EQ(ExplainVerbData("tener", false, Path("verb.ini"), out, err), 0);
  EXPECT_EQ(out.str().rfind("tener: g in yo, e>ie, strong preterite tuv-, future tendr-; by heart: ten\n", 0), 0u)
      << out.str();
  out.str("");
  ASSERT_EQ(ExplainVerbData("hablar", false, Path("verb.ini"), out, err), 0);
  EXPECT_EQ(out.str().rfind("hablar: regular\n", 0), 0u) << out.str();

  // Errors: a verb the data lacks, a file that is no data file; nothing on `out`.
  out.str("");
  // A verb absent from the data and a file that is not data both return 1 with a message on err,
  // and out stays empty.
  EXPECT_EQ(ExplainVerbData("comer", true, Path("verb.ini"), out, err), 1);
  EXPECT_NE(err.str().find("No verb 'comer'"), std::string::npos) << err.str();
  EXPECT_EQ(ExplainVerbData("tener", true, Path("verbs.txt"), out, err), 1);
  EXPECT_NE(err.str().find("Cannot read the verbs of"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");

  // The command line: verb.ini in the current folder, or the file --data names.
  std::string shell;
  ASSERT_EQ(RunTool("explain tener --tsv --data " + Path("verb.ini"), shell), 0) << shell;
  EXPECT_EQ(shell, tsv);
  // Run inside the folder without --data, the tool reads verb.ini from there and prints the same
  // lines.
  ASSERT_EQ(RunTool("explain tener --tsv", shell, dir), 0) << shell;
  EXPECT_EQ(shell, tsv);
  // explain with no verb fails.
  EXPECT_NE(RunTool("explain", shell), 0) << shell;
}

}  // namespace
}  // namespace parlavo
