/*
 * Registers the command that runs the web interface's server until it is interrupted. The callback
 * checks the options, prepares the host, fills the API's configuration and hands control to
 * web::Servir, which reports the port back before the address is announced. The server's own
 * database, plug-in and variable options are rebuilt as arguments for its child processes, with a
 * PostgreSQL password moved to the environment. Wrong usage is refused before the host is
 * prepared; later failures end with code 1.
 */
#include "host/web/ComandoWeb.h"

#include <signal.h>
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "host/Host.h"
#include "host/web/Api.h"
#include "host/web/Senha.h"
#include "host/web/Servidor.h"
#include "platform/core/Interrupcao.h"
#include "platform/db/Conexao.h"

namespace {

const char* const kCodigos =
    "Códigos de saída: 0 encerrado (Ctrl+C, SIGTERM), 1 falha (banco, plug-ins, endereço em uso,\n"
    "certificado), 2 linha de comando inválida (falta --db ou --ini, --endereco sem TLS).";

// Compares the exact text, with no name resolution: another 127.x address counts as outside and
// needs TLS.
bool Loopback(const std::string& e) { return e == "127.0.0.1" || e == "::1" || e == "localhost"; }

// A PostgreSQL connection text ("key=value ...", values maybe quoted) without
// its password, which goes to `senha`: a child's command line can be read by
// every user of the machine, its environment only by its own.
std::string SemSenha(const std::string& conexao, std::string& senha) {
  // For "host=db password='a b' user=x" the result is "host=db user=x" and `senha` becomes "a b".
  std::string r;
  std::size_t i = 0;
  while (i < conexao.size()) {
    while (i < conexao.size() && conexao[i] == ' ') ++i;
    const std::size_t inicio = i;
    while (i < conexao.size() && conexao[i] != '=' && conexao[i] != ' ') ++i;
    const std::string chave = conexao.substr(inicio, i - inicio);
    while (i < conexao.size() && conexao[i] == ' ') ++i;
    // A word without "=" is kept as it stands. The blanks after it are already skipped, so the
    // loop goes on at the next key.
    if (i >= conexao.size() || conexao[i] != '=') {
      if (!chave.empty()) r += (r.empty() ? "" : " ") + chave;
      continue;
    }
    ++i;
    while (i < conexao.size() && conexao[i] == ' ') ++i;
    // `valor` is the text with quotes and escapes resolved, as an environment variable needs it;
    // `bruto` keeps the original spelling, so the other options reach the child still correctly
    // quoted.
    std::string valor, bruto;
    const std::size_t v0 = i;
    if (i < conexao.size() && conexao[i] == '\'') {
      for (++i; i < conexao.size() && conexao[i] != '\''; ++i) {
        // A backslash makes the next character literal, so an escaped quote does not close the
        // value.
        if (conexao[i] == '\\' && i + 1 < conexao.size()) ++i;
        valor += conexao[i];
      }
      if (i < conexao.size()) ++i;
    } else {
      while (i < conexao.size() && conexao[i] != ' ') valor += conexao[i++];
    }
    bruto = conexao.substr(v0, i - v0);
    if (chave == "password")
      senha = valor;
    else
      r += (r.empty() ? "" : " ") + chave + "=" + bruto;
  }
  return r;
}

// The options every child of the server gets: the web mode, the same
// database, plug-ins and variables as the server. A PostgreSQL password goes
// to the children in PGPASSWORD, not on their command line.
std::vector<std::string> ArgumentosBase() {
  const TnOpcoesHost& o = OpcoesHost();
  std::vector<std::string> a{"--modo-web"};
  // Relative paths are made absolute so that they still name the same file if a child runs in
  // another folder.
  for (const std::string& p : o.Plugins)
    a.insert(a.end(), {"--plugin", std::filesystem::absolute(p).string()});
  for (const std::string& v : o.Variaveis) a.insert(a.end(), {"--var", v});
  if (o.Banco.rfind("pg:", 0) == 0) {
    std::string senha;
    const std::string conexao = "pg:" + SemSenha(o.Banco.substr(3), senha);
    // Changes the server's own environment, which children inherit, and replaces a PGPASSWORD
    // already there. setenv must not race with other threads reading the environment; the caller
    // gets here before it creates the API or starts serving.
    if (!senha.empty()) ::setenv("PGPASSWORD", senha.c_str(), 1);
    a.insert(a.end(), {"--db", conexao});
  } else if (!o.Banco.empty()) {
    a.insert(a.end(), {"--db", o.Banco});
  }
  if (!o.Ini.empty()) a.insert(a.end(), {"--ini", std::filesystem::absolute(o.Ini).string()});
  if (!o.Secao.empty()) a.insert(a.end(), {"--config", o.Secao});
  return a;
}

}  // namespace

void RegistrarComandoWeb(CLI::App& app) {
  CLI::App* web = app.add_subcommand("web", "Serve a interface web (menu, telas, execuções) no navegador");
  // Shared with the callback, which runs after this function has returned; CLI11 writes the parsed
  // values into the same objects.
  auto opcoes = std::make_shared<web::TOpcoesServidor>();
  auto endereco = std::make_shared<std::string>();
  web->add_option("--porta", opcoes->Porta, "porta TCP (padrão 8080; 0: uma livre, informada ao iniciar)")
      ->type_name("N")
      ->check(CLI::Range(0, 65535));
  web->add_option("--endereco", *endereco,
                  "endereço de escuta fora do 127.0.0.1 (exige --certificado e --chave)")
      ->type_name("ENDERECO");
  auto* cert =
      web->add_option("--certificado", opcoes->Certificado, "certificado TLS (PEM)")->type_name("ARQUIVO");
  auto* chave = web->add_option("--chave", opcoes->Chave, "chave privada TLS (PEM)")->type_name("ARQUIVO");
  auto retencao = std::make_shared<int>(3);
  web->add_option("--retencao", *retencao,
                  "dias que uma execução terminada e sua pasta (com os arquivos gerados) ficam no servidor\n"
                  "(padrão 3); as mais antigas são removidas ao iniciar e durante o serviço")
      ->type_name("DIAS")
      ->check(CLI::Range(1, 3650));
  // Each option requires the other, so the callback can take a certificate alone as proof that TLS
  // is complete.
  cert->needs(chave);
  chave->needs(cert);
  web->footer(kCodigos);
  web->callback([opcoes, endereco, retencao] {
    TnOpcoesHost& o = OpcoesHost();
    if (!BancoInformado()) {
      std::cerr << "erro: Falta o argumento obrigatório --db (ou --ini).\n";
      throw CLI::RuntimeError(kSaidaUso);
    }
    if (!endereco->empty()) {
      if (!Loopback(*endereco) && opcoes->Certificado.empty()) {
        std::cerr << "erro: Um endereço fora do 127.0.0.1 exige TLS (--certificado e --chave): a senha não "
                     "passa em claro pela rede.\n";
        throw CLI::RuntimeError(kSaidaUso);
      }
      // The name is replaced by its number, so the comparisons and the announced address below use
      // 127.0.0.1.
      opcoes->Endereco = *endereco == "localhost" ? "127.0.0.1" : *endereco;
    }
    try {
      PrepararHost(true);
      std::error_code ec;
      web::TConfigApi cfg;
      // Days to seconds: the default 3 gives 259200, and the maximum of 3650 gives 315360000,
      // which still fits an int. The environment's limits are applied afterwards, to the same
      // structure.
      cfg.Limites.SegundosRetencao = *retencao * 24 * 60 * 60;
      // FOLHA_WEB_LIMITES="NOME=VALOR,...": limits of Limites.h (the tests'
      // small deadlines).
      if (const char* l = std::getenv("FOLHA_WEB_LIMITES")) web::DefinirLimites(cfg.Limites, l);
      if (web::CustoSenhaDeTeste() > 0)
        std::cerr << "web: aviso: FOLHA_TESTE_CUSTO_SENHA definida: senhas do custo de teste são aceitas "
                     "(só para os testes automáticos)\n";
      cfg.Tls = !opcoes->Certificado.empty();
      // Linux's link to the running binary, which does not depend on how the command was typed or
      // on PATH. With `ec`, a link that cannot be read gives an empty path instead of an
      // exception.
      cfg.Programa = std::filesystem::read_symlink("/proc/self/exe", ec).string();
      cfg.ArgumentosBase = ArgumentosBase();
      const std::string saida = o.PastaSaida.empty() ? "out" : o.PastaSaida;
      cfg.PastaExecucoes = (std::filesystem::absolute(saida) / "web").string();
      ::signal(SIGPIPE, SIG_IGN);
      // The configuration must be complete here, since the API is built from it. SIGPIPE is
      // ignored before this, because its default action would end the whole server on a write to a
      // closed pipe or socket.
      web::TApi api(cfg);
      web::Servir(
          *opcoes, api, [] { return pl::InterrupcaoSolicitada(); },
          [&](int porta) {
            // The port comes through this callback because --porta 0 leaves the choice to the
            // system: the number used is unknown until the server listens.
            api.DefinirPorta(porta);
            // On loopback only the loopback names: a page of another site
            // pointed at 127.0.0.1 (DNS rebinding) sends its own name.
            if (Loopback(opcoes->Endereco)) {
              // The names carry the port, as a browser sends them in the Host header:
              // "localhost:8080".
              const std::string p = ":" + std::to_string(porta);
              api.DefinirHosts({"127.0.0.1" + p, "localhost" + p, "[::1]" + p});
            }
            // An IPv6 address needs brackets in a URL, or its colons would run into the port:
            // "::1" becomes "[::1]:8080".
            const std::string host = opcoes->Endereco.find(':') != std::string::npos
                                         ? "[" + opcoes->Endereco + "]"
                                         : opcoes->Endereco;
            // std::endl flushes, so a program reading the output through a pipe gets the address
            // at once.
            std::cout << "Interface web em " << (cfg.Tls ? "https" : "http") << "://" << host << ":" << porta
                      << "/ (Ctrl+C encerra)" << std::endl;
          });
      // Called after Servir has returned, when this call no longer hands requests to the API.
      api.Encerrar();
      std::cout << "Interface web encerrada." << std::endl;
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });
}
