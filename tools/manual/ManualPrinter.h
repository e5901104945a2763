#pragma once
// Writes a manual as a PDF file of A4 pages, each numbered at its foot: the contents with links
// on the first page, the outline of every heading, and pages cut only where a reader expects
// (no heading at the foot of a page, no table row over two pages, a table's header row again
// at the top of a page it goes on to).

#include <QString>

class CManualDocument;

// The document as Qt's Markdown reader made it, with its pictures, titled after its first
// heading of level 1; false, with the reason.
bool PrintManual(CManualDocument& document, const QString& path, QString& error);
