// The engine's two semantic label tables: table 0 for the labels of the
// run, table 1 made again for every sentence.
#include "engine/engine.h"
#include "kernel/labels.h"
#include "kernel/utils.h"

short CEngine::ResetLabelTable(short index) {
  if (index < 0 || index > 1) return 0;
  qx_misc_free(label_tables[index]);
  label_tables[index] = nullptr;
  label_counts[index] = 0;
  if (index == 0) settings->label_sort_count = 0;
  if (!settings->use_labels) return 1;
  label_tables[index] = static_cast<LABEL_ITEM*>(qx_misc_calloc(kLabelTableSize, sizeof(LABEL_ITEM)));
  return label_tables[index] != nullptr ? 1 : 0;
}

void CEngine::FreeLabelTables() {
  for (int i = 0; i < 2; ++i) {
    qx_misc_free(label_tables[i]);
    label_tables[i] = nullptr;
    label_counts[i] = 0;
  }
}

short CEngine::GetLabelCount(short index) const {
  return index == 0 || index == 1 ? static_cast<short>(label_counts[index]) : 0;
}
