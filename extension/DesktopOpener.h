#pragma once
// Opens a file with the desktop's default application for it.

#include <string>

// Starts the desktop's opener on the file, without a shell, and does not wait for it;
// whether it succeeds is not reported.
void OpenWithDesktop(const std::string& path);
