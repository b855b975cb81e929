#include "host/web/Execucoes.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "platform/core/Base64.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Processo.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/ExecucaoPorEmpresa.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/ui/MessageTree.h"

namespace web {

namespace fs = std::filesystem;

struct TExecucao {
  std::string Id;
  int Usuario = 0;
  std::string Tela;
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
  json Resultado = json(nullptr);
  std::string Erros;
  // What a cancelled run kept (its own words on standard error); "" when it
  // undid all.
  std::string Mantido;
  Relogio::time_point PerguntaDesde, Fim;
  bool PerguntaExpirou = false;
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

// The regular files under the run's output folder (no links followed), by
// their names relative to it.
std::vector<std::string> ArquivosDaExecucao(const TExecucao& e) {
  std::vector<std::string> r;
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
    // A file still being written has a temporary name.
    if (nome.find(".tmp") != std::string::npos || nome.find(".parcial") != std::string::npos) continue;
    r.push_back(nome);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// The run's texts with its folder left out: the clerk reads the names the
// run lists ("banco/BB0001.0001"), never the server's paths.
std::string SemPasta(std::string t, const TExecucao& e) {
  for (const std::string& base :
       {PastaSaida(e).string() + "/", e.Pasta.string() + "/", PastaSaida(e).string(), e.Pasta.string()}) {
    for (std::size_t i; (i = t.find(base)) != std::string::npos;) t.replace(i, base.size(), "");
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
    t.replace(i, fim - i, kTemp);
    i += kTemp.size();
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

}  // namespace

TExecucoes::~TExecucoes() { Encerrar(); }

std::shared_ptr<TExecucao> TExecucoes::Do(const TSessao& s, const std::string& id) {
  const std::lock_guard<std::mutex> l(m_);
  auto it = execucoes_.find(id);
  if (it == execucoes_.end() || it->second->Usuario != s.Usuario.Codigo) return nullptr;
  return it->second;
}

json TExecucoes::EstadoJson(TExecucao& e) {
  std::unique_lock<std::mutex> l(e.M);
  json j;
  j["id"] = e.Id;
  j["tela"] = e.Tela;
  j["estado"] = e.Estado;
  j["codigo_saida"] = e.Codigo < 0 ? json(nullptr) : json(e.Codigo);
  j["progresso"] = e.Progresso;
  j["pergunta"] = e.Pergunta;
  const json& r = e.Resultado;
  j["avisos"] = SemPasta(r.is_object() ? Avisos(r.value("tree", json::array())) : json::array(), e);
  json mensagens = json::array();
  if (r.is_object())
    for (const json& m : r.value("messages", json::array())) mensagens.push_back(SemPasta(m, e));
  j["mensagens"] = mensagens;
  j["mensagem"] = SemPasta(r.is_object() ? r.value("message", "") : std::string(), e);
  if (e.Estado != "executando" && e.Estado != "aguardando_resposta" && !r.is_object())
    j["mensagem"] = SemPasta(pl::Trim(e.Erros), e);
  if (e.PerguntaExpirou)
    j["mensagem"] =
        pl::Trim("A pergunta ficou sem resposta por " + std::to_string(ctx_.Cfg.Limites.SegundosPergunta) +
                 " segundos: a execução foi cancelada, como com Ctrl+C. " + j["mensagem"].get<std::string>());
  // A cancel that kept part of the work says what, beside the cancel.
  j["trabalho_mantido"] = e.Mantido.empty() ? json(nullptr) : json(e.Mantido);
  if (!e.Mantido.empty()) {
    j["mensagem"] = pl::Trim(j["mensagem"].get<std::string>() + " " + e.Mantido);
    j["avisos"].push_back({{"tipo", "Aviso"}, {"texto", e.Mantido}, {"filhos", json::array()}});
  }
  // What each file is, where the screen said it: by the names listed.
  json legendasRun = json::object();
  if (r.is_object() && r.contains("fileCaptions") && r["fileCaptions"].is_object())
    legendasRun = r["fileCaptions"];
  l.unlock();
  j["arquivos"] = ArquivosDaExecucao(e);
  json legendas = json::object();
  for (auto it = legendasRun.begin(); it != legendasRun.end(); ++it) {
    const std::string nome = SemPasta(it.key(), e);
    if (it.value().is_string() &&
        std::find(j["arquivos"].begin(), j["arquivos"].end(), json(nome)) != j["arquivos"].end())
      legendas[nome] = it.value();
  }
  j["legendas"] = std::move(legendas);
  return j;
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
      if (ev.contains("progresso")) e->Progresso = ev["progresso"];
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
  }
  std::string saida, erros;
  {
    std::ifstream f(e->Pasta / "resultado.json", std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    saida = t.str();
    std::ifstream g(e->Pasta / "erros.txt", std::ios::binary);
    std::stringstream u;
    u << g.rdbuf();
    erros = u.str();
  }
  const std::lock_guard<std::mutex> l(e->M);
  ::close(e->Processo.Respostas);
  e->Processo.Respostas = -1;
  e->Codigo = codigo;
  e->Resultado = json::parse(saida, nullptr, false);
  if (e->Resultado.is_discarded()) e->Resultado = nullptr;
  e->Erros = erros;
  // "folha: comando interrompido (SIGTERM). <what it kept>"
  if (const auto i = erros.find("comando interrompido ("); codigo == 3 && i != std::string::npos) {
    const auto fecha = erros.find("). ", i);
    const auto fim = erros.find('\n', i);
    if (fecha != std::string::npos && fecha < fim)
      e->Mantido =
          pl::Trim(erros.substr(fecha + 3, fim == std::string::npos ? std::string::npos : fim - fecha - 3));
  }
  e->Pergunta = nullptr;
  e->Estado = codigo == 0 ? "concluida" : (codigo == 3 || e->Cancelando) ? "cancelada" : "falhou";
  e->Fim = Relogio::now();
  e->Terminou = true;
  e->Eventos = true;
  e->Mudou.notify_all();
}

// "" when no one else holds the company's calculation mark; else the
// lock's message. A mark whose process is gone on this machine is the
// lock's to clear, and does not refuse the run.
std::string TExecucoes::EmpresaEmCalculo(int empresa) {
  const std::lock_guard<std::mutex> l(ctx_.MBanco);
  auto ds = pl::ExecutarSQL(
      "select c.CODIGOUSUARIOCALCULANDO, u.NOMEUSUARIO, c.MAQUINACALCULANDO, c.PROCESSOCALCULANDO "
      "from CFGEMPRESAMOX c left join USUARIO u on u.CODIGOUSUARIO = c.CODIGOUSUARIOCALCULANDO "
      "where c.CODIGOEMPRESA = :EMPRESA and c.CODIGOUSUARIOCALCULANDO is not null",
      pl::Variant(empresa));
  if (ds->Eof()) return {};
  const std::string maquina = ds->Fields(2)->AsString();
  const int processo = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger();
  if (processo > 0 && maquina == pl::NomeMaquina() && !pl::ProcessoExiste(processo)) return {};
  return "Há outro usuário efetuando cálculo na empresa neste momento. Usuário: " +
         std::to_string(ds->Fields(0)->AsInteger()) + "-" + ds->Fields(1)->AsString() + ", empresa " +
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
  bool pdf = false;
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
      // The command line has room for some hundreds of KB in all.
      textoItens += v.size();
      if (textoItens > 16 * ctx_.Cfg.Limites.TextoValor)
        throw pl::Exception("Os valores dos parâmetros passam de " +
                            std::to_string(16 * ctx_.Cfg.Limites.TextoValor / 1024) + " KB no total.");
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
  // The screen must exist; a calculation is refused at once while someone
  // else calculates the company.
  std::string classe;
  bool calculo = false;
  {
    const std::lock_guard<std::mutex> l(ctx_.MBanco);
    pl::TnActionList acoes;
    pl::GerarActions(acoes, [](pl::TnAction&) {});
    try {
      classe = pl::ResolverTela(tela, acoes);
      calculo = pl::ExecucaoPorEmpresa(classe).has_value();
    } catch (const std::exception& e) {
      // A report printed by name, as `folha run NAME` prints it.
      if (!pl::RelatorioRegistrado(tela)) return Erro(404, e.what());
      classe = tela;
    }
  }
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
  // The caps on live runs, the user's and the server's.
  struct TReserva {
    TExecucoes& ex;
    int usuario;
    std::string motivo;
    TReserva(TExecucoes& x, int u) : ex(x), usuario(u) {
      const std::lock_guard<std::mutex> l(ex.m_);
      const TLimites& lim = ex.ctx_.Cfg.Limites;
      std::size_t minhas = ex.iniciando_.count(u) ? ex.iniciando_[u] : 0, todas = 0;
      for (const auto& [n, c] : ex.iniciando_) todas += c;
      for (const auto& [id, e] : ex.execucoes_) {
        if (e->Terminou) continue;
        ++todas;
        minhas += e->Usuario == u;
      }
      if (minhas >= lim.ExecucoesPorUsuario)
        motivo = "Você já tem " + std::to_string(minhas) +
                 " execuções em andamento: aguarde uma terminar (ou cancele-a) antes de iniciar outra.";
      else if (todas >= lim.Execucoes)
        motivo = "O servidor já tem " + std::to_string(todas) +
                 " execuções em andamento: aguarde uma terminar e tente de novo.";
      else
        ++ex.iniciando_[u];
    }
    ~TReserva() {
      if (!motivo.empty()) return;
      const std::lock_guard<std::mutex> l(ex.m_);
      if (--ex.iniciando_[usuario] == 0) ex.iniciando_.erase(usuario);
    }
  } reserva(*this, s.Usuario.Codigo);
  if (!reserva.motivo.empty()) return Erro(429, reserva.motivo);
  auto e = std::make_shared<TExecucao>();
  e->Id = Aleatorio(12);
  e->Usuario = s.Usuario.Codigo;
  e->Tela = classe;
  e->Pasta = fs::path(ctx_.Cfg.PastaExecucoes) / e->Id;
  std::error_code ec;
  fs::create_directories(PastaSaida(*e), ec);
  if (ec) return Erro(500, "Não foi possível criar a pasta da execução.");
  fs::permissions(e->Pasta, fs::perms::owner_all, ec);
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
  if (pdf) {
    a.push_back("--pdf");
    a.push_back((PastaSaida(*e) / (classe + ".pdf")).string());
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
  std::cerr << "web: usuário " << s.Usuario.Codigo << " executa " << classe << " (execução " << e->Id
            << ")\n";
  {
    const std::lock_guard<std::mutex> l(m_);
    execucoes_[e->Id] = e;
  }
  e->Leitor = std::thread([this, e] { Ler(e); });
  // A refused parameter is told at once: wait for the run's first word.
  {
    std::unique_lock<std::mutex> l(e->M);
    e->Mudou.wait_for(l, std::chrono::seconds(15), [&] { return e->Eventos; });
    if (e->Codigo == 2 || e->Codigo == 4) {
      std::string erro = e->Resultado.is_object() ? e->Resultado.value("message", "") : std::string();
      if (erro.empty()) erro = pl::Trim(e->Erros);
      // The run's files by their names in its folder, not the server's path.
      json j = {{"erro", SemPasta(erro, *e)}, {"id", e->Id}};
      if (e->Resultado.is_object() && !e->Resultado.value("alias", "").empty())
        j["item"] = e->Resultado["alias"];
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
  if (e.Codigo >= 0) return;
  e.Cancelando = true;
  // As Ctrl+C: the run undoes what was in progress and ends with 3.
  ::kill(e.Processo.Pid, SIGTERM);
}

TResposta TExecucoes::Arquivo(TExecucao& e, const std::string& nome) {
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
  const std::string curto = fs::path(nome).filename().string();
  std::string seguro;
  for (char c : curto) seguro += (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
  r.Cabecalhos.emplace_back(
      "Content-Disposition",
      std::string(r.Tipo == "application/pdf" ? "inline" : "attachment") + "; filename=\"" + seguro + "\"");
  return r;
}

TResposta TExecucoes::Lista(const TSessao& s) {
  json lista = json::array();
  std::vector<std::shared_ptr<TExecucao>> minhas;
  {
    const std::lock_guard<std::mutex> l(m_);
    for (const auto& [id, e] : execucoes_)
      if (e->Usuario == s.Usuario.Codigo) minhas.push_back(e);
  }
  for (const auto& e : minhas) {
    // Each run's files with their captions and the question it waits on.
    const json est = EstadoJson(*e);
    json arquivos = json::array();
    for (const json& n : est["arquivos"])
      arquivos.push_back(
          {{"nome", n}, {"legenda", est["legendas"].value(n.get<std::string>(), json(nullptr))}});
    lista.push_back({{"id", e->Id},
                     {"tela", e->Tela},
                     {"estado", est["estado"]},
                     {"arquivos", std::move(arquivos)},
                     {"pergunta", est["estado"] == "aguardando_resposta" ? est["pergunta"] : json(nullptr)}});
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

void TExecucoes::Iniciar() {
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
    l.lock();
  }
}

void TExecucoes::Recolher() {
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
