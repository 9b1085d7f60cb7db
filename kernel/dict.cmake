target_sources(kernel_dict PRIVATE
  dic_exact_index.cpp
  dic_format.cpp
  dic_group_index.cpp
  dic_letter_index_cache.cpp
  dic_number_table.cpp
  dic_remembered_searches.cpp
  dic_search.cpp
  dic_search_by_halves.cpp
  dic_system.cpp
)
