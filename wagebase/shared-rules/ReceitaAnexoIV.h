#pragma once
// The share of annex IV in the Simples revenue of a company with
// concomitant activities, from the revenue integrated for its
// establishments (GPSRECEITASIMPLES).
#include "platform/core/Variant.h"

// Percent (0 to 100) of the annex IV revenue in the company's Simples
// revenue of the competences from the month of `de` to the month of `ate`,
// all establishments. Raises, naming the company and the months, when no
// revenue was integrated for them: a missing revenue is never a 0 %.
double PercentualReceitaAnexoIV(int codigoEmpresa, pl::TDateTime de, pl::TDateTime ate);
