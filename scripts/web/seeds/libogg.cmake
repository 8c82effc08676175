# libogg 1.3.5-3 emcc 3.1.6
# Check results of its wasm configure, recorded by scripts/web/build-web-deps.sh.
set(HAVE_STDDEF_H "1" CACHE INTERNAL "")
set(HAVE_STDINT_H "1" CACHE INTERNAL "")
set(HAVE_SYS_TYPES_H "1" CACHE INTERNAL "")
