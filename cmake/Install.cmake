# The library, its header, the command, and the files that find_package(vzdocx) looks for.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/vzdocx)
set_target_properties(vzdocx_command PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})
write_basic_package_version_file(vzdocxConfigVersion.cmake COMPATIBILITY SameMajorVersion)

install(TARGETS vzdocx EXPORT vzdocx INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS vzdocx_command)
install(DIRECTORY include/vzdocx TYPE INCLUDE)
install(EXPORT vzdocx FILE vzdocxConfig.cmake NAMESPACE vzdocx:: DESTINATION ${package_folder})
install(FILES ${PROJECT_BINARY_DIR}/vzdocxConfigVersion.cmake DESTINATION ${package_folder})
