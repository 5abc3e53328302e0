# The history: appending an entry (plain C++), and the history window showing
# and filtering 10,000 entries.
turnwise_add_bench(bench_history_store SOURCES bench_history_store.cpp LIBS turnwise_history)
if(TURNWISE_GUI)
  turnwise_add_bench(bench_history_window SOURCES bench_history_window.cpp LIBS turnwise_ui)
endif()
