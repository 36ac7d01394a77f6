# A configure that stopped because the compiler was missing leaves the executable format cached as
# Unknown, which CMake keeps once the compiler is installed, and then refuses to generate for Ninja;
# it is found afresh while no compiler has been found in this build folder. Included before
# project(), which would read the cached format.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "Unknown"
   AND NOT EXISTS "${CMAKE_BINARY_DIR}/CMakeFiles/${CMAKE_VERSION}/CMakeCXXCompiler.cmake")
    unset(CMAKE_EXECUTABLE_FORMAT CACHE)
endif()
