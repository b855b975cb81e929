#pragma once
// Court-ordered alimony recorded per beneficiary (CALCULOPENSAO): the entry
// order, the structures that count and the procedure that keeps the
// entries. The recordings themselves are members of TmoxOCalculo.
#include <memory>
#include <string>
#include <vector>

class TDadosEvento;

// A procedure that keeps the current employee's alimony entries (the
// alimony procedure): beneficiary code in CodigoEvento, amount in Valor,
// structure in CodigoEstrut.
class TnListaPensaoProced {
 public:
  virtual ~TnListaPensaoProced() = default;
  virtual std::vector<std::unique_ptr<TDadosEvento>>& GetListaPensDados() = 0;
};

// Alimony structures: "96.02.01" and the "97.02.xx" family.
bool VerificarEstruturaValidaPensaoJudicial(const std::string& codigoEstrut);
// Alimony structures of vacation ("97.02.02" and "97.02.10").
bool VerificarEstruturaValidaPensaoJudicialFerias(const std::string& codigoEstrut);
// By beneficiary code, then by structure compared without regard to case.
void OrdenarListPensao(std::vector<std::unique_ptr<TDadosEvento>>& lista);
// Shares of an amount among beneficiaries in proportion to their amounts
// (the last one takes the cents left), or equally when they have none.
std::vector<double> RatearValorPensao(double valor, const std::vector<double>& pesos);

class TCalculoContainer;
// Whether a calculation of types 5, 6, 7, 8 and 20 is worth recording: when
// an event of structure "01.01.18.20" (a base-forming event) has a value,
// only if an event below 5000 of another structure, to be recorded, has
// one too; otherwise always.
bool ExisteEventoQueFormaBasESomenteTemEventoTotalizador(const TCalculoContainer& c);
