#pragma once
// The works that hold a company's calculation mark (CFGEMPRESAMOX), as its
// IDCALCULOCALCULANDO records them (a calculation's run number, or a
// screen's work as its code negated), in the clerk's words: for the
// refusals of the calculation library and of the web server, which does
// not link it.
#include <string>
#include <vector>

namespace pl {

// "a geração dos eventos periódicos do eSocial", ...; "um cálculo" for a
// calculation (a number not negative, or a null read as 0).
std::string NomeTrabalhoDaMarca(long long idCalculo);
// The refusal's first sentence over the marks found: "Há outro usuário
// efetuando cálculo na empresa neste momento." when calculations hold them;
// otherwise it names the works that hold them ("… (nenhum cálculo está em
// andamento).").
std::string CabecalhoDasMarcas(const std::vector<long long>& idsCalculo);

}  // namespace pl
