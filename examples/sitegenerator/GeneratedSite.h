#pragma once
// A site of any number of pages, written as a person would lay it out for zvhost publish: a
// site structure that lists every page, and on every page an Orbalis menu with Font Awesome
// glyphs, one with inline SVG icons and a Varneth menu with nested items, 20 items each,
// linking to the pages after it, to a PDF copied by a publish rule and to an e-mail address.
// The benchmarks and the tests of publishing use it for sites larger than anyone writes by hand.

#include <filesystem>

// Each page's menus have records of their own, or share the first page's three records, as
// pages share their menus in sites that people make: a site of 100,000 pages is then written
// in seconds, for what reads the site file and not every record (the editor window's start).
enum class GeneratedRecords { kPerPage, kShared };

// Writes the site into folder (made when missing) and answers the path of its site file.
// Throws CHostError when the folder holds anything already, which the site's files could
// replace or mix with, or when a file cannot be written.
std::filesystem::path WriteGeneratedSite(const std::filesystem::path& folder, int pages,
                                         GeneratedRecords records = GeneratedRecords::kPerPage);
