#pragma once
#include "wagecore/services/healthplan/nMoxOPlanoSaudeFaixa.h"
