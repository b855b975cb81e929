#pragma once
// Procedure 079: the procedure frame alone; the event keeps what the frame
// gives it.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced079 : public TmoxOProcedBase {};
