// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// master.txt, the master item library's file: one 9-field quoted record per
// entry in use, its name and 8 descriptions.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/master_library.h"
#include "storage/file_io.h"

namespace corvella {

inline constexpr const char* kMasterFile = "master.txt";

// The bytes of master.txt for places 1..MasterListCount.
std::string MasterFileText(const MasterLibrary& library);

// Replaces the library with the entries read from the bytes, under the
// load-until-failure rule, then refills the list. Empty names are skipped;
// an entry cut short keeps the descriptions read so far; a 101st entry ends
// the load.
void ReadMaster(std::string_view bytes, MasterLibrary& library);

// Loads master.txt from the folder; a missing file gives an empty library.
void GetMasterFromDisk(const std::filesystem::path& folder, MasterLibrary& library);

// Writes master.txt safely: on failure the old file stays and the result says why.
Result SaveMaster(const std::filesystem::path& folder, const MasterLibrary& library);

}  // namespace corvella
