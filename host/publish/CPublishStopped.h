#pragma once
// Thrown when a publish run was asked to stop (PublishOptions::stopRequested): the workers are
// stopped and the folder being built is removed on the way out, so the output folder stays as
// it was.

#include <exception>

class CPublishStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "publishing was stopped"; }
};
