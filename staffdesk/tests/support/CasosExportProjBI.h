/*
 * Runs the BI export for company 799 and checks both the files and the notices. ProjBIFuncionarios
 * opens a database and a scratch folder per test and drives the employees exporter alone;
 * ProjBINoveArquivos inherits that setup and drives the nine exporters in one processor;
 * ProjBITela goes through the screen instead. A test inserts its rows first, then runs the export,
 * then reads the folder back. An exported line is a row of fields split by semicolons and ended by
 * CR LF, so many expectations address a field by its position.
 */
#pragma once
// The BI export from the database, on Firebird and on
// PostgreSQL: the stored queries, the company's latest competence, the
// conversions of one contract and the nine files against golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/exports-imports/bi-export/ExportProjBI.h"

namespace teste_projbi {

// Owns the database and the folder of one test. Neither Exec nor the processor is given a
// connection: both depend on SetUp having opened banco_ before they are called.
class ProjBIFuncionarios : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // A null database means this connection type is not configured on the machine, so the test is
    // skipped and does not fail. GTEST_SKIP returns from SetUp at once, which leaves pasta_ empty
    // as well.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The process id keeps test programs that run at the same time out of one another's folder. A
    // leftover folder from an earlier process with the same id is removed next, since a stale file
    // would satisfy the existence checks.
    pasta_ = std::filesystem::temp_directory_path() / ("projbi-bd-" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  void TearDown() override {
    std::filesystem::remove_all(pasta_);
    // TearDown also runs after a skip in SetUp; banco_ is then null and there is no connection to
    // close.
    if (!banco_) return;
    // The connection is closed while the database object still exists, and the object is released
    // after it.
    pl::FecharConexao();
    banco_.reset();
  }
  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  // Runs the employees file alone; answers its bytes.
  std::string Gerar(std::string& avisos) {
    // The order of these locals matters. The exporter is given the address of p and the processor
    // that of lista; locals are destroyed in reverse order, so both outlive proc.
    pl::TParams p;
    staffdesk::CriarParametrosProjBI(p, 799, "", pl::EncodeDate(2023, 4, 1), pl::EncodeDate(2024, 3, 31));
    pl::TnListaMensagem lista;
    // The processor gets the folder as text with its final slash, whereas the screen test passes
    // the folder without one.
    staffdesk::TnProcessador proc(pasta_.string() + "/", &lista);
    proc.Add(std::make_shared<staffdesk::TnExportFuncionario>(&p));
    proc.Executar();
    avisos = lista.ParaTexto();
    // Binary mode keeps the CR LF pairs and the CP1252 bytes as they were written. A missing file
    // gives "" just as an empty one does, so a caller that needs the difference must check for
    // existence itself.
    std::ifstream in(pasta_ / "funcionarios.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  std::filesystem::path pasta_;
};

TEST_P(ProjBIFuncionarios, SemDadosArquivoVazio) {
  std::string avisos;
  EXPECT_EQ(Gerar(avisos), "");
  // Tells an empty file from no file at all, which the comparison above cannot do. A run without
  // contracts still has to create the file.
  EXPECT_TRUE(std::filesystem::exists(pasta_ / "funcionarios.txt"));
  EXPECT_NE(avisos.find("Exportação executada com sucesso."), std::string::npos) << avisos;
}

// Follows one dismissed contract from the tables to its fields. The indexes here count from zero,
// so c[12] is field 13 in the numbering that the tables of expected values further down use.
TEST_P(ProjBIFuncionarios, ContratoDemitidoNoMesDaCompetencia04) {
  Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CEP, SEXO, GRAUINSTR, RACACOR, DEFFISICA) "
       "VALUES (1, 'Ana', '1234-567', '1', '13', 8, '0')");
  Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'X', 'AB')");
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
       "DATADEM) VALUES (799, 5, 1, 1, DATE '2020-05-10', DATE '2023-12-15')");
  // Same person and same contract type, but another company and no dismissal: it would come out as
  // a second line if the query did not filter by company.
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
       "VALUES (800, 6, 1, 1, DATE '2020-05-10')");
  // This row makes 03/2024 the latest competence of company 799, the month from which the monthly
  // situations are counted back.
  Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
       "VALUES (799, 1, 1, DATE '2024-03-01')");
  std::string avisos;
  const std::string arq = Gerar(avisos);
  ASSERT_FALSE(arq.empty()) << avisos;
  ASSERT_EQ(arq.substr(arq.size() - 2), "\r\n");
  // The first CR LF being the one at the very end proves that the file holds exactly one line.
  ASSERT_EQ(arq.find("\r\n"), arq.size() - 2) << "one line: company 800 left out";
  std::vector<std::string> c;
  const std::string linha = arq.substr(0, arq.size() - 2);
  // Splits by hand so that empty fields keep their place: 101 semicolons give 102 parts, even when
  // the last part is empty. The loop has no condition of its own and leaves through the break once
  // no further semicolon is found.
  for (std::size_t i = 0;;) {
    const std::size_t f = linha.find(';', i);
    c.push_back(linha.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) break;
    i = f + 1;
  }
  // Fatal on purpose: with fewer fields the indexes below would read past the end of the vector.
  ASSERT_EQ(c.size(), 102u) << arq;
  EXPECT_EQ(c[1], "5");
  EXPECT_EQ(c[9], "Ana");
  EXPECT_EQ(c[10], "10052020");
  EXPECT_EQ(c[12], "5");   // TIPOCONTR not numeric
  EXPECT_EQ(c[13], "2");   // dismissed
  EXPECT_EQ(c[26], "15122023");
  // The situations run backwards from 03/2024: c[29] is March, c[30] February, c[31] January,
  // c[32] December 2023 and c[33] November. DATADEM is 15/12/2023, so the three months of 2024
  // give 0, December gives 8 and November, still worked, gives 1.
  EXPECT_EQ(c[29], "0");   // SitJan .. SitMar after the dismissal
  EXPECT_EQ(c[31], "0");
  EXPECT_EQ(c[32], "8");   // SitAbr: the month of the dismissal
  EXPECT_EQ(c[33], "1");
  // '1234-567' has seven digits; filled to 01234567 they are cut into five and three, the second
  // part being the next field.
  EXPECT_EQ(c[53], "01234");  // CEP zero-filled to 8
  EXPECT_EQ(c[54], "567");
  EXPECT_EQ(c[65], "M");
  // The escape ends at the s because s is not a hexadecimal digit. A following letter from a to f
  // would be taken into the escape, and the literal would then have to be split in two.
  EXPECT_EQ(c[66], "P\xF3s Doutorado");  // CP1252
  // Codes come out as text: RACACOR 8 gives Parda here, and DEFFISICA 0 gives N in the next field.
  EXPECT_EQ(c[92], "Parda");
  EXPECT_EQ(c[93], "N");
}


// A contract of company 799 with a row in every file (and one of company 800
// that stays out): the run of 01/04/2023 to 31/03/2024.
inline const char* const kProjBIFixture[] = {
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CEP, SEXO, GRAUINSTR, RACACOR, DEFFISICA) "
    "VALUES (1, 'Ana', '1234-567', '2', '7', 2, '0')",
    "INSERT INTO DIREITOFERIAS (CODIGODIRFERIAS, DESCRDIRFERIAS, MAXDIASDIREITO) VALUES (1, 'CLT', 30)",
    "INSERT INTO DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) VALUES (1, 5, 30)",
    "INSERT INTO DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) VALUES (1, 14, 24)",
    "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CODIGODIRFERIAS) VALUES (1, 'CLT', '1', 1)",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
    "VALUES (799, 5, 1, 1, DATE '2020-05-10')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
    "VALUES (800, 5, 1, 1, DATE '2020-05-10')",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
    "VALUES (799, 5, DATE '2020-05-10', 2, '12')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
    "IDADELIMSALFAM, IDADELIMIR, DATAVACIN, SEXO) VALUES (799, 5, 1, 'Bia', DATE '2015-03-02', 3, 14, 21, "
    "DATE '2023-06-10', '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO) "
    "VALUES (800, 5, 1, 'Outra', 1)",
    "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (7, 'Serviço militar', '7')",
    "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TIPOAFASTSEFIP) VALUES (2, 'Doença', '2', 'P1')",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
    "VALUES (799, 5, DATE '2023-08-01', 1, 7, DATE '2023-08-20')",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
    "VALUES (799, 5, DATE '2022-01-01', 1, 2, DATE '2022-01-10')",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) "
    "VALUES (799, 5, DATE '2024-02-01', 1, 2)",
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORDIARIA) VALUES (1, 'Comercial', 480)",
    "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
    "VALUES (799, 5, DATE '2020-05-10', 1)",
    "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DIASFALTAS, DIASAFAST) "
    "VALUES (799, 5, DATE '2022-05-10', DATE '2023-05-09', 2, 0)",
    "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DIASFALTAS, DIASAFAST) "
    "VALUES (799, 5, DATE '2021-05-10', DATE '2022-05-09', 0, 3)",
    "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
    "DATAFINALFERIAS, DIASFERIAS, DIASABONO) VALUES (799, 5, DATE '2022-05-10', DATE '2023-07-03', 1, "
    "DATE '2023-07-22', 20, 10)",
    "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
    "DATAFINALFERIAS, DIASFERIAS, DIASABONO) VALUES (799, 5, DATE '2021-05-10', DATE '2023-11-06', 1, "
    "DATE '2023-12-10', 35, 0)",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, CODIGOEVENTOHOMOLOGNET) VALUES (1, 'Salário', 1, 1000)",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, CODIGOEVENTOHOMOLOGNET) "
    "VALUES (2, 'Horas extras 50%', 2, 150)",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (3, 'Não calculado')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (5002, 'Salário base')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (5020, 'Líquido')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (5021, 'Proventos')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (5023, 'Descontos')",
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO) "
    "VALUES (799, 1, 1, DATE '2024-03-01', DATE '2024-04-05')",
    "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, DATASALARIO, "
    "SEQFUNCSALARIO, DATAPGTOFOLHA) VALUES (799, 5, 1, DATE '2023-01-01', DATE '2023-01-01', 1, DATE '2024-04-05')",
    "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO, "
    "VALOREVENTO) VALUES (799, 5, 1, 1, 220, 1500)",
    "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO, "
    "VALOREVENTO) VALUES (799, 5, 1, 2, 10, 102.27)",
    "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
    "VALUES (799, 5, 1, 5002, 1500)",
    "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
    "VALUES (799, 5, 1, 5021, 1602.27)",
    "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
    "VALUES (799, 5, 1, 5023, 120.5)",
    "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
    "VALUES (799, 5, 1, 5020, 1481.77)",
    "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '411005')",
    "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (2, 'Assistente', '41105')",
    "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (799, 5, DATE '2020-05-10', 1)",
    "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (799, 5, DATE '2023-01-01', 2)",
    "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
    "VALUES (799, 5, DATE '2020-05-10', 1, 1, 1000)",
    "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
    "VALUES (799, 5, DATE '2023-01-01', 1, 1, 1500)",
};

// Output names shared by the tests of the nine-file run and by the screen test. The loops over
// this list are what check the files, so a new exporter needs its name here or its file goes
// unchecked.
inline const char* const kProjBIArquivos[] = {
    "funcionarios.txt", "dependentes.txt",        "afastamentos.txt",      "ferias.txt",           "eventos.txt",
    "movimento_ficha_financeira.txt", "ficha_financeira.txt", "movimento_funcoes.txt", "movimento_salarios.txt"};

// Inherits SetUp and TearDown, so these tests are also skipped when the database is not
// configured. Deriving from the employees fixture does not run that fixture's tests again.
class ProjBINoveArquivos : public ProjBIFuncionarios {
 protected:
  // The whole run of the nine exporters; answers the notices.
  std::string GerarTodos() {
    pl::TParams p;
    staffdesk::CriarParametrosProjBI(p, 799, "", pl::EncodeDate(2023, 4, 1), pl::EncodeDate(2024, 3, 31));
    pl::TnListaMensagem lista;
    staffdesk::TnProcessador proc(pasta_.string() + "/", &lista);
    // The exporters share one parameter object and report to one list, so the text returned covers
    // the whole run, including its closing notice.
    for (auto& e : staffdesk::CriarExportadoresProjBI(&p)) proc.Add(e);
    proc.Executar();
    return lista.ParaTexto();
  }
  // Reads the bytes unchanged. Exported and golden files both go through here, so neither gets a
  // conversion that the other lacks. A file that cannot be opened reads as "".
  std::string Ler(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_P(ProjBINoveArquivos, SemDadosNoveArquivosVazios) {
  const std::string avisos = GerarTodos();
  for (const char* a : kProjBIArquivos) {
    // Checked apart from the content, because Ler gives "" for a missing file too.
    EXPECT_TRUE(std::filesystem::exists(pasta_ / a)) << a;
    EXPECT_EQ(Ler(pasta_ / a), "") << a;
  }
  EXPECT_NE(avisos.find("Exportação executada com sucesso."), std::string::npos) << avisos;
}

// Each file against its golden file, written from the files' tables.
TEST_P(ProjBINoveArquivos, ArquivosIguaisAosDeReferencia) {
  // The rows agree with one another: 1500 + 102.27 = 1602.27, less 120.50, leaves 1481.77, the
  // values of events 5021, 5023 and 5020. Contract number 5 exists in companies 799 and 800 alike,
  // so a query that joined by contract alone would bring in rows of the other company. One absence
  // ended in 2022, before the period of the run, and another, from 01/02/2024, has no end date. A
  // change to these rows calls for new golden files as well.
  for (const char* sql : kProjBIFixture) Exec(sql);
  const std::string avisos = GerarTodos();
  EXPECT_NE(avisos.find("Exportação executada com sucesso."), std::string::npos) << avisos;
  // FOLHA_SOURCE_DIR has to be defined by the build; the golden folder is found from it and not
  // from the scratch folder.
  const std::filesystem::path ref = std::filesystem::path(FOLHA_SOURCE_DIR) / "staffdesk" / "tests" / "golden" / "projbi";
  // The comparison is exact, so a change of line ending, encoding or line order fails as much as a
  // wrong value does. The file name is printed with the failure.
  for (const char* a : kProjBIArquivos) EXPECT_EQ(Ler(pasta_ / a), Ler(ref / a)) << a;
}

namespace detalhe {
// Gives the fields of the first line of a file. Empty fields are kept, so n semicolons give n + 1
// fields, and an empty file gives one empty field, not an empty vector. Callers therefore check
// the size before they index.
inline std::vector<std::string> Campos(const std::string& arq) {
  std::vector<std::string> c;
  // Without a CR LF, find answers npos and substr takes the whole text.
  const std::string linha = arq.substr(0, arq.find("\r\n"));
  for (std::size_t i = 0;;) {
    const std::size_t f = linha.find(';', i);
    c.push_back(linha.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) break;
    i = f + 1;
  }
  return c;
}
}  // namespace detalhe

// The registration, job, union, document, allowance and stability data and
// the taxes the calculation recorded reach their fields (they came empty).
TEST_P(ProjBINoveArquivos, ColunasLidasDoCadastroEDosImpostos) {
  // The shared rows must go in first, because some of the statements below update them: contract
  // 5, the contract type, Ana's personal data and Bia's record.
  for (const char* sql : kProjBIFixture) Exec(sql);
  // The dependants are chosen so that a wrong pick shows. In 03/2024 Bia is 9, under her limit of
  // 14, and Caio is 19, over his. Duda is 23 and her limit of 30 would admit her, but DATABAIXA
  // takes her out. She is also older than Caio, so ignoring DATABAIXA would change the oldest
  // child from 012005 to 012001.
  for (const char* sql : {
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (799, 2, '12', 'Vendas')",
           "INSERT INTO AGENCIA (CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA) VALUES (341, 1234, '7')",
           "UPDATE FUNCCONTRATO SET CODIGOBANCO = 341, NUMEROAGENCIA = 1234, CONTAFGTS = '12345-6', "
           "DATATRANSFEMP = DATE '2021-02-03', ALVARA = '0', DIACONTREXP = 45 WHERE CODIGOEMPRESA = 799",
           // Family allowance: Bia counts; one past the age limit and one
           // written off do not. Children (kinship 1 and 13): Caio is the
           // oldest; Bia (kinship 3, a parent) is none.
           "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
           "IDADELIMSALFAM) VALUES (799, 5, 2, 'Caio', DATE '2005-01-01', 1, 14)",
           "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
           "IDADELIMSALFAM, DATABAIXA) VALUES (799, 5, 3, 'Duda', DATE '2001-01-01', 13, 30, DATE '2023-01-01')",
           "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO) "
           "VALUES (799, 5, 4, 'Eva', DATE '2010-06-01', 13)",
           "INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL) "
           "VALUES (799, 5, 1, DATE '2020-01-01')",
           "UPDATE TIPOCONTRATO SET CALCULAINSS = '1', CONSTARAIS = '1'",
           "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (10, 'Comerciarios')",
           "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
           "VALUES (799, 5, DATE '2020-05-10', 10)",
           "INSERT INTO ORGAOEMISSOR (CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR) VALUES (1, 'SSP')",
           "UPDATE FUNCPESSOA SET NACIONALIDADE = 10, DATACHEGADA = DATE '2019-07-15', ESTADOCIVIL = '3', "
           "DATACADPIS = DATE '2010-01-02', CODIGOORGAOEMISSORRG = 1, EMISSRG = DATE '2005-08-09', "
           "TITELEIT = '123456789012', SECAOTITELEIT = 45, ZONATITELEIT = 67, CATEGCARTRESERV = '1A'",
           "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS, "
           "EXPEDCTPS) VALUES (799, 5, DATE '2020-05-10', '1234567', '0012', 'SP', DATE '2015-06-07')",
           "INSERT INTO FUNCCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAPRIMCNH, GRUPOSANGUINEO) "
           "VALUES (799, 5, DATE '2012-03-04', 'O+')",
           "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, SISTEMAANUIDADE) VALUES (799, 2)",
           "INSERT INTO FUNCANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, INICIOANUIDADE) VALUES (799, 5, DATE '2021-05-10')",
           "INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) "
           "VALUES (799, 5, DATE '2024-01-10', DATE '2024-12-31')",
           // Two tax rows of the period, three IRRF rows (two normal, one of
           // vacation).
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, "
           "SALFAMILIA, BASEINSSFUNC, VALORINSS, BASEINSS13FUNC, VALORINSS13, BASEFGTSNORM, VALORFGTSNORM, BASEFGTS13, "
           "VALORFGTS13) VALUES (799, 1, 5, 1, 88, 59.82, 1500, 112.5, 400, 30, 1602.27, 128.18, 750, 60)",
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, "
           "BASEINSSFUNC, VALORINSS) VALUES (799, 1, 5, 2, 77, 100.27, 9.02)",
           "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, TIPOIRRF, BASEIRRF, VALORIRRF, "
           "QTDEDEPEND) VALUES (799, 5, 1, 1, 1, 2500.10, 18.76, 2)",
           "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, TIPOIRRF, BASEIRRF, VALORIRRF) "
           "VALUES (799, 5, 2, 1, 2, 900.5, 7.5)",
           "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, TIPOIRRF, BASEIRRF, VALORIRRF) "
           "VALUES (799, 5, 3, 1, 1, 99.9, 0.24)",
           // The tax tables: the IRRF one in force on the payment date
           // (05/04/2024) and an older one that would give the 15% band; the
           // employees' INSS one.
           "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) VALUES "
           "(DATE '2023-05-01', 1, 0, 2112.00, 0, 0)",
           "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) VALUES "
           "(DATE '2023-05-01', 1, 2112.01, 2826.65, 7.5, 158.40)",
           "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) VALUES "
           "(DATE '2023-05-01', 1, 2826.66, 3751.05, 15, 370.40)",
           "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) VALUES "
           "(DATE '2023-05-01', 1, 3751.06, 4664.68, 22.5, 651.73)",
           "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) VALUES "
           "(DATE '2023-05-01', 1, 4664.69, NULL, 27.5, 884.96)",
           "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) VALUES "
           "(DATE '2015-04-01', 1, 0, 1903.98, 0, 0)",
           "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) VALUES "
           "(DATE '2015-04-01', 1, 1903.99, 2826.65, 15, 142.80)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2024-01-01', 0, 1412.00, 7.5)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2024-01-01', 1412.01, 2666.68, 9)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2024-01-01', 2666.69, 4000.03, 12)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2024-01-01', 4000.04, 7786.02, 14)",
           // An older INSS table (1600.27 in its third band, 400.00 in its
           // second) and a later one not yet in force on 05/04/2024 (both in
           // its first): only the table in force on the payment date counts.
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2023-01-01', 0, 300.00, 7.5)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2023-01-01', 300.01, 1500.00, 9)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2023-01-01', 1500.01, 3000.00, 12)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2024-05-01', 0, 2000.00, 7.5)",
           "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES "
           "(1, DATE '2024-05-01', 2000.01, 8000.00, 9)",
           // Bia's birth registry.
           "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'Sao Paulo')",
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 50, 'Campinas')",
           "UPDATE DEPENDENTE SET SIGLAESTADO = 'SP', CODIGOMUNIC = 50, CARTORIO = '2 Registro Civil', "
           "NUMEROREG = '45678', LIVROREG = 'A-12', FOLHALIVROREG = '034' WHERE CODIGOEMPRESA = 799 AND "
           "CODIGOFUNCCONTR = 5 AND CODIGODEPEND = 1",
       })
    Exec(sql);
  const std::string avisos = GerarTodos();
  EXPECT_NE(avisos.find("Exportação executada com sucesso."), std::string::npos) << avisos;
  // Company 799 has a single contract in these rows, so the first line is the one to examine.
  const auto f = detalhe::Campos(Ler(pasta_ / "funcionarios.txt"));
  ASSERT_EQ(f.size(), 102u);
  // Pairs of field number, counted from one, and expected text. Field 48 is derived: 45 days
  // (DIACONTREXP) from 10/05/2020, that day included, end on 23/06/2020. Field 44 drops the dash
  // of '12345-6'. Fields 69 and 70 split CBO 41105 into 4110 and 5, which shows that the job
  // started in 2023 was taken; the one of 2020 has 411005.
  const std::pair<int, const char*> esperados[] = {
      {5, "Vendas"}, {22, "7"}, {24, "1"}, {25, "1"},
      {26, "012005"},  // the oldest child not written off (past the allowance's age still a child)
      {29, "S"},
      // Mar and Feb 2024 on sick leave (2 gives 6), Jan none (1), Aug 2023
      // the military service of 01-20/08 (7 gives 8).
      {30, "6"}, {31, "6"}, {32, "1"}, {37, "8"}, {38, "1"},
      {44, "123456"}, {47, "Comerciarios"}, {48, "23062020"}, {50, "S"}, {51, "03022021"}, {60, "10"}, {61, "072019"},
      {68, "D"}, {69, "4110"}, {70, "5"}, {72, "02012010"}, {74, "1234567"}, {76, "07062015"}, {78, "SP"},
      {80, "SSP"}, {81, "09082005"}, {82, "123456789012"}, {83, "45"}, {84, "67"}, {87, "04032012"}, {89, "1A"},
      {90, "O+"}, {91, "S"}, {92, "10052021"}, {100, "N"}, {102, "10012024"}};
  // Turns the field number into an index, while a failure prints the number as the table has it.
  for (const auto& [n, v] : esperados) EXPECT_EQ(f[n - 1], v) << "campo " << n;
  const auto m = detalhe::Campos(Ler(pasta_ / "movimento_ficha_financeira.txt"));
  ASSERT_EQ(m.size(), 49u);
  // Amounts are written in cents without a separator and summed over the rows of the period.
  // Normal IRRF: 2500.10 + 99.90 gives 260000, and 18.76 + 0.24 gives 1900; the vacation row stays
  // apart as 90050 and 750. INSS: 1500 + 100.27 gives 160027, and 112.50 + 9.02 gives 12152.
  // Columns left null in the second tax row do not spoil a sum: field 44 is still 12818. Of the
  // cost centres 88 and 77, the one expected is 77.
  const std::pair<int, const char*> movimento[] = {
      {13, "77"}, {17, "2"}, {18, "1"}, {19, "5982"}, {22, "260000"}, {24, "1900"}, {27, "90050"}, {29, "750"},
      {32, "0"}, {34, "0"}, {35, "160027"}, {37, "12152"}, {39, "40000"}, {41, "3000"},
      {43, "160227"}, {44, "12818"}, {45, "75000"}, {46, "6000"}, {47, "160227"},
      // Bands on the payment date: the normal IRRF base 2600.00 lies in the
      // 7.5% band, the first of the positive rates; the vacation base 900.50
      // in the exempt one (0); no 13th base (0). INSS base 1600.27: second
      // band (1412.01 to 2666.68) of the 2024 table; 13th base 400.00: first.
      {23, "1"}, {28, "0"}, {33, "0"}, {36, "2"}, {40, "1"}};
  for (const auto& [n, v] : movimento) EXPECT_EQ(m[n - 1], v) << "campo " << n;
  // Bia's birthplace and registry office (fields 8, 9, 11 to 14).
  const auto d = detalhe::Campos(Ler(pasta_ / "dependentes.txt"));
  ASSERT_EQ(d.size(), 16u);
  // The file has a line for more than one dependant here, so the name in field 5 confirms that the
  // first line is Bia's and that the registry fields belong to her.
  const std::pair<int, const char*> dependente[] = {
      {5, "Bia"}, {8, "Campinas"}, {9, "Sao Paulo"}, {11, "2 Registro Civil"}, {12, "45678"}, {13, "A-12"}, {14, "034"}};
  for (const auto& [n, v] : dependente) EXPECT_EQ(d[n - 1], v) << "campo " << n;
}

// A query that fails: its file is missing with its notice, the other eight
// are written.
TEST_P(ProjBINoveArquivos, ConsultaQueFalhaSoSeuArquivo) {
  for (const char* sql : kProjBIFixture) Exec(sql);
  // The schedules are read by the vacations query alone (the dependants feed
  // the employees file too).
  Exec("DROP TABLE FUNCESCALA");
  // The query fails inside this call. GerarTodos catches nothing, so the test also requires the
  // processor to turn the failure into a notice and carry on with the remaining exporters.
  const std::string avisos = GerarTodos();
  // A failed query leaves no file, unlike a query without rows, which leaves an empty one.
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "ferias.txt"));
  EXPECT_NE(avisos.find("Férias: Não gerado ou gerado com inconsistência."), std::string::npos) << avisos;
  // One failed file is enough to change the closing notice of the whole run from success to
  // errors.
  EXPECT_NE(avisos.find("Exportação executada com erros. Verifique!"), std::string::npos) << avisos;
  for (const char* a : kProjBIArquivos)
    if (std::string(a) != "ferias.txt") {
      // Being non-empty covers existence too, since Ler gives "" for a missing file.
      EXPECT_FALSE(Ler(pasta_ / a).empty()) << a;
    }
}

}  // namespace teste_projbi

// ---- the screen, as the host runs it

#include "platform/core/Config.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_projbi {

// One company and no contracts, which is why an accepted run produces files without lines. Company
// 800 has no row here.
inline std::vector<std::string> FixtureTela() { return {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (799, 'C')"}; }

// Takes its database and folder from the shared screen fixture and not from ProjBIFuncionarios,
// because here the export is started by screen name and not through a processor built in the test.
class ProjBITela : public teste_tela_pasta::TelaComPastaFixture, public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ProjBITela() : TelaComPastaFixture("projbitela", &FixtureTela) {}
  // Hands the test parameter to the base as the connection type.
  pl::TTipoCon Tipo() const override { return GetParam(); }
  // Makes one request to the screen. The values travel as text under the names of the controls,
  // with dates as dd/mm/yyyy; they describe the same period, 01/04/2023 to 31/03/2024, that the
  // other fixtures pass as dates. The company is the one value that differs between calls.
  pl::TnResultadoExecucao Rodar(const char* empresa) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPExportDadosFuncProjBI";
    p.Valores = {{"pCodigoEmpresa", empresa},
                 {"pCodigoFuncContr", ""},
                 {"pDataInicial", "01/04/2023"},
                 {"pDataFinal", "31/03/2024"},
                 {"pPastaArq", pasta_.string()}};
    p.ConferirSelecao = false;
    return pl::ExecutarTela(p);
  }
};

// Another company is refused before anything is written; company 799
// without data gets nine empty files and the success notice.
TEST_P(ProjBITela, ProjBITelaEmpresaEArquivos) {
  // The refused company has to go first, while the folder holds no export yet. After the accepted
  // run the employees file exists, and the check for its absence would fail whatever the refusal
  // had done.
  auto r = Rodar("800");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(r.Mensagem, "Empresa não permitida para a Exportação Kelvora.");
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "funcionarios.txt"));
  // Uses the same folder with a new request, so it also shows that a refusal does not stand in the
  // way of the next run.
  r = Rodar("799");
  // Fatal, because the notices and files below mean something only after a completed run; the
  // screen's message is printed to explain a failure.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Exportação executada com sucesso."), std::string::npos) << r.Arvore.ParaTexto();
  // Existence is enough here: it shows that the folder given to the screen reached the nine
  // exporters. That files without data are empty is checked by the nine-file tests.
  for (const char* a : kProjBIArquivos) EXPECT_TRUE(std::filesystem::exists(pasta_ / a)) << a;
}

}  // namespace teste_projbi
