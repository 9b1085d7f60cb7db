qx_add_test(kernel_dict_tests
  dic_format_test.cpp
  dic_search_test.cpp
  dic_system_test.cpp
)
# Fixture dictionaries are compiled by the compiler library, which leaves
# the kernel to its user: here the kernel's object libraries.
target_link_libraries(kernel_dict_tests PRIVATE
  qxdict_lib qxdict_synthetic
  kernel_dict kernel_containers kernel_grammar kernel_text kernel_globals platform qx_test_support)
