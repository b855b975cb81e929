/*
 * Runs one screen for several companies by starting this same program again once per company and
 * joining the children's texts and exit codes into one result. RunPorEmpresa is the way in: it
 * checks the request, calls the screen's own hooks, closes the parent's connection and hands the
 * list to RodarFilhos. That function polls: it starts, signals, reaps and prints children whose
 * state sits in TFilho records, with their output held in a temporary folder.
 * OpcoesHost().Argumentos must be filled in beforehand, as each child's command line is built from
 * it; the outcome goes to OpcoesHost().Codigo.
 */
#include "host/Paralelo.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "host/Host.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/Sinais.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ExecucaoPorEmpresa.h"
#include "platform/screens/Execucao.h"

// Handed to posix_spawn as it is, so each child runs with the parent's environment variables.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kEmpresa = "CodigoEmpresa";

// Nine digits at most, so that std::stoi on an accepted text cannot overflow an int. A sign, a
// space or an empty text fails.
bool EhInteiro(const std::string& t) {
  return !t.empty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pointer refers into `selecao` and is good only while that list lives unchanged. The first
// matching name wins.
const std::string* ValorEmpresa(const TnParesTexto& selecao) {
  for (const auto& [nome, valor] : selecao)
    if (pl::SameText(nome, kEmpresa)) return &valor;
  return nullptr;
}

// "1,3", "1;3", "2..4" or a mix: the companies, ascending, each once.
std::vector<int> LerEmpresas(const std::string& texto) {
  const std::string uso = " (use códigos separados por \",\" ou \";\", ou um intervalo A..B).";
  std::vector<int> r;
  std::string resto = texto;
  std::replace(resto.begin(), resto.end(), ';', ',');
  std::stringstream partes(resto);
  // An empty piece, as in "1,,3", comes out of getline as "" and is refused by EhInteiro below.
  for (std::string p; std::getline(partes, p, ',');) {
    p = pl::Trim(p);
    const auto pontos = p.find("..");
    const std::string a = pl::Trim(p.substr(0, pontos));
    // A single code is treated as a range of one: "3" gives a = b = "3", while "2..4" gives "2"
    // and "4". An open range such as "2.." leaves b empty and is refused.
    const std::string b = pontos == std::string::npos ? a : pl::Trim(p.substr(pontos + 2));
    if (!EhInteiro(a) || !EhInteiro(b))
      throw pl::EnParam(kEmpresa, "Valor inválido para o campo Empresa: \"" + texto + "\"" + uso);
    const int de = std::stoi(a), ate = std::stoi(b);
    if (de > ate)
      throw pl::EnParam(kEmpresa, "Intervalo de empresas invertido: \"" + p + "\"" + uso);
    // The limit holds for each piece, not for the whole list: 1..100001 passes, 1..100002 does
    // not.
    if (ate - de > 100000) throw pl::EnParam(kEmpresa, "Intervalo de empresas grande demais: \"" + p + "\".");
    for (int e = de; e <= ate; ++e) {
      // Overlaps count as repeats too: "2..4,3" is refused. RodarFilhos relies on this, since it
      // names the output files after the company code.
      if (std::find(r.begin(), r.end(), e) != r.end())
        throw pl::EnParam(kEmpresa, "A empresa " + std::to_string(e) + " foi informada mais de uma vez: \"" +
                                        texto + "\".");
      r.push_back(e);
    }
  }
  // getline yields no last piece after a final separator, so "1,3," would otherwise pass as "1,3".
  if (!resto.empty() && resto.back() == ',')
    throw pl::EnParam(kEmpresa, "Valor inválido para o campo Empresa: \"" + texto + "\"" + uso);
  std::sort(r.begin(), r.end());
  return r;
}

// The affinity mask counts the processors this process may use, which can be fewer than the
// machine has. The fallback may report 0, hence the minimum of 1.
int Processadores() {
  cpu_set_t s;
  if (sched_getaffinity(0, sizeof s, &s) == 0) return std::max(1, CPU_COUNT(&s));
  return std::max(1u, std::thread::hardware_concurrency());
}

// The child's command line: the host's own, that company alone in the
// selection, without --paralelo.
std::vector<std::string> LinhaDoFilho(int empresa, const std::string& paralelo) {
  const std::vector<std::string>& a = OpcoesHost().Argumentos;
  std::vector<std::string> r;
  auto ehEmpresa = [](const std::string& v) {
    const auto igual = v.find('=');
    return igual != std::string::npos && pl::SameText(pl::Trim(v.substr(0, igual)), kEmpresa);
  };
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--paralelo") {
      // The next argument is dropped only when it is the option's own value. With "--paralelo
      // --json" the value is empty and --json stays. `paralelo` must therefore be the text as
      // typed, not trimmed.
      if (!paralelo.empty() && i + 1 < a.size() && a[i + 1] == paralelo) ++i;
      continue;
    }
    if (a[i].rfind("--paralelo=", 0) == 0) continue;
    // For company 3, "--selecao CodigoEmpresa=1,3" becomes "--selecao CodigoEmpresa=3". With no
    // list and no --paralelo left, the child does not split the work again.
    if (a[i] == "--selecao" && i + 1 < a.size() && ehEmpresa(a[i + 1])) {
      r.push_back(a[i]);
      r.push_back(std::string(kEmpresa) + "=" + std::to_string(empresa));
      ++i;
      continue;
    }
    // 10 is the length of "--selecao=".
    if (a[i].rfind("--selecao=", 0) == 0 && ehEmpresa(a[i].substr(10))) {
      r.push_back("--selecao=" + std::string(kEmpresa) + "=" + std::to_string(empresa));
      continue;
    }
    r.push_back(a[i]);
  }
  return r;
}

std::string LerArquivo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  return t.str();
}

// `Codigo` starts as aborted, so a company that never gets its turn already carries the right exit
// code.
struct TFilho {
  int Empresa = 0;
  pid_t Pid = 0;
  bool Iniciado = false, Terminou = false, Sinalizado = false;
  int Codigo = pl::csAbortado;
  fs::path Out, Err;
};

// argv holds pointers into `programa` and `linha`, so both must outlive the spawn call.
bool Iniciar(TFilho& f, const std::string& programa, const std::vector<std::string>& linha) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programa.c_str()));
  for (const std::string& s : linha) argv.push_back(const_cast<char*>(s.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // A child that reads its input meets end of file at once instead of competing for the parent's
  // terminal.
  posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, f.Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, f.Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A group of its own: Ctrl+C reaches the parent alone, which passes the
  // stop on once to each company still running.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setpgroup(&attr, 0);
  // A child inherits the signal mask of the thread that starts it. With an empty one, a signal
  // blocked here can still stop the child.
  sigset_t vazio;
  sigemptyset(&vazio);
  posix_spawnattr_setsigmask(&attr, &vazio);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  const int erro = posix_spawn(&f.Pid, programa.c_str(), &acoes, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&attr);
  f.Iniciado = erro == 0;
  return f.Iniciado;
}

void ImprimirTexto(const TFilho& f) {
  std::cout << "=== Empresa " << f.Empresa << " ===\n";
  if (!f.Iniciado) {
    // Flushed before writing to stderr, so the heading comes first when both streams go to the
    // same terminal.
    std::cout.flush();
    std::cerr << "Empresa " << f.Empresa << " não calculada: o comando foi interrompido antes.\n";
    return;
  }
  std::cout << LerArquivo(f.Out);
  std::cout.flush();
  std::cerr << LerArquivo(f.Err);
  std::cerr.flush();
}

nlohmann::ordered_json ParaJson(const TFilho& f) {
  nlohmann::ordered_json j;
  j["empresa"] = f.Empresa;
  j["exitCode"] = f.Codigo;
  if (!f.Iniciado) {
    j["result"] = nullptr;
    j["stderr"] = "não calculada: o comando foi interrompido antes.";
    return j;
  }
  const std::string out = LerArquivo(f.Out);
  // Parsing without exceptions: output that is not JSON is kept as a plain string, and empty
  // output becomes null.
  auto r = nlohmann::ordered_json::parse(out, nullptr, false);
  j["result"] = out.empty() ? nlohmann::ordered_json(nullptr) : r.is_discarded() ? nlohmann::ordered_json(out) : r;
  j["stderr"] = LerArquivo(f.Err);
  return j;
}

// Removes the folder on every way out of the scope, exceptions included. The error_code form keeps
// the destructor from throwing.
struct TPasta {
  fs::path p;
  ~TPasta() {
    std::error_code ec;
    if (!p.empty()) fs::remove_all(p, ec);
  }
};

// Runs the companies, at most `n` at once; prints each one whole, in order.
int RodarFilhos(const std::vector<int>& empresas, int n, const std::string& paralelo) {
  std::error_code ec;
  std::string molde = (fs::temp_directory_path(ec) / "folha-paralelo-XXXXXX").string();
  TPasta pasta;
  if (!::mkdtemp(molde.data())) throw pl::Exception("Não foi possível criar a pasta temporária das empresas: " +
                                                   molde + ".");
  // mkdtemp has replaced the X's in place, so `molde` now names the real folder. Set only after
  // success, so the destructor has nothing to remove otherwise.
  pasta.p = molde;
  const std::string programa = fs::read_symlink("/proc/self/exe", ec).string();
  if (programa.empty()) throw pl::Exception("Não foi possível localizar o programa folha para as empresas.");

  std::vector<TFilho> filhos(empresas.size());
  for (size_t i = 0; i < empresas.size(); ++i) {
    filhos[i].Empresa = empresas[i];
    filhos[i].Out = pasta.p / (std::to_string(empresas[i]) + ".out");
    filhos[i].Err = pasta.p / (std::to_string(empresas[i]) + ".err");
  }
  const bool json = OpcoesHost().Json;
  // `proximo` is the next company to start and `impresso` the next to print. With n = 2 and
  // companies 1, 2, 3, if 2 ends first then 3 starts at once, but the text of 2 waits for 1.
  size_t proximo = 0, impresso = 0;
  int rodando = 0;
  bool interrompido = false;
  while (impresso < filhos.size()) {
    if (pl::InterrupcaoSolicitada()) interrompido = true;
    while (!interrompido && rodando < n && proximo < filhos.size()) {
      TFilho& f = filhos[proximo++];
      // A failed start takes no slot: `rodando` is not raised, and both flags are set so that the
      // loop neither waits for it nor signals it.
      if (!Iniciar(f, programa, LinhaDoFilho(f.Empresa, paralelo))) {
        // Printed as a company that failed, its reason as its output.
        f.Iniciado = f.Terminou = true;
        f.Codigo = pl::csFalha;
        std::ofstream(f.Err) << "erro: não foi possível iniciar o processo da empresa " << f.Empresa << ".\n";
        continue;
      }
      ++rodando;
    }
    if (interrompido) {
      // The stop passed on once; the companies not started stay as they were.
      const int sinal = pl::SinalRecebido() ? pl::SinalRecebido() : SIGTERM;
      for (TFilho& f : filhos) {
        if (f.Iniciado && !f.Terminou && !f.Sinalizado) {
          ::kill(f.Pid, sinal);
          f.Sinalizado = true;
        }
        // Marked as ended so that the printing below can pass over them and the loop can finish.
        if (!f.Iniciado) f.Terminou = true;
      }
      proximo = filhos.size();
    }
    bool algum = false;
    for (TFilho& f : filhos) {
      if (!f.Iniciado || f.Terminou) continue;
      int st = 0;
      // Waits for this pid alone, without blocking. Zero means still running; an error falls
      // through and counts as a failure, so the loop cannot hang on it.
      const pid_t p = ::waitpid(f.Pid, &st, WNOHANG);
      if (p == 0) continue;
      f.Terminou = true;
      // A child killed by a signal has no exit status and is reported as csFalha.
      f.Codigo = p == f.Pid && WIFEXITED(st) ? WEXITSTATUS(st) : pl::csFalha;
      --rodando;
      algum = true;
    }
    // Stops at the first company still running, which keeps the order. With --json this only
    // counts; the files are read after the loop.
    while (impresso < filhos.size() && filhos[impresso].Terminou) {
      if (!json) ImprimirTexto(filhos[impresso]);
      ++impresso;
    }
    // Sleeps only when no child ended in this pass; otherwise the freed slot is filled at once.
    if (!algum && impresso < filhos.size()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  int codigo = 0;
  // The highest code wins, so a single failed company makes the whole run fail. An interruption
  // overrides it below.
  for (const TFilho& f : filhos) codigo = std::max(codigo, f.Codigo);
  if (interrompido) {
    codigo = pl::csAbortado;
    pl::InformarTrabalhoMantido(
        "As empresas concluídas antes da interrupção ficaram calculadas; o que cada empresa interrompida manteve "
        "está na sua saída.");
  }
  if (json) {
    nlohmann::ordered_json j;
    j["exitCode"] = codigo;
    j["empresas"] = nlohmann::ordered_json::array();
    for (const TFilho& f : filhos) j["empresas"].push_back(ParaJson(f));
    std::cout << j.dump(2) << "\n";
  } else {
    std::cout << "Empresas:";
    for (const TFilho& f : filhos)
      std::cout << " " << f.Empresa << " "
                << (!f.Iniciado ? "não iniciada" : f.Codigo == 0 ? "concluída" : "código " + std::to_string(f.Codigo))
                << (&f == &filhos.back() ? "." : ";");
    std::cout << "\n";
  }
  return codigo;
}

int ParametroRecusado(const std::string& alias, const std::string& mensagem) {
  std::cerr << "Parâmetro " << alias << ": " << mensagem << "\n";
  return pl::csParametro;
}

}  // namespace

// Looks only for a separator, not for a valid list: "1," counts as several and is refused later by
// LerEmpresas.
bool VariasEmpresasNaSelecao(const TnParesTexto& selecao) {
  const std::string* v = ValorEmpresa(selecao);
  return v != nullptr && (v->find_first_of(",;") != std::string::npos || v->find("..") != std::string::npos);
}

// True means the request was dealt with, errors included, and the exit code is set; false leaves
// the code untouched. Call it only with --paralelo or several companies: a screen without
// per-company execution is refused here even for one company.
bool RunPorEmpresa(const std::string& tela, const TnParesTexto& selecao, const TnParesTexto& valores,
                   bool temParalelo, const std::string& paralelo) {
  int& codigo = OpcoesHost().Codigo;
  int n = 0;
  if (temParalelo) {
    const std::string t = pl::Trim(paralelo);
    if (t.empty()) {
      // --paralelo without a number: one child per available processor. Without the option `n`
      // stays 0 and becomes 1 below, one company after another.
      n = Processadores();
    } else if (!EhInteiro(t) || std::stoi(t) < 1) {
      codigo = ParametroRecusado("--paralelo", "\"" + paralelo +
                                                   "\" não é um número inteiro positivo (quantas empresas ao mesmo "
                                                   "tempo, ex.: --paralelo 2).");
      return true;
    } else {
      n = std::stoi(t);
    }
  }
  try {
    pl::TnActionList acoes;
    pl::GerarActions(acoes, [](pl::TnAction&) {});
    std::string classe;
    try {
      classe = pl::ResolverTela(tela, acoes);
    } catch (const pl::EClassNotFound& e) {
      std::cerr << "erro: " << e.what() << "\n";
      codigo = pl::csParametro;
      return true;
    }
    const auto execucao = pl::ExecucaoPorEmpresa(classe);
    const bool varias = VariasEmpresasNaSelecao(selecao);
    if (!execucao) {
      std::cerr << "erro: A tela " << classe
                << (temParalelo ? " não calcula empresas em paralelo (--paralelo)."
                                : " não aceita várias empresas na seleção (--selecao CodigoEmpresa).")
                << "\n";
      codigo = pl::csParametro;
      return true;
    }
    if (!varias) return false;
    const std::vector<int> empresas = LerEmpresas(*ValorEmpresa(selecao));
    // The children receive the same command line, so each would write to the same PDF path.
    if (!OpcoesHost().Pdf.empty()) {
      std::cerr << "erro: --pdf grava um só arquivo: não pode ser usado com várias empresas na seleção.\n";
      codigo = pl::csParametro;
      return true;
    }
    // Both hooks are optional and run once, in the parent, before any child exists. What they
    // raise is turned into an exit code by the handlers below.
    if (execucao->Conferir) execucao->Conferir(empresas, selecao, valores);
    if (execucao->Preparar) execucao->Preparar();
    // Closed only after the hooks have run. Each child is a separate process and gets the database
    // options through its own command line.
    pl::FecharConexao();
    if (n < 1) n = 1;
    // No more slots than companies: 8 processors and 3 companies give 3.
    n = std::min<int>(n, static_cast<int>(empresas.size()));
    codigo = RodarFilhos(empresas, n, paralelo);
  } catch (const pl::EnParam& e) {
    codigo = ParametroRecusado(e.Alias(), e.what());
  } catch (const pl::EAbort& e) {
    std::cerr << "Execução interrompida: " << e.what() << "\n";
    codigo = pl::csAbortado;
  } catch (const std::exception& e) {
    std::cerr << "erro: " << e.what() << "\n";
    codigo = pl::csFalha;
  }
  return true;
}
