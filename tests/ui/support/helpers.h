// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers the window tests share: places in twips, files in the test's
// folder, the rows of a list view and clicks on them, and controls found by
// their control names.

#include <QAbstractItemView>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "version.h"

namespace corvella::test {

// The program's part of the window title, with the version as the build sets it.
inline QString ProgramTitle() { return QStringLiteral("Corvella Version %1").arg(kVersionText); }

// A place given in twips as the window's pixels, 15 twips to a pixel.
inline QRect Twips(int left, int top, int width, int height) {
  return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
               qRound(height / 15.0));
}

inline std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// One menu of a bar file, written out by hand: its name and one entry, the
// rest of its ten entry records empty.
inline std::string MenuLines(const std::string& name, const std::string& entry = "") {
  const std::string empty = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  std::string lines = "\"" + name + "\"\r\n";
  lines += "\"" + entry + "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  for (int e = 2; e <= 10; ++e) lines += empty;
  return lines;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shown text of every row, first to last.
inline QStringList Texts(const QAbstractItemView* list) {
  QStringList texts;
  for (int row = 0; row < list->model()->rowCount(); ++row)
    texts << list->model()->index(row, 0).data().toString();
  return texts;
}

inline int RowCount(const QAbstractItemView* list) { return list->model()->rowCount(); }

inline QString RowTip(const QAbstractItemView* list, int row) {
  return list->model()->index(row, 0).data(Qt::ToolTipRole).toString();
}

inline QRect RowRect(const QAbstractItemView* list, int row) {
  return list->visualRect(list->model()->index(row, 0));
}

// Clicks the middle of a row, scrolled into view first.
inline void ClickRow(QAbstractItemView* list, int row) {
  const QModelIndex index = list->model()->index(row, 0);
  QVERIFY(index.isValid());
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// A control of the window by its control name; the test stops when none has it.
template <typename T>
T* Child(const QObject* root, const QString& name) {
  T* control = root->findChild<T*>(name);
  if (!control) qFatal("no control %s", qPrintable(name));
  return control;
}

}  // namespace corvella::test
