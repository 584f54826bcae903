if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR
    "Quillvane needs clang 16 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: "
    "g++ 12 frees temporaries in a co_await expression twice, and clang 14 cannot compile the "
    "standard ranges. Use ./run.sh, or 'cmake --preset release'.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fcolor-diagnostics)
# Without the time stamp ccache can reuse a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld)

set(QUILLVANE_SANITIZE "" CACHE STRING "Value of -fsanitize=, or empty")
if(QUILLVANE_SANITIZE)
  add_compile_options(-fsanitize=${QUILLVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUILLVANE_SANITIZE})
endif()
