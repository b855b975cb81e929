/*
 * Exercises the RAIS in its two stages, storing a base year in RAISREG1 and RAISREG2 and writing
 * the annual file from those tables. The tests of the file start from rows that Fixture() inserts
 * directly, so they do not depend on the storing stage. The storing tests feed either the
 * hand-made TRais of RaisDeTres to the writer or the tables of FixtureGerador to the data screen.
 * Rodar runs either screen by class name, and Ler, Linhas and Marcas then read the file and the
 * delivery marks back. Those marks change from run to run, so a test making several runs resets
 * them or counts on the earlier result.
 */
#pragma once
// The RAIS of a base year on a small fixture: two companies, three
// establishments of 2019 (company 1: one with four employee rows of one PIS,
// one without employees; company 2, of eSocial group 1: one with two
// employee rows), the responsible office and the responsible person.
// Storing the base year (the RAIS data screen's part) and the RAIS file
// screen run through its panel, on the file's bytes and the rows' marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/declarations/DeclaracaoTela.h"
#include "staffdesk/declarations/rais/RaisGravacao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"
#include "wagebase/rais-caged/Dadosrais.h"

namespace teste_decl_rais {

namespace fs = std::filesystem;

// An establishment row of 2019 with every number filled.
inline std::string Estab(int empresa, const char* inscr, const char* nome, const char* email, const char* entregue,
                         int particPat = 0) {
  // Column list and values are matched by position only, so a column added to one must be added at
  // the same place in the other. inscr goes in unquoted and must be a bare number; nome, email and
  // entregue go between apostrophes and must not contain one themselves. Fixed values that tests
  // look for are 2062 as NATURJURIDICA, expected at offset 271 of the establishment record, and
  // OPTANTESIMPLES 2, which one test changes to 1 to get a run without reported problems. entregue
  // is the starting delivery mark that Marcas later reads.
  return std::string(
             "INSERT INTO RAISREG1 (ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB, INSCRCAEPF, NOMEESTAB, "
             "ENDERESTAB, NUMEROENDER, COMPLENDER, BAIRRO, CEP, CODIGOMUNICRAIS, NOMEMUNIC, SIGLAESTADO, DDDFONE, "
             "NUMEROFONE, EMAIL, ATIVFEDERAL, NATURJURIDICA, PROPRIET, MESDATABASE, TIPOINSCR, CEIVINCCNPJ, PORTEEMP, "
             "OPTANTESIMPLES, PARTICPAT, PORCSERVPROP, PORCADMCOZINHA, PORCREFCONV, PORCREFTRANSP, PORCCESTAALIM, "
             "PORCALIMCONV, ENCERATIV, INSCRFEDMENSSIND, VALORMENSSIND, INSCRFEDCONTRSIND, VALORCONTRSIND, "
             "INSCRFEDTAXAASSIST, VALORTAXAASSIST, INSCRFEDCUSTCONFED, VALORCUSTCONFED, INSCRFEDCENTRALRECOLHSIND, "
             "CENTRALRECOLHSIND, SINDICALIZADA, TIPOCONTROLEPONTO, ENTREGUE) VALUES (2019, ") +
         std::to_string(empresa) + ", " + inscr + ", '00', NULL, '" + nome +
         "', 'RUA DAS FLORES', 100, 'SALA 2', 'CENTRO', 88010100, 4205407, 'FLORIANÓPOLIS', 'SC', 48, 32221111, '" +
         email + "', 4721102, 2062, 2, 5, 1, 0, 3, 2, " + std::to_string(particPat) +
         ", 60, 0, 40, 0, 0, 0, 2, 11111111000111, 12.34, 0, 0, 0, 0, 0, 0, 0, 2, 2, '1', '" + entregue + "')";
}

// An employee row of 2019.
inline std::string Empregado(int empresa, const char* inscr, int contrato, const char* pis, const char* nome,
                             const char* cpf, const char* admissao, int horasMar = 10560) {
  // inscr, pis and cpf are pasted unquoted and must be numbers; "0" as cpf stands for a missing
  // one and makes the run report "CPF não informado". DATADESLIG is not in the column list, so no
  // employee starts out dismissed, and the test of a dismissal without a cause sets that date
  // itself. TIPOVINCULO '10' and TIPOADMRAIS 2 are the codes expected later at positions 155-156
  // and 135-136. MATRICULAESOCIAL is derived from the contract, for example M-7. Contracts need
  // distinct numbers, because the tests pick single rows by CODIGOFUNCCONTR alone.
  return std::string(
             "INSERT INTO RAISREG2 (ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB, CODIGOFUNCCONTR, SEQ, PISPASEP, "
             "NOMEEMPREG, DATANASC, NACIONALIDADE, ANOCHEGADA, GRAUINSTR, CPFEMPREG, CTPSNUMEROSERIE, DATAADMTRANSF, "
             "MATRICULAESOCIAL, TIPOADMRAIS, SALARIOCONTR, TIPOSALARIOCONTR, SALARIOMINIMO, HORASSEM, CBO, "
             "TIPOVINCULO, CATEGESOCIAL, CODIGODESLIG, REMUNJAN, REMUNFEV, REMUNMAR, ADTO13, MESADTO13, PARCFINAL13, "
             "MESPARCELAFINAL13, RACACOR, DEFFISICA, ALVARA, AVISOINDEN, SEXO, PRIMAFAST, INICPRIMAFAST, "
             "FIMPRIMAFAST, SEGAFAST, TERCAFAST, DIASAFAST, FERIASINDEN, VALORHORAEXTINDEN, MESESHORAEXTINDEN, "
             "VALORACRESDATABASE, MESESACRESDATABASE, VALOROUTROACRES, MESESOUTROACRES, VALORMULTAFGTS, "
             "INSCRFEDMENSSIND1, VALORMENSSIND1, INSCRFEDMENSSIND2, VALORMENSSIND2, INSCRFEDCONTRSIND, "
             "VALORCONTRSIND, INSCRFEDTAXAASSIST, VALORTAXAASSIST, INSCRFEDCUSTCONFED, VALORCUSTCONFED, "
             "CODIGOMUNICTRAB, HORASTRABJAN, HORASTRABFEV, HORASTRABMAR, SINDICALIZADO, TRABALHOPARCIAL, "
             "TELETRABALHO, TRABALHOINTERMITENTE, VINCULOAPRENDIZGRAVIDA) VALUES (2019, ") +
         std::to_string(empresa) + ", " + inscr + ", '00', " + std::to_string(contrato) + ", 1, " + pis + ", '" +
         nome + "', DATE '1990-05-17', 10, 0, 7, " + cpf + ", '1234567000123', DATE '" + admissao +
         "', 'M-" + std::to_string(contrato) + "', 2, 1500.00, 1, 998.00, 44, '411010', '10', 101, 0, 1500.00, "
         "1500.00, 1500.00, 750.00, 11, 750.00, 12, 2, 0, 2, 0, 1, 10, DATE '2019-06-10', DATE '2019-06-25', 0, 0, 15, "
         "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4205407, 2640, 2670, " +
         std::to_string(horasMar) + ", 2, '2', '0', '0', '0')";
}

// The rows are arranged so that each selection gives a different number of lines. A full Positiva
// run has a header, establishment 11111111000191 with four employees, establishment 22222222000191
// with two, and a trailer: 1 + 1 + 4 + 1 + 2 + 1 = 10. Establishment 11111111000272 has no
// employees and appears only in a Negativa run, which then has 3 lines. Adding or removing a row
// here changes these totals and the expected marks throughout the tests.
inline std::vector<std::string> Fixture() {
  // Accountant 1 has a CNPJ and is the responsible office, 2 has a CPF and a birth date and is the
  // responsible person. Accountant 3 has a CPF but no birth date, which is what makes the file
  // refuse to go out when it is chosen. The four admissions of one PIS, on 1, 1, 1 and 2 March,
  // must leave the file as 1, 2, 3 and 4 March: moving the repeated ones forward takes up 2 March,
  // so the row that was already there has to move too.
  return {
      "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SC', 1, 'Florianópolis', "
      "'4205407')",
      "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Avenida')",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERECOCONT, "
      "NUMENDERCONT, COMPLENDERCONT, BAIRROENDERCONT, CEPENDERCONT, SIGLAESTADO, CODIGOMUNIC, DDDFONE, NUMEROFONE, "
      "EMAIL) VALUES (1, 'Escritório Contábil São José', 2, '33.333.333/0001-91', 1, 'Beira-Mar', 500, 'Sala 3', "
      "'Centro', '88010-000', 'SC', 1, '048', '999887766', 'contato@escritorio.com.br')",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC, EMAIL, DATANASC) "
      "VALUES (2, 'João da Silva', 1, '123.456.789-09', 'SC', 1, 'joao@escritorio.com.br', DATE '1980-02-29')",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) "
      "VALUES (3, 'Sem Nascimento', 1, '98765432100', 'SC', 1)",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO) VALUES (2, DATE '2018-01-01', 1, 1)",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO) VALUES (1, DATE '2018-01-01', 1, 3)",
      Estab(1, "11111111000191", "PADARIA SÃO JOÃO", "rh@padaria.com.br", "0", 1),
      Estab(1, "11111111000272", "PADARIA FILIAL", "", "0"),
      Estab(2, "22222222000191", "MERCADO DOIS", "mercado@dois.com.br", "1"),
      // one PIS three times on 1 March and once on 2 March
      Empregado(1, "11111111000191", 1, "12345678901", "ANA MARIA", "12345678909", "2019-03-01"),
      Empregado(1, "11111111000191", 2, "12345678901", "ANA MARIA", "12345678909", "2019-03-01"),
      Empregado(1, "11111111000191", 3, "12345678901", "ANA MARIA", "12345678909", "2019-03-01"),
      Empregado(1, "11111111000191", 4, "12345678901", "ANA MARIA", "12345678909", "2019-03-02"),
      Empregado(2, "22222222000191", 7, "22233344455", "BRUNO SEM CPF", "0", "2018-07-01", 2671),
      Empregado(2, "22222222000191", 8, "22233344466", "CARLA", "11122233396", "2015-01-05"),
  };
}

// Serves both the file screen and the data screen, which is why Rodar takes the class name as an
// argument. No external variable is set here; the test of the processing group sets gCodigoEmpresa
// itself, since it expects the active company to come back into Empresas. Ler, Linhas, Marcas and
// Contem need no fixture state and are static, whereas Arquivo and Base depend on the folder
// pasta_.
class CasosDeclaracoesRais : public teste_tela_pasta::TelaComPastaFixture {
 protected:
  // The address of Fixture is handed over, not its result, so the list is built when the base
  // calls it.
  CasosDeclaracoesRais() : TelaComPastaFixture("rais", &Fixture) {}

  // The base values of a Positiva run of 2019 writing every establishment.
  TValores Base() const {
    // Selects everything, so a test narrows the run by changing one value. From the 10 lines of
    // the full file, pGerar "0" leaves out company 2, already marked as delivered, and gives 7;
    // pGerar "1" keeps only company 2 and gives 5. pGerarObrigadas "0" also drops company 2, which
    // is in eSocial group 1, and gives 7. Funcs "8" keeps one employee and its establishment and
    // gives 4. pTipoArquivo "2" writes RAISGen2019.TXT with records of 428 bytes, where "1" writes
    // RAIS2019.TXT with 584.
    return {{"pTipoArquivo", "1"}, {"AnoBase", "2019"},       {"TipoRais", "2"},         {"DataGerac", "15/01/2020"},
            {"pGerar", "2"},       {"pGerarObrigadas", "1"}, {"pConsidEntregue", "1"}, {"Empresas", "1..2"},
            {"PastaArq", pasta_.string()}, {"pResponsavel", "1"}, {"pResponsavelCPF", "2"}};
  }

  // Runs a screen; the tree's lines ("kind text", depth first) and the
  // message of the exception that ended the run ("" when none).
  std::pair<std::vector<std::string>, std::string> Rodar(const char* classe, const TValores& valores) {
    // A new screen per call, so what one run leaves in the panel cannot reach the next; only the
    // database and the folder carry over. Tests use this to change a row with SQL between two runs
    // and see the difference.
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    // The factory returns the general component type. The cast yields null when the class is not a
    // screen of this kind, and the branch below turns that into a test failure naming the class.
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    std::vector<std::string> linhas;
    std::string erro;
    if (!t) {
      ADD_FAILURE() << classe;
      // The text is never a screen's message but is not empty, so a caller that asserts an empty
      // erro stops there instead of going on to read a file that was not written.
      return {linhas, "sem tela"};
    }
    // Assigned outside the try below: erro reports what Executar throws, while an exception raised
    // by an assignment goes straight to the test. The values are applied in list order, and one
    // may change another field, as CodigoGrupoProc does when it empties and disables Empresas.
    for (const auto& [a, v] : valores) t->SetControlValues(a, v);
    try {
      // The panel's own refusals, such as a base year of 2002, arrive here as exceptions just like
      // failures in the middle of the writing. The tests tell them apart by the text only.
      t->Executar();
    } catch (const std::exception& e) {
      // Only the message is kept, not the exception's type. Some tests compare it whole, others
      // search in it or check just its beginning, because the message may go on to name the file,
      // the field and the employee.
      erro = e.what();
    }
    // Collected whether or not the run failed. The refusal for missing codes depends on this: erro
    // holds only the count, and the line naming the company, establishment and contract is in the
    // tree.
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    // Declared as std::function so that the lambda can refer to itself for the levels below.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        // The leading number is the node's kind, so a test can ask for kind and text together: "5
        // " before the path for the written file, "2 " before an employee's missing birth date, "1
        // " before the notice about the base year. Looking for the text alone would accept it
        // under any kind.
        linhas.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        visitar(f);
      }
    };
    // Node 0 is the starting point and is not listed itself, so a run without messages gives an
    // empty list.
    visitar(0);
    // Comes after the walk because arvore is a reference into the screen. linhas and erro hold
    // their own copies and remain valid.
    pl::DestruirDMDefinitivo(dm);
    return {linhas, erro};
  }

  // Joins only; the file need not exist. The same text is compared with the message tree, so a run
  // whose PastaArq ends in a backslash still has to produce a file that this path finds.
  std::string Arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
  // Reads a whole file into a string and is used both for the written file and for the golden one.
  // A file that cannot be opened gives an empty string instead of an error. That is why the golden
  // test asserts that its expected text is not empty: two missing files would otherwise compare as
  // equal.
  static std::string Ler(const std::string& caminho) {
    // Binary mode keeps CR LF as two bytes on platforms that would translate it to one, which both
    // the search for line ends and the byte-for-byte comparison need.
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Splits at CR LF and returns the records without it, so sizes can be compared with the record
  // length directly. Offsets in the tests count from 0 and the layout's positions from 1:
  // positions 155-156 are substr(154, 2). Each record starts with a six-digit line number, then 14
  // digits of registration and 2 of prefix, so offset 22 holds the record kind, 0 for the header,
  // 1 for an establishment, 2 for an employee and 9 for the trailer. Empty input gives an empty
  // list.
  static std::vector<std::string> Linhas(const std::string& bytes) {
    std::vector<std::string> r;
    std::size_t i = 0;
    // The loop ends when the last CR LF closes the text, so a properly terminated file gives no
    // extra empty line at the end.
    while (i < bytes.size()) {
      // Looks for the pair, so a lone CR or LF stays inside the record and makes its length wrong.
      const auto j = bytes.find("\r\n", i);
      if (j == std::string::npos) {
        // An unterminated tail is kept but marked. "AB\r\nCD" gives "AB" and "CD<sem CR LF>", and
        // a record of 584 bytes would come out as 595, so the check on record size fails at the
        // line concerned instead of the missing end passing unseen.
        r.push_back(bytes.substr(i) + "<sem CR LF>");
        break;
      }
      // Two CR LF in a row give an empty record here, which counts as a line.
      r.push_back(bytes.substr(i, j - i));
      // Steps over both bytes of the line end.
      i = j + 2;
    }
    return r;
  }
  // Puts the delivery marks of 2019 into one string, so a single comparison covers every
  // establishment of the year. The fixture starts as "1:0 1:0 2:1 ". A full run with
  // pConsidEntregue "1" gives "1:1 1:0 2:1 ", since the establishment without employees is not
  // written and keeps its mark. With pConsidEntregue empty, the written ones go to 0, so company 2
  // loses its mark and the result is "1:0 1:0 2:0 ". A refused run must leave the string as it
  // was.
  static std::string Marcas() {
    // INSCRESTAB is selected for the ordering and is not printed. It makes 11111111000191 come
    // before 11111111000272, so the first "1:" in the result is the establishment with employees.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, INSCRESTAB, ENTREGUE FROM RAISREG1 WHERE ANOBASE = 2019 ORDER BY 1, 2");
    std::string r;
    // Every entry ends in a space, the last one too, and the expected strings in the tests carry
    // that trailing space.
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + ds->Fields(2)->AsString() + " ";
    // With no rows for 2019 the result is an empty string.
    return r;
  }
  // Finds the text anywhere in a line, so a test can leave out the kind number or the beginning of
  // a long message. For the same reason, a check that something is absent should use a text
  // specific enough not to occur in other messages.
  static bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
    for (const auto& l : linhas)
      if (l.find(texto) != std::string::npos) return true;
    // An empty list contains nothing, so a check for absence also passes when the run left no
    // messages at all. Tests that need more assert an empty erro before it.
    return false;
  }
};

// ------------------------------------------------------------------ RAIS file

#define CASOS_DECL_RAIS_ARQUIVO(Fixture)                                                                         \
  TEST_F(Fixture, DeclRaisArquivoDezRegistrosNumeradosETrailer) {                                                \
    pl::ExecutarSQLDireto("UPDATE RAISREG2 SET DATANASC = NULL WHERE CODIGOFUNCCONTR = 8");                      \
    auto [linhas, erro] = Rodar("TnmoxDPRais", Base());                                                          \
    ASSERT_EQ(erro, "");                                                                                         \
    const std::string bytes = Ler(Arquivo("RAIS2019.TXT"));                                                     \
    const auto l = Linhas(bytes);                                                                                \
    /* header, establishment 1 with 4 employees, establishment of company 2 with 2, trailer */                  \
    ASSERT_EQ(l.size(), 10u);                                                                                    \
    for (std::size_t i = 0; i < l.size(); ++i) {                                                                 \
      EXPECT_EQ(l[i].size(), 584u) << i;                                                                         \
      EXPECT_EQ(l[i].substr(0, 6), std::string(i + 1 < 10 ? "00000" : "0000") + std::to_string(i + 1));         \
    }                                                                                                            \
    EXPECT_EQ(l[0].substr(22, 1), "0");                                                                          \
    EXPECT_EQ(l[1].substr(22, 1), "1");                                                                          \
    EXPECT_EQ(l[2].substr(22, 1), "2");                                                                          \
    EXPECT_EQ(l[6].substr(6, 14), "22222222000191");                                                             \
    EXPECT_EQ(l[9].substr(6, 29), "22222222000191009000002000006");                                              \
    EXPECT_EQ(Marcas(), "1:1 1:0 2:1 ");                                                                         \
    EXPECT_TRUE(Contem(linhas, "5 " + Arquivo("RAIS2019.TXT")));                                                 \
    EXPECT_TRUE(Contem(linhas, "2 CARLA: data de nascimento não informada"));                                    \
    EXPECT_EQ(l[8].substr(86, 8), "00000000");                                                                   \
    EXPECT_EQ(l[7].substr(86, 8), "17051990");                                                                   \
    EXPECT_TRUE(Contem(linhas, "BRUNO SEM CPF: CPF não informado"));                                             \
    /* admissions of one PIS made distinct: 1, 2, 3 and 4 March */                                               \
    EXPECT_EQ(l[2].substr(126, 8), "01032019");                                                                  \
    EXPECT_EQ(l[3].substr(126, 8), "02032019");                                                                  \
    EXPECT_EQ(l[4].substr(126, 8), "03032019");                                                                  \
    EXPECT_EQ(l[5].substr(126, 8), "04032019");                                                                  \
  }                                                                                                              \
                                                                                                                 \
  /* The problems' heading only above problems: none, no heading. */                                             \
  TEST_F(Fixture, DeclRaisArquivoSemProblemasSemTitulo) {                                                        \
    pl::ExecutarSQLDireto("UPDATE RAISREG1 SET EMAIL = 'rh@exemplo.com.br', OPTANTESIMPLES = 1");                \
    auto [linhas, erro] = Rodar("TnmoxDPRais", Com(Base(), {{"Funcs", "8"}}));                                   \
    ASSERT_EQ(erro, "");                                                                                         \
    EXPECT_FALSE(Contem(linhas, "Empresas com Problemas"));                                                      \
    EXPECT_TRUE(Contem(linhas, "5 " + Arquivo("RAIS2019.TXT")));                                                 \
    pl::ExecutarSQLDireto("UPDATE RAISREG1 SET EMAIL = NULL WHERE CODIGOEMPRESA = 2");                           \
    auto [comProblema, erro2] = Rodar("TnmoxDPRais", Com(Base(), {{"Funcs", "8"}}));                             \
    ASSERT_EQ(erro2, "");                                                                                        \
    EXPECT_TRUE(Contem(comProblema, "5 Empresas com Problemas na Geração da Rais"));                             \
    EXPECT_TRUE(Contem(comProblema, "e-mail não informado"));                                                    \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, DeclRaisArquivoSelecaoPorEntregaTipoEPasta) {                                                  \
    struct Caso {                                                                                                \
      TValores mudar;                                                                                            \
      std::string nome;                                                                                          \
      std::size_t linhas;                                                                                        \
      std::string marcas;                                                                                        \
    };                                                                                                           \
    const std::string barra = pasta_.string() + "\\";                                                            \
    const std::vector<Caso> casos = {                                                                            \
        {{{"pGerar", "0"}}, "RAIS2019.TXT", 7, "1:1 1:0 2:1 "},                                                  \
        {{{"pGerar", "1"}}, "RAIS2019.TXT", 5, "1:0 1:0 2:1 "},                                                  \
        {{{"pGerar", "2"}, {"pConsidEntregue", ""}}, "RAIS2019.TXT", 10, "1:0 1:0 2:0 "},                        \
        {{{"TipoRais", "1"}}, "RAIS2019.TXT", 3, "1:0 1:1 2:1 "},                                                \
        {{{"pTipoArquivo", "2"}, {"PastaArq", barra}}, "RAISGen2019.TXT", 10, "1:1 1:0 2:1 "},                   \
        {{{"Funcs", "8"}}, "RAIS2019.TXT", 4, "1:0 1:0 2:1 "},                                                   \
        {{{"pGerarObrigadas", "0"}}, "RAIS2019.TXT", 7, "1:1 1:0 2:1 "},                                         \
    };                                                                                                           \
    for (const Caso& c : casos) {                                                                                \
      pl::ExecutarSQLDireto("UPDATE RAISREG1 SET ENTREGUE = '0' WHERE CODIGOEMPRESA = 1");                       \
      pl::ExecutarSQLDireto("UPDATE RAISREG1 SET ENTREGUE = '1' WHERE CODIGOEMPRESA = 2");                       \
      std::error_code ec;                                                                                        \
      std::filesystem::remove(Arquivo("RAIS2019.TXT"), ec);                                                                   \
      std::filesystem::remove(Arquivo("RAISGen2019.TXT"), ec);                                                                \
      auto [linhas, erro] = Rodar("TnmoxDPRais", Com(Base(), c.mudar));                                          \
      const std::string onde = c.mudar.front().first + "=" + c.mudar.front().second;                            \
      ASSERT_EQ(erro, "") << onde;                                                                               \
      const auto l = Linhas(Ler(Arquivo(c.nome)));                                                               \
      EXPECT_EQ(l.size(), c.linhas) << onde;                                                                     \
      EXPECT_EQ(Marcas(), c.marcas) << onde;                                                                     \
      const std::size_t tamanho = c.nome == "RAISGen2019.TXT" ? 428u : 584u;                                     \
      for (const auto& x : l) EXPECT_EQ(x.size(), tamanho) << onde;                                              \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, DeclRaisArquivoRecusasDoPainel) {                                                              \
    const std::vector<std::pair<TValores, std::string>> casos = {                                               \
        {{{"AnoBase", "2002"}}, "Ano base deve ser maior que 2002!"},                                            \
        {{{"DataGerac", ""}}, "Data de Geração deve ser uma data válida!"},                                      \
        {{{"RetifDecl", "1"}, {"DataRetif", ""}}, "Data de Retificação deve ser uma data válida!"},              \
        {{{"PastaArq", ""}}, "Favor Informar a Pasta de Geração do Arquivo!"},                                   \
        {{{"pResponsavelCPF", "1"}}, "Responsável(CPF) inválido!"},                                              \
        {{{"pResponsavel", "9"}}, "Falta informar o responsável pela entrega da RAIS!"},                         \
    };                                                                                                           \
    for (const auto& [mudar, msg] : casos) {                                                                     \
      auto [linhas, erro] = Rodar("TnmoxDPRais", Com(Base(), mudar));                                            \
      EXPECT_NE(erro.find(msg), std::string::npos) << erro;                                                      \
      EXPECT_FALSE(std::filesystem::exists(Arquivo("RAIS2019.TXT"))) << msg;                                                  \
    }                                                                                                            \
    { std::ofstream(Arquivo("arquivo.txt")) << "x"; }                                                           \
    auto [lp, ep] = Rodar("TnmoxDPRais", Com(Base(), {{"PastaArq", Arquivo("arquivo.txt") + "/sub"}}));           \
    EXPECT_EQ(ep, "Não foi possível criar a pasta!");                                                            \
    auto [linhas, erro] = Rodar("TnmoxDPRais", Com(Base(), {{"AnoBase", "2003"}}));                               \
    EXPECT_EQ(erro, "");                                                                                         \
  }                                                                                                              \
                                                                                                                 \
  /* A code the layout requires missing from a row refuses the file: no file, no marks, each named. */            \
  TEST_F(Fixture, DeclRaisArquivoRecusaCodigosFaltantes) {                                                        \
    struct TCaso {                                                                                                \
      const char* sql;                                                                                            \
      const char* nome;                                                                                           \
    };                                                                                                            \
    const TCaso casos[] = {                                                                                       \
        {"UPDATE RAISREG2 SET TIPOVINCULO = '00' WHERE CODIGOFUNCCONTR = 8",                                      \
         "Empresa 2, estabelecimento 22222222000191/00, contrato 8 - CARLA: tipo de vínculo não informado"},      \
        {"UPDATE RAISREG2 SET TIPOVINCULO = NULL WHERE CODIGOFUNCCONTR = 7",                                      \
         "contrato 7 - BRUNO SEM CPF: tipo de vínculo não informado (posições 155-156)"},                         \
        {"UPDATE RAISREG2 SET DATADESLIG = DATE '2019-09-30', CODIGODESLIG = 0 WHERE CODIGOFUNCCONTR = 8",        \
         "contrato 8 - CARLA: desligado em 30/09/2019 sem a causa do desligamento (posições 157-158)"},           \
        {"UPDATE RAISREG2 SET TIPOADMRAIS = 0 WHERE CODIGOFUNCCONTR = 1",                                         \
         "contrato 1 - ANA MARIA: admitido em 01/03/2019 sem o tipo de admissão (posições 135-136)"},             \
        {"UPDATE RAISREG1 SET NATURJURIDICA = 0 WHERE CODIGOEMPRESA = 2",                                         \
         "Empresa 2, estabelecimento 22222222000191/00: natureza jurídica não informada"},                        \
    };                                                                                                            \
    for (const TCaso& c : casos) {                                                                                \
      pl::ExecutarSQLDireto("UPDATE RAISREG1 SET ENTREGUE = '0'");                                                \
      pl::ExecutarSQLDireto(c.sql);                                                                               \
      auto [linhas, erro] = Rodar("TnmoxDPRais", Base());                                                         \
      EXPECT_EQ(erro.rfind("Arquivo da RAIS não gerado: 1 código(s) obrigatório(s) não informado(s)", 0), 0u)     \
          << c.sql << ": " << erro;                                                                               \
      EXPECT_TRUE(Contem(linhas, c.nome)) << c.sql;                                                               \
      EXPECT_FALSE(std::filesystem::exists(Arquivo("RAIS2019.TXT"))) << c.sql;                                    \
      EXPECT_EQ(Marcas(), "1:0 1:0 2:0 ") << c.sql;                                                               \
      /* mended: the file goes out with the codes (vínculo 10 at 155-156, admission type 2 at 135-136) */         \
      pl::ExecutarSQLDireto("UPDATE RAISREG2 SET TIPOVINCULO = '10', TIPOADMRAIS = 2, DATADESLIG = NULL");        \
      pl::ExecutarSQLDireto("UPDATE RAISREG1 SET NATURJURIDICA = 2062");                                          \
    }                                                                                                             \
    auto [linhas, erro] = Rodar("TnmoxDPRais", Base());                                                           \
    ASSERT_EQ(erro, "");                                                                                          \
    const auto l = Linhas(Ler(Arquivo("RAIS2019.TXT")));                                                          \
    ASSERT_EQ(l.size(), 10u);                                                                                     \
    EXPECT_EQ(l[1].substr(271, 4), "2062");                                                                       \
    for (int i : {2, 3, 4, 5, 7, 8}) {                                                                            \
      EXPECT_EQ(l[i].substr(154, 2), "10") << i;                                                                  \
      EXPECT_EQ(l[i].substr(134, 2), "02") << i;                                                                  \
    }                                                                                                             \
  }                                                                                                               \
                                                                                                                  \
  /* Only an admission of the base year needs a RAIS admission type: one of an earlier year, or none recorded, */ \
  /* goes out with "00" at 135-136 and no refusal. */                                                              \
  TEST_F(Fixture, DeclRaisArquivoTipoDeAdmissaoSoDaAdmissaoDoAnoBase) {                                           \
    pl::ExecutarSQLDireto("UPDATE RAISREG2 SET TIPOADMRAIS = 0, DATAADMTRANSF = DATE '2015-06-01' "               \
                          "WHERE CODIGOFUNCCONTR <> 8");                                                          \
    pl::ExecutarSQLDireto("UPDATE RAISREG2 SET TIPOADMRAIS = 0, DATAADMTRANSF = NULL WHERE CODIGOFUNCCONTR = 8"); \
    auto [linhas, erro] = Rodar("TnmoxDPRais", Base());                                                           \
    ASSERT_EQ(erro, "");                                                                                          \
    EXPECT_FALSE(Contem(linhas, "sem o tipo de admissão"));                                                       \
    EXPECT_TRUE(Contem(linhas, "CARLA: data de admissão não informada"));                                         \
    const auto l = Linhas(Ler(Arquivo("RAIS2019.TXT")));                                                          \
    ASSERT_EQ(l.size(), 10u);                                                                                     \
    int empregados = 0;                                                                                           \
    for (const std::string& x : l) {                                                                              \
      if (x.substr(22, 1) != "2") continue;                                                                       \
      ++empregados;                                                                                               \
      EXPECT_EQ(x.substr(134, 2), "00") << x.substr(0, 40);                                                       \
      EXPECT_TRUE(x.substr(126, 8) == "00000000" || x.substr(130, 4) == "2015") << x.substr(126, 8);              \
    }                                                                                                             \
    EXPECT_EQ(empregados, 6);                                                                                     \
    /* The same worker admitted in the base year without a type is refused. */                                    \
    pl::ExecutarSQLDireto("UPDATE RAISREG1 SET ENTREGUE = '0'");                                                  \
    pl::ExecutarSQLDireto("UPDATE RAISREG2 SET DATAADMTRANSF = DATE '2019-02-01' WHERE CODIGOFUNCCONTR = 8");     \
    auto [l2, e2] = Rodar("TnmoxDPRais", Base());                                                                 \
    EXPECT_EQ(e2.rfind("Arquivo da RAIS não gerado: 1 código(s) obrigatório(s) não informado(s)", 0), 0u) << e2;  \
    EXPECT_TRUE(Contem(l2, "contrato 8 - CARLA: admitido em 01/02/2019 sem o tipo de admissão")) << e2;           \
  }                                                                                                               \
                                                                                                                  \
  /* From base year 2023 the RAIS comes from eSocial: the file only when asked for checking, and the notice says so. */\
  TEST_F(Fixture, DeclRaisArquivoDesde2023SoParaConferencia) {                                                    \
    auto [l1, e1] = Rodar("TnmoxDPRais", Com(Base(), {{"AnoBase", "2023"}}));                                     \
    EXPECT_EQ(e1, "RAIS ANO BASE 2023: a partir do ano base 2023 a RAIS de todos os grupos do eSocial é obtida do "\
                  "eSocial e nenhum arquivo anual é recebido. Para gerar o arquivo assim mesmo, para conferência, "\
                  "marque \"Gerar para conferência\".");                                                          \
    EXPECT_FALSE(std::filesystem::exists(Arquivo("RAIS2023.TXT")));                                               \
    auto [l2, e2] = Rodar("TnmoxDPRais", Com(Base(), {{"AnoBase", "2024"}, {"pGerarConferencia", "1"}}));         \
    EXPECT_EQ(e2, "");                                                                                            \
    EXPECT_TRUE(std::filesystem::exists(Arquivo("RAIS2024.TXT")));                                                \
    EXPECT_TRUE(Contem(l2, "1 RAIS ANO BASE 2024: a partir do ano base 2023")) << l2.size();                      \
    EXPECT_TRUE(Contem(l2, "Arquivo gerado apenas para conferência: não o entregue."));                           \
    /* before 2023 the notice names the year asked */                                                             \
    auto [l3, e3] = Rodar("TnmoxDPRais", Base());                                                                 \
    EXPECT_EQ(e3, "");                                                                                            \
    EXPECT_TRUE(Contem(l3, "desobrigadas a declarar a RAIS ANO BASE 2019."));                                     \
    EXPECT_FALSE(Contem(l3, "ANO BASE 2023"));                                                                    \
  }                                                                                                               \
                                                                                                                  \
  /* The processing group empties and disables the companies; without it, the active company. */                 \
  TEST_F(Fixture, DeclRaisTelasEmpresasPeloGrupo) {                                                              \
    pl::SetarValorExternalVar("gCodigoEmpresa", "2");                                                               \
    for (const char* classe : {"TnmoxDPRais", "TnmoxDPRaisGeracao"}) {                                           \
      pl::TnComponent* dm = pl::CriarDMNovo(classe);                                                             \
      auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                           \
      ASSERT_NE(t, nullptr);                                                                                     \
      t->SetControlValues("CodigoGrupoProc", "3");                                                               \
      EXPECT_EQ(t->Param("Empresas"), "") << classe;                                                             \
      EXPECT_FALSE(t->EdEnabledField("Empresas")) << classe;                                                     \
      t->SetControlValues("CodigoGrupoProc", "");                                                                \
      EXPECT_EQ(t->Param("Empresas"), "2") << classe;                                                            \
      EXPECT_TRUE(t->EdEnabledField("Empresas")) << classe;                                                      \
      pl::DestruirDMDefinitivo(dm);                                                                              \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  /* A failure leaves the earlier file of that name and every mark as they were. */                              \
  TEST_F(Fixture, DeclRaisArquivoFalhaNaoDeixaArquivoNemMarcas) {                                                \
    { std::ofstream(Arquivo("RAIS2019.TXT"), std::ios::binary) << "ANTERIOR"; }                                  \
    const std::string antes = Marcas();                                                                          \
    auto [l1, e1] = Rodar("TnmoxDPRais", Com(Base(), {{"pResponsavelCPF", "3"}}));                               \
    EXPECT_EQ(e1, "Data de nascimento do contador responsável não está preenchida. Não é possível gerar arquivo."); \
    EXPECT_EQ(Ler(Arquivo("RAIS2019.TXT")), "ANTERIOR");                                                         \
    /* a PIS of 12 digits does not fit: no file, no mark */                                                      \
    pl::ExecutarSQLDireto("UPDATE RAISREG2 SET PISPASEP = 123456789012 WHERE CODIGOFUNCCONTR = 8");              \
    auto [l2, e2] = Rodar("TnmoxDPRais", Base());                                                                \
    EXPECT_NE(e2.find("RAIS2019.TXT"), std::string::npos) << e2;                                                 \
    EXPECT_NE(e2.find("PIS/PASEP"), std::string::npos) << e2;                                                    \
    EXPECT_NE(e2.find("estabelecimento 22222222000191/00, contrato 8"), std::string::npos) << e2;                \
    EXPECT_EQ(Ler(Arquivo("RAIS2019.TXT")), "ANTERIOR");                                                         \
    EXPECT_EQ(Marcas(), antes);                                                                                  \
    std::size_t arquivos = 0;                                                                                    \
    for (const auto& x : std::filesystem::directory_iterator(pasta_)) arquivos += x.is_regular_file();                        \
    EXPECT_EQ(arquivos, 1u);                                                                                     \
  }

// The whole Negativa file, byte for byte, against a golden file written by
// hand from the record tables.
#define CASOS_DECL_RAIS_ARQUIVO_GOLDEN(Fixture)                                                                  \
  /* The problems' heading comes with its problems: a file without any */                                      \
  /* lists no empty heading. */                                                                                  \
  TEST_F(Fixture, DeclRaisArquivoTituloDeProblemasSoComProblemas) {                                              \
    auto [comProblemas, erro] = Rodar("TnmoxDPRais", Base());                                                    \
    ASSERT_EQ(erro, "");                                                                                         \
    EXPECT_TRUE(Contem(comProblemas, "5 Empresas com Problemas na Geração da Rais"));                            \
    EXPECT_TRUE(Contem(comProblemas, "BRUNO SEM CPF: CPF não informado"));                                       \
    pl::ExecutarSQLDireto("UPDATE RAISREG1 SET EMAIL = 'rh@empresa.com.br', OPTANTESIMPLES = 1");                \
    pl::ExecutarSQLDireto("UPDATE RAISREG2 SET CPFEMPREG = 52998224725, DATANASC = DATE '1990-05-17', "          \
                          "DATAADMTRANSF = COALESCE(DATAADMTRANSF, DATE '2018-01-02')");                         \
    auto [semProblemas, erro2] = Rodar("TnmoxDPRais", Base());                                                   \
    ASSERT_EQ(erro2, "");                                                                                        \
    EXPECT_FALSE(Contem(semProblemas, "Empresas com Problemas na Geração da Rais"));                             \
    EXPECT_TRUE(Contem(semProblemas, "5 " + Arquivo("RAIS2019.TXT")));                                          \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, DeclRaisArquivoNegativaIgualAoGolden) {                                                        \
    auto [linhas, erro] = Rodar("TnmoxDPRais", Com(Base(), {{"TipoRais", "1"}, {"pConsidEntregue", ""}}));       \
    ASSERT_EQ(erro, "");                                                                                         \
    const std::string golden =                                                                                   \
        Ler(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/rais/RAIS2019-negativa.TXT");             \
    ASSERT_FALSE(golden.empty());                                                                                \
    const std::string escrito = Ler(Arquivo("RAIS2019.TXT"));                                                    \
    const auto a = Linhas(escrito), b = Linhas(golden);                                                          \
    ASSERT_EQ(a.size(), b.size());                                                                               \
    for (std::size_t i = 0; i < a.size(); ++i)                                                                   \
      for (std::size_t c = 0; c < a[i].size() && c < b[i].size(); ++c)                                           \
        if (a[i][c] != b[i][c]) {                                                                                \
          ADD_FAILURE() << "linha " << i + 1 << ", posição " << c + 1 << ": " << a[i].substr(c, 20) << " | "     \
                        << b[i].substr(c, 20);                                                                   \
          break;                                                                                                 \
        }                                                                                                        \
    EXPECT_EQ(escrito, golden);                                                                                  \
    EXPECT_TRUE(Contem(linhas, "1 - PADARIA FILIAL: e-mail não informado"));                                     \
    EXPECT_EQ(Marcas(), "1:0 1:0 2:1 ");                                                                         \
    /* a payroll of company 1 in January: the activity indicator becomes "1" */                                  \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) " \
                          "VALUES (1, 1, 1, DATE '2019-01-01')");                                                \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) "       \
                          "VALUES (1, 1, 1)");                                                                   \
    auto [l2, e2] = Rodar("TnmoxDPRais", Com(Base(), {{"TipoRais", "1"}, {"pConsidEntregue", ""}}));             \
    ASSERT_EQ(e2, "");                                                                                           \
    EXPECT_EQ(Linhas(Ler(Arquivo("RAIS2019.TXT")))[1].substr(435, 1), "1");                                      \
  }

// ------------------------------------------------------------------ storing the base year

inline TRais RaisDeTres() {
  // Builds three establishments of company 1, each with one employee to be stored and one that
  // must not be. The first two have the registrations of company 1's rows in Fixture(), so saving
  // them replaces existing rows, while the third is new. Each special value below sits in a single
  // establishment or month, which lets the tests compare a treated value with an untreated one in
  // the same save.
  TRais rais;
  for (int i = 0; i < 3; ++i) {
    // AddReg1 gives an index and GetReg1 the row behind it. The reference is not used after the
    // next AddReg1, so the loop does not depend on whether adding a row moves the earlier ones.
    TReg1& e = rais.GetReg1(rais.AddReg1());
    e.CodigoEmpresa = 1;
    // Steps of 81 give 11111111000191, 11111111000272 and 11111111000353. The last is the one
    // named in the error when the third establishment is refused. The LL suffix matters because
    // fourteen digits do not fit in 32 bits.
    e.InscrEstab = 11111111000191LL + i * 81;
    e.PrefixoEstab = "00";
    // The first name is 60 characters long and must be stored as 52. The others are "ESTAB 1" and
    // "ESTAB 2"; a CHECK constraint in one test refuses exactly "ESTAB 2", so that the failure
    // comes after two establishments have been accepted.
    e.NomeEstab = i == 0 ? std::string(60, 'N') : "ESTAB " + std::to_string(i);
    // A district made only of blanks must be stored as CENTRO, while TRINDADE must go through
    // unchanged.
    e.Bairro = i == 0 ? "   " : "TRINDADE";
    e.TipoControlePonto = "1";
    // Only the second establishment has the value 1, and only its row must receive
    // INSCRFEDCENTRALRECOLHSIND, expected as 12345678000195, the registration the test puts in
    // ESTAB for company 1. The first row must keep 0.
    e.CentralRecolhSind = i == 1 ? 1 : 0;
    // Same pattern as for the establishment: f is filled completely before the second AddReg2
    // below, so it is not used once another row has been added.
    TReg2& f = e.GetReg2(e.AddReg2());
    // Stored employees have contracts 10, 11 and 12, and the ones to be skipped 20, 21 and 22. The
    // ranges do not overlap, so a query ordered by CODIGOFUNCCONTR begins with contract 10.
    f.CodigoFuncContr = 10 + i;
    f.Seq = 1;
    // Marks the row as produced; without it the row would be skipped like the one at the end of
    // the loop.
    f.Valido = true;
    f.NomeEmpreg = "EMPREGADO " + std::to_string(i);
    f.DataNasc = pl::EncodeDate(1990, 1, 1);
    f.DataAdmTransf = pl::EncodeDate(2019, 3, 1);
    // Index 2 is March, as the months count from 0. An amount of 0.004 is above zero but becomes
    // 0.00 at two decimals, so REMUNMAR must be stored as 0.
    f.Remun[2] = 0.004;
    // Hours belonging to that rounded-away amount must not be stored either: HORASTRABMAR is
    // expected as 0 although 3000 is given here.
    f.HorasTrab[2] = 3000;
    // April is the counterpart. The pay is a real amount, so the same 3000 hours must reach
    // HORASTRABABR unchanged, which shows that March lost them because of its pay.
    f.Remun[3] = 100;
    f.HorasTrab[3] = 3000;
    // A second employee in the same establishment, given a contract and a sequence like a normal
    // row, so that Valido alone decides whether it is stored. With three establishments the save
    // must leave 3 rows in RAISREG2, not 6.
    TReg2& g = e.GetReg2(e.AddReg2());
    g.CodigoFuncContr = 20 + i;
    g.Seq = 1;
    g.Valido = false;  // not produced for the declaration
  }
  // Tests hold the result in a const object and save it more than once, so the writer has to work
  // from it without changing it.
  return rais;
}

// Expands into the tests of the stored rows. Each save is a block of its own: transaction first,
// then the writer for the year, then Gravar, then Commit. When Gravar throws, Commit is never
// reached and leaving the block must undo the establishments already written, so company 1 keeps
// its two rows and four employees. Saving the same data twice must still leave 3 rows, as a save
// replaces and does not add. With false as second argument only establishments are stored, and
// RAISREG2 ends up empty. RaisDeTres is qualified so the macro also works outside this namespace.
#define CASOS_DECL_RAIS_GRAVACAO(Fixture)                                                                        \
  TEST_F(Fixture, DeclRaisGravacaoRegrasDasColunas) {                                                            \
    pl::ExecutarSQLDireto("DELETE FROM RAISREG1");                                                               \
    pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, "          \
                          "'12345678000195')");                                                              \
    const TRais rais = teste_decl_rais::RaisDeTres();                                                                             \
    for (int vez = 0; vez < 2; ++vez) {                                                                          \
      staffdesk::TnTransacaoDeclaracao t;                                                                        \
      staffdesk::TnRaisGravacao g(2019);                                                                         \
      g.Gravar(rais, true);                                                                                      \
      t.Commit();                                                                                                \
    }                                                                                                            \
    auto r1 = pl::ExecutarSQL("SELECT NOMEESTAB, BAIRRO, ENTREGUE, INSCRFEDCENTRALRECOLHSIND FROM RAISREG1 "     \
                              "ORDER BY INSCRESTAB");                                                            \
    ASSERT_EQ(r1->RecordCount(), 3);                                                                             \
    r1->First();                                                                                                 \
    EXPECT_EQ(r1->Fields(0)->AsString(), std::string(52, 'N'));                                                  \
    EXPECT_EQ(r1->Fields(1)->AsString(), "CENTRO");                                                              \
    EXPECT_EQ(r1->Fields(2)->AsString(), "0");                                                                   \
    EXPECT_EQ(r1->Fields(3)->AsLargeInt(), 0);                                                                   \
    r1->Next();                                                                                                  \
    EXPECT_EQ(r1->Fields(1)->AsString(), "TRINDADE");                                                            \
    EXPECT_EQ(r1->Fields(3)->AsLargeInt(), 12345678000195LL);                                                    \
    auto r2 = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, REMUNMAR, HORASTRABMAR, HORASTRABABR FROM RAISREG2 "      \
                              "ORDER BY CODIGOFUNCCONTR");                                                       \
    ASSERT_EQ(r2->RecordCount(), 3); /* the rows not produced are not stored */                                  \
    r2->First();                                                                                                 \
    EXPECT_EQ(r2->Fields(1)->AsFloat(), 0.0);                                                                    \
    EXPECT_EQ(r2->Fields(2)->AsInteger(), 0);                                                                    \
    EXPECT_EQ(r2->Fields(3)->AsInteger(), 3000);                                                                 \
    /* without employees (the CTPS stop): the establishments only */                                             \
    {                                                                                                            \
      staffdesk::TnTransacaoDeclaracao t;                                                                        \
      staffdesk::TnRaisGravacao g(2019);                                                                         \
      g.Gravar(rais, false);                                                                                     \
      t.Commit();                                                                                                \
    }                                                                                                            \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RAISREG2")->Fields(0)->AsInteger(), 0);                      \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RAISREG1")->Fields(0)->AsInteger(), 3);                      \
  }                                                                                                              \
                                                                                                                 \
  /* A row refused at the third establishment: the base year stays as it was. */                                 \
  TEST_F(Fixture, DeclRaisGravacaoFalhaDesfazTudo) {                                                             \
    pl::ExecutarSQLDireto("ALTER TABLE RAISREG1 ADD CONSTRAINT CK_RAISREG1_TESTE CHECK (NOMEESTAB <> 'ESTAB 2')"); \
    pl::ExecutarSQLDireto("DELETE FROM RAISREG1 WHERE CODIGOEMPRESA = 2");                                       \
    const TRais rais = teste_decl_rais::RaisDeTres(); /* its first two replace the two rows of company 1 */                       \
    std::string erro;                                                                                            \
    try {                                                                                                        \
      staffdesk::TnTransacaoDeclaracao t;                                                                        \
      staffdesk::TnRaisGravacao g(2019);                                                                         \
      g.Gravar(rais, true);                                                                                      \
      t.Commit();                                                                                                \
    } catch (const std::exception& e) {                                                                          \
      erro = e.what();                                                                                           \
    }                                                                                                            \
    EXPECT_NE(erro.find("Empresa 1, estabelecimento 11111111000353/00"), std::string::npos) << erro;             \
    auto r1 = pl::ExecutarSQL("SELECT NOMEESTAB FROM RAISREG1 ORDER BY INSCRESTAB");                             \
    ASSERT_EQ(r1->RecordCount(), 2);                                                                             \
    r1->First();                                                                                                 \
    EXPECT_EQ(r1->Fields(0)->AsString(), "PADARIA SÃO JOÃO");                                                    \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RAISREG2 WHERE CODIGOEMPRESA = 1")->Fields(0)->AsInteger(), 4); \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, DeclRaisGeracaoTelaAnoBase) {                                                                  \
    auto [l1, e1] = Rodar("TnmoxDPRaisGeracao", {{"AnoBase1", "2002"}, {"Empresas", "1"}});                      \
    EXPECT_NE(e1.find("Ano base deve ser maior que 2002!"), std::string::npos) << e1;                            \
    auto [l2, e2] = Rodar("TnmoxDPRaisGeracao", {{"AnoBase1", "2003"}, {"Empresas", "1"}, {"pGerar", "2"}});     \
    EXPECT_EQ(e2, "");                                                                                           \
    EXPECT_TRUE(Contem(l2, "5 Geração Concluída."));                                                             \
    EXPECT_FALSE(Contem(l2, "grupos 1 e 2"));                                                                    \
    auto [l3, e3] = Rodar("TnmoxDPRaisGeracao", {{"AnoBase1", "2020"}, {"Empresas", "1"}, {"pGerar", "2"}});     \
    EXPECT_EQ(e3, "");                                                                                           \
    EXPECT_TRUE(Contem(l3, "1 Empresas pertencentes aos grupos 1 e 2 do eSocial"));                              \
  }


// The RAIS data screen over the generator: company 1 with three
// establishments active in 2019 (none with employees of its own).
inline std::vector<std::string> FixtureGerador() {
  // Comes on top of Fixture() and cannot stand alone: the establishments below use municipality 1
  // and street type 1, which are inserted there. Fixture() itself has no rows in EMPRESA,
  // CFGEMPRESAMOX or CFGEMPRESAKIV, so these do not collide with it. ESOCIALCFG is left out here
  // because company 1 already has its row, in group 3.
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'PADARIA SAO JOAO')",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, GERARAIS, UTILRATEIO) VALUES (1, '1', 0)",
      "INSERT INTO CFGEMPRESAKIV (CODIGOEMPRESA, TIPOENQUAD) VALUES (1, 4)",
  };
  // Three establishments, so that a refusal of the last one comes when there are earlier ones to
  // undo.
  for (int i = 1; i <= 3; ++i) {
    const std::string e = std::to_string(i);
    // The number completes the registration: 1234567800019 followed by 3 gives 12345678000193, the
    // one the test's constraint refuses. None of them equals a registration of Fixture(), so the
    // test can separate new rows from earlier ones by comparing with 12345678000000. The activity
    // dates run from 2001 to 2100 and so include 2019. The district is empty on purpose: the
    // stored row must say CENTRO.
    r.push_back("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERESTAB, "
                "NUMENDERESTAB, BAIRROENDERESTAB, CEPENDERESTAB, SIGLAESTADO, CODIGOMUNIC, EMAIL, DATAINICIOATIV, "
                "DATAENCERATIV) VALUES (1, " + e + ", 2, '1234567800019" + e +
                "', 1, 'DAS FLORES', '10', '', '88010-100', 'SC', 1, 'rh@padaria.com.br', DATE '2001-01-02', "
                "DATE '2100-12-31')");
    // Each establishment needs its own settings row, tied to it by company and establishment code.
    // The loop adds no contract or person, so the generator finds no employees and the save must
    // take away the four that company 1 had in RAISREG2.
    r.push_back("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, PARTICPAT, CENTRALRECOLHSIND, SINDICALIZADA, "
                "TIPOCONTROLEPONTO) VALUES (1, " + e + ", '2', 2, 2, '1')");
  }
  return r;
}

// Unlike the storing tests above, this goes through the whole data screen. The first run meets a
// constraint refusing 12345678000193: the error must name that establishment, no registration from
// 12345678000000 upwards may remain, and company 1 must still have its two earlier rows and four
// employees. The constraint has to be dropped before the next two runs, which store the same data
// twice. They must leave exactly three rows, all with mark "0", and no employees. FixtureGerador
// is executed inside the test, so other tests of the same fixture class do not see its company
// unless they add it themselves.
#define CASOS_DECL_RAIS_GERACAO(Fixture)                                                                         \
  TEST_F(Fixture, DeclRaisGeracaoPeloGeradorDuasVezesEFalha) {                                                   \
    for (const std::string& sql : teste_decl_rais::FixtureGerador()) pl::ExecutarSQLDireto(sql);                 \
    const TValores v = {{"AnoBase1", "2019"}, {"pGerar", "2"}, {"Empresas", "1"}};                               \
    /* a row refused at the third establishment: company 1's earlier rows stay as they were */                   \
    pl::ExecutarSQLDireto("ALTER TABLE RAISREG1 ADD CONSTRAINT CK_RAISREG1_TESTE2 CHECK (INSCRESTAB <> "         \
                          "12345678000193)");                                                                    \
    auto [l1, e1] = Rodar("TnmoxDPRaisGeracao", v);                                                              \
    EXPECT_NE(e1.find("Empresa 1, estabelecimento 12345678000193/00"), std::string::npos) << e1;                 \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RAISREG1 WHERE CODIGOEMPRESA = 1 AND INSCRESTAB < "          \
                              "12345678000000")->Fields(0)->AsInteger(), 2);                                     \
    {                                                                                                            \
      auto n = pl::ExecutarSQL("SELECT INSCRESTAB, PREFIXOESTAB FROM RAISREG1 WHERE CODIGOEMPRESA = 1 AND INSCRESTAB >= 12345678000000"); \
      for (n->First(); !n->Eof(); n->Next())                                                                     \
        ADD_FAILURE() << "ficou " << n->Fields(0)->AsString() << "/" << n->Fields(1)->AsString();                \
    }                                                                                                            \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RAISREG2 WHERE CODIGOEMPRESA = 1")->Fields(0)->AsInteger(), 4); \
    pl::ExecutarSQLDireto("ALTER TABLE RAISREG1 DROP CONSTRAINT CK_RAISREG1_TESTE2");                            \
    /* twice: one row per establishment, not delivered; the earlier rows of company 1 replaced */                \
    for (int vez = 0; vez < 2; ++vez) {                                                                          \
      auto [l, e] = Rodar("TnmoxDPRaisGeracao", v);                                                              \
      EXPECT_EQ(e, "");                                                                                          \
      EXPECT_TRUE(Contem(l, "5 Geração Concluída."));                                                            \
    }                                                                                                            \
    auto r = pl::ExecutarSQL("SELECT INSCRESTAB, ENTREGUE, BAIRRO FROM RAISREG1 WHERE CODIGOEMPRESA = 1 "        \
                             "ORDER BY INSCRESTAB");                                                             \
    ASSERT_EQ(r->RecordCount(), 3);                                                                              \
    for (r->First(); !r->Eof(); r->Next()) {                                                                     \
      EXPECT_EQ(r->Fields(1)->AsString(), "0");                                                                  \
      EXPECT_EQ(r->Fields(2)->AsString(), "CENTRO");                                                             \
    }                                                                                                            \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RAISREG2 WHERE CODIGOEMPRESA = 1")->Fields(0)->AsInteger(), 0); \
  }

}  // namespace teste_decl_rais
