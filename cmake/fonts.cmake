# The game's fonts, copied as they are from the pinned @fontsource packages into build/assets/Fonts.
# Each family folder gets its .woff subset files and a ranges.json ({"file.woff": "U+0000-00FF,..."})
# saying which characters each file holds, so the game opens only the subsets a text needs.
#
# Included from the baker's CMakeLists, this adds the build step; run with `cmake -P`, it does the copying.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(font_packages ${PROJECT_SOURCE_DIR}/tools/bake/node_modules/@fontsource)
  set(font_stamp ${CMAKE_BINARY_DIR}/assets/Fonts/.copied)
  add_custom_command(
    OUTPUT ${font_stamp}
    COMMAND ${CMAKE_COMMAND} -DPACKAGES=${font_packages} -DOUT=${CMAKE_BINARY_DIR}/assets/Fonts
            -P ${CMAKE_CURRENT_LIST_FILE}
    COMMAND ${CMAKE_COMMAND} -E touch ${font_stamp}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE} ${font_packages}/fredoka/unicode.json
            ${font_packages}/m-plus-rounded-1c/unicode.json ${font_packages}/zcool-kuaile/unicode.json
    COMMENT "Copying fonts")
  add_custom_target(knickets_fonts DEPENDS ${font_stamp})
  if(TARGET bake)
    add_dependencies(bake knickets_fonts)
  endif()
  return()
endif()

# copy_family(PACKAGE FAMILY WEIGHT [SUBSETS...]): every subset of the package's unicode.json, or only those named.
function(copy_family package family weight)
  set(only ${ARGN})
  set(src ${PACKAGES}/${package})
  set(dest ${OUT}/${family})
  file(MAKE_DIRECTORY ${dest})
  file(READ ${src}/unicode.json unicode)
  string(JSON count LENGTH "${unicode}")
  if(only)
    set(keys ${only})
  else()
    set(keys "")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON key MEMBER "${unicode}" ${i})
      list(APPEND keys "${key}")
    endforeach()
  endif()
  set(ranges "{")
  set(sep "")
  foreach(key IN LISTS keys)
    string(JSON range GET "${unicode}" "${key}")
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" subset "${key}")
    set(file ${package}-${subset}-${weight}-normal.woff)
    if(NOT EXISTS ${src}/files/${file})
      message(FATAL_ERROR "fonts: ${src}/files/${file} is missing")
    endif()
    file(COPY_FILE ${src}/files/${file} ${dest}/${file} ONLY_IF_DIFFERENT)
    string(APPEND ranges "${sep}\n  \"${file}\": \"${range}\"")
    set(sep ",")
  endforeach()
  string(APPEND ranges "\n}\n")
  file(WRITE ${dest}/ranges.json.new "${ranges}")
  file(COPY_FILE ${dest}/ranges.json.new ${dest}/ranges.json ONLY_IF_DIFFERENT)
  file(REMOVE ${dest}/ranges.json.new)
endfunction()

copy_family(fredoka Fredoka 600 latin latin-ext)
copy_family(m-plus-rounded-1c MPlusRounded 700)
copy_family(zcool-kuaile ZcoolKuaiLe 400)
