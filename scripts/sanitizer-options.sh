# Sourced before tests run in the sanitizer build. A sanitizer report ends the process with
# an exit code of its own, which no program of ours uses, so that a test expecting a failure
# exit of zvhost cannot pass on a report; leaks count as reports.
export ASAN_OPTIONS="detect_leaks=1:exitcode=86${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:exitcode=86${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
