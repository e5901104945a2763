#pragma once
// Raised by CArchive on a record that ends early or whose lengths cannot be right.

#include <stdexcept>
#include <string>

// Default visibility: the host catches what a plug-in throws, across library boundaries.
class __attribute__((visibility("default"))) CArchiveException : public std::runtime_error {
 public:
  enum Cause { endOfFile, badIndex, badSchema, genericException };

  CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}

  Cause m_cause;
};
