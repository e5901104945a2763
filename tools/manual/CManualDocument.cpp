/*
 * Answers image requests from the held pictures first and leaves all others to QTextDocument.
 */
#include "tools/manual/CManualDocument.h"

#include <QVariant>

QVariant CManualDocument::loadResource(int type, const QUrl& address) {
  if (type == QTextDocument::ImageResource && pictures_.contains(address)) return pictures_.value(address);
  return QTextDocument::loadResource(type, address);
}
