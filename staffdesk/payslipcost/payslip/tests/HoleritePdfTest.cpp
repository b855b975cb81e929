// The payslips printed as PDF from the payslip screen's datasets, on the
// payroll of the payslip tests of both databases, read back with pdftotext:
// employer, employee, every line, totals and net pay of the recorded
// payroll in the Brazilian form with their accents, in each form; two
// payslips a page in the two-column form; twelve contracts, twelve
// payslips; errors that name the report and leave no file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/tests/LerPdf.h"
#include "staffdesk/payslipcost/payslip/nMoxDPHoleriteRel.h"
#include "staffdesk/payslipcost/payslip/tests/HoleriteFixture.h"

namespace {

namespace fs = std::filesystem;
using pl::Variant;

#define EXIGIR_LEITOR_PDF() \
  if (!teste_pdf::LeitorPdfDisponivel()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) não instalados: o texto do PDF não é conferido"

// The recorded totals of earnings (5021) and deductions (5023) of contract
// 1: 3000 + 50 and 300 + 300. Contracts 3 to 13 of company 1: "Empregado 03" … "Empregado 13" (contract 3
// is "Caio Conceição"), salary and net pay 1000 + the contract.
void MaisContratos() {
  holerite_teste::HoleriteFixture::Evento(5021, "", 5, 2, "Total de proventos");
  holerite_teste::HoleriteFixture::Evento(5023, "", 5, 2, "Total de descontos");
  holerite_teste::HoleriteFixture::Calculo(1, 1, 5021, 3050, 0);
  holerite_teste::HoleriteFixture::Calculo(1, 1, 5023, 600, 0);
  for (int c = 3; c <= 13; ++c) {
    char nome[40];
    std::snprintf(nome, sizeof nome, "Empregado %02d", c);
    const std::string n = c == 3 ? std::string("Caio Conceição") : std::string(nome);
    const Variant vc(c);
    pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:C, :N)",
                          pl::VarArrayOf({vc, Variant(n)}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "MODOPGTO, UTILIZASARVELA, CHAPEIRA) VALUES (1, :C, :C, 1, DATE '2022-03-15', 1, '0', 'X')",
        vc);
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
        "VALUES (1, :C, DATE '2020-01-01', 1, '01')",
        vc);
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES (1, :C, DATE '2020-01-01', 1, 1, :V)",
        pl::VarArrayOf({vc, Variant(1000.0 + c)}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :C, DATE "
        "'2020-01-01', 1)",
        vc);
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATACARGO, "
        "DATASALARIO, SEQFUNCSALARIO, EMITEENVEL) VALUES (1, :C, 1, DATE '2020-01-01', DATE '2020-01-01', DATE "
        "'2020-01-01', 1, '1')",
        vc);
    holerite_teste::HoleriteFixture::Calculo(1, c, 10, 1000.0 + c, 30);
    holerite_teste::HoleriteFixture::Calculo(1, c, 5020, 1000.0 + c, 0);
  }
}

// True when one line of the text holds every part, in that order.
bool Linha(const std::string& texto, const std::vector<std::string>& partes) {
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) {
    std::size_t p = 0;
    bool todas = true;
    for (const std::string& parte : partes) {
      p = l.find(parte, p);
      if (p == std::string::npos) {
        todas = false;
        break;
      }
      p += parte.size();
    }
    if (todas) return true;
  }
  return false;
}

class HoleritePdf : public holerite_teste::HoleriteFixture {
 protected:
  void SetUp() override {
    HoleriteFixture::SetUp();
    if (IsSkipped()) return;
    std::string molde = (fs::temp_directory_path() / "folha-holpdf-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    pl::TTransacao t;
    MaisContratos();
    t.Commit();
  }
  void TearDown() override {
    pl::SimularErroGravacao(0);
    pl::SetReportSink(nullptr);
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
    HoleriteFixture::TearDown();
  }
  // Runs the graphic payslip screen of period 1 with the values, its report
  // printed into `pdf` (and its datasets' files beside it).
  TnMoxDPHoleriteRelBase& Rodar(const std::vector<std::pair<const char*, std::string>>& valores,
                                const std::string& pdf) {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDMNovo("TnMoxDPHoleriteRelGrafico");
    auto* t = dynamic_cast<TnMoxDPHoleriteRelBase*>(dm_);
    t->SetControlValues("pEmpresaAtiva", "1");
    t->SetControlValues("pCodigoPerCalculo", "1");
    t->SetControlValues("pModeloLayout", "0");
    for (const auto& [a, v] : valores) t->SetControlValues(a, v);
    pl::TnConfigSaida& cfg = pl::ConfigSaida();
    const std::string pasta = cfg.Pasta;
    cfg.Pasta = pasta_.string();
    pl::TnReportSinkPdf sink(pdf, &pl::ReportSink());
    pl::SetReportSink(&sink);
    try {
      t->Executar();
    } catch (...) {
      pl::SetReportSink(nullptr);
      cfg.Pasta = pasta;
      throw;
    }
    pl::SetReportSink(nullptr);
    cfg.Pasta = pasta;
    return *t;
  }
  pl::TnDadosRelatorio Dados(const std::string& nome, TnMoxDPHoleriteRelBase& t) {
    return {nome, "", {}, {{"cdsPrincipal", &t.cdsPrincipal}, {"cdsEvento", &t.cdsEvento}, {"cdsTotais", &t.cdsTotais},
                          {"cdsProventos", &t.cdsProventos}, {"cdsDescontos", &t.cdsDescontos}}};
  }
  std::string Arquivo(const std::string& n) const { return (pasta_ / n).string(); }

  fs::path pasta_;
  pl::TnComponent* dm_ = nullptr;
};

// What every form shows of Ana (contract 1) and Caio (contract 3), from the
// recorded payroll: earnings 3000 + 50, deductions 300 + 300, net 2350;
// Caio's salary and net 1003.
void ConferirAnaECaio(const std::string& t, const std::string& forma, bool comTitulos) {
  SCOPED_TRACE(forma);
  for (const char* s : {"Empresa Um", "12.345.678/0001-95", "Matriz", "Ana Social", "Caio Conceição", "411005",
                        "Auxiliar", "01/01/2020", "15/03/2022", "11/2024", "Mensal"})
    EXPECT_NE(t.find(s), std::string::npos) << s;
  EXPECT_TRUE(Linha(t, {"10", "Salário", "00:30 hs", "3.000,00"}));
  EXPECT_TRUE(Linha(t, {"400", "Pensão judicial", "300,00"}));
  EXPECT_TRUE(Linha(t, {"410", "Plano de saúde", "300,00"}));
  EXPECT_TRUE(Linha(t, {"420", "Auxílio doença", "50,00"}));
  EXPECT_TRUE(Linha(t, {"10", "Salário", "1.003,00"}));
  EXPECT_NE(t.find("3.050,00"), std::string::npos);
  EXPECT_NE(t.find("600,00"), std::string::npos);
  EXPECT_NE(t.find("2.350,00"), std::string::npos);
  EXPECT_NE(t.find("Banco: 000"), std::string::npos);
  if (comTitulos) {
    for (const char* s : {"Total de Vencimentos", "Total de Descontos", "Valor Líquido", "Salário Base",
                          "Base Cálc. FGTS", "Base Cálculo IRRF", "Nome do Empregado", "Admissão"})
      EXPECT_NE(t.find(s), std::string::npos) << s;
  }
}

TEST_P(HoleritePdf, EveryFormPrintsThePayslipsOfTheRecordedPayroll) {
  EXIGIR_LEITOR_PDF();
  auto& tela = Rodar({}, Arquivo("holerites.pdf"));
  // The screen's own report: the graphic form, twelve contracts (Bruno's
  // net pay is zero), one sheet a page, in contract order.
  const std::vector<std::string> paginas = teste_pdf::PaginasPdf(Arquivo("holerites.pdf"));
  ASSERT_EQ(paginas.size(), 12u);
  EXPECT_NE(paginas[0].find("Ana Social"), std::string::npos);
  EXPECT_NE(paginas[1].find("Caio Conceição"), std::string::npos);
  for (int c = 4; c <= 13; ++c) {
    char nome[40];
    std::snprintf(nome, sizeof nome, "Empregado %02d", c);
    EXPECT_NE(paginas[c - 2].find(nome), std::string::npos) << nome;
  }
  const std::string tela1 = teste_pdf::TextoPdf(Arquivo("holerites.pdf"));
  EXPECT_EQ(tela1.find("Bruno"), std::string::npos);
  EXPECT_EQ(teste_pdf::Ocorrencias(tela1, "Demonstrativo de Pagamento de Salário"), 12);
  ConferirAnaECaio(tela1, "tela", true);
  // The datasets' files beside it.
  EXPECT_TRUE(fs::exists(pasta_ / "nmoxRRHolerite_cdsPrincipal.csv"));

  const struct {
    const char* Nome;
    int Paginas;
    bool Titulos;
  } formas[] = {
      {"nmoxRREnvelPgtoGrafico", 12, true},       {"nmoxRREnvelPgtoGraficoNegrito", 12, true},
      {"nmoxRREnvelPgtoGraficoNegrito2Col", 6, true}, {"nmoxRREnvelPgtoContinuo", 12, true},
      {"nmoxRREnvelPgtoContinuo001", 12, true},   {"nmoxRREnvelPgtoPreImp", 12, false},
      {"nmoxRRHoleriteGrafico", 12, true},
  };
  for (const auto& f : formas) {
    const std::string a = Arquivo(std::string(f.Nome) + ".pdf");
    pl::ImprimirRelatorioPdf(Dados(f.Nome, tela), a);
    EXPECT_EQ(teste_pdf::InfoPdf(a, "Pages"), std::to_string(f.Paginas)) << f.Nome;
    const std::string t = teste_pdf::TextoPdf(a);
    ConferirAnaECaio(t, f.Nome, f.Titulos);
    // Each employee once.
    EXPECT_EQ(teste_pdf::Ocorrencias(t, "Ana Social"), 1) << f.Nome;
    EXPECT_EQ(teste_pdf::Ocorrencias(t, "Empregado 13"), 1) << f.Nome;
    if (!f.Titulos) {
      EXPECT_EQ(t.find("Valor Líquido"), std::string::npos) << f.Nome;
    }
  }
  // Two payslips on the first page of the two-column form, earnings and
  // deductions apart.
  const auto duas = teste_pdf::PaginasPdf(Arquivo("nmoxRREnvelPgtoGraficoNegrito2Col.pdf"));
  ASSERT_EQ(duas.size(), 6u);
  EXPECT_NE(duas[0].find("Ana Social"), std::string::npos);
  EXPECT_NE(duas[0].find("Caio Conceição"), std::string::npos);
  EXPECT_TRUE(Linha(duas[0], {"Vencimentos", "Descontos"}));
  EXPECT_TRUE(Linha(duas[0], {"Salário", "3.000,00", "Pensão judicial", "300,00"}));
}

// The panel's layout items choose the form of the screen's report.
TEST_P(HoleritePdf, LayoutItemsOfThePanelChooseTheForm) {
  EXIGIR_LEITOR_PDF();
  Rodar({{"pModeloLayout", "3"}, {"pCodigoFuncContr", "1"}}, Arquivo("duas.pdf"));
  const std::string t = teste_pdf::TextoPdf(Arquivo("duas.pdf"));
  EXPECT_TRUE(Linha(t, {"Salário", "3.000,00", "Pensão judicial", "300,00"}));
  EXPECT_EQ(teste_pdf::InfoPdf(Arquivo("duas.pdf"), "Pages"), "1");
  // Copies: three sheets of the same payslip, the copies numbered.
  Rodar({{"pCodigoFuncContr", "1"}, {"pQuantCopia", "3"}}, Arquivo("vias.pdf"));
  const std::string v = teste_pdf::TextoPdf(Arquivo("vias.pdf"));
  EXPECT_EQ(teste_pdf::Ocorrencias(v, "Ana Social"), 3);
  EXPECT_NE(v.find("2ª via"), std::string::npos);
  EXPECT_NE(v.find("3ª via"), std::string::npos);
}

// The share of ink two renderers may draw apart on one page: the edges of
// the same glyphs (an unembedded font, drawn by each with a face of its
// own, is far above it).
constexpr double kDiferencaMaxima = 0.05;

// A long employer's and establishment's name is printed whole, in the room
// the title and the competence leave on their lines, in every form with a
// box (the name was cut at six tenths of the sheet).
TEST_P(HoleritePdf, ALongEmployerNameIsPrintedWholeBesideTheTitle) {
  EXIGIR_LEITOR_PDF();
  const std::string empresa =
      "Comércio e Indústria de Produtos Alimentícios, Bebidas e Utilidades Domésticas do Brasil Ltda";
  const std::string estab = "Comércio e Indústria de Produtos Alimentícios - Matriz Paulista";
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = :N WHERE CODIGOEMPRESA = 1", Variant(empresa));
    pl::ExecutarSQLDireto("UPDATE ESTAB SET NOMEESTAB = :N WHERE CODIGOEMPRESA = 1", Variant(estab));
    t.Commit();
  }
  auto& tela = Rodar({{"pCodigoFuncContr", "1"}}, Arquivo("longo.pdf"));
  for (const char* forma :
       {"nmoxRREnvelPgtoGrafico", "nmoxRREnvelPgtoGraficoNegrito2Col", "nmoxRREnvelPgtoContinuo"}) {
    SCOPED_TRACE(forma);
    const std::string a = Arquivo(std::string(forma) + ".pdf");
    pl::ImprimirRelatorioPdf(Dados(forma, tela), a);
    const std::string t = teste_pdf::TextoPdf(a);
    // On one line each, neither running into the right side's texts.
    EXPECT_TRUE(Linha(t, {"1 - " + empresa, "Demonstrativo de Pagamento de Salário"})) << t;
    EXPECT_TRUE(Linha(t, {"12.345.678/0001-95", "1 - " + estab, "Mensal - Competência: 11/2024"})) << t;
    // Every font embedded: no viewer draws it with other metrics.
    const auto fontes = teste_pdf::FontesPdf(a);
    ASSERT_FALSE(fontes.empty()) << "pdffonts sem fontes";
    for (const auto& [nome, embutida] : fontes) EXPECT_EQ(embutida, "yes") << nome;
    // Drawn by two renderers, the same page: the same glyphs in the same
    // places, the title and the column heads inside their frames in both.
    const auto [poppler, mupdf] = teste_pdf::PaginaEmDoisRenderizadores(a, Arquivo(forma), 100);
    if (poppler.Pixels.empty() || mupdf.Pixels.empty()) {
      ADD_FAILURE() << "pdftoppm ou mutool (mupdf-tools) não desenhou a página";
      continue;
    }
    EXPECT_EQ(poppler.Largura, mupdf.Largura);
    EXPECT_EQ(poppler.Altura, mupdf.Altura);
    EXPECT_LT(teste_pdf::DiferencaTinta(poppler, mupdf), kDiferencaMaxima);
  }
}

// A word of the first page and its box, in points from the top-left corner
// (pdftotext's word boxes).
struct TPalavra {
  std::string Texto;
  double X0, Y0, X1, Y1;
};
std::vector<TPalavra> PalavrasPagina1(const std::string& arquivo) {
  const std::string html = teste_pdf::Saida("/usr/bin/pdftotext -f 1 -l 1 -bbox -enc UTF-8 " +
                                            teste_pdf::Aspas(arquivo) + " - 2>/dev/null");
  std::vector<TPalavra> r;
  auto numero = [&](std::size_t de, const char* nome) {
    const std::size_t p = html.find(std::string(nome) + "=\"", de);
    return p == std::string::npos ? 0.0 : std::stod(html.substr(p + std::strlen(nome) + 2));
  };
  for (std::size_t p = html.find("<word "); p != std::string::npos; p = html.find("<word ", p + 1)) {
    const std::size_t a = html.find('>', p), f = html.find("</word>", p);
    if (a == std::string::npos || f == std::string::npos) break;
    r.push_back({html.substr(a + 1, f - a - 1), numero(p, "xMin"), numero(p, "yMin"), numero(p, "xMax"),
                 numero(p, "yMax")});
  }
  return r;
}

// A long name in the employee's box: whole (in a smaller font, or on two
// lines), or shortened with an ellipsis, and every word of it clear of the
// CBO column beside it (a 58-character name was cut there with no mark), in
// each form: 58 characters, 95 in words, one word of 70.
TEST_P(HoleritePdf, ALongEmployeeNameEndsBeforeTheCboColumnWholeOrMarked) {
  EXIGIR_LEITOR_PDF();
  const std::string nomes[] = {
      "Maria Aparecida Conceição dos Santos Albuquerque Magalhães",
      "Maria Aparecida Conceição dos Santos Albuquerque Magalhães de Vasconcelos Bragança e Cavalcanti",
      std::string(70, 'M')};
  for (const std::string& nome : nomes) {
    SCOPED_TRACE(nome);
    {
      pl::TTransacao t;
      pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET NOMEFUNC = :N WHERE CODIGOFUNCPESSOA = 3", Variant(nome));
      t.Commit();
    }
    auto& tela = Rodar({{"pCodigoFuncContr", "3"}}, Arquivo("nome.pdf"));
    for (const char* forma : {"nmoxRREnvelPgtoGrafico", "nmoxRREnvelPgtoGraficoNegrito2Col", "nmoxRREnvelPgtoContinuo",
                              "nmoxRREnvelPgtoPreImp"}) {
      SCOPED_TRACE(forma);
      const std::string a = Arquivo(std::string(forma) + ".pdf");
      pl::ImprimirRelatorioPdf(Dados(forma, tela), a);
      const std::vector<TPalavra> palavras = PalavrasPagina1(a);
      const auto cbo =
          std::find_if(palavras.begin(), palavras.end(), [](const TPalavra& p) { return p.Texto == "411005"; });
      const auto inicio = std::find_if(palavras.begin(), palavras.end(),
                                       [&](const TPalavra& p) { return p.Texto.rfind(nome.substr(0, 4), 0) == 0; });
      ASSERT_NE(cbo, palavras.end());
      ASSERT_NE(inicio, palavras.end());
      // The name's words: below the column titles, from its first word to the CBO's column.
      std::vector<TPalavra> doNome;
      for (const TPalavra& p : palavras)
        if (p.Y0 > cbo->Y0 - 4 && p.Y1 < cbo->Y1 + 9 && p.X0 >= inicio->X0 - 0.5 && p.X0 < cbo->X0)
          doNome.push_back(p);
      std::stable_sort(doNome.begin(), doNome.end(), [](const TPalavra& x, const TPalavra& y) { return x.Y0 < y.Y0 - 1; });
      std::string lido;
      for (const TPalavra& p : doNome) {
        EXPECT_LT(p.X1, cbo->X0 - 2) << p.Texto;
        lido += (lido.empty() ? "" : " ") + p.Texto;
      }
      const std::string reticencias = "\u2026";
      const bool marcado = lido.size() > reticencias.size() &&
                           lido.compare(lido.size() - reticencias.size(), reticencias.size(), reticencias) == 0 &&
                           nome.rfind(lido.substr(0, lido.size() - reticencias.size()), 0) == 0;
      EXPECT_TRUE(lido == nome || marcado) << lido;
    }
  }
}

// A payslip report run by name with the screen's parameters alone (the
// report step of an automated run): the screen builds the payslips of
// those parameters, one contract here; a contract without payslip writes
// nothing and says so.
TEST_P(HoleritePdf, ReportByNameRunsTheScreenWithItsParameters) {
  EXIGIR_LEITOR_PDF();
  const std::string a = Arquivo("por-nome.pdf");
  pl::ShowReport("nmoxRREnvelPgtoGrafico",
                 {"pEmpresaAtiva", "1", "pCodigoPerCalculo", "1", "pConsidera", "", "pCodigoFuncContr", "3"}, 7)
      ->PrintReportTo(a);
  const std::string t = teste_pdf::TextoPdf(a);
  EXPECT_EQ(teste_pdf::InfoPdf(a, "Pages"), "1");
  EXPECT_NE(t.find("Caio Conceição"), std::string::npos) << t;
  EXPECT_EQ(t.find("Ana Social"), std::string::npos);
  EXPECT_TRUE(Linha(t, {"10", "Salário", "1.003,00"}));
  // Bruno's net pay is zero: no payslip, no file.
  try {
    pl::ShowReport("nmoxRREnvelPgtoGrafico", {"pEmpresaAtiva", "1", "pCodigoPerCalculo", "1", "pCodigoFuncContr", "2"},
                   5)
        ->PrintReportTo(Arquivo("bruno.pdf"));
    ADD_FAILURE() << "sem erro";
  } catch (const pl::EnRelatorioVazio& e) {
    EXPECT_EQ(std::string(e.what()),
              "Relatório nmoxRREnvelPgtoGrafico: nenhum holerite a imprimir para os parâmetros informados.");
  }
  EXPECT_FALSE(fs::exists(Arquivo("bruno.pdf")));
}

TEST_P(HoleritePdf, BadDatasetsNameTheReportAndLeaveNoFile) {
  auto& tela = Rodar({{"pCodigoFuncContr", "1"}}, Arquivo("um.pdf"));
  const std::string a = Arquivo("ruim.pdf");
  const struct {
    pl::TnDadosRelatorio Dados;
    std::string Erro;
  } casos[] = {
      {{"nmoxRREnvelPgtoGrafico", "", {}, {{"cdsPrincipal", &tela.cdsPrincipal}, {"cdsEvento", &tela.cdsEvento},
                                          {"cdsTotais", &tela.cdsEvento}}},
       "Relatório nmoxRREnvelPgtoGrafico: o conjunto de dados cdsTotais não tem o campo TOTALPROVENTOS."},
      {{"nmoxRREnvelPgtoPreImp", "", {}, {{"cdsPrincipal", &tela.cdsPrincipal}, {"cdsTotais", &tela.cdsTotais}}},
       "Relatório nmoxRREnvelPgtoPreImp: falta o conjunto de dados cdsEvento."},
  };
  for (const auto& c : casos) {
    try {
      pl::ImprimirRelatorioPdf(c.Dados, a);
      ADD_FAILURE() << c.Erro;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.Erro);
    }
    EXPECT_FALSE(fs::exists(a));
  }
  // No payslip at all.
  auto copia = pl::CopyDataCDS(tela.cdsPrincipal);
  copia->EmptyDataSet();
  try {
    pl::ImprimirRelatorioPdf({"nmoxRREnvelPgtoGrafico", "", {}, {{"cdsPrincipal", copia.get()},
                                                                 {"cdsEvento", &tela.cdsEvento},
                                                                 {"cdsTotais", &tela.cdsTotais}}},
                             a);
    ADD_FAILURE() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Relatório nmoxRREnvelPgtoGrafico: nenhum holerite a imprimir para os parâmetros informados.");
  }
  EXPECT_FALSE(fs::exists(a));
  // A full disk: the payslips printed before stay as they were.
  const std::string antes = pl::LerArquivo(Arquivo("um.pdf"));
  pl::SimularErroGravacao(ENOSPC);
  EXPECT_THROW(pl::ImprimirRelatorioPdf(Dados("nmoxRREnvelPgtoGrafico", tela), Arquivo("um.pdf")), pl::Exception);
  pl::SimularErroGravacao(0);
  EXPECT_EQ(pl::LerArquivo(Arquivo("um.pdf")), antes);
  for (const auto& e : fs::directory_iterator(pasta_))
    EXPECT_EQ(e.path().extension() == ".pdf" ? e.path().filename().string() : "um.pdf", "um.pdf");
}

INSTANTIATE_TEST_SUITE_P(Firebird, HoleritePdf, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, HoleritePdf, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
