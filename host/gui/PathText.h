#pragma once
// Paths as the windows show them, and back: a file name in the bytes the file system holds
// becomes text as Qt decodes file names, so that the name a dialog chose opens that file.

#include <QString>
#include <filesystem>

QString PathText(const std::filesystem::path& path);
std::filesystem::path PathOfText(const QString& text);
