#include "wagecore/procedures/nmoxOProced085.h"

#include "platform/core/ClassRegistry.h"

PL_REGISTER_CLASS(TmoxOProced085);
