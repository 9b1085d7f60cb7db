target_sources(kernel_containers PRIVATE
  queue.cpp
  strlex.cpp
  utils.cpp
  utils_files.cpp
)
