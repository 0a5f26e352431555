// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/program_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../storage/temp_folder.h"
#include "calculator/program_file.h"
#include "model/calculator_characters.h"
#include "model/program_builder.h"
#include "storage/menu_bar_file.h"
#include "test_support.h"

namespace corvella {
namespace {

using testing_calculator::WorkedExample;

// Gives a short label for each form, used in traces and failure messages.
const char* FormName(ProgramForm form) {
  return form == ProgramForm::Matrix ? "matrix" : form == ProgramForm::Standard ? "std" : "eqw";
}

// What the program of the form carries of the bar.
MenuBar Carried(const MenuBar& bar, ProgramForm form) {
  // Builds what an import of the bar's program should give. Titles are always kept whole. Matrix
  // keeps each entry in its place with all of its descriptions. Standard moves the entries to the
  // front, drops every description and cuts each item to kStandardItemLength. Eqw keeps each
  // entry's place and only its first description.
  MenuBar out;
  out.NewMenuBar();
  out.MenuCount = bar.MenuCount;
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& from = bar.Menus(m);
    MenuRecord& to = out.Menus(m);
    to.Title = from.Title;
    // Counts the entries placed so far in the Standard form, which closes the gaps. In
    // PlacesComeBack, entries 3 and 10 become entries 1 and 2.
    int closed = 0;
    for (int e = 1; e <= kEntries; ++e) {
      // An empty item carries nothing, so any descriptions left under it are dropped too.
      if (from.Item(e).empty()) continue;
      switch (form) {
        case ProgramForm::Matrix:
          to.Item(e) = from.Item(e);
          for (int n = 1; n <= kDescriptions; ++n) to.Description(e, n) = from.Description(e, n);
          break;
        case ProgramForm::Standard:
          // Example from PlacesComeBack: a 20-character item comes back 18 characters long.
          to.Item(++closed) = from.Item(e).substr(0, kStandardItemLength);
          break;
        case ProgramForm::Eqw:
          to.Item(e) = from.Item(e);
          to.Description(e, 1) = from.Description(e, 1);
          break;
      }
    }
  }
  return out;
}

// Converting both bars with MenuBarFileText compares every field at once. An import must also
// select menu 1 and show that menu's title, cut to kTitleMaxLength.
void ExpectBar(const ImportedProgram& imported, const MenuBar& expected) {
  ASSERT_TRUE(imported.ok()) << imported.error();
  EXPECT_EQ(imported->bar.MenuCount, expected.MenuCount);
  EXPECT_EQ(MenuBarFileText(imported->bar), MenuBarFileText(expected));
  EXPECT_EQ(imported->bar.CurrentMenu, 1);
  EXPECT_EQ(imported->bar.Page.Title(), expected.Menus(1).Title.substr(0, kTitleMaxLength));
}

// Random bars: 1 to 8 menus, entries with gaps, texts of any calculator
// character but the quote (and, for the matrix form, its separator ©, which
// a cell cannot carry), now and then longer than the typing fields.
class RandomBars {
 public:
  // The alphabet holds every byte that CalculatorCode accepts, except the double quote. For the
  // matrix form it also leaves out 0xA8, the © separator, since a cell cannot hold it.
  RandomBars(unsigned seed, ProgramForm form) : random_(seed) {
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      if (!CalculatorCode(byte) || byte == '"') continue;
      if (form == ProgramForm::Matrix && byte == 0xA8) continue;
      alphabet_ += static_cast<char>(byte);
    }
  }

  // Picks between 1 and kMaxMenus menus. Each entry is left empty 4 times in 10 (draws 0 to 3 of 0
  // to 9), and each description is filled with a chance of one half.
  MenuBar Next() {
    MenuBar bar;
    bar.NewMenuBar();
    bar.MenuCount = static_cast<std::int16_t>(Between(1, kMaxMenus));
    for (int m = 1; m <= bar.MenuCount; ++m) {
      MenuRecord& menu = bar.Menus(m);
      menu.Title = Text(0, kTitleMaxLength);
      for (int e = 1; e <= kEntries; ++e) {
        if (Between(0, 9) < 4) continue;  // a gap
        menu.Item(e) = Text(1, kItemMaxLength);
        for (int n = 1; n <= kDescriptions; ++n)
          if (Between(0, 1)) menu.Description(e, n) = Text(0, kDescriptionMaxLength);
      }
    }
    return bar;
  }

 private:
  // The draw includes both ends of the range. A new distribution is made on each call, but all of
  // them draw from the one engine, so the seed fixes the whole sequence.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // One text in 20 may run 25 characters past its field's length. This checks that overlong texts
  // survive. The length is drawn from shortest to longest, inclusive.
  std::string Text(int shortest, std::size_t longest) {
    if (Between(0, 19) == 0) longest += 25;
    std::string text(static_cast<std::size_t>(Between(shortest, static_cast<int>(longest))), ' ');
    for (char& c : text)
      c = alphabet_[static_cast<std::size_t>(Between(0, static_cast<int>(alphabet_.size()) - 1))];
    return text;
  }

  // The engine, seeded in the constructor. Every draw advances it.
  std::mt19937 random_;
  // The bytes that texts are drawn from. It is filled once, in the constructor.
  std::string alphabet_;
};

// Each random bar is read back three ways: from the file's bytes, from the program text, and from
// the text shown as UTF-8. All three must give the part of the bar that the form carries.
TEST(ProgramImport, RoundTripOfRandomBarsThroughFilesAndTexts) {
  for (ProgramForm form : {ProgramForm::Matrix, ProgramForm::Standard, ProgramForm::Eqw}) {
    // Each form gets its own seed, so the three forms are tested with different bars.
    RandomBars bars(20240611u + static_cast<unsigned>(form), form);
    for (int i = 0; i < 150; ++i) {
      SCOPED_TRACE(std::string(FormName(form)) + " bar " + std::to_string(i));
      const MenuBar bar = bars.Next();
      const MenuBar expected = Carried(bar, form);
      const std::string text = BuildProgram(bar, form);
      // The program is named "prog" so that reading the file can be checked for giving the name
      // back.
      const ProgramFile file = BuildProgramFile(text, "prog", "main", CalculatorModel::Ti89);
      ASSERT_TRUE(file.ok()) << file.error();

      const ImportedProgram fromFile = ImportProgramFile(*file);
      ExpectBar(fromFile, expected);
      EXPECT_EQ(fromFile->form, form);
      EXPECT_EQ(fromFile->name, "prog");
      ExpectBar(ImportProgramText(text), expected);
      ExpectBar(ImportProgramUtf8(ShownUtf8(text)), expected);
      // The test stops at the first failing bar, so one fault does not repeat across 150 bars.
      if (HasFailure()) return;
    }
  }
}

// With every character, the matrix separator © in texts included, the
// imported bar builds the same program again. (Only an entry that starts with
// © cannot come back: its matrix cell reads as an empty entry.)
TEST(ProgramImport, ImportedBarBuildsTheSameProgram) {
  // Seeds 0 to 99 give 100 fixed bars. The Eqw alphabet is used because it keeps ©.
  for (int i = 0; i < 100; ++i) {
    MenuBar bar = RandomBars(static_cast<unsigned>(i), ProgramForm::Eqw).Next();
    // An item that starts with © would read back as an empty entry, so the check puts "x" in front
    // of it.
    for (int m = 1; m <= bar.MenuCount; ++m)
      for (int e = 1; e <= kEntries; ++e)
        if (bar.Menus(m).Item(e)[0] == '\xA8') bar.Menus(m).Item(e).insert(0, "x");
    // Entry 1 of menu 1 always holds © between letters. Description 8 holds two © in a row, so
    // every bar has separators inside its texts.
    bar.Menus(1).Item(1) =
        "a\xA8"
        "b";
    bar.Menus(1).Description(1, 8) =
        "c\xA8\xA8"
        "d";
    for (ProgramForm form : {ProgramForm::Matrix, ProgramForm::Standard, ProgramForm::Eqw}) {
      const std::string text = BuildProgram(bar, form);
      const ImportedProgram imported = ImportProgramText(text);
      ASSERT_TRUE(imported.ok()) << imported.error();
      // Building the program again from the imported bar must give the same text. The import keeps
      // everything the form writes.
      EXPECT_EQ(BuildProgram(imported->bar, form), text) << FormName(form);
    }
  }
}

// The worked example is read from text with one statement per line. Matrix uses CR LF with leading
// colons, Standard uses LF, and Eqw uses CR without colons.
TEST(ProgramImport, WorkedExampleOneStatementPerLine) {
  struct Case {
    ProgramForm form;
    std::string text;
  };
  for (const Case& c : {
           // The first row holds the titles. Each later row holds one entry of every menu, in the
           // menu's column. A cell holds the item and then its descriptions, each joined by ©. The
           // matrix is stored to templib and then passed to convlib.
           Case{ProgramForm::Matrix,
                ":()\r\n:Prgm\r\n:[[\"Alg\",\"Calc\"][\"Solve\xA8solve(x=1,x)\xA8\xA8\xA8\xA8\xA8"
                "\xA8\xA8\",\"Deriv\xA8"
                "d(x^2,x)\xA8\xA8\xA8\xA8\xA8\xA8\xA8\"][\"Factor\xA8\xA8"
                "\xA8\xA8\xA8\xA8\xA8\xA8\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"]"
                "[\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"]]\xBBtemplib\r\n"
                ":convlib(templib)\r\n:DelVar templib\r\n:DispHome\r\n:EndPrgm\r\n"},
           Case{ProgramForm::Standard,
                ":()\n:Prgm\n:Custom\n:Title \"Alg\"\n:Item \"Solve\"\n:Item \"Factor\"\n"
                ":Title \"Calc\"\n:Item \"Deriv\"\n:EndCustm\n:CustmOn\n:EndPrgm\n"},
           Case{ProgramForm::Eqw,
                "()\rPrgm\rLocal ins\rDefine ins(txt)=Prgm\rmain\\sendtext(txt)\rEndPrgm\r"
                "Toolbar\r  Title\"Alg\"\r  Item\"Solve\",a1\r  Item\"Factor\",a2\r"
                "  Title\"Calc\"\r  Item\"Deriv\",b1\rEndTBar\rReturn\rLbl a1\r"
                "ins(\"solve(x=1,x)\")\rreturn\rLbl a2\rins(\"\")\rreturn\rLbl b1\r"
                "ins(\"d(x^2,x)\")\rreturn\rEndPrgm"},
       }) {
    SCOPED_TRACE(FormName(c.form));
    const ImportedProgram imported = ImportProgramText(c.text);
    ExpectBar(imported, Carried(WorkedExample(), c.form));
    EXPECT_EQ(imported->form, c.form);
    // A text carries no variable name, so the imported name is empty.
    EXPECT_EQ(imported->name, "");
  }
}

TEST(ProgramImport, PlacesComeBackWhereTheFormKeepsThem) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 2;
  bar.Menus(1).Title = "A";
  bar.Menus(1).Item(3) = "three";
  bar.Menus(1).Description(3, 1) = "x:=3";
  bar.Menus(1).Item(10) = std::string(20, 'x');
  // The title is kept whole in the bar, but ExpectBar compares the shown title only up to
  // kTitleMaxLength.
  bar.Menus(2).Title = std::string(30, 'T');  // longer than the field: kept whole
  bar.Menus(2).Item(7) = "seven";
  for (ProgramForm form : {ProgramForm::Matrix, ProgramForm::Standard, ProgramForm::Eqw}) {
    SCOPED_TRACE(FormName(form));
    const ImportedProgram imported = ImportProgramText(BuildProgram(bar, form));
    ExpectBar(imported, Carried(bar, form));
  }
  // Standard packs the entries: item 3 becomes item 1, and the 20 x's of item 10 become item 2,
  // cut to 18.
  const MenuBar standard = ImportProgramText(BuildProgram(bar, ProgramForm::Standard))->bar;
  EXPECT_EQ(standard.Menus(1).Item(1), "three");
  EXPECT_EQ(standard.Menus(1).Item(2), std::string(18, 'x'));
  // Eqw keeps item 10 at full length in its place. Description "x:=3" keeps its colon, since a
  // colon inside a string does not cut the statement.
  const MenuBar eqw = ImportProgramText(BuildProgram(bar, ProgramForm::Eqw))->bar;
  EXPECT_EQ(eqw.Menus(1).Item(10), std::string(20, 'x'));
  EXPECT_EQ(eqw.Menus(1).Description(3, 1), "x:=3");
}

// The bytes of a calculator file with the variables given, each as its type
// and its data (L and what follows), checksums as the format has them.
std::string CalculatorFile(const std::vector<std::pair<int, std::string>>& variables) {
  // The signature, two bytes, the folder name padded to 8 bytes, and 40 zero bytes end at 0x3A.
  // The variable count follows, so the table starts at 0x3C.
  std::string file = "**TI89**" + std::string("\x01\x00", 2) + std::string("main\0\0\0\0", 8) +
                     std::string(40, '\0');
  file += static_cast<char>(variables.size());
  file += '\0';
  // Each table entry takes 16 bytes: the offset (4), the name (8), the type (1) and 3 zero bytes.
  // The end offset and two fixed bytes add 6 more. With one variable, data starts at 0x3C + 16 + 6
  // = 0x52.
  std::size_t offset = 0x3C + 16 * variables.size() + 6;
  std::string data;
  for (std::size_t v = 0; v < variables.size(); ++v) {
    // Offsets are written low byte first, four bytes each.
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>((offset >> shift) & 0xFF);
    // The variables are named var1, var2 and so on. The import gives this name back.
    file += std::string("var") + static_cast<char>('1' + v) + std::string(4, '\0');
    file += static_cast<char>(variables[v].first);
    file += std::string(3, '\0');
    const std::string& body = variables[v].second;
    // The checksum is the sum of the body bytes, kept as 16 bits and written low byte first after
    // the body.
    unsigned sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    // Each data block is 4 zero bytes, the body, and the checksum. With one variable, the body and
    // its length field start at 0x52 + 4 = 0x56.
    data += std::string(4, '\0') + body + static_cast<char>(sum & 0xFF) +
            static_cast<char>((sum >> 8) & 0xFF);
    offset += 4 + body.size() + 2;
  }
  // The final offset is the file's end, past every data block.
  for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>((offset >> shift) & 0xFF);
  file += "\xA5\x5A";
  return file + data;
}

// A program variable's data: L, then the codes and the framing with the flags given.
std::string ProgramData(const std::string& codes,
                        const std::string& flags = std::string("\x00\x00\x08", 3)) {
  // L counts the codes plus 10 framing bytes: 6 fixed bytes, 3 flags and the final byte. Example:
  // 40 code bytes give L = 50, written high byte first.
  const std::size_t length = codes.size() + 10;
  return std::string{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} + codes +
         std::string("\x00\x00\x01\x19\xE4\xE5", 6) + flags + "\xDC";
}

// Flags other than the default, as another tool may write them, must still be read. The file code
// 0x16 in the title comes back as the bar's store-arrow byte.
TEST(ProgramImport, ReadsAProgramFileOfAnyTool) {
  const std::string codes = "()\rPrgm\rCustom\rTitle\"\x80\x16\"\rEndCustm\rEndPrgm";
  const ImportedProgram imported =
      ImportProgramFile(CalculatorFile({{0x12, ProgramData(codes, std::string(3, '\x08'))}}));
  ASSERT_TRUE(imported.ok()) << imported.error();
  EXPECT_EQ(imported->bar.MenuCount, 1);
  EXPECT_EQ(imported->bar.Menus(1).Title, "\x80\xBB");  // α and the store arrow
  // The program's name comes from the variable's entry in the table.
  EXPECT_EQ(imported->name, "var1");
  // A folder entry beside the one program, as group files have.
  EXPECT_TRUE(ImportProgramFile(CalculatorFile({{0x1F, ""}, {0x12, ProgramData(codes)}})).ok());
}

// Every failure must give its exact message, whether it is a text that is not a program, an
// unknown menu form, or a file that is wrong, damaged or for another model.
TEST(ProgramImport, RefusesWhatItCannotRead) {
  const std::string custom = "()\rPrgm\rCustom\rTitle\"A\"\rEndCustm\rEndPrgm";
  std::string damaged = CalculatorFile({{0x12, ProgramData(custom)}});
  // Flipping the lowest bit of the last byte changes the checksum's high byte. The body of
  // "custom" is 40 code bytes, so L = 50 and the file is 0x5A + 50 = 0x8C bytes long. Its checksum
  // is therefore at 0x8A.
  damaged[damaged.size() - 1] ^= 1;
  struct Case {
    std::string name;
    ImportedProgram imported;
    std::string error;
  };
  // Each import runs while its case is built, so the loop only compares the results.
  for (const Case& c : {
           Case{"missing EndCustm",
                ImportProgramText(":():Prgm:Custom:Title\"A\":Item\"x\":CustmOn:EndPrgm"),
                "The program has Custom but no EndCustm."},
           Case{"unbalanced quote",
                ImportProgramText(":():Prgm:Custom:Title\"A:Item\"x\":EndCustm:EndPrgm"),
                "A string is not closed (a double quote has no partner) in: "
                ":():Prgm:Custom:Title\"A:Item\"x\":EndCustm:EndPrgm"},
           Case{"group file",
                ImportProgramFile(CalculatorFile(
                    {{0x1F, ""}, {0x12, ProgramData(custom)}, {0x12, ProgramData(custom)}})),
                "This calculator file holds 2 variables (a group file); only a file of one "
                "program can be read."},
           Case{"a function", ImportProgramFile(CalculatorFile({{0x13, ProgramData(custom)}})),
                "This calculator file holds a function, not a program."},
           Case{"a string variable",
                ImportProgramFile(CalculatorFile({{0x0C, "\x00\x03\x00x\x00"}})),
                "This calculator file holds a string, not a program."},
           Case{"damaged", ImportProgramFile(damaged),
                "This calculator file is damaged: its checksum does not match its contents (the "
                "checksum at offset 0x008A)."},
           Case{"cut short", ImportProgramFile(damaged.substr(0, 0x50)),
                "This calculator file is cut short or damaged."},
           Case{"another calculator", ImportProgramFile("**TI83F*\x1A\x0A" + std::string(60, '\0')),
                "This file is for another calculator (**TI83F*): only TI-89, TI-92 Plus and "
                "Voyage 200 files can be read."},
           Case{"a code without a byte",
                ImportProgramFile(CalculatorFile(
                    {{0x12, ProgramData("()\rPrgm\rCustom\rTitle\"\x01\"\rEndCustm\rEndPrgm")}})),
                "Line 4 of the program holds the calculator character 0x01, which Corvella has no "
                "character for."},
           Case{"not a program", ImportProgramText("Disp 1"),
                "This text is not a calculator program: its first line must be an argument list "
                "in parentheses, such as ()."},
           Case{"not a menu program", ImportProgramText(":():Prgm:Disp \"[[\":EndPrgm"),
                "This program is not a menu bar in any of Corvella's forms: it has no "
                "[[…]]→templib matrix, no Custom … EndCustm and no Toolbar … EndTBar."},
           Case{"item before title",
                ImportProgramText(":():Prgm:Custom:Item\"x\":EndCustm:EndPrgm"),
                "The program's Custom … EndCustm holds no menu."},
           Case{"missing EndTBar", ImportProgramText(":():Prgm:Toolbar:Title\"A\":EndPrgm"),
                "The program has Toolbar but no EndTBar."},
           Case{"ragged matrix",
                ImportProgramText(":():Prgm:[[\"A\",\"B\"][\"x\"]]\xBBtemplib:EndPrgm"),
                "The matrix stored to templib cannot be read: its row 2 is not as long as its "
                "first."},
           Case{"numbers in the matrix", ImportProgramText(":():Prgm:[[1,2]]\xBBtemplib:EndPrgm"),
                "The matrix stored to templib cannot be read: it is not a matrix of strings."},
           Case{
               "eleven entries",
               ImportProgramText(":():Prgm:[[\"A\"]" + std::string("[\"\"]") +
                                 "[\"\"][\"\"][\"\"]"
                                 "[\"\"][\"\"][\"\"][\"\"][\"\"][\"\"][\"x\"]]\xBBtemplib:EndPrgm"),
               "Menu 1 has more than 10 entries; a menu holds at most 10."},
           Case{"a character without a byte", ImportProgramUtf8("():Prgm:Custom:Title\"€\"…"),
                "This text cannot be read: the character \"€\" (U+20AC) is not a calculator "
                "character."},
       }) {
    EXPECT_FALSE(c.imported.ok()) << c.name;
    EXPECT_EQ(c.imported.error(), c.error) << c.name;
  }
}

// Any program's first Custom block (else its first Toolbar block) becomes the
// bar; what the bar cannot hold is named, and nothing of it is guessed.
TEST(ProgramImport, AnyProgramsMenuIsTakenWithWhatIsLeftNamed) {
  struct Case {
    std::string name;
    std::string text;
    ProgramForm form;
    std::vector<std::string> titles;
    std::vector<std::string> firstMenuItems;
    std::vector<std::string> notes;
  };
  // The notes list at most three statements and then give the count of the rest. Four statements
  // are shown as three plus "and 1 more"; three are listed in full.
  for (const Case& c : {
           Case{
               "nine menus",
               ":():Prgm:Custom:Title\"1\":Item\"a\":Title\"2\":Title\"3\":Title\"4\":"
               "Title\"5\":Title\"6\":Title\"7\":Title\"8\":Title\"9\":Item\"z\":EndCustm:"
               "CustmOn:EndPrgm",
               ProgramForm::Standard,
               {"1", "2", "3", "4", "5", "6", "7", "8"},
               {"a"},
               {"The menu \"9\" and its entries are not taken: a menu bar holds at most 8 menus."}},
           Case{"eleven entries, another statement, the program around it",
                ":():Prgm:ClrIO:Custom:Title \"A\":Disp \xBB:Item \"1\":Item \"2\":Item \"3\":"
                "Item \"4\":Item \"5\":Item \"6\":Item \"7\":Item \"8\":Item \"9\":Item \"10\":"
                "Item \"11\":EndCustm:CustmOn:Lbl a:Goto a:Toolbar:Title \"T\":EndTBar:EndPrgm",
                ProgramForm::Standard,
                {"A"},
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                {"The entry \"11\" of menu 1 is not taken: a menu holds at most 10 entries.",
                 "Statements in Custom … EndCustm that are not a Title or an Item are not taken: "
                 "Disp →.",
                 "A second menu block (Toolbar … EndTBar) is not taken.",
                 "The program's other statements are not taken (3): ClrIO; Lbl a; Goto a."}},
           Case{
               "a toolbar whose title jumps and whose entries run labels",
               ":():Prgm:Toolbar:Title \"Go\",go:Title \"B\":Item \"x\",a11:Item \"y\",b1:"
               "EndTBar:Lbl go:Disp 1:Lbl a11:Lbl b1:EndPrgm",
               ProgramForm::Eqw,
               {"Go", "B"},
               {},
               {"The menu \"Go\" jumps to the label \"go\"; the jump is not taken.",
                "What the entries run at their labels is not taken: Item \"x\",a11; Item \"y\",b1.",
                "The program's other statements are not taken (4): Lbl go; Disp 1; Lbl a11; and 1 "
                "more."}},
       }) {
    const ImportedProgram imported = ImportProgramText(c.text);
    ASSERT_TRUE(imported.ok()) << c.name << ": " << imported.error();
    EXPECT_EQ(imported->form, c.form) << c.name;
    std::vector<std::string> titles, items;
    for (int m = 1; m <= imported->bar.MenuCount; ++m)
      titles.push_back(imported->bar.Menus(m).Title);
    // The check on MenuCount stops Menus(1) from being read when no menu was taken. Gaps are
    // skipped, so only filled entries are compared.
    for (int e = 1; e <= kEntries && imported->bar.MenuCount > 0; ++e)
      if (!imported->bar.Menus(1).Item(e).empty()) items.push_back(imported->bar.Menus(1).Item(e));
    EXPECT_EQ(titles, c.titles) << c.name;
    EXPECT_EQ(items, c.firstMenuItems) << c.name;
    EXPECT_EQ(imported->notes, c.notes) << c.name;
  }
  // Corvella's own programs need no notes.
  for (ProgramForm form : {ProgramForm::Matrix, ProgramForm::Standard, ProgramForm::Eqw})
    EXPECT_TRUE(ImportProgramText(BuildProgram(WorkedExample(), form))->notes.empty());
}

// A program as a real TI-89 kept it once it had run: its Custom menu comes
// back, with its Toolbar block and the rest of the program named.
TEST(ProgramImport, ReadsATokenizedProgram) {
  // This is a stored program file from the test data. It holds a Custom menu, a Toolbar block and
  // 249 other statements.
  std::ifstream in(std::string(CORVELLA_TEST_DATA) + "/../../tokens/data/sgscas/sgs.sgscas.89p",
                   std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const ImportedProgram imported = ImportProgramFile(file);
  ASSERT_TRUE(imported.ok()) << imported.error();
  EXPECT_EQ(imported->form, ProgramForm::Standard);
  EXPECT_EQ(imported->name, "sgscas");
  ASSERT_EQ(imported->bar.MenuCount, 5);
  EXPECT_EQ(imported->bar.Menus(1).Title, "  Jouer  ");
  EXPECT_EQ(imported->bar.Menus(5).Title, "    ?   ");
  // The second menu block and the other statements each get one note. In the second note, the
  // first three statements are listed and 246 are counted.
  ASSERT_EQ(imported->notes.size(), 2u);
  EXPECT_EQ(imported->notes[0], "A second menu block (Toolbar … EndTBar) is not taken.");
  EXPECT_EQ(imported->notes[1],
            "The program's other statements are not taken (249): Lbl dbt; ZoomDec; RplcPic imgcas; "
            "and 246 more.");

  // The same program without its menus is refused.
  EXPECT_EQ(ImportProgramLines({"()", "Prgm", "Disp 1", "EndPrgm"}).error(),
            "This program is not a menu bar in any of Corvella's forms: it has no [[…]]→templib "
            "matrix, no Custom … EndCustm and no Toolbar … EndTBar.");
}

// The same bar is written four ways: as a calculator file, as that file under a .txt name, as the
// program text in calculator bytes, and as UTF-8 with a byte order mark. ImportFromFile must tell
// them apart by their content, not by the extension.
TEST(ProgramImport, FilesAreToldApartByTheirContent) {
  testing_files::TempFolder folder;
  const std::string text = BuildProgram(WorkedExample(), ProgramForm::Matrix);
  const ProgramFile file = BuildProgramFile(text, "alg", "main", CalculatorModel::Voyage200);
  folder.Write("a.v2p", *file);
  folder.Write("renamed.txt", *file);
  folder.Write("bytes.txt", text);  // as corvella-build writes it: not UTF-8
  folder.Write("utf8.txt", "\xEF\xBB\xBF" + ShownUtf8(text));
  const MenuBar expected = Carried(WorkedExample(), ProgramForm::Matrix);
  for (const char* name : {"a.v2p", "renamed.txt", "bytes.txt", "utf8.txt"}) {
    SCOPED_TRACE(name);
    ExpectBar(ImportFromFile(folder.path() / name), expected);
  }
  // Only the calculator file gives a name, which it takes from its variable.
  EXPECT_EQ(ImportFromFile(folder.path() / "a.v2p")->name, "alg");
  // The read error names the file as given, not its full path.
  EXPECT_EQ(ImportFromFile(folder.path() / "none.89p").error(), "Could not read \"none.89p\".");
}

}  // namespace
}  // namespace corvella
