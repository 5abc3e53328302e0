# Start-up and memory: the baseline dialog and the probe that times a
# program's first window (both used by bench/startup.sh). The probe talks to
# the X server directly.
if(TURNWISE_GUI)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/baseline ${CMAKE_CURRENT_BINARY_DIR}/baseline)
  find_package(X11)
  if(X11_FOUND)
    add_executable(startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
    target_link_libraries(startup_probe PRIVATE X11::X11)
  endif()
endif()
