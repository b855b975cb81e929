/*
 * Turns the rows of SQL statements that already select the faulty records into findings, one per
 * row and without further tests. The RAIS audit runs three queries over the same company selection
 * before it adds anything, and tells their findings apart by the 0, 1 or 2 passed to AddResultado.
 * The two alimony audits share a template that runs a stored query and hands each row, with its
 * finished text, to a callback that adds the finding under that audit's own key.
 */
#include "wageaudit/audits/annual/nMoxAuditoriaAnual.h"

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

// A history at the other company covering the period P (for Q1, of the
// apportionment's other company).
std::string HistoricoOutraEmpresa(const std::string& empresa, const std::string& contrato,
                                  const std::string& outraEmpresa) {
  // The text refers to P, so the embedding statement must have PERIODOCALCULO under that alias.
  // The arguments are column names of the outer query, and an empty outraEmpresa accepts any other
  // company. The date tests amount to an overlap: for a period of 01/03 to 31/03, a history of
  // 15/03 to 20/03 counts, since it starts by 31/03 and ends within the period, while one ending
  // on 28/02 does not.
  return "SELECT 1 FROM FUNCOUTRAEMP FO WHERE FO.CODIGOEMPRESA = " + empresa + " AND FO.CODIGOFUNCCONTR = " + contrato +
         (outraEmpresa.empty() ? "" : " AND FO.CODIGOOUTEMP = " + outraEmpresa) +
         " AND (FO.DATAINICIAL <= P.DATAFINALFOLHA OR FO.DATAINICIAL BETWEEN P.DATAINICIALFOLHA AND "
         "P.DATAFINALFOLHA) AND (FO.DATAFINAL >= P.DATAFINALFOLHA OR FO.DATAFINAL BETWEEN P.DATAINICIALFOLHA AND "
         "P.DATAFINALFOLHA)";
}

std::string NoPeriodo(const pl::TnClientDataSet& ds) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + ". No Período " +
         pl::FormatDateTime("dd/mm/yyyy", Dt(ds, "DATAINICIALFOLHA")) + " a " +
         pl::FormatDateTime("dd/mm/yyyy", Dt(ds, "DATAFINALFOLHA"));
}

}  // namespace

void TnMoxAuditoriaRAIS::Executar(const pl::TParams& AParams) {
  const std::string empresas = Empresas(AParams);
  const int tipoCalc = Inteiro(AParams, "pCodigoTipoCalc");
  // Q1 and Q2 both append this filter, so each must provide the aliases P and FL; FUNCLOCAL is
  // joined there although no column of it is selected. A calculation type of 0 or less adds no
  // condition.
  const std::string f =
      pl::FilterInterval("P.CodigoEmpresa", empresas, pl::tiNumeric, 0, true, 0) +
      pl::FilterInterval("FL.CodigoEstab", pl::Trim(Texto(AParams, "pFiliais")), pl::tiNumeric, 0, true, 0) +
      (tipoCalc > 0 ? pl::FilterInterval("P.CodigoTipoCalc", pl::IntToStr(tipoCalc), pl::tiNumeric, 0, true, 0)
                    : std::string());
  // The values carry no names, so their order is that of :pDataInicial and :pDataFinal. With
  // pCompetFin at 01/12/2023 the end becomes 31/12/2023; without that step a payroll period ending
  // on the 31st would drop out.
  const pl::Variant periodo = pl::VarArrayOf({pl::Variant::FromDate(Data(AParams, "pCompetIni")),
                                              pl::Variant::FromDate(pl::EndOfTheMonth(Data(AParams, "pCompetFin")))});
  // Q1: apportionment to another company without the matching history.
  auto curQ1 = pl::ExecutarSQL(
      "SELECT DISTINCT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, P.DATAINICIALFOLHA, P.DATAFINALFOLHA "
      "FROM CALCULORATEIO C "
      "JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = C.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = C.CODIGOOUTEMP "
      "AND OEE.TIPOOUTEMP IN (1, 2) "
      "JOIN FUNCPERCALCULO FC ON FC.CODIGOEMPRESA = C.CODIGOEMPRESA AND FC.CODIGOPERCALCULO = C.CODIGOPERCALCULO "
      "AND FC.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
      "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = C.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
      "AND FL.DATATRANSF = FC.DATALOCAL "
      "WHERE P.DATAINICIALFOLHA >= :pDataInicial AND P.DATAFINALFOLHA <= :pDataFinal "
      "AND C.CODIGOCENTROCUSTO IS NOT NULL" +
          f + " AND NOT EXISTS (" + HistoricoOutraEmpresa("C.CODIGOEMPRESA", "C.CODIGOFUNCCONTR", "C.CODIGOOUTEMP") +
          ") ORDER BY 1, 2, 3, 4",
      periodo);
  // Q2: no apportionment and no history at another company.
  auto curQ2 = pl::ExecutarSQL(
      "SELECT DISTINCT P.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR, P.DATAINICIALFOLHA, P.DATAFINALFOLHA "
      "FROM PERIODOCALCULO P "
      "JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = P.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = P.CODIGOPERCALCULO "
      "LEFT JOIN CALCULORATEIO CR ON CR.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
      "AND CR.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO AND CR.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "AND FL.DATATRANSF = FPC.DATALOCAL "
      "WHERE P.DATAINICIALFOLHA >= :pDataInicial AND P.DATAFINALFOLHA <= :pDataFinal "
      "AND CR.CODIGOEMPRESA IS NULL" +
          f + " AND NOT EXISTS (" + HistoricoOutraEmpresa("FPC.CODIGOEMPRESA", "FPC.CODIGOFUNCCONTR", "") +
          ") AND NOT EXISTS (SELECT 1 FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
          "AND L2.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND L2.TIPOADMRAIS IN (3, 4) "
          "AND L2.DATATRANSF >= P.DATAINICIALFOLHA) ORDER BY 1, 2, 3, 4",
      periodo);
  // Q3: contracts registered more than once in the base year's RAIS without
  // a dismissal date.
  auto curQ3 = pl::ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, DR.CODIGOFUNCCONTR, DR.PREFIXOESTAB, COUNT(*) AS QUANTIDADE "
      "FROM RAISREG1 R JOIN RAISREG2 DR ON DR.CODIGOEMPRESA = R.CODIGOEMPRESA AND DR.ANOBASE = R.ANOBASE "
      "AND DR.INSCRESTAB = R.INSCRESTAB AND DR.PREFIXOESTAB = R.PREFIXOESTAB "
      "WHERE DR.DATADESLIG IS NULL" +
          pl::FilterInterval("R.CodigoEmpresa", empresas, pl::tiNumeric, 0, true, 0) +
          " AND R.ANOBASE = :pAnoBase "
          "GROUP BY R.CODIGOEMPRESA, DR.CODIGOFUNCCONTR, DR.PREFIXOESTAB HAVING COUNT(*) > 1 ORDER BY 1, 2, 3",
      pl::Variant(pl::YearOf(Data(AParams, "pCompetIni"))));

  // All three queries have run by now, so an exception in one of them leaves no partial findings
  // from this run. DISTINCT has merged apportionment rows that agree in the four selected columns.
  for (pl::TnClientDataSet& ds = *curQ1; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 NoPeriodo(ds) + ". Não possui histórico de Local/Filiais, ou as informações em relação a Rateio estão "
                                 "divergente com os histórico de Local/Filiais.",
                 Chave(Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR")));
  // These rows found no partner in the LEFT JOIN to CALCULORATEIO, which is what CR.CODIGOEMPRESA
  // IS NULL tests. The history test names no other company, so a history at any of them keeps the
  // contract out.
  for (pl::TnClientDataSet& ds = *curQ2; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 1,
                 NoPeriodo(ds) + ". Não possui histórico de Local/Filiais e informações em relação a Rateio",
                 Chave(Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR")));
  // Q3 uses the company selection and the year of pCompetIni, but neither branches nor calculation
  // type: a range from 12/2022 to 01/2023 looks at 2022 alone. Two open registrations under one
  // establishment prefix are a finding; one under each of two prefixes is not.
  for (pl::TnClientDataSet& ds = *curQ3; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 2,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " Funcionário: " + Str(ds, "CODIGOFUNCCONTR") +
                     " Prefixo: " + Str(ds, "PREFIXOESTAB") +
                     ", possui mais de um registro e ambos não tem data de desligamento informada, favor revisar os "
                     "rateios.",
                 Chave(Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR")));
}

namespace {

// The alimony payments of a stored query over the range's whole months.
template <class FAchado>
void ExecutarPensaoTerceiro(const char* modelo, const pl::TParams& p, const std::string& texto, FAchado achado) {
  // The stored query must have a place for this filter, define the alias TP, take two dates and
  // return the five columns read below.
  const std::string filtro = pl::FilterInterval("TP.CodigoEmpresa", Empresas(p), pl::tiNumeric, 0, true, 0);
  // Both ends are widened to whole months: 15/03/2023 to 10/04/2023 becomes 01/03/2023 to
  // 30/04/2023.
  auto curAuditoria =
      pl::ExecutarSQL(pl::Format(pl::PegarSQL(modelo), {filtro}),
                      pl::VarArrayOf({pl::Variant::FromDate(pl::StartOfTheMonth(Data(p, "pCompetIni"))),
                                      pl::Variant::FromDate(pl::EndOfTheMonth(Data(p, "pCompetFin")))}));
  // achado gets the dataset while it stands on the row, so the callback must read its key columns
  // before Next moves on.
  for (pl::TnClientDataSet& ds = *curAuditoria; !ds.Eof(); ds.Next())
    achado(ds, "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - Terceiro: " + Str(ds, "CODIGOTERC") + " - " +
                   Str(ds, "NOMETERC") + ", Compet: " + pl::FormatDateTime("dd/mm/yyyy", Dt(ds, "COMPET")) +
                   ", Seq: " + Str(ds, "SEQ") + texto);
}

}  // namespace

void TnMoxAuditoriaValorPensaTerceiroPgtoComCadastroBeneficiado::Executar(const pl::TParams& AParams) {
  ExecutarPensaoTerceiro("AuditoriaTerPgtoSemBeneficiario", AParams,
                         ". Pagamento de Terceiro com Pensão Judicial sem o vínculo do Cadastro do Beneficiado.",
                         [this](const pl::TnClientDataSet& ds, std::string m) {
                           // Keyed by company and third party, so several payments to one third
                           // party give findings with equal keys.
                           AddResultado(Int(ds, "CODIGOEMPRESA"), 0, std::move(m),
                                        Chave(Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOTERC")));
                         });
}

void TnMoxAuditoriaValorPensaoTercPgtoComCadastroBeneficiadoXCalculoPensao::Executar(const pl::TParams& AParams) {
  ExecutarPensaoTerceiro(
      "AuditoriaTerPgtoVinculoBeneficiarioSemCalculoPensaoJudTerc", AParams,
      ". Pagamento de Terceiro com Pensão Judicial sem o Cálculo da Pensão Judicial de Terceiro Informado.",
      [this](const pl::TnClientDataSet& ds, std::string m) {
        // Month and sequence are part of this key, so two payments to the same third party stay
        // distinct.
        AddResultado(Int(ds, "CODIGOEMPRESA"), 0, std::move(m),
                     {pl::Variant(Int(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOTERC")),
                      pl::Variant::FromDate(Dt(ds, "COMPET")), pl::Variant(Int(ds, "SEQ"))});
      });
}
