#pragma once
// What the salary-adjustment screens share besides the draft grid: reading a
// cursor's column (0 or the zero date for a null), the WHERE clause made of
// an AND-prefixed condition, and the refusal of a removal while calculated
// periods use the salary rows.
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

int CampoInt(const pl::TnClientDataSet& ds, std::string_view campo);
double CampoNum(const pl::TnClientDataSet& ds, std::string_view campo);
pl::TDateTime CampoData(const pl::TnClientDataSet& ds, std::string_view campo);

// An AND-prefixed condition as a WHERE clause: everything up to its first
// "AND" becomes " WHERE "; a text without "AND" is returned unchanged.
std::string ConstruirWhere(std::string_view clausula);

// The condition of the look-up of pending percentage batches (agreement 0),
// of the companies `empresasLote` when given.
std::string FiltroLotesPercentuaisPendentes(std::string_view empresasLote);

// Raises, when `periodos` (company, contract, calculation period) has rows,
// the message that lists them and closes with `fim`: nothing may be removed.
void RecusarSeHaCalculos(pl::TnClientDataSet& periodos,
                         std::string_view fim = "Nenhum dado foi excluído, processo cancelado");

}  // namespace staffdesk
