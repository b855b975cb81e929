// The native eSocial audits: the finding text, the variation lists, and the
// screen run as the host runs it, on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/dctfweb/nMoxAuditoriasNativas.h"

namespace {

// --- description and variation lists ----------------------------------------------------

std::string Inserido(const std::string& descricao) {
  // InserirAuditoria only queues its INSERT in the block, so the text can be read back with no
  // database open. The stored description is cut out of the SQL of the first command.
  pl::TBlockCommand block(pl::TTipoCon::FireBird);
  TnMoxBaseAuditoriasEventosTabela o(&block, 1, pl::EncodeDate(2025, 6, 1));
  o.InserirAuditoria(107, descricao);
  const std::string& sql = block.Commands().at(0).sql;
  // The description is the last quoted value of the statement, so the last ",'" marks its start. A
  // test text that itself held ",'" would be cut at the wrong place.
  const auto ini = sql.rfind(",'") + 2;
  // The 2 taken off the length drops the closing quote and parenthesis. A column added after the
  // description in the INSERT would break both this and the search above.
  return sql.substr(ini, sql.size() - ini - 2);
}

// Two rules together: a text over 1000 characters is shortened back to its last whole segment, and
// the ";" that then ends the text is dropped. A text with no ";" at all passes unchanged.
TEST(AudNativasDescricao, CortadaEmMilAteOUltimoPontoEVirgula) {
  EXPECT_EQ(Inserido("Código contrato:; 1, 2;"), "Código contrato:; 1, 2");
  EXPECT_EQ(Inserido("sem separador"), "sem separador");
  std::string longa;
  while (longa.size() < 990) longa += "abcdefgh;";
  // The loop adds 9 characters at a time, so 110 rounds give exactly 990.
  const std::string antes = longa;  // 990 characters, ends with ";"
  // These 20 characters bring the text to 1010. Cutting at 1000 would leave 10 digits of an
  // unfinished segment, so the result goes back to the ";" at position 990 and, without it, keeps
  // 989 characters.
  longa += "0123456789012345678;";  // the cut at 1000 falls inside this segment
  EXPECT_EQ(Inserido(longa), antes.substr(0, antes.size() - 1));
}

// AdicionarDescricao changes the text in place. It puts a ";" before the new piece when the
// current segment would otherwise pass 180 characters, which gives InserirAuditoria places where a
// long list can be cut.
TEST(AudNativasDescricao, AdicionarDescricaoAbreSegmentoAos180) {
  std::string t;
  // An empty text takes the piece as it is, with no ";" in front.
  TnMoxBaseAuditoriasEventosTabela::AdicionarDescricao(t, ", 1");
  EXPECT_EQ(t, ", 1");
  t = std::string(170, 'x');
  TnMoxBaseAuditoriasEventosTabela::AdicionarDescricao(t, "1234567890");  // exactly 180
  EXPECT_EQ(t.find(';'), std::string::npos);
  TnMoxBaseAuditoriasEventosTabela::AdicionarDescricao(t, "1");  // 181: new segment
  EXPECT_EQ(t, std::string(170, 'x') + "1234567890;1");
  // Counted from the last ";": the new segment is short.
  TnMoxBaseAuditoriasEventosTabela::AdicionarDescricao(t, std::string(100, 'y'));
  // The last segment is now 1 + 100 = 101 characters while the whole text has 282. Measuring from
  // the start of the text would have added a second ";".
  EXPECT_EQ(t.back(), 'y');
  EXPECT_EQ(std::count(t.begin(), t.end(), ';'), 1);
}

// A list is made of items split by ";", each a single number or a range whose ends are included
// and may be left open. A comma does not split, so "1,2" does not admit 2, and "x" admits 0 but
// not 1.
TEST(AudNativasDescricao, ListaDeVariacoes) {
  struct {
    const char* lista;
    int v;
    bool admite;
  } casos[] = {{"3..5", 3, true}, {"3..5", 4, true}, {"3..5", 5, true}, {"3..5", 2, false}, {"3..5", 6, false},
               {"..5", 0, true},  {"..5", 5, true},  {"..5", 6, false}, {"3..", 3, true},   {"3..", 99, true},
               {"3..", 2, false}, {"7", 7, true},    {"7", 6, false},   {"x", 0, true},     {"x", 1, false},
               {"1;3..4", 4, true}, {"1;3..4", 2, false}, {"1,2", 2, false}};
  // The list and the value are printed on failure because all cases share this one line.
  for (const auto& c : casos) EXPECT_EQ(VariacaoAdmitida(c.lista, c.v), c.admite) << c.lista << " " << c.v;
}

// --- the screen over a database ---------------------------------------------------------

class AudNativasTela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // Leaves company 1 ready to be audited for June 2025: option on, period closed, one tax row.
  // Company 2 exists but stays open until a test closes it, and a test adds its own rules and data
  // before calling Rodar.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // With this option at 0 the screen ends without auditing. TearDown sets it back to 0 so that
    // the setting does not outlive the test.
    pl::nConfig().SetValor("UtilizaAuditoria", "1");
    for (int e : {1, 2})
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'Empresa')");
    Fechar(1);
    // Findings carry the tax and variation of this row, which is why the expected rows below begin
    // with 1, 1082, 1. The variation is also what selects the rule row to run.
    Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, "
        "VARIACAOIMPOSTODCTFWEB) VALUES (1, DATE '2025-06-01', 1082, 1)");
  }
  // GoogleTest calls this even when SetUp skipped, so db_ may be null here. The connection is
  // closed before the test database object is destroyed.
  void TearDown() override {
    pl::nConfig().SetValor("UtilizaAuditoria", "0");
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // A processed S-1299 is what closes a period for the audit. The transaction code is 9000 plus
  // the company, so company 1 gets 9001, a code other tests refer to; a second call for the same
  // company would repeat it.
  static void Fechar(int empresa, const char* compet = "2025-06-01") {
    const std::string e = std::to_string(empresa), t = std::to_string(9000 + empresa);
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (" + e + ", " +
        t + ", 'S-1299', 8)");
    Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES (" + e +
        ", " + t + ", DATE '" + compet + "', 1)");
  }
  // An empty variation list admits the row's variation, as the tests with variations 1 and 0 show.
  // The audits are items split by ";", and the numbers stored follow from them: ET_6 gives 6, EP_7
  // gives 107, NP_5 gives 205.
  static void Regra(int imposto, const char* variacoes, const char* auditorias) {
    Sql("INSERT INTO AUDITORIAESOCIALREGRAS (CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB, AUDITORIAS) VALUES (" +
        std::to_string(imposto) + ", '" + variacoes + "', '" + auditorias + "')");
  }
  // The findings name status 3 "Rejeitado" and status 6 "Pendente", while 8 counts as processed.
  // The date and time is the moment of sending that the recalculation audits compare with the
  // payroll's.
  static void Transacao(int empresa, long long codigo, const char* evento, int status, const char* dataHora) {
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATAHORALCTO) VALUES (" +
        std::to_string(empresa) + ", " + std::to_string(codigo) + ", '" + evento + "', " + std::to_string(status) +
        ", TIMESTAMP '" + dataHora + "')");
  }
  // Worker `contrato` of company 1, CPF "0000000000N".
  static void Trabalhador(int contrato, int categoria = 101) {
    // The CPF has its 11 digits only while the contract is a single digit, so use 1 to 9. Contract
    // and person share the code.
    const std::string c = std::to_string(contrato);
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, CPFFUNC, NOMEFUNC) VALUES (" + c + ", '0000000000" + c +
        "', 'Trabalhador " + c + "')");
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL) VALUES (1, " + c + ", " + c + ", 1, DATE '2020-01-01', " + std::to_string(categoria) + ")");
  }
  // A monthly payroll of June 2025 calculated at `dataHora`, paid in June.
  static void Folha(int contrato, const char* dataHora) {
    // Period and event codes are derived from the contract so that several workers can have a
    // payroll in one test: contract 1 gets period 11 and event 101. Call it once per contract.
    const std::string c = std::to_string(contrato), p = std::to_string(10 + contrato),
                      e = std::to_string(100 + contrato);
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (" + e + ", '01.01')");
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, " + p +
        ", 1, DATE '2025-06-01')");
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA, "
        "GERARESOCIAL) VALUES (1, " + c + ", " + p + ", DATE '2025-06-28', 1)");
    // This timestamp is the calculation moment compared with the sending. The payment date above
    // is fixed at 28 June and does not follow it.
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, DATAHORALCTO) "
        "VALUES (1, " + c + ", " + p + ", " + e + ", TIMESTAMP '" + dataHora + "')");
  }
  // Writes a sending in its two parts, the transaction and the event's data row, joined by the
  // transaction code. The worker is tied to it by CPF alone, so the audits have to find the
  // contract from the CPF.
  static void Envio(const char* tabela, long long transacao, int contrato, const char* dataHora, int status = 8) {
    // The first 13 characters of the table name are "ESOCIALDADOSS", so "ESOCIALDADOSS1210" leaves
    // "1210" and gives event "S-1210". A table named otherwise would produce a wrong event.
    Transacao(1, transacao, ("S-" + std::string(tabela).substr(13)).c_str(), status, dataHora);
    Sql(std::string("INSERT INTO ") + tabela + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, " +
        std::to_string(transacao) + ", DATE '2025-06-01', '0000000000" + std::to_string(contrato) + "')");
  }

  // Runs the screen by name through the host's entry point, so the period check, the messages and
  // the transaction are tested too. The companies may be a range such as "1..2"; indicator "2"
  // asks for the annual period.
  static pl::TnResultadoExecucao Rodar(const char* compet = "06/2025", const char* ind = "1",
                                       const char* empresas = "1") {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPAuditoriasNativas";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", empresas}, {"pCompet", compet}, {"pIndApuracao", ind}};
    return pl::ExecutarTela(p);
  }
  struct TAchado {
    int empresa, imposto, variacao, auditoria;
    std::string descricao;
    // Lets EXPECT_EQ compare whole lists, so a surplus finding fails a test just as a missing or
    // wrong one does.
    bool operator==(const TAchado&) const = default;
  };
  // Sorted by company, audit and description, not by the order of writing. A rule list "EP_6;EP_3"
  // is therefore expected as 103 and then 106. A null description reads as an empty text.
  static std::vector<TAchado> Achados() {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB, AUDITORIA, DESCRICAO "
        "FROM AUDITORIAESOCIALDETALHE ORDER BY CODIGOEMPRESA, AUDITORIA, DESCRICAO");
    std::vector<TAchado> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger(),
                   ds->Fields(3)->AsInteger(), ds->Fields(4)->AsString()});
    return r;
  }
  // Searches the result as JSON, so a message is found wherever in the result it was placed.
  static bool TemMensagem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    const std::string tudo = pl::ResultadoParaJson(r);
    return tudo.find(texto) != std::string::npos;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

// One finding gathers both transactions, one segment for each. S-1000 comes first although it was
// inserted second, so the order is not that of insertion.
TEST_P(AudNativasTela, EventosDeTabelaPendentesERejeitados) {
  Regra(1082, "", "ET_6");
  Transacao(1, 11, "S-1005", 6, "2025-01-01 10:00:00");
  Transacao(1, 10, "S-1000", 3, "2025-01-01 10:00:00");
  Transacao(1, 12, "S-1010", 8, "2025-01-01 10:00:00");  // processed
  Transacao(2, 13, "S-1000", 3, "2025-01-01 10:00:00");  // another company
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, "Auditorias geradas com sucesso!"));
  EXPECT_EQ(Achados(), (std::vector<TAchado>{{1, 1082, 1, 6,
                                              "Evento: S-1000. Status: Rejeitado. Código transação: 10.;"
                                              "Evento: S-1005. Status: Pendente. Código transação: 11."}}));
  // Nothing pending: no finding, and the earlier one is gone.
  Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE CODIGOEMPRESA = 1");
  // A run replaces the earlier findings of the company and month, so one that finds nothing leaves
  // the table empty instead of keeping old results.
  r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Achados().empty());
}

// Compares the class of the configuration in force in June with the one in the S-5011 return. The
// row starting in July must not be used, and the number 1 is padded to "01" before the comparison.
TEST_P(AudNativasTela, ClassificacaoTributariaDaEmpresa) {
  Regra(1082, "", "xET_1x");  // any item holding ET_1 runs it
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2020-01-01', 1)");
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2025-07-01', 3)");
  // The return hangs on transaction 9001, the S-1299 that Fechar(1) wrote in SetUp.
  Sql("INSERT INTO ESOCIALEVENTORETORNO5011 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, CLASSTRIB) "
      "VALUES (1, 9001, 'S-1299', DATE '2025-06-01', '99')");
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(), (std::vector<TAchado>{{1, 1082, 1, 1,
                                              "Classificação Tributária da Empresa no Tovaris: 01 e Classificação "
                                              "Tributária da Empresa no eSocial: 99"}}));
  Sql("UPDATE ESOCIALEVENTORETORNO5011 SET CLASSTRIB = '01'");
  r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Achados().empty());
}

// The calculation must be strictly later than the sending. Contract 1 was sent one second before
// its calculation and is listed; contract 2 has equal times and is not.
TEST_P(AudNativasTela, RecalculadosAposOEnvioDoS1200) {
  Regra(1082, "", "EP_7");
  Trabalhador(1);
  Trabalhador(2);
  Trabalhador(3);
  Folha(1, "2025-06-20 10:00:00");  // calculated after its sending: listed
  Folha(2, "2025-06-20 10:00:00");  // sent at exactly that moment: not listed
  Folha(3, "2025-06-20 10:00:00");  // never sent: not this rule's finding
  Envio("ESOCIALDADOSS1200", 501, 1, "2025-06-20 09:59:59");
  Envio("ESOCIALDADOSS1200", 502, 2, "2025-06-20 10:00:00");
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(), (std::vector<TAchado>{{1, 1082, 1, 107, "Código contrato:; 1"}}));
}

// EP_6 looks for a payment without an S-1210, so contract 2 is left out by transaction 601. EP_3
// reports sendings that exist but were not processed, so contract 2, with no S-1200 at all, is not
// its finding.
TEST_P(AudNativasTela, PagoSemS1210EPendentes) {
  Regra(1082, "", "EP_6;EP_3");
  Trabalhador(1);
  Trabalhador(2);
  Folha(1, "2025-06-20 10:00:00");
  Folha(2, "2025-06-20 10:00:00");
  Envio("ESOCIALDADOSS1210", 601, 2, "2025-06-29 10:00:00");
  Envio("ESOCIALDADOSS1200", 602, 1, "2025-06-29 10:00:00", 3);  // rejected S-1200
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(), (std::vector<TAchado>{
                           {1, 1082, 1, 103,
                            "Evento: S-1200. Status: Rejeitado. Código contrato: 1. Código transação: 602."},
                           {1, 1082, 1, 106, "Código contrato:; 1"}}));
}

// The audit covers S-2299 and S-2399 in one text, each under its own heading. Contract 1 was
// calculated on the 18th and sent on the 19th, so its half is empty and the "S-2299" heading must
// not appear.
TEST_P(AudNativasTela, DesligamentoSoComAMetadeS2399) {
  Regra(1082, "", "NP_5");
  Trabalhador(1, 101);
  Trabalhador(2, 721);  // no employment bond: S-2399
  for (int f : {1, 2}) {
    const std::string c = std::to_string(f);
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC) "
        "VALUES (1, " + c + ", 1, 1, DATE '2025-06-15', DATE '2025-06-20')");
    // Contract 1 sent after its calculation, contract 2 calculated again later.
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, DATAHORALCTO) "
        "VALUES (1, " + c + ", 1, 60, TIMESTAMP '" + (f == 1 ? "2025-06-18 10:00:00" : "2025-06-21 10:00:00") +
        "')");
    // Both are sent on the 19th; contract 2, calculated on the 21st, is the one left outdated.
    Transacao(1, 700 + f, f == 1 ? "S-2299" : "S-2399", 8, "2025-06-19 10:00:00");
  }
  Sql("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) "
      "VALUES (1, 701, 1, 1)");
  Sql("INSERT INTO ESOCIALDADOSS2399 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) "
      "VALUES (1, 702, 2, 1)");
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(), (std::vector<TAchado>{{1, 1082, 1, 205, "Código contrato:; S-2399:; 2;"}}));
}

// The first rule row that admits the variation decides alone. For variation 1, "3..5" is passed
// over and "1;2" is taken. Transaction 10 is rejected, so a run of the third row would show as a
// finding 6.
TEST_P(AudNativasTela, VariacaoEscolheALinhaDaRegra) {
  Regra(1082, "3..5", "ET_6");
  Regra(1082, "1;2", "EP_3");
  Regra(1082, "1", "ET_6");  // a later row that also admits 1: not run
  Transacao(1, 10, "S-1000", 3, "2025-01-01 10:00:00");
  Trabalhador(1);
  Envio("ESOCIALDADOSS1200", 602, 1, "2025-06-29 10:00:00", 6);
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const auto a = Achados();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].auditoria, 103);
  EXPECT_EQ(a[0].descricao, "Evento: S-1200. Status: Pendente. Código contrato: 1. Código transação: 602.");
  // An item with a blank before it, or in lower case, runs nothing.
  Sql("DELETE FROM AUDITORIAESOCIALREGRAS");
  // Transaction 10 is still rejected, so either of the first two items would write a finding if it
  // were recognised.
  Regra(1082, "", " ET_6;et_6;ET_7");
  r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Achados().empty());
}

// An S-1200 of June processed with its S-5001 establishment and category rows.
void S1200Retorno(long long transacao, const std::string& cpf, const char* lotacao, const char* classTrib,
                  int categoria, int status = 8) {
  // The four rows form one chain joined by transaction, event and sequence 1: the transaction, the
  // S-1200 data with the CPF, the establishment with lotação and class, and the category. The
  // audit needs the whole chain to compare a worker.
  const std::string t = std::to_string(transacao);
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES "
                        "(1, " + t + ", 'S-1200', " + std::to_string(status) + ")");
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                        "INDAPURACAO) VALUES (1, " + t + ", DATE '2025-06-01', '" + cpf + "', 1)");
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
                        "SEQEVENTO, CODLOTACAO, CLASSTRIB) VALUES (1, " + t + ", 'S-1200', 1, '" + lotacao + "', '" +
                        classTrib + "')");
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
                        "SEQESTABLOT, SEQEVENTO, CODCATEG) VALUES (1, " + t + ", 'S-1200', 1, 1, " +
                        std::to_string(categoria) + ")");
}

// Contracts are grouped by the pair of differing values, and the codes inside a group are sorted:
// contract 2 is sent before contract 1 but the text says "1, 2". The payroll's lotação 1 is
// compared as "001".
TEST_P(AudNativasTela, LotacaoDivergenteAgrupadaPorPar) {
  Regra(1082, "", "EP_13;EP_12");
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2020-01-01', 1)");
  for (int c = 1; c <= 5; ++c) {
    Trabalhador(c);
    // Two tax rows of one contract: listed once.
    for (int imposto : {1, 2})
      Sql("INSERT INTO CALCULOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, "
          "CODIGOPERCALCULO, CODIGOFUNCCONTR, INDAPURACAO, SEQ, REGRA, CODIGOLOTACAO) VALUES (" +
          std::to_string(imposto) + ", 1, DATE '2025-06-01', 1, 1, " + std::to_string(c) + ", 1, 1, 1, 1)");
  }
  S1200Retorno(801, "00000000002", "002", "01", 101);
  S1200Retorno(802, "00000000001", "002", "01", 101);
  // Differs in both lotação and class, so contract 3 appears in findings 112 and 113.
  S1200Retorno(803, "00000000003", "003", "99", 101);
  S1200Retorno(804, "00000000004", "001", "01", 101);  // agrees
  S1200Retorno(805, "00000000005", "009", "01", 701);  // a service provider's category
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(),
            (std::vector<TAchado>{
                {1, 1082, 1, 112,
                 "Classificação Tributária da Empresa no Tovaris: 01 e Classificação Tributária da Empresa no "
                 "eSocial: 99;Código contrato:; 3"},
                {1, 1082, 1, 113,
                 "Código Lotação da Empresa no Tovaris: 001 e Código Lotação da Empresa no eSocial: 002;"
                 "Código contrato:; 1, 2;"
                 "Código Lotação da Empresa no Tovaris: 001 e Código Lotação da Empresa no eSocial: 003;"
                 "Código contrato:; 3"}}));
  // A processed rectification of the S-1200 takes it out.
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
      "CODIGOESOCIALTRANSACAORETIF) VALUES (1, 900, 'S-1200', 8, 803)");
  r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const auto a = Achados();
  // Transaction 803 was the sole source of finding 112 and of the "003" group, so both go.
  // Transaction 900 has no return rows and adds nothing of its own.
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].descricao,
            "Código Lotação da Empresa no Tovaris: 001 e Código Lotação da Empresa no eSocial: 002;"
            "Código contrato:; 1, 2");
}

// The third party is matched to the return by CPF and listed by its own code, not by a contract.
// Both sides are padded to three digits, so 4 and "5" appear as "004" and "005".
TEST_P(AudNativasTela, LotacaoDeTerceiroDivergente) {
  Regra(1082, "", "EP_14");
  Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC) VALUES (77, 'Prestador', '00000000077')");
  Sql("INSERT INTO TERCEIROPGTOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOTERC, "
      "INDAPURACAO, SEQ, REGRA, CODIGOLOTACAO) VALUES (1, 1, DATE '2025-06-01', 1, 77, 1, 1, 1, 4)");
  S1200Retorno(801, "00000000077", "5", "01", 701);
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(), (std::vector<TAchado>{{1, 1082, 1, 114,
                                              "Código Lotação da Empresa no Tovaris: 004 e Código Lotação da "
                                              "Empresa no eSocial: 005;Código Terceiro:; 77"}}));
}

TEST_P(AudNativasTela, RecalculadoAposOS1210EListaLonga) {
  Regra(1082, "", "EP_8;EP_8");  // named twice: written twice
  for (int c = 1; c <= 3; ++c) {
    Trabalhador(c);
    Folha(c, "2025-06-20 10:00:00");
    // Contracts 1 and 2 were sent the day before the calculation and are listed; contract 3 was
    // sent the day after.
    Envio("ESOCIALDADOSS1210", 600 + c, c, c == 3 ? "2025-06-21 10:00:00" : "2025-06-19 10:00:00");
  }
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(), (std::vector<TAchado>{{1, 1082, 1, 108, "Código contrato:; 1, 2"},
                                             {1, 1082, 1, 108, "Código contrato:; 1, 2"}}));
}

// EP_8 and EP_6 read the same S-1210 sendings in one run: each still finds
// its own contracts, whichever runs first.
TEST_P(AudNativasTela, S1210RecalculadoESemEnvioNaMesmaExecucao) {
  // EP_8 stands on both sides of EP_6, so a reading that one rule left filtered or moved would
  // change what the next one finds.
  Regra(1082, "", "EP_8;EP_6;EP_8");
  for (int c = 1; c <= 3; ++c) {
    Trabalhador(c);
    Folha(c, "2025-06-20 10:00:00");
  }
  Envio("ESOCIALDADOSS1210", 601, 1, "2025-06-19 10:00:00");  // calculated again after it: EP_8
  Envio("ESOCIALDADOSS1210", 603, 3, "2025-06-21 10:00:00");  // sent after the calculation: nothing
  // Contract 2 was never sent: EP_6.
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Achados(), (std::vector<TAchado>{{1, 1082, 1, 106, "Código contrato:; 2"},
                                             {1, 1082, 1, 108, "Código contrato:; 1"},
                                             {1, 1082, 1, 108, "Código contrato:; 1"}}));
}

// Annual assessment is accepted for December alone. Transaction 10 would give a finding with a
// description, so the empty description at the end proves that the old row survived and nothing
// new was written.
TEST_P(AudNativasTela, AnualForaDeDezembroRecusada) {
  Regra(1082, "", "ET_6");
  Transacao(1, 10, "S-1000", 3, "2025-01-01 10:00:00");
  Sql("INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, AUDITORIA) VALUES (1, DATE '2025-06-01', 6)");
  auto r = Rodar("06/2025", "2");
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_NE(r.Mensagem.find("Ocorreu um erro ao gerar as Auditorias: Só é possível utilizar a Indicação de Apuração "
                            "Anual na competência Dezembro"),
            std::string::npos)
      << r.Mensagem;
  ASSERT_EQ(Achados().size(), 1u);
  EXPECT_EQ(Achados()[0].descricao, "");
}

// Company 2 has a tax row and a rejected event but no S-1299, so being open is the one thing that
// keeps it out. The closed company in the same range is still audited.
TEST_P(AudNativasTela, PeriodoAbertoNaoAuditaAEmpresa) {
  Regra(1082, "", "ET_6");
  Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, "
      "VARIACAOIMPOSTODCTFWEB) VALUES (2, DATE '2025-06-01', 1082, 1)");
  Transacao(1, 10, "S-1000", 3, "2025-01-01 10:00:00");
  Transacao(2, 20, "S-1000", 3, "2025-01-01 10:00:00");
  Sql("INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, AUDITORIA) VALUES (2, DATE '2025-06-01', 6)");
  auto r = Rodar("06/2025", "1", "1..2");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, "Não foi possível executar a Auditoria pois o período 06/2025 está aberto"));
  const auto a = Achados();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].empresa, 1);
  EXPECT_EQ(a[0].auditoria, 6);
  EXPECT_EQ(a[1].empresa, 2);  // the open company's finding is kept as it was
  EXPECT_EQ(a[1].descricao, "");
  // Only open companies: a warning, nothing written.
  r = Rodar("06/2025", "1", "2");
  // A run with nothing to audit still ends as concluded; the messages are what tell it from a
  // successful one.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, "está aberto"));
  EXPECT_FALSE(TemMensagem(r, "Auditorias geradas com sucesso!"));
}

// A failing rule ends the list it stands in, so the ET_6 after EP_13 does not run for either
// company. The loss is limited to that tax row: company 2's tax 2000 has a list of its own and
// reports transaction 20.
TEST_P(AudNativasTela, RegraComFalhaNaoImpedeAsOutras) {
  Fechar(2);
  Regra(1082, "", "EP_13;ET_6");
  Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, "
      "VARIACAOIMPOSTODCTFWEB) VALUES (2, DATE '2025-06-01', 1082, 1)");
  Regra(2000, "", "ET_6");
  Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, "
      "VARIACAOIMPOSTODCTFWEB) VALUES (2, DATE '2025-06-01', 2000, 0)");
  Transacao(1, 10, "S-1000", 3, "2025-01-01 10:00:00");
  Transacao(2, 20, "S-1000", 3, "2025-01-01 10:00:00");
  Sql("DROP TABLE ESOCIALRET5001INFOCATEGINCID");  // EP_13 reads it
  auto r = Rodar("06/2025", "1", "1..2");
  // A rule's failure is reported as a message and leaves the run concluded, unlike a failure
  // outside the rules, which ends it with csFalha.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, "Ocorreu um erro ao executar uma regra: "));
  // The failing list stops at its rule; the company's other tax row runs.
  const auto a = Achados();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].empresa, 2);
  EXPECT_EQ(a[0].imposto, 2000);
}

// Without the rules table the run cannot choose what to execute, so the whole run fails. The row
// inserted above must still be there with its empty description: a failed run may not cost the
// user the earlier findings.
TEST_P(AudNativasTela, FalhaGeralDesfazTudo) {
  Regra(1082, "", "ET_6");
  Transacao(1, 10, "S-1000", 3, "2025-01-01 10:00:00");
  Sql("INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, AUDITORIA) VALUES (1, DATE '2025-06-01', 6)");
  Sql("DROP TABLE AUDITORIAESOCIALREGRAS");
  auto r = Rodar();
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_NE(r.Mensagem.find("Ocorreu um erro ao gerar as Auditorias: "), std::string::npos) << r.Mensagem;
  ASSERT_EQ(Achados().size(), 1u);
  EXPECT_EQ(Achados()[0].descricao, "");
}

TEST_P(AudNativasTela, OpcaoDeAuditoriaDesligada) {
  // Overrides the 1 set in SetUp, so it has to come before Rodar. The rest of the data would
  // produce a finding.
  pl::nConfig().SetValor("UtilizaAuditoria", "0");
  Regra(1082, "", "ET_6");
  Transacao(1, 10, "S-1000", 3, "2025-01-01 10:00:00");
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Achados().empty());
  EXPECT_FALSE(TemMensagem(r, "Auditorias geradas"));
  // The run says why it did nothing.
  EXPECT_TRUE(TemMensagem(r, "Auditorias nativas não executadas")) << pl::ResultadoParaJson(r);
}

// Every TEST_P above runs once for each database, so the SQL in the tests has to be valid on both.
INSTANTIATE_TEST_SUITE_P(Firebird, AudNativasTela, ::testing::Values(pl::TTipoCon::FireBird));
// These runs are skipped, not failed, when SetUp gets no PostgreSQL test database.
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AudNativasTela, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
