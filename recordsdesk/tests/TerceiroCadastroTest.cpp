// The registration of third parties through its grid, on Firebird and
// PostgreSQL: the document, date, nationality, category and booklet checks,
// the values cleared or normalised on save, import mode, the questions, and
// the person of a CPF for the web edition.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Cadastro.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "recordsdesk/catalog/nMoxCatalogo.h"
#include "recordsdesk/qualification/nmoxOControleESocialQualifOnline.h"
#include "recordsdesk/registrations/nMoxDMTerceiro.h"
#include "recordsdesk/tests/support/PaginaQualifFalsa.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace {

// Turns nine digits into a valid masked CPF, so the cases hold no literal that could fail the
// check digits by mistake. The argument must be nine plain digits: they are read by index with no
// length test.
std::string CpfTerc(std::string nove) {
  // Two rounds, one per check digit. The first weighs nine digits from 10 down to 2, the second
  // weighs ten from 11 down to 2 and so takes in the digit just appended; that is why nove grows
  // inside the loop.
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (nove[i] - '0') * (n + 1 - i);
    // For 123456789 the first sum is 210 and 2100 mod 11 is 10, which does not fit one digit and
    // becomes 0. The second sum is 255 and 2550 mod 11 is 9, giving 123.456.789-09.
    const int dv = (soma * 10) % 11;
    nove += static_cast<char>('0' + (dv == 10 ? 0 : dv));
  }
  return nove.substr(0, 3) + "." + nove.substr(3, 3) + "." + nove.substr(6, 3) + "-" + nove.substr(9, 2);
}
// Appends the PIS check digit to ten plain digits and returns the eleven without a mask. The
// number goes into the grid files in that form, and the INSS case cuts it by position to build its
// expected mask.
std::string PisTerc(std::string dez) {
  const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += (dez[i] - '0') * pesos[i];
  // The result runs from 1 to 11; 10 and 11 have no single digit and both become 0. For 1203456789
  // the sum is 189, the remainder 2 and the digit 9, so the number is 12034567899.
  const int dv = 11 - soma % 11;
  return dez + static_cast<char>('0' + (dv >= 10 ? 0 : dv));
}

// 123.456.789-09. The invalid CPF of the first case, 123.456.789-00, is this number with another
// last digit, so it fails on the check digit and not on its shape.
const std::string kCpf = CpfTerc("123456789");
// 987.654.321-00: here both check digits come out as 0. It stands for a second person wherever a
// case needs a CPF that shares nothing with kCpf.
const std::string kCpf2 = CpfTerc("987654321");
const std::string kPis = PisTerc("1203456789");

// The payroll functions of the form's expressions, as the plug-in registers them.
void RegistrarExpressoesTerceiro() {
  // The address of this static tells the plug-in code which module the functions belong to, so it
  // has to be an object of this binary. Both statics live as long as the process, while the
  // function itself runs in each SetUp.
  static const char marca = 0;
  static pl::TFieldExpressionModule modulo{pl::ModuloDoEndereco(&marca)};
  staffdesk::RegistrarFieldExpressions(modulo);
}

// Gives each case its own database of the kind named by the parameter, and returns the
// process-wide state (dialog answers, external variables, cloud switch) to a known point before
// and after. The cases work through Abrir, which opens the registration, Aplicar, which feeds it a
// grid file, and Valor, which reads the stored result back by SQL.
class TerceiroCadastro : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    RegistrarExpressoesTerceiro();
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // A null database means this kind cannot be tested here. The skip leaves SetUp at once and the
    // case body does not run, but TearDown still does, so it cannot assume that banco_ is set.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The producers of these cases carry registrations of no state: their
    // Sintegra question is answered "Sim" unless a case says otherwise.
    Responder("Inscrição do produtor inválida de acordo com o Sintegra!*", "Sim");
    pl::SetEhCloud(false);
  }
  void TearDown() override {
    // The data modules go before the connection is closed, since they were opened on it. The
    // fixture owns them through abertos_, so a case must not destroy one itself.
    for (pl::TnComponent* c : abertos_) pl::DestruirDMDefinitivo(c);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    // Skipped cases reach this point with no database opened, hence the test.
    if (banco_) pl::FecharConexao();
    // With an error code, remove reports a file that is already gone instead of throwing out of
    // TearDown.
    std::error_code ec;
    for (const auto& p : arquivos_) std::filesystem::remove(p, ec);
  }
  // Creates the registration by its class name and returns it as the general grid registration.
  // The pointer is noted in abertos_ before it is cast, so TearDown disposes of it whatever the
  // case does next.
  pl::TnDMClientDataSetCadastro& Abrir() {
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDMTerceiro");
    abertos_.push_back(c);
    return *dynamic_cast<pl::TnDMClientDataSetCadastro*>(c);
  }
  // The grid file applied in a transaction; "" when stored, else the refusal.
  std::string Aplicar(pl::TnDMClientDataSetCadastro& m, const std::string& texto) {
    // The process number keeps test processes running side by side apart, and the counter
    // separates the files of one case. The counter starts again at 0 with each case, which works
    // because TearDown removes the files.
    const auto p = std::filesystem::temp_directory_path() /
                   ("terceiro-" + std::to_string(::getpid()) + "-" + std::to_string(n_++) + ".csv");
    // The stream is a temporary: it is destroyed, and so flushed and closed, at the end of this
    // statement. Giving it a name would leave the text possibly unwritten when the grid opens the
    // file.
    std::ofstream(p) << texto;
    arquivos_.push_back(p);
    pl::ComecarTransacao();
    // The file is stored as a whole or not at all: an exception from any row leads to a rollback.
    // The cases rely on this when they apply the same CODIGOTERC again after a refusal. The
    // exception is turned into text here, so a case compares strings and goes on with the same
    // module.
    try {
      m.Grade()->AplicarArquivo(p.string());
      pl::ComitarTransacao();
      return "";
    } catch (const pl::EAbort&) {
      pl::DesfazerTransacao();
      return "(cancelado)";
    } catch (const std::exception& e) {
      pl::DesfazerTransacao();
      return e.what();
    }
  }
  // First column of the first row, as text. No row and a NULL column both come back as "<null>",
  // so cases that must prove a row is absent use COUNT(*) instead.
  std::string Valor(const std::string& sql) {
    auto r = pl::ExecutarSQL(sql);
    return r->Eof() || r->Fields(0)->IsNull() ? "<null>" : r->Fields(0)->AsString();
  }
  // COUNT gives a row even on an empty table, so stoi gets a number.
  int Contar() { return std::stoi(Valor("SELECT COUNT(*) FROM TERCEIRO")); }
  // Adds an answer to the process-wide list. Answers stay in force until Limpar, and one can serve
  // several questions, so a case that wants a different answer to the same question clears the
  // list first.
  static void Responder(const std::string& padrao, const std::string& botao) {
    pl::TnRespostasDialogo::Instancia().Adicionar(padrao, botao);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  std::vector<pl::TnComponent*> abertos_;
  std::vector<std::filesystem::path> arquivos_;
  int n_ = 0;
};

// Header shared by most cases. Linha writes its values in exactly this order, so a column added or
// moved here has to be added or moved there too.
const std::string kCab =
    "CODIGOTERC;NOMETERC;PRODUTRURAL;INSCRPROD;CPFTERC;PISTERC;DATANASC;NACIONALIDADE;ANOCHEGADA;CATEGORIA;"
    "CATEGESOCIAL;SERIECTPS\n";

// Builds one line for kCab, with the name derived from the code. Linha(7, "1", "111", kCpf, "",
// "", "10", "", "15", "") gives "7;Terceiro 7;1;111;123.456.789-09;;;10;;15;;". An empty argument
// leaves the column present but blank.
std::string Linha(int cod, const std::string& prod, const std::string& inscr, const std::string& cpf,
                  const std::string& pis, const std::string& nasc, const std::string& nac, const std::string& ano,
                  const std::string& categ, const std::string& categEsocial, const std::string& serie = "") {
  return std::to_string(cod) + ";Terceiro " + std::to_string(cod) + ";" + prod + ";" + inscr + ";" + cpf + ";" +
         pis + ";" + nasc + ";" + nac + ";" + ano + ";" + categ + ";" + categEsocial + ";" + serie + "\n";
}

// Runs a table of single-row files through one module and one database, so accepted rows stay and
// later cases see them. The order matters: the duplicate case, code 13, is refused because code 7
// already stored the same CPF with registration 111. Code 8 has that CPF too but registration 222,
// and passes, so it is the pair that must be unique.
TEST_P(TerceiroCadastro, DocumentDateNationalityAndCategoryChecks) {
  auto& m = Abrir();
  // Each entry changes one thing from a row that would pass, so the refusal can be put down to
  // that thing. Limits are tested from both sides: 31/12/1889 is refused and 01/01/1890 stored,
  // and category 19 is refused for a producer but taken for a non-producer.
  struct Caso {
    const char* nome;
    std::string linha;
    const char* recusa;  // "" accepted
  } casos[] = {
      {"producer without CPF", Linha(1, "1", "123", "", "", "", "10", "", "15", ""), "CPF inválido!"},
      {"non-producer zero CPF", Linha(2, "0", "", "000.000.000-00", kPis, "", "10", "", "0", ""),
       "CPF deve ser Preenchido."},
      {"born 31/12/1889", Linha(3, "0", "", kCpf, kPis, "31/12/1889", "10", "", "0", ""),
       "A data de nascimento não pode ser inferior a 01/01/1890"},
      {"born 01/01/1890", Linha(4, "0", "", kCpf, kPis, "01/01/1890", "10", "", "0", ""), ""},
      {"foreigner arrival 0", Linha(5, "0", "", kCpf, kPis, "", "20", "0", "0", ""),
       "Ano de Chegada deve ser maior que Zero"},
      {"foreigner arrival 2010", Linha(6, "0", "", kCpf, kPis, "", "20", "2010", "0", ""), ""},
      {"producer 15", Linha(7, "1", "111", kCpf, "", "", "10", "", "15", ""), ""},
      {"producer 23", Linha(8, "1", "222", kCpf, "", "", "10", "", "23", ""), ""},
      {"producer 19", Linha(9, "1", "333", kCpf, "", "", "10", "", "19", ""), "Categoria do Contrato Inválida!"},
      {"producer 26", Linha(10, "1", "444", kCpf, "", "", "10", "", "26", ""), "Categoria do Contrato Inválida!"},
      {"non-producer 19", Linha(11, "0", "", kCpf, kPis, "", "10", "", "19", ""), ""},
      {"producer without registration", Linha(12, "1", "", kCpf, "", "", "10", "", "15", ""),
       "É necessário informar a \"Inscrição Produtor\""},
      {"same CPF and registration", Linha(13, "1", "111", kCpf, "", "", "10", "", "15", ""),
       "Já existe um Cadastro com o mesmo CPF e Inscrição Estadual. Revise!"},
      {"category 902", Linha(14, "0", "", kCpf, kPis, "", "10", "", "0", "902"),
       "Os Trabalhadores Sem Vínculo que utilizam as categorias 902"},
      {"category 734", Linha(15, "0", "", kCpf, kPis, "", "10", "", "0", "734"),
       "Os trabalhadores sem Vínculo que utilizam as categorias 731, 734, 738 e 761"},
      {"invalid PIS", Linha(16, "0", "", kCpf, "12345678901", "", "10", "", "0", ""), "Número do PIS inválido!"},
      {"invalid CPF", Linha(17, "0", "", "123.456.789-00", kPis, "", "10", "", "0", ""), "CPF inválido!"},
  };
  for (const Caso& c : casos) {
    // Counted anew for each entry because accepted rows pile up in the table.
    const int antes = Contar();
    const std::string r = Aplicar(m, kCab + c.linha);
    // recusa is a character pointer, so it is made a string to compare the text and not the
    // address.
    if (std::string(c.recusa).empty()) {
      EXPECT_EQ(r, "") << c.nome;
      EXPECT_EQ(Contar(), antes + 1) << c.nome;
    } else {
      // A fragment of the message is enough. The row count below also proves that a refused file
      // left nothing behind.
      EXPECT_NE(r.find(c.recusa), std::string::npos) << c.nome << ": " << r;
      EXPECT_EQ(Contar(), antes) << c.nome;
    }
  }
  // Changing only the name of a stored producer does not repeat the duplicate check.
  EXPECT_EQ(Aplicar(m, kCab + "7;Outro Nome;1;111;" + kCpf + ";;;10;;15;;\n"), "");
}

// Each applied row carries values that its other columns make meaningless, and the stored row is
// read back to see which were dropped. Refused rows reuse codes that are still free.
TEST_P(TerceiroCadastro, ValuesClearedAndNormalisedOnSave) {
  auto& m = Abrir();
  // Needed by the booklet checks further down: with 1007 in group 4.02 the row gets past the tax
  // code check and reaches the contract type check.
  pl::ExecutarSQLDireto("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (1007, 1, '4.02')");
  const std::string cab =
      "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;NACIONALIDADE;ANOCHEGADA;CARTRNE;TIPOVISTO;VALIDRNE;SERIECTPS;"
      "EMITIRCARNE;CODIGOIMPOSTO;VARIACAOIMPOSTO;SALCARNE;SEXO;CARTRESERV;NUMEROCTPS;SIGLAESTADOCTPS\n";
  // One row triggers several rules: nationality 10 drops the year of arrival, the RNE card, its
  // validity and the visa type; booklet 0 drops the tax code, its variation and the salary; sex 2
  // drops the reservist card; and CTPS number 0 is stored as no number.
  ASSERT_EQ(Aplicar(m, cab + "1;A;" + kCpf + ";" + kPis + ";10;2001;RNE1;2;01/01/2030;12;0;1007;1;1500;2;R1;0;\n"), "");
  EXPECT_EQ(Valor("SELECT ANOCHEGADA FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  EXPECT_EQ(Valor("SELECT CARTRNE FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  EXPECT_EQ(Valor("SELECT TIPOVISTO FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  EXPECT_EQ(Valor("SELECT VALIDRNE FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  // A series made of digits is padded with zeros to five places: 12 becomes 00012.
  EXPECT_EQ(Valor("SELECT SERIECTPS FROM TERCEIRO WHERE CODIGOTERC = 1"), "00012");
  EXPECT_EQ(Valor("SELECT CODIGOIMPOSTO FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  EXPECT_EQ(Valor("SELECT VARIACAOIMPOSTO FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  // Compared as a number, because the text of a decimal may carry decimal places. The salary
  // becomes zero and not NULL: "<null>" would make stod throw.
  EXPECT_EQ(std::stod(Valor("SELECT SALCARNE FROM TERCEIRO WHERE CODIGOTERC = 1")), 0.0);
  EXPECT_EQ(Valor("SELECT CARTRESERV FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  EXPECT_EQ(Valor("SELECT NUMEROCTPS FROM TERCEIRO WHERE CODIGOTERC = 1"), "<null>");
  // A series with letters and a hyphen keeps its letters and digits.
  ASSERT_EQ(Aplicar(m, cab + "2;B;" + kCpf + ";" + kPis + ";10;;;;;AB-12;0;;;;1;;;\n"), "");
  EXPECT_EQ(Valor("SELECT SERIECTPS FROM TERCEIRO WHERE CODIGOTERC = 2"), "AB12");
  // The booklet on: the GPS code first, then the contract type.
  EXPECT_NE(Aplicar(m, cab + "3;C;" + kCpf + ";" + kPis + ";10;;;;;;1;;;;1;;;\n").find("Código de Pagamento da G.P.S. Inválido!"),
            std::string::npos);
  // Same row as before plus tax code 1007. The first check now passes, so the next one in line
  // answers, which shows their order.
  EXPECT_NE(Aplicar(m, cab + "3;C;" + kCpf + ";" + kPis + ";10;;;;;;1;1007;;;1;;;\n").find("Código do Tipo do Contrato Inválido!"),
            std::string::npos);
  // A new row without a category takes its contract type's, unless that is "01".
  pl::ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CATEGORIA) VALUES (7, 'Autônomo', 13)");
  // Category 1 is the "01" of the exception: a row of this type gets no category from it.
  pl::ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CATEGORIA) VALUES (8, 'Empregado', 1)");
  const std::string cab2 = "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;CODIGOTIPOCONTR;CATEGORIA\n";
  // Three new rows in one file: type 7 with a blank category, type 8 with a blank category, and
  // type 7 with 15 typed. They should end as 13, 0 and 15, the last showing that a typed category
  // wins over that of the contract type.
  ASSERT_EQ(Aplicar(m, cab2 + "5;E;" + kCpf + ";" + kPis + ";7;\n6;F;" + kCpf + ";" + kPis + ";8;\n7;G;" + kCpf +
                           ";" + kPis + ";7;15\n"),
            "");
  EXPECT_EQ(Valor("SELECT CATEGORIA FROM TERCEIRO WHERE CODIGOTERC = 5"), "13");
  EXPECT_EQ(Valor("SELECT CATEGORIA FROM TERCEIRO WHERE CODIGOTERC = 6"), "0");
  EXPECT_EQ(Valor("SELECT CATEGORIA FROM TERCEIRO WHERE CODIGOTERC = 7"), "15");
  // A CTPS number needs its state.
  EXPECT_NE(Aplicar(m, cab + "4;D;" + kCpf + ";" + kPis + ";10;;;;;;0;;;;1;;123;\n").find("Sigla do Estado da C.T.P.S. Inválida!"),
            std::string::npos);
}

// The booklet's GPS tax codes must be of the GPS group 4.02 (or one of its
// sub-groups), with the variation typed.
TEST_P(TerceiroCadastro, BookletTaxCodesOfTheGpsGroup) {
  auto& m = Abrir();
  for (const char* v : {"(1007, 1, '4.02')", "(1406, 1, '4.02.01')", "(2100, 1, '1')", "(1007, 3, '1')"})
    pl::ExecutarSQLDireto(std::string("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES ") +
                          v);
  // The booklet also demands a valid contract type. Type 7 exists so that the tax codes are the
  // one thing that can be refused.
  pl::ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (7, 'Autônomo')");
  const std::string cab = "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;EMITIRCARNE;CODIGOTIPOCONTR;CODIGOIMPOSTO;"
                          "VARIACAOIMPOSTO;CODIGOIMPOSTO13;VARIACAOIMPOSTO13\n";
  // Everything between the code and the tax columns: booklet on (1) and contract type 7.
  const std::string inicio = ";T;" + kCpf + ";" + kPis + ";1;7;";
  const char* const erro = "Imposto (código de recolhimento e variação) incorreto.";
  struct Caso {
    const char* nome;
    const char* impostos;
    bool aceito;
  } casos[] = {
      {"group 1", "2100;1;;", false},
      {"variation of another group", "1007;3;;", false},
      {"unknown code", "9999;1;;", false},
      {"13th of group 1", "1007;1;2100;1", false},
      {"group and sub-group", "1007;1;1406;1", true},
      {"without variation", "1406;;;", true},
  };
  // The code moves on only after an accepted row. The four refusals try code 1 in turn, then the
  // two good rows are stored as 1 and 2, which is the count of two at the end.
  int codigo = 1;
  for (const Caso& c : casos) {
    const std::string r = Aplicar(m, cab + std::to_string(codigo) + inicio + c.impostos + "\n");
    if (c.aceito) {
      EXPECT_EQ(r, "") << c.nome;
      ++codigo;
    } else {
      EXPECT_NE(r.find(erro), std::string::npos) << c.nome << ": " << r;
    }
  }
  EXPECT_EQ(Contar(), 2);
}

// The INSS inscription is stored in its mask; a number that fails the PIS
// rule is told in a message and still stored.
TEST_P(TerceiroCadastro, InssInscriptionMaskedAndToldWhenInvalid) {
  auto& m = Abrir();
  std::vector<std::string> mensagens;
  // The listener keeps a reference to the local vector, so it has to be taken off before the case
  // ends, as the last line does.
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& r) { mensagens.push_back(r.Texto); });
  const std::string cab = "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;NUMEROINSCRINSS\n";
  // For 1234567890 the weighted sum is 231, a multiple of 11, so the check digit should be 0. The
  // typed number ends in 1 and fails.
  ASSERT_EQ(Aplicar(m, cab + "1;A;" + kCpf + ";" + kPis + ";12345678901\n"), "");
  EXPECT_EQ(Valor("SELECT NUMEROINSCRINSS FROM TERCEIRO WHERE CODIGOTERC = 1"), "123.45678.90.1");
  EXPECT_NE(std::find(mensagens.begin(), mensagens.end(), "Número da inscrição no INSS inválido!"), mensagens.end());
  // Emptied so that the search after the second row cannot find the message of the first.
  mensagens.clear();
  // kPis passes the PIS rule, so it is stored as 120.34567.89.9 and no message is expected.
  ASSERT_EQ(Aplicar(m, cab + "2;B;" + kCpf + ";" + kPis + ";" + kPis + "\n"), "");
  EXPECT_EQ(Valor("SELECT NUMEROINSCRINSS FROM TERCEIRO WHERE CODIGOTERC = 2"),
            kPis.substr(0, 3) + "." + kPis.substr(3, 5) + "." + kPis.substr(8, 2) + "." + kPis.substr(10, 1));
  EXPECT_EQ(std::find(mensagens.begin(), mensagens.end(), "Número da inscrição no INSS inválido!"), mensagens.end());
  pl::TnRespostasDialogo::Instancia().SetRegistro({});
}

// The status label tells a producer that is also a person of the fiscal
// module (same CPF and producer registration).
TEST_P(TerceiroCadastro, StatusLabelOfAFiscalPerson) {
  auto& m = Abrir();
  pl::ExecutarSQLDireto("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL, INSCRPROD, PRODUTRURAL) VALUES "
                        "(41, 'Pessoa', '" + kCpf + "', '111', '1')");
  ASSERT_EQ(Aplicar(m, kCab + Linha(7, "1", "111", kCpf, "", "", "10", "", "15", "") +
                           Linha(8, "1", "222", kCpf, "", "", "10", "", "15", "")),
            "");
  // The same object as m, seen through its own class to reach the status members.
  auto& t = dynamic_cast<recordsdesk::TnMoxDMTerceiro&>(m);
  pl::TnClientDataSet& ds = m.nClientDataSet();
  // TextoStatus answers for the row the dataset stands on, so each check first moves the cursor.
  ASSERT_TRUE(ds.Locate("CODIGOTERC", pl::Variant(7)));
  EXPECT_EQ(t.TextoStatus(), "Fornecedor/Cliente do Fiscal: 41");
  ASSERT_TRUE(ds.Locate("CODIGOTERC", pl::Variant(8)));
  EXPECT_EQ(t.TextoStatus(), "");
  ASSERT_NE(t.LabelStatus(), nullptr);
  // Back to code 7: the last Locate left the cursor on code 8, whose text is empty. The label
  // takes the text of the current row when AtualizarLabelStatus is called.
  ASSERT_TRUE(ds.Locate("CODIGOTERC", pl::Variant(7)));
  t.AtualizarLabelStatus();
  EXPECT_EQ(t.LabelStatus()->Caption, "Fornecedor/Cliente do Fiscal: 41");
  EXPECT_EQ(t.LabelStatus()->Cor, "clGreen");
}

// Goes through the switches that change how strict a save is. The dialog answers are process-wide,
// so the order of Limpar and Responder decides which question gets which reply.
TEST_P(TerceiroCadastro, ImportModeQuestionsAndCloudEdition) {
  auto& m = Abrir();
  // Import mode: 902 and a missing CPF pass, 731..761 never.
  m.Importacao = true;
  EXPECT_EQ(Aplicar(m, kCab + Linha(1, "0", "", kCpf, kPis, "", "10", "", "0", "902")), "");
  // Code 2 can be used for the whole loop because none of the four rows is stored.
  for (const char* c : {"731", "734", "738", "761"})
    EXPECT_NE(Aplicar(m, kCab + Linha(2, "0", "", kCpf, kPis, "", "10", "", "0", c)).find("731, 734, 738 e 761"),
              std::string::npos)
        << c;
  m.Importacao = false;
  // Without PIS a non-producer asks; "Não" cancels silently, "Sim" saves.
  Responder("Terceiro sem PIS", "Não");
  // The platform's abort: the grid stops the file without a message of the registration.
  EXPECT_NE(Aplicar(m, kCab + Linha(3, "0", "", kCpf, "", "", "10", "", "0", "")).find("Operação abortada"),
            std::string::npos);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIRO WHERE CODIGOTERC = 3"), "0");
  // The same row and the same "Não" give another text in the cloud edition: a message about the
  // user cancelling instead of the plain abort.
  pl::SetEhCloud(true);
  EXPECT_NE(Aplicar(m, kCab + Linha(3, "0", "", kCpf, "", "", "10", "", "0", "")).find("Operação cancelada pelo usuário!"),
            std::string::npos);
  pl::SetEhCloud(false);
  // Removes "Não" before "Sim" is given to the same question. It also removes the Sintegra answer
  // set by SetUp, which is not needed here because code 3 is not a producer.
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Terceiro sem PIS", "Sim");
  EXPECT_EQ(Aplicar(m, kCab + Linha(3, "0", "", kCpf, "", "", "10", "", "0", "")), "");
  // A producer without PIS is not asked (an unanswered question would raise;
  // its registration of no state is kept by the Sintegra question's "Sim").
  pl::TnRespostasDialogo::Instancia().Limpar();
  // Given again because Limpar has just emptied the list. The PIS question is left without an
  // answer on purpose.
  Responder("Inscrição do produtor inválida de acordo com o Sintegra!*", "Sim");
  EXPECT_EQ(Aplicar(m, kCab + Linha(4, "1", "555", kCpf2, "", "", "10", "", "15", "")), "");
  // Deleting asks first.
  Responder("todos os dados deste Terceiro", "Cancelar");
  // A 1 in the _EXCLUIR column makes the grid delete the row instead of writing it. With the
  // question cancelled the file aborts, and code 4 must still be there.
  EXPECT_NE(Aplicar(m, "CODIGOTERC;_EXCLUIR\n4;1\n").find("Operação abortada"), std::string::npos);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIRO WHERE CODIGOTERC = 4"), "1");
}

// Calls static functions, so no registration is opened and the rows come straight from SQL. A CPF
// without a person gives an empty object, both before the insert and for another CPF after it.
TEST_P(TerceiroCadastro, PersonOfACpfForTheWebEdition) {
  EXPECT_EQ(recordsdesk::TnMoxDMTerceiro::PegarPessoaPeloCPF(kCpf), "{}");
  pl::ExecutarSQLDireto(
      "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL, PRODUTRURAL, SIGLAESTADO, NUMENDERPESSOA) "
      "VALUES (9, 'ANA', :CPF, '1', 'SP', 12)",
      pl::Variant(kCpf));
  const std::string j = recordsdesk::TnMoxDMTerceiro::PegarPessoaPeloCPF(kCpf);
  // The birth date was not inserted and has to appear as null, not be left out.
  EXPECT_NE(j.find("\"pessoa\":{\"Nome\":\"ANA\",\"Nascimento\":null"), std::string::npos) << j;
  EXPECT_NE(j.find("\"Numero\":12"), std::string::npos) << j;
  // PRODUTRURAL was inserted as the text '1' but leaves as a JSON number, without quotes.
  EXPECT_NE(j.find("\"ProdutRural\":1"), std::string::npos) << j;
  EXPECT_EQ(recordsdesk::TnMoxDMTerceiro::PegarPessoaPeloCPF(kCpf2), "{}");
  // The call is expected to throw. Returning normally is marked as a failure, and the text is
  // compared in full.
  try {
    recordsdesk::TnMoxDMTerceiro::PegarJsonConfigExtra();
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "TnOrbex.PegarToken: não disponível ainda");
  }
}

// "Qualificar" sends the current third party and records its answer under its code.
TEST_P(TerceiroCadastro, QualifyTheCurrentThirdParty) {
  auto& m = Abrir();
  ASSERT_EQ(Aplicar(m, "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;DATANASC\n3;Ana;" + kCpf + ";" + kPis + ";10/05/1980\n"), "");
  qualif_teste::SiteFalso site;
  // The factory refers to the local site, so it must not stay installed once this case returns.
  // Each page it builds records its requests in that same site.
  qualif::SetFabricaPaginaQualificacao([&site] { return std::make_unique<qualif_teste::PaginaFalsa>(site); });
  pl::nConfig().SetValor("HostQualificacaoCadastral", "qualificacao.teste");
  // The test mode belongs to the process, so the value found is kept and put back afterwards.
  const bool modoTeste = pl::ModoTeste();
  pl::SetModoTeste(false);
  // Here the reply is a typed text and not the name of a button.
  Responder("tentativa 1:", "XK42");
  m.nClientDataSet().Locate("CODIGOTERC", pl::Variant(3));
  const bool ok = dynamic_cast<recordsdesk::TnMoxDMTerceiro&>(m).Qualificar();
  // The page factory, the configuration and the test mode are restored before the first check on
  // the result. A failing ASSERT leaves the function at once, and with the clean-up placed after
  // it the next cases would inherit these settings.
  qualif::SetFabricaPaginaQualificacao(nullptr);
  pl::nConfig().LimparValores();
  pl::SetModoTeste(modoTeste);
  EXPECT_TRUE(ok);
  // Stops the case unless there is exactly one request, since the next line reads the first
  // element.
  ASSERT_EQ(site.requisicoes.size(), 1u);
  EXPECT_EQ(site.requisicoes[0].at(0).at("formQualificacaoCadastral:nome"), "Ana");
  EXPECT_EQ(Valor("SELECT STATUS FROM ESOCIALQUALIFTERC WHERE CODIGOTERC = 3"), "1");
  EXPECT_FALSE(qualif::TnmoxOControleESocialQualifOnline::GetInstance()->UltimoFormulario());  // released
  // The controller is a single shared instance that would outlive the case, so it is released
  // here.
  qualif::TnmoxOControleESocialQualifOnline::ReleaseInstance();
}

// Runs the whole suite on Firebird. Googletest expands parameters when the tests are registered,
// so cases written further down take part as well.
INSTANTIATE_TEST_SUITE_P(Firebird, TerceiroCadastro, ::testing::Values(pl::TTipoCon::FireBird));
// The same cases again on PostgreSQL, skipped one by one in SetUp when no test database is
// available.
INSTANTIATE_TEST_SUITE_P(PostgreSQL, TerceiroCadastro, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace

// EHIMPORTACAO answers the import switch of the registration whose row is
// being checked: true only while an import-mode registration posts.
namespace sonda {
// What the probe below saw. The counter tells a switch read as false from a check that did not run
// at all.
struct Leitura {
  bool importacao = false;
  int vezes = 0;
};
// Shared by the probe and its case. It outlives a run, and the case runs once per database, so the
// case resets it before opening the probe.
Leitura gLeitura;
// The real registration with a listening point: it notes the state of the switch while a row is
// being checked, then hands over to the normal checks so that rows are accepted or refused as
// usual.
class TnTerceiroSondaImportacao : public recordsdesk::TnMoxDMTerceiro {
 public:
  void ValidarDado() override {
    // Counts just the checks made while a row is being written, so the counter moves once per
    // stored row.
    if (LinhaEmGravacao()) {
      // Read before the base check is called, so the reading is kept even if that check refuses
      // the row by throwing.
      gLeitura.importacao = staffdesk::fe::ImportacaoEmCurso();
      ++gLeitura.vezes;
    }
    TnMoxDMTerceiro::ValidarDado();
  }
};
// Makes the class known by name, which is how the case below asks CriarDMNovo for it.
PL_REGISTER_CLASS(TnTerceiroSondaImportacao);
}  // namespace sonda

namespace {

// Proves that the switch follows the row being posted and not the module: it reads false before,
// true during and false after an import, even though Importacao is still set on the module.
TEST_P(TerceiroCadastro, ImportSwitchSeenByTheFieldExpression) {
  sonda::gLeitura = {};
  pl::TnComponent* c = pl::CriarDMNovo("TnTerceiroSondaImportacao");
  // Abrir opens a fixed class, so the probe is created by hand and has to be added to the list
  // that TearDown destroys.
  abertos_.push_back(c);
  auto& m = *dynamic_cast<pl::TnDMClientDataSetCadastro*>(c);
  EXPECT_FALSE(staffdesk::fe::ImportacaoEmCurso());
  m.Importacao = true;
  EXPECT_EQ(Aplicar(m, kCab + Linha(1, "0", "", kCpf, kPis, "", "10", "", "0", "902")), "");
  EXPECT_EQ(sonda::gLeitura.vezes, 1);
  EXPECT_TRUE(sonda::gLeitura.importacao);
  EXPECT_FALSE(staffdesk::fe::ImportacaoEmCurso());  // only while the row is checked
  // The second row leaves category 902 out, since outside import mode it would be refused before
  // anything is stored.
  m.Importacao = false;
  EXPECT_EQ(Aplicar(m, kCab + Linha(2, "0", "", kCpf, kPis, "", "10", "", "0", "")), "");
  EXPECT_EQ(sonda::gLeitura.vezes, 2);
  EXPECT_FALSE(sonda::gLeitura.importacao);
}

}  // namespace

namespace {

// Reaches the members of the third-party registration from the general reference that Abrir
// returns. A module of another class makes the cast throw std::bad_cast.
recordsdesk::TnMoxDMTerceiro& ComoTerceiro(pl::TnDMClientDataSetCadastro& m) {
  return dynamic_cast<recordsdesk::TnMoxDMTerceiro&>(m);
}

// Compares what the user sees of each column from three sources: the label on the dataset field,
// the hint in the catalogue definition, and the data dictionary entry the grid uses. The
// dictionary name often differs from the column, as with CEPTERC and CODIGOAUTOCEP.
TEST_P(TerceiroCadastro, FormShowsThePersonalDocumentAndAddressFields) {
  auto& m = Abrir();
  const struct {
    const char* coluna;
    const char* rotulo;
    const char* dica;
    const char* dicionario;
  } campos[] = {
      {"APELIDOTERC", "Apelido", "Apelido do Terceiro", ""},
      {"DATACADPIS", "Cadastro PIS", "Data de Cadastro no PIS", ""},
      {"FOTOTERC", "Foto", "Foto do Terceiro", ""},
      {"CEPTERC", "Cep", "Código do Endereçamento Postal", "CODIGOAUTOCEP"},
      {"LOGRADTERC", "Logradouro", "Logradouro do Terceiro", "LOGRADESTAB"},
      {"ENDERTERC", "Endereço", "Endereço do Terceiro", "ENDERESTAB"},
      {"BAIRROTERC", "Bairro", "Bairro do Terceiro", "BAIRROESTAB"},
      {"INDNUMEROIDENTFISCAL", "", "", "INDNUMEROIDENTFISCAL"},
      {"NUMEROIDENTFISCAL", "", "", "NUMEROIDENTFISCAL"},
      {"FRMTRIBUT", "", "", "DICFRMTRIBUT"},
      {"RAMALFONE", "Ramal do Fone", "Ramal do Telefone", ""},
      {"ESTADOCIVIL", "Estado Civil", "Estado Civil do Terceiro", "ESTADOCIVIL"},
      {"GRAUINSTR", "", "", "GRAUINSTR"},
      {"EXPEDCTPS", "Expedição da CTPS", "Data de Expedição da CTPS do Terceiro", ""},
      {"ORGEMISRG", "Órgão Emissor RG", "Órgão Emissor do RG do Terceiro", "ORGAOEMISSORRG"},
      {"SIGLAESTADORG", "Estado RG", "Sigla do Estado do RG do Terceiro", "SIGLAESTADO"},
      {"EMISSRG", "Emissão RG", "Data de Emissão do RG do Terceiro", ""},
      {"TITELEIT", "Título Eleitoral", "Título Eleitoral do Terceiro", "TITULOELEITORNUMERO"},
      {"ZONATITELEIT", "Zona Título Eleitoral", "Zona do Título Eleitoral do Terceiro", "TITULOELEITORZONA"},
      {"SECAOTITELEIT", "Seção Título Eleitoral", "Seção do Título Eleitoral do Terceiro", "TITULOELEITORSECAO"},
      {"CNHTERC", "CNH", "Carteira Nacional de Habilitação", ""},
      {"CATEGCNH", "Categoria CNH", "Categoria da CNH", ""},
      {"VALIDCNH", "Validade CNH", "Validade da CNH do Terceiro", ""},
      {"CATEGCARTRESERV", "Categoria Carteira Reservista", "Categoria da Carteira de Reservista do Terceiro", ""},
      {"DATAHORACADAST", "Data/Hora Cadastro", "Data/Hora do Cadastro do Terceiro", ""},
      {"OBSERVTERC", "Observação", "Observação (Será impressa no Carnê do Terceiro)", ""},
      {"UTILIZASERVICOVARIAVEL", "Utiliza serviço variável", "Valor lógico", "DICSIMNAO"},
  };
  const pl::TnDefCadastro& def = recordsdesk::MembroCatalogo("TnMoxDMTerceiro");
  for (const auto& c : campos) {
    pl::TField* f = m.nClientDataSet().FindField(c.coluna);
    ASSERT_NE(f, nullptr) << c.coluna;
    // An empty label in the table means the label is not checked. The hint and the dictionary are
    // compared even when empty, so there an empty text is a real expectation.
    if (*c.rotulo) {
      EXPECT_EQ(f->DisplayLabel, c.rotulo) << c.coluna;
    }
    ASSERT_NE(def.Coluna(c.coluna), nullptr) << c.coluna;
    EXPECT_EQ(def.Coluna(c.coluna)->Dica, c.dica) << c.coluna;
    EXPECT_EQ(m.Grade()->DicionarioColuna(c.coluna), c.dicionario) << c.coluna;
  }
  // The form reads the 69 columns of the registration.
  EXPECT_EQ(m.nClientDataSet().FieldCount(), 69);
}

// Writes one row with the new columns filled and reads it back from the table, then tries the
// default, the refused value and the inputs of odd length.
TEST_P(TerceiroCadastro, NewFieldsStoredAndReadBack) {
  auto& m = Abrir();
  const std::string cab =
      "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;APELIDOTERC;DATACADPIS;CEPTERC;LOGRADTERC;ENDERTERC;BAIRROTERC;"
      "RAMALFONE;ESTADOCIVIL;GRAUINSTR;EXPEDCTPS;ORGEMISRG;SIGLAESTADORG;EMISSRG;TITELEIT;ZONATITELEIT;"
      "SECAOTITELEIT;CNHTERC;CATEGCNH;VALIDCNH;CATEGCARTRESERV;OBSERVTERC;INDNUMEROIDENTFISCAL;NUMEROIDENTFISCAL;"
      "UTILIZASERVICOVARIAVEL\n";
  ASSERT_EQ(Aplicar(m, cab + "1;Ana;" + kCpf + ";" + kPis +
                           ";Aninha;02/03/2010;12345678;Rua;das Flores;Centro;45;2;7;04/05/2011;SSP;SC;06/07/2012;"
                           "123456789012;15;230;98765432100;AB;08/09/2030;3;Imprimir no carnê;1;ID-9;1\n"),
            "");
  // Most values come back as typed; two gain a mask on the way: postal code 12345678 becomes
  // 12.345-678 and voter title 123456789012 becomes 1234567890/12.
  const struct {
    const char* coluna;
    const char* valor;
  } esperados[] = {
      {"APELIDOTERC", "Aninha"}, {"CEPTERC", "12.345-678"}, {"LOGRADTERC", "Rua"},
      {"ENDERTERC", "das Flores"}, {"BAIRROTERC", "Centro"}, {"RAMALFONE", "45"},
      {"ESTADOCIVIL", "2"}, {"GRAUINSTR", "7"}, {"ORGEMISRG", "SSP"},
      {"SIGLAESTADORG", "SC"}, {"TITELEIT", "1234567890/12"}, {"ZONATITELEIT", "15"},
      {"SECAOTITELEIT", "230"}, {"CNHTERC", "98765432100"}, {"CATEGCNH", "AB"},
      {"CATEGCARTRESERV", "3"}, {"OBSERVTERC", "Imprimir no carnê"}, {"INDNUMEROIDENTFISCAL", "1"},
      {"NUMEROIDENTFISCAL", "ID-9"}, {"UTILIZASERVICOVARIAVEL", "1"},
  };
  for (const auto& e : esperados)
    EXPECT_EQ(Valor(std::string("SELECT ") + e.coluna + " FROM TERCEIRO WHERE CODIGOTERC = 1"), e.valor) << e.coluna;
  // Dates are read as date values and formatted by DateToStr, so the check does not depend on how
  // a database writes a date as text.
  auto r = pl::ExecutarSQL("SELECT DATACADPIS, EXPEDCTPS, EMISSRG, VALIDCNH, DATAHORACADAST FROM TERCEIRO WHERE CODIGOTERC = 1");
  ASSERT_FALSE(r->Eof());
  EXPECT_EQ(pl::DateToStr(r->Fields(0)->AsDateTime()), "02/03/2010");
  EXPECT_EQ(pl::DateToStr(r->Fields(1)->AsDateTime()), "04/05/2011");
  EXPECT_EQ(pl::DateToStr(r->Fields(2)->AsDateTime()), "06/07/2012");
  EXPECT_EQ(pl::DateToStr(r->Fields(3)->AsDateTime()), "08/09/2030");
  // The registration time is the moment the row was created.
  ASSERT_FALSE(r->Fields(4)->IsNull());
  // Date-times count in days, so 1.0 / 24 allows one hour of difference. The file has no
  // DATAHORACADAST column, so the value can only come from the registration.
  EXPECT_LT(std::abs(r->Fields(4)->AsDateTime() - pl::Now()), 1.0 / 24);
  // Lets go of the query now, so its result is not held open while the next files are applied.
  r.reset();
  // The variable-service flag defaults to "0" and takes only "1" or "0".
  ASSERT_EQ(Aplicar(m, "CODIGOTERC;NOMETERC;CPFTERC;PISTERC\n2;Bia;" + kCpf + ";" + kPis + "\n"), "");
  EXPECT_EQ(Valor("SELECT UTILIZASERVICOVARIAVEL FROM TERCEIRO WHERE CODIGOTERC = 2"), "0");
  EXPECT_NE(Aplicar(m, "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;UTILIZASERVICOVARIAVEL\n3;Cai;" + kCpf + ";" + kPis +
                           ";2\n")
                .find("Utiliza serviço variável"),
            std::string::npos);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIRO WHERE CODIGOTERC = 3"), "0");
  // A title or postal code of the wrong length stays as typed.
  ASSERT_EQ(Aplicar(m, "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;TITELEIT;CEPTERC\n4;Dan;" + kCpf + ";" + kPis +
                           ";12345;1234\n"),
            "");
  EXPECT_EQ(Valor("SELECT TITELEIT FROM TERCEIRO WHERE CODIGOTERC = 4"), "12345");
  EXPECT_EQ(Valor("SELECT CEPTERC FROM TERCEIRO WHERE CODIGOTERC = 4"), "1234");
}

// Checks two answers per column, whether it can be filled and whether it must be, over
// combinations of producer, sex, state and fiscal indicator. The three states separate the
// conditions: QB is Brazilian, QE is foreign with a country of eSocial code 249, and QF is marked
// foreign but its country carries 105, the code treated as Brazil's.
TEST_P(TerceiroCadastro, FieldRulesOfTheNewFields) {
  // A Brazilian state, a foreign entry taxed abroad and a foreign entry of Brazil's eSocial country.
  pl::ExecutarSQLDireto("INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS, CODIGOPAISESOCIAL) VALUES (901, 'Exterior', 249)");
  pl::ExecutarSQLDireto("INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS, CODIGOPAISESOCIAL) VALUES (902, 'Brasil', 105)");
  pl::ExecutarSQLDireto("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('QB', 'Brasileiro', '1')");
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('QE', 'Exterior', '0', 901)");
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('QF', 'Fora', '0', 902)");
  auto& m = Abrir();
  auto& t = ComoTerceiro(m);
  ASSERT_EQ(Aplicar(m, "CODIGOTERC;NOMETERC;CPFTERC;PISTERC\n1;Ana;" + kCpf + ";" + kPis + "\n"), "");
  pl::TnClientDataSet& ds = m.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTERC", pl::Variant(1)));
  // The neighbouring rows differ in one input to show what decides. NUMEROIDENTFISCAL opens for QE
  // with indicator 1, but not with indicator 2, nor for QB with indicator 1. FRMTRIBUT for QE is
  // the one case where a column is required.
  const struct {
    const char* nome;
    const char* produtor;
    const char* sexo;
    const char* estado;
    const char* indIdent;
    const char* coluna;
    bool habilitado;
    bool exigido;
  } casos[] = {
      {"non-producer PIS date", "0", "1", "QB", "", "DATACADPIS", true, false},
      {"producer PIS date", "1", "1", "QB", "", "DATACADPIS", false, false},
      {"producer civil state", "1", "1", "QB", "", "ESTADOCIVIL", false, false},
      {"non-producer schooling", "0", "1", "QB", "", "GRAUINSTR", true, false},
      {"producer CTPS date", "1", "1", "QB", "", "EXPEDCTPS", false, false},
      {"producer RG issuer", "1", "1", "QB", "", "ORGEMISRG", false, false},
      {"producer RG state", "1", "1", "QB", "", "SIGLAESTADORG", false, false},
      {"producer RG date", "1", "1", "QB", "", "EMISSRG", false, false},
      {"producer voter title", "1", "1", "QB", "", "TITELEIT", false, false},
      {"non-producer voter zone", "0", "1", "QB", "", "ZONATITELEIT", true, false},
      {"producer voter section", "1", "1", "QB", "", "SECAOTITELEIT", false, false},
      {"producer CNH", "1", "1", "QB", "", "CNHTERC", false, false},
      {"producer CNH category", "1", "1", "QB", "", "CATEGCNH", false, false},
      {"non-producer CNH validity", "0", "1", "QB", "", "VALIDCNH", true, false},
      {"man reservist category", "0", "1", "QB", "", "CATEGCARTRESERV", true, false},
      {"woman reservist category", "0", "2", "QB", "", "CATEGCARTRESERV", false, false},
      {"producer reservist category", "1", "1", "QB", "", "CATEGCARTRESERV", false, false},
      {"Brazilian state fiscal indicator", "0", "1", "QB", "", "INDNUMEROIDENTFISCAL", false, false},
      {"foreign fiscal indicator", "0", "1", "QE", "", "INDNUMEROIDENTFISCAL", true, false},
      {"foreign fiscal number without indicator", "0", "1", "QE", "2", "NUMEROIDENTFISCAL", false, false},
      {"foreign fiscal number with indicator", "0", "1", "QE", "1", "NUMEROIDENTFISCAL", true, false},
      {"Brazilian fiscal number with indicator", "0", "1", "QB", "1", "NUMEROIDENTFISCAL", false, false},
      {"Brazilian taxation form", "0", "1", "QB", "", "FRMTRIBUT", false, false},
      {"foreign taxation form", "0", "1", "QE", "", "FRMTRIBUT", true, true},
      {"taxation form of Brazil's country", "0", "1", "QF", "", "FRMTRIBUT", false, false},
      {"column without rule", "1", "1", "QB", "", "APELIDOTERC", true, false},
  };
  for (const auto& c : casos) {
    // The rules are asked about a row in edit, with values not yet posted, as when a user is
    // typing. Cancel at the end of the round drops them, so no combination leaks into the next and
    // the stored row stays as it was.
    ds.Edit();
    ds.FieldByName("PRODUTRURAL")->SetAsString(c.produtor);
    ds.FieldByName("SEXO")->SetAsString(c.sexo);
    ds.FieldByName("SIGLAESTADO")->SetAsString(c.estado);
    // An empty entry means no value at all, so the field is cleared to NULL and not given an empty
    // text.
    if (*c.indIdent)
      ds.FieldByName("INDNUMEROIDENTFISCAL")->SetAsString(c.indIdent);
    else
      ds.FieldByName("INDNUMEROIDENTFISCAL")->Clear();
    EXPECT_EQ(t.CampoHabilitado(c.coluna), c.habilitado) << c.nome;
    EXPECT_EQ(t.CampoExigido(c.coluna), c.exigido) << c.nome;
    ds.Cancel();
  }
  // Saving a third party of a state taxed abroad asks for its taxation form.
  const std::string cab = "CODIGOTERC;NOMETERC;CPFTERC;PISTERC;SIGLAESTADO;FRMTRIBUT\n";
  EXPECT_NE(Aplicar(m, cab + "2;Eva;" + kCpf + ";" + kPis + ";QE;\n").find("FRMTRIBUT é obrigatório"),
            std::string::npos);
  // The same row with a taxation form is stored; code 2 was still free because the attempt before
  // it was refused.
  EXPECT_EQ(Aplicar(m, cab + "2;Eva;" + kCpf + ";" + kPis + ";QE;10\n"), "");
  // State QF needs no form although it is not marked as Brazilian: the country's eSocial code
  // decides.
  EXPECT_EQ(Aplicar(m, cab + "3;Ivo;" + kCpf + ";" + kPis + ";QF;\n"), "");
}

}  // namespace

namespace {

// The salary-payment receipts of a third party show the address the
// registration keeps, and the older columns only where it has none.
TEST_P(TerceiroCadastro, PaymentReceiptsShowTheRegisteredAddress) {
  for (const char* s : {
           "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, LOGRADOURO, ENDERECO, BAIRRO, CEP, LOGRADTERC, ENDERTERC, "
           "BAIRROTERC, CEPTERC) VALUES (1, 'Ana', 'Av', 'Antiga', 'Velho', '11.111-111', 'Rua', 'das Flores', "
           "'Centro', '12.345-678')",
           "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, LOGRADOURO, ENDERECO, BAIRRO, CEP) VALUES (2, 'Bia', 'Av', "
           "'Antiga', 'Velho', '11.111-111')",
       })
    pl::ExecutarSQLDireto(s);
  // Each of the two gets a bank record and one payment dated 10 January 2025, inside the period
  // asked for below.
  for (int t : {1, 2}) {
    const std::string k = std::to_string(t);
    pl::ExecutarSQLDireto("INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, MODOPGTO) VALUES (1, " + k + ", 3)");
    pl::ExecutarSQLDireto("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, DADOBANCO, DATAPGTO, "
                          "MODOPGTO) VALUES (1, " + k + ", DATE '2025-01-01', 1, 2, DATE '2025-01-10', 3)");
  }
  // The stored query has a slot in its text, filled here with the company condition, and takes the
  // first and last day of the period as parameters.
  auto r = pl::ExecutarSQL(pl::Format(pl::PegarSQL("PagtoSalario11"), {pl::Variant(" AND TP.CODIGOEMPRESA = 1")}),
                           pl::Variant(std::vector<pl::Variant>{pl::Variant(pl::EncodeDate(2025, 1, 1)),
                                                                pl::Variant(pl::EncodeDate(2025, 1, 31))}));
  // Keyed by code, so the order in which the query returns the rows does not matter.
  std::map<int, std::string> enderecos;
  for (; !r->Eof(); r->Next())
    enderecos[r->FieldByName("CODIGO")->AsInteger()] =
        pl::Trim(r->FieldByName("LOGRADOURO")->AsString()) + "|" + r->FieldByName("ENDERECO")->AsString() + "|" +
        r->FieldByName("BAIRRO")->AsString() + "|" + r->FieldByName("CEP")->AsString();
  // The whole map is compared, so a third party left out or one too many fails as well as a wrong
  // address.
  EXPECT_EQ(enderecos, (std::map<int, std::string>{{1, "Rua|das Flores|Centro|12.345-678"},
                                                   {2, "Av|Antiga|Velho|11.111-111"}}));
}

}  // namespace

namespace {

// A producer's state registration against the rules of its state: a good one
// is stored without a question; a bad one is kept only when the clerk says
// "Sim" to the Sintegra question, else refused on the field.
TEST_P(TerceiroCadastro, ProducerStateRegistrationAgainstTheStateRules) {
  auto& m = Abrir();
  std::vector<std::string> perguntas;
  pl::TnRespostasDialogo::Instancia().SetRegistro(
      [&](const pl::TnRegistroDialogo& r) { perguntas.push_back(r.Texto); });
  const std::string cab = "CODIGOTERC;NOMETERC;PRODUTRURAL;INSCRPROD;CPFTERC;CATEGORIA;SIGLAESTADO\n";
  // A producer row that passes the other checks: a valid CPF and category 15, with no PIS because
  // producers are not asked for one. What varies is the registration and its state.
  auto linha = [](int cod, const std::string& inscr, const std::string& uf) {
    return std::to_string(cod) + ";Produtor " + std::to_string(cod) + ";1;" + inscr + ";" + kCpf + ";15;" + uf + "\n";
  };
  const std::string pergunta = "Inscrição do produtor inválida de acordo com o Sintegra! Continuar mesmo assim?";
  EXPECT_EQ(Aplicar(m, cab + linha(31, "110.042.490.114", "SP")), "");
  EXPECT_EQ(Aplicar(m, cab + linha(32, "062.307.904/0081", "MG")), "");
  // SetUp already answers the Sintegra question with "Sim", so a wrongly questioned number would
  // still be stored. The empty list is what proves that nothing was asked.
  EXPECT_TRUE(perguntas.empty());
  pl::TnRespostasDialogo::Instancia().Limpar();  // the record of the questions too
  // Set again because Limpar has just taken the listener away with the answers.
  pl::TnRespostasDialogo::Instancia().SetRegistro(
      [&](const pl::TnRegistroDialogo& q) { perguntas.push_back(q.Texto); });
  // The "Sim" from SetUp matches this question as well and was cleared above, so "Não" is now the
  // one reply to it.
  Responder("Inscrição do produtor inválida*", "Não");
  // Differs from the good São Paulo number in its last digit alone, 115 for 114.
  const std::string r = Aplicar(m, cab + linha(33, "110.042.490.115", "SP"));
  EXPECT_NE(r.find("Inscrição Produtor inválida de acordo com o Sintegra!"), std::string::npos) << r;
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIRO WHERE CODIGOTERC = 33"), "0");
  // São Paulo's number is no Minas Gerais number
  EXPECT_NE(Aplicar(m, cab + linha(34, "110.042.490.114", "MG")).find("Sintegra"), std::string::npos);
  // One question for code 33 and one for code 34. ASSERT guards the index on the next line.
  ASSERT_EQ(perguntas.size(), 2u);
  EXPECT_EQ(perguntas[0], pergunta);
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Inscrição do produtor inválida*", "Sim");
  // The very row refused before is now stored, so the answer alone made the difference.
  EXPECT_EQ(Aplicar(m, cab + linha(33, "110.042.490.115", "SP")), "");
  // The listener refers to the local list of questions, so it is removed before that list goes out
  // of scope.
  pl::TnRespostasDialogo::Instancia().SetRegistro({});
}

// The form's detail tabs (the producer ones only on a producer's row) and its
// two qualification buttons; without the suite's results screen "Consultar"
// shows nothing and says so.
TEST_P(TerceiroCadastro, DetailTabsAndQualificationButtons) {
  auto& m = Abrir();
  auto& t = dynamic_cast<recordsdesk::TnMoxDMTerceiro&>(m);
  ASSERT_EQ(Aplicar(m, kCab + Linha(7, "1", "111", kCpf, "", "", "10", "", "15", "") +
                           Linha(8, "0", "", kCpf, kPis, "", "10", "", "0", "")),
            "");
  using Abas = std::vector<std::pair<std::string, bool>>;
  pl::TnClientDataSet& ds = m.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTERC", pl::Variant(7)));
  // The same three tabs are listed in the same order for both rows; what changes is the flag, true
  // for the producer and false on the two rural ones for the other.
  EXPECT_EQ(t.AbasDetalhe(), (Abas{{"TnMoxDMTerceiroServico", true},
                                   {"TnMoxDMTerceiroTribProdRural", true},
                                   {"TnKivDMPessoaProdutorRural", true}}));
  ASSERT_TRUE(ds.Locate("CODIGOTERC", pl::Variant(8)));
  EXPECT_EQ(t.AbasDetalhe(), (Abas{{"TnMoxDMTerceiroServico", true},
                                   {"TnMoxDMTerceiroTribProdRural", false},
                                   {"TnKivDMPessoaProdutorRural", false}}));
  const pl::TnToolButton* q = m.GetForm().Botao("Qualificar");
  const pl::TnToolButton* c = m.GetForm().Botao("Consultar");
  // Botao returns a pointer, so both are checked before their hints and shortcuts are read.
  ASSERT_NE(q, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(q->Hint, "Qualificação Cadastral");
  EXPECT_EQ(q->ShortCut, "Ctrl+Shift+Q");
  EXPECT_EQ(c->Hint, "Consultar Qualificação");
  EXPECT_EQ(c->ShortCut, "Ctrl+Q");
  std::vector<std::string> mensagens;
  pl::TnRespostasDialogo::Instancia().SetRegistro(
      [&](const pl::TnRegistroDialogo& r) { mensagens.push_back(r.Texto); });
  m.GetForm().ClicarBotao("Consultar");
  // Removed right after the click, before the comparison, because it refers to the local list of
  // messages.
  pl::TnRespostasDialogo::Instancia().SetRegistro({});
  // Comparing the whole list requires exactly one message and no other dialog from the click.
  EXPECT_EQ(mensagens,
            std::vector<std::string>{
                "A consulta das qualificações (TnMoxDMeSocialQualifTerc) não está instalada; nada a mostrar."});
}

}  // namespace
