# Tables leave most fields of a row at their defaults, on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# No fused arithmetic, so that the same sources give the same movie bytes on every processor.
add_compile_options(-ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(LUMORA_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, such as address,undefined")
if(LUMORA_SANITIZERS)
    add_compile_options(-fsanitize=${LUMORA_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LUMORA_SANITIZERS})
    add_library(leak_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.cpp)
    link_libraries(leak_suppressions)
endif()
