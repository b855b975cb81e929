/*
 * Turns the ids of calculation marks into the message shown when another user is at work in the
 * company. Negative ids from -1 to -9 stand for named jobs, and any other id counts as a
 * calculation.
 */
#include "platform/db/MarcaCalculo.h"

#include <algorithm>

namespace pl {

std::string NomeTrabalhoDaMarca(long long idCalculo) {
  switch (idCalculo) {
    case -1: return "a geração dos eventos periódicos do eSocial";
    case -2: return "a exclusão de um contrato";
    case -3: return "a troca de código de um contrato";
    case -4: return "a transferência de um contrato";
    case -5: return "a exclusão de um período de cálculo";
    case -6: return "o lançamento de eventos em períodos já calculados";
    case -7: return "a apuração dos impostos e contribuições";
    case -8: return "a contabilização da folha";
    case -9:
      return "o cálculo patronal eSocial";
    default: return "um cálculo";
  }
}

// Each job is named once, however many marks it has. An empty list gives the same sentence as
// calculations alone.
std::string CabecalhoDasMarcas(const std::vector<long long>& idsCalculo) {
  bool calculo = false;
  std::vector<std::string> trabalhos;
  for (const long long id : idsCalculo) {
    const std::string nome = NomeTrabalhoDaMarca(id);
    // Comparing with the default name spares a second list of ids: 0, 57 and -10 all count as a
    // calculation.
    if (nome == NomeTrabalhoDaMarca(0))
      calculo = true;
    else if (std::find(trabalhos.begin(), trabalhos.end(), nome) == trabalhos.end())
      trabalhos.push_back(nome);
  }
  if (trabalhos.empty()) return "Há outro usuário efetuando cálculo na empresa neste momento.";
  // The calculation comes first and the last job is joined by " e ": ids 57, -2, -8 give "um
  // cálculo, a exclusão de um contrato e a contabilização da folha".
  std::string nomes = calculo ? NomeTrabalhoDaMarca(0) : std::string();
  for (std::size_t i = 0; i < trabalhos.size(); ++i)
    nomes += (nomes.empty() ? "" : i + 1 == trabalhos.size() ? " e " : ", ") + trabalhos[i];
  return "Há outro usuário executando " + nomes + " na empresa neste momento" +
         (calculo ? "" : " (nenhum cálculo está em andamento)") + ".";
}

}  // namespace pl
