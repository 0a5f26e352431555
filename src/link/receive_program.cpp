// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/receive_program.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "calculator/program_import.h"
#include "calculator/program_variable.h"
#include "link/link_messages.h"
#include "link/send_program.h"
#include "tokens/detokenizer.h"

namespace corvella {

namespace {

using Kind = LinkOutcome::Kind;

// Lowercases ASCII letters only; all other bytes, including those above 127, stay as they are.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return text;
}

// Opens the link, checks that a calculator answers and lists its variables:
// a calculator that does not answer can pass the ready check on some cables,
// and only the list shows it is there.
VariableListing OpenAndList(CalculatorLink& link, const LinkSettings& settings,
                            const std::string& program) {
  VariableListing listing;
  // Each step stops at its first failure with a Failed outcome. A failed open uses the Open step's
  // messages, while both the ready check and the listing use the Answer step's.
  if (const LinkStatus opened = link.Open(settings); !opened.ok()) {
    listing.outcome = {Kind::Failed, LinkFailureMessage(LinkStep::Open, opened, settings, program)};
    return listing;
  }
  if (const LinkStatus ready = link.IsReady(); !ready.ok()) {
    listing.outcome = {Kind::Failed,
                       LinkFailureMessage(LinkStep::Answer, ready, settings, program)};
    return listing;
  }
  VariableList listed = link.ListVariables();
  if (!listed.status.ok()) {
    listing.outcome = {Kind::Failed,
                       LinkFailureMessage(LinkStep::Answer, listed.status, settings, program)};
    return listing;
  }
  listing.outcome = {Kind::Done, {}};
  listing.variables = std::move(listed.variables);
  return listing;
}

// Settings that cannot reach a calculator are refused before the link is used.
std::optional<LinkOutcome> Refusal(const LinkSettings& settings) {
  if (std::string problem = LinkSettingsProblem(settings); !problem.empty())
    return LinkOutcome{Kind::Refused, std::move(problem)};
  return std::nullopt;
}

std::string PathOf(const CalculatorVariable& variable) {
  return CalculatorPath(variable.folder, variable.name);
}

}  // namespace

// Gives Unknown when no program variable is found in the file, or when its data cannot be told to
// be tokenized or not.
ProgramState ProgramStateOfFile(std::string_view file) {
  const FoundVariable variable = FindProgramVariable(file);
  if (!variable.ok()) return ProgramState::Unknown;
  const std::optional<bool> tokenized = IsTokenizedVariable(variable->data);
  if (!tokenized) return ProgramState::Unknown;
  return *tokenized ? ProgramState::Tokenized : ProgramState::Text;
}

const char* ProgramStateName(ProgramState state) {
  switch (state) {
    case ProgramState::Text:
      return "text";
    case ProgramState::Tokenized:
      return "tokenized";
    case ProgramState::Unknown:
      break;
  }
  // Unknown has no name and gives an empty string.
  return "";
}

// Known type codes have names. Any other code is shown in hex from its low byte only: 0x1f gives
// "0x1f", and 0x125 gives "0x25".
std::string VariableTypeName(int type) {
  static const std::pair<int, const char*> kNames[] = {
      {0x00, "expression"}, {0x04, "list"},  {0x06, "matrix"}, {0x0A, "data"},    {0x0B, "text"},
      {0x0C, "string"},     {0x0D, "gdb"},   {0x0E, "figure"}, {0x10, "picture"}, {0x12, "program"},
      {0x13, "function"},   {0x14, "macro"}, {0x1C, "other"},  {0x21, "asm"}};
  for (const auto& [code, name] : kNames)
    if (code == type) return name;
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02x", type & 0xFF);
  return hex;
}

VariableListing ListCalculatorVariables(CalculatorLink& link, const LinkSettings& settings) {
  // Refused settings return before the closer exists, so the link is neither opened nor closed.
  // Otherwise the closer closes it however the listing ends.
  if (std::optional<LinkOutcome> refused = Refusal(settings)) return {*refused, {}};
  LinkCloser closer(link);
  return OpenAndList(link, settings, "the list");
}

ProgramListing ListCalculatorPrograms(CalculatorLink& link, const LinkSettings& settings,
                                      const SendProgress& progress) {
  ProgramListing listing;
  if (std::optional<LinkOutcome> refused = Refusal(settings)) {
    listing.outcome = *refused;
    return listing;
  }
  LinkCloser closer(link);
  VariableListing listed = OpenAndList(link, settings, "the list");
  listing.outcome = listed.outcome;
  if (!listed.outcome.ok()) return listing;
  // Only variables of the program type are kept, and each is moved out of the listing into its own
  // entry.
  for (CalculatorVariable& variable : listed.variables)
    if (variable.type == variable_type::kProgram) listing.programs.push_back({std::move(variable)});

  // Progress counts programs read, not bytes. With 5 programs, report is called with 1 of 5
  // through 5 of 5.
  const std::size_t total = listing.programs.size();
  std::size_t done = 0;
  for (ListedProgram& program : listing.programs) {
    // The flag is checked before each receive, and a cancel inside a receive comes back as the
    // aborted code. Either way the loop stops, and the programs not yet read keep the state and
    // menu they were listed with.
    if (progress.cancel && progress.cancel->load()) {
      listing.outcome = {Kind::Cancelled, "Reading the programs was cancelled."};
      break;
    }
    std::string file;
    // Each program's own progress is not shown: the count of programs is.
    const LinkStatus status = link.Receive(program.variable, file, {{}, progress.cancel});
    if (status.code == link_code::kAborted) {
      listing.outcome = {Kind::Cancelled, "Reading the programs was cancelled."};
      break;
    }
    // Any other failure stops the loop, with the failing program's folder\name in the message.
    if (!status.ok()) {
      listing.outcome = {Kind::Failed, LinkFailureMessage(LinkStep::Receive, status, settings,
                                                          PathOf(program.variable))};
      break;
    }
    // The received file is examined twice: once for its text or tokenized state, and once for
    // whether it imports, which sets menu.
    program.state = ProgramStateOfFile(file);
    program.menu = ImportProgramFile(file).ok();
    if (progress.report) progress.report(++done, total);
  }
  // The sort runs even after a cancel or failure. Programs that import come first, then all by
  // folder and name; stable_sort keeps the list order of equal entries.
  std::stable_sort(listing.programs.begin(), listing.programs.end(),
                   [](const ListedProgram& a, const ListedProgram& b) {
                     if (a.menu != b.menu) return a.menu;
                     return std::pair(a.variable.folder, a.variable.name) <
                            std::pair(b.variable.folder, b.variable.name);
                   });
  return listing;
}

ReceivedVariable ReceiveVariable(CalculatorLink& link, const LinkSettings& settings,
                                 const std::string& folder, const std::string& name,
                                 const SendProgress& progress) {
  ReceivedVariable received;
  // The message path is lowercased, and the search below lowercases both sides, so MAIN\Prog finds
  // main\prog.
  const std::string path = CalculatorPath(Lower(folder), Lower(name));
  if (std::optional<LinkOutcome> refused = Refusal(settings)) {
    received.outcome = *refused;
    return received;
  }
  LinkCloser closer(link);
  VariableListing listed = OpenAndList(link, settings, path);
  received.outcome = listed.outcome;
  if (!listed.outcome.ok()) return received;
  const auto found = std::find_if(
      listed.variables.begin(), listed.variables.end(), [&](const CalculatorVariable& v) {
        return Lower(v.folder) == Lower(folder) && Lower(v.name) == Lower(name);
      });
  // A name the list does not hold gets its own NotFound outcome, so a caller can tell it apart
  // from a failed link.
  if (found == listed.variables.end()) {
    received.outcome = {Kind::NotFound, "The calculator on " + LinkPlace(settings) +
                                            " holds no variable " + path + "."};
    return received;
  }
  received.variable = *found;
  // The receive asks for the listed entry, so the calculator's own type and spelling of the names
  // are used.
  const LinkStatus status = link.Receive(received.variable, received.fileBytes, progress);
  if (!status.ok()) {
    // Bytes from a failed or partial receive are dropped, so a failure never returns a file.
    received.fileBytes.clear();
    received.outcome = {
        status.code == link_code::kAborted ? Kind::Cancelled : Kind::Failed,
        LinkFailureMessage(LinkStep::Receive, status, settings, PathOf(received.variable))};
    return received;
  }
  received.outcome = {Kind::Done, {}};
  return received;
}

std::optional<VariablePath> ParseVariablePath(std::string_view path) {
  const std::size_t slash = path.find('\\');
  VariablePath parsed{"main", std::string(path)};
  if (slash != std::string_view::npos) {
    parsed.folder = std::string(path.substr(0, slash));
    parsed.name = std::string(path.substr(slash + 1));
  }
  if (parsed.folder.empty() || parsed.name.empty() || parsed.name.find('\\') != std::string::npos)
    return std::nullopt;
  return parsed;
}

}  // namespace corvella
