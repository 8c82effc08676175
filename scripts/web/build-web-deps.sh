#!/usr/bin/env bash
# Builds every library the game links, static for wasm, from Debian's own source packages, into
# CACHE_DIR/prefix (default build/web/deps). Each library leaves a stamp of its source version and
# recipe, so a second run only checks them. Needs scripts/web/install-web-deps.sh first.
#   usage: scripts/web/build-web-deps.sh [CACHE_DIR]
# VT_WEB_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=$(realpath -m "${1:-$root/build/web/deps}")
prefix=$cache/prefix
srcdir=$cache/src
workdir=$cache/build
logdir=$cache/logs
stampdir=$prefix/stamps
jobs=${VT_WEB_JOBS:-$(nproc)}
mkdir -p "$prefix" "$srcdir" "$workdir" "$logdir" "$stampdir"

command -v emcmake >/dev/null || { echo "emscripten missing: run scripts/web/install-web-deps.sh" >&2; exit 1; }
emcc_version=$(emcc -dumpversion)
# No threads: the game runs its background work inline on the web, and a lib built with -pthread
# would force shared memory on the whole page.
opt_flags="-O2 -DNDEBUG"
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
cmake_common=(
  -G Ninja -Wno-dev
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=$opt_flags" "-DCMAKE_CXX_FLAGS_RELEASE=$opt_flags"
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
)

# Versions that could not be fetched (a mirror without that suite's sources); not tried again.
unreachable=$srcdir/unreachable.txt
touch "$unreachable"

# Debian's source versions of package $1, newest first.
source_versions() {
  local v sorted=() i
  while read -r v; do
    [[ -z "$v" ]] && continue
    for ((i = 0; i < ${#sorted[@]}; i++)); do
      dpkg --compare-versions "$v" gt "${sorted[i]}" && break
    done
    sorted=("${sorted[@]:0:i}" "$v" "${sorted[@]:i}")
  done < <(apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -u)
  printf '%s\n' "${sorted[@]}"
}

# Unpacks Debian's source of package $1 (with Debian's patches) into $srcdir/$1/tree and prints
# its version. Tries the newest version first and falls back to older ones of the same release.
fetch_source() {
  local pkg=$1 dir=$srcdir/$1 v
  while read -r v; do
    grep -qxF "$pkg=$v" "$unreachable" && continue
    if [[ -f $dir/version && $(<"$dir/version") == "$v" ]]; then echo "$v"; return; fi
    rm -rf "$dir" && mkdir -p "$dir/get"
    if (cd "$dir/get" && apt-get source -qq "$pkg=$v" >"$dir/fetch.log" 2>&1); then
      mv "$(find "$dir/get" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$dir/tree" || return 1
      rm -rf "$dir/get"
      echo "$v" >"$dir/version"
      echo "$v"
      return
    fi
    echo "$pkg=$v" >>"$unreachable"
  done < <(source_versions "$pkg")
  echo "no fetchable source for $pkg (is the deb-src entry there? run install-web-deps.sh)" >&2
  return 1
}

# A configure's checks cost a second each under emscripten (SDL2 has 160 of them): their results
# for one source version and emscripten are kept in scripts/web/seeds/ and loaded first, so the
# checks are skipped. A configure that ran without a matching seed leaves a fresh one in
# $cache/seeds/ to be copied there.
seeds=$root/scripts/web/seeds
seed_line() { echo "# $pkg $version emcc $emcc_version"; }
write_seed() { # build-dir
  local results
  # check_type_size (HAVE_X beside X) keeps more than the cache holds: those checks are left out.
  results=$(awk -F'[:=]' '$2 == "INTERNAL" { value[$1] = substr($0, length($1) + 11); order[++n] = $1 }
    END { for (i = 1; i <= n; i++) { k = order[i]
      if (k !~ /^(HAVE_[A-Za-z0-9_]+|LIBC_[A-Z_]+|STDC_HEADERS)$/ || (substr(k, 6) in value)) continue
      printf "set(%s \"%s\" CACHE INTERNAL \"\")\n", k, value[k] } }' "$1/CMakeCache.txt")
  [[ -z "$results" ]] && return
  mkdir -p "$cache/seeds"
  printf '%s\n' "$(seed_line)" "# Check results of its wasm configure, recorded by scripts/web/build-web-deps.sh." \
    "$results" >"$cache/seeds/$pkg.cmake"
}

cmake_build() { # name source-dir cmake-args...   ($pkg and $version name the source)
  local name=$1 src=$2 seed=$seeds/$pkg.cmake seeded=(); shift 2
  [[ -f $seed && $(head -n 1 "$seed") == "$(seed_line)" ]] && seeded=(-C "$seed")
  rm -rf "${workdir:?}/$name" "$cache/seeds/$pkg.cmake"
  emcmake cmake "${seeded[@]}" -S "$src" -B "$workdir/$name" "${cmake_common[@]}" "$@"
  [[ ${#seeded[@]} -eq 0 ]] && write_seed "$workdir/$name"
  cmake --build "$workdir/$name" -j "$jobs"
  cmake --install "$workdir/$name"
}

# --- one recipe per library; $src is its unpacked Debian source ---

recipe_zlib() { # its CMake wants win32/zlib1.rc, which the Debian source drops
  rm -rf "$workdir/zlib" && mkdir -p "$workdir/zlib" && cd "$workdir/zlib"
  CFLAGS="$opt_flags" emconfigure "$src/configure" --static --prefix="$prefix" --libdir="$prefix/lib"
  emmake make -j "$jobs" libz.a
  emmake make install
}
recipe_libpng() {
  cmake_build libpng "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF -DZLIB_ROOT="$prefix"
}
recipe_freetype() { # without HarfBuzz: HarfBuzz is built on it
  cmake_build freetype "$src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
}
recipe_harfbuzz() {
  cmake_build harfbuzz "$src" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
}
recipe_libogg() { cmake_build libogg "$src" -DINSTALL_DOCS=OFF; }
recipe_libvorbis() { cmake_build libvorbis "$src"; }
recipe_libsdl2() {
  cmake_build sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}
recipe_libsdl2-ttf() {
  cmake_build sdl2_ttf "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}
recipe_libsdl2-image() { # PNG through libpng, as Debian builds it; the game loads and saves only PNG
  local formats=(AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV) f off=()
  for f in "${formats[@]}"; do off+=("-DSDL2IMAGE_$f=OFF"); done
  cmake_build sdl2_image "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF "${off[@]}" -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF
}
recipe_libsdl2-mixer() { # WAV and Ogg Vorbis (libvorbisfile, as Debian builds it) are what the game plays
  cmake_build sdl2_mixer "$src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON
}
recipe_sqlite3() { # the Debian source has no amalgamation: a host configure makes sqlite3.c
  rm -rf "$workdir/sqlite3" && mkdir -p "$workdir/sqlite3" && cd "$workdir/sqlite3"
  "$src/configure" --disable-tcl >/dev/null
  make -j "$jobs" sqlite3.c sqlite3.h
  # Debian's behaviour options; no loadable extensions (no dlopen) and none of its extra modules.
  local defs=(
    -DSQLITE_SECURE_DELETE -DSQLITE_OMIT_LOOKASIDE=1 -DSQLITE_ALLOW_ROWID_IN_VIEW
    -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_THREADSAFE=1 -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_MAX_VARIABLE_NUMBER=250000 -DSQLITE_OMIT_LOAD_EXTENSION
  )
  emcc $opt_flags "${defs[@]}" -c sqlite3.c -o sqlite3.o
  rm -f libsqlite3.a && emar rcs libsqlite3.a sqlite3.o
  install -Dm644 libsqlite3.a "$prefix/lib/libsqlite3.a"
  install -Dm644 sqlite3.h "$prefix/include/sqlite3.h"
  install -Dm644 "$src/src/sqlite3ext.h" "$prefix/include/sqlite3ext.h"
  local v; v=$(<"$src/VERSION")
  mkdir -p "$prefix/lib/pkgconfig"
  printf '%s\n' "prefix=$prefix" 'libdir=${prefix}/lib' 'includedir=${prefix}/include' '' \
    'Name: SQLite' 'Description: SQL database engine' "Version: $v" \
    'Libs: -L${libdir} -lsqlite3' 'Cflags: -I${includedir}' >"$prefix/lib/pkgconfig/sqlite3.pc"
}
recipe_box2d() {
  cmake_build box2d "$src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
recipe_fmtlib() { # built, not header-only: forty files of the game include it
  cmake_build fmt "$src" -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON
}

# Header-only libraries: Debian's -dev packages' headers, copied so the prefix holds no native path.
header_packages=(libglm-dev libspdlog-dev libtomlplusplus-dev libtweeny-dev libcli11-dev)
header_dirs=(glm spdlog toml++ tweeny CLI)
copy_headers() {
  local d
  for d in "${header_dirs[@]}"; do
    rm -rf "${prefix:?}/include/$d"
    cp -r "/usr/include/$d" "$prefix/include/$d"
  done
}

# Dependencies, for the stamps: a library is built again when one it was built on was.
declare -A deps=(
  [libpng1.6]="zlib" [freetype]="zlib" [harfbuzz]="freetype" [libvorbis]="libogg"
  [libsdl2-ttf]="libsdl2 freetype harfbuzz" [libsdl2-image]="libsdl2 libpng1.6"
  [libsdl2-mixer]="libsdl2 libvorbis"
)
recipe_of() { case $1 in libpng1.6) echo recipe_libpng ;; *) echo "recipe_$1" ;; esac; }

# Internal: `build-web-deps.sh CACHE_DIR --recipe PKG` runs one recipe on the unpacked source.
if [[ "${2:-}" == "--recipe" ]]; then
  pkg=$3 version=$(<"$srcdir/$3/version") src=$srcdir/$3/tree
  set -x
  "$(recipe_of "$pkg")"
  exit 0
fi

# Builds package $1 unless its stamp matches; the stamp names its source version, the recipe
# (the function's text and the shared flags), the emscripten version and the stamps of its deps.
build_one() {
  local pkg=$1 recipe version d want stamp=$stampdir/$1
  recipe=$(recipe_of "$pkg")
  version=$(fetch_source "$pkg") || return 1
  want="$pkg $version"$'\n'"emcc $emcc_version"$'\n'"recipe $({ declare -f "$recipe" cmake_build; echo "$opt_flags ${cmake_common[*]}"; cat "$seeds/$pkg.cmake" 2>/dev/null; } | sha1sum | cut -c1-12)"
  for d in ${deps[$pkg]:-}; do want+=$'\n'"dep $d $(sha1sum <"$stampdir/$d" | cut -c1-12)"; done
  if [[ -f $stamp && $(<"$stamp") == "$want" ]]; then echo "  $pkg $version: cached"; return; fi
  local t0=$SECONDS
  rm -f "$stamp"
  # A process of its own: here errexit is off (build_one runs under ||), there it stops the recipe.
  if ! bash "${BASH_SOURCE[0]}" "$cache" --recipe "$pkg" >"$logdir/$pkg.log" 2>&1; then
    echo "  $pkg: FAILED, last lines of $logdir/$pkg.log:" >&2
    tail -n 30 "$logdir/$pkg.log" >&2
    return 1
  fi
  echo "$want" >"$stamp"
  echo "  $pkg $version: built in $((SECONDS - t0)) s"
  [[ -f $cache/seeds/$pkg.cmake ]] && echo "  $pkg: its checks ran; copy $cache/seeds/$pkg.cmake to scripts/web/seeds/ to skip them"
  return 0
}

# Runs each argument (a space-separated chain of packages, built in order) as a parallel job.
run_chains() {
  local chain pids=() p rc=0
  for chain in "$@"; do
    (for p in $chain; do build_one "$p" || exit 1; done) &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  return $rc
}

t_start=$SECONDS
echo "wasm dependencies into $prefix ($jobs jobs)"
# SDL2's configure checks take longest: it runs beside the other chains.
run_chains "libsdl2" "zlib libpng1.6 freetype harfbuzz" "libogg libvorbis" "sqlite3 box2d fmtlib"
run_chains "libsdl2-ttf" "libsdl2-image" "libsdl2-mixer"

headers_want=$(dpkg-query -W -f='${Package} ${Version}\n' "${header_packages[@]}"; declare -f copy_headers | sha1sum)
if [[ ! -f $stampdir/headers || $(<"$stampdir/headers") != "$headers_want" ]]; then
  copy_headers
  echo "$headers_want" >"$stampdir/headers"
  echo "  headers (${header_dirs[*]}): copied"
else
  echo "  headers: cached"
fi
echo "done in $((SECONDS - t_start)) s: $prefix"
