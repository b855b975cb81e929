#pragma once
// Stores the RAIS records of a base year, as the RAIS generator returned
// them, in RAISREG1 (one row per establishment record) and RAISREG2 (one
// row per generated employee record), each new establishment row replacing
// its earlier one (whose employee rows go with it) and marked not delivered.
//
// It runs inside the caller's transaction: a refused row raises with the
// establishment (and the contract) named, and the caller rolls back.
#include <memory>
#include <string>

class TRais;
class TReg1;
struct TReg2;

namespace pl {
class TParams;
class TnClientDataSet;
class TnDMClientDataSet;
}  // namespace pl

namespace staffdesk {

class TnRaisGravacao {
 public:
  explicit TnRaisGravacao(int anoBase);
  ~TnRaisGravacao();
  TnRaisGravacao(const TnRaisGravacao&) = delete;
  TnRaisGravacao& operator=(const TnRaisGravacao&) = delete;

  // Every establishment record in order; the employee records whose
  // generated flag is set only when `comEmpregados`.
  void Gravar(const TRais& rais, bool comEmpregados);

  int EstabelecimentosGravados() const { return estabs_; }
  int EmpregadosGravados() const { return empregados_; }

 private:
  void GravarEstabelecimento(const TReg1& r);
  // The parameters of an employee row (the model's own list, filled anew).
  const pl::TParams& ParametrosEmpregado(const TReg1& estab, const TReg2& r);
  // Digits of INSCRFEDERAL of establishment 1 of the company, as a number.
  std::int64_t InscricaoCentral(int empresa);

  int anoBase_;
  int estabs_ = 0;
  int empregados_ = 0;
  std::unique_ptr<pl::TnDMClientDataSet> insReg1_;
  std::unique_ptr<pl::TnDMClientDataSet> insReg2_;
  std::unique_ptr<pl::TnDMClientDataSet> delReg1_;
  std::unique_ptr<pl::TnClientDataSet> curInscricao_;
};

// How the rows of an establishment are named in messages:
// "Empresa 1, estabelecimento 12345678000195/00".
std::string DescreverEstabelecimentoRais(int empresa, std::int64_t inscricao, const std::string& prefixo);

}  // namespace staffdesk
