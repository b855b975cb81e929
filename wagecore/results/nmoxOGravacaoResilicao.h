#pragma once
// Recording of a resilição (the end of some of a teacher's class-type
// contracts): the remuneration of each class type in its item, the events
// with their class-type shares, alimony, health plan, debit, IRRF and the
// apportioned parts. Rules shared with the termination recording.
#include <functional>
#include <string>

#include "platform/core/Enums.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"

namespace pl {
class TnDMConexao;
class TnClientDataSet;
class TnDMMemoriaCalculo;
}  // namespace pl

class TCalculoContainer;
class TDadosEvento;
struct TnBlocosGravacao;

struct TnBlocosResilicao {
  explicit TnBlocosResilicao(pl::TTipoCon tipoCon);
  pl::TCommandInsert ResilicaoEvento;
  pl::TCommandInsert EventoTipoAulaResilicao;
  void Limpar();
};

// Base recorded for a termination event: the base, except for the vacation
// structures of a contract type that records vacation days (column 12 "1"),
// whose base is the days Round(reference x 365 / monthly workload), also
// left in the container's vacation twelfths.
double BaseEventoRescisao(TCalculoContainer& c, const TDadosEvento& evento);

// IRRF of a termination event: structure "98.03.05" to the vacation member,
// any other through the run's accumulation.
void AcumularIRRFRescisao(const TDadosEvento& evento, TDadoIRRF& irrf,
                          const std::function<void(TDadosEvento&, TDadoIRRF&)>& acumularIRRF);

// IRRF rows of a termination: normal 1, vacation 2, 13th salary 3, vacation
// paid in the termination 2, profit distribution 4, profit sharing 6.
void GravarIRRFRescisao(const TDadoIRRF& irrf, int origem,
                        const std::function<void(double, double, int, int)>& gravarIRRF);

// Remuneration of a class type from the previous month's rows (cursor of
// SQLRemunResilicao): integral + proportional / (days of the month - days to
// pay) * 30; the salary when the employee was admitted in the month of the
// dismissal. With `mem`, its lines under "Remuneração Rescisão".
double CalcularRemunResilicao(pl::TnClientDataSet* remun, int codigoProfTipoAula, int diasPagar,
                              bool admitidoNoMesDemissao, double salario, pl::TnDMMemoriaCalculo* mem = nullptr);

struct TnApoioGravacaoResilicao {
  int CodigoUsuario = 0;
  pl::TDateTime DataHora = 0;
  bool InsPensaoJud = false;
  bool InsPlanoSaude = false;

  std::function<void(TDadosEvento&, TDadoIRRF&)> AcumularIRRF;
  std::function<void(TDadosEvento&, TDadoDebitoFolha&)> AcumularDebitoFolha;
  std::function<void(bool)> GravarPensaoJud;
  std::function<void(bool)> GravarPlanoSaude;
  std::function<void(double base, double valor, int tipoIRRF, int origem)> GravarIRRF;
  std::function<void(TDadoDebitoFolha&)> GravarDebitoFolha;
  std::function<void()> VerificaEventoLancadoNaoCalc;
};

// Records the resilição in hand (sequence FRescisaoComplementar). Nothing in
// the pass without processes. Failures raise with "Inserção dados resilição
// erro: "; the rows already written stay in the caller's transaction.
void GravarResilicao(TCalculoContainer& c, TnBlocosResilicao& resil, TnBlocosGravacao& blocos,
                     TnApoioGravacaoResilicao& apoio, pl::TnDMConexao* con = nullptr);
