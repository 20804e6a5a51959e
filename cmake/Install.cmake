# Installing Brickyard as a Linux program, and the .deb package made from
# that (cpack). The data files' rules are in data/CMakeLists.txt.
#
#   PREFIX/bin/brickyard, PREFIX/bin/brickyard-cli
#   PREFIX/share/brickyard/{Data,Palettes,demo.nes,README.md}
#   PREFIX/share/applications, metainfo, icons/hicolor, man/man1
#
# The build folder's bin/ stays a portable install of its own, with the data
# staged beside the executables.

install(TARGETS brickyard-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(BRICKYARD_BUILD_APP)
    install(TARGETS brickyard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(CPACK_PACKAGE_NAME brickyard)
set(CPACK_PACKAGE_VENDOR "${BRICKYARD_DEVELOPER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor for the NES game Wrecking Crew")
set(CPACK_PACKAGE_DESCRIPTION
    "Brickyard opens a Wrecking Crew ROM image, pages through its phases,
paints blocks with the mouse and saves the image back. It exports and
imports single phases as level data files, takes designer levels out of
FCE Ultra save states and edits the starting lives. A demo image of
original drawings comes with it, and brickyard-cli offers the same
operations to scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brickyard)
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRICKYARD_MAINTAINER}")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRICKYARD_HOMEPAGE}")
    set(CPACK_DEBIAN_PACKAGE_SECTION editors)
    set(CPACK_DEBIAN_PACKAGE_RELEASE ${BRICKYARD_DEBIAN_RELEASE})
    # Files and folders in the package are root's, 0644 and 0755, whatever
    # the umask of the build.
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # The packages of the libraries the executables link (Qt, the C++
    # runtime, zlib) come from dpkg-shlibdeps. Qt loads its platform plugins
    # (xcb, wayland) only at run time, so that package is named here.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()

include(CPack)
