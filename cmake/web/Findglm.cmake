# glm for the browser build (see HostHeaders.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
deskwork_host_headers(glm_INCLUDE_DIR glm)
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  target_include_directories(glm::glm SYSTEM INTERFACE ${glm_INCLUDE_DIR})
endif()
set(glm_FOUND TRUE)
