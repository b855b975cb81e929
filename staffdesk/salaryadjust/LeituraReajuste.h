#pragma once
// What the salary-adjustment screens share besides the draft grid: reading a
// cursor's column (0 or the zero date for a null), the WHERE clause made of
// an AND-prefixed condition, and the refusal of a removal while calculated
// periods use the salary rows.
#include <string>
#include <string_view>
#include <vector>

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

// Before a percentage draft of batch `lote` at `data` is written (inside
// the caller's transaction), the rows other pending percentage batches hold
// for the same contracts and class types at that date are taken out of
// them: effected one after the other, two drafts would rewrite the same
// date's salaries. `linhas` are the draft's rows as InsertReajusteSalConfLote
// takes them. The words that say what was replaced ("" when nothing).
std::string SubstituirRascunhosPendentes(int lote, pl::TDateTime data,
                                         const std::vector<std::vector<pl::Variant>>& linhas);

// Raises, when `periodos` (company, contract, calculation period) has rows,
// the message that lists them and closes with `fim`: nothing may be removed.
void RecusarSeHaCalculos(pl::TnClientDataSet& periodos,
                         std::string_view fim = "Nenhum dado foi excluído, processo cancelado");

}  // namespace staffdesk
