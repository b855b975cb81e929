#pragma once
// The organogram mask of a company (CFGEMPRESAMOX.ORGANOGRAMA) as the
// duplication screens compare and replace it.
#include <string>

namespace staffdesk {

// True when the masks of the two companies differ; `mascaraOrigem` receives
// the origin's mask ("" when it has no configuration or no mask).
bool MascaraOrganogDiferenteOrigemEDestino(int empresaOrigem, int empresaDestino, std::string& mascaraOrigem);
// True when an employee's location refers to one of the company's organograms.
bool OrganogramasEmUso(int empresa);
// Removes the company's organograms and stores the mask; false (and nothing
// changed) when the company has no payroll configuration.
bool ExcluirOrganogramasEAtualizaMascara(int empresa, const std::string& mascara);

}  // namespace staffdesk
