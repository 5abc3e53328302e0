if(TARGET turnwise_ui)
  turnwise_add_bench(bench_paste SOURCES bench_paste.cpp LIBS turnwise_ui)
endif()
