// A loadable library without the plug-in entry points.

extern "C" __attribute__((visibility("default"))) int NotAnEntryPoint() { return 0; }
