#pragma once
// Shared pieces of the eSocial event builders: escaping, values, the
// transaction's data fields, the document's opening and closing and the
// ideEvento / ideEmpregador groups.

#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/ledger/eSocialGravacao.h"

namespace pl::esx {

using V = TneSocialVersaoLeiaute;

std::string Esc(std::string_view s);
std::string Digitos(std::string_view s);
// Decimal point, two places, rounded half away from zero.
std::string Valor2(double v);
// <nome>valor</nome>, the value escaped.
void Tag(std::string& x, const char* nome, std::string_view valor);

const Variant* Campo(const TnTransacaoeSocial& t, std::string_view nome);
int CampoInt(const TnTransacaoeSocial& t, std::string_view nome, int padrao);
std::string CampoTexto(const TnTransacaoeSocial& t, std::string_view nome);
// A date field as the start of its month (the transaction's month when absent).
TDateTime CampoData(const TnTransacaoeSocial& t, std::string_view nome);

// The S-1.x layout the document is built in; nvlNenhuma for the 2.x layouts.
V Leiaute(const TnContextoXMLeSocial& c);

[[noreturn]] void FaltaCampo(const TnTransacaoeSocial& t, std::string_view trabalhador, std::string_view campo,
                             std::string_view detalhe = {});

std::string Abertura(const TnContextoXMLeSocial& c, V versao);
std::string Fechamento(const TnContextoXMLeSocial& c);
// The receipt of the rectified transaction ("" when none is stored).
std::string ReciboRetificado(const TnContextoXMLeSocial& c);
std::string PerApur(TDateTime compet, int indApuracao);
// ideEvento: indRetif/nrRecibo (when `retificavel`), indApuracao (when
// `comApuracao`), perApur, tpAmb, procEmi and verProc.
std::string IdeEvento(const TnContextoXMLeSocial& c, bool retificavel, bool comApuracao, int ind, TDateTime compet);
std::string IdeEmpregador(const TnContextoXMLeSocial& c);

// infoAgNocivo/grauExp of a contract at a date, from its harmful-agent
// exposure history (FUNCADICIONAL.AGENTENOCIVO "15", "20", "25": special
// retirement after 15, 20, 25 years, grauExp 2, 3, 4; none or "00": 1).
std::string InfoAgNocivo(int empresa, int contrato, TDateTime data);
// The same group from an exposure code ("00", "15", "20", "25", or none).
std::string InfoAgNocivoDoAgente(std::string_view agente);

}  // namespace pl::esx

// Substituto: the schemas of the 2.x layouts — those layouts keep the minimal document.
#define FOLHA_LEIAUTE_OU_MINIMO(c, versao)           \
  const ::pl::esx::V versao = ::pl::esx::Leiaute(c);                       \
  if (versao == ::pl::esx::V::nvlNenhuma) return ::pl::MontarXMLMinimoeSocial(c)

