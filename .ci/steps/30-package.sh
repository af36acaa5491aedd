#!/usr/bin/env bash
# Builds the Debian package from the release build, installs it with apt the way a user would,
# starts the installed program on its own Xvfb display and checks that its window appears, then
# removes the package again. The screenshot and the package's control data are left in
# build/release/ci-artifacts.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/setup dpkg-dev

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Another apt run on the same machine (tools/setup elsewhere) must not fail this one.
apt_get() {
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"
}

build=build/release
artifacts="$build/ci-artifacts"

cmake --preset release
cmake --build "$build"

rm -f "$build"/morrowmark_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/morrowmark_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one morrowmark .deb in $build, found: ${debs[*]}" >&2
    exit 1
fi
deb="$PWD/${debs[0]}"

mkdir -p "$artifacts"
dpkg-deb --info "$deb" | tee "$artifacts/package-info.txt"
dpkg-deb --contents "$deb" > "$artifacts/package-contents.txt"

# dpkg-shlibdeps must have found the Qt libraries, and the fonts the program asks for by name
# must come along.
depends=$(dpkg-deb --field "$deb" Depends)
depends_names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libstdc++6 \
    fonts-dejavu-core fonts-liberation; do
    if ! grep -qxF "$needed" <<<"$depends_names"; then
        echo "Depends lacks $needed: $depends" >&2
        exit 1
    fi
done

app_pid="" xvfb_pid="" installed=""
cleanup() {
    local status=$?
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || wait "$xvfb_pid" 2>/dev/null || true
    [ -z "$installed" ] || apt_get remove -y -qq morrowmark || status=1
    rm -f "${display_file:-}"
    exit "$status"
}
trap cleanup EXIT

installed=1
if ! apt_get install -y -qq --no-install-recommends "$deb"; then
    # A fresh machine may not have package lists yet to resolve the dependencies from.
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "$deb"
fi
dpkg-query -W -f='${Status} ${Version}\n' morrowmark | grep -q "install ok installed 2.0.5"
[ -x /usr/bin/morrowmark ]

# Xvfb picks a free display itself and writes its number back, so runs side by side on one
# machine cannot take each other's display.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
DISPLAY=":$(head -n1 "$display_file")"
export DISPLAY

# .ci/run asks Qt for the offscreen platform; this check needs a real X window.
QT_QPA_PLATFORM=xcb /usr/bin/morrowmark >"$artifacts/morrowmark.log" 2>&1 &
app_pid=$!

# The first window is the splash, which has no title: find it by its WM_CLASS instance name,
# which Qt takes from the program's file name.
if ! windows=$(timeout 60 xdotool search --sync --onlyvisible --classname '^morrowmark$') \
    || [ -z "$windows" ]; then
    echo "no morrowmark window appeared on $DISPLAY" >&2
    cat "$artifacts/morrowmark.log" >&2
    exit 1
fi
window=${windows%%$'\n'*}
window_pid=$(xdotool getwindowpid "$window")
if [ "$window_pid" != "$app_pid" ]; then
    echo "window $window belongs to pid $window_pid, not to the started program ($app_pid)" >&2
    exit 1
fi
xdotool getwindowgeometry "$window" | tee "$artifacts/window-info.txt"

# Mapped is not yet painted: take the screenshot again until it is more than one flat colour.
shot="$artifacts/installed-package.png"
for _ in $(seq 50); do
    import -window root "$shot"
    [ "$(identify -format '%k' "$shot")" -gt 1 ] && break
    sleep 0.2
done
if [ "$(identify -format '%k' "$shot")" -le 1 ]; then
    echo "the screen stayed blank; see $shot" >&2
    exit 1
fi
kill -0 "$app_pid" 2>/dev/null || { echo "morrowmark exited after showing its window" >&2; exit 1; }
echo "installed morrowmark showed its window; screenshot in $shot"
