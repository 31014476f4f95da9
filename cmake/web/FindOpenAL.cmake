# The browser build's OpenAL is emscripten's own, on Web Audio: its headers
# are in the toolchain's sysroot and -lopenal links it.
if(NOT TARGET OpenAL::OpenAL)
  add_library(OpenAL::OpenAL INTERFACE IMPORTED)
  target_link_options(OpenAL::OpenAL INTERFACE -lopenal)
endif()
set(OpenAL_FOUND TRUE)
