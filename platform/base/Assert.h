#pragma once
// WR_ASSERT(condition) states an invariant whose breach is a programming error (a record used after it
// was freed, a component registered twice). Debug builds stop there; release builds (NDEBUG) compile the
// check out without evaluating the condition, so it may name values only the check uses.
#include <cassert>

#ifdef NDEBUG
#define WR_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#else
#define WR_ASSERT(condition) assert(condition)
#endif
