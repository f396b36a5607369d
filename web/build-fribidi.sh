#!/usr/bin/env bash
# Builds GNU FriBidi for the web edition: the source of Debian's own
# package, of the version the authoring tool links, compiled with
# emscripten into a static library. Everything lives in the build folder
# given (default build-web/fribidi); nothing is written to the repository
# or to the system's package set-up. Once libfribidi.a is built, it does
# nothing. Prints the folder of the built source tree (headers in lib/,
# the library in lib/.libs/).
#
# Usage: web/build-fribidi.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-web/fribidi}")
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

fail() {
  echo "web/build-fribidi.sh: $*" >&2
  exit 1
}

# The source version of the FriBidi the native tool links.
version=$(dpkg-query -W -f='${source:Version}' libfribidi-dev 2>/dev/null) ||
  fail "libfribidi-dev is not installed (scripts/install-packages.sh installs it)"
upstream=${version#*:}
upstream=${upstream%-*}
tree=$dir/fribidi-$upstream
library=$tree/lib/.libs/libfribidi.a
if [ -f "$library" ]; then
  echo "$tree"
  exit 0
fi
mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"

# A deb-src entry for each of the machine's own deb entries: the same
# archives, suites and keyrings, read from the system's sources.
system=/etc/apt/sources.list.d/debian.sources
[ -r "$system" ] || fail "cannot read $system, where the archive of Debian's source packages is named"
awk '
  function flush() {
    if (deb && uris != "" && suites != "") {
      print "Types: deb-src"; print "URIs: " uris; print "Suites: " suites
      print "Components: main"
      if (signed != "") print "Signed-By: " signed
      print ""
    }
    deb = 0; uris = ""; suites = ""; signed = ""
  }
  /^[ \t]*$/ { flush(); next }
  /^#/ { next }
  /^Types:/ { deb = ($0 ~ /[ \t]deb([ \t]|$)/) }
  /^URIs:/ { uris = $0; sub(/^URIs:[ \t]*/, "", uris) }
  /^Suites:/ { suites = $0; sub(/^Suites:[ \t]*/, "", suites) }
  /^Signed-By:/ { signed = $0; sub(/^Signed-By:[ \t]*/, "", signed) }
  END { flush() }
' "$system" >"$dir/src.sources"
[ -s "$dir/src.sources" ] || fail "$system names no deb archive to take the source package from"

# The lists and caches of these sources are the build folder's own.
apt_options=(-o "Dir::Etc::sourcelist=$dir/src.sources" -o Dir::Etc::sourceparts=/nonexistent
  -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o APT::Get::List-Cleanup=0)
apt-get -q update "${apt_options[@]}" >"$dir/apt-update.log" 2>&1 ||
  fail "apt-get update of Debian's source lists failed (no network to the archive?): see $dir/apt-update.log"
(cd "$dir" && apt-get -q source --download-only "${apt_options[@]}" "fribidi=$version") \
  >"$dir/apt-source.log" 2>&1 ||
  fail "apt-get source fribidi=$version failed: see $dir/apt-source.log"

tarball=$(find "$dir" -maxdepth 1 -name "fribidi_$upstream.orig.tar.*" -print -quit)
[ -n "$tarball" ] || fail "no fribidi_$upstream.orig.tar.* among the downloaded files in $dir"
rm -rf "$tree"
tar -xf "$tarball" -C "$dir"
[ -d "$tree" ] || fail "$tarball does not unpack to $tree"
# --host: the source's config.sub does not know wasm32; any 32-bit host
# gives the same portable C.
(cd "$tree" &&
  emconfigure ./configure --host=i686-linux --disable-shared --enable-static --disable-docs &&
  emmake make -C lib) >"$dir/build.log" 2>&1 ||
  fail "building FriBidi with emscripten failed: see $dir/build.log"
[ -f "$library" ] || fail "the build made no $library: see $dir/build.log"
echo "$tree"
