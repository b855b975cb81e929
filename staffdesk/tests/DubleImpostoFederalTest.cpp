// The recording double of the federal tax apuração for this test program.
#include "staffdesk/tests/support/DubleImpostoFederal.h"
