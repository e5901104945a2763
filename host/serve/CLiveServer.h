#pragma once
// The live preview's HTTP server, on the loopback interface only: it sends the files of the
// folder a site is published into (looked up again for every request, so that a publish may
// put a new folder in its place), each page with the live script added, the script and its
// worker, and the stream of the channel's events. It answers GET and HEAD only (405 for any
// other method), 404 for anything that is not a file of the folder whatever the address's
// spelling, every file with its media type and Cache-Control: no-cache, compressed where the
// browser takes it. Each connection is served on a thread of its own, which reads only the
// folder's files and the channel: publishing stays on the caller's thread, which alone drives
// the plug-ins' objects.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "host/serve/HttpLimits.h"

class CBoundedHttpServer;
class CLiveChannel;
namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

class CLiveServer {
 public:
  // How many ports after the one asked for are tried when it is taken.
  static constexpr int kPortsTried = 20;

  CLiveServer(std::filesystem::path folder, CLiveChannel& channel, HttpLimits limits = {});
  ~CLiveServer();
  CLiveServer(const CLiveServer&) = delete;
  CLiveServer& operator=(const CLiveServer&) = delete;

  // Listens on 127.0.0.1 at the port, or the first free one of those after it; port 0 takes
  // any free port. Throws CHostError when none is free.
  void Start(int port);
  // Ends every connection and the listening; the channel is closed first.
  void Stop();

  int Port() const { return port_; }
  // "http://127.0.0.1:8470"
  std::string Origin() const;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) const;
  void AnswerEvents(httplib::Response& response) const;
  void AnswerFile(const httplib::Request& request, httplib::Response& response) const;
  void AnswerMissing(const std::string& path, httplib::Response& response) const;

  std::filesystem::path folder_;
  CLiveChannel& channel_;
  HttpLimits limits_;
  std::unique_ptr<CBoundedHttpServer> server_;
  std::thread listening_;
  std::atomic<bool> listeningEnded_{false};
  int port_ = 0;
};
