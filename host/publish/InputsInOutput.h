#pragma once
// An output folder holds none of the files and folders its site is made from: publishing
// replaces the whole folder and would remove them with it.

#include <filesystem>

#include "host/site/SiteDescription.h"

// Throws CHostError naming the first input of the site (site file, site structure, record,
// content, icon, web font, icon font folder, asset folder) that lies inside the output folder
// or is it, also through links; checked before anything is written.
void RefuseInputsInside(const SiteDescription& site, const std::filesystem::path& outputFolder);
