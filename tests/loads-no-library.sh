#!/bin/sh
# Checks that a program loads no shared library whose name holds the given text, by the list
# ldd gives of every library the loader would load for it, directly or not.
# Usage: loads-no-library.sh PROGRAM NAME
set -eu
program=$1
name=$2
libraries=$(ldd "$program") || {
  echo "ldd cannot list the libraries of $program" >&2
  exit 1
}
# A list without the C library would prove nothing.
if ! printf '%s\n' "$libraries" | grep -q 'libc\.so'; then
  echo "ldd lists no C library for $program:" >&2
  printf '%s\n' "$libraries" >&2
  exit 1
fi
if printf '%s\n' "$libraries" | grep -F "$name"; then
  echo "$program loads the library above, named $name" >&2
  exit 1
fi
echo "$program loads no library named $name"
