#pragma once
// One client's connection as the HTTP library reads and writes it, within the live server's
// limits: a request's head may take at most so many bytes, lines and time (the library bounds
// each line of it, but neither their number nor how slowly they come), every wait ends when
// the server stops, and writes never raise SIGPIPE.

#include <httplib.h>

#include <chrono>
#include <cstddef>

#include "host/serve/HttpLimits.h"

class CRequestStream : public httplib::Stream {
 public:
  // stopSignal becomes readable when the server stops.
  CRequestStream(int socket, const HttpLimits& limits, int stopSignal);

  // Waits, at most the idle time, until the next request starts to come; false when the
  // client closed the connection, the time ran out or the server stops.
  bool AwaitRequest();
  // Starts the budget of bytes and time of a request's head.
  void BeginRequest();
  // Whether a request went past its budget: the connection is to be closed.
  bool Exhausted() const { return exhausted_; }
  // Whether the request's head was read to its end, the empty line; when the HTTP library
  // stopped before, the request was malformed and what follows cannot be trusted.
  bool HeadEnded() const { return headEnded_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  // Waits for the socket to be ready for events (POLLIN, POLLOUT) at most `patience`; false
  // when it is not, or the server stops.
  bool AwaitSocket(short events, std::chrono::milliseconds patience) const;
  std::chrono::milliseconds TimeLeftForHead() const;
  bool Fill();

  int socket_;
  const HttpLimits& limits_;
  int stopSignal_;
  std::chrono::steady_clock::time_point headDeadline_;
  std::size_t headBytesLeft_ = 0;
  std::size_t headLinesLeft_ = 0;
  // The line of the head being read is empty so far.
  bool lineEmpty_ = true;
  bool headEnded_ = false;
  bool exhausted_ = false;
  char buffer_[4096];
  std::size_t bufferStart_ = 0;
  std::size_t bufferEnd_ = 0;
};
