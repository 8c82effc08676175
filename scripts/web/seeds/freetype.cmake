# freetype 2.12.1+dfsg-5+deb12u4 emcc 3.1.6
# Check results of its wasm configure, recorded by scripts/web/build-web-deps.sh.
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
