// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File names are not calculator text: they are the file system's bytes,
// shown as the system decodes them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace corvella {

inline QString ShownFileName(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

inline std::string FileNameOf(const QString& text) { return QFile::encodeName(text).toStdString(); }

}  // namespace corvella
