#include "platform/ledger/eSocialGravacao.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"

namespace pl {

namespace {

std::mutex gMontadoresMutex;
std::map<std::string, TnMontadorXMLeSocial>& Montadores() {
  static std::map<std::string, TnMontadorXMLeSocial> m;
  return m;
}

TnMontadorXMLeSocial Montador(std::string_view evento) {
  std::lock_guard<std::mutex> g(gMontadoresMutex);
  auto it = Montadores().find(std::string(evento));
  return it == Montadores().end() ? TnMontadorXMLeSocial() : it->second;
}

std::string EscaparXML(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      default: r += c;
    }
  }
  return r;
}

// The value of a data column as the XML shows it: dates "yyyy-mm-dd".
std::string TextoValor(const Variant& v) {
  if (v.IsClear()) return {};
  if (v.Type() == VarType::Date) return FormatDateTime("yyyy-mm-dd", v.AsDateTime());
  return v.AsString();
}

std::string IdEvento(const TnContextoXMLeSocial& c) {
  std::string nr = c.NrInscEmpregador;
  if (nr.size() < 14) nr.append(14 - nr.size(), '0');
  char seq[8];
  std::snprintf(seq, sizeof seq, "%05lld", static_cast<long long>(c.Codigo % 100000));
  return "ID" + std::to_string(c.TpInscEmpregador) + nr + FormatDateTime("yyyymmddhhnnss", Now()) + seq;
}

thread_local TnLoteGravacaoeSocial* tLote = nullptr;

// Codes reserved from the sequence at a time inside a batch.
constexpr int kBlocoCodigos = 256;

}  // namespace

TnLoteGravacaoeSocial::TnLoteGravacaoeSocial() : anterior_(tLote) {
  static std::atomic<std::uint64_t> serie{0};
  id_ = ++serie;
  tLote = this;
}

TnLoteGravacaoeSocial* TnLoteGravacaoeSocial::Atual() { return tLote; }

TnLoteGravacaoeSocial::~TnLoteGravacaoeSocial() { tLote = anterior_; }

namespace {

thread_local std::vector<std::string> tFechamentosRenovados;

// The closing replaced by a new one recorded now, after the periodic events
// recorded so far (rows already written); the new one's code (0: none).
std::int64_t Renovar(int empresa, std::int64_t fechamento) {
  auto d = ExecutarSQL(
      "SELECT D.COMPET, COALESCE(D.INDAPURACAO, 1), D.INDEXCAPURS1250, D.TRANSDCTFWEB, T.STATUS FROM "
      "ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND "
      "T.CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(fechamento)}));
  if (d->IsEmpty()) return 0;
  using S = TneSocialStatusTransacao;
  const auto status = static_cast<S>(d->Fields(4)->AsInteger());
  if (status == S::nstSubstituida) return 0;  // already renewed
  const bool recusado = status == S::nstRejeitada;
  const TDateTime compet = d->Fields(0)->AsDateTime();
  const int ind = d->Fields(1)->AsInteger();
  auto sim = [&](int i) { return !d->Fields(i)->IsNull() && Trim(d->Fields(i)->AsString()) == "S" ? 1 : 0; };
  const int exclusao = sim(2), dctf = sim(3);
  // Nothing left declared while contracts are in force: the closing not
  // sent is withdrawn and the month stays open awaiting its calculation.
  if (ind == 1)
    if (const std::string recusa = TnMoxeSocialGravarEventoS1299::RecusaSemMovimento(empresa, compet);
        !recusa.empty()) {
      ExecutarSQLDireto(
          "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
          VarArrayOf({static_cast<int>(S::nstExcluidaNaoProcessada), empresa, static_cast<long long>(fechamento)}));
      tFechamentosRenovados.push_back(
          "Empresa " + std::to_string(empresa) + ", período " + FormatDateTime("mm/yyyy", compet) +
          ": o fechamento S-1299 (transação " + std::to_string(fechamento) +
          (recusado ? "), recusado pelo eSocial," : "), ainda não enviado,") +
          " foi retirado (situação Excluída Não Processada), e o período fica aberto, à espera do cálculo da "
          "competência. " +
          recusa);
      return 0;
    }
  ExecutarSQLDireto(
      "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({static_cast<int>(S::nstSubstituida), empresa, static_cast<long long>(fechamento)}));
  const std::int64_t novo = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(
      empresa, compet, TneSocialTipoOperacao::ntoInclusao, ind, exclusao, dctf);
  tFechamentosRenovados.push_back(
      "Empresa " + std::to_string(empresa) + ", período " +
      FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet) + ": o fechamento S-1299 (transação " +
      std::to_string(fechamento) + (recusado ? "), recusado pelo eSocial," : "), ainda não enviado,") +
      " foi substituído pelo novo fechamento (transação " + std::to_string(novo) +
      "), gravado depois dos eventos periódicos do período (o eSocial recusa um evento periódico depois do "
      "fechamento).");
  return novo;
}

// The newest closing (S-1299) of the competence and apuração that is
// neither discarded nor refused: CODIGOESOCIALTRANSACAO, STATUS,
// INDEXCAPURS1250, TRANSDCTFWEB; no row when none.
std::unique_ptr<TnClientDataSet> UltimoFechamento(int empresa, TDateTime compet, int ind) {
  using S = TneSocialStatusTransacao;
  std::vector<S> foraDeVigor = StatusDescartados();
  for (S s : {S::nstRejeitada, S::nstRejeitadaDuplicidade, S::nstRejeitadaIntervencao})
    foraDeVigor.push_back(s);
  return ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS, D.INDEXCAPURS1250, D.TRANSDCTFWEB FROM ESOCIALTRANSACAO T JOIN "
      "ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
      "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1299' AND D.COMPET = :C AND "
      "COALESCE(D.INDAPURACAO, 1) = :I AND T.STATUS NOT IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(foraDeVigor) + " ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
      VarArrayOf({empresa, Variant::FromDate(DateOf(StartOfTheMonth(compet))), ind}));
}

// The closing a periodic event of the transaction meets in its period: the
// newest S-1299 that still counts, when not sent (Pendente: the event goes
// before a new one), or processed and not reopened since (Processado: the
// period is reopened before the event and closed again after it); raises
// when it was sent and waits for its return. A termination that declares
// pay (`remuneracao`: its verbasResc) is a remuneration of its month (the
// closing's evtRemun counts it) and comes before its closing too.
struct TFechamentoDoEvento {
  std::int64_t Pendente = 0, Processado = 0;
  TDateTime Compet = 0;
  int Ind = 1;
};
TFechamentoDoEvento FechamentoDoEvento(const TnTransacaoeSocial& t, bool remuneracao) {
  static const char* const kPeriodicos[] = {"S-1200", "S-1202", "S-1207", "S-1210", "S-1250",
                                            "S-1260", "S-1270", "S-1280", "S-1300"};
  // The exclusion (S-3000) of a periodic event is of the event's period too.
  std::string evento = t.Evento;
  if (evento == "S-3000")
    for (const auto& [coluna, valor] : t.Dados)
      if (coluna == "EVENTOEXCLUIDO" && !valor.IsNull()) evento = Trim(valor.AsString());
  bool periodico = remuneracao && (evento == "S-2299" || evento == "S-2399");
  for (const char* e : kPeriodicos) periodico = periodico || evento == e;
  TFechamentoDoEvento r;
  if (!periodico) return r;
  TDateTime compet = t.Data;
  int ind = 1;
  for (const auto& [coluna, valor] : t.Dados) {
    if (coluna == "COMPET" && !valor.IsNull() && !valor.IsClear()) compet = valor.AsDateTime();
    if (coluna == "INDAPURACAO" && !valor.IsNull() && !valor.IsClear()) ind = VarToIntDef(valor, 1);
  }
  if (compet == 0) return r;
  // an S-1210 is of the monthly period whatever its data row says
  if (evento == "S-1210") ind = 1;
  r.Compet = StartOfTheMonth(compet);
  r.Ind = ind;
  using S = TneSocialStatusTransacao;
  auto ds = UltimoFechamento(t.Empresa, compet, ind);
  if (ds->IsEmpty()) {
    // A closing eSocial refused closes nothing, but sent again as it stands
    // it would go before the event (and be refused again): it is recorded
    // again after it, as a pending one.
    auto recusado = ExecutarSQL(
        "SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1299 D ON "
        "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
        "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1299' AND D.COMPET = :C AND COALESCE(D.INDAPURACAO, 1) = :I "
        "AND "
        "T.STATUS NOT IN " +
            TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()) +
            " ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
        VarArrayOf({t.Empresa, Variant::FromDate(DateOf(StartOfTheMonth(compet))), ind}));
    if (!recusado->IsEmpty() && recusado->Fields(1)->AsInteger() == static_cast<int>(S::nstRejeitada))
      r.Pendente = recusado->Fields(0)->AsLargeInt();
    return r;
  }
  const std::int64_t codigo = ds->Fields(0)->AsLargeInt();
  switch (static_cast<S>(ds->Fields(1)->AsInteger())) {
    case S::nstProcessado:
    case S::nstProcessadoAdvertencia:
      // closed, unless a reopening (S-1298) recorded since stands
      if (TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(t.Empresa, compet, ind) == codigo)
        r.Processado = codigo;
      return r;
    case S::nstEmLote:
    case S::nstAgendadaFalhaComunicacao:
    case S::nstErroDesconhecidoServidor:
      throw Exception(
          "O evento " + t.Evento + " do período " + FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet) +
          " da empresa " + std::to_string(t.Empresa) +
          " não foi gravado: o fechamento S-1299 do período (transação " + std::to_string(codigo) +
          ") foi enviado ao eSocial e aguarda o retorno, e o eSocial recusa um evento periódico "
          "depois do fechamento. Processe o retorno do fechamento (e reabra o período com o S-1298) "
          "antes de gravar o evento.");
    default:
      r.Pendente = codigo;
      return r;
  }
}

std::string Periodo(TDateTime compet, int ind) {
  return FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet);
}

// The period closed by the processed closing `f` reopened now (S-1298),
// before the event `t`; 0 when a batch around already reopened it.
std::int64_t ReabrirAntes(const TnTransacaoeSocial& t, const TFechamentoDoEvento& f) {
  const std::string chave = std::to_string(t.Empresa) + "|" + std::to_string(static_cast<int>(f.Compet)) +
                            "|" + std::to_string(f.Ind);
  for (TnLoteGravacaoeSocial* l = tLote; l != nullptr; l = l->Anterior())
    if (l->Reabertos().count(chave)) return 0;
  const std::int64_t s1298 = TnMoxeSocialGravarEventoS1298::GravarEventoS1298(
      t.Empresa, f.Compet, TneSocialTipoOperacao::ntoInclusao, f.Ind);
  if (tLote != nullptr) tLote->Reabertos().insert(chave);
  return s1298;
}

// The period reopened before an event closed again after it, as the
// processed closing `fechamento` closed it (its indicators of the S-1250
// exclusion and the DCTFWeb transmission), told among the closings renewed.
void FecharDeNovo(int empresa, std::int64_t fechamento, std::int64_t reabertura, const std::string& evento) {
  auto d = ExecutarSQL(
      "SELECT D.COMPET, COALESCE(D.INDAPURACAO, 1), D.INDEXCAPURS1250, D.TRANSDCTFWEB FROM ESOCIALDADOSS1299 "
      "D "
      "WHERE D.CODIGOEMPRESA = :E AND D.CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(fechamento)}));
  if (d->IsEmpty()) return;
  const TDateTime compet = d->Fields(0)->AsDateTime();
  const int ind = d->Fields(1)->AsInteger();
  auto sim = [&](int i) { return !d->Fields(i)->IsNull() && Trim(d->Fields(i)->AsString()) == "S" ? 1 : 0; };
  const std::string reaberto = "Empresa " + std::to_string(empresa) + ", período " + Periodo(compet, ind) +
                               ": fechado pelo S-1299 processado (transação " + std::to_string(fechamento) +
                               "), reaberto pela reabertura S-1298 (transação " + std::to_string(reabertura) +
                               ") antes do evento " + evento;
  // A month left with nothing declared while contracts are in force in it
  // is no month without movement: it stays open, awaiting its calculation,
  // as a closing asked for it is refused.
  if (ind == 1)
    if (const std::string recusa = TnMoxeSocialGravarEventoS1299::RecusaSemMovimento(empresa, compet);
        !recusa.empty()) {
      tFechamentosRenovados.push_back(
          reaberto + ", e deixado aberto no eSocial, à espera do cálculo da competência. " + recusa);
      return;
    }
  const std::int64_t novo = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(
      empresa, compet, TneSocialTipoOperacao::ntoInclusao, ind, sim(2), sim(3));
  tFechamentosRenovados.push_back(
      reaberto + " e fechado de novo pelo S-1299 (transação " + std::to_string(novo) +
      ") depois dos eventos do período (o eSocial recusa um evento periódico de um período fechado). A "
      "reabertura pede a retificação da DCTFWeb do período.");
}

thread_local std::vector<std::pair<bool, std::string>> tRubricasDeclaradas;

// A rubric code as a number's text ("0012" and "12" are one rubric).
std::string CodigoRubrica(std::string c) {
  c = Trim(c);
  while (c.size() > 1 && c.front() == '0') c.erase(c.begin());
  return c;
}

// The rubric codes the company declared: its S-1010 that count, but an
// exclusion.
std::set<std::string> LerRubricasDeclaradas(int empresa) {
  auto ds = ExecutarSQL(
      "SELECT D.CODIGOEVENTO, D.CODIGOSERVICO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1010 D ON "
      "D.CODIGOEMPRESA "
      "= T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E "
      "AND "
      "T.EVENTO = 'S-1010' AND COALESCE(T.OPERACAO, 1) <> :X AND T.STATUS NOT IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()),
      VarArrayOf({empresa, static_cast<int>(TneSocialTipoOperacao::ntoExclusao)}));
  std::set<std::string> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    for (int i = 0; i < 2; ++i)
      if (!ds->Fields(i)->IsNull() && ds->Fields(i)->AsInteger() > 0)
        r.insert(std::to_string(ds->Fields(i)->AsInteger()));
  return r;
}

// The rubrics of the company's table (ideTabRubr) an event's XML names,
// once each in the order they come; a rubric of a self-employed worker's
// payslip ("TERC-..." demonstrative) is a service's.
struct TRubricaUsada {
  std::string Codigo;
  bool Servico = false;
};
std::vector<TRubricaUsada> RubricasDoXML(const std::string& xml, int empresa) {
  std::vector<TRubricaUsada> r;
  std::set<std::string> vistas;
  auto texto = [&xml](std::size_t de, const char* tag) {
    const std::string abre = std::string("<") + tag + ">", fecha = std::string("</") + tag + ">";
    const std::size_t a = xml.find(abre, de);
    if (a == std::string::npos) return std::string();
    const std::size_t b = xml.find(fecha, a);
    return b == std::string::npos ? std::string() : xml.substr(a + abre.size(), b - a - abre.size());
  };
  for (std::size_t p = xml.find("<codRubr>"); p != std::string::npos; p = xml.find("<codRubr>", p + 1)) {
    const std::string codigo = CodigoRubrica(texto(p, "codRubr"));
    const std::size_t fim = xml.find("</codRubr>", p);
    if (codigo.empty() || fim == std::string::npos) continue;
    bool digitos = true;
    for (char ch : codigo) digitos = digitos && ch >= '0' && ch <= '9';
    if (!digitos || codigo.size() > 9) continue;
    // its table: the ideTabRubr right after it
    const std::size_t t = xml.find("<ideTabRubr>", fim);
    if (t == std::string::npos || t - fim > 32 || Trim(texto(t, "ideTabRubr")) != std::to_string(empresa))
      continue;
    const std::size_t dm = xml.rfind("<dmDev>", p), fimDm = xml.rfind("</dmDev>", p);
    const bool servico = dm != std::string::npos && (fimDm == std::string::npos || fimDm < dm) &&
                         Trim(texto(dm, "ideDmDev")).rfind("TERC-", 0) == 0;
    if (vistas.insert(codigo).second) r.push_back({codigo, servico});
  }
  return r;
}

// The S-1010 of the rubrics the event names and the company never declared,
// recorded now; true when one was (the event then takes a code after it).
// A remuneration (S-1200) that names a rubric which cannot be declared is
// refused (EnRubricaNaoDeclarada): eSocial would refuse it, and recorded it
// would stand as generated, so that once the register is set right no
// generation would declare the rubric nor the remuneration again. The other
// events are recorded with a warning that says how to generate them again.
bool DeclararRubricas(const TnTransacaoeSocial& t, const std::string& xml) {
  if (t.Evento != "S-1200" && t.Evento != "S-1202" && t.Evento != "S-1207" && t.Evento != "S-2299" &&
      t.Evento != "S-2399")
    return false;
  const bool recusar = t.Evento == "S-1200";
  const std::vector<TRubricaUsada> usadas = RubricasDoXML(xml, t.Empresa);
  if (usadas.empty()) return false;
  std::set<std::string> lidas;
  std::map<std::string, std::string> semDeclaracao;
  if (tLote == nullptr) lidas = LerRubricasDeclaradas(t.Empresa);
  std::set<std::string>& declaradas = tLote != nullptr ? tLote->RubricasDeclaradas(t.Empresa) : lidas;
  // what the batch could not declare: told once, refused every time
  std::map<std::string, std::string>& naoDeclaraveis =
      tLote != nullptr ? tLote->RubricasNaoDeclaraveis(t.Empresa) : semDeclaracao;
  const std::string empresa = std::to_string(t.Empresa);
  auto recusa = [&](const std::string& rubrica) {
    std::string cpf;
    int ind = 1;
    for (const auto& [coluna, valor] : t.Dados) {
      if (valor.IsNull() || valor.IsClear()) continue;
      if (coluna == "CPFFUNC") cpf = Trim(valor.AsString());
      if (coluna == "INDAPURACAO") ind = VarToIntDef(valor, 1);
    }
    return "Empresa " + empresa + ": o evento " + t.Evento + (cpf.empty() ? "" : " do CPF " + cpf) + " de " +
           FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", t.Data) + " não foi gravado: " + rubrica +
           ". O eSocial recusa a remuneração que usa uma rubrica não declarada; acerte o cadastro e gere o "
           "evento de novo: a rubrica é declarada (S-1010) antes dele.";
  };
  // What each rubric not declared yet is (its register row), or why it
  // cannot be declared: all read before any is recorded, so that a refused
  // remuneration leaves no declaration of its own behind.
  struct TCandidata {
    const TRubricaUsada* Usada;
    std::unique_ptr<TnClientDataSet> Linha;
    std::string Quem, Nome, Motivo;
  };
  std::vector<TCandidata> candidatas;
  auto naoDeclarada = [&](const TCandidata& k) {
    const std::string texto = std::string(k.Usada->Servico ? "o " : "a ") + k.Quem + k.Nome +
                              " não pôde ser declarad" + (k.Usada->Servico ? "o" : "a") +
                              " ao eSocial (S-1010): " + k.Motivo;
    naoDeclaraveis[k.Usada->Codigo] = texto;
    if (recusar) throw EnRubricaNaoDeclarada(recusa(texto));
    tRubricasDeclaradas.emplace_back(
        false, "Empresa " + empresa + ": " + k.Quem + k.Nome + ", usada pelo evento " + t.Evento +
                   ", não foi declarada ao eSocial (S-1010): " + k.Motivo +
                   ". O eSocial recusa o evento que a usa até que ela seja declarada; acerte o cadastro, "
                   "retire o evento ainda não enviado (Excluir Transações Não Processadas, "
                   "TnMoxDPExclusaoESocialTransacao) e gere-o de novo: a rubrica é declarada (S-1010) antes "
                   "dele.");
  };
  for (const TRubricaUsada& u : usadas) {
    if (declaradas.count(u.Codigo)) continue;
    if (auto n = naoDeclaraveis.find(u.Codigo); n != naoDeclaraveis.end()) {
      if (recusar) throw EnRubricaNaoDeclarada(recusa(n->second));
      continue;
    }
    TCandidata k;
    k.Usada = &u;
    k.Linha = ExecutarSQL(
        u.Servico
            ? "SELECT CAST(" + empresa +
                  " AS INTEGER) AS CODIGOEMPRESA, ST.CODIGOSERVICO, ST.CODIGOEVENTOESOCIAL, ST.DESCRSERVICO, "
                  "ST.INCIDESOCIALCP, ST.INCIDESOCIALIRRF FROM SERVICOTERC ST WHERE "
                  "ST.CODIGOSERVICO = :C"
            // valid from the company's own start of the rubric, as the
            // initial load declares it (EVENTOEMP), when it has one, and
            // never after the month of the event that names it
            : "SELECT CAST(" + empresa +
                  " AS INTEGER) AS CODIGOEMPRESA, E.CODIGOEVENTO, E.CODIGOEVENTOESOCIAL, E.DESCREVENTO, "
                  "(SELECT CASE WHEN MIN(EE.DATAINICIAL) > CAST(:M AS DATE) THEN CAST(:M2 AS DATE) ELSE "
                  "MIN(EE.DATAINICIAL) END FROM EVENTOEMP EE WHERE EE.CODIGOEMPRESA = " +
                  empresa +
                  " AND EE.CODIGOEVENTO = E.CODIGOEVENTO AND EE.STATUS = 1) AS DATAINICIAL FROM EVENTO E "
                  "WHERE E.CODIGOEVENTO = :C ORDER BY E.DATAINICIAL DESC",
        u.Servico ? VarArrayOf({std::stoi(u.Codigo)})
                  : VarArrayOf({Variant::FromDate(DateOf(StartOfTheMonth(t.Data))),
                                Variant::FromDate(DateOf(StartOfTheMonth(t.Data))), std::stoi(u.Codigo)}));
    k.Quem = (u.Servico ? "serviço " : "rubrica ") + u.Codigo;
    k.Nome = k.Linha->IsEmpty() || k.Linha->Fields(3)->IsNull()
                 ? std::string()
                 : " (" + Trim(k.Linha->Fields(3)->AsString()) + ")";
    if (k.Linha->IsEmpty())
      k.Motivo =
          u.Servico ? "o serviço não está cadastrado (SERVICOTERC)" : "o evento não está cadastrado (EVENTO)";
    else if (k.Linha->Fields(2)->IsNull() || Trim(k.Linha->Fields(2)->AsString()).empty())
      k.Motivo = std::string("sem a natureza da rubrica do eSocial (") +
                 (u.Servico ? "SERVICOTERC" : "EVENTO") + ".CODIGOEVENTOESOCIAL)";
    candidatas.push_back(std::move(k));
  }
  for (const TCandidata& k : candidatas)
    if (!k.Motivo.empty()) naoDeclarada(k);
  bool gravou = false;
  for (TCandidata& k : candidatas) {
    if (!k.Motivo.empty()) continue;
    try {
      const std::int64_t codigo = eSocialMox().GravarOperacao(
          *k.Linha, k.Usada->Servico ? "SERVICOTERCEMPRESA" : "EVENTOEMP", "S-1010",
          TneSocialTipoOperacao::ntoCargaInicial, DataAtual(),
          "Rubrica usada por um evento " + t.Evento + " e ainda não declarada ao eSocial");
      declaradas.insert(k.Usada->Codigo);
      tRubricasDeclaradas.emplace_back(true, "Empresa " + empresa + ": " + k.Quem + k.Nome +
                                                 " declarada (S-1010, transação " + std::to_string(codigo) +
                                                 ") antes do evento " + t.Evento +
                                                 " que a usa: a carga inicial não a tinha enviado.");
      gravou = true;
    } catch (const EnRubricaNaoDeclarada&) {
      throw;
    } catch (const std::exception& e) {
      k.Motivo = e.what();
      naoDeclarada(k);
    }
  }
  return gravou;
}

}  // namespace

std::int64_t RenovarFechamentoPendenteeSocial(int empresa, TDateTime compet, int indApuracao) {
  using S = TneSocialStatusTransacao;
  auto d = UltimoFechamento(empresa, compet, indApuracao);
  if (d->IsEmpty()) return 0;
  switch (static_cast<S>(d->Fields(1)->AsInteger())) {
    case S::nstProcessado:
    case S::nstProcessadoAdvertencia:
    case S::nstEmLote:
    case S::nstAgendadaFalhaComunicacao:
    case S::nstErroDesconhecidoServidor:
      return 0;  // eSocial has it, or it is on its way: not ours to replace
    default:
      break;
  }
  const std::int64_t fechamento = d->Fields(0)->AsLargeInt();
  TnTransacaoeSocial t;
  t.Empresa = empresa;
  t.Evento = "S-1299";
  t.Data = StartOfTheMonth(compet);
  t.Dados = {
      {"COMPET", Variant::FromDate(DateOf(StartOfTheMonth(compet)))},
      {"INDAPURACAO", indApuracao},
      {"INDEXCAPURS1250", d->Fields(2)->IsNull() ? Variant::Null() : Variant(Trim(d->Fields(2)->AsString()))},
      {"TRANSDCTFWEB", d->Fields(3)->IsNull() ? Variant::Null() : Variant(Trim(d->Fields(3)->AsString()))}};
  t.SeIgualA = fechamento;
  if (TransacaoeSocialSemMudanca(t)) return 0;
  return Renovar(empresa, fechamento);
}

std::vector<std::pair<bool, std::string>> TomarRubricaseSocialDeclaradas() {
  std::vector<std::pair<bool, std::string>> r = std::move(tRubricasDeclaradas);
  tRubricasDeclaradas.clear();
  return r;
}

std::set<std::string>& TnLoteGravacaoeSocial::RubricasDeclaradas(int empresa) {
  auto it = rubricas_.find(empresa);
  if (it != rubricas_.end()) return it->second;
  // What the batches around this one recorded is not written yet either.
  std::set<std::string> r = LerRubricasDeclaradas(empresa);
  for (TnLoteGravacaoeSocial* l = anterior_; l != nullptr; l = l->anterior_)
    if (auto o = l->rubricas_.find(empresa); o != l->rubricas_.end())
      r.insert(o->second.begin(), o->second.end());
  return rubricas_[empresa] = std::move(r);
}

void RenovarFechamentoeSocial(int empresa, std::int64_t fechamento) { Renovar(empresa, fechamento); }

std::vector<std::string> TomarFechamentoseSocialRenovados() {
  std::vector<std::string> r = std::move(tFechamentosRenovados);
  tFechamentosRenovados.clear();
  return r;
}

void TnLoteGravacaoeSocial::RenovarFechamento(int empresa, std::int64_t fechamento) {
  for (const auto& f : fechamentos_)
    if (f == std::make_pair(empresa, fechamento)) return;
  fechamentos_.emplace_back(empresa, fechamento);
}

void TnLoteGravacaoeSocial::DepoisDasLinhas(std::function<void()> trabalho) {
  depois_.push_back(std::move(trabalho));
}

void TnLoteGravacaoeSocial::Concluir() {
  // The rows, the work that follows them, then the closings the batch's
  // periodic events came after (their new rows written in turn).
  for (;;) {
    auto pendentes = std::move(pendentes_);
    pendentes_.clear();
    for (auto& [sql, linhas] : pendentes) ExecutarSQLLote(sql, linhas);
    if (!depois_.empty()) {
      auto depois = std::move(depois_);
      depois_.clear();
      for (const auto& trabalho : depois) trabalho();
      continue;
    }
    if (fechamentos_.empty() && pendentes_.empty()) {
      // last, the periods reopened before an event closed again
      if (fecharDeNovo_.empty()) break;
      auto fechar = std::move(fecharDeNovo_);
      fecharDeNovo_.clear();
      for (const auto& f : fechar) f();
      continue;
    }
    auto fechamentos = std::move(fechamentos_);
    fechamentos_.clear();
    for (const auto& [empresa, fechamento] : fechamentos) Renovar(empresa, fechamento);
  }
}

std::int64_t TnLoteGravacaoeSocial::ProximoCodigo() {
  if (proximo_ > limite_) {
    limite_ = PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", kBlocoCodigos);
    proximo_ = limite_ - kBlocoCodigos + 1;
  }
  return proximo_++;
}

void TnLoteGravacaoeSocial::Executar(const std::string& sql, std::vector<Variant> valores) {
  if (tLote == nullptr) {
    ExecutarSQLDireto(sql, Variant(std::move(valores)));
    return;
  }
  for (auto& [texto, linhas] : tLote->pendentes_)
    if (texto == sql) {
      linhas.push_back(std::move(valores));
      return;
    }
  tLote->pendentes_.emplace_back(sql, std::vector<std::vector<Variant>>{std::move(valores)});
}

void RegistrarMontadorXMLeSocial(std::string_view evento, TnMontadorXMLeSocial montador) {
  std::lock_guard<std::mutex> g(gMontadoresMutex);
  if (montador)
    Montadores()[std::string(evento)] = std::move(montador);
  else
    Montadores().erase(std::string(evento));
}

bool TemMontadorXMLeSocial(std::string_view evento) { return static_cast<bool>(Montador(evento)); }

std::string ElementoEventoeSocial(std::string_view evento) {
  static const std::map<std::string, std::string, std::less<>> elementos = {
      {"S-1000", "evtInfoEmpregador"}, {"S-1005", "evtTabEstab"},     {"S-1010", "evtTabRubrica"},
      {"S-1020", "evtTabLotacao"},     {"S-1070", "evtTabProcesso"},  {"S-1200", "evtRemun"},
      {"S-1202", "evtRmnRPPS"},        {"S-1207", "evtBenPrRP"},      {"S-1210", "evtPgtos"},
      {"S-1250", "evtAqProd"},         {"S-1260", "evtComProd"},      {"S-1270", "evtContratAvNP"},
      {"S-1280", "evtInfoComplPer"},   {"S-1295", "evtTotConting"},   {"S-1298", "evtReabreEvPer"},
      {"S-1299", "evtFechaEvPer"},     {"S-1300", "evtContrSindPatr"}, {"S-2190", "evtAdmPrelim"},
      {"S-2200", "evtAdmissao"},       {"S-2205", "evtAltCadastral"}, {"S-2206", "evtAltContratual"},
      {"S-2230", "evtAfastTemp"},      {"S-2240", "evtExpRisco"},     {"S-2260", "evtConvInterm"},
      {"S-2299", "evtDeslig"},         {"S-2300", "evtTSVInicio"},    {"S-2306", "evtTSVAltContr"},
      {"S-2399", "evtTSVTermino"},     {"S-3000", "evtExclusao"},
      // Tables of the earlier layouts, still loaded and excluded by old companies.
      {"S-1030", "evtTabCargo"},       {"S-1040", "evtTabFuncao"},    {"S-1050", "evtTabHorTur"},
      {"S-1060", "evtTabAmbiente"},    {"S-1080", "evtTabOperPort"}};
  auto it = elementos.find(evento);
  return it == elementos.end() ? std::string() : it->second;
}

std::string NamespaceEventoeSocial(std::string_view evento, TneSocialVersaoLeiaute versao) {
  if (versao == TneSocialVersaoLeiaute::nvlNenhuma) versao = TneSocialVersaoLeiaute::nvlS01_03;
  return "http://www.esocial.gov.br/schema/evt/" + ElementoEventoeSocial(evento) + "/" +
         TneSocialVersaoLeiauteEnum::GetName(versao);
}

std::string MontarXMLMinimoeSocial(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  const std::string elemento = ElementoEventoeSocial(t.Evento);
  if (elemento.empty()) throw Exception("Evento eSocial sem leiaute neste sistema: " + t.Evento);
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  x += "<eSocial xmlns=\"" + NamespaceEventoeSocial(t.Evento, c.Versao) + "\">";
  x += "<" + elemento + " Id=\"" + c.IdEvento + "\">";
  x += "<ideEvento><indRetif>" + std::string(t.TransacaoRetificada != 0 ? "2" : "1") + "</indRetif>";
  if (EhEventoPeriodico(t.Evento)) x += "<perApur>" + FormatDateTime("yyyy-mm", t.Data) + "</perApur>";
  x += "<tpAmb>" + std::to_string(c.TipoAmbiente == 0 ? 1 : c.TipoAmbiente) +
       "</tpAmb><procEmi>1</procEmi><verProc>folha</verProc></ideEvento>";
  x += "<ideEmpregador><tpInsc>" + std::to_string(c.TpInscEmpregador) + "</tpInsc><nrInsc>" +
       EscaparXML(c.NrInscEmpregador) + "</nrInsc></ideEmpregador>";
  x += "<dados>";
  for (const auto& [coluna, valor] : t.Dados)
    x += "<" + coluna + ">" + EscaparXML(TextoValor(valor)) + "</" + coluna + ">";
  x += "</dados></" + elemento + "></eSocial>";
  return x;
}

std::string ConteudoXMLeSocial(std::string_view xml) {
  std::string r(xml);
  auto tirar = [&r](const std::string& inicio, const std::string& fim) {
    const std::size_t a = r.find(inicio);
    if (a == std::string::npos) return;
    const std::size_t b = r.find(fim, a + inicio.size());
    if (b != std::string::npos) r.erase(a, b + fim.size() - a);
  };
  tirar(" Id=\"", "\"");
  tirar("<indRetif>", "</indRetif>");
  tirar("<nrRecibo>", "</nrRecibo>");
  // a stored copy of a file keeps its line ends
  while (!r.empty() && (r.back() == '\n' || r.back() == '\r' || r.back() == ' ')) r.pop_back();
  return r;
}

const std::vector<TneSocialStatusTransacao>& StatusDescartados() {
  using S = TneSocialStatusTransacao;
  static const std::vector<S> s = {S::nstReagendada, S::nstSubstituida, S::nstExcluida,
                                   S::nstExcluidaNaoProcessada};
  return s;
}

std::string CondicaoNaoExcluidaeSocial(const std::string& a) {
  using S = TneSocialStatusTransacao;
  std::vector<S> fora = StatusDescartados();
  for (S s : {S::nstRejeitada, S::nstRejeitadaDuplicidade, S::nstRejeitadaIntervencao}) fora.push_back(s);
  return " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO X JOIN ESOCIALDADOSS3000 XD ON XD.CODIGOEMPRESA = "
         "X.CODIGOEMPRESA AND XD.CODIGOESOCIALTRANSACAO = X.CODIGOESOCIALTRANSACAO WHERE X.CODIGOEMPRESA = " +
         a + ".CODIGOEMPRESA AND X.EVENTO = 'S-3000' AND XD.CODIGOESOCIALTRANSACAOEXC = " + a +
         ".CODIGOESOCIALTRANSACAO AND X.STATUS NOT IN " + TneSocialStatusTransacaoEnum::ValorParaSQL(fora) +
         ")";
}

namespace {

// True when t.SeIgualA names a transaction whose stored XML says what `xml` says.
bool MesmoConteudo(const TnTransacaoeSocial& t, const std::string& xml) {
  if (t.SeIgualA == 0) return false;
  auto anterior =
      ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                  VarArrayOf({t.Empresa, static_cast<long long>(t.SeIgualA)}));
  return !anterior->IsEmpty() && !anterior->Fields(0)->IsNull() &&
         ConteudoXMLeSocial(DescompactarXML(anterior->Fields(0)->AsString())) == ConteudoXMLeSocial(xml);
}

}  // namespace

std::string MontarXMLTransacaoeSocial(const TnTransacaoeSocial& t) {
  TnESocial& es = eSocialMox();
  TnContextoXMLeSocial c;
  c.Transacao = &t;
  c.Versao = es.VersaoLeiauteEmpresaCache(t.Empresa);
  c.TipoAmbiente = es.PegarCFGEmpresa(t.Empresa, false).TipoAmbiente;
  c.NrInscEmpregador = es.InscricaoEmpregador(t.Empresa);
  c.TpInscEmpregador = c.NrInscEmpregador.size() == 11 ? 2 : 1;
  c.Codigo = t.SeIgualA;  // the Id is left out of any comparison
  c.IdEvento = IdEvento(c);
  const TnMontadorXMLeSocial montador = Montador(t.Evento);
  return montador ? montador(c) : MontarXMLMinimoeSocial(c);
}

bool TransacaoeSocialSemMudanca(const TnTransacaoeSocial& t) {
  if (t.SeIgualA == 0) return false;
  return MesmoConteudo(t, MontarXMLTransacaoeSocial(t));
}

std::int64_t GravarTransacaoeSocial(const TnTransacaoeSocial& t) {
  const std::string tabela = PegarTabelaeSocialDados(t.Evento);
  TnESocial& es = eSocialMox();
  const TeSocialCFGEmpresa cfg = es.PegarCFGEmpresa(t.Empresa, false);
  TnContextoXMLeSocial c;
  c.Transacao = &t;
  c.Versao = es.VersaoLeiauteEmpresaCache(t.Empresa);
  c.TipoAmbiente = cfg.TipoAmbiente;
  c.NrInscEmpregador = es.InscricaoEmpregador(t.Empresa);
  c.TpInscEmpregador = c.NrInscEmpregador.size() == 11 ? 2 : 1;
  c.Codigo = tLote != nullptr ? tLote->ProximoCodigo() : PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  auto executar = [](const std::string& sql, std::vector<Variant> valores) {
    TnLoteGravacaoeSocial::Executar(sql, std::move(valores));
  };
  c.IdEvento = IdEvento(c);
  // The XML first: a builder that refuses the event leaves no row behind.
  const TnMontadorXMLeSocial montador = Montador(t.Evento);
  std::string xml = montador ? montador(c) : MontarXMLMinimoeSocial(c);
  if (MesmoConteudo(t, xml)) return 0;
  // The rubrics it names that eSocial does not know go before it: the
  // event takes a code after theirs.
  if (DeclararRubricas(t, xml)) {
    c.Codigo = tLote != nullptr ? tLote->ProximoCodigo() : PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
    c.IdEvento = IdEvento(c);
    xml = montador ? montador(c) : MontarXMLMinimoeSocial(c);
  }
  // An S-1010 recorded in a batch is known to the batch before it is written.
  if (tLote != nullptr && t.Evento == "S-1010")
    for (const auto& [coluna, valor] : t.Dados)
      if ((coluna == "CODIGOEVENTO" || coluna == "CODIGOSERVICO") && !valor.IsNull() && !valor.IsClear() &&
          VarToIntDef(valor, 0) > 0)
        tLote->RubricasDeclaradas(t.Empresa).insert(std::to_string(VarToIntDef(valor, 0)));
  const TFechamentoDoEvento periodo = FechamentoDoEvento(t, xml.find("<verbasResc>") != std::string::npos);
  const std::int64_t fechamento = periodo.Pendente;
  // A period closed at eSocial is reopened first: the event takes a code after the reopening's.
  std::int64_t reabertura = 0;
  if (periodo.Processado != 0) {
    reabertura = ReabrirAntes(t, periodo);
    if (reabertura != 0) {
      c.Codigo =
          tLote != nullptr ? tLote->ProximoCodigo() : PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
      c.IdEvento = IdEvento(c);
      xml = montador ? montador(c) : MontarXMLMinimoeSocial(c);
    }
  }
  const TnDMConexao* con = nDMConexao();
  const Variant nulo = Variant::Null();
  executar(
      // ESCRITURACAO 1: an eSocial declaration (the rectification, exclusion
      // and report screens select on it).
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
      "STATUS, ORIGEMTRANSACAO, CODIGOUSUARIO, DATAHORALCTO, TIPOAMBIENTE, ORIGEMDADO, VERSAOLEIAUTEESOCIAL, "
      "CODIGOESOCIALTRANSACAORETIF, CODIGOESTAB, IDEVENTO) VALUES (:E, :C, 1, :D, :O, :EV, 0, :ORIGEM, :U, :H, :A, "
      "1, :V, :R, :ESTAB, :ID)",
      {t.Empresa, static_cast<long long>(c.Codigo), Variant::FromDate(DateOf(t.Data)), static_cast<int>(t.Operacao),
       t.Evento, t.Origem.empty() ? nulo : Variant(t.Origem), con ? con->CodigoUsuario() : 0,
       Variant::FromDate(Now()), cfg.TipoAmbiente, static_cast<int>(c.Versao),
       t.TransacaoRetificada != 0 ? Variant(static_cast<long long>(t.TransacaoRetificada)) : nulo,
       t.CodigoEstab != 0 ? Variant(t.CodigoEstab) : nulo, c.IdEvento});
  std::string colunas = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO", valores = ":E, :C";
  if (!t.SemLinhaDados) {
  std::vector<Variant> v = {t.Empresa, static_cast<long long>(c.Codigo)};
  for (const auto& [coluna, valor] : t.Dados) {
    ValidarIdentificadorSQL(coluna);
    colunas += ", " + coluna;
    valores += ", :P" + std::to_string(v.size());
    v.push_back(valor);
  }
  executar("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")", std::move(v));
  }
  executar("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (:E, :C, :X)",
           {t.Empresa, static_cast<long long>(c.Codigo), Variant(CompactarXML(xml))});
  if (fechamento != 0) {
    if (tLote != nullptr)
      tLote->RenovarFechamento(t.Empresa, fechamento);
    else
      Renovar(t.Empresa, fechamento);
  }
  if (reabertura != 0) {
    const int empresa = t.Empresa;
    const std::int64_t processado = periodo.Processado;
    const std::string evento = t.Evento;
    if (tLote != nullptr)
      tLote->FecharDeNovo([=] { FecharDeNovo(empresa, processado, reabertura, evento); });
    else
      FecharDeNovo(empresa, processado, reabertura, evento);
  }
  return c.Codigo;
}

namespace {

// The transaction of a table event for the current row of `dados`.
TnTransacaoeSocial TransacaoDaLinha(TnClientDataSet& dados, std::string_view evento,
                                    TneSocialTipoOperacao operacao, TDateTime data, std::string_view origem) {
  if (dados.Eof() && dados.Bof()) throw Exception("Não há registro para gravar o evento " + std::string(evento) + ".");
  if (!TneSocialUtil::EhEventoTabela(evento))
    throw Exception("O evento " + std::string(evento) + " não é um evento de tabela do eSocial.");
  TnTransacaoeSocial t;
  t.Evento = std::string(evento);
  t.Data = data;
  t.Operacao = operacao;
  t.Origem = std::string(origem);
  t.SemLinhaDados = true;
  for (int i = 0; i < dados.FieldCount(); ++i) {
    TField* f = dados.Fields(i);
    const std::string nome = UpperCase(f->FieldName());
    if (nome == "CODIGOEMPRESA") {
      t.Empresa = f->AsInteger();
      continue;
    }
    t.Dados.emplace_back(nome, f->IsNull() ? Variant::Null() : f->AsVariant());
  }
  if (t.Empresa == 0) throw Exception("O registro do evento " + std::string(evento) + " não informa a empresa.");
  // A rectification rectifies the transaction the row names.
  if (operacao == TneSocialTipoOperacao::ntoRetificacao)
    if (TField* f = dados.FindField("CODIGOESOCIALTRANSACAO"); f != nullptr && !f->IsNull())
      t.TransacaoRetificada = f->AsLargeInt();
  return t;
}

}  // namespace

std::int64_t TnESocial::GravarOperacao(TnClientDataSet& dados, std::string_view evento,
                                       TneSocialTipoOperacao operacao, TDateTime data,
                                       std::string_view origem) {
  return GravarTransacaoeSocial(TransacaoDaLinha(dados, evento, operacao, data, origem));
}

namespace {

// The key a table event's data row keeps of the register row: its column
// in the data table and in the row.
std::vector<std::string> ChavesDadosTabela(std::string_view evento, const std::string& tabela) {
  if (evento == "S-1000") return {"CODIGOESTAB"};
  if (evento == "S-1005") return {tabela == "OUTRAEMPEMP" ? "CODIGOOUTEMP" : "CODIGOESTAB"};
  if (evento == "S-1010")
    return {tabela == "SERVICOTERCEMPRESA" || tabela == "SERVICOTERC" ? "CODIGOSERVICO" : "CODIGOEVENTO"};
  if (evento == "S-1020")
    return tabela == "LOTACAOTRIBUTARIA" ? std::vector<std::string>{"CODIGOLOTACAO", "ORIGEMLOTACAO"}
                                         : std::vector<std::string>{"CODIGOLOTACAO"};
  if (evento == "S-1030") return {"CODIGOCARGO"};
  if (evento == "S-1040") return {"CODIGOFUNCAO"};
  if (evento == "S-1050") return {"CODIGOHORARIO"};
  if (evento == "S-1070") return {"CODIGOPROCESSOJUDADM"};
  if (evento == "S-1080") return {"CODIGOOUTEMP"};
  return {};
}

}  // namespace

std::int64_t TnESocial::GravarOperacao(TnClientDataSet& dados, std::string_view tabela, std::string_view evento,
                                      TneSocialTipoOperacao operacao, TDateTime data, std::string_view origem) {
  const std::string t = UpperCase(Trim(std::string(tabela)));
  const std::vector<std::string> chaves = ChavesDadosTabela(evento, t);
  std::vector<Variant> valores;
  for (const std::string& c : chaves) {
    TField* f = dados.FindField(c);
    if (f != nullptr && !f->IsNull()) {
      valores.emplace_back(f->AsInteger());
    } else if (c == "CODIGOESTAB" && evento == "S-1000") {
      valores.emplace_back(1);  // the employer's head establishment
    } else if (c == "ORIGEMLOTACAO") {
      valores.push_back(Variant::Null());
    } else {
      throw Exception("O registro do evento " + std::string(evento) + " não informa o campo " + c + ".");
    }
  }
  TDateTime validade = 0;
  for (const char* c : {"DATAESPECIFICAINICIOVALIDADE", "DATAESPECIFICAEVENTO", "DATAINICIOVALIDADE"}) {
    TField* f = dados.FindField(c);
    if (f != nullptr && !f->IsNull()) {
      validade = DateOf(f->AsDateTime());
      break;
    }
  }
  const std::int64_t codigo = GravarOperacao(dados, evento, operacao, data, origem);
  TField* fe = dados.FindField("CODIGOEMPRESA");
  const int empresa = fe->AsInteger();
  if (!chaves.empty()) {
    std::string colunas = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO", marcas = ":E, :C";
    std::vector<Variant> v = {empresa, static_cast<long long>(codigo)};
    for (std::size_t i = 0; i < chaves.size(); ++i) {
      colunas += ", " + chaves[i];
      marcas += ", :K" + std::to_string(i);
      v.push_back(valores[i]);
    }
    TnLoteGravacaoeSocial::Executar(
        "INSERT INTO " + PegarTabelaeSocialDados(evento) + " (" + colunas + ") VALUES (" + marcas + ")", std::move(v));
  }
  if (validade != 0)
    TnLoteGravacaoeSocial::Executar(
        "UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = :D WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        {Variant::FromDate(validade), empresa, static_cast<long long>(codigo)});
  return codigo;
}

namespace {

// The first element `tag` of `xml` from `de` on: its text and where it ends
// (npos when there is none).
std::pair<std::string, std::size_t> ElementoXML(const std::string& xml, const std::string& tag,
                                                std::size_t de = 0) {
  const std::string abre = "<" + tag + ">", fecha = "</" + tag + ">";
  const std::size_t a = xml.find(abre, de);
  if (a == std::string::npos) return {{}, std::string::npos};
  const std::size_t b = xml.find(fecha, a);
  if (b == std::string::npos) return {{}, std::string::npos};
  return {xml.substr(a + abre.size(), b - a - abre.size()), b + fecha.size()};
}

// What a table event's XML declares of its key: the validity ("yyyy-mm";
// its novaValidade's when it has one) and the data after the identification.
struct TDeclaracaoTabela {
  std::string Ini, Fim, Dados;
};
TDeclaracaoTabela DeclaracaoTabela(const std::string& xml, const std::string& ide) {
  TDeclaracaoTabela d;
  const auto [identificacao, fimIde] = ElementoXML(xml, ide);
  if (fimIde == std::string::npos) return d;
  d.Ini = ElementoXML(identificacao, "iniValid").first;
  d.Fim = ElementoXML(identificacao, "fimValid").first;
  std::size_t fimDados = xml.find("<novaValidade>", fimIde);
  if (const auto [nova, fimNova] = ElementoXML(xml, "novaValidade", fimIde); fimNova != std::string::npos) {
    d.Ini = ElementoXML(nova, "iniValid").first;
    d.Fim = ElementoXML(nova, "fimValid").first;
  } else {
    fimDados = xml.find("</", fimIde);
    // the data group ends where the operation's group closes
    for (const char* op : {"</inclusao>", "</alteracao>"})
      if (const std::size_t f = xml.find(op, fimIde); f != std::string::npos) fimDados = f;
  }
  if (fimDados != std::string::npos) d.Dados = xml.substr(fimIde, fimDados - fimIde);
  return d;
}

const char* IdentificacaoTabela(std::string_view evento) {
  if (evento == "S-1000") return "idePeriodo";
  if (evento == "S-1005") return "ideEstab";
  if (evento == "S-1010") return "ideRubrica";
  if (evento == "S-1020") return "ideLotacao";
  if (evento == "S-1070") return "ideProcesso";
  return nullptr;
}

TDateTime DataMes(const std::string& mes) {
  return mes.size() < 7 ? 0 : EncodeDate(std::stoi(mes.substr(0, 4)), std::stoi(mes.substr(5, 2)), 1);
}

}  // namespace

std::vector<std::int64_t> TnESocial::GravarNovaValidade(TnClientDataSet& dados, std::string_view tabela,
                                                        std::string_view evento, TDateTime data,
                                                        std::string_view origem, std::int64_t& vigente) {
  using Op = TneSocialTipoOperacao;
  vigente = 0;
  const std::string t = UpperCase(Trim(std::string(tabela)));
  const char* ide = IdentificacaoTabela(evento);
  TField* fe = dados.FindField("CODIGOEMPRESA");
  TField* fv = dados.FindField("DATAESPECIFICAINICIOVALIDADE");
  auto incluir = [&] {
    return std::vector<std::int64_t>{GravarOperacao(dados, tabela, evento, Op::ntoInclusao, data, origem)};
  };
  if (ide == nullptr || fe == nullptr || fe->IsNull() || fv == nullptr || fv->IsNull()) return incluir();
  const int empresa = fe->AsInteger();
  const std::string nova = FormatDateTime("yyyy-mm", fv->AsDateTime());
  // The transactions of the key that count, newest first.
  std::string sql =
      "SELECT T.CODIGOESOCIALTRANSACAO, X.XML FROM ESOCIALTRANSACAO T JOIN " +
      PegarTabelaeSocialDados(evento) +
      " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
      "JOIN ESOCIALXML X ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = "
      "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND COALESCE(T.OPERACAO, 1) "
      "<> :X AND T.STATUS NOT IN " +
      TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados());
  std::vector<Variant> v = {empresa, std::string(evento), static_cast<int>(Op::ntoExclusao)};
  for (const std::string& c : ChavesDadosTabela(evento, t)) {
    TField* f = dados.FindField(c);
    if (f == nullptr || f->IsNull()) {
      sql += " AND D." + c + (c == "CODIGOESTAB" && evento == "S-1000" ? " = 1" : " IS NULL");
      continue;
    }
    sql += " AND D." + c + " = :K" + std::to_string(v.size());
    v.emplace_back(f->AsInteger());
  }
  auto ds = ExecutarSQL(sql + " ORDER BY T.CODIGOESOCIALTRANSACAO DESC", Variant(v));
  TDeclaracaoTabela emVigor;
  for (ds->First(); !ds->Eof() && vigente == 0; ds->Next()) {
    if (ds->Fields(1)->IsNull()) continue;
    const TDeclaracaoTabela d = DeclaracaoTabela(DescompactarXML(ds->Fields(1)->AsString()), ide);
    // it reaches the new start when it is open or ends on or after it
    if (d.Ini.empty() || (!d.Fim.empty() && d.Fim < nova)) continue;
    vigente = ds->Fields(0)->AsLargeInt();
    emVigor = d;
  }
  if (vigente == 0) return incluir();
  // What the inclusion would declare from the new start, against what is in force.
  const std::string proprio =
      MontarXMLTransacaoeSocial(TransacaoDaLinha(dados, evento, Op::ntoInclusao, data, origem));
  if (DeclaracaoTabela(proprio, ide).Dados == emVigor.Dados) return {};
  if (evento != "S-1010" || emVigor.Ini >= nova) return incluir();
  // The rubric in force until the month before, then the new one.
  std::vector<std::pair<std::string, Variant>> campos;
  const TDateTime inicio = DataMes(emVigor.Ini);
  for (int i = 0; i < dados.FieldCount(); ++i) {
    TField* f = dados.Fields(i);
    const std::string nome = UpperCase(f->FieldName());
    if (nome == "DATAINICIAL" || nome == "DATAESPECIFICAINICIOVALIDADE" ||
        nome == "DATAESPECIFICAFIMVALIDADE" || nome == "DADOSEMVIGOR")
      continue;
    campos.emplace_back(nome, f->IsNull() ? Variant::Null() : f->AsVariant());
  }
  campos.emplace_back("DADOSEMVIGOR", emVigor.Dados);
  campos.emplace_back("DATAINICIAL", Variant::FromDate(inicio));
  campos.emplace_back("DATAESPECIFICAINICIOVALIDADE", Variant::FromDate(inicio));
  campos.emplace_back(
      "DATAESPECIFICAFIMVALIDADE",
      Variant::FromDate(DateOf(EndOfTheMonth(IncMonth(StartOfTheMonth(fv->AsDateTime()), -1)))));
  auto encerramento = MontarCDS(campos);
  std::vector<std::int64_t> r = {
      GravarOperacao(*encerramento, tabela, evento, Op::ntoAlteracao, data, origem)};
  r.push_back(GravarOperacao(dados, tabela, evento, Op::ntoInclusao, data, origem));
  return r;
}

std::int64_t TnESocial::RetificarTransacao(int empresa, std::int64_t transacao, TneSocialVersaoLeiaute,
                                          std::string_view origem) {
  TnTransacaoeSocial t = MontarRetificacao(empresa, transacao, origem);
  t.SeIgualA = 0;
  return GravarTransacaoeSocial(t);
}

TnTransacaoeSocial TnESocial::MontarRetificacao(int empresa, std::int64_t transacao,
                                                std::string_view origem) {
  auto ds = ExecutarSQL(
      "SELECT EVENTO, DATA, STATUS, CODIGOESTAB FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(transacao)}));
  if (ds->IsEmpty())
    throw Exception("Transação " + std::to_string(transacao) + " da empresa " + std::to_string(empresa) +
                    " não encontrada.");
  const int status = ds->FieldByName("STATUS")->AsInteger();
  if (status != 8 && status != 15)
    throw Exception("A transação " + std::to_string(transacao) +
                    " não foi processada pelo eSocial e não pode ser retificada.");
  TnTransacaoeSocial t;
  t.Empresa = empresa;
  t.Evento = Trim(ds->FieldByName("EVENTO")->AsString());
  t.Data = ds->FieldByName("DATA")->IsNull() ? 0 : ds->FieldByName("DATA")->AsDateTime();
  t.Operacao = TneSocialTipoOperacao::ntoRetificacao;
  t.CodigoEstab = ds->FieldByName("CODIGOESTAB")->IsNull() ? 0 : ds->FieldByName("CODIGOESTAB")->AsInteger();
  t.TransacaoRetificada = transacao;
  t.Origem = std::string(origem);
  const std::string tabela = PegarTabelaeSocialDados(t.Evento);
  bool existe = false;
  for (const std::string& n : TabelasComColunas({"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO"}))
    if (n == tabela) existe = true;
  t.SemLinhaDados = !existe;
  if (existe) {
    auto d = ExecutarSQL("SELECT * FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                         VarArrayOf({empresa, static_cast<long long>(transacao)}));
    if (!d->IsEmpty())
      for (int i = 0; i < d->FieldCount(); ++i) {
        TField* f = d->Fields(i);
        const std::string nome = UpperCase(f->FieldName());
        if (nome == "CODIGOEMPRESA" || nome == "CODIGOESOCIALTRANSACAO") continue;
        t.Dados.emplace_back(nome, f->IsNull() ? Variant::Null() : f->AsVariant());
      }
  }
  t.SeIgualA = transacao;
  return t;
}

}  // namespace pl
