#!/usr/bin/env bash
# zvhost publish against an output folder that another file system is mounted inside: it stops
# with one line naming the mount point, and the output and the mounted files stay as they were.
# The mounts are made in a mount namespace of the test's own (unshare), which vanishes with it;
# where the system allows none, the test is skipped (exit 77).
#   tests/host/mount-points.sh ZVHOST
set -euo pipefail

zvhost=$1

if [[ ${ZV_IN_MOUNT_NAMESPACE:-} != 1 ]]; then
  for options in -m -rm; do
    if unshare "$options" true 2> /dev/null; then
      ZV_IN_MOUNT_NAMESPACE=1 exec unshare "$options" "$0" "$@"
    fi
  done
  echo "skipped: this system gives no mount namespace of a test's own (unshare -m or -rm)"
  exit 77
fi

scratch=$(mktemp -d)
trap 'umount -R "$scratch"/out/* "$scratch"/.out.* 2> /dev/null || true; rm -rf "$scratch"' EXIT
failures=0
out=$scratch/out

printf '<site/>' > "$scratch/site.xml"
printf '{"siteStructure": "site.xml", "pages": [{"file": "index.html", "title": "T"}]}' > "$scratch/site.json"
publish() {
  status=0
  "$zvhost" publish -q "$scratch/site.json" "$out" 2> "$scratch/err" || status=$?
  message=$(cat "$scratch/err")
}
fail() {
  echo "FAILED: $1" >&2
  failures=$((failures + 1))
}

publish
[[ $status == 0 ]] || { echo "the first publish failed: $message" >&2; exit 1; }
printf 'the site before' > "$out/index.html"
mkdir -p "$scratch/elsewhere"
printf 'kept' > "$scratch/elsewhere/file"

# Each case mounts something inside the output folder; the mount point is its second word.
cases=(
  "a-file-system-in-a-folder $out/data mount -t tmpfs tmpfs $out/data"
  "a-file-system-deep-inside $out/a/b/c mount -t tmpfs tmpfs $out/a/b/c"
  "a-folder-of-the-same-file-system $out/bound mount --bind $scratch/elsewhere $out/bound"
)
for entry in "${cases[@]}"; do
  read -r what mount_point mount_command <<< "$entry"
  mkdir -p "$mount_point"
  $mount_command
  [[ -f $mount_point/file ]] || printf 'kept' > "$mount_point/file"

  publish
  wanted="zvhost: cannot replace $out: a file system is mounted inside it, at $mount_point; unmount it, or give another folder"
  [[ $status == 1 && $message == "$wanted" ]] || fail "$what: exit $status, standard error: $message"
  [[ $(cat "$mount_point/file" 2> /dev/null) == kept ]] || fail "$what: the mounted file is gone"
  [[ $(cat "$out/index.html" 2> /dev/null) == "the site before" ]] || fail "$what: the output was replaced"
  umount "$mount_point"
  rmdir "$mount_point" 2> /dev/null || true
  echo "ok: $what"
done

# A folder that a killed run left beside the output is tidied away, but not what is mounted
# inside it.
left=$scratch/.out.building-2147483646
mkdir -p "$left/data"
mount -t tmpfs tmpfs "$left/data"
printf 'kept' > "$left/data/file"
publish
[[ $status == 0 ]] || fail "tidying a killed run's folder: exit $status, standard error: $message"
[[ $(cat "$left/data/file" 2> /dev/null) == kept ]] || fail "tidying a killed run's folder: the mounted file is gone"
umount "$left/data"
echo "ok: a killed run's folder with a file system mounted inside"

exit $((failures > 0))
