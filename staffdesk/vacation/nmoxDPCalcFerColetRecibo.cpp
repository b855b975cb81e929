// The operations of one collective-vacation receipt the inclusion calls:
// the return date, the predicates, the one-third movements, the union
// stability after the return, the payment limit of the period, the hours
// of the schedule's day, the calculation of the receipt and the notices.
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "staffdesk/contractutil/nMoxSQLAfastamentos.h"
#include "staffdesk/vacation/nMoxDadosFeriasColetiva.h"
#include "staffdesk/vacation/nmoxDPCalcFerColet.h"
#include "wagebase/shared-rules/nMoxUtilFeriasUmTerco.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

double Num(const pl::TParam& p) { return p.IsNull() ? 0.0 : p.AsFloat(); }
int Int(const pl::TParam& p) { return p.IsNull() ? 0 : p.AsInteger(); }
pl::TDateTime Dia(const pl::TParam& p) { return p.IsNull() ? 0 : pl::DateOf(p.AsDateTime()); }
pl::Variant Data(pl::TDateTime d) { return d > 0 ? pl::Variant::FromDate(pl::DateOf(d)) : pl::Variant::Null(); }

}  // namespace

// --- predicates ---------------------------------------------------------------------

bool TnmoxDPCalcFerColet::EhMultiplosRecibos() { return Param("TpCalc") == "1"; }

bool TnmoxDPCalcFerColet::TemUmAnoServico() {
  const pl::TDateTime adm = FLinha < FPeriodos.size() ? Linha().DataAdm : 0;
  return pl::DateOf(DataDoItem("DataInicialFerias")) >= pl::IncYear(adm, 1);
}

bool TnmoxDPCalcFerColet::PodeGerarProximoPeriodo() { return Param("FormaGeracao") != "2" || TemUmAnoServico(); }

bool TnmoxDPCalcFerColet::PodeGerarDataRetorno() {
  const int forma = Int(FDF->FormaGeracao());
  return (forma != 1 && forma != 4) || TemUmAnoServico();
}

bool TnmoxDPCalcFerColet::TemDiasFerias() { return Num(FDF->DiasFerias()) > 0 || FDiasSaldo > 0; }

// --- return date --------------------------------------------------------------------

void TnmoxDPCalcFerColet::AplicarDataRetornoFerias(pl::TDateTime retornoAnterior) {
  if (!PodeGerarDataRetorno()) return;
  GerarDataRetornoFerias();
  if (retornoAnterior > 0) {
    const pl::TDateTime r = DataDoItem("DataRetornoFerias");
    if (r > 0)
      FDF->DataRetornoFerias().SetAsDateTime(pl::DateOf(r));
    else
      FDF->DataRetornoFerias().Clear();
  }
}

void TnmoxDPCalcFerColet::GerarDataRetornoFerias() {
  const int forma = Int(FDF->FormaGeracao());
  if (forma == 1 || forma == 2 || forma == 4 || (forma == 3 && FGeraProximoRecibo))
    CalcularDataRetornoFerias(FDiasSaldoRetornoFerias);
}

void TnmoxDPCalcFerColet::CalcularDataRetornoFerias(double dias) {
  TnRetornoFerias e;
  e.DiasFerColet = FDiasFerColet;
  e.DiasAbonoColet = FDiasAbonoColet;
  e.DiasAbono = FDiasAbono;
  e.DiasSaldo = FDiasSaldo;
  e.DataFinalFer = FDataFinalFer;
  e.SomarDiasDesconsiderar = FSomarDiasDesconsiderarNaDataRetornoFerias;
  staffdesk::CalcularDataRetornoFerias(dias, pl::DateOf(FDataInicFer), DataDoItem("DataRetornoFerias"),
                                       FDatasDesconsiderar, e);
  FDiasAbonoColet = e.DiasAbonoColet;
  FDiasAbono = e.DiasAbono;
  FDataFinalFer = e.DataFinalFer;
  FSomarDiasDesconsiderarNaDataRetornoFerias = e.SomarDiasDesconsiderar;
  if (e.DataRetornoFerias > 0)
    FDF->DataRetornoFerias().SetAsDateTime(pl::DateOf(e.DataRetornoFerias));
  else
    FDF->DataRetornoFerias().Clear();
}

// --- one-third movements ------------------------------------------------------------

void TnmoxDPCalcFerColet::GravarUmTercoFerias() {
  pl::TnModoSaver conversao(pl::TnModo::PodeOnSQLConverte, false);
  TnMoxDadosFeriasColetiva& d = *FDF;
  TnMoxUtilFeriasUmTerco u(Int(d.CodigoEmpresa()), Int(d.CodigoFuncContr()), Int(d.SeqReciboFerias()),
                           d.PagaUmTerco().Value(), static_cast<int>(Num(d.DiasFerias())),
                           static_cast<int>(Num(d.DiasAbono())), Dia(d.DataInicial()), Dia(d.DataInicialFerias()));
  if (u.PagaUmTerco() == pl::TnNaoSim::nsSim) {
    FBlock->AddCommand(u.GetSQLDeleteAbono());
    FBlock->AddCommand(u.GetSQLDeleteFerias());
  } else {
    FBlock->AddCommand(u.PagaAbono() ? u.GetSQLMergeAbonoFeriasMovim() : u.GetSQLDeleteAbono());
    FBlock->AddCommand(u.PagaFerias() ? u.GetSQLMergeFeriasFeriasMovim() : u.GetSQLDeleteFerias());
  }
  FBlock->ExecuteBlock();
}

// --- union stability ----------------------------------------------------------------
// Substituto: the stability registration module (TnMoxDMFuncEstabil), outside this system — its search,
// update and append are written here directly on FUNCESTABIL.

namespace {

bool ExisteEstabilidade(int empresa, int contrato, pl::TDateTime inicio) {
  auto ds = pl::ExecutarSQL(
      "select count(*) from FUNCESTABIL where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = :I",
      pl::VarArrayOf({empresa, contrato, Data(inicio)}));
  return ds->Fields(0)->AsInteger() > 0;
}

}  // namespace

void TnmoxDPCalcFerColet::AtualizarEstabilidade(TnMoxDadosFeriasColetiva& d) {
  const int empresa = Int(d.CodigoEmpresa());
  const int contrato = Int(d.CodigoFuncContr());
  const pl::TDateTime retorno = Dia(d.DataRetornoFerias());
  if (!ExisteEstabilidade(empresa, contrato, retorno)) {
    IncluirEstabilidade(d);
    return;
  }
  pl::ExecutarSQLDireto(
      "update FUNCESTABIL set DATAFINAL = :FIM where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and "
      "CODIGOESTABIL = :C and CODIGOMOTIVO = :M and DATAINICIAL = :I",
      pl::VarArrayOf({Data(retorno + FDiasEstabil - 1), empresa, contrato, FCodigoEstabil, FCodigoMotivo, Data(retorno)}));
}

void TnmoxDPCalcFerColet::IncluirEstabilidade(TnMoxDadosFeriasColetiva& d) {
  if (FDiasEstabil <= 0) return;
  const int empresa = Int(d.CodigoEmpresa());
  const int contrato = Int(d.CodigoFuncContr());
  const pl::TDateTime retorno = Dia(d.DataRetornoFerias());
  const pl::TDateTime fim = retorno + FDiasEstabil - 1;
  pl::ExecutarSQLDireto(
      "delete from FUNCESTABIL where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL <= :FIM and "
      "DATAFINAL >= :RETORNO and DATAINICIAL <> :RETORNO",
      pl::VarArrayOf({empresa, contrato, Data(fim), Data(retorno)}));
  if (ExisteEstabilidade(empresa, contrato, retorno)) return;
  try {
    pl::ExecutarSQLDireto(
        "insert into FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESTABIL, DATAFINAL, "
        "CODIGOMOTIVO) values (:E, :F, :I, :C, :FIM, :M)",
        pl::VarArrayOf({empresa, contrato, Data(retorno), FCodigoEstabil, Data(fim), FCodigoMotivo}));
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Estabilidade do funcionário ") + pl::IntToStr(contrato) + ": " + e.what());
  }
}

// --- payment limit, schedule hours, the leave --------------------------------------

void TnmoxDPCalcFerColet::CalcularDataLimitePagamento(int diasDireito, pl::TDateTime fimPeriodo) {
  TnMoxDadosFeriasColetiva& d = *FDF;
  TnMoxUtilFeriasDataLimite u;
  u.CodigoEmpresa = Int(d.CodigoEmpresa());
  u.CodigoFuncContr = Int(d.CodigoFuncContr());
  u.PeriodoAberto = Int(d.SitPeriodo()) == 1;
  u.DiasJaPagos = static_cast<int>(Num(d.DiasJaPagos()));
  u.DiasServMilit = Int(d.DiasServMilit());
  u.DiasAbono = static_cast<int>(Num(d.DiasAbono()));
  u.DataFinal = fimPeriodo;
  u.DataInicial = Dia(d.DataInicial());
  u.DiasDireito = diasDireito;
  u.CalcularDatasPeriodoAquisitivo();
  if (u.DataLimite() > 0)
    d.DataLimPgto().SetAsDateTime(pl::DateOf(u.DataLimite()));
  else
    d.DataLimPgto().Clear();
}

int TnmoxDPCalcFerColet::HorasDiaEscala() {
  if (!FCurFuncEscala)
    FCurFuncEscala = pl::ExecutarSQL("FuncEscala06", FDF->Params());
  else
    pl::RefreshSQL(*FCurFuncEscala, FDF->Params());
  if (FCurFuncEscala->IsEmpty() || FCurFuncEscala->Fields(1)->IsNull()) return 0;
  return FCurFuncEscala->Fields(1)->AsInteger();
}

// The vacation (or paid) leave of the receipt, with its eSocial state.
void TnmoxDPCalcFerColet::GravarAfastamento() {
  TnMoxDadosFeriasColetiva& d = *FDF;
  const int empresa = Int(d.CodigoEmpresa());
  const int contrato = Int(d.CodigoFuncContr());
  const std::string tipo = PegarAfastamentoeSocial(Int(d.CodigoSit()));
  d.EnviouAfastamentoeSocial().SetAsString(
      ObterValorEnvioAfastamentoeSocial(empresa, contrato, Dia(d.DataAfast()), FDataFinalFer, tipo));
  d.StatusEnvioeSocial().SetAsInteger(
      StatusEnvioAfastamentoeSocial(empresa, contrato, Dia(d.DataAfast()), Dia(d.DataTermino()), tipo));
  pl::ExecutarSQLDireto(TnMoxSQLAfastamentos::SQLGetAfastamentoIns(), d.Params());
}

// --- calculation --------------------------------------------------------------------

void TnmoxDPCalcFerColet::CalcularRecibo() {
  TnMoxDadosFeriasColetiva& d = *FDF;
  TCalculoFolha& c = *FCalculo;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(EhMultiplosRecibos() ? 50 : 52);
  c.Recalcular = true;
  c.Compet = pl::StartOfTheMonth(Dia(d.DataInicialFerias()));
  c.DataInicial = Dia(d.DataInicialFerias());
  c.DataFinal = Dia(d.DataFinalFerias());
  c.DataPgto = Item("DataPgto").GetAsDate();
  c.DataPgtoDiret = c.DataPgto;
  c.Empresas = pl::IntToStr(Int(d.CodigoEmpresa()));
  c.Funcs = pl::IntToStr(Int(d.CodigoFuncContr()));
  c.Estabs = Param("Estabs");
  c.Organogramas = Param("Organs");
  c.Sindicatos = Param("Sinds");
  c.TiposContrs = Param("TiposContrs");
  c.PossuiComplAdto = false;
  c.MultiCalculo = true;
  c.GerenteAviso = FAviso.get();
  Calcular(c, tiNenhum);
}

// --- notices ------------------------------------------------------------------------

void TnmoxDPCalcFerColet::PassoEmpresa() {
  if (FTrocouEmpresa) {
    FAvisoEmpresa = 0;
    FAvisoFuncSemRecibo = 0;
    FUltimoCodigoEmpresa = Linha().CodigoEmpresa;
  }
  if (FAvisoEmpresa == 0)
    FAvisoEmpresa = MsgTree(pl::ntMsgAviso, "Empresa " + pl::IntToStr(Linha().CodigoEmpresa) + " - " + Linha().NomeEmpresa);
}

void TnmoxDPCalcFerColet::PassoFuncionario() {
  if (FTrocouFunc) {
    FAvisoFuncionario = 0;
    FUltimoCodigoFuncContrato = Linha().CodigoFuncContr;
  }
}

void TnmoxDPCalcFerColet::CriarMensagemAfastamentoNoPeriodoDeGozo() {
  PassoEmpresa();
  PassoFuncionario();
  if (FAvisoFuncionario == 0)
    FAvisoFuncionario =
        MsgTree(pl::ntMsgAviso, pl::IntToStr(Linha().CodigoFuncContr) + " - " + Linha().NomeFunc, FAvisoEmpresa);
  MsgTree(pl::ntMsgAviso, "Funcionários afastados por outro motivo dentro do período de férias informado.",
          FAvisoFuncionario);
  FAvisoValidacao = MsgTree(pl::ntMsgAviso,
                            "Verifique o cadastro de afastamentos através do Menu: Funcionários \\ Afastamentos \\ "
                            "Cadastro - Afastamento.",
                            FAvisoFuncionario);
}

void TnmoxDPCalcFerColet::CriarMensagemSemReciboFerias() {
  PassoEmpresa();
  if (FAvisoFuncSemRecibo == 0)
    FAvisoFuncSemRecibo = MsgTree(
        pl::ntMsgAviso,
        "É preciso ter direito ao avo de Férias para o cálculo pelo processo das coletivas, Funcionários com "
        "Direito a 0 (zero) dias de Férias. Será necessário incluir o afastamento para a concessão da licença "
        "remunerada e ajustar o período Aquisitivo.",
        FAvisoEmpresa);
  PassoFuncionario();
  if (FAvisoFuncionario == 0)
    FAvisoFuncionario =
        MsgTree(pl::ntMsgInformacao, pl::IntToStr(Linha().CodigoFuncContr) + " - " + Linha().NomeFunc, FAvisoFuncSemRecibo);
}

void TnmoxDPCalcFerColet::VerificarSeTrocouDeEmpresaOuFunc() {
  if (FLinha >= FPeriodos.size()) return;
  if (FAvisoEmpresa != 0) FTrocouEmpresa = Linha().CodigoEmpresa != FUltimoCodigoEmpresa;
  if (FAvisoFuncionario != 0) FTrocouFunc = Linha().CodigoFuncContr != FUltimoCodigoFuncContrato;
}

}  // namespace staffdesk
