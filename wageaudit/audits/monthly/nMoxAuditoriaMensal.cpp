/*
 * Finds active contracts without a calculation in a monthly period, and companies whose option or
 * GPS rows changed within a range of competences. The two contract audits share one query builder
 * and one loop, and differ in a flag and a piece of the message; the loop hands each row to a
 * callback that forwards it to the audit's AddResultado. The company audit instead reads the state
 * before the range and the rows inside it with separate queries, and compares them in memory.
 */
#include "wageaudit/audits/monthly/nMoxAuditoriaMensal.h"

#include <map>
#include <set>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// Active contracts of the range's monthly periods in which they were not
// calculated, with their work place at the end of the range; only periods
// ending on or after the admission (a contract is not expected in the
// payrolls before it). With `afastamento`, once per leave that lies inside
// the period.
std::string SemMovimento(bool afastamento, const std::string& filtro) {
  // The filter text goes after the last WHERE condition and may use the aliases FC and FL, so both
  // must stay. A contract with any dismissal date is left out, even when it was still active in
  // the period. One whose first location starts after pCompetFim is left out too, because MAX is
  // then null and the join fails. The order is company, competence, contract.
  return std::string(
             "SELECT FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, PC.COMPET, FP.NOMEFUNC, FC.DATAADM "
             "FROM FUNCPESSOA FP JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA "
             "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND PC.CODIGOTIPOCALC = 1 ") +
         (afastamento ? "JOIN AFASTAMENTO A ON A.CODIGOEMPRESA = FC.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = "
                        "FC.CODIGOFUNCCONTR AND A.DATAAFAST >= PC.DATAINICIALFOLHA AND A.DATATERMINO <= "
                        "PC.DATAFINALFOLHA "
                      : "") +
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "AND L2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND L2.DATATRANSF <= :pCompetFim) "
         "AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO FPC WHERE FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA "
         "AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
         "WHERE FC.DATADEM IS NULL AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFim "
         "AND PC.DATAFINALFOLHA >= FC.DATAADM" +
         filtro + " ORDER BY 1, 4, 3";
}

// The caller supplies achado, which takes the company, the message and the key, so this free
// function needs no access to an audit object. The afastamento flag only changes the SQL; texto is
// the matching wording.
template <class FAchado>
void ExecutarSemMovimento(bool afastamento, const pl::TParams& p, const std::string& texto, FAchado achado) {
  const std::string filtro = pl::FilterInterval("FC.CodigoEmpresa", Empresas(p), pl::tiNumeric, 0, true, 0) + "\n" +
                             pl::FilterInterval("FL.CodigoEstab", pl::Trim(Texto(p, "pFiliais")), pl::tiNumeric, 0,
                                                true, 0);
  // Two values serve three markers: they follow the order in which the names first appear in the
  // SQL, and pCompetFim stands in the location subquery, ahead of pCompetIni. Swapping them would
  // turn the range around and match no competence in a range of several months.
  auto cur = pl::ExecutarSQL(SemMovimento(afastamento, filtro),
                             pl::VarArrayOf({pl::Variant::FromDate(Data(p, "pCompetFin")),
                                             pl::Variant::FromDate(Data(p, "pCompetIni"))}));
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // The competence is appended directly to texto, which therefore has to end in a space: "... na
    // competência " and March 2024 give "... na competência 03/2024." A contract missing in two
    // competences gives two findings built on the same company and contract.
    achado(empresa,
           "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " - " +
               Str(ds, "NOMEFUNC") + " - Admitido em: " + DataCurta(Dt(ds, "DATAADM")) + texto +
               pl::FormatDateTime("mm/yyyy", Dt(ds, "COMPET")) + ".",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
}

}  // namespace

void TnMoxAuditoriaAfastadoSemMovto::Executar(const pl::TParams& AParams) {
  // With true, a contract with two leaves inside one period comes back twice, because the leave
  // join multiplies the row.
  ExecutarSemMovimento(true, AParams, " - Em afastamento, não foi encontrado cálculo mensal na competência ",
                       [this](int e, std::string m, TnVariantArray c) { AddResultado(e, 0, std::move(m), std::move(c)); });
}

void TnMoxAuditoriaCalculoMensalSemMovto::Executar(const pl::TParams& AParams) {
  // With false there is no leave join, so contracts on leave are reported here as well when they
  // have no calculation.
  ExecutarSemMovimento(false, AParams, " - Não foi encontrado cálculo mensal na competência ",
                       [this](int e, std::string m, TnVariantArray c) { AddResultado(e, 0, std::move(m), std::move(c)); });
}

// ---- 1010 ---------------------------------------------------------------------------------------

void TnMoxAuditoriaRegimePorteAliquota::Executar(const pl::TParams& AParams) {
  const std::string empresas = Empresas(AParams);
  // The range is widened to whole months: 15 March to 10 May becomes 1 March to 31 May. Both dates
  // are written into the SQL as literals, so these queries take no bound values.
  const std::string inicio = pl::DataParaSQL(pl::StartOfTheMonth(Data(AParams, "pCompetIni")));
  const std::string fim = pl::DataParaSQL(pl::EndOfTheMonth(Data(AParams, "pCompetFin")));
  // The condition stands right after WHERE, so the filter is asked for with false here, where the
  // appended filters above pass true. An empty filter becomes 1 = 1, without which the AND that
  // follows would be a syntax error.
  auto condicao = [&](const char* coluna) {
    const std::string f = pl::FilterInterval(coluna, empresas, pl::tiNumeric, 0, false, 0);
    return f.empty() ? std::string(" 1 = 1 ") : f;
  };
  // The baseline is the latest option row strictly before the first day of the range; a row dated
  // on that day belongs to the next query.
  auto curCfgEmpAnterior = pl::ExecutarSQL(
      "SELECT CF.CODIGOEMPRESA, CF.DATAOPCAO, CF.PORTEEMP, CF.REGIMESSIMPLES FROM CFGEMPRESAMOXOPCAO CF WHERE " +
      condicao("CF.CODIGOEMPRESA") +
      " AND CF.DATAOPCAO = (SELECT MAX(X.DATAOPCAO) FROM CFGEMPRESAMOXOPCAO X WHERE X.CODIGOEMPRESA = "
      "CF.CODIGOEMPRESA AND X.DATAOPCAO < " +
      inicio + ") ORDER BY CF.CODIGOEMPRESA");
  auto curCfgEmpAlterada = pl::ExecutarSQL(
      "SELECT CF.CODIGOEMPRESA, CF.DATAOPCAO, CF.PORTEEMP, CF.REGIMESSIMPLES FROM CFGEMPRESAMOXOPCAO CF WHERE " +
      condicao("CF.CODIGOEMPRESA") + " AND CF.DATAOPCAO BETWEEN " + inicio + " AND " + fim +
      " ORDER BY CF.CODIGOEMPRESA, CF.DATAOPCAO");
  // GPS data are split at the same boundary, but only dates are read: a new starting date inside
  // the range is enough, and no percentages are compared.
  auto curGpsAnt = pl::ExecutarSQL(
      "SELECT DISTINCT G.CODIGOEMPRESA, G.DATAINICIAL FROM GPS G WHERE " + condicao("G.CODIGOEMPRESA") +
      " AND G.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM GPS X WHERE X.CODIGOEMPRESA = G.CODIGOEMPRESA "
      "AND X.DATAINICIAL < " +
      inicio + ") ORDER BY G.CODIGOEMPRESA");
  auto curGpsAlterada = pl::ExecutarSQL("SELECT DISTINCT G.CODIGOEMPRESA, G.DATAINICIAL FROM GPS G WHERE " +
                                        condicao("G.CODIGOEMPRESA") + " AND G.DATAINICIAL BETWEEN " + inicio +
                                        " AND " + fim + " ORDER BY G.CODIGOEMPRESA, G.DATAINICIAL");

  // Option and GPS findings share this message and the company code as key, so a company can be
  // reported by both checks.
  auto achado = [this](int empresa) {
    AddResultado(empresa, 0,
                 "Empresa: " + pl::FormatFloat("0000", empresa) + " - " +
                     "Existem datas de alterações no Porte Empresa ou GPS dentro das competências da folha "
                     "complementar. É necessário avaliar se houve alteração de percentuais nestas tabelas e incluir "
                     "períodos agrupadores que compreendam estas alterações.",
                 {pl::Variant(empresa)});
  };
  // Each changed option row against the latest option row before the range.
  std::map<int, std::pair<pl::Variant, pl::Variant>> anterior;
  for (pl::TnClientDataSet& ds = *curCfgEmpAnterior; !ds.Eof(); ds.Next())
    anterior[Int(ds, "CODIGOEMPRESA")] = {ds.FieldByName("PORTEEMP")->AsVariant(),
                                          ds.FieldByName("REGIMESSIMPLES")->AsVariant()};
  // The comparison is with the baseline and not with the preceding row. If the size was 1 before
  // the range, goes to 2 in March and back to 1 in April with the regime unchanged, only the March
  // row is reported. Two differing rows give two findings.
  for (pl::TnClientDataSet& ds = *curCfgEmpAlterada; !ds.Eof(); ds.Next()) {
    const auto it = anterior.find(Int(ds, "CODIGOEMPRESA"));
    // A company without an option row before the range has nothing to compare with and is passed
    // over.
    if (it == anterior.end()) continue;
    const pl::Variant porte = ds.FieldByName("PORTEEMP")->AsVariant();
    const pl::Variant regime = ds.FieldByName("REGIMESSIMPLES")->AsVariant();
    if (pl::nVarToStr(porte) == pl::nVarToStr(it->second.first) &&
        pl::nVarToStr(regime) == pl::nVarToStr(it->second.second))
      continue;
    achado(it->first);
  }
  // A GPS row starting inside the range of a company with earlier GPS data:
  // once per company.
  std::set<int> comGpsAnterior, relatadas;
  for (pl::TnClientDataSet& ds = *curGpsAnt; !ds.Eof(); ds.Next()) comGpsAnterior.insert(Int(ds, "CODIGOEMPRESA"));
  for (pl::TnClientDataSet& ds = *curGpsAlterada; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // insert returns true only the first time a company is added, so GPS rows starting in March
    // and April give one finding. A company whose first GPS row lies inside the range gives none.
    if (comGpsAnterior.count(empresa) != 0 && relatadas.insert(empresa).second) achado(empresa);
  }
}
