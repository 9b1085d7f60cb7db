target_sources(kernel_grammar PRIVATE
  gram_tables.cpp
  gram.cpp
)
