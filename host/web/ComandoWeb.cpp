#include "host/web/ComandoWeb.h"

#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "host/Host.h"
#include "host/web/Api.h"
#include "host/web/Servidor.h"
#include "platform/core/Interrupcao.h"
#include "platform/db/Conexao.h"

namespace {

const char* const kCodigos =
    "Códigos de saída: 0 encerrado (Ctrl+C, SIGTERM), 1 falha (banco, plug-ins, endereço em uso,\n"
    "certificado), 2 linha de comando inválida (falta --db ou --ini, --endereco sem TLS).";

bool Loopback(const std::string& e) { return e == "127.0.0.1" || e == "::1" || e == "localhost"; }

// The options every child of the server gets: the same database, plug-ins
// and variables as the server.
std::vector<std::string> ArgumentosBase() {
  const TnOpcoesHost& o = OpcoesHost();
  std::vector<std::string> a;
  for (const std::string& p : o.Plugins)
    a.insert(a.end(), {"--plugin", std::filesystem::absolute(p).string()});
  for (const std::string& v : o.Variaveis) a.insert(a.end(), {"--var", v});
  if (!o.Banco.empty()) a.insert(a.end(), {"--db", o.Banco});
  if (!o.Ini.empty()) a.insert(a.end(), {"--ini", std::filesystem::absolute(o.Ini).string()});
  if (!o.Secao.empty()) a.insert(a.end(), {"--config", o.Secao});
  return a;
}

}  // namespace

void RegistrarComandoWeb(CLI::App& app) {
  CLI::App* web = app.add_subcommand("web", "Serve a interface web (menu, telas, execuções) no navegador");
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
  cert->needs(chave);
  chave->needs(cert);
  web->footer(kCodigos);
  web->callback([opcoes, endereco] {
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
      opcoes->Endereco = *endereco == "localhost" ? "127.0.0.1" : *endereco;
    }
    try {
      PrepararHost(true);
      std::error_code ec;
      web::TConfigApi cfg;
      // FOLHA_WEB_LIMITES="NOME=VALOR,...": limits of Limites.h (the tests'
      // small deadlines).
      if (const char* l = std::getenv("FOLHA_WEB_LIMITES")) web::DefinirLimites(cfg.Limites, l);
      cfg.Tls = !opcoes->Certificado.empty();
      cfg.Programa = std::filesystem::read_symlink("/proc/self/exe", ec).string();
      cfg.ArgumentosBase = ArgumentosBase();
      const std::string saida = o.PastaSaida.empty() ? "out" : o.PastaSaida;
      cfg.PastaExecucoes = (std::filesystem::absolute(saida) / "web").string();
      ::signal(SIGPIPE, SIG_IGN);
      web::TApi api(cfg);
      web::Servir(
          *opcoes, api, [] { return pl::InterrupcaoSolicitada(); },
          [&](int porta) {
            api.DefinirPorta(porta);
            // On loopback only the loopback names: a page of another site
            // pointed at 127.0.0.1 (DNS rebinding) sends its own name.
            if (Loopback(opcoes->Endereco)) {
              const std::string p = ":" + std::to_string(porta);
              api.DefinirHosts({"127.0.0.1" + p, "localhost" + p, "[::1]" + p});
            }
            const std::string host = opcoes->Endereco.find(':') != std::string::npos
                                         ? "[" + opcoes->Endereco + "]"
                                         : opcoes->Endereco;
            std::cout << "Interface web em " << (cfg.Tls ? "https" : "http") << "://" << host << ":" << porta
                      << "/ (Ctrl+C encerra)" << std::endl;
          });
      api.Encerrar();
      std::cout << "Interface web encerrada." << std::endl;
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });
}
