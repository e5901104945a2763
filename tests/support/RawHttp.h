#pragma once
// A client that sends a server exactly the bytes a test gives, however wrong, and reads the
// answer as it comes: for the live server's tests of hostile requests.

#include <chrono>
#include <map>
#include <string>
#include <string_view>

struct RawAnswer {
  // 0 when the server closed the connection (or let the time run out) before any answer.
  int status = 0;
  // By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;
  // Whether the server closed the connection after (or instead of) the answer.
  bool closed = false;

  std::string Header(const std::string& name) const;
};

// Connects to 127.0.0.1:port, sends the request and reads one answer: its head, then as many
// bytes of body as its Content-Length says (none for an answer to HEAD), or until the server
// closes the connection. Gives up after `patience`. With awaitClose, waits that long for the
// server to close the connection after its answer.
RawAnswer ExchangeRaw(int port, std::string_view request,
                      std::chrono::milliseconds patience = std::chrono::milliseconds(5000), bool awaitClose = false);

// A socket connected to 127.0.0.1:port, or -1.
int ConnectToLoopback(int port);
// Sends all the bytes; false when the connection broke.
bool SendAll(int socket, std::string_view bytes);
// Reads until the text has come, the server closes the connection or the time runs out;
// answers what came.
std::string ReadUntil(int socket, std::string_view text, std::chrono::milliseconds patience);
// Whether the server closes the connection within the time (reading and dropping what comes).
bool ClosedWithin(int socket, std::chrono::milliseconds patience);
