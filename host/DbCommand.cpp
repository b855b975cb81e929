// folha db create|demo: a new database with the payroll schema, empty or
// with the demo data set; folha db atualizar: a database of an earlier
// version of the schema carried to this one; folha db cifrar-segredos: the
// secrets stored in the clear encrypted; folha db cifrar-senha: a connection
// file's password in its encrypted form.
#include "host/DbCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/Segredos.h"
#include "platform/data/ClientDataSet.h"
#include "host/Host.h"
#include "host/RemessasAnteriores.h"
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

// The standard catalogue: the tables whose rows belong to no company and
// serve every company of a database (official tables, contract and
// calculation kinds, events with their structures, bases, kinds, natures and
// incidences, schedules and holidays, situations, dismissal causes, the
// vacation right, positions, reasons, taxes and the employer's charge rules,
// banks, municipalities, the eSocial phasing). `folha db create --catalogo`
// writes what the demo data set writes into them, so a new database and the
// demo have the same rows.
constexpr const char* kTabelasCatalogo[] = {
    "AGENCIA",
    "ATIVFEDERAL",
    "BANCO",
    "CARGO",
    "CAUSADEMISSAO",
    "DIREITOFERIAS",
    "DIRFERIASDET",
    "ESCALA",
    "ESCALADETALHE",
    "ESOCIALFASEAMENTO",
    "ESOCIALMOTIVODESLIG",
    "ESTRUTURA",
    "EVENTO",
    "EVENTOBASE",
    "EVENTOFORMULA",
    "EVENTOTIPOCALC",
    "FAIXAINSS",
    "FAIXAIRRF",
    "FAIXASALFAM",
    "FERIADO",
    "HORARIO",
    "HORARIODETALHE",
    "IMPOSTO",
    "IMPOSTODETALHE",
    "MOTIVO",
    "MUNICIPIO",
    "OPCAOSISTEMA",
    "REDUCAOIRRF",
    "REGRAENCARGOESOCIAL",
    "SALARIOMINIMO",
    "SITUACAO",
    "TABELAINSSPER",
    "TABELAIRRF",
    "TIPOCALCULO",
    "TIPOCONTRATO",
    "TIPOLOGRADOURO",
};

// The table a statement writes (INSERT INTO, UPDATE, DELETE FROM), upper
// case; "" for any other statement.
std::string TabelaEscrita(std::string_view cmd) {
  auto palavra = [&cmd](std::size_t& i) {
    while (i < cmd.size() && std::isspace(static_cast<unsigned char>(cmd[i]))) ++i;
    std::string p;
    while (i < cmd.size() && (std::isalnum(static_cast<unsigned char>(cmd[i])) || cmd[i] == '_'))
      p += static_cast<char>(std::toupper(static_cast<unsigned char>(cmd[i++])));
    return p;
  };
  std::size_t i = 0;
  const std::string verbo = palavra(i);
  if (verbo == "UPDATE") return palavra(i);
  if ((verbo == "INSERT" && palavra(i) == "INTO") || (verbo == "DELETE" && palavra(i) == "FROM"))
    return palavra(i);
  return {};
}

bool TabelaDoCatalogo(const std::string& tabela) {
  return std::any_of(std::begin(kTabelasCatalogo), std::end(kTabelasCatalogo),
                     [&tabela](const char* t) { return tabela == t; });
}

// Writes the demo data set into a database just created, in one transaction:
// every statement, or with `soCatalogo` only those that write a table of the
// catalogue; with `linhas`, the rows each catalogue table then holds.
void CarregarDemo(const pl::TConfigConexao& cfg, bool soCatalogo = false,
                  std::vector<std::pair<std::string, long long>>* linhas = nullptr) {
  pl::TnDMConexao& con = pl::AbrirConexao(cfg);
  try {
    pl::TTransacao t(&con);
    const pl::TConjuntoEmbutido demo = pl::ArquivosDemo();
    for (std::size_t i = 0; i < demo.quantidade; ++i)
      for (const std::string& cmd : pl::SepararComandos({demo.arquivos[i].texto, demo.arquivos[i].tamanho})) {
        pl::VerificarInterrupcao();
        if (soCatalogo && !TabelaDoCatalogo(TabelaEscrita(cmd))) continue;
        pl::ExecutarSQLDireto(cmd, pl::Variant(), &con);
      }
    if (linhas)
      for (const char* tabela : kTabelasCatalogo) {
        auto ds = pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + tabela, pl::Variant(), true, false,
                                  -1, {}, &con);
        linhas->emplace_back(tabela,
                             static_cast<long long>(pl::VarToInt64Def(ds->Fields(0)->AsVariant(), 0)));
      }
    t.Commit();
  } catch (...) {
    pl::FecharConexao();
    throw;
  }
  pl::FecharConexao();
}

// The columns that keep a secret, with the key columns of their rows.
struct TColunaSegredo {
  const char* tabela;
  const char* coluna;
  const char* chaves;  // "A, B"
};
constexpr TColunaSegredo kColunasSegredo[] = {
    {"ESOCIALCFGSITE", "SENHA", "CODIGOEMPRESA, CPFEMPREGADOR"},
    {"ESOCIALCFGSITE", "CODIGOACESSO", "CODIGOEMPRESA, CPFEMPREGADOR"},
    {"NISINTERNET", "SENHA", "CODIGOEMPRESA, CODIGONISINTERNET"},
};

// Encrypts, in one transaction, every secret still stored in the clear;
// says how many per column.
void CifrarSegredosGravados(const pl::TConfigConexao& cfg) {
  pl::TnDMConexao& con = pl::AbrirConexao(cfg);
  int total = 0;
  try {
    pl::TTransacao t(&con);
    for (const TColunaSegredo& c : kColunasSegredo) {
      const std::string chaves = c.chaves;
      const std::string k1 = chaves.substr(0, chaves.find(',')), k2 = chaves.substr(chaves.find(',') + 2);
      auto ds = pl::ExecutarSQL("SELECT " + k1 + ", " + k2 + ", " + c.coluna + " FROM " + c.tabela + " WHERE " +
                                c.coluna + " IS NOT NULL AND " + c.coluna + " <> ''");
      std::vector<std::vector<pl::Variant>> linhas;
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const std::string valor = ds->Fields(2)->AsString();
        if (pl::SegredoCifrado(valor)) continue;
        linhas.push_back({pl::Variant(pl::CifrarSegredo(valor)), ds->Fields(0)->AsVariant(), ds->Fields(1)->AsVariant()});
      }
      for (const auto& l : linhas) {
        pl::VerificarInterrupcao();
        pl::ExecutarSQLDireto(std::string("UPDATE ") + c.tabela + " SET " + c.coluna + " = :V WHERE " + k1 +
                                  " = :K1 AND " + k2 + " = :K2",
                              pl::Variant(l), &con);
      }
      std::cout << c.tabela << "." << c.coluna << ": " << linhas.size()
                << (linhas.size() == 1 ? " valor cifrado" : " valores cifrados") << "\n";
      total += static_cast<int>(linhas.size());
    }
    t.Commit();
  } catch (...) {
    pl::FecharConexao();
    throw;
  }
  pl::FecharConexao();
  std::cout << (total == 0 ? std::string("Nenhum segredo em claro encontrado; nada foi alterado.")
                           : "Segredos cifrados: " + std::to_string(total) + ".")
            << "\n";
  if (total == 0) return;
  // The engine does not wipe the space an old row version leaves, nor does
  // anything reach the copies made before: said, with how to clean them.
  if (cfg.Tipo == pl::TTipoCon::FireBird)
    std::cout << "Atenção: os valores antigos, em claro, podem continuar no arquivo do banco (nas páginas livres, "
                 "até serem regravadas) e nas cópias feitas antes (cópias de segurança, cópias do arquivo). Para "
                 "limpá-los, sem nenhum programa usando o banco: faça uma cópia de segurança e restaure-a num "
                 "arquivo novo (gbak -b "
              << cfg.Banco << " segredos.fbk; gbak -c segredos.fbk NOVO.fdb), ponha o arquivo novo no lugar do "
              << "antigo com o mesmo dono e a mesma permissão, e apague o antigo, segredos.fbk e as cópias antigas.\n";
  else
    std::cout << "Atenção: os valores antigos, em claro, podem continuar nos arquivos do servidor (versões antigas "
                 "das linhas, o registro de transações) e nas cópias feitas antes. Para limpá-los das tabelas: "
                 "VACUUM FULL ESOCIALCFGSITE, NISINTERNET; as cópias de segurança antigas devem ser apagadas.\n";
}

}  // namespace

void PrepararAmbienteBanco() { pl::PrepararAmbienteFirebird(); }

void RegistrarComandoDb(CLI::App& app) {
  CLI::App* db = app.add_subcommand("db", "Bancos de dados da folha");
  db->require_subcommand(1);

  // The database comes from the shared --db or --ini [--config].
  auto opcoes = [](CLI::App*) { return [] { return ConfigConexaoHost(); }; };

  CLI::App* criar = db->add_subcommand(
      "create",
      "Cria um banco de dados com as tabelas da folha, vazio ou com o catálogo padrão (--catalogo)");
  auto catalogo = std::make_shared<bool>(false);
  criar->add_flag("--catalogo", *catalogo,
                  "grava o catálogo padrão: as linhas das tabelas comuns a todas as empresas do banco, as\n"
                  "mesmas da demonstração");
  auto cfgCriar = opcoes(criar);
  criar->callback([cfgCriar, catalogo]() {
    try {
      pl::TConfigConexao cfg = cfgCriar();
      PrepararAmbienteBanco();
      std::vector<std::pair<std::string, long long>> linhas;
      if (*catalogo)
        pl::CriarBancoDeDados(cfg, {},
                              [&linhas](const pl::TConfigConexao& c) { CarregarDemo(c, true, &linhas); });
      else
        pl::CriarBancoDeDados(cfg);
      std::cout << "Banco de dados criado: " << cfg.Descricao() << "\n";
      if (*catalogo) {
        std::cout << "Catálogo padrão gravado (linhas por tabela):\n";
        for (const auto& [tabela, n] : linhas) std::cout << "  " << tabela << " " << n << "\n";
      }
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });

  CLI::App* atualizar = db->add_subcommand(
      "atualizar", "Atualiza as tabelas de um banco criado por uma versão anterior do programa");
  // One source line a line of the help.
  // clang-format off
  atualizar->footer(
      "O banco: --db fb:/caminho/arquivo.fdb, --db pg:\"host=... dbname=...\" ou --ini ARQUIVO [--config SECAO].\n"
      "Antes, faça uma cópia de segurança do banco (gbak -b no Firebird, pg_dump no PostgreSQL) e pare os programas\n"
      "que o usam (folha web, cálculos): a atualização muda as tabelas. Todos os passos, da versão do banco à deste\n"
      "programa (folha --version), vão numa só transação: uma falha não deixa nada alterado.\n"
      "Um banco em uso por outro programa é recusado, nomeando-o. Os arquivos bancários gravados antes de cada\n"
      "pagamento dizer o que paga são lidos depois, numa transação própria, e a saída nomeia os que não se distinguem.\n"
      "Códigos de saída: 0 atualizado (ou já na versão deste programa, nada alterado), 1 falha (nada alterado, ou\n"
      "só as tabelas quando a leitura dos arquivos bancários falha depois delas, como a saída diz; também um banco\n"
      "de versão mais nova que a do programa, ou que não foi criado por ele, ou em uso), 2 linha\n"
      "de comando inválida (falta --db ou --ini), 3 interrompido (Ctrl+C, SIGTERM, SIGHUP; nada alterado).");
  // clang-format on
  auto cfgAtualizar = opcoes(atualizar);
  atualizar->callback([cfgAtualizar]() {
    try {
      pl::TConfigConexao cfg = cfgAtualizar();
      PrepararAmbienteBanco();
      pl::TnDMConexao con(cfg, false);
      const pl::TAtualizacaoSchema r = pl::AtualizarSchema(con);
      const std::string versao = "versão " + std::to_string(r.para) + " do esquema das tabelas";
      // The earlier versions' bank files, read once the tables are this
      // version's (a column a step adds is written after its commit).
      TnLeituraRemessasAnteriores leitura;
      try {
        leitura = LerRemessasAnteriores(con);
      } catch (const std::exception& e) {
        throw pl::Exception(
            (r.de == r.para
                 ? "O banco de dados " + cfg.Descricao() + " já está na " + versao + ", a deste programa"
                 : "O banco de dados " + cfg.Descricao() + " foi atualizado para a " + versao) +
            ", mas a leitura dos arquivos bancários gravados antes da versão " +
            std::to_string(VersaoDoQueOsArquivosPagam()) + " falhou (" + e.what() +
            "): nada dela foi gravado; execute \"folha db atualizar\" de novo para lê-los.");
      }
      const bool leu = !leitura.Lidos.empty() || !leitura.Incertos.empty();
      if (r.de == r.para) {
        std::cout << "O banco de dados " << cfg.Descricao() << " já está na " << versao
                  << ", a deste programa; " << (leu ? "as tabelas não mudaram.\n" : "nada foi alterado.\n");
      } else {
        std::cout << "Banco de dados " << cfg.Descricao() << " atualizado da versão " << r.de << " para a "
                  << versao << ":\n";
        for (const std::string& p : r.passos) std::cout << "  " << p << "\n";
      }
      const std::string antes = "gravados antes da versão " + std::to_string(VersaoDoQueOsArquivosPagam());
      if (!leitura.Lidos.empty()) {
        std::cout
            << "Os pagamentos dos arquivos bancários " << antes
            << " foram lidos pelo que pagam (o valor pago a cada favorecido contra o líquido do período "
               "do arquivo); estes pagam outra coisa que a folha do período:\n";
        for (const std::string& l : leitura.Lidos) std::cout << "  " << l << "\n";
      }
      if (!leitura.Incertos.empty()) {
        std::cout << "Os arquivos bancários " << antes
                  << " cujos pagamentos a atualização não distingue: uma nova exportação de um pagamento "
                     "calculado antes desta atualização que um deles pode pagar pergunta antes de gravar, "
                     "nomeando-o. Confira-os antes de exportar de novo:\n";
        for (const std::string& l : leitura.Incertos) std::cout << "  " << l << "\n";
      }
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });

  CLI::App* cifrar = db->add_subcommand(
      "cifrar-segredos", "Cifra as senhas e códigos de acesso gravados em claro (ESOCIALCFGSITE, NISINTERNET)");
  cifrar->footer(
      "O banco: --db fb:/caminho/arquivo.fdb, --db pg:\"host=... dbname=...\" ou --ini ARQUIVO [--config SECAO].\n"
      "Os valores antigos, em claro, podem continuar nas páginas livres do banco e nas suas cópias: a saída diz\n"
      "como limpá-los.\n"
      "Códigos de saída: 0 concluído (os valores já cifrados ficam como estão), 1 falha (nada alterado),\n"
      "2 linha de comando inválida (falta --db ou --ini), 3 interrompido (Ctrl+C, SIGTERM, SIGHUP; nada alterado).");
  auto cfgCifrar = opcoes(cifrar);
  cifrar->callback([cfgCifrar]() {
    try {
      pl::TConfigConexao cfg = cfgCifrar();
      PrepararAmbienteBanco();
      CifrarSegredosGravados(cfg);
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });

  // Read from the input, never from the command line (the process list
  // shows it); only the encrypted form is printed.
  CLI::App* senha = db->add_subcommand(
      "cifrar-senha",
      "Lê uma senha da entrada e escreve a forma cifrada (cifra:v1:) da Senha de um arquivo de conexão");
  senha->footer(
      "A senha vem da entrada padrão (uma linha; no terminal, digitada sem aparecer). A forma cifrada\n"
      "usa a chave dos segredos da instalação (FOLHA_CHAVE_SEGREDOS, ou ~/.config/folha/chave-segredos,\n"
      "criada quando falta): só o folha com essa mesma chave a lê.\n"
      "Códigos de saída: 0 escrita, 1 falha (nenhuma senha lida, senha vazia, chave inutilizável).");
  senha->callback([]() {
    try {
      const std::string claro = LerSenha("Senha: ");
      if (claro.empty()) throw pl::Exception("A senha lida da entrada padrão está vazia; nada foi cifrado.");
      std::cout << pl::CifrarSegredo(claro) << "\n";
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
      pl::CriarBancoDeDados(cfg, {}, [](const pl::TConfigConexao& c) { CarregarDemo(c); });
      std::cout << "Banco de dados de demonstração criado: " << cfg.Descricao() << "\n";
    } catch (const std::exception& e) {
      std::cerr << "erro: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });
}
