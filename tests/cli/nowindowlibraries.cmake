# cmake -DPROGRAM=path -P nowindowlibraries.cmake: fails when the program loads a library of Qt's window
# layer. brindlecut-split runs on machines with no display and must not need one.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "libQt6(Gui|Widgets|Svg|OpenGL|Multimedia[A-Za-z]*|DBus)[^ ]*" window "${libraries}")
if(window)
  message(FATAL_ERROR "${PROGRAM} loads ${window}")
endif()
if(NOT libraries MATCHES "libQt6Core")
  message(FATAL_ERROR "ldd ${PROGRAM} lists no Qt library at all:\n${libraries}")
endif()
message(STATUS "${PROGRAM} loads Qt Core and no window library")
