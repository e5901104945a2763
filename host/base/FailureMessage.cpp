/*
 * Turns a caught exception into text, telling archive failures apart by their dynamic type.
 */
#include "host/base/FailureMessage.h"

#include "platform/CArchiveException.h"

std::string FailureMessage(const std::exception& error) {
  if (dynamic_cast<const CArchiveException*>(&error) != nullptr)
    return std::string("malformed record: ") + error.what();
  return error.what();
}

std::string CurrentFailureMessage() {
  try {
    // With no exception being handled, this would end in std::terminate.
    throw;
  } catch (const std::exception& error) {
    return FailureMessage(error);
  } catch (...) {
    return "an unknown failure";
  }
}
