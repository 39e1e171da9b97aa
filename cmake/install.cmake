# The installed layout: the launcher in the top folder beside one folder per switch model, each
# edition's program in its model's folder with its menu files. The launcher finds the editions
# there; "ORVA BIJU" stays empty, so that edition reports itself as not installed.
install(TARGETS Launcher RUNTIME DESTINATION .)
install(TARGETS OfflineQVTAdmin TovaspireKAZU_Hotel RUNTIME DESTINATION QVT-KAZU)
install(TARGETS TovaspireMUZO_Hotel RUNTIME DESTINATION QVT-MUZO)
install(TARGETS TovaspireRIZO_Hotel RUNTIME DESTINATION QVT-RIZO)
install(TARGETS TovaspireVOZU_Hotel RUNTIME DESTINATION QVT-VOZU)
install(DIRECTORY DESTINATION "ORVA BIJU")
install(DIRECTORY DESTINATION Data)

# The launcher's settings file comes with the installation and is kept once there: the file
# manager saves its folder in it.
install(CODE "
    if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/Launcher.INI\")
        file(INSTALL \"${PROJECT_SOURCE_DIR}/launcher/Launcher.INI\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
    endif()")

# Menu files, where the source holds them: beside each edition's program, and in the launcher's
# folder too, as a program started by the launcher looks for its menu file there.
file(GLOB_RECURSE QVT_MENU_FILES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/menus/MenuList*.txt ${PROJECT_SOURCE_DIR}/shell/MenuList*.txt
     ${PROJECT_SOURCE_DIR}/editions/MenuList*.txt ${PROJECT_SOURCE_DIR}/builds/MenuList*.txt)
foreach(menu IN LISTS QVT_MENU_FILES)
    get_filename_component(name ${menu} NAME)
    if(name MATCHES "KAZU")
        set(folders QVT-KAZU)
    else()
        set(folders QVT-MUZO QVT-RIZO QVT-VOZU)
    endif()
    foreach(folder IN ITEMS . ${folders})
        install(FILES ${menu} DESTINATION ${folder})
    endforeach()
endforeach()
