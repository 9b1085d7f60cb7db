qx_add_test(kernel_text_tests
  codepage_test.cpp
  charclass_test.cpp
  compare_test.cpp
  translit_test.cpp
  text_tables_test.cpp
  typed_text_test.cpp
)
target_link_libraries(kernel_text_tests PRIVATE kernel_text kernel_globals platform)
