#pragma once
// What zvhost says of a failure in its one line: the message of a CHostError or any other
// error, and "malformed record: " before that of a malformed record (a CArchiveException).

#include <exception>
#include <string>

std::string FailureMessage(const std::exception& error);
// The same for the exception being handled; called inside a catch block.
std::string CurrentFailureMessage();
