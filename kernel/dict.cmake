target_sources(kernel_dict PRIVATE
  dic_format.cpp
  dic_line_index.cpp
  dic_search.cpp
  dic_system.cpp
)
