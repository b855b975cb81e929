/*
 * Holds the process-wide switch, off until a screen sets it.
 */
#include "platform/screens/VerificaPerCalculo.h"

namespace pl {

bool FEhNotVerificaPerCalculo = false;

}  // namespace pl
