#include "host/publish/JobCount.h"

#include <sched.h>

#include <thread>

int AvailableCores() {
  // The cores this process is allowed (a container, taskset), not only those the machine has.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0) return count;
  }
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? static_cast<int>(count) : 1;
}
