#pragma once
// The number the system gives the running process: what a process forked from another (as
// zvhost's publishing processes are) tells apart from what that one made before the fork.

int CurrentProcessNumber();
