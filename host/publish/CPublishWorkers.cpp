/*
 * Forks workers that draw page numbers from a counter in shared memory and send each encoded
 * result through a pipe of their own. The parent reads those pipes only while ResultOf waits for a
 * page it does not hold yet: Receive gathers bytes per worker and keeps the decoded results by
 * page number. A closed pipe is how the parent learns that a worker has ended, so each side closes
 * the pipe ends it does not use. Stop and Finish both go through Reap, which may be called again
 * for a worker already waited for.
 */
#include "host/publish/CPublishWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>

#include "host/base/HostError.h"
#include "host/publish/CPublishStopped.h"

// The next page to take, and the first page that failed: no later page needs publishing.
struct CPublishWorkers::SharedCounter {
  std::atomic<int> next{0};
  std::atomic<int> firstFailure{INT_MAX};

  // An atomic built on a lock could keep that lock outside the mapping, where each process has its
  // own.
  static_assert(std::atomic<int>::is_always_lock_free, "the counter is shared between processes");

  // With 3 pages the calls give 0, 1, 2 and then -1. Numbers only go up, so every page before a
  // failed one has already been handed out and its result can still come.
  int Take(int pages) {
    const int page = next.fetch_add(1);
    return page < pages && page < firstFailure.load() ? page : -1;
  }
  void Failed(int page) {
    int first = firstFailure.load();
    // A failed exchange reloads first, so the loop ends once a lower page is stored: with 7 there,
    // page 4 replaces it and page 9 does not.
    while (page < first && !firstFailure.compare_exchange_weak(first, page)) {
    }
  }
};

namespace {

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int pipe, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    // A pipe may accept only part of the bytes, so writing goes on from where it stopped.
    const ssize_t count = write(pipe, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

CPublishWorkers::CPublishWorkers(int processes, int pages, PageWork work, StopCheck stopRequested)
    : processes_(processes), pages_(pages), stopRequested_(std::move(stopRequested)) {
  // MAP_SHARED keeps this memory common after the fork; in ordinary memory each worker would count
  // from 0 alone and publish every page.
  void* shared = mmap(nullptr, sizeof(SharedCounter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw CHostError(SystemError("cannot share a page counter between publishing processes"));
  counter_ = new (shared) SharedCounter();
  // What this process has buffered would otherwise be written again by every worker.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  try {
    Start(work);
  } catch (...) {
    // No destructor runs for a half-made object: the workers already started must not go on
    // writing pages into a folder that is being removed.
    Stop();
    throw;
  }
}

CPublishWorkers::~CPublishWorkers() { Stop(); }

bool CPublishWorkers::IsSingleThreaded() {
  std::error_code error;
  // The folder has one entry per thread. When it cannot be read the answer is no, which rules out
  // forking.
  std::filesystem::directory_iterator thread("/proc/self/task", error);
  if (error || thread == std::filesystem::directory_iterator()) return false;
  return ++thread == std::filesystem::directory_iterator();
}

void CPublishWorkers::Stop() {
  for (Worker& worker : workers_) {
    // Reaped workers have pid -1, and kill with -1 would signal every process this one may signal.
    if (worker.pid > 0) kill(worker.pid, SIGKILL);
  }
  for (Worker& worker : workers_) Reap(worker);
  counter_->~SharedCounter();
  munmap(counter_, sizeof(SharedCounter));
}

void CPublishWorkers::Start(const PageWork& work) {
  for (int i = 0; i < processes_; ++i) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw CHostError(SystemError("cannot open a pipe to a publishing process"));
    const pid_t pid = fork();
    if (pid == 0) {
      // The pipes of the workers started before belong to this process alone.
      for (Worker& earlier : workers_) close(earlier.pipe);
      close(ends[0]);
      RunWorker(ends[1], work);
    }
    // Closed before the next fork, so the worker holds the only writing end and its exit shows as
    // end of file in Receive.
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      throw CHostError(SystemError("cannot start a publishing process"));
    }
    workers_.push_back(Worker{pid, ends[0], {}, 0});
  }
}

void CPublishWorkers::RunWorker(int pipe, const PageWork& work) {
  for (const int stopSignal : {SIGINT, SIGTERM}) signal(stopSignal, SIG_DFL);
  int status = 0;
  try {
    for (int page = counter_->Take(pages_); page >= 0; page = counter_->Take(pages_)) {
      const PageResult result = work(page);
      // Noted before the result is sent, so the other workers stop taking later pages even while
      // this write waits for the parent.
      if (result.failure) counter_->Failed(page);
      if (!WriteAll(pipe, EncodePageResult(result))) {
        status = 1;
        break;
      }
      if (result.failure) break;
    }
  } catch (...) {
    status = 1;
  }
  // Nothing of the parent's (its folders, its buffers) is this process's to release.
  _exit(status);
}

// Looks among the kept results first, so a page that has arrived is returned even when its worker
// has ended since. The result is moved out: a page can be asked for once.
PageResult CPublishWorkers::ResultOf(int page) {
  for (;;) {
    const auto found = results_.find(page);
    if (found != results_.end()) {
      PageResult result = std::move(found->second);
      results_.erase(found);
      return result;
    }
    if (stopRequested_ && stopRequested_()) throw CPublishStopped();
    bool running = false;
    // With no pipe open, Receive would poll nothing without a time limit and never return.
    for (const Worker& worker : workers_) running = running || worker.pipe >= 0;
    if (!running)
      throw CHostError("a publishing process ended " + HowAWorkerEnded() + " before it had published the page");
    Receive();
  }
}

void CPublishWorkers::Finish() {
  // Reap closes the pipe without reading the rest, so results must have been collected before.
  for (Worker& worker : workers_) Reap(worker);
}

void CPublishWorkers::Receive() {
  std::vector<pollfd> waiting;
  std::vector<Worker*> owners;
  for (Worker& worker : workers_) {
    if (worker.pipe < 0) continue;
    waiting.push_back(pollfd{worker.pipe, POLLIN, 0});
    owners.push_back(&worker);
  }
  if (poll(waiting.data(), waiting.size(), -1) < 0) {
    // A signal ends the wait early; returning lets ResultOf check for a stop request.
    if (errno == EINTR) return;
    throw CHostError(SystemError("cannot wait for the publishing processes"));
  }
  char buffer[65536];
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    // A pipe whose worker has gone is reported too, though only POLLIN was asked for; the read
    // below then gives 0.
    if (waiting[i].revents == 0) continue;
    Worker& worker = *owners[i];
    const ssize_t count = read(worker.pipe, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      Reap(worker);
      continue;
    }
    worker.received.append(buffer, static_cast<std::size_t>(count));
    std::string_view pending = worker.received;
    PageResult result;
    std::size_t taken = 0;
    // A read may end in the middle of a result. If 100 bytes hold results of 40 and 50, both are
    // kept, and the last 10 stay in received for the next read to complete.
    while ((taken = DecodePageResult(pending, result)) > 0) {
      pending.remove_prefix(taken);
      results_.insert_or_assign(result.page, std::move(result));
    }
    worker.received.erase(0, worker.received.size() - pending.size());
  }
}

void CPublishWorkers::Reap(Worker& worker) {
  // Closed first: a worker still writing a page then ends instead of waiting for a reader.
  if (worker.pipe >= 0) close(worker.pipe);
  worker.pipe = -1;
  if (worker.pid <= 0) return;
  int status = 0;
  while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  worker.status = status;
  // The system may give a pid that was waited for to another process, so it must not be used
  // again.
  worker.pid = -1;
}

std::string CPublishWorkers::HowAWorkerEnded() const {
  for (const Worker& worker : workers_) {
    // A status of 0 reads as a normal exit and is passed over, so the first worker that ended
    // badly is the one described.
    if (WIFSIGNALED(worker.status))
      return "with signal " + std::to_string(WTERMSIG(worker.status)) + " (" + strsignal(WTERMSIG(worker.status)) + ")";
    if (WIFEXITED(worker.status) && WEXITSTATUS(worker.status) != 0) {
      return "with exit status " + std::to_string(WEXITSTATUS(worker.status));
    }
  }
  return "unexpectedly";
}
