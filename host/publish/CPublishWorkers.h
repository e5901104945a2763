#pragma once
// Pages published by several processes at once. Each process is forked from this one, so it
// starts with what this one has loaded and read (the plug-ins, and what they read of the site
// beforehand), and drives objects of its own one call at a time, as the interface requires;
// the processes take the next page to publish from a counter they share, and send each page's
// result back through a pipe. Results are handed out in page order, whatever order they come
// in.
//
// Fork only from a process with a single thread (see IsSingleThreaded): one that runs a
// graphical interface publishes with one process.

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/publish/PageResult.h"

class CPublishWorkers {
 public:
  // Publishes one page in a worker process.
  using PageWork = std::function<PageResult(int page)>;
  // Whether the run was asked to stop, as by a signal that woke the wait for the workers.
  using StopCheck = std::function<bool()>;

  // Starts `processes` workers that publish the pages 0 to pages - 1 between them. Each takes
  // the default action of every signal, whatever this process handles, so an interruption of
  // the whole process group ends them at once. Throws CHostError when no process can be started.
  CPublishWorkers(int processes, int pages, PageWork work, StopCheck stopRequested = {});
  // Whether this process runs one thread only, and so may be forked into workers: a thread
  // would not be there in them, holding what it held.
  static bool IsSingleThreaded();
  // Stops the workers still running and waits for them.
  ~CPublishWorkers();
  CPublishWorkers(const CPublishWorkers&) = delete;
  CPublishWorkers& operator=(const CPublishWorkers&) = delete;

  // The result of the page, once it has come; pages are asked for in order. Throws
  // CHostError when the process publishing it ended without sending it, and CPublishStopped
  // when the run was asked to stop meanwhile.
  PageResult ResultOf(int page);
  // Waits for every worker to end, once every page has been asked for.
  void Finish();

 private:
  struct SharedCounter;
  struct Worker {
    pid_t pid = -1;
    int pipe = -1;
    std::string received;
    int status = 0;
  };

  void Start(const PageWork& work);
  // Kills and waits for the workers, and gives back the shared counter.
  void Stop();
  [[noreturn]] void RunWorker(int pipe, const PageWork& work);
  // Waits for what the workers send next and keeps the results it completes.
  void Receive();
  // Closes the worker's pipe and waits for it to end.
  void Reap(Worker& worker);
  std::string HowAWorkerEnded() const;

  int processes_;
  int pages_;
  StopCheck stopRequested_;
  SharedCounter* counter_ = nullptr;
  std::vector<Worker> workers_;
  std::map<int, PageResult> results_;
};
