#include "host/serve/CLiveServer.h"

#include <unistd.h>

#include <memory>

#include "host/base/HostError.h"
#include "host/serve/CBoundedHttpServer.h"
#include "host/serve/CLiveChannel.h"
#include "host/serve/ContentType.h"
#include "host/serve/LiveScript.h"
#include "host/serve/LoopbackHost.h"
#include "host/serve/ServedFile.h"
#include "host/serve/ServedPath.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kScriptType = "text/javascript; charset=utf-8";
// A file larger than this is sent as it is read rather than read whole first.
constexpr off_t kLargestFileReadWhole = off_t{8} << 20;
// How long an event stream stays silent before it says it is still there, so that a stream
// whose page has gone is noticed and its thread freed.
constexpr std::chrono::seconds kEventStreamPatience{15};
// How soon a page's event source tries again when the stream breaks.
constexpr const char* kEventRetry = "retry: 1000\n";

bool IsPage(std::string_view path) { return ContentTypeOf(path).starts_with("text/html"); }

// At most size bytes from the start of the file; fewer when it has shrunk since it was opened.
std::string ReadServedFile(const ServedFile& file) {
  std::string bytes(static_cast<std::size_t>(file.size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got =
        pread(file.descriptor.Get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

void AnswerInPlainText(httplib::Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text + "\n", "text/plain; charset=utf-8");
}

}  // namespace

CLiveServer::CLiveServer(std::filesystem::path folder, CLiveChannel& channel, HttpLimits limits)
    : folder_(std::move(folder)), channel_(channel), limits_(limits) {}

CLiveServer::~CLiveServer() { Stop(); }

void CLiveServer::Start(int port) {
  server_ = std::make_unique<CBoundedHttpServer>(limits_);
  server_->set_default_headers({{"Cache-Control", "no-cache"}, {"X-Content-Type-Options", "nosniff"}});
  server_->set_payload_max_length(0);
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    Answer(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  if (port == 0) {
    port_ = server_->bind_to_any_port(kLoopback);
  } else {
    for (int candidate = port; candidate < port + kPortsTried && candidate <= 65535; ++candidate) {
      if (server_->bind_to_port(kLoopback, candidate)) {
        port_ = candidate;
        break;
      }
    }
  }
  if (port_ <= 0) {
    server_.reset();
    throw CHostError(port == 0 ? std::string("cannot listen on 127.0.0.1")
                               : "cannot listen on 127.0.0.1: ports " + std::to_string(port) + " to " +
                                     std::to_string(port + kPortsTried - 1) + " are taken; give another with --port");
  }
  server_->WidenBacklog();
  listeningEnded_ = false;
  listening_ = std::thread([this] {
    server_->listen_after_bind();
    listeningEnded_ = true;
  });
  // Stop must find it listening, or it would stop nothing and wait for ever.
  while (!server_->is_running() && !listeningEnded_) std::this_thread::yield();
  if (!server_->is_running()) {
    listening_.join();
    server_.reset();
    throw CHostError("cannot listen on 127.0.0.1:" + std::to_string(port_));
  }
}

void CLiveServer::Stop() {
  if (!server_) return;
  channel_.Close();
  server_->StopConnections();
  server_->stop();
  listening_.join();
  server_.reset();
}

std::string CLiveServer::Origin() const { return "http://" + std::string(kLoopback) + ":" + std::to_string(port_); }

void CLiveServer::Answer(const httplib::Request& request, httplib::Response& response) const {
  try {
    if (request.method != "GET" && request.method != "HEAD") {
      // Its body, if it has one, is not read: the connection cannot serve another request.
      CBoundedHttpServer::CloseConnectionAfterAnswer();
      response.set_header("Allow", "GET, HEAD");
      response.set_header("Connection", "close");
      return AnswerInPlainText(response, 405, "Method not allowed: zvhost serve answers GET and HEAD");
    }
    if (!IsLoopbackHost(request.get_header_value("Host"), port_)) {
      return AnswerInPlainText(response, 403, "Forbidden: zvhost serve answers requests for " + Origin() + " only");
    }
    const std::string_view target = std::string_view(request.target).substr(0, request.target.find('?'));
    if (target == kLivePageScriptAddress) return response.set_content(std::string(LivePageScript()), kScriptType);
    if (target == kLiveWorkerScriptAddress) return response.set_content(std::string(LiveWorkerScript()), kScriptType);
    if (target == kLiveEventsAddress) return AnswerEvents(response);
    AnswerFile(request, response);
  } catch (const std::exception&) {
    response = httplib::Response();
    AnswerInPlainText(response, 500, "zvhost serve could not answer");
  }
}

void CLiveServer::AnswerEvents(httplib::Response& response) const {
  response.set_chunked_content_provider("text/event-stream", [this, seen = std::uint64_t{0}, greeted = false](
                                                                 std::size_t, httplib::DataSink& sink) mutable {
    std::string events;
    if (!greeted) {
      events = kEventRetry + channel_.Greeting(seen);
      greeted = true;
    } else {
      events = channel_.EventsAfter(seen, kEventStreamPatience);
      if (channel_.IsClosed()) {
        sink.done();
        return true;
      }
      if (events.empty()) events = ": still here\n\n";
    }
    return sink.write(events.data(), events.size());
  });
}

void CLiveServer::AnswerFile(const httplib::Request& request, httplib::Response& response) const {
  const std::optional<std::string> path = ServedPathOf(request.target);
  if (!path) return AnswerInPlainText(response, 404, "Not found");
  // Taken before the file is read: a page sent as it was before a change then learns of it.
  const std::uint64_t latest = channel_.Latest();
  std::optional<ServedFile> file = OpenServedFile(folder_, *path);
  if (!file) return AnswerMissing(*path, response);
  const std::string type(ContentTypeOf(*path));
  if (file->size <= kLargestFileReadWhole) {
    std::string bytes = ReadServedFile(*file);
    if (IsPage(*path)) bytes = WithLiveScript(std::move(bytes), *path, channel_.ServerId(), latest);
    return response.set_content(bytes, type);
  }
  auto shared = std::make_shared<ServedFile>(std::move(*file));
  response.set_content_provider(static_cast<std::size_t>(shared->size), type,
                                [shared](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  char buffer[64 * 1024];
                                  const ssize_t got =
                                      pread(shared->descriptor.Get(), buffer, std::min(length, sizeof buffer),
                                            static_cast<off_t>(offset));
                                  return got > 0 && sink.write(buffer, static_cast<std::size_t>(got));
                                });
}

void CLiveServer::AnswerMissing(const std::string& path, httplib::Response& response) const {
  if (!IsPage(path)) return AnswerInPlainText(response, 404, "Not found");
  // A page the site does not have (yet): it shows the site's failure, if there is one, and
  // reloads when a change publishes every page.
  response.status = 404;
  const std::string page =
      "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Not found</title>\r\n"
      "</head>\r\n<body>\r\n<p>The site has no such page (yet).</p>\r\n</body>\r\n</html>\r\n";
  response.set_content(WithLiveScript(page, path, channel_.ServerId(), channel_.Latest()), "text/html; charset=utf-8");
}
