// The HomologNet records and files without a database: the rules that turn
// payroll values into field values, the value formats, the groups of a run
// and the files (ISO-8859-1, CR LF, numbered names, whole or absent).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/termination-filings/CriticaPeriodo.h"
#include "staffdesk/termination-filings/HomologNetArquivo.h"
#include "staffdesk/termination-filings/HomologNetRegistros.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

// The first tests call the payroll rules, the field formatter, the required-field check and the
// group search directly with literal values. The fixture tests share one complete group built by
// Grupo, which goes either to MontarXmlHomologNet as text in memory or to GerarArquivosHomologNet
// as files in a temporary folder made for each test. The golden file and the summary checks rest
// on the same values, so a change in Grupo shows in several tests.
TEST(HomologNetRegras, WindowOfTheCalculationCheck) {
  struct Caso {
    // The first two dates go in and the last three are expected. E is the last day of the month
    // before the termination and S a month end 85 months earlier: 15/03/2024 gives 29/02/2024 and
    // 31/01/2017. Inicio is the later of S and the admission, so an admission on 10/05/2020 moves
    // it.
    pl::TDateTime resc, adm, s, e, inicio;
  } casos[] = {
      {pl::EncodeDate(2024, 3, 15), pl::EncodeDate(2010, 1, 1), pl::EncodeDate(2017, 1, 31),
       pl::EncodeDate(2024, 2, 29), pl::EncodeDate(2017, 1, 31)},
      {pl::EncodeDate(2024, 3, 15), pl::EncodeDate(2020, 5, 10), pl::EncodeDate(2017, 1, 31),
       pl::EncodeDate(2024, 2, 29), pl::EncodeDate(2020, 5, 10)},
      {pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2000, 1, 1), pl::EncodeDate(2016, 11, 30),
       pl::EncodeDate(2023, 12, 31), pl::EncodeDate(2016, 11, 30)},
  };
  for (const Caso& c : casos) {
    const TnJanelaCritica j = JanelaCritica(c.resc, c.adm);
    EXPECT_EQ(pl::DateToStr(j.S), pl::DateToStr(c.s));
    EXPECT_EQ(pl::DateToStr(j.E), pl::DateToStr(c.e));
    EXPECT_EQ(pl::DateToStr(j.Inicio), pl::DateToStr(c.inicio));
    EXPECT_EQ(pl::DateToStr(j.Fim), pl::DateToStr(c.e));
  }
}

TEST(HomologNetRegras, WeeklyHoursSalaryTypeAndPaidRests) {
  // Minutes are rounded to the nearest hour with the half going up: 2610 / 60 = 43.5 gives 44,
  // while 2609 stays at 43.
  for (auto [min, h] : {std::pair{2640, 44}, {2610, 44}, {2600, 43}, {0, 0}, {2629, 44}, {2609, 43}})
    EXPECT_EQ(JornadaSemanalHN(min), h) << min;
  for (auto [t, hn] : {std::pair{1, 2}, {2, 2}, {6, 2}, {3, 1}, {5, 1}, {4, 3}, {0, 3}})
    EXPECT_EQ(TipoSalarioHN(t), hn);
  // On the 1st nothing lies before the termination; March 2024 has five
  // Sundays before the 31st, the count stops at 4; a holiday counts.
  EXPECT_EQ(QuantidadeDsrHN(pl::EncodeDate(2024, 3, 1), {}), 0);
  EXPECT_EQ(QuantidadeDsrHN(pl::EncodeDate(2024, 3, 31), {}), 4);
  // Sundays 3 and 10 March lie before the 11th; the holiday on Friday the 8th in the next case
  // brings 2 to 3.
  EXPECT_EQ(QuantidadeDsrHN(pl::EncodeDate(2024, 3, 11), {}), 2);
  EXPECT_EQ(QuantidadeDsrHN(pl::EncodeDate(2024, 3, 11), {pl::EncodeDate(2024, 3, 8)}), 3);
  // With no percentage given, 14 yields 30 and 13 yields 20. A given 40.0 comes out as 40, yet 5.0
  // with 18 comes out as 1, so the given value is not passed through in every case.
  EXPECT_EQ(PercentualAdicionalHN(14, std::nullopt, 0), 30);
  EXPECT_EQ(PercentualAdicionalHN(13, std::nullopt, 0), 20);
  EXPECT_EQ(PercentualAdicionalHN(14, 40.0, 1), 40);
  EXPECT_EQ(PercentualAdicionalHN(18, 5.0, 2), 1);
  EXPECT_EQ(IncidenciaTributacaoHN(true, false, true), 101);
  EXPECT_EQ(IndicadorIntegracaoHN(false, true), 10);
  EXPECT_EQ(FormacaoEventoHN(5002, 1, 2), 3);
  EXPECT_EQ(FormacaoEventoHN(100, 5, 1), 1);
  EXPECT_EQ(FormacaoEventoHN(100, 5, 2), 2);
  EXPECT_EQ(FormacaoEventoHN(100, 35, 3), 1);
}

TEST(HomologNetRegras, ValueFormatsOfTheFields) {
  auto f = [](const char* n, const pl::Variant& v) { return FormatarCampoHN(CampoHN(n), v); };
  EXPECT_FALSE(f("37", pl::Variant::Null()).has_value());
  EXPECT_FALSE(f("15", pl::Variant()).has_value());
  EXPECT_EQ(f("28", "1234"), "0001234");
  EXPECT_EQ(f("4311", 12.5), "00000000000012.50");
  EXPECT_EQ(f("431", 30), "30.00");
  EXPECT_EQ(f("56", 1500.4), "1500");
  EXPECT_EQ(f("7", "APTO 4"), "APTO 4" + std::string(24, ' '));
  EXPECT_EQ(f("13", "12345"), "000000000012345");
  // Date fields keep only the part their format asks for: the year, month and day, year and month,
  // or the full date.
  EXPECT_EQ(f("54", pl::Variant::FromDate(pl::EncodeDate(2023, 12, 1))), "2023");
  EXPECT_EQ(f("34", pl::Variant::FromDate(pl::EncodeDate(2100, 5, 1))), "0501");
  EXPECT_EQ(f("61", pl::Variant::FromDate(pl::EncodeDate(2024, 2, 1))), "202402");
  EXPECT_EQ(f("35", pl::Variant::FromDate(pl::EncodeDate(2020, 5, 10))), "20200510");
  EXPECT_EQ(f("64", 1), "001");
  EXPECT_EQ(f("74", 11), "011");
  EXPECT_EQ(f("65", 25), "25.00");
  EXPECT_EQ(f("65", 1234.565), "1234.57");
  EXPECT_EQ(f("94", ""), "");  // not null: the element is written empty
}

TEST(HomologNetRegras, RequiredFieldsNameFieldCaptionAndRecord) {
  TnRegistroHN r{{"16", "12345678901"}, {"18", "ANA"}, {"21", "  "}};
  // Field 17 is absent as well but is not reported; 19 fails because it is missing and 21 because
  // it holds only blanks. Errors come in the order of the list.
  const auto erros = CamposNulosHN(r, "Empregado", {"16", "17", "18", "19", "21"}, 1, 10);
  ASSERT_EQ(erros.size(), 2u);
  EXPECT_EQ(erros[0],
            "Empresa: 1 - Funcionário: 10 o Campo (19) - \"Nascimento\"  do identificador \"Empregado\", "
            "não pode ser NULO.");
  EXPECT_EQ(erros[1],
            "Empresa: 1 - Funcionário: 10 o Campo (21) - \"CEP\"  do identificador \"Empregado\", "
            "não pode ser NULO.");
}

// Only A and N vary between calls. E is not set, which the null check at the end of the next test
// relies on.
TnRegistroHN Iniciais(int a, int n) { return {{"A", a}, {"B", 2}, {"C", 1}, {"G", 1}, {"K", 1}, {"N", n}}; }

TEST(HomologNetRegras, ATerminationJoinsTheGroupOfItsOwnValuesInItsCompany) {
  TnGruposHN grupos;
  // Company 1: values A, B, A; company 2: A again.
  const TnRegistroHN a = Iniciais(1, 30), b = Iniciais(2, 30);
  // Localizar only searches: on a null result the caller opens the group with Abrir.
  ASSERT_EQ(grupos.Localizar(1, a), nullptr);
  const int ga = grupos.Abrir(1, a).ID;
  ASSERT_EQ(grupos.Localizar(1, b), nullptr);
  const int gb = grupos.Abrir(1, b).ID;
  TnGrupoHN* terceiro = grupos.Localizar(1, a);
  ASSERT_NE(terceiro, nullptr);
  EXPECT_EQ(terceiro->ID, ga);
  EXPECT_NE(terceiro->ID, gb);
  EXPECT_EQ(grupos.Localizar(2, a), nullptr);
  // A null value differs from 0.
  TnRegistroHN c = a;
  // The record a has no E at all, and that counts as null, so an explicit 0 no longer matches its
  // group.
  c["E"] = 0;
  EXPECT_EQ(grupos.Localizar(1, c), nullptr);
}

class HomologNetArquivos : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's, so the template has to be a writable
    // string.
    std::string molde = (fs::temp_directory_path() / "homolognet-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    // The simulated write error outlives the call that set it. Clearing it here covers a test that
    // ends early on a failed assertion.
    pl::SimularErroGravacao(0);
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // Builds a group with one employer and one employee, where only the ID and the file name differ
  // between calls. Values stay raw here, such as 1500.4 for field 56; rounding and padding happen
  // when the text is made.
  static TnGrupoHN Grupo(int id, const std::string& nome) {
    TnGrupoHN g;
    g.ID = id;
    g.CodigoEmpresa = 1;
    g.Iniciais = {{"A", 1}, {"B", 2}, {"C", 1}, {"G", 1}, {"K", 1}, {"N", 33}};
    g.NomeArquivo = nome;
    g.Empregadores.push_back({{"1", "1"},
                              {"2", "12345678000195"},
                              {"3", "Padaria São João"},
                              {"4", "89010100"},
                              {"5", "RUA DAS FLORES"},
                              {"6", "123"},
                              {"7", "SALA 2"},
                              {"8", "CENTRO"},
                              {"9", "BLUMENAU"},
                              {"10", "SC"},
                              {"11", "1091101"}});
    TnEmpregadoHN e;
    e.CodigoEmpresa = 1;
    e.CodigoFuncContr = 10;
    e.Empregado = {{"16", "12345678901"}, {"17", "12345678909"},
                   {"18", "JOSÉ ŁUKASZ"}, {"19", pl::Variant::FromDate(pl::EncodeDate(1990, 5, 17))},
                   {"21", "89010100"},    {"22", "RUA DAS FLORES"},
                   {"23", "45"},          {"25", "CENTRO"},
                   {"26", "BLUMENAU"},    {"27", "SC"},
                   {"28", "1234"},        {"29", "00123"},
                   {"30", "SC"},          {"31", "411010"}};
    e.Contrato = {{"35", pl::Variant::FromDate(pl::EncodeDate(2020, 5, 10))},
                  {"36", 44},
                  {"381", pl::Variant::FromDate(pl::EncodeDate(2024, 3, 15))},
                  {"382", pl::Variant::FromDate(pl::EncodeDate(2024, 3, 25))},
                  {"39", "SJ2"},
                  {"40", 1},
                  {"41", 2},
                  {"42", 2},
                  {"431", 0},
                  {"4311", 12.5},
                  {"432", 0},
                  {"44", 1},
                  {"45", 0},
                  {"46", 0},
                  {"48", 2},
                  {"49", 1}};
    e.Decimos.push_back(
        {{"54", pl::Variant::FromDate(pl::EncodeDate(2023, 12, 1))}, {"55", 1}, {"56", 1500.4}});
    TnSalarioHN s;
    s.Dados = {{"61", pl::Variant::FromDate(pl::EncodeDate(2024, 2, 1))}, {"62", 1}, {"63", 1}};
    // Rubrica gives access to a record inside s, so these assignments change s itself and must
    // come before it is copied into e.
    s.Rubrica(1)["65"] = 25.0;
    s.Rubrica(5)["70"] = 13200.0;
    e.Salarios.push_back(s);
    e.Financeiro = TnRegistroHN{{"71", 1500.4}, {"76", 2}};
    g.Empregados.push_back(e);
    g.AdicionarCodigo(1, "3", "Comissões");
    return g;
  }

  fs::path pasta_;
};

TEST_F(HomologNetArquivos, WholeFileMatchesTheGoldenFile) {
  const std::string xml =
      MontarXmlHomologNet(Grupo(1, "homolog.xml"), "http://exemplo.local/homolog-net_4_10");
  // The path starts at the source folder, so the test does not depend on the directory it runs in.
  // The golden file must keep its Latin-1 bytes and CR LF line ends: an editor that converts
  // either breaks the comparison.
  const std::string golden =
      pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/homolognet.golden");
  EXPECT_EQ(xml, golden);
  // Single bytes of Latin-1: "ã" is 0xE3, "Ł" has no Latin-1 letter: "L".
  EXPECT_NE(xml.find("S\xE3o Jo\xE3o"), std::string::npos);
  EXPECT_NE(xml.find("JOS\xC9 LUKASZ"), std::string::npos);
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", 0), 0u);
  // The text opens with the declaration, so index 0 is not a line feed and i - 1 stays in range.
  for (std::size_t i = 0; i < xml.size(); ++i)
    if (xml[i] == '\n') { ASSERT_EQ(xml[i - 1], '\r') << i; }
  // No notice date: no element.
  EXPECT_EQ(xml.find("DTAvisoPrevio"), std::string::npos);
}

TEST_F(HomologNetArquivos, DeclarationAndEmptyNamespacesAreAdjusted) {
  // The empty namespace is removed together with the space before it, even in capitals, while one
  // with a value stays. The lone line feed stays too, so this step does not produce the CR LF.
  EXPECT_EQ(AjustarTextoHomologNet(
                "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<a xmlns=\"x\"><b XMLNS=\"\"/></a>"),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a xmlns=\"x\"><b/></a>");
  // The euro sign becomes a question mark, e with a combining accent becomes the single byte 0xE9,
  // and the S with caron falls back to a plain S.
  EXPECT_EQ(pl::Utf8ParaLatin1("a\xC3\xA7\xC3\xA3o \xE2\x82\xAC e\xCC\x81 \xC5\xA0"), "a\xE7\xE3o ? \xE9 S");
}

TEST_F(HomologNetArquivos, ThreeRunsIntoOneFolderNeverOverwrite) {
  std::vector<std::string> gerados;
  for (int run = 0; run < 3; ++run) {
    int contador = 0;  // each run counts from the start
    // The name is the same and the counter is back at zero, so the results can differ only because
    // files already in the folder are taken into account.
    GerarArquivosHomologNet(
        {Grupo(1, "Homolog.Emp.0001.xml")}, pasta_.string(), "u", contador,
        [&](const std::string& c) { gerados.push_back(fs::path(c).filename().string()); });
  }
  // The first XML file keeps its dotted name, while the summaries and the later names drop the
  // inner dots. An XML file and its summary share the same suffix, so they can be paired.
  EXPECT_EQ(gerados, (std::vector<std::string>{"Homolog.Emp.0001.xml", "Sumario - HomologEmp0001.txt",
                                               "HomologEmp0001_1.xml", "Sumario - HomologEmp0001_1.txt",
                                               "HomologEmp0001_2.xml", "Sumario - HomologEmp0001_2.txt"}));
  const std::string sumario = pl::LerArquivo((pasta_ / "Sumario - HomologEmp0001.txt").string());
  EXPECT_NE(sumario.find("Registro: 1\r\n" + std::string(77, '_') + "\r\n"), std::string::npos);
  EXPECT_NE(sumario.find("Tipo inscri\xE7\xE3o ..............................................: CNPJ\r\n"),
            std::string::npos);
  EXPECT_NE(sumario.find("Dura\xE7\xE3o do Aviso Pr\xE9vio .....................................: 33\r\n"),
            std::string::npos);
  EXPECT_NE(sumario.find("\r\nArquivo\r\n" + (pasta_ / "Homolog.Emp.0001.xml").string() + "\r\n"),
            std::string::npos);
  // Every label is 63 characters: the value starts in column 64.
  EXPECT_EQ(std::string("CNPJ/CEI ....................................................: ").size(), 63u);
}

TEST_F(HomologNetArquivos, AFailedSaveLeavesTheEarlierFilesWholeAndNoPartOfTheFailedOne) {
  int contador = 0;
  std::vector<std::string> gerados;
  try {
    // The callback runs once a file is complete, so the error set inside it hits the next write
    // and not the file just reported.
    GerarArquivosHomologNet({Grupo(1, "um.xml"), Grupo(2, "dois.xml")}, pasta_.string(), "u", contador,
                            [&](const std::string& c) {
                              gerados.push_back(c);
                              pl::SimularErroGravacao(ENOSPC);  // the disk fills after the first file
                            });
    // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    // The error names dois.xml and not a summary, which shows that the second XML file is the next
    // one written after the first.
    EXPECT_NE(std::string(e.what()).find("dois.xml"), std::string::npos) << e.what();
  }
  pl::SimularErroGravacao(0);
  ASSERT_EQ(gerados.size(), 1u);
  EXPECT_EQ(pl::LerArquivo((pasta_ / "um.xml").string()), MontarXmlHomologNet(Grupo(1, "um.xml"), "u"));
  std::size_t n = 0;
  // One file left means that neither a partial dois.xml nor a temporary file nor a summary
  // remains.
  for (const auto& f : fs::directory_iterator(pasta_)) n += f.is_regular_file() ? 1 : 0;
  EXPECT_EQ(n, 1u);
}

}  // namespace
