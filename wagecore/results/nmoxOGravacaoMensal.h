#pragma once
// The monthly payroll recording of one employee (every calculation that is
// not a vacation, termination, resilição or type-40 intermittent one): the
// calculated events with their class-type shares, differences,
// apportionment and memory, in the order the other recordings of the
// employee expect them.
#include <array>
#include <functional>
#include <map>

#include "platform/core/Enums.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;
class TDadosEvento;
class TDadosImpostoCalculo;
class TDadosRateio;

// Columns of the apportionment and difference rows, in the order their rows
// carry them.
extern const char* const kColunasCalculoRateio;
extern const char* const kColunasCalculoEventoDif;

// The blocks a run's recordings fill, one row per INSERT, flushed per
// employee in the caller's transaction.
struct TnBlocosGravacao {
  explicit TnBlocosGravacao(pl::TTipoCon tipoCon);
  pl::TCommandInsert CalculoEvento;
  pl::TCommandInsert EventoTipoAula;
  pl::TCommandInsert CalculoRateio;
  pl::TCommandInsert DiferencaCalculoEvento;
  pl::TCommandInsert MemoriaCalculo;
  // Keys of the memory lines, taken from GEN_SEQMEMORIACALCULO a block at a
  // time for the whole run.
  TnReservaSequencia SeqMemoriaCalculo{"GEN_SEQMEMORIACALCULO", 100};
  // Drops the rows of every block.
  void Limpar();
};

// The five union-contribution records A to E, in the order they are passed
// on (kinds 1, 4, 3, 2, 5).
using TnGRCSGravacao = std::array<TDadoGRCS, 5>;

// What the monthly recording asks of the calculation: the state it shares
// with the other recordings and the steps that belong to the run. A step
// left empty is one that does not run.
struct TnApoioGravacaoNormal {
  // State of the calculation object, read and written back by the caller.
  int CodigoUsuario = 0;
  pl::TDateTime DataHora = 0;
  int OrigemIRRF = 0;
  bool InsPensaoJud = false;
  bool InsPlanoSaude = false;
  bool FuncFolhaComplEstouroTroco = false;
  // Instalment value per payment date; emptied at the start, filled by
  // InserirEvento, read by the instalment rows and the debit.
  std::map<int, double>* DicValorParcelamento = nullptr;

  // Decision and employee rows.
  std::function<bool()> ExisteApenasTrocoEEstouro;
  std::function<bool()> ExisteEventoQueFormaBasESomenteTemEventoTotalizador;
  std::function<void(TnIntegrando)> GravarFuncPerCalculo;
  std::function<void()> GravarHistoricoDeCalculo;
  std::function<void()> GravarHistEventoFixos;
  std::function<void()> AtualizarHistoricoCalculoIntermitente;
  std::function<void()> AlterarFormaEnvioeSocialCalculo;
  std::function<void()> AtualizarFuncPerCalculoImp;  // "FuncPerCalculoUpdImp"
  // Frees the calculated events and shares when nothing is to be recorded.
  std::function<void()> LimpaListaEventoRateio;

  // Per event.
  std::function<void()> CarregarValorEvento;
  std::function<void(TDadosImpostoCalculo&, TDadosEvento&, TnIntegrando, bool porte)> CalcularImpostoCalculo;
  std::function<TDadosImpostoCalculo&(double centroCusto, int outEmp, int tipoAula)> EncontrarImpostoCalc;
  std::function<void(TDadosEvento&)> RatearAntesGravar;
  std::function<void(TDadosEvento&)> AcumularEventoPis;
  std::function<void(TDadosEvento&)> CorrigirEventoPis;
  std::function<void(TDadosEvento&)> InserirEvento;
  std::function<void(TDadosEvento&, TnGRCSGravacao&)> AcumularGRCS;
  std::function<void(TDadosEvento&, TDadoIRRF&)> AcumularIRRF;
  std::function<void(TDadosEvento&, TDadoDebitoFolha&)> AcumularDebitoFolha;
  std::function<void(TDadosEvento&)> AtualizarContrSind;
  std::function<void(TDadosEvento&)> AtualizarParcelaVale;
  std::function<bool()> EhIntegracaoRescisao;
  // Size of the company (its option in force); empty: the container's.
  std::function<int()> PorteEmpresa;

  // After the events.
  std::function<void(TnIntegrando)> GravarFeriasEvDcto;
  std::function<void(TDadosImpostoCalculo&, int seq)> GravarImpostoCalculo;
  std::function<void(bool)> GravarPensaoJud;
  std::function<void(bool)> GravarPlanoSaude;
  std::function<void(double base, double valor, int tipoIRRF, int origem)> GravarIRRF;
  std::function<int(int tipoCalc)> PegarTipoMovimento;
  std::function<void(TDadoDebitoFolha&)> GravarDebitoFolha;
  std::function<void(TDadoDebitoFolha&)> GravarDebitoFolhaParcelamento;
  std::function<void(TnGRCSGravacao&)> GravarGRCS;
  std::function<void(int empresa, int contrato, pl::TDateTime compet, double valor)> InserirCaged;
  // Leave days of the employee between two dates (acquisition period).
  std::function<double(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime fim)> DiasAfastamento;
  std::function<pl::TDateTime(int empresa, int contrato, double dias, pl::TDateTime inicio, pl::TDateTime fim)>
      AtualizarDataLimPgto;
  std::function<void()> CarregarValorRateio;
  std::function<void(int seq, TDadosRateio&)> InserirRateio;
  std::function<void()> CorrigirINDMVeSocial;
};

// Events 5041-5043 rebuilt from the launched variable events of the
// competence and before (cursor curEventoVariavel): when a row exists the
// value and reference restart from 0 and add up those rows; the event is
// recorded once its value is above 0.
void ReconstruirEventoVariavel(TCalculoContainer& c, TDadosEvento& evento);

// Remuneration reported to CAGED for an employee admitted in the period or
// transferred in: event 13971 (made proportional to the days from the
// admission on a day other than the first) plus event 13970. A monthly or
// hourly-monthly employee paid a full month on admission (PGTOADMMENS 1)
// gets 30 days over the days left of the month.
double RemuneracaoCaged(double valor13971, double valor13970, pl::TDateTime dataAdm, pl::TDateTime dataInicial,
                        pl::TDateTime dataFinal, bool admitidoNoPeriodo, bool pagamentoAdmissaoMensal);

// Records the employee's monthly calculation. In the pass without
// processes only the period row, taxes and histories are written and the
// blocks are discarded. Failures raise with "Inserção dados eventos: ";
// the rows already written stay in the caller's transaction.
void GravarNormal(TCalculoContainer& c, TnIntegrando integrando, TnBlocosGravacao& blocos,
                  TnApoioGravacaoNormal& apoio, pl::TnDMConexao* con = nullptr);

// Adds one CALCULOEVENTODIF row per difference entry to be recorded, keyed
// by "GEN_SEQCALCULOEVENTODIF" and by the receipt or period of the
// calculation, and flushes the block. An entry whose event the register
// does not hold is left out.
void InserirEventoDiferenca(TCalculoContainer& c, pl::TCommandInsert& bloco, pl::TnDMConexao* con = nullptr);
