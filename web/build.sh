#!/usr/bin/env bash
# Builds the web edition into one static folder (default build-web/site):
# the game's core compiled to WebAssembly with the page's device, the
# bundled passages and screen files packed into one data file, the page,
# and the font with its licence. Usage: web/build.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web/site}
obj=$root/build-web/obj
# A folder this script built before is emptied first, so that no file of an
# older build (and of the service worker's list) is left behind.
[ -f "$out/kestomar-core.js" ] && find "$out" -mindepth 1 -delete
mkdir -p "$out" "$obj"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# --- GNU FriBidi, the layout of reading order, from Debian's source package
# (built once, in build-web/fribidi)
fribidi=$("$root/web/build-fribidi.sh" "$root/build-web/fribidi")

# --- the core and the device, one object per source, rebuilt when newer
sources=()
for dir in console passages game screens shell; do
  for f in "$root/$dir"/*.cpp; do
    # the terminal's entry stays out (the page has its own, web_main.cpp),
    # and so do the C library's files (the page's are in memory, page_files.cpp)
    [ "$f" = "$root/shell/main.cpp" ] && continue
    [ "$f" = "$root/passages/system_files.cpp" ] && continue
    sources+=("$f")
  done
done
sources+=("$root/tools/bidi_text.cpp" "$root/tools/file_recognition.cpp" "$root/web/web_device.cpp" "$root/web/web_main.cpp" "$root/web/page_files.cpp")
# the workshop: the passage checked and drawn as it is typed
sources+=("$root/tools/source_check.cpp" "$root/tools/plain_text.cpp" "$root/web/workshop_entry.cpp")
# Small before fast: the game waits for keys, and a pupil's phone fetches
# every byte before the first frame. Link-time optimisation lets the
# linker drop and fold across the objects.
flags=(-std=c++20 -Oz -flto -fexceptions -Wall -Wextra -Wpedantic -I"$root" -isystem "$fribidi/lib")
# Objects compiled with other flags are compiled again.
if [ "$(cat "$obj/flags" 2>/dev/null)" != "${flags[*]}" ]; then
  find "$obj" -maxdepth 1 -name '*.o' -delete
  printf '%s' "${flags[*]}" >"$obj/flags"
fi
objects=()
pids=()
for f in "${sources[@]}"; do
  o=$obj/$(realpath --relative-to="$root" "$f" | tr / _).o
  objects+=("$o")
  # A header change rebuilds everything: the core is small.
  newest_header=$(find "$root/console" "$root/passages" "$root/game" "$root/screens" "$root/shell" \
    "$root/tools" "$root/web" -name '*.h' -newer "$o" -print -quit 2>/dev/null || true)
  if [ ! -f "$o" ] || [ "$f" -nt "$o" ] || [ -n "$newest_header" ]; then
    em++ "${flags[@]}" -c "$f" -o "$o" &
    pids+=($!)
    if [ ${#pids[@]} -ge "${WEB_JOBS:-4}" ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
  fi
done
for p in "${pids[@]}"; do wait "$p"; done

# --- the bundled data: passages and screen files as the game reads them,
# in one bundle (passages/memory_files.h) at the paths of its working folder
data=$obj/kestomar.data
/usr/bin/python3 - "$root/data" "$data" <<'PY'
import os, sys
source, target = sys.argv[1:]
names = sorted(n for n in os.listdir(source) if n.startswith("scr"))
names += sorted("TEXT/" + n for n in os.listdir(os.path.join(source, "TEXT")))
with open(target, "wb") as out:
    out.write(b"kestomar files\n")
    for name in names:
        data = open(os.path.join(source, name), "rb").read()
        out.write(b"%d %s\n" % (len(data), name.encode()))
        out.write(data)
PY

# The game's blocking waits (a key, a pause) await the page's promises:
# every function that may be on the stack during such a wait is rewritten
# to save and restore itself, which costs code. Asyncify finds them itself;
# it is told which cannot be: the C++ library (no wait runs inside any of
# its calls, the game's hooks and sorts included), GNU FriBidi, and the
# workshop's and the file picker's entries with all they call.
no_waits='"std::*","fribidi*","kestomar::authoring::*","kestomar::web::JsonWriter*",'
no_waits+='"kestomar::MemoryFiles*","kestomar::TextFile*","kestomarAdd*","kestomarRead*",'
no_waits+='"kestomarWorkshop*","kestomarConvert*","kestomarOpenFile","kestomarFileReport","kestomarGlyph","kestomarShowText","kestomarReadingOrder"'
# Two modules of the same objects: the workshop's, whole, and the game
# page's, without the workshop's checks, lay-out and plain characters
# (what a player never calls), so that a player fetches less before the
# first frame. Each has its glue, its WebAssembly and its data file (the
# same bundle under each module's name, which the page fetches and hands
# over). Neither has a file system: the page hands the core its files as
# bytes (page_files.cpp), and the glue has none of the C library's file
# calls to carry.
link() {
  local name=$1 exports=$2
  shift 2
  em++ -Oz -flto -fexceptions "$@" "$fribidi/lib/.libs/libfribidi.a" -o "$out/$name.js" \
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_REMOVE=[$no_waits]" \
    -sMODULARIZE=1 -sEXPORT_NAME=createKestomar --extern-post-js "$root/web/start_core.js" \
    -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0 -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc \
    "-sEXPORTED_FUNCTIONS=$exports,_malloc,_free" \
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,HEAPU8 -sFILESYSTEM=0
  cp "$data" "$out/$name.data"
}
game_exports=_kestomarRun,_kestomarAddBundle,_kestomarAddFile,_kestomarReadFile,_kestomarReadBytes,_kestomarGlyph,_kestomarConvertText,_kestomarConvertedText,_kestomarOpenFile,_kestomarFileReport,_kestomarShowText,_kestomarReadingOrder
game_objects=()
for o in "${objects[@]}"; do
  case $o in
  */tools_source_check.cpp.o | */tools_plain_text.cpp.o | */web_workshop_entry.cpp.o) ;;
  *) game_objects+=("$o") ;;
  esac
done
link kestomar-core "$game_exports,_kestomarWorkshopCheck,_kestomarWorkshopCells,_kestomarWorkshopPlain" "${objects[@]}" &
link kestomar-game "$game_exports" "${game_objects[@]}"
wait $!
if [ ! -f "$root/web/node_modules/terser/package.json" ]; then
  (cd "$root/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
fi
node "$root/web/minify_glue.mjs" "$out/kestomar-core.js" "$out/kestomar-game.js"

# --- the page, the font and its licence; fflate (zip files for the
# workshop's sets of passages), pinned in web/package-lock.json, copied as
# it is from web/node_modules (the site has no bundler)
cp -r "$root"/web/site/. "$out/"
# The start screen says the game is loading before any script has run, and
# so before the page knows its language: in both, from the page's messages
# (the entry is one line there).
/usr/bin/python3 - "$out/index.html" "$out/game/messages.js" <<'PY'
import html, re, sys
page, table = sys.argv[1:]
entry = re.search(r"^\s*'players\.loading': \{ he: '([^']*)', en: '([^']*)' \},$", open(table, encoding="utf-8").read(), re.M)
if not entry:
    sys.exit("build.sh: messages.js has no one-line players.loading entry")
he, en = (html.escape(t) for t in entry.groups())
shown = '<span lang="he" dir="rtl">%s</span> <span lang="en" dir="ltr">%s</span>' % (he, en)
text = open(page, encoding="utf-8").read().replace("<!-- @LOADING@ -->", shown)
open(page, "w", encoding="utf-8").write(text)
PY
if [ ! -f "$root/web/node_modules/fflate/esm/browser.js" ]; then
  (cd "$root/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
fi
cp "$root/web/node_modules/fflate/esm/browser.js" "$out/shared/fflate.js"
cp "$root/web/node_modules/fflate/LICENSE" "$out/FFLATE-LICENCE.txt"
# the values the page shares with the core, read from its headers
/usr/bin/python3 "$root/web/constants.py" "$out/shared/constants.js"
/usr/bin/python3 "$root/web/subset_font.py" "$out/kestomar.woff2"
# the icons: the app's, for the manifest, and the page's
/usr/bin/python3 "$root/web/make_icons.py" "$out"
cp /usr/share/doc/fonts-freefont-ttf/copyright "$out/FONT-LICENCE.txt"

# --- the authors' guides and the teachers' guides as pages of the site (the
# workshop links to them), with the example files they show, offered for
# download
/usr/bin/python3 "$root/web/guide_page.py" he "$root/docs/authoring.he.md" "$out/guide.he.html"
/usr/bin/python3 "$root/web/guide_page.py" en "$root/docs/authoring.md" "$out/guide.en.html"
/usr/bin/python3 "$root/web/guide_page.py" he "$root/docs/teaching.he.md" "$out/teaching.he.html"
/usr/bin/python3 "$root/web/guide_page.py" en "$root/docs/teaching.md" "$out/teaching.en.html"
mkdir -p "$out/examples" && cp -r "$root/docs/examples/." "$out/examples/"

# --- the stage both pages show the game on, written once (web/stage/)
/usr/bin/python3 "$root/web/stage.py" "$out" index.html workshop.html

# --- each page's head asks at once for every file its first frame needs
/usr/bin/python3 "$root/web/preloads.py" "$out" index.html workshop.html

# --- the offline cache: every file of the site, and a version of their contents
# files.json names them for the page that packs the site for a learning
# platform (it is itself listed, the worker is not).
(cd "$out" && { find . -type f ! -name sw.js ! -name files.json -printf '%P\n'; echo files.json; } | sort |
  python3 -c 'import json, sys; print(json.dumps([l.strip() for l in sys.stdin if l.strip()]))' >files.json)
list=$(cd "$out" && find . -type f ! -name sw.js -printf '%P\n' | sort)
version=$(cd "$out" && echo "$list" | xargs sha256sum | sha256sum | cut -c1-16)
quoted=$( (echo "./"; echo "$list") | sed "s/.*/'&'/" | paste -sd, -)
sed -i "s|@VERSION@|kestomar-$version|; s|@FILES@|$quoted|" "$out/sw.js"
# --- compressed copies beside each file, for hosts that send them as they are
/usr/bin/python3 - "$out" <<'PY'
import brotli, gzip, os, sys
out = sys.argv[1]
for folder, _, names in sorted(os.walk(out)):
  for name in sorted(names):
    path = os.path.join(folder, name)
    if name.endswith(('.gz', '.br')):
        continue
    data = open(path, 'rb').read()
    with open(path + '.gz', 'wb') as f:
        f.write(gzip.compress(data, compresslevel=9, mtime=0))
    with open(path + '.br', 'wb') as f:
        f.write(brotli.compress(data, quality=11))
PY
echo "web edition built in $out"
