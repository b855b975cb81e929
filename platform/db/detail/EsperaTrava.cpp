#include "platform/db/detail/EsperaTrava.h"

#include <ibase.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/Interrupcao.h"
#include "platform/core/Processo.h"
#include "platform/core/Sinais.h"
#include "platform/db/EsperaTrava.h"
#include "platform/db/SqlTexto.h"
#include "platform/db/detail/Sessao.h"

namespace pl {

namespace {
std::atomic<TDescreverQuemSegura> g_descrever{nullptr};
std::atomic<TAoEsperar> g_aoEsperar{nullptr};
}  // namespace

void DefinirDescricaoQuemSegura(TDescreverQuemSegura descrever) { g_descrever = descrever; }
void DefinirAoEsperar(TAoEsperar aoEsperar) { g_aoEsperar = aoEsperar; }

}  // namespace pl

namespace pl::detail {
namespace {

using Relogio = std::chrono::steady_clock;

// A statement still running after this long is looked at (sooner once a
// stop was asked for, so that a second Ctrl+C finds the wait known).
constexpr auto kPrazo = std::chrono::seconds(3);
constexpr auto kPrazoInterrompido = std::chrono::milliseconds(500);

std::mutex g_mu;
std::vector<TVigiado*>& Vigiados() {
  static auto* v = new std::vector<TVigiado*>();  // never destroyed: the thread outlives main
  return *v;
}
TVigiado* g_espera = nullptr;  // the waiting statement told, under g_mu
std::atomic<bool> g_encerrada{false};

void Escrever(const std::string& texto) {
  for (std::size_t feito = 0; feito < texto.size();) {
    const ssize_t n = ::write(STDERR_FILENO, texto.data() + feito, texto.size() - feito);
    if (n <= 0) return;
    feito += static_cast<std::size_t>(n);
  }
}

std::vector<std::vector<Variant>> Consultar(TSessao& s, const std::string& sql, const std::vector<Variant>& valores) {
  s.Iniciar(true);
  TResultado r;
  try {
    r = s.Executar(ProcessarSQL(sql, s.TipoCon(), false, false), valores, true);
  } catch (...) {
    s.Desfazer();
    throw;
  }
  s.Confirmar();
  return std::move(r.linhas);
}

// "PROCESSO@MÁQUINA" as IdentidadeDoPrograma writes it.
TProgramaQueSegura LerIdentidade(const std::string& t) {
  TProgramaQueSegura p;
  const std::size_t a = t.find('@');
  if (a == std::string::npos || a == 0) return p;
  try {
    p.Processo = std::stoi(t.substr(0, a));
  } catch (...) {
    return {};
  }
  p.Maquina = t.substr(a + 1);
  return p;
}

// The programs whose transactions hold what the statement of `v` waits for;
// nothing when it does not wait for a lock. Each program once.
std::optional<std::vector<TProgramaQueSegura>> Bloqueadores(const TVigiado& v, TSessao& s) {
  std::vector<TProgramaQueSegura> r;
  if (v.cfg.Tipo == TTipoCon::PostgreSQL) {
    // The server knows who blocks whom.
    const auto linhas = Consultar(s,
                                  "SELECT A.APPLICATION_NAME FROM PG_STAT_ACTIVITY A WHERE A.PID = ANY "
                                  "(PG_BLOCKING_PIDS(CAST(:PID AS INTEGER)))",
                                  {Variant(v.id)});
    if (linhas.empty()) return std::nullopt;
    for (const auto& l : linhas) {
      std::string nome = l.at(0).IsClear() ? "" : l.at(0).AsString();
      r.push_back(LerIdentidade(nome.rfind("folha ", 0) == 0 ? nome.substr(6) : std::string()));
    }
  } else {
    // Firebird tells a statement that waits for another transaction's
    // record (its waits counted, nothing else moving between two looks),
    // not for which transaction: the other connections with a transaction
    // open for writing (idle or not) are named.
    const std::string passo =
        "SELECT R.MON$RECORD_WAITS, R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS + R.MON$RECORD_INSERTS + "
        "R.MON$RECORD_UPDATES + R.MON$RECORD_DELETES + R.MON$RECORD_LOCKS + R.MON$RECORD_CONFLICTS FROM "
        "MON$STATEMENTS S JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = S.MON$STAT_ID WHERE S.MON$ATTACHMENT_ID = "
        ":ID AND S.MON$STATE = 1";
    const auto antes = Consultar(s, passo, {Variant(v.id)});
    if (antes.empty() || antes[0].at(0).AsInt64() <= 0) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto depois = Consultar(s, passo, {Variant(v.id)});
    if (depois.size() != 1 || antes.size() != 1 || depois[0].at(1).AsInt64() != antes[0].at(1).AsInt64())
      return std::nullopt;
    const auto linhas = Consultar(
        s,
        "SELECT DISTINCT CAST(C.MON$VARIABLE_VALUE AS VARCHAR(200)) FROM MON$TRANSACTIONS T JOIN MON$ATTACHMENTS A "
        "ON A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID LEFT JOIN MON$CONTEXT_VARIABLES C ON C.MON$ATTACHMENT_ID = "
        "A.MON$ATTACHMENT_ID AND C.MON$VARIABLE_NAME = 'FOLHA_PROCESSO' WHERE T.MON$READ_ONLY = 0 AND A.MON$ATTACHMENT_ID <> :ID AND A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
        "COALESCE(A.MON$SYSTEM_FLAG, 0) = 0",
        {Variant(v.id)});
    for (const auto& l : linhas) r.push_back(LerIdentidade(l.at(0).IsClear() ? "" : l.at(0).AsString()));
  }
  std::sort(r.begin(), r.end(), [](const TProgramaQueSegura& a, const TProgramaQueSegura& b) {
    return std::tie(a.Maquina, a.Processo) < std::tie(b.Maquina, b.Processo);
  });
  r.erase(std::unique(r.begin(), r.end(),
                      [](const TProgramaQueSegura& a, const TProgramaQueSegura& b) {
                        return a.Processo == b.Processo && a.Maquina == b.Maquina;
                      }),
          r.end());
  return r;
}

const char* const kOutra = "outra conexão ao banco de dados (de um programa que não diz qual é)";

// Whom the statement waits for, each holder in the clerk's words (the
// connections of no program of this system once, last); nothing when it
// does not wait for a lock.
std::optional<TQuemSegura> QuemSegura(const TVigiado& v) {
  TSessao s(v.cfg, false);
  const auto programas = Bloqueadores(v, s);
  if (!programas) return std::nullopt;
  const TDescreverQuemSegura descrever = g_descrever.load();
  const TConsultaEspera consultar = [&](const std::string& sql, const std::vector<Variant>& valores) {
    return Consultar(s, sql, valores);
  };
  TQuemSegura r;
  bool outra = false;
  for (const TProgramaQueSegura& p : *programas) {
    if (p.Processo <= 0) {
      outra = true;
      continue;
    }
    // The mark the program holds, when it holds one; else the program.
    std::string quem = descrever ? descrever({p}, consultar) : std::string();
    if (quem.empty())
      quem = (p.Processo == ProcessoAtual() && p.Maquina == NomeMaquina() ? "outra conexão deste mesmo programa"
                                                                           : "um programa da folha") +
             std::string(" (máquina ") + p.Maquina + ", processo " + std::to_string(p.Processo) + ")";
    r.emplace_back(p, std::move(quem));
  }
  if (outra || r.empty()) r.emplace_back(TProgramaQueSegura{}, kOutra);
  return r;
}

void AoEsperar(const TQuemSegura* quem) {
  if (const TAoEsperar f = g_aoEsperar.load()) f(quem);
}

// The statement of `v` cancelled: its error is the stop asked for. Under g_mu.
void Cancelar(TVigiado& v) {
  g_encerrada = true;
  if (v.dbFb) {
    ISC_STATUS_ARRAY st;
    fb_cancel_operation(st, v.dbFb, fb_cancel_raise);
  } else if (v.cancelPg) {
    char erro[256];
    PQcancel(v.cancelPg, erro, sizeof erro);
  }
}

bool EncerrarEspera(bool cancelar) {
  const std::lock_guard l(g_mu);
  TVigiado* v = g_espera;
  if (!v || v->inicio_.load() != v->avisado_) return false;
  if (cancelar) Cancelar(*v);
  return true;
}

void Olhar() {
  const Relogio::time_point agora = Relogio::now();
  const auto prazo = InterrupcaoSolicitada() ? std::chrono::duration_cast<Relogio::duration>(kPrazoInterrompido)
                                             : std::chrono::duration_cast<Relogio::duration>(kPrazo);
  const std::lock_guard l(g_mu);
  if (g_espera && g_espera->inicio_.load() != g_espera->avisado_) {
    g_espera = nullptr;
    AnotarEsperaCancelavel(nullptr);
    AoEsperar(nullptr);
  }
  for (TVigiado* v : Vigiados()) {
    const std::int64_t inicio = v->inicio_.load();
    if (inicio == 0 || inicio == v->avisado_) continue;
    if (agora - Relogio::time_point(Relogio::duration(inicio)) < prazo) continue;
    if (inicio == v->sondado_ && agora < v->proximaSonda_) continue;
    v->sondado_ = inicio;
    v->proximaSonda_ = agora + kPrazo;
    std::optional<TQuemSegura> quem;
    try {
      quem = QuemSegura(*v);
    } catch (...) {
      // A look that fails says nothing; the statement goes on as it would.
    }
    if (!quem || v->inicio_.load() != inicio) continue;
    v->avisado_ = inicio;
    g_espera = v;
    AnotarEsperaCancelavel(&EncerrarEspera);
    std::string nomes;
    for (const auto& [p, texto] : *quem) nomes += (nomes.empty() ? "" : "; ") + texto;
    Escrever(
        NomeProgramaSinais() + ": o comando está esperando por outro programa. Quem o segura: " + nomes +
        ". Esse programa mantém numa transação ainda aberta linhas que o comando precisa gravar, e o comando "
        "segue quando ela terminar; para não esperar, tecle Ctrl+C duas vezes (a espera é encerrada e o que "
        "o "
        "comando fez é desfeito).\n");
    AoEsperar(&*quem);
    // A stop asked for already, where one signal ends a wait: ended now.
    if (InterrupcaoSolicitada() && UmSinalEncerraEspera()) {
      Escrever(NomeProgramaSinais() +
               ": espera encerrada; o comando para e o que ele fez no banco de dados é desfeito.\n");
      Cancelar(*v);
    }
  }
}

void Vigiar() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Olhar();
  }
}

}  // namespace

TVigiado::TVigiado(const TConfigConexao& c, long long i, unsigned int* db, PGcancel* cancel)
    : cfg(c), id(i), dbFb(db), cancelPg(cancel) {
  static std::once_flag iniciado;
  std::call_once(iniciado, [] { std::thread(Vigiar).detach(); });
  const std::lock_guard l(g_mu);
  Vigiados().push_back(this);
}

TVigiado::~TVigiado() {
  {
    const std::lock_guard l(g_mu);
    auto& v = Vigiados();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (g_espera == this) {
      g_espera = nullptr;
      AnotarEsperaCancelavel(nullptr);
      AoEsperar(nullptr);
    }
  }
  if (cancelPg) PQfreeCancel(cancelPg);
}

bool EsperaEncerrada() noexcept { return g_encerrada.load(); }

std::string IdentidadeDoPrograma() { return std::to_string(ProcessoAtual()) + "@" + NomeMaquina(); }

}  // namespace pl::detail
