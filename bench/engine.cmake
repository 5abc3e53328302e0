turnwise_add_bench(bench_engine SOURCES bench_engine.cpp bench_identify.cpp LIBS turnwise_engine)
