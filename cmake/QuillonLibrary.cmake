# One static library per source folder: every .cpp of the folder belongs to it, so adding a
# class means adding its two files and nothing else. A library whose folder is cut into stages
# (STAGES) also takes the sources of its sub-folders, and its files include each other from the
# library's root ("deal/kreShuffle.h"); otherwise a sub-folder is a library of its own.
function(quillon_add_library name)
    cmake_parse_arguments(ARG "STAGES" "" "PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
    if(ARG_STAGES)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_compile_options(${name} PRIVATE ${QUILLON_WARNINGS})
        target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LINKS})
    endif()
endfunction()

# One GoogleTest program per test folder: tests/<folder>/*.cpp, and the sub-folders' sources too
# where the folder mirrors a library's stages (STAGES); support headers are included from the
# test folder's root ("deal/kreDealTestSupport.h").
function(quillon_add_test_folder folder)
    cmake_parse_arguments(ARG "STAGES" "" "LINKS" ${ARGN})
    if(ARG_STAGES)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    endif()
    if(NOT sources)
        return()
    endif()
    set(target test_${folder})
    add_executable(${target} ${sources})
    target_compile_options(${target} PRIVATE ${QUILLON_WARNINGS})
    # The folder's own support headers, and those every test program shares ("CaseNames.h").
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${target} PRIVATE
        QUILLON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        QUILLON_BUILD_DIR="${CMAKE_BINARY_DIR}")
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
        target_link_libraries(${target} PRIVATE GTest::gtest_main)
    endif()
    # Case names come from the name generators, never from a dump of the parameter's bytes.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
