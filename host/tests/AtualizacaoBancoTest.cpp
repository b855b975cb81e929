// "folha db atualizar": a database made by the first release's schema
// (esquema-v1/, that commit's files over this build's), holding the demo's
// month, carried to this build's version on both databases: every row and
// sequence as it was, the tables as "folha db create" makes them, and the
// refusals of a database of another version.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/Processo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/Schema.h"
#include "platform/testmain/DemoModelo.h"
#include "platform/testmain/Processos.h"

namespace atualizacao_banco {

namespace fs = std::filesystem;

// What the first release's program wrote into every database it created.
constexpr const char* kHashVersao1 = "691d609afa0361f5b6766a1edaa96c25ee9e2c0a74c5ae3f3d44561692a478b9";
// The hash of version 5's schema (esquema-v5/ over this build's files).
constexpr const char* kHashVersao5 = "3642feac494985889fd8278db4832b915dbd98654ffc1a5dff3dac72300da964";
// The hash of version 8's schema (esquema-v8/ over this build's files).
constexpr const char* kHashVersao8 = "497d6e252f8daf083285ba577967c6e6255cb37143651ec595cc35ade816d924";

// What the update says before the bank files whose payments it cannot tell
// apart, and before those it read by what they pay.
constexpr const char* kIncertos =
    " cujos pagamentos a atualização não distingue: uma nova exportação de um "
    "pagamento calculado antes desta atualização que um deles pode pagar pergunta "
    "antes de gravar, nomeando-o. Confira-os antes de exportar de novo:\n";
constexpr const char* kLidos =
    " foram lidos pelo que pagam (o valor pago a cada favorecido contra o líquido do "
    "período do arquivo); estes pagam outra coisa que a folha do período:\n";

// This build's version of the schema, as the program writes it.
std::string Versao() { return std::to_string(pl::VersaoDoSchema()); }

struct Saida {
  int codigo = -1;
  std::string texto;  // standard output and error
};

Saida Rodar(const std::string& args, const std::string& ambiente = {}) {
  Saida s;
  const std::string linha = ambiente + " " + pl::JuntoAoPrograma(FOLHA_BIN) + " " + args + " 2>&1";
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.texto.append(buf.data(), n);
  const int st = ::pclose(p);
  s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Sha256(const std::string& texto) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(texto.data(), texto.size(), md, &n, EVP_sha256(), nullptr);
  std::string r;
  char h[3];
  for (unsigned int i = 0; i < n; ++i) {
    std::snprintf(h, sizeof h, "%02x", md[i]);
    r += h;
  }
  return r;
}

// An earlier version's schema files (its fixture, esquema-v1 or esquema-v5):
// this build's, with the fixture's files over them and its absent ones left
// out.
std::map<std::string, std::string> ArquivosDaVersao(const char* fixture) {
  std::map<std::string, std::string> r;
  for (auto& a : pl::ArquivosDoSchema()) r[a.nome] = a.texto;
  const fs::path pasta = fs::path(FOLHA_SOURCE_DIR) / "host" / "tests" / fixture;
  std::istringstream ausentes(Ler(pasta / "ausentes.txt"));
  for (std::string nome; std::getline(ausentes, nome);)
    if (!nome.empty()) r.erase(nome);
  for (const auto& e : fs::recursive_directory_iterator(pasta))
    if (e.is_regular_file() && e.path().extension() == ".sql")
      r[fs::relative(e.path(), pasta).generic_string()] = Ler(e.path());
  return r;
}

// The hash the build gives a set of schema files (EmbutirArquivos.cmake).
std::string HashDosArquivos(const std::map<std::string, std::string>& arquivos) {
  std::string tudo;
  for (const auto& [nome, texto] : arquivos) tudo += nome + "\n" + texto + "\n";
  return Sha256(tudo);
}

// The structure of the connected database: columns (type, size, null,
// default), indexes, sequences and routines, one sorted line each; names
// the engine draws itself are left out.
std::vector<std::string> Estrutura(bool pg) {
  std::vector<std::string> r;
  auto ler = [&](const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) l += (i ? " " : "") + ds->Fields(i)->AsString();
      r.push_back(l);
    }
  };
  if (pg) {
    ler("SELECT 'coluna', UPPER(table_name), UPPER(column_name), data_type, "
        "COALESCE(character_maximum_length, 0), "
        "COALESCE(numeric_precision, 0), COALESCE(numeric_scale, 0), is_nullable, COALESCE(column_default, "
        "'') "
        "FROM information_schema.columns WHERE table_schema = 'public'");
    ler("SELECT 'indice', indexname, tablename, indexdef FROM pg_indexes WHERE schemaname = 'public'");
    ler("SELECT 'sequencia', sequence_name FROM information_schema.sequences WHERE sequence_schema = "
        "'public'");
    ler("SELECT 'rotina', routine_name, routine_type FROM information_schema.routines WHERE routine_schema = "
        "'public'");
    ler("SELECT 'gatilho', trigger_name, event_object_table, event_manipulation FROM "
        "information_schema.triggers "
        "WHERE trigger_schema = 'public'");
  } else {
    ler("SELECT 'coluna', TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
        "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH), "
        "COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(RF.RDB$NULL_FLAG, 0), "
        "COALESCE(CAST(RF.RDB$DEFAULT_SOURCE AS VARCHAR(500)), '') "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE "
        "COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0");
    ler("SELECT 'indice', CASE WHEN I.RDB$INDEX_NAME STARTING WITH 'RDB$' THEN '*' ELSE "
        "TRIM(I.RDB$INDEX_NAME) END, "
        "TRIM(I.RDB$RELATION_NAME), COALESCE(I.RDB$UNIQUE_FLAG, 0), COALESCE(I.RDB$INDEX_TYPE, 0), "
        "S.RDB$FIELD_POSITION, TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S "
        "ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0");
    ler("SELECT 'restricao', CASE WHEN RDB$CONSTRAINT_NAME STARTING WITH 'INTEG_' THEN '*' ELSE "
        "TRIM(RDB$CONSTRAINT_NAME) END, TRIM(RDB$CONSTRAINT_TYPE), TRIM(RDB$RELATION_NAME), "
        "CASE WHEN RDB$INDEX_NAME STARTING WITH 'RDB$' THEN '*' ELSE TRIM(RDB$INDEX_NAME) END "
        "FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME NOT STARTING WITH 'RDB$' "
        "AND RDB$RELATION_NAME NOT STARTING WITH 'MON$' AND RDB$RELATION_NAME NOT STARTING WITH 'SEC$'");
    ler("SELECT 'sequencia', TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) "
        "= 0");
    ler("SELECT 'rotina', TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = "
        "0");
    ler("SELECT 'rotina', TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    ler("SELECT 'gatilho', TRIM(RDB$TRIGGER_NAME), COALESCE(TRIM(RDB$RELATION_NAME), ''), RDB$TRIGGER_TYPE "
        "FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
  }
  std::sort(r.begin(), r.end());
  return r;
}

// Tables and sequences of the connected database.
std::vector<std::string> Tabelas(const std::vector<std::string>& estrutura) {
  std::set<std::string> t;
  for (const std::string& l : estrutura)
    if (l.rfind("coluna ", 0) == 0) t.insert(l.substr(7, l.find(' ', 7) - 7));
  t.erase("SCHEMAVERSAO");
  return {t.begin(), t.end()};
}

std::vector<std::string> Sequencias(const std::vector<std::string>& estrutura) {
  std::vector<std::string> r;
  for (const std::string& l : estrutura)
    if (l.rfind("sequencia ", 0) == 0) r.push_back(l.substr(10));
  return r;
}

std::int64_t ValorSequencia(bool pg, const std::string& nome, pl::TnDMConexao* con = nullptr) {
  auto ds = pl::ExecutarSQL(
      pg ? "SELECT last_value FROM " + nome : "SELECT GEN_ID(" + nome + ", 0) FROM RDB$DATABASE",
      pl::Variant(), true, false, -1, {}, con);
  return ds->Fields(0)->AsLargeInt();
}

// Every row of every table (the columns of `colunas` when given, which must
// then be every column of the table or null), and every sequence's value.
struct TDados {
  std::map<std::string, std::multiset<std::string>> linhas;
  std::map<std::string, std::int64_t> sequencias;
  std::size_t Total() const {
    std::size_t n = 0;
    for (const auto& [t, l] : linhas) n += l.size();
    return n;
  }
};

TDados Dados(bool pg, const std::vector<std::string>& estrutura,
             std::map<std::string, std::set<std::string>>* novas,
             const std::map<std::string, std::set<std::string>>* antigas) {
  TDados d;
  for (const std::string& t : Tabelas(estrutura)) {
    // A table the update made holds what it read (the bank files' payments).
    if (antigas && !antigas->count(t)) continue;
    auto ds = pl::ExecutarSQL("SELECT * FROM " + t);
    auto& conjunto = d.linhas[t];
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string& nome = ds->Fields(i)->FieldName();
        if (antigas && !antigas->at(t).count(nome)) {
          if (!ds->Fields(i)->IsNull()) l += "[" + nome + " não nula na coluna nova]";
          continue;
        }
        if (novas) (*novas)[t].insert(nome);
        l += nome + "=" + (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString()) + "|";
      }
      conjunto.insert(l);
    }
    if (novas && ds->FieldCount() > 0 && !novas->count(t))
      for (int i = 0; i < ds->FieldCount(); ++i) (*novas)[t].insert(ds->Fields(i)->FieldName());
  }
  for (const std::string& s : Sequencias(estrutura)) d.sequencias[s] = ValorSequencia(pg, s);
  return d;
}

class AtualizacaoBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-atualizacao-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (Pg()) {
      const char* servidor = std::getenv("FOLHA_PG");
      if (!servidor || !*servidor) GTEST_SKIP() << "FOLHA_PG não definido";
      std::random_device rd;
      const std::string sufixo = std::to_string(::getpid()) + "_" + std::to_string(rd() % 100000);
      for (auto* c : {&demo_, &v1_, &novo_}) c->Tipo = pl::TTipoCon::PostgreSQL;
      demo_.Banco = std::string(servidor) + " dbname=folha_teste_demo_" + sufixo;
      v1_.Banco = std::string(servidor) + " dbname=folha_teste_v1_" + sufixo;
      novo_.Banco = std::string(servidor) + " dbname=folha_teste_novo_" + sufixo;
    } else {
      for (auto* c : {&demo_, &v1_, &novo_}) c->Tipo = pl::TTipoCon::FireBird;
      demo_.Banco = (pasta_ / "demo.fdb").string();
      v1_.Banco = (pasta_ / "v1.fdb").string();
      novo_.Banco = (pasta_ / "novo.fdb").string();
    }
  }
  void TearDown() override {
    pl::FecharConexao();
    if (Pg())
      for (auto* c : {&demo_, &v1_, &novo_}) try {
          pl::ExcluirBancoDeDados(*c);
        } catch (...) {
        }
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  bool Pg() const { return GetParam() == pl::TTipoCon::PostgreSQL; }
  static std::string Db(const pl::TConfigConexao& c) {
    return c.Tipo == pl::TTipoCon::FireBird ? "--db 'fb:" + c.Banco + "'" : "--db 'pg:" + c.Banco + "'";
  }

  // The demo, as `folha db demo` makes it, with the month calculated for
  // both companies and a user of the web interface.
  void CriarDemo() {
    if (Pg()) {
      const Saida s = Rodar("db demo " + Db(demo_));
      ASSERT_EQ(s.codigo, 0) << s.texto;
    } else {
      const auto s = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), demo_.Banco);
      ASSERT_EQ(s.codigo, 0) << s.saida;
    }
    for (const char* empresa : {"1", "2"}) {
      const Saida c =
          Rodar(std::string("run TnmoxDPCalculo --selecao CodigoEmpresa=") + empresa +
                " --selecao CodigoPerCalculo=2 --yes --out " + (pasta_ / "saida").string() + " " + Db(demo_));
      ASSERT_EQ(c.codigo, 0) << c.texto;
    }
    const Saida u = Rodar("usuario criar 7 'Ana Gestora' " + Db(demo_));
    ASSERT_EQ(u.codigo, 0) << u.texto;
  }

  // An export through the screen on the demo: its items, its folder and the
  // answer to its questions ("--yes" or "--no").
  Saida Exportar(const std::string& itens, const std::string& pasta, const char* resposta,
                 const pl::TConfigConexao* banco = nullptr) {
    return Rodar("run TnmoxDPExportSal " + itens + " PastaArq=" + (pasta_ / pasta).string() +
                 " pImprimirRel=0 " + resposta + " --out " + (pasta_ / "saida").string() + " " +
                 Db(banco ? *banco : demo_));
  }

  // A recorded file as the update names it: "empresa E: arquivo N (its
  // name), gerado em dd/mm/aaaa hh:nn", the latest of the company's bank.
  static std::string ArquivoNomeado(int empresa, int banco) {
    auto r = pl::ExecutarSQL(
        "SELECT NUMEROSEQARQ, NOMEARQUIVO, DATAGERACAO FROM REMESSASALARIO WHERE CODIGOEMPRESA = :e AND "
        "CODIGOBANCO = :b ORDER BY NUMEROSEQARQ DESC",
        pl::VarArrayOf({empresa, banco}));
    return "empresa " + std::to_string(empresa) + ": arquivo " + r->Fields(0)->AsString() + " (" +
           r->Fields(1)->AsString() + "), gerado em " +
           pl::FormatDateTime("dd/mm/yyyy hh:nn", r->Fields(2)->AsDateTime());
  }

  // Exports company 1's June bank file from the demo, the only file it
  // records, named as the update names a file (ArquivoNomeado).
  void ExportarJunho(std::string* nomeado) {
    pl::AbrirConexao(demo_);
    const int numero =
        static_cast<int>(pl::VarToInt64Def(
            pl::ExecutarSQL("SELECT NUMEROSEQARQ FROM ESTABAGENCIA WHERE CODIGOEMPRESA = 1 AND "
                            "CODIGOBANCO = 1")
                ->Fields(0)
                ->AsVariant(),
            0)) +
        1;
    pl::FecharConexao();
    const Saida exportou = Rodar(
        "run TnmoxDPExportSal --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 "
        "CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 "
        "Funcs=1.. DataGerac=03/07/2025 DataPgto=05/07/2025 DataInicial=03/07/2025 DataFinal=31/07/2025 "
        "NumeroSeqArq=" +
        std::to_string(numero) + " PastaArq=" + (pasta_ / "banco").string() + " pImprimirRel=0 --yes --out " +
        (pasta_ / "saida").string() + " " + Db(demo_));
    ASSERT_EQ(exportou.codigo, 0) << exportou.texto;
    pl::AbrirConexao(demo_);
    auto remessa = pl::ExecutarSQL("SELECT COUNT(*) FROM REMESSASALARIO WHERE CODIGOEMPRESA = 1");
    ASSERT_EQ(remessa->Fields(0)->AsInteger(), 1);
    *nomeado = ArquivoNomeado(1, 1);
    pl::FecharConexao();
  }

  // A database as the first release's program made it, with the demo's
  // rows and sequences copied into its tables.
  void CriarVersao1() {
    const auto arquivos = ArquivosDaVersao("esquema-v1");
    ASSERT_EQ(HashDosArquivos(arquivos), kHashVersao1)
        << "host/tests/esquema-v1 não é mais o esquema da primeira versão sobre os arquivos de db/schema: "
           "refaça-o "
           "com scripts/esquema-anterior.sh 5831354e host/tests/esquema-v1";
    CriarAnterior(arquivos, kHashVersao1, 0, {});
  }

  // A database as version 5's program made it, with the demo's rows and
  // sequences: its schema, recorded as version 5 since the demo's creation,
  // and its bank files' payments as that program recorded them: only those
  // of the files exported with a period, each with the period's net of the
  // contract (whatever the file paid it), without what it paid.
  void CriarVersao5() {
    const auto arquivos = ArquivosDaVersao("esquema-v5");
    ASSERT_EQ(HashDosArquivos(arquivos), kHashVersao5)
        << "host/tests/esquema-v5 não é mais o esquema da versão 5 sobre os arquivos de db/schema: refaça-o "
           "com scripts/esquema-anterior.sh d6b97702 host/tests/esquema-v5";
    CriarAnterior(
        arquivos, kHashVersao5, 5,
        {"DELETE FROM REMESSASALARIOFAV WHERE CODIGOPERCALCULO = 0",
         "UPDATE REMESSASALARIOFAV SET LIQUIDO = (SELECT COALESCE(SUM(CE.VALOREVENTO), 0) FROM "
         "CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = REMESSASALARIOFAV.EMPRESAFAV AND CE.CODIGOFUNCCONTR "
         "= REMESSASALARIOFAV.CODIGO AND CE.CODIGOPERCALCULO = REMESSASALARIOFAV.CODIGOPERCALCULO AND "
         "CE.CODIGOEVENTO = 5020) WHERE TIPO = 'F'"});
  }

  // A database as version 8's program made it (reads recorded from its
  // creation, no event stamped by default, no queries' texts), with the
  // demo's rows and sequences: the reads of the queries, which version 8
  // did not record, left out.
  void CriarVersao8() {
    const auto arquivos = ArquivosDaVersao("esquema-v8");
    ASSERT_EQ(HashDosArquivos(arquivos), kHashVersao8)
        << "host/tests/esquema-v8 não é mais o esquema da versão 8 sobre os arquivos de db/schema: refaça-o "
           "com scripts/esquema-anterior.sh 1de8c690 host/tests/esquema-v8";
    CriarAnterior(arquivos, kHashVersao8, 8, {"DELETE FROM RESULTADOLEITURA WHERE TIPOLEITURA = 10"});
  }

  // A database in `v1_` of an earlier schema (its files, the hash its
  // databases hold, its version number, 0 before versions were numbered)
  // with the demo's rows and sequences copied into its tables, then
  // `depois` run on it.
  void CriarAnterior(const std::map<std::string, std::string>& arquivos, const char* hash, int versao,
                     const std::vector<std::string>& depois) {
    std::vector<pl::TArquivoSchema> lista;
    for (const auto& [nome, texto] : arquivos) lista.push_back({nome, texto});
    pl::TDateTime criado = 0;
    {
      pl::TnDMConexao origem(demo_);
      criado = pl::ExecutarSQL("SELECT MIN(DATACRIACAO) FROM SCHEMAVERSAO", pl::Variant(), true, false, -1,
                               {}, &origem)
                   ->Fields(0)
                   ->AsDateTime();
    }
    auto carregar = [&](pl::TnDMConexao& con) {
      auto comandos = pl::ComandosDoSchema(lista, con.PegarTipoCon());
      comandos.push_back(versao > 0
                             ? "CREATE TABLE SCHEMAVERSAO (HASH VARCHAR(64) NOT NULL, DATACRIACAO TIMESTAMP, "
                               "VERSAO INTEGER, CONSTRAINT PK_SCHEMAVERSAO PRIMARY KEY (HASH))"
                             : "CREATE TABLE SCHEMAVERSAO (HASH VARCHAR(64) NOT NULL, DATACRIACAO TIMESTAMP, "
                               "CONSTRAINT PK_SCHEMAVERSAO PRIMARY KEY (HASH))");
      pl::CarregarComandos(con, comandos);
      if (versao > 0)
        pl::ExecutarSQLDireto("INSERT INTO SCHEMAVERSAO (HASH, DATACRIACAO, VERSAO) VALUES (:H, :D, :V)",
                              pl::VarArrayOf({hash, pl::Variant::FromDate(criado), versao}), &con);
      else
        pl::ExecutarSQLDireto("INSERT INTO SCHEMAVERSAO (HASH, DATACRIACAO) VALUES (:H, CURRENT_TIMESTAMP)",
                              pl::Variant(hash), &con);
    };
    auto copiar = [&](const pl::TConfigConexao& destino) {
      pl::TnDMConexao origem(demo_);
      pl::TnDMConexao& alvo = pl::AbrirConexao(destino, false);
      const auto estrutura = Estrutura(Pg());
      pl::TTransacao t(&alvo);
      for (const std::string& tabela : Tabelas(estrutura)) {
        auto cols = pl::ExecutarSQL("SELECT * FROM " + tabela + " WHERE 1 = 0");
        std::string nomes, marcas;
        for (int i = 0; i < cols->FieldCount(); ++i) {
          nomes += (i ? ", " : "") + cols->Fields(i)->FieldName();
          marcas += (i ? ", :P" : ":P") + std::to_string(i);
        }
        auto ds = pl::ExecutarSQL("SELECT " + nomes + " FROM " + tabela, pl::Variant(), true, false, -1, {},
                                  &origem);
        std::vector<std::vector<pl::Variant>> linhas;
        for (ds->First(); !ds->Eof(); ds->Next()) {
          linhas.emplace_back();
          for (int i = 0; i < ds->FieldCount(); ++i) linhas.back().push_back(ds->Fields(i)->AsVariant());
        }
        // The schema's own rows (reference tables) give way to the demo's.
        pl::ExecutarSQLDireto("DELETE FROM " + tabela, pl::Variant(), &alvo);
        if (!linhas.empty())
          pl::ExecutarSQLLote("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")", linhas,
                              &alvo);
      }
      for (const std::string& c : depois) pl::ExecutarSQLDireto(c, pl::Variant(), &alvo);
      t.Commit();
      for (const std::string& s : Sequencias(estrutura)) {
        const std::int64_t v = ValorSequencia(Pg(), s, &origem);
        pl::ExecutarSQLDireto("ALTER SEQUENCE " + s + " RESTART WITH " +
                              std::to_string(Pg() ? std::max<std::int64_t>(v, 1) : v));
      }
      pl::FecharConexao();
    };
    pl::CriarBancoDeDados(v1_, {}, copiar, carregar);
  }

  // The connected database of this build's version as version 4 had it
  // (the vacation shares keyed without the period, no calculated dismissal
  // date), recorded as version 4.
  // Back to the version before the payments were recorded by what they pay
  // (their kind and key), from this build's.
  static void VoltarParaAntesDoQueOsArquivosPagam() {
    VoltarParaAntesDasLeituras();
    for (const char* coluna : {"TIPOPAGTO", "DATAFONTE", "DATAFONTE2", "SEQFONTE"})
      pl::ExecutarSQLDireto(std::string("ALTER TABLE REMESSASALARIOFAV DROP ") + coluna);
    pl::ExecutarSQLDireto("UPDATE SCHEMAVERSAO SET VERSAO = :a WHERE VERSAO = :v",
                          pl::VarArrayOf({VersaoDoQueOsArquivosPagam() - 1, VersaoDasLeituras() - 1}));
  }
  // Back to the version before the results recorded what they read.
  static void VoltarParaAntesDasLeituras() {
    pl::ExecutarSQLDireto("DROP TABLE RESULTADOLEITURA");
    pl::ExecutarSQLDireto("DROP TABLE LEITURACOMANDO");  // the queries' texts, a later step
    // Later steps too: the events' stamps by default.
    for (const char* tabela : {"CALCULOEVENTO", "FERIASEVENTO", "RESCISAOEVENTO"})
      pl::ExecutarSQLDireto(std::string("ALTER TABLE ") + tabela + " ALTER COLUMN DATAHORALCTO DROP DEFAULT");
    pl::ExecutarSQLDireto(
        "UPDATE SCHEMAVERSAO SET VERSAO = :a, HASH = 'da versao anterior' WHERE VERSAO = :v",
        pl::VarArrayOf({VersaoDasLeituras() - 1, pl::VersaoDoSchema()}));
  }
  // The version whose step keeps what each stored result read.
  static int VersaoDasLeituras() {
    const auto passos = pl::PassosDoSchema();
    for (std::size_t i = 0; i < passos.size(); ++i)
      if (passos[i].rfind("RESULTADOLEITURA", 0) == 0) return static_cast<int>(i) + 2;
    return 0;
  }
  // The version whose step records what each payment of a bank file pays.
  static int VersaoDoQueOsArquivosPagam() {
    const auto passos = pl::PassosDoSchema();
    for (std::size_t i = 0; i < passos.size(); ++i)
      if (passos[i].rfind("REMESSASALARIOFAV.TIPOPAGTO", 0) == 0) return static_cast<int>(i) + 2;
    return 0;
  }
  static void VoltarParaVersao4() {
    VoltarParaAntesDoQueOsArquivosPagam();
    pl::ExecutarSQLDireto("DROP INDEX UK_FERIASEVDCTO");
    pl::ExecutarSQLDireto(
        "CREATE UNIQUE INDEX UK_FERIASEVDCTO ON FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
        "DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, SEQ)");
    pl::ExecutarSQLDireto("ALTER TABLE RESCISAO DROP DATARESCCALCULO");
    pl::ExecutarSQLDireto("UPDATE SCHEMAVERSAO SET VERSAO = 4 WHERE VERSAO = 5");
  }

  // A database made by "folha db create" has the updated one's structure.
  void ConferirEstruturaDeUmBancoNovo(const std::vector<std::string>& estruturaAtualizada) {
    pl::CriarBancoDeDados(novo_);
    pl::AbrirConexao(novo_);
    const auto estruturaNova = Estrutura(Pg());
    pl::FecharConexao();
    std::vector<std::string> falta, sobra;
    std::set_difference(estruturaNova.begin(), estruturaNova.end(), estruturaAtualizada.begin(),
                        estruturaAtualizada.end(), std::back_inserter(falta));
    std::set_difference(estruturaAtualizada.begin(), estruturaAtualizada.end(), estruturaNova.begin(),
                        estruturaNova.end(), std::back_inserter(sobra));
    auto juntar = [](const std::vector<std::string>& v) {
      std::string r;
      for (const auto& l : v) r += "  " + l + "\n";
      return r;
    };
    EXPECT_TRUE(falta.empty()) << "o que \"folha db create\" faz e a atualização não (falta um passo em "
                                  "platform/db/Schema.cpp?):\n"
                               << juntar(falta);
    EXPECT_TRUE(sobra.empty()) << "o que a atualização deixa e \"folha db create\" não faz:\n" << juntar(sobra);
  }

  fs::path pasta_;
  pl::TConfigConexao demo_, v1_, novo_;
};

// The demo's month in a database of the first release: the program names
// both versions and the command; the update carries every row and sequence
// as it was (the new column empty), gives the tables "folha db create"'s
// structure, and the month reads as in the demo; a second update changes
// nothing.
TEST_P(AtualizacaoBanco, AFirstReleaseDatabaseWithTheDemoMonthIsCarriedWhole) {
  CriarDemo();
  // June's bank file of company 1, recorded by the demo: it reaches the first
  // release's tables without its payees (that version kept none).
  std::string semFavorecidos;
  ASSERT_NO_FATAL_FAILURE(ExportarJunho(&semFavorecidos));
  semFavorecidos =
      "  " + semFavorecidos +
      ", antes de os arquivos guardarem os seus favorecidos: pode pagar a folha de um período, recibos "
      "de férias, rescisões ou outros pagamentos da empresa 1; uma nova exportação da folha que ele "
      "pagou não é avisada\n";
  CriarVersao1();
  pl::AbrirConexao(v1_, false);
  const auto estruturaV1 = Estrutura(Pg());
  std::map<std::string, std::set<std::string>> colunasV1;
  const TDados antes = Dados(Pg(), estruturaV1, &colunasV1, nullptr);
  EXPECT_EQ(pl::VersaoDoBanco(*pl::nDMConexao()), 1);
  pl::FecharConexao();
  EXPECT_GT(antes.Total(), 1000u);
  EXPECT_FALSE(antes.linhas.at("USUARIO").empty());
  EXPECT_FALSE(colunasV1.at("USUARIO").count("CONTAUSUARIO"));

  const Saida versao = Rodar("--version");
  EXPECT_EQ(versao.codigo, 0);
  EXPECT_NE(versao.texto.find("esquema das tabelas: versão " + Versao()), std::string::npos) << versao.texto;
  EXPECT_NE(versao.texto.find("folha db atualizar"), std::string::npos) << versao.texto;

  const std::string consulta = "consulta ResultadoFolhaDemo01 -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2 ";
  const Saida recusa = Rodar(consulta + Db(v1_));
  EXPECT_EQ(recusa.codigo, 1) << recusa.texto;
  EXPECT_NE(
      recusa.texto.find("está na versão 1 do esquema das tabelas, e este programa usa a versão " + Versao() +
                        ": faça uma cópia de segurança do banco e atualize-o com \"folha db atualizar\""),
      std::string::npos)
      << recusa.texto;

  const Saida atualizou = Rodar("db atualizar " + Db(v1_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  EXPECT_NE(atualizou.texto.find("atualizado da versão 1 para a versão " + Versao() +
                                 " do esquema das tabelas:\n"
                                 "  versão 2: USUARIO.CONTAUSUARIO"),
            std::string::npos)
      << atualizou.texto;
  EXPECT_NE(atualizou.texto.find("\n  versão 5: UK_FERIASEVDCTO com o período"), std::string::npos)
      << atualizou.texto;
  // The file recorded without payees, named by what it may pay.
  EXPECT_NE(atualizou.texto.find("Os arquivos bancários gravados antes da versão " +
                                 std::to_string(VersaoDoQueOsArquivosPagam()) + kIncertos),
            std::string::npos)
      << atualizou.texto;
  EXPECT_NE(atualizou.texto.find(semFavorecidos), std::string::npos) << semFavorecidos << atualizou.texto;

  pl::AbrirConexao(v1_);  // this build's version now
  const auto estruturaAtualizada = Estrutura(Pg());
  const TDados depois = Dados(Pg(), estruturaAtualizada, nullptr, &colunasV1);
  pl::FecharConexao();
  EXPECT_EQ(depois.Total(), antes.Total());
  for (const auto& [tabela, linhas] : antes.linhas) EXPECT_TRUE(depois.linhas.at(tabela) == linhas) << tabela;
  EXPECT_EQ(depois.sequencias, antes.sequencias);

  ConferirEstruturaDeUmBancoNovo(estruturaAtualizada);

  const Saida mes = Rodar(consulta + Db(v1_));
  const Saida mesDemo = Rodar(consulta + Db(demo_));
  EXPECT_EQ(mes.codigo, 0) << mes.texto;
  EXPECT_EQ(mes.texto, mesDemo.texto);
  EXPECT_NE(mes.texto.find("Ana Beatriz Souza"), std::string::npos) << mes.texto;

  const Saida deNovo = Rodar("db atualizar " + Db(v1_));
  EXPECT_EQ(deNovo.codigo, 0) << deNovo.texto;
  EXPECT_NE(
      deNovo.texto.find("já está na versão " + Versao() +
                        " do esquema das tabelas, a deste programa; nada foi alterado"),
      std::string::npos)
      << deNovo.texto;
}

// A database of the previous release (the payees kept, not yet whether a
// file reached its folder): a file recorded before the payees were, carried
// without them by an earlier update, is named by what it may pay; June's,
// recorded with its payees, is read as June's payroll and not named.
TEST_P(AtualizacaoBanco, ThePreviousReleasesDatabaseNamesTheFilesCarriedWithoutPayees) {
  CriarDemo();
  std::string junho;
  ASSERT_NO_FATAL_FAILURE(ExportarJunho(&junho));
  pl::AbrirConexao(demo_, false);
  ASSERT_EQ(pl::ExecutarSQL("SELECT 1 FROM REMESSASALARIOFAV WHERE CODIGOEMPRESA = 1")->Eof(), false);
  pl::ExecutarSQLDireto(
      "INSERT INTO REMESSASALARIO (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
      "NUMEROSEQARQ, NOMEARQUIVO, DATAGERACAO) SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, "
      "NUMEROAGENCIA, "
      "NUMEROCONTA, NUMEROSEQARQ + 100, NOMEARQUIVO, CAST('2025-05-06 10:00:00' AS TIMESTAMP) "
      "FROM REMESSASALARIO WHERE CODIGOEMPRESA = 1");
  const std::string maio = ArquivoNomeado(1, 1);
  VoltarParaVersao4();
  pl::ExecutarSQLDireto("ALTER TABLE REMESSASALARIO DROP PUBLICADO");
  pl::ExecutarSQLDireto("UPDATE SCHEMAVERSAO SET VERSAO = 3 WHERE VERSAO = 4");
  pl::FecharConexao();

  const Saida atualizou = Rodar("db atualizar " + Db(demo_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  EXPECT_NE(atualizou.texto.find("atualizado da versão 3 para a versão " + Versao() +
                                 " do esquema das tabelas:\n"
                                 "  versão 4: REMESSASALARIO.PUBLICADO"),
            std::string::npos)
      << atualizou.texto;
  EXPECT_NE(atualizou.texto.find(kIncertos), std::string::npos) << atualizou.texto;
  EXPECT_NE(atualizou.texto.find("\n  " + maio + ", antes de os arquivos guardarem os seus favorecidos: "),
            std::string::npos)
      << atualizou.texto;
  EXPECT_EQ(atualizou.texto.find(junho), std::string::npos) << junho << "\n" << atualizou.texto;
  pl::AbrirConexao(demo_, false);
  EXPECT_EQ(pl::VersaoDoBanco(*pl::nDMConexao()), pl::VersaoDoSchema());
  pl::FecharConexao();
}

// A database of version 4: the month after a vacation across a month end
// could not record its share of the receipt (FERIASEVDCTO keyed without the
// period: the second month's SEQ 1 of the same receipt and event was
// refused). The update keys the shares by period and adds the dismissal
// date a termination's results are calculated with, every row kept.
TEST_P(AtualizacaoBanco, AVersion4DatabaseKeysTheVacationSharesByPeriod) {
  CriarDemo();
  pl::AbrirConexao(demo_, false);
  VoltarParaVersao4();
  const std::string parte =
      "INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO, CODIGOPERCALCULO, SEQ) VALUES (1, 5, DATE '2024-10-14', "
      "DATE '2026-03-16', 1, 200, :V, :P, 1)";
  pl::ExecutarSQLDireto(parte, pl::VarArrayOf({2666.67, 14}));
  EXPECT_ANY_THROW(pl::ExecutarSQLDireto(parte, pl::VarArrayOf({2333.33, 15})));
  pl::FecharConexao();

  const Saida atualizou = Rodar("db atualizar " + Db(demo_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  EXPECT_NE(atualizou.texto.find("atualizado da versão 4 para a versão " + Versao() +
                                 " do esquema das tabelas:\n"
                                 "  versão 5: UK_FERIASEVDCTO com o período (a parte de cada mês das férias "
                                 "que atravessam o fim de um mês) e RESCISAO.DATARESCCALCULO"),
            std::string::npos)
      << atualizou.texto;
  pl::AbrirConexao(demo_);
  EXPECT_EQ(pl::VersaoDoBanco(*pl::nDMConexao()), pl::VersaoDoSchema());
  pl::ExecutarSQLDireto(parte, pl::VarArrayOf({2333.33, 15}));
  auto partes = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, VALOREVENTO FROM FERIASEVDCTO WHERE CODIGOEMPRESA = 1 "
      "AND CODIGOFUNCCONTR = 5 ORDER BY 1");
  ASSERT_EQ(partes->RecordCount(), 2);
  EXPECT_EQ(partes->Fields(0)->AsInteger(), 14);
  EXPECT_NEAR(partes->Fields(1)->AsFloat(), 2666.67, 0.001);
  // The same share twice in one period is still refused.
  EXPECT_ANY_THROW(pl::ExecutarSQLDireto(parte, pl::VarArrayOf({2333.33, 15})));
  auto rescisoes = pl::ExecutarSQL("SELECT COUNT(*) FROM RESCISAO WHERE DATARESCCALCULO IS NULL");
  EXPECT_GT(rescisoes->Fields(0)->AsInteger(), 0);
  pl::FecharConexao();
}

// A database of the version before the results recorded what they read:
// the update adds the table and keeps every row; June's results, recorded
// before, are never called stale (nothing says what they read), not even
// after the salary of one of its contracts changes; June calculated again
// records what it read, and the same change then names it.
TEST_P(AtualizacaoBanco, ResultsRecordedBeforeTheirReadsWereKeptAreNeverCalledStale) {
  CriarDemo();
  pl::AbrirConexao(demo_, false);
  VoltarParaAntesDasLeituras();
  auto contar = [] { return pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOEVENTO")->Fields(0)->AsString(); };
  const std::string antes = contar();
  pl::FecharConexao();
  const Saida atualizou = Rodar("db atualizar " + Db(demo_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  EXPECT_NE(
      atualizou.texto.find("versão 7: RESULTADOLEITURA (o que cada resultado gravado leu"),
      std::string::npos)
      << atualizou.texto;
  pl::AbrirConexao(demo_, false);
  EXPECT_EQ(pl::VersaoDoBanco(*pl::nDMConexao()), pl::VersaoDoSchema());
  EXPECT_EQ(contar(), antes);
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RESULTADOLEITURA")->Fields(0)->AsInteger(), 0);
  pl::ExecutarSQLDireto(
      "UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 2");
  pl::FecharConexao();
  auto tela = [&] {
    return Rodar("run TnMoxDPResultadosDesatualizados pCodigoEmpresa=1 --out " + (pasta_ / "saida").string() +
                 " " + Db(demo_));
  };
  Saida lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  EXPECT_NE(lista.texto.find("Empresa 1: nenhum resultado desatualizado"), std::string::npos) << lista.texto;
  // Said, not claimed compared: what that version did not record (June's
  // seven contracts).
  EXPECT_NE(lista.texto.find("Empresa 1: nenhum resultado desatualizado no que os resultados gravados leram; 7 "
                             "resultados foram gravados por uma versão anterior, que não guardava tudo o que "
                             "o cálculo lê"),
            std::string::npos)
      << lista.texto;
  EXPECT_EQ(lista.texto.find("tudo o que os resultados gravados leram está como estava"), std::string::npos)
      << lista.texto;
  const Saida c = Rodar(
      "run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes Funcs=2 "
      "--out " +
      (pasta_ / "saida").string() + " " + Db(demo_));
  ASSERT_EQ(c.codigo, 0) << c.texto;
  // Calculated again, contract 2 records all it read; one part taken out
  // of its record, as an earlier version wrote it, counts it again.
  lista = tela();
  EXPECT_NE(lista.texto.find("; 6 resultados foram gravados por uma versão anterior"), std::string::npos)
      << lista.texto;
  // Its events' registry left out of its record, as an earlier version
  // wrote it, counts it again too.
  pl::AbrirConexao(demo_, false);
  pl::ExecutarSQLDireto(
      "DELETE FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 2 "
      "AND TIPOLEITURA IN (11, 12)");
  pl::FecharConexao();
  lista = tela();
  EXPECT_NE(lista.texto.find("; 7 resultados foram gravados por uma versão anterior"), std::string::npos)
      << lista.texto;
  ASSERT_EQ(Rodar("run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes Funcs=2 "
                  "--out " +
                  (pasta_ / "saida").string() + " " + Db(demo_))
                .codigo,
            0);
  pl::AbrirConexao(demo_, false);
  const std::string onde =
      " FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 2 AND SEQ = 0";
  std::string entradas = pl::ExecutarSQL("SELECT VERSAOENTRADAS" + onde)->Fields(0)->AsString();
  const auto j = entradas.find(";J:");
  ASSERT_NE(j, std::string::npos) << entradas;
  entradas.erase(j, entradas.find(';', j + 1) - j);
  pl::ExecutarSQLDireto("UPDATE RESULTADOLEITURA SET VERSAOENTRADAS = :V" + onde.substr(onde.find(" WHERE")),
                        pl::Variant(entradas));
  pl::FecharConexao();
  lista = tela();
  EXPECT_NE(lista.texto.find("; 7 resultados foram gravados por uma versão anterior"), std::string::npos)
      << lista.texto;
  pl::AbrirConexao(demo_, false);
  pl::ExecutarSQLDireto(
      "UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 2");
  pl::FecharConexao();
  lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  // Named now, so no longer among those not compared.
  EXPECT_NE(lista.texto.find("Empresa 1: 6 resultados foram gravados por uma versão anterior"), std::string::npos)
      << lista.texto;
  EXPECT_NE(lista.texto.find("1. Empresa 1, período 2 (folha mensal de 06/2025), contrato 2: o salário do "
                             "contrato mudou."),
            std::string::npos)
      << lista.texto;
}

// A database of the version before the results recorded what they read,
// with company 2's vacation receipts and terminations calculated there (one
// termination's rows left without a stamp, as earlier writers left them):
// none of them is named after the update. A receipt and a termination
// calculated after it by a run that stopped before its reads, and a row a
// writer added to the unstamped termination without a stamp, are named
// until calculated again; calculated again, the list is empty.
TEST_P(AtualizacaoBanco, ReceiptsAndTerminationsWrittenAfterTheUpdateWithoutReadsAreNamed) {
  CriarDemo();
  auto calcular = [&](const std::string& periodo, const std::string& funcs) {
    const Saida c = Rodar("run TnmoxDPCalculo --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=" + periodo +
                          " --yes " + (funcs[0] == '"' ? funcs : "Funcs=" + funcs) + " --out " +
                          (pasta_ / "saida").string() + " " + Db(demo_));
    ASSERT_EQ(c.codigo, 0) << c.texto;
  };
  ASSERT_NO_FATAL_FAILURE(calcular("4", "1"));
  ASSERT_NO_FATAL_FAILURE(calcular("8", "2..3"));
  pl::AbrirConexao(demo_, false);
  for (const char* tabela : {"RESCISAOEVENTO", "FERIASEVENTO"})
    pl::ExecutarSQLDireto(std::string("UPDATE ") + tabela +
                          " SET DATAHORALCTO = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 2");
  VoltarParaAntesDasLeituras();
  pl::FecharConexao();
  const Saida atualizou = Rodar("db atualizar " + Db(demo_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  EXPECT_NE(atualizou.texto.find(": DATAHORALCTO de FERIASEVENTO e RESCISAOEVENTO com a hora da gravação"),
            std::string::npos)
      << atualizou.texto;
  auto tela = [&] {
    return Rodar("run TnMoxDPResultadosDesatualizados pCodigoEmpresa=2 --out " + (pasta_ / "saida").string() +
                 " " + Db(demo_));
  };
  Saida lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  EXPECT_NE(lista.texto.find("Empresa 2: nenhum resultado desatualizado"), std::string::npos) << lista.texto;

  // After the update: 2/1's receipt and 2/3's termination calculated by a
  // run that stopped before recording what they read, and an event row
  // added to 2/2's termination by a writer that gives no stamp.
  ASSERT_NO_FATAL_FAILURE(calcular("4", "1"));
  ASSERT_NO_FATAL_FAILURE(calcular("8", "3"));
  pl::AbrirConexao(demo_, false);
  pl::ExecutarSQLDireto("DELETE FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = 2 AND TIPORESULTADO IN (2, 3)");
  pl::ExecutarSQLDireto(
      "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (2, 2, 0, 999, 0, 0, 0)");
  pl::FecharConexao();
  lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  const std::string semLeituras =
      ": foi gravado sem o registro do que leu (por uma tela que não o grava): o que ele leu não se sabe";
  // Each named with the run of its month: the road the list gives.
  for (const std::string& linha :
       {"1. Empresa 2, período 4 (férias de 07/2025), recibo de férias de 01/07/2025 (período aquisitivo de "
        "02/04/2024) do contrato 1" +
            semLeituras +
            ". Calcule de novo (contrato 1): TnmoxDPCalculo --selecao CodigoEmpresa=2 --selecao "
            "CodigoPerCalculo=4 Funcs=1",
        "2. Empresa 2, período 8 (rescisão de 08/2025), rescisão do contrato 2" + semLeituras +
            " | rescisão do contrato 3" + semLeituras +
            ". Calcule de novo (contratos 2 e 3): TnmoxDPCalculo --selecao CodigoEmpresa=2 --selecao "
            "CodigoPerCalculo=8 \"Funcs=2;3\""})
    EXPECT_NE(lista.texto.find(linha), std::string::npos) << linha << "\n" << lista.texto;
  EXPECT_EQ(lista.texto.find("3. "), std::string::npos) << lista.texto;

  ASSERT_NO_FATAL_FAILURE(calcular("4", "1"));
  ASSERT_NO_FATAL_FAILURE(calcular("8", "\"Funcs=2;3\""));
  lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  EXPECT_NE(lista.texto.find("Empresa 2: nenhum resultado desatualizado"), std::string::npos) << lista.texto;
}

// A database of the version before the results recorded what they read,
// June calculated there (1/2's rows without a stamp, as an import of that
// version left them): neither is named after the update. July's rows of
// 1/1 written after it by a writer that gives no stamp (an import: June's
// figures) get the time of writing and are named until calculated again.
TEST_P(AtualizacaoBanco, PeriodRowsWrittenAfterTheUpdateWithoutAStampAreNamed) {
  CriarDemo();
  pl::AbrirConexao(demo_, false);
  pl::ExecutarSQLDireto(
      "UPDATE CALCULOEVENTO SET DATAHORALCTO = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
      "CODIGOFUNCCONTR = 2");
  VoltarParaAntesDasLeituras();
  pl::FecharConexao();
  const Saida atualizou = Rodar("db atualizar " + Db(demo_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  EXPECT_NE(atualizou.texto.find(": DATAHORALCTO de CALCULOEVENTO com a hora da gravação"), std::string::npos)
      << atualizou.texto;
  auto tela = [&] {
    return Rodar("run TnMoxDPResultadosDesatualizados pCodigoEmpresa=1 --out " + (pasta_ / "saida").string() +
                 " " + Db(demo_));
  };
  Saida lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  EXPECT_NE(lista.texto.find("Empresa 1: nenhum resultado desatualizado"), std::string::npos) << lista.texto;

  pl::AbrirConexao(demo_, false);
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 5, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
      "CODIGOFUNCCONTR = 1");
  pl::FecharConexao();
  lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  const std::string linha =
      "1. Empresa 1, período 5 (folha mensal de 07/2025), contrato 1: foi gravado sem o registro do que leu "
      "(por uma tela que não o grava): o que ele leu não se sabe. Calcule de novo (contrato 1): TnmoxDPCalculo "
      "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=5 Funcs=1";
  EXPECT_NE(lista.texto.find(linha), std::string::npos) << linha << "\n" << lista.texto;
  EXPECT_EQ(lista.texto.find("2. "), std::string::npos) << lista.texto;

  const Saida c = Rodar("run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=5 --yes Funcs=1 "
                        "--out " +
                        (pasta_ / "saida").string() + " " + Db(demo_));
  ASSERT_EQ(c.codigo, 0) << c.texto;
  lista = tela();
  EXPECT_EQ(lista.codigo, 0) << lista.texto;
  EXPECT_NE(lista.texto.find("Empresa 1: nenhum resultado desatualizado"), std::string::npos) << lista.texto;
}

// A database of version 8 (reads recorded, no event stamped by default, no
// queries' texts) with the demo's month: the update runs steps 9 to this
// build's, names each, keeps every row and sequence, and leaves the tables
// as "folha db create" makes them; a period's row written after it without
// a stamp gets the time of writing.
TEST_P(AtualizacaoBanco, AVersion8DatabaseIsCarriedThroughTheEventsStampsAndTheQueriesTexts) {
  CriarDemo();
  CriarVersao8();
  pl::AbrirConexao(v1_, false);
  std::map<std::string, std::set<std::string>> colunasV8;
  const TDados antes = Dados(Pg(), Estrutura(Pg()), &colunasV8, nullptr);
  EXPECT_EQ(pl::VersaoDoBanco(*pl::nDMConexao()), 8);
  pl::FecharConexao();
  EXPECT_FALSE(antes.linhas.at("CALCULOEVENTO").empty());

  const Saida atualizou = Rodar("db atualizar " + Db(v1_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  for (const std::string& passo :
       {"atualizado da versão 8 para a versão " + Versao() +
            " do esquema das tabelas:\n  versão 9: DATAHORALCTO de FERIASEVENTO e RESCISAOEVENTO",
        std::string("\n  versão 10: LEITURACOMANDO"), std::string("\n  versão 11: DATAHORALCTO de CALCULOEVENTO")})
    EXPECT_NE(atualizou.texto.find(passo), std::string::npos) << passo << "\n" << atualizou.texto;

  pl::AbrirConexao(v1_);
  const auto estruturaAtualizada = Estrutura(Pg());
  const TDados depois = Dados(Pg(), estruturaAtualizada, nullptr, &colunasV8);
  EXPECT_EQ(depois.Total(), antes.Total());
  for (const auto& [tabela, linhas] : antes.linhas) EXPECT_TRUE(depois.linhas.at(tabela) == linhas) << tabela;
  EXPECT_EQ(depois.sequencias, antes.sequencias);
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 5, CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE "
      "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 1");
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) - COUNT(DATAHORALCTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 "
                            "AND CODIGOPERCALCULO = 5 AND CODIGOFUNCCONTR = 1")
                ->Fields(0)
                ->AsInteger(),
            0);
  pl::FecharConexao();

  ConferirEstruturaDeUmBancoNovo(estruturaAtualizada);
}

// A database of the version before the payments of the bank files were
// recorded by what they pay: June's file, recorded then with its payees
// only, is carried whole, its payments read as June's payroll (each amount
// the period's net recorded with it) and recorded so: the same export of
// June is refused naming it, and a vacation export (what no earlier file
// pays) is written.
TEST_P(AtualizacaoBanco, ThePaymentsRecordedBeforeTheirKindWasKeptAreThePeriodsPayroll) {
  CriarDemo();
  std::string junho;
  ASSERT_NO_FATAL_FAILURE(ExportarJunho(&junho));
  pl::AbrirConexao(demo_, false);
  VoltarParaAntesDoQueOsArquivosPagam();
  auto somas = [] {
    auto ds = pl::ExecutarSQL("SELECT COUNT(*), SUM(VALOR), SUM(LIQUIDO) FROM REMESSASALARIOFAV");
    return ds->Fields(0)->AsString() + " " + ds->Fields(1)->AsString() + " " + ds->Fields(2)->AsString();
  };
  const std::string antes = somas();
  pl::FecharConexao();

  const Saida atualizou = Rodar("db atualizar " + Db(demo_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  const std::string v = std::to_string(VersaoDoQueOsArquivosPagam());
  EXPECT_NE(atualizou.texto.find("atualizado da versão " + std::to_string(VersaoDoQueOsArquivosPagam() - 1) +
                                 " para a versão " + Versao() + " do esquema das tabelas:\n  versão " + v +
                                 ": REMESSASALARIOFAV.TIPOPAGTO, DATAFONTE, DATAFONTE2 e SEQFONTE"),
            std::string::npos)
      << atualizou.texto;
  pl::AbrirConexao(demo_);
  EXPECT_EQ(pl::VersaoDoBanco(*pl::nDMConexao()), pl::VersaoDoSchema());
  EXPECT_EQ(somas(), antes);
  EXPECT_NE(antes.rfind("0 ", 0), 0u) << antes;
  auto novas = pl::ExecutarSQL(
      "SELECT COUNT(*), SUM(CASE WHEN TIPOPAGTO = 1 THEN 1 ELSE 0 END), COUNT(DATAFONTE), COUNT(DATAFONTE2), "
      "SUM(SEQFONTE) FROM REMESSASALARIOFAV");
  EXPECT_EQ(novas->Fields(1)->AsInteger(), novas->Fields(0)->AsInteger());
  for (int i = 2; i < 5; ++i) EXPECT_EQ(novas->Fields(i)->AsInteger(), 0);
  novas.reset();
  const int proximo = static_cast<int>(
      pl::ExecutarSQL("SELECT NUMEROSEQARQ FROM ESTABAGENCIA WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1")
          ->Fields(0)
          ->AsInteger()) +
                      1;
  pl::FecharConexao();
  auto exportar = [&](const char* itens, const char* pasta) {
    return Rodar("run TnmoxDPExportSal --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 "
                 "CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 " +
                 std::string(itens) + " NumeroSeqArq=" + std::to_string(proximo) + " PastaArq=" +
                 (pasta_ / pasta).string() + " pImprimirRel=0 --no --out " + (pasta_ / "saida").string() + " " +
                 Db(demo_));
  };
  const Saida junhoDeNovo =
      exportar("GerarVlr=1 CodigoPerCalc=2 Funcs=1.. DataGerac=03/07/2025 DataPgto=04/07/2025 "
               "DataInicial=01/07/2025 DataFinal=31/07/2025",
               "junho");
  EXPECT_EQ(junhoDeNovo.codigo, 1) << junhoDeNovo.texto;
  EXPECT_NE(junhoDeNovo.texto.find("O período 2 já foi exportado: 6 dos 6 favorecidos deste arquivo já estão no "
                                   "arquivo " +
                                   std::to_string(proximo - 1) + " ("),
            std::string::npos)
      << junhoDeNovo.texto;
  EXPECT_FALSE(fs::exists(pasta_ / "junho" / "BB0001.0001"));
  const Saida c = Rodar("run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=4 --yes "
                        "'Funcs=1;7' --out " +
                        (pasta_ / "saida").string() + " " + Db(demo_));
  ASSERT_EQ(c.codigo, 0) << c.texto;
  const Saida ferias = exportar("GerarVlr=2 CodigoPerCalc=2 'Funcs=1;7' DataGerac=26/06/2025 DataPgto=27/06/2025 "
                                "DataInicial=01/06/2025 DataFinal=30/06/2025",
                                "ferias");
  EXPECT_EQ(ferias.codigo, 0) << ferias.texto;
  EXPECT_TRUE(fs::exists(pasta_ / "ferias" / "BB0001.0001"));
}

// A database of version 5, as its program left it: June's file of company 1
// recorded with its payees (each amount June's net), 1/1's vacation file
// exported without a period (so without payees), 1/7's given June's period
// (its payee recorded with June's net beside the receipt's amount), and
// company 2's terminations file without payees. The update reads 1/7's
// payment as its receipt and names the two files it cannot tell apart by
// what they may pay, with the right version; the receipts and the
// terminations exported again are asked about, refused unanswered with
// nothing written, and when confirmed the file says what it may repeat;
// June recalculated names June's file only; a payment calculated after the
// update (2/3's complementary termination) goes without a question. The
// files written read back against the stored nets.
TEST_P(AtualizacaoBanco, AVersion5DatabasesVacationAndTerminationFilesAreNotPaidAgain) {
  CriarDemo();
  std::string junho;
  ASSERT_NO_FATAL_FAILURE(ExportarJunho(&junho));
  for (const char* c :
       {"run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=4 'Funcs=1;7' --yes",
        "run TnmoxDPCalculo --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8 'Funcs=2;3' --yes"}) {
    const Saida s = Rodar(std::string(c) + " --out " + (pasta_ / "saida").string() + " " + Db(demo_));
    ASSERT_EQ(s.codigo, 0) << s.texto;
  }
  const std::string ferias =
      "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "
      "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=2 DataGerac=26/06/2025 "
      "DataPgto=27/06/2025 "
      "DataInicial=01/06/2025 DataFinal=30/06/2025 ";
  const std::string rescisoes =
      "--selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8 CodigoEmpresa=2 CodigoEstab=1 Banco=10104 "
      "AgenciaEmpresa=610 NumeroConta1=30001 QualBanco=2 'Funcs=2;3' Estabs=1..2 GerarVlr=3 "
      "DataGerac=20/08/2025 "
      "DataPgto=25/08/2025 DataInicial=01/08/2025 DataFinal=31/08/2025";
  std::string ferias1, ferias7, deRescisoes;
  for (auto [itens, pasta, nome, empresa, banco] :
       {std::tuple{ferias + "Funcs=1", "ferias1", &ferias1, 1, 1},
        std::tuple{ferias + "Funcs=7 CodigoPerCalc=2", "ferias7", &ferias7, 1, 1},
        std::tuple{rescisoes, "rescisoes", &deRescisoes, 2, 104}}) {
    const Saida s = Exportar(itens, pasta, "--no");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    pl::AbrirConexao(demo_);
    *nome = ArquivoNomeado(empresa, banco);
    pl::FecharConexao();
  }
  CriarVersao5();
  pl::AbrirConexao(v1_, false);
  EXPECT_EQ(pl::VersaoDoBanco(*pl::nDMConexao()), 5);
  // As version 5 recorded them: 1/7's receipt beside June's net, 1/1's and
  // the terminations' files without payees.
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM REMESSASALARIOFAV WHERE CODIGOEMPRESA = 2")
                ->Fields(0)
                ->AsInteger(),
            0);
  const auto recibo = [](int contrato) {
    return pl::ExecutarSQL(
               "SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :c "
               "AND DATAINICIALFERIAS = DATE '2025-07-01' AND CODIGOEVENTO = 5020",
               pl::Variant(contrato))
        ->Fields(0)
        ->AsFloat();
  };
  const double recibo1 = recibo(1), recibo7 = recibo(7);
  // As version 5 recorded a combined export given June's period (file 90):
  // 1/1's one row, June's net and its receipt summed beside June's net, and
  // 1/2's, an amount no net of it is.
  const auto junhoDe = [](int contrato) {
    return pl::ExecutarSQL(
               "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :c "
               "AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 5020",
               pl::Variant(contrato))
        ->Fields(0)
        ->AsFloat();
  };
  const double junho1 = junhoDe(1), junho2 = junhoDe(2), junho5 = junhoDe(5);
  // Two receipts of 1/5 of one net (as an office may have: two periods of
  // 15 days at one salary), 1,000.00 each.
  for (const char* inicio : {"2025-10-01", "2025-11-03"})
    pl::ExecutarSQLDireto(
        std::string("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                    "DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) VALUES (1, 5, "
                    "DATE '2024-09-01', DATE '") +
        inicio + "', 1, 5020, 1000.00)");
  pl::ExecutarSQLDireto(
      "INSERT INTO REMESSASALARIO (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
      "NUMEROSEQARQ, NOMEARQUIVO, DATAGERACAO, PUBLICADO) SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, "
      "NUMEROAGENCIA, NUMEROCONTA, 90, 'out/combinado/BB0001.0001', DATAGERACAO, 'S' FROM REMESSASALARIO "
      "WHERE "
      "CODIGOEMPRESA = 1 AND CODIGOBANCO = 1 AND NUMEROSEQARQ = (SELECT MIN(NUMEROSEQARQ) FROM "
      "REMESSASALARIO "
      "WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1)");
  // 1/5's, 1,000.00: the net of either receipt, told apart by neither.
  for (auto [seq, contrato, valor, liquido] :
       {std::tuple{1, 1, junho1 + recibo1, junho1}, std::tuple{2, 2, junho2 + 100, junho2},
        std::tuple{3, 5, 1000.00, junho5}})
    pl::ExecutarSQLDireto(
        "INSERT INTO REMESSASALARIOFAV (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, "
        "NUMEROCONTA, NUMEROSEQARQ, SEQ, EMPRESAFAV, CODIGOPERCALCULO, TIPO, CODIGO, CODIGOBENEF, "
        "VALOR, LIQUIDO) VALUES (1, 1, 1, 1234, '56789', 90, :q, 1, 2, 'F', :c, 0, :v, :l)",
        pl::VarArrayOf({seq, contrato, valor, liquido}));
  // Beside 1/7's receipt in its own file, an alimony payee of 1/7: the file
  // paid no payroll of 1/7, so no payroll pays the payee.
  pl::ExecutarSQLDireto(
      "INSERT INTO REMESSASALARIOFAV (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, "
      "NUMEROCONTA, NUMEROSEQARQ, SEQ, EMPRESAFAV, CODIGOPERCALCULO, TIPO, CODIGO, CODIGOBENEF, VALOR, "
      "LIQUIDO) SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, NUMEROSEQARQ, "
      "SEQ + 1, EMPRESAFAV, CODIGOPERCALCULO, 'P', 7, 1, 250.00, 250.00 FROM REMESSASALARIOFAV WHERE "
      "CODIGO = 7 AND TIPO = 'F' AND CODIGOPERCALCULO = 2 AND NUMEROSEQARQ = (SELECT MAX(NUMEROSEQARQ) "
      "FROM REMESSASALARIOFAV WHERE CODIGO = 7 AND TIPO = 'F')");
  // Its stamp is the first file's, which may fall in an earlier minute than the vacation file's.
  const std::string combinado =
      "empresa 1: arquivo 90 (out/combinado/BB0001.0001), gerado em " +
      pl::FormatDateTime("dd/mm/yyyy hh:nn",
                         pl::ExecutarSQL("SELECT DATAGERACAO FROM REMESSASALARIO WHERE CODIGOEMPRESA = 1 AND "
                                         "NUMEROSEQARQ = 90")
                             ->Fields(0)
                             ->AsDateTime());
  auto linha7 = pl::ExecutarSQL(
      "SELECT VALOR, LIQUIDO FROM REMESSASALARIOFAV WHERE CODIGO = 7 AND CODIGOPERCALCULO = 2 AND TIPO = 'F' "
      "ORDER BY NUMEROSEQARQ DESC");
  EXPECT_NEAR(linha7->Fields(0)->AsFloat(), recibo7, 0.001);
  EXPECT_GT(std::abs(linha7->Fields(1)->AsFloat() - recibo7), 1.0);
  linha7.reset();
  pl::FecharConexao();

  const Saida atualizou = Rodar("db atualizar " + Db(v1_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  const std::string antes = "gravados antes da versão " + std::to_string(VersaoDoQueOsArquivosPagam());
  EXPECT_NE(atualizou.texto.find("atualizado da versão 5 para a versão " + Versao()), std::string::npos)
      << atualizou.texto;
  EXPECT_NE(atualizou.texto.find(
                "Os pagamentos dos arquivos bancários " + antes + kLidos + "  " + ferias7 +
                ": o recibo de férias de 01/07/2025 (período aquisitivo de 01/03/2024) do contrato 7 "
                "da empresa 1 (R$ " +
                pl::FormatFloat("#,##0.00", recibo7) + "), não a folha do período 2\n"),
            std::string::npos)
      << atualizou.texto;
  EXPECT_NE(atualizou.texto.find("Os arquivos bancários " + antes + kIncertos), std::string::npos)
      << atualizou.texto;
  for (const std::string& f : {ferias1, deRescisoes})
    EXPECT_NE(atualizou.texto.find(
                  "  " + f +
                  ", exportado sem o período de cálculo: pode pagar recibos de férias, rescisões ou "
                  "outros pagamentos da empresa " +
                  f.substr(8, 1) + ", não a folha\n"),
              std::string::npos)
        << f << "\n"
        << atualizou.texto;
  EXPECT_EQ(atualizou.texto.find(junho), std::string::npos) << atualizou.texto;
  EXPECT_EQ(atualizou.texto.find("antes de os arquivos guardarem"), std::string::npos) << atualizou.texto;
  const auto reais = [](double v) { return pl::FormatFloat("#,##0.00", v); };
  EXPECT_NE(atualizou.texto.find("\n  " + combinado +
                                 ": o líquido do período 2 do contrato 1 da empresa 1 (R$ " + reais(junho1) +
                                 ") e o recibo de férias de 01/07/2025 (período aquisitivo de 01/02/2024) do "
                                 "contrato 1 da empresa 1 (R$ " +
                                 reais(recibo1) + ")\n"),
            std::string::npos)
      << atualizou.texto;
  EXPECT_NE(atualizou.texto.find(
                "\n  " + combinado + ": paga R$ " + reais(junho2 + 100) +
                " ao contrato 2 da empresa 1 (o líquido do período 2 era R$ " + reais(junho2) +
                ") e R$ 1.000,00 ao contrato 5 da empresa 1 (o líquido do período 2 era R$ " + reais(junho5) +
                "), que não é o líquido do período do arquivo nem um recibo ou uma rescisão "
                "calculados agora\n"),
            std::string::npos)
      << atualizou.texto;
  {
    // Recorded so: 1/1's June and receipt apart, each with its net; 1/2's
    // amount not told apart, with what it may be (June's net of 1/2).
    pl::AbrirConexao(v1_);
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGO, TIPOPAGTO, VALOR, LIQUIDO FROM REMESSASALARIOFAV WHERE NUMEROSEQARQ = 90 ORDER BY "
        "SEQ");
    std::vector<std::string> linhas;
    for (ds->First(); !ds->Eof(); ds->Next())
      linhas.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " " +
                       (ds->Fields(2)->IsNull() ? std::string("-") : reais(ds->Fields(2)->AsFloat())) + " " +
                       (ds->Fields(3)->IsNull() ? std::string("-") : reais(ds->Fields(3)->AsFloat())));
    ds.reset();
    pl::FecharConexao();
    // 1/5's amount not told apart either, with what it may be: June's net
    // and each receipt.
    EXPECT_EQ(linhas, (std::vector<std::string>{"1/1 " + reais(junho1) + " " + reais(junho1),
                                                "2/0 " + reais(junho2 + 100) + " " + reais(junho2),
                                                "5/0 1.000,00 " + reais(junho5),
                                                "1/2 " + reais(recibo1) + " " + reais(recibo1), "2/1 - -",
                                                "5/1 - -", "5/2 - -", "5/2 - -"}));
    // 1/7's receipt read with its own net, not June's it was written beside;
    // the payee beside it paid by no payroll the file paid.
    pl::AbrirConexao(v1_);
    ds = pl::ExecutarSQL(
        "SELECT TIPO, TIPOPAGTO, VALOR, LIQUIDO FROM REMESSASALARIOFAV WHERE CODIGO = 7 AND "
        "CODIGOPERCALCULO = 2 AND NUMEROSEQARQ = (SELECT MAX(NUMEROSEQARQ) FROM REMESSASALARIOFAV WHERE "
        "CODIGO = 7 AND TIPO = 'F' AND NUMEROSEQARQ <> 90) ORDER BY SEQ");
    linhas.clear();
    for (ds->First(); !ds->Eof(); ds->Next())
      linhas.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " " +
                       reais(ds->Fields(2)->AsFloat()) + " " + reais(ds->Fields(3)->AsFloat()));
    ds.reset();
    // The test's own receipts of 1/5 go: the exports below are of June's.
    pl::ExecutarSQLDireto("DELETE FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5");
    pl::FecharConexao();
    EXPECT_EQ(linhas, (std::vector<std::string>{"F/2 " + reais(recibo7) + " " + reais(recibo7),
                                                "P/0 250,00 250,00"}));
  }

  auto numeros = [&] {
    pl::AbrirConexao(v1_);
    auto ds =
        pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOBANCO, NUMEROSEQARQ FROM ESTABAGENCIA ORDER BY 1, 2, 3");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(2)->AsString() + " ";
    ds.reset();
    pl::FecharConexao();
    return r;
  };
  // The receipts again: 1/1's may be in its earlier file, 1/7's is in its own.
  const std::string numerosAntes = numeros();
  Saida s = Exportar(ferias + "'Funcs=1;7'", "de-novo", "--no", &v1_);
  EXPECT_EQ(s.codigo, 1) << s.texto;
  // (1/7's receipt, calculated before the update, may be in it too.)
  EXPECT_NE(
      s.texto.find(
          "Pagamentos talvez já exportados: 2 dos 2 pagamentos deste arquivo, calculados antes da "
          "atualização do banco, podem estar no arquivo " +
          ferias1.substr(std::string("empresa 1: arquivo ").size()) +
          ", que a versão anterior do programa gravou sem registrar o que pagava; são os pagamentos do "),
      std::string::npos)
      << s.texto;
  EXPECT_NE(
      s.texto.find(
          "do recibo de férias de 01/07/2025 (período aquisitivo de 01/02/2024) do contrato 1 da "
          "empresa 1. Se ele os pagou e os dois arquivos forem enviados, o banco paga esses favorecidos "
          "duas vezes. Nenhum arquivo foi gravado e nenhum número seqüencial foi usado."),
      std::string::npos)
      << s.texto;
  EXPECT_FALSE(fs::exists(pasta_ / "de-novo" / "BB0001.0001"));
  EXPECT_EQ(numeros(), numerosAntes);
  s = Exportar(ferias + "'Funcs=1;7'", "confirmado", "--yes", &v1_);
  EXPECT_EQ(s.codigo, 0) << s.texto;
  EXPECT_NE(s.texto.find("Pagamentos talvez já exportados: 2 dos 2 pagamentos"), std::string::npos)
      << s.texto;
  EXPECT_NE(s.texto.find("Pagamentos já exportados: 1 dos 2 pagamentos deste arquivo já estão no " +
                         ferias7.substr(std::string("empresa 1: ").size())),
            std::string::npos)
      << s.texto;
  {
    // Read back by FEBRABAN's positions: segment A's amount (120-134).
    std::vector<long long> pagos;
    std::istringstream arquivo(Ler(pasta_ / "confirmado" / "BB0001.0001"));
    for (std::string l; std::getline(arquivo, l);)
      if (l.size() >= 134 && l[7] == '3' && l[13] == 'A') pagos.push_back(std::stoll(l.substr(119, 15)));
    std::sort(pagos.begin(), pagos.end());
    std::vector<long long> liquidos{std::llround(recibo1 * 100), std::llround(recibo7 * 100)};
    std::sort(liquidos.begin(), liquidos.end());
    EXPECT_EQ(pagos, liquidos);
  }
  // The terminations again: the earlier file may pay them.
  s = Exportar(rescisoes, "rescisoes-de-novo", "--no", &v1_);
  EXPECT_EQ(s.codigo, 1) << s.texto;
  EXPECT_NE(
      s.texto.find("Pagamentos talvez já exportados: 2 dos 2 pagamentos deste arquivo, calculados antes da "
                   "atualização do banco, podem estar no arquivo " +
                   deRescisoes.substr(std::string("empresa 2: arquivo ").size())),
      std::string::npos)
      << s.texto;
  EXPECT_TRUE(fs::is_empty(pasta_ / "rescisoes-de-novo"));

  // June recalculated after a raise of 1/7: June's file is named, not 1/7's
  // vacation file.
  pl::AbrirConexao(v1_);
  pl::ExecutarSQLDireto(
      "UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 7");
  pl::FecharConexao();
  s = Rodar("run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes --out " +
            (pasta_ / "saida").string() + " " + Db(v1_));
  EXPECT_EQ(s.codigo, 0) << s.texto;
  const auto numero = [](const std::string& nomeado) {
    return nomeado.substr(std::string("empresa 1: ").size(),
                          nomeado.find(" (") - std::string("empresa 1: ").size());
  };
  EXPECT_NE(s.texto.find("O " + numero(junho) + " ("), std::string::npos) << s.texto;
  EXPECT_NE(s.texto.find("paga os líquidos anteriores do contrato 7 da empresa 1: "), std::string::npos)
      << s.texto;
  EXPECT_EQ(s.texto.find("O " + numero(ferias7) + " ("), std::string::npos) << s.texto;

  // 2/3's complementary termination, calculated after the update, is paid
  // without a question.
  pl::AbrirConexao(v1_);
  const char* colunas =
      "DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, PERCMULTAFGTS, "
      "SALDOFGTS, "
      "PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, "
      "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, "
      "AVISOPROP13, "
      "AVISOPROPFERIAS";
  pl::ExecutarSQLDireto(
      std::string("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, "
                  "DATAPGTORESC, TIPORESCISAO, ") +
      colunas + ") SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 2, DATARESC, DATE '2025-09-10', 4, " + colunas +
      " FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 0");
  pl::ExecutarSQLDireto(
      "INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
      "VALOREVENTO, REFEREVENTO) VALUES (2, 3, 2, 20, 1, 0, 600)");
  pl::FecharConexao();
  s = Rodar(
      "run TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=61 pCompetencia=09/2025 pEmpresas=2 --yes " +
      Db(v1_));
  ASSERT_EQ(s.codigo, 0) << s.texto;
  pl::AbrirConexao(v1_);
  const std::string periodo =
      pl::ExecutarSQL(
          "SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOTIPOCALC = 61")
          ->Fields(0)
          ->AsString();
  pl::FecharConexao();
  s = Rodar("run TnmoxDPCalculo --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=" + periodo +
            " --yes --out " + (pasta_ / "saida").string() + " " + Db(v1_));
  ASSERT_EQ(s.codigo, 0) << s.texto;
  s = Exportar(
      "--selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8 CodigoEmpresa=2 CodigoEstab=1 Banco=10104 "
      "AgenciaEmpresa=610 NumeroConta1=30001 QualBanco=2 Funcs=3 Estabs=1..2 GerarVlr=3 DataGerac=08/09/2025 "
      "DataPgto=10/09/2025 DataInicial=01/09/2025 DataFinal=30/09/2025",
      "complementar", "--no", &v1_);
  EXPECT_EQ(s.codigo, 0) << s.texto;
  EXPECT_EQ(s.texto.find("talvez"), std::string::npos) << s.texto;
  EXPECT_FALSE(fs::is_empty(pasta_ / "complementar"));
}

// An update stopped (Ctrl+C) before its last statement, and one that fails,
// leave the database as it was (the first release's, which the update then
// carries); a database newer than the program, or of a schema no version
// knows, is refused by the update and by every command, nothing changed.
TEST_P(AtualizacaoBanco, AStoppedOrFailedUpdateChangesNothingAndOtherVersionsAreRefused) {
  CriarDemo();
  CriarVersao1();
  const fs::path fifo = pasta_ / "parada";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path saida = pasta_ / "atualizar.txt";
  const std::string parada = "INSERT INTO SCHEMAVERSAO|" + fifo.string();
  const std::string linha =
      pl::JuntoAoPrograma(FOLHA_BIN) + " db atualizar " + Db(v1_) + " >" + saida.string() + " 2>&1";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv("FOLHA_PARADA", parada.c_str(), 1);
    ::execl("/bin/sh", "sh", "-c", ("exec " + linha).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The write end opens once the update waits at the seam, its steps done.
  int fd = -1;
  int st = 0;
  bool terminou = false;
  while (fd < 0 && !terminou) {
    fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) {
      terminou = ::waitpid(pid, &st, WNOHANG) == pid;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ASSERT_GE(fd, 0) << Ler(saida);
  ::kill(pid, SIGINT);
  for (const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       Ler(saida).find("interrompendo (") == std::string::npos && std::chrono::steady_clock::now() < limite;)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ::close(fd);
  ASSERT_EQ(::waitpid(pid, &st, 0), pid);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 3) << st << "\n" << Ler(saida);

  auto versaoEColuna = [&]() {
    pl::AbrirConexao(v1_, false);
    const int v = pl::VersaoDoBanco(*pl::nDMConexao());
    const auto e = Estrutura(Pg());
    pl::FecharConexao();
    return std::to_string(v) + (std::find_if(e.begin(), e.end(),
                                             [](const std::string& l) {
                                               return l.find("USUARIO CONTAUSUARIO") != std::string::npos;
                                             }) != e.end()
                                    ? " com CONTAUSUARIO"
                                    : " sem CONTAUSUARIO");
  };
  EXPECT_EQ(versaoEColuna(), "1 sem CONTAUSUARIO");

  // A step that fails (the column is there already, made by hand).
  pl::AbrirConexao(v1_, false);
  pl::ExecutarSQLDireto("ALTER TABLE USUARIO ADD CONTAUSUARIO VARCHAR(10)");
  pl::FecharConexao();
  const Saida falha = Rodar("db atualizar " + Db(v1_));
  EXPECT_EQ(falha.codigo, 1) << falha.texto;
  EXPECT_NE(falha.texto.find("falhou em versão 2 (USUARIO.CONTAUSUARIO"), std::string::npos) << falha.texto;
  EXPECT_NE(falha.texto.find("nada foi alterado (o banco continua na versão 1)"), std::string::npos)
      << falha.texto;
  EXPECT_EQ(versaoEColuna(), "1 com CONTAUSUARIO");
  pl::AbrirConexao(v1_, false);
  pl::ExecutarSQLDireto("ALTER TABLE USUARIO DROP CONTAUSUARIO");
  pl::FecharConexao();
  const Saida atualizou = Rodar("db atualizar " + Db(v1_));
  ASSERT_EQ(atualizou.codigo, 0) << atualizou.texto;
  EXPECT_EQ(versaoEColuna(), Versao() + " com CONTAUSUARIO");

  pl::AbrirConexao(v1_);
  pl::ExecutarSQLDireto("UPDATE SCHEMAVERSAO SET VERSAO = :n WHERE VERSAO = :v",
                        pl::VarArrayOf({pl::VersaoDoSchema() + 1, pl::VersaoDoSchema()}));
  pl::FecharConexao();
  for (const std::string& cmd :
       {std::string("db atualizar "), std::string("consulta ResultadoFolhaDemo01 -p CODIGOEMPRESA=1 ")}) {
    const Saida s = Rodar(cmd + Db(v1_));
    EXPECT_EQ(s.codigo, 1) << cmd << s.texto;
    EXPECT_NE(
        s.texto.find("está na versão " + std::to_string(pl::VersaoDoSchema() + 1) +
                     " do esquema das tabelas, mais nova que a deste programa (versão " + Versao() + ")"),
        std::string::npos)
        << cmd << s.texto;
  }
  pl::AbrirConexao(v1_, false);
  pl::ExecutarSQLDireto("DELETE FROM SCHEMAVERSAO WHERE VERSAO IS NULL");
  pl::ExecutarSQLDireto("UPDATE SCHEMAVERSAO SET VERSAO = NULL, HASH = 'de outra compilacao'");
  pl::FecharConexao();
  const Saida desconhecida = Rodar("db atualizar " + Db(v1_));
  EXPECT_EQ(desconhecida.codigo, 1) << desconhecida.texto;
  EXPECT_NE(
      desconhecida.texto.find("outra versão do esquema das tabelas, que este programa não sabe atualizar"),
      std::string::npos)
      << desconhecida.texto;
}

// A restore stopped before the rows leaves the version's table empty too:
// the program tells the database incomplete (never to create a new one,
// which would leave the client's data behind) and prints no row, so that a
// check reading the count from its output ends with 1 in any shell.
TEST_P(AtualizacaoBanco, ARestoreStoppedBeforeTheRowsIsToldIncompleteAndPrintsNoCount) {
  const Saida criado = Rodar("db create " + Db(novo_));
  ASSERT_EQ(criado.codigo, 0) << criado.texto;
  pl::AbrirConexao(novo_, false);
  pl::ExecutarSQLDireto("DELETE FROM SCHEMAVERSAO");
  pl::FecharConexao();
  const fs::path erro = pasta_ / "erro.txt";
  for (const std::string cmd : {"consulta ConferenciaBanco01 --formato csv", "db atualizar"}) {
    const teste::TSaidaComando s = teste::RodarComando("{ " + pl::JuntoAoPrograma(FOLHA_BIN) + " " + cmd +
                                                       " " + Db(novo_) + " 2>" + erro.string() + "; }");
    const std::string mensagem = Ler(erro);
    EXPECT_EQ(s.codigo, 1) << cmd << "\n" << s.texto << mensagem;
    EXPECT_EQ(s.texto, "") << cmd;
    EXPECT_NE(
        mensagem.find("está incompleto: a tabela SCHEMAVERSAO, que guarda a versão do esquema das tabelas, "
                      "está vazia"),
        std::string::npos)
        << cmd << "\n"
        << mensagem;
    EXPECT_EQ(mensagem.find("db create"), std::string::npos) << cmd << "\n" << mensagem;
  }
}

// An update while another program has the database open is refused naming
// it, nothing changed: a program that does not say who it is (Firebird:
// isql-fb, named by the system as the process with the file open) or this
// test's own connection (PostgreSQL), and another update of this program held
// at its look at the attachments. Alone, the held update carries the
// database.
TEST_P(AtualizacaoBanco, AnUpdateBesideAnotherProgramOnTheDatabaseIsRefusedNamingIt) {
  CriarDemo();
  CriarVersao1();
  const std::string emUso =
      "está em uso por outro programa, e a atualização mudaria as tabelas debaixo dele: ";
  const std::string nada =
      "Pare os programas que usam o banco (folha web, cálculos, cópias de segurança) e "
      "atualize de novo; nada foi alterado.";
  auto versao = [&] {
    pl::AbrirConexao(v1_, false);
    const int v = pl::VersaoDoBanco(*pl::nDMConexao());
    pl::FecharConexao();
    return v;
  };
  if (Pg()) {
    pl::AbrirConexao(v1_, false);
    const Saida s = Rodar("db atualizar " + Db(v1_));
    pl::FecharConexao();
    EXPECT_EQ(s.codigo, 1) << s.texto;
    EXPECT_NE(s.texto.find(emUso), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("(máquina " + pl::NomeMaquina() + ", processo " + std::to_string(::getpid()) +
                           ", conectado desde "),
              std::string::npos)
        << s.texto;
    EXPECT_NE(s.texto.find(nada), std::string::npos) << s.texto;
  } else {
    if (std::system("command -v isql-fb >/dev/null 2>&1") != 0) GTEST_SKIP() << "isql-fb ausente";
    // isql-fb attached, on the programs' engine settings, until its input ends.
    const fs::path entrada = pasta_ / "isql";
    ASSERT_EQ(::mkfifo(entrada.c_str(), 0600), 0);
    const char* raiz = std::getenv("FIREBIRD");
    const fs::path respostas = pasta_ / "isql.txt";
    const std::string linha = "FIREBIRD='" +
                              (raiz && *raiz ? std::string(raiz) : pl::PastaRaizFirebirdPadrao()) +
                              "' exec isql-fb -q -user SYSDBA '" + v1_.Banco + "' <'" + entrada.string() +
                              "' >'" + respostas.string() + "' 2>&1";
    const pid_t isql = ::fork();
    ASSERT_GE(isql, 0);
    if (isql == 0) {
      ::execl("/bin/sh", "sh", "-c", linha.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const int fd = ::open(entrada.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string consulta = "SELECT 'LIGADO' FROM RDB$DATABASE;\n";
    ASSERT_EQ(::write(fd, consulta.data(), consulta.size()), static_cast<ssize_t>(consulta.size()));
    // Attached once it answered.
    bool ligado = false;
    for (const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         !ligado && std::chrono::steady_clock::now() < limite;) {
      ligado = Ler(respostas).find("LIGADO") != std::string::npos;
      if (!ligado) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(ligado) << Ler(respostas);
    const Saida s = Rodar("db atualizar " + Db(v1_));
    ::close(fd);
    ::waitpid(isql, nullptr, 0);
    EXPECT_EQ(s.codigo, 1) << s.texto;
    EXPECT_NE(s.texto.find(emUso + "um programa que não diz qual é (usuário SYSDBA, conectado desde "),
              std::string::npos)
        << s.texto;
    EXPECT_NE(s.texto.find("; neste computador, o arquivo do banco está aberto por \"isql-fb\" (processo " +
                           std::to_string(isql) + ")"),
              std::string::npos)
        << s.texto;
    EXPECT_NE(s.texto.find(nada), std::string::npos) << s.texto;
  }
  EXPECT_EQ(versao(), 1);

  // Held after it read the version, before it changes anything.
  const fs::path saida = pasta_ / "primeira.txt";
  teste::TProcessoParado primeira(
      "exec " + pl::JuntoAoPrograma(FOLHA_BIN) + " db atualizar " + Db(v1_) + " >" + saida.string() + " 2>&1",
      Pg() ? "HOST(CLIENT_ADDR)" : "A.MON$REMOTE_PROCESS, A.MON$REMOTE_PID", pasta_ / "parada");
  ASSERT_TRUE(primeira.Parado()) << Ler(saida);
  const Saida segunda = Rodar("db atualizar " + Db(v1_));
  EXPECT_EQ(primeira.Terminar(), 0) << Ler(saida);
  EXPECT_EQ(segunda.codigo, 1) << segunda.texto;
  EXPECT_NE(segunda.texto.find(emUso + "o programa \"folha db\" (máquina " + pl::NomeMaquina() +
                               ", processo " + std::to_string(primeira.Pid()) + ", conectado desde "),
            std::string::npos)
      << segunda.texto;
  EXPECT_NE(Ler(saida).find("atualizado da versão 1 para a versão " + Versao()), std::string::npos) << Ler(saida);
  EXPECT_EQ(versao(), pl::VersaoDoSchema());
}

INSTANTIATE_TEST_SUITE_P(Firebird, AtualizacaoBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AtualizacaoBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace atualizacao_banco
