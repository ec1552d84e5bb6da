#include "platform/base/BuildId.h"

namespace wr {
const char* GameBuildId() {
  return WRIGGLO_BUILD_ID;
}
}  // namespace wr
