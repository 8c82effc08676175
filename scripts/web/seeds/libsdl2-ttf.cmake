# libsdl2-ttf 2.20.1+dfsg-2 emcc 3.1.6
# Check results of its wasm configure, recorded by scripts/web/build-web-deps.sh.
set(LIBC_IS_GLIBC "" CACHE INTERNAL "")
