# `cmake --install build` gives the game with its assets, a desktop entry and an icon. The program looks
# for the assets in ../share/quillvane/assets, so the prefix can be moved.

install(TARGETS quillvane RUNTIME DESTINATION bin)

# The baked assets share their folder with CMake's own files.
foreach(folder IN ITEMS bundles config content fonts locale pages pictures sounds sprites)
  install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/${folder}" DESTINATION share/quillvane/assets
    PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE)
endforeach()

install(FILES assets/quillvane.desktop DESTINATION share/applications)
install(FILES assets/art/sprites/kit/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME quillvane.svg)
