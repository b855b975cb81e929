/*
 * Runs the real program as a child process for the tests and talks to it over HTTP. A server
 * object prepares a database, stores its two users through the command line, starts the program
 * and learns its port from the log; a client then opens one connection per request and carries the
 * cookie and the CSRF token from answer to request. The process environment is shared state: the
 * settings made before the first case pass to each child when it starts, so a change of cost must
 * come before the server is created.
 */
#include "host/web/tests/ServidorWeb.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/testmain/DemoModelo.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn, so the server sees
// what setenv changed.
extern char** environ;

namespace teste {

namespace fs = std::filesystem;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// The engine of the test program opens files the servers it starts have
// open, so it runs as theirs does (shared) from the first case on: a case
// that made a database before another prepared the engine left it in its
// default (exclusive) mode, and the next case could not open the server's
// file ("incompatible engine instance").
class TAmbienteFirebird : public ::testing::Environment {
 public:
  void SetUp() override { pl::PrepararAmbienteFirebird(); }
};
// The initializer registers the environment before main runs the cases; gtest owns the object and
// deletes it. The pointer itself is not needed afterwards.
[[maybe_unused]] ::testing::Environment* const kAmbienteFirebird =
    ::testing::AddGlobalTestEnvironment(new TAmbienteFirebird);

// The password hash's full cost is paid by the cases that measure it only
// (TCustoReal); every other login of the cases is checked at a cheap cost.
constexpr const char* kCustoDeTeste = "1000";
class TAmbienteCustoSenha : public ::testing::Environment {
 public:
  // The final 1 replaces a value the test program may have inherited.
  void SetUp() override { ::setenv("FOLHA_TESTE_CUSTO_SENHA", kCustoDeTeste, 1); }
};
[[maybe_unused]] ::testing::Environment* const kAmbienteCustoSenha =
    ::testing::AddGlobalTestEnvironment(new TAmbienteCustoSenha);

// A file that cannot be opened gives an empty text, which the wait for the port relies on while
// the log does not exist yet.
std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Plugins() {
  std::string r;
  for (const char* p : {FOLHA_STAFFDESK, FOLHA_RECORDSDESK, FOLHA_GRIDPANES, FOLHA_PLUGIN_WEB})
    r += std::string(" --plugin ") + pl::JuntoAoPrograma(p);
  return r;
}

}  // namespace

// The line goes through the shell, so `args` may hold quotes and redirections. Error messages are
// joined to the output, and -1 means that the command did not start or did not exit normally.
int TServidorWeb::Folha(const std::string& args, std::string* saida) {
  const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " " + args + " 2>&1";
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return -1;
  std::string s;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.append(buf.data(), n);
  // Closed only after reading to the end, so the command is never cut off while it still writes.
  const int st = ::pclose(p);
  if (saida) *saida = s;
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TServidorWeb::TServidorWeb(const std::string& pasta, const std::string& extras, const std::string& banco,
                           const std::string& limites)
    : pasta_(pasta), banco_(banco) {
  fs::create_directories(pasta_);
  // A database given by the caller is used as it is; only an empty name makes a demo copy in the
  // folder.
  if (banco_.empty()) {
    const std::string fdb = (fs::path(pasta_) / "demo.fdb").string();
    const TSaidaDemo demo = CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), fdb);
    if (demo.codigo != 0) throw std::runtime_error("demo: " + demo.saida);
    banco_ = "fb:" + fdb;
  }
  std::string out;
  for (const auto& [codigo, nome, senha] :
       {std::tuple{7, "Ana", kSenhaAna}, std::tuple{9, "Bia", kSenhaBia}}) {
    // The temporary stream closes at the end of the statement, so the password is on disk before
    // the command reads it.
    std::ofstream(fs::path(pasta_) / "senha.txt") << senha << "\n";
    // A server started again on the same database finds its users there.
    const bool criado =
        Folha("usuario criar " + std::to_string(codigo) + " " + nome + " --db '" + banco_ + "'", &out) == 0 ||
        out.find("já existe") != std::string::npos;
    // The password is set again even for a user that already existed, so it is stored at the cost
    // now in force.
    if (!criado ||
        Folha("usuario senha " + std::to_string(codigo) + " --db '" + banco_ + "' < " + pasta_ + "/senha.txt",
              &out) != 0)
      throw std::runtime_error("usuario: " + out);
  }
  const std::string programa = pl::JuntoAoPrograma(FOLHA_BIN);
  // `exec` puts the program in the shell's place, so `pid_` is the server itself and the SIGTERM
  // reaches it. Port 0 lets the system choose a free one.
  const std::string linha = (limites.empty() ? "" : "FOLHA_WEB_LIMITES='" + limites + "' ") + "exec " +
                            programa + " web --porta 0 --db '" + banco_ + "' --out " + pasta_ + "/out" +
                            Plugins() + " " + extras + " > " + pasta_ + "/web.log 2>&1";
  // Another server's log of the same folder names its port.
  fs::remove(fs::path(pasta_) / "web.log");
  const char* argv[] = {"/bin/bash", "-c", linha.c_str(), nullptr};
  if (posix_spawn(&pid_, "/bin/bash", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
    throw std::runtime_error("não iniciou folha web");
  fs::remove(fs::path(pasta_) / "senha.txt");
  const std::string marca = "://127.0.0.1:";
  for (int i = 0; i < 300 && porta_ == 0; ++i) {
    const std::string log = Log();
    if (const auto p = log.find(marca); p != std::string::npos)
      porta_ = std::stoi(log.substr(p + marca.size()));
    int st = 0;
    // With WNOHANG the call returns 0 while the server runs and its pid once it has ended, so an
    // early end fails at once, with the log as the reason.
    if (porta_ == 0 && ::waitpid(pid_, &st, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("folha web terminou: " + Log());
    }
    if (porta_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (porta_ == 0) throw std::runtime_error("folha web não informou a porta: " + Log());
}

std::string OpcoesTls(const std::string& pasta) {
  const fs::path chave = fs::path(pasta) / "chave.pem", cert = fs::path(pasta) / "cert.pem";
  // -nodes leaves the key without a passphrase, so none has to be typed when it is loaded.
  const std::string linha = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " +
                            chave.string() + " -out " + cert.string() + " >/dev/null 2>&1";
  if (std::system(linha.c_str()) != 0) return {};
  return "--certificado " + cert.string() + " --chave " + chave.string();
}

TCustoReal::TCustoReal() { ::unsetenv("FOLHA_TESTE_CUSTO_SENHA"); }

// Sets the cheap cost, not the value found before: of two objects alive together, the first to end
// brings it back for both.
TCustoReal::~TCustoReal() { ::setenv("FOLHA_TESTE_CUSTO_SENHA", kCustoDeTeste, 1); }

TServidorWeb::~TServidorWeb() {
  // kill with -1 would signal every process the user may reach, hence the test. The wait lets the
  // caller delete the folder after the server has ended.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int st = 0;
    ::waitpid(pid_, &st, 0);
  }
}

std::optional<std::string> BancoDemo(pl::TTipoCon tipo, std::unique_ptr<pl::TBancoTeste>& banco) {
  // An empty text is a result, "use the demo copy", and differs from nullopt, "no server to test
  // on".
  if (tipo != pl::TTipoCon::PostgreSQL) return std::string();
  banco = pl::TBancoTeste::Novo(tipo);
  if (!banco) return std::nullopt;
  banco->Abrir();
  std::vector<fs::path> arquivos;
  for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
    if (e.path().extension() == ".sql") arquivos.push_back(e.path());
  // directory_iterator has no set order; sorting runs the scripts by name.
  std::sort(arquivos.begin(), arquivos.end());
  {
    pl::TTransacao t;
    for (const fs::path& a : arquivos)
      for (const std::string& cmd : pl::SepararComandos(Ler(a))) pl::ExecutarSQLDireto(cmd);
    // Reached only when every command of every script has run.
    t.Commit();
  }
  pl::FecharConexao();
  return "pg:" + banco->Config().Banco;
}

std::string TServidorWeb::Log() const { return Ler(fs::path(pasta_) / "web.log"); }

// Each call makes its own connection and blocks until the answer is complete; network errors come
// out as exceptions, not as a status.
TRespostaHttp TClienteWeb::Pedir(const std::string& metodo, const std::string& alvo, const std::string& corpo,
                                 bool comCsrf, const std::string& csrf,
                                 const std::map<std::string, std::string>& cabecalhos) {
  asio::io_context ioc;
  asio::ip::tcp::socket s(ioc);
  if (!origem_.empty()) {
    s.open(asio::ip::tcp::v4());
    // Binding must come before connecting to fix the source address; port 0 leaves its port to the
    // system.
    s.bind({asio::ip::make_address(origem_), 0});
  }
  s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta_)});
  http::request<http::string_body> req{http::string_to_verb(metodo), alvo, 11};
  req.set(http::field::host, "127.0.0.1:" + std::to_string(porta_));
  if (!cookie_.empty()) req.set(http::field::cookie, cookie_);
  const std::string token = csrf.empty() ? csrf_ : csrf;
  if (comCsrf && !token.empty()) req.set("X-CSRF-Token", token);
  if (!corpo.empty()) req.set(http::field::content_type, "application/json");
  // Applied after the client's own headers, so the caller's win, and before prepare_payload, which
  // works out the length from the body.
  for (const auto& [n, v] : cabecalhos) {
    if (v.empty())
      req.erase(n);
    else
      req.set(n, v);
  }
  req.body() = corpo;
  req.prepare_payload();
  req.keep_alive(false);
  http::write(s, req);
  beast::flat_buffer buf;
  http::response_parser<http::string_body> parser;
  // Raises the parser's limit to 64 MiB for large downloads; a longer body makes the read throw.
  parser.body_limit(64 * 1024 * 1024);
  http::read(s, buf, parser);
  const auto& res = parser.get();
  TRespostaHttp r;
  r.status = static_cast<int>(res.result_int());
  r.corpo = res.body();
  for (const auto& h : res) {
    std::string nome(h.name_string());
    for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A repeated header keeps its last value here, which is why the cookies are also gathered in a
    // list.
    r.cabecalhos[nome] = std::string(h.value());
    if (nome == "set-cookie") r.cookies.emplace_back(h.value());
  }
  // Done whatever the status. "NOME=VALOR; Path=/" is kept as "NOME=VALOR"; without a ';' the
  // whole value is kept.
  if (auto it = r.cabecalhos.find("set-cookie"); it != r.cabecalhos.end())
    cookie_ = it->second.substr(0, it->second.find(';'));
  return r;
}

TRespostaHttp TClienteWeb::Entrar(int usuario, const std::string& senha) {
  nlohmann::json c = {{"usuario", usuario}, {"senha", senha}};
  // Sent without a token, since the token comes in this answer; a refused login leaves the earlier
  // one in place.
  TRespostaHttp r = Pedir("POST", "/api/sessao", c.dump(), false);
  if (r.status == 200) csrf_ = r.Json()["csrf"].get<std::string>();
  return r;
}

nlohmann::json TClienteWeb::Esperar(const std::string& id, const std::string& ate) {
  nlohmann::json j;
  // 1200 rounds with pauses of 50 ms wait at least a minute.
  for (int i = 0; i < 1200; ++i) {
    j = Pedir("GET", "/api/execucoes/" + id).Json();
    const std::string e = j.value("estado", "");
    if (ate.empty() ? e != "executando" && e != "aguardando_resposta" : e == ate) return j;
    // A run that ended in another state will not reach `ate`, so waiting on would only use up the
    // time.
    if (!ate.empty() && e != "executando" && e != "aguardando_resposta") return j;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Time ran out: the caller gets the last state seen and must check it.
  return j;
}

}  // namespace teste
