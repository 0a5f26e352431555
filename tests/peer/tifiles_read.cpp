// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one calculator file with libtifiles and libticonv, as TiLP reads a
// file before sending it, and prints what a shell test compares with lines
// written by hand:
//
//   model Voyage 200     (the calculator the libraries take the file to be for)
//   entries 1
//   type 0x12
//   name alg
//   folder main
//   attr 0
//   checksum ok          (or: checksum stored 0x1234 computed 0x1235)
//   warning ...          (each warning the libraries logged)
//   line ()              (each line of the program text, as UTF-8)
//
// Exits 1 when the libraries cannot read the file. A test-only program: the
// libraries are GPL and no part of the product links them.

#include <cstdio>
#include <string>

#include "tifiles_reader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const corvella::testing_peer::ReadBack back = corvella::testing_peer::ReadWithTifiles(argv[1]);
  if (!back.read) {
    std::fprintf(stderr, "libtifiles could not read %s\n", argv[1]);
    for (const std::string& message : back.messages) std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  std::printf("model %s\n", ticonv_model_to_string(back.model));
  std::printf("entries %u\n", back.entries);
  std::printf("type 0x%02X\n", static_cast<unsigned>(back.type));
  std::printf("name %s\n", back.name.c_str());
  std::printf("folder %s\n", back.folder.c_str());
  std::printf("attr %d\n", back.attr);
  if (back.checksum == back.storedChecksum)
    std::printf("checksum ok\n");
  else
    std::printf("checksum stored 0x%04X computed 0x%04X\n", back.storedChecksum, back.checksum);
  for (const std::string& message : back.messages) std::printf("warning %s\n", message.c_str());
  for (const std::string& line : back.lines) std::printf("line %s\n", line.c_str());
  return 0;
}
