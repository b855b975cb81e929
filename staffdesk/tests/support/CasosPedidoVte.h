/*
 * Runs the order, registration and card-load screens by class name and compares the files they
 * write, byte for byte, with lines worked out from a small seeded database. The fixture opens a
 * fresh database, freezes the clock and empties an output folder. A test may then add Cadastro or
 * CargaCartao rows, builds its parameter list, calls Rodar, and checks the message tree and the
 * file. Clock, dialog answers, external variables and mode flags live outside the fixture object,
 * so TearDown puts them back for the next test. TEST_P bodies are not inline, so only one source
 * file per test program may include this header.
 */
#pragma once
// The VTE Fortaleza and Metropolitano order screens run headless, unchanged
// on Firebird and on PostgreSQL. Fixture, company 1, March 2025 (22 days,
// 01..22), order date 02/04/2025, client 123:
//   1 Ana Souza   monthly scale 1 (line 1, urban), 2 passes x 3.60, balance
//                 10.00, external code '77';
//   2 Bruno Lima  daily scale 2 (line 2, urban), 2 passes x 4.00, external
//                 code '0' (not a code: the contract is written);
//   3 Carla Dias  daily scale 2, 2 passes x 4.00, balance 500.00 (covers it);
//   4 Davi Reis   daily scale 3 (line 3, category 2), 1 pass x 5.00.
// The expected lines are written field by field from the layout's table.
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
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"

namespace teste {

// The parameter is the database kind, so every TEST_P body runs once for each value the suite is
// instantiated with. Expected values therefore must not depend on the kind, and the SQL in the
// helpers has to be accepted by both databases.
class PedidoVte : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // Seeds the base data: lines, scales, four contracts and their March passes. Tests adjust it
  // with UPDATE or extra INSERTs before they call Rodar, so a changed number here moves the totals
  // expected in nearly all of them.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp at this point, yet GoogleTest still calls TearDown. That is
    // why TearDown must cope with a null modulo_ and an empty pasta_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Noon on 1 April 2025: the 0.5 is half a day. The load files checked below carry 042025 in
    // their names although the period asked for is March, so another date here would change the
    // expected names.
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 4, 1) + 0.5);
    // The process id keeps parallel test processes apart, and the test name keeps tests apart. The
    // name of a parameterised test contains a slash, as in Test/0, so the path has one more level
    // and needs create_directories. The final slash lets the tests append a file name directly.
    pasta_ = ::testing::TempDir() + "pedidovte_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    for (char& c : pasta_)
      if (c == '\\') c = '_';
    // Starts from an empty folder, because several tests prove that nothing was written by
    // checking is_empty or that the file does not exist.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Sql("INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT) VALUES (1, 'Linha Um')");
    Sql("INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT, CATEGORIAVALETRANSPORTE) VALUES (2, 'Linha Dois', "
        "0)");
    Sql("INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT, CATEGORIAVALETRANSPORTE, LETRAVALETRANSPORTE) "
        "VALUES (3, 'Metropolitana', 2, 'C')");
    for (int e = 1; e <= 3; ++e)
      Sql("INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (" + std::to_string(e) + ", 'Escala " +
          std::to_string(e) + "')");
    // Scale 1 is the monthly one (CONFORME 2): QTDEFIXA 44 is 22 days of 2 passes, the total that
    // the order line shows as 044. Scales 2 and 3 have CONFORME 1 and no fixed quantity, so their
    // order lines show days and passes a day instead.
    Sql("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL, QTDEFIXA) VALUES (1, 1, 2, 2, "
        "44)");
    Sql("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (2, 2, 1, 2)");
    Sql("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (3, 3, 1, 1)");
    // The text members are pasted into the SQL as they stand. So externo carries its own quotes,
    // valor and saldo are plain numerals, and a null externo means that no FUNCCOMPL row is
    // written at all, which is a different case from Bruno's '0'.
    struct F {
      int c;
      const char* nome;
      int escala, linha, passes;
      const char* valor;
      const char* saldo;
      const char* externo;
    } fs[] = {{1, "Ana Souza", 1, 1, 2, "3.60", "10", "'77'"},
              {2, "Bruno Lima", 2, 2, 2, "4", "0", "'0'"},
              {3, "Carla Dias", 2, 2, 2, "4", "500", nullptr},
              {4, "Davi Reis", 3, 3, 1, "5", "0", nullptr}};
    for (const F& f : fs) {
      // The same number serves as person code and contract code, which is why later updates can
      // reach a contract's person by the contract's number.
      const std::string c = std::to_string(f.c);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + c + ", '" + f.nome + "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, " +
          c + ", " + c + ", 1, DATE '2020-01-01')");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
          "(1, " +
          c + ", DATE '2020-01-01', 1, '01')");
      if (f.externo)
        Sql("INSERT INTO FUNCCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, CONTROLEEXTERNO) VALUES (1, " + c + ", " +
            f.externo + ")");
      // One header row per contract and month holds the card balance. It is a single figure even
      // when the contract rides several lines, which matters once CargaCartao gives Ana a second
      // operator.
      Sql("INSERT INTO QTDEVTRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, DATAINICIAL, DATAFINAL, "
          "SALDOCARTAO) VALUES (1, " +
          c + ", DATE '2025-03-01', " + std::to_string(f.escala) + ", DATE '2025-03-01', DATE '2025-03-31', " +
          f.saldo + ")");
      // One row a day for the 1st to the 22nd, weekends included, so day counts follow from the
      // rows and not from a calendar. Ana gets 22 x 2 x 3.60 = 158.40, Bruno and Carla 22 x 2 x
      // 4.00 = 176.00 each, and Davi 22 x 5.00 = 110.00.
      for (int d = 1; d <= 22; ++d) {
        // The date literal needs two digits, so 7 becomes "07".
        const std::string dia = (d < 10 ? "0" : "") + std::to_string(d);
        Sql("INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, "
            "DATA, QTDEPASSE, VALORPASSE) VALUES (1, " +
            c + ", DATE '2025-03-01', " + std::to_string(f.escala) + ", " + std::to_string(f.linha) +
            ", DATE '2025-03-" + dia + "', " + std::to_string(f.passes) + ", " + f.valor + ")");
      }
    }
  }
  // Runs after the test body, whose results are local variables and already gone, and before the
  // members are destroyed. The plugin is thus unloaded while banco_ still exists.
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::SetEhCloud(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // The error_code overload reports a failed delete through ec instead of throwing, so cleaning
    // up cannot fail a test. It also lets a skipped test pass through with an empty path.
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  // Takes no connection, which is what allows the seeding helpers to be static; SetUp must have
  // opened the database first. The text is run without bound parameters, so callers write quotes
  // and date literals themselves.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Takes the parameters by value and moves them into the request, so a caller can keep its own
  // list, change one entry and run again. A refused parameter comes back in Codigo, Alias and
  // Mensagem, while the messages of a run are in Arvore.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                       std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Texts of the nodes of one message type, in node order. Node numbers start at 1, hence the loop
  // bounds, and a number that yields no node is passed over.
  static std::vector<std::string> Linhas(const pl::TnResultadoExecucao& r, int tipo) {
    std::vector<std::string> l;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i)); no && no->Tipo == tipo) l.push_back(no->Texto);
    return l;
  }
  // The whole tree as text for failure output. Mensagem is added at the end because a refused
  // parameter is explained there.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t + r.Mensagem;
  }
  // The file's lines, each without its CR LF.
  static std::vector<std::string> LinhasArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    const std::string t{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::vector<std::string> l;
    std::size_t i = 0;
    while (i < t.size()) {
      const std::size_t fim = t.find("\r\n", i);
      EXPECT_NE(fim, std::string::npos) << "linha sem CR LF no fim";
      if (fim == std::string::npos) break;
      l.push_back(t.substr(i, fim - i));
      i = fim + 2;
    }
    return l;
  }
  // Parameters common to both order screens. The defaults cover the seeded month; a test that
  // needs a filter appends it to the returned copy.
  std::vector<std::pair<std::string, std::string>> Valores(const char* inicio = "01/03/2025",
                                                           const char* fim = "31/03/2025") const {
    return {{"pDataInicial", inicio},        {"pDataFinal", fim}, {"pDataPedido", "02/04/2025"},
            {"pCodigoClienteInterno", "123"}, {"pCodigoEmp", "1"}, {"pDiretorio", pasta_}};
  }
  // One line from the layout's fields, joined by the one-space delimiter.
  static std::string Linha(std::vector<std::string> campos) {
    std::string l;
    for (const std::string& c : campos) l += (l.empty() ? "" : " ") + c;
    return l;
  }
  // Registration fixture: contracts admitted in March 2025 on daily scale 2
  // (line 2, letter "c"), schedule 1 working Monday to Friday:
  //   123 Joao Silva  external code '0', area code 85 only, salary 1234.50;
  //   124 Pedro Lopes no mother registered;
  //   125 Lia Costa   teacher (1000 + 500 a class) and salary 900;
  //   126 Rui Alves   no salary row.
  static void Cadastro() {
    // The letter is stored in lower case, while the Metropolitano layout is expected to count it
    // under C. That covers the match regardless of case.
    Sql("UPDATE LINHATRANSP SET LETRAVALETRANSPORTE = 'c' WHERE CODIGOLINHAVT = 2");
    Sql("INSERT INTO ORGAOEMISSOR (CODIGOORGAOEMISSOR, DESCRORGAOEMISSOR) VALUES (1, 'SSP')");
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('CE', 1, 'Fortaleza')");
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (1, 'Motorista')");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '01', "
        "'Administracao')");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (1, 1)");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (2, 2)");
    // Days 1 to 5 get schedule 1 and days 6 and 7, Saturday and Sunday, get schedule 2.
    // LinhaCadastro expects this week as the flags N S S S S S N, which begin on Sunday.
    for (int d = 1; d <= 7; ++d)  // 01/01/2024 is a Monday
      Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2024-01-0" +
          std::to_string(d) + "', " + (d <= 5 ? "1" : "2") + ")");
    struct C {
      int c;
      const char* nome;
      bool mae;
    } cs[] = {{123, "Joao Silva", true}, {124, "Pedro Lopes", false}, {125, "Lia Costa", true},
              {126, "Rui Alves", true}};
    for (const C& f : cs) {
      const std::string c = std::to_string(f.c);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, DDDFONE, CPFFUNC, NUMERORG, "
          "CODIGOORGAOEMISSORRG, ENDERECO, COMPLENDER, NUMEROENDER, BAIRRO, CEP, SIGLAESTADO, CODIGOMUNIC, "
          "NUMEROREGIST) VALUES (" +
          c + ", '" + f.nome +
          "', DATE '1990-05-10', '85', '111.222.333-44', '12.345-6', 1, 'Rua A', 'Casa', '15', 'Centro', "
          "'60000-000', 'CE', 1, '123456')");
      // Admission on 3 March places these contracts inside the period the tests ask for. The four
      // base contracts date from 2020 and do not appear in the registration files.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, " + c + ", " + c + ", 1, DATE '2025-03-03')");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
          "(1, " + c + ", DATE '2025-03-03', 1, '01')");
      Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " + c +
          ", DATE '2025-03-03', 1)");
      Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, " + c +
          ", DATE '2025-03-03', 1)");
      Sql("INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) VALUES "
          "(1, " + c + ", DATE '2025-03-03', 2)");
      Sql("INSERT INTO QTDEVTRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, DATAINICIAL, DATAFINAL) "
          "VALUES (1, " + c + ", DATE '2025-03-01', 2, DATE '2025-03-03', DATE '2025-03-31')");
      // The mother is a DEPENDENTE row. Contract 124 goes without one, and that alone keeps it out
      // of the expected file.
      if (f.mae)
        Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) "
            "VALUES (1, " + c + ", 1, 'Maria Silva', 3, '2')");
    }
    Sql("INSERT INTO FUNCCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, CONTROLEEXTERNO) VALUES (1, 123, '0')");
    // Leaves 123 with an area code and no number, so its phone field is "85 - " where the others
    // have "85 - 999".
    Sql("UPDATE FUNCPESSOA SET NUMEROFONE = '999' WHERE CODIGOFUNCPESSOA <> 123");
    // No birth date after two lines with one: the field stays blank.
    Sql("UPDATE FUNCPESSOA SET DATANASC = NULL WHERE CODIGOFUNCPESSOA = 126");
    // Contract 126 is left out on purpose: it follows 125 in the file, so a salary carried over
    // from the previous contract would show up in its line. Contract 125 has 900 here and 1000 +
    // 500 in the teacher rows below; the file must show 1500,00.
    for (const auto& [c, v] : std::vector<std::pair<const char*, const char*>>{{"123", "1234.5"}, {"125", "900"}})
      Sql(std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                      "VALORSAL) VALUES (1, ") +
          c + ", DATE '2025-03-03', 1, 1, " + v + ")");
    Sql("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL) VALUES "
        "(1, 125, 1, DATE '2025-03-03')");
    Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
        "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 125, DATE '2025-03-03', 1, 1, 1000)");
    Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
        "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 125, DATE '2025-03-03', 2, 2, 500)");
  }
  // The registration screens take two date ranges, the pair ending in Cadastro and the plain pair.
  // Both are March here, and a test can move one without the other.
  std::vector<std::pair<std::string, std::string>> ValoresCadastro() const {
    return {{"pDataInicialCadastro", "01/03/2025"}, {"pDataFinalCadastro", "31/03/2025"},
            {"pDataInicial", "01/03/2025"},         {"pDataFinal", "31/03/2025"},
            {"pCodigoClienteInterno", "123"},       {"pCodigoEmp", "1"},
            {"pDiretorio", pasta_}};
  }
  // Left-aligned fields of a width, joined by the delimiter.
  static std::string Campos(const std::vector<std::pair<std::string, int>>& campos) {
    std::string l;
    for (const auto& [v, w] : campos) {
      if (!l.empty()) l += " ";
      l += v + std::string(static_cast<std::size_t>(w) - v.size(), ' ');
    }
    return l;
  }
  // The registration line of one contract, Fortaleza or Metropolitano.
  static std::string LinhaCadastro(const std::string& matricula, const std::string& nome, const std::string& fone,
                                   const std::string& valor, bool metro, const std::string& nasc = "10/05/1990") {
    // The name without spaces, "JoaoSilva". Both layouts use it in the 20-wide field, but only
    // Metropolitano also uses it in the 50-wide name field and strips the mother's name in the
    // same way.
    std::string limpo;
    for (char ch : nome)
      if (ch != ' ') limpo += ch;
    std::vector<std::pair<std::string, int>> c = {
        {"00123", 5},          {matricula, 8},      {"", 5},           {metro ? limpo : nome, 50},
        {limpo, 20},           {nasc, 10},  {fone, 20},        {"111.222.333-44", 14},
        {"123456", 20},        {"SSP", 20},         {"Rua A Casa 15", 80}, {"Centro", 30},
        {"60000-000", 9},      {"Fortaleza", 50},   {"CE", 2},         {"Motorista", 20},
        {metro ? "MariaSilva" : "Maria Silva", 40}, {"123456", 13},    {"", 10},
        {"001", 3},            {"N", 1},            {"S", 1},          {"S", 1},
        {"S", 1},              {"S", 1},            {"S", 1},          {"N", 1},
        {"002", 3},            {"000", 3},          {"D", 1}};
    // Eleven letter quantities of three digits, present only in the Metropolitano layout. They
    // must go in before the closing fields below. With a delimiter each they add 11 x 4 = 44
    // characters, the difference between 589 and 633.
    if (metro) {
      c.push_back({"002", 3});  // letter C
      for (int i = 0; i < 10; ++i) c.push_back({"000", 3});
    }
    for (const auto& x : std::vector<std::pair<std::string, int>>{
             {"Administracao", 50}, {"000", 3}, {"", 50}, {valor, 10}})
      c.push_back(x);
    return Campos(c);
  }
  // Card loads: establishment 12345678000190, line 1 of operator 10
  // ("Op A"), line 2 of operator 20 ("Op B"); Ana also rides line 2 on five
  // days (1 pass at 4.00). Cards: Ana "123.456", Bruno "98765", Carla
  // "AB12", Davi none.
  static void CargaCartao() {
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
        "'12345678000190')");
    Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, OUTRASINF) VALUES (1, 10, 'Op A')");
    Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, OUTRASINF) VALUES (1, 20, 'Op B')");
    Sql("UPDATE LINHATRANSP SET CODIGOOUTEMP = 10 WHERE CODIGOLINHAVT = 1");
    Sql("UPDATE LINHATRANSP SET CODIGOOUTEMP = 20 WHERE CODIGOLINHAVT = 2");
    Sql("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (1, 2, 1, 1)");
    // Five passes at 4.00 on the second operator's line come to 20.00, so Ana produces two load
    // lines.
    for (int d = 1; d <= 5; ++d)
      Sql("INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
          "QTDEPASSE, VALORPASSE) VALUES (1, 1, DATE '2025-03-01', 1, 2, DATE '2025-03-0" +
          std::to_string(d) + "', 1, 4)");
    Sql("UPDATE FUNCCONTRATO SET NUMEROCARTAOVT = '123.456' WHERE CODIGOFUNCCONTR = 1");
    Sql("UPDATE FUNCCONTRATO SET NUMEROCARTAOVT = '98765' WHERE CODIGOFUNCCONTR = 2");
    Sql("UPDATE FUNCCONTRATO SET NUMEROCARTAOVT = 'AB12' WHERE CODIGOFUNCCONTR = 3");
    Sql("UPDATE FUNCPESSOA SET CPFFUNC = '111.222.333-44'");
  }
  // The card-load screens are run without order date and client code, so this list is kept apart
  // from Valores.
  std::vector<std::pair<std::string, std::string>> ValoresCarga() const {
    return {{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pCodigoEmp", "1"},
            {"pDiretorio", pasta_}};
  }

  // The name carries the period with the slashes removed. It fits only the default dates of
  // Valores, so a test with another period spells out its own name.
  std::string Fortaleza() const { return pasta_ + "PedidoVlFortaleza_Admissao_entre_01032025_E_31032025.alp"; }

  // Stays null when the test is skipped. It is released with the fixture object, after TearDown.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::string pasta_;
};

// Each line holds the card in 15 positions, left-aligned, then the amount in cents in five digits:
// 148.40 becomes 14840. Ana's balance of 10.00 is taken from each of her two operator lines, and
// Carla's 176.00 less 500.00 stops at 00000 instead of going negative.
TEST_P(PedidoVte, CargaTransFacilUmaLinhaPorCartaoEOperadora) {
  CargaCartao();
  const auto r = Rodar("TnMoxDPVTTransFacil", ValoresCarga());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  const std::string arquivo = pasta_ + "VTTransfacil04202512345678000190.TXT";
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + arquivo});
  // Passes less the balance: Ana 158.40 - 10 and 20.00 - 10 (two operators),
  // Bruno 176.00, Carla's balance covers the period, Davi 110.00.
  EXPECT_EQ(LinhasArquivo(arquivo),
            (std::vector<std::string>{"123.456        14840", "123.456        01000", "98765          17600",
                                      "AB12           00000", "               11000"}));
  EXPECT_EQ(Linhas(r, pl::ntMsgAviso),
            std::vector<std::string>{"Funcionário Carla Dias (cartão AB12): o saldo do cartão (500,00) cobre o "
                                     "valor do período (176,00); carga 0,00."});
  // 1,320.00 has six digits for five: refused, the file stays as it was.
  Sql("UPDATE QTDEVTRANSPDET SET VALORPASSE = 30 WHERE CODIGOFUNCCONTR = 2");
  const auto largo = Rodar("TnMoxDPVTTransFacil", ValoresCarga());
  EXPECT_EQ(Linhas(largo, pl::ntMsgErro),
            std::vector<std::string>{"Processo concluído com falha: Funcionário Bruno Lima (cartão 98765): o valor "
                                     "1320,00 não cabe no campo Valor (5 posições). Nenhum arquivo foi gerado."});
  // Bruno is at index 2 because Ana takes the first two lines. The old 17600 proves that the
  // refused run did not touch the file.
  EXPECT_EQ(LinhasArquivo(arquivo).at(2), "98765          17600");
}

TEST_P(PedidoVte, CargaOtimoNomeDoMesEDelimitada) {
  CargaCartao();
  // Moves the frozen clock into March before the run; the expected file name then has 032025.
  pl::SetDataHoraFixa(pl::EncodeDate(2025, 3, 28) + 0.5);
  const auto r = Rodar("TnMoxDPVTOtimoOnLine", ValoresCarga());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + "VTOtimo03202512345678000190.TXT");
  ASSERT_EQ(l.size(), 5u) << Arvore(r);
  // Amounts here use a comma and no padding, and the card keeps its point. Without a card the line
  // simply starts with the delimiter, as Davi's does.
  EXPECT_EQ(l[0], "123.456;Ana Souza;148,40");
  EXPECT_EQ(l[1], "123.456;Ana Souza;10,00");
  EXPECT_EQ(l[4], ";Davi Reis;110,00");
}

TEST_P(PedidoVte, CargaSeturnEmXmlSemDescontarOSaldo) {
  CargaCartao();
  const auto r = Rodar("TnMoxDPVTSeturn", ValoresCarga());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // The name ends with the company's name in capitals, not with the establishment's number.
  const std::string arquivo = pasta_ + "VTSeturn042025EMPRESA UM.XML";
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + arquivo});
  std::ifstream f(arquivo, std::ios::binary);
  const std::string xml{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  // One CE element per line, the four values as element text; Ana's 22 x 2 x
  // 3.60 without the balance of 10.00.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<DSImpCEValor>\r\n\t<CE>\r\n"
                      "\t\t<Nome>Ana Souza</Nome>\r\n\t\t<CPF>12345678000190</CPF>\r\n\t\t<Cartao>123.456</Cartao>"
                      "\r\n\t\t<Valor>158.40</Valor>\r\n\t</CE>\r\n",
                      0),
            0u)
      << xml;
  std::size_t n = 0;
  // Counts opening tags only, as "</CE>" does not contain "<CE>". Five elements are Ana's two
  // operators and one for each of the other three.
  for (std::size_t p = xml.find("<CE>"); p != std::string::npos; p = xml.find("<CE>", p + 1)) ++n;
  EXPECT_EQ(n, 5u);
  // The CPF element is filled with the establishment's number, and Carla's full 176.00 is sent
  // although her balance is 500.00.
  EXPECT_NE(xml.find("<Nome>Carla Dias</Nome>\r\n\t\t<CPF>12345678000190</CPF>\r\n\t\t<Cartao>AB12</Cartao>\r\n"
                     "\t\t<Valor>176.00</Valor>"),
            std::string::npos);
  // The closing tag has 15 characters and CR LF adds two, which gives the 17 taken from the end.
  EXPECT_EQ(xml.substr(xml.size() - 17), "</DSImpCEValor>\r\n");
}

// A bad card does not stop this load: the run ends as csConcluido and the file is written, but the
// last error line says it finished with failure and names the file. Carla's AB12 triggers the
// invalid-card message and Davi the missing-card one.
TEST_P(PedidoVte, CargaMetrocardAvisaCartaoInvalidoETerminaComFalha) {
  CargaCartao();
  const auto r = Rodar("TnMoxDPVTMetrocard", ValoresCarga());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  const std::string arquivo = pasta_ + "VTMetrocard04202512345678000190.XML";
  EXPECT_EQ(Linhas(r, pl::ntMsgErro).back(), "Processo concluído com falha: " + arquivo) << Arvore(r);
  const std::string arvore = Arvore(r);
  EXPECT_NE(arvore.find("Funcionários possuem número do cartão VT inválido."), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Funcionários não possuem número do cartão VT."), std::string::npos) << arvore;
  // The card is reduced to its digits, padded to ten and grouped: 123.456 becomes 0.000.123.456.
  // Invalid and absent cards leave the field empty. Whole amounts appear without decimals, as in
  // 10 and 176, while the covered amount is 0.00.
  EXPECT_EQ(LinhasArquivo(arquivo),
            (std::vector<std::string>{"Ana Souza;111.222.333-44;0.000.123.456;148.40",
                                      "Ana Souza;111.222.333-44;0.000.123.456;10", "Bruno Lima;111.222.333-44;0.000.098.765;176",
                                      "Carla Dias;111.222.333-44;;0.00", "Davi Reis;111.222.333-44;;110"}));
}

TEST_P(PedidoVte, FortalezaEscreveUmaLinhaPorFuncionarioOrdenadaPorNome) {
  const auto r = Rodar("TnmoxDPExportPedidoVtFortaleza", Valores());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + Fortaleza()});
  const auto l = LinhasArquivo(Fortaleza());
  // CODIGOCLIENTE, DATAPEDIDO, MATRICULA, DIAS, VALESDIARIOS, VALOR, SEQ.
  const std::vector<std::string> esperado = {
      // monthly: DIAS 000, 22 x 2 = 044, 22 x 2 x 3.60 - 10.00 = 148.40; external code 77
      Linha({"00123", "02/04/2025", "00000077", "000", "044", "0148,40", "00001"}),
      // daily: DIAS 022, 2 a day; external code "0" -> the contract
      Linha({"00123", "02/04/2025", "00000002", "022", "002", "0176,00", "00002"}),
      // the balance covers the period: nothing to order
      Linha({"00123", "02/04/2025", "00000003", "022", "002", "0000,00", "00003"})};
  EXPECT_EQ(l, esperado);
  // Field widths 5 + 10 + 8 + 3 + 3 + 7 + 5 make 41, and six delimiters bring the line to 47.
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 47u);
  EXPECT_EQ(Linhas(r, pl::ntMsgAviso),
            std::vector<std::string>{"Funcionário 3 - Carla Dias: o saldo do cartão (500,00) cobre o valor pedido "
                                     "(176,00); valor do pedido 0,00."});
}

// The panel's filters pick the order's lines: contract 3 moved to
// establishment 2 in February (a move after the period does not count) and
// contract 2 is lent to other company 7 from the place it is in.
TEST_P(PedidoVte, FiltrosDoPainelEscolhemAsLinhas) {
  // Establishment 2 is in force from February, so it decides the March filter. The move back on 15
  // April is later than the period and must be ignored.
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(1, 3, DATE '2025-02-01', 2, '01')");
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(1, 3, DATE '2025-04-15', 1, '01')");
  Sql("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOOUTEMP) VALUES "
      "(1, 2, DATE '2020-01-01', 7)");
  struct Caso {
    const char* filtro;
    const char* valor;
    std::vector<std::string> matriculas;
  } casos[] = {{"pCodigoFunc", "2", {"00000002"}},
               {"pCodigoEscVt", "1", {"00000077"}},
               {"pCodigoEstab", "1", {"00000077", "00000002"}},
               {"pCodigoEstab", "2", {"00000003"}},
               {"pCodigoOutEmp", "7", {"00000002"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.filtro) + "=" + c.valor);
    // All cases write the same file name, so the previous case's file is removed; otherwise a run
    // that wrote nothing could pass on old lines.
    std::filesystem::remove(Fortaleza());
    auto v = Valores();
    v.emplace_back(c.filtro, c.valor);
    const auto r = Rodar("TnmoxDPExportPedidoVtFortaleza", v);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
    std::vector<std::string> matriculas;
    // MATRICULA starts at 17: five characters of client, ten of date and a delimiter after each.
    for (const std::string& l : LinhasArquivo(Fortaleza())) matriculas.push_back(l.substr(17, 8));
    EXPECT_EQ(matriculas, c.matriculas);
  }
}

TEST_P(PedidoVte, MetropolitanoLevaSoALinhaDaCategoria) {
  auto v = Valores();
  v.emplace_back("pCodigoCategoriaVT", "2");
  const auto r = Rodar("TnmoxDPExportPedidoVtMetropolitano", v);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  const std::string arquivo = pasta_ + "PedidoVlMetropolitano_Admissao_entre_01032025_E_31032025.alp";
  EXPECT_EQ(LinhasArquivo(arquivo),
            std::vector<std::string>{Linha({"00123", "02/04/2025", "00000004", "022", "001", "0110,00", "2", "00001"})});
  // The Fortaleza line's 47 characters plus the one-character category and its delimiter.
  EXPECT_EQ(LinhasArquivo(arquivo).at(0).size(), 49u);
  // Both values are refused as parameters before an order is made: the answer names the parameter
  // in Alias and explains itself in Mensagem, not in the message tree.
  for (const auto& [categoria, mensagem] : std::vector<std::pair<std::string, std::string>>{
           {"0", "Categoria Inválida para Pedido Metropolitano."},
           {"12", "Categoria 12 não cabe no campo CATEGORIAPEDIDO (1 posição): informe uma categoria de um "
                  "caractere."}}) {
    auto c = Valores();
    c.emplace_back("pCodigoCategoriaVT", categoria);
    const auto recusa = Rodar("TnmoxDPExportPedidoVtMetropolitano", c);
    EXPECT_EQ(recusa.Codigo, pl::csParametro) << categoria;
    EXPECT_EQ(recusa.Alias, "pCodigoCategoriaVT");
    EXPECT_EQ(recusa.Mensagem, mensagem);
  }
}

TEST_P(PedidoVte, ValorSemEspacoNoCampoRecusaOPedido) {
  // One amount that does not fit refuses the whole order, even though the lines of Bruno and Carla
  // would fit.
  Sql("UPDATE QTDEVTRANSPDET SET VALORPASSE = 300 WHERE CODIGOFUNCCONTR = 1");
  const auto r = Rodar("TnmoxDPExportPedidoVtFortaleza", Valores());
  // 22 x 2 x 300.00 - 10.00 = 13190,00: eight characters for seven.
  EXPECT_EQ(Linhas(r, pl::ntMsgErro),
            std::vector<std::string>{"Processo concluído com falha: Funcionário 1 - Ana Souza: o valor 13190,00 "
                                     "não cabe no campo VALOR (7 posições). Nenhum arquivo foi gerado."});
  EXPECT_TRUE(Linhas(r, pl::ntMsgConfirmacao).empty());
  EXPECT_FALSE(std::filesystem::exists(Fortaleza()));
}

TEST_P(PedidoVte, PeriodoSemCalculoPerguntaAntesDeCalcular) {
  // "Não": no file and no line.
  pl::TnRespostasDialogo::Instancia().Adicionar("Não foi identificado cálculo*", "Não");
  // Only March has calculated rows, so asking for April brings up the question. Answering no is a
  // normal end, with csConcluido and an empty tree.
  const auto nao = Rodar("TnmoxDPExportPedidoVtFortaleza", Valores("01/04/2025", "30/04/2025"));
  EXPECT_EQ(nao.Codigo, pl::csConcluido) << Arvore(nao);
  EXPECT_EQ(nao.Arvore.Quantidade(), 0u) << Arvore(nao);
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  // "Sim" over more than 32 days: refused before anything is calculated.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Não foi identificado cálculo*", "Sim");
  // The flag is off only for this run and is put back right after it, before any check. TearDown
  // does not restore it, so an early exit in between would leak into later tests.
  const bool teste = pl::ModoTeste();
  pl::SetModoTeste(false);
  // From 1 April to 5 May is 34 days, over the limit of 32.
  const auto longo = Rodar("TnmoxDPExportPedidoVtFortaleza", Valores("01/04/2025", "05/05/2025"));
  pl::SetModoTeste(teste);
  EXPECT_EQ(longo.Codigo, pl::csParametro) << Arvore(longo);
  EXPECT_EQ(longo.Alias, "pDataInicial");
  EXPECT_EQ(longo.Mensagem, "Data Inicial e Final do Vale Transporte não podem ter mais de 32 dias de diferença!");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

TEST_P(PedidoVte, SimCalculaOPeriodoEEscreveOPedidoDoCalculo) {
  // Bruno works every day from 2024 on, daily scale 2 (2 passes of line 2 at 4.00).
  Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)");
  Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) VALUES (1, 1, 1)");
  Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, CALCULAVALETRANSP) VALUES (1, 1)");
  Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (1, 1)");
  // All seven days get working schedule 1, unlike the week in Cadastro.
  for (int d = 1; d <= 7; ++d)
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2024-01-0" +
        std::to_string(d) + "', 1)");
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 2, DATE "
      "'2019-01-01', 1)");
  // The base contracts have calculated March passes but no scale assigned. The calculation needs
  // this assignment, and the fare row below, to produce April.
  Sql("INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) VALUES (1, 2, "
      "DATE '2024-01-01', 2)");
  Sql("INSERT INTO VALORLINTRANSP (CODIGOLINHAVT, DATA, VALOR) VALUES (2, DATE '2023-01-01', 4)");
  pl::TnRespostasDialogo::Instancia().Adicionar("Não foi identificado cálculo*", "Sim");
  // The filter limits the order to Bruno, the only contract given a schedule and a scale here. His
  // external code '0' again makes MATRICULA the contract number.
  auto v = Valores("01/04/2025", "10/04/2025");
  v.emplace_back("pCodigoFunc", "2");
  const auto r = Rodar("TnmoxDPExportPedidoVtFortaleza", v);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // 1-10 April less Saturday the 5th (a weekly scale's Saturday, no Saturday
  // passes): 9 days of 2 passes at 4.00, SEQ from 00001.
  // The calculation's own end line arrives in this screen's tree.
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao).size(), 2u) << Arvore(r);
  EXPECT_EQ(LinhasArquivo(pasta_ + "PedidoVlFortaleza_Admissao_entre_01042025_E_10042025.alp"),
            std::vector<std::string>{Linha({"00123", "02/04/2025", "00000002", "009", "002", "0072,00", "00001"})})
      << Arvore(r);
}

TEST_P(PedidoVte, CadastroFortalezaUmaLinhaPorContratoComMae) {
  Cadastro();
  const auto r = Rodar("TnmoxDPExportCalculoVtFortalezaCadastro", ValoresCadastro());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  const std::string arquivo = pasta_ + "CadastroVlFortaleza_Admissao_entre_01032025_E_31032025.alp";
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + arquivo});
  const auto l = LinhasArquivo(arquivo);
  // 124 has no mother: no row. 125 takes the teacher salary; 126, after a
  // contract with a salary, has none and gets zero, with a warning, and no
  // birth date.
  const std::vector<std::string> esperado = {
      LinhaCadastro("00000123", "Joao Silva", "85 - ", "0001234,50", false),
      LinhaCadastro("00000125", "Lia Costa", "85 - 999", "0001500,00", false),
      LinhaCadastro("00000126", "Rui Alves", "85 - 999", "0000000,00", false, "")};
  ASSERT_EQ(l.size(), esperado.size()) << Arvore(r);
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i], esperado[i]) << i;
    // The 34 field widths add up to 556, and 33 delimiters make 589.
    EXPECT_EQ(l[i].size(), 589u);
  }
  EXPECT_EQ(Linhas(r, pl::ntMsgAviso),
            std::vector<std::string>{
                "Funcionário 126 - Rui Alves: sem salário até 31/03/2025; VALOR enviado como 0000000,00."});
}

TEST_P(PedidoVte, CadastroMetropolitanoLimpaTextosEPoeAQuantidadeNaLetra) {
  Cadastro();
  auto v = ValoresCadastro();
  v.emplace_back("PCategoriaVT", "0");
  v.emplace_back("pCodigoFunc", "123");
  const auto r = Rodar("TnmoxDPExportCalculoVtMetropolitanoCadastro", v);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + "CadastroVlMetropolitano_Admissao_entre_01032025_E_31032025.alp");
  ASSERT_EQ(l.size(), 1u) << Arvore(r);
  EXPECT_EQ(l[0], LinhaCadastro("00000123", "Joao Silva", "85 - ", "0001234,50", true));
  EXPECT_EQ(l[0].size(), 633u);
  // No admission in the period: each screen's own no-data line, no file.
  auto vazio = v;
  // Only the plain date pair moves to January; the Cadastro pair stays in March.
  for (auto& [a, x] : vazio)
    if (a == "pDataInicial") x = "01/01/2025";
    else if (a == "pDataFinal") x = "31/01/2025";
  // Removes the file of the first run so that the is_empty check at the end speaks for the two
  // empty runs alone.
  std::filesystem::remove_all(pasta_);
  std::filesystem::create_directories(pasta_);
  EXPECT_EQ(Linhas(Rodar("TnmoxDPExportCalculoVtMetropolitanoCadastro", vazio), pl::ntMsgErro),
            std::vector<std::string>{"Não existe informações na base de dados para gerar o Arquivo"});
  // Drops the two filters appended above, category and contract, which are still last in the list.
  // The Fortaleza screen then runs without them, and it reports the lack of data as a confirmation
  // where Metropolitano reports an error.
  vazio.pop_back();
  vazio.pop_back();
  EXPECT_EQ(Linhas(Rodar("TnmoxDPExportCalculoVtFortalezaCadastro", vazio), pl::ntMsgConfirmacao),
            std::vector<std::string>{"Não existe informação para gerar o arquivo!"});
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

// The refusal is tied to the start date's alias, although either date could be the mistaken one.
TEST_P(PedidoVte, DatasInvertidasRecusadas) {
  const auto r = Rodar("TnmoxDPExportPedidoVtFortaleza", Valores("31/03/2025", "01/03/2025"));
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pDataInicial");
  EXPECT_EQ(r.Mensagem, "Data Inicial não pode ser maior que a Data Final.");
}

}  // namespace teste
