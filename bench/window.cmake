if(TURNWISE_GUI)
  turnwise_add_bench(bench_window SOURCES bench_window.cpp LIBS turnwise_ui)
endif()
