// The termination form drawn from the datasets it is given, read back with
// pdftotext: a long list of events goes on over pages under the same
// termination, kinds other than earnings and deductions and zero values stay
// out, a complementary termination has a page of its own, numbered by
// itself; the receipt goes
// on over pages the same way; a missing field or no termination names the
// report and leaves no file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/tests/LerPdf.h"
#include "staffdesk/termination-filings/nmoxRRTermoRescisaoCtroTrab.h"
#include "staffdesk/tests/support/CasosTRCTDemo.h"

namespace {

namespace fs = std::filesystem;
using pl::Variant;

class TRCTFormulario : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-trct-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  std::string Arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
  fs::path pasta_;
};

bool Data(const std::string& c) { return c.rfind("DATA", 0) == 0; }

// Contract 7 of company 5: its termination and a complementary one; every
// field a text but the dates and the remuneration. `sem` leaves a field out.
void Rescisoes(pl::TnClientDataSet& ds, const std::string& sem = {}, bool linhas = true) {
  // The form's fields and the payment date the receipts print.
  std::vector<std::string> campos(std::begin(staffdesk::kCamposRescisaoTRCT), std::end(staffdesk::kCamposRescisaoTRCT));
  campos.push_back("DATAPGTORESC");
  for (const std::string& n : campos) {
    if (n == sem) continue;
    if (Data(n))
      ds.AddField(n, pl::ftDate);
    else if (n == "REMUNULT")
      ds.AddField(n, pl::ftFMTBcd, 2);
    else
      ds.AddField(n, pl::ftString, 100);
  }
  ds.CreateDataSet();
  if (!linhas) return;
  for (int complementar : {0, 1}) {
    ds.Append();
    for (const std::string& n : campos) {
      if (n == sem) continue;
      pl::TField& f = *ds.FieldByName(n);
      if (Data(n))
        f.SetValue(Variant::FromDate(pl::EncodeDate(2025, 3, 10)));
      else if (n == "REMUNULT")
        f.SetValue(Variant(1500.0));
      else if (n == "CODIGOEMPRESA")
        f.SetValue(Variant("5"));
      else if (n == "CODIGOFUNCCONTR")
        f.SetValue(Variant("7"));
      else if (n == "COMPLEMENTAR")
        f.SetValue(Variant(std::to_string(complementar)));
      else if (n == "NOMEFUNC")
        f.SetValue(Variant("Márcia Teles"));
      else if (n == "CATEGORIA")
        f.SetValue(Variant("1"));
      else
        f.SetValue(Variant(""));
    }
    ds.Post();
  }
}

void Eventos(pl::TnClientDataSet& ds) {
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPLEMENTAR", "CODIGOEVENTO", "TIPOEVENTO",
                        "TIPOREFERENCIA", "CAMPORESCISAO"})
    ds.AddField(c, pl::ftInteger);
  ds.AddField("DESCREVENTO", pl::ftString, 100);
  ds.AddField("REFEREVENTO", pl::ftFMTBcd, 2);
  ds.AddField("VALOREVENTO", pl::ftFMTBcd, 2);
  ds.CreateDataSet();
  auto evento = [&](int complementar, int codigo, int tipo, int tipoRef, int campo, const char* descr, double ref,
                    double valor) {
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA")->SetValue(Variant(5));
    ds.FieldByName("CODIGOFUNCCONTR")->SetValue(Variant(7));
    ds.FieldByName("COMPLEMENTAR")->SetValue(Variant(complementar));
    ds.FieldByName("CODIGOEVENTO")->SetValue(Variant(codigo));
    ds.FieldByName("TIPOEVENTO")->SetValue(Variant(tipo));
    ds.FieldByName("TIPOREFERENCIA")->SetValue(Variant(tipoRef));
    ds.FieldByName("CAMPORESCISAO")->SetValue(Variant(campo));
    ds.FieldByName("DESCREVENTO")->SetValue(Variant(descr));
    ds.FieldByName("REFEREVENTO")->SetValue(Variant(ref));
    ds.FieldByName("VALOREVENTO")->SetValue(Variant(valor));
    ds.Post();
  };
  // 70 earnings of one hour, 10,00 each: 700,00.
  for (int i = 0; i < 70; ++i) evento(0, 100 + i, 1, 1, 0, "Hora trabalhada", 60, 10.00);
  evento(0, 800, 3, 3, 112, "INSS", 7.5, 5.00);
  evento(0, 801, 3, 0, 0, "Desconto diverso", 0, 2.50);
  evento(0, 900, 4, 0, 0, "FGTS informativo", 0, 99.99);  // kind 4: not a line
  evento(0, 901, 1, 0, 0, "Evento zerado", 0, 0.00);      // no value: not a line
  evento(1, 400, 2, 0, 50, "Diferença de saldo", 0, 123.45);
}

TEST_F(TRCTFormulario, ALongListGoesOnOverPagesAndAComplementHasItsOwnPage) {
  if (!teste_pdf::LeitorPdfDisponivel()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) não instalados";
  pl::TnClientDataSet r, e;
  Rescisoes(r);
  Eventos(e);
  const std::string a = Arquivo("trct.pdf");
  pl::ImprimirRelatorioPdf({staffdesk::kRelatorioTRCT, "", {}, {{"cdsRescisao", &r}, {"cdsRescisaoEvento", &e}}}, a);
  const auto paginas = teste_pdf::PaginasPdf(a);
  ASSERT_GE(paginas.size(), 3u);
  int horas = 0;
  for (std::size_t p = 0; p < paginas.size(); ++p) {
    const std::string t = teste_trct::Compacto(paginas[p]);
    EXPECT_NE(t.find("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"), std::string::npos) << p;
    // Each term numbered by itself: the termination's pages 1 to n - 1 of
    // n - 1, the complement's own page 1 of 1.
    const bool complemento = p + 1 == paginas.size();
    const std::string pagina = complemento ? "Página 1 de 1"
                                           : "Página " + std::to_string(p + 1) + " de " +
                                                 std::to_string(paginas.size() - 1);
    EXPECT_NE(t.find(pagina), std::string::npos) << p << "\n" << t;
    for (std::size_t i = 0; (i = t.find("Hora trabalhada 1:00 10,00", i)) != std::string::npos; ++i) ++horas;
    EXPECT_EQ(t.find("99,99"), std::string::npos) << t;
    EXPECT_EQ(t.find("Evento zerado"), std::string::npos) << t;
  }
  EXPECT_EQ(horas, 70);
  // Every font embedded, as every viewer then draws it.
  const auto fontes = teste_pdf::FontesPdf(a);
  ASSERT_FALSE(fontes.empty());
  for (const auto& [nome, embutida] : fontes) EXPECT_EQ(embutida, "yes") << nome;
  // The first termination goes on over its second page under its name.
  const std::string p2 = teste_trct::Compacto(paginas[1]);
  EXPECT_NE(p2.find("Márcia Teles (continuação)"), std::string::npos) << p2;
  EXPECT_NE(p2.find("VERBAS RESCISÓRIAS (continuação)"), std::string::npos) << p2;
  // 70 x 10,00 = 700,00; deductions 5,00 + 2,50 = 7,50; net 692,50.
  const std::string fim1 = teste_trct::Compacto(paginas[paginas.size() - 2]);
  for (const char* s : {"TOTAL RESCISÓRIO BRUTO 700,00", "112 800 INSS 7,50% 5,00", "801 Desconto diverso 2,50",
                        "TOTAL DAS DEDUÇÕES 7,50", "VALOR LÍQUIDO 692,50"})
    EXPECT_NE(fim1.find(s), std::string::npos) << s << "\n" << fim1;
  // The complement: its own page, its single earning in field 50.
  const std::string c = teste_trct::Compacto(paginas.back());
  for (const char* s : {"DADOS DO CONTRATO (rescisão complementar 1)", "50 400 Diferença de saldo 123,45",
                        "TOTAL RESCISÓRIO BRUTO 123,45", "Nenhum evento", "TOTAL DAS DEDUÇÕES 0,00",
                        "VALOR LÍQUIDO 123,45", "1.500,00", "10/03/2025", "Márcia Teles"})
    EXPECT_NE(c.find(s), std::string::npos) << s << "\n" << c;
  EXPECT_EQ(c.find("Hora trabalhada"), std::string::npos);
}

TEST_F(TRCTFormulario, TheReceiptGoesOnOverPagesUnderItsHeadAndSignsEachTermination) {
  if (!teste_pdf::LeitorPdfDisponivel()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) não instalados";
  pl::TnClientDataSet r, e;
  Rescisoes(r);
  r.First();
  r.Edit();
  r.FieldByName("NOMEEMPRESA")->SetValue(Variant("Serviços Ômega Ltda"));
  r.FieldByName("INSCRFEDERAL")->SetValue(Variant("11222333000181"));
  r.Post();
  Eventos(e);
  const std::string a = Arquivo("recibo.pdf");
  pl::ImprimirRelatorioPdf(
      {staffdesk::kRelatorioReciboRescisao, "", {}, {{"cdsRescisao", &r}, {"cdsRescisaoEvento", &e}}}, a);
  const auto paginas = teste_pdf::PaginasPdf(a);
  ASSERT_GE(paginas.size(), 2u);
  int horas = 0;
  for (std::size_t p = 0; p < paginas.size(); ++p) {
    const std::string t = teste_trct::Compacto(paginas[p]);
    for (std::size_t i = 0; (i = t.find("Hora trabalhada 1:00 10,00", i)) != std::string::npos; ++i) ++horas;
    EXPECT_EQ(t.find("99,99"), std::string::npos) << t;
  }
  EXPECT_EQ(horas, 70);
  EXPECT_NE(teste_trct::Compacto(paginas[1]).find("Recibo Rescisão (continuação)"), std::string::npos) << paginas[1];
  const std::string t = teste_trct::Compacto(teste_pdf::TextoPdf(a));
  // 700,00 of earnings, 7,50 of deductions, 692,50 net; the complement 123,45.
  for (const char* s : {"Empresa: 5 - Serviços Ômega Ltda CNPJ/CEI: 11.222.333/0001-81", "800 INSS 7,50% 5,00",
                        "Totais 700,00 7,50", "Valor Líquido 692,50", "Rescisão complementar 1",
                        "400 Diferença de saldo 123,45", "Totais 123,45 0,00", "Valor Líquido 123,45"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  EXPECT_LT(t.find("Valor Líquido 692,50"), t.find("Rescisão complementar 1"));
  EXPECT_EQ(teste_pdf::Ocorrencias(t, "Assinatura do trabalhador"), 2);
}

TEST_F(TRCTFormulario, AMissingFieldOrNoTerminationNamesTheReportAndLeavesNoFile) {
  pl::TnClientDataSet semMae, vazio, e;
  Rescisoes(semMae, "NOMEMAE");
  Rescisoes(vazio, {}, false);
  Eventos(e);
  try {
    pl::ImprimirRelatorioPdf(
        {staffdesk::kRelatorioTRCT, "", {}, {{"cdsRescisao", &semMae}, {"cdsRescisaoEvento", &e}}}, Arquivo("x.pdf"));
    ADD_FAILURE() << "sem erro";
  } catch (const pl::Exception& ex) {
    EXPECT_STREQ(ex.what(),
                 "Relatório nmoxRRTermoRescisaoCtroTrab: o conjunto de dados cdsRescisao não tem o campo NOMEMAE.");
  }
  EXPECT_THROW(pl::ImprimirRelatorioPdf(
                   {staffdesk::kRelatorioTRCT, "", {}, {{"cdsRescisao", &vazio}, {"cdsRescisaoEvento", &e}}},
                   Arquivo("x.pdf")),
               pl::EnRelatorioVazio);
  try {
    pl::ImprimirRelatorioPdf({staffdesk::kRelatorioTRCT, "", {}, {{"cdsRescisao", &vazio}}}, Arquivo("x.pdf"));
    ADD_FAILURE() << "sem erro";
  } catch (const pl::Exception& ex) {
    EXPECT_STREQ(ex.what(), "Relatório nmoxRRTermoRescisaoCtroTrab: falta o conjunto de dados cdsRescisaoEvento.");
  }
  EXPECT_TRUE(fs::is_empty(pasta_));
}

}  // namespace
