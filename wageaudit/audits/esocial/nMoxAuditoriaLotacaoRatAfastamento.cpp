// The company's tax configuration and its leaves: tax locations of a
// service taker that is the company itself (940), GPS accident-insurance
// shares against the activity's (950, also 2000 of the company group), the
// disabled-persons indicator of establishment 1 (960) and leaves that need
// the certificate days (970).
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocial.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

// Compares only the first ten characters of the two federal registrations. For numbers stored as
// 12.345.678/0001 and 12.345.678/0002 those are 12.345.678 in both, so another branch of the same
// company matches too. The company's side is taken from establishment 1.
void TnMoxAuditoriaLotacaoTomadorServico::Executar(const pl::TParams& AParams) {
  // The tax location is in the select list, so DISTINCT keeps one row per location: an other
  // company with two locations in the same company gives two findings. Links of a type other than
  // 2 are left out.
  auto curDados = pl::ExecutarSQL(
      "SELECT DISTINCT OE.CODIGOOUTEMP, OE.NOMEOUTEMP, EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, L.CODIGOLOTACAO, "
      "L.DESCRLOTACAO FROM OUTRAEMPEMP OEE JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = OEE.CODIGOOUTEMP "
      "JOIN ESTAB E ON E.CODIGOEMPRESA = OEE.CODIGOEMPRESA AND E.CODIGOESTAB = 1 "
      "JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = OEE.CODIGOEMPRESA "
      "JOIN LOTACAO L ON L.CODIGOEMPRESA = E.CODIGOEMPRESA AND L.CODIGOOUTEMP = OEE.CODIGOOUTEMP WHERE " +
      FiltroEmpresaSelecionada("EMP.CODIGOEMPRESA", AParams, false) +
      " AND OEE.TIPOOUTEMP = 2 AND {SUBSTRING(OE.INSCRFEDERAL, 1, 10)} = {SUBSTRING(E.INSCRFEDERAL, 1, 10)}");
  // Adds to what an earlier run of the same object found.
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " | " +
                     "Outra Empresa: " + Str(ds, "CODIGOOUTEMP") + " - " + Str(ds, "NOMEOUTEMP") + " | " +
                     "Lotacao: " + Str(ds, "CODIGOLOTACAO") + " - " + Str(ds, "DESCRLOTACAO") + " -> " +
                     "Lotação de Tomador de Serviço da Própria Empresa.",
                 {pl::Variant(Int(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOLOTACAO"))});
}

// Compares the share stored in each GPS row with the share of the establishment's federal
// activity. The establishment is reached through the configuration in force on the GPS row's start
// date.
void TnMoxAuditoriaPercPartRatGPS::Executar(const pl::TParams& AParams) {
  // The typed companies alone (the processing group plays no part); every
  // company when none is typed. A configuration without start date is in
  // force since always.
  std::string empresas = pl::FilterInterval("G.CODIGOEMPRESA", pl::Trim(Texto(AParams, "pEmpresas")), pl::tiNumeric,
                                            0, false, 0);
  // The company condition opens the WHERE clause and the period follows with " AND ", so an empty
  // filter has to be replaced by a condition that holds for each row.
  if (empresas.empty()) empresas = " 1 = 1 ";
  // The range runs from the initial date as given to the end of the final month: with 1 January
  // and 1 March it reaches 31 March. Both dates are written into the text as literals, so this
  // query takes no parameter values.
  const std::string periodo =
      " AND G.DATAINICIAL BETWEEN " + pl::ValorParaSQL(pl::Variant::FromDate(Data(AParams, "pCompetIni")), pl::kTipoCampoData) +
      " AND " +
      pl::ValorParaSQL(pl::Variant::FromDate(pl::EndOfTheMonth(Data(AParams, "pCompetFin"))), pl::kTipoCampoData);
  // Stands in for a null start date on both sides of the comparison; in SQL a null never equals a
  // null, so such a configuration would otherwise be lost. With one configuration without date and
  // one from 2023-01-01, a GPS row of June 2022 picks the undated one and a row of February 2023
  // picks the dated one.
  const std::string inicio = "DATE '1900-01-01'";
  // Both tables call their share PERCPARTESAT, hence the alias for the GPS one; the message prints
  // the two. If either share is null, the <> test is not true and the row is left out. The ORDER
  // BY uses positions in the select list, so moving a column there changes the sort.
  auto curDados = pl::ExecutarSQL(
      "SELECT G.CODIGOEMPRESA, EMP.NOMEEMPRESA, G.CODIGOTABGPS, G.DATAINICIAL, G.PERCPARTESAT AS PERCPARTESATGPS, "
      "CFG.CODIGOESTAB, E.NOMEESTAB, AF.DESCRATIVFEDERAL, AF.PERCPARTESAT FROM GPS G "
      "JOIN CFGESTABMOX CFG ON CFG.CODIGOEMPRESA = G.CODIGOEMPRESA AND CFG.CODIGOTABGPS = G.CODIGOTABGPS "
      "JOIN ESTAB E ON E.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND E.CODIGOESTAB = CFG.CODIGOESTAB "
      "LEFT JOIN ATIVFEDERAL AF ON AF.CODIGOATIVFEDERAL = E.CODIGOATIVFEDERAL "
      "JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = G.CODIGOEMPRESA WHERE " +
      empresas + periodo + " AND COALESCE(CFG.DATAINICIAL, " + inicio + ") = (SELECT MAX(COALESCE(C.DATAINICIAL, " +
      inicio + ")) FROM CFGESTABMOX C WHERE C.CODIGOEMPRESA = G.CODIGOEMPRESA AND C.CODIGOTABGPS = G.CODIGOTABGPS "
      "AND COALESCE(C.DATAINICIAL, " + inicio + ") <= G.DATAINICIAL) AND G.PERCPARTESAT <> AF.PERCPARTESAT "
      "ORDER BY 1, 2, 3, 5");
  FResultados.clear();
  // The carriage return splits the message in two: the GPS share on the first part, the
  // establishment and its activity's share on the second.
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CodigoEmpresa"), 0,
                 "Empresa: " + Str(ds, "CodigoEmpresa") + " " + Str(ds, "NomeEmpresa") + " Data Inicial GPS: " +
                     Str(ds, "DataInicial") + " Percentual RAT: " + Str(ds, "PERCPARTESATGPS") + " % " + "\r" +
                     "Estabelecimento: " + Str(ds, "CodigoEstab") + " " + Str(ds, "NomeEstab") +
                     " Percentual Parte Rat: " + Str(ds, "PERCPARTESAT") + " % ",
                 {pl::Variant(Int(ds, "CodigoEmpresa")), pl::Variant(Int(ds, "CodigoEstab"))});
}

// Looks only at the configuration of establishment 1. An indicator of 5 is handled like a missing
// one and is also reported.
void TnMoxAuditoriaIndicativoPCD::Executar(const pl::TParams& AParams) {
  // Cleared before the query here, so an exception from the query leaves an empty list instead of
  // the previous findings.
  FResultados.clear();
  // The company filter is appended straight after the last condition with no AND in between. Its
  // last argument is true here, where calls that write their own " AND " pass false; the two forms
  // must not be mixed.
  auto curDados = pl::ExecutarSQL(
      "SELECT CFG.CODIGOEMPRESA, EMP.NOMEEMPRESA, CFG.CODIGOESTAB, EST.NOMEESTAB FROM CFGESTABMOX CFG "
      "JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = CFG.CODIGOEMPRESA "
      "JOIN ESTAB EST ON EST.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND EST.CODIGOESTAB = CFG.CODIGOESTAB "
      "WHERE (CFG.INDPCD IS NULL OR CFG.INDPCD = 5) AND CFG.CODIGOESTAB = 1 " +
      FiltroEmpresaSelecionada("CFG.CODIGOEMPRESA", AParams, true));
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " | " + "Filial: " +
                     Str(ds, "CODIGOESTAB") + " - " + Str(ds, "NOMEESTAB") +
                     " -> Configurar o Indicativo de Contratação de Pessoa com Deficiência, utilizar uma das "
                     "opções: 0,1,2 ou 9",
                 {pl::Variant(Int(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOESTAB"))});
}

void TnMoxAuditoriaAtestadoAfastamento::Executar(const pl::TParams& AParams) {
  // Leaves from the date the company's phase requires the leave event
  // (type 2), of the eSocial reasons that need a medical certificate.
  std::vector<pl::Variant> valores{pl::Variant(2)};
  // Keeps the WHERE clause valid when the run has no limit date.
  std::string demitidos = " 1 = 1 ";
  const pl::TDateTime limite = Data(AParams, "pDataLimiteDemitidos");
  // Same rule as FiltroDemitidos in the employee audits: contracts not dismissed, or dismissed on
  // or after the limit, are kept. The event type 2 is already in the list, and :TIPOEVENTO comes
  // before the limit date in the query, so the date has to be appended second.
  if (limite > 0) {
    demitidos = "(FC.DATADEM IS NULL OR FC.DATADEM >= :PDATALIMITEDEMITIDOS)";
    valores.push_back(pl::Variant::FromDate(limite));
  }
  // The latest ESOCIALCFG row of the company gives the environment and the phase, and these select
  // the ESOCIALFASEAMENTO row whose date is the earliest leave date accepted. A company without
  // configuration, or without a phase row for this event type, yields nothing. The reason code is
  // trimmed and compared in both spellings, such as '1' and '01'.
  auto curDados = pl::ExecutarSQL(
      "SELECT EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, AFA.DATAAFAST, AFA.SEQ "
      "FROM EMPRESA EMP JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN ESOCIALCFG ECFG ON ECFG.CODIGOEMPRESA = EMP.CODIGOEMPRESA AND ECFG.DATAINICIAL = "
      "(SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X WHERE X.CODIGOEMPRESA = EMP.CODIGOEMPRESA) "
      "JOIN ESOCIALFASEAMENTO ESF ON ESF.TIPOAMBIENTE = ECFG.TIPOAMBIENTE "
      "AND ESF.CODIGOFASEAMENTO = ECFG.FASEAMENTO AND ESF.TIPOEVENTO = :TIPOEVENTO "
      "JOIN AFASTAMENTO AFA ON AFA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND AFA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND AFA.DATAAFAST >= ESF.DATA JOIN SITUACAO SIT ON SIT.CODIGOSIT = AFA.CODIGOSIT WHERE " +
          FiltroEmpresaSelecionada("EMP.CODIGOEMPRESA", AParams, false) + " AND " + demitidos +
          " AND TRIM(SIT.AFASTAMENTOESOCIAL) IN ('1', '01', '3', '03', '35')",
      pl::Variant(valores));
  FResultados.clear();
  // Start date and SEQ both go into the key, since one contract can have many leaves.
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " | " +
                     "Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " - " + Str(ds, "NOMEFUNC") + " | " +
                     "Data Afastamento: " + Str(ds, "DATAAFAST") + " | " + "Seq: " + Str(ds, "SEQ") + " | " +
                     " -> " + "Informe a quantidade de dias de atestado para este afastamento.",
                 {pl::Variant(Str(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOFUNCCONTR")),
                  pl::Variant::FromDate(Dt(ds, "DATAAFAST")), pl::Variant(Int(ds, "SEQ"))});
}
