// SPDX-License-Identifier: GPL-3.0-or-later
// Every one-word form of the shipped data, read by the real speech program: the
// voice must put the stress where Spanish spelling says, or the form must be in the
// respelling table and its respelling read right. All words go through one
// `espeak-ng -q -x` (phonemes, no sound) reading a line per word, so the check costs
// one start of the program rather than 48,000.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "phoneme_stress.h"
#include "pronominal_verbs.h"
#include "respellings.h"
#include "stress.h"
#include "syllables.h"
#include "text.h"
#include "utterance.h"
#include "verb_maker.h"

extern char** environ;

namespace parlavo {
namespace {

// The infinitives and the one-word forms of both shipped data files, once each.
std::set<std::string> OneWordTexts() {
  VerbList verbs, pronominal;
  TVerbMaker maker;
  EXPECT_TRUE(maker.LoadVerbFile(PARLAVO_VERB_INI, verbs)) << maker.LoadStatus().message();
  const Status loaded = LoadPronominalVerbs(PARLAVO_PRONOMINAL_INI, verbs, pronominal);
  EXPECT_TRUE(loaded.ok()) << loaded.message();
  std::set<std::string> words;
  for (const VerbList* list : {&verbs, &pronominal}) {
    for (const TVerb& item : *list) {
      std::string form = item.Form();
      if (form.find(' ') == std::string::npos) words.insert(std::move(form));
      words.emplace(item.Infinitive());
    }
  }
  return words;
}

// What the program returns for each line of `lines`, read with the voice `voice`;
// nothing when espeak-ng is not installed.
std::optional<std::vector<std::string>> PhonemesOf(const std::vector<std::string>& lines, std::string_view voice) {
  std::FILE* input = std::tmpfile();
  if (input == nullptr) {
    ADD_FAILURE() << "no temporary file";
    return std::vector<std::string>();
  }
  for (const std::string& line : lines) std::fprintf(input, "%s\n", Cp1252ToUtf8(line).c_str());
  std::fflush(input);
  std::rewind(input);
  int out[2];
  if (pipe(out) != 0) {
    ADD_FAILURE() << "no pipe";
    return std::vector<std::string>();
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(input), 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string voiceArgument(voice);
  const char* argv[] = {"espeak-ng", "-q", "-x", "-b", "1", "-v", voiceArgument.c_str(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::fclose(input);
  if (spawned == ENOENT) {
    close(out[0]);
    return std::nullopt;
  }
  if (spawned != 0) {
    close(out[0]);
    ADD_FAILURE() << "espeak-ng did not start: error " << spawned;
    return std::vector<std::string>();
  }
  std::vector<std::string> phonemes(1);
  char buffer[65536];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (ssize_t i = 0; i < got; ++i) {
      if (buffer[i] == '\n') {
        phonemes.emplace_back();
      } else {
        phonemes.back() += buffer[i];
      }
    }
  }
  close(out[0]);
  phonemes.pop_back();  // after the last line end
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "espeak-ng ended with status " << status;
  return phonemes;
}

// Whether the voice stressed `word` where the spelling rule does, as `phonemes` show.
bool StressedRight(std::string_view word, std::string_view phonemes) {
  const std::optional<std::size_t> stressed = StressedNucleus(word);
  const std::optional<std::size_t> after = speech_check::SyllablesAfterStress(phonemes);
  if (!stressed || !after) return false;
  return NucleiOf(word).size() - 1 - *stressed == *after;
}

TEST(SpeechEngine, StressesEveryShippedFormWhereSpellingSays) {
  const std::set<std::string> words = OneWordTexts();
  ASSERT_GT(words.size(), 40'000u);
  // The words, then the respelling of each word that has one, in the same run.
  std::vector<std::string> lines(words.begin(), words.end());
  std::vector<std::string> respelled;
  for (const std::string& word : words) {
    if (const auto spelling = RespellingOf(word)) {
      respelled.push_back(word);
      lines.emplace_back(*spelling);
    }
  }
  const auto phonemes = PhonemesOf(lines, kSpainVoice);
  if (!phonemes) GTEST_SKIP() << "espeak-ng is not installed (apt-get install espeak-ng): the voice is not checked";
  ASSERT_EQ(phonemes->size(), lines.size()) << "espeak-ng did not answer one line for each word";

  std::set<std::string> misread;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!StressedRight(lines[i], (*phonemes)[i])) misread.insert(lines[i]);
  }
  for (const std::string& word : misread) {
    EXPECT_TRUE(RespellingOf(word).has_value())
        << Cp1252ToUtf8(word) << " is read as " << (*phonemes)[std::distance(words.begin(), words.find(word))]
        << " and has no respelling";
  }
  for (std::size_t r = 0; r < respelled.size(); ++r) {
    const std::string_view reading = (*phonemes)[words.size() + r];
    EXPECT_TRUE(StressedRight(respelled[r], reading))
        << "the respelling of " << Cp1252ToUtf8(respelled[r]) << " is still read as " << reading;
  }
}

}  // namespace
}  // namespace parlavo
