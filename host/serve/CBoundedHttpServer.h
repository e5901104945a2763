#pragma once
// The HTTP library's server with every connection held to the live server's limits: each
// connection is read through a CRequestStream and served by a thread of its own (up to the
// limit of connections), and a handler can have the connection closed after its answer.

#include <httplib.h>

#include "host/serve/HttpLimits.h"
#include "platform/CFileDescriptor.h"

class CBoundedHttpServer : public httplib::Server {
 public:
  explicit CBoundedHttpServer(const HttpLimits& limits);

  // Once bound: lets the system keep as many connections as it can until they are taken.
  void WidenBacklog();
  // Ends every wait of every connection at once; the server is stopped next.
  void StopConnections();
  // Called by a handler: the connection that the calling thread serves is closed once the
  // answer is written (after an answer that leaves the request's body unread).
  static void CloseConnectionAfterAnswer();

 private:
  bool process_and_close_socket(socket_t socket) override;

  HttpLimits limits_;
  CFileDescriptor stopSignal_;
};
