/*
 * Only registers the class; the calculation is inherited whole from procedure 095.
 */
#include "wagecore/procedures/nmoxOProced096.h"

PL_REGISTER_CLASS(TmoxOProced096);
