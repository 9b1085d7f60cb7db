// Project files given as the input name.
#include <cstring>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/text_util.h"
#include "kernel/utils.h"

// A name whose extension is "PRO" (any case) is a project file; every other
// name gives 0 and is read as input text. Reading project files is not built
// yet: such a name gives the status "cannot open" (195), so start-up ends as
// for a bad argument instead of reading the project file as text.
short CEngine::LoadProject(const char* name) {
  if (name == nullptr) return 0;
  const char* ext = GetExt(name);
  if (ext == nullptr || !engine::EqualsNoCase(ext + 1, g_engine_keywords[kKeyProjectExt])) return 0;
  engine::CopyText(settings->project_path, name);
  project_status = 195;
  return project_status;
}
