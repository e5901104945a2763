#pragma once
// Publishing from the editor window: the site as the window holds it, into a folder the
// user chose, with a progress dialog that can stop the run.

#include <filesystem>
#include <optional>

#include "host/publish/CSitePublisher.h"

class QWidget;

// The pages published, or nothing when the user stopped the run (the folder is then left as
// it was). Throws CHostError, or CArchiveException for a malformed record.
std::optional<PublishSummary> PublishWithProgress(QWidget* parent, CPluginSet& plugins, std::ostream& warnings,
                                                  const SiteDescription& site, const std::filesystem::path& folder);
