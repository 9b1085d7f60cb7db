target_sources(kernel_containers PRIVATE
  queue.cpp
)
