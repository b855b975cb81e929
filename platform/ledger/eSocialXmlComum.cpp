/*
 * Supplies the common pieces from which the eSocial event builders assemble a document as one
 * growing string. Abertura opens the eSocial and event elements, IdeEvento and IdeEmpregador give
 * the identification groups, and Fechamento closes what Abertura opened, so the two must be used
 * as a pair on the same context. Values go through Tag, which escapes them; element names and the
 * document's Id are written as they come. Transaction data are read through the Campo functions,
 * and an absent required value is reported by FaltaCampo, which throws, so that no partial
 * document is returned.
 */
#include "platform/ledger/eSocialXmlComum.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"

namespace pl::esx {

// The text is walked once and the output is not read again, so the ampersand of an entity just
// written is not escaped a second time. Input that already holds entities would be escaped twice,
// so callers pass plain text.
std::string Esc(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char ch : s) {
    switch (ch) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      default: r += ch;
    }
  }
  return r;
}

// Drops everything but the ASCII digits: "12.345-6" gives "123456". A sign or a decimal point is
// lost as well.
std::string Digitos(std::string_view s) {
  std::string r;
  for (char ch : s)
    if (ch >= '0' && ch <= '9') r += ch;
  return r;
}

// Decimal point, two places, rounded half away from zero.
std::string Valor2(double v) {
  char b[40];
  // The rounding comes before the formatting because "%.2f" alone usually takes an exact half to
  // the even digit. 0.125 becomes 12.5, rounds to 13 and prints 0.13, where the format alone would
  // print 0.12.
  std::snprintf(b, sizeof b, "%.2f", std::round(v * 100.0) / 100.0);
  return b;
}

void Tag(std::string& x, const char* nome, std::string_view valor) {
  x += '<';
  x += nome;
  x += '>';
  x += Esc(valor);
  x += "</";
  x += nome;
  x += '>';
}

const Variant* Campo(const TnTransacaoeSocial& t, std::string_view nome) {
  // The pointer leads into t.Dados, so it must not outlive the transaction. Null means the field
  // is absent; of two fields with the same name the first wins.
  for (const auto& [c, v] : t.Dados)
    if (c == nome) return &v;
  return nullptr;
}
int CampoInt(const TnTransacaoeSocial& t, std::string_view nome, int padrao) {
  const Variant* v = Campo(t, nome);
  // A field that is present but clear or null counts as absent and gives `padrao`.
  return v == nullptr || v->IsClear() || v->IsNull() ? padrao : v->AsInteger();
}
std::string CampoTexto(const TnTransacaoeSocial& t, std::string_view nome) {
  const Variant* v = Campo(t, nome);
  return v == nullptr || v->IsClear() || v->IsNull() ? std::string() : Trim(v->AsString());
}
TDateTime CampoData(const TnTransacaoeSocial& t, std::string_view nome) {
  const Variant* v = Campo(t, nome);
  if (v == nullptr || v->IsClear() || v->IsNull()) return StartOfTheMonth(t.Data);
  return StartOfTheMonth(v->AsDateTime());
}

// The layouts built here (S-1.0 to S-1.3; no version: S-1.3); the
// company's version decides the namespace. nvlNenhuma marks the 2.x
// layouts, which keep the minimal document.
V Leiaute(const TnContextoXMLeSocial& c) {
  switch (c.Versao) {
    case V::nvlNenhuma: return V::nvlS01_03;
    case V::nvlS01_00NT: return V::nvlS01_00;
    case V::nvlS01_00:
    case V::nvlS01_01:
    case V::nvlS01_02:
    case V::nvlS01_03: return c.Versao;
    default: return V::nvlNenhuma;
  }
}

[[noreturn]] void FaltaCampo(const TnTransacaoeSocial& t, std::string_view trabalhador, std::string_view campo,
                             std::string_view detalhe) {
  std::string m = "Evento " + t.Evento + " da empresa " + std::to_string(t.Empresa);
  if (!trabalhador.empty()) m += ", trabalhador " + std::string(trabalhador);
  m += ": o campo " + std::string(campo) + " é obrigatório e a folha não o informa";
  if (!detalhe.empty()) m += " (" + std::string(detalhe) + ")";
  throw Exception(m + ".");
}

std::string Abertura(const TnContextoXMLeSocial& c, V versao) {
  const std::string el = ElementoEventoeSocial(c.Transacao->Evento);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"" +
         NamespaceEventoeSocial(c.Transacao->Evento, versao) + "\"><" + el + " Id=\"" + c.IdEvento + "\">";
}
std::string Fechamento(const TnContextoXMLeSocial& c) {
  return "</" + ElementoEventoeSocial(c.Transacao->Evento) + "></eSocial>";
}

// The receipt of the rectified transaction ("" when none is stored).
std::string ReciboRetificado(const TnContextoXMLeSocial& c) {
  // A transaction that rectifies nothing costs no query.
  if (c.Transacao->TransacaoRetificada == 0) return {};
  auto ds = ExecutarSQL("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                        VarArrayOf({c.Transacao->Empresa, static_cast<long long>(c.Transacao->TransacaoRetificada)}));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? std::string() : Trim(ds->Fields(0)->AsString());
}

std::string PerApur(TDateTime compet, int indApuracao) {
  // For December 2024, indApuracao 2 gives "2024" and any other value gives "2024-12".
  return indApuracao == 2 ? FormatDateTime("yyyy", compet) : FormatDateTime("yyyy-mm", compet);
}

// ideEvento: indRetif/nrRecibo (when `retificavel`), indApuracao (when
// `comApuracao`), perApur, tpAmb, procEmi and verProc.
std::string IdeEvento(const TnContextoXMLeSocial& c, bool retificavel, bool comApuracao, int ind, TDateTime compet) {
  std::string x = "<ideEvento>";
  if (retificavel) {
    Tag(x, "indRetif", c.Transacao->TransacaoRetificada != 0 ? "2" : "1");
    const std::string recibo = ReciboRetificado(c);
    if (!recibo.empty()) Tag(x, "nrRecibo", recibo);
  }
  if (comApuracao) Tag(x, "indApuracao", std::to_string(ind));
  // Without `comApuracao` the period is monthly whatever `ind` holds.
  Tag(x, "perApur", PerApur(compet, comApuracao ? ind : 1));
  // An environment left at 0 is written as 1.
  Tag(x, "tpAmb", std::to_string(c.TipoAmbiente == 0 ? 1 : c.TipoAmbiente));
  Tag(x, "procEmi", "1");
  Tag(x, "verProc", VersaoProcessoeSocial());
  x += "</ideEvento>";
  return x;
}

std::string InfoAgNocivo(int empresa, int contrato, TDateTime data) {
  auto ds = ExecutarSQL(
      "SELECT AGENTENOCIVO FROM FUNCADICIONAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL <= "
      ":D ORDER BY DATAINICIAL DESC",
      VarArrayOf({empresa, contrato, Variant::FromDate(DateOf(data))}));
  // The descending order puts the newest exposure that has started by the date in the first row.
  // With no row, or a null code, the empty text leads to grauExp 1.
  return InfoAgNocivoDoAgente(ds->IsEmpty() || ds->Fields(0)->IsNull() ? "" : Trim(ds->Fields(0)->AsString()));
}

std::string InfoAgNocivoDoAgente(std::string_view agente) {
  // The whole text must match: "20" gives 3, while an empty or unlisted code gives 1.
  const char* grau = agente == "15" ? "2" : agente == "20" ? "3" : agente == "25" ? "4" : "1";
  std::string x = "<infoAgNocivo>";
  Tag(x, "grauExp", grau);
  return x + "</infoAgNocivo>";
}

std::string IdeEmpregador(const TnContextoXMLeSocial& c) {
  if (c.NrInscEmpregador.empty()) FaltaCampo(*c.Transacao, {}, "ideEmpregador/nrInsc");
  std::string x = "<ideEmpregador>";
  Tag(x, "tpInsc", std::to_string(c.TpInscEmpregador));
  Tag(x, "nrInsc", c.NrInscEmpregador);
  return x + "</ideEmpregador>";
}

}  // namespace pl::esx
