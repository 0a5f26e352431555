// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads a single-variable calculator file with libtifiles as TiLP does, and
// collects every GLib message the libraries log meanwhile (libtifiles only
// warns about a bad checksum, for instance).

#include <charset.h>
#include <glib.h>

// ticonv.h, included by tifiles.h, uses C's restrict, which C++ spells __restrict.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <string>
#include <vector>

namespace corvella::testing_peer {

struct ReadBack {
  bool read = false;  // tifiles_file_read_regular succeeded
  CalcModel model = CALC_NONE;
  unsigned entries = 0;
  std::string name, folder;
  int type = -1, attr = -1;
  unsigned checksum = 0, storedChecksum = 0;
  std::string data;                   // the variable's data: L, the text and its framing
  std::vector<std::string> lines;     // the text as UTF-8 through libticonv, cut at 0x0D
  std::vector<std::string> messages;  // the warnings and errors the libraries logged
};

// Keeps warnings and worse; the libraries also log what they do at info level.
inline void Collect(const gchar* domain, GLogLevelFlags level, const gchar* message,
                    gpointer messages) {
  if (!(level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))) return;
  static_cast<std::vector<std::string>*>(messages)->push_back(std::string(domain ? domain : "") +
                                                              ": " + (message ? message : ""));
}

// The text of a program variable's data turned into UTF-8 lines by libticonv.
inline std::vector<std::string> TextLines(const std::string& data) {
  std::vector<std::string> lines;
  if (data.size() < 12) return lines;
  const std::string text = data.substr(2, data.size() - 12);
  std::vector<unsigned short> utf16(2 * text.size() + 1);
  ticonv_ti9x_to_utf16(text.c_str(), utf16.data());
  gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(utf16.data()), -1, nullptr,
                                nullptr, nullptr);
  std::string all = utf8 ? utf8 : "";
  g_free(utf8);
  std::size_t start = 0;
  for (std::size_t end; (end = all.find('\r', start)) != std::string::npos; start = end + 1)
    lines.push_back(all.substr(start, end - start));
  lines.push_back(all.substr(start));
  return lines;
}

inline ReadBack ReadWithTifiles(const std::string& path) {
  ReadBack back;
  const guint handler = g_log_set_handler(nullptr, G_LOG_LEVEL_MASK, Collect, &back.messages);
  const GLogFunc oldDefault = g_log_set_default_handler(Collect, &back.messages);
  tifiles_library_init();
  back.model = tifiles_file_get_model(path.c_str());
  FileContent* content = tifiles_content_create_regular(back.model);
  if (content && tifiles_file_read_regular(path.c_str(), content) == 0) {
    back.read = true;
    back.entries = content->num_entries;
    back.checksum = content->checksum;
    back.storedChecksum = content->stored_checksum;
    if (content->num_entries >= 1 && content->entries[0]) {
      const VarEntry* entry = content->entries[0];
      back.name = entry->name;
      back.folder = entry->folder;
      back.type = entry->type;
      back.attr = entry->attr;
      back.data.assign(reinterpret_cast<const char*>(entry->data), entry->size);
      back.lines = TextLines(back.data);
    }
  }
  if (content) tifiles_content_delete_regular(content);
  tifiles_library_exit();
  g_log_set_default_handler(oldDefault, nullptr);
  g_log_remove_handler(nullptr, handler);
  return back;
}

}  // namespace corvella::testing_peer
