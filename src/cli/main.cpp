// SPDX-License-Identifier: GPL-3.0-or-later
// corvella-build: loads a menu bar file as the program's Load does and writes
// the program text of one form to standard output, as raw bytes, exports it as
// a calculator program file, sends that file to a calculator or draws the
// calculator's screen showing it; or imports a calculator program back into a
// menu bar file.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_names.h"
#include "calculator/problems.h"
#include "calculator/program_export.h"
#include "calculator/program_file.h"
#include "calculator/program_import.h"
#include "calculator/program_variable.h"
#include "cli/bar_input.h"
#include "cli/link_commands.h"
#include "cli/preview_png.h"
#include "cli/program_text.h"
#include "link/calculator_link.h"
#include "link/send_program.h"
#include "link/tilp_link.h"
#include "model/calculator_characters.h"
#include "model/program_builder.h"
#include "model/quoted_texts.h"
#include "preview/screen_preview.h"
#include "storage/file_io.h"
#include "storage/menu_bar_file.h"
#include "version.h"

namespace {

// One line per way of calling the tool; a "\n" goes on with the same call.
constexpr const char* kSynopsis[] = {
    "[--form {forms}] [--export {export-files}]\n"
    "[--name NAME] [--folder FOLDER] FILE.dat",
    "[--form {forms}] --send\n"
    "[--cable {cables}]\n"
    "[--port N] [--model {models}] [--replace]\n"
    "[--name NAME] [--folder FOLDER] FILE.dat",
    "[--form {forms}] --preview OUT.png [--menu N]\n"
    "[--model {models}] FILE.dat",
    "--check [--form {forms}] [--model {models}] FILE.dat",
    "--import PROGRAM --save OUT.dat",
    corvella::kListSynopsis,
    corvella::kReceiveSynopsis,
    "--text [--utf8] PROGRAM",
};

// The words in braces ({forms}, {models}, {model-rows} and the rest) are keys that Usage replaces
// from the tables, so the lists of forms, models, cables and extensions live only in those tables
// and not in this text.
constexpr const char* kUsageText =
    "Loads a Corvella menu bar file and writes the calculator program text of\n"
    "the chosen form to standard output, as raw bytes with no trailing newline.\n"
    "\n"
    "  --form matrix   the Tavlo toolbar (string matrix for convlib); the default\n"
    "  --form std      the standard Custom ... EndCustm menu\n"
    "  --form eqw      the EQW toolbar with labels\n"
    "  --export FILE   write the program as a calculator program file instead,\n"
    "                  for the link program (TiLP) to send; nothing goes to\n"
    "                  standard output. The extension picks the calculator, in\n"
    "                  any case: {extensions-named}.\n"
    "  --name NAME     the program's name on the calculator (with --export):\n"
    "                  1 to 8 letters, digits or _, a letter first, not the name\n"
    "                  of a calculator command; upper case becomes lower case.\n"
    "                  Default: the name of FILE.dat before its first dot.\n"
    "  --folder FOLDER the calculator folder the program goes to, named by the\n"
    "                  same rules (with --export or --send); default: main\n"
    "  --send          send the program file --export would write straight to a\n"
    "                  calculator, through TiLP's link libraries\n"
    "  --cable CABLE   the link cable (with --send): silverlink (the default) or\n"
    "                  directlink (USB), blacklink or graylink (serial), tiemu\n"
    "                  (the TiEmu emulator's virtual cable)\n"
    "  --port N        the cable's port, 1 to 4 (with --send); default 1, and 2\n"
    "                  for tiemu\n"
    "  --model MODEL   the calculator (with --send, --preview or --check):\n"
    "{model-rows}"
    "  --replace       replace a program of the same name and folder already on\n"
    "                  the calculator (with --send); without it such a send is\n"
    "                  refused and the calculator's program is kept\n"
    "  --preview OUT.png\n"
    "                  draw the calculator's screen with the menu bar as the\n"
    "                  program of the chosen form sets it up, one image pixel\n"
    "                  per calculator pixel, and write it as a PNG image;\n"
    "                  what the drawing can only guess is named on standard\n"
    "                  error, as notes\n"
    "  --menu N        open the pull-down of menu N (with --preview), its first\n"
    "                  entry highlighted\n"
    "  --check         list every place where the program of the form will not\n"
    "                  be what the menu bar file holds, one line each:\n"
    "                  \"menu M, entry E, description D: error: ...\" (as far as\n"
    "                  the place goes; \"program\" for the whole program, \"file\"\n"
    "                  for what a damaged file lacks), an error where an export\n"
    "                  is refused, a warning where the program is made but\n"
    "                  differs. Exits with status 1 when it\n"
    "                  lists anything, 0 with no output when the bar is clean.\n"
    "  --import PROGRAM\n"
    "                  read a menu bar back from a calculator program in any of\n"
    "                  the three forms: a program file ({extensions}) in\n"
    "                  text form or tokenized (as the calculator keeps it once\n"
    "                  it has run), or a text file holding the program (one line\n"
    "                  or one statement per line; UTF-8, or the bytes this tool\n"
    "                  writes to standard output). Any other program with a\n"
    "                  menu gives its first Custom ... EndCustm block (else its\n"
    "                  first Toolbar ... EndTBar); what the menu bar cannot take\n"
    "                  is named on standard error, as notes\n"
    "  --save OUT.dat  where --import or --receive writes the menu bar; an\n"
    "                  existing file is replaced only once the new one is complete\n"
    "  --list          list the variables on the calculator, one line each:\n"
    "                  folder\\name, type, size in bytes (with --cable, --port\n"
    "                  and --model as for --send)\n"
    "  --receive FOLDER\\NAME\n"
    "                  bring a program back from the calculator: with --save,\n"
    "                  read its menu bar as --import does; with --text, write\n"
    "                  its lines as the calculator's editor shows them, each\n"
    "                  ended by a line feed, in the calculator's codes (with\n"
    "                  --utf8, as UTF-8); with --keep FILE, write the\n"
    "                  calculator file as it came\n"
    "  --text PROGRAM  write the lines of a calculator program or function file\n"
    "                  ({program-extensions}), in text form or\n"
    "                  tokenized, as the calculator's program editor shows them,\n"
    "                  each ended by a line feed, in the calculator's own\n"
    "                  character codes\n"
    "  --utf8          write --text's lines, or the program text of a menu bar\n"
    "                  file, as UTF-8 of the characters Corvella shows rather\n"
    "                  than as the calculator's bytes\n"
    "  --help          show this text\n"
    "  --version       show the version\n"
    "\n"
    "An export is refused, and no file is written, when a text of the menu bar\n"
    "that the form carries holds a double quote, when the program holds a\n"
    "character the calculator does not have, when it is too long for the\n"
    "calculator, or when the program or folder name is one the calculator keeps\n"
    "for itself (such as xmin, y1 or regeq; main is only a folder). An import is\n"
    "refused when the program holds no menu, cannot be read (a damaged file or a\n"
    "tag that cannot be shown, named with its offset), or the file holds several\n"
    "variables or no program. A send makes the export's checks before it uses\n"
    "the cable, so a refused program changes nothing on the\n"
    "calculator; it then fails when no cable or calculator answers, when the\n"
    "calculator refuses a packet, or when the link breaks. Every refusal or\n"
    "failure exits with a non-zero status and a message on standard error, and\n"
    "writes no file. A damaged menu bar file (cut short, with more menus than\n"
    "fit, or not laid out as one) is used as far as it reads, and each thing it\n"
    "lacks is named on standard error.\n";

// The synopsis and the text, with the forms' and calculators' words still
// to be filled in from their tables.
std::string UsageWithKeys() { return corvella::UsageLines(kSynopsis) + "\n" + kUsageText; }

// The usage text with the forms' and calculators' words from their tables.
std::string Usage() {
  // Each list is built in one pass over its table, with its separator put only before the second
  // and later items, so the order of each table is the order the text shows.
  std::string forms, models, exportFiles, extensions, extensionsNamed, modelRows, cables,
      programExtensions;
  for (const corvella::LinkCable cable : corvella::AllLinkCables())
    cables += (cables.empty() ? "" : "|") + std::string(corvella::LinkCableOption(cable));
  for (const std::string& extension : corvella::ProgramVariableExtensions())
    programExtensions += (programExtensions.empty() ? "" : " ") + extension;
  for (const corvella::FormGrammar& form : corvella::kProgramForms)
    forms += (forms.empty() ? "" : "|") + std::string(form.word);
  // One pass over the models fills all five model lists; first holds only while models is still
  // empty, that is for the table's first row alone, which is the only row marked as the default.
  for (const corvella::CalculatorFacts& c : corvella::kCalculatorModels) {
    const bool first = models.empty();
    models += (first ? "" : "|") + std::string(c.option);
    // Gives FILE followed by each model's extension, joined by |, for the --export synopsis; the
    // same extensions go into {extensions} with commas and into {extensions-named} each followed
    // by the model's name.
    exportFiles += (first ? "FILE" : "|FILE") + std::string(c.extension);
    extensions += (first ? "" : ", ") + std::string(c.extension);
    extensionsNamed += (first ? "" : ", ") + std::string(c.extension) + " " + std::string(c.name);
    // The row is indented 18 spaces to sit in the description column of kUsageText, with the
    // screen shown as "(W x H)" from screenWidth and screenHeight; after it come the cables that
    // have a calledOver name, two spaces further in.
    modelRows += "                  " + std::string(c.option) + ": the " + std::string(c.name) +
                 " (" + std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight) +
                 ")" + (first ? ", the default" : "") + "\n";
    for (const corvella::CableFit& fit : c.cables)
      if (!fit.calledOver.empty())
        modelRows += "                    over " +
                     std::string(corvella::LinkCableOption(fit.cable)) + ", the " +
                     std::string(fit.calledOver) + "\n";
  }
  std::string text = UsageWithKeys();
  // Replaces every occurrence of the key, searching on from where the value was put, so a key that
  // appears several times, as {forms} and {models} do in the synopses, is filled in each time.
  const auto put = [&text](std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
      text.replace(at, key.size(), value);
  };
  put("{forms}", forms);
  put("{models}", models);
  put("{export-files}", exportFiles);
  put("{extensions-named}", extensionsNamed);
  put("{extensions}", extensions);
  put("{model-rows}", modelRows);
  put("{cables}", cables);
  put("{program-extensions}", programExtensions);
  return text;
}

// A mistake in the command line: the message and the usage, status 2.
int UsageError(const std::string& message) {
  std::cerr << "corvella-build: " << message << "\n" << Usage();
  return 2;
}

// A refusal or a failure of the work itself: the message, status 1.
int Refuse(const std::string& message) {
  std::cerr << "corvella-build: " << message << "\n";
  return 1;
}

// Holds the command line as given: the form is parsed as soon as it is read, but cable, port,
// model and menu stay strings until main's checks after the argument loop; an empty optional means
// the option was absent.
struct Options {
  corvella::ProgramForm form = corvella::ProgramForm::Matrix;
  std::optional<std::string> file;
  std::optional<std::string> exportFile;
  std::optional<std::string> name;
  std::optional<std::string> folder;
  std::optional<std::string> importFile;
  std::optional<std::string> save;
  bool send = false;
  bool replace = false;
  std::optional<std::string> cable;
  std::optional<std::string> port;
  std::optional<std::string> model;
  std::optional<std::string> preview;
  std::optional<std::string> menu;
  bool check = false;
  bool text = false;
  bool utf8 = false;
};

// One line per problem on standard output, what the file lacked first;
// status 1 when there is any.
int Check(const corvella::LoadedBar& loaded, const Options& options) {
  // main has already refused an unknown --model, so value_or only supplies the default model when
  // --model is absent.
  const std::vector<corvella::Problem> problems =
      corvella::CheckBar(loaded.bar, options.form,
                         corvella::CalculatorModelOfOption(options.model.value_or(""))
                             .value_or(corvella::kDefaultCalculatorModel));
  // The damage notes come first, under "file", so the listing starts with what the file lacked and
  // then gives the problems of what was read.
  corvella::ListDamage(std::cout, loaded.notes);
  for (const corvella::Problem& problem : problems)
    std::cout << corvella::ProblemLine(problem) << "\n";
  std::cout.flush();
  // A failed write to standard output gives status 1 even when nothing was found, so a listing cut
  // short is never read as a clean bar.
  if (!std::cout) return 1;
  return problems.empty() && loaded.notes.empty() ? 0 : 1;
}

// The program name given with --name, or the one taken from the file name.
std::optional<std::string> ProgramName(const Options& options, const std::string& fileName,
                                       std::string& error) {
  // A --name is returned as given; only a name taken from the file's base name is checked here,
  // and its error adds where the name came from and how to give another.
  if (options.name) return *options.name;
  const corvella::CalculatorName fromFile =
      corvella::CheckCalculatorName(corvella::BaseName(fileName), "program name");
  if (!fromFile.ok()) {
    error = fromFile.error() + " It was taken from the file name; give one with --name.";
    return std::nullopt;
  }
  return *fromFile;
}

// The screen showing the loaded bar, written as a PNG image.
int WritePreview(const corvella::MenuBar& bar, const Options& options) {
  corvella::PreviewRequest request;
  request.form = options.form;
  // As in Check, the model option was validated before the bar was loaded, and value_or only
  // covers an absent --model.
  request.model = corvella::CalculatorModelOfOption(options.model.value_or(""))
                      .value_or(corvella::kDefaultCalculatorModel);
  if (options.menu) {
    // main has let through only a one-character value from '1' to '0' + kMaxMenus; the bar may
    // still have fewer menus, so --menu 5 on a bar of 3 menus is refused here.
    request.openMenu = std::stoi(*options.menu);
    if (request.openMenu > bar.MenuCount)
      return Refuse("there is no menu " + *options.menu + ": the bar has " +
                    std::to_string(bar.MenuCount) + " menu(s)");
  }
  const corvella::Preview preview = corvella::DrawPreview(bar, request);
  // Notes go to standard error before the image is encoded, so they appear even when the PNG
  // cannot be made or written.
  for (const std::string& note : preview.notes)
    std::cerr << "corvella-build: note: " << note << "\n";
  const std::optional<std::string> png = corvella::PngOfScreen(preview.screen);
  if (!png) return Refuse("cannot encode the PNG image");
  const corvella::Result written = corvella::WriteFileReplacing(*options.preview, *png);
  return written.ok() ? 0 : Refuse(written.error());
}

int Send(const Options& options, const corvella::MenuBar& bar, const std::string& fileName) {
  corvella::SendRequest request;
  std::string error;
  // The name is settled before the link is opened, so a name from the file name that fails the
  // check is refused without using the cable.
  const std::optional<std::string> name = ProgramName(options, fileName, error);
  if (!name) return Refuse(error);
  request.name = *name;
  request.folder = options.folder.value_or(corvella::kDefaultFolder);
  // main has already refused an unknown --cable; without one, "silverlink" is the cable asked for.
  request.settings.cable = *corvella::LinkCableOfOption(options.cable.value_or("silverlink"));
  // The port string is one character that main has checked, read with stoi; without --port the
  // chosen cable's own default port is used.
  request.settings.port =
      options.port ? std::stoi(*options.port) : corvella::DefaultLinkPort(request.settings.cable);
  request.settings.model = corvella::CalculatorModelOfOption(options.model.value_or(""))
                               .value_or(corvella::kDefaultCalculatorModel);
  const std::unique_ptr<corvella::CalculatorLink> link = corvella::MakeTilpLink();
  // The last argument answers whether a program already on the calculator may be replaced; it
  // returns --replace for every program, so without that option such a send ends as Kept.
  const corvella::SendOutcome outcome = corvella::SendProgramToCalculator(
      *link, bar, options.form, corvella::BuildProgram(bar, options.form), request,
      [&](const std::string&) { return options.replace; });
  // Kept is told apart from other failures only to add the hint; it still exits with status 1.
  if (outcome.kind == corvella::SendOutcome::Kind::Kept)
    return Refuse(outcome.message + " Give --replace to replace it.");
  if (!outcome.ok()) return Refuse(outcome.message);
  std::cout << outcome.message << "\n";
  return 0;
}

int Import(const Options& options) {
  // The error from ImportFromFile is prefixed with the path given, so the message names the file
  // that could not be imported.
  const corvella::ImportedProgram imported = corvella::ImportFromFile(*options.importFile);
  if (!imported.ok())
    return Refuse("cannot import \"" + *options.importFile + "\": " + imported.error());
  const corvella::Result saved =
      corvella::WriteFileReplacing(*options.save, corvella::MenuBarFileText(imported->bar));
  if (!saved.ok()) return Refuse(saved.error());
  // The notes are printed only after the bar was saved, so a failed save shows its error alone.
  for (const std::string& note : imported->notes)
    std::cerr << "corvella-build: note: " << note << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The link commands come first: when --list or --receive appears anywhere, they take the whole
  // command line and this parsing never runs.
  if (const std::optional<int> status = corvella::RunLinkCommands(argc, argv)) return *status;
  Options options;
  bool formGiven = false;
  // Arguments are read in order, so --help or --version ends the run where it appears, but an
  // earlier argument that is already a usage error returns before it.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage();
      return 0;
    }
    if (arg == "--version") {
      std::cout << "corvella-build " << corvella::kVersionText << "\n";
      return 0;
    }
    if (arg == "--send" || arg == "--replace") {
      (arg == "--send" ? options.send : options.replace) = true;
      continue;
    }
    if (arg == "--text" || arg == "--utf8") {
      (arg == "--text" ? options.text : options.utf8) = true;
      continue;
    }
    // An option with a value, as "--opt VALUE" or "--opt=VALUE".
    std::optional<std::string>* valueOf = nullptr;
    // A new local for each argument, so only an argument that is --form fills it, and its word is
    // parsed right after its value is taken.
    std::optional<std::string> form;
    std::string option = arg.substr(0, arg.find('='));
    if (option == "--form") valueOf = &form;
    if (option == "--export") valueOf = &options.exportFile;
    if (option == "--name") valueOf = &options.name;
    if (option == "--folder") valueOf = &options.folder;
    if (option == "--import") valueOf = &options.importFile;
    if (option == "--save") valueOf = &options.save;
    if (option == "--cable") valueOf = &options.cable;
    if (option == "--port") valueOf = &options.port;
    if (option == "--model") valueOf = &options.model;
    if (option == "--preview") valueOf = &options.preview;
    if (option == "--menu") valueOf = &options.menu;
    if (valueOf) {
      if (arg == option) {
        if (i + 1 >= argc) return UsageError(option + " needs a value");
        *valueOf = argv[++i];
      } else {
        *valueOf = arg.substr(option.size() + 1);
      }
      // formGiven records that --form was used at all, because options.form always holds a form
      // (Matrix by default) and cannot show whether one was asked for; a later --form replaces an
      // earlier one.
      if (form) {
        formGiven = true;
        std::optional<corvella::ProgramForm> parsed = corvella::ProgramFormOfWord(*form);
        if (!parsed) return UsageError("unknown form \"" + *form + "\"");
        options.form = *parsed;
      }
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option \"" + arg + "\"");
    } else if (options.file) {
      return UsageError("only one file may be given");
    } else {
      options.file = arg;
    }
  }
  // --text is a mode of its own: anything besides --utf8 and the program file is a usage error,
  // and none of the menu bar rules below apply.
  if (options.text) {
    if (formGiven || options.exportFile || options.name || options.folder || options.importFile ||
        options.save || options.send || options.replace || options.cable || options.port ||
        options.model || options.preview || options.menu || options.check)
      return UsageError("--text takes only --utf8");
    if (!options.file) return UsageError("--text needs a program file");
    return corvella::PrintProgramText(*options.file, options.utf8);
  }
  if (options.utf8 && (options.exportFile || options.send || options.preview || options.check ||
                       options.importFile || options.save))
    return UsageError("--utf8 goes with --text or the program text");
  // Either --import or --save leads here, so each can report that the other is missing; an import
  // uses no FILE.dat and no other option.
  if (options.importFile || options.save) {
    if (!options.importFile) return UsageError("--save goes with --import");
    if (!options.save) return UsageError("--import needs --save OUT.dat");
    if (options.file || formGiven || options.exportFile || options.name || options.folder ||
        options.send || options.replace || options.cable || options.port || options.model ||
        options.preview || options.menu || options.check)
      return UsageError("--import takes only --save");
    return Import(options);
  }
  // From here on the command works on a menu bar file, and each check below rules out one clash
  // before any file is read.
  if (!options.file) return UsageError("no file given");
  if (options.send && options.exportFile) return UsageError("--send and --export go apart");
  if (!options.exportFile && !options.send && (options.name || options.folder))
    return UsageError("--name and --folder go with --export or --send");
  if (!options.send && (options.replace || options.cable || options.port))
    return UsageError("--cable, --port and --replace go with --send");
  if (options.check && (options.exportFile || options.send || options.preview))
    return UsageError("--check goes apart from --export, --send and --preview");
  if (!options.send && !options.preview && !options.check && options.model)
    return UsageError("--model goes with --send, --preview or --check");
  if (!options.preview && options.menu) return UsageError("--menu goes with --preview");
  if (options.preview && (options.exportFile || options.send))
    return UsageError("--preview goes apart from --export and --send");
  // Only a one-character value from '1' to '0' + kMaxMenus passes; the bar's own menu count is
  // checked later in WritePreview, once the bar is loaded.
  if (options.menu && (options.menu->size() != 1 || (*options.menu)[0] < '1' ||
                       (*options.menu)[0] > '0' + corvella::kMaxMenus))
    return UsageError("--menu takes a menu number from 1 to 8");
  if (options.cable && !corvella::LinkCableOfOption(*options.cable))
    return UsageError("unknown cable \"" + *options.cable + "\"");
  if (options.model && !corvella::CalculatorModelOfOption(*options.model))
    return UsageError("unknown calculator \"" + *options.model + "\"");
  // The same one-character rule as for --menu, up to '0' + kMaxLinkPort, so Send can read the
  // value with stoi.
  if (options.port && (options.port->size() != 1 || (*options.port)[0] < '1' ||
                       (*options.port)[0] > '0' + corvella::kMaxLinkPort))
    return UsageError("the port must be 1 to 4, not \"" + *options.port + "\"");

  // The export file's name is checked before the bar is read, so a name this check refuses costs
  // no loading.
  if (options.exportFile) {
    const std::string why = corvella::CheckProgramFileName(
        std::filesystem::path(*options.exportFile).filename().string());
    if (!why.empty()) return Refuse(why);
  }

  const std::string fileName = std::filesystem::path(*options.file).filename().string();
  // A file that cannot be read at all is refused; a damaged one loads with notes and is used as
  // far as it reads.
  const corvella::ResultOf<corvella::LoadedBar> loaded = corvella::LoadBarFile(*options.file);
  if (!loaded.ok()) return Refuse(loaded.error());
  const corvella::MenuBar& bar = loaded->bar;

  // --check lists the damage notes in its own listing, so it returns before they would also be
  // printed as warnings.
  if (options.check) return Check(*loaded, options);
  corvella::WarnOfDamage(std::cerr, *options.file, loaded->notes);
  if (options.send) return Send(options, bar, fileName);
  if (options.preview) return WritePreview(bar, options);
  // With no --export the program text goes to standard output as raw bytes with no newline added,
  // or with --utf8 as UTF-8 of the characters shown.
  if (!options.exportFile) {
    const std::string text = corvella::BuildProgram(bar, options.form);
    const std::string written = options.utf8 ? corvella::ShownUtf8(text) : text;
    std::fwrite(written.data(), 1, written.size(), stdout);
    // The text is written all the same, as the window copies it, and the
    // quotes are named as the window names them.
    if (const std::string problem = corvella::QuoteProblem(bar, options.form); !problem.empty())
      std::cerr << "corvella-build: warning: the calculator will not read the program as meant. "
                << problem << "\n";
    // Only a failed flush gives status 1; a quote problem is a warning and leaves the status at 0.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  // The window's steps: what the program rules out is said before the name.
  const std::optional<std::string> program = corvella::ProgramOf(bar, options.form);
  const corvella::ProgramToExport toExport{bar, options.form, program};
  // The model comes from the export file's extension and not from --model, which main refuses
  // alongside --export; the name here has already passed CheckProgramFileName.
  const std::optional<corvella::CalculatorModel> exportModel =
      corvella::ModelOfFileName(std::filesystem::path(*options.exportFile).filename().string());
  if (corvella::Result checked = corvella::CheckProgramForExport(toExport, *exportModel);
      !checked.ok())
    return Refuse(checked.error());
  std::string error;
  const std::optional<std::string> name = ProgramName(options, fileName, error);
  if (!name) return Refuse(error);
  // Without --folder the program goes to kDefaultFolder; an error from ExportProgram is passed on
  // with status 1.
  const corvella::Result exported = corvella::ExportProgram(
      *options.exportFile, toExport, *name, options.folder.value_or(corvella::kDefaultFolder));
  return exported.ok() ? 0 : Refuse(exported.error());
}
