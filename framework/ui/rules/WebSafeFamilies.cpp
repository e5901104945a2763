/*
 * Defines the table that the header declares, one row for each family name with the names that can
 * replace it. The views point at string literals, so they stay valid for the whole run.
 */
#include "framework/ui/rules/WebSafeFamilies.h"

const std::array<WebSafeFamily, 11> WebSafeFamilies = {{
    {u"Arial", {u"Liberation Sans", u"Arimo", u"Albany AMT", u"Albany"}},
    {u"Arial Narrow", {u"Liberation Sans Narrow"}},
    {u"Helvetica", {u"Nimbus Sans", u"Nimbus Sans L", u"TeX Gyre Heros", u"Liberation Sans"}},
    {u"Times New Roman", {u"Liberation Serif", u"Tinos", u"Thorndale AMT", u"Thorndale"}},
    {u"Times", {u"Nimbus Roman", u"Nimbus Roman No9 L", u"TeX Gyre Termes", u"Liberation Serif"}},
    {u"Courier New", {u"Liberation Mono", u"Cousine", u"Cumberland AMT", u"Cumberland"}},
    {u"Courier", {u"Nimbus Mono PS", u"Nimbus Mono L", u"TeX Gyre Cursor", u"Liberation Mono"}},
    {u"Georgia", {u"Gelasio"}},
    {u"Palatino Linotype", {u"P052", u"TeX Gyre Pagella", u"URW Palladio L"}},
    {u"Calibri", {u"Carlito"}},
    {u"Cambria", {u"Caladea"}},
}};
