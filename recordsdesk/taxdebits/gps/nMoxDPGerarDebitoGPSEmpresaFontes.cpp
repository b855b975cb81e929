// Source of the payroll GPS types (1, 2, 9, 10): the payroll tax rows of the
// period, each amount taken from the row with the company's judicial process
// when the process covers it, else from its twin computed without it.
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"

using namespace pl;

namespace {

// ic's column when the scope covers it, else the twin's.
std::string De(bool cobre, const std::string& coluna) { return (cobre ? "ic." : "ICSEMPROC.") + coluna; }

// The name becomes the field name by which readers of the dataset find the column. SUM skips null
// rows and gives null when every row of the group is null, so a part without values arrives as
// null, not 0. Expressions that add several columns have to guard each one first.
std::string Soma(const std::string& expr, const std::string& nome) {
  return "CAST(SUM(" + expr + ") AS NUMERIC(16,2)) " + nome;
}

}  // namespace

// Looks for a process whose validity overlaps the period: it must start by the period's end and
// end on or after its start, and a null bound is open. One valid from 15 March with no end matches
// a period of 1 to 31 March. The final date comes before the initial one, in the signature as in
// the value array, which follows the order of the placeholders.
std::string TnMoxDPGerarDebitoGPSEmpresa::PegarAbrangeciaProcessoJudicialINSSEmpresa(int ACodigoEmpresa,
                                                                                     TDateTime ADataFinal,
                                                                                     TDateTime ADataInicial) {
  // Substituto: the tax module's scope of the company's judicial INSS process — a company without a process
  // valid in the period has its payroll rows computed as without process: every part comes from them.
  auto c = ExecutarSQL(
      "select 1 from PROCESSOJUDADM P where P.CODIGOEMPRESA = :pCodigoEmpresa and (P.DATAINICIALVAL is null "
      "or "
      "P.DATAINICIALVAL <= :pDataFinal) and (P.DATAFINALVAL is null or P.DATAFINALVAL >= :pDataInicial)",
      VarArrayOf({ACodigoEmpresa, Variant::FromDate(ADataFinal), Variant::FromDate(ADataInicial)}));
  if (c->IsEmpty()) return "0";
  NaoDisponivel("PegarAbrangeciaProcessoJudicialINSSEmpresa");
}

// Builds only the text; CarregarDadosGPS binds the parameters and must have set the scope field
// first, because it decides here which alias each column is read from. The bases are returned
// twice, with and without the process, whatever the scope.
std::string TnMoxDPGerarDebitoGPSEmpresa::TextoGPSNorm13(int ATipoGPS) const {
  const std::string& a = FAbrangeciaProcessoJudicialINSSEmpresa;
  const bool cpp = AbragenciaProcessoEhCPP(a), rat = AbragenciaProcessoEhRAT(a),
             acresRat = AbragenciaProcessoEhAcrescimoRAT(a), acresFap = AbragenciaProcessoEhAcrescimoFAP(a),
             terc = AbragenciaProcessoEhOutraEntidade(a);
  // Each part is switched on its own, so one result row can mix both sources: with the company
  // part covered and RAT not, it reads ic.INSSPARTEEMP next to ICSEMPROC.INSSPARTESAT. These
  // strings are used both for the single columns and inside the totals, which keeps the two in
  // agreement.
  const std::string parteEmp = De(cpp, "INSSPARTEEMP"), dirAuton = De(cpp, "INSSDIRAUTON"),
                    parteSat = De(rat, "INSSPARTESAT"), acresSat = De(acresRat, "ACRESSAT"),
                    acresFapC = De(acresFap, "ACRESFAP"), retSest = De(acresFap, "VALORRETSEST"),
                    retSenat = De(acresFap, "VALORRETSENAT"), parteTerc = De(terc, "INSSPARTETERC");
  // Needed wherever columns are added: 100 + null is null in SQL, and SUM would then skip the row
  // and lose the 100. It also covers the left join, where a row without a twin has null in every
  // ICSEMPROC column.
  auto n = [](const std::string& c) { return "COALESCE(" + c + ", 0)"; };
  std::string convenios;
  // These columns are read from ic whatever the scope. The emptiness test puts " + " between terms
  // only, so the expression does not start with an operator.
  for (const char* c : {"INSSINCRA", "INSSSENAI", "INSSSESI", "INSSSENAC", "INSSSEST", "INSSSENAT",
                        "INSSSESC", "INSSSEBRAE", "INSSDPC", "INSSFAER", "INSSSESCOOP", "INSSSENAR"})
    convenios += (convenios.empty() ? "" : " + ") + n(std::string("ic.") + c);
  // The twin is the ComProcesso '0' row with the same keys, and COALESCE lets null keys match each
  // other. The sums rely on one twin per key, since a second would repeat the ic row.
  // ValorBaseFilantropia is ValorEmpresa plus the third-party part: company 200, SAT 20, FAP 10
  // and SAT increase 5 give 235, and with 58 for third parties 293.
  std::string sql =
      "select ic.CodigoEmpresa, ic.CodigoEstab, ic.ClassifOrgan, ic.CodigoOutEmp, tc.TipoContr, f.Categoria, "
      "TC.CATEGESOCIAL, " +
      Soma("ic.BASEINSSCVA", "BaseINSSCVA") + ", " +
      Soma("ICSEMPROC.BASEINSSCVA", "BaseINSSCVA_Sem_Processo") + ", " + Soma("ic.BASEINSSEMP", "BaseINSS") +
      ", " + Soma("ICSEMPROC.BASEINSSEMP", "BaseINSS_Sem_Processo") + ", " +
      Soma(n("ic.BASEINSSEMP") + " + " + n("ic.BASEINSS13EMP"), "BaseINSS_INSS13") + ", " +
      Soma(n("ICSEMPROC.BASEINSSEMP") + " + " + n("ICSEMPROC.BASEINSS13EMP"),
           "BaseINSS_INSS13_Sem_Processo") +
      ", " + Soma("ic.VALORINSS13", "ValorINSS13") + ", " +
      Soma(n("ic.VALORINSS") + " + " + n("ic.VALORINSS13"), "ValorSegurado") + ", " +
      Soma(parteEmp, "INSSParteEmp") + ", " + Soma("ic.INSSENTFINANC", "INSSEntFinanc") + ", " +
      Soma(parteSat, "INSSParteSat") + ", " + Soma(dirAuton, "INSSDirAuton") + ", " +
      Soma(acresSat, "AcresSAT") + ", " + Soma(acresFapC, "AcresFAP") + ", " +
      Soma(n(parteEmp) + " + " + n("ic.INSSENTFINANC") + " + (" + n(parteSat) + " + " + n(acresFapC) +
               ") + " + n(dirAuton) + " + " + n(acresSat),
           "ValorEmpresa") +
      ", " +
      Soma(n(acresSat) + " + " + n(parteEmp) + " + " + n("ic.INSSENTFINANC") + " + (" + n(parteSat) + " + " +
               n(acresFapC) + ") + " + n(parteTerc) + " + " + n(dirAuton),
           "ValorBaseFilantropia") +
      ", " + Soma(convenios, "IsencaoConvenios") + ", " + Soma(parteTerc, "INSSParteTerc") + ", " +
      Soma(retSest, "VALORRETSEST") + ", " + Soma(retSenat, "VALORRETSENAT") + ", " +
      Soma(n("ic.SALFAMILIA") + " + " + n("ic.DEDUCAO"), "ValorDeducao") + ", " +
      Soma("ic.ISENCAOFILANTROPICA", "ISENCAOFILANTROPICA") +
      ", O.DESCRORGAN, O.ATIVIDADESIMPLES "
      "from PeriodoCalculo pc "
      "join ImpostoCalculo ic on ic.CodigoEmpresa = pc.CodigoEmpresa and ic.CodigoPerCalculo = "
      "pc.CodigoPerCalculo "
      "and ic.ComProcesso = '1' "
      "left join ImpostoCalculo ICSEMPROC on ICSEMPROC.CodigoEmpresa = ic.CodigoEmpresa and "
      "ICSEMPROC.CodigoPerCalculo = ic.CodigoPerCalculo and ICSEMPROC.CodigoFuncContr = ic.CodigoFuncContr "
      "and "
      "ICSEMPROC.CodigoEstab = ic.CodigoEstab and COALESCE(ICSEMPROC.ClassifOrgan, '0') = "
      "COALESCE(ic.ClassifOrgan, "
      "'0') and COALESCE(ICSEMPROC.CodigoCentroCusto, 0) = COALESCE(ic.CodigoCentroCusto, 0) and "
      "COALESCE(ICSEMPROC.CodigoProfTipoAula, 0) = COALESCE(ic.CodigoProfTipoAula, 0) and "
      "COALESCE(ICSEMPROC.CodigoOutEmp, 0) = COALESCE(ic.CodigoOutEmp, 0) and ICSEMPROC.ComProcesso = '0' "
      "join FuncContrato f on f.CodigoEmpresa = ic.CodigoEmpresa and f.CodigoFuncContr = ic.CodigoFuncContr "
      "join TipoContrato tc on tc.CodigoTipoContr = f.CodigoTipoContr "
      "left join ORGANOGRAMA O on O.CodigoEmpresa = ic.CodigoEmpresa and O.CodigoEstab = ic.CodigoEstab and "
      "O.ClassifOrgan = ic.ClassifOrgan "
      "where ic.CodigoEmpresa = :pCodigoEmpresa and ic.CodigoEstab = :pCodigoEstab ";
  // The period code is written into the text because CarregarDadosGPS binds no parameter for it.
  // Types 9 and 10 use it to accept the period itself and the periods grouped under it.
  const std::string periodo = InteiroParaSQL(FCodigoPerCalculo);
  // Type 2 takes the period's competences and, as its upper limit is 23, also any competence of
  // the same year for contracts not ended before the period starts. The last branch takes the
  // exact competence plus the year's type 23 calculations of people dismissed within the period in
  // months 1 to 11: a dismissal on 20 May brings that person's type 23 rows into May.
  if (ATipoGPS == 2)
    sql +=
        " and (((pc.Compet between :pDataInicial and :pDataFinal) or "
        " ( ((f.DataDem > :pDataFinal) or ( f.DataDem is null )) and (:pCodigoTipoCalc1 = 23) "
        " and (extract(year from pc.Compet) = extract(year from cast(:pDataInicial as Date))))) "
        "or ((pc.Compet between :pDataInicial and :pDataFinal) or "
        " ( (f.DataDem >= :pDataInicial and f.DataDem <= :pDataFinal) and (:pCodigoTipoCalc1 = 23) "
        " and (extract(year from pc.Compet) = extract(year from cast(:pDataInicial as Date)))))) ";
  else if (ATipoGPS == 9)
    sql += "and (pc.CodigoPerCalculo = " + periodo + " or pc.CodigoPerCalculoAgrupador = " + periodo +
           ") and pc.Compet >= :pDataInicial and pc.Compet <= :pDataFinal ";
  else
    sql +=
        "and (pc.Compet = :pCompet "
        " or ((f.DataDem  >= :pDataInicial and f.DataDem <= :pDataFinal) "
        "and ((extract(Month from f.DataDem) <= 11) and "
        "(extract(year from f.DataDem) = extract(year from cast(:pDataInicial as Date)))) "
        "and (pc.CodigoTipoCalc = 23) and (extract(year from pc.Compet) = extract(year from "
        "cast(:pDataInicial as "
        "Date))) )) ";
  // The two filters are opposites, which keeps calculations of type 7 with TipoDctoCompl 1 in GPS
  // type 10 and out of the others. By SQL's null rules, a type 7 period with a null TipoDctoCompl
  // meets neither.
  if (ATipoGPS == 10)
    sql += "and (pc.CodigoPerCalculo = " + periodo + " or pc.CodigoPerCalculoAgrupador = " + periodo +
           ")  and pc.CodigoTipoCalc = 7 and pc.TipoDctoCompl = 1 ";
  else
    sql += "and (pc.CodigoTipoCalc <> 7 or pc.TipoDctoCompl <> 1) ";
  // The second alternative belongs with the dismissal rule above: with a range of 1 to 6, the type
  // 23 rows admitted there would be dropped again here. It applies only when the lower limit is 1.
  // A column added to the select without an aggregate must be added to the GROUP BY too.
  sql +=
      "and ((pc.CodigoTipoCalc >= :pCodigoTipoCalc and pc.CodigoTipoCalc <= :pCodigoTipoCalc1) or "
      " ((:pCodigoTipoCalc = 1) and (f.DataDem  >= :pDataInicial and f.DataDem <= :pDataFinal) and "
      "(pc.CodigoTipoCalc = 23) )) "
      "group by ic.CodigoEmpresa, ic.CodigoEstab, ic.ClassifOrgan, ic.CodigoOutEmp, tc.TipoContr, "
      "f.Categoria, "
      "TC.CATEGESOCIAL, O.DESCRORGAN, O.ATIVIDADESIMPLES";
  return sql;
}

// Types 3, 11 and 4 have queries of their own and return early, leaving curGPSNorm13 untouched.
// Any other value reaches the payroll query, where a type with no branch of its own is handled
// like type 1.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarDadosGPS(int ATipoGPS) {
  if (ATipoGPS == 3) {
    CarregarDadosTercPgtoReten();
    return;
  }
  if (ATipoGPS == 11) {
    CarregarDadosOutEmpPgto();
    return;
  }
  if (ATipoGPS == 4) {
    CarregarDadosRecebimentoRetencao();
    return;
  }
  // Has to run before TextoGPSNorm13, which reads this field; otherwise the text would be built
  // with the scope of an earlier load.
  FAbrangeciaProcessoJudicialINSSEmpresa =
      PegarAbrangeciaProcessoJudicialINSSEmpresa(FCodigoEmpresa, FDataFim, FDataIni);
  // Range of calculation types admitted: 1 to 6 by default, only 7 for GPS types 9 and 10, and 21
  // to 23 for type 2. The query also tests the limits themselves, 1 and 23, to switch on its
  // dismissal and whole-year rules, so changing a limit changes more than the range.
  int de = 1, ate = 6;
  if (ATipoGPS == 9 || ATipoGPS == 10) de = ate = 7;
  if (ATipoGPS == 2) {
    de = 21;
    ate = 23;
  }
  TParams p;
  p.CreateParam(ftInteger, "pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
  p.CreateParam(ftInteger, "pCodigoEstab").SetAsInteger(FCodigoEstab);
  p.CreateParam(ftDate, "pDataInicial").SetAsDate(FDataIni);
  p.CreateParam(ftDate, "pDataFinal").SetAsDate(FDataFim);
  // The query compares the competence with equality, so the date is moved to the first of the
  // month: 10 May becomes 1 May. The text of types 2 and 9 does not use this parameter.
  p.CreateParam(ftDate, "pCompet").SetAsDate(StartOfTheMonth(FDataIni));
  p.CreateParam(ftInteger, "pCodigoTipoCalc").SetAsInteger(de);
  p.CreateParam(ftInteger, "pCodigoTipoCalc1").SetAsInteger(ate);
  curGPSNorm13 = ExecutarSQL(TextoGPSNorm13(ATipoGPS), p);
}

// Loads the payments twice: once per provider and tax with the base, once per service with the
// INSS. The first uses a left join, so a payment without services still gives a row; the second
// uses an inner join and has no row for it.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarDadosTercPgtoReten() {
  const Variant valores =
      VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(StartOfTheMonth(FDataIni))});
  // Payments with retention to providers of the competence; the GPS base is
  // service 9066 (a payment without it has base 0).
  curTercPgtoReten = ExecutarSQL(
      "select tp.CodigoEmpresa, tp.CodigoEstab, tp.CodigoOutEmp, tp.CodigoTerc, tp.CodigoImpostoGPS, "
      "tp.VariacaoImpostoGPS, tp.GPSOrigem, CAST(SUM(CASE WHEN s.CodigoServico = 9066 THEN s.Valor ELSE 0 "
      "END) AS "
      "NUMERIC(16,2)) BaseGPS from TerceiroPgto tp left join TerceiroPgtoServico s on s.CodigoEmpresa = "
      "tp.CodigoEmpresa and s.CodigoTerc = tp.CodigoTerc and s.Compet = tp.Compet and s.Seq = tp.Seq where "
      "tp.CodigoEmpresa = :pCodigoEmpresa and tp.CodigoEstab = :pCodigoEstab and tp.Compet = :pCompet and "
      "tp.GPSOrigem in (2, 3, 9, 10) group by tp.CodigoEmpresa, tp.CodigoEstab, tp.CodigoOutEmp, "
      "tp.CodigoTerc, "
      "tp.CodigoImpostoGPS, tp.VariacaoImpostoGPS, tp.GPSOrigem",
      valores);
  // Their INSS by service: the value of the INSS services for origins 2, 3
  // and 9, what was not retained of the special-retirement services for 10.
  const std::string selecao =
      "select tp.CodigoEmpresa, tp.CodigoEstab, tp.Compet, tp.CodigoOutEmp, tp.CodigoTerc, s.CodigoServico, "
      "tp.CodigoImpostoGPS, tp.VariacaoImpostoGPS, tp.GPSOrigem, ";
  // Ends in "and " because each half of the union adds its own origin and service filter right
  // behind it. Nothing else may be placed between the two.
  const std::string origem =
      " from TerceiroPgto tp join TerceiroPgtoServico s on s.CodigoEmpresa = tp.CodigoEmpresa and "
      "s.CodigoTerc = "
      "tp.CodigoTerc and s.Compet = tp.Compet and s.Seq = tp.Seq where tp.CodigoEmpresa = :pCodigoEmpresa "
      "and "
      "tp.CodigoEstab = :pCodigoEstab and tp.Compet = :pCompet and ";
  // Must list the same columns as selecao, the service included, which gives one row per provider,
  // tax, origin and service.
  const std::string grupo =
      " group by tp.CodigoEmpresa, tp.CodigoEstab, tp.Compet, tp.CodigoOutEmp, tp.CodigoTerc, "
      "s.CodigoServico, "
      "tp.CodigoImpostoGPS, tp.VariacaoImpostoGPS, tp.GPSOrigem";
  TParams p;
  p.CreateParam(ftInteger, "pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
  p.CreateParam(ftInteger, "pCodigoEstab").SetAsInteger(FCodigoEstab);
  p.CreateParam(ftDate, "pCompet").SetAsDate(StartOfTheMonth(FDataIni));
  // A plain union removes equal rows, but none can be lost: the halves have different origins and
  // each is already grouped. For origin 10, a service of 150 with 100 retained gives 50; for the
  // other origins the full value counts.
  curTercPgtoRetenServ = ExecutarSQL(
      selecao + "CAST(SUM(s.Valor) AS NUMERIC(16,2)) ValorINSS" + origem +
          "tp.GPSOrigem in (2, 3, 9) and s.CodigoServico in (9050, 9064, 9065, 9054, 9055, 9056)" + grupo +
          " union " + selecao +
          "CAST(SUM(COALESCE(s.Valor, 0) - COALESCE(s.ValorRetido, 0)) AS NUMERIC(16,2)) ValorINSS" + origem +
          "tp.GPSOrigem = 10 and s.CodigoServico in (9054, 9055, 9056)" + grupo,
      p);
  // The index is set on the copy, so curTercPgtoRetenServ keeps its own order. All four index
  // fields must be in the query, which is why Compet is selected and grouped there.
  curCloneTercPgtoReten = CopyDataCDS(*curTercPgtoRetenServ);
  curCloneTercPgtoReten->SetIndexFieldNames("CodigoEmpresa;CodigoEstab;Compet;GPSOrigem");
}

namespace {

// Every item of a comma-separated list quoted, joined again by ",".
std::string FormatarTiposContrato(const std::string& tipos) {
  // For example, "1, 2" becomes '1','2'. The separator test on r works because a quoted item is
  // never empty, even when the item itself is blank.
  std::string r;
  // A blank list gives an empty string and not one pair of quotes.
  if (Trim(tipos).empty()) return r;
  for (const std::string& t : StrToStrArray(tipos, ",")) r += (r.empty() ? "" : ",") + QuotedStr(Trim(t));
  return r;
}

}  // namespace

// Joins two selects that differ only in the competence test. The first takes the exact competence;
// the second takes the whole year of that date and yields rows only when the upper calculation
// type is 23.
std::string TnMoxDPGerarDebitoGPSEmpresa::TextoImpostoCalculo(const std::string& ATipoContr,
                                                              int ACodigoOutEmp,
                                                              const std::string& AClassifOrgan) const {
  std::string classif;
  // A blank classification adds no filter, so the rows of every organ are read.
  if (!Trim(AClassifOrgan).empty())
    classif = "and IC.ClassifOrgan = " + ValorParaSQL(Variant(AClassifOrgan), ftString) + " ";
  const std::string tipos = FormatarTiposContrato(ATipoContr);
  // Looks for the character 9 anywhere in FTipoGPS, so "9" matches and so does "1,9".
  const std::string complementar =
      FTipoGPS.find('9') != std::string::npos ? "and PC.TIPODCTOCOMPL = '3' " : "";
  const std::string selecao =
      "select IC.CODIGOEMPRESA, IC.CODIGOPERCALCULO, IC.CodigoFuncContr, IC.CodigoEstab, IC.CodigoOutEmp, "
      "IC.CodigoCentroCusto, IC.SEQ, TC.TIPOCONTR, IC.INSSDIRAUTON, IC.INSSPARTEEMP, IC.INSSENTFINANC, "
      "IC.INSSPARTESAT, IC.ACRESFAP, IC.INSSPARTETERC, IC.ISENCAOFILANTROPICA, IC.ISENCAOCONVENIOS, "
      "IC.VALORINSSCONVENIO, "
      "IC.CHAVEDEBITOGPS from IMPOSTOCALCULO IC join PERIODOCALCULO PC on PC.CODIGOEMPRESA = "
      "IC.CODIGOEMPRESA and "
      "PC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO join FUNCCONTRATO FUNC on FUNC.CODIGOEMPRESA = "
      "IC.CODIGOEMPRESA "
      "and FUNC.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = "
      "FUNC.CODIGOTIPOCONTR ";
  // The placeholder exists only under this condition, and CarregarImpostoCalculo creates its
  // parameter under the same one; change both together. Without another company there is no
  // ComProcesso filter, so rows with and without the process are both read.
  const std::string outEmp =
      ACodigoOutEmp > 0 ? "and IC.CODIGOOUTEMP = :pCodigoOutEmp and IC.ComProcesso = '1' " : "";
  // An IN list needs at least one item, so the caller must pass at least one contract type.
  const std::string tiposFiltro = "and TC.TIPOCONTR in (" + tipos + ") ";
  const std::string comum =
      "where IC.CODIGOEMPRESA = :pCodigoEmpresa and PC.CODIGOTIPOCALC between :pCodigoTipoCalc and "
      ":pCodigoTipoCalc1 "
      "and IC.CODIGOESTAB = :pCodigoEstab " +
      outEmp;
  const std::string competencia =
      ACodigoOutEmp > 0 ? "and PC.COMPET = :pCompet " : "and PC.COMPET = cast(:pCompet as Date) ";
  // The order is given by column position and runs over the union as a whole: company, period,
  // contract, establishment, other company, cost centre, SEQ. Moving one of the first seven
  // columns of selecao changes the order of the rows.
  return selecao + comum + competencia + tiposFiltro + classif + complementar + " union all " + selecao +
         comum +
         "and ((:pCodigoTipoCalc1 = 23) and (extract(year from PC.COMPET) = extract(year from cast(:pCompet "
         "as "
         "Date)))) " +
         tiposFiltro + classif + complementar + " order by 1,2,3,4,5,6,7";
}

// Unlike CarregarDadosGPS, it works on the company, establishment and calculation range it is
// given, not on the fields of the object. FTipoGPS still has its effect through the text.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarImpostoCalculo(int ACodigoEmpresa, TDateTime ADataInicial,
                                                          int ACodigoTipoCalcIni, int ACodigoTipoCalcFim,
                                                          const std::string& ATipoContr, int ACodigoEstab,
                                                          int ACodigoOutEmp,
                                                          const std::string& AClassifOrgan) {
  TParams p;
  p.CreateParam(ftInteger, "pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
  p.CreateParam(ftInteger, "pCodigoTipoCalc").SetAsInteger(ACodigoTipoCalcIni);
  p.CreateParam(ftInteger, "pCodigoTipoCalc1").SetAsInteger(ACodigoTipoCalcFim);
  p.CreateParam(ftInteger, "pCodigoEstab").SetAsInteger(ACodigoEstab);
  if (ACodigoOutEmp > 0) p.CreateParam(ftInteger, "pCodigoOutEmp").SetAsInteger(ACodigoOutEmp);
  // The date is bound as received and compared with equality, so the caller must pass the
  // competence date itself, not just some day of the month.
  p.CreateParam(ftDate, "pCompet").SetAsDate(ADataInicial);
  // Lets go of the previous rows first: if the query fails, the field is left empty and not
  // holding the data of another selection.
  curImpostoCalculo.reset();
  curImpostoCalculo = ExecutarSQL(TextoImpostoCalculo(ATipoContr, ACodigoOutEmp, AClassifOrgan), p);
  // The setting belongs to the dataset object, and each load brings a new one, so it has to be
  // repeated after every query.
  curImpostoCalculo->SetnLogChanges(true);
}

// The tests go from the most specific case to the general one, and a size other than 9, 10 or 11
// always ends in false. With another company selected, apportionment gives true only if that
// company is itself exempted; without apportionment the size alone decides.
bool TnMoxDPGerarDebitoGPSEmpresa::EmpresaEhDesonerada() {
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  const int porte = cfg->PorteEmp();
  const bool receita = porte == 9 || porte == 10 || porte == 11;
  if (cfg->UtilRateio && OutraEmpresaEhDesonerada() && receita) return true;
  if (receita && TnDadosOutraEmpresaSingleton::GetInstance()->CodigoOutEmp() == 0) {
    // A missing, closed or empty adjustment dataset counts as 0, which makes the return below
    // true. Otherwise the value comes from the row the dataset is positioned on.
    const TnClientDataSet* a = cdsAjusteImpostoCalculo.get();
    const double parteEmp =
        a && a->Active() && !a->IsEmpty() ? a->FieldByName("ValorParteEmp")->AsFloat() : 0;
    // False only when the adjusted company part is not zero and the revenue proportion is. A part
    // of 1500.00 with proportion 0 gives false, with 0.25 true; a part of 0.004 rounds to 0 and
    // gives true. Because of the short circuit, the revenue calculation runs only for a part that
    // is not zero.
    return RoundValor(parteEmp, 2) == 0 || PegarProporcaoReceitaINSS() != 0;
  }
  if (cfg->UtilRateio) return false;
  return receita;
}

// Type 2 is tested first and so never reaches EmpresaEhDesonerada, which may run the revenue
// calculation. For an exempted company the calculated part is used only in periods before eSocial
// became mandatory.
bool TnMoxDPGerarDebitoGPSEmpresa::UtilizarValorParteEmpresaDoCalculo(int ATipoGPS) {
  if (ATipoGPS == 2 || !EmpresaEhDesonerada()) return true;
  return EhPeriodoAnteriorobrigatoriedadeeSocial();
}

// The calculator is created on first use and kept by this object; callers receive a reference to
// it and do not own it. Since the same instance is shared by later calls, its settings last until
// the next Configurar.
TnMoxOCalculoINSSReceita& TnMoxDPGerarDebitoGPSEmpresa::GetCalcINSSReceita() {
  if (!FCalcINSSReceita) FCalcINSSReceita = CriarCalculoINSSReceita();
  return *FCalcINSSReceita;
}

// Returns the accumulated factor with four decimals, 0.33336 becoming 0.3334. A result of 0 means
// either that no revenue base was found or that the factor rounds to zero, and EmpresaEhDesonerada
// treats both alike.
double TnMoxDPGerarDebitoGPSEmpresa::PegarProporcaoReceitaINSS() {
  TnMoxOCalculoINSSReceita& calc = GetCalcINSSReceita();
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  TnConfigINSSReceita c;
  c.CodigoEmpresa = FCodigoEmpresa;
  // This date may differ from FDataIni, which is still the date used below to ask for the revenue
  // base.
  c.Compet = CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
  c.PorteEmpresa = cfg->PorteEmp();
  c.CompetOpcao = cfg->DataOpcao();
  c.ComplementarDissidio = PeriodoCalcEhComplementarOuAgrupadorDissidio(FCodigoTipoCalc, FTipoDctoCompl);
  // The configuration is renewed on every call because the calculator is shared. It must come
  // before the revenue base is read, and the factor is asked for only once that base was found.
  calc.Configurar(c);
  if (!calc.GetReceitaBaseINSS(FDataIni)) return 0;
  return RoundValor(calc.PegarFatorAcumulado(), 4);
}

// Both queries share one join and filter, so they cover the same payments: the first sums them by
// company, tax, document and origin, the second lists the services '04' one by one. A payment
// without services appears in neither.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarDadosOutEmpPgto() {
  const Variant valores =
      VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(StartOfTheMonth(FDataIni))});
  // Ends without a trailing space or a group clause, so whatever is appended must start with a
  // space.
  const std::string origem =
      " from OutraEmpPgto oep join OutraEmpPgtoServico oeps on oeps.CodigoEmpresa = oep.CodigoEmpresa and "
      "oeps.CodigoEstab = oep.CodigoEstab and oeps.Compet = oep.Compet and oeps.Seq = oep.Seq where "
      "oep.CodigoEmpresa = :pCodigoEmpresa and oep.CodigoEstab = :pCodigoEstab and oep.Compet = :pCompet and "
      "oep.GPSOrigem in (1, 3, 4, 5, 7)";
  curOutEmpPgto = ExecutarSQL(
      "select oep.CodigoEmpresa, oep.CodigoEstab, oep.CodigoOutEmp, oep.CodigoImpostoGPS, "
      "oep.VariacaoImpostoGPS, "
      "CAST({IFNULL(oep.NUMERODCTO,'')} AS VARCHAR(15)) NumeroDcto, oep.GPSOrigem, CAST(SUM(oeps.GPSValor) "
      "AS "
      "NUMERIC(16,2)) GPSValor" +
          origem +
          " group by oep.CodigoEmpresa, oep.CodigoEstab, oep.CodigoOutEmp, oep.CodigoImpostoGPS, "
          "oep.VariacaoImpostoGPS, CAST({IFNULL(oep.NUMERODCTO,'')} AS VARCHAR(15)), oep.GPSOrigem",
      valores);
  // The amount to compensate is 0.8% of the gross value: 10000.00 gives 80.00. A null gross value
  // gives 0 there but stays null in GPSBRUTO.
  curOutEmpPgtoServ = ExecutarSQL(
      "select oep.CodigoEmpresa, oep.CodigoEstab, oep.CodigoOutEmp, oep.Compet, "
      "CAST({IFNULL(oep.NUMERODCTO,'')} AS "
      "VARCHAR(15)) NumeroDcto, oep.GPSOrigem, oeps.SERVICOOUTRAEMP, oeps.GPSVALOR, oeps.VALORBRUTO "
      "GPSBRUTO, "
      "COALESCE(CAST((OEPS.VALORBRUTO * 0.008) AS NUMERIC(14,2)), 0) GPSCOMPENSAR" +
          origem + " and oeps.SERVICOOUTRAEMP = '04' order by 1, 2, 3, 4, 5",
      valores);
}

// Combines service receipts of origins 1 and 3 with rural-producer receipts of origins 4, 7 and 8;
// as the origins differ, no receipt counts in both. For rural rows RETENCGPS already includes
// SENAR: 120 + 10 + 20 gives 150 with SENAR 20, so the two must not be added together.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarDadosRecebimentoRetencao() {
  const std::string individual =
      "select R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOOUTEMP, R.CODIGOIMPOSTO, R.VARIACAOIMPOSTO, R.SEQ, "
      "R.NOTAFISCAL, R.SERIE, R.DATARCTO, R.CHAVELCTOFISSAI, CAST(0 AS NUMERIC(16,2)) SENAR, "
      "CAST(SUM(RS.RETENCGPS) AS NUMERIC(16,2)) RETENCGPS, CAST(SUM(COALESCE(RS.VALORSAT15ANOS, 0) + "
      "COALESCE(RS.VALORSAT20ANOS, 0) + COALESCE(RS.VALORSAT25ANOS, 0)) AS NUMERIC(16,2)) VALORSAT ";
  // The nulls stand in for the invoice columns and carry explicit types, because the selects of a
  // union must agree in number, order and type of columns. A column added to one select has to be
  // added to all three.
  const std::string agrupado =
      "select R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOOUTEMP, R.CODIGOIMPOSTO, R.VARIACAOIMPOSTO, CAST(NULL "
      "AS "
      "INTEGER) SEQ, CAST(NULL AS INTEGER) NOTAFISCAL, CAST(NULL AS VARCHAR(5)) SERIE, CAST(NULL AS DATE) "
      "DATARCTO, "
      "CAST(NULL AS BIGINT) CHAVELCTOFISSAI, CAST(0 AS NUMERIC(16,2)) SENAR, CAST(SUM(RS.RETENCGPS) AS "
      "NUMERIC(16,2)) RETENCGPS, CAST(SUM(COALESCE(RS.VALORSAT15ANOS, 0) + COALESCE(RS.VALORSAT20ANOS, 0) + "
      "COALESCE(RS.VALORSAT25ANOS, 0)) AS NUMERIC(16,2)) VALORSAT ";
  // Receipts without a tax code are left out here and in the rural part alike.
  const std::string origem =
      "from RECEBIMENTO R join RECEBIMENTOSERVICO RS on RS.CODIGOEMPRESA = R.CODIGOEMPRESA and "
      "RS.CODIGOESTAB = "
      "R.CODIGOESTAB and RS.COMPET = R.COMPET and RS.SEQ = R.SEQ where R.CODIGOEMPRESA = :pCodigoEmpresa and "
      "R.CODIGOESTAB = :pCodigoEstab and R.COMPET = :pCompet and R.GPSORIGEM in (1, 3) and R.CODIGOIMPOSTO "
      "is not "
      "null ";
  // Each select goes with its own GROUP BY. Two invoices of 110 and 220 from the same company and
  // tax give two rows when FGPSindiv is set, otherwise one of 330. The rural part is grouped in
  // both cases, so its rows never carry invoice data.
  std::string sql = FGPSindiv
                        ? individual + origem +
                              "group by R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOOUTEMP, R.CODIGOIMPOSTO, "
                              "R.VARIACAOIMPOSTO, R.SEQ, R.NOTAFISCAL, R.SERIE, R.DATARCTO, R.CHAVELCTOFISSAI"
                        : agrupado + origem +
                              "group by R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOOUTEMP, R.CODIGOIMPOSTO, "
                              "R.VARIACAOIMPOSTO";
  // Rural-producer receipts: the contributions retained on the purchase
  // (all rows kept: equal sums of the two kinds must not collapse).
  sql +=
      " UNION ALL select R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOOUTEMP, R.CODIGOIMPOSTO, R.VARIACAOIMPOSTO, "
      "CAST(NULL "
      "AS INTEGER) SEQ, CAST(NULL AS INTEGER) NOTAFISCAL, CAST(NULL AS VARCHAR(5)) SERIE, CAST(NULL AS DATE) "
      "DATARCTO, CAST(NULL AS BIGINT) CHAVELCTOFISSAI, CAST(SUM(COALESCE(R.VALORSENAR, 0)) AS NUMERIC(16,2)) "
      "SENAR, "
      "CAST(SUM(COALESCE(R.VALORCPEMP, 0) + COALESCE(R.VALORRAT, 0) + COALESCE(R.VALORSENAR, 0)) AS "
      "NUMERIC(16,2)) "
      "RETENCGPS, CAST(0 AS NUMERIC(16,2)) VALORSAT from RECEBIMENTO R where R.CODIGOEMPRESA = "
      ":pCodigoEmpresa and "
      "R.CODIGOESTAB = :pCodigoEstab and R.COMPET = :pCompet and R.GPSORIGEM in (4, 7, 8) and "
      "R.CODIGOIMPOSTO is "
      "not null group by R.CODIGOEMPRESA, R.CODIGOESTAB, R.CODIGOOUTEMP, R.CODIGOIMPOSTO, R.VARIACAOIMPOSTO";
  // The three values follow the order company, establishment, competence, which both halves of the
  // union repeat under the same placeholder names.
  curReceb = ExecutarSQL(
      sql, VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(StartOfTheMonth(FDataIni))}));
}
