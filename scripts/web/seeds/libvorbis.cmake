# libvorbis 1.3.7-1 emcc 3.1.6
# Check results of its wasm configure, recorded by scripts/web/build-web-deps.sh.
set(HAVE_LIBM "1" CACHE INTERNAL "")
