// The employer side: legal nature, data-protection officer, other companies,
// service providers, FGTS Digital and the FGTS due date.
#include <initializer_list>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The company's legal-nature code without its separator (1015). Substituto: the platform's
// PegarNaturezaJuridica — CODIGONATURJURID of the company's establishment 1.
int PegarNaturezaJuridica(int empresa, int) {
  const Variant v =
      ValorCampo("ESTAB", "CODIGONATURJURID", "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOESTAB = 1");
  // The separator is removed before the conversion, so "101-5" becomes 1015. A missing or
  // unreadable code becomes 0, which belongs to none of the groups tested below.
  return pl::StrToIntDef(pl::LimparStrToInteger(pl::VarToStr(v)), 0);
}

// The value of a service of a provider's payment, read from the payment's service rows.
double PegarValorTerceiroPgtoServico(int empresa, int terceiro, pl::TDateTime data, int seq, int servico) {
  // The time is dropped from the date because COMPET is matched by equality. Several rows of the
  // same service are added together.
  auto ds = pl::ExecutarSQL(
      "SELECT SUM(VALOR) FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = "
      ":C "
      "AND SEQ = :S AND CODIGOSERVICO = :V",
      pl::VarArrayOf({empresa, terceiro, Variant::FromDate(pl::DateOf(data)), seq, servico}));
  // SUM returns a row holding NULL when no service matches; the default turns that into 0.
  return ds->IsEmpty() ? 0.0 : pl::VarToFloatDef(ds->Fields(0)->AsVariant(), 0.0);
}

}  // namespace

Variant TnMoxFieldExpressions::BUSCAPORTEOUTRAEMPRESA(const pl::TListaParametros& p) {
  // An unknown company and an empty size both give 0.
  return Variant(
      pl::VarToIntDef(ValorCampo("OUTRAEMPRESA", "PorteEmp", "CODIGOOUTEMP=" + VInt(ArgInt(p, 1))), 0));
}

Variant TnMoxFieldExpressions::LOCALIZAGPSOUTRAEMPRESA(const pl::TListaParametros& p) {
  return ComTratamento("LOCALIZAGPSOUTRAEMPRESA", [&] {
    const int empresa = ArgInt(p, 1), outra = ArgInt(p, 2);
    // The answer -1 means that a key is missing, while 0 further down means that the lookup ran
    // and found no GPS table.
    if (empresa == 0 || outra == 0) return Variant(-1);
    return Variant(pl::VarToIntDef(
        ValorCampo("LOTACAO", "CODIGOTABGPS",
                   "  CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOOUTEMP = " + VInt(outra)),
        0));
  });
}

Variant TnMoxFieldExpressions::OUTRAEMPUSACEI(const pl::TListaParametros& p) {
  return ComTratamento("OUTRAEMPUSACEI", [&] {
    const int outra = ArgInt(p, 1);
    if (outra == 0) return Variant(false);
    const Variant v = ValorCampo("OutraEmpresa", "TipoInscr", "CodigoOutEmp = " + VInt(outra));
    // Any registration type other than 3 gives true, and so does a company that is not found or
    // has no type. A zero code was already refused above.
    return Variant(v.IsClear() || pl::VarToIntDef(v, 0) != 3);
  });
}

Variant TnMoxFieldExpressions::EHGRUPONATUREZAJURIDICA(const pl::TListaParametros& p) {
  const std::string natureza = std::to_string(PegarNaturezaJuridica(ArgInt(p, 1), 1));
  // The group is the first digit of the code, compared as text: 2011 belongs to group "2". The
  // second argument is not trimmed, so it must be that single character.
  return Variant(natureza.substr(0, 1) == Arg(p, 2));
}

Variant TnMoxFieldExpressions::GRUPONATUREZAJURIDICAUNIAO(const pl::TListaParametros& p) {
  const int n = PegarNaturezaJuridica(ArgInt(p, 1), 1);
  // Membership is by exact code and not by first digit, so 1015 is accepted while 1023 is not.
  for (int c : {1015, 1040, 1074, 1104, 1139, 1163, 1210, 1228, 1252, 1260, 1287, 1317, 2011, 2038})
    if (n == c) return Variant(true);
  return Variant(false);
}

Variant TnMoxFieldExpressions::PEGAREMAILDPO(const pl::TListaParametros& p) {
  return ComTratamento("PEGAREMAILDPO", [&] {
    int empresa = 0, estab = 0;
    // Both arguments are optional, so the count is checked before each one is read.
    if (!p.empty()) {
      empresa = ArgInt(p, 1);
      if (p.size() > 1) estab = ArgInt(p, 2);
    }
    // A company of 0 or none at all falls back to the active one; if that is missing too, the
    // result is empty text.
    if (empresa == 0) empresa = ExternaInt("gCodigoEmpresaAtiva");
    if (empresa == 0) return Variant(std::string());
    std::string condicao = "CODIGOEMPRESA=" + VInt(empresa);
    // An establishment narrows the search only when it is positive; otherwise the condition covers
    // the whole company.
    if (estab > 0) condicao += " AND CODIGOESTAB=" + VInt(estab);
    return Variant(pl::VarToStr(ValorCampo("ESTAB", "EMAILDPO", condicao)));
  });
}

Variant TnMoxFieldExpressions::PEGAVACINAFREQ(const pl::TListaParametros&) {
  auto ds = pl::ExecutarSQL("SELECT VACINFREQ FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                            Variant(ExternaInt("gCodigoEmpresa")));
  // A company without a configuration row counts as having the option off, as does any value other
  // than 1.
  return Variant(!ds->IsEmpty() && pl::VarToIntDef(ds->Fields(0)->AsVariant(), 0) == 1);
}

Variant TnMoxFieldExpressions::EHFGTSDIGITAL(const pl::TListaParametros& p) {
  const pl::TDateTime compet = ArgData(p, 1);
  // A competence that reads as zero is refused here, so the FGTS rules are not asked about a date
  // that was not given.
  if (!ParamsTemValor(p) || compet == 0) return Variant(false);
  return Variant(TnMoxUtilFGTSDigital::New()->EhFGTSDigital(compet));
}

Variant TnMoxFieldExpressions::EHORGAOPUBLICOPARASEFIP(const pl::TListaParametros& p) {
  const pl::TDateTime compet = ArgData(p, 1);
  if (!ParamsTemValor(p) || compet == 0) return Variant(false);
  // Guarded like EHFGTSDIGITAL; the second argument passed on is fixed at 0.
  return Variant(TnMoxUtilFGTSDigital::New()->EhOrgaoPublicoParaSefip(compet, 0));
}

Variant TnMoxFieldExpressions::BUSCARDATAVENCFGTS(const pl::TListaParametros& p) {
  return ComTratamento("BUSCARDATAVENCFGTS", [&] {
    const pl::TDateTime compet = ArgData(p, 1);
    if (compet == 0) return Variant(std::string());
    // One month is added first and then six days, so a competence given as the first of a month
    // leads to day 7 of the next one. A Saturday or Sunday then moves back to Friday: August 2024
    // gives Saturday 7 September, which becomes 6 September. Holidays are not considered.
    pl::TDateTime d = pl::TimeStampAdd(pl::tsiDay, 6, pl::TimeStampAdd(pl::tsiMonth, 1, compet));
    while (pl::DayOfWeek(d) == 1 || pl::DayOfWeek(d) == 7) d -= 1;
    return Variant::FromDate(d);
  });
}

Variant TnMoxFieldExpressions::OBTERSUGESTAOINDTRIBPRODRURAL(const pl::TListaParametros& p) {
  return ComTratamento("OBTERSUGESTAOINDTRIBPRODRURAL", [&] {
    const std::string terc = VInt(ArgInt(p, 1));
    // The search uses 1 January of the year, so an option that begins during the year is not
    // suggested. For 15 August 2024, a row starting on 1 March 2024 is passed over and one from 1
    // January 2023 is used.
    const pl::TDateTime inicioAno = pl::StartOfTheYear(ArgData(p, 2));
    const std::string condicao = " CODIGOTERC = " + terc +
                                 " AND DATAINICIALCOMPET = (SELECT MAX(TTS.DATAINICIALCOMPET) "
                                 "FROM TERCEIROTRIBPRODRURAL TTS WHERE TTS.CODIGOTERC = " +
                                 terc + " AND TTS.DATAINICIALCOMPET <= " + VData(inicioAno) + ")";
    // With no earlier option on record the suggestion is 1.
    return Variant(pl::VarToIntDef(ValorCampo("TERCEIROTRIBPRODRURAL", "INDOPCCP", condicao), 1));
  });
}

Variant TnMoxFieldExpressions::PEGERAGENTENOCIVO(const pl::TListaParametros& p) {
  return ComTratamento("PEGERAGENTENOCIVO", [&] {
    const int empresa = ArgInt(p, 1);
    // Without a company the answer is an empty Variant rather than false.
    if (empresa == 0) return Variant();
    const std::string agente = pl::VarToStrDef(
        ValorCampo("TERCEIROBANCO", "AGENTENOCIVO",
                   "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOTERC = " + VInt(ArgInt(p, 2))),
        "00");
    // A missing record reads as "00", so it gives the same false as an explicit "00".
    return Variant(agente != "00");
  });
}

Variant TnMoxFieldExpressions::HABILITARPAGTOSPENSAO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), terceiro = ArgInt(p, 2), seq = ArgInt(p, 4);
  const pl::TDateTime data = ArgData(p, 3);
  // Together these four values identify the payment, so one missing value makes the answer false
  // before any query.
  if (empresa == 0 || terceiro == 0 || seq == 0 || data == 0) return Variant(false);
  const double valor = PegarValorTerceiroPgtoServico(empresa, terceiro, data, seq, 9053);
  // The leading colons name the function in the global namespace, outside staffdesk.
  const int beneficiados = ::PegarNumeroBeneficiadosPensaoJudicialTerc(empresa, terceiro, data);
  // Both conditions are needed: service 9053 must have a positive total and there must be at least
  // two beneficiaries. One beneficiary gives false whatever the amount.
  return Variant(valor > 0 && beneficiados > 1);
}

Variant TnMoxFieldExpressions::EHCODIGOVALIDOSERVICOTERC(const pl::TListaParametros& p) {
  const int codigo = ArgInt(p, 1);
  // The second argument selects the rule by its text. When it contains InIntArray, the listed
  // codes are refused and any other is accepted; otherwise the range at the end decides.
  if (SemAspas(Arg(p, 2)).find("InIntArray") != std::string::npos) {
    for (int c : {9050, 9064, 9065, 9066, 9067, 9068, 9069})
      if (codigo == c) return Variant(false);
    return Variant(true);
  }
  // Both ends are included, so 13000 and 13999 are valid and 14000 is not. Code 9051 fails here
  // but passes under the list rule above.
  return Variant(codigo >= 13000 && codigo <= 13999);
}

}  // namespace staffdesk
