/*
 * Hands queued work to threads that are started on demand and then wait for more.
 */
#include "host/serve/CConnectionThreads.h"

CConnectionThreads::~CConnectionThreads() { shutdown(); }

void CConnectionThreads::enqueue(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
  if (idle_ == 0 && threads_.size() < limit_) {
    threads_.emplace_back([this] { Serve(); });
  } else {
    waiting_.notify_one();
  }
}

void CConnectionThreads::shutdown() {
  std::vector<std::thread> threads;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    // Taken out and joined without the lock, which the threads need in order to finish.
    threads.swap(threads_);
  }
  waiting_.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void CConnectionThreads::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    waiting_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    // An empty queue here means stopping; work still queued is served first.
    if (queue_.empty()) return;
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    work();
    lock.lock();
  }
}
