// Exported names of the text family that C++ reserves (a leading
// underscore). They are defined only here and forward to the kernel's own
// implementations in qx::text.
#include "kernel/charclass.h"
#include "kernel/codepage.h"
#include "kernel/qx_export.h"

using namespace qx::text;

// Each converter takes its byte as unsigned char, so a negative char from a C caller arrives as
// 128 to 255, and the converted value comes back widened to short.
QX_API short _ruansitooem(unsigned char c) { return ruansitooem(c); }
QX_API short _ruoemtoansi(unsigned char c) { return ruoemtoansi(c); }
QX_API short _mactooem(unsigned char c) { return mactooem(c); }
QX_API short _oemtomac(unsigned char c) { return oemtomac(c); }
QX_API short _oemtokoi8(unsigned char c) { return oemtokoi8(c); }
QX_API short _oemtoiso(unsigned char c) { return oemtoiso(c); }
QX_API short _koi8tooem(unsigned char c) { return koi8tooem(c); }
QX_API short _isotooem(unsigned char c) { return isotooem(c); }
QX_API short _ansitokoi8(unsigned char c) { return ansitokoi8(c); }
QX_API short _ansitoiso(unsigned char c) { return ansitoiso(c); }
QX_API short _koi8toansi(unsigned char c) { return koi8toansi(c); }
QX_API short _isotoansi(unsigned char c) { return isotoansi(c); }
QX_API short _ansitooem(unsigned char c) { return ansitooem(c); }
QX_API short _oemtoansi(unsigned char c) { return oemtoansi(c); }

// The character tests forward one byte each to the ascii_ functions and return their result
// unchanged.
QX_API short _isupper(unsigned char c) { return ascii_isupper(c); }
QX_API short _islower(unsigned char c) { return ascii_islower(c); }
QX_API short _isalpha(unsigned char c) { return ascii_isalpha(c); }
QX_API short _isalnum(unsigned char c) { return ascii_isalnum(c); }
QX_API short _iscntrl(unsigned char c) { return ascii_iscntrl(c); }
QX_API short _isdigit(unsigned char c) { return ascii_isdigit(c); }
QX_API short _isxdigit(unsigned char c) { return ascii_isxdigit(c); }
QX_API short _isspace(unsigned char c) { return ascii_isspace(c); }
// These two names carry two leading underscores, unlike the tests above; each still forwards a
// single byte.
QX_API short __toupper(unsigned char c) { return ascii_toupper(c); }
QX_API short __tolower(unsigned char c) { return ascii_tolower(c); }
// The caller's text pointer goes straight through, and whatever the kernel function returns is
// handed back.
QX_API char* __strupr(char* text) { return ascii_strupr(text); }
QX_API char* __strlwr(char* text) { return ascii_strlwr(text); }
