// folha: the command-line host of the payroll module.
//   folha menu | params TELA | run TELA ALIAS=VALOR ... | expr 'TEXTO' | db create
// Exit codes: 0 done, 1 failure, 2 a parameter refused, 3 aborted, 4 a
// required selection variable missing.
#include <CLI/CLI.hpp>

#include <iostream>

#include "host/Comandos.h"
#include "host/DbCommand.h"
#include "host/Host.h"
#include "host/Sinais.h"
#include "platform/db/Conexao.h"

int main(int argc, char** argv) {
  IniciarSinais();
  CLI::App app{"folha - folha de pagamento (host de linha de comando)", "folha"};
  app.set_version_flag("--version", std::string("folha ") + FOLHA_VERSION);
  app.require_subcommand(0, 1);
  // The shared options may also follow the sub-command.
  app.fallthrough();
  RegistrarOpcoesHost(app);
  RegistrarComandosTelas(app);
  RegistrarComandoDb(app);
  int codigo = 0;
  try {
    app.parse(argc, argv);
    codigo = OpcoesHost().Codigo;
  } catch (const CLI::Error& e) {
    codigo = app.exit(e);
  }
  if (argc == 1) std::cout << app.help();
  // The connection ends here, before the process's statics go away.
  pl::FecharConexao();
  return EncerrarSinais(codigo);
}
