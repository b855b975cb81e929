// Classic provision: creation, the employee's start and the employee's run.
#include "wagecore/provisions/classica/CalcularProvisao.h"

#include <exception>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

namespace {

bool NoPeriodo(pl::TDateTime d, const TCalculoContainer& c) {
  return pl::DateOf(d) >= pl::DateOf(c.FDataInicial) && pl::DateOf(d) <= pl::DateOf(c.FDataFinal);
}

// Latest payment date of a complementary termination of the contract between two dates (0 when there is
// none).
pl::TDateTime DataPgtoRescComplEntre(int empresa, int contrato, pl::TDateTime de, pl::TDateTime ate) {
  auto ds = pl::ExecutarSQL(
      "select max(R.DATAPGTORESC) as DATAPGTORESC from RESCISAO R where R.CODIGOEMPRESA = :E "
      "and R.CODIGOFUNCCONTR = :F and R.COMPLEMENTAR > 1 and R.DATAPGTORESC between :DI and :DF",
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::DateOf(de)), pl::Variant::FromDate(pl::DateOf(ate))}));
  const pl::TField* f = ds->Fields(0);
  return ds->IsEmpty() || f->IsNull() ? 0.0 : pl::DateOf(f->AsDateTime());
}

}  // namespace

TCalcularProvisao::TCalcularProvisao(TCalculoContainer& container, pl::TParams& parametrosInsercao,
                                     TnProvisao calculando)
    : FContainer(container), FParametrosProvisaoIns(parametrosInsercao), FCalculando(calculando) {
  FParametros.CreateParam(pl::ftInteger, "CodigoEmpresa");
  FParametros.CreateParam(pl::ftInteger, "CodigoFuncContr");
  FCalcINSSReceita = CriarCalculoINSSReceita();
}

TCalcularProvisao::~TCalcularProvisao() = default;

void TCalcularProvisao::SetCalculoINSSReceita(std::unique_ptr<TnMoxOCalculoINSSReceita> calc) {
  FCalcINSSReceita = std::move(calc);
}

// ---- Virtual steps left to the concrete provisions -------------------------------------------

int TCalcularProvisao::GetCodigoEventoINSS() { return 0; }
int TCalcularProvisao::GetCodigoEventoINSSProcesso() { return 0; }
bool TCalcularProvisao::GetFecharProvisao() { return false; }
void TCalcularProvisao::CalcularDiferencas() {}
void TCalcularProvisao::CalcularSaldos() {}
void TCalcularProvisao::CalcularAjustes() {}
void TCalcularProvisao::CalcularAjusteAvos() {}
void TCalcularProvisao::CalcularTotaisProvisao() {}
void TCalcularProvisao::CalcularTotaisProvisaoRescCompl() {}
void TCalcularProvisao::ValoresPagoRateio(TDadosProvisaoRateada&) {}

// ---- The employee's start ----------------------------------------------------------------------

void TCalcularProvisao::IniciarProvisao(const std::string&, int codigoEstab, const std::string& classifOrgan) {
  TCalculoContainer& c = FContainer;
  const pl::TDateTime pgtoCompl = PegarDataPgtoRescComplDentroPeriodo();
  const bool complNoPeriodo = pgtoCompl > 0 && NoPeriodo(pgtoCompl, c);
  const bool demNoPeriodo = c.FDataDemFunc > 0 && NoPeriodo(c.FDataDemFunc, c);
  FFuncDemNormComplMesDif = complNoPeriodo && !demNoPeriodo;
  FFuncDem = demNoPeriodo;
  if (!FFuncDem && c.FDataDemFunc != 0) FFuncDem = complNoPeriodo;
  FCompetRescCompl = complNoPeriodo && pl::StartOfTheMonth(pgtoCompl) != pl::StartOfTheMonth(c.FDataDemFunc);
  FFuncRateado = !c.FRateioCalculado.empty();
  // Shares left by an employee whose recording failed belong to nobody.
  FRateioProvisao.clear();
  if (CalcularINSSeSocialCP()) CarregarCursorINSSPatronalEsocialCP();
  FCodigoEstab = codigoEstab;
  FClassifOrgan = classifOrgan;
  FAvosProvisao = 0;

  if (!FDadosProvisao) FDadosProvisao = std::make_unique<TDadosProvisao>();
  TDadosProvisao& d = *FDadosProvisao;
  d.Adicional = d.Ajuste = d.AjusteFGTS = d.AjusteINSS = d.AjustePIS = 0;
  d.DiferPgto = d.DiferPgtoFGTS = d.DiferPgtoINSS = d.DiferPgtoPIS = 0;
  d.MediaHoraExtra = d.MediaValorVar = 0;
  d.Mes = d.MesFGTS = d.MesINSS = d.MesPIS = 0;
  d.SetPago(0);
  d.SetPagoFGTS(0);
  d.SetPagoINSS(0);
  d.SetPagoPIS(0);
  d.PagoDifMes12 = d.PagoFGTSDifMes12 = d.PagoINSSDifMes12 = d.PagoPISDifMes12 = 0;
  d.SalBase = 0;
  d.Saldo = d.SaldoFGTS = d.SaldoINSS = d.SaldoPIS = 0;
  d.SaldoRemuneracao = 0;

  FPercentualAposentadoriaEspecial = FPercentualTerceiros = FPercentualRateFap = 0;
  FPercentualEmpresa = FPercentualEntidadeFinan = FPercIsencaoFilant = 0;
  // Each employee has a memory of his own: its category lines start anew.
  FIdMemAdicional = FIdMemMediaHoraExtra = FIdMemMediaValorVar = FIdMemSalBase = 0;
}

// ---- The employee's run ------------------------------------------------------------------------

void TCalcularProvisao::Calcular() {
  TCalculoContainer& c = FContainer;
  if (c.FEmpresaTemProcessos && !c.FCalculoComProcessos) return;
  FMudouPorteSimples = false;
  FDataPorteAtual = 0;

  // Both lists are in event-code order: each event is followed by its own
  // apportionment entries.
  if (!c.FEventoCalculado.empty()) {
    std::size_t i = static_cast<std::size_t>(c.IndiceEventoRateio(c.FEventoCalculado.front()->CodigoEvento));
    for (std::size_t e = 0; e < c.FEventoCalculado.size(); ++e) {
      TDadosEvento& evento = *c.FEventoCalculado[e];
      const int codigo = evento.CodigoEvento;
      CalcularTotal(evento);
      while (i < c.FRateioCalculado.size() && c.FRateioCalculado[i]->CodigoEvento == codigo) {
        TDadosRateio& rateio = *c.FRateioCalculado[i];
        if (rateio.Valor > 0) CalcularTotal(rateio);
        ++i;
      }
    }
  }

  if (FFuncDemNormComplMesDif) {
    CalcularTotaisProvisaoRescCompl();
  } else {
    CalcularTotaisProvisao();
    CalcularDiferencas();
    CalcularSaldos();
    CalcularAjustes();
  }
  CalcularAjusteAvos();

  auto gravar = [&] {
    GravarDados();
    if (FFuncRateado) {
      GravarDadosRateio();
      FRateioProvisao.clear();
    }
  };
  // Inside the run's transaction the rows go under a save point: a failing
  // write undoes this employee's rows only (a rollback would end the run's
  // transaction, and with it the employees recorded before this one).
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con != nullptr && con->EmTransacao()) {
    pl::TSavePoint ponto(con);
    gravar();
    ponto.Liberar();
    return;
  }
  pl::ComecarTransacao();
  try {
    gravar();
    pl::ComitarTransacao();
  } catch (...) {
    pl::DesfazerTransacao();
    throw;
  }
}

// ---- Rules ------------------------------------------------------------------------------------

bool TCalcularProvisao::ChecarEstrutura(const std::string& estrutura, const std::string& estruturas) {
  for (const std::string& item : provisao_classica::ItensEstrutura(estruturas))
    if (estrutura.compare(0, item.size(), item) == 0) return true;
  return false;
}

pl::TDateTime TCalcularProvisao::PegarDataPgtoRescComplDentroPeriodo() {
  const TCalculoContainer& c = FContainer;
  if (!(c.FDataDemFunc > 0)) return 0;
  // The vacation provision runs under the vacation calculation type.
  if (c.FCodigoTipoCalc == 50)
    return PegarDataPgtoRescComplSeDentroPeriodoProvisaoFerias(c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCompet);
  return DataPgtoRescComplEntre(c.FCodigoEmpresa, c.FCodigoFuncContr, c.FDataInicial, c.FDataFinal);
}

int TCalcularProvisao::PegarPeriodoCalculoComplSeDentroPeriodo() {
  TCalculoContainer& c = FContainer;
  if (!container_busca::Localizar(c.FcurPerCalcRescCompl, {c.FCodigoEmpresa, c.FCodigoFuncContr})) return 0;
  return pl::VarToIntDef(c.FcurPerCalcRescCompl->FieldByName("CodigoPerCalculo")->Value(), 0);
}
