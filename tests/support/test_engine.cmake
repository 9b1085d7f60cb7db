# The engine start and the fake console that the tests, the fuzz targets and
# the benchmarks share (included from the top, since the fuzz and benchmark
# builds go without the tests).
add_library(qx_test_engine STATIC ${CMAKE_CURRENT_LIST_DIR}/test_engine.cpp)
qx_target_defaults(qx_test_engine)
qx_publish_headers(qx_test_engine tests/support)
target_link_libraries(qx_test_engine PUBLIC engine rules)
