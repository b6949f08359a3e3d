function(run_cmake)
    execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${WORK})
run_cmake(--install ${PROJECT_BUILD} --prefix ${WORK}/prefix)
run_cmake(-S ${EXAMPLE} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${WORK}/prefix
          -DCMAKE_CXX_COMPILER=${COMPILER} "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${FLAGS}")
run_cmake(--build ${WORK}/build)

# Every installed header must stand on installed headers only.
file(GLOB_RECURSE headers ${WORK}/prefix/include/*.h)
list(TRANSFORM headers REPLACE "(.+)" "#include \"\\1\"\n")
file(WRITE ${WORK}/AllHeaders.cpp ${headers})
execute_process(
    COMMAND ${COMPILER} -std=c++17 -fsyntax-only ${WORK}/AllHeaders.cpp
            -I${WORK}/prefix/include/QuarnUiPlatform/sdk -I${WORK}/prefix/include/QuarnUiPlatform/addin
    COMMAND_ERROR_IS_FATAL ANY)
