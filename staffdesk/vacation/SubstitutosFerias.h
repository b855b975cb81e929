#pragma once
// Services of the collective-vacation screen that other modules will give.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/payroll-records/FuncoesFerias.h"
#include "wagebase/shared-rules/nMoxUtilFeriasDataLimite.h"

namespace staffdesk {

// Substituto: the union's dates to disregard (holidays inside the enjoyment), not registered — raises "não
// disponível ainda".
std::vector<pl::TDateTime> PegarDatasDesconsiderarSindicato(int tipoConcessaoAbono, int sindicato,
                                                            pl::TDateTime inicio, int diasFerias, double diasAbono);

// Substituto: the host's shared cursor of the employees' situation — there is nothing to refresh here.
void AtualizarSituacaoFuncionario(int empresa);

}  // namespace staffdesk

namespace staffdesk {

// Union stability granted after a leave (PegarEstabilSindicato).
struct TnEstabilSindicato {
  int CodigoEstabil = 0;
  int Indicador = 0;  // 0: none
  int CodigoMotivo = 0;
  int Dias = 0;
};
// Substituto: the union stability rules, not registered — the installed source answers (none: indicator 0, no
// stability).
TnEstabilSindicato PegarEstabilSindicato(int empresa, int contrato, int tipo, int codigoSit, pl::TDateTime data);

// The vacation receipt a registration module holds as current.
struct TnReciboFeriasAtual {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataInicialFerias = 0;
  int SeqReciboFerias = 1;
  pl::Variant DataFinalFerias, DataRetornoFerias, DataPgto, OrigemDado;
};

// Substituto: the vacation-receipt registration module (TnMoxDMReciboFerias), outside this system — finds
// receipts by their key and deletes them in its apply: the receipt with its calculated events, its movements,
// its situation-2 leave and its dates to disregard, each receipt in its own transaction; errors are reported
// as text.
class TnMoxDMReciboFeriasSubstituto {
 public:
  // Searches the receipt (first sequence of the key); true when found, and
  // it becomes the current one.
  bool Localizar(int empresa, int contrato, pl::TDateTime dataInicial, pl::TDateTime dataInicialFerias);
  const TnReciboFeriasAtual& Atual() const { return atual_; }
  // Marks the current receipt for deletion.
  void Excluir();
  bool TemPendencias() const { return !pendentes_.empty(); }
  // Applies the pending deletions; the error text ("" when none).
  std::string AplicarAtualizacoes();

 private:
  TnReciboFeriasAtual atual_;
  std::vector<TnReciboFeriasAtual> pendentes_;
};

}  // namespace staffdesk

namespace staffdesk {

// Installs the union stability source PegarEstabilSindicato asks (empty:
// none, the union grants no stability); returns the previous one.
using TnFonteEstabilSindicato =
    std::function<TnEstabilSindicato(int empresa, int contrato, int tipo, int codigoSit, pl::TDateTime data)>;
TnFonteEstabilSindicato SetFonteEstabilSindicato(TnFonteEstabilSindicato fonte);

// The payment-limit calculator of an acquisition period: the shared rules' one.
using ::TnMoxUtilFeriasDataLimite;

}  // namespace staffdesk
