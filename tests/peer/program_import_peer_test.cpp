// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that libtifiles writes itself, from a text given here,
// imported back into a menu bar.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../storage/temp_folder.h"
#include "calculator/program_import.h"
#include "tifiles_reader.h"

namespace corvella {
namespace {

// The program's data as a variable holds it: its length, the text in
// calculator codes, the end of the text, the cursor, the tags, the flags of a
// text-form program and the program tag.
std::string ProgramData(const std::string& codes) {
  const std::size_t length = codes.size() + 10;
  return std::string{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} + codes +
         std::string("\x00\x00\x01\x19\xE4\xE5\x00\x00\x08\xDC", 10);
}

bool WriteWithTifiles(const std::string& path, CalcModel model, const std::string& data) {
  tifiles_library_init();
  FileContent* content = tifiles_content_create_regular(model);
  VarEntry* entry = tifiles_ve_create();
  std::strcpy(entry->folder, "main");
  std::strcpy(entry->name, "menus");
  entry->type = 0x12;
  entry->attr = 0;
  entry->size = static_cast<uint32_t>(data.size());
  entry->data = static_cast<uint8_t*>(tifiles_ve_alloc_data(data.size()));
  std::memcpy(entry->data, data.data(), data.size());
  tifiles_content_add_entry(content, entry);
  const bool written = tifiles_file_write_regular(path.c_str(), content, nullptr) == 0;
  tifiles_content_delete_regular(content);
  tifiles_library_exit();
  return written;
}

TEST(ProgramImportPeer, ReadsAFileLibtifilesWrote) {
  testing_files::TempFolder folder;
  // The matrix form, one statement per line, in calculator codes: © (0xA9)
  // between an entry and its descriptions, α (0x80) in a name, and the store
  // arrow (0x16).
  const std::string codes =
      "()\rPrgm\r[[\"Alg\x80\",\"Calc\"][\"Solve\xA9solve(x=1,x)\xA9\xA9\xA9\xA9\xA9\xA9\xA9\","
      "\"Deriv\xA9"
      "d(x^2,x)\xA9\xA9\xA9\xA9\xA9\xA9\xA9\"][\"Factor\xA9\xA9\xA9\xA9\xA9\xA9"
      "\xA9\xA9\",\"\"]]\x16templib\rconvlib(templib)\rDelVar templib\rDispHome\rEndPrgm";
  for (const auto& [name, model] :
       {std::pair{"menus.89p", CALC_TI89}, std::pair{"menus.9xp", CALC_TI92P},
        std::pair{"menus.v2p", CALC_V200}}) {
    SCOPED_TRACE(name);
    const std::string path = (folder.path() / name).string();
    ASSERT_TRUE(WriteWithTifiles(path, model, ProgramData(codes)));
    const ImportedProgram imported = ImportFromFile(path);
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(imported->form, ProgramForm::Matrix);
    EXPECT_EQ(imported->name, "menus");
    const MenuBar& bar = imported->bar;
    ASSERT_EQ(bar.MenuCount, 2);
    EXPECT_EQ(bar.Menus(1).Title, "Alg\x80");
    EXPECT_EQ(bar.Menus(1).Item(1), "Solve");
    EXPECT_EQ(bar.Menus(1).Description(1, 1), "solve(x=1,x)");
    EXPECT_EQ(bar.Menus(1).Item(2), "Factor");
    EXPECT_EQ(bar.Menus(2).Title, "Calc");
    EXPECT_EQ(bar.Menus(2).Item(1), "Deriv");
    EXPECT_EQ(bar.Menus(2).Description(1, 1), "d(x^2,x)");
    EXPECT_EQ(bar.Menus(2).Item(2), "");
  }
}

}  // namespace
}  // namespace corvella
