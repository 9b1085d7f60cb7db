target_sources(kernel_text PRIVATE
  codepage_tables.cpp
)
