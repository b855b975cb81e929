#include "platform/ledger/eSocialEventos.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/VersaoLinha.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"

namespace pl {

namespace {

using Op = TneSocialTipoOperacao;

Variant Data(TDateTime d) { return Variant::FromDate(DateOf(d)); }

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string Chave(int empresa, std::string_view cpf, TDateTime compet, int ind) {
  return std::to_string(empresa) + "|" + std::string(cpf) + "|" + std::to_string(static_cast<int>(compet)) + "|" +
         std::to_string(ind);
}

std::string Descartados() { return TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()); }

// The periods of an assessment: monthly the competence's of every type but
// the 13th salary's (11 full, 20 and 21 its instalments) and the
// terminations (60, 61), without the pay the calculation marked as the
// termination's (GERARESOCIAL 2: the termination event carries them);
// annual the full 13th salary of the competence and the instalments of its
// year. Placeholders: ValoresApuracao.
std::string CondicaoApuracao(int indApuracao) {
  return indApuracao == 2 ? " AND ((PC.CODIGOTIPOCALC = 11 AND PC.COMPET = :C) OR (PC.CODIGOTIPOCALC IN (20, 21) AND "
                            "PC.COMPET BETWEEN :A AND :C2))"
                          : " AND PC.COMPET = :C AND PC.CODIGOTIPOCALC NOT IN (11, 20, 21, 60, 61) AND "
                            "COALESCE(FP.GERARESOCIAL, 1) <> 2";
}
std::vector<Variant> ValoresApuracao(TDateTime compet, int indApuracao) {
  const TDateTime c = StartOfTheMonth(compet);
  if (indApuracao != 2) return {Data(c)};
  return {Data(c), Data(EncodeDate(YearOf(c), 1, 1)), Data(c)};
}

// The worker's payroll rows of the company (through his contracts' CPF).
const char kDoTrabalhador[] =
    " AND EXISTS (SELECT 1 FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
    "WHERE F.CODIGOEMPRESA = FP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND P.CPFFUNC = :CPF)";

// The newest transaction of the event for the worker and competence (and
// period, for ind > 0) that still counts; 0 when none.
std::int64_t UltimaDoTrabalhador(const char* evento, int empresa, std::string_view cpf, TDateTime compet, int ind) {
  const std::string tabela = PegarTabelaeSocialDados(evento);
  std::string sql = "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN " + tabela +
                    " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                    "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND D.CPFFUNC = :CPF "
                    "AND D.COMPET = :C AND T.STATUS NOT IN " +
                    Descartados();
  if (ind > 0) sql += " AND COALESCE(D.INDAPURACAO, 1) = " + std::to_string(ind);
  auto ds = ExecutarSQL(sql, VarArrayOf({empresa, evento, Digitos(cpf), Data(StartOfTheMonth(compet))}));
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsLargeInt();
}

std::int64_t UltimaDoContrato(const char* evento, int empresa, int contrato, const std::string& extra,
                              const Variant& valorExtra) {
  const std::string tabela = PegarTabelaeSocialDados(evento);
  auto ds = ExecutarSQL("SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN " + tabela +
                            " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                            "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND "
                            "D.CODIGOFUNCCONTR = :CONTRATO AND T.STATUS NOT IN " +
                            Descartados() + extra,
                        VarArrayOf({empresa, evento, contrato, valorExtra}));
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsLargeInt();
}

// A transaction of the company's event with its data rows.
TnTransacaoeSocial Transacao(int empresa, const char* evento, TDateTime data, Op operacao,
                             std::vector<TnCampoeSocial> dados, int estab) {
  TnTransacaoeSocial t;
  t.Empresa = empresa;
  t.Evento = evento;
  t.Data = data;
  t.Operacao = operacao;
  t.CodigoEstab = estab;
  t.Dados = std::move(dados);
  return t;
}

// What a new recording of a worker's event meets in the newest transaction
// of the same key that still counts. Never sent: the new one takes its
// place (the old one marked replaced once the new one is recorded; nothing
// recorded when their content is the same) and rectifies what it
// rectified. Sent and waiting for its return, or of an unknown outcome:
// the new one is refused, naming it. Processed: the new one rectifies it
// (nothing recorded when its content is the same); without a receipt (one
// imported from a file that carried none) it cannot be rectified and a new
// original of its key would be refused as a duplicate: nothing recorded,
// and when the new one may differ (another content, or no stored XML to
// compare with) the key is told. Refused by eSocial: the
// new one takes its place in the chain, the refused one stays as it is.
struct TSucessao {
  std::int64_t Substituir = 0, Retificar = 0, SeIgualA = 0, SemRecibo = 0;
  std::string Recusa;
};

TSucessao Sucessao(int empresa, std::int64_t ultima, const std::string& descricao) {
  TSucessao r;
  if (ultima == 0) return r;
  auto ds = ExecutarSQL(
      "SELECT STATUS, CODIGOESOCIALTRANSACAORETIF, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(ultima)}));
  if (ds->IsEmpty()) return r;
  using S = TneSocialStatusTransacao;
  const auto status = static_cast<S>(ds->Fields(0)->AsInteger());
  const std::int64_t retificada = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsLargeInt();
  switch (status) {
    case S::nstProcessado:
    case S::nstProcessadoAdvertencia:
      if (!ds->Fields(2)->IsNull() && !Trim(ds->Fields(2)->AsString()).empty())
        r.Retificar = r.SeIgualA = ultima;
      else
        r.SemRecibo = ultima;
      break;
    case S::nstEmLote:
    case S::nstAgendadaFalhaComunicacao:
    case S::nstErroDesconhecidoServidor:
      r.Recusa =
          descricao + " não foi gravado: a transação " + std::to_string(ultima) +
          " do mesmo evento foi enviada ao eSocial e aguarda o retorno. Processe o retorno (ou exclua a "
          "transação) antes de gerar o evento novamente.";
      break;
    case S::nstRejeitada:
    case S::nstRejeitadaDuplicidade:
    case S::nstRejeitadaIntervencao:
      r.Retificar = retificada;
      break;
    default:
      r.Substituir = r.SeIgualA = ultima;
      r.Retificar = retificada;
      break;
  }
  return r;
}

// Records a worker's event after the transaction of the same key that
// still counts (`ultima`, 0: none), as Sucessao says; returns its code, 0
// when the one in place already says the same (or, with `recusa` set, when
// it was refused; with `semRecibo` set, when the one in place was processed
// without a receipt and the new one may differ from it).
std::int64_t GravarSucessor(int empresa, const char* evento, TDateTime data, Op operacao,
                            std::vector<TnCampoeSocial> dados, int estab, std::int64_t ultima,
                            const std::string& descricao, std::string& recusa, std::string& semRecibo,
                            std::int64_t* substituida = nullptr) {
  const TSucessao s = Sucessao(empresa, ultima, descricao);
  if (!s.Recusa.empty()) {
    recusa = s.Recusa;
    return 0;
  }
  TnTransacaoeSocial t = Transacao(empresa, evento, data, operacao, std::move(dados), estab);
  if (s.SemRecibo != 0) {
    t.SeIgualA = s.SemRecibo;
    if (!TransacaoeSocialSemMudanca(t))
      semRecibo = descricao + " (transação " + std::to_string(s.SemRecibo) + ")";
    return 0;
  }
  if (s.Retificar != 0) t.Operacao = Op::ntoRetificacao;
  t.TransacaoRetificada = s.Retificar;
  t.SeIgualA = s.SeIgualA;
  const std::int64_t codigo = GravarTransacaoeSocial(t);
  if (codigo != 0 && s.Substituir != 0) {
    TnLoteGravacaoeSocial::Executar(
        "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        {static_cast<int>(TneSocialStatusTransacao::nstSubstituida), empresa,
         static_cast<long long>(s.Substituir)});
    if (substituida != nullptr) *substituida = s.Substituir;
  }
  return codigo;
}

std::int64_t Gravar(int empresa, const char* evento, TDateTime data, Op operacao, std::vector<TnCampoeSocial> dados,
                    int estab = 0) {
  TnTransacaoeSocial t = Transacao(empresa, evento, data, operacao, std::move(dados), estab);
  return GravarTransacaoeSocial(t);
}

// "S-1210 do CPF 25364098133 de 08/2025 (transação 41, substituída pela 57)".
std::string DescricaoSubstituida(const char* evento, const std::string& cpf, const std::string& periodo,
                                 std::int64_t antiga, std::int64_t nova) {
  return std::string(evento) + " do CPF " + Digitos(cpf) + " de " + periodo + " (transação " +
         std::to_string(antiga) + ", substituída pela " + std::to_string(nova) + ")";
}

// "S-1210 do CPF 25364098133 de 11/2025 (transação 41, recusada pelo eSocial,
// gravada de novo pela 57)".
std::string DescricaoRecusadaRegravada(const char* evento, const std::string& cpf, const std::string& periodo,
                                       std::int64_t antiga, std::int64_t nova) {
  return std::string(evento) + " do CPF " + Digitos(cpf) + " de " + periodo + " (transação " +
         std::to_string(antiga) + ", recusada pelo eSocial, gravada de novo pela " + std::to_string(nova) +
         ")";
}

// A contract's event generated again over the one of its key that still
// counts (`ultima`): never sent, the new one takes its place when it says
// something else (the old one marked replaced, its code in `substituida`;
// a rectification stays one of what it rectified) and nothing is recorded
// when it says the same; sent, processed or refused, it stays as it is.
std::int64_t GravarNoLugarDoPendente(int empresa, const char* evento, TDateTime data,
                                     std::vector<TnCampoeSocial> dados, std::int64_t ultima,
                                     std::int64_t& substituida) {
  substituida = 0;
  if (ultima == 0) return Gravar(empresa, evento, data, Op::ntoInclusao, std::move(dados));
  const TSucessao s = Sucessao(empresa, ultima, evento);
  if (s.Substituir == 0) return 0;
  TnTransacaoeSocial t = Transacao(empresa, evento, data, Op::ntoInclusao, std::move(dados), 0);
  if (s.Retificar != 0) t.Operacao = Op::ntoRetificacao;
  t.TransacaoRetificada = s.Retificar;
  t.SeIgualA = s.SeIgualA;
  const std::int64_t codigo = GravarTransacaoeSocial(t);
  if (codigo == 0) return 0;
  TnLoteGravacaoeSocial::Executar(
      "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      {static_cast<int>(TneSocialStatusTransacao::nstSubstituida), empresa, static_cast<long long>(s.Substituir)});
  substituida = s.Substituir;
  return codigo;
}

// Never sent to eSocial (a refused one included): still the system's to
// replace or withdraw.
bool NuncaEnviada(TneSocialStatusTransacao s) {
  using S = TneSocialStatusTransacao;
  return s == S::nstAgendada || s == S::nstSobDemanda || s == S::nstPendenteCadastros || s == S::nstRejeitada;
}
TneSocialStatusTransacao StatusDaTransacao(int empresa, std::int64_t transacao) {
  auto ds = ExecutarSQL(
      "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(transacao)}));
  return ds->IsEmpty() ? TneSocialStatusTransacao::nstExcluida
                       : static_cast<TneSocialStatusTransacao>(ds->Fields(0)->AsInteger());
}
bool Processado(TneSocialStatusTransacao s) {
  for (TneSocialStatusTransacao p : StatusProcessados())
    if (s == p) return true;
  return false;
}
// An exclusion (S-3000) that still counts names the transaction.
bool ExclusaoContada(int empresa, std::int64_t transacao) {
  if (transacao == 0) return false;
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS3000 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA "
      "AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = "
      "'S-3000' "
      "AND D.CODIGOESOCIALTRANSACAOEXC = :C AND T.STATUS NOT IN " +
          Descartados(),
      VarArrayOf({empresa, static_cast<long long>(transacao)}));
  return ds->Fields(0)->AsInteger() > 0;
}
// The CPFs (digits) of the company's workers with something paid between
// the dates: a payroll row, a vacation receipt, a termination or an
// instalment of a calculation paid on its own date.
std::set<std::string> CPFsPagosNoMes(int empresa, TDateTime inicio, TDateTime fim) {
  auto ds = ExecutarSQL(
      "SELECT DISTINCT P.CPFFUNC FROM (SELECT FP.CODIGOFUNCCONTR FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO "
      "PC ON "
      "PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE "
      "FP.CODIGOEMPRESA = "
      ":E AND COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) BETWEEN :DI AND :DF UNION ALL SELECT R.CODIGOFUNCCONTR "
      "FROM "
      "RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :E2 AND R.DATAPGTO BETWEEN :DI2 AND :DF2 UNION ALL SELECT "
      "R.CODIGOFUNCCONTR FROM RESCISAO R WHERE R.CODIGOEMPRESA = :E3 AND R.DATAPGTORESC BETWEEN :DI3 AND "
      ":DF3 "
      "UNION ALL SELECT G.CODIGOFUNCCONTR FROM FUNCPERCALCULOPGTO G WHERE G.CODIGOEMPRESA = :E4 AND "
      "G.DATAPGTO "
      "BETWEEN :DI4 AND :DF4) X JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = :E5 AND F.CODIGOFUNCCONTR = "
      "X.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA",
      VarArrayOf({empresa, Data(inicio), Data(fim), empresa, Data(inicio), Data(fim), empresa, Data(inicio),
                  Data(fim), empresa, Data(inicio), Data(fim), empresa}));
  std::set<std::string> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!ds->Fields(0)->IsNull()) r.insert(Digitos(ds->Fields(0)->AsString()));
  return r;
}
// The transaction was refused by eSocial (and is still the system's to send again).
bool Recusada(int empresa, std::int64_t transacao) {
  return transacao != 0 && StatusDaTransacao(empresa, transacao) == TneSocialStatusTransacao::nstRejeitada;
}

// The contracts of the own social security regime (S-1202): the regime
// registered (REGIMEPREV 2), or, not registered, a servant's category.
std::string CondicaoRegimeProprio() {
  return "COALESCE(F.REGIMEPREV, CASE WHEN F.CATEGESOCIAL BETWEEN 301 AND 309 THEN 2 ELSE 1 END) = 2";
}

// An empty candidate dataset with the columns the steps read.
std::unique_ptr<TnClientDataSet> SemLinhas(int empresa, const char* colunas) {
  return ExecutarSQL(std::string("SELECT ") + colunas + " FROM EMPRESA WHERE CODIGOEMPRESA = :E AND 1 = 0",
                     VarArrayOf({empresa}));
}

// The CPFs (digits) whose newest S-1210 of the competence that still
// counts was sent and waits for its return (or of an unknown outcome): a
// generation would only be refused. A processed one is compared with what
// the month pays now (and rectified when they differ), a refused or
// never-sent one recorded again.
std::set<std::string> CPFsComTransacao1210Enviada(int empresa, TDateTime compet) {
  auto ds = ExecutarSQL("SELECT D.CPFFUNC, T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ESOCIALTRANSACAO T JOIN "
                        "ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                        "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.COMPET = "
                        ":C AND T.STATUS NOT IN " +
                            Descartados() + " ORDER BY T.CODIGOESOCIALTRANSACAO",
                        VarArrayOf({empresa, Data(StartOfTheMonth(compet))}));
  using S = TneSocialStatusTransacao;
  std::map<std::string, S> ultimo;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!ds->Fields(0)->IsNull())
      ultimo[Digitos(ds->Fields(0)->AsString())] = static_cast<S>(ds->Fields(2)->AsInteger());
  std::set<std::string> r;
  for (const auto& [cpf, status] : ultimo)
    if (status == S::nstEmLote || status == S::nstAgendadaFalhaComunicacao ||
        status == S::nstErroDesconhecidoServidor)
      r.insert(cpf);
  return r;
}

// Candidate workers of a competence's periods: the rows of the company's
// calculated contracts in the competence, grouped by CPF.
using TLinhas = std::map<std::string, std::vector<TnLinhaFolhaLida>>;

// The engine's version of a FUNCPERCALCULO row: it changes whenever the row
// is written again (a calculation deletes and inserts its rows).
std::string VersaoDaLinha(const std::string& alias = {}) { return VersaoDaLinhaSQL(alias); }

std::unique_ptr<TnClientDataSet> Candidatos(int empresa, int estab, std::string_view contratos,
                                            const std::string& condicao, const std::vector<Variant>& valores,
                                            TLinhas* linhas = nullptr, const std::string& chave = {}) {
  std::string sql =
      "SELECT P.CPFFUNC, L.CODIGOESTAB, FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO, " + VersaoDaLinha("FP") +
      " AS VERSAO FROM FUNCPERCALCULO FP "
      "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "FP.CODIGOPERCALCULO "
      "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
      "LEFT JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = FP.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = "
      "FP.CODIGOFUNCCONTR "
      "AND L.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = "
      "FP.CODIGOEMPRESA "
      "AND L2.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND L2.DATATRANSF <= COALESCE(FP.DATALOCAL, "
      "PC.DATAFINALFOLHA, "
      "PC.COMPET)) "
      "WHERE FP.CODIGOEMPRESA = :E AND COALESCE(FP.GERARESOCIAL, 1) <> 0 AND P.CPFFUNC IS NOT NULL" +
      condicao;
  std::vector<Variant> v = {empresa};
  v.insert(v.end(), valores.begin(), valores.end());
  if (estab != 0) {
    sql += " AND L.CODIGOESTAB = :ESTAB";
    v.push_back(estab);
  }
  sql += FilterInterval("FP.CODIGOFUNCCONTR", contratos);
  sql += " ORDER BY P.CPFFUNC, L.CODIGOESTAB, FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO";
  // One row per worker (the lowest establishment), his rows kept aside.
  auto ds = ExecutarSQL(sql, Variant(v));
  auto r = std::make_unique<TnClientDataSet>();
  r->AddField("CPFFUNC", ftString, 14);
  r->AddField("CODIGOESTAB", ftInteger);
  r->CreateDataSet();
  std::string anterior;
  bool primeiro = true;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string cpf = ds->Fields(0)->AsString();
    if (primeiro || cpf != anterior) {
      r->Append();
      r->Fields(0)->SetAsString(cpf);
      if (ds->Fields(1)->IsNull())
        r->Fields(1)->Clear();
      else
        r->Fields(1)->SetAsInteger(ds->Fields(1)->AsInteger());
      r->Post();
      anterior = cpf;
      primeiro = false;
    }
    if (linhas != nullptr)
      (*linhas)[chave + "|" + Trim(cpf)].push_back(
          {ds->Fields(2)->AsInteger(), ds->Fields(3)->AsInteger(), ds->Fields(4)->AsLargeInt()});
  }
  r->First();
  return r;
}

// The self-employed workers' payments (TERCEIROPGTO) of the condition
// (placeholders after :E, values given) not yet among the rows, appended to
// the candidate dataset (CPFFUNC digits, CODIGOESTAB of the payment). The
// contract filter alone leaves them out; the third-party filter alone
// leaves the employees out (the caller empties the dataset first).
void AcrescentarTerceiros(TnClientDataSet& ds, int empresa, int estab, std::string_view terceiros,
                          const std::string& condicao, const std::vector<Variant>& valores) {
  std::set<std::string> vistos;
  for (ds.First(); !ds.Eof(); ds.Next()) vistos.insert(Digitos(ds.Fields(0)->AsString()));
  std::string sql =
      "SELECT T.CPFTERC, TP.CODIGOESTAB FROM TERCEIROPGTO TP JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC WHERE "
      "TP.CODIGOEMPRESA = :E AND T.CPFTERC IS NOT NULL" +
      condicao;
  std::vector<Variant> v = {empresa};
  v.insert(v.end(), valores.begin(), valores.end());
  if (estab != 0) {
    sql += " AND TP.CODIGOESTAB = :ESTAB";
    v.push_back(estab);
  }
  sql += FilterInterval("TP.CODIGOTERC", terceiros);
  sql += " ORDER BY T.CPFTERC, TP.CODIGOESTAB";
  auto t = ExecutarSQL(sql, Variant(v));
  for (t->First(); !t->Eof(); t->Next()) {
    const std::string cpf = Digitos(t->Fields(0)->AsString());
    if (cpf.empty() || !vistos.insert(cpf).second) continue;
    ds.Append();
    ds.Fields(0)->SetAsString(cpf);
    if (t->Fields(1)->IsNull())
      ds.Fields(1)->Clear();
    else
      ds.Fields(1)->SetAsInteger(t->Fields(1)->AsInteger());
    ds.Post();
  }
  ds.First();
}

// The newest transaction that counts of each worker's key (S-1200 of the
// competence and apuração `ind`; S-1210 of the month, `ind` 0), of the
// establishment (0: any) and of the workers of the contract filter, by CPF
// (digits).
struct TUltimoDaChave {
  TneSocialStatusTransacao Status = TneSocialStatusTransacao::nstAgendada;
  Variant Estab;
  std::int64_t Codigo = 0;
};
std::map<std::string, TUltimoDaChave> UltimosDaChave(int empresa, int estab, const char* evento,
                                                     TDateTime compet, int ind, std::string_view contratos) {
  std::string sql =
      "SELECT D.CPFFUNC, D.CODIGOESTAB, T.STATUS, T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN " +
      PegarTabelaeSocialDados(evento) +
      " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
      "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND D.COMPET = :C "
      "AND T.STATUS NOT IN " +
      Descartados();
  if (ind > 0) sql += " AND COALESCE(D.INDAPURACAO, 1) = " + std::to_string(ind);
  std::vector<Variant> v = {empresa, std::string(evento), Data(StartOfTheMonth(compet))};
  if (estab != 0) {
    sql += " AND D.CODIGOESTAB = :ESTAB";
    v.push_back(estab);
  }
  if (!Trim(contratos).empty())
    sql +=
        " AND D.CPFFUNC IN (SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
        "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = " +
        std::to_string(empresa) + FilterInterval("F.CODIGOFUNCCONTR", contratos) + ")";
  auto t = ExecutarSQL(sql + " ORDER BY T.CODIGOESOCIALTRANSACAO", Variant(v));
  std::map<std::string, TUltimoDaChave> r;
  for (t->First(); !t->Eof(); t->Next())
    if (!t->Fields(0)->IsNull())
      r[Digitos(t->Fields(0)->AsString())] = {
          static_cast<TneSocialStatusTransacao>(t->Fields(2)->AsInteger()), t->Fields(1)->AsVariant(),
          t->Fields(3)->AsLargeInt()};
  return r;
}

// A worker appended to the candidates, with the establishment of his event.
void AcrescentarCandidato(TnClientDataSet& ds, const std::string& cpf, const Variant& estab) {
  ds.Append();
  ds.Fields(0)->SetAsString(cpf);
  if (estab.IsNull() || estab.IsClear() || VarToIntDef(estab, 0) == 0)
    ds.Fields(1)->Clear();
  else
    ds.Fields(1)->SetAsInteger(VarToIntDef(estab, 0));
  ds.Post();
}

std::set<std::string> CpfsDosCandidatos(TnClientDataSet& ds) {
  std::set<std::string> r;
  for (ds.First(); !ds.Eof(); ds.Next()) r.insert(Digitos(ds.Fields(0)->AsString()));
  return r;
}

// The workers whose newest event of the key that counts eSocial refused,
// appended to the candidates when not among them: their payroll rows stay
// marked as generated, and sent again as it stands the event would be
// refused again (after a closing, before what it needs); recorded again it
// takes the refused one's place where it belongs.
void AcrescentarRecusados(TnClientDataSet& ds, int empresa, int estab, const char* evento, TDateTime compet,
                          int ind, std::string_view contratos) {
  const std::set<std::string> vistos = CpfsDosCandidatos(ds);
  for (const auto& [cpf, u] : UltimosDaChave(empresa, estab, evento, compet, ind, contratos))
    if (u.Status == TneSocialStatusTransacao::nstRejeitada && !vistos.count(cpf))
      AcrescentarCandidato(ds, cpf, u.Estab);
  ds.First();
}

// The workers whose remuneration (S-1200) of the competence and apuração
// eSocial processed says something else than the payroll says now, appended
// to the candidates when not among them (recorded, it is rectified, or
// excluded by an S-3000 when the payroll declares nothing of the worker in
// the period any more: a calculation period deleted, its events excluded).
// `todos` false: only those without a payroll row of the apuração (a row
// calculated again is a candidate by its mark); true: each one, compared
// with the payroll (the period of the apuração is gone).
void AcrescentarRemuneracoesMudadas(TnClientDataSet& ds, int empresa, int estab, TDateTime compet, int ind,
                                    std::string_view contratos, bool todos) {
  const std::map<std::string, TUltimoDaChave> ultimos =
      UltimosDaChave(empresa, estab, "S-1200", compet, ind, contratos);
  std::set<std::string> vistos = CpfsDosCandidatos(ds), comLinhas;
  bool processados = false;
  for (const auto& [cpf, u] : ultimos)
    processados = processados || (Processado(u.Status) && !vistos.count(cpf));
  if (!processados) return;
  if (!todos)
    comLinhas = CpfsDosCandidatos(*Candidatos(empresa, 0, contratos,
                                              CondicaoApuracao(ind) + " AND COALESCE(F.REGIMEPREV, 1) <> 2",
                                              ValoresApuracao(StartOfTheMonth(compet), ind)));
  for (const auto& [cpf, u] : ultimos) {
    if (!Processado(u.Status) || vistos.count(cpf) || comLinhas.count(cpf) ||
        ExclusaoContada(empresa, u.Codigo))
      continue;
    if (todos) {
      try {
        if (!ConferirEventoTrabalhador(empresa, "S-1200", cpf, compet, ind).Muda) continue;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
        continue;  // not built now: the period's other events say why
      }
    }
    AcrescentarCandidato(ds, cpf, u.Estab);
  }
  ds.First();
}

// The payment (S-1210) in force of the worker, of any month from the one
// before the period (the year's first for the annual one), that pays a
// payslip of his remuneration of the period (an infoPgto of tpPgto other
// than 2 and 3 whose perRef is the period): "S-1210 de mm/aaaa (transação
// N)", with its month; "" when none. eSocial refuses the exclusion of a
// remuneration whose payslip a payment in force names.
std::pair<std::string, TDateTime> PagamentoQuePagaARemuneracao(int empresa, const std::string& cpf,
                                                               TDateTime compet, int ind) {
  const TDateTime c = StartOfTheMonth(compet);
  const std::string perRef = FormatDateTime(ind == 2 ? "yyyy" : "yyyy-mm", c);
  auto ds = ExecutarSQL(
      "SELECT D.COMPET, MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF AND D.COMPET >= :C AND T.STATUS NOT "
      "IN " +
          Descartados() + " GROUP BY D.COMPET ORDER BY D.COMPET",
      VarArrayOf({empresa, cpf, Data(ind == 2 ? EncodeDate(YearOf(c), 1, 1) : IncMonth(c, -1))}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::int64_t codigo = ds->Fields(1)->AsLargeInt();
    if (ExclusaoContada(empresa, codigo)) continue;
    auto x =
        ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                    VarArrayOf({empresa, static_cast<long long>(codigo)}));
    if (x->IsEmpty() || x->Fields(0)->IsNull()) continue;
    TnXMLDocument doc;
    try {
      doc.LoadFromText(DescompactarXML(x->Fields(0)->AsString()));
    } catch (const std::exception&) {
      continue;
    }
    for (const TnXMLNode& p : doc.DocumentElement().FindElement("ideBenef").ChildNodes("infoPgto")) {
      const std::string tipo = Trim(p.ChildNode("tpPgto").Text());
      if (tipo != "2" && tipo != "3" && Trim(p.ChildNode("perRef").Text()) == perRef) {
        const TDateTime mes = StartOfTheMonth(ds->Fields(0)->AsDateTime());
        return {"S-1210 de " + FormatDateTime("mm/yyyy", mes) + " (transação " + std::to_string(codigo) + ")",
                mes};
      }
    }
  }
  return {};
}

// The processed event `ultima` of a worker (`nome`: "S-1210 do CPF ... de
// mm/aaaa") the payroll declares nothing of any more, excluded (S-3000):
// told in `excluidos`; without a receipt (imported from a file without one)
// it cannot be excluded and goes to `semRecibo`; an exclusion refused (its
// period's closing waits for its return, say) to `recusas`.
void ExcluirProcessado(int empresa, std::int64_t ultima, const std::string& nome,
                       std::vector<std::string>& excluidos, std::vector<std::string>& recusas,
                       std::vector<std::string>& semRecibo) {
  const std::string transacao = " (transação " + std::to_string(ultima);
  auto r = ExecutarSQL(
      "SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(ultima)}));
  if (r->IsEmpty() || r->Fields(0)->IsNull() || Trim(r->Fields(0)->AsString()).empty()) {
    semRecibo.push_back("O evento " + nome + transacao + ")");
    return;
  }
  try {
    const std::int64_t exclusao = TnMoxeSocialGravarEventoS3000::GravarEventoS3000(empresa, ultima);
    excluidos.push_back(nome + transacao + ", processada, excluída pelo S-3000 da transação " +
                        std::to_string(exclusao) + ")");
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    // told, the other workers recorded all the same
    recusas.push_back("O evento " + nome + transacao +
                      ", processada) não foi excluído (S-3000): " + e.what());
  }
}

// Empties a candidate dataset (a third-party filter without contract filter).
void Esvaziar(TnClientDataSet& ds) {
  for (ds.First(); !ds.Eof();) ds.Delete();
}

// The third party's payments (by CPF digits) of a condition get the mark.
void MarcarTerceiro(const char* coluna, int empresa, std::string_view cpf, const std::string& condicao,
                    const std::vector<Variant>& valores, const char* valor) {
  std::vector<Variant> v = {std::string(valor), empresa, Digitos(cpf)};
  v.insert(v.end(), valores.begin(), valores.end());
  ExecutarSQLDireto(std::string("UPDATE TERCEIROPGTO TP SET ") + coluna +
                        " = :V WHERE TP.CODIGOEMPRESA = :E AND EXISTS (SELECT 1 FROM TERCEIRO T WHERE T.CODIGOTERC = "
                        "TP.CODIGOTERC AND REPLACE(REPLACE(REPLACE(T.CPFTERC, '.', ''), '-', ''), ' ', '') = :CPF)" +
                        condicao,
                    Variant(v));
}

// Marks the prepared rows of the worker by key, each only while it has the
// version read; false when none were kept. A row written again since the
// reading (a calculation recorded new results) refuses the event, named by
// `descricao`: the step is undone, nothing marked that was not generated.
bool MarcarPorChave(TLinhas& linhas, const std::string& chave, const char* coluna, int valor, int empresa,
                    const std::string& descricao) {
  auto it = linhas.find(chave);
  if (it == linhas.end()) return false;
  std::string sql =
      std::string("UPDATE FUNCPERCALCULO SET ") + coluna + " = :V WHERE CODIGOEMPRESA = :E AND (";
  std::vector<Variant> v = {valor, empresa};
  const std::string versao = VersaoDaLinha();
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    const TnLinhaFolhaLida& l = it->second[i];
    const std::string n = std::to_string(i);
    sql += std::string(i ? " OR " : "") + "(CODIGOFUNCCONTR = :C" + n + " AND CODIGOPERCALCULO = :P" + n +
           " AND " + versao + " = :R" + n + ")";
    v.insert(v.end(), {l.Contrato, l.Periodo, static_cast<long long>(l.Versao)});
  }
  const std::int64_t marcadas = ExecutarSQLDireto(sql + ")", Variant(v));
  if (marcadas != static_cast<std::int64_t>(it->second.size()))
    throw Exception(
        descricao + " não foi gravado: os resultados do cálculo da empresa " + std::to_string(empresa) +
        " mudaram durante a geração (um cálculo gravou novos resultados depois da leitura). Os eventos "
        "desta etapa foram desfeitos; gere os eventos novamente.");
  linhas.erase(it);
  return true;
}

void MarcarS1200(int empresa, std::string_view cpf, TDateTime compet, int ind, int valor) {
  ExecutarSQLDireto(
      "UPDATE FUNCPERCALCULO FP SET GEROUTRANSACAOESOCIAL1200 = :V WHERE FP.CODIGOEMPRESA = :E AND EXISTS (SELECT 1 "
      "FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "FP.CODIGOPERCALCULO" +
          CondicaoApuracao(ind) + ")" + kDoTrabalhador,
      [&] {
        std::vector<Variant> v = {valor, empresa};
        for (const Variant& x : ValoresApuracao(compet, ind)) v.push_back(x);
        v.push_back(std::string(cpf));
        return Variant(v);
      }());
}

void MarcarS1210(int empresa, std::string_view cpf, TDateTime inicio, TDateTime fim, int valor) {
  ExecutarSQLDireto(
      "UPDATE FUNCPERCALCULO FP SET GEROUTRANSACAOESOCIAL1210 = :V WHERE FP.CODIGOEMPRESA = :E AND EXISTS (SELECT 1 "
      "FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "FP.CODIGOPERCALCULO AND COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) BETWEEN :DI AND :DF)" +
          std::string(kDoTrabalhador),
      VarArrayOf({valor, empresa, Data(inicio), Data(fim), std::string(cpf)}));
}

// The contracts of the company whose worker has one of the CPFs. A few
// CPFs are looked up one by one (by the CPF index); many at once by
// reading the company's contracts once, compared as the database's "="
// compares them (Firebird ignores trailing blanks).
std::vector<int> ContratosDosCpfs(int empresa, const std::set<std::string>& cpfs) {
  const std::string sql =
      "SELECT F.CODIGOFUNCCONTR, P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
      "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = :E";
  std::set<int> r;
  if (cpfs.size() <= 8) {
    for (const std::string& cpf : cpfs) {
      auto ds = ExecutarSQL(sql + " AND P.CPFFUNC = :CPF", VarArrayOf({empresa, cpf}));
      for (ds->First(); !ds->Eof(); ds->Next()) r.insert(ds->Fields(0)->AsInteger());
    }
    return {r.begin(), r.end()};
  }
  TnDMConexao* con = nDMConexao();
  const bool semBrancos = con == nullptr || con->PegarTipoCon() == TTipoCon::FireBird;
  auto normal = [semBrancos](std::string s) {
    if (semBrancos)
      while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  std::set<std::string> procurados;
  for (const std::string& cpf : cpfs) procurados.insert(normal(cpf));
  auto ds = ExecutarSQL(sql + " AND P.CPFFUNC IS NOT NULL", Variant(empresa));
  for (ds->First(); !ds->Eof(); ds->Next())
    if (procurados.count(normal(ds->Fields(1)->AsString()))) r.insert(ds->Fields(0)->AsInteger());
  return {r.begin(), r.end()};
}

// The intermittent receipts of the workers in the competence (of one call,
// or all for call 0) become unsent for the event's column, and so do their
// payroll rows: `folha` is the payroll rows' statement by contract, whose
// values after the company and contract are `valoresFolha`. Each statement
// prepared once and run by key, not once per worker over the company's rows.
template <class R>
void DesmarcarRecibos(const char* coluna, const R& recibos, TDateTime compet, const std::string& folha,
                      const std::vector<Variant>& valoresFolha) {
  std::map<int, std::map<int, std::set<std::string>>> porEmpresa;  // empresa -> convocacao -> CPFs
  for (const auto& [empresa, convocacao, cpf] : recibos) porEmpresa[empresa][convocacao].insert(cpf);
  const Variant mes = Data(StartOfTheMonth(compet));
  const std::string sql = std::string("UPDATE RECIBOINTERMITENTE SET ") + coluna +
                          " = 0 WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPET = :C";
  for (const auto& [empresa, porConvocacao] : porEmpresa) {
    std::set<std::string> todos;
    for (const auto& [convocacao, cpfs] : porConvocacao) todos.insert(cpfs.begin(), cpfs.end());
    const std::vector<int> contratosEmpresa = ContratosDosCpfs(empresa, todos);
    for (const auto& [convocacao, cpfs] : porConvocacao) {
      const std::vector<int> contratos = porConvocacao.size() == 1 ? contratosEmpresa : ContratosDosCpfs(empresa, cpfs);
      std::vector<std::vector<Variant>> linhas;
      for (int contrato : contratos) {
        linhas.push_back({empresa, contrato, mes});
        if (convocacao != 0) linhas.back().push_back(convocacao);
      }
      if (!linhas.empty()) ExecutarSQLLote(convocacao != 0 ? sql + " AND CODIGOCONVOCACAO = :V" : sql, linhas);
    }
    std::vector<std::vector<Variant>> linhas;
    for (int contrato : contratosEmpresa) {
      linhas.push_back({0, empresa, contrato});
      linhas.back().insert(linhas.back().end(), valoresFolha.begin(), valoresFolha.end());
    }
    if (!linhas.empty()) ExecutarSQLLote(folha, linhas);
  }
}

// The payroll rows of a contract in the periods of a condition on PC.
std::string FolhaDoContrato(const char* coluna, const std::string& condicao) {
  return std::string("UPDATE FUNCPERCALCULO FP SET ") + coluna +
         " = :V WHERE FP.CODIGOEMPRESA = :E AND FP.CODIGOFUNCCONTR = :F AND EXISTS (SELECT 1 FROM PERIODOCALCULO "
         "PC WHERE PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO" +
         condicao + ")";
}

int EstabDe(const std::map<std::string, int>& estabs, int empresa, std::string_view cpf) {
  auto it = estabs.find(std::to_string(empresa) + "|" + std::string(cpf));
  return it == estabs.end() ? 0 : it->second;
}

void LembrarEstabs(std::map<std::string, int>& estabs, int empresa, TnClientDataSet& ds) {
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TField* e = ds.FieldByName("CODIGOESTAB");
    estabs[std::to_string(empresa) + "|" + ds.FieldByName("CPFFUNC")->AsString()] = e->IsNull() ? 0 : e->AsInteger();
  }
  ds.First();
}

}  // namespace

// --- S-1200 ---------------------------------------------------------------------

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1200::PrepararIniciaisS1200(int empresa, int estab,
                                                                                      TDateTime compet,
                                                                                      std::string_view contratos,
                                                                                      std::string_view terceiros,
                                                                                      int ind) {
  const TDateTime mes = StartOfTheMonth(compet);
  auto ds = Candidatos(empresa, estab, contratos,
                       CondicaoApuracao(ind) + " AND COALESCE(FP.GEROUTRANSACAOESOCIAL1200, 0) = 0 AND "
                           "COALESCE(F.REGIMEPREV, 1) <> 2",
                       ValoresApuracao(mes, ind), &linhas_, std::to_string(empresa) + "|" + std::to_string(static_cast<int>(mes)) +
                                                  "|" + std::to_string(ind));
  const bool soTerceiros = !Trim(terceiros).empty() && Trim(contratos).empty();
  if (soTerceiros) {
    Esvaziar(*ds);
  } else {
    AcrescentarRecusados(*ds, empresa, estab, "S-1200", mes, ind, contratos);
    AcrescentarRemuneracoesMudadas(*ds, empresa, estab, mes, ind, contratos, false);
  }
  // the self-employed workers' payments of the competence (monthly only)
  if (ind == 1 && (Trim(contratos).empty() || !Trim(terceiros).empty()))
    AcrescentarTerceiros(*ds, empresa, estab, terceiros,
                         " AND TP.COMPET = :C AND COALESCE(TP.GEROUTRANSACAOESOCIAL1200, '0') <> '1'", {Data(mes)});
  LembrarEstabs(estabs_, empresa, *ds);
  return ds;
}

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1200::PrepararVigentesS1200(
    int empresa, int estab, TDateTime compet, std::string_view contratos, int ind) {
  auto ds = Candidatos(empresa, estab, contratos, " AND 1 = 0", {});
  AcrescentarRemuneracoesMudadas(*ds, empresa, estab, StartOfTheMonth(compet), ind, contratos, true);
  LembrarEstabs(estabs_, empresa, *ds);
  return ds;
}

std::int64_t TnMoxeSocialGravarEventoS1200::GravarEventoS1200(int empresa, TDateTime data, std::string_view cpf,
                                                              Op operacao, int ind, bool) {
  const TDateTime compet = StartOfTheMonth(data);
  const std::string c = Trim(cpf);
  if (!gravados_.insert(Chave(empresa, c, compet, ind)).second) return 0;
  std::string recusa, semRecibo;
  const std::string descricao =
      "O evento S-1200 do CPF " + Digitos(c) + " de " + FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet);
  const std::int64_t ultima = UltimaDoTrabalhador("S-1200", empresa, c, compet, ind);
  std::int64_t substituida = 0, codigo = 0;
  try {
    codigo = GravarSucessor(empresa, "S-1200", compet, operacao,
                            {{"COMPET", Data(compet)},
                             {"CPFFUNC", Digitos(c)},
                             {"INDAPURACAO", ind},
                             {"CODIGOESTAB", EstabDe(estabs_, empresa, c)}},
                            0, ultima, descricao, recusa, semRecibo, &substituida);
  } catch (const EnRubricaNaoDeclarada& e) {
    // nothing recorded, the payroll rows candidates for the next generation
    rubricasNaoDeclaradas_.push_back(e.what());
    return 0;
  } catch (const EnS1200SemRemuneracao&) {
    const std::string periodo = FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet);
    // One eSocial processed declares what the payroll no longer holds (its
    // period deleted, its events excluded): excluded (S-3000), its period
    // reopened before and closed again after when a processed closing
    // closed it; once no payment in force names a payslip of it (eSocial
    // refuses the exclusion then).
    if (ultima != 0 && Processado(StatusDaTransacao(empresa, ultima))) {
      if (ExclusaoContada(empresa, ultima)) return 0;
      if (const auto [pagamento, mes] = PagamentoQuePagaARemuneracao(empresa, Digitos(c), compet, ind);
          !pagamento.empty()) {
        recusas_.push_back(
            descricao + " (transação " + std::to_string(ultima) +
            ", processada) não foi excluído (S-3000): o " + pagamento +
            ", em vigor no eSocial, paga um demonstrativo dele, e o eSocial recusa a exclusão de uma "
            "remuneração que um pagamento nomeia. Gere antes o S-1210 de " +
            FormatDateTime("mm/yyyy", mes) +
            " (TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=" + std::to_string(empresa) +
            " pCompet=" + FormatDateTime("mm/yyyy", mes) +
            " pEventoInicialPeriodico=1210), que o acerta, e o S-1200 de " + periodo +
            " de novo (TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=" +
            std::to_string(empresa) + " pCompet=" + FormatDateTime("mm/yyyy", compet) +
            " pEventoInicialPeriodico=" + (ind == 2 ? "12002" : "12001") + ").");
        return 0;
      }
      ExcluirProcessado(empresa, ultima, "S-1200 do CPF " + Digitos(c) + " de " + periodo, excluidos_,
                        recusas_, semRecibo_);
      return 0;
    }
    // A refused event of a worker the payroll declares nothing of any
    // more: withdrawn, so that it is not sent again.
    if (ultima == 0 || !NuncaEnviada(StatusDaTransacao(empresa, ultima))) throw;
    TnLoteGravacaoeSocial::Executar(
        "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        {static_cast<int>(TneSocialStatusTransacao::nstExcluidaNaoProcessada), empresa,
         static_cast<long long>(ultima)});
    retirados_.push_back("S-1200 do CPF " + Digitos(c) + " de " +
                         FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet) + " (transação " +
                         std::to_string(ultima) + ")");
    return 0;
  }
  if (substituida != 0)
    substituidos_.push_back(DescricaoSubstituida("S-1200", c, FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet),
                                                 substituida, codigo));
  if (codigo != 0 && Recusada(empresa, ultima))
    recusadasRegravadas_.push_back(DescricaoRecusadaRegravada(
        "S-1200", c, FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet), ultima, codigo));
  if (!semRecibo.empty()) semRecibo_.push_back(semRecibo);
  if (!recusa.empty()) {
    // the payroll rows stay candidates for the next generation
    recusas_.push_back(recusa);
    return 0;
  }
  if (codigo != 0 && ultima != 0)
    if (std::string aviso = AvisoPagamentosMantidos(empresa, c, compet, ind, codigo); !aviso.empty())
      pagamentosMantidos_.push_back(std::move(aviso));
  // The payments never sent of its payslips go after it (eSocial takes a
  // payment only of a payslip it holds declared).
  if (codigo != 0) {
    auto regravar = [this, empresa, c, compet, ind, codigo] {
      for (std::string& p : RegravarPagamentosRemuneracao(empresa, c, compet, ind, codigo))
        pagamentosRegravados_.push_back(std::move(p));
    };
    if (TnLoteGravacaoeSocial* lote = TnLoteGravacaoeSocial::Atual(); lote != nullptr)
      lote->DepoisDasLinhas(regravar);
    else
      regravar();
  }
  if (!MarcarPorChave(linhas_,
                      std::to_string(empresa) + "|" + std::to_string(static_cast<int>(compet)) + "|" +
                          std::to_string(ind) + "|" + c,
                      "GEROUTRANSACAOESOCIAL1200", 1, empresa, descricao))
    MarcarS1200(empresa, c, compet, ind, 1);
  if (ind == 1) MarcarTerceiro("GEROUTRANSACAOESOCIAL1200", empresa, c, " AND TP.COMPET = :C", {Data(compet)}, "1");
  return codigo;
}

bool TnMoxeSocialGravarEventoS1200::JaExisteTransacao1200(int empresa, std::string_view cpf, TDateTime compet,
                                                          int ind) {
  return PegarTransacao1200(empresa, cpf, compet, ind) != 0;
}

std::int64_t TnMoxeSocialGravarEventoS1200::PegarTransacao1200(int empresa, std::string_view cpf, TDateTime compet,
                                                               int ind) {
  return UltimaDoTrabalhador("S-1200", empresa, cpf, compet, ind);
}

bool TnMoxeSocialGravarEventoS1200::JaExisteTransacaoCompetencia(int empresa, TDateTime compet) {
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1200' AND "
      "D.COMPET = :C AND T.STATUS NOT IN " +
          Descartados(),
      VarArrayOf({empresa, Data(StartOfTheMonth(compet))}));
  return ds->Fields(0)->AsInteger() > 0;
}

void TnMoxeSocialGravarEventoS1200::AtualizarFuncPerCalculoEnviadaEsocial(int empresa, int contrato, int periodo) {
  ExecutarSQLDireto(
      "UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = 0 WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
      "AND CODIGOPERCALCULO = :P",
      VarArrayOf({empresa, contrato, periodo}));
}

void TnMoxeSocialGravarEventoS1200::AtualizarTerceiroPgtoEnviadaEsocial(int empresa, int terceiro, TDateTime compet) {
  ExecutarSQLDireto(
      "UPDATE TERCEIROPGTO SET GEROUTRANSACAOESOCIAL1200 = '0' WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND "
      "COMPET = :C",
      VarArrayOf({empresa, terceiro, Data(StartOfTheMonth(compet))}));
}

void TnMoxeSocialGravarEventoS1200::DesmarcarApuracao(int empresa, std::string_view cpf, TDateTime compet,
                                                      int ind) {
  MarcarS1200(empresa, Trim(cpf), StartOfTheMonth(compet), ind, 0);
}

void TnMoxeSocialGravarEventoS1200::AtualizarReciboIntermitenteEnviadaEsocial(int empresa, int convocacao,
                                                                             TDateTime compet, const std::string& cpf) {
  competRecibos_ = StartOfTheMonth(compet);
  recibos_.push_back({empresa, convocacao, Trim(cpf)});
}

void TnMoxeSocialGravarEventoS1200::Aplicar() {
  DesmarcarRecibos("GEROUTRANSACAOESOCIAL1200", recibos_, competRecibos_,
                   FolhaDoContrato("GEROUTRANSACAOESOCIAL1200", CondicaoApuracao(1)),
                   ValoresApuracao(competRecibos_, 1));
  for (const auto& [empresa, convocacao, cpf] : recibos_) gravados_.erase(Chave(empresa, cpf, competRecibos_, 1));
  recibos_.clear();
}

// --- S-1202 ---------------------------------------------------------------------

TnMoxeSocialGravarEventoS1202::TnMoxeSocialGravarEventoS1202(std::string_view empresa, TDateTime compet, int, bool)
    : empresa_(empresa), compet_(compet) {}

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1202::PrepararIniciaisS1202(int empresa, TDateTime compet,
                                                                                      std::string_view contratos,
                                                                                      int ind) {
  return Candidatos(empresa, 0, contratos,
                    CondicaoApuracao(ind) + " AND " + CondicaoRegimeProprio(),
                    ValoresApuracao(compet, ind));
}

std::int64_t TnMoxeSocialGravarEventoS1202::GravarEventoS1202(int empresa, TDateTime data, std::string_view cpf,
                                                              Op operacao, int ind, bool) {
  const TDateTime compet = StartOfTheMonth(data);
  const std::string c = Trim(cpf);
  if (!gravados_.insert(Chave(empresa, c, compet, ind)).second) return 0;
  if (JaExisteTransacao1202(empresa, c, compet, ind)) return 0;
  return Gravar(empresa, "S-1202", compet, operacao,
                {{"COMPET", Data(compet)}, {"CPFFUNC", Digitos(c)}, {"INDAPURACAO", ind}});
}

bool TnMoxeSocialGravarEventoS1202::JaExisteTransacao1202(int empresa, std::string_view cpf, TDateTime compet,
                                                          int ind) {
  return UltimaDoTrabalhador("S-1202", empresa, cpf, compet, ind) != 0;
}

// --- S-1210 ---------------------------------------------------------------------

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1210::PrepararIniciaisS1210(int empresa, int estab,
                                                                                      TDateTime dataInicial,
                                                                                      TDateTime dataFinal,
                                                                                      std::string_view contratos,
                                                                                      std::string_view terceiros) {
  const TDateTime fim = dataFinal == 0 ? EndOfTheMonth(dataInicial) : dataFinal;
  auto ds = Candidatos(empresa, estab, contratos,
                       " AND COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) BETWEEN :DI AND :DF AND "
                       "COALESCE(FP.GEROUTRANSACAOESOCIAL1210, 0) = 0",
                       {Data(dataInicial), Data(fim)}, &linhas_,
                       std::to_string(empresa) + "|" + std::to_string(static_cast<int>(StartOfTheMonth(dataInicial))));
  // The workers paid in the month only by a vacation receipt, a termination
  // calculated under its own row or an instalment of a calculation paid on
  // another date (no payroll row of the month to mark), but those whose
  // S-1210 of the month waits for its return. One whose S-1210 was never
  // sent, or was processed, is a candidate again: a receipt calculated
  // again since changes what it pays (compared when recorded: replaced, or
  // rectified, when it differs; left when it agrees).
  std::set<std::string> vistos = CPFsComTransacao1210Enviada(empresa, dataInicial);
  for (ds->First(); !ds->Eof(); ds->Next()) vistos.insert(Digitos(ds->Fields(0)->AsString()));
  std::string sql =
      "SELECT P.CPFFUNC, L.CODIGOESTAB FROM (SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATAPGTO FROM RECIBOFERIAS R "
      "WHERE R.CODIGOEMPRESA = :E AND R.DATAPGTO BETWEEN :DI AND :DF UNION ALL SELECT R.CODIGOEMPRESA, "
      "R.CODIGOFUNCCONTR, R.DATAPGTORESC FROM RESCISAO R WHERE R.CODIGOEMPRESA = :E2 AND R.DATAPGTORESC BETWEEN :DI2 "
      "AND :DF2 AND EXISTS (SELECT 1 FROM RESCISAOEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND V.COMPLEMENTAR = R.COMPLEMENTAR) UNION ALL SELECT G.CODIGOEMPRESA, "
      "G.CODIGOFUNCCONTR, G.DATAPGTO FROM FUNCPERCALCULOPGTO G JOIN FUNCPERCALCULO FG ON FG.CODIGOEMPRESA = "
      "G.CODIGOEMPRESA AND FG.CODIGOFUNCCONTR = G.CODIGOFUNCCONTR AND FG.CODIGOPERCALCULO = G.CODIGOPERCALCULO WHERE "
      "G.CODIGOEMPRESA = :E3 AND G.DATAPGTO BETWEEN :DI3 AND :DF3 AND COALESCE(FG.GERARESOCIAL, 1) <> 0) X JOIN FUNCCONTRATO F ON "
      "F.CODIGOEMPRESA = X.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
      "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA LEFT JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
      "L.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND L.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE "
      "L2.CODIGOEMPRESA = X.CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND L2.DATATRANSF <= "
      "X.DATAPGTO) WHERE P.CPFFUNC IS NOT NULL";
  std::vector<Variant> v = {empresa, Data(dataInicial), Data(fim), empresa, Data(dataInicial), Data(fim),
                            empresa, Data(dataInicial), Data(fim)};
  if (estab != 0) {
    sql += " AND L.CODIGOESTAB = :ESTAB";
    v.push_back(estab);
  }
  sql += FilterInterval("X.CODIGOFUNCCONTR", contratos);
  const bool soTerceiros = !Trim(terceiros).empty() && Trim(contratos).empty();
  if (soTerceiros) sql += " AND 1 = 0";
  sql += " ORDER BY P.CPFFUNC, L.CODIGOESTAB";
  auto extra = ExecutarSQL(sql, Variant(v));
  for (extra->First(); !extra->Eof(); extra->Next()) {
    const std::string cpf = extra->Fields(0)->AsString();
    if (!vistos.insert(Digitos(cpf)).second) continue;
    ds->Append();
    ds->Fields(0)->SetAsString(cpf);
    if (extra->Fields(1)->IsNull())
      ds->Fields(1)->Clear();
    else
      ds->Fields(1)->SetAsInteger(extra->Fields(1)->AsInteger());
    ds->Post();
  }
  // The workers whose S-1210 of the month was never sent and who are no
  // candidates above: generated again, it is replaced, or withdrawn when
  // the month pays them nothing any more (a payment date moved).
  {
    std::string sql =
        "SELECT D.CPFFUNC, D.CODIGOESTAB, T.STATUS FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
        "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
        "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.COMPET = :C AND T.STATUS NOT IN " +
        Descartados();
    std::vector<Variant> p = {empresa, Data(StartOfTheMonth(dataInicial))};
    if (estab != 0) {
      sql += " AND D.CODIGOESTAB = :ESTAB";
      p.push_back(estab);
    }
    // the filters name contracts and third parties, the event a CPF
    std::string pessoas;
    if (!Trim(contratos).empty())
      pessoas =
          "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
          "WHERE F.CODIGOEMPRESA = " +
          std::to_string(empresa) + FilterInterval("F.CODIGOFUNCCONTR", contratos);
    if (!Trim(terceiros).empty())
      pessoas += (pessoas.empty() ? "" : " UNION ") +
                 std::string("SELECT T2.CPFTERC FROM TERCEIRO T2 WHERE 1 = 1") +
                 FilterInterval("T2.CODIGOTERC", terceiros);
    if (!pessoas.empty()) sql += " AND D.CPFFUNC IN (" + pessoas + ")";
    auto pendentes = ExecutarSQL(sql + " ORDER BY T.CODIGOESOCIALTRANSACAO", Variant(p));
    using S = TneSocialStatusTransacao;
    std::map<std::string, std::pair<S, Variant>> ultimo;  // CPF -> newest status, establishment
    for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
      if (!pendentes->Fields(0)->IsNull())
        ultimo[Digitos(pendentes->Fields(0)->AsString())] = {
            static_cast<S>(pendentes->Fields(2)->AsInteger()), pendentes->Fields(1)->AsVariant()};
    std::set<std::string> candidatos;
    for (ds->First(); !ds->Eof(); ds->Next()) candidatos.insert(Digitos(ds->Fields(0)->AsString()));
    // One eSocial processed, of a worker the month pays nothing any more (a
    // termination moved to another month, or withdrawn): excluded (S-3000)
    // when recorded. A worker the month still pays something is a candidate
    // by his rows when they changed.
    std::set<std::string> pagos;
    bool pagosLidos = false;
    // A worker added to the candidates, with the establishment of his newest event.
    const auto candidato = [&ds](const std::string& cpf, const Variant& estab) {
      AcrescentarCandidato(*ds, cpf, estab);
    };
    for (const auto& [cpf, v] : ultimo) {
      if (candidatos.count(cpf) || !Processado(v.first)) continue;
      if (!pagosLidos) {
        pagos = CPFsPagosNoMes(empresa, dataInicial, fim);
        pagosLidos = true;
      }
      if (pagos.count(cpf) ||
          ExclusaoContada(empresa, UltimaDoTrabalhador("S-1210", empresa, cpf, dataInicial, 0)))
        continue;
      try {
        if (!ConferirEventoTrabalhador(empresa, "S-1210", cpf, dataInicial, 0).Vazio) continue;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
        continue;  // not built now: the month's other events say why
      }
      candidato(cpf, v.second);
    }
    for (const auto& [cpf, v] : ultimo) {
      if (!NuncaEnviada(v.first) || candidatos.count(cpf)) continue;
      candidato(cpf, v.second);
    }
  }
  if (soTerceiros) Esvaziar(*ds);
  // the self-employed workers paid in the month
  if (Trim(contratos).empty() || !Trim(terceiros).empty()) {
    std::set<std::string> jaTem = CPFsComTransacao1210(empresa, dataInicial);
    std::vector<std::string> antes;
    for (ds->First(); !ds->Eof(); ds->Next()) antes.push_back(Digitos(ds->Fields(0)->AsString()));
    AcrescentarTerceiros(*ds, empresa, estab, terceiros,
                         " AND TP.DATAPGTO BETWEEN :DI AND :DF AND COALESCE(TP.GEROUTRANSACAOESOCIAL1210, '0') <> '1'",
                         {Data(dataInicial), Data(fim)});
    // a third party already with his S-1210 of the month is not a candidate again
    for (ds->First(); !ds->Eof();) {
      const std::string cpf = Digitos(ds->Fields(0)->AsString());
      if (jaTem.count(cpf) && std::find(antes.begin(), antes.end(), cpf) == antes.end())
        ds->Delete();
      else
        ds->Next();
    }
  }
  ds->First();
  LembrarEstabs(estabs_, empresa, *ds);
  return ds;
}

namespace {

// "CPF 25364098133 (contrato 7, NOME) em 08/2025": the worker of an S-1210
// left out.
std::string DescricaoSemPagamento(int empresa, const std::string& cpf, TDateTime compet) {
  auto ds = ExecutarSQL(
      "SELECT F.CODIGOFUNCCONTR, P.NOMEFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON "
      "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = :E AND P.CPFFUNC = :CPF "
      "ORDER BY F.CODIGOFUNCCONTR",
      VarArrayOf({empresa, cpf}));
  std::string contratos, nome;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    contratos += (contratos.empty() ? "" : ", ") + ds->Fields(0)->AsString();
    if (nome.empty() && !ds->Fields(1)->IsNull()) nome = Trim(ds->Fields(1)->AsString());
  }
  std::string r = "CPF " + Digitos(cpf);
  if (!contratos.empty())
    r += " (contrato " + std::to_string(empresa) + "/" + contratos + (nome.empty() ? "" : ", " + nome) + ")";
  return r + " em " + FormatDateTime("mm/yyyy", compet);
}

}  // namespace

std::int64_t TnMoxeSocialGravarEventoS1210::GravarEventoS1210(int empresa, TDateTime compet, std::string_view cpf,
                                                              Op operacao, bool) {
  const TDateTime inicio = StartOfTheMonth(compet);
  const std::string c = Trim(cpf);
  if (!gravados_.insert(Chave(empresa, c, inicio, 0)).second) return 0;
  std::string recusa, semRecibo;
  const std::string descricao =
      "O evento S-1210 do CPF " + Digitos(c) + " de " + FormatDateTime("mm/yyyy", inicio);
  std::int64_t codigo = 0, substituida = 0;
  try {
    const std::int64_t ultima = UltimaDoTrabalhador("S-1210", empresa, c, inicio, 0);
    codigo = GravarSucessor(
        empresa, "S-1210", inicio, operacao,
        {{"COMPET", Data(inicio)}, {"CPFFUNC", Digitos(c)}, {"CODIGOESTAB", EstabDe(estabs_, empresa, c)}}, 0,
        ultima, descricao, recusa, semRecibo, &substituida);
    if (substituida != 0)
      substituidos_.push_back(
          DescricaoSubstituida("S-1210", c, FormatDateTime("mm/yyyy", inicio), substituida, codigo));
    if (codigo != 0 && Recusada(empresa, ultima))
      recusadasRegravadas_.push_back(
          DescricaoRecusadaRegravada("S-1210", c, FormatDateTime("mm/yyyy", inicio), ultima, codigo));
  } catch (const EnS1210SemPagamento&) {
    // Nothing paid in the month: no event (eSocial requires a payment); one
    // never sent that paid something then is withdrawn, and a pending
    // closing of the month made again after it (it declared that payment).
    const std::int64_t ultima = UltimaDoTrabalhador("S-1210", empresa, c, inicio, 0);
    if (ultima != 0 && NuncaEnviada(StatusDaTransacao(empresa, ultima))) {
      TnLoteGravacaoeSocial::Executar(
          "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
          {static_cast<int>(TneSocialStatusTransacao::nstExcluidaNaoProcessada), empresa,
           static_cast<long long>(ultima)});
      retirados_.push_back("S-1210 do CPF " + Digitos(c) + " de " + FormatDateTime("mm/yyyy", inicio) +
                           " (transação " + std::to_string(ultima) + ")");
      const std::int64_t fechamento =
          TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa, inicio, 1);
      if (fechamento != 0 && NuncaEnviada(StatusDaTransacao(empresa, fechamento))) {
        if (TnLoteGravacaoeSocial* lote = TnLoteGravacaoeSocial::Atual(); lote != nullptr)
          lote->RenovarFechamento(empresa, fechamento);
        else
          RenovarFechamentoeSocial(empresa, fechamento);
      }
      return 0;
    }
    // One eSocial processed declares payments the month no longer makes
    // (its termination moved to another month, or withdrawn): excluded
    // (S-3000), its period reopened before and closed again after when a
    // processed closing closed it.
    if (ultima != 0 && Processado(StatusDaTransacao(empresa, ultima))) {
      if (!ExclusaoContada(empresa, ultima))
        ExcluirProcessado(empresa, ultima,
                          "S-1210 do CPF " + Digitos(c) + " de " + FormatDateTime("mm/yyyy", inicio),
                          excluidos_, recusas_, semRecibo_);
      return 0;
    }
    semPagamento_.push_back(DescricaoSemPagamento(empresa, c, inicio));
    return 0;
  }
  if (!semRecibo.empty()) semRecibo_.push_back(semRecibo);
  if (!recusa.empty()) {
    recusas_.push_back(recusa);
    return 0;
  }
  if (!MarcarPorChave(linhas_,
                      std::to_string(empresa) + "|" + std::to_string(static_cast<int>(inicio)) + "|" + c,
                      "GEROUTRANSACAOESOCIAL1210", 1, empresa, descricao))
    MarcarS1210(empresa, c, inicio, EndOfTheMonth(inicio), 1);
  // What it pays is no longer paid by another month's pending payment.
  if (codigo != 0) {
    auto acertar = [this, empresa, c, inicio, codigo] {
      for (std::string& p :
           RegravarPagamentosOutrosMeses(empresa, c, inicio, codigo, &outrosMesesProcessados_))
        outrosMeses_.push_back(std::move(p));
    };
    if (TnLoteGravacaoeSocial* lote = TnLoteGravacaoeSocial::Atual(); lote != nullptr)
      lote->DepoisDasLinhas(acertar);
    else
      acertar();
  }
  MarcarTerceiro("GEROUTRANSACAOESOCIAL1210", empresa, c, " AND TP.DATAPGTO BETWEEN :DI AND :DF",
                 {Data(inicio), Data(EndOfTheMonth(inicio))}, "1");
  return codigo;
}

bool TnMoxeSocialGravarEventoS1210::JaExisteTransacao1210(int empresa, std::string_view cpf, TDateTime compet) {
  return PegarTransacao1210(empresa, cpf, compet) != 0;
}

std::int64_t TnMoxeSocialGravarEventoS1210::PegarTransacao1210(int empresa, std::string_view cpf, TDateTime compet) {
  return UltimaDoTrabalhador("S-1210", empresa, cpf, compet, 0);
}

std::set<std::string> TnMoxeSocialGravarEventoS1210::CPFsComTransacao1210(int empresa, TDateTime compet) {
  auto ds = ExecutarSQL("SELECT DISTINCT D.CPFFUNC FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
                        "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
                        "WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.COMPET = :C AND T.STATUS NOT IN " +
                            Descartados(),
                        VarArrayOf({empresa, Data(StartOfTheMonth(compet))}));
  std::set<std::string> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!ds->Fields(0)->IsNull()) r.insert(Digitos(ds->Fields(0)->AsString()));
  return r;
}

void TnMoxeSocialGravarEventoS1210::AtualizarFuncPerCalculoEnviadaEsocial(int empresa, int contrato, int periodo) {
  ExecutarSQLDireto(
      "UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1210 = 0 WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
      "AND CODIGOPERCALCULO = :P",
      VarArrayOf({empresa, contrato, periodo}));
}

void TnMoxeSocialGravarEventoS1210::AtualizarTerceiroPgtoEnviadaEsocial(int empresa, int terceiro, TDateTime compet) {
  ExecutarSQLDireto(
      "UPDATE TERCEIROPGTO SET GEROUTRANSACAOESOCIAL1210 = '0' WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND "
      "COMPET = :C",
      VarArrayOf({empresa, terceiro, Data(StartOfTheMonth(compet))}));
}

void TnMoxeSocialGravarEventoS1210::DesmarcarPagamentos(int empresa, std::string_view cpf, TDateTime compet) {
  MarcarS1210(empresa, Trim(cpf), StartOfTheMonth(compet), DateOf(EndOfTheMonth(compet)), 0);
}

void TnMoxeSocialGravarEventoS1210::AtualizarReciboIntermitenteEnviadaEsocial(int empresa, int convocacao,
                                                                             TDateTime compet, const std::string& cpf) {
  competRecibos_ = StartOfTheMonth(compet);
  recibos_.push_back({empresa, convocacao, Trim(cpf)});
}

void TnMoxeSocialGravarEventoS1210::Aplicar() {
  DesmarcarRecibos("GEROUTRANSACAOESOCIAL1210", recibos_, competRecibos_,
                   FolhaDoContrato("GEROUTRANSACAOESOCIAL1210",
                                   " AND COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) BETWEEN :DI AND :DF"),
                   {Data(competRecibos_), Data(EndOfTheMonth(competRecibos_))});
  for (const auto& [empresa, convocacao, cpf] : recibos_) gravados_.erase(Chave(empresa, cpf, competRecibos_, 0));
  recibos_.clear();
}

// --- company-wide periodic events ---------------------------------------------------

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1250::PrepararIniciaisS1250(int empresa, TDateTime) {
  return SemLinhas(empresa, "CODIGOEMPRESA, 0 AS CODIGOESTAB");
}
std::int64_t TnMoxeSocialGravarEventoS1250::GravarEventoS1250(int empresa, TDateTime data, int estab, Op operacao) {
  const TDateTime c = StartOfTheMonth(data);
  return Gravar(empresa, "S-1250", c, operacao, {{"COMPET", Data(c)}, {"CODIGOESTAB", estab}}, estab);
}

// One row per rural establishment with sales in the competence (one event each).
std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1260::PrepararIniciaisS1260(int empresa, TDateTime compet) {
  return ExecutarSQL("SELECT DISTINCT CODIGOEMPRESA, CODIGOESTAB FROM ESOCIALCOMERCPROD WHERE CODIGOEMPRESA = :E AND "
                     "COMPET = :C ORDER BY CODIGOESTAB",
                     VarArrayOf({empresa, Data(StartOfTheMonth(compet))}));
}
// The layout takes one rural establishment per event: each call records the
// first establishment with sales in the competence that has no S-1260 still
// counting (nor one recorded earlier in the same batch, whose rows are not
// written yet); with all of them recorded, the first one again.
std::int64_t TnMoxeSocialGravarEventoS1260::GravarEventoS1260(int empresa, TDateTime data, Op operacao) {
  const TDateTime c = StartOfTheMonth(data);
  thread_local struct {
    std::uint64_t lote = 0;
    std::vector<std::string> tomados;
  } noLote;
  TnLoteGravacaoeSocial* lote = TnLoteGravacaoeSocial::Atual();
  if (lote == nullptr || noLote.lote != lote->Id()) {
    noLote.lote = lote == nullptr ? 0 : lote->Id();
    noLote.tomados.clear();
  }
  auto ds = ExecutarSQL(
      "SELECT DISTINCT P.CODIGOESTAB, CASE WHEN EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1260 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.CODIGOEMPRESA = P.CODIGOEMPRESA AND T.EVENTO = 'S-1260' AND D.COMPET = P.COMPET AND D.CODIGOESTAB = "
      "P.CODIGOESTAB AND T.STATUS NOT IN " +
          Descartados() +
          ") THEN 1 ELSE 0 END AS GRAVADO FROM ESOCIALCOMERCPROD P WHERE P.CODIGOEMPRESA = :E AND P.COMPET = :C "
          "ORDER BY 1",
      VarArrayOf({empresa, Data(c)}));
  int estab = 0, primeiro = 0;
  for (ds->First(); !ds->Eof() && estab == 0; ds->Next()) {
    const int e = ds->Fields(0)->AsInteger();
    if (primeiro == 0) primeiro = e;
    const std::string chave = std::to_string(empresa) + "|" + std::to_string(static_cast<int>(c)) + "|" + std::to_string(e);
    bool tomado = ds->Fields(1)->AsInteger() != 0;
    for (const auto& t : noLote.tomados) tomado = tomado || t == chave;
    if (!tomado) {
      estab = e;
      if (lote != nullptr) noLote.tomados.push_back(chave);
    }
  }
  if (estab == 0) estab = primeiro;
  return Gravar(empresa, "S-1260", c, operacao, {{"COMPET", Data(c)}, {"CODIGOESTAB", estab}}, estab);
}

// One row (the company) when casual workers were hired in the competence:
// the event carries every establishment.
std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1270::PrepararIniciaisS1270(int empresa, TDateTime compet) {
  return ExecutarSQL("SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALCONTRATAVNP WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                     VarArrayOf({empresa, Data(StartOfTheMonth(compet))}));
}
std::int64_t TnMoxeSocialGravarEventoS1270::GravarEventoS1270(int empresa, TDateTime data, Op operacao) {
  const TDateTime c = StartOfTheMonth(data);
  return Gravar(empresa, "S-1270", c, operacao, {{"COMPET", Data(c)}});
}

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS1300::PrepararIniciaisS1300(int empresa, TDateTime) {
  return SemLinhas(empresa, "CODIGOEMPRESA");
}
std::int64_t TnMoxeSocialGravarEventoS1300::GravarEventoS1300(int empresa, TDateTime data, Op operacao) {
  const TDateTime c = StartOfTheMonth(data);
  return Gravar(empresa, "S-1300", c, operacao, {{"COMPET", Data(c)}});
}

bool TnMoxeSocialGravarEventoS1280::ValidarGeracaoS1280(int empresa, TDateTime data) {
  return eSocialMox().PegarCFGEmpresa(empresa, data).DesoneraFolha == 1;
}
std::int64_t TnMoxeSocialGravarEventoS1280::GravarEventoS1280(int empresa, TDateTime data, Op operacao, int ind) {
  const TDateTime c = StartOfTheMonth(data);
  return Gravar(empresa, "S-1280", c, operacao, {{"COMPET", Data(c)}, {"INDAPURACAO", ind}});
}

// The newest S-1299 of the competence and apuração was not processed and its
// return holds occurrence 691 or 162: the closing cannot go through, the
// S-1295 asks for the totals in contingency.
bool TnMoxeSocialGravarEventoS1295::PodeGravarEventoS1295(int empresa, TDateTime data, int ind) {
  auto ds = ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1299 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
      "WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1299' AND D.COMPET = :C AND COALESCE(D.INDAPURACAO, 1) = :I "
      "AND T.STATUS NOT IN " +
          Descartados() + " ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
      VarArrayOf({empresa, Data(StartOfTheMonth(data)), ind}));
  if (ds->IsEmpty()) return false;
  const auto status = static_cast<TneSocialStatusTransacao>(ds->Fields(1)->AsInteger());
  for (TneSocialStatusTransacao p : StatusProcessados())
    if (status == p) return false;
  return ExecutarSQL(
             "SELECT COUNT(*) FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T "
             "AND CODIGO IN (691, 162)",
             VarArrayOf({empresa, static_cast<long long>(ds->Fields(0)->AsLargeInt())}))
             ->Fields(0)
             ->AsInteger() > 0;
}
std::int64_t TnMoxeSocialGravarEventoS1295::GravarEventoS1295(int empresa, TDateTime data, Op operacao, int ind) {
  const TDateTime c = StartOfTheMonth(data);
  return Gravar(empresa, "S-1295", c, operacao, {{"COMPET", Data(c)}, {"INDAPURACAO", ind}});
}

std::int64_t TnMoxeSocialGravarEventoS1298::PegarReaberturaVigente(int empresa, TDateTime compet, int ind) {
  using S = TneSocialStatusTransacao;
  std::vector<S> foraDeVigor = StatusDescartados();
  for (S s : {S::nstRejeitada, S::nstRejeitadaDuplicidade, S::nstRejeitadaIntervencao})
    foraDeVigor.push_back(s);
  const std::string fora = TneSocialStatusTransacaoEnum::ValorParaSQL(foraDeVigor);
  auto ds = ExecutarSQL(
      "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1298 D ON "
      "D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E "
      "AND "
      "T.EVENTO = 'S-1298' AND D.COMPET = :C AND COALESCE(D.INDAPURACAO, 1) = :I AND T.STATUS NOT IN " +
          fora +
          " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T2 JOIN ESOCIALDADOSS1299 D2 ON D2.CODIGOEMPRESA "
          "= "
          "T2.CODIGOEMPRESA AND D2.CODIGOESOCIALTRANSACAO = T2.CODIGOESOCIALTRANSACAO WHERE T2.CODIGOEMPRESA "
          "= "
          "T.CODIGOEMPRESA AND T2.EVENTO = 'S-1299' AND D2.COMPET = D.COMPET AND COALESCE(D2.INDAPURACAO, 1) "
          "= "
          "COALESCE(D.INDAPURACAO, 1) AND T2.CODIGOESOCIALTRANSACAO > T.CODIGOESOCIALTRANSACAO AND T2.STATUS "
          "NOT "
          "IN " +
          fora + ")",
      VarArrayOf({empresa, Data(StartOfTheMonth(compet)), ind}));
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsLargeInt();
}

std::int64_t TnMoxeSocialGravarEventoS1298::GravarEventoS1298(int empresa, TDateTime data, Op operacao, int ind) {
  const TDateTime c = StartOfTheMonth(data);
  if (const std::int64_t vigente = PegarReaberturaVigente(empresa, c, ind); vigente != 0)
    throw Exception("A competência " + FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", c) + " da empresa " +
                    std::to_string(empresa) + " já está reaberta pelo evento S-1298 (transação " +
                    std::to_string(vigente) +
                    "), sem fechamento (S-1299) depois dele: o eSocial recusa uma segunda reabertura.");
  return Gravar(empresa, "S-1298", c, operacao, {{"COMPET", Data(c)}, {"INDAPURACAO", ind}});
}
void TnMoxeSocialGravarEventoS1298::AtualizaPodeCalcularPeriodoCalculo() {}

std::vector<TEventoFechamento> TnMoxeSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
    int empresa, TDateTime competInicial, TDateTime competFinal, int ind, std::string_view) {
  // Kept for a run inside a TLeiturasMemorizadas scope (a screen stepping through contracts).
  const auto linhas = LinhasMemorizadas(
      "SELECT T.CODIGOESOCIALTRANSACAO, D.COMPET, COALESCE(D.INDAPURACAO, 1) AS INDAPURACAO FROM ESOCIALTRANSACAO T "
      "JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
      "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1299' AND D.COMPET BETWEEN :CI AND :CF "
      "AND COALESCE(D.INDAPURACAO, 1) = :I AND T.STATUS NOT IN " +
          Descartados() + " ORDER BY D.COMPET, T.CODIGOESOCIALTRANSACAO",
      VarArrayOf({empresa, Data(StartOfTheMonth(competInicial)), Data(StartOfTheMonth(competFinal)), ind}));
  std::vector<TEventoFechamento> r;
  // The key is NOT NULL, the competence within the range, the period kind COALESCEd.
  for (const auto& l : linhas) r.push_back({l[0].AsInt64(), l[1].AsDateTime(), l[2].AsInteger()});
  return r;
}

bool TnMoxeSocialGravarEventoS1299::ValidarGeracaoEventoS1299Matriz(int empresa) {
  const std::string m = Trim(eSocialMox().PegarCFGEmpresa(empresa, false).Matriz);
  return m.empty() || m == "1";
}

std::int64_t TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(int empresa, TDateTime compet, int ind) {
  // A refused closing never took effect: it does not stand in the way of the next one.
  using S = TneSocialStatusTransacao;
  std::vector<S> foraDeVigor = StatusDescartados();
  for (S s : {S::nstRejeitada, S::nstRejeitadaDuplicidade, S::nstRejeitadaIntervencao}) foraDeVigor.push_back(s);
  auto ds = ExecutarSQL(
      "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND "
      "T.EVENTO = 'S-1299' AND D.COMPET = :C AND COALESCE(D.INDAPURACAO, 1) = :I AND T.STATUS NOT IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(foraDeVigor) +
          " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T2 JOIN ESOCIALDADOSS1298 D2 ON D2.CODIGOEMPRESA = "
          "T2.CODIGOEMPRESA AND D2.CODIGOESOCIALTRANSACAO = T2.CODIGOESOCIALTRANSACAO WHERE T2.CODIGOEMPRESA = "
          "T.CODIGOEMPRESA AND T2.EVENTO = 'S-1298' AND D2.COMPET = D.COMPET AND COALESCE(D2.INDAPURACAO, 1) = "
          "COALESCE(D.INDAPURACAO, 1) AND T2.CODIGOESOCIALTRANSACAO > T.CODIGOESOCIALTRANSACAO AND T2.STATUS NOT "
          "IN " +
          Descartados() + ")",
      VarArrayOf({empresa, Data(StartOfTheMonth(compet)), ind}));
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsLargeInt();
}

bool TnMoxeSocialGravarEventoS1299::TemEventoPeriodicoCompetencia(int empresa, TDateTime compet, int ind,
                                                                  const std::set<std::int64_t>& fora) {
  std::string semOsDeFora;
  for (std::int64_t c : fora) semOsDeFora += (semOsDeFora.empty() ? "" : ", ") + std::to_string(c);
  if (!semOsDeFora.empty()) semOsDeFora = " AND T.CODIGOESOCIALTRANSACAO NOT IN (" + semOsDeFora + ")";
  // an event of the annual apuração: its data row says so
  std::string anual;
  for (const char* ev : {"S-1200", "S-1202", "S-1280"})
    anual +=
        std::string(anual.empty() ? "" : " OR ") + "EXISTS (SELECT 1 FROM " + PegarTabelaeSocialDados(ev) +
        " D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
        "AND COALESCE(D.INDAPURACAO, 1) = 2)";
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :E AND T.EVENTO IN ('S-1200', "
      "'S-1202', "
      "'S-1207', 'S-1210', 'S-1250', 'S-1260', 'S-1270', 'S-1280', 'S-1300') AND T.DATA BETWEEN :DI AND :DF "
      "AND "
      "T.STATUS NOT IN " +
          Descartados() + CondicaoNaoExcluidaeSocial("T") + semOsDeFora +
          (ind == 2 ? " AND (" : " AND NOT (") + anual + ")",
      VarArrayOf({empresa, Data(StartOfTheMonth(compet)), Data(EndOfTheMonth(compet))}));
  return ds->Fields(0)->AsInteger() > 0;
}

std::string TnMoxeSocialGravarEventoS1299::ContratosEmVigorSemMovimento(int empresa, TDateTime compet,
                                                                        const std::set<std::int64_t>& fora,
                                                                        const std::set<int>& contratosFora) {
  const TDateTime inicio = StartOfTheMonth(compet), fim = DateOf(EndOfTheMonth(inicio));
  if (TemEventoPeriodicoCompetencia(empresa, inicio, 1, fora)) return {};
  const Variant di = Variant::FromDate(inicio), df = Variant::FromDate(fim);
  // a termination of the month is movement too (its pay is a remuneration)
  auto desligamentos = ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO IN ('S-2299', 'S-2399') AND "
      "DATA BETWEEN :DI AND :DF AND STATUS NOT IN " +
          Descartados(),
      VarArrayOf({empresa, di, df}));
  if (desligamentos->Fields(0)->AsInteger() > 0) return {};
  auto contratos = ExecutarSQL(
      "SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND DATAADM <= :DF AND (DATADEM IS "
      "NULL OR DATADEM >= :DI) ORDER BY CODIGOFUNCCONTR",
      VarArrayOf({empresa, df, di}));
  if (contratos->IsEmpty()) return {};
  const std::string e = std::to_string(empresa), mes = FormatDateTime("mm/yyyy", inicio);
  std::string lista;
  int n = 0;
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    if (!contratosFora.count(contratos->Fields(0)->AsInteger()) && ++n <= 20)
      lista += (lista.empty() ? "" : ", ") + e + "/" + contratos->Fields(0)->AsString();
  if (n == 0) return {};
  if (n > 20) lista += " e mais " + std::to_string(n - 20);
  const int periodo = TnMoxeSocialControleEventosGeral::PegarPeriodoCalculoCompet(empresa, inicio, 1);
  const std::string calcular =
      periodo != 0 ? "calcule o período " + std::to_string(periodo) + " (folha mensal de " + mes +
                         ", TnmoxDPCalculo --selecao CodigoEmpresa=" + e +
                         " --selecao CodigoPerCalculo=" + std::to_string(periodo) + ")"
                   : "crie o período de cálculo mensal da competência (TnMoxDPCriarPeriodoCalculoAutomatico "
                     "pCodigoTipoCalc=1 pCompetencia=" +
                         mes + " pEmpresas=" + e + "), calcule a folha mensal dele";
  return "A competência não tem remuneração (S-1200) nem pagamento (S-1210), e " + std::to_string(n) +
         " contrato(s) da empresa estão em vigor nela (empresa/contrato: " + lista +
         "): fechada assim, ela seria declarada sem movimento, que é a de nenhum contrato em vigor e nada a "
         "pagar. Antes do fechamento, " +
         calcular + " e gere a remuneração (S-1200) dela.";
}

std::string TnMoxeSocialGravarEventoS1299::RecusaSemMovimento(int empresa, TDateTime compet,
                                                             const std::set<int>& contratosFora) {
  const std::string motivo = ContratosEmVigorSemMovimento(empresa, compet, {}, contratosFora);
  if (motivo.empty()) return {};
  return "Empresa " + std::to_string(empresa) + " competência " + FormatDateTime("mm/yyyy", compet) +
         ": fechamento (S-1299) não gerado. " + motivo;
}

std::int64_t TnMoxeSocialGravarEventoS1299::GravarEventoS1299(int empresa, TDateTime data, Op operacao, int ind,
                                                              int exclusaoApuracaoS1250, int transDCTFWeb) {
  const TDateTime c = StartOfTheMonth(data);
  if (const std::int64_t vigente = PegarFechamentoVigente(empresa, c, ind); vigente != 0)
    throw Exception("A competência " + FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", c) + " da empresa " +
                    std::to_string(empresa) + " já está fechada pelo evento S-1299 (transação " +
                    std::to_string(vigente) +
                    "). Para fechá-la novamente, gere antes a reabertura (S-1298) ou exclua o fechamento.");
  return Gravar(empresa, "S-1299", c, operacao,
                {{"COMPET", Data(c)},
                 {"INDAPURACAO", ind},
                 {"INDEXCAPURS1250", exclusaoApuracaoS1250 == 1 ? "S" : "N"},
                 {"TRANSDCTFWEB", transDCTFWeb == 1 ? "S" : "N"}});
}

// --- contract events -------------------------------------------------------------------

std::int64_t TnMoxeSocialGravarEventoS2206::GravarEventoS2206(int empresa, int contrato, TDateTime data,
                                                              std::string_view tabela, Op operacao) {
  return Gravar(empresa, "S-2206", data, operacao,
                {{"CODIGOFUNCCONTR", contrato}, {"DATAALTERACAO", Data(data)}, {"TABELA", std::string(tabela)}});
}
std::int64_t TnMoxeSocialGravarEventoS2206::PegarTransacaoS2206(int empresa, int contrato, TDateTime data) {
  return UltimaDoContrato("S-2206", empresa, contrato, " AND D.DATAALTERACAO = :D", Data(data));
}

std::int64_t TnMoxeSocialGravarEventoS2306::GravarEventoS2306(int empresa, int contrato, TDateTime data,
                                                              std::string_view tabela, Op operacao) {
  return Gravar(empresa, "S-2306", data, operacao,
                {{"CODIGOFUNCCONTR", contrato}, {"DATAALTERACAO", Data(data)}, {"TABELA", std::string(tabela)}});
}
std::int64_t TnMoxeSocialGravarEventoS2306::PegarTransacaoS2306(int empresa, int contrato, TDateTime data) {
  return UltimaDoContrato("S-2306", empresa, contrato, " AND D.DATAALTERACAO = :D", Data(data));
}

std::int64_t TnMoxeSocialGravarEventoS2230::GravarEventoS2230(int empresa, int contrato, TDateTime data, Op operacao) {
  return Gravar(empresa, "S-2230", data, operacao, {{"CODIGOFUNCCONTR", contrato}});
}
std::int64_t TnMoxeSocialGravarEventoS2230::GravarEventoS2230DataFim(int empresa, int contrato,
                                                                     std::int64_t transacao, TDateTime dataFim) {
  TnTransacaoeSocial t;
  t.Empresa = empresa;
  t.Evento = "S-2230";
  t.Data = dataFim;
  t.Operacao = Op::ntoRetificacao;
  t.TransacaoRetificada = transacao;
  t.Dados = {{"CODIGOFUNCCONTR", contrato}};
  return GravarTransacaoeSocial(t);
}

std::int64_t TnMoxeSocialGravarEventoS2240::GravarEventoS2240(int empresa, int contrato, TDateTime data,
                                                              Op operacao) {
  return Gravar(empresa, "S-2240", data, operacao, {{"CODIGOFUNCCONTR", contrato}, {"DATAINICIO", Data(data)}});
}
void TnMoxeSocialGravarEventoS2240::AtualizarLaudos(int, bool, bool, TDateTime) {}

std::int64_t TnMoxeSocialGravarEventoS2260::GravarEventoS2260(int empresa, int contrato, int convocacao,
                                                              TDateTime data, Op operacao) {
  return Gravar(empresa, "S-2260", data, operacao, {{"CODIGOFUNCCONTR", contrato}, {"CODIGOCONVOCACAO", convocacao}});
}

std::int64_t TnMoxeSocialGravarEventoS2299::GravarEventoS2299(int empresa, int contrato, int complementar,
                                                              TDateTime data, Op operacao) {
  return Gravar(empresa, "S-2299", data, operacao, {{"CODIGOFUNCCONTR", contrato}, {"COMPLEMENTAR", complementar}});
}
std::int64_t TnMoxeSocialGravarEventoS2299::PegarTransacaoS2299(int empresa, int contrato, int complementar) {
  return UltimaDoContrato("S-2299", empresa, contrato, " AND D.COMPLEMENTAR = :X", complementar);
}
namespace {

// A termination (S-2299 or S-2399) as its generation records it over the
// one of its key that still counts (`ultima`): in place of one never sent,
// rectifying one eSocial processed (its receipt kept) when it says
// something else; then the payments that pay it, after it.
std::int64_t GerarDesligamento(const char* evento, int empresa, int contrato, int complementar,
                               TDateTime data, std::int64_t ultima, std::int64_t& substituida,
                               std::vector<std::string>* pagamentos, std::int64_t* retificada,
                               std::vector<std::string>* pagamentosProcessados) {
  std::vector<TnCampoeSocial> dados = {{"CODIGOFUNCCONTR", contrato}, {"COMPLEMENTAR", complementar}};
  std::int64_t codigo = 0;
  substituida = 0;
  if (retificada != nullptr) *retificada = 0;
  const TSucessao s = Sucessao(empresa, ultima, evento);
  if (ultima != 0 && s.Retificar == ultima && s.SeIgualA == ultima) {
    TnTransacaoeSocial t = Transacao(empresa, evento, data, Op::ntoRetificacao, std::move(dados), 0);
    t.TransacaoRetificada = t.SeIgualA = ultima;
    codigo = GravarTransacaoeSocial(t);
    if (codigo != 0 && retificada != nullptr) *retificada = ultima;
  } else {
    codigo = GravarNoLugarDoPendente(empresa, evento, data, std::move(dados), ultima, substituida);
  }
  if (codigo != 0)
    for (std::string& p : RegravarPagamentosRescisao(empresa, PegarCPF(empresa, contrato), data,
                                                     retificada != nullptr ? pagamentosProcessados : nullptr))
      if (pagamentos != nullptr) pagamentos->push_back(std::move(p));
  return codigo;
}

}  // namespace

std::int64_t TnMoxeSocialGravarEventoS2299::GerarEventoS2299(
    int empresa, int contrato, int complementar, TDateTime data, std::int64_t& substituida,
    std::vector<std::string>* pagamentos, std::int64_t* retificada,
    std::vector<std::string>* pagamentosProcessados) {
  return GerarDesligamento("S-2299", empresa, contrato, complementar, data,
                           PegarTransacaoS2299(empresa, contrato, complementar), substituida, pagamentos,
                           retificada, pagamentosProcessados);
}

std::int64_t TnMoxeSocialGravarEventoS2399::GravarEventoS2399(int empresa, int contrato, int complementar,
                                                              TDateTime data, Op operacao) {
  return Gravar(empresa, "S-2399", data, operacao, {{"CODIGOFUNCCONTR", contrato}, {"COMPLEMENTAR", complementar}});
}
std::int64_t TnMoxeSocialGravarEventoS2399::PegarTransacaoS2399(int empresa, int contrato, int complementar) {
  return UltimaDoContrato("S-2399", empresa, contrato, " AND D.COMPLEMENTAR = :X", complementar);
}
std::int64_t TnMoxeSocialGravarEventoS2399::GerarEventoS2399(
    int empresa, int contrato, int complementar, TDateTime data, std::int64_t& substituida,
    std::vector<std::string>* pagamentos, std::int64_t* retificada,
    std::vector<std::string>* pagamentosProcessados) {
  return GerarDesligamento("S-2399", empresa, contrato, complementar, data,
                           PegarTransacaoS2399(empresa, contrato, complementar), substituida, pagamentos,
                           retificada, pagamentosProcessados);
}

std::int64_t TnMoxeSocialGravarEventoS2190::GravarEventoS2190(int empresa, int contrato, TDateTime data,
                                                              Op operacao) {
  const std::string cpf = PegarCPF(empresa, contrato);
  return Gravar(empresa, "S-2190", data, operacao,
                {{"CODIGOFUNCCONTR", contrato},
                 {"CPFFUNC", cpf},
                 {"MATRICULAESOCIAL", TratarMatricula(empresa, PegarMatriculaeSocial(empresa, contrato, cpf))}});
}

std::int64_t TnMoxeSocialGravarEventoS2200::GravarEventoS2200(int empresa, int contrato, TDateTime data,
                                                              Op operacao) {
  return Gravar(empresa, "S-2200", data, operacao, {{"CODIGOFUNCCONTR", contrato}});
}

std::int64_t TnMoxeSocialGravarEventoS2200::GravarEventoS2200Inicial(TnClientDataSet& ds, Op operacao) {
  TField* adm = ds.FindField("DATAADM");
  return GravarEventoS2200(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                           adm == nullptr || adm->IsNull() ? DataAtual() : adm->AsDateTime(), operacao);
}

std::int64_t TnMoxeSocialGravarEventoS2300::GravarEventoS2300(int empresa, int contrato, TDateTime data,
                                                              Op operacao) {
  return Gravar(empresa, "S-2300", data, operacao, {{"CODIGOFUNCCONTR", contrato}});
}

std::int64_t TnMoxeSocialGravarEventoS2300::GravarEventoS2300Inicial(TnClientDataSet& ds, Op operacao) {
  TField* adm = ds.FindField("DATAADM");
  return GravarEventoS2300(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                           adm == nullptr || adm->IsNull() ? DataAtual() : adm->AsDateTime(), operacao);
}

// --- periods -----------------------------------------------------------------------------

bool TnMoxeSocialControleEventosGeral::TemPeriodoCalculo(int empresa, int tipoCalculo, TDateTime compet) {
  return PegarPeriodoCalculoCompet(empresa, compet, tipoCalculo) != 0;
}

int TnMoxeSocialControleEventosGeral::PegarPeriodoCalculoCompet(int empresa, TDateTime compet, int tipoCalculo) {
  std::string sql =
      "SELECT MIN(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND COMPET = :C";
  if (tipoCalculo != 0) sql += " AND CODIGOTIPOCALC = " + std::to_string(tipoCalculo);
  auto ds = ExecutarSQL(sql, VarArrayOf({empresa, Data(StartOfTheMonth(compet))}));
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

namespace {

// The data row of a worker's event as its writer records it, with the
// establishment of `vigente`'s row (0: none).
std::vector<TnCampoeSocial> DadosTrabalhador(int empresa, const std::string& evento, const std::string& cpf,
                                             TDateTime compet, int ind, std::int64_t vigente) {
  int estab = 0;
  if (vigente != 0) {
    auto d = ExecutarSQL("SELECT CODIGOESTAB FROM " + PegarTabelaeSocialDados(evento) +
                             " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                         VarArrayOf({empresa, static_cast<long long>(vigente)}));
    if (!d->IsEmpty() && !d->Fields(0)->IsNull()) estab = d->Fields(0)->AsInteger();
  }
  std::vector<TnCampoeSocial> r = {{"COMPET", Data(StartOfTheMonth(compet))}, {"CPFFUNC", Digitos(cpf)}};
  if (evento == "S-1200") r.emplace_back("INDAPURACAO", ind);
  r.emplace_back("CODIGOESTAB", estab);
  return r;
}

void ExigirEventoTrabalhador(std::string_view evento) {
  if (evento != "S-1200" && evento != "S-1210")
    throw Exception("Evento " + std::string(evento) +
                    ": só o S-1200 e o S-1210 do trabalhador são refeitos da folha.");
}

std::string PeriodoTrabalhador(std::string_view evento, TDateTime compet, int ind) {
  return FormatDateTime(evento == "S-1200" && ind == 2 ? "yyyy" : "mm/yyyy", StartOfTheMonth(compet));
}

}  // namespace

TnEventoTrabalhadorAtual ConferirEventoTrabalhador(int empresa, std::string_view evento, std::string_view cpf,
                                                   TDateTime compet, int ind) {
  ExigirEventoTrabalhador(evento);
  const std::string ev(evento), c = Digitos(cpf);
  TnEventoTrabalhadorAtual r;
  r.Vigente = UltimaDoTrabalhador(ev.c_str(), empresa, c, compet, ev == "S-1200" ? ind : 0);
  if (r.Vigente == 0) return r;
  auto st = ExecutarSQL(
      "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(r.Vigente)}));
  r.Status = static_cast<TneSocialStatusTransacao>(st->Fields(0)->AsInteger());
  TnTransacaoeSocial t = Transacao(empresa, ev.c_str(), StartOfTheMonth(compet), Op::ntoInclusao,
                                   DadosTrabalhador(empresa, ev, c, compet, ind, r.Vigente), 0);
  t.SeIgualA = r.Vigente;
  try {
    r.Muda = !TransacaoeSocialSemMudanca(t);
  } catch (const EnS1200SemRemuneracao&) {
    r.Vazio = r.Muda = true;
  } catch (const EnS1210SemPagamento&) {
    r.Vazio = r.Muda = true;
  }
  return r;
}

bool EventoTrabalhadorDeclara(int empresa, std::string_view evento, std::string_view cpf, TDateTime compet,
                              int ind) {
  ExigirEventoTrabalhador(evento);
  const std::string ev(evento), c = Digitos(cpf);
  const TnTransacaoeSocial t = Transacao(empresa, ev.c_str(), StartOfTheMonth(compet), Op::ntoInclusao,
                                         DadosTrabalhador(empresa, ev, c, compet, ind, 0), 0);
  try {
    MontarXMLTransacaoeSocial(t);
  } catch (const EnS1200SemRemuneracao&) {
    return false;
  } catch (const EnS1210SemPagamento&) {
    return false;
  }
  return true;
}

std::int64_t GravarNovamenteEventoTrabalhador(int empresa, std::string_view evento, std::string_view cpf,
                                              TDateTime compet, int ind, std::int64_t& substituida) {
  ExigirEventoTrabalhador(evento);
  substituida = 0;
  const std::string ev(evento), c = Digitos(cpf);
  const int chave = ev == "S-1200" ? ind : 0;
  const std::int64_t ultima = UltimaDoTrabalhador(ev.c_str(), empresa, c, compet, chave);
  const std::string descricao =
      "O evento " + ev + " do CPF " + c + " de " + PeriodoTrabalhador(ev, compet, ind);
  std::string recusa, semRecibo;
  const std::int64_t codigo = GravarSucessor(empresa, ev.c_str(), StartOfTheMonth(compet), Op::ntoInclusao,
                                             DadosTrabalhador(empresa, ev, c, compet, ind, ultima), 0, ultima,
                                             descricao, recusa, semRecibo, &substituida);
  if (!recusa.empty()) throw Exception(recusa);
  if (!semRecibo.empty())
    throw Exception(
        semRecibo +
        " foi processado pelo eSocial sem o recibo guardado neste sistema e não pode ser retificado. "
        "Informe o recibo na validação manual (TnMoxDPeSocialValidarManualmente) antes.");
  return codigo;
}

namespace {

// The worker's payments (S-1210) never sent (or refused by eSocial) of a
// code below `antesDe` (0: any) and of a month other than `exceto` (0: any)
// with an infoPgto `paga` takes (tpPgto, perRef, ideDmDev), recorded again
// from the payroll as it is now, after what was recorded so far: each old
// one marked replaced; one that pays nothing now withdrawn ("Excluída Não
// Processada"), the pending closing of its month made again after it. One
// text per payment. With `processados`, the worker's payments eSocial
// processed (each the one in force of its month) that `paga` takes are
// mended as well, each told there: rectified when their month pays
// something else now, excluded (S-3000) when it pays nothing (a period
// closed by a processed closing is reopened before and closed again after).
std::vector<std::string> RegravarPagamentosPendentes(
    int empresa, const std::string& c, std::int64_t antesDe, TDateTime exceto,
    const std::function<bool(const std::string&, const std::string&, const std::string&)>& paga,
    bool soSeMudou = false, std::vector<std::string>* processados = nullptr) {
  using S = TneSocialStatusTransacao;
  std::vector<S> estados = {S::nstAgendada, S::nstSobDemanda, S::nstValidada, S::nstPendenteCadastros,
                            S::nstRejeitada};
  if (processados != nullptr)
    for (S p : StatusProcessados()) estados.push_back(p);
  auto ds = ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO, D.COMPET, T.CODIGOESOCIALTRANSACAORETIF, X.XML, T.STATUS, T.RECIBO "
      "FROM "
      "ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN ESOCIALXML X ON X.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E "
      "AND "
      "T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF AND T.STATUS IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(estados) + " ORDER BY T.CODIGOESOCIALTRANSACAO",
      VarArrayOf({empresa, c}));
  struct TPagamento {
    std::int64_t Codigo, Retificada;
    TDateTime Compet;
    bool Processado, ComRecibo, Recusado;
  };
  std::vector<TPagamento> pagam;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(3)->IsNull() || ds->Fields(1)->IsNull()) continue;
    if (antesDe != 0 && ds->Fields(0)->AsLargeInt() >= antesDe) continue;
    if (exceto != 0 && StartOfTheMonth(ds->Fields(1)->AsDateTime()) == StartOfTheMonth(exceto)) continue;
    bool processado = false;
    for (S p : StatusProcessados())
      processado = processado || ds->Fields(4)->AsInteger() == static_cast<int>(p);
    // a processed one counts only while it is the one in force of its month,
    // and no exclusion (S-3000) of it is recorded yet
    if (processado && (UltimaDoTrabalhador("S-1210", empresa, c, ds->Fields(1)->AsDateTime(), 0) !=
                           ds->Fields(0)->AsLargeInt() ||
                       ExclusaoContada(empresa, ds->Fields(0)->AsLargeInt())))
      continue;
    TnXMLDocument doc;
    try {
      doc.LoadFromText(DescompactarXML(ds->Fields(3)->AsString()));
    } catch (const std::exception&) {
      continue;
    }
    const TnXMLNode benef = doc.DocumentElement().FindElement("ideBenef");
    bool deste = false;
    for (const TnXMLNode& p : benef.ChildNodes("infoPgto"))
      deste = deste || paga(Trim(p.ChildNode("tpPgto").Text()), Trim(p.ChildNode("perRef").Text()),
                            Trim(p.ChildNode("ideDmDev").Text()));
    if (deste)
      pagam.push_back({ds->Fields(0)->AsLargeInt(), ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsLargeInt(),
                       ds->Fields(1)->AsDateTime(), processado,
                       !ds->Fields(5)->IsNull() && !Trim(ds->Fields(5)->AsString()).empty(),
                       ds->Fields(4)->AsInteger() == static_cast<int>(S::nstRejeitada)});
  }
  std::vector<std::string> r;
  for (const TPagamento& p : pagam) {
    const std::string mes = FormatDateTime("mm/yyyy", p.Compet);
    if (p.Processado) {
      const std::string nome =
          "S-1210 do CPF " + c + " de " + mes + " (transação " + std::to_string(p.Codigo) + ", processada";
      TnTransacaoeSocial t = Transacao(empresa, "S-1210", StartOfTheMonth(p.Compet), Op::ntoRetificacao,
                                       DadosTrabalhador(empresa, "S-1210", c, p.Compet, 0, p.Codigo), 0);
      t.TransacaoRetificada = t.SeIgualA = p.Codigo;
      try {
        if (!p.ComRecibo) {
          if (!TransacaoeSocialSemMudanca(t))
            processados->push_back(
                nome +
                ", sem o recibo guardado neste sistema: não pode ser retificada; informe o "
                "recibo na validação manual e gere o S-1210 de " +
                mes + " de novo)");
          continue;
        }
        const std::int64_t novo = GravarTransacaoeSocial(t);
        if (novo != 0) processados->push_back(nome + ", retificada pela " + std::to_string(novo) + ")");
      } catch (const EnS1210SemPagamento&) {
        const std::int64_t exclusao = TnMoxeSocialGravarEventoS3000::GravarEventoS3000(empresa, p.Codigo);
        processados->push_back(nome + ", excluída pelo S-3000 da transação " + std::to_string(exclusao) +
                               ": o mês não paga mais nada ao trabalhador)");
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& e) {
        // its month's closing waits for its return, say: told, the month's own
        // payments recorded all the same
        processados->push_back(nome + ", não acertada: " + e.what() + ")");
      }
      continue;
    }
    TnTransacaoeSocial t = Transacao(empresa, "S-1210", StartOfTheMonth(p.Compet),
                                     p.Retificada != 0 ? Op::ntoRetificacao : Op::ntoInclusao,
                                     DadosTrabalhador(empresa, "S-1210", c, p.Compet, 0, p.Codigo), 0);
    t.TransacaoRetificada = p.Retificada;
    std::int64_t novo = 0;
    try {
      // one that still says what its month pays stays where it is
      if (soSeMudou) {
        t.SeIgualA = p.Codigo;
        if (TransacaoeSocialSemMudanca(t)) continue;
        t.SeIgualA = 0;
      }
      novo = GravarTransacaoeSocial(t);
    } catch (const EnS1210SemPagamento&) {
      novo = 0;
    }
    TnLoteGravacaoeSocial::Executar(
        "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        {static_cast<int>(novo != 0 ? S::nstSubstituida : S::nstExcluidaNaoProcessada), empresa,
         static_cast<long long>(p.Codigo)});
    if (novo != 0) {
      r.push_back(p.Recusado ? DescricaoRecusadaRegravada("S-1210", c, mes, p.Codigo, novo)
                             : DescricaoSubstituida("S-1210", c, mes, p.Codigo, novo));
      continue;
    }
    r.push_back("S-1210 do CPF " + c + " de " + mes + " (transação " + std::to_string(p.Codigo) +
                ") retirada (situação Excluída Não Processada): não paga mais nada no mês");
    // the month's pending closing declared that payment
    const std::int64_t fechamento =
        TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa, StartOfTheMonth(p.Compet), 1);
    if (fechamento != 0 && NuncaEnviada(StatusDaTransacao(empresa, fechamento))) {
      if (TnLoteGravacaoeSocial* lote = TnLoteGravacaoeSocial::Atual(); lote != nullptr)
        lote->RenovarFechamento(empresa, fechamento);
      else
        RenovarFechamentoeSocial(empresa, fechamento);
    }
  }
  return r;
}

}  // namespace

std::vector<std::string> RegravarPagamentosRescisao(int empresa, std::string_view cpf, TDateTime desligamento,
                                                    std::vector<std::string>* processados) {
  const std::string c = Digitos(cpf);
  if (c.empty() || desligamento == 0) return {};
  const std::string perRef = FormatDateTime("yyyy-mm", desligamento);
  return RegravarPagamentosPendentes(
      empresa, c, 0, 0,
      [&](const std::string& tipo, const std::string& ref, const std::string&) {
        return (tipo == "2" || tipo == "3") && ref == perRef;
      },
      false, processados);
}

std::vector<std::string> RegravarPagamentosRemuneracao(int empresa, std::string_view cpf, TDateTime compet,
                                                       int indApuracao, std::int64_t remuneracao) {
  const std::string c = Digitos(cpf);
  if (c.empty() || compet == 0) return {};
  const std::string perRef = FormatDateTime(indApuracao == 2 ? "yyyy" : "yyyy-mm", StartOfTheMonth(compet));
  return RegravarPagamentosPendentes(
      empresa, c, remuneracao, 0, [&](const std::string& tipo, const std::string& ref, const std::string&) {
        return tipo != "2" && tipo != "3" && ref == perRef;
      });
}

std::vector<std::string> RegravarPagamentosOutrosMeses(int empresa, std::string_view cpf, TDateTime compet,
                                                       std::int64_t pagamento,
                                                       std::vector<std::string>* processados) {
  const std::string c = Digitos(cpf);
  if (c.empty() || pagamento == 0) return {};
  // what the new payment pays: (perRef, ideDmDev)
  std::set<std::pair<std::string, std::string>> pagos;
  auto x = ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                       VarArrayOf({empresa, static_cast<long long>(pagamento)}));
  if (x->IsEmpty() || x->Fields(0)->IsNull()) return {};
  TnXMLDocument doc;
  try {
    doc.LoadFromText(DescompactarXML(x->Fields(0)->AsString()));
  } catch (const std::exception&) {
    return {};
  }
  // A termination's demonstrative is the termination's whatever its
  // perRef (its month moves with the dismissal date).
  auto chave = [](const std::string& tipo, const std::string& ref, const std::string& ide) {
    return std::make_pair(tipo == "2" || tipo == "3" ? std::string("deslig") : ref, ide);
  };
  for (const TnXMLNode& p : doc.DocumentElement().FindElement("ideBenef").ChildNodes("infoPgto"))
    pagos.insert(chave(Trim(p.ChildNode("tpPgto").Text()), Trim(p.ChildNode("perRef").Text()),
                       Trim(p.ChildNode("ideDmDev").Text())));
  if (pagos.empty()) return {};
  // eSocial takes partial payments of one payslip in several months: only
  // one whose month pays something else now is recorded again.
  return RegravarPagamentosPendentes(
      empresa, c, pagamento, compet,
      [&](const std::string& tipo, const std::string& ref, const std::string& ide) {
        return pagos.count(chave(tipo, ref, ide)) > 0;
      },
      true, processados);
}

std::string AvisoPagamentosMantidos(int empresa, std::string_view cpf, TDateTime compet, int ind,
                                    std::int64_t retificacao) {
  const TDateTime c = StartOfTheMonth(compet);
  const std::string perRef = "<perRef>" + FormatDateTime(ind == 2 ? "yyyy" : "yyyy-mm", c) + "</perRef>";
  // Payments that still count, processed, of the months that may pay the
  // period: from the year's start for the annual one, from the month before
  // for a monthly one (a vacation of July is paid in June).
  const TDateTime desde = ind == 2 ? EncodeDate(YearOf(c), 1, 1) : IncMonth(c, -1);
  auto ds = ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO, D.COMPET, X.XML FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN "
      "ESOCIALXML X "
      "ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF AND D.COMPET >= :C AND T.STATUS "
      "IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados()) + CondicaoNaoExcluidaeSocial("T") +
          // one rectified since (by the same run) no longer stays as declared
          " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO R WHERE R.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
          "R.CODIGOESOCIALTRANSACAORETIF = T.CODIGOESOCIALTRANSACAO AND R.STATUS NOT IN " +
          Descartados() + " AND R.STATUS NOT IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL({TneSocialStatusTransacao::nstRejeitada,
                                                      TneSocialStatusTransacao::nstRejeitadaDuplicidade,
                                                      TneSocialStatusTransacao::nstRejeitadaIntervencao}) +
          ") ORDER BY T.CODIGOESOCIALTRANSACAO",
      VarArrayOf({empresa, Digitos(cpf), Data(desde)}));
  std::string pagamentos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(2)->IsNull() ||
        DescompactarXML(ds->Fields(2)->AsString()).find(perRef) == std::string::npos)
      continue;
    pagamentos += (pagamentos.empty() ? "" : ", ") + std::string("S-1210 de ") +
                  FormatDateTime("mm/yyyy", ds->Fields(1)->AsDateTime()) + " (transação " +
                  ds->Fields(0)->AsString() + ")";
  }
  if (pagamentos.empty()) return {};
  return "A remuneração (S-1200) do CPF " + Digitos(cpf) + " de " +
         FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", c) + " foi retificada (transação " +
         std::to_string(retificacao) +
         "); o pagamento já processado pelo eSocial que a declarou fica como foi declarado: " + pagamentos +
         ". Se o líquido pago mudou, retifique o pagamento.";
}

}  // namespace pl
