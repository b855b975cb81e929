/*
 * Runs the benefit order screens on a fixed clock and a private folder, then compares the files
 * they write with lines built field by field. SetUp loads the fixture rows, Rodar runs one screen
 * from a list of panel values, and Linhas and LinhasArquivo split the message tree and the file
 * for the checks. The expected tables go through MontarLinha, and ConferirLinha compares them with
 * each line read. Clock, cloud flag, dialogue answers and external variables are shared by the
 * process, so TearDown resets them. The TEST_P bodies belong in one source file of a program,
 * which also instantiates the suite.
 */
#pragma once
// The benefit-card order screens (Sodexo, Ticket, VR, Alelo) run headless,
// unchanged on Firebird and on PostgreSQL. Fixture, company 1, period
// 01/03/2025-31/03/2025, operator 10, run at 28/03/2025 10:20:30:
//   establishment 1 "Matriz Ltda" (CNPJ 12345678000190, Rua Das Flores 100
//   Sala 1, Centro, Sao Paulo/SP, CEP 01234-567), establishment 2 "Filial";
//   accountant 7 "Carlos Contador";
//   1 Ana   (estab 1, org 01) type 1 q 2 x 10.00 on 03/03, type 5 q 1 x 5.00,
//           card balance 3.00, an April entry outside the period;
//   2 Bruno (estab 1, org 01) type 1 q 1 x 1.23 on 03/03 and 04/03 (one row
//           of 2.46), type 1 q 3 x 4.00 (a row of its own);
//   3 Carla (estab 2, org 02) type 4 q 1 x 150.50;
//   4 Davi  (estab 2, org 02) type 3 q 1 x 150.00;
//   5 Eva   (estab 1, org 01) type 2 q 1 x 150.55.
// The expected lines are written field by field from the layouts' tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
#include "platform/files/tests/XlsxRead.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"

namespace teste {

// One field of an expected line: its value, width, fill and alignment.
struct TCampoEsperado {
  // Only for the failure message. Names may repeat within a line, as the blank stretches of the
  // layouts do.
  const char* nome;
  std::string valor;
  // Width in bytes: a longer value is cut to it, a shorter one filled up.
  int largura;
  char preenchimento = ' ';
  bool direita = false;
};
using TLinhaEsperada = std::vector<TCampoEsperado>;

// Joins the fields without separators. A value "123" of width 8 with fill '0' and direita set
// gives "00000123"; "RUA" of width 6 with the defaults gives "RUA" and three blanks.
inline std::string MontarLinha(const TLinhaEsperada& campos) {
  std::string l;
  for (const TCampoEsperado& c : campos) {
    // The cut comes before the fill is sized. Without it, a value longer than its field would make
    // the subtraction below wrap round to a huge count.
    std::string v = c.valor.substr(0, static_cast<std::size_t>(c.largura));
    const std::string fill(static_cast<std::size_t>(c.largura) - v.size(), c.preenchimento);
    l += c.direita ? fill + v : v + fill;
  }
  return l;
}

// Every field at its positions, then the whole line.
inline void ConferirLinha(const std::string& linha, const TLinhaEsperada& campos, int comprimento,
                          const std::string& onde) {
  // Length first, then field by field, so a failure names the field and its position counted from
  // 1.
  EXPECT_EQ(static_cast<int>(linha.size()), comprimento) << onde;
  std::size_t pos = 0;
  for (const TCampoEsperado& c : campos) {
    const std::string esperado = MontarLinha({c});
    EXPECT_EQ(linha.substr(pos, esperado.size()), esperado)
        << onde << ", campo " << c.nome << " na posição " << pos + 1;
    pos += esperado.size();
  }
  // Checks the expected table and not the file: a wrong width in the table shows up here instead
  // of looking like a fault of the screen.
  EXPECT_EQ(static_cast<int>(pos), comprimento) << onde << ": a tabela esperada soma " << pos;
  EXPECT_EQ(linha, MontarLinha(campos)) << onde;
}

// Parameterised by the connection kind, so each test runs once for each database the suite is
// instantiated with. Tests may add or change rows, since SetUp fills the tables again for the next
// one.
class ArquivosBeneficio : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The time is the fraction of a day, 37230 / 86400 for 10:20:30. The generation date and time
    // in the headers and the spreadsheet's file name come from this clock, so the expected texts
    // can be constants.
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 3, 28) + (10 * 3600 + 20 * 60 + 30) / 86400.0);
    // Process number and test name keep parallel runs apart. The name of a parameterised test
    // contains a slash, so the path can have one level more, which create_directories makes. The
    // final slash matters, because tests append file names directly.
    pasta_ = ::testing::TempDir() + "arqbenef_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    for (char& c : pasta_)
      if (c == '\\') c = '_';
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Sql("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 1, 'Sao Paulo')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERESTAB, "
        "NUMENDERESTAB, COMPLENDERESTAB, BAIRROENDERESTAB, SIGLAESTADO, CODIGOMUNIC, CEPENDERESTAB) VALUES "
        "(1, 1, "
        "'Matriz Ltda', '12345678000190', 1, 'Das Flores', '100', 'Sala 1', 'Centro', 'SP', 1, '01234-567')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERESTAB, "
        "SIGLAESTADO, CODIGOMUNIC, CEPENDERESTAB) VALUES (1, 2, 'Filial', '12345678000271', 1, 'Outra', "
        "'SP', 1, "
        "'09876-543')");
    Sql("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, CODIGOTIPOLOGR, ENDERECOCONT, NUMENDERCONT, "
        "COMPLENDERCONT, "
        "BAIRROENDERCONT, CEPENDERCONT, SIGLAESTADO, CODIGOMUNIC) VALUES (7, 'Carlos Contador', 1, 'Av "
        "Brasil', 50, "
        "'Cj 2', 'Jardim', '04567-890', 'SP', 1)");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '01', "
        "'Administracao')");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 2, '02', "
        "'Producao')");
    struct F {
      int c;
      const char* nome;
      const char* cpf;
      const char* nasc;
      const char* sexo;
      const char* apelido;
      int estab;
      const char* org;
      const char* saldo;
    } fs[] = {{1, "Ana Souza", "111.222.333-44", "1990-05-10", "2", "Aninha", 1, "01", "3"},
              {2, "Bruno Lima", "22233344455", "1985-01-02", "1", "Bruno", 1, "01", "0"},
              {3, "Carla Dias", "33344455566", "1992-07-15", "2", "Carla", 2, "02", "0"},
              {4, "Davi Reis", "44455566677", "1988-11-30", "1", "Davi", 2, "02", "0"},
              {5, "Eva Melo", "55566677788", "1995-02-20", "2", "Eva", 1, "01", "0"}};
    // One number serves as person code and as contract code, so a contract number in a test also
    // identifies the person.
    for (const F& f : fs) {
      const std::string c = std::to_string(f.c);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, APELIDOFUNC) VALUES "
          "(" +
          c + ", '" + f.nome + "', '" + f.cpf + "', DATE '" + f.nasc + "', '" + f.sexo + "', '" + f.apelido +
          "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
          "DATAADM) "
          "VALUES (1, " +
          c + ", " + c + ", 1, DATE '2020-01-01')");
      // Davi moved to establishment 2 in 2024; a later move after the period does not count.
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
          "VALUES (1, " +
          c + ", DATE '2020-01-01', " +
          (f.c == 4 ? "1, '01'" : std::to_string(f.estab) + ", '" + f.org + "'") + ")");
      // The card balance is kept once a month for each contract, apart from the entries. Only
      // contract 1 has one, and only the spreadsheet's expected amounts take it into account.
      Sql("INSERT INTO BENEFICIOQTDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCALABENEFICIO, "
          "SALDOCARTAO) "
          "VALUES (1, " +
          c + ", DATE '2025-03-01', 1, " + f.saldo + ")");
    }
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
        "VALUES (1, 4, "
        "DATE '2024-06-01', 2, '02')");
    // The latest transfer of contract 4, but after the period. A search that ignored the last date
    // would put the contract back in establishment 1.
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
        "VALUES (1, 4, "
        "DATE '2025-04-10', 1, '01')");
    // The entries separate two ways of writing an amount. Contract 1 has quantity 2 at 10.00:
    // TicketFuncionario expects 2000 cents, the product, while LinhasSodexo expects 1000, the
    // value alone. Contract 2 has 1.23 twice with equal type and quantity, which becomes one row
    // of 2.46.
    Entrada(1, 1, "2025-03-03", "2", "10");
    Entrada(1, 5, "2025-03-05", "1", "5");
    Entrada(2, 1, "2025-03-03", "1", "1.23");
    Entrada(2, 1, "2025-03-04", "1", "1.23");
    Entrada(2, 1, "2025-03-05", "3", "4");
    Entrada(3, 4, "2025-03-03", "1", "150.50");
    Entrada(4, 3, "2025-03-03", "1", "150");
    Entrada(5, 2, "2025-03-03", "1", "150.55");
    Sql("INSERT INTO BENEFICIOQTDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCALABENEFICIO, "
        "SALDOCARTAO) "
        "VALUES (1, 1, DATE '2025-04-01', 1, 0)");
    // Outside the period. If it were picked up, 99.00 would show in the amounts of contract 1.
    Entrada(1, 1, "2025-04-01", "1", "99", "2025-04-01");
  }
  void TearDown() override {
    // Everything reset here is shared by the process and would otherwise reach the next test. The
    // plugin is unloaded after that, and the folder removed last with an error code, so a file
    // that cannot be deleted does not throw out of TearDown.
    pl::SetDataHoraFixa(0);
    pl::SetEhCloud(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Quantity and value are joined into the SQL as they come, so they need a decimal point and no
  // quotes. An entry for another month must pass compet as well as data, since the month does not
  // follow from the date.
  static void Entrada(int contr, int tipo, const std::string& data, const std::string& qtde,
                      const std::string& valor, const std::string& compet = "2025-03-01") {
    Sql("INSERT INTO BENEFICIOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOOUTEMP, TIPOBENEFICIO, "
        "DATABENEFICIO, QTDEBENEFICIO, VALORBENEFICIO) VALUES (1, " +
        std::to_string(contr) + ", DATE '" + compet + "', 10, " + std::to_string(tipo) + ", DATE '" + data +
        "', " + qtde + ", " + valor + ")");
  }

  // Takes the action name, with its "act" prefix, and not the class name used with CriarDMNovo.
  // Pairs are handed over in the order given.
  pl::TnResultadoExecucao Rodar(const std::string& tela,
                                std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Everything the run said, node texts first and the final message last, used as the explanation
  // of a failed check.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t + r.Mensagem;
  }
  // The lines of the tree of one kind.
  static std::vector<std::string> Linhas(const pl::TnResultadoExecucao& r, int tipo) {
    // Nodes are numbered from 1, and 0 is not visited; a number without a node is passed over. The
    // texts come out in node order, so tests can compare whole lists.
    std::vector<std::string> l;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i)); no && no->Tipo == tipo) l.push_back(no->Texto);
    return l;
  }
  // Reads in binary so that CR LF stays visible. A file that cannot be opened reads as an empty
  // string, which is why the tests on a kept file compare with "antigo".
  static std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // The file's lines, each without its CR LF; a line end other than CR LF fails.
  static std::vector<std::string> LinhasArquivo(const std::string& caminho) {
    const std::string t = Ler(caminho);
    std::vector<std::string> l;
    std::size_t i = 0;
    // An empty file gives no lines, and "a\r\nb\r\n" gives two: the last line needs its CR LF too.
    while (i < t.size()) {
      const std::size_t fim = t.find("\r\n", i);
      EXPECT_NE(fim, std::string::npos) << "linha sem CR LF no fim";
      // Must stop here: npos + 2 wraps round to 1, and the loop would start again near the
      // beginning of the text.
      if (fim == std::string::npos) break;
      l.push_back(t.substr(i, fim - i));
      i = fim + 2;
    }
    return l;
  }
  std::vector<std::string> ArquivosDaPasta() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(pasta_))
      r.push_back(e.path().filename().string());
    // Directory order is not defined, so the names are sorted to be comparable. Temporary files
    // would be listed too, which lets a test notice one left behind.
    std::sort(r.begin(), r.end());
    return r;
  }
  void Gravar(const std::string& nome, const std::string& conteudo) const {
    std::ofstream(pasta_ + nome, std::ios::binary) << conteudo;
  }

  // --- the screens' values ---------------------------------------------------------
  std::vector<std::pair<std::string, std::string>> Sodexo() const {
    // Values the tests rely on: client 123 and the order date form the file name, and pRespArq 7
    // is the accountant whose name and address fill the department line. Change one and the
    // expected lines must follow.
    return {{"pDataInicial", "01/03/2025"},
            {"pDataFinal", "31/03/2025"},
            {"pDataPedido", "02/04/2025"},
            {"pDataCredito", "05/04/2025"},
            {"pCodigoCliente", "123"},
            {"pCodDepto", "45"},
            {"pDescrDepto", "Financeiro"},
            {"pNumPedido", "12"},
            {"pTipoPedido", "1"},
            {"pSeqArq", "3"},
            {"pVersaoArq", "7"},
            {"pCodigoEmpresa", "1"},
            {"pRespArq", "7"},
            {"pDiretorio", pasta_}};
  }
  // The argument is "A" or "R". It selects the benefit types, appears as product letter in the
  // records and decides between the TAE and TRE file names.
  std::vector<std::pair<std::string, std::string>> Ticket(const char* beneficio) const {
    return {{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
            {"pDataPedido", "02/04/2025"},  {"pDataCredito", "05/04/2025"},
            {"pCodigoCliente", "4567"},     {"pUsuario", "usr01"},
            {"pTipoCartao", "33"},          {"pDescrUnidade", "Sede"},
            {"pDescrUnidadeFunc", "1"},     {"pCodigoTipoBeneficio", beneficio},
            {"pCodigoEmpresa", "1"},        {"pRespArq", "7"},
            {"pDiretorio", pasta_}};
  }
  // This panel calls the company pCodigoEmp, not pCodigoEmpresa. Com appends an unknown alias
  // without complaint, so a wrong name here would add a second value instead of replacing one.
  std::vector<std::pair<std::string, std::string>> VR() const {
    return {{"pDataInicial", "01/03/2025"},
            {"pDataFinal", "31/03/2025"},
            {"pDataAgendamento", "06/04/2025"},
            {"pCodigoTipoBeneficio", "1;2;3;4;5"},
            {"pCodigoEmp", "1"},
            {"pDiretorio", pasta_}};
  }
  // Delivery kind 3 and place 55 come back as "UT" and "55" in the last two columns of the sheet.
  std::vector<std::pair<std::string, std::string>> Alelo() const {
    return {{"pDataInicial", "01/03/2025"},   {"pDataFinal", "31/03/2025"},  {"pContrato", "987"},
            {"pTipoLocalEntrega", "3"},       {"pCodigoLocalEntrega", "55"}, {"pCodigoEmpresa", "1"},
            {"pTipoBeneficios", "1;2;3;4;5"}, {"pDiretorio", pasta_}};
  }
  // Works on its own copy and returns it, so calls can be nested to change several values. It
  // replaces the first pair with that alias, or appends one when there is none; the screen methods
  // above stay unchanged.
  static std::vector<std::pair<std::string, std::string>> Com(
      std::vector<std::pair<std::string, std::string>> v, const std::string& alias,
      const std::string& valor) {
    for (auto& p : v)
      if (p.first == alias) {
        p.second = valor;
        return v;
      }
    v.emplace_back(alias, valor);
    return v;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Ends in a slash. It stays empty when the test is skipped in SetUp.
  std::string pasta_;
};

}  // namespace teste

namespace teste {

// --- expected lines, from the layouts' tables -------------------------------------------
struct TLinhaBeneficio {
  // One expected employee line, with the values already as the file shows them: dates as eight
  // digits, the CPF without punctuation, names in capitals. centavos has no leading zeros;
  // SodexoFuncionario adds them.
  int contrato;
  std::string nome, nascimento, cpf, sexo, produto, forma, centavos, apelido;
};

// The first thirteen fields take 100 positions and the last filler 529, which gives the 629 that
// each record of this file must have. Generation date comes from the fixed clock, delivery date
// from pDataPedido and credit date from pDataCredito.
inline TLinhaEsperada SodexoHeader() {
  return {{"TipoReg", "0", 1},
          {"CodigoCliente", "123", 8, '0', true},
          {"RazaoSocial", "MATRIZ LTDA", 40},
          {"NumPedido", "12", 6, '0', true},
          {"Compet", "032025", 6},
          {"Administradora", "005", 3},
          {"TipoPedido", "1", 3, '0', true},
          {"Filler1", "", 1},
          {"DataGeracao", "28032025", 8},
          {"DataEntrega", "02042025", 8},
          {"DataCredito", "05042025", 8},
          {"Seq", "3", 6, '0', true},
          {"Versao", "7", 2, '0', true},
          {"Filler2", "", 529}};
}
// Name and address belong to accountant 7 and not to the head office. They are in capitals, while
// the department name keeps the case typed on the panel.
inline TLinhaEsperada SodexoDepartamento() {
  return {{"TipoReg", "3", 1},
          {"Filler1", "", 6},
          {"CodDepto", "45", 18},
          {"Filler2", "", 12},
          {"NomeDepto", "Financeiro", 35},
          {"Filler3", "", 5},
          {"RespDepto", "CARLOS CONTADOR", 20},
          {"Filler4", "", 14},
          {"TipoLogr", "RUA", 6},
          {"DescrLogr", "AV BRASIL", 40},
          {"Numero", "50", 8},
          {"Complemento", "CJ 2", 20},
          {"Bairro", "JARDIM", 15},
          {"Filler5", "", 5},
          {"Cidade", "SAO PAULO", 20},
          {"Filler6", "", 10},
          {"Estado", "SP", 2},
          {"Cep", "04567890", 8},
          {"Filler7", "", 384}};
}
// The two quantity fields are expected as zeros, since an empty value with fill '0' gives "00000"
// and "00". An amount of 15050 cents becomes "000000015050".
inline TLinhaEsperada SodexoFuncionario(const TLinhaBeneficio& b) {
  return {{"TipoReg", "4", 1},
          {"Filler1", "", 36},
          {"CodigoContr", std::to_string(b.contrato), 10, '0', true},
          {"NomeFunc", b.nome, 40},
          {"Filler2", "", 1},
          {"DataNac", b.nascimento, 8},
          {"CPF", b.cpf, 11},
          {"SEXO", b.sexo, 1},
          {"CodProd", b.produto, 3},
          {"CodForma", b.forma, 3},
          {"QtdeTalao", "", 5, '0', true},
          {"QtdeFolhaTalao", "", 2, '0', true},
          {"Valor", b.centavos, 12, '0', true},
          {"Filler3", "", 14, '0', true},
          {"ApelidoFunc", b.apelido, 24},
          {"Filler4", "", 458}};
}
inline TLinhaEsperada SodexoTrailer() { return {{"TipoReg", "9", 1}, {"Filler", "", 628}}; }

// The seven benefit rows of the fixture, by name.
inline std::vector<TLinhaBeneficio> LinhasSodexo() {
  // Shows how type becomes product and form: types 1 and 2 give 002/004, 3 gives 030/004, 4 gives
  // 027/001 and 5 gives 001/002. Sex 2 is written F and 1 is written M. The order is part of the
  // expectation, and one test picks rows 4 and 5 by index.
  return {{1, "ANA SOUZA", "10051990", "11122233344", "F", "002", "004", "1000", "ANINHA"},
          {1, "ANA SOUZA", "10051990", "11122233344", "F", "001", "002", "500", "ANINHA"},
          {2, "BRUNO LIMA", "02011985", "22233344455", "M", "002", "004", "246", "BRUNO"},
          {2, "BRUNO LIMA", "02011985", "22233344455", "M", "002", "004", "400", "BRUNO"},
          {3, "CARLA DIAS", "15071992", "33344455566", "F", "027", "001", "15050", "CARLA"},
          {4, "DAVI REIS", "30111988", "44455566677", "M", "030", "004", "15000", "DAVI"},
          {5, "EVA MELO", "20021995", "55566677788", "F", "002", "004", "15055", "EVA"}};
}

// The five positions that open each order record, such as "TA020" for the order header of product
// A. The record functions below add the other 159 to reach 164.
inline TLinhaEsperada TicketInicio(const char* p, const char* tipo) {
  return {{"TipoProduto", "T", 1}, {"Produto", p, 1}, {"Fixo", "02", 2}, {"TipoRegistro", tipo, 1}};
}
// Takes the first list by value and appends to that copy, so the shared opening can be built anew
// for each record.
inline TLinhaEsperada Mais(TLinhaEsperada a, const TLinhaEsperada& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Both date and time come from the fixed clock. The date runs year, month, day, the other way
// round from SodexoHeader, and the time has dots. This record has no sequence number.
inline TLinhaEsperada TicketHeaderArquivo() {
  return {{"TipoRegistro", "LSUP5", 5}, {"Usuario", "USR01", 8}, {"Reservado", "", 11},
          {"Data", "20250328", 8},      {"Hora", "10.20.30", 8}, {"Reservado2", "LAYOUT-16/06/2014", 17},
          {"Reservado3", "", 107}};
}
// Numbers are given with their zeros already in place, so a wrong count of digits shows as a
// difference. The sequence starts here at 000001, not at the file header.
inline TLinhaEsperada TicketHeaderPedido(const char* p) {
  return Mais(TicketInicio(p, "0"), {{"Produto2", p, 1},
                                     {"CodigoCliente", "0000004567", 10},
                                     {"Empresa", "MATRIZ LTDA", 24},
                                     {"Reservado", "", 6},
                                     {"Pedido", "20250402", 8},
                                     {"Liberacao", "20250405", 8},
                                     {"TipoPedido", "C", 1},
                                     {"Reservado", "", 16},
                                     {"Referencia", "03", 2},
                                     {"Reservado2", "", 19},
                                     {"TipoLayout", "04", 2},
                                     {"TipoCartao", "33", 2},
                                     {"Reservado3", "", 48},
                                     {"Origem", "SUP", 6},
                                     {"Sequencia", "000001", 6}});
}
// Here the address is that of the head office, unlike SodexoDepartamento, and just the responsible
// person is the accountant. The postal code is spread over two fields that are far apart, five
// digits and then three.
inline TLinhaEsperada TicketUnidade(const char* p) {
  return Mais(TicketInicio(p, "2"), {{"Unidade", "SEDE", 26},
                                     {"TipoLogradouro", "RUA", 4},
                                     {"Logradouro", "DAS FLORES", 30},
                                     {"Numero", "100", 6},
                                     {"Complemento", "SALA 1", 10},
                                     {"Municipio", "SAO PAULO", 25},
                                     {"Bairro", "CENTRO", 15},
                                     {"Cep", "01234", 5},
                                     {"Estado", "SP", 2},
                                     {"Responsavel", "CARLOS CONTADOR", 20},
                                     {"CepComplemento", "567", 3},
                                     {"Reservado", "", 7},
                                     {"Sequencial", "000002", 6}});
}
// The organogram can be fixed at 01 because the types this file takes belong to contracts 1, 2 and
// 5, which all sit there. The CPF gets a leading zero to fill twelve positions, and valor is
// quantity times value in cents.
inline TLinhaEsperada TicketFuncionario(const char* p, const std::string& cpf, const std::string& nasc,
                                        const std::string& valor, const std::string& nome,
                                        const std::string& seq) {
  return Mais(TicketInicio(p, "3"), {{"Departamento", "01", 26},
                                     {"Identificacao", cpf, 12},
                                     {"Nascimento", nasc, 8},
                                     {"Reservado", "", 18},
                                     {"Unidade", "ADMINISTRACAO", 26},
                                     {"Fixo2", "00101", 5},
                                     {"Valor", valor, 9},
                                     {"Produto2", p, 1},
                                     {"Fixo3", "E", 1},
                                     {"Funcionario", nome, 30},
                                     {"Reservado2", "", 17},
                                     {"Sequencial", seq, 6}});
}
// The total is in cents on 14 digits and has to equal the sum of the employee lines above it; seq
// continues their numbering.
inline TLinhaEsperada TicketTrailerPedido(const char* p, const std::string& qtde, const std::string& total,
                                          const std::string& seq) {
  return Mais(
      TicketInicio(p, "9"),
      {{"TotalFuncionarios", qtde, 8}, {"Valor", total, 14}, {"Reservado", "", 131}, {"Sequencial", seq, 6}});
}
// Wider than the rest of the file: 306 positions against 164. qtde repeats the number of employee
// lines.
inline TLinhaEsperada TicketTrailerArquivo(const std::string& qtde) {
  return {{"TipoRegistro", "LSUP9", 5},
          {"QtdHeader", "00000002", 8},
          {"QtdTrailler", "00000002", 8},
          {"QtdRegistro", qtde, 8},
          {"Reservado", "", 277}};
}

// CNPJ of establishment 1. It stands in each record of this layout and also names the file.
inline const std::string kCnpj = "12345678000190";
// The company name keeps its case here, whereas the other fixed-width files write it in capitals.
// Every record of the layout takes 350 positions and ends with its nine-digit line number.
inline TLinhaEsperada VRHeader() {
  return {{"TipoRec", "00", 2},
          {"Versao", "011", 3},
          {"CNPJCodigoCliente", kCnpj, 14},
          {"RazaoSocialCliente", "Matriz Ltda", 40},
          {"Filler", "", 282},
          {"NumeroLinha", "000000001", 9}};
}
inline TLinhaEsperada VRProduto(const char* produto, const std::string& linha) {
  return {{"TipoRec", "50", 2},          {"CNPJCodigoCliente", kCnpj, 14},
          {"CodigoProduto", produto, 3}, {"DataAgendamento", "06042025", 8},
          {"Filler", "", 314},           {"NumeroLinha", linha, 9}};
}
// valor must arrive with its eleven digits. As in LinhasSodexo it is the value of the row without
// the quantity, so quantity 3 at 4.00 gives "00000000400".
inline TLinhaEsperada VRBeneficiario(const char* produto, const std::string& cpf, const std::string& nome,
                                     const std::string& valor, const std::string& linha) {
  return {{"TipoRec", "60", 2},
          {"CNPJCodigoCliente", kCnpj, 14},
          {"CodigoProduto", produto, 3},
          {"CPF", cpf, 11},
          {"NomeCompletoProvisorio", nome, 40},
          {"ValorBeneficio", valor, 11},
          {"Filler", "", 260},
          {"NumeroLinha", linha, 9}};
}
// linha counts the trailer itself, so it equals the number of lines in the file.
inline TLinhaEsperada VRTrailer(const std::string& linha) {
  return {
      {"TipoRec", "99", 2}, {"CNPJCodigoCliente", kCnpj, 14}, {"Filler", "", 325}, {"NumeroLinha", linha, 9}};
}

// --- the base -----------------------------------------------------------------------------

// The success line names the folder and the file on the desktop and
// nothing after the text in the cloud.
TEST_P(ArquivosBeneficio, LinhaDeSucessoComPastaEArquivoSoNoDesktop) {
  auto r = Rodar("actTnMoxDPExportSodexo", Sodexo());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + "SDXV4_123_02042025.txt"});
  EXPECT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  pl::SetEhCloud(true);
  // Without this the second run would meet the file of the first and ask whether to replace it,
  // with no answer registered.
  std::filesystem::remove(pasta_ + "SDXV4_123_02042025.txt");
  r = Rodar("actTnMoxDPExportSodexo", Sodexo());
  // The trailing blank is expected: it is the separator after which the desktop run puts the path.
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! "})
      << Arvore(r);
}

// The overwrite question: "Não" refuses the run and keeps the earlier
// file; "Sim" replaces it.
TEST_P(ArquivosBeneficio, SubstituicaoRecusadaMantemArquivoAnterior) {
  Gravar("SDXV4_123_02042025.txt", "antigo");
  pl::TnRespostasDialogo::Instancia().Adicionar("O arquivo SDXV4_123_02042025.txt já existe", "Não");
  auto r = Rodar("actTnMoxDPExportSodexo", Sodexo());
  EXPECT_EQ(Linhas(r, pl::ntMsgErro),
            std::vector<std::string>{"Processo concluído com falha: Gravação do arquivo "
                                     "SDXV4_123_02042025.txt cancelada."})
      << Arvore(r);
  EXPECT_TRUE(Linhas(r, pl::ntMsgConfirmacao).empty());
  EXPECT_EQ(Ler(pasta_ + "SDXV4_123_02042025.txt"), "antigo");
  // Clears the "Não" for the same question before the "Sim" goes in.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("O arquivo SDXV4_123_02042025.txt já existe", "Sim");
  r = Rodar("actTnMoxDPExportSodexo", Sodexo());
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao).size(), 1u) << Arvore(r);
  // Header, department, seven employee lines and trailer: the file was really written again, and
  // not just reported.
  EXPECT_EQ(LinhasArquivo(pasta_ + "SDXV4_123_02042025.txt").size(), 10u);
}

// An empty selection writes no file in any layout and never reports success.
TEST_P(ArquivosBeneficio, SelecaoVaziaNaoGeraArquivoEmNenhumLeiaute) {
  const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> casos[] = {
      {"actTnMoxDPExportSodexo", Sodexo()},
      {"actTnMoxDPExportTicket", Ticket("A")},
      {"actTnMoxDPExportBeneficios", VR()},
      {"actTnMoxDPExportAlelo", Alelo()}};
  for (const auto& [tela, valores] : casos) {
    // The fixture has no entries in January. Both dates move together, because an initial date
    // after the final one would be refused as a parameter error.
    const auto r = Rodar(tela, Com(Com(valores, "pDataInicial", "01/01/2025"), "pDataFinal", "31/01/2025"));
    // Nothing to export still counts as a completed run: the notice is of the warning kind and no
    // confirmation accompanies it.
    EXPECT_EQ(r.Codigo, pl::csConcluido) << tela << "\n" << Arvore(r);
    EXPECT_EQ(Linhas(r, pl::ntMsgAviso),
              std::vector<std::string>{"Não existe informação para gerar o arquivo!"})
        << tela << "\n"
        << Arvore(r);
    EXPECT_TRUE(Linhas(r, pl::ntMsgConfirmacao).empty()) << tela;
    EXPECT_TRUE(ArquivosDaPasta().empty()) << tela;
  }
}

// A value too wide for its field fails the run, names the contract, and
// leaves the earlier file as it was, in every layout.
TEST_P(ArquivosBeneficio, FalhaNaGeracaoMantemArquivoAnteriorEmCadaLeiaute) {
  // 12345678901.00 is 1234567890100 cents, 13 digits, too many for the 12, 9 and 11 positions of
  // the three fixed-width layouts. Type 2 is used because product A includes it, so the entry
  // reaches all of them.
  Entrada(5, 2, "2025-03-06", "2", "12345678901");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  const struct {
    const char* tela;
    std::vector<std::pair<std::string, std::string>> valores;
    std::string arquivo;
  } casos[] = {{"actTnMoxDPExportSodexo", Sodexo(), "SDXV4_123_02042025.txt"},
               {"actTnMoxDPExportTicket", Ticket("A"), "TAE4567_02042025.txt"},
               {"actTnMoxDPExportBeneficios", VR(), "12345678000190.txt"},
               {"actTnMoxDPExportAlelo", Com(Alelo(), "pCodigoLocalEntrega", "123456789012345"),
                "1234567800019028032025102030_ALELO.XLSX"}};
  for (const auto& c : casos) {
    Gravar(c.arquivo, "antigo");
    const auto r = Rodar(c.tela, c.valores);
    const auto erros = Linhas(r, pl::ntMsgErro);
    ASSERT_EQ(erros.size(), 1u) << c.tela << "\n" << Arvore(r);
    // A search limited to position 0 tests that the text starts with this prefix.
    EXPECT_EQ(erros[0].rfind("Processo concluído com falha: ", 0), 0u) << erros[0];
    EXPECT_NE(erros[0].find("Empresa 1, contrato "), std::string::npos) << erros[0];
    EXPECT_TRUE(Linhas(r, pl::ntMsgConfirmacao).empty()) << c.tela;
    EXPECT_EQ(Ler(pasta_ + c.arquivo), "antigo") << c.tela;
    // The folder may hold the earlier file and nothing else, so a partly written file left behind
    // also fails the test.
    EXPECT_EQ(ArquivosDaPasta(), std::vector<std::string>{c.arquivo}) << c.tela;
    // Each screen must start from a folder without the previous screen's file, or the check above
    // would see two.
    std::filesystem::remove(pasta_ + c.arquivo);
  }
}

// --- Sodexo ----------------------------------------------------------------------------------

// Header, department, one line per benefit row (two entries of one
// employee, type and quantity in one row; another quantity a row of its
// own; the April entry left out) and the trailer, every field in place.
TEST_P(ArquivosBeneficio, SodexoPedidoCampoACampo) {
  const auto r = Rodar("actTnMoxDPExportSodexo", Sodexo());
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  const auto linhas = LinhasArquivo(pasta_ + "SDXV4_123_02042025.txt");
  const auto funcs = LinhasSodexo();
  // An ASSERT and not an EXPECT, because the lines below index into linhas. The 3 stands for
  // header, department and trailer.
  ASSERT_EQ(linhas.size(), funcs.size() + 3);
  ConferirLinha(linhas[0], SodexoHeader(), 629, "header");
  ConferirLinha(linhas[1], SodexoDepartamento(), 629, "departamento");
  for (std::size_t i = 0; i < funcs.size(); ++i)
    ConferirLinha(linhas[2 + i], SodexoFuncionario(funcs[i]), 629, "funcionário " + std::to_string(i + 1));
  ConferirLinha(linhas.back(), SodexoTrailer(), 629, "trailer");
}

// The establishment selection takes the latest transfer not after the last
// date: Davi, moved to establishment 2 in 2024 and back in April 2025, is
// in establishment 2.
TEST_P(ArquivosBeneficio, SodexoFiltroDeFilialPelaTransferenciaDoPeriodo) {
  const auto r = Rodar("actTnMoxDPExportSodexo", Com(Sodexo(), "pCodigoEstab", "2"));
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  const auto linhas = LinhasArquivo(pasta_ + "SDXV4_123_02042025.txt");
  // Header, department, contracts 3 and 4, trailer. The expected rows are taken from the full list
  // by index, so reordering LinhasSodexo breaks this test.
  ASSERT_EQ(linhas.size(), 5u);
  ConferirLinha(linhas[2], SodexoFuncionario(LinhasSodexo()[4]), 629, "Carla");
  ConferirLinha(linhas[3], SodexoFuncionario(LinhasSodexo()[5]), 629, "Davi");
}

// The "Tomador/Obra" look-up keeps to the company's benefit operators
// (types 1, 2, 10, 11, 12); a company without any leaves it unchanged.
TEST_P(ArquivosBeneficio, SodexoConsultaDeTomadorSoOperadorasDaEmpresa) {
  // Company 1 gets 10 and 12 with accepted types and 13 with type 5, which is left out. Company 2
  // has just a type 5 entry and so no operator at all.
  Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')");
  for (const char* v : {"(1, 10, 1)", "(1, 12, 11)", "(1, 13, 5)", "(2, 14, 5)"})
    Sql(std::string("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES ") + v);
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExportSodexo");
  // Destroys the screen on every way out, including the early return of a failed ASSERT. It holds
  // a reference to dm, so it must be declared after it.
  struct TFim {
    pl::TnComponent*& dm;
    ~TFim() { pl::DestruirDMDefinitivo(dm); }
  } fim{dm};
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  ASSERT_NE(tela, nullptr);
  auto& tomador = tela->EdFindFieldControl("pTomadorServicoObra");
  ASSERT_TRUE(static_cast<bool>(tomador.OnFiltroLookup));
  tela->Item("pCodigoEmpresa").SetValue("1");
  std::string filtro;
  // The handler changes the filter in place. Starting from an empty one, the condition must come
  // without a leading AND; the next call checks that an existing filter is kept in front.
  tomador.OnFiltroLookup(tomador, filtro);
  EXPECT_EQ(filtro, "CODIGOOUTEMP in (10, 12)");
  filtro = "T_T.ATIVO = 1";
  tomador.OnFiltroLookup(tomador, filtro);
  EXPECT_EQ(filtro, "T_T.ATIVO = 1 AND CODIGOOUTEMP in (10, 12)");
  tela->Item("pCodigoEmpresa").SetValue("2");
  filtro = "T_T.ATIVO = 1";
  tomador.OnFiltroLookup(tomador, filtro);
  // With no operator found the filter keeps its text; an empty "in ()" would not be valid SQL.
  EXPECT_EQ(filtro, "T_T.ATIVO = 1");
}

// --- Ticket ----------------------------------------------------------------------------------

// Food (A): types 1 and 2, file TAE...; N rows give N + 5 lines with the
// sequence 1, 2, 3..N+2, N+3; the postal code split 5/3; the totals.
TEST_P(ArquivosBeneficio, TicketAlimentacaoCampoACampo) {
  const auto r = Rodar("actTnMoxDPExportTicket", Ticket("A"));
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  EXPECT_EQ(ArquivosDaPasta(), std::vector<std::string>{"TAE4567_02042025.txt"});
  const auto l = LinhasArquivo(pasta_ + "TAE4567_02042025.txt");
  // Four benefit rows: one each for contracts 1 and 5 and two for contract 2. The type 5 row of
  // contract 1 belongs to product R.
  ASSERT_EQ(l.size(), 4u + 5u);
  ConferirLinha(l[0], TicketHeaderArquivo(), 164, "header do arquivo");
  ConferirLinha(l[1], TicketHeaderPedido("A"), 164, "header do pedido");
  ConferirLinha(l[2], TicketUnidade("A"), 164, "unidade");
  // Quantity 2 at 10.00 makes 2000 cents. The two lines of contract 2 are 1 x 2.46 and 3 x 4.00,
  // giving 246 and 1200.
  ConferirLinha(l[3], TicketFuncionario("A", "011122233344", "10051990", "000002000", "ANA SOUZA", "000003"),
                164, "Ana");
  ConferirLinha(l[4], TicketFuncionario("A", "022233344455", "02011985", "000000246", "BRUNO LIMA", "000004"),
                164, "Bruno 1");
  ConferirLinha(l[5], TicketFuncionario("A", "022233344455", "02011985", "000001200", "BRUNO LIMA", "000005"),
                164, "Bruno 3");
  ConferirLinha(l[6], TicketFuncionario("A", "055566677788", "20021995", "000015055", "EVA MELO", "000006"),
                164, "Eva");
  // 2000 + 246 + 1200 + 15055 = 18501. The order trailer takes sequence 7, following the
  // employees' 3 to 6.
  ConferirLinha(l[7], TicketTrailerPedido("A", "00000004", "00000000018501", "000007"), 164,
                "trailer do pedido");
  ConferirLinha(l[8], TicketTrailerArquivo("00000004"), 306, "trailer do arquivo");
}

// Meal (R): type 5 only, file TRE...
TEST_P(ArquivosBeneficio, TicketRefeicaoSoTipoCinco) {
  const auto r = Rodar("actTnMoxDPExportTicket", Ticket("R"));
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  EXPECT_EQ(ArquivosDaPasta(), std::vector<std::string>{"TRE4567_02042025.txt"});
  const auto l = LinhasArquivo(pasta_ + "TRE4567_02042025.txt");
  // One row plus the five fixed records. Its sequence is 3, so the order trailer moves up to 4.
  ASSERT_EQ(l.size(), 6u);
  ConferirLinha(l[1], TicketHeaderPedido("R"), 164, "header do pedido");
  ConferirLinha(l[3], TicketFuncionario("R", "011122233344", "10051990", "000000500", "ANA SOUZA", "000003"),
                164, "Ana");
  ConferirLinha(l[4], TicketTrailerPedido("R", "00000001", "00000000000500", "000004"), 164,
                "trailer do pedido");
  ConferirLinha(l[5], TicketTrailerArquivo("00000001"), 306, "trailer do arquivo");
}

// A head-office postal code without its eight digits refuses the run,
// naming the company and the establishment, and writes nothing.
TEST_P(ArquivosBeneficio, TicketCepDaMatrizIncompletoRecusaExecucao) {
  // The values carry their own SQL quotes, so that NULL can be given bare. They cover too few
  // digits, an empty text and no value at all.
  for (const char* cep : {"'1234-5'", "''", "NULL"}) {
    Sql(std::string("UPDATE ESTAB SET CEPENDERESTAB = ") + cep + " WHERE CODIGOESTAB = 1");
    const auto r = Rodar("actTnMoxDPExportTicket", Ticket("A"));
    EXPECT_EQ(
        Linhas(r, pl::ntMsgErro),
        std::vector<std::string>{"Processo concluído com falha: Empresa 1, estabelecimento 1: CEP da matriz "
                                 "inválido: informe os 8 dígitos no cadastro do estabelecimento."})
        << cep << "\n"
        << Arvore(r);
    EXPECT_TRUE(ArquivosDaPasta().empty()) << cep;
  }
}

// --- VR ----------------------------------------------------------------------------------------

// Two rows give six lines numbered 1 to 6: header, product, beneficiary,
// product, beneficiary, trailer.
TEST_P(ArquivosBeneficio, VRDuasLinhasSeisRegistrosNumerados) {
  // Both rows of contract 2 have type 1, yet the product record is written again before the second
  // beneficiary, so a product change is not what triggers it.
  const auto r = Rodar("actTnMoxDPExportBeneficios", Com(VR(), "pCodigoFunc", "2"));
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + "12345678000190.txt"});
  const auto l = LinhasArquivo(pasta_ + "12345678000190.txt");
  ASSERT_EQ(l.size(), 6u);
  ConferirLinha(l[0], VRHeader(), 350, "header");
  ConferirLinha(l[1], VRProduto("VBA", "000000002"), 350, "produto 1");
  ConferirLinha(l[2], VRBeneficiario("VBA", "22233344455", "Bruno Lima", "00000000246", "000000003"), 350,
                "beneficiário 1");
  ConferirLinha(l[3], VRProduto("VBA", "000000004"), 350, "produto 2");
  ConferirLinha(l[4], VRBeneficiario("VBA", "22233344455", "Bruno Lima", "00000000400", "000000005"), 350,
                "beneficiário 2");
  ConferirLinha(l[5], VRTrailer("000000006"), 350, "trailer");
}

// 1,234.50 is written as its cents on eleven digits; the products by type.
TEST_P(ArquivosBeneficio, VRValorEmCentavosEProdutosPorTipo) {
  // Same contract, type and quantity as the 150.50 entry, so the two merge: 150.50 + 1084 =
  // 1234.50, written as 00000123450. The number of rows stays at seven.
  Entrada(3, 4, "2025-03-04", "1", "1084");
  const auto r = Rodar("actTnMoxDPExportBeneficios", VR());
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + "12345678000190.txt");
  // Header, seven pairs of product and beneficiary, and trailer: 1 + 14 + 1.
  ASSERT_EQ(l.size(), 16u);
  const char* produtos[] = {"VBA", "VBR", "VBA", "VBA", "VBC", "VBV", "NAT"};
  // Product records stand at odd indexes. The code begins at offset 16, after the 2 positions of
  // the record type and the 14 of the CNPJ. By type the codes are 1 VBA, 2 NAT, 3 VBV, 4 VBC and 5
  // VBR.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(l[1 + 2 * i].substr(16, 3), produtos[i]) << i;
  // The fifth row, counted from 0 as 4, has its beneficiary at index 2 + 2 x 4 = 10, and so
  // carries line number 11.
  ConferirLinha(l[10], VRBeneficiario("VBC", "33344455566", "Carla Dias", "00000123450", "000000011"), 350,
                "Carla");
}

// The panel's list keeps a type outside 1 to 5 out of the selection: a
// type-6 entry never reaches the file under another row's product.
TEST_P(ArquivosBeneficio, VRTipoForaDaListaNaoEntraNoPedido) {
  Entrada(4, 6, "2025-03-06", "1", "10");
  const auto r = Rodar("actTnMoxDPExportBeneficios", VR());
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + "12345678000190.txt");
  // The same count as without the extra entry. The check after it shows that asking for type 6
  // outright is refused as a parameter error.
  ASSERT_EQ(l.size(), 16u);
  for (const std::string& linha : l) EXPECT_EQ(linha.find("        10"), std::string::npos);
  EXPECT_EQ(Rodar("actTnMoxDPExportBeneficios", Com(VR(), "pCodigoTipoBeneficio", "1;6")).Codigo,
            pl::csParametro);
}

// --- Alelo ---------------------------------------------------------------------------------------

// One row per contract: amounts without needless decimals, the entries
// times their quantities less the card balance, the delivery columns.
TEST_P(ArquivosBeneficio, AleloPlanilhaDeCredito) {
  const auto r = Rodar("actTnMoxDPExportAlelo", Alelo());
  const std::string nome = "1234567800019028032025102030_ALELO.XLSX";
  EXPECT_EQ(Linhas(r, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  const auto book = xlsx_read::Read(pasta_ + nome);
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& s = book.sheets[0];
  using V = std::vector<std::string>;
  // Contract 1: 2 x 10 + 1 x 5 - 3 = 22. Contract 2: 2 x 1.23 + 3 x 4 = 14.46. Amounts use a
  // decimal comma and drop trailing zeros, so 150.50 is shown as 150,5.
  const std::vector<V> esperado = {
      {"NOME DO USUÁRIO", "CPF", "DATA DE NASCIMENTO", "VALOR", "TIPO", "LOCAL DE ENTREGA"},
      {"Ana Souza", "11122233344", "10/05/1990", "22", "UT", "55"},
      {"Bruno Lima", "22233344455", "02/01/1985", "14,46", "UT", "55"},
      {"Carla Dias", "33344455566", "15/07/1992", "150,5", "UT", "55"},
      {"Davi Reis", "44455566677", "30/11/1988", "150", "UT", "55"},
      {"Eva Melo", "55566677788", "20/02/1995", "150,55", "UT", "55"}};
  ASSERT_EQ(s.size(), esperado.size());
  for (std::size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(s.at(static_cast<int>(i)), esperado[i]) << i;
}

// A card balance above the entries gives a negative amount; a refused
// overwrite leaves the run with the cancel text and the earlier file.
TEST_P(ArquivosBeneficio, AleloSaldoMaiorQueLancamentosESubstituicaoRecusada) {
  Sql("UPDATE BENEFICIOQTDE SET SALDOCARTAO = 200 WHERE CODIGOFUNCCONTR = 4");
  auto r = Rodar("actTnMoxDPExportAlelo", Com(Alelo(), "pCodigoFunc", "4"));
  // Contract 4 alone is in establishment 2, so the name starts with that establishment's CNPJ and
  // not with the head office's.
  const std::string nome = "1234567800027128032025102030_ALELO.XLSX";
  ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
  // 150 - 200 = -50: the amount is not held at zero. Row 0 has the headings, so the data starts at
  // row 1, and column 3 is the amount.
  EXPECT_EQ(xlsx_read::Read(pasta_ + nome).sheets.at(0).at(1).at(3), "-50");
  // Overwrites the sheet just written with a known text, so the last check can tell whether the
  // refused run touched it.
  Gravar(nome, "antigo");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Não");
  r = Rodar("actTnMoxDPExportAlelo", Com(Alelo(), "pCodigoFunc", "4"));
  // Here the refusal ends the run with csFalha and its text is in Mensagem, while the first text
  // layout reports it as an error line in the tree.
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_NE(r.Mensagem.find("Gravação do arquivo " + nome + " cancelada."), std::string::npos) << Arvore(r);
  EXPECT_EQ(Ler(pasta_ + nome), "antigo");
}

// Delivery kinds 1 to 4 give FI, PT, UT, AF; the panel refuses any other.
TEST_P(ArquivosBeneficio, AleloTipoDeLocalDeEntrega) {
  const char* siglas[] = {"FI", "PT", "UT", "AF"};
  for (int t = 1; t <= 4; ++t) {
    // The clock stands still, so each turn would produce the same file name; emptying the folder
    // keeps the overwrite question from coming up.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    const auto r = Rodar("actTnMoxDPExportAlelo",
                         Com(Com(Alelo(), "pTipoLocalEntrega", std::to_string(t)), "pCodigoFunc", "4"));
    ASSERT_TRUE(Linhas(r, pl::ntMsgErro).empty()) << Arvore(r);
    const auto book = xlsx_read::Read(pasta_ + "1234567800027128032025102030_ALELO.XLSX");
    ASSERT_EQ(book.sheets.size(), 1u) << t;
    EXPECT_EQ(book.sheets[0].at(1).at(4), siglas[t - 1]) << t;
  }
  // 5 is the first value past the accepted range, and it is stopped as a parameter error.
  const auto r = Rodar("actTnMoxDPExportAlelo", Com(Alelo(), "pTipoLocalEntrega", "5"));
  EXPECT_EQ(r.Codigo, pl::csParametro) << Arvore(r);
}

// An initial date after the final date is a parameter error; no file.
TEST_P(ArquivosBeneficio, AleloDataInicialMaiorQueFinal) {
  // One day after the final date in the panel values, so this is the smallest step that breaks the
  // order.
  const auto r = Rodar("actTnMoxDPExportAlelo", Com(Alelo(), "pDataInicial", "01/04/2025"));
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_NE(r.Mensagem.find("Data Inicial não pode ser maior que a Data Final."), std::string::npos)
      << r.Mensagem;
  EXPECT_TRUE(ArquivosDaPasta().empty());
}

}  // namespace teste
