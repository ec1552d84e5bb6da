/*
 * Returns the build id, a macro fixed when this is compiled.
 */
#include "platform/base/BuildId.h"

#include "BuildIdHash.h"

namespace wr {
const char* GameBuildId() {
  return WRIGGLO_BUILD_ID;
}
}  // namespace wr
