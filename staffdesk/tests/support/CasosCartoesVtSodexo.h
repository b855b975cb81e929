/*
 * Runs export screens without a user interface, then compares the files they write to a temporary
 * folder, and the messages in their result, with expected text built in the test. SetUp opens a
 * test database, loads the plug-in, freezes the clock and inserts the rows the tests share. A test
 * hands name and value pairs to Rodar, then reads the outcome through Linhas and LinhasArquivo.
 * Several tests alter rows or remove a file between runs, so the order of statements inside a test
 * matters. TearDown resets the global settings and deletes the folder.
 */
#pragma once
// The Sodexo transport-voucher order and the Passe Fácil / Prodata card
// files, run headless on Firebird and on PostgreSQL. Fixture, company 1,
// establishment 1 (Fortaleza), March 2025, 22 days (01..22):
//   1 Ana Souza   scale 1: line 1 (fare 4.25) and line 2 (fare 4.50), 2
//                 passes a day on each; married-separated (5), mother;
//   2 Bruno Lima  scale 2: line 1, 4 passes x 5.00, balance 44.00, married
//                 (2), no mother, only a land-line phone;
//   3 Carla Dias  scale 2, 2 passes x 4.25, balance 500.00, no street type
//                 (so no person row for the Sodexo file), mother.
// Everyone admitted in March 2025. The expected lines are written field by
// field from the layouts' tables.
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

// The test parameter picks the kind of database, so the cases run only for the TTipoCon values the
// suite is instantiated with. SetUp rebuilds the rows for each test, which lets a test update or
// delete them freely.
class CartoesVtSodexo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The order counts: the database is open before the first Sql call, and the clock, external
  // variables and dialog answers are reset before a screen runs.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp here, but googletest still calls TearDown, which therefore has
    // to cope with a null modulo_ and an empty pasta_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The clock stands at noon on 1 April 2025, the half being half a day. The first line of the
    // voucher order shows this date as 01042025, so moving the clock changes the expected file.
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 4, 1) + 0.5);
    // The process id keeps parallel runs apart. The name of a parameterised test has a slash and
    // its index in it, so the two databases get separate folders and the path may be nested, hence
    // create_directories further down. The closing slash lets the tests append a file name
    // directly.
    pasta_ = ::testing::TempDir() + "cartoesvt_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    for (char& c : pasta_)
      if (c == '\\') c = '_';
    // Leftovers under the same name go first, since an existing file would make a screen ask about
    // replacing it and would spoil the checks for an empty folder.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('CE', 1, 'Fortaleza')");
    Sql("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTIPOLOGR, ENDERESTAB, NUMENDERESTAB, "
        "COMPLENDERESTAB, BAIRROENDERESTAB, SIGLAESTADO, CODIGOMUNIC, CEPENDERESTAB, INSCRFEDERAL) VALUES (1, 1, "
        "'Transportes Ágil Ltda', 1, 'Av. Central', '100-A', 'Sala 2', 'Centro', 'CE', 1, '60000-000', "
        "'12345678000190')");
    // Establishment 2 also gets a CFGESTABMOX row, with the name 'Outro'. The delivery line is
    // expected to show 'Marta Preposta', so a query that picks the wrong establishment is noticed.
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, SIGLAESTADO, CODIGOMUNIC) VALUES (1, 2, "
        "'Filial Dois', 'CE', 1)");
    Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, NOMEPREPOSTO) VALUES (1, 1, 'Marta Preposta')");
    Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, NOMEPREPOSTO) VALUES (1, 2, 'Outro')");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '01', "
        "'Administracao')");
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (1, 'Motorista')");
    Sql("INSERT INTO ORGAOEMISSOR (CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR, DESCRORGAOEMISSOR) VALUES (1, 'SSP', "
        "'Secretaria')");
    // The files use OUTRASINF differently: the 999-byte collaborator line expects only the leading
    // 0042, the semicolon file the whole 0042ABC.
    Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, OUTRASINF) VALUES (1, 10, '0042ABC')");
    Sql("INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT, CODIGOOUTEMP) VALUES (1, 'Linha Um', 10)");
    Sql("INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT, CODIGOOUTEMP) VALUES (2, 'Linha Dois', 10)");
    // This fare dates from before the March admissions, so it is already in force on 3 March. Two
    // passes a day at 4.25 give the 8.50 seen in several expected lines.
    Sql("INSERT INTO VALORLINTRANSP (CODIGOLINHAVT, DATA, VALOR) VALUES (1, DATE '2025-01-01', 4.25)");
    Sql("INSERT INTO VALORLINTRANSP (CODIGOLINHAVT, DATA, VALOR) VALUES (2, DATE '2025-01-01', 4.50)");
    Sql("INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (1, 'Duas linhas')");
    Sql("INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (2, 'Uma linha')");
    // QTDEUTIL is the number of passes a day the scale plans. It is separate from the QTDEPASSE of
    // the daily rows below, and the two differ for Bruno: 2 here, 4 there.
    Sql("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (1, 1, 1, 2)");
    Sql("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (1, 2, 1, 2)");
    Sql("INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (2, 1, 1, 2)");
    // Members are spliced into SQL text. Those that may be NULL carry their own quotes, as in
    // "'85'" or "NULL", while nome, cpf and mae are bare and get quotes in the statement. A null
    // mae means no DEPENDENTE row. Ana's null valor is never read, because scale 1 uses literal
    // values.
    struct F {
      int c;
      const char *nome, *cpf, *logr, *civil, *sexo, *mae, *ddd, *cel, *fone, *saldo;
      int escala, passes;
      const char* valor;
    } fs[] = {{1, "Ana Souza", "111.222.333-44", "1", "'5'", "'2'", "Maria Souza", "'85'", "'99998888'", "NULL",
               "0", 1, 2, nullptr},
              {2, "Bruno Lima", "222.333.444-55", "1", "'2'", "'1'", nullptr, "NULL", "NULL", "'32221111'", "44",
               2, 4, "5"},
              {3, "Carla Dias", "333.444.555-66", "NULL", "'1'", "'2'", "Rita Dias", "NULL", "NULL", "NULL", "500",
               2, 2, "4.25"}};
    for (const F& f : fs) {
      // One number serves as person code, contract code and last digit of the card number, so
      // person 2 has contract 2 and card 12.342.
      const std::string c = std::to_string(f.c);
      // The shared values are uneven on purpose of the checks: lower-case 'ce' and 'das Flores',
      // dots in the document number, '15B' as house number. Some layouts turn them into capitals
      // or bare digits, others copy them as stored, and the expected lines depend on that
      // difference.
      Sql(std::string("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, NUMERORG, "
                      "SIGLAESTADORG, EMISSRG, CODIGOORGAOEMISSORRG, CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, "
                      "COMPLENDER, BAIRRO, SIGLAESTADO, CODIGOMUNIC, CEP, ENDERELETR, DDDCELULAR, NUMEROCELULAR, "
                      "DDDFONE, NUMEROFONE, ESTADOCIVIL) VALUES (") +
          c + ", '" + f.nome + "', '" + f.cpf + "', DATE '1990-05-10', " + f.sexo +
          ", '12.345.678', 'ce', DATE '2010-01-15', 1, " + f.logr +
          ", 'das Flores', '15B', 'Apto 3', 'Centro', 'CE', 1, '60000-000', 'ana@exemplo.com', " + f.ddd + ", " +
          f.cel + ", '85', " + f.fone + ", " + f.civil + ")");
      // The dot in the card number matters: the registration files expect 12341, while the other
      // files that carry the card keep 12.341.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "NUMEROCARTAOVT) VALUES (1, " +
          c + ", " + c + ", 1, DATE '2025-03-03', '12.34" + c + "')");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
          "(1, " + c + ", DATE '2025-03-03', 1, '01')");
      Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " + c +
          ", DATE '2025-03-03', 1)");
      Sql("INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) VALUES "
          "(1, " + c + ", DATE '2025-03-03', " + std::to_string(f.escala) + ")");
      // Without this row the person has no mother on file. That leaves a blank field in the
      // voucher order, but drops the person from both card registration files.
      if (f.mae)
        Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) "
            "VALUES (1, " + c + ", 1, '" + f.mae + "', 3, '2')");
      // This is the month's header row. SALDOCARTAO is what some orders subtract from the month's
      // value, so 44 and 500 decide Bruno's and Carla's amounts.
      Sql("INSERT INTO QTDEVTRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, DATAINICIAL, DATAFINAL, "
          "SALDOCARTAO) VALUES (1, " + c + ", DATE '2025-03-01', " + std::to_string(f.escala) +
          ", DATE '2025-03-01', DATE '2025-03-31', " + f.saldo + ")");
      // The rows run from 1 to 22 March without a gap, weekends included, and begin two days
      // before the admission on the 3rd. The expected files count all 22 days, for instance 22 x 2
      // = 44 passes for Ana on one line.
      for (int d = 1; d <= 22; ++d) {
        // The day needs two digits to form a valid date literal, so 3 becomes 03.
        const std::string dia = (d < 10 ? "0" : "") + std::to_string(d);
        // Adds the passes of one transport line on day dia for the current person; valor is the
        // price of one pass, written as an SQL number.
        auto det = [&](int linha, int passes, const char* valor) {
          Sql("INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, "
              "DATA, QTDEPASSE, VALORPASSE) VALUES (1, " + c + ", DATE '2025-03-01', " +
              std::to_string(f.escala) + ", " + std::to_string(linha) + ", DATE '2025-03-" + dia + "', " +
              std::to_string(passes) + ", " + valor + ")");
        };
        if (f.escala == 1) {
          det(1, 2, "4.25");
          det(2, 2, "4.50");
        } else {
          det(1, f.passes, f.valor);
        }
      }
    }
  }
  // Clock, cloud flag, dialog answers and external variables live outside the fixture object, so
  // values left behind would reach the next test in the same process.
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::SetEhCloud(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    // The plug-in is unloaded while banco_ still exists, because the members are destroyed only
    // after TearDown. The pointer is null when SetUp was skipped.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // With an error_code the removal reports a failure instead of throwing, so a folder that
    // cannot be deleted does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Runs the screen registered under the class name tela, with valores standing in for what a user
  // would type. Failures come back in Codigo, Mensagem and the message tree, which the tests
  // inspect.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                       std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // A contract the company does not have is refused before any work.
  static void RecusaContrato99(const pl::TnResultadoExecucao& r, const std::string& tela = {}) {
    // Only a fragment of the message is compared, so its wording around the company may vary
    // between screens. The label tela tells which screen failed when the call sits in a loop.
    EXPECT_EQ(r.Codigo, pl::csParametro) << tela << r.Mensagem;
    EXPECT_NE(r.Mensagem.find("nenhum contrato cadastrado em 99"), std::string::npos) << tela << r.Mensagem;
  }
  // Collects the texts of one message type in node order. Comparing the whole vector also proves
  // that no further message of that type was issued.
  static std::vector<std::string> Linhas(const pl::TnResultadoExecucao& r, int tipo) {
    std::vector<std::string> l;
    // Node numbers start at 1 and run up to and including Quantidade(); a number that yields no
    // node is skipped.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i)); no && no->Tipo == tipo) l.push_back(no->Texto);
    return l;
  }
  // Joins the message texts and the final message into one string, used as failure output so that
  // a missing file can be explained from the log.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t + r.Mensagem;
  }
  // Splits a file at CR LF, so "a\r\nb\r\n" gives {a, b}. A last line without its CR LF raises a
  // failure and is left out. A file that cannot be opened gives an empty vector and no failure
  // here, which is why callers check the size before indexing.
  static std::vector<std::string> LinhasArquivo(const std::string& caminho) {
    // Binary mode keeps the CR LF pairs and the exact byte counts, which the fixed-width checks
    // rely on.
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
  // Field builders: numeric (zeros on the left), text left- or right-aligned, blanks.
  static std::string N(const std::string& v, std::size_t w) { return std::string(w - v.size(), '0') + v; }
  // Widths are counted in bytes, so a letter that takes two bytes in the source would receive one
  // blank too few.
  static std::string E(const std::string& v, std::size_t w) { return v + std::string(w - v.size(), ' '); }
  static std::string D(const std::string& v, std::size_t w) { return std::string(w - v.size(), ' ') + v; }
  static std::string B(std::size_t w) { return std::string(w, ' '); }

  // Without pCodigoFunc the run covers the whole company. Tests append that pair to narrow it to
  // one contract, or pass 99 to provoke the refusal.
  std::vector<std::pair<std::string, std::string>> ValoresSodexo() const {
    return {{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pDataPedido", "10/03/2025"},
            {"pDataCredito", "15/03/2025"}, {"pCodigoCliente", "4521"},  {"pCodDepto", "D01"},
            {"pDescrDepto", "Finanças"},    {"pNumPedido", "77"},         {"pTipoPedido", "21"},
            {"pSeqArq", "5"},               {"pVersaoArq", "2"},          {"pCodigoEmp", "1"},
            {"pDiretorio", pasta_}};
  }
  std::vector<std::pair<std::string, std::string>> ValoresCartao() const {
    return {{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pDiretorio", pasta_}};
  }

  // The collaborator line of the Sodexo file for a person of the fixture.
  static std::string LinhaColaborador(int contr, const std::string& nome, const std::string& cpf, char sexo,
                                      const std::string& mae, char civil, const std::string& ddd,
                                      const std::string& fone, int linha, const std::string& valor) {
    // The fields add up to 999 bytes. Values common to the three people are literal, in the form
    // the layout wants: '12.345.678' becomes 0012345678, 'Apto 3' leaves 3 and '15B' leaves 15.
    // After 022 for the days come 0042, the transport line and 0002 for the passes. The passes and
    // the fare follow the scale and the line's price list: Bruno is expected with 2 passes at
    // 4.25, not with the 4 at 5.00 in his daily rows.
    return "4" + B(36) + N(std::to_string(contr), 10) + E(nome, 40) + B(1) + "10051990" + cpf + std::string(1, sexo) +
           B(25) + B(14) + E(nome.substr(0, 24), 24) + B(2) + B(68) + "0012345678" + B(2) + "CE" + "15012010" +
           E("SSP", 6) + B(14) + E("RUA", 6) + E("DAS FLORES", 40) + N("15", 7) + N("3", 20) + E("CENTRO", 15) +
           B(5) + E("FORTALEZA", 20) + B(10) + "CE" + "60000000" + E(mae, 40) + std::string(1, civil) +
           E("ANA@EXEMPLO.COM", 50) + N(ddd, 4) + N(fone, 8) + E("MOTORISTA", 40) + B(16) + B(128) + "022" +
           "0042" + N(std::to_string(linha), 5) + "0002" + N(valor, 11) + E("12.34" + std::to_string(contr), 16) +
           B(160) + B(93);
  }

  // Null when the wanted database is not configured, in which case the test is skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Stays null until SetUp has loaded the plug-in, so TearDown can tell whether there is anything
  // to unload.
  pl::TnModulo modulo_ = nullptr;
  std::string pasta_;
};

TEST_P(CartoesVtSodexo, SodexoVtLinhasPorLinhaDeTransporteECamposDoLeiaute) {
  const auto r = Rodar("TnMoxDPVTSodexo", ValoresSodexo());
  // The name is built from the client code 4521 and the month of the period, 03/2025.
  const std::string nome = "SDXV5_4521_032025.TXT";
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + nome);
  // Company and delivery lines from the first establishment; Ana's two lines
  // of transport, each in slot 1; Bruno; Carla has no person row and no line.
  ASSERT_EQ(l.size(), 6u);
  // The three dates are the frozen clock, the order date and the credit date, in that order. Text
  // is expected in capitals without accents, so 'Ágil' turns into AGIL. The fields add up to 629
  // bytes.
  EXPECT_EQ(l[0], "0" + D("4521", 8) + D("TRANSPORTES AGIL LTDA", 40) + "000077" + "032025" + "005" + "021" + B(1) +
                      "01042025" + "10032025" + "15032025" + "000005" + "02" + B(529));
  // The house number '100-A' loses its hyphen but keeps the letter, unlike in the 240-byte file
  // further down, where only 100 remains.
  EXPECT_EQ(l[1], "3" + B(6) + E("D01", 18) + B(12) + E("FINANCAS", 35) + B(5) + E("MARTA PREPOSTA", 20) + B(14) +
                      E("RUA", 6) + E("AV. CENTRAL", 40) + E("100A", 8) + E("SALA 2", 20) + E("CENTRO", 15) + B(5) +
                      E("FORTALEZA", 20) + B(10) + "CE" + "60000000" + B(384));
  // Ana's stored status 5 comes out as S. Her mobile number wins, as she has no land line.
  EXPECT_EQ(l[2], LinhaColaborador(1, "ANA SOUZA", "11122233344", 'F', "MARIA SOUZA", 'S', "85", "99998888", 1, "425"));
  EXPECT_EQ(l[3], LinhaColaborador(1, "ANA SOUZA", "11122233344", 'F', "MARIA SOUZA", 'S', "85", "99998888", 2, "45"));
  // Married (2) gives C; no mobile: the land line; no mother: blank.
  EXPECT_EQ(l[4], LinhaColaborador(2, "BRUNO LIMA", "22233344455", 'M', "", 'C', "85", "32221111", 1, "425"));
  EXPECT_EQ(l[5], "9" + B(628));
  // Collaborator lines, at index 2 to 4, are 999 bytes long and the others 629. A length slip
  // shows up here even if a field comparison is changed later.
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].size(), i >= 2 && i <= 4 ? 999u : 629u) << i;
}

TEST_P(CartoesVtSodexo, SodexoVtEstadoCivilESemColaborador) {
  struct C {
    const char* codigo;
    char esperado;
  } cs[] = {{"1", 'S'}, {"6", 'S'}, {"3", 'D'}, {"4", 'V'}, {"9", 'C'}};
  auto ana = ValoresSodexo();
  ana.emplace_back("pCodigoFunc", "1");
  // The loop covers the status codes the fixture does not use; 2 giving C and 5 giving S are
  // checked in the test before. The file name stays the same from run to run, so the replace
  // question has to be answered.
  for (const C& c : cs) {
    Sql(std::string("UPDATE FUNCPESSOA SET ESTADOCIVIL = '") + c.codigo + "' WHERE CODIGOFUNCPESSOA = 1");
    pl::TnRespostasDialogo::Instancia().Adicionar("*já existe*", "Sim");  // replace the file of the run before
    const auto r = Rodar("TnMoxDPVTSodexo", ana);
    const auto l = LinhasArquivo(pasta_ + "SDXV5_4521_032025.TXT");
    // Five lines remain for Ana alone: company, delivery, her two transport lines and the closing
    // line.
    ASSERT_EQ(l.size(), 5u) << Arvore(r);
    // The status sits at offset 456, right after the 40 bytes of the mother's name, which start at
    // 416.
    EXPECT_EQ(l[2].substr(456, 1), std::string(1, c.esperado)) << c.codigo;
  }

  // The loop's last file has to go first, or the checks below that no file exists would fail on
  // it.
  std::filesystem::remove(pasta_ + "SDXV5_4521_032025.TXT");
  // Collaborators but no establishment row for the company and delivery lines: no file of no one.
  Sql("DELETE FROM CFGESTABMOX");
  const auto semEstab = Rodar("TnMoxDPVTSodexo", ValoresSodexo());
  EXPECT_EQ(Linhas(semEstab, pl::ntMsgErro),
            std::vector<std::string>{"Processo concluído com falha: Empresa 1: nenhum estabelecimento selecionado com "
                                     "município e configuração cadastrados. Nenhum arquivo foi gerado."})
      << Arvore(semEstab);
  EXPECT_FALSE(std::filesystem::exists(pasta_ + "SDXV5_4521_032025.TXT"));
  auto v = ValoresSodexo();
  v.emplace_back("pCodigoFunc", "99");
  // CFGESTABMOX is still empty at this point, yet the contract message is expected, so the
  // contract is checked before the establishments.
  RecusaContrato99(Rodar("TnMoxDPVTSodexo", v));
  EXPECT_FALSE(std::filesystem::exists(pasta_ + "SDXV5_4521_032025.TXT"));
}

TEST_P(CartoesVtSodexo, CadastroPasseFacilLarguraFixaEProdataDelimitado) {
  // A later fare and an older one: the fare in force on the admission counts.
  Sql("INSERT INTO VALORLINTRANSP (CODIGOLINHAVT, DATA, VALOR) VALUES (1, DATE '2024-01-01', 3.00)");
  Sql("INSERT INTO VALORLINTRANSP (CODIGOLINHAVT, DATA, VALOR) VALUES (1, DATE '2025-06-01', 9.99)");
  const auto r = Rodar("TnMoxDPExportPasseFacilCadastro", ValoresCartao());
  const std::string nome = "CadastroPasseFacil_Admissao_entre_01032025_E_31032025.txt";
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  auto linhaPF = [&](const std::string& valor) {
    return E("11122233344", 25) + E("Ana Souza", 100) + "10/05/1990" + E("1", 30) + E("Maria Souza", 49) +
           N(valor, 10) + E("12341", 13) + "CE" + E("Rua das Flores", 200) + E("15B", 15) + E("Apto 3", 50) +
           E("Centro", 100) + E("Fortaleza", 100) + "60000000" + E("12345678", 15);
  };
  // Bruno has no mother; Carla no street type (inner join): only Ana's two lines of her scale.
  EXPECT_EQ(LinhasArquivo(pasta_ + nome), (std::vector<std::string>{"0100", linhaPF("850"), linhaPF("900")}));

  // The same parameters feed the delimited export, which writes a different file name, so both
  // files can stay in the folder.
  const auto p = Rodar("TnmoxDPExportPedidoVtProdataCadastro", ValoresCartao());
  const std::string nomeP = "CadastroVemTrabalhar_Admissao_entre_01032025_E_31032025.txt";
  ASSERT_EQ(Linhas(p, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nomeP})
      << Arvore(p);
  // The daily value is the only field that changes between Ana's two lines, so the text before and
  // after it is kept apart. Bruno is absent here too, as the mother is still required, and Carla's
  // address begins with a blank where the street type would stand.
  const std::string ana = "6|11122233344|Ana Souza|10/05/1990|1|Maria Souza|";
  const std::string fimAna = "|12341|CE|Rua das Flores|15B|Apto 3|Centro|Fortaleza|60000000|1|12345678";
  // Prodata keeps Carla: the street type is a left join there.
  EXPECT_EQ(LinhasArquivo(pasta_ + nomeP),
            (std::vector<std::string>{
                "0500", ana + "0000000850" + fimAna, ana + "0000000900" + fimAna,
                "6|33344455566|Carla Dias|10/05/1990|3|Rita Dias|0000000850|12343|CE| das Flores|15B|Apto 3|Centro|"
                "Fortaleza|60000000|1|12345678"}));
}

// Orders are taken from the daily rows of the month, not from the scale, so Bruno appears with his
// own passes: 22 x 4 = 88 at 5.00. Missing mothers and street types do not remove anyone from
// these files.
TEST_P(CartoesVtSodexo, PedidosPasseFacilEProdata) {
  const auto r = Rodar("TnMoxDPExportPasseFacilPedido", ValoresCartao());
  const std::string nome = "PedidoPasseFacil_entre_01032025_E_31032025.txt";
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  // One line per employee and pass value, with the passes of that value.
  EXPECT_EQ(LinhasArquivo(pasta_ + nome),
            (std::vector<std::string>{"0200", "11122233344|44|425|" + E("Ana Souza", 100),
                                      "11122233344|44|450|" + E("Ana Souza", 100),
                                      "22233344455|88|500|" + E("Bruno Lima", 100),
                                      "33344455566|44|425|" + E("Carla Dias", 100)}));

  // This order has one line per employee, with the number of days and an average daily value net
  // of the card balance, where the export above listed passes per price and ignored the balance.
  // Zero is written with three digits, as 000.
  const auto p = Rodar("TnmoxDPExportPedidoVtProdataPedido", ValoresCartao());
  const std::string nomeP = "PedidoVemTrabalhar_entre_01032025_E_31032025.txt";
  ASSERT_EQ(Linhas(p, pl::ntMsgConfirmacao),
            std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nomeP})
      << Arvore(p);
  // Ana: 22 x (8.50 + 9.00) / 22 = 17.50; Bruno: (440 - 44) / 22 = 18.000;
  // Carla's balance covers the month: 0 and a notice.
  EXPECT_EQ(LinhasArquivo(pasta_ + nomeP),
            (std::vector<std::string>{"0200", "11122233344|22|1750|" + E("Ana Souza", 100),
                                      "22233344455|22|1800|" + E("Bruno Lima", 100),
                                      "33344455566|22|000|" + E("Carla Dias", 100)}));
  // The notice compares the balance of 500,00 with 22 x 2 x 4.25 = 187,00. It does not stop the
  // run: the file is written and Carla keeps her line.
  EXPECT_EQ(Linhas(p, pl::ntMsgAviso),
            std::vector<std::string>{"Funcionário Carla Dias (CPF 333.444.555-66): o saldo do cartão (500,00) cobre "
                                     "o valor pedido (187,00); valor diário 0,00."});
}

TEST_P(CartoesVtSodexo, CartoesSelecaoVaziaEValores) {
  // A daily value of 1,234.50 (2 passes at 617.25) in cents.
  Sql("UPDATE VALORLINTRANSP SET VALOR = 617.25 WHERE CODIGOLINHAVT = 2");
  auto ana = ValoresCartao();
  // Restricting the run to Ana makes the number of lines predictable: the opening 0500 and her two
  // transport lines.
  ana.emplace_back("pCodigoFunc", "1");
  const auto d = Rodar("TnmoxDPExportPedidoVtProdataCadastro", ana);
  const std::string nomeD = pasta_ + "CadastroVemTrabalhar_Admissao_entre_01032025_E_31032025.txt";
  const auto ld = LinhasArquivo(nomeD);
  ASSERT_EQ(ld.size(), 3u) << Arvore(d);
  // Ana's second line carries 2 x 617.25 = 1234.50 as 0000123450, ten digits with no thousands or
  // decimal separator.
  EXPECT_NE(ld[2].find("|Maria Souza|0000123450|"), std::string::npos) << ld[2];
  // The folder has to be empty again, because the last check of the test takes any remaining file
  // as written by a refused run.
  std::filesystem::remove(nomeD);

  auto v = ValoresCartao();
  v.emplace_back("pCodigoFunc", "99");
  for (const char* tela : {"TnMoxDPExportPasseFacilCadastro", "TnMoxDPExportPasseFacilPedido",
                           "TnmoxDPExportPedidoVtProdataPedido"}) {
    RecusaContrato99(Rodar(tela, v), tela);
  }
  RecusaContrato99(Rodar("TnmoxDPExportPedidoVtProdataCadastro", v));
  // One look at the folder covers the four refused runs above, whatever file name a screen might
  // have used.
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

TEST_P(CartoesVtSodexo, AleloVtGruposPorFuncionarioSequenciasERodape) {
  // The name is compared inside a 50-byte field padded by D, which counts bytes; an accented
  // capital could make the expected field differ in length from the file's.
  Sql("UPDATE ESTAB SET NOMEESTAB = 'Transportes Agil Ltda' WHERE CODIGOESTAB = 1");
  // With a mother on file Bruno gets a complete group of lines, which leaves Carla as the only
  // incomplete one.
  Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) "
      "VALUES (1, 2, 1, 'Lucia Lima', 3, '2')");
  std::vector<std::pair<std::string, std::string>> v = {
      {"pDataGeracao", "03/03/2025"}, {"pNumeroSeqDia", "7"}, {"pDataInicial", "01/03/2025"},
      {"pDataFinal", "31/03/2025"},   {"pCodigoEmp", "1"},    {"pDiretorio", pasta_}};
  const auto r = Rodar("TnMoxDPExportAleloValeTransporte", v);
  // The name joins the generation date, year first, with the daily sequence number 7 padded to
  // three digits.
  const std::string nome = "20250303007.APS";
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  const auto l = LinhasArquivo(pasta_ + nome);
  // Carla has no street type, so no home line; her other lines stay.
  ASSERT_EQ(l.size(), 14u);
  std::string tipos, seqs;
  // Takes the record type from the first byte and the last digit of the six-digit sequence at the
  // end. One digit is enough, since the sequence does not pass 3 here.
  for (const std::string& x : l) {
    EXPECT_EQ(x.size(), 240u) << x;
    tipos += x.substr(0, 1);
    seqs += x.substr(239, 1);
  }
  // Read in groups: 0 and 1 open the file, 2345 is Ana, 2345 Bruno, 235 Carla without her home
  // line, and 9 closes it.
  EXPECT_EQ(tipos, "01234523452359");
  // The sequence belongs to the employee, not to the line: Ana's four lines share 1, Bruno's four
  // share 2 and Carla's three share 3. The opening and closing lines carry 1.
  EXPECT_EQ(seqs, "11111122223331");
  const std::string cnpj = "12345678000190";
  // The date is the pDataGeracao parameter, 3 March, and not the frozen clock of 1 April.
  EXPECT_EQ(l[0], "0" + std::string("03032025") + cnpj + D("Transportes Agil Ltda", 50) + B(157) + "0400" + "000001");
  EXPECT_EQ(l[1], "1" + cnpj + "000" + D("Rua Av. Central", 50) + D("100", 15) + D("Sala 2", 20) + D("Centro", 35) +
                      "60000000" + D("Fortaleza", 30) + "CE" + D("Marta Preposta", 45) + B(11) + "000001");
  // The issuing state stays in lower case as stored, while document number and CPF lose their
  // dots.
  EXPECT_EQ(l[2], "2" + cnpj + "000" + D("1", 15) + D("Ana Souza", 50) + "11122233344" + D("12345678", 9) + B(2) +
                      "ce" + "10051990" + D("Administracao", 45) + D("Motorista", 45) + "022" + B(26) + "000001");
  EXPECT_EQ(l[3], "3" + cnpj + N("1", 15) + "000001" + D("Duas linhas", 50) + B(12) + "002" + D("12.341", 25) +
                      B(108) + "000001");
  // House numbers keep only their digits here, so '15B' becomes 15.
  EXPECT_EQ(l[4], "4" + cnpj + N("1", 15) + D("Rua das Flores", 50) + D("15", 15) + D("Apto 3", 20) +
                      D("Centro", 35) + "60000000" + D("Fortaleza", 30) + "CE" + "N" + B(12) + B(31) + "000001");
  EXPECT_EQ(l[5], "5" + cnpj + N("1", 15) + D("Maria Souza", 50) + B(154) + "000001");
  // Carla's group takes index 10 to 12, so her mother's line directly follows her type 3 line.
  EXPECT_EQ(l[12], "5" + cnpj + N("3", 15) + D("Rita Dias", 50) + B(154) + "000003");
  // Five six-digit counts, one for each record type from 1 to 5: 1 establishment, 3 employees, 3
  // cards, 2 home addresses and 3 mothers.
  EXPECT_EQ(l[13], "9" + std::string("000001000003000003000002000003") + B(203) + "000001");

  // A contract the company does not have: refused, no file.
  std::filesystem::remove(pasta_ + nome);
  v.emplace_back("pCodigoFunc", "99");
  RecusaContrato99(Rodar("TnMoxDPExportAleloValeTransporte", v));
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

TEST_P(CartoesVtSodexo, AbscardUmaLinhaPorValorDePasseEArquivoDoCnpj) {
  // Bruno: 2 passes of 4.40 a day.
  Sql("UPDATE QTDEVTRANSPDET SET QTDEPASSE = 2, VALORPASSE = 4.4 WHERE CODIGOFUNCCONTR = 2");
  std::vector<std::pair<std::string, std::string>> v = {{"pDataInicial", "01/03/2025"},
                                                        {"pDataFinal", "31/03/2025"},
                                                        {"pPastaDestino", pasta_},
                                                        {"pObservacoes", "Pedido de março"}};
  const auto r = Rodar("TnmoxDPExportVtAbscard", v);
  // The file takes its name from the establishment's INSCRFEDERAL.
  const std::string nome = "12345678000190.txt";
  const std::string obs = "Pedido de mar\xE7o";  // the file is CP1252
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  // The value is a day's passes at one price, with a decimal comma and no trailing zeros: 2 x 4.25
  // gives 8,5 and 2 x 4.50 gives 9. CPFs keep their punctuation here.
  EXPECT_EQ(LinhasArquivo(pasta_ + nome),
            (std::vector<std::string>{
                "12345678000190;0042ABC;1;1;111.222.333-44;Ana Souza;22;8,5;" + obs,
                "12345678000190;0042ABC;1;1;111.222.333-44;Ana Souza;22;9;" + obs,
                "12345678000190;0042ABC;2;2;222.333.444-55;Bruno Lima;22;8,8;" + obs,
                "12345678000190;0042ABC;3;3;333.444.555-66;Carla Dias;22;8,5;" + obs}));

  // A value wider than its three positions would order another amount.
  std::filesystem::remove(pasta_ + nome);
  // Now a day costs 4 x 5.55 = 22.20, written as 22,2, which is four characters.
  Sql("UPDATE QTDEVTRANSPDET SET QTDEPASSE = 4, VALORPASSE = 5.55 WHERE CODIGOFUNCCONTR = 2");
  const auto largo = Rodar("TnmoxDPExportVtAbscard", v);
  EXPECT_EQ(Linhas(largo, pl::ntMsgErro),
            std::vector<std::string>{"Processo concluído com falha: Funcionário 2 - Bruno Lima: o valor 22,2 não cabe "
                                     "no campo VALOR (3 posições)."})
      << Arvore(largo);
  // One value that does not fit cancels the whole file, including the lines of the employees whose
  // values do.
  EXPECT_FALSE(std::filesystem::exists(pasta_ + nome));

  // A contract the company does not have: refused, no file named ".txt".
  v.emplace_back("pCodigoFunc", "99");
  RecusaContrato99(Rodar("TnmoxDPExportVtAbscard", v));
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

TEST_P(CartoesVtSodexo, SPTransPedidoPelosDadosDeBeneficioComAvisos) {
  std::vector<std::pair<std::string, std::string>> v = {{"pDataInicial", "01/03/2025"},
                                                        {"pDataFinal", "31/03/2025"},
                                                        {"pDataPedido", "02/04/2025"},
                                                        {"pCodigoEmp", "1"},
                                                        {"pPastaDestino", pasta_}};
  const auto r = Rodar("TnmoxDPExportVTSPTrans", v);
  // The order date names the file, here 2 April, not the period or the frozen clock.
  const std::string nome = "PedidoSPTrans_02042025.txt";
  ASSERT_EQ(Linhas(r, pl::ntMsgConfirmacao), std::vector<std::string>{"Processo concluído com sucesso! " + pasta_ + nome})
      << Arvore(r);
  // Ana 22 x (8.50 + 9.00); Bruno 440 - 44; Carla's balance covers the month.
  EXPECT_EQ(LinhasArquivo(pasta_ + nome),
            (std::vector<std::string>{"1;11122233344;Ana Souza;12.341;385,00", "2;22233344455;Bruno Lima;12.342;396,00",
                                      "3;33344455566;Carla Dias;12.343;0,00"}));
  // Unlike the daily average of the order above, this one states the month's total: 187,00 less a
  // balance of 500,00 is held at 0,00 instead of going negative, and Carla's line stays in the
  // file.
  EXPECT_EQ(Linhas(r, pl::ntMsgAviso),
            std::vector<std::string>{"Funcionário 3 - Carla Dias: o saldo do cartão (500,00) cobre o valor pedido "
                                     "(187,00); valor do pedido 0,00."});
  v.emplace_back("pCodigoFunc", "99");
  // The good run's file is removed before the refusal, so that the empty folder proves the refused
  // run wrote nothing.
  std::filesystem::remove(pasta_ + nome);
  RecusaContrato99(Rodar("TnmoxDPExportVTSPTrans", v));
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

}  // namespace teste
