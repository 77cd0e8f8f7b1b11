# GoogleTest: the system's, or built from its sources where there is none for the target.

set(VZDOCX_GOOGLETEST_SOURCES "" CACHE PATH "The sources of GoogleTest, to build it rather than find it")

if(VZDOCX_GOOGLETEST_SOURCES)
  block()
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
    set(INSTALL_GTEST OFF CACHE BOOL "")
    add_subdirectory(${VZDOCX_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL SYSTEM)
    set_target_properties(gtest gtest_main gmock PROPERTIES COMPILE_OPTIONS -w)
  endblock()
else()
  find_package(GTest REQUIRED)
endif()
