// TmoxOSefip: the cursors the record writers read once CLCSEFIP is filled.
// Each keeps to the run: its source is joined to the run's contracts (or
// other companies) of CLCSEFIP with IDCALCULO equal to the run's id.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipConst.h"

using namespace pl;

namespace {

// Drops the time part, so that a BETWEEN with these values compares whole days.
Variant Dia(TDateTime d) { return Variant::FromDate(DateOf(d)); }

// Event structures of the two notice cursors.
const char* const kEstruturasAviso =
    "and ((e.codigoestrut = '98.01.04') or  (e.codigoestrut = '98.01.17') or  (e.codigoestrut = '98.01.05') or  "
    "(e.codigoestrut = '98.01.06') or  (e.codigoestrut = '98.01.11') or  (e.codigoestrut = '98.01.14') or  "
    "(e.codigoestrut = '98.01.13') or  (e.codigoestrut = '98.01.01') or  (e.codigoestrut = '98.01.02') or  "
    "(e.codigoestrut = '98.01.03') or  (e.codigoestrut = '98.01.10') or  (e.codigoestrut = '98.01.12')) ";

// Terminations of kind 1 dated in the run, or of another kind paid in it.
const char* const kRescisaoNoMes =
    "((R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN :pDataIni AND :pDataFin) OR "
    "(R.TIPORESCISAO <> 1 AND R.DATAPGTORESC BETWEEN :pDataIni AND :pDataFin))";

// Expects the termination under the alias R. TRIM lets codes padded with blanks match the list.
const char* const kAfastSefipGRFC = "TRIM(R.TIPOAFASTSEFIP) IN ('I1', 'I2', 'I3', 'I4', 'L')";

// The other contracts of the run's workers (the id enters as text), within
// the run's company range.
std::string SqlOutroContr(const std::string& idRun, const std::string& inicio, const std::string& empresas) {
  // The contract has a row in the run, for the cases that read its
  // competence.
  auto noRun = [&](const std::string& alias, const std::string& condicao) {
    // idRun is placed between "WHERE" and "AND" with no blanks added, so it must bring its own on
    // both sides. The condition is inside the subquery and can therefore read T.COMPET.
    return " EXISTS (SELECT 1 FROM CLCSEFIP T WHERE" + idRun + "AND T.CODIGOEMPRESA = " + alias +
           ".CODIGOEMPRESA AND T.CODIGO = " + alias + ".CODIGOFUNCCONTR" + condicao + ")";
  };
  // Compares year and month only: 5 March and 31 March of one year match, March of two different
  // years does not.
  auto mesmoMes = [](const std::string& a, const std::string& b) {
    return "(EXTRACT(YEAR FROM " + a + ") = EXTRACT(YEAR FROM " + b + ") AND EXTRACT(MONTH FROM " + a +
           ") = EXTRACT(MONTH FROM " + b + "))";
  };
  // The four cases in one pass (the union keeps each contract once).
  const std::string casos = " AND ((F.DATAFINAL >= T.COMPET AND :pCompet >= " + inicio +
                            ") OR (F.DATAFINAL IS NULL AND T.COMPET >= " + inicio + ") OR (F.DATAFINAL IS NULL AND " +
                            mesmoMes(inicio, "T.COMPET") + ") OR (F.DATAFINAL IS NOT NULL AND (" +
                            mesmoMes(inicio, "T.COMPET") + " OR " + mesmoMes("F.DATAFINAL", "T.COMPET") + ")))";
  // Contracts found in MULTIPLOVINCULOFUNC are left to the second member, which asks only for a
  // row in the run; the first applies the date cases to the rest. An open contract starting on 20
  // March with competence 1 March fails the case "competence after start" but is taken by the
  // same-month case. The ordering by position applies to the whole union, and :pCompet is the only
  // parameter.
  return "SELECT F.CODIGOEMPRESA AS CODIGOEMPRESA, F.CODIGOFUNCCONTR AS CODIGOFUNCCONTR FROM FUNCOUTROCONTR F"
         " WHERE F.CODIGOEMPRESA BETWEEN " +
         empresas +
         " AND NOT EXISTS (SELECT 1 FROM MULTIPLOVINCULOFUNC M WHERE M.CODIGOEMPRESA = F.CODIGOEMPRESA"
         " AND M.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) AND" +
         noRun("F", casos) +
         " UNION SELECT MVF.CODIGOEMPRESA, MVF.CODIGOFUNCCONTR FROM MULTIPLOVINCULOFUNC MVF"
         " JOIN MULTIPLOVINCULO MV ON MV.TIPOMULTVINCULO = MVF.TIPOMULTVINCULO AND MV.INSCRFEDERAL = MVF.INSCRFEDERAL"
         " WHERE MVF.CODIGOEMPRESA BETWEEN " +
         empresas + " AND" + noRun("MVF", "") + " ORDER BY 1, 2";
}

// Leaves of the run's contracts with their situation.
std::string SqlAfast(const std::string& colunas, const std::string& condicao, const std::string& empresas) {
  // The three fixed columns come first, so a union of two such texts can be ordered by position.
  // The condition is appended after "AND" without brackets: a caller with alternatives must
  // bracket them, or an OR would escape the run condition.
  return "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, S.TIPOSIT, " + colunas +
         " FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE " +
         TnMoxOSefipSql::NoRun("A.CODIGOEMPRESA", "A.CODIGOFUNCCONTR", empresas) + " AND " + condicao;
}

// Leaves that cover the given day, both ends included; a leave without an end date is still open.
// The argument is the SQL text of a date or parameter, not a value.
std::string Contem(const std::string& data) {
  return "(A.DATAAFAST <= " + data + " AND (A.DATATERMINO >= " + data + " OR A.DATATERMINO IS NULL))";
}

}  // namespace

// The number of values must match the parameters in the period condition that was put into the
// text. When ehImposto650660 holds, only the run id is passed, so that condition may not name any
// dates.
std::unique_ptr<TnClientDataSet> TmoxOSefip::ExecutarSQLAvisoIndenizadoRat(const std::string& select) {
  if (ehImposto650660()) return ExecutarSQL(select, Variant(FIDCalculo));
  return ExecutarSQL(select, VarArrayOf({FIDCalculo, Dia(DataInicial), Dia(DataFinal)}));
}

// Both notice selects take the same slots and parameters, so the choice of values is made in one
// place.
std::unique_ptr<TnClientDataSet> TmoxOSefip::ExecutarSQLAvicoIndenizado(const std::string& select) {
  return ExecutarSQLAvisoIndenizadoRat(select);
}

std::unique_ptr<TnClientDataSet> TmoxOSefip::ExecutarSQLFuncPerCalc13(int codigoTipoCalc,
                                                                   const std::string& empresas) {
  // DISTINCT gives one row per contract and calculation type, however many periods the contract
  // took part in. The run id is the first parameter of both texts built on this.
  const std::string base =
      "SELECT DISTINCT FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR, PC.CODIGOTIPOCALC FROM FUNCPERCALCULO FP"
      " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE " +
      TnMoxOSefipSql::NoRun("FP.CODIGOEMPRESA", "FP.CODIGOFUNCCONTR", empresas) + " ";
  // In December the given type counts only at the competence FCompetIni, and type 23 counts beside
  // it. The type is part of the ordering here because one contract can then have two rows.
  if (MonthOf(DataInicial) == 12)
    return ExecutarSQL(base +
                           "AND ((PC.CODIGOTIPOCALC = :pTipo AND PC.COMPET = :pCompet) OR PC.CODIGOTIPOCALC = 23)"
                           " ORDER BY FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR, PC.CODIGOTIPOCALC",
                       VarArrayOf({FIDCalculo, codigoTipoCalc, Dia(FCompetIni)}));
  // In the other months one type is read over the whole year, so a contract has at most one row.
  return ExecutarSQL(base +
                         "AND PC.CODIGOTIPOCALC = :pTipo AND PC.COMPET BETWEEN :pAnoIni AND :pAnoFim"
                         " ORDER BY FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR",
                     VarArrayOf({FIDCalculo, codigoTipoCalc, Dia(StartOfTheYear(DataInicial)),
                                 Dia(EndOfTheYear(DataInicial))}));
}

// Opens the cursors for the run FIDCalculo. CLCSEFIP must already be filled, because each text
// looks its contracts or companies up there; rows added later are not seen by cursors already
// read. Each cursor is destroyed before it is opened again, so the method can be called for
// another run. The company range is found first, since most of the texts take it.
void TmoxOSefip::IniciarCursorReg() {
  // The calculation type selects the periods in the two tax cursors and in cFuncPerCalc13.
  const int tipo = PegarCodigoTipoCalc();
  const std::string regra = PegarRegraDissido();
  const Variant id(FIDCalculo);
  const Variant ini = Dia(DataInicial), fim = Dia(DataFinal);
  const Variant anoIni = Dia(StartOfTheYear(DataInicial)), anoFim = Dia(EndOfTheYear(DataInicial));
  const Variant competIni = Dia(FCompetIni), competFim = Dia(FCompetFim);
  // Values are passed by position, one for each distinct parameter name in the order it first
  // appears in the text. This array fits the texts that name the run, then the first day, then the
  // last.
  const Variant periodo = VarArrayOf({id, ini, fim});
  // The run's company range ("first AND last"): the sources are read by
  // company, each row looked up in the run by its contract.
  std::string empresas = "1 AND 0";
  {
    // The aggregate returns one row even for a run without rows, with both fields null. The range
    // then stays "1 AND 0", which no company satisfies, and the cursors limited by it come out
    // empty. Companies 3, 5 and 9 give "3 AND 9"; a company 4 inside it is still refused by the
    // look-up in the run.
    auto faixa = ExecutarSQL("SELECT MIN(CODIGOEMPRESA) AS PRIMEIRA, MAX(CODIGOEMPRESA) AS ULTIMA FROM CLCSEFIP"
                             " WHERE IDCALCULO = :pIDCalculo",
                             id);
    if (!faixa->FieldByName("PRIMEIRA")->IsNull())
      empresas = std::to_string(faixa->FieldByName("PRIMEIRA")->AsInteger()) + " AND " +
                 std::to_string(faixa->FieldByName("ULTIMA")->AsInteger());
  }

  // 2. Indemnified notice.
  DestruirSQL(cAvisoIndenizadoRat);
  // Format puts the period rule into slot 0 and the event structures into slot 1;
  // ExecutarSQLAvisoIndenizadoRat then chooses the values that go with the rule.
  cAvisoIndenizadoRat = ExecutarSQLAvisoIndenizadoRat(
      Format(TnMoxOSefipSql::PegarSQLAvisoIndenizadoRat(empresas),
             {Variant(regra), Variant(kEstruturasAviso)}));
  DestruirSQL(cAvisoIndenizado);
  cAvisoIndenizado = ExecutarSQLAvicoIndenizado(
      Format(TnMoxOSefipSql::PegarSQLAvisoIndenizado(empresas), {Variant(regra), Variant(kEstruturasAviso)}));

  // 3. Other contracts of the workers.
  DestruirSQL(curFuncOutroContr);
  // The run id is already written into the text by FiltroIDSefip, so the competence is the only
  // value passed.
  curFuncOutroContr = ExecutarSQL(SqlOutroContr(FiltroIDSefip(), ObterFiltroDataInicial(), empresas), competIni);

  // 4. Terminations.
  DestruirSQL(cRescisao1);
  // The outer joins keep terminations without a cause or a grouping period. For those, the tests
  // on CD and PCI are not true, but kind 5 can still qualify by its own dates. Kind 4 never
  // enters, as the first branch excludes it and the second asks for kind 5. Sums are kept per
  // kind, so a contract may have several rows, and REMINDEN and REMINDEN13 must be read under
  // their aliases.
  cRescisao1 = ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.TIPORESCISAO, CAST(SUM(R.REMMES) AS NUMERIC(16,2)) AS REMMES,"
      " CAST(SUM(R.REMMES13) AS NUMERIC(16,2)) AS REMMES13, CAST(SUM(R.REMINDEN) AS NUMERIC(16,2)) AS REMMESINDEN,"
      " CAST(SUM(R.REMINDEN13) AS NUMERIC(16,2)) AS REMMES13INDEN FROM RESCISAO R"
      " LEFT JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = R.CODIGOCAUSA"
      " LEFT JOIN PERIODOCALCULO PCA ON PCA.CODIGOEMPRESA = R.CODIGOEMPRESA AND PCA.CODIGOPERCALCULO = R.CODIGOPERCALCULO"
      " LEFT JOIN PERIODOCALCULOOUTINF PCI ON PCI.CODIGOEMPRESA = PCA.CODIGOEMPRESAAGRUPADOR"
      " AND PCI.CODIGOPERCALCULO = PCA.CODIGOPERCALCULOAGRUPADOR WHERE " +
      TnMoxOSefipSql::NoRun("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", empresas) + " AND ((" + kRescisaoNoMes +
          " AND CD.EMITEGRFC = '1' AND R.TIPORESCISAO <> 4) OR (R.TIPORESCISAO = 5 AND ("
          "R.DATARESC BETWEEN :pDataIni AND :pDataFin OR R.DATAPGTORESC BETWEEN :pDataIni AND :pDataFin"
          " OR R.DATARESC BETWEEN PCI.PERIODOINICIAL AND PCI.PERIODOFINAL"
          " OR R.DATAPGTORESC BETWEEN PCI.PERIODOINICIAL AND PCI.PERIODOFINAL)))"
          " GROUP BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.TIPORESCISAO"
          " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.TIPORESCISAO",
      periodo);
  DestruirSQL(cRescisao2);
  // There is no lower date limit: the termination codes of the run's contracts up to the last day
  // are all listed, each once per contract.
  cRescisao2 = ExecutarSQL("SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.TIPOAFASTSEFIP FROM RESCISAO R WHERE " +
      TnMoxOSefipSql::NoRun("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", empresas) + " AND R.DATARESC <= :pDataFin"
                               " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.TIPOAFASTSEFIP",
                           VarArrayOf({id, fim}));
  DestruirSQL(cRescisao3);
  // The window runs seven days past the end: for a run ending on 31 March it closes on 7 April.
  // The explicit null test is needed because a comparison of null with 1 is not true and would
  // drop the row.
  cRescisao3 = ExecutarSQL("SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, R.FGTSMESANT FROM RESCISAO R WHERE " +
      TnMoxOSefipSql::NoRun("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", empresas) + " AND R.TIPORESCISAO = 1"
                               " AND R.DATARESC BETWEEN :pDataIni AND :pDataFin7"
                               " AND (R.FGTSMESANT IS NULL OR R.FGTSMESANT <> 1) AND " +
                               kAfastSefipGRFC + " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC",
                           VarArrayOf({id, ini, Dia(IncDay(DataFinal, 7))}));
  DestruirSQL(CurRescisaoIndeniz13);
  CurRescisaoIndeniz13 = ExecutarSQL(TnMoxOSefipSql::PegarSQL_INDENIZ13(empresas), periodo);
  DestruirSQL(cRescisao4);
  {
    // Common part of both members of the union; it ends in "AND" so that each can add its own
    // period test. COALESCE lets one filled amount satisfy the test when the others are null.
    const std::string membro =
        "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, E.CODIGOESTRUT, RE.BASEEVENTO FROM RESCISAOEVENTO RE"
        " JOIN RESCISAO R ON R.CODIGOEMPRESA = RE.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR"
        " AND R.COMPLEMENTAR = RE.COMPLEMENTAR JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO"
        " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = R.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = R.CODIGOPERCALCULO WHERE " +
        TnMoxOSefipSql::NoRun("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", empresas) + " AND R.TIPORESCISAO = 5"
        " AND COALESCE(R.VALORMULTA, 0) + COALESCE(R.VALORMES, 0) + COALESCE(R.VALORMESANT, 0) > 0 AND " +
        kAfastSefipGRFC +
        " AND E.CODIGOESTRUT IN ('98.01.04', '98.01.17', '98.01.05', '98.01.09', '98.01.15', '98.01.01',"
        " '98.01.03', '98.01.08', '98.01.16') AND ";
    // Type 9 periods are found through the grouping period and all others through the competence.
    // The two tests exclude each other, so UNION ALL cannot return a row twice. The run id appears
    // in both members but is passed once, as the name is the same.
    cRescisao4 = ExecutarSQL(
        membro + "PC.CODIGOTIPOCALC <> 9 AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFim UNION ALL " + membro +
            "PC.CODIGOTIPOCALC = 9 AND EXISTS (SELECT 1 FROM PERIODOCALCULOOUTINF PCO"
            " WHERE PCO.CODIGOEMPRESA = PC.CODIGOEMPRESA AND PCO.CODIGOPERCALCULO = PC.CODIGOPERCALCULOAGRUPADOR)"
            " AND PC.CODIGOPERCALCULOAGRUPADOR = :pAgrupador ORDER BY 1, 2",
        VarArrayOf({id, competIni, competFim, FCodigoPerCalculoAgrupador}));
  }
  DestruirSQL(cRescisaoRateio);
  // Rows are not summed here: each apportioned event of a termination comes out by itself, ordered
  // so that those of one other company stand together within the contract.
  cRescisaoRateio = ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, OE.INSCRFEDERAL, RR.CODIGOOUTEMP, RR.CODIGOEVENTO, E.CODIGOESTRUT,"
      " RR.BASEEVENTO FROM RESCISAORATEIO RR"
      " JOIN RESCISAO R ON R.CODIGOEMPRESA = RR.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RR.CODIGOFUNCCONTR"
      " AND R.COMPLEMENTAR = RR.COMPLEMENTAR JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = RR.CODIGOOUTEMP"
      " JOIN EVENTO E ON E.CODIGOEVENTO = RR.CODIGOEVENTO WHERE " +
      TnMoxOSefipSql::NoRun("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", empresas) + " AND " + kRescisaoNoMes +
          " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, OE.INSCRFEDERAL",
      periodo);

  // 13th salary, INSS and GRFC.
  DestruirSQL(cFGTS13Sal);
  cFGTS13Sal = ExecutarSQL(TnMoxOSefipSql::PegarSQL_FGTS13_SAL(empresas), periodo);
  DestruirSQL(cFGTS13SalAcidente);
  cFGTS13SalAcidente = ExecutarSQL(TnMoxOSefipSql::PegarSQL_FGTS13_SAL_ACIDENTE(empresas), periodo);
  DestruirSQL(cImpostoCalculoFunc);
  // The whole year is passed twice because the text names it twice, once for the competence and
  // once for the termination dates, with the type three times in between.
  cImpostoCalculoFunc = ExecutarSQL(TnMoxOSefipSql::PegarSQLImpostoCalculoFunc(empresas),
                                    VarArrayOf({id, anoIni, anoFim, tipo, tipo, tipo, anoIni, anoFim}));
  DestruirSQL(cImpostoCalculoFuncRat);
  cImpostoCalculoFuncRat =
      ExecutarSQL(TnMoxOSefipSql::PegarSQLImpostoCalculoFuncRat(empresas), VarArrayOf({id, ini, fim, tipo}));
  DestruirSQL(FCurEmitGRFC);
  FCurEmitGRFC =
      ExecutarSQL(TnMoxOSefipSql::PegarSQL_EMITEGRFC(empresas), VarArrayOf({id, competIni, competFim}));
  DestruirSQL(cFuncPerCalc13);
  cFuncPerCalc13 = ExecutarSQLFuncPerCalc13(tipo, empresas);

  // Other companies of the run, once per company that uses them.
  DestruirSQL(cOutEmp);
  // The outer joins keep a company whose street type or municipality is not registered; those
  // fields are then null.
  cOutEmp = ExecutarSQL(
      "SELECT OE.INSCRFEDERAL, OE.NOMEOUTEMP, TL.DESCRTIPOLOGR, OE.ENDERECO, OE.NUMEROENDER, OE.COMPLENDER, OE.BAIRRO,"
      " OE.CEP, M.NOMEMUNIC, OE.SIGLAESTADO FROM OUTRAEMPRESA OE"
      // One row per company of the run using it: only the run's rows with a
      // taker are made distinct.
      " JOIN (SELECT DISTINCT CODIGOEMPRESA, CODIGOOUTEMP FROM CLCSEFIP WHERE IDCALCULO = :pIDCalculo"
      " AND CODIGOOUTEMP IS NOT NULL) T ON T.CODIGOOUTEMP = OE.CODIGOOUTEMP"
      " LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = OE.CODIGOTIPOLOGR"
      " LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = OE.SIGLAESTADO AND M.CODIGOMUNIC = OE.CODIGOMUNIC"
      " ORDER BY OE.INSCRFEDERAL, OE.NOMEOUTEMP",
      id);

  // Leaves.
  DestruirSQL(cAfastLicencaMaternidade);
  {
    const std::string colunas = "A.DATAAFAST, A.DATATERMINO, A.DIASLICMEDICA";
    // Ends in "AND" because a further condition always follows it.
    const std::string maternidade = "S.TIPOSIT IN ('06', '14') AND ";
    // The 13th-salary file looks at the first and the last day of the year instead of those of the
    // run.
    if (FTipoArquivo == TnSefipTipoArquivo::sta13Salario) {
      cAfastLicencaMaternidade = ExecutarSQL(
          SqlAfast(colunas, maternidade + "(" + Contem(":pAnoIni") + " OR " + Contem(":pAnoFim") + ")",
                   empresas) +
              " ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, S.TIPOSIT",
          VarArrayOf({id, anoIni, anoFim}));
    } else {
      // Workers terminated in the run: the leaves at the start of the year or at the end.
      const std::string demitido = "EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = A.CODIGOEMPRESA"
                                   " AND R.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND " +
                                   std::string(kRescisaoNoMes) + ")";
      // The members differ by "NOT", so a leave cannot come from both and UNION ALL needs no
      // duplicate check. A leave from 1 January to 20 February in a June run is returned only for
      // a worker terminated in June. :pDataIni and :pDataFin appear first through the termination
      // test, which is why anoIni is passed last.
      cAfastLicencaMaternidade = ExecutarSQL(
          SqlAfast(colunas, maternidade + "NOT " + demitido + " AND (" + Contem(":pDataIni") + " OR " +
                                Contem(":pDataFin") + ")", empresas) +
              " UNION ALL " +
              SqlAfast(colunas, maternidade + demitido + " AND (" + Contem(":pAnoIni") + " OR " + Contem(":pDataFin") +
                                    ")", empresas) +
              " ORDER BY 1, 2, 3",
          VarArrayOf({id, ini, fim, anoIni}));
    }
  }
  DestruirSQL(cAfastSerMilitarAcidentTrabalho);
  // :pDataFin appears in the text before :pDataIni, so the last day is passed ahead of the first.
  // Reordering the conditions would require reordering the values.
  cAfastSerMilitarAcidentTrabalho = ExecutarSQL(
      SqlAfast("A.DATAAFAST, A.DIASLICMEDICA",
               "S.TIPOSIT IN ('04', '05') AND ((A.DATAAFAST <= :pDataFin AND A.DATATERMINO IS NULL)"
               " OR (A.DATAAFAST <= :pDataFin AND A.DATATERMINO >= :pDataIni)"
               " OR (A.DATAAFAST + A.DIASLICMEDICA <= :pDataFin AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :pDataIni)))",
               empresas) +
          " ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, S.TIPOSIT",
      VarArrayOf({id, fim, ini}));
  DestruirSQL(cAfastAuxDoenca);
  // The start day counts as the first day of the medical leave: 10 March with 15 days ends on 24
  // March. Missing days count as one, so the leave ends on the day it starts. Here too the last
  // day is passed first.
  cAfastAuxDoenca = ExecutarSQL(
      SqlAfast("A.DATAAFAST, A.DATATERMINO, A.DIASLICMEDICA,"
               " A.DATAAFAST + COALESCE(A.DIASLICMEDICA, 1) - 1 AS DATAFIMLICMEDICA",
               "S.TIPOSIT = '03' AND A.DATAAFAST <= :pDataFin AND (A.DATATERMINO >= :pDataIni OR A.DATATERMINO IS NULL)",
               empresas) +
          " ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, S.TIPOSIT",
      VarArrayOf({id, fim, ini}));
  DestruirSQL(cAfastSuspContrTrab);
  // Selected by AFASTAMENTOESOCIAL and not by TIPOSIT as the other leaves are. The first day
  // appears first in this text, so the common value array fits.
  cAfastSuspContrTrab = ExecutarSQL(
      SqlAfast("A.DATAAFAST, A.DATATERMINO",
               "S.AFASTAMENTOESOCIAL = '37' AND (" + Contem(":pDataIni") + " OR " + Contem(":pDataFin") + ")",
               empresas) +
          " ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, S.TIPOSIT",
      periodo);

  // Union agreement of each worker at the end of the run.
  DestruirSQL(cFuncSind);
  // Takes the membership and the agreement with the latest start not after the last day of the
  // run. With agreements starting on 1 May of two consecutive years and a run ending in March
  // between them, the earlier one applies. A worker with no membership or agreement by then has no
  // row.
  cFuncSind = ExecutarSQL(
      "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, SC.DIASAVO13SAL FROM FUNCSINDICATO FS"
      " JOIN SINDCONVENCAO SC ON SC.CODIGOSIND = FS.CODIGOSIND WHERE " +
      TnMoxOSefipSql::NoRun("FS.CODIGOEMPRESA", "FS.CODIGOFUNCCONTR", empresas) +
      " AND FS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X"
          " WHERE X.CODIGOEMPRESA = FS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR"
          " AND X.DATAINICIAL <= :pDataFin)"
          " AND SC.DATAINICIAL = (SELECT MAX(Y.DATAINICIAL) FROM SINDCONVENCAO Y WHERE Y.CODIGOSIND = SC.CODIGOSIND"
          " AND Y.DATAINICIAL <= :pDataFin)"
          " ORDER BY FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR",
      VarArrayOf({id, fim}));
}

// A contract counts as linked when either cursor holds it; the cursor of other contracts is asked
// first. A cursor that is not open is passed over, so without both the answer is false.
bool TmoxOSefip::VerificarFuncContrMultVinculado(int empresa, int contrato) {
  if (curFuncOutroContr) {
    // The key search relies on the index fields being in the order of the values given. The
    // comparison avoids setting the same index again on every call.
    if (curFuncOutroContr->GetIndexFieldNames() != "CODIGOEMPRESA;CODIGOFUNCCONTR")
      curFuncOutroContr->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    if (curFuncOutroContr->FindKey({Variant(empresa), Variant(contrato)})) return true;
  }
  if (!FCurMultVinculados) return false;
  // This cursor names its contract field CONTRATO, so the index differs from the one above while
  // the values are the same.
  if (FCurMultVinculados->GetIndexFieldNames() != "CODIGOEMPRESA;CONTRATO")
    FCurMultVinculados->SetIndexFieldNames("CODIGOEMPRESA;CONTRATO");
  return FCurMultVinculados->FindKey({Variant(empresa), Variant(contrato)});
}
