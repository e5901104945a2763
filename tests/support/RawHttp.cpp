/*
 * Speaks HTTP over plain loopback sockets, so that tests control the request bytes and see the raw
 * answer. Waiting functions turn their patience into a deadline and loop over one helper that
 * polls, receives and appends. ExchangeRaw closes the socket it opens; whoever calls
 * ConnectToLoopback must close the one returned.
 */
#include "tests/support/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// What came within the time, up to `limit` bytes; closed tells whether the server closed.
bool ReadSome(int socket, std::string& into, Clock::time_point deadline, bool& closed) {
  // Rounded down to whole milliseconds, so less than one counts as no time left.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return false;
  pollfd entry{socket, POLLIN, 0};
  if (poll(&entry, 1, static_cast<int>(left)) <= 0) return false;
  char buffer[16 * 1024];
  const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
  // Zero is an orderly close; an error such as a reset counts as closed too.
  if (got <= 0) {
    closed = true;
    return false;
  }
  into.append(buffer, static_cast<std::size_t>(got));
  return true;
}

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

void ParseHead(const std::string& head, RawAnswer& answer) {
  std::size_t at = head.find("\r\n");
  const std::string statusLine = head.substr(0, at);
  // "HTTP/1.1 " takes nine characters, so "HTTP/1.1 200 OK" is read from "200 OK", and atoi stops
  // at the space.
  if (statusLine.size() > 12) answer.status = std::atoi(statusLine.c_str() + 9);
  while (at != std::string::npos && at + 2 < head.size()) {
    const std::size_t end = head.find("\r\n", at + 2);
    // On the last line end is npos, and substr cuts the huge count down to what remains.
    const std::string line = head.substr(at + 2, end - at - 2);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::size_t value = colon + 1;
      while (value < line.size() && line[value] == ' ') ++value;
      // A repeated header keeps its last value.
      answer.headers[Lower(line.substr(0, colon))] = line.substr(value);
    }
    at = end;
  }
}

}  // namespace

std::string RawAnswer::Header(const std::string& name) const {
  const auto found = headers.find(Lower(name));
  return found == headers.end() ? std::string() : found->second;
}

int ConnectToLoopback(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
    // test program.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::string ReadUntil(int socket, std::string_view text, std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  std::string got;
  bool closed = false;
  // Searches everything gathered so far, so a text split over two reads is found. More than the
  // text may be returned.
  while (got.find(text) == std::string::npos && ReadSome(socket, got, deadline, closed)) {
  }
  return got;
}

bool ClosedWithin(int socket, std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  std::string dropped;
  bool closed = false;
  while (!closed && ReadSome(socket, dropped, deadline, closed)) dropped.clear();
  return closed;
}

RawAnswer ExchangeRaw(int port, std::string_view request, std::chrono::milliseconds patience, bool awaitClose) {
  RawAnswer answer;
  const int socket = ConnectToLoopback(port);
  if (socket < 0) {
    answer.closed = true;
    return answer;
  }
  const Clock::time_point deadline = Clock::now() + patience;
  // The server may answer and close before it has read everything: what it says still counts.
  SendAll(socket, request);
  std::string bytes;
  std::size_t headEnd = std::string::npos;
  while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos && ReadSome(socket, bytes, deadline, answer.closed)) {
  }
  if (headEnd != std::string::npos) {
    ParseHead(bytes.substr(0, headEnd), answer);
    // Bytes received along with the head already belong to the body.
    answer.body = bytes.substr(headEnd + 4);
    const bool head = request.starts_with("HEAD ");
    const std::string length = answer.Header("Content-Length");
    // A HEAD answer may state a length but has no body. Without a length, reading goes on until
    // close or deadline.
    const std::size_t expected = head ? 0 : (length.empty() ? std::string::npos : std::stoul(length));
    while (answer.body.size() < expected && ReadSome(socket, answer.body, deadline, answer.closed)) {
    }
  }
  // The wait for closing gets the full patience again, so a call can last about twice that.
  if (awaitClose && !answer.closed) answer.closed = ClosedWithin(socket, patience);
  close(socket);
  return answer;
}
