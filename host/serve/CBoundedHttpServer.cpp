#include "host/serve/CBoundedHttpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/base/HostError.h"
#include "host/serve/CConnectionThreads.h"
#include "host/serve/CRequestStream.h"

namespace {

// Whether the connection the thread serves is to be closed after the answer being made.
thread_local bool closeAfterAnswer = false;

// The library compresses with Brotli whenever a browser takes it, at its best quality: 90 ms for
// jQuery where gzip takes 3 ms (and 11 % more bytes, which do not count on the loopback
// interface). Every page load would wait for it; gzip is asked for instead.
void PreferGzip(httplib::Request& request) {
  const auto found = request.headers.find("Accept-Encoding");
  if (found == request.headers.end()) return;
  std::string& accepted = found->second;
  if (accepted.find("gzip") == std::string::npos) return;
  for (std::size_t at; (at = accepted.find("br")) != std::string::npos;) accepted.replace(at, 2, "");
}

}  // namespace

CBoundedHttpServer::CBoundedHttpServer(const HttpLimits& limits)
    : limits_(limits), stopSignal_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!stopSignal_.IsOpen()) throw CHostError("cannot make the server's stop signal");
  new_task_queue = [this] { return new CConnectionThreads(limits_.connections); };
  // Not the library's SO_REUSEPORT, with which a second server would share the port and take
  // half of its requests; only SO_REUSEADDR, so that a server started again finds it free.
  set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // What the answers' Keep-Alive header tells the client.
  set_keep_alive_max_count(limits_.requestsPerConnection);
  set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits_.idleTime).count());
}

void CBoundedHttpServer::StopConnections() {
  const std::uint64_t one = 1;
  // Readable from now on: every wait of every connection ends.
  if (::write(stopSignal_.Get(), &one, sizeof one) < 0) {
    // Already signalled to the counter's limit: it stays readable.
  }
}

void CBoundedHttpServer::WidenBacklog() {
  // The library listens with room for 5 connections not yet taken; the system drops the
  // others for a second, which a page's burst of requests would meet.
  ::listen(svr_sock_, SOMAXCONN);
}

void CBoundedHttpServer::CloseConnectionAfterAnswer() { closeAfterAnswer = true; }

bool CBoundedHttpServer::process_and_close_socket(socket_t socket) {
  // An answer's head and body are written apart: without this the body would wait for the
  // client's acknowledgement of the head, a delay of tens of milliseconds on every answer.
  const int yes = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  CRequestStream stream(socket, limits_, stopSignal_.Get());
  for (std::size_t served = 0; served < limits_.requestsPerConnection; ++served) {
    if (!stream.AwaitRequest()) break;
    stream.BeginRequest();
    closeAfterAnswer = false;
    bool clientCloses = false;
    const bool last = served + 1 == limits_.requestsPerConnection;
    if (!process_request(stream, last, clientCloses, PreferGzip) || clientCloses || closeAfterAnswer ||
        stream.Exhausted() || !stream.HeadEnded()) {
      break;
    }
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return true;
}
