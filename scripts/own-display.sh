#!/usr/bin/env bash
# Runs one window test on a virtual display of its own, so window tests can run side by
# side without sharing keyboard focus. Xvfb picks a free display number itself.
set -u
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 1 200); do
  # A whole line: the number may be seen before its line end is written.
  [ "$(wc -l <"$dir/display")" -ge 1 ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
read -r number <"$dir/display" || { echo "Xvfb gave no display" >&2; exit 1; }
DISPLAY=:$number "$@"
