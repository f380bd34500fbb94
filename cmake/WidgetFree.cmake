# The widget-free libraries: src/files and every activity's engine/ folder hold rules and files
# without Qt Gui or Qt Widgets, so tests drive them without a window and nothing on screen can
# change them. The build, not a convention, keeps them so, in every build type:
#  - compiling: their sources see a QtGui/qtguiglobal.h and a QtWidgets/qtwidgetsglobal.h of ours
#    (cmake/widget-free) that stop the compiler; every Gui and Widgets header includes its module's
#    one first, so whichever way it is reached (<QtGui/QColor>, one of our headers) it fails there;
#  - configuring: korvel_check_widget_free() fails when one of them links anything but Qt6::Core
#    and other widget-free libraries;
#  - linking: each is linked whole (every object, used or not) into a small program of its own,
#    <library>_link_check, with only what it links: code that calls into a widget library through
#    a header without Gui types (a forward-declared AppContext, say) is an undefined reference.
set(KORVEL_WIDGET_FREE_DIR ${CMAKE_CURRENT_LIST_DIR}/widget-free)

# Marks `target` as widget-free: its sources see the guard headers, and korvel_check_widget_free()
# checks what it links and links it whole.
function(korvel_widget_free target)
    target_include_directories(${target} BEFORE PRIVATE ${KORVEL_WIDGET_FREE_DIR})
    set_property(GLOBAL APPEND PROPERTY KORVEL_WIDGET_FREE_TARGETS ${target})
endfunction()

# Called once every library is defined (at the end of the top-level CMakeLists.txt).
function(korvel_check_widget_free)
    get_property(targets GLOBAL PROPERTY KORVEL_WIDGET_FREE_TARGETS)
    foreach(target ${targets})
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(links ${target} ${property})
            if(NOT links)
                continue()
            endif()
            foreach(link ${links})
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                if(link STREQUAL "Qt6::Core" OR link STREQUAL "Qt::Core" OR link IN_LIST targets)
                    continue()
                endif()
                message(FATAL_ERROR "${target} is widget-free but links ${link}: a widget-free "
                    "library (src/files, an engine/ folder) links Qt6::Core and other widget-free "
                    "libraries only; see docs/architecture.md")
            endforeach()
        endforeach()
        add_executable(${target}_link_check ${KORVEL_WIDGET_FREE_DIR}/link_check.cpp)
        target_link_libraries(${target}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
        # Every section is kept, so that a Release build reports what a Debug build reports.
        target_link_options(${target}_link_check PRIVATE LINKER:--no-gc-sections)
        set_target_properties(${target}_link_check PROPERTIES
            AUTOMOC OFF
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/widget-free)
    endforeach()
endfunction()
