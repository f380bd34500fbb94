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

# Automoc runs only for targets with a source that declares a meta-object (Q_OBJECT, Q_GADGET,
# Q_NAMESPACE): for the others it would make and compile an empty moc file, and check every
# source again at each build.
function(korvel_automoc_where_needed)
    set(folders ${CMAKE_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${children})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(automoc ${target} AUTOMOC)
            get_target_property(type ${target} TYPE)
            if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
                continue()
            endif()
            get_target_property(sources ${target} SOURCES)
            get_target_property(source_dir ${target} SOURCE_DIR)
            set(meta_objects OFF)
            foreach(source ${sources})
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
                if(NOT EXISTS ${source})
                    continue()
                endif()
                file(STRINGS ${source} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
                if(declared)
                    set(meta_objects ON)
                    break()
                endif()
            endforeach()
            if(NOT meta_objects)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF)
            endif()
        endforeach()
    endwhile()
endfunction()
