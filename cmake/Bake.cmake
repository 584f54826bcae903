# Helpers for the steps that bake assets/ into ${QUILLVANE_ASSETS}.

set(QUILLVANE_ASSETS "${PROJECT_BINARY_DIR}/assets")

# qv_bake(OUTPUT files... [FOLDER dir] INPUTS files... [DEPENDS others...] COMMAND program args...)
#
# The system's own interpreter first: a version manager's shim can take a second to start, every step.
find_program(PYTHON3 python3 HINTS /usr/bin REQUIRED)

# A build step whose result is shared between build folders by tools/bake/cached. Paths are absolute,
# and the outputs' folders are made beforehand. INPUTS lists every file whose contents shape the
# result, a script that is run included. DEPENDS are built first but are not part of the cache key:
# name a tool's target there and its sources under INPUTS. A step that writes files whose names are
# not known in advance gives the FOLDER that holds them and its OUTPUT; the step owns that folder.
function(qv_bake)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "FOLDER" "OUTPUT;INPUTS;DEPENDS;COMMAND")
  set(cached "${PROJECT_SOURCE_DIR}/tools/bake/cached")
  set(results ${arg_OUTPUT})
  if(arg_FOLDER)
    set(results "${arg_FOLDER}")
  endif()
  list(GET results 0 shown)
  cmake_path(RELATIVE_PATH shown BASE_DIRECTORY "${PROJECT_BINARY_DIR}")
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND "${PYTHON3}" "${cached}" --root "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}"
      --in ${arg_INPUTS} --out ${results} -- ${arg_COMMAND}
    DEPENDS ${arg_INPUTS} ${arg_DEPENDS}
    COMMENT "Baking ${shown}"
    VERBATIM)
endfunction()

# qv_copy(source target): a build step that copies one file.
function(qv_copy source target)
  cmake_path(RELATIVE_PATH target BASE_DIRECTORY "${PROJECT_BINARY_DIR}" OUTPUT_VARIABLE shown)
  add_custom_command(
    OUTPUT "${target}"
    COMMAND install -D -m 644 "${source}" "${target}"
    DEPENDS "${source}"
    COMMENT "Copying ${shown}"
    VERBATIM)
endfunction()

# qv_assets(name outputs...): the target assets_<name>, which the assets target builds. Call it in
# the folder that declares the steps.
function(qv_assets name)
  add_custom_target(assets_${name} DEPENDS ${ARGN})
  add_dependencies(assets assets_${name})
endfunction()

# qv_copy_assets(name folder): the target assets_<name>, which copies every file below the folder to
# ${QUILLVANE_ASSETS}/<name>.
function(qv_copy_assets name folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*")
  list(FILTER files EXCLUDE REGEX "CMakeLists\\.txt$|\\.md$")
  foreach(file IN LISTS files)
    qv_copy("${folder}/${file}" "${QUILLVANE_ASSETS}/${name}/${file}")
  endforeach()
  list(TRANSFORM files PREPEND "${QUILLVANE_ASSETS}/${name}/")
  qv_assets(${name} ${files})
endfunction()
