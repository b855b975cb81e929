#pragma once
// Recording of a termination (types 60 and 61): the event rows with their
// class-type shares, differences and memory, alimony, health plan, debit,
// IRRF, CAGED remuneration, the update of the termination row (FGTS values,
// FPAS, last salaries, loan) and the apportioned parts, then the rounding of
// the FGTS the termination's GRRF pays.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Enums.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"

namespace pl {
class TnDMConexao;
class TnClientDataSet;
class TParams;
}  // namespace pl

class TCalculoContainer;
class TDadosEvento;
struct TnBlocosGravacao;

struct TnBlocosRescisao {
  explicit TnBlocosRescisao(pl::TTipoCon tipoCon);
  pl::TCommandInsert RescisaoEvento;
  pl::TCommandInsert EventoTipoAulaResc;
  void Limpar();
};

// Positions of the termination row update's list.
enum TnPosRescisaoUpd : int {
  ruEmpresa = 0, ruFuncContr = 1, ruComplementar = 2,
  ruBaseMesAnt = 3, ruBaseMesAnt13 = 4, ruValorMesAnt = 5,
  ruBaseMes = 9, ruBaseMes13 = 10, ruValorMes = 11,
  ruBaseInden = 15, ruBaseInden13 = 16, ruValorInden = 17,
  ruRemMulta = 21, ruValorMulta = 22, ruMultaAdic1 = 23, ruMultaAdic2 = 24,
  ruCodigoFPAS = 29, ruOutEmpFPAS = 30,
  ruRemunRescisao = 31, ruRemunAntepenultimo = 32, ruRemunPenultimo = 33, ruRemunUltimo = 34,
  ruEmprestimoGarantia = 35, ruMatriculaConsignataria = 36, ruContratoEmprestimo = 37,
  ruAvos13LicMat = 38, ruTotal = 39
};
// Name of the run's list of the termination row update.
extern const char* const kListaRescisaoUpd;
// Gives the list its items (bound by name by "RescisaoUpd") when it has none.
pl::TParams& PrepararListaRescisaoUpd(pl::TParams& lista);
// Every item of a floating type becomes 0, every other one null.
void LimparParametrosLista(pl::TParams& lista);

// The termination issues a GRFC: column 31 of the termination row, or
// column 44 for termination kind 5 (column 41).
bool RescisaoEmiteGRFC(const pl::TnClientDataSet* rescisao);

// Splits a complementary termination's event over its apportioned parts by
// their percentages (procedure 82 also its base), the rounding remainder to
// the last part. An event without parts raises the cost-centre message,
// unless its structure begins with "98.07" or "98.06".
void RatearEventoRescisao(TCalculoContainer& c, const TDadosEvento& evento);

// Previous-month FGTS (event 13975) into positions 3 to 5, and for type 60
// out of the month FGTS (9 to 11).
struct TnMesAnteriorFGTS {
  double BaseNormal = 0;  // FBaseMesAntNormal
  double Base13 = 0;      // FBaseMesAnt13
  double Valor = 0;       // FValorMesAnt
};
void AplicarEvento13975(TCalculoContainer& c, const TDadosEvento& evento, pl::TParams& upd,
                        const TnMesAnteriorFGTS& anteriores);

using TnAbrirCursorRescisao = std::function<std::unique_ptr<pl::TnClientDataSet>(
    const std::string& sql, const std::string& nomeCursor, const pl::TParams& params)>;

// Positions 31 to 34: the salaries of the three months before the
// termination ("CalculoEvento36", or "CalculoEvento34" when it gives fewer
// than 2 rows; leaves of "Afastamento21") and the termination remuneration
// from the previous month's monthly payroll.
void CalcularUltimosSalarios(TCalculoContainer& c, pl::TParams& upd, const TnAbrirCursorRescisao& abrir,
                             pl::TTipoCon tipoCon);

struct TnApoioGravacaoRescisao {
  int CodigoUsuario = 0;
  pl::TDateTime DataHora = 0;
  bool InsPensaoJud = false;
  bool InsPlanoSaude = false;
  int CategoriaeSocial = 0;
  TnMesAnteriorFGTS MesAnterior;

  std::function<std::unique_ptr<pl::TnClientDataSet>()> CriarCdsArredGRRF;
  std::function<void()> AjustarEventosGRRF;
  std::function<void(TDadosEvento&, TDadoIRRF&)> AcumularIRRF;
  std::function<void(TDadosEvento&, TDadoDebitoFolha&)> AcumularDebitoFolha;
  std::function<void(TDadosEvento&)> AtualizarContrSind;
  std::function<void(TDadosEvento&)> AtualizarParcelaVale;
  std::function<void(bool)> GravarPensaoJud;
  std::function<void(bool)> GravarPlanoSaude;
  std::function<void(TDadoDebitoFolha&)> GravarDebitoFolha;
  std::function<void(double base, double valor, int tipoIRRF, int origem)> GravarIRRF;
  std::function<void(pl::TParams&)> PreencherCodigoFPAS;
  std::function<void(int empresa, int contrato, pl::TDateTime compet, double valor)> InserirCaged;
  TnAbrirCursorRescisao AbrirCursor;
  std::function<void()> VerificaEventoLancadoNaoCalc;
  std::function<void()> AlterarFormaEnvioeSocialCalculo;
};

// Records the termination in hand (complement FRescisaoComplementar) with
// the update list `upd`. Nothing in the pass without processes. Failures
// raise with "Inserção dados rescisão erro: "; the rows already written stay
// in the caller's transaction for it to roll back.
void GravarRescisao(TCalculoContainer& c, TnBlocosRescisao& resc, TnBlocosGravacao& blocos, pl::TParams& upd,
                    TnApoioGravacaoRescisao& apoio, pl::TnDMConexao* con = nullptr);
