#pragma once
// How many processes publish at once when nothing says otherwise.

// The processor cores this process may run on; at least 1.
int AvailableCores();
