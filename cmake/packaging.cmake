# Installation and packages (`cmake --build build --target package`): a Debian package and a
# .tar.gz of the same tree. Everything the host needs at run time lives in one folder, since the
# executable finds the engine, its modules and phplib/ beside itself:
#   lib/quorvale/            quorvale, libphp.so, libquorvale_engine.so, the code editor and
#                            browser modules, phplib/ (with the editor stubs), tools/ (the packer)
#   bin/quorvale, bin/qvpack links into that folder
#   share/doc/quorvale/      README.md, docs/, examples/
# The engine library's debug file stays in the build folder.
set(QV_PKG_DIR lib/quorvale)
set(QV_DOC_DIR share/doc/quorvale)

install(TARGETS quorvale RUNTIME DESTINATION ${QV_PKG_DIR})
install(TARGETS quorvale_engine quorvale_browser LIBRARY DESTINATION ${QV_PKG_DIR})
if(TARGET quorvale_codeeditor)
  install(TARGETS quorvale_codeeditor LIBRARY DESTINATION ${QV_PKG_DIR})
endif()
install(FILES ${CMAKE_BINARY_DIR}/libphp.so DESTINATION ${QV_PKG_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/phplib/ DESTINATION ${QV_PKG_DIR}/phplib)
# The packer finds the host at ../quorvale and this build's settings beside itself.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/tools/qvpack.sh DESTINATION ${QV_PKG_DIR}/tools)
install(FILES ${CMAKE_SOURCE_DIR}/tools/qvpack.php ${CMAKE_BINARY_DIR}/generated/buildsettings.php
  DESTINATION ${QV_PKG_DIR}/tools)

# Relative links, so an unpacked tree works wherever it is.
set(QV_LINK_DIR ${CMAKE_BINARY_DIR}/package-links)
file(MAKE_DIRECTORY ${QV_LINK_DIR})
file(CREATE_LINK ../${QV_PKG_DIR}/quorvale ${QV_LINK_DIR}/quorvale SYMBOLIC)
file(CREATE_LINK ../${QV_PKG_DIR}/tools/qvpack.sh ${QV_LINK_DIR}/qvpack SYMBOLIC)
install(FILES ${QV_LINK_DIR}/quorvale ${QV_LINK_DIR}/qvpack DESTINATION bin)

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${QV_DOC_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${QV_DOC_DIR}/docs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${QV_DOC_DIR}/examples)

set(QUORVALE_PACKAGE_CONTACT "Quorvale developers <quorvale@localhost>" CACHE STRING
  "Maintainer named in the packages")
find_program(DPKG_PROGRAM dpkg)
if(DPKG_PROGRAM)
  execute_process(COMMAND ${DPKG_PROGRAM} --print-architecture OUTPUT_VARIABLE QV_PKG_ARCH
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CPACK_GENERATOR DEB TGZ)
else()
  set(QV_PKG_ARCH ${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_GENERATOR TGZ)
endif()

set(CPACK_PACKAGE_NAME quorvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUORVALE_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Host runtime for desktop GUI applications written in PHP")
set(CPACK_PACKAGE_DESCRIPTION "One executable embeds a thread-safe PHP 8.2 engine and gives \
scripts native functions to build forms and controls, bind events, run threads and use the \
operating system; it also packs applications into executables of their own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME quorvale_${PROJECT_VERSION}_${QV_PKG_ARCH})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
# The shared libraries' packages are computed by dpkg-shlibdeps; libphp.so is found in the
# build folder, the web engine's helper process comes with its widgets library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
# The engine opens the system's libcurl when a script first uses curl, so no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.62.0)")
# Files and web addresses open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# CPack stages the package through the build folder's install rules in a script of its own
# rather than as a project, which would build the whole project again for each package kind
# (the build time stamp makes every build relink): the package target builds once, then packs.
file(WRITE ${CMAKE_BINARY_DIR}/package-stage.cmake
  "# Generated: CPack's staging of the install rules.\n"
  "if(NOT \"\$ENV{DESTDIR}\" STREQUAL \"\")\n"
  "  set(CMAKE_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})\n"
  "endif()\n"
  "include(${CMAKE_BINARY_DIR}/cmake_install.cmake)\n")
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALL_SCRIPTS ${CMAKE_BINARY_DIR}/package-stage.cmake)
include(CPack)
