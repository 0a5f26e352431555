// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs corvella-build (CORVELLA_BUILD_TOOL) through the shell and collects
// its exit status and both outputs.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace corvella::testing_cli {

struct ToolRun {
  int exit_code;
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The arguments are already quoted for the shell.
inline ToolRun RunBuildTool(const std::string& args) {
  auto dir = std::filesystem::temp_directory_path();
  auto out = dir / ("corvella-build-out-" + std::to_string(::getpid()));
  auto err = dir / ("corvella-build-err-" + std::to_string(::getpid()));
  std::string command =
      std::string(CORVELLA_BUILD_TOOL) + " " + args + " >" + out.string() + " 2>" + err.string();
  int status = std::system(command.c_str());
  ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace corvella::testing_cli
