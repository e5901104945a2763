#include "platform/ProcessNumber.h"

#include <unistd.h>

int CurrentProcessNumber() { return static_cast<int>(getpid()); }
