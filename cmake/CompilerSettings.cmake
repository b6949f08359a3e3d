set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
# Warnings and log lines name their source file; the folder it was built in is nobody's business.
add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")

# Clang links the sanitizers' runtime into programs only, and leaves a library's calls to it undefined.
if(NOT (QUARN_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    add_link_options(LINKER:--no-undefined)
endif()

if(QUARN_SANITIZE)
    set(QUARN_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${QUARN_SANITIZER_FLAGS} -fno-omit-frame-pointer)
    add_link_options(${QUARN_SANITIZER_FLAGS})
endif()
