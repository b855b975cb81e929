#pragma once
// The main job end to end, run unchanged on Firebird and on PostgreSQL: the
// demo data set in a fresh database, the monthly payroll of June 2025
// calculated through the host's calculation screen as a clerk's menu action
// runs it, and every contract's recorded INSS, IRRF, FGTS and net pay
// compared with values worked out by hand from the official tables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"

namespace teste_demo {

namespace fs = std::filesystem;

// What each demo contract must record for June 2025 (period 2), worked out
// by hand. Tables: INSS 2025 bands up to 1,518.00 at 7.5 %, 2,793.88 at 9 %,
// 4,190.83 at 12 %, 8,157.41 at 14 %, each band's value cut to cents before
// the bands are added (full bands: 113.85, 1,275.88 x 9 % = 114.8292 ->
// 114.82, 1,396.95 x 12 % = 167.634 -> 167.63, 3,966.58 x 14 % = 555.3212 ->
// 555.32; ceiling 951.62). IRRF from 05/2025: base = gross - the greater of
// (INSS + 189.59 per dependant) and the simplified discount 607.20; up to
// 2,428.80 exempt; 7.5 % - 182.16; 15 % - 394.16; 22.5 % - 675.49;
// 27.5 % - 908.73; rounded to cents. FGTS 8 % (apprentice 2 %). Net pay =
// earnings - discounts (absence, INSS, IRRF). Monthly salaries by a month
// of 30 days and 220 hours (hour value = salary / 220).
//
// 1/1 4,850.00: INSS 113.85 + 114.82 + 167.63 + (4,850.00 - 4,190.83 =
//     659.17) x 14 % = 92.2838 -> 92.28 = 488.58; IRRF (4,850.00 - 607.20 =
//     4,242.80) x 22.5 % = 954.63 - 675.49 = 279.14; FGTS 388.00;
//     net 4,850.00 - 488.58 - 279.14 = 4,082.28.
// 1/2 3,900.00, two dependants: INSS 228.67 + 1,106.12 x 12 % = 132.7344 ->
//     132.73 = 361.40; deductions 361.40 + 379.18 = 740.58 > 607.20;
//     IRRF 3,159.42 x 15 % = 473.913 - 394.16 = 79.753 -> 79.75;
//     FGTS 312.00; net 3,900.00 - 361.40 - 79.75 = 3,458.85.
// 1/3 hourly 15.50, paid the hours of June's schedule: 20 working days
//     (21 weekdays less the holiday of 19/06) x 8 h = 160 h = 2,480.00, and
//     the weekly rest of 5 Sundays and the holiday at 7 h 20 = 44 h = 682.00:
//     3,162.00; INSS 228.67 + 368.12 x 12 % = 44.1744 -> 44.17 = 272.84;
//     IRRF 2,554.80 x 7.5 % = 191.61 - 182.16 = 9.45, below the 10.00 that
//     is withheld at all -> 0.00; FGTS 252.96; net 3,162.00 - 272.84 =
//     2,889.16.
// 1/4 apprentice 1,518.00: INSS 113.85; IRRF (910.80) 0; FGTS 2 % 30.36;
//     net 1,404.15.
// 1/5 9,500.00, above the ceiling: INSS 951.62; deductions 951.62 > 607.20;
//     IRRF 8,548.38 x 27.5 % = 2,350.8045 - 908.73 = 1,442.0745 -> 1,442.07;
//     FGTS 760.00; net 9,500.00 - 951.62 - 1,442.07 = 7,106.31.
// 1/6 admitted 16/06: 3,000.00 / 30 x 15 = 1,500.00: INSS 1,500.00 x 7.5 % =
//     112.50; IRRF (892.80) 0; FGTS 120.00; net 1,387.50.
// 1/7 2,860.00 (13.00 an hour) + 12 h overtime x 13.00 x 1.5 = 234.00 +
//     allowance 300.00 = earnings 3,394.00; absence 8 h x 13.00 = 104.00;
//     bases 3,290.00: INSS 228.67 + 496.12 x 12 % = 59.5344 -> 59.53 = 288.20;
//     IRRF 2,682.80 x 7.5 % = 201.21 - 182.16 = 19.05; FGTS 263.20;
//     net 3,394.00 - 104.00 - 288.20 - 19.05 = 2,982.75.
// 2/1 6,200.00: INSS 396.30 + 2,009.17 x 14 % = 281.2838 -> 281.28 = 677.58;
//     deductions 677.58; IRRF 5,522.42 x 27.5 % = 1,518.6655 - 908.73 =
//     609.9355 -> 609.94; FGTS 496.00; net 4,912.48.
// 2/2 2,100.00: INSS 113.85 + 582.00 x 9 % = 52.38 = 166.23; IRRF (1,492.80)
//     0; FGTS 168.00; net 1,933.77.
// 2/3 sick leave to 10/06: 20 days worked 2,400.00 and the employer's last
//     3 days of the first 15 of the leave 360.00 = 2,760.00:
//     INSS 113.85 + 1,242.00 x 9 % = 111.78 = 225.63; IRRF (2,152.80) 0;
//     FGTS 220.80; net 2,534.37.
// 2/4 12,000.00: INSS 951.62; IRRF 11,048.38 x 27.5 % = 3,038.3045 - 908.73
//     = 2,129.5745 -> 2,129.57; FGTS 960.00; net 8,918.81.
// 2/5 hourly 22.00, 160 h + 44 h of weekly rest as 1/3 = 4,488.00:
//     INSS 396.30 + 297.17 x 14 % = 41.6038 -> 41.60 = 437.90; IRRF
//     (4,488.00 - 607.20 = 3,880.80) x 22.5 % = 873.18 - 675.49 = 197.69;
//     FGTS 359.04; net 4,488.00 - 437.90 - 197.69 = 3,852.41.
struct TCasoDemo {
  int Empresa, Contrato;
  double Bruto, INSS, IRRF, FGTS, Liquido;
};
inline constexpr TCasoDemo kCasosDemo[] = {
    {1, 1, 4850.00, 488.58, 279.14, 388.00, 4082.28},    {1, 2, 3900.00, 361.40, 79.75, 312.00, 3458.85},
    {1, 3, 3162.00, 272.84, 0.00, 252.96, 2889.16},     {1, 4, 1518.00, 113.85, 0.00, 30.36, 1404.15},
    {1, 5, 9500.00, 951.62, 1442.07, 760.00, 7106.31},   {1, 6, 1500.00, 112.50, 0.00, 120.00, 1387.50},
    {1, 7, 3394.00, 288.20, 19.05, 263.20, 2982.75},     {2, 1, 6200.00, 677.58, 609.94, 496.00, 4912.48},
    {2, 2, 2100.00, 166.23, 0.00, 168.00, 1933.77},      {2, 3, 2760.00, 225.63, 0.00, 220.80, 2534.37},
    {2, 4, 12000.00, 951.62, 2129.57, 960.00, 8918.81},  {2, 5, 4488.00, 437.90, 197.69, 359.04, 3852.41},
};

struct TSaida {
  int Codigo = -1;
  std::string Out, Err;
};

// One recorded row of the summary statement.
struct TResultado {
  double Bruto = 0, INSS = 0, IRRF = 0, FGTS = 0, Liquido = 0;
};

class CasosFolhaDemo : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-demo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (Tipo() == pl::TTipoCon::FireBird) {
      // The host's own command, as the main job creates it.
      cfg_.Tipo = pl::TTipoCon::FireBird;
      cfg_.Banco = (pasta_ / "demo.fdb").string();
      TSaida s = Rodar("db demo --db " + Especificacao());
      ASSERT_EQ(s.Codigo, 0) << s.Err;
    } else {
      // A fresh database of the server with the schema, and the demo data
      // set's files in one transaction.
      banco_ = pl::TBancoTeste::Novo(Tipo());
      if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
      banco_->Abrir();
      cfg_ = banco_->Config();
      std::vector<fs::path> arquivos;
      for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
        if (e.path().extension() == ".sql") arquivos.push_back(e.path());
      std::sort(arquivos.begin(), arquivos.end());
      ASSERT_FALSE(arquivos.empty());
      pl::TTransacao t;
      for (const fs::path& a : arquivos) {
        std::ifstream f(a, std::ios::binary);
        std::stringstream texto;
        texto << f.rdbuf();
        for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);
      }
      t.Commit();
      pl::FecharConexao();
    }
  }
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  std::string Especificacao() const {
    return (Tipo() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + std::string("'") + cfg_.Banco + "'";
  }

  TSaida Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = std::string(FOLHA_BIN) + " --plugin " + STAFFDESK_PLUGIN + " --out " +
                              pasta_.string() + " " + args + " 2>" + err.string();
    TSaida s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.Out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    s.Err = t.str();
    return s;
  }

  // The monthly payroll of June 2025 (period 2) of a company, through the
  // calculation screen with the module's selection confirmed.
  TSaida Calcular(int empresa, int periodo = 2, const std::string& extra = {}) {
    return Rodar("run TnmoxDPCalculo --db " + Especificacao() + " --selecao CodigoEmpresa=" +
                 std::to_string(empresa) + " --selecao CodigoPerCalculo=" + std::to_string(periodo) + " --yes " +
                 extra);
  }

  static bool NaoDisponivel(const TSaida& s) {
    return s.Codigo != 0 && s.Err.find("não disponível ainda") != std::string::npos;
  }

  // Runs `sql` in the database after the host ended.
  template <class F>
  void Ler(F&& f) {
    pl::AbrirConexao(cfg_, false);
    f();
    pl::FecharConexao();
  }

  // The summary statement of the main job, per contract, of period 2.
  std::map<std::pair<int, int>, TResultado> Resultados() {
    std::map<std::pair<int, int>, TResultado> r;
    Ler([&] {
      for (int empresa : {1, 2}) {
        auto ds = pl::ExecutarSQL("ResultadoFolhaDemo01", pl::VarArrayOf({empresa, 2}));
        for (ds->First(); !ds->Eof(); ds->Next()) {
          TResultado x;
          x.Bruto = ds->FieldByName("BRUTO")->AsFloat();
          x.INSS = ds->FieldByName("INSS")->AsFloat();
          x.IRRF = ds->FieldByName("IRRF")->AsFloat();
          x.FGTS = ds->FieldByName("FGTS")->AsFloat();
          x.Liquido = ds->FieldByName("LIQUIDO")->AsFloat();
          r[{ds->FieldByName("EMPRESA")->AsInteger(), ds->FieldByName("CONTRATO")->AsInteger()}] = x;
        }
      }
    });
    return r;
  }

  // Every row the calculations write, to tell that nothing was written.
  std::string Gravado() {
    std::string r;
    Ler([&] {
      for (const char* sql : {"select count(*) from FUNCPERCALCULO", "select count(*) from CALCULOEVENTO",
                              "select count(*) from IMPOSTOCALCULO", "select count(*) from CLCFOLHA"}) {
        r += pl::ExecutarSQL(sql)->Fields(0)->AsString() + ";";
      }
    });
    return r;
  }

  fs::path pasta_;
  pl::TConfigConexao cfg_;
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// The whole demo calculated: every contract's values as worked out by hand;
// a second run of the same period gives the same rows.
#define CASOS_FOLHA_DEMO_CALCULO(Fixture)                                                                  \
  TEST_F(Fixture, EveryDemoContractRecordsTheValuesWorkedOutByHand) {                                     \
    for (int empresa : {1, 2}) {                                                                          \
      const teste_demo::TSaida s = Calcular(empresa);                                                     \
      if (NaoDisponivel(s)) GTEST_SKIP() << "o cálculo ainda depende de um membro não disponível: " << s.Err; \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                    \
    }                                                                                                     \
    const auto r = Resultados();                                                                          \
    ASSERT_EQ(r.size(), std::size(teste_demo::kCasosDemo));                                               \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                       \
      SCOPED_TRACE("empresa " + std::to_string(k.Empresa) + ", contrato " + std::to_string(k.Contrato));   \
      auto it = r.find({k.Empresa, k.Contrato});                                                          \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                        \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
    }                                                                                                     \
    const teste_demo::TSaida outra = Calcular(1);                                                         \
    ASSERT_EQ(outra.Codigo, 0) << outra.Err;                                                              \
    const auto depois = Resultados();                                                                     \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                       \
      const auto& a = r.at({k.Empresa, k.Contrato});                                                      \
      const auto& b = depois.at({k.Empresa, k.Contrato});                                                 \
      EXPECT_EQ(a.Liquido, b.Liquido) << k.Empresa << "/" << k.Contrato;                                  \
      EXPECT_EQ(a.INSS, b.INSS) << k.Empresa << "/" << k.Contrato;                                        \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* A recalculation numbers again: each contract's IRRF rows from 1 after    */                          \
  /* the period's rows were removed, the history rows after every key the     */                          \
  /* first run used, no key twice.                                            */                          \
  TEST_F(Fixture, ARecalculationNumbersTheIRRFAndHistoryRowsAgain) {                                      \
    std::vector<std::int64_t> primeira;                                                                   \
    for (int vez = 0; vez < 2; ++vez) {                                                                   \
      const teste_demo::TSaida s = Calcular(1);                                                           \
      if (NaoDisponivel(s)) GTEST_SKIP() << "o cálculo ainda depende de um membro não disponível: " << s.Err; \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                    \
      std::map<int, std::vector<int>> irrf;                                                               \
      std::vector<std::int64_t> hist;                                                                     \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, SEQ FROM IRRFFOLHA WHERE CODIGOEMPRESA = 1 "    \
                                  "ORDER BY CODIGOFUNCCONTR, SEQ");                                       \
        for (ds->First(); !ds->Eof(); ds->Next())                                                         \
          irrf[ds->Fields(0)->AsInteger()].push_back(ds->Fields(1)->AsInteger());                         \
        auto h = pl::ExecutarSQL("SELECT SEQ FROM HISTCALCULOMENSAL WHERE CODIGOEMPRESA = 1 ORDER BY SEQ"); \
        for (h->First(); !h->Eof(); h->Next()) hist.push_back(h->Fields(0)->AsInteger());                 \
      });                                                                                                 \
      ASSERT_FALSE(irrf.empty());                                                                         \
      for (const auto& [contrato, seqs] : irrf)                                                           \
        for (std::size_t i = 0; i < seqs.size(); ++i)                                                     \
          EXPECT_EQ(seqs[i], static_cast<int>(i) + 1) << "contrato " << contrato << ", vez " << vez;      \
      ASSERT_FALSE(hist.empty());                                                                         \
      EXPECT_EQ(std::adjacent_find(hist.begin(), hist.end()), hist.end());                                \
      if (vez == 0) {                                                                                     \
        primeira = hist;                                                                                  \
      } else {                                                                                            \
        EXPECT_EQ(hist.size(), primeira.size());                                                          \
        EXPECT_GT(hist.front(), primeira.back());                                                         \
      }                                                                                                   \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* A contract whose salary history starts after the competence fails       */                          \
  /* alone: the notice tree names its company and contract, the others are   */                          \
  /* calculated and recorded.                                                 */                          \
  TEST_F(Fixture, AFailingEmployeeIsReportedAndTheOthersAreRecorded) {                                    \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES " \
          "(99, 'Contrato Quebrado', '00000000191', DATE '1990-01-01', 'M', '07')");                      \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "  \
          "DATAADM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, PERCADTO, " \
          "PERPGTO) VALUES (1, 8, 99, 1, DATE '2024-01-02', 1, 101, 1, '1', '1', '0', 0, 1)");            \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, " \
          "TIPOTRANSF) VALUES (1, 8, DATE '2024-01-02', 1, '01', 1)");                                    \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES "    \
          "(1, 8, DATE '2024-01-02', 1)");                                                                \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "      \
          "VALORSAL) VALUES (1, 8, DATE '2025-08-01', 1, 1, 2500)");                                      \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const teste_demo::TSaida s = Calcular(1, 2, "");                                                      \
    if (NaoDisponivel(s)) GTEST_SKIP() << "o cálculo ainda depende de um membro não disponível: " << s.Err; \
    const teste_demo::TSaida arvore = Rodar("--json run TnmoxDPCalculo --db " + Especificacao() +         \
                                            " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes"); \
    EXPECT_TRUE(std::regex_search(arvore.Out, std::regex("\"company\": 1,\\s*\"contract\": 8\\b")))        \
        << arvore.Out;                                                                                    \
    const auto r = Resultados();                                                                          \
    EXPECT_EQ(r.count({1, 8}), 0u);                                                                       \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                       \
      if (k.Empresa != 1) continue;                                                                       \
      auto it = r.find({k.Empresa, k.Contrato});                                                          \
      ASSERT_NE(it, r.end()) << k.Contrato;                                                               \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001) << k.Contrato;                                    \
    }                                                                                                     \
  }

// Bad input ends with the system's message and exit code, and writes nothing.
#define CASOS_FOLHA_DEMO_ENTRADA(Fixture)                                                                  \
  TEST_F(Fixture, BadSelectionsEndWithTheirMessageAndWriteNothing) {                                      \
    const std::string antes = Gravado();                                                                  \
    struct Caso {                                                                                         \
      int empresa, periodo, codigo;                                                                       \
      const char* mensagem;                                                                               \
    } casos[] = {                                                                                         \
        {9, 2, 1, "Empresa 9 não cadastrada."},                                                           \
        {1, 9, 1, "Período de cálculo inválido: Verifique!"},                                             \
        {2, 0, 1, "Período de cálculo inválido: Verifique!"},                                             \
    };                                                                                                    \
    for (const Caso& c : casos) {                                                                         \
      const teste_demo::TSaida s = Calcular(c.empresa, c.periodo);                                        \
      EXPECT_EQ(s.Codigo, c.codigo) << c.empresa << "/" << c.periodo << "\n" << s.Err;                    \
      EXPECT_NE(s.Err.find(c.mensagem), std::string::npos) << s.Err;                                     \
    }                                                                                                     \
    EXPECT_EQ(Gravado(), antes);                                                                          \
  }                                                                                                       \
                                                                                                          \
  /* The competence's assessment period was closed (S-1299 processed, not   */                          \
  /* reopened): the run names the competence and writes nothing.             */                          \
  TEST_F(Fixture, AClosedCompetenceEndsWithTheEngineMessageAndWritesNothing) {                            \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "         \
          "VALUES (1, 1, 'S-1299', 8)");                                                                  \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "   \
          "VALUES (1, 1, DATE '2025-06-01', 1)");                                                         \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const std::string antes = Gravado();                                                                  \
    const teste_demo::TSaida s = Calcular(1);                                                             \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                             \
    EXPECT_NE(s.Err.find("Período de apuração fechado.\r\nCompetência: 06/2025.\r\n"                     \
                         "Para realizar o calculo, o período deve ser reaberto"),                         \
              std::string::npos)                                                                          \
        << s.Err;                                                                                         \
    EXPECT_EQ(Gravado(), antes);                                                                          \
    /* The other company's competence stays open. */                                                     \
    const teste_demo::TSaida outra = Calcular(2);                                                         \
    if (NaoDisponivel(outra)) GTEST_SKIP() << outra.Err;                                                  \
    EXPECT_EQ(outra.Codigo, 0) << outra.Err;                                                              \
  }

}  // namespace teste_demo
