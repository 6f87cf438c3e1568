# How a folder becomes a target. Files are found by their place, so adding one needs no edit here.

set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# What every target builds on: the common libraries and the one precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "// Lets a folder of headers only be a library like the others.\n")
add_library(portal_base STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(portal_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(portal_base PUBLIC Qt6::Quick Qt6::Network Boost::headers)
# Library headers only: a path into the checkout would keep checkouts from sharing one compiler cache.
set(PORTAL_PRECOMPILED_HEADERS
    <QColor> <QDateTime> <QHash> <QImage> <QJsonArray> <QJsonObject> <QJsonValue> <QList> <QMap> <QMutex> <QPointer>
    <QEasingCurve> <QQuickItem> <QRandomGenerator> <QRegularExpression> <QSet> <QString> <QUrl> <QtQml/qqml.h>
    <boost/describe.hpp> <boost/mp11.hpp>
    <algorithm> <any> <array> <coroutine> <deque> <functional> <map> <memory> <optional> <vector>)
target_precompile_headers(portal_base PRIVATE ${PORTAL_PRECOMPILED_HEADERS})

# portal_library(<target> <folder> [URI <QML module>] [USES <target>...] [EXCEPT <subfolder>...])
#
# A static library of everything in the folder but main.cpp. With URI, its QML_ELEMENT classes and its .qml files
# form that QML module: money_pill.qml is the type MoneyPill, or MoneyPillLayout when money_pill.h stands beside it.
function(portal_library target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "URI" "USES;EXCEPT")
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*.h ${root}/*.cpp ${root}/*.qml)
    foreach(subfolder IN LISTS arg_EXCEPT)
        list(FILTER files EXCLUDE REGEX "/${folder}/${subfolder}/")
    endforeach()
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(layouts ${files})
    list(FILTER layouts INCLUDE REGEX "\\.qml$")
    list(FILTER files EXCLUDE REGEX "\\.qml$")

    add_library(${target} STATIC ${files} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PUBLIC portal_base ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM portal_base)
    if(arg_URI AND files)
        _portal_qml_module(${target} ${arg_URI} "${files}" "${layouts}")
    endif()
endfunction()

# portal_program(<target> <main file> <library>...)
function(portal_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} REUSE_FROM portal_base)
endfunction()

function(portal_pascal_case name result)
    string(REPLACE "_" ";" words ${name})
    set(joined "")
    foreach(word IN LISTS words)
        string(SUBSTRING ${word} 0 1 first)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${first} first)
        string(APPEND joined ${first}${rest})
    endforeach()
    set(${result} ${joined} PARENT_SCOPE)
endfunction()

function(_portal_qml_module target uri sources layouts)
    foreach(layout IN LISTS layouts)
        cmake_path(GET layout STEM stem)
        cmake_path(REPLACE_EXTENSION layout .h OUTPUT_VARIABLE header)
        portal_pascal_case(${stem} type)
        if(EXISTS ${header})
            string(APPEND type Layout)
        endif()
        file(STRINGS ${layout} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            set_source_files_properties(${layout} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
        set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${stem}.qml QT_QML_SOURCE_TYPENAME ${type})
    endforeach()

    # Importing any module brings the engine's types along; the linter also has to know the other rows in use.
    get_property(earlier GLOBAL PROPERTY PORTAL_QML_MODULES)
    set(imports ${earlier})
    list(FILTER imports INCLUDE REGEX "^Portal\\.Engine$")
    list(FILTER earlier INCLUDE REGEX "^Portal\\.(Ui|Hub|Session|Views|Games)$")
    set_property(GLOBAL APPEND PROPERTY PORTAL_QML_MODULES ${uri})

    string(REPLACE "." "/" path ${uri})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_CACHEGEN NO_LINT
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path}
        IMPORTS ${imports} DEPENDENCIES QtQuick ${earlier} QML_FILES ${layouts})

    # AUTOMOC watches only the files that it has seen before, so it would miss a class in a new header.
    if(NOT "${sources}" STREQUAL "${${target}_SEEN_SOURCES}")
        set(${target}_SEEN_SOURCES "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()

    # The generated registration includes headers by their bare names, and nothing refers to it.
    list(TRANSFORM sources REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES sources)
    string(TOLOWER ${target} lower)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${lower}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${sources}")
    string(REPLACE "." "_" register "qml_register_types_${uri}")
    string(LENGTH ${register} length)
    target_link_options(${target} INTERFACE -Wl,--undefined=_Z${length}${register}v)
endfunction()
