# Installs the build into a fresh DESTDIR with the prefix /usr and checks that every file the desktop, man and
# bash look for is there: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DDESTDIR=... -P check_install.cmake
file(REMOVE_RECURSE ${DESTDIR})
set(ENV{DESTDIR} ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(root ${DESTDIR}/usr)
set(id io.github.brindlecut.Brindlecut)
set(expected
  bin/brindlecut
  bin/brindlecut-split
  share/applications/${id}.desktop
  share/metainfo/${id}.metainfo.xml
  share/icons/hicolor/scalable/apps/${id}.svg
  share/man/man1/brindlecut.1
  share/man/man1/brindlecut-split.1
  share/bash-completion/completions/brindlecut-split
  share/brindlecut/Preferences.ini
  share/doc/brindlecut/LICENSE)
if(EXISTS ${SOURCE_DIR}/data/Brindlecut.html)
  list(APPEND expected share/brindlecut/Brindlecut.html)
endif()
file(GLOB profiles RELATIVE ${SOURCE_DIR}/data/Profiles ${SOURCE_DIR}/data/Profiles/*.apf)
if(NOT profiles)
  message(FATAL_ERROR "no profiles in ${SOURCE_DIR}/data/Profiles")
endif()
foreach(profile IN LISTS profiles)
  list(APPEND expected "share/brindlecut/Profiles/${profile}")
endforeach()
# Every translation, compiled, where translationsFolder() looks for it.
file(GLOB translations RELATIVE ${SOURCE_DIR}/translations ${SOURCE_DIR}/translations/brindlecut_*.ts)
if(NOT translations)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
foreach(translation IN LISTS translations)
  string(REGEX REPLACE "\\.ts$" ".qm" compiled ${translation})
  list(APPEND expected "share/brindlecut/translations/${compiled}")
endforeach()

# Each PNG icon lands in the folder of its size, and is that size (the width and height of its IHDR chunk).
file(GLOB icons RELATIVE ${SOURCE_DIR}/data/linux/icons ${SOURCE_DIR}/data/linux/icons/brindlecut-*.png)
if(NOT icons)
  message(FATAL_ERROR "no PNG icons in ${SOURCE_DIR}/data/linux/icons")
endif()
set(faults)
foreach(icon IN LISTS icons)
  string(REGEX REPLACE "^brindlecut-([0-9]+)\\.png$" "\\1" size ${icon})
  set(installed share/icons/hicolor/${size}x${size}/apps/${id}.png)
  list(APPEND expected ${installed})
  if(EXISTS ${root}/${installed})
    file(READ ${root}/${installed} header LIMIT 24 HEX)
    string(SUBSTRING ${header} 32 8 width_hex)
    string(SUBSTRING ${header} 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      list(APPEND faults "${installed} is ${width}x${height}, not ${size}x${size}")
    endif()
  endif()
endforeach()

foreach(file IN LISTS expected)
  if(NOT EXISTS ${root}/${file})
    list(APPEND faults "${file} was not installed")
  endif()
endforeach()
foreach(program brindlecut brindlecut-split)
  if(EXISTS ${root}/bin/${program} AND NOT IS_DIRECTORY ${root}/bin/${program})
    file(READ ${root}/bin/${program} magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
      list(APPEND faults "bin/${program} is no executable")
    endif()
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "under ${root}:\n  ${text}")
endif()
message(STATUS "${DESTDIR}: every expected file installed")
