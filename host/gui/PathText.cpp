/*
 * Converts both ways with QFile's matching pair of file name functions.
 */
#include "host/gui/PathText.h"

#include <QFile>

QString PathText(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path PathOfText(const QString& text) {
  return std::filesystem::path(QFile::encodeName(text).toStdString());
}
