// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, filtering and exporting a database of 1,000 verbs; explaining the forms of
// the shipped one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "atomic_file.h"
#include "form_explanation.h"
#include "verb_forms.h"
#include "verb_exports.h"
#include "verb_file.h"
#include "pronominal_verbs.h"
#include "shipped_verbs.h"
#include "verb_maker.h"

namespace parlavo {
namespace {

// Every synthetic verb is expected to give kItemsPerVerb items; BM_LoadVerbFile reports kVerbs
// times that as its item count rather than the loaded size.
constexpr int kVerbs = 1000;

// 1,000 synthetic verbs of the three classes, every fourth with irregular lines.
std::string SyntheticBody() {
  // Endings cycle with i % 4, so 0 gives "ar", 1 "er", 2 "ir" and 3 "arse"; the extra lines below,
  // chosen by i % 4 == 1, therefore fall on every "er" verb, e.g. v1ber, v5ber.
  static const char* const kEndings[] = {"ar", "er", "ir", "arse"};
  std::string body;
  for (int i = 0; i < kVerbs; ++i) {
    // The stem is "v", the number and "b", e.g. i = 37 gives "v37b", so every infinitive and every
    // form built on it is distinct.
    std::string stem = "v";
    stem += std::to_string(i);
    stem += 'b';
    body += "@" + stem + kEndings[i % 4] + ";to do thing number " + std::to_string(i) + "\r\n";
    // A quarter of the verbs get the numbered form lines, so the loader meets both plain and
    // irregular entries.
    if (i % 4 == 1) {
      body += "-2:" + stem + "echo\r\n";
      body += "01:" + stem + "oy,,,,," + stem + "\xE9is\r\n";
      body += "03:" + stem + "e,,," + stem + "imos,\r\n";
      body +=
          "06:" + stem + "ga," + stem + "gas," + stem + "ga," + stem + "gamos," + stem + "gan," + stem + "g\xE1is\r\n";
    }
    body += "\r\n";
  }
  return body;
}

const std::string& StoredFile() {
  // Built once per process and shared by the file on disk, the in-memory load, the memory report
  // and the splitting benchmark, so all of them measure the same bytes.
  static const std::string stored = ComposeVerbFile(SyntheticBody());
  return stored;
}

// The file on disk, written once per run.
const std::string& FilePath() {
  static const std::string path = [] {
    // The process id keeps two runs at the same time from writing one file.
    const std::string p = "/tmp/bench_verbs_" + std::to_string(::getpid()) + ".ini";
    // A failed write only prints its message; the path is still returned, and BM_LoadVerbFile then
    // skips with "load failed".
    if (const Status written = WriteFileAtomically(p, [](std::ostream& o) { o << StoredFile(); }); !written)
      std::fprintf(stderr, "%s\n", written.message().c_str());
    return p;
  }();
  return path;
}

// Keeps each infinitive in the order the loader reports it, which is the list WriteAllVerbs takes
// beside the items.
class Collector : public LoadObserver {
 public:
  void AddInfinitive(const std::string& infinitive) override { infinitives.push_back(infinitive); }
  std::vector<std::string> infinitives;
};

struct Database {
  VerbList items;
  std::vector<std::string> infinitives;
};

const Database& Loaded() {
  // Loaded once from the bytes in memory, not from the file; a failed load aborts, since the
  // filter and export benchmarks have nothing to work on without it.
  static const Database db = [] {
    Database d;
    Collector collector;
    TVerbMaker maker;
    if (!maker.LoadVerbBytes(StoredFile(), d.items, &collector)) std::abort();
    d.infinitives = std::move(collector.infinitives);
    return d;
  }();
  return db;
}

void BM_LoadVerbFile(benchmark::State& state) {
  const std::string& path = FilePath();
  for (auto _ : state) {
    // A new list and maker each turn, so every iteration pays the whole load and no reserve from
    // an earlier turn carries over.
    VerbList items;
    TVerbMaker maker;
    if (!maker.LoadVerbFile(path, items)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(items.size());
  }
  state.counters["items"] = kVerbs * kItemsPerVerb;
}
BENCHMARK(BM_LoadVerbFile)->Unit(benchmark::kMillisecond);

// The shipped data file, when the benchmark runs in the run folder (`make bench`).
void BM_LoadShippedVerbIni(benchmark::State& state) {
  // Without a readable verb.ini in the current folder the benchmark is skipped before any timing.
  if (::access("verb.ini", R_OK) != 0) {
    state.SkipWithError("no verb.ini in the current folder");
    return;
  }
  std::size_t count = 0;
  for (auto _ : state) {
    VerbList items;
    TVerbMaker maker;
    if (!maker.LoadVerbFile("verb.ini", items)) state.SkipWithError("load failed");
    count = items.size();
    benchmark::DoNotOptimize(items.size());
  }
  state.counters["items"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadShippedVerbIni)->Unit(benchmark::kMillisecond);

// The shipped pronominal verbs built on the loaded verb list: what asking for them
// first costs, on top of the load above.
void BM_LoadShippedPronominalVerbs(benchmark::State& state) {
  // The verb list is loaded once outside the loop; only building the pronominal list on it is
  // timed.
  VerbList verbs;
  TVerbMaker maker;
  if (!maker.LoadVerbFile("verb.ini", verbs)) {
    state.SkipWithError("no verb.ini in the current folder");
    return;
  }
  std::size_t count = 0;
  for (auto _ : state) {
    VerbList pronominal;
    if (!LoadPronominalVerbs(kPronominalVerbFile, verbs, pronominal)) state.SkipWithError("no pronominal.ini");
    count = pronominal.size();
    benchmark::DoNotOptimize(pronominal.size());
  }
  state.counters["items"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadShippedPronominalVerbs)->Unit(benchmark::kMillisecond);

// Heap bytes held per verb once a load is done (the loader itself gone): what the
// list counts for itself, and what the allocator reports in use, which also sees
// any allocation the list does not know of.
void ReportItemMemory(benchmark::State& state, std::string_view stored) {
  std::size_t listBytes = 0, heapBytes = 0, items = 0;
  for (auto _ : state) {
    // Allocator figures are taken before and after; uordblks counts bytes in use in the arenas and
    // hblkhd bytes in mmapped blocks, so their sum covers both kinds of allocation.
    const struct mallinfo2 before = mallinfo2();
    VerbList list;
    {
      TVerbMaker maker;
      if (!maker.LoadVerbBytes(stored, list)) state.SkipWithError("load failed");
    }
    const struct mallinfo2 after = mallinfo2();
    listBytes = list.BytesUsed();
    heapBytes = (after.uordblks + after.hblkhd) - (before.uordblks + before.hblkhd);
    items = list.size();
    benchmark::DoNotOptimize(list.size());
  }
  // Items are turned back into verbs: kVerbs * kItemsPerVerb items give 1,000 verbs, and a heap
  // growth of 2,000,000 bytes then reads as 2,000 bytes per verb.
  const double verbs = static_cast<double>(items) / kItemsPerVerb;
  state.counters["verbs"] = verbs;
  state.counters["list_bytes_per_verb"] = static_cast<double>(listBytes) / verbs;
  state.counters["heap_bytes_per_verb"] = static_cast<double>(heapBytes) / verbs;
  state.counters["item_bytes"] = sizeof(TVerb);
}

void BM_ItemMemoryPerVerb(benchmark::State& state) { ReportItemMemory(state, StoredFile()); }
BENCHMARK(BM_ItemMemoryPerVerb)->Unit(benchmark::kMillisecond);

void BM_ItemMemoryPerVerbShipped(benchmark::State& state) {
  std::string stored;
  // The shipped file is read into memory first, so the report, as for the synthetic data, covers
  // parsing and allocation only.
  if (!ReadWholeFile("verb.ini", stored)) {
    state.SkipWithError("no verb.ini in the current folder");
    return;
  }
  ReportItemMemory(state, stored);
}
BENCHMARK(BM_ItemMemoryPerVerbShipped)->Unit(benchmark::kMillisecond);

// Reading alone, as a floor for BM_LoadVerbFile's time on the same file.
void BM_ReadFileBytesOnly(benchmark::State& state) {
  const std::string& path = FilePath();
  for (auto _ : state) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
      state.SkipWithError("the benchmark's file cannot be read");
      // One failed read is enough; the loop stops rather than failing every turn.
      break;
    }
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(StoredFile().size()));
}
BENCHMARK(BM_ReadFileBytesOnly)->Unit(benchmark::kMillisecond);

void BM_SplitLines(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SplitVerbFileLines(StoredFile()).lines.size());
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

void BM_MatchesFilter(benchmark::State& state) {
  const VerbList& items = Loaded().items;
  // Every person, tense and class is allowed except vos; kVos - 1 turns the 1-based person
  // constant into an array index.
  PeopleFlags people{};
  TenseFlags tenses{};
  ClassFlags classes{};
  people.fill(true);
  tenses.fill(true);
  classes.fill(true);
  people[kVos - 1] = false;
  // Arg 0 gives an empty extra filter, Arg 1 a non-empty one, so the cost of the text comparison
  // shows as the difference.
  const TExtra extra{state.range(0) ? "V500BER" : ""};
  for (auto _ : state) {
    std::size_t passed = 0;
    // Each bool adds 0 or 1, counting the items that pass so the calls cannot be dropped.
    for (const TVerb& item : items) passed += item.MatchesFilter(people, tenses, classes, 2, extra);
    benchmark::DoNotOptimize(passed);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_MatchesFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WriteAllVerbs(benchmark::State& state) {
  const Database& db = Loaded();
  for (auto _ : state) {
    std::ostringstream out;
    WriteAllVerbs(out, db.infinitives, db.items);
    benchmark::DoNotOptimize(out.tellp());
  }
}
BENCHMARK(BM_WriteAllVerbs)->Unit(benchmark::kMillisecond);

void BM_WriteSpecialVerbs(benchmark::State& state) {
  const Database& db = Loaded();
  for (auto _ : state) {
    std::ostringstream out;
    WriteSpecialVerbs(out, db.items);
    benchmark::DoNotOptimize(out.tellp());
  }
}
BENCHMARK(BM_WriteSpecialVerbs)->Unit(benchmark::kMillisecond);

// Why tuviera is what it is: a chain through the preterite, the costliest kind.
void BM_ExplainOneItem(benchmark::State& state) {
  // ShippedVerbs is empty without a verb.ini, so Has fails and the benchmark skips rather than
  // explaining a missing form.
  const VerbForms tener = FormsOfVerb(ShippedVerbs(), "tener");
  if (!tener.Has(kSubjImperfect, kYo)) {
    state.SkipWithError("no verb.ini with tener in the current folder");
    return;
  }
  for (auto _ : state) {
    FormExplanation e = ExplainForm(tener, kSubjImperfect, kYo);
    benchmark::DoNotOptimize(e.steps.data());
  }
}
BENCHMARK(BM_ExplainOneItem)->Unit(benchmark::kMicrosecond);

// Every item of the shipped data explained, the verbs' forms gathered included.
void BM_ExplainAllItems(benchmark::State& state) {
  const VerbList& verbs = ShippedVerbs();
  if (verbs.empty()) {
    state.SkipWithError("no verb.ini in the current folder");
    return;
  }
  for (auto _ : state) {
    std::size_t rules = 0;
    // Tenses and persons run from 1 to their counts inclusive; only forms the verb has are
    // explained, and their step counts are summed so the work is kept.
    ForEachVerb(verbs, [&](const VerbForms& verb) {
      for (int t = 1; t <= kTenseCount; ++t)
        for (int p = 1; p <= kPersonCount; ++p)
          if (verb.Has(t, p)) rules += ExplainForm(verb, t, p).steps.size();
    });
    benchmark::DoNotOptimize(rules);
  }
  // Throughput is counted in items of the shipped list, not in forms explained.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(verbs.size()));
}
BENCHMARK(BM_ExplainAllItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlavo

// A main of its own rather than BENCHMARK_MAIN, so the scratch file is removed after all runs.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Unknown arguments end the run with 1 before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Calling FilePath here writes the file first if no benchmark has asked for it, then removes it,
  // so every path ends with no file left.
  std::remove(parlavo::FilePath().c_str());
  return 0;
}
