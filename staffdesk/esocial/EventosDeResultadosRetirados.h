#pragma once
// The workers' periodic eSocial events made from results taken away outside
// a calculation (a calculation period deleted, calculated events excluded),
// checked against the payroll as it is now: the remuneration (S-1200) of the
// competence and the payment (S-1210) of each month the results were paid
// in. One never sent that declares nothing any more is withdrawn ("Excluída
// Não Processada"); one never sent that now declares something else is
// recorded again in its place; one eSocial received, or one waiting for its
// return, is named with the road to mend it. The closing (S-1299) never
// sent of a competence whose events changed is withdrawn, to be generated
// again after them; one eSocial processed is named.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// The CPFs of the workers of a company's calculation period.
std::vector<std::string> CpfsDoPeriodo(int empresa, int periodo, const std::string& contratos = {});

// Runs in the caller's transaction; returns the notices, one a line.
std::vector<std::string> AcertarEventosDeResultadosRetirados(int empresa,
                                                             const std::vector<std::string>& cpfs,
                                                             pl::TDateTime compet, int indApuracao,
                                                             const std::vector<pl::TDateTime>& pagamentos);

}  // namespace staffdesk
