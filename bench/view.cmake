if(TURNWISE_GUI)
  turnwise_add_bench(bench_view SOURCES bench_view.cpp LIBS turnwise_view)
endif()
