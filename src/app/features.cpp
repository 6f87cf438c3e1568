#include "app/features.h"

void registerFeatures() {}
