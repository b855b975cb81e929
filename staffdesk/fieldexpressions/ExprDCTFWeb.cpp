// eSocial calendar and configuration tests of the eSocial screens: the S-1250
// apuração, the DCTFWeb transmission, the layout version, the PDV indicator,
// intermittent hours, apprentices, the IRRF debit form and the FGTS Digital
// tax.
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/TransDCTFWeb.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMotivoCategoria.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialSST.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The competence of the text, the current date and time when it is not one.
pl::TDateTime CompetOuAgora(const pl::TListaParametros& p) {
  pl::TDateTime d = 0;
  const std::string s = pl::Trim(Arg(p, 1));
  // Blank or unreadable text falls back to the current moment, so callers do not have to handle a
  // missing competence.
  if (s.empty() || !pl::TryStrToDateTime(s, d)) return pl::Now();
  return d;
}

bool TransmissaoDCTFWebVigente(pl::TDateTime data) {
  // The rule in force is chosen by date, and its own answer is returned. The transmission object
  // is declared first and therefore outlives the rule obtained from it.
  const std::unique_ptr<pl::ITransDCTFWeb> trans = pl::TTransDCTFWeb::New();
  const std::unique_ptr<pl::IRegraTransDCTFWeb> regra = trans->RegraVigente(data);
  return regra->TransmissaoImediata();
}

// The educational-entity setting of the company's configuration (ESOCIALCFG.ENTIDADEEDUCATIVA 1, in force
// today).
bool PegarConfigEntidadeEducativa(int empresa) {
  // The subquery picks the latest configuration that has already started, so one dated in the
  // future has no effect yet. The company filter is repeated inside it because the latest date of
  // another company might match no row here.
  const Variant v = ValorCampo(
      "ESOCIALCFG", "ENTIDADEEDUCATIVA",
      "CODIGOEMPRESA = " + VInt(empresa) + " AND DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X "
      "WHERE X.CODIGOEMPRESA = " + VInt(empresa) + " AND X.DATAINICIAL <= " + VData(pl::DataAtual()) + ")");
  return pl::VarToIntDef(v, 0) == 1;
}

}  // namespace

Variant TnMoxFieldExpressions::HABILITAINDEXCAPURS1250(const pl::TListaParametros& p) {
  // The limit day is included: 1 June 2021 gives true and 2 June gives false.
  return Variant(ArgData(p, 1) <= pl::EncodeDate(2021, 6, 1));
}

Variant TnMoxFieldExpressions::COMPETAPURS1250VIGENTE(const pl::TListaParametros& p) {
  // Same limit as HABILITAINDEXCAPURS1250, but missing or invalid text counts as now, which lies
  // after the limit and so gives false.
  return Variant(CompetOuAgora(p) <= pl::EncodeDate(2021, 6, 1));
}

Variant TnMoxFieldExpressions::COMPETTRANSDCTFWEBVIGENTE(const pl::TListaParametros& p) {
  // Missing text asks for the rule in force now.
  return Variant(TransmissaoDCTFWebVigente(CompetOuAgora(p)));
}

Variant TnMoxFieldExpressions::HABILITARDCTFWEB(const pl::TListaParametros& p) {
  // The enum position is translated to the event's own value first, because that value is what
  // gets tested against the argument.
  const int s1299 = pl::TneSocialEventoEnum::EnumToValue(static_cast<pl::TneSocialEvento>(22));
  if (!pl::BitLigado(Arg(p, 1), std::int64_t{s1299})) return Variant(false);
  // The date is fixed, so once the event is selected the answer depends on the rule in force on 1
  // October 2021 and not on the current date.
  return Variant(TransmissaoDCTFWebVigente(pl::EncodeDate(2021, 10, 1)));
}

Variant TnMoxFieldExpressions::DESABILITARVERSAOLEIAUTE(const pl::TListaParametros&) {
  // The enum's number is used in the SQL comparison, so the enum values must keep matching the
  // stored version numbers and rise with each version.
  const int s10 = static_cast<int>(pl::TneSocialVersaoLeiaute::nvlS01_00);
  if (!TemRegistro("OPCAOSISTEMA", "VERSAOLEIAUTEESOCIAL", "VERSAOLEIAUTEESOCIAL >= " + std::to_string(s10)))
    return Variant(false);
  // Reached only when a system option holds that layout or a later one. The field is then disabled
  // if the current company has a configuration row with version 0.
  return Variant(TemRegistro("ESOCIALCFG", "CODIGOEMPRESA",
                             "CODIGOEMPRESA=" + VInt(ExternaInt("gCodigoEmpresa")) + " AND VERSAOLEIAUTEESOCIAL=0"));
}

Variant TnMoxFieldExpressions::HABILITARINDPDV(const pl::TListaParametros& p) {
  // The layout test comes first, so an earlier layout answers false without looking up the
  // dismissal cause.
  if (!ParamsTemValor(p) || !pl::EhLeiauteSimplificado01_02_00(ArgInt(p, 1))) return Variant(false);
  const int motivo = static_cast<int>(pl::MotivoDesligamentoDeCodigo(
      ValorCampo("CAUSADEMISSAO", "CODIGOMOTIVODESLIG", "CODIGOCAUSA = " + VInt(ArgInt(p, 2)))));
  // The cause has been mapped to its dismissal reason code, and these reasons switch the indicator
  // off. Reason 33 gives false, for instance, while 34 gives true.
  for (int m : {9, 10, 11, 12, 27, 28, 29, 33, 35, 36, 39, 42, 43})
    if (motivo == m) return Variant(false);
  return Variant(true);
}

Variant TnMoxFieldExpressions::HRSTRABINTERREQUIRED(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p) || !ArgEhInteiro(p, 1)) return Variant(false);
  // The company comes from the session and not from the arguments; without an active one nothing
  // is required.
  const int empresa = ExternaInt("gCodigoEmpresaAtiva");
  if (empresa <= 0) return Variant(false);
  // The field is required for a single tax classification, 22, read from the company's
  // configuration.
  return Variant(pl::eSocialMox().PegarCFGEmpresa(empresa, true).ClassifTrib == 22);
}

Variant TnMoxFieldExpressions::HabilitarEmpContrataAprendizCad(const pl::TListaParametros& p) {
  if (p.empty()) return Variant(false);
  // An argument list without a company is refused above; a company with no configuration in force
  // gives false here.
  return Variant(PegarConfigEntidadeEducativa(ArgInt(p, 1)));
}

Variant TnMoxFieldExpressions::HABILITAFORMAGERACAODARF(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  const int empresa = ArgInt(p, 1);
  // An invalid company gives an empty Variant, distinct from the false for missing parameters.
  if (empresa <= 0) return Variant();
  // The choice stays enabled until a debit exists whose origin key starts with MOX-IRRF(, has form
  // 1 and has no accumulation key. One such debit is enough to disable it.
  return Variant(!TemRegistro("DEBITOFEDERAL", "CODIGOEMPRESA",
                              "CODIGOEMPRESA = " + VInt(empresa) + " and CHAVEORIGEM like 'MOX-IRRF(%'" +
                                  " and FORMADEBITO = 1 " + " and CHAVEACUM is null "));
}

Variant TnMoxFieldExpressions::EXISTEIMPOSTOFGSDIGITAL(const pl::TListaParametros&) {
  // Takes no arguments: the test is whether tax code 8301 is registered at all, regardless of
  // company.
  return Variant(pl::nDMSQLDataSet().PegarQtdRegistro("IMPOSTO", "*", "CODIGOIMPOSTO=" + VInt(8301)) > 0);
}

}  // namespace staffdesk
