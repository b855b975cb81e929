/*
 * Finds contracts with a work-accident leave whose 13th-salary calculation or termination lacks
 * the matching event. One UNION statement covers both cases: its first half looks for the event
 * among the calculated events, its second among the termination events. Juncoes supplies the joins
 * common to both halves, and Executar builds one filter for each half, runs the statement and
 * writes a finding per row.
 */
#include <memory>

#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/thirteenth/nMoxAuditoria13Salario.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// The joins every part shares, on the contract of alias `c`.
std::string Juncoes(const std::string& c) {
  // The caller must already have P as the period and c as a table with company and contract codes.
  // A leave counts when it overlaps the payroll dates: for 1 to 31 December, one from 10 November
  // to 5 December counts, one that ended on 30 November does not, and one with no end date counts
  // if it began by 31 December. EVENTO is joined on its structure codes alone, so each contract is
  // paired with every event of those two structures. FUNCLOCAL gives the latest transfer up to the
  // end of the payroll.
  return " JOIN AFASTAMENTO AF ON AF.CODIGOEMPRESA = " + c + ".CODIGOEMPRESA AND AF.CODIGOFUNCCONTR = " + c +
         ".CODIGOFUNCCONTR AND AF.DATAAFAST <= P.DATAFINALFOLHA "
         "AND (AF.DATATERMINO >= P.DATAINICIALFOLHA OR AF.DATATERMINO IS NULL) "
         "JOIN SITUACAO S ON S.CODIGOSIT = AF.CODIGOSIT "
         "JOIN EVENTO E ON E.CODIGOESTRUT IN ('04.06.01.01', '04.06.01.02') "
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = " +
         c + ".CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = " + c +
         ".CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(Y.DATATRANSF) FROM FUNCLOCAL Y "
         "WHERE Y.CODIGOEMPRESA = FL.CODIGOEMPRESA AND Y.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR "
         "AND Y.DATATRANSF <= P.DATAFINALFOLHA) "
         "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = " +
         c + ".CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = " + c +
         ".CODIGOFUNCCONTR "
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
         "JOIN FUNCPESSOA FPS ON FPS.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA ";
}

// 13th-salary calculations and terminations of contracts on a work-accident
// leave without the 13th-salary event of that leave.
std::string SQL13Integral(const std::string& filtro1, const std::string& filtro2) {
  // Both halves must return the same columns in the same order, and UNION removes rows they have
  // in common. In the first half a single event of either structure is enough for NOT EXISTS to
  // drop the contract. The second half accepts leave situation 10 besides 04, and compares
  // COMPLEMENTAR too, so an event in one termination does not cover another of the same contract.
  return "SELECT DISTINCT FP.CODIGOEMPRESA, FP.CODIGOPERCALCULO, FP.CODIGOFUNCCONTR, E.CODIGOEVENTO, "
         "E.DESCREVENTO, "
         "FPS.NOMEFUNC, FL.CODIGOESTAB, P.COMPET "
         "FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = FP.CODIGOEMPRESA "
         "AND P.CODIGOPERCALCULO = FP.CODIGOPERCALCULO" +
         Juncoes("FP") + "WHERE P.COMPET BETWEEN :pCompetIni AND :pCompetFim " + filtro1 +
         " AND P.CODIGOTIPOCALC IN (21, 23) AND S.TIPOSIT IN ('04') "
         "AND NOT EXISTS (SELECT 1 FROM CALCULOEVENTO CE JOIN EVENTO CEV ON CEV.CODIGOEVENTO = "
         "CE.CODIGOEVENTO "
         "WHERE CE.CODIGOEMPRESA = FP.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
         "AND CE.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND CEV.CODIGOESTRUT IN ('04.06.01.01', "
         "'04.06.01.02')) "
         "AND TC.TIPOCONTR NOT IN ('04', '08', '11', '12', '99') "
         "UNION "
         "SELECT DISTINCT R.CODIGOEMPRESA, P.CODIGOPERCALCULO, R.CODIGOFUNCCONTR, E.CODIGOEVENTO, "
         "E.DESCREVENTO, "
         "FPS.NOMEFUNC, FL.CODIGOESTAB, P.COMPET "
         "FROM RESCISAO R JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = R.CODIGOEMPRESA" +
         Juncoes("R") + "WHERE P.COMPET BETWEEN :pCompetIni AND :pCompetFim " + filtro2 +
         " AND ((R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA) "
         "OR (R.TIPORESCISAO IN (2, 4) AND R.DATAPGTORESC BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA) "
         "OR (R.TIPORESCISAO IN (3, 5) AND EXISTS (SELECT 1 FROM PERIODOCALCULO P7 JOIN FUNCPERCALCULO F7 "
         "ON F7.CODIGOEMPRESA = P7.CODIGOEMPRESA AND F7.CODIGOPERCALCULO = P7.CODIGOPERCALCULO "
         "WHERE P7.CODIGOEMPRESA = R.CODIGOEMPRESA AND P7.CODIGOTIPOCALC = 7 AND F7.CODIGOFUNCCONTR = "
         "R.CODIGOFUNCCONTR "
         "AND P7.COMPET BETWEEN P7.DATAINICIALFOLHA AND P7.DATAFINALFOLHA))) "
         "AND P.CODIGOTIPOCALC IN (21, 23) AND S.TIPOSIT IN ('04', '10') "
         "AND NOT EXISTS (SELECT 1 FROM RESCISAOEVENTO RE JOIN EVENTO REV ON REV.CODIGOEVENTO = "
         "RE.CODIGOEVENTO "
         "WHERE RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.COMPLEMENTAR = R.COMPLEMENTAR "
         "AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND REV.CODIGOESTRUT IN ('05.16.01.01', '05.16.01.02')) "
         "AND TC.TIPOCONTR NOT IN ('04', '08', '11', '12', '99')";
}

}  // namespace

void TnMoxAuditoria13SalarioAfastPorAcidTrabalho::Executar(const pl::TParams& AParams) {
  const std::string FEmpresas = Empresas(AParams);
  // Each filter uses an alias of its own half: FC comes from Juncoes, R is the termination itself.
  // FL, used for the establishment, is joined in both.
  const std::string FFiltro1 = Filtro("FC.CodigoEmpresa", FEmpresas, "FL.CodigoEstab", AParams);
  const std::string FFiltro2 = Filtro("R.CodigoEmpresa", FEmpresas, "FL.CodigoEstab", AParams);
  // Two values serve both halves, because the second repeats the placeholder names of the first.
  auto cur13Integral = pl::ExecutarSQL(SQL13Integral(FFiltro1, FFiltro2),
                                       pl::VarArrayOf({pl::Variant::FromDate(Data(AParams, "pCompetIni")),
                                                       pl::Variant::FromDate(Data(AParams, "pCompetFin"))}));
  // A contract can appear more than once, for example once for each event that could have been
  // posted, so the message names the event and the period.
  for (pl::TnClientDataSet& ds = *cur13Integral; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
    // The key has three parts here, with the establishment between company and contract; code that
    // reads it must not assume the two-part form that Chave is called with elsewhere.
    AddResultado(empresa, 0,
                 "O evento: " + Str(ds, "CODIGOEVENTO") + " - " + Str(ds, "DESCREVENTO") +
                     " não existe no período de cálculo:" + Str(ds, "CODIGOPERCALCULO") +
                     " para o funcionário " + Str(ds, "CODIGOFUNCCONTR") + "-" + Str(ds, "NOMEFUNC") +
                     " na competência " + pl::FormatDateTime("mm/yyyy", Dt(ds, "COMPET")),
                 {pl::Variant(empresa), pl::Variant(Int(ds, "CODIGOESTAB")), pl::Variant(contrato)});
  }
}
