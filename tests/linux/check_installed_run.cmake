# Installs the build into a fresh DESTDIR with the prefix /usr and runs the installed brindlecut-split as a new
# user would, with a home, XDG folders and nothing else of its own: it must run installed, start from the factory
# preferences, find the shipped profiles and the user's own, and write pieces with the ffmpeg on the PATH.
# cmake -DBUILD_DIR=... -DDESTDIR=... -P check_installed_run.cmake
foreach(tool ffmpeg ffprobe)
  find_program(${tool}_path ${tool})
  if(NOT ${tool}_path)
    message(FATAL_ERROR "${tool} is missing: install the Debian package ffmpeg (bash scripts/bootstrap.sh)")
  endif()
endforeach()

file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
set(shared ${DESTDIR}/usr/share/brindlecut)
set(home ${DESTDIR}/home)
file(MAKE_DIRECTORY ${home}/videos ${home}/.local/share/brindlecut/Profiles)
# The user's own profile, named apart from every shipped one.
file(COPY_FILE "${shared}/Profiles/MKV - H.264 and AAC.apf" ${home}/.local/share/brindlecut/Profiles/Mine.apf)

execute_process(COMMAND ${ffmpeg_path} -v error -y -f lavfi -i testsrc2=duration=4:size=160x120:rate=10
    -f lavfi -i sine=frequency=440:duration=4 -c:v libx264 -g 10 -pix_fmt yuv420p -c:a aac -shortest
    ${home}/videos/sample.mp4
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ffmpeg could not make the sample: ${errors}")
endif()

# Only the folder of ffmpeg on the PATH: the encoder must be found there, as nothing lies beside the program.
get_filename_component(ffmpeg_dir ${ffmpeg_path} DIRECTORY)
set(user_env HOME=${home} PATH=${ffmpeg_dir} --unset=XDG_CONFIG_HOME --unset=XDG_DATA_HOME)
set(faults)
foreach(profile "MP4 - H.264 and AAC" Mine)
  file(REMOVE_RECURSE ${home}/pieces)
  file(MAKE_DIRECTORY ${home}/pieces)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} ${DESTDIR}/usr/bin/brindlecut-split
      ${home}/videos/sample.mp4 --sections 2 --profile ${profile} --output-dir ${home}/pieces
    RESULT_VARIABLE result OUTPUT_VARIABLE pieces ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    list(APPEND faults "--profile ${profile}: exit status ${result}: ${errors}")
    continue()
  endif()
  string(STRIP "${pieces}" pieces)
  string(REPLACE "\n" ";" pieces "${pieces}")
  list(LENGTH pieces count)
  if(NOT count EQUAL 2)
    list(APPEND faults "--profile ${profile}: ${count} pieces listed, not 2: ${pieces}")
  endif()
  foreach(piece IN LISTS pieces)
    execute_process(COMMAND ${ffprobe_path} -v error -show_entries format=duration -of default=nw=1:nk=1 ${piece}
      RESULT_VARIABLE result OUTPUT_VARIABLE duration OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0 OR NOT duration MATCHES "^[0-9.]+$" OR duration LESS 1.5 OR duration GREATER 2.5)
      list(APPEND faults "--profile ${profile}: ${piece} lasts '${duration}', not 2 s")
    endif()
  endforeach()
endforeach()

# The list of profiles holds the shipped ones and the user's own, as --profile takes them.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} ${DESTDIR}/usr/bin/brindlecut-split --list-profiles
  RESULT_VARIABLE result OUTPUT_VARIABLE listed ERROR_VARIABLE errors)
string(REPLACE "\n" ";" listed "${listed}")
list(FIND listed "Mine" mine)
list(FIND listed "MP4 - H.264 and AAC" shipped)
if(NOT result EQUAL 0 OR mine EQUAL -1 OR shipped EQUAL -1)
  list(APPEND faults "--list-profiles: exit status ${result}, listed '${listed}': ${errors}")
endif()

# The installed translations: the system's language speaks, C keeps the English of the sources.
foreach(case "de_DE.UTF-8|unbekannte Option --bogus" "C.UTF-8|unknown option --bogus")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 locale)
  list(GET case 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} --unset=LANGUAGE --unset=LC_MESSAGES LC_ALL=${locale}
      LANG=${locale} ${DESTDIR}/usr/bin/brindlecut-split --bogus
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(FIND "${errors}" "brindlecut-split: ${expected}" found)
  if(NOT result EQUAL 2 OR found EQUAL -1)
    list(APPEND faults "LC_ALL=${locale} --bogus: exit status ${result}, not 'brindlecut-split: ${expected}': ${errors}")
  endif()
endforeach()

# The first start copied the factory preferences into the user's configuration folder.
file(READ ${shared}/Preferences.ini factory)
if(NOT EXISTS ${home}/.config/brindlecut/Preferences.ini)
  list(APPEND faults "no ~/.config/brindlecut/Preferences.ini after the first run")
else()
  file(READ ${home}/.config/brindlecut/Preferences.ini user)
  if(NOT user STREQUAL factory)
    list(APPEND faults "~/.config/brindlecut/Preferences.ini is not the factory file")
  endif()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the installed brindlecut-split:\n  ${text}")
endif()
message(STATUS "the installed brindlecut-split ran as a new user, with the shipped profiles and the user's own")
