#pragma once
// The June payslips of the demo printed by the host as PDF (run … --pdf),
// read back with pdftotext: the employer, every contract of the company
// once, and the earnings, INSS, IRRF and net pay of the recorded payroll of
// two contracts, with accents and the Brazilian number form; a period
// without payslips fails and writes no PDF.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screens/tests/LerPdf.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"

#define CASOS_HOLERITES_PDF_DEMO(Fixture) \
TEST_F(Fixture, HoleritesPdfDemoThePayslipsOfJuneCarryTheRecordedPay) {                                                \
  if (!teste_pdf::LeitorPdfDisponivel())                                                                               \
    GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) não instalados: o texto do PDF não é conferido";                \
  ASSERT_EQ(Calcular(1).Codigo, 0);                                                                                    \
  const std::string pdf = (pasta_ / "Holerites 06-2025.pdf").string();                                                 \
  const teste_demo::TSaida s = Rodar("run TnMoxDPHoleriteRelGrafico --db " + Especificacao() +                         \
                                     " pEmpresaAtiva=1 pCodigoEmpresa=1 pCodigoPerCalculo=2 pModeloLayout=0 --pdf " +  \
                                     teste_pdf::Aspas(pdf));                                                           \
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                            \
  EXPECT_NE(s.Out.find("Arquivo gravado: " + pdf), std::string::npos) << s.Out;                                        \
  const std::string t = teste_pdf::TextoPdf(pdf);                                                                      \
  /* The seven contracts of company 1, one sheet each. */                                                              \
  EXPECT_EQ(teste_pdf::InfoPdf(pdf, "Pages"), "7");                                                                    \
  EXPECT_EQ(teste_pdf::Ocorrencias(t, "Comércio Demonstração Ltda - Matriz"), 7);                                      \
  EXPECT_EQ(teste_pdf::Ocorrencias(t, "Ana Beatriz Souza"), 1);                                                        \
  EXPECT_EQ(teste_pdf::Ocorrencias(t, "João Carlos Pereira"), 1);                                                      \
  EXPECT_NE(t.find("12.345.678/0001-95"), std::string::npos);                                                          \
  EXPECT_NE(t.find("Competência: 06/2025"), std::string::npos);                                                        \
  /* Contract 1/1: 4,850.00, INSS 488.60, IRRF 279.14, net 4,082.26; */                                                \
  /* contract 1/2: 3,900.00, INSS 361.41, IRRF 79.75, net 3,458.84. */                                                 \
  const auto paginas = teste_pdf::PaginasPdf(pdf);                                                                     \
  ASSERT_EQ(paginas.size(), 7u);                                                                                       \
  const struct {                                                                                                       \
    const char* Nome;                                                                                                  \
    std::vector<const char*> Valores;                                                                                  \
  } casos[] = {                                                                                                        \
      {"Ana Beatriz Souza", {"4.850,00", "488,60", "279,14", "4.082,26"}},                                             \
      {"João Carlos Pereira", {"3.900,00", "361,41", "79,75", "3.458,84"}},                                            \
  };                                                                                                                   \
  for (const auto& c : casos) {                                                                                        \
    const std::string* pagina = nullptr;                                                                               \
    for (const std::string& p : paginas)                                                                               \
      if (p.find(c.Nome) != std::string::npos) pagina = &p;                                                            \
    ASSERT_NE(pagina, nullptr) << c.Nome;                                                                              \
    for (const char* v : c.Valores) EXPECT_NE(pagina->find(v), std::string::npos) << c.Nome << " " << v;               \
    EXPECT_NE(pagina->find("INSS"), std::string::npos) << c.Nome;                                                      \
    EXPECT_NE(pagina->find("Valor Líquido"), std::string::npos) << c.Nome;                                             \
  }                                                                                                                    \
  /* A period not calculated: no payslip, the run fails saying so, and no PDF. */                                      \
  const std::string nada = (pasta_ / "nada.pdf").string();                                                             \
  const teste_demo::TSaida n = Rodar("run TnMoxDPHoleriteRelGrafico --db " + Especificacao() +                         \
                                     " pEmpresaAtiva=1 pCodigoEmpresa=1 pCodigoPerCalculo=3 pModeloLayout=0 --pdf " +  \
                                     teste_pdf::Aspas(nada));                                                          \
  EXPECT_NE(n.Codigo, 0);                                                                                              \
  EXPECT_NE((n.Out + n.Err).find("nmoxRRHolerite: nenhum holerite a imprimir"), std::string::npos) << n.Out << n.Err;  \
  EXPECT_FALSE(std::filesystem::exists(nada));                                                                         \
}
