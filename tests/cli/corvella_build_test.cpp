#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ToolRun {
  int exit_code;
  std::string out;
  std::string err;
};

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs corvella-build with the arguments (already quoted for the shell).
ToolRun Build(const std::string& args) {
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

const std::string kExample = std::string(CORVELLA_TEST_DATA) + "/worked_example.dat";

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(CorvellaBuild, ReproducesTheWorkedExampleInAllThreeForms) {
  const std::string sep = "\xA8";
  const std::string matrix = ":():Prgm:[[\"Alg\",\"Calc\"][\"Solve" + sep + "solve(x=1,x)" +
                             Repeat(sep, 7) + "\",\"Deriv" + sep + "d(x^2,x)" + Repeat(sep, 7) +
                             "\"][\"Factor" + Repeat(sep, 8) + "\",\"\"]" +
                             Repeat("[\"\",\"\"]", 9) +
                             "]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm";
  const std::string standard =
      ":():Prgm:Custom:Title\"Alg\":Item\"Solve\":Item\"Factor\":Title\"Calc\":Item\"Deriv\":"
      "EndCustm:CustmOn:EndPrgm";
  const std::string eqw =
      ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
      "Title\"Alg\":Item\"Solve\",a1:Item\"Factor\",a2:Title\"Calc\":Item\"Deriv\",b1:"
      "EndTBar:Return:Lbl a1:ins(\"solve(x=1,x)\"):return:Lbl a2:ins(\"\"):return:"
      "Lbl b1:ins(\"d(x^2,x)\"):return:EndPrgm";

  for (const auto& [args, expected] :
       {std::pair{kExample, matrix}, std::pair{"--form matrix " + kExample, matrix},
        std::pair{"--form std " + kExample, standard}, std::pair{"--form=eqw " + kExample, eqw}}) {
    ToolRun run = Build(args);
    EXPECT_EQ(run.exit_code, 0) << args;
    EXPECT_EQ(run.out, expected) << args;
    EXPECT_EQ(run.err, "");
  }
}

TEST(CorvellaBuild, HelpPrintsUsage) {
  ToolRun run = Build("--help");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.out.find("Usage: corvella-build"), std::string::npos);
}

TEST(CorvellaBuild, BadInvocationsFailWithAMessage) {
  struct Case {
    std::string args;
    std::string message;
  };
  for (const Case& c :
       {Case{"/nonexistent/x.dat", "cannot read"}, Case{"--form basic " + kExample, "unknown form"},
        Case{"--verbose " + kExample, "unknown option"}, Case{"", "no file"},
        Case{"--form", "needs a value"}}) {
    ToolRun run = Build(c.args);
    EXPECT_NE(run.exit_code, 0) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

}  // namespace
