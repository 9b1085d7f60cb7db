// The one export macro of the kernel interface. Exported functions keep the
// plain C names other programs link against; exported classes keep their
// C++ names. qacore is linked with exports enabled so all of them are visible.
#pragma once

#define QX_EXPORT __attribute__((visibility("default")))
#define QX_API extern "C" QX_EXPORT
