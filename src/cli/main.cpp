// corvella-build: loads a menu bar file as the program's Load does and writes
// the program text of one form to standard output, as raw bytes.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "model/program_builder.h"
#include "storage/file_io.h"
#include "storage/menu_bar_file.h"
#include "version.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvella-build [--form matrix|std|eqw] FILE.dat\n"
    "\n"
    "Loads a Corvella menu bar file and writes the calculator program text of\n"
    "the chosen form to standard output, as raw bytes with no trailing newline.\n"
    "\n"
    "  --form matrix   the Tavlo toolbar (string matrix for convlib); the default\n"
    "  --form std      the standard Custom ... EndCustm menu\n"
    "  --form eqw      the EQW toolbar with labels\n"
    "  --help          show this text\n"
    "  --version       show the version\n";

std::optional<corvella::ProgramForm> ParseForm(const std::string& name) {
  if (name == "matrix") return corvella::ProgramForm::Matrix;
  if (name == "std") return corvella::ProgramForm::Standard;
  if (name == "eqw") return corvella::ProgramForm::Eqw;
  return std::nullopt;
}

int Fail(const std::string& message) {
  std::cerr << "corvella-build: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  corvella::ProgramForm form = corvella::ProgramForm::Matrix;
  std::optional<std::string> file;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "corvella-build " << corvella::kVersion << "\n";
      return 0;
    }
    if (arg == "--form" || arg.rfind("--form=", 0) == 0) {
      std::string value;
      if (arg == "--form") {
        if (i + 1 >= argc) return Fail("--form needs a value");
        value = argv[++i];
      } else {
        value = arg.substr(std::strlen("--form="));
      }
      std::optional<corvella::ProgramForm> parsed = ParseForm(value);
      if (!parsed) return Fail("unknown form \"" + value + "\"");
      form = *parsed;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail("unknown option \"" + arg + "\"");
    } else if (file) {
      return Fail("only one file may be given");
    } else {
      file = arg;
    }
  }
  if (!file) return Fail("no file given");

  std::filesystem::path path(*file);
  std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::optional<std::string> bytes = corvella::ReadFile(folder, path.filename().string());
  if (!bytes) {
    std::cerr << "corvella-build: cannot read \"" << *file << "\"\n";
    return 1;
  }

  // The same steps as the window's Load: reset, read, show menu 1.
  corvella::MenuBar bar;
  bar.NewMenuBar();
  corvella::ReadMenuBar(*bytes, bar);
  bar.CurrentMenu = 1;
  bar.ShowPage();

  std::string text = corvella::BuildProgram(bar, form);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
