#pragma once
// The units a laid-out manual may be cut between: each line of a paragraph (a picture is a line
// of its own), each row of a table. A heading keeps with what follows it, a table's header row
// with its first row, a table's last row with the one before it, and a paragraph keeps its first
// two lines and its last two lines together.

#include <vector>

#include "tools/manual/ManualPagination.h"

class QTextDocument;

// The document must be laid out at its text width, as one long page.
std::vector<CManualUnit> ManualUnitsOf(const QTextDocument& document);
