# How the folders of src/ become libraries (docs/architecture.md describes the layers).
include(${CMAKE_CURRENT_LIST_DIR}/WidgetFree.cmake)

# Precompiled headers, one per kind of target, each made by the first target of its kind and
# reused by the others (their compile flags and Qt modules match, which a reuse needs):
#   core     the widget-free libraries (cmake/precompiled/Core.h, made by korvel_files)
#   widgets  the libraries with windows and the programs (Widgets.h, made by korvel_platform)
#   tests    the test programs (Tests.h, made by korvel_testsupport)
# A header the compiler cannot use (other flags) is read as text instead: slower, never wrong.
function(korvel_precompile target kind)
    if(NOT KORVEL_PCH)
        return()
    endif()
    get_property(maker GLOBAL PROPERTY KORVEL_PCH_${kind})
    if(maker)
        target_precompile_headers(${target} REUSE_FROM ${maker})
    else()
        string(SUBSTRING ${kind} 0 1 first)
        string(TOUPPER ${first} first)
        string(SUBSTRING ${kind} 1 -1 rest)
        target_precompile_headers(${target} PRIVATE
            ${CMAKE_SOURCE_DIR}/cmake/precompiled/${first}${rest}.h)
        set_property(GLOBAL PROPERTY KORVEL_PCH_${kind} ${target})
    endif()
endfunction()

# What both kinds of library below are: a static library of the .cpp and .h files of one folder
# (SOURCES_DIR, by default the current one), with src/ on its include path, linking LINKS (the
# kind's own) and then DEPENDS (the caller's).
function(korvel_folder_library name)
    cmake_parse_arguments(ARG "" "SOURCES_DIR" "DEPENDS;LINKS" ${ARGN})
    if(NOT ARG_SOURCES_DIR)
        set(ARG_SOURCES_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp ${ARG_SOURCES_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} ${ARG_DEPENDS})
endfunction()

# A static library of the sources of one folder (SOURCES_DIR, by default the current one), with
# src/ on its include path.
function(korvel_library name)
    korvel_folder_library(${name} ${ARGN})
    korvel_precompile(${name} widgets)
endfunction()

# A widget-free library: Qt Core, korvel_files and other widget-free libraries only, enforced by
# cmake/WidgetFree.cmake. src/files is one; every engine/ folder of an activity is another.
function(korvel_widget_free_library name)
    korvel_folder_library(${name} ${ARGN} LINKS Qt6::Core)
    korvel_widget_free(${name})
    korvel_precompile(${name} core)
endfunction()
