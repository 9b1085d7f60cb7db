target_sources(kernel_grammar PRIVATE
  gram_tables.cpp
  gram.cpp
  gram_fields.cpp
  gram_parts.cpp
  gram_write.cpp
  labels.cpp
)
