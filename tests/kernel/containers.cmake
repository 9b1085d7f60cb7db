qx_add_test(kernel_containers_tests
  findbuffer_test.cpp
  listfile_test.cpp
  queue_test.cpp
  strlex_test.cpp
  utils_test.cpp
  word_gloss_test.cpp
  word_test.cpp
)
target_link_libraries(kernel_containers_tests PRIVATE
  kernel_containers kernel_grammar kernel_text kernel_globals platform qx_test_support)
