// "folha db create --catalogo": a new database with the standard catalogue,
// the rows the demo data set writes into the tables common to every company,
// on both databases: every table it fills holds the demo's rows, and no row of
// a company comes with it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/Schema.h"
#include "platform/testmain/Processos.h"

namespace catalogo {

namespace fs = std::filesystem;

// The program's command line run to its end: its exit code and output (standard output and error).
teste::TSaidaComando Rodar(const std::string& args) {
  return teste::RodarComando(pl::JuntoAoPrograma(FOLHA_BIN) + " " + args + " 2>&1");
}

// Every row of every table of the database, one text per row.
std::map<std::string, std::multiset<std::string>> Linhas(const pl::TConfigConexao& cfg) {
  pl::TnDMConexao& con = pl::AbrirConexao(cfg);
  const bool pg = cfg.Tipo == pl::TTipoCon::PostgreSQL;
  std::map<std::string, std::multiset<std::string>> r;
  auto tabelas =
      pl::ExecutarSQL(pg ? "SELECT UPPER(table_name) FROM information_schema.tables WHERE table_schema = "
                           "'public' AND table_type = 'BASE TABLE'"
                         : "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                           "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL",
                      pl::Variant(), true, false, -1, {}, &con);
  std::vector<std::string> nomes;
  for (tabelas->First(); !tabelas->Eof(); tabelas->Next()) nomes.push_back(tabelas->Fields(0)->AsString());
  for (const std::string& t : nomes) {
    if (t == "SCHEMAVERSAO") continue;
    auto ds = pl::ExecutarSQL("SELECT * FROM " + t, pl::Variant(), true, false, -1, {}, &con);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i)
        l += ds->Fields(i)->FieldName() + "=" +
             (ds->Fields(i)->IsNull() ? "<nulo>" : ds->Fields(i)->AsString()) + "|";
      r[t].insert(l);
    }
  }
  pl::FecharConexao();
  return r;
}

class Catalogo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-catalogo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    demo_.Tipo = novo_.Tipo = vazio_.Tipo = GetParam();
    if (GetParam() == pl::TTipoCon::PostgreSQL) {
      const char* servidor = std::getenv("FOLHA_PG");
      if (!servidor || !*servidor) GTEST_SKIP() << "FOLHA_PG não definido";
      std::random_device rd;
      const std::string sufixo = std::to_string(::getpid()) + "_" + std::to_string(rd() % 100000);
      demo_.Banco = std::string(servidor) + " dbname=folha_teste_catdemo_" + sufixo;
      novo_.Banco = std::string(servidor) + " dbname=folha_teste_catalogo_" + sufixo;
      vazio_.Banco = std::string(servidor) + " dbname=folha_teste_catvazio_" + sufixo;
    } else {
      demo_.Banco = (pasta_ / "demo.fdb").string();
      novo_.Banco = (pasta_ / "novo.fdb").string();
      vazio_.Banco = (pasta_ / "vazio.fdb").string();
    }
  }
  void TearDown() override {
    pl::FecharConexao();
    if (GetParam() == pl::TTipoCon::PostgreSQL)
      for (auto* c : {&demo_, &novo_, &vazio_}) try {
          pl::ExcluirBancoDeDados(*c);
        } catch (...) {
        }
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  static std::string Db(const pl::TConfigConexao& c) {
    return c.Tipo == pl::TTipoCon::FireBird ? "--db 'fb:" + c.Banco + "'" : "--db 'pg:" + c.Banco + "'";
  }
  fs::path pasta_;
  pl::TConfigConexao demo_, novo_, vazio_;
};

TEST_P(Catalogo, ANewDatabaseHoldsTheDemosRowsOfTheCommonTablesAndNoCompanysRow) {
  const teste::TSaidaComando demo = Rodar("db demo " + Db(demo_));
  ASSERT_EQ(demo.codigo, 0) << demo.texto;
  const teste::TSaidaComando novo = Rodar("db create --catalogo " + Db(novo_));
  ASSERT_EQ(novo.codigo, 0) << novo.texto;
  const teste::TSaidaComando vazio = Rodar("db create " + Db(vazio_));
  ASSERT_EQ(vazio.codigo, 0) << vazio.texto;

  const auto comDemo = Linhas(demo_);
  const auto comCatalogo = Linhas(novo_);
  const auto semCatalogo = Linhas(vazio_);
  // Every table of the standard catalogue, named here apart from the program's list: the demo's
  // rows in it, and the output names it with its count.
  for (const char* t : {"AGENCIA",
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
                        "TIPOLOGRADOURO"}) {
    const auto na = comDemo.find(t);
    ASSERT_NE(na, comDemo.end()) << t << " vazia na demonstração";
    const auto nova = comCatalogo.find(t);
    EXPECT_TRUE(nova != comCatalogo.end() && nova->second == na->second)
        << t << ": não tem as linhas da demonstração";
    EXPECT_NE(novo.texto.find("  " + std::string(t) + " " + std::to_string(na->second.size()) + "\n"),
              std::string::npos)
        << t << " " << na->second.size() << "\n"
        << novo.texto;
  }
  for (const auto& [tabela, linhas] : comCatalogo) {
    const auto na = comDemo.find(tabela);
    ASSERT_NE(na, comDemo.end()) << tabela << ": linhas que a demonstração não tem";
    EXPECT_EQ(linhas, na->second) << tabela << ": linhas diferentes das da demonstração";
    // The output names each table with the rows it holds, but those the schema itself fills.
    if (!semCatalogo.count(tabela)) {
      EXPECT_NE(novo.texto.find("  " + tabela + " " + std::to_string(linhas.size()) + "\n"),
                std::string::npos)
          << tabela << " " << linhas.size() << "\n"
          << novo.texto;
    }
  }
  for (const char* t : {"EMPRESA", "ESTAB", "FUNCPESSOA", "FUNCCONTRATO", "PERIODOCALCULO", "EVENTOEMP",
                        "SINDICATO", "INTEGRACAOFAP", "ESOCIALCFG", "CALCULOEVENTO"})
    EXPECT_FALSE(comCatalogo.count(t)) << t << ": linhas de uma empresa da demonstração no banco novo";
}

INSTANTIATE_TEST_SUITE_P(Firebird, Catalogo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Catalogo, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace catalogo
