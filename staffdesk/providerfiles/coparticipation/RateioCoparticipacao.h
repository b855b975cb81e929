#pragma once
// Company share of a co-participation expense: the percentage the company
// bears of the holder's or the dependant's plan, by expense type, or of the
// age band of the operator's plan type when the plan leaves it unset.
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"

namespace copart {

enum TTipoDespesa { NenhumaSelecao = 0, Adessao = 1, Mensalidade = 2, Outros = 3 };

struct TPercentuais {
  std::optional<double> Mensal, Outros;
};

struct TPlanoTitular {
  int CodigoTipoPlanoSaude = 0;
  TPercentuais Titular;
};

struct TFaixaIdade {
  int IdadeInicio = 0;
  TPercentuais Titular, Dependente;
};

// One expense line as the split sees it.
struct TEntradaRateio {
  int Empresa = 0, Contrato = 0, Operadora = 0, Dependente = 0;  // 0: the holder
  int TipoDespesa = 0;
  double ValorFuncionario = 0, ValorEmpresa = 0;
  int IdadeFunc = 0, IdadeDepend = 0;
  bool Convertido = false;
};

struct TRateio {
  double Empresa = 0;      // S, the company share
  double Funcionario = 0;  // P, the employee part
};

class TnRateioCoparticipacao {
 public:
  // Reads the plans in force at the competence, the dependants' latest plans
  // and the age bands of the company, once.
  void Carregar(int empresa, pl::TDateTime compet);

  // For tests and callers that hold the rows already.
  void AdicionarPlanoTitular(int empresa, int contrato, int operadora, TPlanoTitular p);
  void AdicionarPlanoDependente(int empresa, int contrato, int operadora, int dependente, TPercentuais p);
  void AdicionarFaixa(int empresa, int operadora, int tipoPlano, TFaixaIdade f);

  // The percentage C of Part of the split and the two amounts, each to 2 decimals.
  double Percentual(const TEntradaRateio& e) const;
  TRateio CalcularRateio(const TEntradaRateio& e) const;

 private:
  std::map<std::tuple<int, int, int>, TPlanoTitular> titulares_;
  std::map<std::tuple<int, int, int, int>, TPercentuais> dependentes_;
  // Bands by company, operator and plan type, highest lowest age first.
  std::map<std::tuple<int, int, int>, std::vector<TFaixaIdade>> faixas_;
};

}  // namespace copart
