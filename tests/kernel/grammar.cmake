qx_add_test(kernel_grammar_tests
  gram_tables_test.cpp
  gram_parse_test.cpp
  gram_fields_test.cpp
  gram_write_test.cpp
  labels_test.cpp
)
target_link_libraries(kernel_grammar_tests PRIVATE kernel_grammar kernel_text kernel_containers kernel_globals platform)
