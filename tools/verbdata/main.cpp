// SPDX-License-Identifier: GPL-3.0-or-later
// verbdata: compiles the readable verb source into the program's data file and back,
// and explains a verb's forms.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "verbdata_commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Compiles the verb source into the scrambled verb data file, and back."};
  app.require_subcommand(1);

  std::string source, dataFile, output;

  CLI::App* compile = app.add_subcommand("compile", "Source (UTF-8) to data file");
  compile->add_option("SOURCE", source, "verb source")->required();
  compile->add_option("VERBINI", dataFile, "data file to write")->required();

  CLI::App* decompile = app.add_subcommand("decompile", "Data file to source");
  decompile->add_option("VERBINI", dataFile, "data file to read")->required();
  decompile->add_option("SOURCE", output, "source to write (standard output when omitted)");

  CLI::App* check = app.add_subcommand("check", "Tells whether the program would accept a data file");
  check->add_option("VERBINI", dataFile, "data file to check")->required();

  // explain keeps its own data path, "verb.ini" unless --data is given, apart from the positional
  // dataFile of the other commands.
  std::string verb, explainData = "verb.ini";
  bool tsv = false;
  CLI::App* explain = app.add_subcommand("explain", "Every item of a verb with the rules that make its form");
  explain->add_option("VERB", verb, "infinitive")->required();
  explain->add_flag("--tsv", tsv, "tense, person, form and rule ids, tab-separated, one item a line");
  explain->add_option("--data", explainData, "verb data file (verb.ini in the current folder when omitted)");

  // CLI11_PARSE returns from main on a parse error or a help request, so the dispatch below runs
  // only after a good parse.
  CLI11_PARSE(app, argc, argv);

  if (compile->parsed()) return parlavo::CompileVerbData(source, dataFile, std::cerr);
  if (decompile->parsed()) {
    const std::optional<std::string> target = output.empty() ? std::nullopt : std::optional<std::string>(output);
    return parlavo::DecompileVerbData(dataFile, target, std::cout, std::cerr);
  }
  if (explain->parsed()) return parlavo::ExplainVerbData(verb, tsv, explainData, std::cout, std::cerr);
  // One subcommand is required and the other three are tested above, so reaching here means check
  // was chosen.
  return parlavo::CheckVerbData(dataFile, std::cout);
}
