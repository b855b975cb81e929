// folha db create|demo: a new database with the payroll schema, empty or
// with the demo data set.
#include "host/DbCommand.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "platform/core/Interrupcao.h"
#include "host/Host.h"
#include "platform/db/ArquivosEmbutidos.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlTexto.h"

namespace pl {
// db/demo/**.sql, compiled into the host.
TConjuntoEmbutido ArquivosDemo();
}  // namespace pl

namespace {

// Writes the demo data set into a database just created, in one transaction.
void CarregarDemo(const pl::TConfigConexao& cfg) {
  pl::TnDMConexao& con = pl::AbrirConexao(cfg);
  try {
    pl::TTransacao t(&con);
    const pl::TConjuntoEmbutido demo = pl::ArquivosDemo();
    for (std::size_t i = 0; i < demo.quantidade; ++i)
      for (const std::string& cmd : pl::SepararComandos({demo.arquivos[i].texto, demo.arquivos[i].tamanho})) {
        pl::VerificarInterrupcao();
        pl::ExecutarSQLDireto(cmd, pl::Variant(), &con);
      }
    t.Commit();
  } catch (...) {
    pl::FecharConexao();
    throw;
  }
  pl::FecharConexao();
}

}  // namespace

void PrepararAmbienteBanco() { pl::PrepararAmbienteFirebird(); }

void RegistrarComandoDb(CLI::App& app) {
  CLI::App* db = app.add_subcommand("db", "Bancos de dados da folha");
  db->require_subcommand(1);

  // The database comes from the shared --db or --ini [--config].
  auto opcoes = [](CLI::App*) { return [] { return ConfigConexaoHost(); }; };

  CLI::App* criar = db->add_subcommand("create", "Cria um banco de dados vazio com as tabelas da folha");
  auto cfgCriar = opcoes(criar);
  criar->callback([cfgCriar]() {
    try {
      pl::TConfigConexao cfg = cfgCriar();
      PrepararAmbienteBanco();
      pl::CriarBancoDeDados(cfg);
      std::cout << "Banco de dados criado: " << cfg.Descricao() << "\n";
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });

  CLI::App* demo = db->add_subcommand("demo", "Cria um banco de dados com os dados de demonstração");
  auto cfgDemo = opcoes(demo);
  demo->callback([cfgDemo]() {
    try {
      pl::TConfigConexao cfg = cfgDemo();
      PrepararAmbienteBanco();
      // Schema and demo rows are in place before the database gets its name.
      pl::CriarBancoDeDados(cfg, {}, CarregarDemo);
      std::cout << "Banco de dados de demonstração criado: " << cfg.Descricao() << "\n";
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });
}
