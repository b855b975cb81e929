/*
 * Runs two export screens through pl::ExecutarTela against a test database and compares the text
 * files they write with expected fixed-width lines. SetUp opens the database, loads the plugin,
 * freezes the clock, makes an empty output folder and inserts the rows; a test then picks a
 * parameter list, calls Rodar, and reads the message tree with Linhas and the file with
 * LinhasArquivo. TearDown resets the process-wide settings and removes the folder. The inserted
 * rows, the frozen clock and the expected lines depend on one another, so a change to one has to
 * be carried into the others.
 */
#pragma once
// The Banpará and Caruana registration files, run headless on Firebird and
// PostgreSQL. Fixture, company 1, establishment 1 with its Banpará account
// (contract ' 1234 '), establishment 2 without one; three employees admitted
// in March 2024, paid through bank 37:
//   1 Ana Lima   male (1), single (1), schooling 11, account type 3,
//                contract type 1, parents and spouse registered;
//   2 Bia Souza  female (2), status 7, schooling 14, account type 5,
//                contract type 5, a leave of 15 days net (17 less 2);
//   3 Caio Reis  no sex, no status, schooling 5, account type 6, contract
//                type 12, a leave of 16 days.
// The expected lines are written field by field from the layouts' tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"

namespace teste {

// The parameter is the kind of database, so each test body runs once per kind and must hold for
// both without branching on it. The rows are inserted with fixed keys, which needs an empty
// database at the start of each test.
class ContasBancarias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp here, but GoogleTest still calls TearDown, which therefore has
    // to cope with a null modulo_ and an empty pasta_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Half a day added to the date makes it noon on 1 April 2025. The Banpará header (20250401,
    // 120000) and the Caruana file name (010420251200) are expected to show exactly this moment.
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 4, 1) + 0.5);
    // The process id and the test name keep parallel runs and the runs on each database apart. The
    // name of a parameterised test contains a slash, so the path is nested and needs
    // create_directories rather than create_directory.
    pasta_ = ::testing::TempDir() + "contas_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    for (char& c : pasta_)
      if (c == '\\') c = '_';
    // Process ids are reused, so a folder from an earlier run may still exist. The is_empty checks
    // in the tests depend on starting with nothing in it.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('PA', 1, 'Belem')");
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('PA', 2, 'Santarém')");
    Sql("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
    Sql("INSERT INTO ORGAOEMISSOR (CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR, DESCRORGAOEMISSOR) VALUES (1, 'SSP', "
        "'Secretaria')");
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (1, 'Caixa')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
        "'12345678000190')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 2, 'Filial', "
        "'12345678000271')");
    Sql("INSERT INTO ESTABAGENCIA (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
        "NUMEROCONTRATO) VALUES (1, 1, 37, 100, '5555', ' 1234 ')");
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (3, 'Doença', '03')");
    // Contract type code n is later given to employee n, so these three rows decide the category
    // each expected line shows.
    struct T {
      int c;
      const char* tipo;
    } ts[] = {{1, "1"}, {2, "5"}, {3, "12"}};
    for (const T& t : ts)
      Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (" + std::to_string(t.c) +
          ", 'Tipo', '" + t.tipo + "')");
    struct F {
      int c;
      // sexo, civil and grau carry their own SQL quotes because they are pasted into the statement
      // as they stand; that is how Caio can get a real NULL instead of the text 'NULL'.
      const char *nome, *cpf, *sexo, *civil, *grau;
      int tipoConta;
    } fs[] = {{1, "Ana Lima", "111.222.333-44", "'1'", "'1'", "'11'", 3},
              {2, "Bia Souza", "222.333.444-55", "'2'", "'7'", "'14'", 5},
              {3, "Caio Reis", "333.444.555-66", "NULL", "NULL", "'5'", 6}};
    for (const F& f : fs) {
      // One number serves as person, contract and contract type code, which lets the expected
      // lines be built from the contract number alone.
      const std::string c = std::to_string(f.c);
      Sql(std::string("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, NUMERORG, CODIGOORGAOEMISSORRG, "
                      "SIGLAESTADORG, EMISSRG, DATANASC, SEXO, ESTADOCIVIL, GRAUINSTR, CODIGOTIPOLOGR, ENDERECO, "
                      "COMPLENDER, BAIRRO, NUMEROENDER, SIGLAESTADO, CODIGOMUNIC, CEP, DDDFONE, NUMEROFONE, "
                      "DDDCELULAR, NUMEROCELULAR, ENDERELETR, NACIONALIDADE, SIGLAESTADONASC, CODIGOMUNICNASC) "
                      "VALUES (") +
          c + ", '" + f.nome + "', '" + f.cpf + "', '1.234.567', 1, 'PA', DATE '2010-01-15', DATE '1990-05-10', " +
          f.sexo + ", " + f.civil + ", " + f.grau +
          ", 1, 'A', 'Casa', 'Centro', '10', 'PA', 1, '66000-000', '91', '3222-1111', '91', '98888-7777', "
          "'x@y.com', 10, 'PA', 2)");
      // The admission day is 3 plus the code, so Ana enters on 4 March, Bia on 5 March and Caio on
      // 6 March. The day is glued after a literal 0, which holds for codes up to 6; DetalheBanpara
      // builds its date the same way.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA) VALUES (1, " +
          c + ", " + c + ", " + c + ", DATE '2024-03-0" + std::to_string(3 + f.c) + "', 37, 100, '12345', '6', " +
          std::to_string(f.tipoConta) + ")");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
          "(1, " + c + ", DATE '2024-03-01', 1, '01')");
      Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " + c +
          ", DATE '2024-03-01', 1)");
      Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
          "(1, " + c + ", DATE '2024-03-01', 1, 1, 1234.5)");
    }
    // The lambda needs no capture because Sql is static. Relationship 3 is expected in the
    // father's field with sex 1 and in the mother's with sex 2, and relationship 2 in the spouse's
    // field.
    auto dep = [](int contr, int cod, const char* nome, int parentesco, const char* sexo) {
      Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) "
          "VALUES (1, " + std::to_string(contr) + ", " + std::to_string(cod) + ", '" + nome + "', " +
          std::to_string(parentesco) + ", '" + sexo + "')");
    };
    dep(1, 1, "Jose Lima", 3, "1");
    dep(1, 2, "Maria Lima", 3, "2");
    dep(1, 3, "Paula Lima", 2, "2");
    // Bia: 17 days less 2 of medical leave = 15; Caio: 16 days.
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA, "
        "DATATERMINO) VALUES (1, 2, DATE '2024-03-10', 1, 3, 2, DATE '2024-03-26')");
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA, "
        "DATATERMINO) VALUES (1, 3, DATE '2024-03-10', 1, 3, 0, DATE '2024-03-25')");
  }
  void TearDown() override {
    // The clock, the cloud flag, the queued answers and the external variables live outside the
    // fixture object, so they are put back here or they would reach the next test in the same
    // process.
    pl::SetDataHoraFixa(0);
    pl::SetEhCloud(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    // The overload with an error code does not throw for a file system error, so a folder that
    // cannot be deleted does not turn a passed test into a failed one.
    std::filesystem::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Goes through the same entry point for both screens: the screen is chosen by class name and the
  // parameters travel as text pairs.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                       std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Returns the texts of one message type in tree order. Node numbers start at 1, hence the loop
  // up to and including Quantidade(). Comparing the whole vector also proves that no second
  // message of that type was issued.
  static std::vector<std::string> Linhas(const pl::TnResultadoExecucao& r, int tipo) {
    std::vector<std::string> l;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i)); no && no->Tipo == tipo) l.push_back(no->Texto);
    return l;
  }
  // Text for failure output: all node texts, one per line, then the run's own message, so a failed
  // comparison shows why the screen stopped.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t + r.Mensagem;
  }
  static std::vector<std::string> LinhasArquivo(const std::string& caminho) {
    // Binary mode keeps the CR LF pairs as written. A file that could not be opened yields an
    // empty text and so an empty vector, which the size assertions in the tests then catch.
    std::ifstream f(caminho, std::ios::binary);
    const std::string t{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::vector<std::string> l;
    std::size_t i = 0;
    while (i < t.size()) {
      const std::size_t fim = t.find("\r\n", i);
      // Every line must end in CR LF, the last one too. Text after the last pair fails the test
      // and is left out of the result, and the break keeps the loop from going on with npos.
      EXPECT_NE(fim, std::string::npos) << "linha sem CR LF no fim";
      if (fim == std::string::npos) break;
      l.push_back(t.substr(i, fim - i));
      i = fim + 2;
    }
    return l;
  }
  // Numeric fields are padded with zeros on the left, text fields (E) with spaces on the right,
  // and B is a blank field. A value may not be longer than its width, because the subtraction is
  // unsigned. Widths count bytes, so expected texts are written without accents.
  static std::string N(const std::string& v, std::size_t w) { return std::string(w - v.size(), '0') + v; }
  static std::string E(const std::string& v, std::size_t w) { return v + std::string(w - v.size(), ' '); }
  static std::string B(std::size_t w) { return std::string(w, ' '); }

  // Tests change single entries by position: 1 is the establishment, 4 and 5 are the first and
  // last admission date. Keep the order when adding a parameter.
  std::vector<std::pair<std::string, std::string>> ValoresBanpara() const {
    return {{"pCodigoEmpresa", "1"},        {"pCodigoEstabAgencia", "1"}, {"pCodigoBanco", "37"},
            {"pNumeroConta1", "5555"},      {"pDataIniAdm", "01/03/2024"}, {"pDataFinAdm", "31/03/2024"},
            {"pDiretorio", pasta_}};
  }
  std::vector<std::pair<std::string, std::string>> ValoresCaruana(const char* tipo) const {
    std::vector<std::pair<std::string, std::string>> v = {{"pCodigoEmpresa", "1"},   {"pCodigoEstabAgencia", "1"},
                                                          {"pCodigoBanco", "37"},    {"pNumeroConta1", "5555"},
                                                          {"pTipoOperacao", tipo},   {"pDiretorio", pasta_}};
    // Type 1 filters by admission date and the other type by a general period, each under its own
    // parameter names. The dates are appended after the six common entries, so they sit at
    // positions 6 and 7, which a test below overwrites.
    if (std::string(tipo) == "1") {
      v.emplace_back("pDataIniAdm", "01/03/2024");
      v.emplace_back("pDataFinAdm", "31/03/2024");
    } else {
      v.emplace_back("pDataIni", "01/03/2024");
      v.emplace_back("pDataFin", "31/03/2024");
    }
    return v;
  }

  // A Banpará detail line of the fixture.
  static std::string DetalheBanpara(int contr, const std::string& nome, const std::string& cpf, const std::string& categ,
                                    const std::string& sexo, const std::string& civil, const std::string& grau,
                                    const std::string& destino, const std::string& pai, const std::string& mae,
                                    const std::string& conjuge) {
    // The fields add up to 582 bytes. Punctuation is expected to be gone: 1.234.567 becomes
    // 1234567 padded to 15 and 66000-000 becomes 066000000. The account 12345 and its digit 6 are
    // joined as 0000123456, and the salary 1234.5 is written in centavos as 123450 padded to 17.
    return "00000000" + N(std::to_string(contr), 7) + cpf + N("1234567", 15) + E("SSP", 15) + "PA" + E(nome, 40) +
           "0" + std::to_string(3 + contr) + "032024" + E("A", 30) + E("Casa", 30) + E("Centro", 20) + E("10", 6) +
           E("Belem", 25) + "PA" + N("66000000", 9) + categ + "091" + N("32221111", 9) + "10051990" + E(pai, 40) +
           E(mae, 40) + sexo + civil + E(conjuge, 40) + grau + "00" + "037" + "0100" + N("123456", 10) +
           E(destino, 2) + B(40) + N("", 11) + N("", 15) + B(10) + B(2) + "31122100" + N("123450", 17) + B(83);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::string pasta_;
};

TEST_P(ContasBancarias, BanparaCabecalhoDetalhesERodape) {
  const auto r = Rodar("TnMoxDPDadosCadastraisBanpara", ValoresBanpara());
  const std::string nome = "Banpara_032024.txt";
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Arquivo gerado com sucesso: " + pasta_ + nome})
      << Arvore(r);
  // The assertion above stops the test if no file was announced, and the size assertion below
  // protects the indexes l[0] to l[4].
  const auto l = LinhasArquivo(pasta_ + nome);
  ASSERT_EQ(l.size(), 5u);
  for (const std::string& x : l) EXPECT_EQ(x.size(), 582u);
  // The contract ' 1234 ' must lose its spaces before it is padded to 00001234. The widths 15 + 8
  // + 8 + 8 + 8 + 6 + 529 make the 582 of every line.
  EXPECT_EQ(l[0], std::string(15, '0') + "CADASTR1" + "00001234" + "00123401" + "20250401" + "120000" + B(529));
  // Ana covers the plain codes: contract type 1 gives 99, sex 1 gives M, status 1 gives 01,
  // schooling 11 gives 07 and account type 3 gives 04.
  EXPECT_EQ(l[1], DetalheBanpara(1, "Ana Lima", "11122233344", "99", "M", "01", "07", "04", "Jose Lima",
                                 "Maria Lima", "Paula Lima"));
  // Status 7 gives 04, schooling 14 gives 00, contract type 5 gives 00, account type 5 gives 07.
  EXPECT_EQ(l[2], DetalheBanpara(2, "Bia Souza", "22233344455", "00", "F", "04", "00", "07", "", "", ""));
  // No sex gives F; account type 6 leaves the destination blank; contract type 12 gives 99.
  EXPECT_EQ(l[3], DetalheBanpara(3, "Caio Reis", "33344455566", "99", "F", "00", "03", "", "", "", ""));
  // The count 000005 includes the header and this trailer besides the three details.
  EXPECT_EQ(l[4], std::string(15, '9') + "000005" + B(561));
}

TEST_P(ContasBancarias, BanparaSemContaSemAdmitidosEDatasInvertidas) {
  auto v = ValoresBanpara();
  v[1].second = "2";  // establishment 2 has no account row
  const auto r = Rodar("TnMoxDPDadosCadastraisBanpara", v);
  EXPECT_EQ(Linhas(r, pl::ntMsgAviso), std::vector<std::string>{"Agência bancária da Filial não encontada."})
      << Arvore(r);
  auto w = ValoresBanpara();
  // All three employees were admitted in March, so April selects nobody although the account
  // exists.
  w[4].second = "01/04/2024";
  w[5].second = "30/04/2024";
  const auto s = Rodar("TnMoxDPDadosCadastraisBanpara", w);
  EXPECT_EQ(Linhas(s, pl::ntMsgAviso), std::vector<std::string>{"Não há cadastro a exportar."}) << Arvore(s);
  // Covers both runs above: neither the missing account nor the empty selection may leave a file
  // behind, not even an empty one.
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  auto x = ValoresBanpara();
  x[4].second = "31/03/2024";
  x[5].second = "01/03/2024";
  const auto t = Rodar("TnMoxDPDadosCadastraisBanpara", x);
  // Alias names the parameter that was refused, here the final date rather than the initial one.
  EXPECT_EQ(t.Alias, "pDataFinAdm") << Arvore(t);
  EXPECT_NE(t.Mensagem.find("Data final de admissão não pode ser menor que a data de inicial de admissão."),
            std::string::npos)
      << t.Mensagem;
}

TEST_P(ContasBancarias, CaruanaInclusaoAtivosESalarioEmCentavos) {
  const auto r = Rodar("TnMoxDPDadosCadastraisCaruana", ValoresCaruana("1"));
  const std::string nome = "Caruana_010420251200.txt";
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + nome);
  // This layout has no header or trailer, so there is one line per employee.
  ASSERT_EQ(l.size(), 3u);
  // Santarém is stored with its accent and expected without it. The street is the description of
  // its type plus the address, Rua and A, and each phone is area code and number joined, 91 and
  // 3222-1111 giving 9132221111.
  const std::string ana = E("12345678000190", 14) + E("11122233344", 15) + "I" + E("Ana Lima", 30) + "10051990" +
                          E("1234567", 15) + E("SSP", 10) + E("PA", 3) + "15012010" + E("Jose Lima", 30) +
                          E("Maria Lima", 30) + E("1", 2) + "01" + E("Santarem", 20) + "M" + E("Rua A", 30) +
                          E("10", 5) + E("Casa", 60) + E("Centro", 20) + E("Belem", 20) + E("PA", 3) +
                          E("66000000", 8) + E("9132221111", 15) + E("91988887777", 15) + E("x@y.com", 80) +
                          E("Caixa", 16) + "00000000000123450" + "04032024" + E("1", 6) + "A";
  EXPECT_EQ(l[0], ana);
  EXPECT_EQ(l[1].substr(29, 1), "I");
  // Caio has a 16-day leave inside the same month, yet an inclusion line still ends in A. The
  // alteration test expects F for him.
  EXPECT_EQ(l[2].substr(l[2].size() - 1), "A");
}

TEST_P(ContasBancarias, CaruanaAlteracaoAfastamentosDemissaoESemSituacao) {
  Sql("UPDATE FUNCCONTRATO SET DATADEM = DATE '2024-03-28' WHERE CODIGOFUNCCONTR = 1");
  auto v = ValoresCaruana("0");
  // Two situations are chosen in one parameter, separated by a semicolon; the three lines expected
  // below depend on both being accepted.
  v.emplace_back("pSituacao", "2;1");
  const auto r = Rodar("TnMoxDPDadosCadastraisCaruana", v);
  const std::string nome = "Caruana_010420251200.txt";
  ASSERT_FALSE(Linhas(r, pl::ntMsgConfirmacao).empty()) << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + nome);
  // Ana terminated, Bia 15 days net (active), Caio 16 days (on leave).
  ASSERT_EQ(l.size(), 3u) << Arvore(r);
  // The layout ends with the status and its dates, so the tail is compared by length: 9 for D and
  // one date, 17 for F and two dates.
  auto fim = [](const std::string& x, std::size_t n) { return x.substr(x.size() - n); };
  EXPECT_EQ(fim(l[0], 9), "D28032024");
  // This A is the operation at position 29, not the active status that closes Bia's line.
  EXPECT_EQ(l[0].substr(29, 1), "A");
  EXPECT_EQ(fim(l[1], 1), "A");
  // The leave is written with its first and last day, 10 and 25 March.
  EXPECT_EQ(fim(l[2], 17), "F1003202425032024");

  // "Alteração" without a situation is refused on the situation item before any query.
  std::filesystem::remove(pasta_ + nome);
  const auto s = Rodar("TnMoxDPDadosCadastraisCaruana", ValoresCaruana("0"));
  EXPECT_EQ(s.Alias, "pSituacao") << Arvore(s);
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  // Nobody in the period: no file of no one.
  auto w = ValoresCaruana("1");
  w[6].second = "01/05/2024";
  w[7].second = "31/05/2024";
  const auto t = Rodar("TnMoxDPDadosCadastraisCaruana", w);
  EXPECT_EQ(Linhas(t, pl::ntMsgAviso), std::vector<std::string>{"Não existe informação para gerar o arquivo!"})
      << Arvore(t);
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

}  // namespace teste
