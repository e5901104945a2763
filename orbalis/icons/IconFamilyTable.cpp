/*
 * Holds the known font families and finds one by walking the table from the top. The returned row
 * lies in static storage, so the caller never frees it.
 */
#include "orbalis/icons/IconFamilyTable.h"

// The two names often differ: "Feather" is stored as "feathericon". The row count is also part of
// the header's declaration, so both change together; a count above the rows given would leave
// blank rows that an empty family name matches.
const std::array<IconFamilyRow, 21> IconFamilyTable = {{
    {u"Font Awesome", u"FontAwesome"},
    {u"Material Icons", u"Material Icons"},
    {u"Drip Icons", u"dripicons-v2"},
    {u"Elusive Icons", u"elusiveicons"},
    {u"Feather", u"feathericon"},
    {u"Font Awesome 5 Brands", u"Font Awesome 5 Brands"},
    {u"Font Awesome 5 Regular", u"Font Awesome 5 Free"},
    {u"Font Awesome 5 Solid", u"Font Awesome 5 Free Solid"},
    {u"Foundation Icons", u"fontcustom"},
    {u"Glyphicons Halflings", u"GLYPHICONS Halflings"},
    {u"Ionicons", u"Ionicons"},
    {u"Linea Arrows", u"linea-arrows-10"},
    {u"Linea Basic", u"linea-basic-10"},
    {u"Linea Basic Elaboration", u"linea-basic-elaboration-10"},
    {u"Linea Ecommerce", u"linea-ecommerce-10"},
    {u"Linea Music", u"linea-music-10"},
    {u"Linea Software", u"linea-software-10"},
    {u"Linea Weather", u"linea-weather-10"},
    {u"Linearicons Free", u"Linearicons-Free"},
    {u"LineAwesome", u"LineAwesome"},
    {u"Open Iconic", u"Icons iconic"},
}};

const IconFamilyRow* FindIconFamily(const CString& displayName) {
  for (const IconFamilyRow& row : IconFamilyTable) {
    if (row.displayName == displayName.View()) return &row;
  }
  return nullptr;
}
