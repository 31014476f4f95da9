# The header-only libraries the game builds with come from Debian's packages
# under /usr/include, which the emscripten toolchain keeps out of its search
# (it must: glibc's headers live there too). Each library's own folder is
# linked into one folder of the build that holds nothing else, so that the
# browser build sees these headers and never the host's C library.
function(deskwork_host_headers out_dir)
  set(dir ${CMAKE_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${dir})
  foreach(library IN LISTS ARGN)
    if(NOT EXISTS /usr/include/${library})
      message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/install-deps.sh")
    endif()
    if(NOT EXISTS ${dir}/${library})
      file(CREATE_LINK /usr/include/${library} ${dir}/${library} SYMBOLIC)
    endif()
  endforeach()
  set(${out_dir} ${dir} PARENT_SCOPE)
endfunction()
