/*
 * SQL rows for the DIRF tables feed a screen that writes one XML file per statement, and the tests
 * compare the message lines, the set of file names and the XML content with fixed expectations.
 * The fixture class hands the row list to its base class, runs the screen with a set of control
 * values and flattens the message tree into strings. The expected texts are derived by hand from
 * the rows, so a changed amount, name or number in the rows has to be changed in them as well. The
 * tests are held in a macro that stamps them onto a given fixture class.
 */
#pragma once
// The electronic income statements of 2023 on a small fixture: one company
// and establishment; two employees of one name (the first with alimony,
// exempt per diems, two rows of retention code 3562, accumulated income and
// two health-plan operators; the second with an operator without payments),
// a director with a name over 60 characters and a third party whose name
// holds a slash and a colon. Run through the screen's panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_informe_rend {

namespace fs = std::filesystem;

// The header is expected to hold the first 60 characters without accents, ending in "FILHO JU",
// while the file name keeps the whole name with its accents. The accents matter to the cut: in
// UTF-8 the Ô takes two bytes, so counting 60 bytes of the accented text would stop one letter
// earlier, at "FILHO J".
inline const char* const kNomeLongo =
    "ANTÔNIO CARLOS DE ALBUQUERQUE CAVALCANTI MONTENEGRO FILHO JÚNIOR NETO";  // 68 characters

// Builds one yearly total row per beneficiary, retention code and statement type, always for
// company 1 and base year 2023. The four amounts are passed as text and pasted without quotes,
// which lets a caller give either a number or NULL. The texts inside quotes are not escaped, so an
// apostrophe in them would break the statement.
inline std::string Reg2(const char* inscr, int tipoInscr, int codigo, int tipoInforme, const char* outras,
                        const char* rend, const char* prev, const char* retido, const char* v13) {
  // For example, the second 3562 row of the first employee ends in "1, '123.456.789-09', 3562, 2,
  // 'B', NULL, NULL, NULL, NULL)". The leading std::string makes the later + operators join text,
  // since two plain literals cannot be added.
  return std::string(
             "INSERT INTO DIRFREG2 (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, CODIGORETENCAO, "
             "TIPOINFORME, OUTRASINFORMACOES, VALORRENDIMENTO, PREVIDENCIAOFICIAL, VALORRETIDO, VALOR13) VALUES "
             "(1, DATE '2023-01-01', ") +
         std::to_string(tipoInscr) + ", '" + inscr + "', " + std::to_string(codigo) + ", " +
         std::to_string(tipoInforme) + ", '" + outras + "', " + rend + ", " + prev + ", " + retido + ", " + v13 + ")";
}
// Builds the row that names a beneficiary and places it in establishment 1. The category decides
// which selection option governs the person: the rows below use 1 for the employees, 2 for the
// director and 0 for the third party. The name goes into the SQL unescaped, as in Reg2.
inline std::string Benef(const char* inscr, int tipoInscr, const std::string& nome, int categoria) {
  return std::string(
             "INSERT INTO DIRFREGBENEFICIARIO (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, "
             "CODIGOESTAB, NOMEBENEF, CATEGORIABENEF) VALUES (1, DATE '2023-01-01', ") +
         std::to_string(tipoInscr) + ", '" + inscr + "', 1, '" + nome + "', " + std::to_string(categoria) + ")";
}

// Returns the statements in the order they are meant to run, with the establishment and the DIRF
// header first and each beneficiary ahead of its own amounts. Five beneficiaries are inserted but
// only four get an income statement, because the last one has a single row of statement type 3.
inline std::vector<std::string> Fixture() {
  // The same numbers are written out again as literals in the plain INSERT statements and in the
  // tests. Changing only these two constants would leave the detail, alimony and health-plan rows
  // attached to nobody. They carry dots and a dash on purpose: the XML and the file names are
  // expected to hold digits only, such as 12345678909.
  const char* b1 = "123.456.789-09";
  const char* b2 = "222.333.444-55";
  // The rows lead to four income statements and three health-plan statements. The plans are two
  // for the first employee (UNIMED SAÚDE with 2400 and ODONTO with 0) and one for the second
  // (PLANO X with 0), so an operator gets its file even when nothing was paid. Retention code 3562
  // has two total rows but only one detail row of 1000, and the expected XML shows two
  // exclusive-taxation items of 1000,00, although the second total row holds NULL. The 150 of
  // DIARIAS becomes the exempt item of type 10.
  return {
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
      "(1, 1, 'PADARIA & CIA <MATRIZ>', 1, '11111111000191')",
      "INSERT INTO DIRFREG1 (CODIGOEMPRESA, ANOBASE, TIPOINSCR, INSCRFEDERAL) VALUES (1, DATE '2023-01-01', 1, "
      "'11111111000191')",
      Benef(b1, 1, "JOSÉ DA SILVA", 1),
      Reg2(b1, 1, 561, 1, "", "50000.00", "5000.50", "3000.00", "4000.00"),
      // The profit sharing (3562) is exclusive taxation only (Lei 10.101/2000
      // art. 3 § 5): its 1,000.00 stays out of the taxable total, 50,000.00.
      Reg2(b1, 1, 3562, 1, "A", "1000.00", "NULL", "NULL", "NULL"),
      Reg2(b1, 1, 3562, 2, "B", "NULL", "NULL", "NULL", "NULL"),
      "INSERT INTO DIRFREG2DET (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, CODIGORETENCAO, MES, "
      "VALORRENDIMENTO, VALORRETIDO, DIARIAS) VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', 561, 1, 4000, 250, "
      "150)",
      "INSERT INTO DIRFREG2DET (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, CODIGORETENCAO, MES, "
      "VALORRENDIMENTO, VALORRETIDO) VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', 561, 13, 4000, 100)",
      "INSERT INTO DIRFREG2DET (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, CODIGORETENCAO, MES, "
      "VALORRENDIMENTO) VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', 3562, 1, 1000)",
      "INSERT INTO INFORMERENDIMENTOFUNC (CODIGOEMPRESA, ANOBASE, INSCRFEDERALBENEF, CPF, NOME, VALORNORMAL, VALOR13) "
      "VALUES (1, DATE '2023-01-01', '123.456.789-09', '987.654.321-00', 'MARIA DA SILVA', 1200, 100)",
      "INSERT INTO DIRFRENDRECEBACUM (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, SEQ, NUMPROCESSORRA) "
      "VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', 1, '0001234-55.2020')",
      "INSERT INTO DIRFRENDRECEBACUMDET (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, SEQ, MES, "
      "QTDEMESES, RENDTRIBUTAVEL, DESPESAACAOJUD, PREVIDENCIAOFICIAL, IMPOSTORETIDO, RENDISENTOMOLESTIA, "
      "PENSAOALIMENTICIA) VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', 1, 3, 12, 10000, 500, 1100, 200, 0, 300)",
      "INSERT INTO DIRFRENDRECEBACUMDEPEND (CODIGOEMPRESA, ANOBASE, INSCRFEDERALBENEF, SEQ, CPF, NOME, VALORNORMAL) "
      "VALUES (1, DATE '2023-01-01', '123.456.789-09', 1, '111.222.333-44', 'PEDRO', 250)",
      "INSERT INTO DIRFPLANOSAUDE (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, INSCRIFEDERALOPER, "
      "NOMEOPERADORA, VALORPAGOTITULAR) VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', '22.222.222/0001-00', "
      "'UNIMED SAÚDE', 2400)",
      "INSERT INTO DIRFPLANOSAUDE (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, INSCRIFEDERALOPER, "
      "NOMEOPERADORA, VALORPAGOTITULAR) VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', '33.333.333/0001-00', "
      "'ODONTO', 0)",
      "INSERT INTO DIRFPLANOSAUDEDEPEND (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, "
      "INSCRIFEDERALOPER, CPFDEPENDENTE, NOME, VALORPAGOANO) VALUES (1, DATE '2023-01-01', 1, '123.456.789-09', "
      "'22.222.222/0001-00', '555.666.777-88', 'ANA', 1200)",
      Benef(b2, 1, "JOSÉ DA SILVA", 1),
      Reg2(b2, 1, 561, 1, "", "20000", "0", "0", "0"),
      "INSERT INTO DIRFPLANOSAUDE (CODIGOEMPRESA, ANOBASE, TIPOINSCRBENEF, INSCRFEDERALBENEF, INSCRIFEDERALOPER, "
      "NOMEOPERADORA, VALORPAGOTITULAR) VALUES (1, DATE '2023-01-01', 1, '222.333.444-55', '44.444.444/0001-00', "
      "'PLANO X', 0)",
      Benef("333.444.555-66", 1, kNomeLongo, 2),
      Reg2("333.444.555-66", 1, 561, 1, "", "90000", "0", "500", "0"),
      Benef("44.555.666/0001-77", 2, "SERVIÇOS/TERCEIROS: LTDA", 0),
      Reg2("44.555.666/0001-77", 2, 1708, 1, "", "3000", "0", "0", "0"),
      // not stated
      Benef("999.999.999-99", 1, "NAO INFORMADO", 1),
      Reg2("999.999.999-99", 1, 561, 3, "", "1000", "0", "0", "0"),
  };
}

// The document of a file written again without indentation nor declaration.
inline std::string Compacto(const std::string& caminho) {
  // Loading and saving through the XML class makes the comparison independent of how the screen
  // indents its output, and also proves that the file parses. Special characters are escaped again
  // on saving, which is why the expected text contains &amp; and &lt;.
  pl::TnXMLDocument d;
  d.LoadFromFile(caminho);
  const std::string t = d.SaveToText(true);
  // The declaration ends at the first "?>", and the + 2 skips those two characters, so "<?xml
  // version=\"1.0\"?><a/>" becomes "<a/>". Text without a declaration is returned whole. Because
  // the declaration is lost here, the first test checks it separately on the raw bytes.
  const auto fim = t.find("?>");
  return fim == std::string::npos ? t : t.substr(fim + 2);
}

// Holds what the tests share: the standard control values, the run of the screen and the access to
// the output folder pasta_, which comes from the base class. The members are protected, so a test
// reaches them only through a class derived from this one.
class CasosInformeRendimentos : public teste_tela_pasta::TelaComPastaFixture {
 protected:
  // The address of Fixture is passed, not its result, so the base class decides when the statement
  // list is built.
  CasosInformeRendimentos() : TelaComPastaFixture("informe", &Fixture) {}

  // The standard selection generates directors, employees and third parties, and the tests change
  // single values on top of it. The option values can be read from the selection test: 0 leaves a
  // category out, 1 takes it whole, 2 takes only people with tax withheld and 3 only those
  // without. The director has 500 withheld and passes option 2, while the third party has 0 and
  // appears under 3 but not under 2. The control name pTerceriro must keep this spelling, because
  // the overrides use it too.
  TValores Base() const {
    return {{"pAnoBase", "2023"}, {"pDiretor", "1"}, {"pFuncionario", "1"}, {"pTerceriro", "1"},
            {"pDiretorio", pasta_.string()}};
  }

  // The tree's lines ("kind text").
  std::vector<std::string> Rodar(const TValores& valores) {
    // Creates the screen by its registered name, sets the controls, runs it and returns the
    // messages in tree order. The tests compare the complete list, so an unexpected extra message
    // fails them just as a missing one does.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPComprovanteEletroRendimento");
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    std::vector<std::string> linhas;
    if (!t) {
      // ADD_FAILURE is used because the fatal GoogleTest macros return without a value and so
      // cannot stand in a function that returns a vector.
      ADD_FAILURE() << "sem tela";
      return linhas;
    }
    for (const auto& [a, v] : valores) t->SetControlValues(a, v);
    // An exception becomes an ordinary line instead of leaving the function. The comparison then
    // fails with its text visible, messages gathered before it are still listed, and the screen is
    // still destroyed below.
    try {
      t->Executar();
    } catch (const std::exception& e) {
      linhas.push_back(std::string("exceção ") + e.what());
    }
    // This is a reference into the screen's own tree, so the lines have to be copied out before
    // the screen is destroyed.
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    // The lambda calls itself, which needs a named std::function captured by reference. A node is
    // added before its children: a root with child A, which holds B and C, gives A, B, C. The walk
    // starts at node 0, whose own text is not listed. Each line starts with the message type, 5
    // for the success message and 1 for the one saying that nothing was generated.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        linhas.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        visitar(f);
      }
    };
    visitar(0);
    pl::DestruirDMDefinitivo(dm);
    return linhas;
  }

  // Names only, without the folder. A set removes the dependence on directory order, which the
  // standard leaves unspecified. The names also show the collision rule: the second JOSÉ DA SILVA
  // gets his number as a suffix when both employees are generated, but the plain name when he is
  // selected alone.
  std::set<std::string> Arquivos() const {
    std::set<std::string> r;
    // The iteration does not descend, so a subfolder counts as one entry; the test that creates
    // "nao" removes it before expecting an empty set. A missing folder makes the iterator throw,
    // so tests that wipe pasta_ between runs create it again.
    for (const auto& e : fs::directory_iterator(pasta_)) r.insert(e.path().filename().string());
    return r;
  }
  // Only joins the path and does not check that the file exists, so it serves for planting an old
  // file as well as for reading a result.
  std::string Arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
  // Binary mode keeps the bytes as written, with no line-end translation. The declaration is
  // expected at position 0, so even a byte order mark in front of it would fail the check. A file
  // that cannot be opened gives an empty string, which fails that check too.
  static std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// The expected statement of the first employee, in the form Compacto returns. Amounts use a
// decimal comma and two places (5000.50 becomes 5000,50), the month has two digits (3 becomes 03)
// and the exercise year is the base year plus one. The 50000,00 leaves out the 1000 of code 3562.
// Under accumulated income, the alimony of 300 from the detail row stands first under the
// employee's own name, followed by PEDRO with 250 from the dependants table. A zero amount is
// written as 0,00, not omitted.
inline const char* const kGoldenJose =
    "<informeRendimentosFontePagadora>"
    "<header><cpfCnpjFontePagadora>11111111000191</cpfCnpjFontePagadora>"
    "<nomeFontePagadora>PADARIA &amp; CIA &lt;MATRIZ&gt;</nomeFontePagadora>"
    "<cpfBeneficiario>12345678909</cpfBeneficiario><nomeBeneficiario>JOSE DA SILVA</nomeBeneficiario>"
    "<anoExercicio>2024</anoExercicio><anoCalendario>2023</anoCalendario></header>"
    "<listaRendimentosTributaveisRecebidosPessoaJuridica><itemRendimentosTributaveisRecebidosPessoaJuridica>"
    "<totalRendimentoInclusiveFerias>50000,00</totalRendimentoInclusiveFerias>"
    "<contribuicaoPrevidenciariaOficial>5000,50</contribuicaoPrevidenciariaOficial>"
    "<impostoRetidoFonte>3000,00</impostoRetidoFonte><decimoTerceiro>4000,00</decimoTerceiro>"
    "</itemRendimentosTributaveisRecebidosPessoaJuridica></listaRendimentosTributaveisRecebidosPessoaJuridica>"
    "<listaPensaoAlimenticia><itemPensaoAlimenticia><cpfAlimentando>98765432100</cpfAlimentando>"
    "<nomeAlimentando>MARIA DA SILVA</nomeAlimentando>"
    "<valorPagoPensaoAlimenticia>1200,00</valorPagoPensaoAlimenticia>"
    "<valorDecimoTerceiroPensaoAlimenticia>100,00</valorDecimoTerceiroPensaoAlimenticia>"
    "</itemPensaoAlimenticia></listaPensaoAlimenticia>"
    "<listaRendimentosIsentosNaoTributaveis><itemRendimentosIsentosNaoTributaveis>"
    "<tipoRendimentoIsento>10</tipoRendimentoIsento><valorRendimento>150,00</valorRendimento>"
    "</itemRendimentosIsentosNaoTributaveis></listaRendimentosIsentosNaoTributaveis>"
    "<listaRendimentosSujeitosTributacaoExclusiva>"
    "<itemRendimentosSujeitosTributacaoExclusiva><tipoRendimentoTributacaoExclusiva>2"
    "</tipoRendimentoTributacaoExclusiva><valorRendimento>1000,00</valorRendimento>"
    "</itemRendimentosSujeitosTributacaoExclusiva>"
    "<itemRendimentosSujeitosTributacaoExclusiva><tipoRendimentoTributacaoExclusiva>2"
    "</tipoRendimentoTributacaoExclusiva><valorRendimento>1000,00</valorRendimento>"
    "</itemRendimentosSujeitosTributacaoExclusiva></listaRendimentosSujeitosTributacaoExclusiva>"
    "<listaRendimentosRecebidosAcumuladamente><itemRendimentosRecebidosAcumuladamente>"
    "<numeroProcesso>0001234-55.2020</numeroProcesso><numeroMeses>12</numeroMeses>"
    "<mesRecebimento>03</mesRecebimento><valorRendimento>10000,00</valorRendimento>"
    "<despesaComAcaoJudicial>500,00</despesaComAcaoJudicial>"
    "<contribuicaoPrevidenciariaOficial>1100,00</contribuicaoPrevidenciariaOficial>"
    "<impostoRetidoFonte>200,00</impostoRetidoFonte><valorRRAMolestiaGrave>0,00</valorRRAMolestiaGrave>"
    "<listaPensaoAlimenticiaRRA>"
    "<itemPensaoAlimenticiaRRA><cpfAlimentando>12345678909</cpfAlimentando>"
    "<nomeAlimentando>JOSE DA SILVA</nomeAlimentando><valorPago>300,00</valorPago></itemPensaoAlimenticiaRRA>"
    "<itemPensaoAlimenticiaRRA><cpfAlimentando>11122233344</cpfAlimentando>"
    "<nomeAlimentando>PEDRO</nomeAlimentando><valorPago>250,00</valorPago></itemPensaoAlimenticiaRRA>"
    "</listaPensaoAlimenticiaRRA></itemRendimentosRecebidosAcumuladamente>"
    "</listaRendimentosRecebidosAcumuladamente></informeRendimentosFontePagadora>";

// Only the operator in the header varies; the beneficiary and both payment items are fixed to the
// first employee. The items are the holder's 2400 and the 1200 of ANA, both paid to UNIMED SAUDE,
// and the same two are expected in the ODONTO file, whose own payment is 0. The arguments are
// inserted as given, so a name with a special character would have to be passed already escaped.
// The second employee's plan has no payment list and is therefore written out in its test.
inline std::string GoldenPlano(const char* cnpj, const char* nome) {
  return std::string(
             "<informePlanoSaude><header><cnpjPlanoSaude>") +
         cnpj + "</cnpjPlanoSaude><nomePlanoSaude>" + nome +
         "</nomePlanoSaude><cpfBeneficiario>12345678909</cpfBeneficiario>"
         "<nomeBeneficiario>JOSE DA SILVA</nomeBeneficiario><anoExercicio>2024</anoExercicio>"
         "<anoCalendario>2023</anoCalendario></header><listaReembolso>"
         "<itemReembolso><cpfBeneficiarioReembolso>12345678909</cpfBeneficiarioReembolso>"
         "<nomeBeneficiarioReembolso>JOSE DA SILVA</nomeBeneficiarioReembolso>"
         "<cpfcnpjPrestadorServico>22222222000100</cpfcnpjPrestadorServico>"
         "<nomePrestadorServico>UNIMED SAUDE</nomePrestadorServico><valorTotalPago>2400,00</valorTotalPago>"
         "<valorReembolsado>0,00</valorReembolsado></itemReembolso>"
         "<itemReembolso><cpfBeneficiarioReembolso>55566677788</cpfBeneficiarioReembolso>"
         "<nomeBeneficiarioReembolso>ANA</nomeBeneficiarioReembolso>"
         "<cpfcnpjPrestadorServico>22222222000100</cpfcnpjPrestadorServico>"
         "<nomePrestadorServico>UNIMED SAUDE</nomePrestadorServico><valorTotalPago>1200,00</valorTotalPago>"
         "<valorReembolsado>0,00</valorReembolsado></itemReembolso></listaReembolso></informePlanoSaude>";
}

}  // namespace teste_informe_rend

// Defines the tests for a fixture class F, which has to derive from CasosInformeRendimentos
// because the bodies call its protected members. Comments inside must use the block form, since a
// line comment would swallow the continued lines after it. The counts follow from the rows: 4
// income plus 3 plan statements make 7 files. The second test plants a file with old content and
// still expects 7, so an existing file is replaced and does not trigger the numbered suffix. Slash
// and colon in a name become underscores in the file name.
#define CASOS_INFORME_REND(F)                                                                                    \
  TEST_F(F, TodosOsInformesComNomesProprios) {                                                                   \
    const auto linhas = Rodar(Base());                                                                           \
    /* four income statements and three health-plan statements (the files below) */                            \
    ASSERT_EQ(linhas, std::vector<std::string>{"5 Arquivo gerado com sucesso: 4 informe(s) de rendimentos e 3 "  \
                                               "informe(s) de plano de saúde em " + pasta_.string()});          \
    const std::set<std::string> esperados = {                                                                    \
        "InformeRendimento_JOSÉ DA SILVA.xml",                                                                   \
        "InformeRendimento_JOSÉ DA SILVA_22233344455.xml",                                                       \
        "InformePlanoSaude_JOSE DA SILVA.xml",                                                                   \
        "InformePlanoSaude_JOSE DA SILVA_33333333000100.xml",                                                    \
        "InformePlanoSaude_JOSE DA SILVA_44444444000100.xml",                                                    \
        std::string("InformeRendimento_") + teste_informe_rend::kNomeLongo + ".xml",                             \
        "InformeRendimento_SERVIÇOS_TERCEIROS_ LTDA.xml"};                                                       \
    EXPECT_EQ(Arquivos(), esperados);                                                                            \
    const std::string bruto = Ler(Arquivo("InformeRendimento_JOSÉ DA SILVA.xml"));                               \
    EXPECT_EQ(bruto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << bruto.substr(0, 60);          \
    EXPECT_EQ(teste_informe_rend::Compacto(Arquivo("InformeRendimento_JOSÉ DA SILVA.xml")),                      \
              teste_informe_rend::kGoldenJose);                                                                  \
    EXPECT_EQ(teste_informe_rend::Compacto(Arquivo("InformePlanoSaude_JOSE DA SILVA.xml")),                      \
              teste_informe_rend::GoldenPlano("22222222000100", "UNIMED SAUDE"));                                \
    EXPECT_EQ(teste_informe_rend::Compacto(Arquivo("InformePlanoSaude_JOSE DA SILVA_33333333000100.xml")),       \
              teste_informe_rend::GoldenPlano("33333333000100", "ODONTO"));                                      \
    /* the second José: no payments, only the header; taxable income only */                                   \
    EXPECT_EQ(teste_informe_rend::Compacto(Arquivo("InformePlanoSaude_JOSE DA SILVA_44444444000100.xml")),       \
              "<informePlanoSaude><header>"                          \
              "<cnpjPlanoSaude>44444444000100</cnpjPlanoSaude><nomePlanoSaude>PLANO X</nomePlanoSaude>"         \
              "<cpfBeneficiario>22233344455</cpfBeneficiario><nomeBeneficiario>JOSE DA SILVA</nomeBeneficiario>" \
              "<anoExercicio>2024</anoExercicio><anoCalendario>2023</anoCalendario></header>"                   \
              "</informePlanoSaude>");                                                                         \
    pl::TnXMLDocument segundo;                                                                                   \
    segundo.LoadFromFile(Arquivo("InformeRendimento_JOSÉ DA SILVA_22233344455.xml"));                            \
    const auto filhos = segundo.DocumentElement().ChildNodes();                                                  \
    ASSERT_EQ(filhos.size(), 2u);                                                                                \
    EXPECT_EQ(segundo.Node("informeRendimentosFontePagadora/listaRendimentosTributaveisRecebidosPessoaJuridica/" \
                           "itemRendimentosTributaveisRecebidosPessoaJuridica/decimoTerceiro")                   \
                  .Text(),                                                                                       \
              "0,00");                                                                                           \
    /* the long name: cut to 60 in the header, whole in the file name */                                       \
    pl::TnXMLDocument longo;                                                                                     \
    longo.LoadFromFile(Arquivo(std::string("InformeRendimento_") + teste_informe_rend::kNomeLongo + ".xml"));   \
    EXPECT_EQ(longo.Node("informeRendimentosFontePagadora/header/nomeBeneficiario").Text(),                      \
              "ANTONIO CARLOS DE ALBUQUERQUE CAVALCANTI MONTENEGRO FILHO JU");                                   \
  }                                                                                                              \
  TEST_F(F, PastaComBarraFinalEArquivoAnteriorSubstituido) {                                                     \
    { std::ofstream(Arquivo("InformeRendimento_JOSÉ DA SILVA.xml")) << "antigo"; }                             \
    const auto linhas = Rodar(Com(Base(), {{"pDiretorio", pasta_.string() + "\\"}, {"pFuncionario", "1"}}));    \
    ASSERT_EQ(linhas, std::vector<std::string>{"5 Arquivo gerado com sucesso: 4 informe(s) de rendimentos e 3 "  \
                                               "informe(s) de plano de saúde em " + pasta_.string() + "\\"});   \
    EXPECT_EQ(Arquivos().size(), 7u);                                                                            \
    EXPECT_EQ(teste_informe_rend::Compacto(Arquivo("InformeRendimento_JOSÉ DA SILVA.xml")),                      \
              teste_informe_rend::kGoldenJose);                                                                  \
  }                                                                                                              \
  TEST_F(F, OpcoesDeSelecao) {                                                                                   \
    /* employees not generated, directors only with IRRF, third parties only with IRRF (none) */               \
    auto linhas = Rodar(Com(Base(), {{"pFuncionario", "0"}, {"pDiretor", "2"}, {"pTerceriro", "2"}}));           \
    ASSERT_EQ(linhas, std::vector<std::string>{"5 Arquivo gerado com sucesso: 1 informe(s) de rendimentos e 0 "  \
                                               "informe(s) de plano de saúde em " + pasta_.string()});          \
    EXPECT_EQ(Arquivos(),                                                                                        \
              std::set<std::string>{std::string("InformeRendimento_") + teste_informe_rend::kNomeLongo + ".xml"}); \
    /* a beneficiary list and the third parties without IRRF */                                                 \
    std::filesystem::remove_all(pasta_);                                                                                    \
    std::filesystem::create_directories(pasta_);                                                                            \
    linhas = Rodar(Com(Base(), {{"pFuncionario", "0"}, {"pDiretor", "0"}, {"pTerceriro", "3"}}));                \
    EXPECT_EQ(Arquivos(), std::set<std::string>{"InformeRendimento_SERVIÇOS_TERCEIROS_ LTDA.xml"});             \
    std::filesystem::remove_all(pasta_);                                                                                    \
    std::filesystem::create_directories(pasta_);                                                                            \
    linhas = Rodar(Com(Base(), {{"pBeneficiarios", "222.333.444-55"}}));                                         \
    EXPECT_EQ(Arquivos(), (std::set<std::string>{"InformeRendimento_JOSÉ DA SILVA.xml",                         \
                                                 "InformePlanoSaude_JOSE DA SILVA.xml"}));                      \
  }                                                                                                              \
  /* A missing folder is created (the rule of every file screen); a year without DIRF rows writes nothing */     \
  /* and says so, never a success. */                                                                            \
  TEST_F(F, PastaInexistenteCriadaEAnoSemDados) {                                                                \
    const std::string nova = (pasta_ / "nao" / "existe").string();                                               \
    auto linhas = Rodar(Com(Base(), {{"pDiretorio", nova}}));                                                    \
    EXPECT_EQ(linhas, std::vector<std::string>{"5 Arquivo gerado com sucesso: 4 informe(s) de rendimentos e 3 "  \
                                               "informe(s) de plano de saúde em " + nova});                      \
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(nova) / "InformeRendimento_JOSÉ DA SILVA.xml"));        \
    std::filesystem::remove_all(pasta_ / "nao");                                                                 \
    linhas = Rodar(Com(Base(), {{"pAnoBase", "2022"}}));                                                         \
    EXPECT_EQ(linhas, std::vector<std::string>{"1 Nenhum arquivo gerado: a DIRF do ano base 2022 não tem "       \
                                               "rendimentos dos beneficiários, empresas e estabelecimentos "     \
                                               "selecionados."});                                                \
    EXPECT_TRUE(Arquivos().empty());                                                                             \
  }
