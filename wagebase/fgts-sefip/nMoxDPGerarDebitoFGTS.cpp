// The FGTS debit screen: parameters, and the debits computed in memory.
#include "wagebase/fgts-sefip/nMoxDPGerarDebitoFGTS.h"
#include "wagebase/fgts-sefip/nmoxOSefipDebito.h"

#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

using namespace pl;

namespace {

const char* const kViewsControle[] = {"TnCtrDMDebitoFGTS", "TnCtrDCDebitoFGTS", "TnCtrDMDebitoFGTSFunc",
                                      "TnCtrDCDebitoFGTSFunc"};

bool Modalidade(int m, std::initializer_list<int> lista) {
  for (int x : lista)
    if (m == x) return true;
  return false;
}

}  // namespace

const ParamItemDef FormGerarDebitoFGTS[] = {
    {.Alias = "pDataInicial", .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Tipo = TnTipoValor::Data},
    {.Alias = "pCodigoEmpresa", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstab", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoImposto", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pVariacaoImposto", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pFuncs", .Tipo = TnTipoValor::Texto},
    {.Alias = "pFuncsFiltro", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoFPAS", .Tipo = TnTipoValor::Texto},
};

std::span<const ParamItemDef> TnMoxDPGerarDebitoFGTS::FormParams() const { return FormGerarDebitoFGTS; }

void TnMoxDPGerarDebitoFGTS::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Gerar Débito FGTS");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

TnMoxDPGerarDebitoFGTS::TnMoxDPGerarDebitoFGTS() = default;
TnMoxDPGerarDebitoFGTS::~TnMoxDPGerarDebitoFGTS() = default;

void TnMoxDPGerarDebitoFGTS::DataModuleCreate() {
  TnMoxDPGerarDebito::DataModuleCreate();
  TnClientDataSet& d = *cdsDebito;
  d.AddField("CodigoEmpresa", ftInteger);
  d.AddField("CodigoEstab", ftInteger);
  d.AddField("CodigoImposto", ftInteger);
  d.AddField("VariacaoImposto", ftInteger);
  d.AddField("DataLctoCtr", ftDate);
  d.AddField("DataFinal", ftDate);
  d.AddField("BaseCalculo", ftFloat);
  d.AddField("ValorDebito", ftFloat);
  d.AddField("DataVencimento", ftDate);
  d.AddField("ObservDebito", ftString, 50);
  d.AddField("FormaDebito", ftSmallint);
  d.AddField("SituacaoDebito", ftInteger);
  d.AddField("ChaveOrigem", ftString, 35);
  d.AddField("CodigoUsuario", ftInteger);
  d.AddField("DataHoraUsuario", ftDateTime);
  d.AddField("ChaveDebitoFGTS", ftInteger);
  d.AddField("CodigoFuncContr", ftInteger);
  d.AddField("PeriodoCalculo", ftString, 1000);
  d.CreateDataSet();

  cdsFGTSFunc = std::make_unique<TnClientDataSet>("cdsFGTSFunc");
  TnClientDataSet& f = *cdsFGTSFunc;
  f.AddField("CodigoEmpresa", ftInteger);
  f.AddField("CodigoFuncContr", ftInteger);
  f.AddField("DataLctoCtr", ftDate);
  f.AddField("TipoFGTS", ftSmallint);
  f.AddField("Seq", ftSmallint);
  f.AddField("CodigoEstab", ftInteger);
  f.AddField("ModalidadeArquivo", ftSmallint);
  f.AddField("BaseCalculo", ftFloat);
  f.AddField("ValorDevido", ftFloat);
  f.AddField("ValorAdicDevido", ftFloat);
  f.AddField("ChaveDebitoFGTS", ftInteger);
  f.AddField("PeriodoCalculo", ftString, 1000);
  f.CreateDataSet();
  f.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataLctoCtr;TipoFGTS");

  FGRRF = false;
  curFGTS.reset();
  FOldCodigoImposto = FOldVariacaoImposto = FOldChaveDebito = FCodigoTabFeriado = 0;
  FDataVcto = FDataFinal = 0;
  SetMsgExibir(true);
}

void TnMoxDPGerarDebitoFGTS::DataModuleDestroy() {
  TnMoxDPGerarDebito::DataModuleDestroy();
  curFGTS.reset();
}

void TnMoxDPGerarDebitoFGTS::DepoisConfigurar(TnFrmVisual& form) { TnMoxDPGerarDebito::DepoisConfigurar(form); }

void TnMoxDPGerarDebitoFGTS::AdicionarFGTSFunc(int codigoEmpresa, int codigoFuncContr, TDateTime dataLctoCtr,
                                               int tipoFGTS, int codigoEstab, int modalidadeArquivo,
                                               double baseCalculo, double valorDevido, double valorAdicDevido,
                                               const std::string& periodoCalculo, int seq) {
  cdsFGTSFunc->AppendRecord({codigoEmpresa, codigoFuncContr, Variant::FromDate(DateOf(dataLctoCtr)), tipoFGTS, seq,
                             codigoEstab, modalidadeArquivo, baseCalculo, valorDevido, valorAdicDevido, Variant(),
                             periodoCalculo.empty() ? Variant() : Variant(periodoCalculo)});
}

void TnMoxDPGerarDebitoFGTS::Executar() {
  auto data = [&](const char* alias) {
    const TnpqParamItem* item = npqDovodOroza->ParamUnCheck(alias);
    return item ? DateOf(item->GetAsDate()) : TDateTime(0);
  };
  const TDateTime inicio = data("pDataInicial"), fim = data("pDataFinal");
  // Dates the wrong way round select nothing: a refused parameter.
  if (inicio != 0 && fim != 0 && fim < inicio)
    throw EnParam("pDataFinal", "A data final (" + DateToStr(fim) + ") é anterior à data inicial (" +
                                    DateToStr(inicio) + ").");
  // Run by itself, with no employee values given, there is nothing to turn
  // into a debit; going on would only clear the period's earlier debits.
  if (GetExecucaoHost() && (!cdsFGTSFunc || !cdsFGTSFunc->Active() || cdsFGTSFunc->IsEmpty())) {
    MsgTree(ntMsgInformacao, "Nenhum valor de FGTS por funcionário para gerar débito da empresa " +
                                 Trim(Param("pCodigoEmpresa")) + " de " + DateToStr(inicio) + " a " +
                                 DateToStr(fim) +
                                 ": os débitos de FGTS são gerados pela SEFIP. Nada foi gravado.");
    return;
  }
  SetControlarPagoDebito(!FGRRF);
  TnMoxDPGerarDebito::Executar();
  AtualizarControleCTR();
}

void TnMoxDPGerarDebitoFGTS::AtualizarControleCTR() {
  TTransacao transacao;
  for (const char* classe : kViewsControle) AtualizarDM(classe, "", 0);
  transacao.Commit();
}

void TnMoxDPGerarDebitoFGTS::AntesGeracao() {
  TnMoxDPGerarDebito::AntesGeracao();
  const std::string funcs = Trim(Param("pFuncs"));
  FFuncs = funcs.empty() ? std::string() : FilterInterval("DF.CodigoFuncContr", funcs);
  const std::string estabs = Trim(Param("pCodigoEstab"));
  FEstabs = estabs.empty() ? std::string() : FilterInterval("DF.CODIGOESTAB", estabs);
  FCodigoFPAS = StrToIntDef(Trim(Param("pCodigoFPAS")), 0);
  FFuncsFiltro = Trim(Param("pFuncsFiltro"));
  StrToInclusionExV(FFuncsFiltro);  // refuses a selection that is not codes and ranges
  FFormaGeracao = 0;
}

void TnMoxDPGerarDebitoFGTS::CarregarDados() {
  TnMoxDPGerarDebito::CarregarDados();
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataIni),
                                      Variant::FromDate(FDataFim), kChaveOrigem});
  if (curFGTS) {
    RefreshSQL(*curFGTS, valores);
  } else {
    curFGTS = ExecutarSQL(
        "SELECT DF.CODIGOEMPRESA, DF.CODIGOFUNCCONTR, DF.DATALCTOCTR, DF.TIPOFGTS, D.CODIGOIMPOSTO, "
        "D.VARIACAOIMPOSTO, CAST(SUM(DF.BASECALCULO) AS NUMERIC(14,2)) AS BASECALCULO, "
        "CAST(SUM(DF.VALORDEVIDO) AS NUMERIC(14,2)) AS VALORDEVIDO, "
        "CAST(SUM(DF.VALORADICDEVIDO) AS NUMERIC(14,2)) AS VALORADICDEVIDO "
        "FROM DEBITOFGTSFUNC DF JOIN DEBITOFGTS D ON D.CODIGOEMPRESA = DF.CODIGOEMPRESA "
        "AND D.CHAVEDEBITOFGTS = DF.CHAVEDEBITOFGTS "
        "WHERE D.CODIGOEMPRESA = :EMPRESA AND D.CODIGOESTAB = :ESTAB AND D.DATALCTOCTR BETWEEN :INICIO AND :FIM "
        "AND D.CHAVEORIGEM = :ORIGEM "
        "GROUP BY DF.CODIGOEMPRESA, DF.CODIGOFUNCCONTR, DF.DATALCTOCTR, DF.TIPOFGTS, D.CODIGOIMPOSTO, "
        "D.VARIACAOIMPOSTO",
        valores);
    curFGTS->SetIndexFieldNames(
        "CODIGOEMPRESA;CODIGOFUNCCONTR;DATALCTOCTR;TIPOFGTS;CODIGOIMPOSTO;VARIACAOIMPOSTO");
  }
  ixBASECALCULO = curFGTS->FieldByName("BASECALCULO")->Index();
  ixVALORDEVIDO = curFGTS->FieldByName("VALORDEVIDO")->Index();
  ixDATALCTOCTR = curFGTS->FieldByName("DATALCTOCTR")->Index();
  ixVALORADICDEVIDO = curFGTS->FieldByName("VALORADICDEVIDO")->Index();
}

bool TnMoxDPGerarDebitoFGTS::BuscarFGTSGravado(int codigoEmpresa, int codigoFuncContr, TDateTime dataLctoCtr,
                                               int tipoFGTS) {
  return curFGTS && curFGTS->FindKey({codigoEmpresa, codigoFuncContr, Variant::FromDate(DateOf(dataLctoCtr)),
                                      tipoFGTS, FCodigoImposto, FVariacaoImposto});
}

void TnMoxDPGerarDebitoFGTS::CarregarPagoDebito() {
  TnMoxDPGerarDebito::CarregarPagoDebito();
  // Nothing paid is deducted from an FGTS debit.
  FValorPagoDebito = 0;
  FBasePagoDebito = 0;
}

void TnMoxDPGerarDebitoFGTS::GerarDebito() {
  TnMoxDPGerarDebito::GerarDebito();
  TnClientDataSet& f = *cdsFGTSFunc;
  TField* fEmpresa = f.FieldByName("CodigoEmpresa");
  TField* fContr = f.FieldByName("CodigoFuncContr");
  TField* fData = f.FieldByName("DataLctoCtr");
  TField* fTipo = f.FieldByName("TipoFGTS");
  TField* fModal = f.FieldByName("ModalidadeArquivo");
  TField* fBase = f.FieldByName("BaseCalculo");
  TField* fValor = f.FieldByName("ValorDevido");
  TField* fAdic = f.FieldByName("ValorAdicDevido");
  TField* fPeriodo = f.FieldByName("PeriodoCalculo");

  if (FGRRF) {
    for (f.First(); !f.Eof(); f.Next()) {
      if (fValor->AsFloat() <= 0) continue;
      const TDateTime data = fData->AsDateTime();
      InserirDebito(FCodigoEmpresa, FCodigoEstab, FCodigoImposto, FVariacaoImposto, data,
                    DateOf(EndOfTheMonth(data)), fValor->AsFloat(), "", fBase->AsFloat(), fContr->AsInteger(),
                    fPeriodo->AsString());
    }
    return;
  }

  double somaBase = 0, somaValor = 0, somaAdic = 0;
  TDateTime ultimaData = 0;
  std::string ultimoPeriodo;
  auto somar = [&]() {
    if (!BuscarFGTSGravado(fEmpresa->AsInteger(), fContr->AsInteger(), fData->AsDateTime(), fTipo->AsInteger()) ||
        FEhFGTSDigital) {
      somaBase += fBase->AsFloat();
      somaValor += fValor->AsFloat();
      somaAdic += fAdic->AsFloat();
      return;
    }
    // Only what grew since the recorded lines of the period.
    auto acrescimo = [](double atual, double gravado) { return atual - gravado > 0 ? atual - gravado : 0.0; };
    somaBase += acrescimo(fBase->AsFloat(), curFGTS->Fields(ixBASECALCULO)->AsFloat());
    somaValor += acrescimo(fValor->AsFloat(), curFGTS->Fields(ixVALORDEVIDO)->AsFloat());
    somaAdic += acrescimo(fAdic->AsFloat(), curFGTS->Fields(ixVALORADICDEVIDO)->AsFloat());
  };
  auto trocarModalidade = [&](int nova) {
    f.Edit();
    fModal->SetAsInteger(nova);
    f.Post();
  };

  for (f.First(); !f.Eof(); f.Next()) {
    ultimaData = fData->AsDateTime();
    ultimoPeriodo = fPeriodo->AsString();
    const int modalidade = fModal->AsInteger();
    if (!FFuncsFiltro.empty()) {
      const bool naSelecao = CheckInInclusion(fContr->AsInteger(), FFuncsFiltro);
      if (naSelecao && Modalidade(modalidade, {0, 7})) {
        trocarModalidade(modalidade == 0 ? 1 : 8);
      } else if (naSelecao && Modalidade(modalidade, {1, 8, 9})) {
        if (modalidade != 9) trocarModalidade(modalidade == 1 ? 0 : 7);
        somar();
      } else if (!naSelecao && Modalidade(modalidade, {0, 7})) {
        somar();
      }
    } else if (Modalidade(modalidade, {0, 7})) {
      somar();
    }
  }
  if (somaValor > 0)
    InserirDebito(FCodigoEmpresa, FCodigoEstab, FCodigoImposto, FVariacaoImposto, StartOfTheMonth(ultimaData),
                  DateOf(EndOfTheMonth(ultimaData)), somaValor + somaAdic, "", somaBase, 0, ultimoPeriodo);
}

void TnMoxDPGerarDebitoFGTS::InserirDebito(int codigoEmpresa, int codigoEstab, int codigoImposto,
                                           int variacaoImposto, TDateTime dataInicial, TDateTime dataFinal,
                                           double valorReal, const std::string& observDebito, double baseCalculo,
                                           int codigoFuncContr, const std::string& periodoCalculo) {
  const int tabFeriado = VarToIntDef(
      ExecutarSQLValor("SELECT CODIGOTABFERIADO FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                       VarArrayOf({codigoEmpresa, codigoEstab})),
      0);
  TDateTime vencimento;
  if (FDataVencimento != 0) {
    vencimento = FDataVencimento;
  } else if (FDataVcto != 0 && tabFeriado == FCodigoTabFeriado && dataFinal == FDataFinal &&
             codigoImposto == FOldCodigoImposto && variacaoImposto == FOldVariacaoImposto) {
    vencimento = FDataVcto;
  } else {
    vencimento = CalcularDataVencimento(tabFeriado, codigoImposto, variacaoImposto, dataFinal, false, 1);
    FCodigoTabFeriado = tabFeriado;
    FDataFinal = dataFinal;
    FOldCodigoImposto = codigoImposto;
    FOldVariacaoImposto = variacaoImposto;
  }
  FDataVcto = VerificarDataVencimento(vencimento, dataFinal, codigoImposto, variacaoImposto, FCodigoTabFeriado,
                                      codigoEmpresa);

  TnClientDataSet& d = *cdsDebito;
  d.Append();
  d.FieldByName("CodigoEmpresa")->SetAsInteger(codigoEmpresa);
  d.FieldByName("CodigoEstab")->SetAsInteger(codigoEstab);
  d.FieldByName("CodigoImposto")->SetAsInteger(codigoImposto);
  d.FieldByName("VariacaoImposto")->SetAsInteger(variacaoImposto);
  d.FieldByName("DataLctoCtr")->SetAsDateTime(DateOf(dataInicial));
  d.FieldByName("DataFinal")->SetAsDateTime(DateOf(dataFinal));
  d.FieldByName("BaseCalculo")->SetAsFloat(baseCalculo);
  d.FieldByName("ValorDebito")->SetAsFloat(valorReal);
  d.FieldByName("DataVencimento")->SetAsDateTime(FDataVcto);
  d.FieldByName("ObservDebito")->SetAsString(observDebito);
  d.FieldByName("SituacaoDebito")->SetAsInteger(static_cast<int>(TnSituacaoDebito::sdAberto));
  d.FieldByName("ChaveOrigem")->SetAsString(kChaveOrigem);
  d.FieldByName("CodigoUsuario")->SetAsInteger(nDMConexao() ? nDMConexao()->CodigoUsuario() : 0);
  d.FieldByName("DataHoraUsuario")->SetAsDateTime(Now());
  d.FieldByName("CodigoFuncContr")->SetAsInteger(codigoFuncContr);
  d.FieldByName("PeriodoCalculo")->SetAsString(periodoCalculo);
  d.Post();
}

std::string TnMoxDPGerarDebitoFGTS::LimparChaveOrigem(const std::string& chave) const {
  const auto p = chave.find(')');
  return p == std::string::npos ? chave : chave.substr(0, p + 1);
}

void TnMoxDPGerarDebitoFGTS::ValidarPerido(int codigoEmpresa, int codigoEstab, TDateTime dataFinal) {
  const Variant valores = VarArrayOf({codigoEmpresa, codigoEstab, Variant::FromDate(DateOf(dataFinal)), kChaveOrigem});
  if (FcurValidar)
    RefreshSQL(*FcurValidar, valores);
  else
    FcurValidar = ExecutarSQL(
        "SELECT CODIGOEMPRESA FROM DEBITOFGTS WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOESTAB = :ESTAB "
        "AND DATALCTOCTR > :DATAFINAL AND CHAVEORIGEM = :ORIGEM",
        valores);
  if (!FcurValidar->IsEmpty())
    throw Exception("Existem cálculos superiores a data: " + FormatDateTime("dd/mm/yyyy", dataFinal));
}

void TnMoxDPGerarDebitoFGTS::ValidarCTR() {
  TDateTime inicio = FDataIni, fim = FDataFim;
  if (!cdsFGTSFunc->IsEmpty()) {
    inicio = fim = 0;
    cdsFGTSFunc->ForEach([&](TnClientDataSet& f) {
      const TDateTime d = f.FieldByName("DataLctoCtr")->AsDateTime();
      if (inicio == 0 || d < inicio) inicio = d;
      if (d > fim) fim = d;
    });
  }
  ControleUsuario()->ChecarLimiteUsuarioLctoCtr(FCodigoEmpresa, FCodigoEstab, inicio, fim, false);
  auto quitados = ExecutarSQL(
      "SELECT DF.CODIGOEMPRESA FROM DEBITOFGTSFUNC DF JOIN DEBITOFGTS D ON D.CODIGOEMPRESA = DF.CODIGOEMPRESA "
      "AND D.CHAVEDEBITOFGTS = DF.CHAVEDEBITOFGTS "
      "WHERE DF.TIPOFGTS = :TIPO AND D.CODIGOEMPRESA = :EMPRESA AND D.CODIGOESTAB = :ESTAB "
      "AND D.DATALCTOCTR BETWEEN :INICIO AND :FIM AND D.CHAVEORIGEM = :ORIGEM AND D.SITUACAODEBITO <> 1" +
          FFuncs,
      VarArrayOf({FComplementar ? 4 : 3, FCodigoEmpresa, FCodigoEstab, Variant::FromDate(DateOf(inicio)),
                  Variant::FromDate(DateOf(fim)), kChaveOrigem}));
  if (!quitados->IsEmpty())
    Msg(ntMsgAviso, "Possui créditos no período " + DateToStr(StartOfTheMonth(inicio)) + " a " +
                        DateToStr(DateOf(EndOfTheMonth(fim))) + " no módulo Zobrana.");
}

PL_REGISTER_CLASS(TnMoxDPGerarDebitoFGTS);

namespace {
// How the SEFIP run reaches the module's properties and per-employee list.
const bool ligacaoSefipRegistrada = [] {
  RegistrarLigacaoDebitoFGTS(
      {[](pl::TnDMDovodOroza& dm, int tipoArq, bool ehFGTSDigital, bool ehPrimeiraExec) {
         auto& m = dynamic_cast<TnMoxDPGerarDebitoFGTS&>(dm);
         m.SetTipoArq(tipoArq);
         m.SetEhFGTSDigital(ehFGTSDigital);
         m.SetEhPrimeiraExec(ehPrimeiraExec);
       },
       [](pl::TnDMDovodOroza& dm) -> pl::TnClientDataSet& {
         return *dynamic_cast<TnMoxDPGerarDebitoFGTS&>(dm).cdsFGTSFunc;
       }});
  return true;
}();
}  // namespace
