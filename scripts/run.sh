#!/usr/bin/env bash
# Installs what is missing, builds and starts Tavrenix. Without a display it runs
# the program on a virtual display, saves a screenshot and exits after a few seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# Only the program: the tests and benchmarks of the folder are built by the test command.
"$root/scripts/build.sh" build -- tavrenix tvx_data

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/tavrenix"
fi

shot="$root/build/screenshot.png"
echo "No display found: running Tavrenix on a virtual display (Xvfb) for a few seconds."
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  '$root/build/tavrenix' & pid=\$!
  sleep 4
  import -window root '$shot'
  convert '$shot' -trim +repage '$shot'
  kill \$pid; wait \$pid 2>/dev/null || true"
echo "Screenshot saved: $shot"
