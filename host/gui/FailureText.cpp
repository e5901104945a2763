#include "host/gui/FailureText.h"

#include "host/base/FailureMessage.h"

QString FailureText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return QString::fromStdString(FailureMessage(error));
  } catch (...) {
    return QStringLiteral("an unknown failure");
  }
}
