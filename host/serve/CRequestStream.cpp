/*
 * Feeds the HTTP library from a socket through a small buffer, counting a request's bytes and
 * lines as they are handed over. For each request AwaitRequest comes first, then BeginRequest,
 * which sets the budget that read spends. Bytes that came early stay in the buffer for the next
 * request. Socket calls do not block; waiting is done in AwaitSocket, which also watches the stop
 * signal. Once exhausted_ is set it stays set, and read refuses everything after it.
 */
#include "host/serve/CRequestStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// For another address family ip becomes empty and port keeps its value.
void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

}  // namespace

CRequestStream::CRequestStream(int socket, const HttpLimits& limits, int stopSignal)
    : socket_(socket), limits_(limits), stopSignal_(stopSignal) {}

bool CRequestStream::AwaitSocket(short events, std::chrono::milliseconds patience) const {
  // A fixed deadline, so that waits broken off by signals do not add up to more than the patience.
  const Clock::time_point deadline = Clock::now() + patience;
  for (;;) {
    // Rounded up: with 0.4 ms left, poll waits 1 ms instead of the loop giving up early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    // The stop signal is polled but not read, so it stays readable for later waits.
    pollfd entries[] = {{socket_, events, 0}, {stopSignal_, POLLIN, 0}};
    const int ready = poll(entries, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || entries[1].revents != 0) return false;
    // A closed or failed connection is ready too: the next call on it tells.
    return entries[0].revents != 0;
  }
}

std::chrono::milliseconds CRequestStream::TimeLeftForHead() const {
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::ceil<std::chrono::milliseconds>(headDeadline_ - Clock::now()));
}

// Overwrites the buffer from its start, so it may be called only when all of it has been handed
// over. False covers the end of the stream, an error and nothing to read.
bool CRequestStream::Fill() {
  for (;;) {
    const ssize_t got = recv(socket_, buffer_, sizeof buffer_, MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bufferStart_ = 0;
    bufferEnd_ = static_cast<std::size_t>(got);
    return true;
  }
}

bool CRequestStream::AwaitRequest() {
  // The client may have sent this request along with the one before.
  if (bufferStart_ < bufferEnd_) return true;
  return AwaitSocket(POLLIN, limits_.idleTime) && Fill();
}

// Leaves the buffer alone: bytes already in it count against the new budget when read hands them
// over.
void CRequestStream::BeginRequest() {
  headDeadline_ = Clock::now() + limits_.headTime;
  headBytesLeft_ = limits_.headBytes;
  // The request line, the header lines and the empty line that ends them.
  headLinesLeft_ = limits_.headerLines + 2;
  lineEmpty_ = true;
  headEnded_ = false;
}

bool CRequestStream::is_readable() const { return bufferStart_ < bufferEnd_ || AwaitSocket(POLLIN, TimeLeftForHead()); }

bool CRequestStream::is_writable() const { return AwaitSocket(POLLOUT, limits_.writeTime); }

ssize_t CRequestStream::read(char* ptr, size_t size) {
  if (exhausted_) return -1;
  if (bufferStart_ == bufferEnd_) {
    if (!AwaitSocket(POLLIN, TimeLeftForHead())) {
      // Too slow, or the server stops.
      exhausted_ = true;
      return -1;
    }
    // The client closed or the connection failed: an end of stream, not a budget overrun, so
    // exhausted_ stays false.
    if (!Fill()) return 0;
  }
  if (headBytesLeft_ == 0) {
    exhausted_ = true;
    return -1;
  }
  std::size_t count = std::min({size, bufferEnd_ - bufferStart_, headBytesLeft_});
  // Up to the end of the last line the head may have.
  for (std::size_t i = 0; i < count; ++i) {
    const char ch = buffer_[bufferStart_ + i];
    if (ch != '\n') {
      // A carriage return does not count as content, so "\r\n" is an empty line.
      lineEmpty_ = lineEmpty_ && ch == '\r';
      continue;
    }
    // With no line left, the bytes before this line break are still handed over; the next read
    // then starts at the break, gets a count of 0 and fails.
    if (headLinesLeft_ == 0) {
      count = i;
      break;
    }
    // With headerLines at 100 the count starts at 102. The first line leaves 101, so even an empty
    // one does not end the head; an empty second line leaves 100 and does.
    --headLinesLeft_;
    // An empty line after the request line ends the head.
    headEnded_ = headEnded_ || (lineEmpty_ && headLinesLeft_ < limits_.headerLines + 1);
    lineEmpty_ = true;
  }
  if (count == 0) {
    exhausted_ = true;
    return -1;
  }
  std::memcpy(ptr, buffer_ + bufferStart_, count);
  bufferStart_ += count;
  headBytesLeft_ -= count;
  return static_cast<ssize_t>(count);
}

// May send only part of the data and answers how much. Each wait for room in the socket gets the
// full write time.
ssize_t CRequestStream::write(const char* ptr, size_t size) {
  for (;;) {
    const ssize_t sent = send(socket_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) return sent;
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !AwaitSocket(POLLOUT, limits_.writeTime)) return -1;
  }
}

void CRequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  // When the call fails, ip and port stay as the caller set them.
  if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

void CRequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}
