// Loaders of the terminations of the run: the termination rows of the
// selected contracts, the periods that integrate them, the complementary-
// termination cursors, the overdue receipts settled in a termination and the
// termination movement.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Phrases of the stored termination texts that the run rewrites.
constexpr const char* kFraseContrato = "and A.CodigoFuncContr = :CodigoFuncContr";
constexpr const char* kFraseComplementar = "and A.Complementar = :Complementar";
constexpr const char* kFraseContratoResilicao = "AND A.CODIGOFUNCCONTR    = :CODIGOFUNCCONTR";

// Calculation kinds of a collective agreement itself (draft and payroll):
// their events are not complements grouped with a termination.
constexpr const char* kTiposCalculoDissidio = "(5, 6)";

// The contract selection on a column; "" takes every contract. The text is
// checked, so a typed selection cannot change the statement.
std::string Filtro(const char* coluna, const std::string& contratos, int variante = 0) {
  return pl::FilterInterval(coluna, contratos, pl::tiNumeric, variante);
}

// Replaces a phrase the stored text must hold; a text without it would lose
// the contract selection and read every termination.
std::string Trocar(const std::string& texto, const std::string& frase, const std::string& por,
                   const std::string& nome) {
  if (texto.find(frase) == std::string::npos)
    throw pl::Exception("O SQL \"" + nome + "\" não possui o trecho \"" + frase + "\"");
  return pl::StringReplace(texto, frase, por, pl::rfReplaceAll);
}

// The termination parameter list (company, contract, complement), named as
// the stored texts name their parameters.
pl::TParams& ParametrosRescisao(TCalculoParametros& p) {
  pl::TParams& l = p.Lista("prmRescisao");
  if (l.Count() == 0) {
    l.Add("CodigoEmpresa", pl::ftInteger);
    l.Add("CodigoFuncContr", pl::ftInteger);
    l.Add("Complementar", pl::ftInteger);
  }
  return l;
}
}  // namespace

void TmoxOCalculo::SQLRescisaoMovim(int codigoEmpresa, const std::string& funcionarios) {
  // Item 2 (the complement) is the caller's: SQLRescisao sets it first.
  ParametrosRescisao(*FParametros).Items(0).SetAsInteger(codigoEmpresa);
  FContainer->CarregarRescisaoMovimento(codigoEmpresa, funcionarios);
}

void TmoxOCalculo::SQLRescisao(int codigoEmpresa, const std::string& contratos, int complementar) {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = ParametrosRescisao(*FParametros);
  prm.Items(0).SetAsInteger(codigoEmpresa);
  prm.Items(2).SetAsInteger(complementar);
  SQLRescisaoMovim(codigoEmpresa, contratos);

  const std::string di = pl::DataParaSQL(c.FDataInicial);
  const std::string df = pl::DataParaSQL(c.FDataFinal);

  // 1. The termination rows.
  const std::string filtro = Filtro("A.CodigoFuncContr", contratos);
  std::string sql;
  if (c.FCalculandoResilicao) {
    sql = Trocar(pl::PegarSQL("Resilicao01"), kFraseContratoResilicao, filtro, "Resilicao01");
  } else if (c.FRecalcBaseImpostos || c.FRecalcINSSDesoneracao || c.FRecalcBaseReferImpostos) {
    // Tax recalculation: every complement dated or paid in the period.
    sql = Trocar(pl::PegarSQL("Rescisao01"), kFraseContrato,
                 filtro + " and (A.DataResc between " + di + " and " + df + " or A.DataPgtoResc between " + di +
                     " and " + df + ") ",
                 "Rescisao01");
    sql = Trocar(sql, kFraseComplementar, "", "Rescisao01");
  } else {
    const std::string nome = c.FSimulado == tsRescisaoSimulada ? "Rescisao01Simul" : "Rescisao01";
    sql = Trocar(pl::PegarSQL(nome), kFraseContrato, filtro, nome);
  }
  pl::DestruirSQL(c.curRescisao);
  c.curRescisao = ExecutarSQLTemp(sql, "Rescisao", &prm, true, false, {});

  // 2. The periods each termination integrates into, by termination kind.
  pl::DestruirSQL(c.CurRescisaoIntegradaCalc);
  c.CurRescisaoIntegradaCalc = ExecutarSQLTemp(
      "select R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, PC.CodigoPerCalculo "
      "from RESCISAO R join PERIODOCALCULO PC on PC.CodigoEmpresa = R.CodigoEmpresa "
      "where R.CodigoEmpresa = " +
          pl::InteiroParaSQL(codigoEmpresa) + Filtro("R.CodigoFuncContr", contratos, 2) +
          " and exists (select 1 from FUNCPERCALCULO FPC where FPC.CodigoEmpresa = PC.CodigoEmpresa "
          "and FPC.CodigoFuncContr = R.CodigoFuncContr and FPC.CodigoPerCalculo = PC.CodigoPerCalculo) "
          "and ((R.TipoRescisao = 1 and R.DataResc between PC.DataInicialFolha and PC.DataFinalFolha) "
          "or (R.TipoRescisao in (2, 4) and R.DataPgtoResc between PC.DataInicialFolha and PC.DataFinalFolha) "
          "or (R.TipoRescisao = 3 and exists (select 1 from PERIODOCALCULO P7 join FUNCPERCALCULO F7 "
          "on F7.CodigoEmpresa = P7.CodigoEmpresa and F7.CodigoPerCalculo = P7.CodigoPerCalculo "
          "where P7.CodigoEmpresa = R.CodigoEmpresa and F7.CodigoFuncContr = R.CodigoFuncContr "
          "and P7.CodigoTipoCalc = 7 and P7.Compet between PC.DataInicialFolha and PC.DataFinalFolha)) "
          "or (R.TipoRescisao = 5 and R.CodigoPerCalculo = PC.CodigoPerCalculo)) "
          "order by 1, 2, 3",
      "curRescisaoIntegradaCalc", pl::Variant(), true, false, {});

  // 3. Complementary terminations: the termination and the complements
  // before this one (a lower number); a later complement, calculated
  // before a run of this one again, is never taken as paid before it.
  // (The tax recalculation takes every complement of its period.)
  if (c.FCodigoTipoCalc == tncfRescisaoCompl) {
    const bool recalculoImpostos = c.FRecalcBaseImpostos || c.FRecalcINSSDesoneracao || c.FRecalcBaseReferImpostos;
    pl::DestruirSQL(c.curRescisaoCalcs);
    c.curRescisaoCalcs = ExecutarSQLTemp(
        "select A.CodigoEmpresa, A.CodigoFuncContr, A.Complementar, A.TipoRescisao, A.SaldoFGTS, "
        "A.PercMultaFGTS from RESCISAO A "
        "where A.CodigoEmpresa = :CodigoEmpresa" +
            std::string(recalculoImpostos ? "" : " and A.Complementar <= :Complementar") +
            Filtro("A.CodigoFuncContr", contratos) + " order by 1, 2, 3",
        "PerCalculoCalcs", &prm, true, false, {});

    const std::string rescisoes = Filtro("R.CodigoFuncContr", contratos);
    pl::DestruirSQL(c.curRescisoesDissidio);
    c.curRescisoesDissidio = ExecutarSQLTemp(
        "select R.CodigoEmpresa, R.CodigoFuncContr from RESCISAO R "
        "join PERIODOCALCULO PC on PC.CodigoEmpresa = R.CodigoEmpresa and PC.CodigoPerCalculo = R.CodigoPerCalculo "
        "join CALCULOEVENTO CE on CE.CodigoEmpresa = PC.CODIGOEMPRESAAGRUPADOR "
        "and CE.CodigoPerCalculo = PC.CODIGOPERCALCULOAGRUPADOR and CE.CodigoFuncContr = R.CodigoFuncContr "
        "join EVENTO E on E.CodigoEvento = CE.CodigoEvento "
        "where R.CodigoEmpresa = :CodigoEmpresa" +
            rescisoes + " and R.Complementar = :Complementar and E.CODIGOESTRUT = '01.03.16' order by 1, 2",
        "RescisoesDissidio", &prm, true, false, {});

    // Events of the collective-agreement complements grouped with the
    // termination's own period, or with a period of its agreement.
    const std::string colunas =
        "select PC.TIPOINTEGRACAO, R.CodigoEmpresa, R.CodigoFuncContr, CE.CodigoEvento, CE.BaseEvento, "
        "CE.ReferEvento, CE.ValorEvento, PCC.COMPET from RESCISAO R ";
    const std::string complementos =
        "join PERIODOCALCULO PCC on PCC.CODIGOEMPRESAAGRUPADOR = PC.CODIGOEMPRESAAGRUPADOR "
        "and PCC.CODIGOPERCALCULOAGRUPADOR = PC.CODIGOPERCALCULOAGRUPADOR "
        "join CALCULOEVENTO CE on CE.CodigoEmpresa = PCC.CodigoEmpresa and CE.CodigoPerCalculo = PCC.CodigoPerCalculo "
        "and CE.CodigoFuncContr = R.CodigoFuncContr "
        "where R.CodigoEmpresa = :CodigoEmpresa" +
        rescisoes + " and R.Complementar = :Complementar and PCC.TIPODCTOCOMPL = '3' ";
    pl::DestruirSQL(c.CurCalculoEventoDissidio);
    c.CurCalculoEventoDissidio = ExecutarSQLTemp(
        colunas +
            "join PERIODOCALCULO PC on PC.CodigoEmpresa = R.CodigoEmpresa and PC.CodigoPerCalculo = R.CODIGOPERCALCULO " +
            complementos + "and PCC.CodigoTipoCalc <> 6 and PC.CodigoTipoCalc <> 6 union " + colunas +
            "join PERIODOCALCULO PC on PC.CodigoEmpresa = R.CodigoEmpresa "
            "and PC.CODIGOSINDDISSIDIOEMP = R.CODIGOSINDDISSIDIOEMP " +
            complementos + "and PCC.CodigoTipoCalc not in " + kTiposCalculoDissidio + " and PC.CodigoTipoCalc not in " +
            kTiposCalculoDissidio + " and R.CODIGOSINDDISSIDIOEMP = " + pl::InteiroParaSQL(c.FCodigoSindDissidioEmp) +
            " order by 1, 2, 3, 4",
        "CalculoEventoDissidio", &prm, true, false, {});
  }

  // 4. Vacation receipts settled in a termination.
  pl::DestruirSQL(c.curPeriodoAquiVencido);
  c.curPeriodoAquiVencido = ExecutarSQLTemp(
      "select RF.CODIGOEMPRESA, RF.CodigoFuncContr, RF.DATAINICIAL, RF.DATAINICIALFERIAS, RF.DIASFERIAS, "
      "RF.SEQRECIBOFERIAS from RECIBOFERIAS RF join PERIODOAQUIS PA on PA.CodigoEmpresa = RF.CodigoEmpresa "
      "and PA.CodigoFuncContr = RF.CodigoFuncContr and PA.DataInicial = RF.DataInicial "
      "where RF.CodigoEmpresa = :CodigoEmpresa" +
          Filtro("RF.CodigoFuncContr", contratos) + " AND RF.TIPORECIBO = 3 order by 1, 2, 3",
      "", &prm, true, false, {});

  c.curRescisao->First();
}
