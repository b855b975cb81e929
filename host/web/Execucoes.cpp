#include "host/web/Execucoes.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "host/web/Resultado.h"
#include "platform/core/Base64.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Processo.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/MarcaCalculo.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/ExecucaoPorEmpresa.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/ui/MessageTree.h"

namespace web {

namespace fs = std::filesystem;

using RelogioSistema = std::chrono::system_clock;

namespace {

// A seam of the tests: FOLHA_WEB_SEGURAR_INICIO names a FIFO where each run
// waits for a line once its place under the caps is reserved (the runs held
// there are the ones still starting).
void SegurarInicio(int usuario) {
  static const char* const fifo = std::getenv("FOLHA_WEB_SEGURAR_INICIO");
  if (!fifo || !*fifo) return;
  std::cerr << "web: início de execução do usuário " << usuario << " retido\n";
  std::ifstream f(fifo);
  std::string linha;
  std::getline(f, linha);
}

}  // namespace

struct TExecucao {
  std::string Id;
  int Usuario = 0;    // the user's code (the runs' --usuario, the log)
  std::string Conta;  // the account the run belongs to (TUsuario::Conta)
  std::string Marca;  // the user's password hash at the start (TUsuario::Marca)
  std::string Tela;
  std::string Titulo;  // the screen's caption
  // The run's selection: company and calculation period (0: none).
  long long Empresa = 0, Periodo = 0;
  // Every company the run took (its panel's, else the selection's): the
  // first is Empresa.
  std::vector<long long> Empresas;
  std::string Competencia;  // the period's month, "06-2025" ("" unknown)
  RelogioSistema::time_point InicioSistema, FimSistema;
  fs::path Pasta;  // the run's folder; its files under Pasta/saida
  TProcessoExecucao Processo;
  std::mutex M;
  std::condition_variable Mudou;
  std::string Estado = "executando";
  int Codigo = -1;
  bool Cancelando = false;
  bool Eventos = false;  // the channel said something, or the run ended
  json Progresso = json(nullptr);
  json Pergunta = json(nullptr);
  // A statement of the run waits for rows other programs hold: who, as the
  // run names them ({"quem": [{"processo", "maquina", "texto"}]}); null
  // when it does not wait.
  json Espera = json(nullptr);
  json Resultado = json(nullptr);
  std::string Erros;
  // What a cancelled run kept (its own words on standard error); "" when it
  // undid all.
  std::string Mantido;
  Relogio::time_point PerguntaDesde, Fim;
  std::uint64_t Bytes = 0, Arquivos = 0;  // its folder's files, once ended
  // The bytes of the files sent with it: a run that concluded keeps them
  // for its retention, counted by the caps of the runs kept.
  std::uint64_t Enviados = 0;
  bool PerguntaExpirou = false;
  bool UsuarioEncerrou = false;  // cancelled: its user removed or the password changed
  // Its process still went when a server started again took it back: sent
  // a stop and followed by the watch until it ends (no child of this one).
  bool Orfa = false;
  // The run said what it works on (its checks passed): a refusal after it
  // is a failure, before it the run's refusal at its start.
  bool Trabalhou = false;
  // What the request's selection names (company, companies, period, month):
  // a run refused at its start goes by it, not by the items it refused.
  long long EmpresaSelecao = 0, PeriodoSelecao = 0;
  std::string CompetenciaSelecao;
  // The server stopped without seeing its end (killed, or it failed): taken
  // back by the next one from its folder.
  bool ServidorParou = false;
  // The captions of the columns of the grids sent (grid or grid item ->
  // column in upper case -> caption): a refused cell is named by them.
  std::map<std::string, std::map<std::string, std::string>> Colunas;
  std::atomic<bool> Terminou{false};
  std::thread Leitor;
};

namespace {

// The notice tree of `folha run --json` in the API's words.
json Avisos(const json& arvore) {
  json r = json::array();
  if (!arvore.is_array()) return r;
  for (const json& n : arvore) {
    json a;
    const int tipo = n.value("kind", json(nullptr)).is_number_integer() ? n["kind"].get<int>() : -1;
    const std::string rotulo = pl::RotuloTipoMensagem(tipo);
    a["tipo"] = rotulo.empty() ? json(nullptr) : json(rotulo);
    a["texto"] = n.value("text", "");
    for (const char* k : {"company", "branch", "contract"})
      if (n.contains(k) && !n[k].is_null())
        a[std::string(k) == "company"  ? "empresa"
          : std::string(k) == "branch" ? "estabelecimento"
                                       : "contrato"] = n[k];
    a["filhos"] = Avisos(n.value("children", json::array()));
    r.push_back(std::move(a));
  }
  return r;
}

fs::path PastaSaida(const TExecucao& e) { return e.Pasta / "saida"; }

// The run's record in its folder: whose it is and what it ran, so that a
// server started again finds its runs of the retention and their owners.
const char* const kFicha = "execucao.json";

// "2027-01-02T10:00:00-03:00", the server's local time.
std::string DataHora(RelogioSistema::time_point t) {
  const std::time_t tt = RelogioSistema::to_time_t(t);
  std::tm tm{};
  ::localtime_r(&tt, &tm);
  char b[40];
  if (std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%S%z", &tm) == 0) return {};
  std::string r = b;
  if (r.size() > 2) r.insert(r.size() - 2, ":");
  return r;
}

// The record written while the run lives, and again with its end.
void GravarFicha(const TExecucao& e) {
  json f = {{"conta", e.Conta},
            {"usuario", e.Usuario},
            {"tela", e.Tela},
            {"titulo", e.Titulo},
            {"empresa", e.Empresa},
            {"empresas", e.Empresas},
            {"periodo", e.Periodo},
            {"competencia", e.Competencia},
            {"enviados", e.Enviados},
            {"colunas", e.Colunas},
            {"inicio", RelogioSistema::to_time_t(e.InicioSistema)}};
  if (e.Terminou) {
    f["fim"] = RelogioSistema::to_time_t(e.FimSistema);
    // To the millisecond: the runs kept go oldest first, and several end
    // within a second.
    f["fim_ms"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(e.FimSistema.time_since_epoch()).count();
    f["estado"] = e.Estado;
    f["codigo"] = e.Codigo;
    // Why it was cancelled, told again by a server started anew.
    f["pergunta_expirou"] = e.PerguntaExpirou;
    f["usuario_encerrou"] = e.UsuarioEncerrou;
    f["servidor_parou"] = e.ServidorParou;
    // What it kept, told again by a server started anew.
    if (!e.Mantido.empty()) f["mantido"] = e.Mantido;
  } else if (e.Processo.Pid > 0) {
    // Its process, for a server started again after this one stopped.
    f["processo"] = e.Processo.Pid;
  }
  const fs::path tmp = e.Pasta / (std::string(kFicha) + ".tmp");
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o << f.dump();
    if (!o.flush()) return;
  }
  std::error_code ec;
  fs::rename(tmp, e.Pasta / kFicha, ec);
}

// The regular files under the run's output folder (no links followed), by
// their names relative to it. None while the run lives: a file is the run's
// once it has ended (a bank file waiting on a question, under its temporary
// name, may still be thrown away, and its number with it).
std::vector<std::string> ArquivosDaExecucao(const TExecucao& e) {
  std::vector<std::string> r;
  if (!e.Terminou) return r;
  std::error_code ec;
  const fs::path base = PastaSaida(e);
  if (!fs::is_directory(fs::symlink_status(base, ec))) return r;
  for (fs::recursive_directory_iterator it(base, fs::directory_options::none, ec), fim; !ec && it != fim;
       it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (fs::is_symlink(st)) {
      if (fs::is_directory(fs::status(it->path(), ec))) it.disable_recursion_pending();
      continue;
    }
    if (!fs::is_regular_file(st)) continue;
    const std::string nome = it->path().lexically_relative(base).generic_string();
    // A file still being written, or left by a writer that was killed, has a
    // temporary name (hidden: ".BB0001.0001.xxxxxx").
    if (nome.find(".tmp") != std::string::npos || nome.find(".parcial") != std::string::npos ||
        nome.front() == '.' || nome.find("/.") != std::string::npos)
      continue;
    r.push_back(nome);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// Whether process `pid` is a run whose output folder is under `pasta` (its
// command line names it): an earlier server's run still going.
bool ProcessoDaExecucao(int pid, const fs::path& pasta) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  return t.str().find((pasta / "saida").string()) != std::string::npos;
}

// The regular files under `pasta` (no links followed): how many, their bytes.
struct TTamanhoPasta {
  std::uint64_t Bytes = 0, Arquivos = 0;
};
TTamanhoPasta TamanhoDaPasta(const fs::path& pasta) {
  TTamanhoPasta r;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(pasta, fs::directory_options::none, ec), fim; !ec && it != fim;
       it.increment(ec)) {
    std::error_code e2;
    if (!fs::is_regular_file(it->symlink_status(e2))) continue;
    const auto n = fs::file_size(it->path(), e2);
    if (!e2) r.Bytes += n;
    ++r.Arquivos;
  }
  return r;
}

// The end of a run's standard error read: its last lines say how it ended.
constexpr std::size_t kErrosLidos = 64 * 1024;

// The last `maximo` bytes of a file ("" when there is none): a run's
// standard error, whose last lines tell how it ended.
std::string FimDoArquivo(const fs::path& p, std::size_t maximo) {
  std::ifstream f(p, std::ios::binary | std::ios::ate);
  if (!f) return {};
  const std::streamoff tamanho = f.tellg();
  const std::streamoff inicio = tamanho > static_cast<std::streamoff>(maximo) ? tamanho - maximo : 0;
  f.seekg(inicio);
  std::string r(static_cast<std::size_t>(tamanho - inicio), '\0');
  f.read(r.data(), static_cast<std::streamsize>(r.size()));
  r.resize(static_cast<std::size_t>(f.gcount()));
  // A cut line at the start is no sentence of the run.
  if (inicio > 0)
    if (const auto nl = r.find('\n'); nl != std::string::npos) r.erase(0, nl + 1);
  return r;
}

TLimitesResultado LimitesDoResultado(const TLimites& l) {
  TLimitesResultado r;
  r.AvisosPorLista = l.AvisosPorLista;
  r.UltimosPorLista = std::max<std::size_t>(1, l.AvisosPorLista / 10);
  r.BytesPorArvore = l.BytesAvisos;
  r.Texto = l.TextoValor;
  return r;
}

// The run's result file (`folha run --json`) read with bounded memory (null
// when there is none, or it is no JSON). With `regravar`, a file larger than
// what was kept is replaced by it: later reads, a restart's too, are small.
json LerResultadoGuardado(const fs::path& pasta, const TLimitesResultado& l, bool regravar) {
  TResultadoLido r;
  {
    std::ifstream f(pasta / "resultado.json", std::ios::binary);
    if (!f) return nullptr;
    r = LerResultado(f, l);
  }
  if (r.Resultado.is_discarded()) return nullptr;
  if (regravar && r.Cortado) {
    const fs::path tmp = pasta / "resultado.json.tmp";
    std::error_code ec;
    bool gravou = false;
    {
      std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
      o << r.Resultado.dump(-1, ' ', false, json::error_handler_t::replace);
      gravou = static_cast<bool>(o.flush());
    }
    if (gravou)
      fs::rename(tmp, pasta / "resultado.json", ec);
    else
      fs::remove(tmp, ec);
  }
  return std::move(r.Resultado);
}

// What the server holds of a result in memory: its notices and messages
// are read from its file when a request asks for them.
json SemAvisos(json r) {
  if (r.is_object()) {
    r.erase("tree");
    r.erase("messages");
  }
  return r;
}

// The run's texts with its folder left out: the clerk reads the names the
// run lists ("banco/BB0001.0001"), never the server's paths.
std::string SemPasta(std::string t, const TExecucao& e) {
  // A path inside goes by its name in the folder; the folder itself is
  // named as such (never "em saida", the end of its path).
  static const std::string kPasta = "(pasta da execução)";
  for (const auto& [base, por] :
       {std::pair{PastaSaida(e).string() + "/", std::string()}, std::pair{PastaSaida(e).string(), kPasta},
        std::pair{e.Pasta.string() + "/", std::string()}, std::pair{e.Pasta.string(), kPasta}}) {
    for (std::size_t i = 0; (i = t.find(base, i)) != std::string::npos; i += por.size())
      t.replace(i, base.size(), por);
  }
  // A file of another run (a bank file an earlier export recorded) goes by
  // its name in that run's folder, wherever the runs' folder is.
  const std::string raiz = e.Pasta.parent_path().string() + "/";
  for (std::size_t i = 0; raiz.size() > 1 && (i = t.find(raiz, i)) != std::string::npos;) {
    std::size_t fim = i + raiz.size();
    while (fim < t.size() && std::isalnum(static_cast<unsigned char>(t[fim]))) ++fim;
    if (t.compare(fim, 7, "/saida/") != 0) {
      i = fim;
      continue;
    }
    t.erase(i, fim + 7 - i);
  }
  // Any other path under the server's temporary folder (a screen's work
  // copy, a folder it could not make) is named as such, never by its path.
  const char* env = std::getenv("TMPDIR");
  std::string temp = env && *env ? env : "/tmp";
  while (temp.size() > 1 && temp.back() == '/') temp.pop_back();
  static const std::string kTemp = "(pasta temporária do servidor)";
  auto separador = [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'';
  };
  for (std::size_t i = 0; temp.size() > 1 && (i = t.find(temp, i)) != std::string::npos;) {
    std::size_t fim = i + temp.size();
    const bool inicio =
        i == 0 || separador(t[i - 1]) || t[i - 1] == '(' || t[i - 1] == '=' || t[i - 1] == ':';
    if (!inicio || (fim < t.size() && t[fim] != '/' && !separador(t[fim]) && t[fim] != '.' && t[fim] != ',' &&
                    t[fim] != ':' && t[fim] != ';' && t[fim] != ')')) {
      i = fim;
      continue;
    }
    while (fim < t.size() && !separador(t[fim])) ++fim;
    // Punctuation that ends the sentence is not the path's.
    while (fim > i + temp.size() && std::string_view(".,:;)").find(t[fim - 1]) != std::string_view::npos)
      --fim;
    // A path in parentheses goes with them: "(pasta temporária do
    // servidor)", never doubled.
    std::size_t de = i;
    if (de > 0 && t[de - 1] == '(' && fim < t.size() && t[fim] == ')') --de, ++fim;
    t.replace(de, fim - de, kTemp);
    i = de + kTemp.size();
  }
  // Any other path of the server (a bank file another run or the command
  // line recorded) goes by its file's name.
  for (std::size_t i = 0; (i = t.find('/', i)) != std::string::npos;) {
    const bool inicio = i == 0 || separador(t[i - 1]) || t[i - 1] == '(' || t[i - 1] == '=';
    std::size_t fim = i;
    while (fim < t.size() && !separador(t[fim]) && t[fim] != ')' && t[fim] != ';' && t[fim] != ',') ++fim;
    while (fim > i + 1 && std::string_view(".:").find(t[fim - 1]) != std::string_view::npos) --fim;
    const std::string caminho = t.substr(i, fim - i);
    const std::size_t barra = caminho.rfind('/');
    if (!inicio || barra == 0 || barra + 1 == caminho.size() ||
        !std::isalnum(static_cast<unsigned char>(caminho[1]))) {
      i = std::max(fim, i + 1);
      continue;
    }
    t.replace(i, caminho.size(), caminho.substr(barra + 1));
    i += caminho.size() - barra - 1;
  }
  return t;
}

json SemPasta(json j, const TExecucao& e) {
  if (j.is_string()) return SemPasta(j.get<std::string>(), e);
  if (j.is_array() || j.is_object())
    for (auto& v : j) v = SemPasta(std::move(v), e);
  return j;
}

// A file sent with the run (an import's input): a relative name of plain
// parts, no "..", no hidden file.
bool NomeDeEnvio(const std::string& nome) {
  if (nome.empty() || nome.size() > 200 || nome.front() == '/') return false;
  std::size_t i = 0;
  while (i <= nome.size()) {
    const std::size_t fim = std::min(nome.find('/', i), nome.size());
    const std::string parte = nome.substr(i, fim - i);
    if (parte.empty() || parte[0] == '.' || !std::all_of(parte.begin(), parte.end(), [](unsigned char c) {
          return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' ';
        }))
      return false;
    i = fim + 1;
  }
  return true;
}

// A file's content sent as base64 to bytes (an empty text: an empty file);
// nullopt when it is not base64.
std::optional<std::string> ConteudoDeEnvio(const std::string& t) {
  if (t.empty()) return std::string();
  std::vector<unsigned char> bytes;
  if (!pl::DeBase64(t, bytes)) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

// The codes of a list item's text: "2", "1,2", "1;2", "1-3", "1..3"
// (ranges of at most 100 codes); none when the text is anything else.
std::vector<long long> Codigos(const std::string& texto) {
  std::vector<long long> r;
  std::string t = texto;
  for (std::size_t i; (i = t.find("..")) != std::string::npos;) t.replace(i, 2, "-");
  std::size_t i = 0;
  while (i <= t.size()) {
    const std::size_t fim = std::min(t.find_first_of(",;", i), t.size());
    const std::string parte = pl::Trim(t.substr(i, fim - i));
    i = fim + 1;
    if (parte.empty()) continue;
    const auto traco = parte.find('-');
    const std::string a = pl::Trim(parte.substr(0, traco));
    const std::string b = traco == std::string::npos ? a : pl::Trim(parte.substr(traco + 1));
    auto numero = [](const std::string& x) {
      return !x.empty() && x.size() <= 9 && x.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!numero(a) || !numero(b)) return {};
    const long long de = std::stoll(a), ate = std::stoll(b);
    if (de < 1 || ate < de || ate - de > 100 || r.size() > 1000) return {};
    for (long long c = de; c <= ate; ++c)
      if (std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
  }
  return r;
}

// "empresa 2", "empresas 1 e 2", "empresas 1, 2 e 3".
std::string TextoEmpresas(const std::vector<long long>& empresas) {
  if (empresas.size() == 1) return "empresa " + std::to_string(empresas.front());
  std::string r = "empresas ";
  for (std::size_t i = 0; i < empresas.size(); ++i)
    r += (i == 0 ? "" : i + 1 == empresas.size() ? " e " : ", ") + std::to_string(empresas[i]);
  return r;
}

// What the run says it works on (the channel's "trabalho", the result's
// "work"), once its checks passed: the companies it takes (the registered
// ones), its period and month name it from then on, whatever the request
// typed; a month of its own without a period (a competence typed on a
// screen without a period item) takes the selection's period away. What
// it does not say (a screen that reads no company) stays the request's
// selection. Under e.M.
void AplicarTrabalho(TExecucao& e, const json& empresas, const json& periodo, const json& competencia) {
  std::vector<long long> codigos;
  if (empresas.is_array())
    for (const json& c : empresas)
      if (c.is_number_integer() && c.get<long long>() > 0) codigos.push_back(c.get<long long>());
  if (!codigos.empty()) {
    e.Empresas = codigos;
    e.Empresa = codigos.front();
    e.Trabalhou = true;
  }
  // "07/2025" as the names take it, "07-2025".
  std::string mes = competencia.is_string() ? competencia.get<std::string>() : std::string();
  std::replace(mes.begin(), mes.end(), '/', '-');
  const long long p = periodo.is_number_integer() ? periodo.get<long long>() : 0;
  if (p > 0 || !mes.empty()) {
    e.Periodo = p;
    e.Competencia = mes;
    e.Trabalhou = true;
  }
}

// The run's month as the clerk writes it ("07/2025"; null unknown).
json Competencia(const TExecucao& e) {
  if (e.Competencia.empty()) return nullptr;
  std::string m = e.Competencia;
  std::replace(m.begin(), m.end(), '-', '/');
  return m;
}

// The selection a run lacks, in the clerk's words: where to choose it.
std::string SelecaoFaltanteEmPalavras(const json& nomes, const std::string& titulo) {
  std::vector<std::string> partes;
  for (const json& n : nomes) {
    const std::string nome = n.is_string() ? n.get<std::string>() : std::string();
    if (pl::SameText(nome, "CodigoEmpresa"))
      partes.push_back("da empresa");
    else if (pl::SameText(nome, "CodigoPerCalculo"))
      partes.push_back("do período de cálculo");
    else if (!nome.empty())
      partes.push_back("de " + nome);
  }
  std::string lista;
  for (std::size_t i = 0; i < partes.size(); ++i)
    lista += (i == 0 ? "" : i + 1 == partes.size() ? " e " : ", ") + partes[i];
  return "Nada foi executado: a tela \"" + titulo + "\" precisa " + lista +
         " da seleção. Escolha-os na barra de seleção, no alto da página, e clique em \"Confirmar seleção\".";
}

// A refused cell's words without the column's own name and type, which the
// clerk reads as its caption beside them: "Valor inválido para a coluna
// ReferEvento (decimal): "abc"" is "Valor inválido: "abc"".
std::string MotivoDaCelula(const std::string& motivo, const std::string& coluna) {
  if (coluna.empty()) return motivo;
  for (const auto& [de, por] :
       {std::pair{"Valor inválido para a coluna " + coluna, std::string("Valor inválido")},
        std::pair{"O valor da coluna " + coluna, std::string("O valor")}}) {
    if (motivo.rfind(de, 0) != 0) continue;
    std::size_t fim = de.size();
    if (motivo.compare(fim, 2, " (") == 0)
      if (const std::size_t f = motivo.find(')', fim); f != std::string::npos) fim = f + 1;
    if (fim < motivo.size() && motivo[fim] != ':' && motivo[fim] != ' ') continue;
    return por + motivo.substr(fim);
  }
  return motivo;
}

// A grid file's refused line as the page marks it: the grid (or the grid
// item) the file was written for, the row among the rows sent (the header
// is the file's line 1) and the column, named by its caption; the words
// name no file.
json RecusaDeGrade(const json& g, const TExecucao& e) {
  if (!g.is_object()) return nullptr;
  const fs::path arquivo(g.value("file", ""));
  const std::string nome = arquivo.stem().string();
  json r;
  if (arquivo.parent_path() == e.Pasta && nome.rfind("grade-", 0) == 0)
    r["grade"] = nome.substr(6);
  else if (arquivo.parent_path() == e.Pasta && nome.rfind("item-", 0) == 0)
    r["item"] = nome.substr(5);
  else
    return nullptr;
  const int linha = g.value("line", 0);
  const std::string coluna = g.value("column", "");
  const std::string motivo = MotivoDaCelula(SemPasta(g.value("reason", ""), e), coluna);
  if (linha > 1) r["linha"] = linha - 1;
  if (!coluna.empty()) r["coluna"] = coluna;
  r["motivo"] = motivo;
  std::string titulo = coluna;
  if (const auto gi =
          e.Colunas.find(r.contains("grade") ? r["grade"].get<std::string>() : r["item"].get<std::string>());
      gi != e.Colunas.end())
    if (const auto ci = gi->second.find(pl::UpperCase(coluna)); ci != gi->second.end()) titulo = ci->second;
  r["erro"] = linha > 1 ? "Linha " + std::to_string(linha - 1) +
                              (titulo.empty() ? std::string() : ", coluna \"" + titulo + "\"") + ": " + motivo
              : linha == 1 ? "Colunas da grade: " + motivo
                           : motivo;
  return r;
}

// "3 dias", "15 minutos", "2 segundos".
std::string Duracao(int segundos) {
  if (segundos >= 86400 && segundos % 86400 == 0)
    return std::to_string(segundos / 86400) + (segundos == 86400 ? " dia" : " dias");
  if (segundos >= 3600 && segundos % 3600 == 0)
    return std::to_string(segundos / 3600) + (segundos == 3600 ? " hora" : " horas");
  if (segundos >= 60 && segundos % 60 == 0)
    return std::to_string(segundos / 60) + (segundos == 60 ? " minuto" : " minutos");
  return std::to_string(segundos) + (segundos == 1 ? " segundo" : " segundos");
}

// "6,2 MB", "20 KB", "800 bytes".
std::string Tamanho(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " bytes";
  if (bytes < 1024 * 1024) return std::to_string((bytes + 512) / 1024) + " KB";
  const std::uint64_t decimos = (bytes * 10 + 512 * 1024) / (1024 * 1024);
  return std::to_string(decimos / 10) + (decimos % 10 ? "," + std::to_string(decimos % 10) : "") + " MB";
}

}  // namespace

TExecucoes::~TExecucoes() { Encerrar(); }

TExecucoes::TAliasesSelecao TExecucoes::AliasesDaTela(const std::string& classe, const TPares& selecao) {
  {
    const std::lock_guard<std::mutex> l(m_);
    if (const auto it = aliases_.find(classe); it != aliases_.end()) return it->second;
  }
  // The screen's items, as the page reads them: those of the company and
  // period codes (by their dictionary).
  std::vector<std::string> a = ctx_.Comando({"params", classe, "--json"});
  Selecionar(a, selecao);
  const TSaidaProcesso r = RodarProcesso(ctx_.Cfg.Programa, a);
  TAliasesSelecao as;
  if (r.Codigo != 0) return as;  // a report printed by name: no items
  const json j = json::parse(r.Saida, nullptr, false);
  if (j.is_object() && j.contains("items") && j["items"].is_array())
    for (const json& i : j["items"]) {
      if (!i.is_object() || !i.value("alias", json()).is_string()) continue;
      const std::string dic =
          i.value("dictionary", json()).is_string() ? i["dictionary"].get<std::string>() : "";
      if (pl::SameText(dic, "CODIGOEMPRESA")) as.Empresas.push_back(i["alias"].get<std::string>());
      if (pl::SameText(dic, "CODIGOPERCALCULO")) as.Periodos.push_back(i["alias"].get<std::string>());
      if (i.value("path", json()).is_object() && i["path"].value("read", false)) as.LeArquivo = true;
    }
  // The captions the page heads each grid's columns with (a grid item's
  // under its alias).
  if (j.is_object() && j.value("grids", json()).is_array())
    for (const json& g : j["grids"]) {
      if (!g.is_object()) continue;
      const std::string nome = g.value("item", "").empty() ? g.value("name", "") : g.value("item", "");
      for (const json& c : g.value("columns", json::array()))
        if (c.is_object() && !c.value("caption", "").empty())
          as.Colunas[nome][pl::UpperCase(c.value("name", ""))] = c["caption"].get<std::string>();
    }
  const std::lock_guard<std::mutex> l(m_);
  aliases_[classe] = as;
  return as;
}

std::shared_ptr<TExecucao> TExecucoes::Do(const TSessao& s, const std::string& id) {
  const std::lock_guard<std::mutex> l(m_);
  auto it = execucoes_.find(id);
  // The account's, not the code's: a user made again under a removed
  // user's code is another account.
  if (it == execucoes_.end() || s.Usuario.Conta.empty() || it->second->Conta != s.Usuario.Conta)
    return nullptr;
  return it->second;
}

json TExecucoes::EstadoJson(TExecucao& e) {
  // The notices and messages of an ended run, read from its result file
  // with bounded memory (the server does not hold them).
  const json arvores =
      e.Terminou ? LerResultadoGuardado(e.Pasta, LimitesDoResultado(ctx_.Cfg.Limites), false) : json();
  std::unique_lock<std::mutex> l(e.M);
  json j;
  j["id"] = e.Id;
  j["tela"] = e.Tela;
  j["empresa"] = e.Empresa > 0 ? json(e.Empresa) : json(nullptr);
  j["empresas"] = e.Empresas;
  j["periodo"] = e.Periodo > 0 ? json(e.Periodo) : json(nullptr);
  j["competencia"] = Competencia(e);
  j["estado"] = e.Estado;
  j["codigo_saida"] = e.Codigo < 0 ? json(nullptr) : json(e.Codigo);
  j["progresso"] = e.Progresso;
  j["pergunta"] = PerguntaComPrazo(e.Pergunta, e);
  const json& r = e.Resultado;
  j["avisos"] =
      SemPasta(arvores.is_object() ? Avisos(arvores.value("tree", json::array())) : json::array(), e);
  json mensagens = json::array();
  if (arvores.is_object())
    for (const json& m : arvores.value("messages", json::array())) mensagens.push_back(SemPasta(m, e));
  j["mensagens"] = mensagens;
  j["mensagem"] = Mensagem(e);
  // A grid's refused line: the grid, row and column the page marks.
  if (r.is_object())
    if (const json g = RecusaDeGrade(r.value("grid", json()), e); !g.is_null()) j["recusa_grade"] = g;
  if (r.is_object() && !r.value("missingSelection", json::array()).empty())
    j["selecao_faltante"] = r["missingSelection"];
  // A cancel that kept part of the work says what, beside the cancel.
  j["trabalho_mantido"] = e.Mantido.empty() ? json(nullptr) : json(e.Mantido);
  if (!e.Mantido.empty())
    j["avisos"].push_back({{"tipo", "Aviso"}, {"texto", e.Mantido}, {"filhos", json::array()}});
  // A run asking its question waits for its clerk, not for another run (a
  // late word of the wait ended may come after the question).
  const json espera = e.Estado == "executando" ? e.Espera : json(nullptr);
  l.unlock();
  const std::string esperaTexto = DescricaoDaEspera(espera, e);
  j["espera"] = esperaTexto.empty() ? json(nullptr) : json(esperaTexto);
  json legendas = json::object();
  j["arquivos"] = json::array();
  for (const auto& [nome, legenda] : ArquivosComLegendas(e)) {
    j["arquivos"].push_back(nome);
    if (!legenda.empty()) legendas[nome] = legenda;
  }
  j["legendas"] = std::move(legendas);
  j["pacote"] = Pacote(e);
  return j;
}

// Whom a run waits for, in the clerk's words ("" when it does not wait):
// a holder that is a live run of this server by its clerk, screen, start
// and whether it waits on a question (never its process or machine);
// another program as the run names it (a calculation mark's holder, else
// the program).
std::string TExecucoes::DescricaoDaEspera(const json& espera, const TExecucao& e) {
  if (!espera.is_object()) return {};
  std::vector<std::shared_ptr<TExecucao>> vivas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto& [id, x] : execucoes_)
      if (x.get() != &e && !x->Terminou) vivas.push_back(x);
  }
  std::vector<std::string> quem;
  for (const json& q : espera.value("quem", json::array())) {
    if (!q.is_object()) continue;
    std::string texto = q.value("texto", "");
    const int processo = q.value("processo", 0);
    if (processo > 0 && q.value("maquina", "") == pl::NomeMaquina()) {
      // On Firebird every connection with a transaction open for writing
      // is named: the server's own holds nothing across a request.
      if (processo == ::getpid()) continue;
      for (const auto& x : vivas) {
        int usuario = 0;
        std::string titulo, estado;
        RelogioSistema::time_point inicio;
        {
          const std::lock_guard<std::mutex> l(x->M);
          if (x->Processo.Pid != processo || x->Codigo >= 0) continue;
          usuario = x->Usuario;
          titulo = x->Titulo.empty() ? x->Tela : x->Titulo;
          estado = x->Estado;
          inicio = x->InicioSistema;
        }
        std::string nome;
        {
          const std::lock_guard<std::mutex> l(ctx_.MBanco);
          auto ds = pl::ExecutarSQL("select NOMEUSUARIO from USUARIO where CODIGOUSUARIO = :U",
                                    pl::Variant(usuario));
          if (!ds->Eof()) nome = pl::Trim(ds->Fields(0)->AsString());
        }
        const std::time_t t = RelogioSistema::to_time_t(inicio);
        std::tm tm{};
        ::localtime_r(&t, &tm);
        char quando[32] = "";
        std::strftime(quando, sizeof quando, "%d/%m/%Y %H:%M:%S", &tm);
        texto =
            "Usuário: " + std::to_string(usuario) + (nome.empty() ? "" : "-" + nome) + ", em \"" + titulo +
            "\" (início " + quando + ")" +
            (estado == "aguardando_resposta" ? ", que espera a resposta a uma pergunta" : ", em andamento");
        break;
      }
    }
    if (!texto.empty() && std::find(quem.begin(), quem.end(), texto) == quem.end()) quem.push_back(texto);
  }
  if (quem.empty()) return {};
  std::string nomes;
  for (const std::string& q : quem) nomes += (nomes.empty() ? "" : "; ") + q;
  return "Esta execução está esperando por outra, que mantém numa transação ainda aberta dados que ela "
         "precisa "
         "gravar: " +
         nomes +
         ". Ela segue quando essa outra terminar; para não esperar, cancele esta execução (o que ela fez é "
         "desfeito).";
}

// The question as the page shows it (no server path in its words), with how
// long it waits for an answer before the run is cancelled.
json TExecucoes::PerguntaComPrazo(const json& pergunta, const TExecucao& e) const {
  if (!pergunta.is_object()) return pergunta;
  json p = SemPasta(pergunta, e);
  p["prazo_segundos"] = ctx_.Cfg.Limites.SegundosPergunta;
  return p;
}

// How the run ended, in words ("" while it goes on, or done without a
// word): why it failed or was cancelled, what a cancel kept. Under e.M.
std::string TExecucoes::Mensagem(const TExecucao& e) const {
  const json& r = e.Resultado;
  std::string m = SemPasta(r.is_object() ? r.value("message", "") : std::string(), e);
  if (e.Estado != "executando" && e.Estado != "aguardando_resposta" && !r.is_object())
    m = SemPasta(pl::Trim(e.Erros), e);
  if (r.is_object() && !r.value("missingSelection", json::array()).empty())
    m = SelecaoFaltanteEmPalavras(r["missingSelection"], e.Titulo);
  if (r.is_object())
    if (const json g = RecusaDeGrade(r.value("grid", json()), e); !g.is_null())
      m = g["erro"].get<std::string>();
  // Stopped by the server (the question's deadline, its user removed, a
  // restart), not by the clerk: the run's own words for a stop are not said.
  if (e.PerguntaExpirou || e.UsuarioEncerrou || e.ServidorParou) {
    static const std::string kPeloUsuario = "Processo cancelado pelo usuário.";
    if (m.rfind(kPeloUsuario, 0) == 0) m = pl::Trim(m.substr(kPeloUsuario.size()));
  }
  if (e.PerguntaExpirou)
    m = pl::Trim("A pergunta ficou sem resposta por " + Duracao(ctx_.Cfg.Limites.SegundosPergunta) +
                 ": a execução foi cancelada, como com Ctrl+C. " + m);
  if (e.ServidorParou)
    m = pl::Trim(
        "O servidor parou durante a execução e não acompanhou o seu fim" +
        std::string(e.Estado == "cancelada" ? ": ao reiniciar, ele a interrompeu, como com Ctrl+C. " : ". ") +
        m);
  if (e.UsuarioEncerrou)
    m = pl::Trim(
        "O usuário foi removido ou teve a senha alterada: a execução foi cancelada, como com Ctrl+C. " + m);
  // What it kept, once: the run's own message may say it already.
  if (!e.Mantido.empty() && m.find(e.Mantido) == std::string::npos) m = pl::Trim(m + " " + e.Mantido);
  return m;
}

// The name of a zip of the run's files: the screen, the company, the period.
std::string TExecucoes::Pacote(TExecucao& e) { return NomeDeDownload(e, e.Tela + ".zip", {}); }

std::vector<std::pair<std::string, std::string>> TExecucoes::ArquivosComLegendas(TExecucao& e) {
  // What each file is, where the screen said it: by the names listed.
  std::map<std::string, std::string> doRun;
  {
    const std::lock_guard<std::mutex> l(e.M);
    const json& r = e.Resultado;
    if (r.is_object() && r.contains("fileCaptions") && r["fileCaptions"].is_object())
      for (auto it = r["fileCaptions"].begin(); it != r["fileCaptions"].end(); ++it)
        if (it.value().is_string()) doRun[SemPasta(it.key(), e)] = it.value().get<std::string>();
  }
  // A report's data files ("R_parametros" and "R_<dados>", the report's
  // input): beside a PDF they are not offered (they stay in the run's
  // folder); without one they are offered as the report's data.
  const std::vector<std::string> arquivos = ArquivosDaExecucao(e);
  const auto pasta = [](const std::string& n) { return fs::path(n).parent_path().generic_string(); };
  std::map<std::string, std::vector<std::string>> relatorios;  // folder -> "R_" prefixes
  std::set<std::string> comPdf;
  for (const std::string& nome : arquivos) {
    const fs::path p(nome);
    const std::string base = p.stem().string(), ext = p.extension().string();
    if (pl::SameText(ext, ".pdf")) comPdf.insert(pasta(nome));
    constexpr std::string_view kParametros = "_parametros";
    if ((pl::SameText(ext, ".json") || pl::SameText(ext, ".csv")) && base.size() > kParametros.size() &&
        pl::SameText(base.substr(base.size() - kParametros.size()), kParametros))
      relatorios[pasta(nome)].push_back(base.substr(0, base.size() - kParametros.size() + 1));
  }
  const auto dadosDeRelatorio = [&](const std::string& nome) -> std::string {
    const fs::path p(nome);
    const std::string base = p.stem().string(), ext = p.extension().string();
    if (!pl::SameText(ext, ".json") && !pl::SameText(ext, ".csv")) return {};
    const auto it = relatorios.find(pasta(nome));
    if (it == relatorios.end()) return {};
    for (const std::string& prefixo : it->second)
      if (base.size() > prefixo.size() && pl::SameText(base.substr(0, prefixo.size()), prefixo))
        return base.substr(prefixo.size());
    return {};
  };
  std::vector<std::pair<std::string, std::string>> r;
  for (const std::string& nome : arquivos) {
    const auto it = doRun.find(nome);
    std::string legenda = it == doRun.end() ? std::string() : it->second;
    if (const std::string dados = dadosDeRelatorio(nome); !dados.empty() && legenda.empty()) {
      if (comPdf.count(pasta(nome))) continue;
      legenda = dados == "parametros" ? "Dados do relatório: os parâmetros" : "Dados do relatório: " + dados;
    }
    r.emplace_back(nome, legenda);
  }
  return r;
}

// The channel of a run, line by line, until the run ends.
void TExecucoes::Ler(std::shared_ptr<TExecucao> e) {
  std::string resto;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(e->Processo.Canal, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    resto.append(buf, static_cast<std::size_t>(n));
    for (std::size_t fim; (fim = resto.find('\n')) != std::string::npos;) {
      const json ev = json::parse(resto.substr(0, fim), nullptr, false);
      resto.erase(0, fim + 1);
      if (!ev.is_object()) continue;
      const std::lock_guard<std::mutex> l(e->M);
      if (ev.contains("trabalho") && ev["trabalho"].is_object()) {
        // Not a word the start waits for: a refusal may still follow.
        const json& t = ev["trabalho"];
        AplicarTrabalho(*e, t.value("empresas", json()), t.value("periodo", json()),
                        t.value("competencia", json()));
        GravarFicha(*e);
        continue;
      }
      if (ev.contains("progresso")) e->Progresso = ev["progresso"];
      if (ev.contains("espera")) e->Espera = ev["espera"];
      if (ev.contains("pergunta")) {
        e->Pergunta = ev["pergunta"];
        e->PerguntaDesde = Relogio::now();
        e->Estado = "aguardando_resposta";
      }
      if (ev.contains("resposta")) {
        e->Pergunta = nullptr;
        if (e->Estado == "aguardando_resposta") e->Estado = "executando";
      }
      e->Eventos = true;
      e->Mudou.notify_all();
    }
  }
  ::close(e->Processo.Canal);
  const int codigo = EsperarProcesso(e->Processo.Pid);
  {
    // Reaped: its process id may be another's from now on, so no signal
    // goes to it (Cancelar looks at the code).
    const std::lock_guard<std::mutex> l(e->M);
    e->Codigo = codigo;
    e->Espera = nullptr;
  }
  // Read before the run's lock is taken: its result may be large.
  json resultado = LerResultadoGuardado(e->Pasta, LimitesDoResultado(ctx_.Cfg.Limites), true);
  std::string erros = FimDoArquivo(e->Pasta / "erros.txt", kErrosLidos);
  const std::lock_guard<std::mutex> l(e->M);
  ::close(e->Processo.Respostas);
  e->Processo.Respostas = -1;
  Concluir(*e, codigo, std::move(resultado), std::move(erros));
  // The runs kept are trimmed to their caps by the watch, woken now.
  pararVigia_.notify_all();
}

// The run's end, from its exit code, its result (as LerResultadoGuardado
// reads it) and the end of its standard error. Under e.M.
void TExecucoes::Concluir(TExecucao& e, int codigo, json resultado, std::string erros) {
  e.Codigo = codigo;
  e.Resultado = SemAvisos(std::move(resultado));
  if (e.Resultado.is_object() && e.Resultado.value("work", json()).is_object()) {
    const json& t = e.Resultado["work"];
    AplicarTrabalho(e, t.value("companies", json()), t.value("period", json()),
                    t.value("competence", json()));
  }
  e.Erros = std::move(erros);
  // "folha: comando interrompido (SIGTERM). <what it kept>"
  if (const auto i = e.Erros.find("comando interrompido ("); codigo == 3 && i != std::string::npos) {
    const auto fecha = e.Erros.find("). ", i);
    const auto fim = e.Erros.find('\n', i);
    if (fecha != std::string::npos && fecha < fim)
      e.Mantido =
          pl::Trim(e.Erros.substr(fecha + 3, fim == std::string::npos ? std::string::npos : fim - fecha - 3));
  }
  // A run that failed after keeping part of its work (a bank file written
  // for the payees it could pay) says what, as a cancel does.
  if (e.Mantido.empty() && e.Resultado.is_object() && e.Resultado.value("kept", json()).is_string())
    e.Mantido = SemPasta(e.Resultado["kept"].get<std::string>(), e);
  e.Pergunta = nullptr;
  // A parameter or a missing selection refused, nothing kept: nothing was
  // done. Refused before it said what it works on, the run goes by the
  // request's selection, not by the items it refused.
  const bool recusada = (codigo == 2 || codigo == 4) && !e.Cancelando && e.Mantido.empty();
  e.Estado = codigo == 0                     ? "concluida"
             : (codigo == 3 || e.Cancelando) ? "cancelada"
             : recusada                      ? "recusada"
                                             : "falhou";
  if (recusada && !e.Trabalhou && !e.ServidorParou) {
    e.Empresa = e.EmpresaSelecao;
    e.Empresas = e.EmpresaSelecao > 0 ? std::vector<long long>{e.EmpresaSelecao} : std::vector<long long>{};
    e.Periodo = e.PeriodoSelecao;
    e.Competencia = e.CompetenciaSelecao;
  }
  e.Fim = Relogio::now();
  e.FimSistema = RelogioSistema::now();
  e.Terminou = true;
  GravarFicha(e);
  const TTamanhoPasta t = TamanhoDaPasta(e.Pasta);
  e.Bytes = t.Bytes;
  e.Arquivos = t.Arquivos;
  e.Eventos = true;
  e.Mudou.notify_all();
}

// "" when no one else holds the company's calculation mark; else the
// lock's message. A mark whose process is gone on this machine is the
// lock's to clear, and does not refuse the run.
std::string TExecucoes::EmpresaEmCalculo(int empresa) {
  const std::lock_guard<std::mutex> l(ctx_.MBanco);
  auto ds = pl::ExecutarSQL(
      "select c.CODIGOUSUARIOCALCULANDO, u.NOMEUSUARIO, c.MAQUINACALCULANDO, c.PROCESSOCALCULANDO, "
      "c.INICIOCALCULANDO, c.USUARIOSISTEMACALCULANDO, c.IDCALCULOCALCULANDO "
      "from CFGEMPRESAMOX c left join USUARIO u on u.CODIGOUSUARIO = c.CODIGOUSUARIOCALCULANDO "
      "where c.CODIGOEMPRESA = :EMPRESA and c.CODIGOUSUARIOCALCULANDO is not null",
      pl::Variant(empresa));
  if (ds->Eof()) return {};
  const std::string maquina = ds->Fields(2)->AsString();
  const int processo = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger();
  // A process started after the mark is another that reused the number.
  const pl::TDateTime desde = ds->Fields(4)->IsNull() ? 0 : ds->Fields(4)->AsDateTime();
  if (processo > 0 && maquina == pl::NomeMaquina() && !pl::ProcessoExiste(processo, desde)) return {};
  // Who and since when, as the clerk knows them: never the server's
  // account, machine or process.
  const std::string nome =
      pl::Trim(ds->Fields(1)->AsString()).empty() ? ds->Fields(5)->AsString() : ds->Fields(1)->AsString();
  std::string inicio;
  if (!ds->Fields(4)->IsNull())
    inicio = " (início " + pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", ds->Fields(4)->AsDateTime()) + ")";
  // What holds the company, as the command line says it (a generation or
  // an export is no calculation).
  const long long id = ds->Fields(6)->IsNull() ? 0 : ds->Fields(6)->AsLargeInt();
  return pl::CabecalhoDasMarcas({id}) + " Usuário: " +
         std::to_string(ds->Fields(0)->AsInteger()) + "-" + nome + inicio + ", empresa " +
         std::to_string(empresa) + ".";
}

TResposta TExecucoes::Nova(const TPedido& p, const TSessao& s) {
  json corpo = LerCorpo(p, ctx_.Cfg.Limites);
  if (!corpo.is_object() || !corpo.contains("tela") || !corpo["tela"].is_string())
    return Erro(400, "Informe \"tela\" (a classe da tela).");
  const std::string tela = corpo["tela"].get<std::string>();
  if (!NomeSimples(tela)) return Erro(404, "Tela ou ação desconhecida: \"" + Curto(tela) + "\".");
  std::vector<std::pair<std::string, std::string>> selecao, itens;
  std::vector<std::string> botoes;
  std::vector<std::pair<std::string, std::string>> grades;       // grid name, CSV text
  std::vector<std::pair<std::string, std::string>> gradesItens;  // grid item's alias, CSV text
  // No "pdf": the screen's report, when it prints one, as the desktop shows
  // it after the run; false: its datasets only; true: a report required.
  bool pdf = false, pdfSeHouver = true;
  std::size_t textoItens = 0;
  std::vector<std::pair<std::string, std::string>> envios;  // relative name, content
  try {
    const json arqs = corpo.value("arquivos", json::object());
    if (!arqs.is_object())
      throw pl::Exception("\"arquivos\" deve ser um objeto {\"NOME\": \"CONTEÚDO EM BASE64\"}.");
    std::uint64_t total = 0;
    for (auto a = arqs.begin(); a != arqs.end(); ++a) {
      if (!NomeDeEnvio(a.key()))
        throw pl::Exception("Nome de arquivo enviado inválido: \"" + Curto(a.key()) +
                            "\" (um nome relativo, sem \"..\").");
      const std::optional<std::string> conteudo =
          a.value().is_string() ? ConteudoDeEnvio(a.value().get<std::string>()) : std::nullopt;
      if (!conteudo) throw pl::Exception("Arquivo " + Curto(a.key()) + ": o conteúdo deve vir em base64.");
      total += conteudo->size();
      if (envios.size() >= ctx_.Cfg.Limites.ArquivosEnviados || total > ctx_.Cfg.Limites.BytesEnviados)
        throw pl::Exception("Arquivos enviados demais: no máximo " +
                            std::to_string(ctx_.Cfg.Limites.ArquivosEnviados) + " arquivos e " +
                            std::to_string(ctx_.Cfg.Limites.BytesEnviados / (1024 * 1024)) +
                            " MB por execução.");
      envios.emplace_back(a.key(), *conteudo);
    }
    if (corpo.contains("pdf")) {
      if (!corpo["pdf"].is_boolean()) throw pl::Exception("\"pdf\" deve ser true ou false.");
      pdf = corpo["pdf"].get<bool>();
      pdfSeHouver = false;
    }
    selecao = corpo.contains("selecao") ? LerSelecao(corpo["selecao"], ctx_.Cfg.Limites) : s.Selecao;
    const json it = corpo.value("itens", json::object());
    if (!it.is_object()) throw pl::Exception("\"itens\" deve ser um objeto {\"ALIAS\": \"VALOR\", ...}.");
    for (auto i = it.begin(); i != it.end(); ++i) {
      if (!NomeSimples(i.key())) throw pl::Exception("Parâmetro inválido: \"" + Curto(i.key()) + "\".");
      const std::string v = TextoDoValor(i.value(), ctx_.Cfg.Limites, i.key());
      // "@FILE" reads a file of the server: grids come in "grades".
      if (!v.empty() && v[0] == '@')
        throw pl::Exception("Parâmetro " + i.key() +
                            ": um valor começado por \"@\" não é aceito (envie as grades em \"grades\").");
      itens.emplace_back(i.key(), v);
      ContarTextoDosItens(textoItens, v, ctx_.Cfg.Limites);
    }
    for (const json& b : corpo.value("botoes", json::array())) {
      const std::string nome = b.is_string() ? TextoDoValor(b, ctx_.Cfg.Limites, "botão") : "";
      if (pl::Trim(nome).empty() || nome[0] == '-' || nome.size() > 200)
        throw pl::Exception("Botão inválido: use o texto do botão (até 200 caracteres).");
      botoes.push_back(nome);
    }
    for (const auto& [campo, destino] :
         {std::pair{"grades", &grades}, std::pair{"grades_itens", &gradesItens}}) {
      const json gs = corpo.value(campo, json::object());
      if (!gs.is_object())
        throw pl::Exception(std::string("\"") + campo + "\" deve ser um objeto {\"NOME\": \"CSV\"}.");
      for (auto g = gs.begin(); g != gs.end(); ++g) {
        if (!NomeSimples(g.key()) || !g.value().is_string())
          throw pl::Exception("Grade inválida: \"" + Curto(g.key()) + "\" (o valor é o texto CSV).");
        destino->emplace_back(g.key(), g.value().get<std::string>());
      }
    }
  } catch (const std::exception& e) {
    return Erro(422, e.what());
  }
  for (const auto& [n, v] : selecao)
    if (pl::SameText(n, "CodigoEmpresa") && (v.find_first_not_of("0123456789") != std::string::npos))
      return Erro(422, "A interface web executa uma empresa por vez.");
  // A company or period the database does not have is refused before any
  // run starts.
  if (auto recusa = RecusaDaSelecao(ctx_, selecao)) return *recusa;
  // The screen must exist; a calculation is refused at once while someone
  // else calculates the company.
  std::string classe, titulo;
  bool calculo = false;
  {
    const std::lock_guard<std::mutex> l(ctx_.MBanco);
    pl::TnActionList acoes;
    pl::GerarActions(acoes, [](pl::TnAction&) {});
    try {
      const pl::TnAction* acao = nullptr;
      classe = pl::ResolverTela(tela, acoes, &acao);
      if (acao) titulo = pl::Trim(acao->Caption);
      calculo = pl::ExecucaoPorEmpresa(classe).has_value();
    } catch (const std::exception& e) {
      // A report printed by name, as `folha run NAME` prints it.
      if (!pl::RelatorioRegistrado(tela)) return Erro(404, e.what());
      classe = tela;
      titulo = pl::Trim(pl::ParametrosRelatorio(tela).Titulo);
    }
  }
  // Files go only to a screen that reads one (an item of a path it reads).
  std::uint64_t enviados = 0;
  for (const auto& [nome, conteudo] : envios) enviados += conteudo.size();
  if (!envios.empty() && !AliasesDaTela(classe, selecao).LeArquivo)
    return Erro(422, "A tela \"" + (titulo.empty() ? classe : titulo) +
                         "\" não lê arquivos: envie-a sem arquivos (\"arquivos\").");
  if (calculo) {
    // The selection's company, and the panel's (the one the server's runs
    // calculate).
    for (const auto* lista : {&selecao, &itens})
      for (const auto& [n, v] : *lista) {
        if (!pl::SameText(n, "CodigoEmpresa")) continue;
        const std::string t = pl::Trim(v);
        if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) continue;
        if (const std::string m = EmpresaEmCalculo(std::stoi(t)); !m.empty()) return Erro(409, m);
      }
  }
  // The caps on live runs, the user's and the server's; and on the files
  // sent that runs keep (those alive, and those that concluded, kept with
  // their folders for the retention; a run's first files always go).
  struct TReserva {
    TExecucoes& ex;
    std::string usuario;
    std::uint64_t bytes;
    std::string motivo;
    TReserva(TExecucoes& x, const std::string& u, std::uint64_t enviados)
        : ex(x), usuario(u), bytes(enviados) {
      const std::lock_guard<std::mutex> l(ex.m_);
      const TLimites& lim = ex.ctx_.Cfg.Limites;
      std::size_t minhas = ex.iniciando_.count(u) ? ex.iniciando_[u] : 0, todas = 0;
      std::uint64_t meusBytes = ex.enviandoBytes_.count(u) ? ex.enviandoBytes_[u] : 0, todosBytes = 0;
      for (const auto& [n, c] : ex.iniciando_) todas += c;
      for (const auto& [n, b] : ex.enviandoBytes_) todosBytes += b;
      for (const auto& [id, e] : ex.execucoes_) {
        bool guarda = !e->Terminou;
        if (!guarda) {
          const std::lock_guard<std::mutex> le(e->M);
          guarda = e->Estado == "concluida";
        }
        if (guarda) {
          todosBytes += e->Enviados;
          if (e->Conta == u) meusBytes += e->Enviados;
        }
        if (e->Terminou) continue;
        ++todas;
        minhas += e->Conta == u;
      }
      if (minhas >= lim.ExecucoesPorUsuario)
        motivo = "Você já tem " + std::to_string(minhas) +
                 " execuções em andamento: aguarde uma terminar (ou cancele-a) antes de iniciar outra.";
      else if (todas >= lim.Execucoes)
        motivo = "O servidor já tem " + std::to_string(todas) +
                 " execuções em andamento: aguarde uma terminar e tente de novo.";
      else if (bytes > 0 && meusBytes > 0 && meusBytes + bytes > lim.BytesGuardadosPorUsuario)
        motivo = "Os arquivos enviados com as suas execuções guardadas já somam " + Tamanho(meusBytes) +
                 ", e estes " + Tamanho(bytes) + " passariam do limite de " +
                 Tamanho(lim.BytesGuardadosPorUsuario) +
                 " por usuário: aguarde que as mais antigas saiam da guarda (" +
                 Duracao(lim.SegundosRetencao) + " depois do fim) e tente de novo.";
      else if (bytes > 0 && todosBytes > 0 && todosBytes + bytes > lim.BytesGuardados)
        motivo = "Os arquivos enviados com as execuções guardadas no servidor já somam " +
                 Tamanho(todosBytes) + ", e estes " + Tamanho(bytes) + " passariam do limite de " +
                 Tamanho(lim.BytesGuardados) + ": tente de novo quando as mais antigas saírem da guarda.";
      if (!motivo.empty()) return;
      ++ex.iniciando_[u];
      ex.enviandoBytes_[u] += bytes;
    }
    // The run takes the reserved place in the list (counted there from now
    // on, not twice while it starts).
    void Passar(const std::shared_ptr<TExecucao>& e) {
      const std::lock_guard<std::mutex> l(ex.m_);
      ex.execucoes_[e->Id] = e;
      Liberar();
      passou = true;
    }
    ~TReserva() {
      if (!motivo.empty() || passou) return;
      const std::lock_guard<std::mutex> l(ex.m_);
      Liberar();
    }

   private:
    bool passou = false;
    void Liberar() {
      if (--ex.iniciando_[usuario] == 0) ex.iniciando_.erase(usuario);
      if ((ex.enviandoBytes_[usuario] -= bytes) == 0) ex.enviandoBytes_.erase(usuario);
    }
  } reserva(*this, s.Usuario.Conta, enviados);
  if (!reserva.motivo.empty()) return Erro(429, reserva.motivo);
  SegurarInicio(s.Usuario.Codigo);
  auto e = std::make_shared<TExecucao>();
  e->Id = Aleatorio(12);
  e->Usuario = s.Usuario.Codigo;
  e->Conta = s.Usuario.Conta;
  e->Marca = s.Usuario.Marca;
  e->Tela = classe;
  e->Titulo = titulo.empty() ? classe : titulo;
  e->Enviados = enviados;
  if (!grades.empty() || !gradesItens.empty()) {
    const TAliasesSelecao as = AliasesDaTela(classe, selecao);
    for (const auto* lista : {&grades, &gradesItens})
      for (const auto& [nome, csv] : *lista)
        if (const auto it = as.Colunas.find(nome); it != as.Colunas.end()) e->Colunas[nome] = it->second;
  }
  for (const auto& [n, v] : selecao) {
    const bool empresa = pl::SameText(n, "CodigoEmpresa"), periodo = pl::SameText(n, "CodigoPerCalculo");
    if ((empresa || periodo) && !v.empty() && v.size() <= 9 &&
        v.find_first_not_of("0123456789") == std::string::npos)
      (empresa ? e->Empresa : e->Periodo) = std::stoll(v);
  }
  e->EmpresaSelecao = e->Empresa;
  e->PeriodoSelecao = e->Periodo;
  // The companies and period the run's own items hold (a panel's "Empresa"
  // typed beside another selection) name the run, its row and its files.
  {
    const TAliasesSelecao as = AliasesDaTela(classe, selecao);
    auto valor = [&](const std::vector<std::string>& aliases) -> std::string {
      for (const std::string& a : aliases)
        for (const auto& [n, v] : itens)
          if (pl::SameText(n, a) && !pl::Trim(v).empty()) return v;
      return {};
    };
    // Every company item's codes (a screen may have an active company and a
    // list of them).
    std::vector<long long> empresas;
    for (const std::string& a : as.Empresas)
      for (const auto& [n, v] : itens)
        if (pl::SameText(n, a))
          for (long long c : Codigos(v))
            if (std::find(empresas.begin(), empresas.end(), c) == empresas.end()) empresas.push_back(c);
    std::sort(empresas.begin(), empresas.end());
    if (!empresas.empty()) {
      e->Empresas = empresas;
      e->Empresa = empresas.front();
    } else if (e->Empresa > 0) {
      e->Empresas = {e->Empresa};
    }
    const std::vector<long long> periodos = Codigos(valor(as.Periodos));
    if (periodos.size() == 1) e->Periodo = periodos.front();
  }
  e->InicioSistema = RelogioSistema::now();
  // The month of the period the run names, and of the selection's.
  const auto mes = [&](long long empresa, long long periodo) -> std::string {
    if (empresa <= 0 || periodo <= 0 || empresa > INT32_MAX || periodo > INT32_MAX) return {};
    const std::lock_guard<std::mutex> l(ctx_.MBanco);
    auto ds = pl::ExecutarSQL(
        "select COMPET from PERIODOCALCULO where CODIGOEMPRESA = :E and CODIGOPERCALCULO = :P",
        pl::VarArrayOf({static_cast<int>(empresa), static_cast<int>(periodo)}));
    if (ds->Eof() || ds->Fields(0)->IsNull()) return {};
    return pl::FormatDateTime("mm-yyyy", ds->Fields(0)->AsDateTime());
  };
  e->Competencia = mes(e->Empresa, e->Periodo);
  e->CompetenciaSelecao = e->Empresa == e->EmpresaSelecao && e->Periodo == e->PeriodoSelecao
                              ? e->Competencia
                              : mes(e->EmpresaSelecao, e->PeriodoSelecao);
  e->Pasta = fs::path(ctx_.Cfg.PastaExecucoes) / e->Id;
  std::error_code ec;
  fs::create_directories(PastaSaida(*e), ec);
  if (ec) return Erro(500, "Não foi possível criar a pasta da execução.");
  fs::permissions(e->Pasta, fs::perms::owner_all, ec);
  GravarFicha(*e);
  // The files sent go into the run's folder before it starts.
  for (const auto& [nome, conteudo] : envios) {
    const fs::path arq = PastaSaida(*e) / nome;
    fs::create_directories(arq.parent_path(), ec);
    std::ofstream f(arq, std::ios::binary);
    f << conteudo;
    if (!f.flush()) {
      fs::remove_all(e->Pasta, ec);
      return Erro(500, "Não foi possível gravar o arquivo enviado " + nome + ".");
    }
  }
  std::vector<std::string> a = ctx_.Comando({"run", classe});
  for (const auto& [alias, v] : itens) a.push_back(alias + "=" + v);
  // A grid item's rows: a file of the run's folder, as ALIAS=@FILE.
  for (const auto& [alias, csv] : gradesItens) {
    const fs::path arq = e->Pasta / ("item-" + alias + ".csv");
    std::ofstream(arq, std::ios::binary) << csv;
    a.push_back(alias + "=@" + arq.string());
  }
  Selecionar(a, selecao);
  for (const auto& [nome, csv] : grades) {
    const fs::path arq = e->Pasta / ("grade-" + nome + ".csv");
    std::ofstream(arq, std::ios::binary) << csv;
    // A grid item takes ALIAS=@FILE; a grid of the form --grade.
    a.push_back("--grade");
    a.push_back(nome + "=" + arq.string());
  }
  for (const std::string& b : botoes) {
    a.push_back("--botao");
    a.push_back(b);
  }
  if (pdf || pdfSeHouver) {
    a.push_back("--pdf");
    a.push_back((PastaSaida(*e) / (classe + ".pdf")).string());
    if (pdfSeHouver) a.push_back("--pdf-se-houver");
  }
  a.insert(a.end(), {"--json", "--out", PastaSaida(*e).string(), "--caminhos-na-saida", "--usuario",
                     std::to_string(s.Usuario.Codigo), "--canal", "3"});
  try {
    e->Processo = IniciarExecucao(ctx_.Cfg.Programa, a, (e->Pasta / "resultado.json").string(),
                                  (e->Pasta / "erros.txt").string());
  } catch (const std::exception& x) {
    fs::remove_all(e->Pasta, ec);  // no run, no folder
    return Erro(500, x.what());
  }
  GravarFicha(*e);  // with its process
  reserva.Passar(e);
  e->Leitor = std::thread([this, e] { Ler(e); });
  // A refused parameter is told at once: wait for the run's first word.
  {
    std::unique_lock<std::mutex> l(e->M);
    e->Mudou.wait_for(l, std::chrono::seconds(15), [&] { return e->Eventos; });
    // Refused at its start: the run's end is awaited (it is quick) so that
    // its state and words are its own.
    if (e->Codigo == 2 || e->Codigo == 4) e->Mudou.wait(l, [&] { return e->Terminou.load(); });
    if (e->Estado == "recusada")
      std::cerr << "web: execução " << e->Id << " do usuário " << s.Usuario.Codigo << " (" << classe
                << ") recusada ao iniciar\n";
    else
      std::cerr << "web: usuário " << s.Usuario.Codigo << " executa " << classe << " (execução " << e->Id
                << ")\n";
    if (e->Estado == "recusada") {
      // In the clerk's words, the run's files by their names in its folder,
      // never the server's path.
      std::string erro = Mensagem(*e);
      if (erro.empty()) erro = SemPasta(pl::Trim(e->Erros), *e);
      json j = {{"erro", erro}, {"id", e->Id}};
      const json& r = e->Resultado;
      if (r.is_object() && !r.value("alias", "").empty()) j["item"] = r["alias"];
      // The item or grid and the cell it is about, beside which the page says it.
      if (r.is_object())
        if (const json g = RecusaDeGrade(r.value("grid", json()), *e); !g.is_null())
          for (auto it = g.begin(); it != g.end(); ++it) j[it.key()] = it.value();
      if (r.is_object() && !r.value("missingSelection", json::array()).empty())
        j["selecao_faltante"] = r["missingSelection"];
      return Json(422, j);
    }
  }
  return Json(201, {{"id", e->Id}});
}

TResposta TExecucoes::Responder(const TPedido& p, TExecucao& e) {
  json corpo = LerCorpo(p, ctx_.Cfg.Limites);
  const std::string botao = corpo.is_object() && corpo.contains("botao") && corpo["botao"].is_string()
                                ? corpo["botao"].get<std::string>()
                                : "";
  std::unique_lock<std::mutex> l(e.M);
  if (e.Estado != "aguardando_resposta" || !e.Pergunta.is_object())
    return Erro(409, "A execução não está aguardando resposta.");
  const json& bs = e.Pergunta["botoes"];
  for (std::size_t i = 0; i < bs.size(); ++i) {
    if (bs[i].get<std::string>() != botao) continue;
    const std::string linha = std::to_string(i) + "\n";
    if (::write(e.Processo.Respostas, linha.data(), linha.size()) != static_cast<ssize_t>(linha.size()))
      return Erro(409, "A execução já terminou.");
    e.Pergunta = nullptr;
    e.Estado = "executando";
    l.unlock();
    return Json(200, EstadoJson(e));
  }
  return Erro(422, "\"" + Curto(botao) + "\" não é um botão da pergunta.");
}

void TExecucoes::Cancelar(TExecucao& e) {
  const std::lock_guard<std::mutex> l(e.M);
  // Ended, or taken back from an earlier server: no process of its own.
  if (e.Codigo >= 0 || e.Terminou || e.Processo.Pid <= 0) return;
  e.Cancelando = true;
  // As Ctrl+C: the run undoes what was in progress and ends with 3.
  ::kill(e.Processo.Pid, SIGTERM);
}

// What the run's files are named by in the clerk's downloads: a file named
// after a class (the screen's PDF, a form printed by name, a screen's own
// package) by what it holds and the company and period it is of
// ("Relatório envelope de pagamento - empresa 1 - 06-2025.pdf"); any other
// by its own name (the bank's BB0001.0001, the eSocial XMLs), which the
// command line's scripts also read.
std::string TExecucoes::NomeDeDownload(TExecucao& e, const std::string& nome, const std::string& legenda) {
  const fs::path p(nome);
  const std::string base = p.stem().string();
  bool deClasse = pl::SameText(base, e.Tela);
  if (!deClasse) {
    const std::lock_guard<std::mutex> l(ctx_.MBanco);
    deClasse = pl::ClasseRegistrada(base) || pl::RelatorioRegistrado(base);
  }
  if (!deClasse) return p.filename().string();
  // What the run works on may change while it lives (its own word on it).
  std::vector<long long> empresas;
  std::string titulo, competencia;
  long long empresa = 0, periodo = 0;
  {
    const std::lock_guard<std::mutex> l(e.M);
    empresas = e.Empresas;
    titulo = e.Titulo;
    competencia = e.Competencia;
    empresa = e.Empresa;
    periodo = e.Periodo;
  }
  std::string r = legenda.empty() ? titulo : legenda;
  if (!empresas.empty())
    r += " - " + TextoEmpresas(empresas);
  else if (empresa > 0)
    r += " - empresa " + std::to_string(empresa);
  if (!competencia.empty())
    r += " - " + competencia;
  else if (periodo > 0)
    r += " - período " + std::to_string(periodo);
  for (char& c : r)
    if (c == '/' || c == '\\' || c == ':' || c == '"' || static_cast<unsigned char>(c) < 0x20) c = '-';
  return r + p.extension().string();
}

TResposta TExecucoes::Arquivo(TExecucao& e, const std::string& nome) {
  if (!e.Terminou)
    return Erro(404,
                "A execução ainda não terminou: os seus arquivos ficam para baixar quando ela terminar.");
  const std::vector<std::string> arquivos = ArquivosDaExecucao(e);
  if (std::find(arquivos.begin(), arquivos.end(), nome) == arquivos.end())
    return Erro(404, "Arquivo não encontrado nesta execução.");
  const fs::path caminho = PastaSaida(e) / nome;
  std::error_code ec;
  const fs::path real = fs::canonical(caminho, ec);
  const fs::path base = fs::canonical(PastaSaida(e), ec);
  if (ec || real.string().rfind(base.string() + "/", 0) != 0)
    return Erro(404, "Arquivo não encontrado nesta execução.");
  TResposta r;
  r.Tipo = TipoDoArquivo(nome);
  r.Arquivo = real.string();
  std::string legenda;
  for (const auto& [n, l] : ArquivosComLegendas(e))
    if (n == nome) legenda = l;
  const std::string curto = NomeDeDownload(e, nome, legenda);
  // A plain name for old clients, the UTF-8 one (RFC 6266) for the others.
  std::string seguro, utf8;
  for (char c : pl::LimparAcentuacao(curto))
    seguro += (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 ||
               static_cast<unsigned char>(c) > 0x7e)
                  ? '_'
                  : c;
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : curto) {
    if (std::isalnum(c) || std::string_view("-._~").find(static_cast<char>(c)) != std::string_view::npos) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += '%';
      utf8 += hex[c >> 4];
      utf8 += hex[c & 15];
    }
  }
  r.Cabecalhos.emplace_back("Content-Disposition",
                            std::string(r.Tipo == "application/pdf" ? "inline" : "attachment") +
                                "; filename=\"" + seguro + "\"; filename*=UTF-8''" + utf8);
  // The file's own time (a zip the page makes of the files dates its
  // entries by it).
  struct stat st {};
  if (::stat(real.c_str(), &st) == 0) {
    const std::time_t t = st.st_mtime;
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char b[64];
    if (std::strftime(b, sizeof b, "%a, %d %b %Y %H:%M:%S GMT", &tm) > 0)
      r.Cabecalhos.emplace_back("Last-Modified", b);
  }
  return r;
}

TResposta TExecucoes::Lista(const TSessao& s) {
  json lista = json::array();
  std::vector<std::shared_ptr<TExecucao>> minhas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto& [id, e] : execucoes_)
      if (!s.Usuario.Conta.empty() && e->Conta == s.Usuario.Conta) minhas.push_back(e);
  }
  // The latest first.
  std::sort(minhas.begin(), minhas.end(),
            [](const auto& a, const auto& b) { return a->InicioSistema > b->InicioSistema; });
  for (const auto& e : minhas) {
    json arquivos = json::array();
    for (const auto& [nome, legenda] : ArquivosComLegendas(*e))
      arquivos.push_back({{"nome", nome},
                          {"legenda", legenda.empty() ? json(nullptr) : json(legenda)},
                          {"download", NomeDeDownload(*e, nome, legenda)}});
    const std::string pacote = Pacote(*e);
    const std::lock_guard<std::mutex> l(e->M);
    lista.push_back(
        {{"id", e->Id},
         {"tela", e->Tela},
         {"titulo", e->Titulo},
         {"estado", e->Estado},
         {"inicio", DataHora(e->InicioSistema)},
         {"fim", e->Terminou ? json(DataHora(e->FimSistema)) : json(nullptr)},
         {"empresa", e->Empresa > 0 ? json(e->Empresa) : json(nullptr)},
         {"empresas", e->Empresas},
         {"periodo", e->Periodo > 0 ? json(e->Periodo) : json(nullptr)},
         {"competencia", Competencia(*e)},
         {"arquivos", std::move(arquivos)},
         {"pacote", pacote},
         {"pergunta", e->Estado == "aguardando_resposta" ? PerguntaComPrazo(e->Pergunta, *e) : json(nullptr)},
         // How it ended, beside its state ("Cancelada": the question's deadline...).
         {"mensagem", e->Terminou ? json(Mensagem(*e)) : json(nullptr)}});
  }
  return Json(200, {{"execucoes", lista}});
}

TResposta TExecucoes::Atender(const TPedido& p, const TSessao& s, const std::vector<std::string>& seg) {
  const std::string& m = p.Metodo;
  if (seg.size() == 2 && m == "POST") return Nova(p, s);
  if (seg.size() == 2 && m == "GET") return Lista(s);
  if (seg.size() >= 3) {
    std::shared_ptr<TExecucao> e = Do(s, seg[2]);
    if (!e) return Erro(404, "Execução não encontrada.");
    if (seg.size() == 3 && m == "GET") return Json(200, EstadoJson(*e));
    if (seg.size() == 3 && m == "DELETE") {
      if (e->Terminou)
        return Erro(409,
                    "A execução já terminou: não há o que cancelar (ela fica na lista até sair da guarda).");
      Cancelar(*e);
      return Json(202, EstadoJson(*e));
    }
    if (seg.size() == 4 && seg[3] == "resposta" && m == "POST") return Responder(p, *e);
    if (seg.size() >= 5 && seg[3] == "arquivos" && m == "GET") {
      // The rest of the path is the file's name under the run's folder.
      std::string nome;
      for (std::size_t i = 4; i < seg.size(); ++i) nome += (i > 4 ? "/" : "") + seg[i];
      return Arquivo(*e, nome);
    }
  }
  return Erro(404, "Recurso não encontrado: " + Curto(m) + " " + Curto(p.Caminho) + ".");
}

// The runs an earlier server left in their folders, within the retention,
// back in the list of their accounts (a folder without its record, or of an
// unfinished run, is no one's: it goes by its age).
void TExecucoes::Recarregar() {
  std::error_code ec;
  const auto agora = RelogioSistema::now();
  for (fs::directory_iterator it(ctx_.Cfg.PastaExecucoes, ec), fim; !ec && it != fim; it.increment(ec)) {
    std::error_code e2;
    if (!fs::is_directory(it->symlink_status(e2))) continue;
    std::ifstream f(it->path() / kFicha, std::ios::binary);
    if (!f) continue;
    std::stringstream t;
    t << f.rdbuf();
    const json j = json::parse(t.str(), nullptr, false);
    if (!j.is_object() || !j.value("conta", json()).is_string() || j["conta"].get<std::string>().empty())
      continue;
    // A run whose server stopped without seeing its end (killed): ended
    // by its own result, else now (its process, if it still goes, stopped
    // as Ctrl+C stops it).
    const bool semFim = !j.contains("fim") || !j["fim"].is_number_integer();
    auto e = std::make_shared<TExecucao>();
    e->Id = it->path().filename().string();
    e->Pasta = it->path();
    e->Conta = j["conta"].get<std::string>();
    e->Usuario = j.value("usuario", 0);
    e->Tela = j.value("tela", "");
    e->Titulo = j.value("titulo", e->Tela);
    e->Empresa = j.value("empresa", 0LL);
    if (j.contains("empresas") && j["empresas"].is_array())
      for (const json& c : j["empresas"])
        if (c.is_number_integer()) e->Empresas.push_back(c.get<long long>());
    if (e->Empresas.empty() && e->Empresa > 0) e->Empresas = {e->Empresa};
    e->Periodo = j.value("periodo", 0LL);
    e->Competencia = j.value("competencia", "");
    e->Enviados = j.value("enviados", std::uint64_t{0});
    if (j.value("colunas", json()).is_object())
      for (auto g = j["colunas"].begin(); g != j["colunas"].end(); ++g)
        if (g.value().is_object())
          for (auto c = g.value().begin(); c != g.value().end(); ++c)
            if (c.value().is_string()) e->Colunas[g.key()][c.key()] = c.value().get<std::string>();
    e->InicioSistema = RelogioSistema::from_time_t(j.value("inicio", static_cast<std::time_t>(0)));
    if (!semFim) {
      e->FimSistema = RelogioSistema::from_time_t(j["fim"].get<std::time_t>());
      if (j.value("fim_ms", json()).is_number_integer())
        e->FimSistema = RelogioSistema::time_point(std::chrono::duration_cast<RelogioSistema::duration>(
            std::chrono::milliseconds(j["fim_ms"].get<long long>())));
      e->Estado = j.value("estado", "falhou");
      e->Codigo = j.value("codigo", -1);
    }
    e->PerguntaExpirou = j.value("pergunta_expirou", false);
    e->UsuarioEncerrou = j.value("usuario_encerrou", false);
    e->ServidorParou = j.value("servidor_parou", false);
    // Read with bounded memory, and written back smaller when it was cut:
    // the records of the retention never take the server's memory at its
    // start.
    json resultado = LerResultadoGuardado(e->Pasta, LimitesDoResultado(ctx_.Cfg.Limites), true);
    std::string erros = FimDoArquivo(e->Pasta / "erros.txt", kErrosLidos);
    if (semFim) {
      e->ServidorParou = true;
      const int pid = j.value("processo", 0);
      if (pid > 0 && ProcessoDaExecucao(pid, e->Pasta)) {
        // Still going: stopped as Ctrl+C stops it, and followed by the
        // watch until it ends with its own result (what it kept too).
        ::kill(pid, SIGTERM);
        e->Orfa = true;
        e->Cancelando = true;
        e->Processo.Pid = pid;
        e->Eventos = true;
        std::cerr << "web: execução " << e->Id << " do usuário " << e->Usuario
                  << " retomada sem o seu fim (o servidor anterior parou durante ela): interrompida\n";
        const std::lock_guard<std::mutex> l(m_);
        execucoes_[e->Id] = e;
        continue;
      }
      const int codigo = resultado.is_object() && resultado.value("code", json()).is_number_integer()
                             ? resultado["code"].get<int>()
                             : -1;
      std::error_code e3;
      const auto quando = fs::last_write_time(e->Pasta / "resultado.json", e3);
      {
        const std::lock_guard<std::mutex> l(e->M);
        Concluir(*e, codigo, std::move(resultado), std::move(erros));
      }
      if (!e3)
        e->FimSistema = std::chrono::time_point_cast<RelogioSistema::duration>(
            quando - fs::file_time_type::clock::now() + agora);
      GravarFicha(*e);
      std::cerr << "web: execução " << e->Id << " do usuário " << e->Usuario
                << " retomada sem o seu fim (o servidor anterior parou durante ela)\n";
    } else {
      e->Resultado = SemAvisos(std::move(resultado));
      e->Erros = std::move(erros);
      e->Mantido = j.value("mantido", "");
      const TTamanhoPasta t = TamanhoDaPasta(e->Pasta);
      e->Bytes = t.Bytes;
      e->Arquivos = t.Arquivos;
    }
    e->Fim = Relogio::now() - std::chrono::duration_cast<Relogio::duration>(agora - e->FimSistema);
    e->Terminou = true;
    e->Eventos = true;
    const std::lock_guard<std::mutex> l(m_);
    execucoes_[e->Id] = e;
  }
}

void TExecucoes::Iniciar() {
  Recarregar();
  Recolher();
  vigia_ = std::thread([this] { Vigiar(); });
}

void TExecucoes::Vigiar() {
  std::unique_lock<std::mutex> l(m_);
  while (!parar_) {
    pararVigia_.wait_for(l, std::chrono::seconds(1));
    if (parar_) break;
    l.unlock();
    Recolher();
    EncerrarDeUsuariosIdos();
    l.lock();
  }
}

void TExecucoes::AcompanharOrfas() {
  std::vector<std::shared_ptr<TExecucao>> orfas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto& [id, e] : execucoes_)
      if (e->Orfa && !e->Terminou) orfas.push_back(e);
  }
  for (const auto& e : orfas) {
    if (ProcessoDaExecucao(e->Processo.Pid, e->Pasta)) continue;
    json resultado = LerResultadoGuardado(e->Pasta, LimitesDoResultado(ctx_.Cfg.Limites), true);
    std::string erros = FimDoArquivo(e->Pasta / "erros.txt", kErrosLidos);
    // No child of this server: its code is the one its result gives; with
    // none, it ended by the stop this server sent.
    const int codigo = resultado.is_object() && resultado.value("code", json()).is_number_integer()
                           ? resultado["code"].get<int>()
                           : 3;
    const std::lock_guard<std::mutex> l(e->M);
    e->Processo.Pid = -1;
    Concluir(*e, codigo, std::move(resultado), std::move(erros));
    std::cerr << "web: execução " << e->Id << " do usuário " << e->Usuario
              << ", do servidor anterior, terminou (código " << codigo << ")\n";
  }
}

void TExecucoes::Recolher() {
  AcompanharOrfas();
  const TLimites& lim = ctx_.Cfg.Limites;
  const auto agora = Relogio::now();
  std::vector<std::shared_ptr<TExecucao>> todas, velhas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (auto it = execucoes_.begin(); it != execucoes_.end();) {
      todas.push_back(it->second);
      if (it->second->Terminou && agora - it->second->Fim > std::chrono::seconds(lim.SegundosRetencao)) {
        velhas.push_back(it->second);
        it = execucoes_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // A question nobody answers (a browser closed) does not hold the run and
  // its database for ever.
  for (const auto& e : todas) {
    bool expirou = false;
    {
      const std::lock_guard<std::mutex> l(e->M);
      expirou = e->Estado == "aguardando_resposta" && !e->Cancelando &&
                agora - e->PerguntaDesde > std::chrono::seconds(lim.SegundosPergunta);
      if (expirou) e->PerguntaExpirou = true;
    }
    if (expirou) {
      std::cerr << "web: execução " << e->Id << " cancelada (pergunta sem resposta)\n";
      Cancelar(*e);
    }
  }
  std::error_code ec;
  for (const auto& e : velhas) {
    if (e->Leitor.joinable()) e->Leitor.join();
    fs::remove_all(e->Pasta, ec);
  }
  PodarGuardadas();
  // The folders no run of this server holds (an earlier server's) go by
  // their age.
  std::set<std::string> conhecidas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto& [id, e] : execucoes_) conhecidas.insert(id);
    for (const auto& [u, n] : iniciando_)
      if (n > 0) return;  // a run being made: its folder is not in the map yet
  }
  const auto hoje = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(ctx_.Cfg.PastaExecucoes, ec), fim; !ec && it != fim; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (conhecidas.count(nome) || !fs::is_directory(it->symlink_status(ec))) continue;
    const auto quando = fs::last_write_time(it->path(), ec);
    if (!ec && hoje - quando > std::chrono::seconds(lim.SegundosRetencao)) {
      std::error_code e2;
      fs::remove_all(it->path(), e2);
    }
  }
}

void TExecucoes::PodarGuardadas() {
  const TLimites& lim = ctx_.Cfg.Limites;
  std::vector<std::shared_ptr<TExecucao>> terminadas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto& [id, e] : execucoes_)
      if (e->Terminou) terminadas.push_back(e);
  }
  struct TGuardada {
    std::shared_ptr<TExecucao> E;
    Relogio::time_point Fim;
    std::uint64_t Bytes;
  };
  std::vector<TGuardada> guardadas, concluidas;
  // The files sent with runs that concluded stay with them: they take their
  // room under the same caps first.
  std::map<std::string, std::uint64_t> enviadosConta;
  std::uint64_t enviadosTodos = 0;
  std::map<std::string, std::uint64_t> arquivos;  // by run id, of the concluded
  for (const auto& e : terminadas) {
    const std::lock_guard<std::mutex> l(e->M);
    if (e->Estado != "concluida") {
      guardadas.push_back({e, e->Fim, e->Bytes});
    } else {
      enviadosConta[e->Conta] += e->Enviados;
      enviadosTodos += e->Enviados;
      concluidas.push_back({e, e->Fim, e->Bytes});
      arquivos[e->Id] = e->Arquivos;
    }
  }
  // The concluded runs, within their own caps of one user and of all (count,
  // files, bytes): the newest first, and once a cap is passed that run and
  // every older one go; the newest of each is always kept.
  std::sort(concluidas.begin(), concluidas.end(), [](const auto& a, const auto& b) { return a.Fim > b.Fim; });
  struct TSomaConcluidas {
    std::size_t N = 0;
    std::uint64_t Arquivos = 0, Bytes = 0;
    bool Cheia = false;
  };
  std::map<std::string, TSomaConcluidas> concluidasConta;
  TSomaConcluidas concluidasTodas;
  std::vector<std::shared_ptr<TExecucao>> foraConcluidas;
  for (const TGuardada& g : concluidas) {
    const std::uint64_t n = arquivos[g.E->Id];
    TSomaConcluidas& u = concluidasConta[g.E->Conta];
    if (u.N > 0 && (u.N >= lim.ConcluidasPorUsuario || u.Arquivos + n > lim.ArquivosConcluidosPorUsuario ||
                    u.Bytes + g.Bytes > lim.BytesConcluidosPorUsuario))
      u.Cheia = true;
    if (concluidasTodas.N > 0 &&
        (concluidasTodas.N >= lim.Concluidas || concluidasTodas.Arquivos + n > lim.ArquivosConcluidos ||
         concluidasTodas.Bytes + g.Bytes > lim.BytesConcluidos))
      concluidasTodas.Cheia = true;
    if (u.Cheia || concluidasTodas.Cheia) {
      foraConcluidas.push_back(g.E);
      enviadosConta[g.E->Conta] -= g.E->Enviados;
      enviadosTodos -= g.E->Enviados;
      continue;
    }
    for (TSomaConcluidas* t : {&u, &concluidasTodas}) {
      ++t->N;
      t->Arquivos += n;
      t->Bytes += g.Bytes;
    }
  }
  // The newest first: once a cap is passed, that run and every older one
  // (of the user, or of all) go; the newest of each is always kept.
  std::sort(guardadas.begin(), guardadas.end(), [](const auto& a, const auto& b) { return a.Fim > b.Fim; });
  struct TSoma {
    std::size_t N = 0;
    std::uint64_t Bytes = 0;
    bool Cheia = false;
  };
  std::map<std::string, TSoma> porConta;
  TSoma todas;
  todas.Bytes = enviadosTodos;
  for (const auto& [conta, b] : enviadosConta) porConta[conta].Bytes = b;
  std::vector<std::shared_ptr<TExecucao>> fora;
  for (const TGuardada& g : guardadas) {
    TSoma& u = porConta[g.E->Conta];
    if (u.N > 0 && (u.N >= lim.GuardadasPorUsuario || u.Bytes + g.Bytes > lim.BytesGuardadosPorUsuario))
      u.Cheia = true;
    if (todas.N > 0 && (todas.N >= lim.Guardadas || todas.Bytes + g.Bytes > lim.BytesGuardados))
      todas.Cheia = true;
    if (u.Cheia || todas.Cheia) {
      fora.push_back(g.E);
      continue;
    }
    ++u.N;
    u.Bytes += g.Bytes;
    ++todas.N;
    todas.Bytes += g.Bytes;
  }
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto* lista : {&fora, &foraConcluidas})
      for (const auto& e : *lista) execucoes_.erase(e->Id);
  }
  for (const auto* lista : {&fora, &foraConcluidas})
    for (const auto& e : *lista) {
      if (e->Leitor.joinable()) e->Leitor.join();
      std::error_code ec;
      fs::remove_all(e->Pasta, ec);
      std::cerr << "web: execução " << e->Id << " do usuário " << e->Usuario
                << " removida (além das execuções " << (lista == &fora ? "não concluídas" : "concluídas")
                << " guardadas)\n";
    }
}

void TExecucoes::EncerrarDeUsuariosIdos() {
  std::vector<std::shared_ptr<TExecucao>> vivas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto& [id, e] : execucoes_)
      if (!e->Terminou && !e->Marca.empty()) vivas.push_back(e);
  }
  if (vivas.empty()) return;
  // Each user's stored hash, asked once: removed, or its password changed,
  // the user's runs end as its sessions do.
  std::map<int, std::optional<std::string>> marcas;
  {
    const std::lock_guard<std::mutex> b(ctx_.MBanco);
    for (const auto& e : vivas)
      if (!marcas.count(e->Usuario)) {
        try {
          marcas[e->Usuario] = MarcaDoUsuario(e->Usuario);
        } catch (const std::exception& x) {
          // The database did not answer: the runs go on, asked again later.
          std::cerr << "web: usuários das execuções não conferidos: " << x.what() << "\n";
          return;
        }
      }
  }
  for (const auto& e : vivas) {
    const std::optional<std::string>& m = marcas[e->Usuario];
    if (m && IguaisTempoConstante(*m, e->Marca)) continue;
    {
      const std::lock_guard<std::mutex> l(e->M);
      if (e->Cancelando || e->Terminou) continue;
      e->UsuarioEncerrou = true;
    }
    std::cerr << "web: execução " << e->Id << " cancelada (usuário " << e->Usuario
              << " removido ou com a senha alterada)\n";
    Cancelar(*e);
  }
}

void TExecucoes::Encerrar() {
  {
    const std::lock_guard<std::mutex> l(m_);
    parar_ = true;
  }
  pararVigia_.notify_all();
  if (vigia_.joinable()) vigia_.join();
  std::vector<std::shared_ptr<TExecucao>> todas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (auto& [id, e] : execucoes_) todas.push_back(e);
  }
  for (auto& e : todas) Cancelar(*e);
  for (auto& e : todas)
    if (e->Leitor.joinable()) e->Leitor.join();
}

}  // namespace web
