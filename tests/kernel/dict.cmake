qx_add_test(kernel_dict_tests
  dic_exact_index_test.cpp
  dic_format_test.cpp
  dic_group_index_test.cpp
  dic_letter_index_cache_test.cpp
  dic_remembered_searches_test.cpp
  dic_search_aids_test.cpp
  dic_search_by_halves_test.cpp
  dic_search_test.cpp
  dic_system_test.cpp
)
# Fixture dictionaries are compiled by the compiler library, which brings
# the kernel.
target_link_libraries(kernel_dict_tests PRIVATE qxdict_lib qxdict_synthetic qx_test_support)
