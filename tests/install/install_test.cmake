# Installs the build into a fresh DESTDIR and plays the installed binary headless from there, so a
# missing install rule fails here rather than on a player's machine.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
  message(FATAL_ERROR ${ARGN})
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(dest ${WORK_DIR}/root)
set(prefix /usr)
set(root ${dest}${prefix})
set(ENV{DESTDIR} ${dest})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  fail("cmake --install failed: ${errors}")
endif()
unset(ENV{DESTDIR})

set(expected
  bin/voltrane
  share/voltrane/scene.toml
  share/voltrane/tables/levels.tsv
  share/voltrane/tables/skins.tsv
  share/voltrane/tables/strings.tsv
  share/voltrane/models/Classic_01.toml
  share/voltrane/sounds/NormalBGM.ogg
  share/voltrane/sounds/SuperBGM.ogg
  share/voltrane/sounds/Button.wav
  share/applications/org.voltrane.Voltrane.desktop
  share/metainfo/org.voltrane.Voltrane.metainfo.xml
  share/man/man6/voltrane.6.gz)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.voltrane.Voltrane.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${root}/${file})
    fail("not installed: ${prefix}/${file}")
  endif()
endforeach()

# Every sound the game names is installed, in one form or the other.
foreach(name pass fail Button Getcoin Getcard Hit Skinunlock Skinupgrade SuperHit SuperHitPerson NormalBGM SuperBGM)
  if(NOT EXISTS ${root}/share/voltrane/sounds/${name}.ogg AND NOT EXISTS ${root}/share/voltrane/sounds/${name}.wav)
    fail("no sound file installed for ${name}")
  endif()
endforeach()

# The installed binary plays from its own data: the sounds it reads are the installed ones.
file(WRITE ${WORK_DIR}/shot.txt "wait 1\nscreenshot ${WORK_DIR}/shot.png\nquit\n")
set(run env -u VOLTRANE_ASSETS SDL_AUDIODRIVER=dummy ${root}/bin/voltrane --data-dir ${WORK_DIR}/data)
execute_process(COMMAND ${run} --headless --level 3 --script ${WORK_DIR}/shot.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("the installed binary failed (${status}): ${out}${err}")
endif()
string(FIND "${out}" "clips from ${root}/share/voltrane/sounds" at)
if(at EQUAL -1)
  fail("the installed binary did not read its installed sounds:\n${out}")
endif()
if(NOT EXISTS ${WORK_DIR}/shot.png)
  fail("the installed binary drew no screenshot:\n${out}")
endif()

execute_process(COMMAND ${run} --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version MATCHES "^voltrane [0-9]+\\.[0-9]+\\.[0-9]+")
  fail("--version printed \"${version}\"")
endif()

# ... and its installed scene: damaged there, start-up stops and names that file.
file(APPEND ${root}/share/voltrane/scene.toml "\n[camera\n")
execute_process(COMMAND ${run} --headless --seconds 0.1 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "${root}/share/voltrane/scene.toml" at)
if(status EQUAL 0 OR at EQUAL -1)
  fail("a damaged installed scene.toml was not the one read (${status}):\n${out}${err}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "installed into a DESTDIR and played from there")
