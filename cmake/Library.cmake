# lumora_library(NAME [USES targets...] [PRIVATE targets...])
#
# Makes a library of the sources in and below the current folder. Its headers are included by their
# path from the project's root, but only the libraries that use it can see them, so an include that
# goes the wrong way fails to build.
function(lumora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    # A subfolder with a CMakeLists.txt of its own is a library above this one: none of its
    # sources are ours, and our users do not see its headers.
    file(GLOB above LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM above REPLACE "/CMakeLists.txt$" "")
    foreach(sub ${above})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
    endforeach()
    add_library(${name} STATIC ${sources})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    # Whichever form an earlier configure left is taken away first, the link without following it.
    if(IS_SYMLINK ${root}/${folder})
        file(REMOVE ${root}/${folder})
    elseif(NOT above)
        file(REMOVE_RECURSE ${root}/${folder})
    endif()
    if(above)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(GLOB entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
        list(REMOVE_ITEM entries ${above})
        foreach(entry ${entries})
            file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${entry} ${root}/${folder}/${entry} SYMBOLIC)
        endforeach()
    else()
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# lumora_test(NAME USES targets...): the GoogleTest program NAME_test, of the current folder.
function(lumora_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_test ${sources})
    target_link_libraries(${name}_test PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_test PRIVATE LUMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
