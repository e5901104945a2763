#pragma once
// How much the live server takes from one client before it closes the connection: the bytes
// and the time of a request's head (its request line and header lines), the number of header
// lines, how long a connection may wait idle for its next request or for a write, and how many
// connections are served at once (more wait their turn).

#include <chrono>
#include <cstddef>

struct HttpLimits {
  std::size_t headBytes = 64 * 1024;
  std::chrono::milliseconds headTime{10'000};
  // Lines of a request's head after its request line.
  std::size_t headerLines = 100;
  std::chrono::milliseconds idleTime{5'000};
  std::chrono::milliseconds writeTime{10'000};
  std::size_t requestsPerConnection = 1000;
  std::size_t connections = 64;
};
