/*
 * Requests the event stream over a raw socket, reads the greeting during construction, and then
 * gathers events until they are forgotten.
 */
#include "tests/support/CLiveEvents.h"

#include <unistd.h>

#include "tests/support/RawHttp.h"

CLiveEvents::CLiveEvents(int port) : socket_(ConnectToLoopback(port)) {
  SendAll(socket_, "GET /.zvhost/events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  greeting_ = ReadUntil(socket_, "\n\n", std::chrono::seconds(5));
}

CLiveEvents::~CLiveEvents() {
  if (socket_ >= 0) close(socket_);
}

std::string CLiveEvents::Until(std::string_view text, std::chrono::milliseconds patience) {
  // Text that has already arrived is answered without reading again.
  if (received_.find(text) == std::string::npos) received_ += ReadUntil(socket_, text, patience);
  return received_;
}
