// The GPS debit report printed as the document, read back with pdftotext:
// the company, the competence, each establishment with its CNPJ, every
// debit's values, the establishment's and the company's totals worked out
// by hand, in the Brazilian form; run by name it reads the company's debits
// of the period's month from the database; a missing field or no debit
// names the report and leaves no file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/tests/LerPdf.h"
#include "staffdesk/automated-calculation/nVekRRDebitoGPS.h"

namespace {

namespace fs = std::filesystem;
using pl::Variant;

#define EXIGIR_LEITOR_PDF() \
  if (!teste_pdf::LeitorPdfDisponivel()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) não instalados: o texto do PDF não é conferido"

class RelatorioDebitoGPS : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-debgps-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    if (banco_) pl::FecharConexao();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  std::string Arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
  bool PastaVazia() const { return fs::is_empty(pasta_); }
  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
};

// The text with every run of blanks made one blank.
std::string Compacto(const std::string& t) {
  std::string r;
  for (char c : t) {
    const bool branco = c == ' ' || c == '\t';
    if (branco && (r.empty() || r.back() == ' ' || r.back() == '\n')) continue;
    r += branco ? ' ' : c;
  }
  return r;
}

// Company 7, June 2025: establishment 1 with two debits, 2 with one; empty
// values are printed empty and count as 0.
void Debitos(pl::TnClientDataSet& ds, bool semTerceiros = false, bool linhas = true) {
  ds.AddField("CODIGOEMPRESA", pl::ftInteger);
  ds.AddField("NOMEEMPRESA", pl::ftString, 100);
  ds.AddField("CODIGOESTAB", pl::ftInteger);
  ds.AddField("NOMEESTAB", pl::ftString, 100);
  ds.AddField("INSCRFEDERAL", pl::ftString, 14);
  ds.AddField("DATALCTOCTR", pl::ftDate);
  ds.AddField("TIPOGPS", pl::ftSmallint);
  ds.AddField("CODIGOIMPOSTO", pl::ftInteger);
  ds.AddField("DATAVENCIMENTO", pl::ftDate);
  for (const char* c : {"VALORSEGURADO", "VALOREMPRESA", "VALORTERCEIRO", "VALORDEDUCAO", "VALORCOMPENSACAOMOBRA",
                        "VALORCOMPENSACAO"})
    if (!semTerceiros || std::string(c) != "VALORTERCEIRO") ds.AddField(c, pl::ftFMTBcd, 2);
  ds.CreateDataSet();
  if (semTerceiros || !linhas) return;
  const Variant lcto = Variant::FromDate(pl::EncodeDate(2025, 6, 1));
  const Variant venc = Variant::FromDate(pl::EncodeDate(2025, 7, 20));
  const Variant nulo = Variant::Null();
  ds.AppendRecord({7, "Comércio Ávila Ltda", 1, "Matriz São Paulo", "12345678000195", lcto, 1, 2100, venc, 1234.56,
                   4321.10, 555.55, 100.00, nulo, 10.00});
  ds.AppendRecord({7, "Comércio Ávila Ltda", 1, "Matriz São Paulo", "12345678000195", lcto, 9, 2631, venc, 200.00,
                   300.00, nulo, 0.00, 50.25, nulo});
  ds.AppendRecord({7, "Comércio Ávila Ltda", 2, "Filial Niterói", "98765432000110", lcto, 1, 2100, venc, 10000.00,
                   20000.00, 5800.00, 1500.00, 0.00, 0.00});
}

TEST_F(RelatorioDebitoGPS, ReadsAsTheDocumentWithEveryValueAndTheTotals) {
  // A debit's total: the contributions less the deduction and both compensations.
  EXPECT_DOUBLE_EQ(staffdesk::TotalDebitoGPS(100, 200, 30, 5, 7, 11), 307);
  EXIGIR_LEITOR_PDF();
  pl::TnClientDataSet ds;
  Debitos(ds);
  const std::string a = Arquivo("debitos.pdf");
  pl::ImprimirRelatorioPdf({staffdesk::kRelatorioDebitoGPS, "", {{"pCompet", "01/06/2025"}}, {{"cdsDebitoGPS", &ds}}},
                           a);
  const std::string t = Compacto(teste_pdf::TextoPdf(a));
  for (const char* s : {
           "Empresa: 7 - Comércio Ávila Ltda", "Página 1 de 1", "Débitos de GPS", "Competência: 06/2025",
           "Estabelecimento 1 - Matriz São Paulo", "CNPJ: 12.345.678/0001-95",
           "Estabelecimento 2 - Filial Niterói", "CNPJ: 98.765.432/0001-10",
           "Tipo GPS Cód. Pgto Vencimento Segurados Empresa Terceiros Dedução Comp. M. Obra Compensação Total",
           // Each debit: its values and its total (contributions less deduction and compensations).
           "1 2100 20/07/2025 1.234,56 4.321,10 555,55 100,00 10,00 6.001,21",
           "9 2631 20/07/2025 200,00 300,00 0,00 50,25 449,75",
           "1 2100 20/07/2025 10.000,00 20.000,00 5.800,00 1.500,00 0,00 0,00 34.300,00",
           // The sums of each establishment and of the company.
           "Total do estabelecimento 1.434,56 4.621,10 555,55 100,00 50,25 10,00 6.450,96",
           "Total do estabelecimento 10.000,00 20.000,00 5.800,00 1.500,00 0,00 0,00 34.300,00",
           "Total da empresa 11.434,56 24.621,10 6.355,55 1.600,00 50,25 10,00 40.750,96", "Débitos: 3"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // The establishments in order, each debit under its own.
  EXPECT_LT(t.find("Matriz São Paulo"), t.find("6.001,21"));
  EXPECT_LT(t.find("449,75"), t.find("Filial Niterói"));
  EXPECT_LT(t.find("Filial Niterói"), t.find("34.300,00"));
}

TEST_F(RelatorioDebitoGPS, ALongListGoesOnOverPagesUnderItsEstablishment) {
  EXIGIR_LEITOR_PDF();
  pl::TnClientDataSet ds;
  Debitos(ds, false, false);
  // 150 debits of 10,00 from the insured, due on 20/07/2025.
  const Variant lcto = Variant::FromDate(pl::EncodeDate(2025, 6, 1));
  const Variant venc = Variant::FromDate(pl::EncodeDate(2025, 7, 20));
  for (int i = 0; i < 150; ++i)
    ds.AppendRecord({7, "Comércio Ávila Ltda", 1, "Matriz São Paulo", "12345678000195", lcto, 1, 2100, venc, 10.00,
                     0.00, 0.00, 0.00, 0.00, 0.00});
  const std::string a = Arquivo("longo.pdf");
  pl::ImprimirRelatorioPdf({staffdesk::kRelatorioDebitoGPS, "", {}, {{"cdsDebitoGPS", &ds}}}, a);
  const std::vector<std::string> paginas = teste_pdf::PaginasPdf(a);
  ASSERT_GE(paginas.size(), 2u);
  int linhas = 0;
  for (std::size_t p = 0; p < paginas.size(); ++p) {
    const std::string t = Compacto(paginas[p]);
    // Every page has the head; the competence comes from the debits here.
    EXPECT_NE(t.find("Empresa: 7 - Comércio Ávila Ltda"), std::string::npos) << p;
    EXPECT_NE(t.find("Competência: 06/2025"), std::string::npos) << p;
    EXPECT_NE(t.find("Página " + std::to_string(p + 1) + " de " + std::to_string(paginas.size())), std::string::npos);
    if (p > 0) {
      EXPECT_NE(t.find("Estabelecimento 1 - Matriz São Paulo (continuação)"), std::string::npos) << t;
    }
    for (std::size_t i = 0; (i = t.find("1 2100 20/07/2025 10,00 0,00", i)) != std::string::npos; ++i) ++linhas;
  }
  EXPECT_EQ(linhas, 150);
  const std::string fim = Compacto(paginas.back());
  EXPECT_NE(fim.find("Total do estabelecimento 1.500,00 0,00 0,00 0,00 0,00 0,00 1.500,00"), std::string::npos) << fim;
  EXPECT_NE(fim.find("Débitos: 150"), std::string::npos) << fim;
}

TEST_F(RelatorioDebitoGPS, AMissingFieldOrNoDebitNamesTheReportAndLeavesNoFile) {
  pl::TnClientDataSet semCampo, vazio;
  Debitos(semCampo, true);
  Debitos(vazio, false, false);
  try {
    pl::ImprimirRelatorioPdf({staffdesk::kRelatorioDebitoGPS, "", {}, {{"cdsDebitoGPS", &semCampo}}},
                             Arquivo("x.pdf"));
    ADD_FAILURE() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Relatório nVekRRDebitoGPS: o conjunto de dados cdsDebitoGPS não tem o campo VALORTERCEIRO.");
  }
  EXPECT_THROW(pl::ImprimirRelatorioPdf({staffdesk::kRelatorioDebitoGPS, "", {}, {{"cdsDebitoGPS", &vazio}}},
                                        Arquivo("x.pdf")),
               pl::EnRelatorioVazio);
  EXPECT_TRUE(PastaVazia());
}

TEST_F(RelatorioDebitoGPS, RunByNameReadsTheCompanysDebitsOfThePeriodsMonth) {
  EXIGIR_LEITOR_PDF();
  banco_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco_->Abrir();
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (7, 'Comércio Ávila Ltda')",
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (8, 'Outra')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (7, 1, 'Matriz São Paulo', "
           "'12345678000195')",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (7, 3, 1, "
           "DATE '2025-06-01')",
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, "
           "DATAVENCIMENTO, VALORSEGURADO, VALOREMPRESA, VALORTERCEIRO, VALORDEDUCAO) VALUES (1, 7, 1, DATE "
           "'2025-06-01', 1, 2100, DATE '2025-07-20', 812.34, 2000, 116.6, 0)",
           // Another month and another company stay out.
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, "
           "VALORSEGURADO) VALUES (2, 7, 1, DATE '2025-07-01', 1, 2100, 777.77)",
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, "
           "VALORSEGURADO) VALUES (3, 8, 1, DATE '2025-06-01', 1, 2100, 666.66)",
       })
    pl::ExecutarSQLDireto(sql);
  const std::string a = Arquivo("pelo-nome.pdf");
  pl::ShowReport(staffdesk::kRelatorioDebitoGPS, {"pCodigoEmpresa", "7", "pCodigoPerCalculo", "3"}, 3)
      ->PrintReportTo(a);
  const std::string t = Compacto(teste_pdf::TextoPdf(a));
  for (const char* s : {"Empresa: 7 - Comércio Ávila Ltda", "Competência: 06/2025",
                        "Estabelecimento 1 - Matriz São Paulo", "1 2100 20/07/2025 812,34 2.000,00 116,60 0,00 2.928,94",
                        "Total da empresa 812,34 2.000,00 116,60 0,00 0,00 0,00 2.928,94", "Débitos: 1"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  EXPECT_EQ(t.find("777,77"), std::string::npos) << t;
  EXPECT_EQ(t.find("666,66"), std::string::npos) << t;
  // A period the company does not have, or a company without a code: the
  // report names the cause and writes nothing.
  fs::remove(a);
  const struct {
    std::vector<std::string> Parametros;
    std::string Erro;
  } casos[] = {
      {{"pCodigoEmpresa", "7", "pCodigoPerCalculo", "9"},
       "Relatório nVekRRDebitoGPS: o período de cálculo 9 da empresa 7 não existe."},
      {{"pCodigoEmpresa", "7a", "pCodigoPerCalculo", "3"}, "Relatório nVekRRDebitoGPS: a empresa \"7a\" não é um código."},
      {{"pCodigoEmpresa", "7"},
       "Relatório nVekRRDebitoGPS: falta a competência (pCompet) ou o período de cálculo (pCodigoPerCalculo)."},
  };
  for (const auto& c : casos) {
    try {
      pl::ShowReport(staffdesk::kRelatorioDebitoGPS, c.Parametros, static_cast<int>(c.Parametros.size()) - 1)
          ->PrintReportTo(a);
      ADD_FAILURE() << "sem erro: " << c.Erro;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.Erro);
    }
  }
  EXPECT_THROW(pl::ShowReport(staffdesk::kRelatorioDebitoGPS, {"pCodigoEmpresa", "8", "pCompet", "01/07/2025"}, 3)
                   ->PrintReportTo(a),
               pl::EnRelatorioVazio);
  EXPECT_TRUE(PastaVazia());
}

}  // namespace
