# The compiler and linker flags Debian builds its packages with, from
# dpkg-buildflags: the stack protector, _FORTIFY_SOURCE, full RELRO and
# immediate binding (hardening=+all, unless DEB_BUILD_MAINT_OPTIONS already
# says what to use). They come after the build type's flags, so the
# package's optimisation level is Debian's too.
find_program(DESKWORK_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(maintainer_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
  set(maintainer_options hardening=+all)
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maintainer_options}" ${DESKWORK_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(kind STREQUAL "LDFLAGS")
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()
