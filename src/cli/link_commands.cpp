// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/link_commands.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "calculator/program_file.h"
#include "calculator/program_import.h"
#include "calculator/program_variable.h"
#include "cli/program_text.h"
#include "link/calculator_link.h"
#include "link/link_messages.h"
#include "link/receive_program.h"
#include "link/send_program.h"
#include "link/tilp_link.h"
#include "storage/file_io.h"
#include "storage/menu_bar_file.h"

namespace corvella {

namespace {

// Prints only the synopses of the two link calls, not the tool's whole usage, and gives status 2,
// the status main's own UsageError gives for a mistaken command line.
int UsageError(const std::string& message) {
  constexpr const char* kCalls[] = {kListSynopsis, kReceiveSynopsis};
  std::cerr << "corvella-build: " << message << "\n"
            << UsageLines(kCalls) << "See corvella-build --help.\n";
  return 2;
}

// Status 1 marks a failure of the work itself, kept apart from the status 2 of a mistaken command
// line.
int Refuse(const std::string& message) {
  std::cerr << "corvella-build: " << message << "\n";
  return 1;
}

// Filled by RunLinkCommands' second pass; the strings are the raw values and are parsed into
// LinkSettings only after every combination check has passed.
struct LinkOptions {
  bool list = false;
  bool text = false;
  bool utf8 = false;
  std::optional<std::string> receive, cable, port, model, save, keep;
};

// Lines are written only once the whole listing has come back, so a listing that fails writes
// nothing to standard output.
int List(const LinkSettings& settings) {
  const std::unique_ptr<CalculatorLink> link = MakeTilpLink();
  const VariableListing listing = ListCalculatorVariables(*link, settings);
  if (!listing.outcome.ok()) return Refuse(listing.outcome.message);
  for (const CalculatorVariable& variable : listing.variables)
    std::cout << CalculatorPath(variable.folder, variable.name) << " "
              << VariableTypeName(variable.type) << " " << variable.size << "\n";
  std::cout.flush();
  // The flush comes before the test so that a write error, such as a closed pipe, shows in the
  // stream's state and gives status 1.
  return std::cout ? 0 : 1;
}

// The program's lines as the calculator's editor shows them, each ended by a
// line feed: in the calculator's codes, or as UTF-8.
int WriteText(const std::string& shown, const std::string& file, bool utf8) {
  const DetokenizedProgram program = ProgramTextOfFile(file);
  if (!program.ok())
    return Refuse(shown + " was received but cannot be read as text: " + program.error());
  return WriteProgramLines(*program, utf8, stdout) ? 0 : Refuse("cannot write the text");
}

// Called only after RunLinkCommands has checked that --receive parses as a path and that exactly
// one of --save, --text and --keep is set, so path and, when neither --text nor --keep is given,
// the --save value are dereferenced without a test.
int Receive(const LinkOptions& options, const LinkSettings& settings) {
  const std::optional<VariablePath> path = ParseVariablePath(*options.receive);
  const std::unique_ptr<CalculatorLink> link = MakeTilpLink();
  const ReceivedVariable received = ReceiveVariable(*link, settings, path->folder, path->name);
  if (!received.outcome.ok()) return Refuse(received.outcome.message);
  const std::string shown = CalculatorPath(received.variable.folder, received.variable.name);
  std::string report = "Received " + shown + " from the " + CalculatorModelName(settings.model) +
                       " on " + LinkPlace(settings) + " (";
  // A state the file does not reveal is left out, and the parentheses then hold only the byte
  // count.
  if (const ProgramState state = ProgramStateOfFile(received.fileBytes);
      state != ProgramState::Unknown)
    report += std::string(ProgramStateName(state)) + ", ";
  report += std::to_string(received.fileBytes.size()) + " bytes)";
  // With --text the report is never printed, so standard output holds only the program's lines.
  if (options.text) return WriteText(shown, received.fileBytes, options.utf8);
  // --keep writes the received bytes as they came, with no import, so a program the import would
  // refuse can still be kept.
  if (options.keep) {
    if (const Result written = WriteFileReplacing(*options.keep, received.fileBytes); !written.ok())
      return Refuse(written.error());
    std::cout << report << ": kept as " << *options.keep << ".\n";
    return 0;
  }
  // The menu bar file is written only after the import has succeeded, so a refused import leaves
  // the --save file as it was.
  const ImportedProgram imported = ImportProgramFile(received.fileBytes);
  if (!imported.ok()) return Refuse(shown + " was received but not imported: " + imported.error());
  if (const Result written = WriteFileReplacing(*options.save, MenuBarFileText(imported->bar));
      !written.ok())
    return Refuse(written.error());
  std::cout << report << ": saved as " << *options.save << ".\n";
  return 0;
}

}  // namespace

// The first line leads with "Usage: corvella-build " and each later one with a lead of the same
// width, 22 characters, and every "\n" inside a call is followed by 22 spaces, so kReceiveSynopsis
// gives a second line whose "[--model MODEL]" starts under "--receive".
std::string UsageLines(std::span<const char* const> calls) {
  std::string usage;
  const char* lead = "Usage: corvella-build ";
  for (const std::string_view line : calls) {
    usage += lead;
    for (const char c : line) {
      usage += c;
      if (c == '\n') usage += "                      ";
    }
    usage += '\n';
    lead = "       corvella-build ";
  }
  return usage;
}

// Two passes: the first only looks for --list or --receive, bare or with =VALUE, anywhere on the
// line; without them main gets the whole command line back untouched, and with them every argument
// must be one this function knows.
std::optional<int> RunLinkCommands(int argc, char** argv) {
  bool asked = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::string option = arg.substr(0, arg.find('='));
    if (option == "--list" || option == "--receive") asked = true;
  }
  if (!asked) return std::nullopt;

  LinkOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Only these three exact words take no value; "--text=x" falls through to the value options,
    // which do not know it, and is refused.
    if (arg == "--list" || arg == "--text" || arg == "--utf8") {
      (arg == "--list" ? options.list : arg == "--text" ? options.text : options.utf8) = true;
      continue;
    }
    const std::string option = arg.substr(0, arg.find('='));
    std::optional<std::string>* valueOf = nullptr;
    if (option == "--receive") valueOf = &options.receive;
    if (option == "--cable") valueOf = &options.cable;
    if (option == "--port") valueOf = &options.port;
    if (option == "--model") valueOf = &options.model;
    if (option == "--save") valueOf = &options.save;
    if (option == "--keep") valueOf = &options.keep;
    // An argument longer than "-" that starts with - is an unknown option; anything else, "-"
    // included, counts as a file, which these commands never take.
    if (!valueOf)
      return UsageError(
          arg.size() > 1 && arg[0] == '-'
              ? "--list and --receive take only --cable, --port, --model, --save, --text, "
                "--utf8 and --keep, not \"" +
                    arg + "\""
              : "--list and --receive take no file: \"" + arg + "\"");
    // "--opt VALUE" takes the next argument whatever it looks like; "--opt=VALUE" takes everything
    // after the first =, so "--save=a=b.dat" saves to "a=b.dat".
    if (arg == option) {
      if (i + 1 >= argc) return UsageError(option + " needs a value");
      *valueOf = argv[++i];
    } else {
      *valueOf = arg.substr(option.size() + 1);
    }
  }
  // The combination checks run only once every argument has been read, so the message names the
  // clash and not whichever argument came first.
  if (options.list && options.receive) return UsageError("--list and --receive go apart");
  if (options.list && (options.save || options.keep || options.text || options.utf8))
    return UsageError("--save, --text, --utf8 and --keep go with --receive");
  if (options.utf8 && !options.text) return UsageError("--utf8 goes with --text");
  if (options.receive) {
    if (!ParseVariablePath(*options.receive))
      return UsageError("--receive takes FOLDER\\NAME, not \"" + *options.receive + "\"");
    // Counts the output choices: more than one is refused here and none is refused just below.
    if (int(options.save.has_value()) + int(options.text) + int(options.keep.has_value()) > 1)
      return UsageError("--receive takes one of --save, --text and --keep");
    if (!options.save && !options.text && !options.keep)
      return UsageError("--receive needs --save OUT.dat, --text or --keep FILE");
  }
  LinkSettings settings;
  if (options.cable) {
    const std::optional<LinkCable> cable = LinkCableOfOption(*options.cable);
    if (!cable) return UsageError("unknown cable \"" + *options.cable + "\"");
    settings.cable = *cable;
  }
  // The default port depends on the cable, so it is set after --cable is parsed and before --port,
  // which overrides it.
  settings.port = DefaultLinkPort(settings.cable);
  if (options.port) {
    // Only a single character from '0' + kMinLinkPort to '0' + kMaxLinkPort passes; "01" or "10"
    // fails on its length.
    if (options.port->size() != 1 || (*options.port)[0] < '0' + kMinLinkPort ||
        (*options.port)[0] > '0' + kMaxLinkPort)
      return UsageError("the port must be 1 to 4, not \"" + *options.port + "\"");
    settings.port = (*options.port)[0] - '0';
  }
  if (options.model) {
    const std::optional<CalculatorModel> model = CalculatorModelOfOption(*options.model);
    if (!model) return UsageError("unknown calculator \"" + *options.model + "\"");
    settings.model = *model;
  }
  return options.list ? List(settings) : Receive(options, settings);
}

}  // namespace corvella
