/*
 * Drives the CAGED screen from its panel values to the files it writes and the messages it leaves.
 * Fixture() builds the INSERT statements, the class hands them to its base together with a tag,
 * and the macro at the end turns the class helpers into tests. A test takes the values of Base(),
 * changes a few, passes them to Rodar, and then compares the returned error and message lines with
 * what Arquivos and Linhas read back from the folder. Runs inside one test share the folder and
 * the database, so a test that expects no file after an earlier run removes that file itself.
 */
#pragma once
// The CAGED screen on a small fixture through the real CAGED generator: two
// companies with one establishment each (company 1 in eSocial phasing group
// 1, company 2 in group 4), each with an admission in December 2019 and one
// in January 2020; the responsible office (CNPJ) and a contact person (CPF).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_decl_caged_tela {

namespace fs = std::filesystem;

// Returns the statements in the order they are to run: a row comes after the rows whose codes it
// carries, for example the person before the contract and the establishment before the contract's
// location. That is the order a foreign key between them would need, so a new row belongs below
// the ones it refers to.
inline std::vector<std::string> Fixture() {
  // The four CONTADOR rows are picked by code in the tests. 1 has a CNPJ and serves as responsible
  // office, 2 has a CPF and serves as contact. 3 (CNPJ) is the contact that must be refused, and 4
  // (CPF) is the responsible that must be refused. Codes 8 and 9 have to stay unused: the tests
  // rely on them having no row. Some registrations carry punctuation and some are bare digits, so
  // both spellings reach the generator.
  std::vector<std::string> v = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Comércio Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Indústria Dois')",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO) VALUES (1, DATE '2018-01-01', 1, 1)",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO) VALUES (2, DATE '2018-01-01', 1, 4)",
      "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR, CONSTACAGED) VALUES (1, '01', '1')",
      "INSERT INTO CARGO (CODIGOCARGO, CBO) VALUES (1, '252210')",
      "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (1, 13200)",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERECOCONT, "
      "NUMENDERCONT, CEPENDERCONT, SIGLAESTADO, DDDFONE, NUMEROFONE, EMAIL) VALUES (1, 'Contábil Alfa', 2, "
      "'11.222.333/0001-81', 1, 'das Acácias', 10, '04567-000', 'SP', '11', '3333-4444', 'alfa@contabil.com')",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, EMAIL) VALUES (2, 'José Índio', 1, "
      "'123.456.789-09', 'jose@contabil.com')",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL) VALUES (3, 'Outro Escritório', 2, "
      "'33.333.333/0001-91')",
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL) VALUES (4, 'Pessoa Física', 1, "
      "'98765432100')",
  };
  // Indexed by company code minus one. The digits are bare because a test looks for 98765432000110
  // inside a record, and another expects them in a file name such as CGED_12345678000195_2019.M12.
  const char* cnpj[] = {"12345678000195", "98765432000110"};
  for (int e = 1; e <= 2; ++e) {
    const std::string E = std::to_string(e);
    v.push_back("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, "
                "ENDERESTAB, NUMENDERESTAB, BAIRROENDERESTAB, CEPENDERESTAB, SIGLAESTADO, CODIGOATIVFEDERAL) VALUES (" +
                E + ", 1, 'Matriz " + E + "', 2, '" + cnpj[e - 1] + "', 1, 'das Flores', '10', 'Centro', '01310-100', "
                "'SP', '4711-3/02')");
    v.push_back("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB) VALUES (" + E + ", 1)");
    // One admission per competence and company: contract 1 falls in December 2019, contract 2 in
    // January 2020. A run for either month therefore finds exactly one admission in each company,
    // which is what fixes the expected record counts.
    const char* adm[] = {"2019-12-05", "2020-01-06"};
    for (int c = 1; c <= 2; ++c) {
      // Contract codes 1 and 2 repeat in both companies, so the person code mixes in the company
      // to stay unique: company 2, contract 1 gives 2 * 1000 + 1 = 2001.
      const std::string C = std::to_string(c), P = std::to_string(e * 1000 + c);
      // The four people share one CPF and one PIS; the code and the name built from it are what
      // tell them apart.
      v.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, SEXO, DATANASC, GRAUINSTR, "
                  "RACACOR, CEP) VALUES (" + P + ", 'Maria " + P + "', '52998224725', '12055556667', 'F', "
                  "DATE '1990-03-05', '07', 2, '01310-100')");
      v.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, CATEGORIA, CATEGESOCIAL, RECEBSEGURODESEMPREGO) VALUES (" + E + ", " + C + ", " + P +
                  ", 1, DATE '" + adm[c - 1] + "', 1, 101, '0')");
      // Location, post, schedule and work card all start on the admission date, so a lookup by
      // date finds a row of each from the contract's first day. Moving one of them later would
      // leave the admission day without that data.
      v.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF, "
                  "TIPOADMCAGED) VALUES (" + E + ", " + C + ", DATE '" + adm[c - 1] + "', 1, 0, 20)");
      v.push_back("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (" + E +
                  ", " + C + ", DATE '" + adm[c - 1] + "', 1)");
      v.push_back("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, REGIMEJOR) "
                  "VALUES (" + E + ", " + C + ", DATE '" + adm[c - 1] + "', 1, 1)");
      v.push_back("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
                  "SIGLAESTADOCTPS) VALUES (" + E + ", " + C + ", DATE '" + adm[c - 1] + "', '1234567', '00123', "
                  "'SP')");
    }
  }
  return v;
}

// The helpers are protected, which is enough because TEST_F derives each test from the fixture
// class. Members used here but not declared here, such as pasta_, TValores and Preparado, come
// from the base.
class CasosDeclaracoesCagedTela : public teste_tela_pasta::TelaComPastaFixture {
 protected:
  CasosDeclaracoesCagedTela() : TelaComPastaFixture("cagedtela", &Fixture) {}

  void SetUp() override {
    // The base must run first, because Preparado() is asked right after it.
    TelaComPastaFixture::SetUp();
    // When the base did not get ready, nothing more is set up.
    if (!Preparado()) return;
    // Both variables name company 1 as the current one; the tests still choose companies
    // explicitly through Empresas.
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
  }

  TValores Base(const char* compet = "01/12/2019") const {
    // A run that must succeed as it stands. Compet is written day/month/year and decides the file
    // name: 01/12/2019 leads to CGED2019.M12 and 01/01/2020 to CGED2020.M01. "1..2" is a range
    // covering both companies. pResponsavel and pContato are CONTADOR codes, and pGerarArq "1"
    // gives one file for everything, where "2" gives one per establishment.
    return {{"MeioFisico", "4"},     {"TipoCaged", "0"},      {"Compet", compet}, {"Empresas", "1..2"},
            {"pResponsavel", "1"},   {"pContato", "2"},       {"pGerarArq", "1"}, {"PastaArq", pasta_.string()}};
  }

  std::pair<std::vector<std::string>, std::string> Rodar(
      const TValores& valores, const std::function<void(pl::TnDMDovodOroza&)>& acao = {}) {
    // Each call works on a new screen, so no panel value survives from an earlier run.
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCaged");
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    std::vector<std::string> linhas;
    std::string erro;
    if (!t) {
      // ADD_FAILURE rather than a fatal assertion, since those need a function returning void. The
      // non-empty error text then makes the caller's own check on erro fail as well.
      ADD_FAILURE() << "sem tela";
      return {linhas, "sem tela"};
    }
    try {
      // Assigned inside the try, so a value refused on assignment is reported through erro just
      // like a failure of the run. The order of the list is kept, which matters because setting
      // one field can change another: choosing "1;2" in Empresas empties Estabs.
      for (const auto& [a, v] : valores) t->SetControlValues(a, v);
      // A given acao replaces Executar, it does not precede it. This lets a test look at the
      // panel's state without generating anything.
      if (acao)
        acao(*t);
      else
        t->Executar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    // Read after a failed run too, so warnings left before the exception are still returned.
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    // A std::function because the lambda has to call itself. Each parent is listed before its
    // children.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        linhas.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        visitar(f);
      }
    };
    // Starts at node 0, whose own text is not listed; only what hangs below it is.
    visitar(0);
    // The tree belongs to the screen, so its texts must be copied into linhas before this call.
    pl::DestruirDMDefinitivo(dm);
    return {linhas, erro};
  }

  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta_)) r.push_back(e.path().filename().string());
    // A directory iterator promises no order, and the tests compare against a list in a fixed
    // order.
    std::sort(r.begin(), r.end());
    return r;
  }
  std::vector<std::string> Linhas(const std::string& nome) const {
    std::ifstream f(pasta_ / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string b = s.str();
    std::vector<std::string> r;
    for (std::size_t i = 0; i < b.size();) {
      const auto j = b.find("\r\n", i);
      // A tail without CR LF is dropped: "A1\r\nZ9" yields only "A1". A file whose last record is
      // not terminated therefore shows up as a missing Z in Tipos. A file that does not exist
      // reads as empty and yields no lines, which is why tests check for that before using l[0].
      if (j == std::string::npos) break;
      r.push_back(b.substr(i, j - i));
      i = j + 2;
    }
    return r;
  }
  static std::string Tipos(const std::vector<std::string>& linhas) {
    std::string r;
    // substr(0, 1) on an empty line gives an empty string, so such a line adds nothing to the
    // result instead of throwing.
    for (const auto& l : linhas) r += l.substr(0, 1);
    return r;
  }
  static bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
    for (const auto& l : linhas)
      if (l.find(texto) != std::string::npos) return true;
    return false;
  }
};

// Instantiates the tests for a fixture class offering this class's helpers. Names are written out
// in full, as std::filesystem rather than fs, so the macro can be expanded outside this namespace.
// December yields ABCBCZ with 0000200002 at offset 138 of the first record; January yields ABCZ
// with 0000100001, because company 1 drops out and one B and one C remain. After company 2 moves
// to group 3 as well, no file is left and the lines "1 1" and "1 2" appear, kind 1 followed by the
// company code.
#define CASOS_DECL_CAGED_TELA(Fixture)                                                                              \
  TEST_F(Fixture, CagedScreenDecember2019WritesEveryEstablishment) {                                              \
    const auto [linhas, erro] = Rodar(Base());                                                                    \
    ASSERT_EQ(erro, "");                                                                                          \
    ASSERT_EQ(Arquivos(), std::vector<std::string>{"CGED2019.M12"});                                              \
    const auto l = Linhas("CGED2019.M12");                                                                        \
    EXPECT_EQ(Tipos(l), "ABCBCZ");                                                                                \
    ASSERT_FALSE(l.empty());                                                                                      \
    EXPECT_EQ(l[0].substr(138, 10), "0000200002");                                                                \
    EXPECT_TRUE(Contem(linhas, "CAGED gerado com sucesso!"));                                                     \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, CagedScreenJanuary2020LeavesOutPhasingGroupCompanies) {                                         \
    /* company 1 (group 1) beside company 2 (group 4): record A counts company 2 only */                          \
    const auto [linhas, erro] = Rodar(Base("01/01/2020"));                                                        \
    ASSERT_EQ(erro, "");                                                                                          \
    ASSERT_EQ(Arquivos(), std::vector<std::string>{"CGED2020.M01"});                                              \
    const auto l = Linhas("CGED2020.M01");                                                                        \
    EXPECT_EQ(Tipos(l), "ABCZ");                                                                                  \
    ASSERT_FALSE(l.empty());                                                                                      \
    EXPECT_EQ(l[0].substr(138, 10), "0000100001");                                                                \
    EXPECT_NE(l[1].find("98765432000110"), std::string::npos) << l[1];                                            \
    EXPECT_TRUE(Contem(linhas, "A partir de janeiro de 2020 as empresas pertencentes aos Grupos 1, 2 e 3"));      \
    /* every company in the groups: no file, one warning per company */                                           \
    std::error_code ec;                                                                                           \
    std::filesystem::remove(pasta_ / "CGED2020.M01", ec);                                                                      \
    pl::ExecutarSQLDireto("UPDATE ESOCIALCFG SET FASEAMENTO = 3 WHERE CODIGOEMPRESA = 2");                        \
    const auto [l2, e2] = Rodar(Base("01/01/2020"));                                                              \
    ASSERT_EQ(e2, "");                                                                                            \
    EXPECT_TRUE(Arquivos().empty());                                                                              \
    EXPECT_FALSE(Contem(l2, "CAGED gerado com sucesso!"));                                                        \
    int avisos = 0;                                                                                               \
    for (const auto& x : l2)                                                                                      \
      if (x == "1 1" || x == "1 2") ++avisos;                                                                     \
    EXPECT_EQ(avisos, 2) << ::testing::PrintToString(l2);                                                         \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, CagedScreenOneFilePerEstablishment) {                                                           \
    const auto [linhas, erro] = Rodar(Com(Base(), {{"pGerarArq", "2"}}));                                         \
    ASSERT_EQ(erro, "");                                                                                          \
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"CGED_12345678000195_2019.M12", "CGED_98765432000110_2019.M12"})); \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, CagedScreenRefusals) {                                                                          \
    struct TCaso {                                                                                                \
      TValores mudar;                                                                                             \
      const char* erro;                                                                                           \
    };                                                                                                            \
    const std::vector<TCaso> casos = {                                                                            \
        {{{"pContato", "3"}}, "Pessoa Contato deve ser com Tipo Inscrição CPF."},                                 \
        {{{"pResponsavel", "4"}}, "O Tipo de Inscrição do Contador (Responsável) para o CAGED deve ser CEI ou CNPJ!"}, \
        {{{"pResponsavel", "9"}}, "Falta informar o responsável pela entrega do CAGED!"},                          \
        /* the required items are refused by the panel first */                                                  \
        {{{"Compet", ""}}, "O campo Competência é obrigatório"},                                                              \
        {{{"MeioFisico", "5"}}, "Meio Físico Inválido!"},                                                         \
        {{{"TipoCaged", "4"}, {"pDataInicial", ""}, {"pDataFinal", "31/12/2019"}}, "O campo Data Inicial é obrigatório"}, \
        {{{"TipoCaged", "4"}, {"pDataInicial", "10/12/2019"}, {"pDataFinal", "01/12/2019"}},                      \
         "Data final não pode ser menor que a data inicial!"},                                                    \
    };                                                                                                            \
    for (const TCaso& c : casos) {                                                                                \
      const auto [linhas, erro] = Rodar(Com(Base(), c.mudar));                                                    \
      EXPECT_EQ(erro, c.erro);                                                                                    \
      EXPECT_TRUE(Arquivos().empty()) << c.erro;                                                                  \
    }                                                                                                             \
    /* a contact code without an accountant row passes */                                                        \
    const auto [linhas, erro] = Rodar(Com(Base(), {{"pContato", "8"}}));                                          \
    EXPECT_EQ(erro, "");                                                                                          \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, CagedScreenSeveralCompaniesDisableEstablishmentsAndContracts) {                                 \
    bool estabs = true, funcs = true, umaEstabs = false;                                                          \
    Rodar({}, [&](pl::TnDMDovodOroza& t) {                                                                        \
      t.SetControlValues("Empresas", "1");                                                                        \
      t.SetControlValues("Estabs", "1");                                                                          \
      umaEstabs = t.EdEnabledField("Estabs");                                                                     \
      t.SetControlValues("Empresas", "1;2");                                                                      \
      estabs = t.EdEnabledField("Estabs");                                                                        \
      funcs = t.EdEnabledField("Funcs");                                                                          \
      EXPECT_EQ(t.Param("Estabs"), "");                                                                           \
    });                                                                                                           \
    EXPECT_TRUE(umaEstabs);                                                                                       \
    EXPECT_FALSE(estabs);                                                                                         \
    EXPECT_FALSE(funcs);                                                                                          \
  }

}  // namespace teste_decl_caged_tela
