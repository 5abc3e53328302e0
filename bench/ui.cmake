if(TURNWISE_GUI)
  turnwise_add_bench(bench_paste SOURCES bench_paste.cpp LIBS turnwise_ui)
endif()
