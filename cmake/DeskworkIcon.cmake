# The game's icon: one SVG (src/platform/web/site/icon.svg), drawn into the
# PNGs each build needs by librsvg's rsvg-convert, so that the desktop, the
# launcher and the browser build show the same picture.
# A program of the machine that builds, in the browser build too.
find_program(DESKWORK_RSVG_CONVERT rsvg-convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(DESKWORK_ICON_SVG ${PROJECT_SOURCE_DIR}/src/platform/web/site/icon.svg)

# The tile's colour, the fill of the SVG's first shape: a full-bleed icon
# is a square of it to the edges.
file(STRINGS ${DESKWORK_ICON_SVG} tile REGEX "<rect " LIMIT_COUNT 1)
if(NOT tile MATCHES "fill=\"(#[0-9a-fA-F]+)\"")
  message(FATAL_ERROR "${DESKWORK_ICON_SVG}: its first shape, the tile, has no fill colour")
endif()
set(DESKWORK_ICON_TILE ${CMAKE_MATCH_1})

# Draws the icon as a SIZE x SIZE PNG at `output`. FULL_BLEED: the tile to
# the edges with the picture shrunk to 76% in the middle, for launchers that
# cut icons to their own shape (the maskable icon, iOS's): the picture's
# farthest point, under half its width from the middle, then stays within
# 0.38 of the width, inside the safe zone's circle of radius 0.4.
function(deskwork_icon output size)
  cmake_parse_arguments(PARSE_ARGV 2 icon "FULL_BLEED" "" "")
  if(icon_FULL_BLEED)
    math(EXPR picture "(${size} * 76 + 50) / 100")
    math(EXPR margin_twice "${size} - ${picture}")
    math(EXPR margin "${margin_twice} / 2")
    math(EXPR half "${margin_twice} % 2 * 5")
    set(placing --page-width ${size} --page-height ${size} --left ${margin}.${half} --top ${margin}.${half}
                --background-color ${DESKWORK_ICON_TILE})
  else()
    set(picture ${size})
    set(placing)
  endif()
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${DESKWORK_RSVG_CONVERT} --width ${picture} --height ${picture} ${placing}
            --output ${output} ${DESKWORK_ICON_SVG}
    DEPENDS ${DESKWORK_ICON_SVG}
    COMMENT "Drawing the icon ${output}"
    VERBATIM)
endfunction()
