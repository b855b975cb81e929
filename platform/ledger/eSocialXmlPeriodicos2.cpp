// The published layouts of S-1260 (rural production sold), S-1270 (casual
// workers outside ports) and S-3000 (exclusion of a sent event), built from
// their registers and data rows.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialXmlComum.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"

namespace pl {

using namespace esx;

namespace {

Variant DataV(TDateTime d) { return Variant::FromDate(DateOf(d)); }

double Num(TField* f) { return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat(); }

std::string Empresa(const TnTransacaoeSocial& t) {
  return "Evento " + t.Evento + " da empresa " + std::to_string(t.Empresa);
}

// The events whose exclusion names the worker, and the periodic ones whose
// exclusion names the period (with the assessment period where the event
// has one).
bool EventoDeTrabalhador(const std::string& e) {
  return e == "S-1200" || e == "S-1202" || e == "S-1207" || e == "S-1210" || e.rfind("S-2", 0) == 0;
}
bool EventoDeFolha(const std::string& e) {
  return e == "S-1200" || e == "S-1202" || e == "S-1207" || e == "S-1210" || e == "S-1250" || e == "S-1260" ||
         e == "S-1270" || e == "S-1280" || e == "S-1300";
}
bool ComApuracao(const std::string& e) {
  return e == "S-1200" || e == "S-1202" || e == "S-1207" || e == "S-1280" || e == "S-1300";
}

}  // namespace

// --- S-1260 -------------------------------------------------------------------

// One rural establishment of an individual employer: its CAEPF and the
// total sold per kind of sale.
std::string MontarXMLS1260(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  if (c.TpInscEmpregador != 2)
    throw Exception(Empresa(t) +
                    ": a comercialização da produção rural é informada só por empregador pessoa física (CPF), e a "
                    "empresa é inscrita por CNPJ.");
  const TDateTime compet = CampoData(t, "COMPET");
  const int estab = CampoInt(t, "CODIGOESTAB", 0);
  if (estab == 0)
    FaltaCampo(t, {}, "infoComProd", "nenhuma venda registrada na competência " + FormatDateTime("mm/yyyy", compet));
  auto ds = ExecutarSQL(
      "SELECT P.INDCOMERC, P.VALORTOTAL, ES.INSCRFEDERAL FROM ESOCIALCOMERCPROD P LEFT JOIN ESTAB ES ON "
      "ES.CODIGOEMPRESA = P.CODIGOEMPRESA AND ES.CODIGOESTAB = P.CODIGOESTAB WHERE P.CODIGOEMPRESA = :E AND P.COMPET "
      "= :C AND P.CODIGOESTAB = :S AND P.VALORTOTAL > 0 ORDER BY P.INDCOMERC",
      VarArrayOf({t.Empresa, DataV(compet), estab}));
  if (ds->IsEmpty())
    FaltaCampo(t, {}, "tpComerc/vrTotCom",
               "estabelecimento " + std::to_string(estab) + " sem venda na competência " +
                   FormatDateTime("mm/yyyy", compet));
  const std::string insc = ds->Fields(2)->IsNull() ? "" : Digitos(ds->Fields(2)->AsString());
  if (insc.size() != 14) FaltaCampo(t, {}, "nrInscEstabRural (CAEPF)", "estabelecimento " + std::to_string(estab));
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, true, false, 1, compet);
  x += IdeEmpregador(c);
  x += "<infoComProd><ideEstabel>";
  Tag(x, "nrInscEstabRural", insc);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int ind = ds->Fields(0)->AsInteger();
    if (ind != 2 && ind != 3 && ind != 7 && ind != 8 && ind != 9)
      throw Exception(Empresa(t) + ": indicativo de comercialização " + std::to_string(ind) +
                      " inválido no estabelecimento " + std::to_string(estab) + " (use 2, 3, 7, 8 ou 9).");
    x += "<tpComerc>";
    Tag(x, "indComerc", std::to_string(ind));
    Tag(x, "vrTotCom", Valor2(ds->Fields(1)->AsFloat()));
    x += "</tpComerc>";
  }
  x += "</ideEstabel></infoComProd>";
  return x + Fechamento(c);
}

// --- S-1270 -------------------------------------------------------------------

// The casual workers hired through their union, one remunAvNP per
// establishment with its tax allocation in force.
std::string MontarXMLS1270(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const TDateTime compet = CampoData(t, "COMPET");
  auto ds = ExecutarSQL(
      "SELECT A.CODIGOESTAB, ES.INSCRFEDERAL, (SELECT MAX(LT.CODIGOLOTACAO) FROM CFGESTABMOXLOTACAO LT WHERE "
      "LT.CODIGOEMPRESA = A.CODIGOEMPRESA AND LT.CODIGOESTAB = A.CODIGOESTAB AND LT.COMPETINICIAL = (SELECT "
      "MAX(LT2.COMPETINICIAL) FROM CFGESTABMOXLOTACAO LT2 WHERE LT2.CODIGOEMPRESA = A.CODIGOEMPRESA AND "
      "LT2.CODIGOESTAB = A.CODIGOESTAB AND LT2.COMPETINICIAL <= A.COMPET)) AS CODIGOLOTACAO, A.VRBCCP00, A.VRBCCP15, "
      "A.VRBCCP20, A.VRBCCP25, A.VRBCCP13, A.VRBCFGTS, A.VRDESCCP FROM ESOCIALCONTRATAVNP A LEFT JOIN ESTAB ES ON "
      "ES.CODIGOEMPRESA = A.CODIGOEMPRESA AND ES.CODIGOESTAB = A.CODIGOESTAB WHERE A.CODIGOEMPRESA = :E AND "
      "A.COMPET = :C ORDER BY A.CODIGOESTAB",
      VarArrayOf({t.Empresa, DataV(compet)}));
  if (ds->IsEmpty())
    FaltaCampo(t, {}, "remunAvNP",
               "nenhum avulso não portuário registrado na competência " + FormatDateTime("mm/yyyy", compet));
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, true, false, 1, compet);
  x += IdeEmpregador(c);
  static const char* const kValores[] = {"vrBcCp00", "vrBcCp15", "vrBcCp20", "vrBcCp25",
                                         "vrBcCp13", "vrBcFgts", "vrDescCP"};
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string estab = "estabelecimento " + ds->Fields(0)->AsString();
    const std::string insc = ds->Fields(1)->IsNull() ? "" : Digitos(ds->Fields(1)->AsString());
    // CNPJ (14 digits) or CNO of a construction site (12).
    if (insc.size() != 14 && insc.size() != 12) FaltaCampo(t, {}, "remunAvNP/nrInsc", estab);
    const std::string lotacao = ds->Fields(2)->IsNull() ? "" : Trim(ds->Fields(2)->AsString());
    if (lotacao.empty()) FaltaCampo(t, {}, "codLotacao", estab);
    x += "<remunAvNP>";
    Tag(x, "tpInsc", insc.size() == 14 ? "1" : "4");
    Tag(x, "nrInsc", insc);
    Tag(x, "codLotacao", lotacao);
    for (int i = 0; i < 7; ++i) {
      const double v = Num(ds->Fields(3 + i));
      if (v < 0)
        throw Exception(Empresa(t) + ": o valor " + kValores[i] + " do " + estab + " é negativo (" + Valor2(v) +
                        ").");
      Tag(x, kValores[i], Valor2(v));
    }
    x += "</remunAvNP>";
  }
  return x + Fechamento(c);
}

// --- S-3000 -------------------------------------------------------------------

// The exclusion of a sent event by its receipt; the worker and the period
// where the excluded event names them.
std::string MontarXMLS3000(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const std::string evento = CampoTexto(t, "EVENTOEXCLUIDO");
  const std::string cpf = Digitos(CampoTexto(t, "CPFFUNC"));
  const std::string excluida = CampoTexto(t, "CODIGOESOCIALTRANSACAOEXC");
  if (evento.size() != 6) FaltaCampo(t, cpf, "tpEvento", "transação " + excluida);
  const std::string recibo = CampoTexto(t, "RECIBOEXCLUIDO");
  if (recibo.empty()) FaltaCampo(t, cpf, "nrRecEvt", "a transação " + excluida + " não tem recibo");
  std::string x = Abertura(c, versao);
  x += "<ideEvento>";
  Tag(x, "tpAmb", std::to_string(c.TipoAmbiente == 0 ? 1 : c.TipoAmbiente));
  Tag(x, "procEmi", "1");
  Tag(x, "verProc", VersaoProcessoeSocial());
  x += "</ideEvento>";
  x += IdeEmpregador(c);
  x += "<infoExclusao>";
  Tag(x, "tpEvento", evento);
  Tag(x, "nrRecEvt", recibo);
  if (EventoDeTrabalhador(evento)) {
    if (cpf.size() != 11) FaltaCampo(t, cpf, "ideTrabalhador/cpfTrab", "transação " + excluida);
    x += "<ideTrabalhador>";
    Tag(x, "cpfTrab", cpf);
    x += "</ideTrabalhador>";
  }
  if (EventoDeFolha(evento)) {
    const Variant* cp = Campo(t, "COMPET");
    if (cp == nullptr || cp->IsClear() || cp->IsNull())
      FaltaCampo(t, cpf, "ideFolhaPagto/perApur", "transação " + excluida);
    const TDateTime compet = CampoData(t, "COMPET");
    const int ind = CampoInt(t, "INDAPURACAO", 1) == 2 ? 2 : 1;
    x += "<ideFolhaPagto>";
    if (ComApuracao(evento)) Tag(x, "indApuracao", std::to_string(ind));
    Tag(x, "perApur", PerApur(compet, ComApuracao(evento) ? ind : 1));
    x += "</ideFolhaPagto>";
  }
  x += "</infoExclusao>";
  return x + Fechamento(c);
}

}  // namespace pl
