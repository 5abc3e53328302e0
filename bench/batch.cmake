# The floor that turnwise-calc's batch cross products are measured against
# (bench/batch_cross_throughput.sh): no JSON, no engine.
add_executable(batch_floor batch_floor.cpp)
target_link_libraries(batch_floor PRIVATE turnwise_values)
