#pragma once
// What the user reads when no browser shows a site just published or previewed: why, and
// where its page is, so that it can be opened some other way.

#include <QString>
#include <filesystem>
#include <string>

#include "platform/DesktopShell.h"

// The message for the page published into the folder, after the desktop's answer.
QString PageNotShown(const std::filesystem::path& folder, const std::filesystem::path& page, DesktopOpenResult result);
// The message for the page previewed at the address, after the desktop's answer.
QString PreviewNotShown(const std::string& address, DesktopOpenResult result);
