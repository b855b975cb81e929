// The GPS guide in the bar-code model without a database: the collection
// code of the guide (free field, check digits, line) against figures worked
// by hand and an official guide's, and the printed page read back by poppler
// (its text) and from its image (the bars).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/screens/tests/LerCodigoBarras.h"
#include "platform/screens/tests/LerPdf.h"
#include "staffdesk/automated-calculation/nVekDPEmitirGPS.h"

namespace {

namespace fs = std::filesystem;
using staffdesk::TnGuiaGPS;

TnGuiaGPS GuiaEmpresa() {
  TnGuiaGPS g;
  g.Contribuinte = {"Comércio Exemplo Ltda", "Rua das Flores, 100", "Centro - SP - CEP 01001-000"};
  g.Vencimento = pl::EncodeDate(2022, 7, 20);
  g.CodigoPagamento = 2100;
  g.Competencia = pl::EncodeDate(2022, 6, 1);
  g.Identificador = "12345678000190";
  g.ValorINSS = 1234.56;
  g.ValorOutrasEntidades = 345.67;
  return g;
}

struct CasoCodigo {
  const char* Nome;
  int Codigo;
  const char* Identificador;
  int Ano, Mes;
  double INSS, Outras, Acrescimos;
  const char* CampoLivre;
  const char* Barras;
  const char* Linha;
};

TEST(GuiaGPS, CodigoDeArrecadacaoDaGuia) {
  const CasoCodigo casos[] = {
      // CNPJ, code 2100, 06/2022, 1.234,56 + 345,67 = 1.580,23. Free field:
      // 2100 | 12345678000190 | 202206 | 1 (CNPJ). Module 11 over the 43
      // digits 858 00000158023 0270 2100123456780001902022061: weighted sum
      // 481, rest 8, digit 11 - 8 = 3. Blocks: 85830000015 sum 103 rest 4 ->
      // 7; 80230270210 sum 130 rest 9 -> 2; 01234567800 sum 204 rest 6 -> 5;
      // 01902022061 sum 79 rest 2 -> 9.
      {"empresa", 2100, "12345678000190", 2022, 6, 1234.56, 345.67, 0, "2100123456780001902022061",
       "85830000015802302702100123456780001902022061", "858300000157802302702102012345678005019020220619"},
      // An official guide of an individual (NIT 128.00186.72-2, code 1163,
      // 11/2025, 166,98): its printed line 85820000001-5 66980270116-2
      // 30001280018-9 67222025113-0.
      {"contribuinte individual", 1163, "12800186722", 2025, 11, 166.98, 0, 0, "1163000128001867222025113",
       "85820000001669802701163000128001867222025113", "858200000015669802701162300012800189672220251130"},
      // The fine and interest count in the total: 100,00 + 10,00 + 2,35 =
      // 112,35; CEI 123456789012 (kind 2). Module 11 over
      // 858 00000011235 0270 2208001234567890122021122: sum 580, rest 8 -> 3.
      // Blocks: 85830000001 sum 92 rest 4 -> 7; 12350270220 sum 131 rest 10
      // -> 1; 80012345678 sum 188 rest 1 -> 0; 90122021122 sum 103 rest 4 -> 7.
      {"CEI com acréscimos", 2208, "123456789012", 2021, 12, 100, 10, 2.35, "2208001234567890122021122",
       "85830000001123502702208001234567890122021122", "858300000017123502702201800123456780901220211227"},
  };
  for (const CasoCodigo& c : casos) {
    SCOPED_TRACE(c.Nome);
    TnGuiaGPS g;
    g.CodigoPagamento = c.Codigo;
    g.Identificador = c.Identificador;
    g.Competencia = pl::EncodeDate(c.Ano, c.Mes, 1);
    g.ValorINSS = c.INSS;
    g.ValorOutrasEntidades = c.Outras;
    g.ValorAtmMultaJuros = c.Acrescimos;
    EXPECT_EQ(staffdesk::CampoLivreGPS(c.Codigo, c.Identificador, g.Competencia), c.CampoLivre);
    const pl::TnCodigoArrecadacao r = staffdesk::CodigoBarrasGPS(g);
    EXPECT_EQ(r.Barras, c.Barras);
    EXPECT_EQ(r.Linha, c.Linha);
  }
}

TEST(GuiaGPS, IdentificadorCodigoEValorInvalidosSaoRecusados) {
  EXPECT_EQ(staffdesk::FormatarIdentificadorGPS("12345678000190"), "12.345.678/0001-90");
  EXPECT_EQ(staffdesk::FormatarIdentificadorGPS("123456789012"), "12.345.67890/12");
  EXPECT_EQ(staffdesk::FormatarIdentificadorGPS("12800186722"), "128.00186.72-2");
  const pl::TDateTime junho = pl::EncodeDate(2022, 6, 1);
  EXPECT_THROW(staffdesk::CampoLivreGPS(2100, "1234567800019", junho), pl::Exception);  // 13 digits
  EXPECT_THROW(staffdesk::CampoLivreGPS(2100, "12.345.678/0001-90", junho), pl::Exception);
  EXPECT_THROW(staffdesk::CampoLivreGPS(2100, "", junho), pl::Exception);
  EXPECT_THROW(staffdesk::CampoLivreGPS(0, "12345678000190", junho), pl::Exception);
  EXPECT_THROW(staffdesk::CampoLivreGPS(12345, "12345678000190", junho), pl::Exception);
  EXPECT_THROW(staffdesk::CampoLivreGPS(2100, "12345678000190", 0), pl::Exception);
  TnGuiaGPS g = GuiaEmpresa();
  g.ValorINSS = g.ValorOutrasEntidades = 0;
  EXPECT_THROW(staffdesk::CodigoBarrasGPS(g), pl::Exception);
}

class GuiaGPSPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "guiagps-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  fs::path pasta_;
};

TEST_F(GuiaGPSPdf, OsCamposDaGuiaELidosDeVoltaDoPdfEDaImagem) {
  if (!teste_pdf::LeitorPdfDisponivel()) GTEST_SKIP() << "pdftotext (poppler-utils) não instalado";
  const fs::path pdf = pasta_ / "GPS.pdf";
  staffdesk::GravarGuiaGPSPdf(pdf.string(), GuiaEmpresa());
  EXPECT_EQ(teste_pdf::InfoPdf(pdf.string(), "Pages"), "1");
  const std::string t = teste_pdf::TextoPdf(pdf.string());
  for (const char* esperado :
       {"GUIA DA PREVIDÊNCIA SOCIAL – GPS", "1 - NOME OU RAZÃO SOCIAL/FONE/ENDEREÇO:", "Comércio Exemplo Ltda",
        "Rua das Flores, 100", "2 - VENCIMENTO (Uso do INSS)", "20/07/2022", "3 - CÓDIGO DE PAGAMENTO", "2100",
        "4 - COMPETÊNCIA", "06/2022", "5 - IDENTIFICADOR", "12.345.678/0001-90", "6 - VALOR DO INSS", "1.234,56",
        "9 - VALOR DE OUTRAS ENTIDADES", "345,67", "10 - ATM, MULTA E JUROS", "11 - TOTAL", "1.580,23",
        "12 - AUTENTICAÇÃO BANCÁRIA", "85830000015-7", "80230270210-2", "01234567800-5", "01902022061-9"})
    EXPECT_NE(t.find(esperado), std::string::npos) << esperado << "\n" << t;

  const teste_barras::TImagem img = teste_barras::RenderizarPagina(pdf, pasta_);
  ASSERT_GT(img.largura, 0) << "pdftoppm não converteu a página";
  // The bars stand from 330 to 366.85 points from the top: a row in their
  // middle, at 600 dpi; a row above them (the line's text) holds no code.
  EXPECT_EQ(teste_barras::DecodificarLinha(img, static_cast<int>(348 * 600 / 72.0)),
            "85830000015802302702100123456780001902022061");
  EXPECT_EQ(teste_barras::DecodificarLinha(img, static_cast<int>(300 * 600 / 72.0)), "");
  if (teste_barras::ZbarDisponivel()) {
    EXPECT_NE(teste_barras::LerComZbar(pasta_ / "pagina-1.pgm").find("I2/5:85830000015802302702100123456780001902022061"),
              std::string::npos);
  }
}

}  // namespace

namespace {

// The late-payment charges of a guide of 1.000,00 due on 20/03/2025, worked
// by hand: 0,33% a day of fine up to 20%, the Selic of the months between the
// due month and the payment month plus 1% in the payment month.
TEST(GuiaGPSAcrescimos, MultaEJurosSelicPorDataDePagamento) {
  const auto selic = [](pl::TDateTime m) -> std::optional<double> {
    if (m == pl::EncodeDate(2025, 4, 1)) return 1.06;
    if (m == pl::EncodeDate(2025, 5, 1)) return 1.14;
    return std::nullopt;
  };
  const struct {
    int Ano, Mes, Dia;
    double Multa, Juros;
  } casos[] = {
      {2025, 3, 20, 0, 0},        // on the due date
      {2025, 3, 31, 36.30, 0},    // 11 days in the due month: 3,63%, no interest
      {2025, 4, 10, 69.30, 10},   // 21 days: 6,93%; 1% in April
      {2025, 5, 8, 161.70, 20.60},  // 49 days: 16,17%; April 1,06% + 1% in May
      {2025, 5, 30, 200, 20.60},  // 71 days: the fine stops at 20%
      {2025, 6, 15, 200, 32},     // 1,06 + 1,14 + 1 = 3,20%
  };
  const pl::TDateTime vencimento = pl::EncodeDate(2025, 3, 20);
  for (const auto& c : casos) {
    const auto a = staffdesk::AcrescimosMoraGPS(1000, vencimento, pl::EncodeDate(c.Ano, c.Mes, c.Dia), selic);
    EXPECT_DOUBLE_EQ(a.Multa, c.Multa) << c.Dia << "/" << c.Mes;
    EXPECT_DOUBLE_EQ(a.Juros, c.Juros) << c.Dia << "/" << c.Mes;
  }
  // a month without its rate is refused, named
  try {
    staffdesk::AcrescimosMoraGPS(1000, vencimento, pl::EncodeDate(2025, 7, 1), selic);
    ADD_FAILURE() << "sem a taxa de junho";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "a taxa Selic de 06/2025 não está cadastrada");
  }
}

}  // namespace
