#include "wagecore/procedures/nmoxOProced079.h"

PL_REGISTER_CLASS(TmoxOProced079);
