#pragma once
// The relation pages of the import work area (schedule, union, situation,
// exam responsible, rubric and termination motive): headless screens that
// take "código XML=código da folha" pairs; and the automatic relation of
// termination motives to the dismissal causes that map them.
#include <string>
#include <utility>
#include <vector>

namespace staffdesk {

// The pairs of a relation parameter ("A=1;B=2", or one pair a line), in
// order; raises "Relação inválida: ..." on a pair without both codes.
std::vector<std::pair<std::string, std::string>> LerParesRelacao(const std::string& texto);

// Relates the company's unrelated staged termination motives to the
// dismissal cause whose eSocial motive (CODIGOMOTIVODESLIG) is the same,
// when exactly one cause has it.
void RelacionarCausasDemissaoAutomaticamente(int empresa);

}  // namespace staffdesk
