# The Debian package: `cpack -G DEB` in the build folder makes brindlecut_VERSION_ARCH.deb from what
# cmake --install installs, under /usr. dpkg-shlibdeps finds the libraries the programs link; the encoder and the
# GStreamer plugins that the preview plays through are named here, as nothing links them.
set(CPACK_PACKAGE_NAME brindlecut)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brindlecut developers")
set(CPACK_PACKAGE_CONTACT "The Brindlecut developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cut a range out of a video as one clip or as equal sections")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The summary above is the first line; this follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brindlecut is a video splitter. Open a video, preview it, mark a start and an end, and cut that range out as one
clip or into a number of equal sections. FFmpeg writes every piece while the window shows the progress of the
piece and of the whole job. Output profiles carry the encoder's switches; brindlecut-split runs the same job from
the command line.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# The preview of H.264, AAC and the other codecs of the shipped profiles, and of the MPEG, ASF and WMV containers;
# Qt's own translations, for the standard buttons of message boxes and dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "gstreamer1.0-libav, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, qt6-translations-l10n")
# Qt's own Wayland support; without it the window runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
