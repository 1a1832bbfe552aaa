# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it. The
# program finds its content in share/solemill beside its bin/ (app/GameRoot.cpp), so both are
# fixed relative to the prefix.
install(TARGETS solemill RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION share/solemill
        PATTERN "*.py" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION share/solemill
        PATTERN "*.py" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/solemill.desktop DESTINATION share/applications)
# The first shoe of the game is its icon.
install(FILES ${PROJECT_SOURCE_DIR}/assets/sprites/Shoes/Room0/shoe0.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME solemill.svg)

set(CPACK_PACKAGE_NAME solemill)
set(CPACK_PACKAGE_VENDOR "Solemill developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle shoe-factory game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Robots make shoes that ride conveyors to selling spots; the spots sell them for cash, "
       "and the cash buys more robots, spots, level-ups and blueprints, room after room.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY solemill)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Solemill developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The SDL2 libraries come from dpkg-shlibdeps (package dpkg-dev); the labels' font is a file
# the program opens, which no library dependency names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

if(SOLEMILL_TESTS)
  # The installed program, run from elsewhere with neither SOLEMILL_ROOT nor the source tree
  # to fall back on, finds its content and plays a short script.
  add_test(NAME install.headless
           COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                   -DPROGRAM=$<TARGET_FILE:solemill> -DWORK=${PROJECT_BINARY_DIR}/install-check
                   -P ${PROJECT_SOURCE_DIR}/cmake/InstallCheck.cmake)
endif()
