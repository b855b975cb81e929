// The parameter lists and rules of the automated reports, without a database.
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/files/FileUtils.h"
#include "staffdesk/automated-calculation/EmpacotamentoNuvem.h"
#include "staffdesk/automated-calculation/ParametrosRRCalcAuto.h"

namespace {

using staffdesk::MontarParametrosRelatorio;
using staffdesk::TnContextoParametrosRR;

TnContextoParametrosRR Contexto(bool comConfiguracao = true) {
  TnContextoParametrosRR c;
  if (comConfiguracao) c.Coluna = [](std::string_view col) { return "<" + std::string(col) + ">"; };
  c.CodigoEmpresa = "12";
  c.CodigoPerCalculo = "3";
  c.Competencia = "01/09/2025";
  c.FimCompetencia = "30/09/2025";
  c.Hoje = "19/12/2026";
  c.DataLancamento = "30/09/2025";
  return c;
}

std::vector<std::string> Nomes(const std::vector<std::string>& l) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < l.size(); i += 2) r.push_back(l[i]);
  return r;
}

std::string Valor(const std::vector<std::string>& l, const std::string& nome, int ocorrencia = 1) {
  for (std::size_t i = 0; i + 1 < l.size(); i += 2)
    if (l[i] == nome && --ocorrencia == 0) return l[i + 1];
  return "(ausente)";
}

TEST(ParametrosRelatorioCalcAuto, PairsPerStepAndReportCode) {
  struct C {
    int etapa, codigo;
    std::size_t pares;
    const char* primeiro;
    const char* ultimo;
  } casos[] = {
      {3, 6, 15, "pTipoRel", "pCodigoIdioma"},       {3, 1, 15 + 57, "pTipoRel", "RTipoCalc"},
      {3, 2, 15 + 17, "pTipoRel", "pTipoConta"},     {3, 3, 15 + 66, "pTipoRel", "R55"},
      {3, 4, 15 + 25, "pTipoRel", "pTBase"},         {3, 5, 15 + 60, "pTipoRel", "pInscrFederal"},
      {4, 4, 16, "pCompetIni", "oinssCompDet"},      {4, 5, 6, "pCompetencia", "pCodigoGrupoProc"},
      {4, 1, 6 + 44, "pCompetencia", "ReportFor"},   {4, 2, 6 + 99, "pCompetencia", "ReportFor"},
      {4, 3, 6 + 13, "pCompetencia", "ReportFor"},   {5, 1, 6 + 19, "pDataInicial", "RTitulo"},
      {5, 2, 6 + 5, "pDataInicial", "pNomeTerc"},    {6, 9, 8, "pCodigoImposto1", "ReportFor"},
      {8, 1, 13 + 53, "pCompet", "pTotalFilial"},    {8, 2, 13 + 28, "pCompet", "pTotalGSaldo13"},
      {8, 3, 13 + 32, "pCompet", "pTotalGSaldo13"},  {10, 2, 37, "pEmpresaAtiva", "ReportFor"},
      {11, 1, 29, "pDataInicial", "ReportFor"},      {12, 1, 64, "ReportFor", "pNomeFunc"},
      {12, 3, 66, "ReportFor", "pNaoDetalharPlanoSaude"}, {12, 4, 64, "ReportFor", "pNomeFunc"},
      {13, 1, 25, "gCodigoEmpresaAtiva", "ReportFor"}, {16, 1, 28 + 43, "pQuebra", "pAdiantAnt"},
      {16, 2, 28 + 33, "pQuebra", "R1"},             {16, 3, 28, "pQuebra", "oStep_1"},
      {2, 1, 0, "", ""},                              {9, 1, 0, "", ""},
  };
  for (const C& c : casos) {
    SCOPED_TRACE("etapa " + std::to_string(c.etapa) + " código " + std::to_string(c.codigo));
    const auto l = MontarParametrosRelatorio(c.etapa, c.codigo, Contexto());
    ASSERT_EQ(l.size(), 2 * c.pares);
    if (c.pares == 0) continue;
    EXPECT_EQ(l.front(), c.primeiro);
    EXPECT_EQ(l[l.size() - 2], c.ultimo);
  }
}

TEST(ParametrosRelatorioCalcAuto, ValuesComeFromTheConfigurationTheCompanyAndTheDates) {
  const auto folha = MontarParametrosRelatorio(3, 1, Contexto());
  EXPECT_EQ(Valor(folha, "pTipoRel"), "<PTIPOREL>");
  EXPECT_EQ(Valor(folha, "pQuebraPagina"), "<PQUEBRAPAGINA_GERAL>");
  EXPECT_EQ(Valor(folha, "pEmpresaAtiva"), "12");
  EXPECT_EQ(Valor(folha, "pCodigoPerCalculo"), "3");
  EXPECT_EQ(Valor(folha, "ReportFor"), "1");
  EXPECT_EQ(Valor(folha, "pOrdenarEmpresa"), "1");
  EXPECT_EQ(Valor(folha, "pCodigoGrupoProc"), "");

  const auto ctb = MontarParametrosRelatorio(10, 1, Contexto());
  EXPECT_EQ(Valor(ctb, "pDataEmissao"), "30/09/2025");
  EXPECT_EQ(Valor(ctb, "pListarTerceiros"), "<PLISTARTERCEIROS>");

  const auto guia = MontarParametrosRelatorio(11, 1, Contexto());
  EXPECT_EQ(Valor(guia, "pDataFinal"), "30/09/2025");
  EXPECT_EQ(Valor(guia, "pDataPgtoAtraso"), "19/12/2026");
  EXPECT_EQ(Valor(guia, "pFiltroTipoGPS"), "1;3;4");
  EXPECT_EQ(Valor(guia, "pOrdenacao"), "<ORDEMDEBITOIMPGPS>");
  EXPECT_EQ(Valor(guia, "pCodigoEstab"), "");

  // Names that occur twice are both passed, in order.
  const auto gps = MontarParametrosRelatorio(4, 2, Contexto());
  const auto n = Nomes(gps);
  EXPECT_EQ(std::count(n.begin(), n.end(), "ReportFor"), 2);
  EXPECT_EQ(Valor(gps, "ReportFor", 1), "");
  EXPECT_EQ(Valor(gps, "ReportFor", 2), "2");
  const auto sefip = Nomes(MontarParametrosRelatorio(8, 3, Contexto()));
  EXPECT_EQ(std::count(sefip.begin(), sefip.end(), "oStep_1"), 2);
  EXPECT_EQ(std::count(sefip.begin(), sefip.end(), "pListar"), 2);

  // Without a configuration row the columns are empty, the rest is set.
  const auto vazia = MontarParametrosRelatorio(12, 1, Contexto(false));
  EXPECT_EQ(Valor(vazia, "pConsidera"), "");
  EXPECT_EQ(Valor(vazia, "pCodigoEmpresa"), "12");
  EXPECT_EQ(Valor(vazia, "pCab"), "2");
  EXPECT_EQ(Valor(vazia, "pCodigoPerCalculo"), "3");
}

TEST(RegrasRelatorioCalcAuto, GpsGuideIsDueUntilDctfWebPerPhaseInGroup) {
  struct C {
    int grupo, ano, mes;
    bool devida;
  } casos[] = {
      {1, 2018, 7, true},  {1, 2018, 8, false}, {2, 2021, 9, true},  {3, 2021, 9, true},  {5, 2021, 9, true},
      {8, 2021, 9, true},  {9, 2021, 9, true},  {2, 2021, 10, false}, {9, 2021, 10, false}, {4, 2022, 6, true},
      {6, 2022, 6, true},  {7, 2022, 6, true},  {4, 2022, 7, false}, {7, 2022, 7, false}, {0, 2017, 1, false},
      {1, 2019, 1, false}, {4, 2021, 12, true},
  };
  for (const C& c : casos)
    EXPECT_EQ(staffdesk::GuiaGPSDevida(c.grupo, pl::EncodeDate(c.ano, c.mes, 1)), c.devida)
        << c.grupo << " " << c.mes << "/" << c.ano;
}

TEST(RegrasRelatorioCalcAuto, AccountingEntryDateRules) {
  const pl::TDateTime setembro = pl::EncodeDate(2025, 9, 1);
  struct C {
    const char* regra;
    const char* dia;
    pl::TDateTime esperada;
  } casos[] = {
      {"2", "31", pl::EncodeDate(2025, 9, 30)}, {"2", "15", pl::EncodeDate(2025, 9, 15)},
      {"2", "", setembro},                      {"1", "15", pl::EncodeDate(2025, 9, 30)},
      {"", "", pl::EncodeDate(2025, 9, 30)},
  };
  for (const C& c : casos)
    EXPECT_EQ(pl::DateToStr(staffdesk::DataLancamentoContabil(c.regra, c.dia, setembro)), pl::DateToStr(c.esperada))
        << c.regra << "/" << c.dia;
  EXPECT_EQ(pl::DateToStr(staffdesk::DataLancamentoContabil("2", "29", pl::EncodeDate(2025, 2, 1))), "28/02/2025");
}

TEST(RegrasRelatorioCalcAuto, ReportListsNamesStepsAndGuideTypes) {
  EXPECT_EQ(staffdesk::CodigosRelatorio("1;;3"), (std::vector<int>{1, 3}));
  EXPECT_TRUE(staffdesk::CodigosRelatorio("").empty());
  EXPECT_EQ(staffdesk::CodigosRelatorio("5;"), (std::vector<int>{5}));
  EXPECT_EQ(staffdesk::NomeArquivoEstab("Guia GPS", 2, "12.345.678/0001-90"), "Guia GPS_ESTAB_2_CNPJ_12345678000190");
  EXPECT_EQ(staffdesk::EtapaPreRequisito(11), 4);
  EXPECT_EQ(staffdesk::EtapaPreRequisito(12), 3);
  EXPECT_EQ(staffdesk::EtapaPreRequisito(13), 7);
  EXPECT_EQ(staffdesk::EtapaPreRequisito(16), 16);
  EXPECT_EQ(staffdesk::TipoGuiaEtapa(11), 1);
  EXPECT_EQ(staffdesk::TipoGuiaEtapa(12), 4);
  EXPECT_EQ(staffdesk::TipoGuiaEtapa(13), 5);
  EXPECT_EQ(staffdesk::TipoGuiaEtapa(3), 6);
}

TEST(RegrasRelatorioCalcAuto, UploadFilterOfThePanel) {
  struct C {
    const char* empresa;
    int guia;
    const char* status;
    pl::TDateTime compet;
    const char* filtro;
  } casos[] = {
      {"12", 1, "Todos", 0, " CODIGOEMPRESA = 12 AND TIPOGUIA = 1"},
      {" 12 ", 0, "Não Sincronizado", 0, " CODIGOEMPRESA = 12 AND STATUS = 'Não Sincronizado'"},
      {"", 0, "Todos", 0, ""},
      {"", 4, "Sincronizado", pl::EncodeDate(2025, 6, 1),
       " TIPOGUIA = 4 AND STATUS = 'Sincronizado' AND COMPETENCIA = '01/06/2025'"},
      {"", 0, "O'Neil", 0, " STATUS = 'O''Neil'"},
  };
  for (const C& c : casos)
    EXPECT_EQ(staffdesk::MontarFiltroFendo(c.empresa, c.guia, c.status, c.compet), c.filtro) << c.filtro;
  EXPECT_THROW(staffdesk::MontarFiltroFendo("1 OR 1=1", 0, "Todos", 0), pl::Exception);
}

// The package of a cloud run comes back where its paths say; an entry that
// would leave the folder is refused.
TEST(PacoteNuvem, ExtractsUnderTheFolderAndRefusesEntriesOutsideIt) {
  namespace fs = std::filesystem;
  std::string molde = (fs::temp_directory_path() / "pacote-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path raiz = molde;
  fs::create_directories(raiz / "orig" / "1" / "2025-06");
  pl::GravarConteudoEmArquivo((raiz / "orig" / "1" / "2025-06" / "Holerite.pdf").string(), "%PDF-1.3 x");
  staffdesk::CompactarPasta((raiz / "orig").string(), (raiz / "AutomacaoFolha.zip").string());
  EXPECT_EQ(staffdesk::PastaPacote(raiz.string() + "/Aut/1/2025-06/Holerite.pdf"), raiz.string());
  EXPECT_EQ(staffdesk::PastaPacote("sem pacote/Holerite.pdf"), "");
  staffdesk::ExtrairPacote((raiz / "AutomacaoFolha.zip").string(), (raiz / "Aut").string());
  EXPECT_EQ(pl::LerArquivo((raiz / "Aut" / "1" / "2025-06" / "Holerite.pdf").string()), "%PDF-1.3 x");

  int erro = 0;
  const std::string ruim = (raiz / "ruim.zip").string();
  zip_t* z = zip_open(ruim.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  ASSERT_NE(z, nullptr);
  static const char texto[] = "fora";
  zip_file_add(z, "../fora.txt", zip_source_buffer(z, texto, 4, 0), 0);
  ASSERT_EQ(zip_close(z), 0);
  EXPECT_THROW(staffdesk::ExtrairPacote(ruim, (raiz / "Aut").string()), pl::Exception);
  EXPECT_FALSE(fs::exists(raiz / "fora.txt"));
  fs::remove_all(raiz);
}

}  // namespace
