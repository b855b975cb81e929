// A database the engine reports as damaged in the middle of a calculation:
// the run stops at the contract where it happens and writes nothing more
// (the contracts before it and the employer step are undone, the month keeps
// its earlier results), ending 1 with the damaged-database sentence and the
// way back. Firebird: a data page damaged under the calculation, held at the
// 7th contract's row (FOLHA_PARADA); PostgreSQL: the server's own report of a
// damaged page (SQLSTATE XX001) for that contract's row.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/Schema.h"
#include "platform/testmain/DemoModelo.h"
#include "platform/testmain/Processos.h"

namespace banco_danificado {

namespace fs = std::filesystem;

using Saida = teste::TSaidaComando;

Saida Rodar(const std::string& args) {
  return teste::RodarComando(pl::JuntoAoPrograma(FOLHA_BIN) + " " + args);
}

std::size_t Ocorrencias(const std::string& texto, const std::string& parte) {
  std::size_t n = 0;
  for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// Overwrites the type of every data page of relation `relacao` in the
// Firebird file (the header's page size; a data page: type 5 at byte 0,
// its relation at byte 20) with that of a b-tree page: the engine reads
// such a page as damaged. Returns how many pages it changed.
int DanificarPaginasDeDados(const fs::path& arquivo, int relacao) {
  std::fstream f(arquivo, std::ios::in | std::ios::out | std::ios::binary);
  unsigned char cabecalho[18] = {};
  f.read(reinterpret_cast<char*>(cabecalho), sizeof cabecalho);
  const std::streamoff pagina = cabecalho[16] | (cabecalho[17] << 8);
  if (pagina <= 0) return 0;
  const std::streamoff paginas = static_cast<std::streamoff>(fs::file_size(arquivo)) / pagina;
  int mudadas = 0;
  for (std::streamoff i = 1; i < paginas; ++i) {
    unsigned char inicio[22] = {};
    f.seekg(i * pagina);
    f.read(reinterpret_cast<char*>(inicio), sizeof inicio);
    if (inicio[0] != 5 || (inicio[20] | (inicio[21] << 8)) != relacao) continue;
    const char btree = 7;
    f.seekp(i * pagina);
    f.write(&btree, 1);
    ++mudadas;
  }
  f.flush();
  return f.good() ? mudadas : -1;
}

class BancoDanificadoCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-danificado-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    cfg_.Tipo = GetParam();
    if (Pg()) {
      const char* servidor = std::getenv("FOLHA_PG");
      if (!servidor || !*servidor) GTEST_SKIP() << "FOLHA_PG não definido";
      std::random_device rd;
      cfg_.Banco = std::string(servidor) + " dbname=folha_teste_danificado_" + std::to_string(::getpid()) +
                   "_" + std::to_string(rd() % 100000);
      const Saida s = Rodar("db demo " + Db());
      ASSERT_EQ(s.codigo, 0) << s.texto;
    } else {
      cfg_.Banco = (pasta_ / "demo.fdb").string();
      const auto s = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
      ASSERT_EQ(s.codigo, 0) << s.saida;
    }
  }
  void TearDown() override {
    pl::FecharConexao();
    if (Pg() && !cfg_.Banco.empty()) try {
        pl::ExcluirBancoDeDados(cfg_);
      } catch (...) {
      }
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  bool Pg() const { return GetParam() == pl::TTipoCon::PostgreSQL; }
  std::string Db() const { return (Pg() ? "--db 'pg:" : "--db 'fb:") + cfg_.Banco + "'"; }
  std::string Calcular(int empresa = 1) const {
    return "run TnmoxDPCalculo --selecao CodigoEmpresa=" + std::to_string(empresa) +
           " --selecao CodigoPerCalculo=2 --yes --out " + (pasta_ / "saida").string() + " " + Db();
  }
  // Company 1's June as recorded: each contract's net and when its results
  // were written, and the employer contributions (none before its first
  // calculation).
  std::string Gravado() {
    std::string r;
    pl::AbrirConexao(cfg_);
    for (const char* sql :
         {"SELECT F.CODIGOFUNCCONTR, F.DATAHORALCTO, C.VALOREVENTO FROM FUNCPERCALCULO F JOIN CALCULOEVENTO "
          "C ON "
          "C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
          "C.CODIGOPERCALCULO = "
          "F.CODIGOPERCALCULO AND C.CODIGOEVENTO = 5020 WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOPERCALCULO = 2 "
          "ORDER BY 1",
          "SELECT COUNT(*), SUM(VALOR) FROM CALCULOENCARGOS WHERE CODIGOEMPRESA = 1"}) {
      auto ds = pl::ExecutarSQL(sql);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        for (int i = 0; i < ds->FieldCount(); ++i) r += ds->Fields(i)->AsString() + " ";
        r += "\n";
      }
    }
    pl::FecharConexao();
    return r;
  }
  // Company 1's June calculated with company 2's already, the damage met at
  // the 7th contract's row of HISTCALCULOMENSAL. PostgreSQL: `erroPg`, what
  // a PL/pgSQL RAISE gives for that row; Firebird: the run held before that
  // row (its 6 contracts before in the transaction) while `danificar`
  // changes the file (true when it did). `antes`: what was recorded before.
  bool SemIsql() const { return !Pg() && std::system("command -v isql-fb >/dev/null 2>&1") != 0; }
  Saida CalcularComDano(const std::string& erroPg, const std::function<bool(const fs::path&, int)>& danificar,
                        std::string& antes) {
    Saida r;
    EXPECT_EQ(Rodar(Calcular(2)).codigo, 0);
    pl::AbrirConexao(cfg_);
    int relacao = 0;
    if (Pg()) {
      pl::TTransacao t;
      pl::ExecutarSQLDireto(
          "CREATE FUNCTION PAGINA_DANIFICADA() RETURNS trigger AS $$ BEGIN IF NEW.CODIGOFUNCCONTR = 7 THEN "
          "RAISE EXCEPTION " +
          erroPg + "; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
      pl::ExecutarSQLDireto(
          "CREATE TRIGGER PAGINA_DANIFICADA BEFORE INSERT ON HISTCALCULOMENSAL FOR EACH ROW EXECUTE FUNCTION "
          "PAGINA_DANIFICADA()");
      t.Commit();
    } else {
      relacao = pl::ExecutarSQL(
                    "SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                    "'HISTCALCULOMENSAL'")
                    ->Fields(0)
                    ->AsInteger();
    }
    pl::FecharConexao();
    antes = Gravado();
    if (Pg()) return Rodar(Calcular());
    const fs::path saida = pasta_ / "calculo.txt";
    teste::TProcessoParado calculo(
        "exec " + pl::JuntoAoPrograma(FOLHA_BIN) + " " + Calcular() + " >" + saida.string() + " 2>&1",
        "INSERT INTO HISTCALCULOMENSAL|7", pasta_ / "parada");
    EXPECT_TRUE(calculo.Parado()) << "o cálculo terminou sem chegar à parada";
    // Another program's change of that page makes the held engine drop its
    // copy (page locks): the calculation reads the page from the disk again.
    // The program shares the engine settings of the calculation's.
    const char* raiz = std::getenv("FIREBIRD");
    std::ofstream(pasta_ / "outro.sql")
        << "UPDATE HISTCALCULOMENSAL SET DATACARGO = DATACARGO WHERE CODIGOEMPRESA = 2;\nCOMMIT;\n";
    const Saida outro = teste::RodarComando(
        "FIREBIRD='" + (raiz && *raiz ? std::string(raiz) : pl::PastaRaizFirebirdPadrao()) +
        "' isql-fb -b -q -user SYSDBA -i '" + (pasta_ / "outro.sql").string() + "' '" + cfg_.Banco + "'");
    EXPECT_EQ(outro.codigo, 0) << outro.texto;
    EXPECT_TRUE(danificar(cfg_.Banco, relacao));
    r.codigo = calculo.Terminar();
    std::ifstream f(saida, std::ios::binary);
    r.texto.assign(std::istreambuf_iterator<char>(f), {});
    return r;
  }
  fs::path pasta_;
  pl::TConfigConexao cfg_;
};

// The first page number of relation `relacao`'s data pages in the Firebird
// file (0 when it has none).
long PrimeiraPaginaDeDados(const fs::path& arquivo, int relacao) {
  std::ifstream f(arquivo, std::ios::binary);
  unsigned char cabecalho[18] = {};
  f.read(reinterpret_cast<char*>(cabecalho), sizeof cabecalho);
  const std::streamoff pagina = cabecalho[16] | (cabecalho[17] << 8);
  if (pagina <= 0) return 0;
  const std::streamoff paginas = static_cast<std::streamoff>(fs::file_size(arquivo)) / pagina;
  for (std::streamoff i = 1; i < paginas; ++i) {
    unsigned char inicio[22] = {};
    f.seekg(i * pagina);
    f.read(reinterpret_cast<char*>(inicio), sizeof inicio);
    if (inicio[0] == 5 && (inicio[20] | (inicio[21] << 8)) == relacao) return static_cast<long>(i);
  }
  return 0;
}

// The stop at the damage: exit 1, the damaged-database sentence `frase`
// once (the run stopped at the first failure) and no statement after it
// (the database's fault, not the statement's), nothing kept, no employer step.
void ConferirParadaPorDano(const Saida& r, const std::string& frase) {
  EXPECT_EQ(r.codigo, 1) << r.texto;
  EXPECT_EQ(Ocorrencias(r.texto, "Falha do banco de dados: "), 1u) << "o cálculo parou na primeira falha\n"
                                                                   << r.texto;
  EXPECT_NE(r.texto.find(frase), std::string::npos) << r.texto;
  EXPECT_EQ(r.texto.find("Comando:"), std::string::npos) << r.texto;
  EXPECT_NE(r.texto.find("Nenhum funcionário foi gravado; o cálculo anterior foi mantido."),
            std::string::npos)
      << r.texto;
  EXPECT_EQ(r.texto.find("Cálculo Patronal eSocial Concluído"), std::string::npos) << r.texto;
}

// Company 1's June calculated for the first time, company 2's already:
// the 7th contract meets the damage after the 6 before it are done.
TEST_P(BancoDanificadoCalculo, DamageMetAtTheSeventhContractStopsTheRunAndWritesNothing) {
  if (SemIsql()) GTEST_SKIP() << "isql-fb ausente";
  std::string antes;
  const Saida r = CalcularComDano(
      "'invalid page in block 3 of relation base/16384/24576' USING ERRCODE = 'XX001'",
      [](const fs::path& banco, int relacao) { return DanificarPaginasDeDados(banco, relacao) > 0; }, antes);
  ConferirParadaPorDano(r,
                        Pg() ? "o banco de dados está danificado (o servidor PostgreSQL encontrou uma página "
                               "ou um índice corrompido)"
                             : "o arquivo do banco de dados está danificado. Com nenhum programa usando o "
                               "banco, verifique-o com a validação do motor (gfix -v -full " +
                                   cfg_.Banco + ") ou restaure a última cópia de segurança.");
  EXPECT_EQ(Gravado(), antes) << "nada do cálculo foi gravado no banco danificado";
}

// The damage that is no bad page: a Firebird file cut short under the run
// (its data pages of the table it writes and every page after them gone),
// a PostgreSQL server that cannot read a transaction's state (its pg_xact
// file missing). Stopped as a damaged page is, its own sentence said.
TEST_P(BancoDanificadoCalculo, AFileCutShortOrATransactionStateLostStopsTheRunAsDamage) {
  if (SemIsql()) GTEST_SKIP() << "isql-fb ausente";
  std::string antes, corte;
  const Saida r = CalcularComDano(
      "'could not access status of transaction 3221225473' USING ERRCODE = '58P01', DETAIL = 'Could not open "
      "file \"pg_xact/0C00\": No such file or directory.'",
      [&](const fs::path& banco, int relacao) {
        std::ifstream f(banco, std::ios::binary);
        unsigned char cabecalho[18] = {};
        f.read(reinterpret_cast<char*>(cabecalho), sizeof cabecalho);
        const long pagina = cabecalho[16] | (cabecalho[17] << 8),
                   primeira = PrimeiraPaginaDeDados(banco, relacao);
        if (pagina <= 0 || primeira < 4) return false;
        std::error_code ec;
        fs::resize_file(banco, static_cast<std::uintmax_t>(primeira * pagina), ec);
        corte = "(" + std::to_string(primeira) + " páginas de " + std::to_string(pagina) + " bytes)";
        return !ec;
      },
      antes);
  ConferirParadaPorDano(
      r, Pg() ? "o banco de dados está danificado (o servidor PostgreSQL não conseguiu ler o "
                "estado de uma transação nos seus arquivos, pg_xact)"
              : "o arquivo do banco de dados está danificado: uma página dele aponta para além "
                "do fim do arquivo " +
                    corte +
                    ", ou o arquivo foi cortado. Com nenhum programa usando o banco, "
                    "verifique-o");
  if (Pg()) {
    EXPECT_EQ(Gravado(), antes) << "nada do cálculo foi gravado no banco danificado";
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, BancoDanificadoCalculo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, BancoDanificadoCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace banco_danificado
