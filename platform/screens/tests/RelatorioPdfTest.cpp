// The report layer's PDF, read back with pdftotext and pdfinfo: the generic
// table layout on a wide and a long dataset (every row, page breaks, group
// sums in the Brazilian form), a declared model, the errors that name the
// report and leave no file, and the report sink's files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/tests/LerPdf.h"

using namespace pl;
namespace fs = std::filesystem;

namespace {

class RelatorioPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-relpdf-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  std::string Arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
  // Names of the files in the folder.
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta_)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  fs::path pasta_;
};

#define EXIGIR_LEITOR_PDF() \
  if (!teste_pdf::LeitorPdfDisponivel()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) não instalados: o texto do PDF não é conferido"

// 300 rows in three groups ("Região"), each row 1.234,56, named "Ação 001"…
void Longo(TnClientDataSet& ds) {
  ds.AddField("REGIAO", ftString, 20);
  ds.AddField("CODIGO", ftInteger);
  ds.AddField("NOME", ftString, 40);
  ds.AddField("VALOR", ftFMTBcd, 2);
  ds.AddField("DATA", ftDate);
  ds.CreateDataSet();
  ds.FieldByName("REGIAO")->DisplayLabel = "Região";
  ds.FieldByName("VALOR")->DisplayLabel = "Valor Líquido";
  const char* regioes[] = {"Norte", "Sul", "Leste"};
  for (int i = 1; i <= 300; ++i) {
    char nome[32];
    std::snprintf(nome, sizeof nome, "Ação %03d", i);
    ds.AppendRecord({Variant(regioes[(i - 1) / 100]), Variant(i), Variant(nome), Variant(1234.56),
                     Variant::FromDate(EncodeDate(2025, 6, 30))});
  }
}

TEST_F(RelatorioPdf, LongDatasetEveryRowPageBreaksAndGroupSums) {
  EXIGIR_LEITOR_PDF();
  TnClientDataSet ds;
  Longo(ds);
  TnModeloRelatorio m;
  m.Titulo = "Relação de Pagamentos";
  TnBandaDetalhe b;
  b.DataSet = "linhas";
  b.Titulo = "Pagamentos";
  b.CampoGrupo = "REGIAO";
  m.Detalhes = {b};
  RegistrarModeloRelatorio("tstRelacaoPagamentos", m);
  const std::string a = Arquivo("longo.pdf");
  ImprimirRelatorioPdf({"tstRelacaoPagamentos", "", {{"pCompet", "01/06/2025"}}, {{"linhas", &ds}}}, a);
  const std::vector<std::string> paginas = teste_pdf::PaginasPdf(a);
  ASSERT_GE(paginas.size(), 4u);
  EXPECT_EQ(teste_pdf::InfoPdf(a, "Pages"), std::to_string(paginas.size()));
  const std::string n = std::to_string(paginas.size());
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    EXPECT_NE(paginas[i].find("Página " + std::to_string(i + 1) + " de " + n), std::string::npos) << i;
    EXPECT_NE(paginas[i].find("Relação de Pagamentos"), std::string::npos) << i;
    EXPECT_NE(paginas[i].find("Competência: 06/2025"), std::string::npos) << i;
  }
  const std::string t = teste_pdf::TextoPdf(a);
  for (int i = 1; i <= 300; ++i) {
    char nome[32];
    std::snprintf(nome, sizeof nome, "Ação %03d", i);
    EXPECT_EQ(teste_pdf::Ocorrencias(t, nome), 1) << nome;
  }
  EXPECT_EQ(teste_pdf::Ocorrencias(t, "1.234,56"), 300);
  EXPECT_EQ(teste_pdf::Ocorrencias(t, "30/06/2025"), 300);
  // 100 × 1.234,56 per group, 300 × in all.
  for (const char* g : {"Norte", "Sul", "Leste"}) {
    EXPECT_NE(t.find(std::string("Região: ") + g), std::string::npos) << g;
    EXPECT_NE(t.find(std::string("Total de Região ") + g), std::string::npos) << g;
  }
  EXPECT_EQ(teste_pdf::Ocorrencias(t, "123.456,00"), 3);
  EXPECT_NE(t.find("370.368,00"), std::string::npos);
  EXPECT_NE(t.find("Registros: 300"), std::string::npos);
  // The caption of the field, not its name.
  EXPECT_NE(t.find("Valor Líquido"), std::string::npos);
}

TEST_F(RelatorioPdf, WideDatasetPrintsLandscapeWithEveryColumn) {
  EXIGIR_LEITOR_PDF();
  TnClientDataSet ds;
  for (int c = 1; c <= 14; ++c) ds.AddField("COLUNA" + std::to_string(c), ftString, 30);
  ds.CreateDataSet();
  for (int l = 1; l <= 3; ++l) {
    std::vector<Variant> v;
    for (int c = 1; c <= 14; ++c) v.emplace_back("L" + std::to_string(l) + "C" + std::to_string(c) + "xxxxx");
    ds.AppendRecord(v);
  }
  const std::string a = Arquivo("largo.pdf");
  // No model of its own: one table per dataset.
  ImprimirRelatorioPdf({"tstSemModelo", "Largo", {}, {{"largo", &ds}}}, a);
  EXPECT_NE(teste_pdf::InfoPdf(a, "Page size").find("841.89 x 595.276"), std::string::npos)
      << teste_pdf::InfoPdf(a, "Page size");
  const std::string t = teste_pdf::TextoPdf(a);
  for (int l = 1; l <= 3; ++l)
    for (int c = 1; c <= 14; ++c) {
      const std::string celula = "L" + std::to_string(l) + "C" + std::to_string(c) + "xxxxx";
      EXPECT_EQ(teste_pdf::Ocorrencias(t, celula), 1) << celula;
    }
  EXPECT_NE(t.find("COLUNA14"), std::string::npos);
  // A narrow one stays upright.
  TnClientDataSet estreito;
  estreito.AddField("A", ftString, 5);
  estreito.CreateDataSet();
  estreito.AppendRecord({Variant("x")});
  ImprimirRelatorioPdf({"tstSemModelo", "", {}, {{"estreito", &estreito}}}, Arquivo("estreito.pdf"));
  EXPECT_NE(teste_pdf::InfoPdf(Arquivo("estreito.pdf"), "Page size").find("595.276 x 841.89"), std::string::npos);
}

TEST_F(RelatorioPdf, BadInputNamesTheReportAndLeavesNoFile) {
  TnClientDataSet ds;
  Longo(ds);
  TnModeloRelatorio m;
  TnBandaDetalhe b;
  b.DataSet = "linhas";
  b.Campos = {{.Campo = "CODIGO", .Titulo = "Código"}, {.Campo = "SALARIO", .Titulo = "Salário"}};
  m.Detalhes = {b};
  RegistrarModeloRelatorio("tstCampoAusente", m);
  const struct {
    TnDadosRelatorio Dados;
    std::string Erro;
  } casos[] = {
      {{"tstCampoAusente", "", {}, {{"linhas", &ds}}},
       "Relatório tstCampoAusente: o conjunto de dados linhas não tem o campo SALARIO."},
      {{"tstCampoAusente", "", {}, {{"outro", &ds}}}, "Relatório tstCampoAusente: falta o conjunto de dados linhas."},
  };
  for (const auto& c : casos) {
    try {
      ImprimirRelatorioPdf(c.Dados, Arquivo("ruim.pdf"));
      ADD_FAILURE() << "sem erro: " << c.Erro;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.Erro);
    }
  }
  EXPECT_TRUE(Arquivos().empty());
  // A folder that cannot be made (its path goes through a file): the error
  // names the report, and only that file is there.
  { std::ofstream(Arquivo("arquivo")) << "x"; }
  try {
    ImprimirRelatorioPdf({"tstSemModelo", "", {}, {{"linhas", &ds}}}, Arquivo("arquivo/x.pdf"));
    ADD_FAILURE() << "sem erro";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Relatório tstSemModelo: ", 0), 0u) << e.what();
  }
  EXPECT_EQ(Arquivos(), std::vector<std::string>{"arquivo"});
}

TEST_F(RelatorioPdf, SinkWritesOnePdfPerReportAndHandsTheDatasetsOn) {
  EXIGIR_LEITOR_PDF();
  TnClientDataSet ds;
  Longo(ds);
  struct TAdiante : IReportSink {
    void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>&,
                   const std::vector<std::pair<std::string, const TnClientDataSet*>>&) override {
      nomes.emplace_back(nome);
    }
    std::vector<std::string> nomes;
  } adiante;
  TnReportSinkPdf sink(Arquivo("saida.pdf"), &adiante);
  ArquivosGravados(true);
  sink.Relatorio("tstPrimeiro", {{"pCodigoEmpresa", "7"}}, {{"linhas", &ds}});
  sink.Relatorio("tstSegundo", {}, {{"linhas", &ds}});
  EXPECT_EQ(adiante.nomes, (std::vector<std::string>{"tstPrimeiro", "tstSegundo"}));
  EXPECT_EQ(sink.Arquivos(), (std::vector<std::string>{Arquivo("saida.pdf"), Arquivo("saida_2.pdf")}));
  EXPECT_EQ(ArquivosGravados(true), sink.Arquivos());
  const std::string t = teste_pdf::TextoPdf(Arquivo("saida.pdf"));
  EXPECT_NE(t.find("Empresa 7"), std::string::npos);
  EXPECT_NE(t.find("tstPrimeiro"), std::string::npos);
  EXPECT_NE(teste_pdf::TextoPdf(Arquivo("saida_2.pdf")).find("tstSegundo"), std::string::npos);
}

// A report's files (its datasets' CSV and the PDF) are one set: a disk that
// fills up or a destination that is a folder leaves the earlier set as it
// was and says no file was written; a rename that fails half-way says how
// many files stand, and where.
TEST_F(RelatorioPdf, SinkPutsTheReportSetInPlaceWholeOrSaysWhatStands) {
  TnClientDataSet ds;
  Longo(ds);
  const std::string antes = ConfigSaida().Pasta;
  ConfigSaida().Pasta = Arquivo("saida");
  const fs::path saida = pasta_ / "saida";
  // One run of the report: its CSV beside its PDF r.pdf.
  auto relatorio = [&](const std::string& empresa) {
    TnReportSinkArquivos csv;
    TnReportSinkPdf sink((saida / "r.pdf").string(), &csv);
    sink.Relatorio("tst", {{"pCodigoEmpresa", empresa}}, {{"linhas", &ds}});
  };
  auto ler = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  relatorio("7");
  const std::string parametros = ler(saida / "tst_parametros.csv"), pdf = ler(saida / "r.pdf");
  ASSERT_NE(parametros.find("7"), std::string::npos);
  ASSERT_FALSE(pdf.empty());
  bool primeiro = true;  // the first file of the set put in place
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::string mensagem;
    bool pdfAntigo;
  } casos[] = {
      {"disco cheio", [] { SimularErroArquivoSeguro(ENOSPC); },
       "não há espaço livre no disco. Nenhum arquivo do relatório foi gravado.", true},
      {"pasta no lugar de um arquivo",
       [&] {
         fs::create_directory(saida / "tst_linhas.csv.d");
         fs::remove(saida / "tst_linhas.csv");
         fs::rename(saida / "tst_linhas.csv.d", saida / "tst_linhas.csv");
       },
       "Não foi possível gravar o arquivo " + (saida / "tst_linhas.csv").string() +
           ": há uma pasta com esse nome. Nenhum arquivo do relatório foi gravado; os que já estavam na "
           "pasta "
           "ficaram como estavam.",
       true},
      {"troca que falha no meio",
       [&] {
         fs::remove_all(saida / "tst_linhas.csv");
         // Once the first file is in place, the PDF's place becomes a folder.
         DefinirAoPublicarArquivo([&saida, &primeiro](const std::string&) {
           if (!primeiro) return;
           primeiro = false;
           fs::remove(saida / "r.pdf");
           fs::create_directories(saida / "r.pdf" / "x");
         });
       },
       "2 de 3 arquivos gravados permanecem em " + saida.string() + "; os demais não foram gravados.", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.preparar();
    ArquivosGravados(true);
    try {
      relatorio("8");
      ADD_FAILURE() << "sem erro";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
    }
    SimularErroArquivoSeguro(0);
    DefinirAoPublicarArquivo(nullptr);
    if (c.pdfAntigo) {
      EXPECT_EQ(ler(saida / "tst_parametros.csv"), parametros);
      EXPECT_EQ(ler(saida / "r.pdf"), pdf);
      EXPECT_TRUE(ArquivosGravados(true).empty());
    } else {
      EXPECT_NE(ler(saida / "tst_parametros.csv"), parametros);
      EXPECT_EQ(ArquivosGravados(true).size(), 2u);
    }
    for (const auto& e : fs::directory_iterator(saida))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();  // no temporary file left
  }
  ConfigSaida().Pasta = antes;
}

// Page numbers by group: three forms of 2, 1 and 3 pages in one document,
// each numbered by itself; a group opened twice before a page is one group.
TEST_F(RelatorioPdf, PageNumbersCountEachGroupOnItsOwn) {
  EXIGIR_LEITOR_PDF();
  TnDocumentoPdf doc;
  for (int paginas : {2, 1, 3}) {
    doc.NovoGrupoPaginas();
    doc.NovoGrupoPaginas();
    for (int i = 0; i < paginas; ++i) {
      doc.NovaPagina();
      doc.Texto(40, 40, "Formulário de " + std::to_string(paginas), {8});
      doc.NumeroPagina(40, 60, {8}, TnAlinhamentoPdf::Esquerda, 300);
    }
  }
  const std::string a = Arquivo("grupos.pdf");
  doc.Salvar(a);
  const std::vector<std::string> p = teste_pdf::PaginasPdf(a);
  ASSERT_EQ(p.size(), 6u);
  const char* esperado[] = {"Página 1 de 2", "Página 2 de 2", "Página 1 de 1",
                            "Página 1 de 3", "Página 2 de 3", "Página 3 de 3"};
  for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NE(p[i].find(esperado[i]), std::string::npos) << i << p[i];
}

// A fixed-position form on the page API: each text where it was put, in a
// page of its own size, right alignment inside its width, bars and boxes.
TEST_F(RelatorioPdf, FixedPositionFormPutsEachTextWhereItWasDrawn) {
  EXIGIR_LEITOR_PDF();
  TnDocumentoPdf doc;
  doc.NovaPagina(595.276f, 420);
  doc.Retangulo(20, 20, 555, 380, 1);
  doc.Texto(40, 60, "Competência", {8, true});
  doc.Texto(300, 60, "06/2025", {10});
  doc.Texto(40, 300, "Código de pagamento 2100", {8});
  doc.Texto(300, 300, "1.234,56", {10, true}, TnAlinhamentoPdf::Direita, 250);
  for (int i = 0; i < 20; ++i) doc.Retangulo(40 + 6.0f * i, 350, i % 2 ? 1 : 3, 30, 0, 0);
  doc.Linha(20, 200, 575, 200, 0.5f);
  const std::string a = Arquivo("form.pdf");
  doc.Salvar(a);
  EXPECT_NE(teste_pdf::InfoPdf(a, "Page size").find("595.276 x 420"), std::string::npos);
  EXPECT_NE(teste_pdf::TextoNaArea(a, 30, 40, 200, 30).find("Competência"), std::string::npos);
  EXPECT_EQ(teste_pdf::TextoNaArea(a, 30, 40, 200, 30).find("06/2025"), std::string::npos);
  EXPECT_NE(teste_pdf::TextoNaArea(a, 290, 40, 200, 30).find("06/2025"), std::string::npos);
  EXPECT_NE(teste_pdf::TextoNaArea(a, 30, 280, 200, 30).find("Código de pagamento 2100"), std::string::npos);
  // Right-aligned: its end at 550, nothing of it left of 450.
  EXPECT_NE(teste_pdf::TextoNaArea(a, 450, 280, 110, 30).find("1.234,56"), std::string::npos);
  EXPECT_EQ(teste_pdf::TextoNaArea(a, 290, 280, 150, 30).find("1.234,56"), std::string::npos);
  // A text wider than its box is cut to fit.
  const std::string cortado = doc.CortarTexto("Contribuinte com nome muito longo", 60, {8});
  EXPECT_LT(cortado.size(), std::string("Contribuinte com nome muito longo").size());
  EXPECT_LE(doc.LarguraTexto(cortado, {8}), 60.0f);
  EXPECT_EQ(cortado.rfind("Contrib", 0), 0u);
}

// A report run by name with no registered form and no datasets has no
// layout here: it writes no file and names the report.
// The font is embedded from its Debian package; without its files the
// document is refused at once with the file and the package named, and no
// PDF is written.
TEST_F(RelatorioPdf, AMissingFontIsNamedAndNoPdfIsWritten) {
  const char* antes = std::getenv("FOLHA_FONTES_PDF");
  const std::string anterior = antes ? antes : "";
  fs::create_directories(Arquivo("sem-fontes"));
  ::setenv("FOLHA_FONTES_PDF", Arquivo("sem-fontes").c_str(), 1);
  TnClientDataSet ds;
  Longo(ds);
  std::string erro;
  try {
    ImprimirRelatorioPdf({"tstSemModelo", "", {}, {{"linhas", &ds}}}, Arquivo("sem-fonte.pdf"));
  } catch (const std::exception& e) {
    erro = e.what();
  }
  if (antes)
    ::setenv("FOLHA_FONTES_PDF", anterior.c_str(), 1);
  else
    ::unsetenv("FOLHA_FONTES_PDF");
  EXPECT_NE(erro.find("Não foi possível gerar o PDF: a fonte LiberationSans-Regular.ttf não foi encontrada em " +
                      Arquivo("sem-fontes") + " (instale o pacote Debian fonts-liberation"),
            std::string::npos)
      << erro;
  EXPECT_EQ(Arquivos(), std::vector<std::string>{"sem-fontes"});
  // With the font, every face of a report is embedded.
  ImprimirRelatorioPdf({"tstSemModelo", "", {}, {{"linhas", &ds}}}, Arquivo("com-fonte.pdf"));
  const auto fontes = teste_pdf::FontesPdf(Arquivo("com-fonte.pdf"));
  ASSERT_FALSE(fontes.empty());
  for (const auto& [nome, embutida] : fontes) EXPECT_EQ(embutida, "yes") << nome;
}

TEST_F(RelatorioPdf, ReportByNameWithoutLayoutWritesNoFile) {
  auto r = ShowReport("tstSoParametros", {"pCodigoFuncContr", "1534", "pObservação", "Férias", "sobra"}, 4, "Holerite");
  try {
    r->PrintReportTo(Arquivo("p.pdf"));
    ADD_FAILURE() << "um relatório sem leiaute gerou arquivo";
  } catch (const EnRelatorioSemLeiaute& e) {
    EXPECT_STREQ(e.what(),
                 "Relatório tstSoParametros: não há leiaute cadastrado para este relatório; nenhum arquivo foi gerado.");
  }
  EXPECT_FALSE(std::filesystem::exists(Arquivo("p.pdf")));
  // With a registered form the same call prints.
  RegistrarFormularioRelatorio("tstSoParametros", [](TnDocumentoPdf& doc, const TnDadosRelatorio& d) {
    doc.NovaPagina();
    doc.Texto(40, 40, d.Parametro("pObservação"), {10});
  });
  r->PrintReportTo(Arquivo("p.pdf"));
  RemoverFormularioRelatorio("tstSoParametros");
  EXPECT_TRUE(std::filesystem::exists(Arquivo("p.pdf")));
}

}  // namespace
