target_sources(kernel_globals PRIVATE
  kernel_globals.cpp
  run_context.cpp
)
