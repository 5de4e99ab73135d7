# Read by qtbase's own build (CMAKE_PROJECT_INCLUDE) when
# scripts/windows/build-qt.sh builds Qt for Windows: Qt Core, Gui and
# Widgets and the HarfBuzz that Qt carries are compiled as unity builds,
# several source files to a compiler run, so that the same headers are read
# once a run rather than once a file. With the features build-qt.sh turns
# off, the build went from 1,040 steps and 69 CPU-minutes to 315 steps and
# 35 on two cores. qtbase 6.4 has no unity build of its own (Qt 6.5 brought
# one); the files below clash with others of their module in one compiler
# run (a macro or an unnamed namespace of the same name, a file that
# redefines inline functions on purpose) and are built alone, as ever. A
# clash that a new qtbase brings stops its build with a compiler error: it
# is never silent.
if(PROJECT_NAME STREQUAL "QtBase")
    function(velnoro_unity_build target)
        set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
        get_target_property(directory ${target} SOURCE_DIR)
        foreach(file IN LISTS ARGN)
            set_source_files_properties("${directory}/${file}" TARGET_DIRECTORY ${target}
                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endforeach()
    endfunction()

    function(velnoro_unity_build_qt)
        velnoro_unity_build(Core
            compat/removed_api.cpp global/qlogging.cpp global/qrandom.cpp io/qbuffer.cpp
            io/qurlquery.cpp io/qurlrecode.cpp kernel/qmetaobjectbuilder.cpp
            serialization/qcborstreamreader.cpp serialization/qcborstreamwriter.cpp
            text/qlocale.cpp text/qunicodetools.cpp time/qjalalicalendar.cpp)
        velnoro_unity_build(Gui
            image/qpixmapcache.cpp kernel/qplatformintegrationfactory.cpp
            kernel/qwindowsysteminterface.cpp text/windows/qwindowsfontengine.cpp
            util/qpkmhandler.cpp)
        velnoro_unity_build(Widgets)
        velnoro_unity_build(BundledHarfbuzz)
    endfunction()
    # Once qtbase has defined all its targets.
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL velnoro_unity_build_qt)
endif()
