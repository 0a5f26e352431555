// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/problems.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/program_builder.h"
#include "test_support.h"

namespace corvella {
namespace {

// The clean bar must pass in all nine pairs of form and model.
constexpr ProgramForm kForms[] = {ProgramForm::Matrix, ProgramForm::Standard, ProgramForm::Eqw};
constexpr CalculatorModel kModels[] = {CalculatorModel::Ti89, CalculatorModel::Ti92Plus,
                                       CalculatorModel::Voyage200};

const char* FormName(ProgramForm form) {
  return form == ProgramForm::Matrix ? "matrix" : form == ProgramForm::Standard ? "std" : "eqw";
}

// The worked example with an equation for Factor too: nothing to say in any form.
MenuBar CleanBar() {
  // Description 1 of an entry is its equation. An empty one is what the eqw form reports as
  // NoEquation, as the case "entry without an equation" shows.
  MenuBar bar = testing_calculator::WorkedExample();
  bar.Menus(1).Description(2, 1) = "factor(x^2-1)";
  return bar;
}

// Keeps only the problems of one kind, in their order, so a test can ignore problems of other
// kinds that its change may also raise.
std::vector<Problem> OfKind(const std::vector<Problem>& problems, ProblemKind kind) {
  std::vector<Problem> found;
  for (const Problem& p : problems)
    if (p.kind == kind) found.push_back(p);
  return found;
}

TEST(Problems, CleanBarHasNoneInAnyFormOrModel) {
  for (ProgramForm form : kForms)
    for (CalculatorModel model : kModels)
      EXPECT_TRUE(CheckBar(CleanBar(), form, model).empty()) << FormName(form);
  // A bar with no menus yields no problems either. Refusing it is left to the export.
  MenuBar empty;
  empty.NewMenuBar();
  EXPECT_TRUE(CheckBar(empty, ProgramForm::Matrix, CalculatorModel::Ti89).empty());
}

// One change to the clean bar and where its problem must be reported. Places count from 1, and 0
// means the level does not apply: a menu title has entry 0 and description 0, an entry's own text
// has description 0, and a problem with the whole program has menu 0. start and length mark the
// bytes at fault within that text.
struct KindCase {
  const char* what;
  std::function<void(MenuBar&)> change;
  ProblemKind kind;
  // An empty list means no form reports the problem. The cases just inside a limit use this.
  std::vector<ProgramForm> forms;  // where the problem is found; in the others it is not
  int menu, entry, description;
  std::size_t start, length;
  // Only the width cases set another model.
  CalculatorModel model = CalculatorModel::Ti89;
};

using F = ProgramForm;

// Each kind of problem, at its place, in the forms that carry the text at
// fault and in no other.
TEST(Problems, EachKindIsFoundAtItsPlaceInTheFormsWhereItMatters) {
  const std::vector<F> all = {F::Matrix, F::Standard, F::Eqw};
  // The forms differ in which texts they carry. A quote in a title is found in all three. In an
  // equation it is found only in matrix and eqw, and in description 2 only in matrix. In an entry
  // it is not found by standard once it sits past byte 18, where standard cuts the entry. EntryCut
  // starts at 18 in a 19-byte entry, EntryTooWide starts at 22 on the TI-89 and 35 on the Voyage
  // 200, and DescriptionsDropped covers the whole text (3 bytes for "x^3", 4 for "note").
  const std::vector<KindCase> cases = {
      {"quote in a menu name", [](MenuBar& b) { b.Menus(2).Title = "Ca\"lc"; }, ProblemKind::Quote,
       all, 2, 0, 0, 2, 1},
      {"quote in an equation",
       [](MenuBar& b) { b.Menus(1).Description(1, 1) = "say(\"hi\")"; },
       ProblemKind::Quote,
       {F::Matrix, F::Eqw},
       1,
       1,
       1,
       4,
       1},
      {"quote in description 2",
       [](MenuBar& b) { b.Menus(1).Description(1, 2) = "\"x"; },
       ProblemKind::Quote,
       {F::Matrix},
       1,
       1,
       2,
       0,
       1},
      {"quote past the standard form's cut",
       [](MenuBar& b) { b.Menus(1).Item(2) = "Factor completely \"x"; },
       ProblemKind::Quote,
       {F::Matrix, F::Eqw},
       1,
       2,
       0,
       18,
       1},
      {"0x7F in a menu name", [](MenuBar& b) { b.Menus(1).Title = "A\x7Fg"; },
       ProblemKind::MissingCharacter, all, 1, 0, 0, 1, 1},
      {"0xA0 in an entry", [](MenuBar& b) { b.Menus(2).Item(1) = "De\xA0riv"; },
       ProblemKind::MissingCharacter, all, 2, 1, 0, 2, 1},
      {"0x95 in an equation",
       [](MenuBar& b) { b.Menus(2).Description(1, 1) = "\x95"; },
       ProblemKind::MissingCharacter,
       {F::Matrix, F::Eqw},
       2,
       1,
       1,
       0,
       1},
      {"0xAD in description 8",
       [](MenuBar& b) { b.Menus(1).Description(2, 8) = "ab\xAD"; },
       ProblemKind::MissingCharacter,
       {F::Matrix},
       1,
       2,
       8,
       2,
       1},
      {"0xBA past the cut",
       [](MenuBar& b) { b.Menus(1).Item(1) = "Solve for x and y \xBA"; },
       ProblemKind::MissingCharacter,
       {F::Matrix, F::Eqw},
       1,
       1,
       0,
       18,
       1},
      {"a line break in an equation",
       [](MenuBar& b) { b.Menus(2).Description(1, 1) = "a\rb"; },
       ProblemKind::MissingCharacter,
       {F::Matrix, F::Eqw},
       2,
       1,
       1,
       1,
       1},
      {"separator in a description",
       [](MenuBar& b) {
         // The literal is split because "\xA8b" would be read as one hex escape that swallows the
         // b.
         b.Menus(1).Description(1, 3) =
             "a\xA8"
             "b";
       },
       ProblemKind::MatrixSeparator,
       {F::Matrix},
       1,
       1,
       3,
       1,
       1},
      {"separator in a menu name",
       [](MenuBar& b) { b.Menus(2).Title = "\xA8"; },
       ProblemKind::MatrixSeparator,
       {F::Matrix},
       2,
       0,
       0,
       0,
       1},
      {"separator in an entry",
       [](MenuBar& b) { b.Menus(1).Item(2) = "Fac\xA8tor"; },
       ProblemKind::MatrixSeparator,
       {F::Matrix},
       1,
       2,
       0,
       3,
       1},
      {"entry of 19 characters",
       [](MenuBar& b) { b.Menus(2).Item(1) = std::string(19, 'd'); },
       ProblemKind::EntryCut,
       {F::Standard},
       2,
       1,
       0,
       18,
       1},
      {"entry of 18 characters",
       [](MenuBar& b) { b.Menus(2).Item(1) = std::string(18, 'd'); },
       ProblemKind::EntryCut,
       {},
       0,
       0,
       0,
       0,
       0},
      {"entry without an equation",
       [](MenuBar& b) { b.Menus(1).Description(2, 1).clear(); },
       ProblemKind::NoEquation,
       {F::Eqw},
       1,
       2,
       1,
       0,
       0},
      {"equation typed as description 2",
       [](MenuBar& b) {
         // Moving the equation into description 2 still counts as a missing equation: only
         // description 1 is taken as the equation.
         b.Menus(2).Description(1, 2) = b.Menus(2).Description(1, 1);
         b.Menus(2).Description(1, 1).clear();
       },
       ProblemKind::NoEquation,
       {F::Eqw},
       2,
       1,
       1,
       0,
       0},
      {"placeholders in an equation",
       [](MenuBar& b) { b.Menus(1).Description(1, 1) = "solve(\xFF,\xFF)"; },
       ProblemKind::Placeholder,
       {F::Matrix, F::Eqw},
       1,
       1,
       1,
       6,
       1},
      {"placeholder in description 4",
       [](MenuBar& b) { b.Menus(2).Description(1, 4) = "\xFF"; },
       ProblemKind::Placeholder,
       {F::Matrix},
       2,
       1,
       4,
       0,
       1},
      {"placeholder in an entry", [](MenuBar& b) { b.Menus(1).Item(2) = "f(\xFF)"; },
       ProblemKind::Placeholder, all, 1, 2, 0, 2, 1},
      {"equation of an empty entry",
       [](MenuBar& b) { b.Menus(2).Description(3, 1) = "x^3"; },
       ProblemKind::DescriptionsDropped,
       {F::Matrix, F::Eqw},
       2,
       3,
       1,
       0,
       3},
      {"description 5 of an empty entry",
       [](MenuBar& b) { b.Menus(2).Description(4, 5) = "note"; },
       ProblemKind::DescriptionsDropped,
       {F::Matrix},
       2,
       4,
       5,
       0,
       4},
      {"entry of 23 characters on the TI-89",
       [](MenuBar& b) { b.Menus(1).Item(1) = std::string(23, 's'); },
       ProblemKind::EntryTooWide,
       {F::Matrix, F::Eqw},
       1,
       1,
       0,
       22,
       1},
      {"entry of 22 characters on the TI-89",
       [](MenuBar& b) { b.Menus(1).Item(1) = std::string(22, 's'); },
       ProblemKind::EntryTooWide,
       {},
       0,
       0,
       0,
       0,
       0},
      {"entry of 36 characters on the Voyage 200",
       [](MenuBar& b) { b.Menus(1).Item(1) = std::string(36, 's'); },
       ProblemKind::EntryTooWide,
       {F::Matrix, F::Eqw},
       1,
       1,
       0,
       35,
       1,
       CalculatorModel::Voyage200},
      {"menu names too wide for the TI-89",
       [](MenuBar& b) {
         // Four titles of 9 bytes are too wide on the TI-89. The problem is placed on menu 4, the
         // first menu pushed off the screen, and covers its whole title. The same titles fit the
         // TI-92 Plus.
         b.MenuCount = 4;
         for (int m = 1; m <= 4; ++m) b.Menus(m).Title = "Menu" + std::to_string(m) + "xxxx";
       },
       ProblemKind::BarTooWide, all, 4, 0, 0, 0, 9},
      {"the same names on the TI-92 Plus",
       [](MenuBar& b) {
         b.MenuCount = 4;
         for (int m = 1; m <= 4; ++m) b.Menus(m).Title = "Menu" + std::to_string(m) + "xxxx";
       },
       ProblemKind::BarTooWide,
       {},
       0,
       0,
       0,
       0,
       0,
       CalculatorModel::Ti92Plus},
      {"program too long for the calculator",
       [](MenuBar& b) {
         // Each entry's 830-byte description 2 makes the program too long. Only the matrix form
         // carries description 2, so only the matrix form reports it.
         b.MenuCount = 8;
         for (int m = 1; m <= 8; ++m)
           for (int e = 1; e <= kEntries; ++e) {
             b.Menus(m).Item(e) = "e";
             b.Menus(m).Description(e, 1) = "x";
             b.Menus(m).Description(e, 2) = std::string(830, 'd');
           }
       },
       ProblemKind::TooLong,
       {F::Matrix},
       0,
       0,
       0,
       0,
       0},
  };
  // Each case is tried on a fresh clean bar in every form. Forms not listed must report nothing of
  // the kind, and listed forms must report exactly one problem.
  for (const KindCase& c : cases) {
    for (ProgramForm form : kForms) {
      SCOPED_TRACE(std::string(c.what) + " in the " + FormName(form) + " form");
      MenuBar bar = CleanBar();
      c.change(bar);
      const std::vector<Problem> found = OfKind(CheckBar(bar, form, c.model), c.kind);
      if (std::find(c.forms.begin(), c.forms.end(), form) == c.forms.end()) {
        // The message after << is built only when the expectation fails, which is when found is
        // not empty, so found[0] exists there.
        EXPECT_TRUE(found.empty()) << found[0].sentence;
        continue;
      }
      // ASSERT leaves the whole test on a wrong count, because found[0] below would otherwise be
      // out of range.
      ASSERT_EQ(found.size(), 1u);
      const Problem& p = found[0];
      EXPECT_EQ(p.menu, c.menu);
      EXPECT_EQ(p.entry, c.entry);
      EXPECT_EQ(p.description, c.description);
      EXPECT_EQ(p.weight, WeightOf(c.kind));
      EXPECT_EQ(p.start, c.start);
      EXPECT_EQ(p.length, c.length);
      EXPECT_FALSE(p.sentence.empty());
    }
  }
}

// Only these three kinds are errors; every other kind is a warning that lets the export go on.
TEST(Problems, WeightsAreErrorsOnlyWhereTheExportRefuses) {
  for (ProblemKind kind : {ProblemKind::Quote, ProblemKind::MissingCharacter, ProblemKind::TooLong})
    EXPECT_EQ(WeightOf(kind), ProblemWeight::Error);
  for (ProblemKind kind :
       {ProblemKind::MatrixSeparator, ProblemKind::EntryCut, ProblemKind::NoEquation,
        ProblemKind::Placeholder, ProblemKind::DescriptionsDropped, ProblemKind::BarTooWide,
        ProblemKind::EntryTooWide})
    EXPECT_EQ(WeightOf(kind), ProblemWeight::Warning);
}

// A character the calculator lacks is an error exactly where the program
// file refuses it, byte for byte; a line break, which the file would take
// as the end of a line inside a string, is refused as well.
TEST(Problems, MissingCharactersAreWhatTheProgramFileRefuses) {
  // The double quote is skipped because it is reported as a Quote, not as a missing character.
  for (int b = 0; b < 256; ++b) {
    if (b == '"') continue;
    SCOPED_TRACE(b);
    MenuBar bar = CleanBar();
    bar.Menus(2).Description(1, 1) = std::string("x") + static_cast<char>(b);
    const bool listed = !OfKind(CheckBar(bar, ProgramForm::Eqw, CalculatorModel::Ti89),
                                ProblemKind::MissingCharacter)
                             .empty();
    const Result exported = CheckBarForExport(bar, ProgramForm::Eqw, CalculatorModel::Ti89);
    // Listing a byte as missing must agree with the export check refusing the bar.
    EXPECT_EQ(listed, !exported.ok());
    // For CR and LF only the listing is checked: they must be listed, and the file builder is not
    // asked about them.
    if (b == '\r' || b == '\n') {
      EXPECT_TRUE(listed);
    } else {
      const ProgramFile file = BuildProgramFile(BuildProgram(bar, ProgramForm::Eqw), "alg", "main",
                                                CalculatorModel::Ti89);
      EXPECT_EQ(listed, !file.ok()) << file.error();
    }
  }
}

// A bar sized so that its matrix program takes exactly the calculator's
// limit, and one byte more.
TEST(Problems, TooLongExactlyWhereTheProgramFileRefuses) {
  // Eight menus of kEntries entries, each with an 800-byte equation, give a matrix program below
  // the limit. Description 2 of menu 1, entry 1 then pads it to one byte under, exactly at, and
  // one byte over the limit.
  MenuBar bar = CleanBar();
  bar.MenuCount = 8;
  for (int m = 1; m <= 8; ++m)
    for (int e = 1; e <= kEntries; ++e) {
      bar.Menus(m).Title = "M";
      bar.Menus(m).Item(e) = "e";
      bar.Menus(m).Description(e, 1) = std::string(800, 'd');
    }
  const std::size_t base = BuildMatrixProgram(bar).size();
  // The file keeps the text without its first ":" and adds 10 bytes.
  const std::size_t fitting = kMaxProgramDataLength + 1 - 10;
  // Keeps fitting - base - 1 from wrapping around, since the sizes are unsigned.
  ASSERT_LT(base, fitting);
  for (std::size_t extra : {fitting - base - 1, fitting - base, fitting - base + 1}) {
    SCOPED_TRACE(extra);
    bar.Menus(1).Description(1, 2) = std::string(extra, 'z');
    const std::string text = BuildMatrixProgram(bar);
    const ProgramFile file = BuildProgramFile(text, "alg", "main", CalculatorModel::Ti89);
    const std::vector<Problem> found =
        OfKind(CheckBar(bar, ProgramForm::Matrix, CalculatorModel::Ti89), ProblemKind::TooLong);
    // TooLong must be listed exactly when the file refuses the program, and with the file's own
    // error text.
    EXPECT_EQ(found.empty(), file.ok()) << text.size();
    EXPECT_EQ(file.ok(), text.size() <= fitting);
    if (!found.empty()) {
      EXPECT_EQ(found[0].sentence, file.error());
    }
  }
}

// The calculator's own bar: separators at 0, 20, 40, 62, 93, 112, 132, 146
// for these titles; the last may stand at x = 159, not 160.
TEST(Problems, BarWidthOnTheTi89FollowsTheSmallFont) {
  // The titles of the calculator's own graph bar must fit on the TI-89.
  MenuBar bar;
  bar.NewMenuBar();
  const char* titles[] = {"Tools", "Zoom", "Trace", "ReGraph", "Math", "Draw", "Pen"};
  for (const char* title : titles) bar.Menus(++bar.MenuCount).Title = title;
  const auto wide = [&bar] {
    return OfKind(CheckBar(bar, ProgramForm::Standard, CalculatorModel::Ti89),
                  ProblemKind::BarTooWide);
  };
  EXPECT_TRUE(wide().empty());
  // Raising the count adds an eighth menu after the seven titles filled in by the loop above.
  bar.MenuCount = 8;
  // The seven measured tabs end at 145 (G is 4 pixels wide).
  bar.Menus(8).Title = "aaa";  // 4 + 4 + 4 pixels: the last separator at 159
  EXPECT_TRUE(wide().empty());
  // Changing "aaa" to "aaK" moves the last separator to 160. Counting from pixel 0, the bar then
  // takes 161 pixels, one more than the screen's 160.
  bar.Menus(8).Title = "aaK";  // at 160
  ASSERT_EQ(wide().size(), 1u);
  EXPECT_EQ(wide()[0].menu, 8);
  EXPECT_EQ(wide()[0].sentence,
            "The menu names take 161 of the TI-89's 160 pixels: the calculator's bar scrolls, "
            "and this menu starts off the screen.");
  // On the wider screen the same bar fits, by the approximate tab widths.
  EXPECT_TRUE(OfKind(CheckBar(bar, ProgramForm::Standard, CalculatorModel::Voyage200),
                     ProblemKind::BarTooWide)
                  .empty());
}

// Four faults appear in the matrix form, but only three are problems. The 21-byte entry "Factor
// the polynomial" is neither cut, since the matrix form keeps whole entries, nor too wide, being
// under 23. The lines come in order of place, not of weight.
TEST(Problems, SentencesShowTheCharactersAndLinesNameThePlaces) {
  MenuBar bar = CleanBar();
  bar.Menus(1).Description(1, 2) = "a\x95";
  bar.Menus(2).Title = "C\x7F";
  bar.Menus(1).Item(2) = "Factor the polynomial";
  bar.Menus(1).Description(2, 1) = "\xFF";
  const std::vector<Problem> problems = CheckBar(bar, ProgramForm::Matrix, CalculatorModel::Ti89);
  std::vector<std::string> lines;
  for (const Problem& p : problems) lines.push_back(ProblemLine(p));
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "menu 1, entry 1, description 2: error: The calculator has no character for "
                "\"\xE2\x80\xA2\": the program cannot go to the calculator with it.",
                "menu 1, entry 2, description 1: warning: The placeholder \"\xC3\xBF\" is still "
                "in: the calculator gets the character \xC3\xBF where a value belongs.",
                "menu 2: error: The calculator has no character for the control character 0x7F: "
                "the program cannot go to the calculator with it.",
            }));
  // FirstError picks the first error in list order: the one in menu 1, ahead of the error in menu
  // 2.
  ASSERT_NE(FirstError(problems), nullptr);
  EXPECT_EQ(FirstError(problems)->menu, 1);
  EXPECT_EQ(CountOf(problems, ProblemWeight::Error), 2);
  EXPECT_EQ(CountOf(problems, ProblemWeight::Warning), 1);

  // Bytes that show as a blank or nothing are named.
  for (const auto& [byte, named] :
       {std::pair{'\xA0', "the no-break space 0xA0"}, std::pair{'\xAD', "the soft hyphen 0xAD"}}) {
    // These bytes would show as blank or as nothing, so the sentence names them by their hex value
    // instead of printing them.
    MenuBar blank = CleanBar();
    blank.Menus(1).Item(1) = std::string("So") + byte + "lve";
    const std::vector<Problem> found =
        CheckBar(blank, ProgramForm::Standard, CalculatorModel::Ti89);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].sentence, std::string("The calculator has no character for ") + named +
                                     ": the program cannot go to the calculator with it.");
  }

  // With the two errors gone, the placeholder equation is not carried by the standard form. That
  // leaves only the entry cut at 18 bytes: "Factor the polynom".
  bar.Menus(1).Description(1, 2).clear();
  bar.Menus(2).Title = "Calc";
  const std::vector<Problem> cut = CheckBar(bar, ProgramForm::Standard, CalculatorModel::Ti89);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(ProblemLine(cut[0]),
            "menu 1, entry 2: warning: The standard menu keeps the first 18 characters: the "
            "calculator shows \"Factor the polynom\".");
}

// The export names only the first error, with its place capitalized at the start of the message.
// The eqw form drops descriptions 3 and 4, so the same bar passes there. A quote is reported in a
// message of its own that lists the texts holding one.
TEST(Problems, ExportIsRefusedNamingTheFirstErrorAndItsPlace) {
  MenuBar bar = CleanBar();
  EXPECT_TRUE(CheckBarForExport(bar, ProgramForm::Matrix, CalculatorModel::Ti89).ok());
  bar.Menus(2).Description(1, 3) = "\x7F";
  bar.Menus(2).Description(1, 4) = "\x95";
  Result refused = CheckBarForExport(bar, ProgramForm::Matrix, CalculatorModel::Ti89);
  EXPECT_EQ(refused.error(),
            "Menu 2, entry 1, description 3: The calculator has no character for the control "
            "character 0x7F: the program cannot go to the calculator with it.");
  // Warnings do not stop an export, nor do texts the form leaves out.
  EXPECT_TRUE(CheckBarForExport(bar, ProgramForm::Eqw, CalculatorModel::Ti89).ok());
  bar.Menus(1).Title = "A\"lg";
  EXPECT_EQ(CheckBarForExport(bar, ProgramForm::Eqw, CalculatorModel::Ti89).error(),
            "These texts hold a double quote, which would end the calculator's string early:\n"
            "menu 1 (A\"lg)");
}

}  // namespace
}  // namespace corvella
