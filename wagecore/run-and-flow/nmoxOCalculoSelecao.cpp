// The run's employees into CLCFOLHA under its calculation id: one INSERT ...
// SELECT built from the request's selections and the calculation kind's rules
// on active, terminated, transferred and already calculated contracts, with
// the selected employee's other contracts and the person's other bonds.
// Selection texts reach the statement only through FilterInterval.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/RescisoesDoPeriodo.h"
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

const char* const kInsertCLCFolha =
    "INSERT INTO CLCFOLHA (  IDCALCULO , CODIGOEMPRESA , CODIGOFUNCCONTR , DATADEM , DATAFNPERAQUIS , "
    "GRAUINSTR , "
    "DATALIMPGTO , TIPOCONTR ) ";

std::string Data(pl::TDateTime d) { return pl::DataParaSQL(d); }
std::string Int(int v) { return std::to_string(v); }

bool EhSimulacaoMedia(const TCalculoContainer& c) {
  return c.FSimulado == tsCalMen || c.FSimulado == tsCalMedia || c.FSimulado == tsCalMediaComMemCalculo;
}

bool EhTipo(int tipo, std::initializer_list<int> tipos) {
  for (int t : tipos)
    if (t == tipo) return true;
  return false;
}

// A termination of the contract of alias F meeting the condition.
std::string ExisteRescisao(const std::string& condicao) {
  return " exists (select 1 from RESCISAO R where R.CODIGOEMPRESA = F.CODIGOEMPRESA and "
         "R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and (" +
         condicao + "))";
}

// A termination period's own run: not a provision, a simulation, a
// rescission agreement, a vacation receipt inside a termination or a tax
// recalculation.
bool SoRescisoesDoPeriodo(const TCalculoContainer& c) {
  return TipoCalculoDeRescisao(c.FCodigoTipoCalc) && !c.FCalculandoProvisao && c.FSimulado == tsNenhum &&
         !c.FCalculandoResilicao && !c.FCalculandoReciboFeriasResc && c.FOpcoesFiltroImpostos <= 0;
}

// What else keeps a terminated contract in the run, by kind: monthly-like
// kinds and terminations, or advances and 13th salary.
std::string RamoPorTipo(const TCalculoContainer& c, pl::TDateTime inicio) {
  const int tipo = c.FCodigoTipoCalc;
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  if (EhTipo(tipo, {tncfNormal, tncfFolhaApurDifSalRascunhoCalc, tncfFolhaDissidioColet, tncfFolhaCompl,
                    tncfFolhaComplAgrup, tncfRescisao, tncfRescisaoCompl})) {
    std::string r = " or F.DATADEM >= " + Data(inicio) + " or" +
                    CondicaoRescisaoDoPeriodo(di, df, Int(c.FCodigoPerCalc), Int(c.FCodigoSindDissidioEmp));
    if (tipo == tncfFolhaCompl)
      r += " or exists (select 1 from FUNCSALARIO FSA where FSA.CODIGOEMPRESA = F.CODIGOEMPRESA and "
           "FSA.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FSA.CODIGOSINDDISSIDIOEMP = " +
           Int(c.FCodigoSindDissidioEmp) + ")";
    return r;
  }
  if (EhTipo(tipo, {tncfAdiantSal, tncfDecTerSal, tncfDecTerSalMesDif})) return " or F.DATADEM > " + df;
  // The 13th's advance is due to a contract in force on its payment date
  // (Lei 4.749/1965 art. 2), a dismissal registered for later among them:
  // the termination discounts it. Not when a termination paid by then
  // already paid the 13th.
  if (tipo == tncfDecTerAdiant && c.FDataPgto > 0) {
    const std::string pgto = Data(c.FDataPgto);
    return " or (F.DATADEM >= " + pgto + " and not" + ExisteRescisao("R.DATAPGTORESC <= " + pgto) + ")";
  }
  return {};
}

// Termination condition of a contract of the main part for the run's kind.
std::string FiltroRescisao(const TCalculoContainer& c, pl::TDateTime inicio) {
  const int tipo = c.FCodigoTipoCalc;
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  if (EhSimulacaoMedia(c) && EhTipo(tipo, {tncfIntermitenteMensal, tncfIntermitenteCompl,
                                           tncfIntermitenteAdiant, tncfFerias, tncfFeriasColet}))
    return {};
  if (c.FOpcoesFiltroImpostos > 0)
    return " and (F.DATADEM is null or F.DATADEM >= " + Data(inicio) + " or" +
           ExisteRescisao("R.DATARESC between " + di + " and " + df + " or (R.DATAPGTORESC between " + di +
                          " and " + df +
                          " and R.TIPORESCISAO in (4)) or R.CODIGOPERCALCULO = " + Int(c.FCodigoPerCalc)) +
           ")";
  // Profit distribution and sharing: whoever has the variable event posted.
  if (tipo == tncfDistrLucro || tipo == tncfParticLucroResult)
    return " and exists (select 1 from EVENTOVARIAVEL EVV where EVV.CODIGOEMPRESA = F.CODIGOEMPRESA and "
           "EVV.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and EVV.CODIGOPERCALCULO = " +
           Int(c.FCodigoPerCalc) + ")";
  // A termination period takes the contracts with a termination of it,
  // never an active one (it would record a termination that did not happen).
  if (SoRescisoesDoPeriodo(c))
    return " and" +
           CondicaoContratoDoTipoCalculo(tipo, di, df, Int(c.FCodigoPerCalc), Int(c.FCodigoSindDissidioEmp));
  std::string r = " and (F.DATADEM is null ";
  if (c.FCalculandoProvisao || EhSimulacaoMedia(c)) {
    r += " or F.DATADEM >= " + Data(inicio);
    if (tipo == tncfFerias)
      // Vacation provision: a later complement of a termination of the
      // competence, or paid from the start of the run on.
      r += " or exists (select 1 from FUNCPERCALCULO FPX join PERIODOCALCULO PCX on PCX.CODIGOEMPRESA = "
           "FPX.CODIGOEMPRESA and PCX.CODIGOPERCALCULO = FPX.CODIGOPERCALCULO join RESCISAO R on "
           "R.CODIGOEMPRESA = FPX.CODIGOEMPRESA and R.CODIGOFUNCCONTR = FPX.CODIGOFUNCCONTR and "
           "R.COMPLEMENTAR > 1 "
           "where FPX.CODIGOEMPRESA = F.CODIGOEMPRESA and FPX.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and "
           "((R.DATARESC between " +
           di + " and " + df + " and PCX.COMPET = " + Data(c.FCompet) + ") or R.DATAPGTORESC >= " + di + "))";
    else
      r += " or" + ExisteRescisao("R.DATARESC between " + di + " and " + df + " or (R.DATAPGTORESC between " +
                                  di + " and " + df + " and R.COMPLEMENTAR > 1)");
  } else {
    r += RamoPorTipo(c, inicio);
  }
  return r + ")";
}

// Termination condition of the multiple-employment part.
std::string FiltroRescisaoFunc(const TCalculoContainer& c, pl::TDateTime inicio) {
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  std::string r = " and (F.DATADEM is null ";
  if (c.FCalculandoProvisao || EhSimulacaoMedia(c))
    r += " or F.DATADEM >= " + Data(inicio) + " or" +
         ExisteRescisao("R.DATARESC between " + di + " and " + df + " or R.DATAPGTORESC between " + di +
                        " and " + df);
  else
    r += RamoPorTipo(c, inicio);
  return r + ")";
}

std::string ExpressaoDataDem(const TCalculoContainer& c) {
  return c.FCalculandoProvisao ? std::string("F.DATADEM")
                               : std::string(
                                     "case when RTRS.CODIGOFUNCCONTR is null then F.DATADEM else "
                                     "cast(null as date) end");
}

// Select list; DATADEM null for a transfer to a group company outside provisions.
std::string SQLCampos(const TCalculoContainer& c, int idCalculo) {
  return "select " + Int(idCalculo) + " as IDCALCULO, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, " +
         ExpressaoDataDem(c) +
         " as DATADEM, P.DATAFINAL as DATAFNPERAQUIS, FP.GRAUINSTR, P.DATALIMPGTO, TC.TIPOCONTR ";
}

// Union at the end date, latest acquisition period, contract type and the
// transfer to another company of the group inside the run's dates (not on
// the first of the month). The union row (at most one: its key ends in the
// date) is only read by a union selection, so it is joined only for one.
std::string JoinsComuns(const TCalculoContainer& c, bool comSindicato) {
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  std::string s;
  if (comSindicato)
    s +=
        "left join FUNCSINDICATO FS on FS.CODIGOEMPRESA = F.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = "
        "F.CODIGOFUNCCONTR and FS.DATAINICIAL = (select max(FSI.DATAINICIAL) from FUNCSINDICATO FSI where "
        "FSI.CODIGOEMPRESA = F.CODIGOEMPRESA and FSI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FSI.DATAINICIAL "
        "<= " +
        df + ") ";
  s += "left join PERIODOAQUIS P on P.CODIGOEMPRESA = F.CODIGOEMPRESA and P.CODIGOFUNCCONTR = "
       "F.CODIGOFUNCCONTR and P.DATAFINAL <= " +
       df +
       " and P.DATAFINAL = (select max(P2.DATAFINAL) from PERIODOAQUIS P2 where P2.CODIGOEMPRESA = "
       "F.CODIGOEMPRESA and P2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) and P.DATAINICIAL = (select "
       "max(P3.DATAINICIAL) from PERIODOAQUIS P3 where P3.CODIGOEMPRESA = F.CODIGOEMPRESA and "
       "P3.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) ";
  s += "left join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR ";
  s += "left join (select distinct R.CODIGOEMPRESA, R.CODIGOFUNCCONTR from RESCISAO R join CAUSADEMISSAO CD "
       "on CD.CODIGOCAUSA = R.CODIGOCAUSA where CD.CODIGOMOTIVODESLIG in ('11', '12', '13', '34', '36', "
       "'99') and extract(day from R.DATARESC) <> 1 and R.DATARESC between " +
       di + " and " + df +
       ") RTRS on RTRS.CODIGOEMPRESA = F.CODIGOEMPRESA and RTRS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR ";
  return s;
}

std::string SQLFrom(const TCalculoContainer& c, const std::string& joinExtra, bool porLocal,
                    bool comSindicato = false) {
  std::string s = porLocal ? " from FUNCLOCAL T join FUNCCONTRATO F on F.CODIGOEMPRESA = T.CODIGOEMPRESA and "
                             "F.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
                           : " from FUNCCONTRATO F ";
  s += "join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA ";
  s += joinExtra;
  return s + JoinsComuns(c, comSindicato);
}

// A contract whose establishment at the end date was closed as outside the
// system (latest company-history event of kind 10) is left out.
std::string SQLHistoricoEmpresaForaTovaris(const std::string& df) {
  return " and not exists (select 1 from FUNCLOCAL FLX join HISTORICOEMPRESA HE on HE.CODIGOEMPRESA = "
         "FLX.CODIGOEMPRESA and HE.CODIGOESTAB = FLX.CODIGOESTAB and HE.TIPOEVENTO = 10 and HE.DATAEVENTO = "
         "(select max(HE2.DATAEVENTO) from HISTORICOEMPRESA HE2 where HE2.CODIGOEMPRESA = HE.CODIGOEMPRESA "
         "and "
         "HE2.CODIGOESTAB = HE.CODIGOESTAB and HE2.DATAEVENTO <= " +
         df +
         ") where FLX.CODIGOEMPRESA = F.CODIGOEMPRESA and FLX.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and "
         "FLX.DATATRANSF = (select max(FL2.DATATRANSF) from FUNCLOCAL FL2 where FL2.CODIGOEMPRESA = "
         "F.CODIGOEMPRESA and FL2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FL2.DATATRANSF <= " +
         df + "))";
}

// The company must have the run's calculation period, except where the
// period comes from other data.
std::string SQLComum(const TCalculoContainer& c) {
  const int tipo = c.FCodigoTipoCalc;
  if (c.FCalculandoProvisao || tipo >= tncfIntermitenteMensal || EhSimulacaoMedia(c)) return {};
  return " and exists (select 1 from PERIODOCALCULO PCS where PCS.CODIGOEMPRESA = F.CODIGOEMPRESA and "
         "PCS.CODIGOTIPOCALC " +
         (tipo == tncfFolhaDissidioColet ? std::string("in (1, 6)") : "= " + Int(tipo)) +
         " and PCS.COMPET = " + Data(c.FCompet) + " and PCS.DATAINICIALFOLHA = " + Data(c.FDataInicial) +
         " and PCS.DATAFINALFOLHA = " + Data(c.FDataFinal) + ")";
}

std::string SQLContabiliza(const TCalculoContainer& c) {
  if (!c.FCalculandoProvisao) return {};
  return " and exists (select 1 from CFGEMPRESAMOX CEF where CEF.CODIGOEMPRESA = F.CODIGOEMPRESA and "
         "CEF.CONTABILIZA = '1')";
}

// Active, terminated from the start of the run on, or with a termination
// dated or paid in the run's dates; admitted by the end date.
std::string SQLContratoVigente(const TCalculoContainer& c, const std::string& alias) {
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  return " and (" + alias + ".DATADEM is null or " + alias + ".DATADEM >= " + di +
         " or exists (select 1 from RESCISAO RV where RV.CODIGOEMPRESA = " + alias +
         ".CODIGOEMPRESA and RV.CODIGOFUNCCONTR = " + alias + ".CODIGOFUNCCONTR and (RV.DATARESC between " +
         di + " and " + df + " or RV.DATAPGTORESC between " + di + " and " + df + "))) and " + alias +
         ".DATAADM <= " + df;
}

// Employees of the selected unions in a collective-agreement run: every
// contract that any union history row of the selected companies names.
std::string FiltroSindicatoDissidio(const TCalculoContainer& c) {
  std::vector<std::string> condicoes{pl::FilterInterval("CODIGOEMPRESA", c.FEmpresas),
                                     pl::FilterInterval("CODIGOSIND", c.FSindicatos),
                                     pl::FilterInterval("CODIGOFUNCCONTR", c.FFuncs)};
  std::string where;
  for (const auto& cond : condicoes) where += cond;
  auto ds = pl::ExecutarSQL("   SELECT DISTINCT CODIGOFUNCCONTR      FROM FUNCSINDICATO    " +
                            pl::MontarWhere(where) + "  ORDER BY CODIGOFUNCCONTR");
  std::string codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (!codigos.empty()) codigos += ";";
    codigos += ds->Fields(0)->AsString();
  }
  // No employee ever in the selected unions: the run selects nobody.
  if (codigos.empty()) return " and 1 = 0";
  return pl::FilterInterval("FS.CODIGOFUNCCONTR", pl::MontarInclusion(codigos));
}

void ExecutarInsercao(const std::string& sql, bool converter) {
  const bool anterior = pl::PodeOnSQLConverte();
  pl::SetPodeOnSQLConverte(converter);
  std::int64_t linhas = 0;
  try {
    pl::TTransacao transacao;
    linhas = pl::ExecutarSQLDireto(sql);
    transacao.Commit();
  } catch (...) {
    pl::SetPodeOnSQLConverte(anterior);
    throw;
  }
  pl::SetPodeOnSQLConverte(anterior);
  // PostgreSQL: statistics of the table as the run filled it. Analysed while
  // empty (autovacuum after the last run's clean-up), the planner takes the
  // run's thousands of rows for one and joins the employee cursor row by row.
  // A run of a few contracts (a receipt, a transfer's recalculation) is what
  // the planner already expects, and is not worth the analysis.
  constexpr std::int64_t kLinhasParaAnalisar = 100;
  pl::TnDMConexao* con = pl::nDMConexao();
  if (linhas >= kLinhasParaAnalisar && con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL)
    con->ExecuteDirect("ANALYZE CLCFOLHA");
}

}  // namespace

std::string CondicaoRescisaoDoPeriodo(const std::string& dataInicial, const std::string& dataFinal,
                                      const std::string& periodo, const std::string& dissidio) {
  return ExisteRescisao("R.DATARESC between " + dataInicial + " and " + dataFinal +
                        " or (R.DATAPGTORESC between " + dataInicial + " and " + dataFinal +
                        " and R.TIPORESCISAO in (4)) or R.CODIGOPERCALCULO = " + periodo +
                        " or R.CODIGOSINDDISSIDIOEMP = " + dissidio);
}

std::string CondicaoRescisaoDoTipoCalculo(int tipoCalc, const std::string& r, const std::string& dataInicial,
                                          const std::string& dataFinal, const std::string& periodo,
                                          const std::string& dissidio) {
  const std::string entre = " between " + dataInicial + " and " + dataFinal;
  const std::string doPeriodo =
      " or " + r + "CODIGOPERCALCULO = " + periodo + " or " + r + "CODIGOSINDDISSIDIOEMP = " + dissidio + ")";
  if (tipoCalc == tncfRescisaoCompl)
    return r + "COMPLEMENTAR > 0 and " + r + "TIPORESCISAO <> 1 and ((" + r + "TIPORESCISAO = 4 and " + r +
           "DATAPGTORESC" + entre + ") or (" + r + "TIPORESCISAO <> 4 and " + r + "DATARESC" + entre + ")" +
           doPeriodo;
  return "((" + r + "COMPLEMENTAR = 0 and " + r + "DATARESC" + entre + ")" + doPeriodo;
}

std::string CondicaoContratoDoTipoCalculo(int tipoCalc, const std::string& dataInicial,
                                          const std::string& dataFinal, const std::string& periodo,
                                          const std::string& dissidio) {
  return ExisteRescisao(
      CondicaoRescisaoDoTipoCalculo(tipoCalc, "R.", dataInicial, dataFinal, periodo, dissidio));
}

bool TipoCalculoDeRescisao(int tipoCalc) { return tipoCalc == tncfRescisao || tipoCalc == tncfRescisaoCompl; }

namespace {

// The person's other bonds join the run: monthly-like kinds and 13th salary,
// outside provisions and test mode.
bool ComMultiploVinculo(const TCalculoContainer& c) {
  return EhTipo(c.FCodigoTipoCalc, {tncfNormal, tncfFolhaApurDifSalRascunhoCalc, tncfFolhaDissidioColet,
                                    tncfFolhaCompl, tncfDecTerSal}) &&
         !pl::ModoTeste() && !c.FCalculandoProvisao;
}

}  // namespace

void TmoxOCalculo::CadastrarFuncionarioParaCalc() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  const bool porLocal = !c.FEstabs.empty() || !c.FOrganogramas.empty();
  const pl::TDateTime inicio = tipo == tncfFolhaComplAgrup ? FPeriodoInicial : c.FDataInicial;

  std::string flagPerPgto =
      (tipo == tncfNormal || tipo == tncfFolhaDissidioColet || tipo == tncfAdiantSal) ? "1" : "0";
  if (c.FCalculandoProvisao) flagPerPgto = "0";

  // Recalculation of taxes: only contracts already calculated in the period.
  std::string joinExtra;
  if (c.FOpcoesFiltroImpostos > 0)
    joinExtra =
        "join FUNCPERCALCULO FPP on FPP.CODIGOEMPRESA = F.CODIGOEMPRESA and FPP.CODIGOFUNCCONTR = "
        "F.CODIGOFUNCCONTR and FPP.CODIGOPERCALCULO = " +
        Int(c.FCodigoPerCalc) + " ";

  std::string where = " where F.DATAADM <= " + df;
  where += FiltroRescisao(c, inicio);
  where += " and  (" + (c.FEmpresas.empty()
                            ? std::string("1 = 1")
                            : pl::FilterInterval("F.CODIGOEMPRESA", c.FEmpresas, pl::tiNumeric, 0, false));
  where += " and (F.PERPGTO = " + flagPerPgto + " or " + flagPerPgto + " = 0) ";
  where += SQLHistoricoEmpresaForaTovaris(df);
  if (!c.FFuncs.empty()) where += pl::FilterInterval("F.CODIGOFUNCCONTR", c.FFuncs);
  if (!c.FSindicatos.empty())
    where += EhDissidio() ? FiltroSindicatoDissidio(c) : pl::FilterInterval("FS.CODIGOSIND", c.FSindicatos);
  if (!c.FTiposContrs.empty()) where += pl::FilterInterval("F.CODIGOTIPOCONTR", c.FTiposContrs);
  if (c.FPerfilCalculo == epcProLaboreSemFunc) where += pl::FilterInterval("TC.CATEGESOCIAL", "721;722;723");
  if (!c.FRecalcular)
    where +=
        " and not exists (select 1 from FUNCPERCALCULO FPC where FPC.CODIGOEMPRESA = F.CODIGOEMPRESA and "
        "FPC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FPC.CODIGOPERCALCULO = " +
        Int(c.FCodigoPerCalc) + ")";
  if (porLocal) {
    where +=
        " and T.DATATRANSF = (select max(T2.DATATRANSF) from FUNCLOCAL T2 where T2.CODIGOEMPRESA = "
        "F.CODIGOEMPRESA and T2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and T2.DATATRANSF <= " +
        df + ")";
    where += pl::FilterInterval("T.CODIGOESTAB", c.FEstabs);
    where += pl::FilterInterval("T.CLASSIFORGAN", c.FOrganogramas, pl::tiString);
  }
  const bool recebe13 = tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif ||
                        (c.FCalculandoProvisao && tipo != tncfFerias);
  where += std::string(" and F.RECEBE13SAL in ('1', ") + (recebe13 ? "'1'" : "'0'") + ") ) ";
  where += SQLComum(c);
  if (tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif)
    where += " and F.CATEGESOCIAL <> 111";
  where += SQLContabiliza(c);

  std::string sql =
      SQLCampos(c, FIDCalculo) + SQLFrom(c, joinExtra, porLocal, !c.FSindicatos.empty()) + where;

  if (tipo != tncfIntermitenteMensal && CalcularOutrosContratos()) {
    // The contracts registered as other contracts of the selected employee.
    std::string outros =
        SQLCampos(c, FIDCalculo) +
        SQLFrom(c,
                joinExtra +
                    " join FUNCOUTROCONTR FOO on FOO.CODIGOEMPRESAOUTRO = F.CODIGOEMPRESA and "
                    "FOO.CODIGOFUNCCONTROUTRO = F.CODIGOFUNCCONTR ",
                false);
    outros += " where 1 = 1" + pl::FilterInterval("FOO.CODIGOEMPRESA", c.FEmpresas) +
              pl::FilterInterval("FOO.CODIGOFUNCCONTR", c.FFuncs);
    outros +=
        " and exists (select 1 from FUNCOUTROCONTR FO join FUNCCONTRATO FU on FU.CODIGOEMPRESA = "
        "FO.CODIGOEMPRESAOUTRO and FU.CODIGOFUNCCONTR = FO.CODIGOFUNCCONTROUTRO where FU.CODIGOEMPRESA = "
        "F.CODIGOEMPRESA and FU.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
        pl::FilterInterval("FO.CODIGOEMPRESA", c.FEmpresas) +
        pl::FilterInterval("FO.CODIGOFUNCCONTR", c.FFuncs) + SQLContratoVigente(c, "FU") + ")";
    FSqlNaoCalculados = outros;
    // Not when already calculated in a period of its company paid later.
    const std::string dp = Data(c.FDataPgto);
    outros +=
        " and not exists (select 1 from FUNCPERCALCULO FPO join PERIODOCALCULO PC on PC.CODIGOEMPRESA = "
        "FPO.CODIGOEMPRESA and PC.CODIGOPERCALCULO = FPO.CODIGOPERCALCULO where FPO.CODIGOEMPRESA = "
        "F.CODIGOEMPRESA and FPO.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and PC.CODIGOTIPOCALC <> 10 and "
        "(PC.DATAPGTO > " +
        dp + " or (PC.DATAPGTO = " + dp +
        " and PC.SEQ > (select max(PCR.SEQ) from PERIODOCALCULO PCR where PCR.CODIGOEMPRESA = "
        "FOO.CODIGOEMPRESA "
        "and PCR.CODIGOPERCALCULO = " +
        Int(c.FCodigoPerCalc) + "))))";
    outros += SQLComum(c) + SQLContabiliza(c);
    sql += " UNION " + outros;
  }

  if (tipo != tncfIntermitenteMensal && ComMultiploVinculo(c)) {
    // Every contract of the person of a selected contract with multiple employment.
    std::string multiplo =
        SQLCampos(c, FIDCalculo) +
        " from MULTIPLOVINCULOFUNC MVF join FUNCPESSOA FP on FP.CPFFUNC = MVF.INSCRFEDERAL "
        "join FUNCCONTRATO F on F.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA " +
        JoinsComuns(c, false);
    multiplo += " where 1 = 1" + pl::FilterInterval("MVF.CODIGOEMPRESA", c.FEmpresas) +
                pl::FilterInterval("MVF.CODIGOFUNCCONTR", c.FFuncs);
    multiplo += FiltroRescisaoFunc(c, inicio);
    multiplo +=
        " and exists (select 1 from FUNCLOCAL FLM where FLM.CODIGOEMPRESA = F.CODIGOEMPRESA and "
        "FLM.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FLM.DATATRANSF <= " +
        df + ")";
    multiplo +=
        " and exists (select 1 from MULTIPLOVINCULOFUNC MV where MV.CODIGOEMPRESA = F.CODIGOEMPRESA and "
        "MV.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and MV.COMPETINI <= " +
        df + " and (MV.COMPETFIM >= " + di + " or MV.COMPETFIM is null))" + SQLContratoVigente(c, "F");
    multiplo += SQLHistoricoEmpresaForaTovaris(df);
    if (tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaCompl)
      multiplo += " and (F.DATADEM > " + df + " or" +
                  ExisteRescisao("R.CODIGOPERCALCULO = " + Int(c.FCodigoPerCalc) +
                                 " or R.CODIGOSINDDISSIDIOEMP = " + Int(c.FCodigoSindDissidioEmp)) +
                  ")";
    FSqlNaoCalculados = multiplo;
    multiplo += SQLComum(c);
    multiplo += " group by F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, " + ExpressaoDataDem(c) +
                ", P.DATAFINAL, FP.GRAUINSTR, P.DATALIMPGTO, TC.TIPOCONTR";
    sql += " UNION " + multiplo;
  }

  if (tipo == tncfIntermitenteMensal)
    sql +=
        " and exists (select 1 from FUNCCONTRINTERMITENTE FCI where FCI.CODIGOEMPRESA = F.CODIGOEMPRESA and "
        "FCI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FCI.CODIGOCONVOCACAO = " +
        Int(c.FcodigoConvocacao) + " and FCI.SITUACAO = 0)";
  ExecutarInsercao(kInsertCLCFolha + sql + " order by 1, 2, 3", false);
}

void TmoxOCalculo::IniciarGrupoProvisaoFeriasEmDias(const std::string& grupo) {
  // An object made without a database (checks of the classes) has no rows to copy.
  if (pl::nDMConexao() == nullptr) return;
  EncerrarGrupoProvisaoFeriasEmDias();
  const int grupoId = -FIDCalculo;
  {
    pl::TTransacao transacao;
    pl::ExecutarSQLDireto("delete from CLCFOLHA where IDCALCULO = " + Int(grupoId));
    transacao.Commit();
  }
  ExecutarInsercao(kInsertCLCFolha + std::string("select ") + Int(grupoId) +
                       ", CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM, DATAFNPERAQUIS, GRAUINSTR, DATALIMPGTO, "
                       "TIPOCONTR from CLCFOLHA where IDCALCULO = " +
                       Int(FIDCalculo) + pl::FilterInterval("CODIGOFUNCCONTR", grupo),
                   false);
  FIDCalculoRun = FIDCalculo;
  FIDCalculo = grupoId;
  if (TnLeituraGruposProvisao* leitura = TnLeituraGruposProvisao::Ativa(*this)) {
    std::set<std::pair<int, int>> contratos;
    auto ds = pl::ExecutarSQL("select CODIGOEMPRESA, CODIGOFUNCCONTR from CLCFOLHA where IDCALCULO = :IDCALCULO",
                              pl::Variant(grupoId));
    for (ds->First(); !ds->Eof(); ds->Next()) contratos.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
    leitura->DefinirGrupo(grupoId, FIDCalculoRun, std::move(contratos));
  }
}

void TmoxOCalculo::EncerrarGrupoProvisaoFeriasEmDias() {
  if (FIDCalculoRun == 0) return;
  const int grupoId = FIDCalculo;
  FIDCalculo = FIDCalculoRun;
  FIDCalculoRun = 0;
  if (TnLeituraGruposProvisao* leitura = TnLeituraGruposProvisao::Ativa(*this)) leitura->DefinirGrupo(0, 0, {});
  pl::TTransacao transacao;
  pl::ExecutarSQLDireto("delete from CLCFOLHA where IDCALCULO = " + Int(grupoId));
  transacao.Commit();
}

void TmoxOCalculo::CadastrarFuncionarioParaCalcProvisaoFeriasEmDias() {
  const TCalculoContainer& c = *FContainer;
  auto filtro = [](const char* coluna, const std::string& selecao, int tipo = pl::tiNumeric) {
    return selecao.empty() ? std::string() : pl::FilterInterval(coluna, selecao, tipo);
  };
  const std::string texto = pl::Format(
      TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLCastrarFuncProvisaoFeriasEmDias(),
      {Int(FIDCalculo), Data(c.FDataFinal), Data(c.FDataInicial), filtro("F.CodigoEmpresa", c.FEmpresas),
       filtro("F.CodigoFuncContr", c.FFuncs), filtro("FL.CodigoEstab", c.FEstabs),
       filtro("FL.ClassifOrgan", c.FOrganogramas, pl::tiString), filtro("FS.CodigoSind", c.FSindicatos),
       filtro("F.CodigoTipoContr", c.FTiposContrs),
       c.FPerfilCalculo == epcProLaboreSemFunc ? pl::FilterInterval("TC.CATEGESOCIAL", "721;722;723")
                                               : std::string()});
  ExecutarInsercao(kInsertCLCFolha + texto, true);
}
