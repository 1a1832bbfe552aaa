# SDL2, SDL2_image, freetype, SDL2_ttf and SDL2_mixer built for the browser with Debian's
# Emscripten, from Debian's own source packages (Debian ships no WebAssembly builds of them and
# Emscripten's ports would need the network). Sourced by scripts/web.
#
# The versions are pinned here. They are built once into a cache folder named after them
# (SOLEMILL_WEB_CACHE, by default ~/.cache/solemill-web) that every later build reuses: a
# bump of a version here builds that set afresh beside the old one.

SOLEMILL_WEB_SOURCES="libsdl2=2.26.5+dfsg-1 freetype=2.12.1+dfsg-5+deb12u4 \
  libsdl2-image=2.6.3+dfsg-1 libsdl2-ttf=2.20.1+dfsg-2 libsdl2-mixer=2.6.2+dfsg-2 \
  nlohmann-json3=3.11.2-2"
SOLEMILL_WEB_PACKAGES="emscripten dpkg-dev cmake ninja-build python3 nlohmann-json3-dev \
  libsdl2-image-2.0-0 python3-brotli python3-fonttools vorbis-tools \
  fonts-dejavu-core fonts-unifont"
# How the libraries are built, part of the cache's key: a change here builds the set afresh.
SOLEMILL_WEB_RECIPE="SDL2_mixer with WAV and Ogg Vorbis (stb_vorbis)"

# The key of a set of versions: what the cache folder is named after.
solemill_web_key() {
  printf '%s\n' $SOLEMILL_WEB_SOURCES "emscripten=$(dpkg-query -W -f='${Version}' emscripten)" \
    "$SOLEMILL_WEB_RECIPE" |
    sha256sum | cut -c1-12
}

# Source entries for Debian's archive beside the binary ones, once.
solemill_enable_sources() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  echo "Enabling Debian's source packages (/etc/apt/sources.list.d/solemill-web-src.sources)"
  $sudo tee /etc/apt/sources.list.d/solemill-web-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
}

# One library: configured for the web, built and installed into the prefix.
solemill_web_library() {
  source_dir="$1"
  shift
  build_dir="$source_dir/build-web"
  emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build_dir.log" 2>&1 ||
    { tail -30 "$build_dir.log"; return 1; }
  cmake --build "$build_dir" -j "${SOLEMILL_JOBS:-$(nproc)}" >>"$build_dir.log" 2>&1 &&
    cmake --install "$build_dir" >>"$build_dir.log" 2>&1 ||
    { tail -30 "$build_dir.log"; return 1; }
}

# Builds the libraries into $SOLEMILL_WEB_CACHE/<key>/prefix unless they are there; prints
# nothing but progress. Sets `prefix`.
solemill_web_dependencies() {
  cache="${SOLEMILL_WEB_CACHE:-$HOME/.cache/solemill-web}/$(solemill_web_key)"
  prefix="$cache/prefix"
  [ -f "$cache/done" ] && return 0
  solemill_enable_sources
  echo "Building SDL2 and its libraries for the web into $cache (once; a few minutes)"
  rm -rf "$cache"
  mkdir -p "$cache/src" "$prefix"
  (cd "$cache/src" && apt-get source -qq --download-only $SOLEMILL_WEB_SOURCES) >/dev/null 2>&1 ||
    (cd "$cache/src" && apt-get source --download-only $SOLEMILL_WEB_SOURCES) || {
    echo "error: cannot fetch the pinned sources; if Debian has moved on, update the versions in scripts/web-deps.sh" >&2
    return 1
  }
  for dsc in "$cache"/src/*.dsc; do
    (cd "$cache/src" && dpkg-source -x "$dsc" >/dev/null 2>&1)
  done
  src() { ls -d "$cache"/src/"$1"-[0-9]*/ | head -1; }

  echo "  SDL2"
  solemill_web_library "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF || return 1
  echo "  freetype"
  solemill_web_library "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return 1
  echo "  SDL2_image (PNG through stb_image, SVG through nanosvg)"
  solemill_web_library "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF || return 1
  echo "  SDL2_ttf"
  solemill_web_library "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF || return 1
  echo "  SDL2_mixer (WAV, and Ogg Vorbis through its stb_vorbis)"
  solemill_web_library "$(src libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON || return 1
  echo "  nlohmann-json (headers)"
  solemill_web_library "$(src nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON ||
    return 1
  rm -rf "$cache/src"
  touch "$cache/done"
}
