// Loaders of the vacation input of the run: the vacation movement of the
// employee, the vacation receipts (of the whole run, or of one employee in a
// vacation provision) with their discounted days, the payment date of a
// complementary termination inside the period, and the cursors reopened at
// every change of company.
#include <string>

#include "platform/brand/ValoresTesteCalculo.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialMotivoCategoria.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Entre(pl::TDateTime d, pl::TDateTime de, pl::TDateTime ate) {
  return d > 0 && pl::DateOf(d) >= pl::DateOf(de) && pl::DateOf(d) <= pl::DateOf(ate);
}

// The platform is generating the calculation's constants (a process switch
// of the product's settings).

// The vacation-movement list: company, contract, period start, period end,
// receipt sequence, named as the stored texts name them.
pl::TParams& ParametrosFeriasMovim(TCalculoParametros& p) {
  pl::TParams& l = p.Lista("prmFeriasMovim");
  if (l.Count() == 0) {
    l.Add("CodigoEmpresa", pl::ftInteger);
    l.Add("CodigoFuncContr", pl::ftInteger);
    l.Add("DataInicial", pl::ftDate);
    l.Add("DataFinal", pl::ftDate);
    l.Add("SeqReciboFerias", pl::ftInteger);
  }
  return l;
}

// The receipt list: company, contract, period start and end, receipt type.
pl::TParams& ParametrosReciboFerias(TCalculoParametros& p) {
  pl::TParams& l = p.Lista("prmReciboFerias");
  if (l.Count() == 0) {
    l.Add("CodigoEmpresa", pl::ftInteger);
    l.Add("CodigoFuncContr", pl::ftInteger);
    l.Add("DataInicial", pl::ftDate);
    l.Add("DataFinal", pl::ftDate);
    l.Add("TipoRecibo", pl::ftInteger);
  }
  return l;
}

// Latest payment date of a complementary termination of the contract between two dates (0 when there is
// none), read here straight from RESCISAO.
pl::TDateTime DataPgtoRescComplEntre(int empresa, int contrato, pl::TDateTime de, pl::TDateTime ate) {
  auto ds = pl::ExecutarSQL(
      "select max(R.DATAPGTORESC) as DATAPGTORESC from RESCISAO R where R.CODIGOEMPRESA = :E "
      "and R.CODIGOFUNCCONTR = :F and R.COMPLEMENTAR > 1 and R.DATAPGTORESC between :DI and :DF",
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::DateOf(de)),
                      pl::Variant::FromDate(pl::DateOf(ate))}));
  const pl::TField* f = ds->Fields(0);
  return ds->IsEmpty() || f->IsNull() ? 0.0 : pl::DateOf(f->AsDateTime());
}

// Columns 4 to 14 of the receipt a vacation provision assumes: the most
// days of entitlement ending on the period end, paid three days before.
constexpr const char* kColunasReciboProvisao =
    "({TIMESTAMPADD('DAY', (- DF.MaxDiasDireito + 1), (cast(:DataFinal as date)))}) DataInicialFerias, "
    "PA.DataInicial, 1 as SeqReciboFerias, 0 as DiasAbono, cast(null as date) as DataAbono, "
    "cast(:DataFinal as date) as DataFinalFerias, 0 as PagaAdto13, 0 as DiasDobroFerias, 0 as DiasDobroAbono, "
    "DF.MaxDiasDireito as DiasFerias, "
    "({TIMESTAMPADD('DAY', (- DF.MaxDiasDireito - 2), (cast(:DataFinal as date)))}) DataPgto,";

// First and last day of the month of a date column, as dates.
std::string InicioMes(const std::string& coluna) {
  return "cast({TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM " + coluna + ")} + 1, " + coluna + ")} as date)";
}
std::string FimMes(const std::string& coluna) {
  return "cast({TIMESTAMPADD(DAY, -1, {TIMESTAMPADD(MONTH, 1, {TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM " + coluna +
         ")} + 1, " + coluna + ")})})} as date)";
}

}  // namespace

// ---- Vacation movement ------------------------------------------------------------------------

void TmoxOCalculo::SQLFeriasMovim() {
  TCalculoContainer& c = *FContainer;
  if (c.FCalculandoProvisao) return;
  const std::string sql = pl::PegarSQL("FeriasMovim01");
  pl::TParams& prm = ParametrosFeriasMovim(*FParametros);
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prm.Items(2).SetAsDate(pl::DateOf(c.FDataInicial));
  prm.Items(4).SetAsInteger(c.FSeqReciboFerias);
  if (c.FcurFeriasMovim && c.FcurFeriasMovim->Active())
    pl::RefreshSQL(*c.FcurFeriasMovim, prm);
  else
    c.FcurFeriasMovim = ExecutarSQLTemp(sql, "FeriasMovim", &prm, true, true, {});
  ClonarCursorFeriasMovim();
}

void TmoxOCalculo::SQLFeriasMovimNormal() {
  TCalculoContainer& c = *FContainer;
  if (c.FCalculandoProvisao) return;
  pl::TParams& prm = ParametrosFeriasMovim(*FParametros);
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prm.Items(2).SetAsDate(pl::DateOf(c.FDataInicial));
  prm.Items(3).SetAsDate(pl::DateOf(c.FDataFinal));
  if (c.FcurFeriasMovim && c.FcurFeriasMovim->Active())
    pl::RefreshSQL(*c.FcurFeriasMovim, prm);
  else
    c.FcurFeriasMovim = ExecutarSQLTemp(pl::PegarSQL("FeriasMovim02"), "FeriasMovim", &prm, true, true, {});
  ClonarCursorFeriasMovim();
}

void TmoxOCalculo::ClonarCursorFeriasMovim() {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurFeriasMovimCodigoBenef.reset();
  if (!c.FcurFeriasMovim) return;
  c.FCloneCurFeriasMovimCodigoBenef = pl::CloneCDS(*c.FcurFeriasMovim, true);
  c.FCloneCurFeriasMovimCodigoBenef->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
}

// ---- Complementary termination inside the period -----------------------------------------------

pl::TDateTime TmoxOCalculo::PegarDataPgtoRescComplSeDentroPeriodo() {
  const TCalculoContainer& c = *FContainer;
  if (!(c.FDataDemFunc > 0)) return 0;
  // A provision looks at the month of its competence.
  if (EhCalculoProvisaoFerias())
    return DataPgtoRescComplEntre(c.FCodigoEmpresa, c.FCodigoFuncContr, pl::StartOfTheMonth(c.FCompet),
                                  pl::EndOfTheMonth(c.FCompet));
  return DataPgtoRescComplEntre(c.FCodigoEmpresa, c.FCodigoFuncContr, c.FDataInicial, c.FDataFinal);
}

// ---- Vacation receipts ---------------------------------------------------------------------------

void TmoxOCalculo::SQLReciboFerias() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = ParametrosReciboFerias(*FParametros);
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prm.Items(2).SetAsDate(pl::DateOf(c.FDataInicial));
  prm.Items(3).SetAsDate(pl::DateOf(c.FDataFinal));

  // Receipt type asked for: 3 (settled in a termination) when the dismissal,
  // or else a complementary termination's payment, falls in the period.
  const bool provisaoFerias = EhCalculoProvisaoFerias();
  auto tipoRecibo = [&](pl::TDateTime d) {
    if (provisaoFerias) return d > 0 && pl::DateOf(d) >= pl::DateOf(c.FDataInicial) ? 3 : 0;
    return Entre(d, c.FDataInicial, c.FDataFinal) ? 3 : 0;
  };
  int tipo = tipoRecibo(c.FDataDemFunc);
  if (tipo == 0 && c.FCompet > c.FDataDemFunc && c.FcurFuncionario && c.FcurFuncionario->Active() &&
      !c.FcurFuncionario->IsEmpty() && !c.FcurFuncionario->Fields(24)->IsNull())
    tipo = tipoRecibo(PegarDataPgtoRescComplSeDentroPeriodo());
  prm.Items(4).SetAsInteger(tipo);

  pl::DestruirSQL(c.curReciboFerias);
  const std::string di = pl::DataParaSQL(c.FDataInicial);
  const std::string df = pl::DataParaSQL(c.FDataFinal);
  const int tipoCalc = c.FCodigoTipoCalc;
  const bool ferias = tipoCalc == tncfFerias || tipoCalc == tncfFeriasColet;

  // The vacation starts in the period and, outside vacation runs, also ends
  // in it or spans it.
  std::string periodo = " and ((RF.DataInicialFerias between " + di + " and " + df + ") ";
  if (!ferias)
    periodo += " or (RF.DataFinalFerias between " + di + " and " + df + ") or (RF.DataInicialFerias < " + di +
               " and RF.DataFinalFerias > " + df + ") ";

  if (c.FCalculandoProvisao) {
    // The values are bound: one prepared statement serves every employee.
    const std::string sql = pl::Format(pl::PegarSQL("ReciboFerias07"), {std::string(kColunasReciboProvisao)});
    pl::TParams valores;
    valores.Add("DataInicial").SetAsDate(pl::DateOf(c.FDataInicial));
    valores.Add("DataFinal").SetAsDate(pl::DateOf(c.FDataFinal));
    valores.Add("CodigoEmpresa").SetAsInteger(c.FCodigoEmpresa);
    valores.Add("CodigoFuncContr").SetAsInteger(c.FCodigoFuncContr);
    valores.Add("TipoRecibo").SetAsInteger(tipo);
    if (TnMoxLeituraGrupoProvisaoFeriasEmDias* grupo = TnMoxLeituraGrupoProvisaoFeriasEmDias::Ativa(c)) {
      // Within a group, from the group's one reading of its contracts'
      // periods (one for each receipt type asked for).
      if (pl::TnDMConexao* con = pl::nDMConexao(); con != nullptr && !pl::ModoTeste())
        con->ForceCommitStartTransactionTempo(1);
      if (FAbortarCalculo) throw pl::Exception("Abertura de Cursores Abortada");
      AtualizaProgressoCursor("ReciboFerias");
      grupo->Carregar(c.curReciboFerias, sql, valores, {"PA", "CodigoEmpresa", "CodigoFuncContr", {}});
      c.curReciboFerias->DisableControls();
      c.curReciboFerias->SetnLogChanges(false);
      if (pl::EhTesteExecMultCalc())
        pl::GravarTXTValoresCarregadosDuranteCalculo(*c.curReciboFerias, "ReciboFerias",
                                                     pl::StrToIntDef(pl::Trim(c.FEmpresas), 0),
                                                     static_cast<int>(c.FCodigoTipoCalc), c.FCompet);
    } else {
      c.curReciboFerias = ExecutarSQLTemp(sql, "ReciboFerias", &valores, true, false, {});
    }
  } else {
    const bool simulado = c.FSimulado == tsRescisaoSimulada;
    const std::string tabelas =
        simulado ? "from CLCFOLHA TMP join ReciboFeriasSimul RF " : "from CLCFOLHA TMP join ReciboFerias RF ";
    const std::string periodoAquis = simulado ? "join PeriodoAquisSimul PA " : "join PeriodoAquis PA ";
    auto select = [&](const std::string& inicioFerias, const std::string& fimFerias) {
      return "select TMP.CodigoEmpresa, RF.CodigoFuncContr, '0001-01-01' as DataInicialCalc, "
             "'0001-01-01' as DataFinalCalc, " +
             inicioFerias + " as DataInicialFerias, RF.DataInicial, RF.SeqReciboFerias, RF.DiasAbono, RF.DataAbono, " +
             fimFerias +
             " as DataFinalFerias, RF.PagaAdto13, RF.DiasDobroFerias, RF.DiasDobroAbono, RF.DiasFerias, RF.DataPgto, "
             "RF.TipoRecibo, PA.DataFinal, PA.SitPeriodo, RF.NumeroParcela, RF.CompetInicial, RF.DiasRemun, "
             "RF.DiasPremio, PA.DiasFaltas, RF.DescTaxaSind, RF.DescParVale, PA.DiasJaPagos, "
             "PA.DiasAbono as DiasJaPagosAbono, RF.ConcessaoAbono, RF.DataInicialFerias as DataInicialFeriasOrig, "
             "RF.PAGAUMTERCO" +
             std::string(simulado ? " " : ", RF.PercentualReciboFerias ") + tabelas +
             "on RF.CodigoEmpresa = TMP.CodigoEmpresa and RF.CodigoFuncContr = TMP.CodigoFuncContr " + periodoAquis +
             "on PA.CodigoEmpresa = RF.CodigoEmpresa and PA.CodigoFuncContr = RF.CodigoFuncContr "
             "and PA.DataInicial = RF.DataInicial where TMP.IDCalculo = %0:d %1:s ";
    };
    std::string sql = select("RF.DataInicialFerias", "RF.DataFinalFerias") + " and RF.SeqReciboFerias = 1 " + periodo;
    if (tipoCalc == tncfFerias)
      sql += ") ";
    else if (tipoCalc == tncfFeriasColet)
      sql += " and RF.TipoRecibo = 2) ";
    else
      sql += " or RF.TipoRecibo = 3) ";

    if (c.FCalculandoReciboFeriasResc) {
      sql += " and RF.DataInicial = " + pl::DataParaSQL(c.FDataInicioPerAquis) + " and RF.TipoRecibo in (3, 7) ";
    } else if (!ferias) {
      // Later payments without a percentage count in the month they are paid.
      std::string pagamento;
      if (tipoCalc == tncfRescisao || tipoCalc == tncfRescisaoCompl)
        pagamento = " and ((RF.DataPgto between " + pl::DataParaSQL(pl::StartOfTheMonth(c.FDataInicial)) + " and " +
                    pl::DataParaSQL(pl::EndOfTheMonth(c.FDataFinal)) + ") or (RF.DataPgto between " +
                    pl::DataParaSQL(pl::StartOfTheMonth(c.FDataPgto)) + " and " + pl::DataParaSQL(pl::EndOfTheMonth(c.FDataPgto)) + ")) ";
      else
        pagamento = " and RF.DataPgto between " + di + " and " + df + " ";
      sql += " union " + select(InicioMes("RF.DataPgto"), FimMes("RF.DataPgto")) + "  and RF.SeqReciboFerias > 1 " +
             (simulado ? std::string() : std::string("  and coalesce(RF.PERCENTUALRECIBOFERIAS, 0) <= 0 ")) +
             pagamento;
    }
    sql += " order by 1, 2, 6, 5, 7 ";
    c.curReciboFerias = ExecutarSQLTemp(sql, "ReciboFerias", pl::Variant(), true, false, {});
  }

  c.ClonecurReciboFerias = pl::CloneCDS(*c.curReciboFerias, true);
  c.CloneCurReciboFeriasCalcHrs = pl::CloneCDS(*c.curReciboFerias, true);

  // Discounted days of the receipts that touch the period.
  std::string dias =
      "select RFD.CODIGOEMPRESA, RFD.CODIGOFUNCCONTR, RFD.DATAINICIAL, RFD.DATAINICIALFERIAS, "
      "Coalesce(RFD.SeqReciboFerias, 1) SeqReciboFerias, RFD.Data "
      "from CLCFOLHA TMP join ReciboFeriasDiasDescon RFD on RFD.CodigoEmpresa = TMP.CodigoEmpresa "
      "and RFD.CodigoFuncContr = TMP.CodigoFuncContr "
      "join ReciboFerias RF on RF.CodigoEmpresa = RFD.CodigoEmpresa and RF.CodigoFuncContr = RFD.CodigoFuncContr "
      "and RF.DataInicial = RFD.DataInicial and RF.DataInicialFerias = RFD.DataInicialFerias "
      "and RF.SeqReciboFerias = Coalesce(RFD.SeqReciboFerias, 1) "
      "where TMP.IDCalculo = %0:d  %1:s ";
  if (EhCalculoProvisaoFeriasEmDias())
    dias += " and ((RF.DataInicialFerias between " + di + " and " + df + ") or (RF.DataFinalFerias between " + di +
            " and " + df + ")) ";
  else
    dias += periodo + ") ";
  dias += " order by 1, 2, 3, 4, 5, 6";
  c.ClonecurReciboFeriasDiasDescon.reset();
  pl::DestruirSQL(c.curReciboFeriasDiasDescon);
  // The text binds no value: within a provision run every employee of a
  // group reads the same rows, taken from the run's one reading.
  c.curReciboFeriasDiasDescon = ExecutarSQLTemp(dias, "ReciboFeriasDiasDescon", pl::Variant(), true, false, {});
  // The clone keeps the key the container restricts it by.
  c.ClonecurReciboFeriasDiasDescon = pl::CloneCDS(*c.curReciboFeriasDiasDescon, true);
  c.ClonecurReciboFeriasDiasDescon->SetIndexFieldNames(
      "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;DATA");
}

// ---- Cursors of the company being calculated -----------------------------------------------------

void TmoxOCalculo::CarregarSQLPorEmpresa() {
  TCalculoContainer& c = *FContainer;
  const int tipoCalc = c.FCodigoTipoCalc;
  const std::string p = pl::InteiroParaSQL(c.FCodigoPerCalc);
  const std::string compl_ = pl::InteiroParaSQL(c.FCodigoPerCalcCompl);
  const std::string compet = pl::DataParaSQL(c.FCompet);
  // Reference payment date: the run's, or for the trial calculation of an
  // agreement the end of the month of its payment limit.
  const std::string r =
      pl::DataParaSQL(tipoCalc == tncfFolhaApurDifSalRascunhoCalc ? pl::EndOfTheMonth(c.FDataLimitePagto) : c.FDataPgto);
  const bool recalcImpostos = c.FRecalcBaseImpostos || c.FRecalcBaseReferImpostos || c.FRecalcINSSDesoneracao;

  // 1. Terminations.
  if (c.FRecalcEvento3031 || c.FRecalcINSSDesoneracao || c.FRecalcPlanoSaude || c.FRecalcOutraTabelas ||
      c.FRecalcBaseImpostos || c.FRecalcAcumuladores || c.FRecalcBaseReferImpostos || c.FRecalcPensaoJudicial ||
      c.FCalculandoProvisao)
    SQLRescisao(c.FCodigoEmpresa, c.FFuncs, 1);

  // 2. Termination events from the events calculated in the period.
  if (recalcImpostos && (!c.curRescisaoEvento || c.curRescisaoEvento->IsEmpty())) {
    pl::DestruirSQL(c.curRescisaoEvento);
    c.curRescisaoEvento = ExecutarSQLTemp(
        "select TMP.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, E.CodigoEstrut, RE.CodigoEvento, "
        "E.CodigoProced, RE.BaseEvento, RE.ReferEvento, RE.ValorEvento, CD.PercMultaFGTS, R.DataPgtoResc, "
        "E.OrdemCalculo, R.CodigoSaque, case when (R.TipoRescisao in (4, 5)) then '0' else\t"
        "CD.EmiteGRFC end as EmiteGRFC, R.DataResc, R.TipoRescisao, R.CodigoPerCalculo, "
        "CD.EmiteGRFC as EmiteGRFCOriginal, R.CodigoSindDissidioEmp "
        "from CLCFOLHA TMP join RESCISAO R on R.CodigoEmpresa = TMP.CodigoEmpresa "
        "and R.CodigoFuncContr = TMP.CodigoFuncContr "
        "join CAUSADEMISSAO CD on CD.CodigoCausa = R.CodigoCausa "
        "join CALCULOEVENTO RE on RE.CodigoEmpresa = R.CodigoEmpresa and RE.CodigoFuncContr = R.CodigoFuncContr "
        "and RE.CodigoPerCalculo = " +
            p +
            " join EVENTO E on E.CodigoEvento = RE.CodigoEvento "
            "where TMP.IDCalculo = %0:d %1:s order by 1, 2, 3, 4, 5",
        "RescisaoEvento", pl::Variant(), true, false, {});
  }

  // 3. Variable events of the period (and of the complemented period and of
  // the year's 13th-salary periods).
  const std::string colunas =
      "select TMP.CodigoEmpresa, EV.CodigoFuncContr, E.CodigoEstrut, EV.CodigoEvento, EV.CodigoPerCalculo, "
      "EV.ReferEvento, EV.ValorEvento, EV.CodigoOutEmp, EV.CodigoCentroCusto, E.CodigoProced, "
      "EV.CodigoProfTipoAula, TA.DescrProfTipoAula, P.DataPgto, P.Compet, EV.BuscarUltValorCalc, "
      "coalesce(EV.CodigoBenef, 0) CodigoBenef, E.REFEREVENTO TipoReferencia, P.CODIGOTIPOCALC, "
      "P.CODIGOSINDDISSIDIOEMP "
      "from CLCFOLHA TMP join EVENTOVARIAVEL EV on EV.CodigoEmpresa = TMP.CodigoEmpresa "
      "and EV.CodigoFuncContr = TMP.CodigoFuncContr "
      "join EVENTO E on E.CodigoEvento = EV.CodigoEvento "
      "join PERIODOCALCULO P on P.CodigoEmpresa = EV.CodigoEmpresa and P.CodigoPerCalculo = EV.CodigoPerCalculo "
      "left join PROFTIPOAULA TA on TA.CodigoEmpresa = EV.CodigoEmpresa "
      "and TA.CodigoProfTipoAula = EV.CodigoProfTipoAula "
      "where TMP.IDCalculo = %0:d %1:s ";
  // Only types 5 and 7 can take the agreement without its type-6 payroll.
  const bool semTipo6 =
      (tipoCalc == tncfFolhaApurDifSalRascunhoCalc || tipoCalc == tncfFolhaCompl) && CalculaDissidioSemTipo6();
  std::string sql = colunas + "and (EV.CodigoPerCalculo = " + p + " and P.DataPgto <= " + r + " )";
  if (c.FCodigoPerCalcCompl != 0) {
    sql += " UNION " + colunas;
    if (semTipo6) {
      sql += "and P.COMPET = " + compet;
      if (tipoCalc == tncfFolhaApurDifSalRascunhoCalc) sql += " and P.CodigoPerCalculo = " + compl_;
      sql += " and NOT((P.CODIGOTIPOCALC = 7) and (p.CodigoSindDissidioEmp > 0))";
    } else {
      sql += "and (EV.CodigoPerCalculo = " + compl_ + ")";
    }
    // An event the employee already has in the period is not read again
    // from the complemented one.
    sql += " and e.codigoevento not in (select EV1.CodigoEvento from CLCFOLHA t "
           "join EVENTOVARIAVEL EV1 on EV1.CodigoEmpresa = t.CodigoEmpresa and EV1.CodigoFuncContr = t.CodigoFuncContr "
           "join PERIODOCALCULO P1 on P1.CodigoEmpresa = EV1.CodigoEmpresa "
           "and P1.CodigoPerCalculo = EV1.CodigoPerCalculo "
           "where T.IDCalculo = %0:d and EV1.CodigoEmpresa = EV.CodigoEmpresa "
           "and EV1.CodigoFuncContr = EV.CodigoFuncContr and EV1.CodigoPerCalculo = " +
           p + " and P1.DataPgto <= " + r + " group by EV1.CodigoEvento)";
  }
  if (pl::MonthOf(c.FCompet) == 12 && (tipoCalc == tncfNormal || tipoCalc == tncfFolhaApurDifSalRascunhoCalc ||
                                       tipoCalc == tncfFolhaDissidioColet || tipoCalc == tncfFolhaCompl)) {
    sql += " UNION ALL " + colunas + "and P.CodigoTipoCalc in (21, 23)";
    if (!c.FCalculandoProvisao) {
      if (tipoCalc == tncfNormal) sql += " and P.CodigoPerCalculo = " + p;
      if (semTipo6)
        sql += " and P.COMPET = " + compet;
      else if (tipoCalc != tncfNormal)
        sql += " and P.CodigoPerCalculo = " + compl_;
    }
    sql += " and P.Compet between " + pl::DataParaSQL(pl::StartOfTheYear(c.FCompet)) + " and " +
           pl::DataParaSQL(pl::EndOfTheYear(c.FCompet));
    // Not when the same event is launched for the employee in the period
    // (or in the complemented period) paid up to the reference date.
    std::string periodos = "EV2.CodigoPerCalculo = " + p;
    if (c.FCodigoPerCalcCompl != 0)
      periodos += " or EV2.CodigoPerCalculo = " + compl_ + " or P2.CodigoPerCalcCompl = " + compl_;
    sql += " and not exists (select 1 from EVENTOVARIAVEL EV2 "
           "join PERIODOCALCULO P2 on P2.CodigoEmpresa = EV2.CodigoEmpresa "
           "and P2.CodigoPerCalculo = EV2.CodigoPerCalculo "
           "where (" +
           periodos + ") and P2.DataPgto <= " + r +
           " and EV2.CodigoEmpresa = EV.CodigoEmpresa and EV2.CodigoFuncContr = EV.CodigoFuncContr "
           "AND EV2.CodigoEvento = EV.CodigoEvento)";
  }
  sql += " order by 1, 2, 3, 4, 5";
  pl::DestruirSQL(c.curEventoVariavel);
  c.curEventoVariavel = ExecutarSQLTemp(sql, "EventoVariavel", pl::Variant(), true, false, {});

  // 4. Values a tax recalculation corrects: company, contract and event
  // first, as their readers search them, then what each reader takes by
  // position. Each contract's rows of the period are read by their key (an
  // outer join, whose order Firebird keeps, with only the rows found):
  // otherwise Firebird may walk the whole table for them.
  if (pl::GerandoContantes() || c.FOpcoesFiltroImpostos > 0) {
    auto abrir = [&](std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& colunasRecalc,
                     const std::string& tabela, const std::string& resto, const std::string& nome,
                     const std::string& indice) {
      pl::DestruirSQL(cursor);
      cursor =
          ExecutarSQLTemp("select TMP.CodigoEmpresa, CE.CodigoFuncContr, CE.CodigoEvento, " + colunasRecalc +
                              " from CLCFOLHA TMP left join " + tabela +
                              " on CE.CodigoEmpresa = TMP.CodigoEmpresa "
                              "and CE.CodigoFuncContr = TMP.CodigoFuncContr and CE.CodigoPerCalculo = " +
                              p + " where TMP.IDCalculo = %0:d %1:s and CE.CodigoEvento is not null" + resto,
                          nome, pl::Variant(), true, false, {});
      cursor->SetIndexFieldNames(indice);
    };
    const std::string chave = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO";
    // Origin and user last: the recording compares a rewritten row with them.
    // Its key is unique in the period: the cursor's index orders it.
    abrir(c.curCalculoEventoRecalcImp,
          "CE.BaseEvento, CE.ReferEvento, CE.ValorEvento, CE.OrigemDado, CE.CodigoUsuario",
          "CALCULOEVENTO CE", "", "CalculoEventoRecalcImp", chave);
    // The events whose reference is corrected: without a list of them, read
    // only when the run corrects references (its only readers ask it then),
    // else empty.
    const bool corrigeReferencia =
        pl::GerandoContantes() || c.FRecalcBaseReferImpostos || !c.FEventosCorrecaoRecalImp.empty();
    abrir(c.curEventoRecalcImp, "CE.OrigemDado", "CALCULOEVENTO CE",
          (corrigeReferencia ? pl::FilterInterval("CE.CodigoEvento", c.FEventosCorrecaoRecalImp) : " and 1 = 0") +
              " order by 1, 2, 3, 4",
          "EventoRecalcImp", chave);
    abrir(c.curCalculoEventoRecalcImpProf, "CE.CodigoProfTipoAula, CE.BaseEvento, CE.ReferEvento, CE.ValorEvento",
          "CALCULOPROF CE", " order by 1, 2, 3, 4", "CalculoEventoRecalcImpProf", chave + ";CODIGOPROFTIPOAULA");
    abrir(c.curCalculoRateioRecalcImp,
          "CE.BaseEvento, CE.ReferEvento, CE.ValorEvento, CE.CodigoCentroCusto, CE.CodigoOutEmp, "
          "CE.CODIGOPROFTIPOAULA",
          "CALCULORATEIO CE", " order by 1, 2, 3, 7, 8, 9", "CalculoRateioRecalcImp",
          chave + ";CODIGOCENTROCUSTO;CODIGOOUTEMP;CODIGOPROFTIPOAULA");
  }

  // The variable-event clones last: they only read the cursor of step 3.
  ClonarCursorEventoVariavel();
}

// ---- Receipts of green-and-yellow contracts ------------------------------------------------------

void TmoxOCalculo::CarregarCursorReciboFeriasContratoVerdeAmarelo() {
  TCalculoContainer& c = *FContainer;
  // The two eSocial categories of the green-and-yellow contract.
  const std::string categorias =
      std::to_string(pl::CodigoCategoriaESocial(static_cast<pl::TneSocialCategoria>(7))) + ", " +
      std::to_string(pl::CodigoCategoriaESocial(static_cast<pl::TneSocialCategoria>(8)));
  // Acquisition periods of the company that contain the period start or
  // end, that are closed, or that have a receipt in the period (or, asked
  // for a termination receipt, one of a contract dismissed in the month).
  // Read from the contract types of those categories (outer joins, whose
  // order Firebird keeps): a company without them reads none of its periods.
  const std::string texto =
      "select PA.CodigoEmpresa, PA.CodigoFuncContr, PA.DataInicial, PA.DataFinal from TIPOCONTRATO TC "
      "left join FUNCCONTRATO F on F.CodigoTipoContr = TC.CodigoTipoContr and F.CodigoEmpresa = %3:s "
      "left join PERIODOAQUIS PA on PA.CodigoEmpresa = F.CodigoEmpresa "
      "and PA.CodigoFuncContr = F.CodigoFuncContr "
      "left join DIREITOFERIAS DF on DF.CodigoDirFerias = TC.CodigoDirFerias "
      "where TC.CaTegeSocial in (" +
      categorias +
      ") and PA.CodigoEmpresa = %3:s and ((%0:s between PA.DataInicial and PA.DataFinal) "
      "or (%1:s between PA.DataInicial and PA.DataFinal) "
      "or (PA.SitPeriodo = 1 and PA.DataFinal <= %0:s) "
      "or exists (select 1 from RECIBOFERIAS RF where RF.CodigoEmpresa = PA.CodigoEmpresa "
      "and RF.CodigoFuncContr = PA.CodigoFuncContr and RF.DataInicial = PA.DataInicial "
      "and ((RF.TipoRecibo <> 3 and RF.DataInicialFerias between %0:s and %1:s) "
      "or (RF.TipoRecibo = %2:s and {TIMESTAMPADD(DAY, - {EXTRACT(DAY FROM F.DataDem)} + 1, F.DataDem)} = "
      "cast(%0:s as date))))) "
      "order by 1, 2, 3, 4";
  // A dismissal inside the period asks for the termination receipts (3).
  const int tipoRecibo = Entre(c.FDataDemFunc, c.FDataInicial, c.FDataFinal) ? 3 : 0;
  const int empresa = c.FcurFuncionario && c.FcurFuncionario->Active() && !c.FcurFuncionario->IsEmpty()
                          ? c.FcurFuncionario->Fields(1)->AsInteger()
                          : 0;
  const std::string sql = pl::Format(pl::PegarSQL(texto), {pl::DataParaSQL(c.FDataInicial), pl::DataParaSQL(c.FDataFinal),
                                                           pl::InteiroParaSQL(tipoRecibo), pl::InteiroParaSQL(empresa)});
  pl::DestruirSQL(c.FcurReciboFeriasContratoVerdeAmarelo);
  c.FcurReciboFeriasContratoVerdeAmarelo =
      ExecutarSQLTemp(sql, "ReciboFeriasContratoVerdeAmarelo", pl::Variant(), true, false, {});
}

// ---- Clone of the variable events ----------------------------------------------------------------

// The variable events by beneficiary, made again each time the cursor is
// re-opened for a company.
void TmoxOCalculo::ClonarCursorEventoVariavel() {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurEventoVariavelCodigoBenef.reset();
  if (!c.curEventoVariavel) return;
  c.FCloneCurEventoVariavelCodigoBenef = pl::CloneCDS(*c.curEventoVariavel, true);
  c.FCloneCurEventoVariavelCodigoBenef->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
}
