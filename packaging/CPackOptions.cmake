# Read by cpack once per generator (CPACK_PROJECT_CONFIG_FILE).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  # The bare tree, staged through DESTDIR so that the install rules see the
  # prefix it is packed under (/) rather than cpack's staging folder: the
  # launcher entry then names the program alone, as a tree that can be
  # unpacked anywhere must.
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_PREFIX /)
endif()
