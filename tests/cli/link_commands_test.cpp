// SPDX-License-Identifier: GPL-3.0-or-later
// corvella-build --list and --receive: the mistakes and refusals that end
// before the cable is used. What the link does is the emulator test's.
#include <gtest/gtest.h>

#include <string>

#include "../storage/temp_folder.h"
#include "tool_run.h"

namespace {

using corvella::testing_files::TempFolder;

// Every case ends before the cable is used. Command-line mistakes exit with 2; the DirectLink
// cable with a model other than the TI-89 exits with 1.
TEST(CorvellaBuildReceive, MistakesAndRefusalsExitBeforeTheCableIsUsed) {
  TempFolder folder;
  // out.dat is the --save target shared by the cases; it must never be created.
  const std::string out = " --save " + (folder.path() / "out.dat").string();
  struct Case {
    std::string args;
    int exitCode;
    std::string message;
  };
  for (const Case& c : {
           // --list and --receive exclude each other. --receive needs exactly one of --save,
           // --text and --keep, and --utf8 only goes with --text.
           Case{"--list --receive main\\\\a" + out, 2, "--list and --receive go apart"},
           Case{"--list" + out, 2, "--save, --text, --utf8 and --keep go with --receive"},
           Case{"--list --text", 2, "--save, --text, --utf8 and --keep go with --receive"},
           Case{"--receive main\\\\a", 2, "--receive needs --save OUT.dat, --text or --keep FILE"},
           Case{"--receive main\\\\a --keep k.89p" + out, 2,
                "--receive takes one of --save, --text and --keep"},
           Case{"--receive main\\\\a --text --keep k.89p", 2,
                "--receive takes one of --save, --text and --keep"},
           Case{"--receive main\\\\a --utf8" + out, 2, "--utf8 goes with --text"},
           Case{"--receive 'a\\b\\c'" + out, 2, "--receive takes FOLDER\\NAME, not \"a\\b\\c\""},
           Case{"--receive", 2, "--receive needs a value"},
           Case{"--list --form std", 2,
                "--list and --receive take only --cable, --port, --model, --save, --text, --utf8 "
                "and --keep, not \"--form\""},
           Case{"--list some.dat", 2, "--list and --receive take no file: \"some.dat\""},
           Case{"--list --cable usb", 2, "unknown cable \"usb\""},
           Case{"--list --model ti83", 2, "unknown calculator \"ti83\""},
           Case{"--list --port=5", 2, "the port must be 1 to 4, not \"5\""},
           Case{"--list --cable directlink --model ti92p", 1,
                "The DirectLink cable fits only the USB port of the TI-89 Titanium: choose TI-89, "
                "or the cable for the TI-92 Plus."},
           Case{"--receive main\\\\a --cable directlink --model v200" + out, 1,
                "The DirectLink cable fits only"},
       }) {
    const corvella::testing_cli::ToolRun run = corvella::testing_cli::RunBuildTool(c.args);
    EXPECT_EQ(run.exit_code, c.exitCode) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
  // No case wrote a file into the folder, not even out.dat.
  EXPECT_EQ(folder.FileCount(), 0u);
}

}  // namespace
