// The translation engine's members whose names C++ reserves (an underscore
// and a capital): the exported interface keeps them, and they are defined
// here only, as thin forwarders.
#include "translation/de_en_engine.h"

in_word* CDeEnEngine::_FindWord(short mode, in_word* w, in_word** prev) {
  return CFinder::FindWord(mode, w, prev);
}

in_word* CDeEnEngine::_FindWordw(short mode, in_word* w, in_word** prev) {
  return CFinder::FindWordw(mode, w, prev);
}

// The bullet check of a line's token queue calls the parser part's detection
// directly, not through its table.
short CDeEnEngine::_ParseBullets(QUE** const queue, short* pos) { return CParser::DetectBullet(queue, pos); }

short CDeEnEngine::_GetParadigm(short, short, const char*, short, short, char*) { return -1; }
