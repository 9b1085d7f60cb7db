target_sources(kernel_containers PRIVATE
  change_table.cpp
  containers_exports.cpp
  findbuffer.cpp
  listfile.cpp
  queue.cpp
  strlex.cpp
  utils.cpp
  utils_files.cpp
  word.cpp
  word_copy.cpp
  word_gloss.cpp
  word_edit.cpp
)
