// The monthly payroll of one company with N contracts (1,000 and 10,000;
// 50,000 with --folha_50k; other sizes with --folha_tamanhos=200,1000)
// drawn in turn from the twelve demo contracts' shapes (salary kinds,
// dependants, apprentice, admission in the month, leave, fixed and variable
// events), in a fresh database holding the demo data set, on embedded
// Firebird and on PostgreSQL (FOLHA_PG, or a throw-away cluster the
// benchmark starts itself). The payroll of June 2025 is calculated and
// recorded through the host's calculation screen, as the main job runs it.
//
// In the same case the physical limit of that work is measured with the
// project's own database layer: one SELECT per input table reading all its
// rows (before the run), and the rows the run wrote to every table, inserted
// again from the client with one statement per table prepared once, in one
// transaction. Reported per case (FolhaDemo/<db>/<n>): the run's time as the
// case's time, and the counters razao_limite (run / limit), limite_ms,
// funcionarios/s, memoria_mb (the host's peak resident memory) and
// razao_calculoevento (run / the older yardstick: CALCULOEVENTO alone). The
// summary printed at the end gives the writing half per table as well.
//
// FOLHA_BENCH_PREFIXO, when set, is put before the host's command line (say
// "valgrind --tool=callgrind --callgrind-out-file=/tmp/cg.out");
// FOLHA_BENCH_PROGRAMAS names a folder whose folha and libstaffdesk.so run
// instead of the built ones (another build, to compare); FOLHA_BENCH_LINHAS
// names a file that receives, sorted, every row the run wrote (but the
// recording time stamps), one file per case (".fb.1000" and so on appended);
// FOLHA_BENCH_DESPEJO names a file prefix that receives every table's rows
// right after the run (bench/DespejoTabelas.h; ".folha_demo.fb.1000" and so
// on appended).
//
// FOLHA_BENCH_ANTES names periods (say "1" for May 2025) calculated first,
// untimed, so that the timed run finds earlier results of its contracts.
//
// FolhaDemoParalelo/<db>/<total>x<K>/<w>: K companies (3 on) of total / K
// contracts each (FOLHA_BENCH_PARALELO_CONTRATOS, default 2,000, and
// FOLHA_BENCH_PARALELO_EMPRESAS, default 4), their June payroll calculated
// in one command with --paralelo w (1, 2 and 4), each company by a child
// process of the host; the yardstick, in the same case on a second database
// generated alike, is the K companies calculated by K plain runs one after
// the other. Counters: aceleracao (yardstick / the command), serial_ms, and
// identico (1 when every table's rows of both databases are the same, save
// time stamps and the surrogate keys drawn from sequences).
//
// While the run stops at a step not available yet, the benchmark reports
// that step's message and measures nothing.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "bench/DemoEmpresa.h"
#include "bench/DespejoTabelas.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace pl;

constexpr int kEmpresa = 3;
constexpr int kPeriodo = 2;  // June 2025

struct TMedida {
  std::string Banco;
  int N = 0;
  double Geracao = 0, Calculo = 0;  // ms
  double CpuCalculo = 0;            // ms of processor time of the host running the calculation
  double MemoriaMb = 0;             // the host's peak resident memory
  double Leitura = 0, Escrita = 0;  // ms: the limit's two halves
  long LinhasLidas = 0, LinhasEscritas = 0;
  int TabelasLidas = 0, TabelasEscritas = 0;
  std::string SemCopia;  // written tables the limit could not copy
  std::string EscritaPorTabela;  // the writing half per table: "TABELA linhas/ms"
  double DiretoCE = 0;   // ms: CALCULOEVENTO alone
  long LinhasCE = 0;
  std::string Resumo;  // the run's own time summary
  std::string Parada;  // message of a step not available yet
};
std::vector<TMedida> medidas;

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// Company 3 with `n` contracts (see bench_demo::ComandosEmpresa).
void Gerar(int n) {
  ExecutarSQLDireto("CREATE TABLE BENCHMAPA (NOVO INTEGER NOT NULL, EMPRESA INTEGER NOT NULL, CONTRATO INTEGER NOT NULL)");
  TTransacao t;
  std::vector<std::vector<Variant>> mapa;
  mapa.reserve(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const auto [empresa, contrato] = bench_demo::FormaDoContrato(k);
    mapa.push_back({Variant(k), Variant(empresa), Variant(contrato)});
  }
  ExecutarSQLLote("INSERT INTO BENCHMAPA (NOVO, EMPRESA, CONTRATO) VALUES (:N, :E, :C)", mapa);
  for (const char* c : bench_demo::ComandosEmpresa()) ExecutarSQLDireto(c);
  t.Commit();
}

struct TSaida {
  int Codigo = -1;
  std::string Out, Err;
  double CpuMs = 0, MemoriaMb = 0;
};

// The host with `args`, its output captured in files of `pasta`; processor
// time and peak memory of the host alone, from /usr/bin/time (a process
// started straight from the benchmark would count the benchmark's own peak
// as its own).
TSaida Rodar(const std::string& args, const fs::path& pasta) {
  const fs::path out = pasta / "stdout.txt", err = pasta / "stderr.txt", recursos = pasta / "recursos.txt";
  const char* prefixo = std::getenv("FOLHA_BENCH_PREFIXO");
  const char* outros = std::getenv("FOLHA_BENCH_PROGRAMAS");
  const std::string host = outros && *outros ? (fs::path(outros) / "folha").string() : pl::JuntoAoPrograma(FOLHA_BIN);
  const std::string plugin =
      outros && *outros ? (fs::path(outros) / "libstaffdesk.so").string() : pl::JuntoAoPrograma(STAFFDESK_PLUGIN);
  const std::string linha = "/usr/bin/time -f '%M %U %S' -o " + recursos.string() + " " +
                            std::string(prefixo ? prefixo : "") + " " + host + " --plugin " + plugin + " --out " +
                            pasta.string() + " " + args + " >" + out.string() + " 2>" + err.string();
  TSaida s;
  const char* argv[] = {"/bin/sh", "-c", linha.c_str(), nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return s;
  int st = 0;
  if (::waitpid(pid, &st, 0) != pid) return s;
  s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  auto ler = [](const fs::path& a) {
    std::ifstream f(a, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    return t.str();
  };
  s.Out = ler(out);
  s.Err = ler(err);
  // The last line of the file (the tool writes a note above it when the
  // command fails): peak kB, user and system seconds.
  std::istringstream r(ler(recursos));
  std::string ultima;
  for (std::string l; std::getline(r, l);)
    if (!l.empty()) ultima = l;
  std::istringstream campos(ultima);
  double kb = 0, usuario = 0, sistema = 0;
  if (campos >> kb >> usuario >> sistema) {
    s.MemoriaMb = kb / 1024.0;
    s.CpuMs = (usuario + sistema) * 1000.0;
  }
  return s;
}

// The failure message of the run's JSON result.
std::string MensagemDoRun(const std::string& json) {
  const std::string chave = "\"message\": \"";
  const auto p = json.find(chave);
  if (p == std::string::npos) return {};
  const auto ini = p + chave.size();
  return json.substr(ini, json.find('"', ini) - ini);
}

// The "... concluído." text of the run's notice tree with its time summary.
std::string ResumoDoRun(const std::string& json) {
  const auto p = json.find("concluído.");
  if (p == std::string::npos) return {};
  const auto ini = json.rfind('"', p);
  const auto fim = json.find('"', p);
  std::string r = json.substr(ini + 1, fim - ini - 1);
  for (std::string::size_type i; (i = r.find("\\r\\n")) != std::string::npos;) r.replace(i, 4, "; ");
  return r;
}

// The user tables of the database, upper case.
std::vector<std::string> Tabelas(TTipoCon tipo) {
  auto ds = ExecutarSQL(tipo == TTipoCon::FireBird
                            ? "SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                              "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"
                            : "SELECT UPPER(TABLE_NAME) AS NOME FROM INFORMATION_SCHEMA.TABLES "
                              "WHERE TABLE_SCHEMA = CURRENT_SCHEMA() AND TABLE_TYPE = 'BASE TABLE' ORDER BY 1");
  std::vector<std::string> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsString());
  return r;
}

long Contar(const std::string& tabela, bool daEmpresa) {
  auto ds = ExecutarSQL("SELECT COUNT(*) FROM " + tabela + (daEmpresa ? " WHERE CODIGOEMPRESA = :E" : ""),
                        daEmpresa ? Variant(kEmpresa) : Variant());
  return static_cast<long>(ds->Fields(0)->AsInteger());
}

bool TemColunaEmpresa(const std::string& tabela) {
  auto ds = ExecutarSQL("SELECT * FROM " + tabela + " WHERE 1 = 0");
  for (int i = 0; i < ds->FieldCount(); ++i)
    if (ds->Fields(i)->FieldName() == "CODIGOEMPRESA") return true;
  return false;
}

struct TLinhasTabela {
  std::string Tabela, Insert;
  std::vector<std::vector<Variant>> Linhas;
};

// The limit's reading half: every row of every table with rows, one SELECT
// per table, on a connection of its own, as the run would attach.
void MedirLeitura(const TConfigConexao& cfg, TMedida& m, std::map<std::string, long>& contagem) {
  FecharConexao();
  const auto inicio = std::chrono::steady_clock::now();
  AbrirConexao(cfg);
  for (const std::string& t : Tabelas(cfg.Tipo)) {
    auto ds = ExecutarSQL("SELECT * FROM " + t);
    long n = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) ++n;
    contagem[t] = n;
    if (n > 0) {
      m.LinhasLidas += n;
      ++m.TabelasLidas;
    }
  }
  m.Leitura = Ms(inicio);
}

// The limit's writing half: the tables that grew in the run, their rows of
// the company read and deleted (untimed), then inserted again, one statement
// per table prepared once, in one transaction (timed).
void MedirEscrita(const TConfigConexao& cfg, TMedida& m, const std::map<std::string, long>& antes) {
  std::vector<TLinhasTabela> escritas;
  for (const auto& [t, n] : antes) {
    if (Contar(t, false) <= n) continue;
    if (!TemColunaEmpresa(t)) {
      m.SemCopia += (m.SemCopia.empty() ? "" : ", ") + t;
      continue;
    }
    TLinhasTabela e;
    e.Tabela = t;
    auto ds = ExecutarSQL("SELECT * FROM " + t + " WHERE CODIGOEMPRESA = :E", Variant(kEmpresa));
    std::string colunas, valores;
    for (int i = 0; i < ds->FieldCount(); ++i) {
      colunas += (i ? ", " : "") + ds->Fields(i)->FieldName();
      valores += (i ? ", :P" : ":P") + std::to_string(i);
    }
    e.Insert = "INSERT INTO " + t + " (" + colunas + ") VALUES (" + valores + ")";
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::vector<Variant> linha;
      linha.reserve(static_cast<size_t>(ds->FieldCount()));
      for (int i = 0; i < ds->FieldCount(); ++i) linha.push_back(ds->Fields(i)->Value());
      e.Linhas.push_back(std::move(linha));
    }
    escritas.push_back(std::move(e));
  }
  if (const char* arquivo = std::getenv("FOLHA_BENCH_LINHAS"); arquivo && *arquivo) {
    std::vector<std::string> texto;
    for (const TLinhasTabela& e : escritas) {
      auto ds = ExecutarSQL("SELECT * FROM " + e.Tabela + " WHERE 1 = 0");
      for (const auto& linha : e.Linhas) {
        std::string l = e.Tabela;
        for (size_t i = 0; i < linha.size(); ++i)
          if (ds->Fields(static_cast<int>(i))->FieldName().rfind("DATAHORA", 0) != 0)
            l += "|" + (linha[i].IsNull() ? std::string("<nulo>") : linha[i].AsString());
        texto.push_back(std::move(l));
      }
    }
    std::sort(texto.begin(), texto.end());
    std::ofstream f(std::string(arquivo) + "." + m.Banco + "." + std::to_string(m.N), std::ios::binary);
    for (const std::string& l : texto) f << l << '\n';
  }
  // Children before their parents: a table whose rows are still referred to
  // is tried again after the others.
  std::vector<TLinhasTabela> ordem;
  for (int volta = 0; !escritas.empty() && volta < 20; ++volta) {
    for (auto it = escritas.begin(); it != escritas.end();) {
      try {
        TTransacao t;
        ExecutarSQLDireto("DELETE FROM " + it->Tabela + " WHERE CODIGOEMPRESA = :E", Variant(kEmpresa));
        t.Commit();
        ordem.push_back(std::move(*it));
        it = escritas.erase(it);
      } catch (const std::exception&) {
        ++it;
      }
    }
  }
  for (const auto& e : escritas) m.SemCopia += (m.SemCopia.empty() ? "" : ", ") + e.Tabela;
  std::reverse(ordem.begin(), ordem.end());
  FecharConexao();
  const auto inicio = std::chrono::steady_clock::now();
  AbrirConexao(cfg);
  {
    TTransacao t;
    for (const auto& e : ordem) {
      const auto daTabela = std::chrono::steady_clock::now();
      ExecutarSQLLote(e.Insert, e.Linhas);
      char parte[160];
      std::snprintf(parte, sizeof parte, "%s%s %zu/%.0f", m.EscritaPorTabela.empty() ? "" : ", ", e.Tabela.c_str(),
                    e.Linhas.size(), Ms(daTabela));
      m.EscritaPorTabela += parte;
      m.LinhasEscritas += static_cast<long>(e.Linhas.size());
      ++m.TabelasEscritas;
    }
    t.Commit();
  }
  m.Escrita = Ms(inicio);
}

// The older yardstick: the run's CALCULOEVENTO rows copied under another
// period and inserted again through one prepared statement.
void MedirCalculoEvento(TMedida& m) {
  auto ds = ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO "
      "FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      VarArrayOf({Variant(kEmpresa), Variant(kPeriodo)}));
  std::vector<std::vector<Variant>> linhas;
  for (ds->First(); !ds->Eof(); ds->Next())
    linhas.push_back({ds->Fields(0)->Value(), ds->Fields(1)->Value(), Variant(1), ds->Fields(2)->Value(),
                      ds->Fields(3)->Value(), ds->Fields(4)->Value(), ds->Fields(5)->Value()});
  m.LinhasCE = static_cast<long>(linhas.size());
  if (linhas.empty()) return;
  const auto inicio = std::chrono::steady_clock::now();
  TTransacao t;
  ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (:A, :B, :C, :D, :E, :F, :G)",
      linhas);
  t.Commit();
  m.DiretoCE = Ms(inicio);
}

// A throw-away PostgreSQL cluster when FOLHA_PG names none.
struct TClusterPg {
  std::string pasta;
  ~TClusterPg() {
    if (pasta.empty()) return;
    const std::string cmd = pl::JuntoAoPrograma(FOLHA_SOURCE_DIR) + "/scripts/pg-cluster.sh stop " + pasta;
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "o servidor PostgreSQL em %s não parou\n", pasta.c_str());
    std::error_code ec;
    fs::remove_all(pasta, ec);
  }
  bool Garantir() {
    const char* pg = std::getenv("FOLHA_PG");
    if (pg && *pg) return true;
    if (!pasta.empty()) return false;
    std::string molde = (fs::temp_directory_path() / "folha-bench-pg-XXXXXX").string();
    if (!::mkdtemp(molde.data())) return false;
    pasta = molde;
    const std::string cmd = pl::JuntoAoPrograma(FOLHA_SOURCE_DIR) + "/scripts/pg-cluster.sh start " + pasta;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return false;
    std::array<char, 512> buf{};
    std::string texto;
    while (std::fgets(buf.data(), buf.size(), p)) texto += buf.data();
    if (::pclose(p) != 0 || texto.empty()) return false;
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
    ::setenv("FOLHA_PG", texto.c_str(), 1);
    return true;
  }
};
TClusterPg clusterPg;

void Folha(benchmark::State& state, TTipoCon tipo, int n) {
  TMedida m;
  m.Banco = tipo == TTipoCon::FireBird ? "fb" : "pg";
  m.N = n;
  for (auto _ : state) {
    if (tipo == TTipoCon::PostgreSQL && !clusterPg.Garantir()) {
      state.SkipWithError("sem servidor PostgreSQL (FOLHA_PG) e o de descarte não iniciou");
      break;
    }
    auto banco = TBancoTeste::Novo(tipo);
    if (!banco) {
      state.SkipWithError("sem servidor PostgreSQL");
      break;
    }
    banco->Abrir();
    const TConfigConexao cfg = banco->Config();
    auto inicio = std::chrono::steady_clock::now();
    bench_demo::CarregarDemo();
    Gerar(n);
    if (Contar("FUNCCONTRATO", true) != n) {
      state.SkipWithError("a geração não criou os contratos pedidos");
      break;
    }
    m.Geracao = Ms(inicio);

    const std::string db = tipo == TTipoCon::FireBird ? "fb:" + cfg.Banco : "pg:'" + cfg.Banco + "'";
    // The host's output files, in a folder of this case alone (runs side by
    // side do not share it), removed with the case.
    std::string molde =
        (fs::temp_directory_path() / ("folha-bench-" + m.Banco + "-" + std::to_string(n) + "-XXXXXX")).string();
    if (!::mkdtemp(molde.data())) {
      state.SkipWithError("não foi possível criar a pasta temporária do caso");
      break;
    }
    const fs::path pasta = molde;
    struct TRemoverPasta {
      fs::path p;
      ~TRemoverPasta() {
        std::error_code ec;
        fs::remove_all(p, ec);
      }
    } removerPasta{pasta};
    if (const char* antes = std::getenv("FOLHA_BENCH_ANTES"); antes && *antes) {
      FecharConexao();
      std::stringstream periodos(antes);
      for (std::string p; std::getline(periodos, p, ',');) {
        if (p.empty()) continue;
        const TSaida s = Rodar("--json run TnmoxDPCalculo --db " + db + " --selecao CodigoEmpresa=" +
                                   std::to_string(kEmpresa) + " --selecao CodigoPerCalculo=" + p + " --yes",
                               pasta);
        if (s.Codigo != 0) m.Parada = "período " + p + ": " + MensagemDoRun(s.Out) + s.Err;
      }
      AbrirConexao(cfg);
      if (!m.Parada.empty()) {
        state.SkipWithError(("o cálculo anterior falhou: " + m.Parada).c_str());
        break;
      }
    }

    std::map<std::string, long> contagem;
    MedirLeitura(cfg, m, contagem);
    FecharConexao();

    // Calculation and recording, as the clerk's menu action runs them.
    inicio = std::chrono::steady_clock::now();
    const TSaida s = Rodar("--json run TnmoxDPCalculo --db " + db + " --selecao CodigoEmpresa=" +
                               std::to_string(kEmpresa) + " --selecao CodigoPerCalculo=" +
                               std::to_string(kPeriodo) + " --yes",
                           pasta);
    m.Calculo = Ms(inicio);
    m.CpuCalculo = s.CpuMs;
    m.MemoriaMb = s.MemoriaMb;
    if (s.Codigo != 0) {
      m.Parada = MensagemDoRun(s.Out);
      if (m.Parada.empty()) m.Parada = s.Err;
      if (m.Parada.find("não disponível ainda") != std::string::npos) {
        state.SkipWithError(("o cálculo para numa etapa não disponível: " + m.Parada).c_str());
      } else {
        state.SkipWithError(("o cálculo falhou: " + m.Parada).c_str());
      }
      break;
    }
    m.Resumo = ResumoDoRun(s.Out);
    state.SetIterationTime(m.Calculo / 1000);

    AbrirConexao(cfg);
    bench_demo::DespejarTabelas("folha_demo." + m.Banco + "." + std::to_string(n));
    MedirEscrita(cfg, m, contagem);
    // Its copy goes under period 1, which the earlier periods may hold.
    if (const char* antes = std::getenv("FOLHA_BENCH_ANTES"); !antes || !*antes) MedirCalculoEvento(m);
    FecharConexao();
  }
  const double limite = m.Leitura + m.Escrita;
  const bool mediu = m.Parada.empty() && m.Calculo > 0;
  state.counters["razao_limite"] = mediu && limite > 0 ? m.Calculo / limite : 0;
  state.counters["limite_ms"] = limite;
  state.counters["funcionarios/s"] = mediu ? n / (m.Calculo / 1000) : 0;
  state.counters["memoria_mb"] = m.MemoriaMb;
  state.counters["razao_calculoevento"] = mediu && m.DiretoCE > 0 ? m.Calculo / m.DiretoCE : 0;
  medidas.push_back(m);
}

// FOLHA_BENCH_FB_SERVIDOR ("localhost/3050:"), when set, sends the host's
// Firebird runs of FolhaDemoParalelo to that Firebird server instead of the
// embedded engine (its user and password in ISC_USER and ISC_PASSWORD).
std::string TextoDb(TTipoCon tipo, const TConfigConexao& cfg) {
  const char* servidor = std::getenv("FOLHA_BENCH_FB_SERVIDOR");
  return tipo == TTipoCon::FireBird ? "fb:" + std::string(servidor ? servidor : "") + cfg.Banco
                                    : "pg:'" + cfg.Banco + "'";
}

int EnvInt(const char* nome, int padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? std::atoi(v) : padrao;
}

void FolhaParalela(benchmark::State& state, TTipoCon tipo, int total, int k, int w) {
  const int n = total / k;
  double serial = 0, paralelo = 0;
  bool identico = false;
  for (auto _ : state) {
    if (tipo == TTipoCon::PostgreSQL && !clusterPg.Garantir()) {
      state.SkipWithError("sem servidor PostgreSQL (FOLHA_PG) e o de descarte não iniciou");
      break;
    }
    std::string molde = (fs::temp_directory_path() / "folha-bench-paralelo-XXXXXX").string();
    if (!::mkdtemp(molde.data())) {
      state.SkipWithError("não foi possível criar a pasta temporária do caso");
      break;
    }
    struct TRemoverPasta {
      fs::path p;
      ~TRemoverPasta() {
        std::error_code ec;
        fs::remove_all(p, ec);
      }
    } removerPasta{molde};
    const std::string periodo = " --selecao CodigoPerCalculo=" + std::to_string(kPeriodo) + " --yes";
    // The yardstick: one plain run per company, one after the other.
    auto a = bench_demo::BancoComEmpresas(tipo, k, n);
    if (!a) {
      state.SkipWithError("sem servidor PostgreSQL");
      break;
    }
    std::string erro;
    auto inicio = std::chrono::steady_clock::now();
    for (int e = 3; e < 3 + k && erro.empty(); ++e) {
      const TSaida s = Rodar("run TnmoxDPCalculo --db " + TextoDb(tipo, a->Config()) +
                                 " --selecao CodigoEmpresa=" + std::to_string(e) + periodo,
                             molde);
      if (s.Codigo != 0) erro = "empresa " + std::to_string(e) + ": " + s.Out + s.Err;
    }
    serial = Ms(inicio);
    auto b = bench_demo::BancoComEmpresas(tipo, k, n);
    inicio = std::chrono::steady_clock::now();
    const TSaida s = Rodar("run TnmoxDPCalculo --db " + TextoDb(tipo, b->Config()) + " --selecao CodigoEmpresa=3.." +
                               std::to_string(2 + k) + periodo + " --paralelo " + std::to_string(w),
                           molde);
    paralelo = Ms(inicio);
    if (erro.empty() && s.Codigo != 0) erro = "--paralelo: " + s.Out + s.Err;
    if (!erro.empty()) {
      state.SkipWithError(("o cálculo falhou: " + erro.substr(0, 400)).c_str());
      break;
    }
    state.SetIterationTime(paralelo / 1000);
    AbrirConexao(a->Config());
    const auto linhasA = bench_demo::LinhasDasTabelas(true);
    FecharConexao();
    AbrirConexao(b->Config());
    const auto linhasB = bench_demo::LinhasDasTabelas(true);
    FecharConexao();
    identico = linhasA == linhasB;
  }
  state.counters["aceleracao"] = paralelo > 0 ? serial / paralelo : 0;
  state.counters["serial_ms"] = serial;
  state.counters["identico"] = identico ? 1 : 0;
  state.counters["funcionarios/s"] = paralelo > 0 ? (n * k) / (paralelo / 1000) : 0;
}

// --folha_tamanhos=a,b,... and --folha_50k, taken out of the arguments.
std::vector<int> Tamanhos(int& argc, char** argv) {
  std::vector<int> r{1000, 10000};
  int k = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--folha_50k") {
      r.push_back(50000);
    } else if (a.rfind("--folha_tamanhos=", 0) == 0) {
      r.clear();
      std::stringstream ss(a.substr(std::strlen("--folha_tamanhos=")));
      for (std::string t; std::getline(ss, t, ',');)
        if (!t.empty()) r.push_back(std::stoi(t));
    } else {
      argv[k++] = argv[i];
    }
  }
  argc = k;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> tamanhos = Tamanhos(argc, argv);
  for (TTipoCon tipo : {TTipoCon::FireBird, TTipoCon::PostgreSQL})
    for (int n : tamanhos) {
      const std::string nome =
          std::string("FolhaDemo/") + (tipo == TTipoCon::FireBird ? "fb/" : "pg/") + std::to_string(n);
      benchmark::RegisterBenchmark(nome.c_str(), Folha, tipo, n)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  const int total = EnvInt("FOLHA_BENCH_PARALELO_CONTRATOS", 2000);
  const int empresas = std::max(1, EnvInt("FOLHA_BENCH_PARALELO_EMPRESAS", 4));
  for (TTipoCon tipo : {TTipoCon::FireBird, TTipoCon::PostgreSQL})
    for (int w : {1, 2, 4}) {
      const std::string nome = std::string("FolhaDemoParalelo/") + (tipo == TTipoCon::FireBird ? "fb/" : "pg/") +
                               std::to_string(total) + "x" + std::to_string(empresas) + "/" + std::to_string(w);
      benchmark::RegisterBenchmark(nome.c_str(), FolhaParalela, tipo, total, empresas, w)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const TMedida& m : medidas) {
    std::printf("%s %d contratos: geração %.0f ms", m.Banco.c_str(), m.N, m.Geracao);
    if (!m.Parada.empty()) {
      std::printf(", cálculo interrompido após %.0f ms: %s\n", m.Calculo, m.Parada.c_str());
      continue;
    }
    const double limite = m.Leitura + m.Escrita;
    std::printf(
        ", cálculo e gravação %.0f ms (%.0f funcionários/s, processador %.0f ms, memória %.0f MB)\n"
        "  limite %.0f ms (leitura %.0f ms: %ld linhas de %d tabelas; escrita %.0f ms: %ld linhas de %d tabelas)"
        ", razão %.2f\n",
        m.Calculo, m.N / (m.Calculo / 1000), m.CpuCalculo, m.MemoriaMb, limite, m.Leitura, m.LinhasLidas,
        m.TabelasLidas, m.Escrita, m.LinhasEscritas, m.TabelasEscritas, limite > 0 ? m.Calculo / limite : 0);
    std::printf("  escrita por tabela (linhas/ms): %s\n", m.EscritaPorTabela.c_str());
    if (!m.SemCopia.empty()) std::printf("  tabelas gravadas fora do limite: %s\n", m.SemCopia.c_str());
    std::printf("  só CALCULOEVENTO: %ld linhas em %.0f ms, razão %.2f\n", m.LinhasCE, m.DiretoCE,
                m.DiretoCE > 0 ? m.Calculo / m.DiretoCE : 0);
    std::printf("  tempo do cálculo: %s\n", m.Resumo.c_str());
  }
  pl::FecharConexao();
  return 0;
}
