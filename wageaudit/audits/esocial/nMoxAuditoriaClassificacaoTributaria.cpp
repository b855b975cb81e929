// 820: the company's eSocial tax classification against its FPAS code; 830:
// other companies of works contracts without their CNAE.
#include <algorithm>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocial.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// The tax classifications each FPAS code admits.
struct TFpasClassificacoes {
  int Fpas;
  std::vector<int> Classificacoes;
};
// Built once and copied by each instance's constructor. A pair missing from a list is reported, so
// a new classification has to be entered under every FPAS code that admits it.
const std::vector<TFpasClassificacoes>& TabelaFpas() {
  static const std::vector<TFpasClassificacoes> t = {
      {507, {1, 2, 3, 4, 6, 7, 8, 70, 99}},
      {515, {1, 2, 3, 4, 6, 10, 99}},
      {523, {10, 99}},
      {531, {1, 2, 3, 4, 6, 7, 99}},
      {540, {1, 2, 3, 9, 99}},
      {558, {1, 2, 3, 70, 99}},
      {566, {1, 2, 3, 22, 99}},
      {574, {1, 2, 3, 99}},
      {582, {60, 85, 99}},
      {590, {1, 2, 3, 6, 7, 9, 10, 11, 13, 14, 60, 70, 80, 99}},
      {604, {6, 7, 8, 21, 22}},
      {612, {1, 2, 3, 4, 99}},
      {620, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 21, 60, 70, 80, 85, 99}},
      {639, {80}},
      {647, {11}},
      {655, {70, 99}},
      {680, {9}},
      {736, {13, 14, 99}},
      {744, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 21, 22, 60, 70, 80, 85, 99}},
      {779, {11}},
      {787, {6, 7, 8, 99}},
      {795, {6, 7}},
      {825, {6}},
      {833, {6}},
      {868, {21}},
      {876, {60}},
  };
  return t;
}

}  // namespace

TnMoxAuditoriaClassificacaoTributaria::TnMoxAuditoriaClassificacaoTributaria() {
  // Goes into a map for lookup by code. Listing a code twice in the table would let the later list
  // replace the earlier one, not extend it.
  for (const TFpasClassificacoes& f : TabelaFpas()) FTabelaFpas[f.Fpas] = f.Classificacoes;
}

const std::vector<int>& TnMoxAuditoriaClassificacaoTributaria::ClassificacoesAdmitidas(int fpas) const {
  // Static because the method returns a reference: a local vector would be gone when the caller
  // reads it. References into FTabelaFpas last no longer than the audit object.
  static const std::vector<int> nenhuma;
  const auto it = FTabelaFpas.find(fpas);
  return it == FTabelaFpas.end() ? nenhuma : it->second;
}

// The joins are inner ones, so a company without an eSocial configuration or GPS row dated up to
// pCompetFin is passed over, not reported. Of several rows the latest start by that date counts:
// with rows from 01/2022 and 07/2023 and pCompetFin in 03/2023, the first applies. :Data occurs
// twice in the statement but gets a single value.
void TnMoxAuditoriaClassificacaoTributaria::Executar(const pl::TParams& AParams) {
  // The eSocial configuration and the GPS table of establishment 1 in force
  // at the end of the period.
  auto curDados = pl::ExecutarSQL(
      "SELECT ECFG.CODIGOEMPRESA, ECFG.CLASSIFTRIB, GPS.CODIGOFPAS, EM.NOMEEMPRESA "
      "FROM ESOCIALCFG ECFG JOIN EMPRESA EM ON EM.CODIGOEMPRESA = ECFG.CODIGOEMPRESA "
      "JOIN ESTAB E ON E.CODIGOEMPRESA = ECFG.CODIGOEMPRESA AND E.CODIGOESTAB = 1 "
      "JOIN CFGESTABMOX CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA AND CFG.CODIGOESTAB = E.CODIGOESTAB "
      "JOIN GPS ON GPS.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND GPS.CODIGOTABGPS = CFG.CODIGOTABGPS "
      "WHERE ECFG.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X "
      "WHERE X.CODIGOEMPRESA = ECFG.CODIGOEMPRESA AND X.DATAINICIAL <= :Data) "
      "AND GPS.DATAINICIAL = (SELECT MAX(G.DATAINICIAL) FROM GPS G WHERE G.CODIGOEMPRESA = GPS.CODIGOEMPRESA "
      "AND G.CODIGOTABGPS = GPS.CODIGOTABGPS AND G.DATAINICIAL <= :Data) " +
          FiltroEmpresaSelecionada("ECFG.CODIGOEMPRESA", AParams, true),
      pl::Variant::FromDate(Data(AParams, "pCompetFin")));
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
    const std::vector<int>& admitidas = ClassificacoesAdmitidas(Int(ds, "CODIGOFPAS"));
    // FPAS 507 with classification 99 is in its list and is skipped; 507 with 9 is not, and
    // becomes a finding. A code absent from the table yields the empty list, so it is reported
    // whatever its classification.
    if (std::find(admitidas.begin(), admitidas.end(), Int(ds, "CLASSIFTRIB")) != admitidas.end()) continue;
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + ": ( FPAS(" + Str(ds, "CODIGOFPAS") +
                     ") x Classf. Trib.(" + Str(ds, "CLASSIFTRIB") + ")  ) " +
                     " Classificação Tributária não compatível com o FPAS",
                 {pl::Variant(Int(ds, "CODIGOEMPRESA"))});
  }
}

// The missing CNAE is a column of OUTRAEMPRESA, while the works type belongs to the link with a
// company. One such other company linked to two audited companies therefore gives two findings,
// kept apart by the company in the key. A null TIPOOBRA fails the IN test and leaves the link out.
void TnMoxAuditoriaOutraEmpresaCnae::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL(
      "SELECT OEE.CODIGOEMPRESA, OEE.CODIGOOUTEMP, OE.NOMEOUTEMP, E.NOMEEMPRESA FROM OUTRAEMPEMP OEE "
      "JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = OEE.CODIGOOUTEMP "
      "JOIN EMPRESA E ON E.CODIGOEMPRESA = OEE.CODIGOEMPRESA "
      "WHERE OEE.TIPOOUTEMP = 1 AND OEE.TIPOOBRA IN (1, 3) AND OE.CODIGOATIVFEDERAL IS NULL " +
      FiltroEmpresaSelecionada("OEE.CODIGOEMPRESA", AParams, true) + " ORDER BY 1, 2");
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " -> " + Str(ds, "CODIGOOUTEMP") +
                     " - " + Str(ds, "NOMEOUTEMP") + " Atividade Federal - CNAE Não Definido",
                 {pl::Variant(Int(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOOUTEMP"))});
}
