#pragma once
// Substituto: the DIRF selection control of the brand library — tells, per beneficiary of a base year,
// whether the options of the income-statement screen leave it out. Directors/partners, employees and third
// parties are told apart by the beneficiary's DIRF registration rows (DIRFREGBENEFICIARIO.CATEGORIABENEF: 1
// employee, 2 director or partner, 3 third party; empty: employee for a CPF, third party otherwise).
//
// Options, per category: 0 none; 1 all; 2 only with withheld tax; 3 only
// without; 4 all of the category when the company has any beneficiary with
// withheld tax, else none; 5 and 7 likewise, but only those with withheld tax
// or income above the limit; 6 those with withheld tax or income above the
// limit. The limit is the setting "LimiteRendimentoDIRF" (default 6000,00).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/Variant.h"

namespace pl {

class TnControleDIRF {
 public:
  // `empresas`: the company interval (empty: all); `reservado` is unused.
  TnControleDIRF(std::string_view empresas, int reservado, TDateTime anoBase);

  void SetOpcoes(int diretor, int funcionario, int terceiro);
  double Limite() const { return limite_; }

  bool PularRegistro(int empresa, int tipoInscr, const std::string& inscricao, double rendimento, double retido,
                     double isentos) const;

 private:
  int Categoria(int empresa, int tipoInscr, const std::string& inscricao) const;

  std::map<std::tuple<int, int, std::string>, int> categorias_;
  std::set<int> empresasComIRRF_;
  int opDiretor_ = 1, opFuncionario_ = 1, opTerceiro_ = 1;
  double limite_ = 6000.0;
};

}  // namespace pl
