#include "economy/UpgradeHandler.h"
