#pragma once
// The threads that serve the live server's connections: one for each connection being served,
// started as connections come, up to a limit, so that an open event stream or a slow client
// never keeps the other pages waiting; connections past the limit wait for a thread.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CConnectionThreads : public httplib::TaskQueue {
 public:
  explicit CConnectionThreads(std::size_t limit) : limit_(limit) {}
  ~CConnectionThreads() override;

  void enqueue(std::function<void()> work) override;
  // Serves the connections still waiting, then ends every thread.
  void shutdown() override;

 private:
  void Serve();

  std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};
