#!/bin/sh
# The updater waits for the running panel to exit, replaces its executable
# with the new image and starts the new one from the panel's folder.
set -eu
updater=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$updater" "$dir/zcu_updater_new"

# The "running panel" is a copy of sleep under the panel's name.
cp /bin/sleep "$dir/zcu_gui"
"$dir/zcu_gui" 1 &
panel=$!
printf '#!/bin/sh\necho new > "$(pwd)/ran"\n' > "$dir/zcu_gui_tmp"
(cd "$dir" && ./zcu_updater_new)
if kill -0 $panel 2>/dev/null; then echo "replaced while the panel was running"; exit 1; fi
[ "$(cat "$dir/ran")" = new ] || { echo "the new image did not run"; exit 1; }
[ ! -e "$dir/zcu_gui_tmp" ] || { echo "the image was not moved into place"; exit 1; }

# Without an image nothing is replaced.
if (cd "$dir" && ./zcu_updater_new) 2>/dev/null; then echo "ran without an image"; exit 1; fi
grep -q 'echo new' "$dir/zcu_gui" || { echo "zcu_gui was touched"; exit 1; }
echo "updater ok"
