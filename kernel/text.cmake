target_sources(kernel_text PRIVATE
  charclass.cpp
  charclass_tables.cpp
  codepage.cpp
  codepage_tables.cpp
  compare.cpp
  compare_tables.cpp
  translit.cpp
  translit_tables.cpp
  text_exports.cpp
  typed_text.cpp
)
