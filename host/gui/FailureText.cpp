#include "host/gui/FailureText.h"

#include "host/base/FailureMessage.h"

QString CurrentFailureText() { return QString::fromStdString(CurrentFailureMessage()); }
