// SPDX-License-Identifier: GPL-3.0-or-later
// The emulator test's other end: talks to the calculator on the TiEmu
// virtual cable with TiLP's libraries, as TiLP would, to see what a send left
// there. A test-only program.
//
//   calc_peer ready                   exit 0 when a calculator answers
//   calc_peer dirlist                 one line per variable: folder\name type=0x12 size=29
//   calc_peer recv FOLDER NAME FILE   reads the variable back into FILE
//   calc_peer send FILE               sends FILE's variable as it is
//   calc_peer data FILE               writes the data bytes of FILE's one variable
//                                     to standard output

#include <ticables.h>
#include <unistd.h>
// ticonv.h, included by these, uses C's restrict, which C++ spells __restrict.
#define restrict __restrict
#include <ticalcs.h>
#include <tifiles.h>
#undef restrict

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

int Fail(const char* what, int code) {
  char* message = nullptr;
  if (ticalcs_error_get(code, &message) != 0) ticables_error_get(code, &message);
  std::fprintf(stderr, "calc_peer: %s failed (%d): %s\n", what, code, message ? message : "?");
  g_free(message);
  return 1;
}

// The PC's packet ends a directory list or a read-back: the emulator needs a
// moment to take it before the cable is let go.
void Settle() { usleep(300 * 1000); }

int DataOf(const char* file) {
  FileContent* content = tifiles_content_create_regular(CALC_TI89);
  if (int err = tifiles_file_read_regular(file, content); err != 0) {
    tifiles_content_delete_regular(content);
    return Fail("reading the file", err);
  }
  if (content->num_entries != 1) {
    std::fprintf(stderr, "calc_peer: %s holds %d variables\n", file, content->num_entries);
    tifiles_content_delete_regular(content);
    return 1;
  }
  const VarEntry* entry = content->entries[0];
  std::fwrite(entry->data, 1, entry->size, stdout);
  tifiles_content_delete_regular(content);
  return 0;
}

int PrintDirList(CalcHandle* calc) {
  GNode* vars = nullptr;
  GNode* apps = nullptr;
  const int err = ticalcs_calc_get_dirlist(calc, &vars, &apps);
  Settle();
  if (err != 0) return Fail("the directory list", err);
  for (GNode* folder = vars ? g_node_first_child(vars) : nullptr; folder;
       folder = g_node_next_sibling(folder)) {
    for (GNode* node = g_node_first_child(folder); node; node = g_node_next_sibling(node)) {
      const VarEntry* ve = static_cast<const VarEntry*>(node->data);
      std::printf("%s\\%s type=0x%02X size=%u\n", ve->folder, ve->name, ve->type, ve->size);
    }
  }
  ticalcs_dirlist_destroy(&vars);
  ticalcs_dirlist_destroy(&apps);
  return 0;
}

int Receive(CalcHandle* calc, const char* folder, const char* name, const char* file) {
  VarRequest request;
  std::memset(&request, 0, sizeof request);
  std::snprintf(request.folder, sizeof request.folder, "%s", folder);
  std::snprintf(request.name, sizeof request.name, "%s", name);
  request.type = 0x12;  // a program
  const int err = ticalcs_calc_recv_var2(calc, MODE_NORMAL, file, &request);
  Settle();
  return err != 0 ? Fail("reading the variable back", err) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  // The libraries log each packet problem; the exit status says what counts.
  for (const char* domain : {"ticables", "ticalcs", "tifiles", "ticonv"})
    g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_RECURSION),
                      Quiet, nullptr);
  ticables_library_init();
  tifiles_library_init();
  ticalcs_library_init();
  if (command == "data" && argc == 3) return DataOf(argv[2]);
  if (!(command == "ready" && argc == 2) && !(command == "dirlist" && argc == 2) &&
      !(command == "recv" && argc == 5) && !(command == "send" && argc == 3)) {
    std::fprintf(stderr,
                 "usage: calc_peer ready | dirlist | recv FOLDER NAME FILE | send FILE | "
                 "data FILE\n");
    return 2;
  }
  CableHandle* cable = ticables_handle_new(CABLE_TIE, PORT_2);
  ticables_options_set_timeout(cable, 20);
  CalcHandle* calc = ticalcs_handle_new(CALC_TI89);
  int status = 1;
  if (int err = ticalcs_cable_attach(calc, cable); err != 0) {
    status = Fail("attaching the cable", err);
  } else {
    if (command == "ready") {
      const int err2 = ticalcs_calc_isready(calc);
      status = err2 == 0 ? 0 : Fail("isready", err2);
    } else if (command == "dirlist") {
      status = PrintDirList(calc);
    } else if (command == "send") {
      const int err2 = ticalcs_calc_send_var2(calc, MODE_NORMAL, argv[2]);
      status = err2 == 0 ? 0 : Fail("sending the file", err2);
    } else {
      status = Receive(calc, argv[2], argv[3], argv[4]);
    }
    ticalcs_cable_detach(calc);
  }
  ticalcs_handle_del(calc);
  ticables_handle_del(cable);
  return status;
}
