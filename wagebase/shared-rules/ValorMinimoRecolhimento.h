#pragma once
// Least amount of a tax debit worth paying at a date: the row of
// VALORMINIMORECOLHIMENTO in force then (latest DATAINICIAL not after it);
// 0 when there is none.
#include "platform/core/Variant.h"

double PegarValorMinimoRecolhimento(pl::TDateTime data);
