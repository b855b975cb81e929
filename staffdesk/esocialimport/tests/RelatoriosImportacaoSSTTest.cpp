// The SST import reports run as the host runs them: the refused messages
// with names, formatted CPF and the XML without signature; the imported
// transactions by event and status with their XML as asked and their
// return rows.
#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/esocialimport/sst/nMoxDPRelatorioImportacaoSST.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoSST.h"

namespace {

using namespace esimp;
using namespace staffdesk;

using Linha = std::map<std::string, std::string>;

// Keeps the rows of every dataset a report hands over.
class CapturaRelatorioSST : public pl::IReportSink {
 public:
  // Called by the screen run while the report hands its data over; the report's name and its
  // parameter list are ignored, because the tests look at the rows and nothing else.
  void Relatorio(std::string_view, const std::vector<std::pair<std::string, std::string>>&,
                 const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>& dataSets) override {
    // A dataset handed over again under the same name replaces its earlier rows instead of adding
    // to them. Names that are not handed over keep what they had, which is why Rodar empties the
    // map before a run.
    for (const auto& [nome, ds] : dataSets) {
      auto& linhas = Linhas[nome];
      linhas.clear();
      // The sink receives const datasets, but First and Next move the cursor, so constness is cast
      // away for the walk. Field values are not changed; the cursor is left at the end.
      auto& d = const_cast<pl::TnClientDataSet&>(*ds);
      for (d.First(); !d.Eof(); d.Next()) {
        Linha l;
        // Values are kept as text under the field name, so numeric columns are compared as
        // strings, such as "502" for a transaction code.
        for (int i = 0; i < d.FieldCount(); ++i) l[d.Fields(i)->FieldName()] = d.Fields(i)->AsString();
        linhas.push_back(std::move(l));
      }
    }
  }
  std::map<std::string, std::vector<Linha>> Linhas;
};

// Installs the capture as the process-wide report sink for the length of one test, so that a
// screen run by name leaves its rows in captura_ for the test to read.
class RelatoriosSST : public FixtureImportacaoSST {
 protected:
  void SetUp() override {
    FixtureImportacaoSST::SetUp();
    // A skip in the base SetUp ends that function alone, so it has to be tested here before this
    // class goes on with its own setup.
    if (IsSkipped()) return;
    pl::SetReportSink(&captura_);
  }
  void TearDown() override {
    // The sink is a raw pointer to a member of this fixture, so it is withdrawn before the fixture
    // is destroyed; otherwise a later report would write into a dead object.
    pl::SetReportSink(nullptr);
    FixtureImportacaoSST::TearDown();
  }
  // Runs the screen registered under the class name `tela` with parameters given as text. The
  // outcome comes back in the result, while the rows arrive in captura_, emptied first so that a
  // failed run cannot show rows of the one before.
  pl::TnResultadoExecucao Rodar(const char* tela, std::vector<std::pair<std::string, std::string>> valores) {
    captura_.Linhas.clear();
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // The XML is built with a signature in every case, so a report that shows none must have taken
  // it out itself.
  std::string XmlAssinado(const char* evento, int codigo, const std::string& id) {
    TnXmlSST x;
    x.Evento = evento;
    x.Codigo = codigo;
    x.Id = id;
    x.Assinado = true;
    return x.Texto();
  }
  CapturaRelatorioSST captura_;
};

// Two refusals of company 1 sit on either side of 11:00: IDA at 10:00 with contract 20, a CPF and
// a signed XML, IDB at 12:00 with contract 0, an empty CPF and no XML. The filter cases further
// down depend on these differences.
TEST_P(RelatoriosSST, MensagensDeTodosOsEventosComCPFFormatadoESemAssinatura) {
  const std::string xml = XmlAssinado("evtToxic", 12, "IDA");
  pl::ExecutarSQLDireto("INSERT INTO IMPORTACAOSSTMENSAGENS (SEQ, IDEVENTO, NOMEARQ, DATAHORAIMP, CODIGOEMPRESA, "
                        "CODIGOFUNCCONTR, CPFFUNC, EVENTO, MENSAGEM, XML) VALUES (1, 'IDA', 'tox.xml', TIMESTAMP "
                        "'2024-06-10 10:00:00', 1, 20, '12345678909', 'S-2221', 'Recusa A', :X)",
                        pl::Variant(xml));
  pl::ExecutarSQLDireto("INSERT INTO IMPORTACAOSSTMENSAGENS (SEQ, IDEVENTO, NOMEARQ, DATAHORAIMP, CODIGOEMPRESA, "
                        "CODIGOFUNCCONTR, CPFFUNC, EVENTO, MENSAGEM) VALUES (1, 'IDB', 'aso.xml', TIMESTAMP "
                        "'2024-06-10 12:00:00', 1, 0, '', 'S-2220', 'Recusa B')");
  auto r = Rodar("TnMoxDPRelatorioImportacaoSSTXML", {{"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // This reference points into the map that Rodar clears, so the rows have to be checked before
  // the next run. A dataset that was not handed over reads as an empty list.
  const auto& linhas = captura_.Linhas["cdsMensagensSST"];
  ASSERT_EQ(linhas.size(), 2u);  // no event ticked: every event, S-2221 included
  const Linha& a = linhas[0];
  EXPECT_EQ(a.at("EVENTO"), "S-2221");
  EXPECT_EQ(a.at("CPFFUNC"), "123.456.789-09");
  // Neither the employee's name nor the company's is stored in the message row, so the report has
  // to look both up from the codes.
  EXPECT_EQ(a.at("NOMEFUNC"), "Ana");
  EXPECT_EQ(a.at("NOMEEMPRESA"), "Empresa Demonstração");
  EXPECT_EQ(a.at("XML").find("Signature"), std::string::npos);
  // The line break and two blanks before the event element show that the XML was indented, one
  // level below the root.
  EXPECT_NE(a.at("XML").find("\n  <evtToxic"), std::string::npos) << a.at("XML");
  // An empty CPF must stay empty and not turn into the bare dots and dash of the mask, and a row
  // without XML is still listed.
  EXPECT_EQ(linhas[1].at("CPFFUNC"), "");
  EXPECT_EQ(linhas[1].at("XML"), "");

  // Each case pairs the parameters with the event ids expected, in order. With the limit at 11:00,
  // the initial time keeps IDB (12:00) and the final time keeps IDA (10:00). Company 2 has no
  // messages, and its run still has to conclude, with an empty list.
  struct {
    std::vector<std::pair<std::string, std::string>> valores;
    std::vector<std::string> ids;
  } casos[] = {
      {{{"pCodigoEmpresa", "1"}, {"pEventos", "S-2220"}}, {"IDB"}},
      {{{"pCodigoEmpresa", "1"}, {"pDataHoraInicial", "10/06/2024 11:00:00"}}, {"IDB"}},  // the time counts
      {{{"pCodigoEmpresa", "1"}, {"pDataHoraFinal", "10/06/2024 11:00:00"}}, {"IDA"}},
      {{{"pCodigoEmpresa", "1"}, {"pContratoEmpregado", "20"}}, {"IDA"}},
      {{{"pCodigoEmpresa", "2"}}, {}},
  };
  for (const auto& c : casos) {
    r = Rodar("TnMoxDPRelatorioImportacaoSSTXML", c.valores);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    std::vector<std::string> ids;
    for (const Linha& l : captura_.Linhas["cdsMensagensSST"]) ids.push_back(l.at("IDEVENTO"));
    // The last parameter is the one that tells a case apart, so it is the one printed on failure.
    EXPECT_EQ(ids, c.ids) << c.valores.back().first << "=" << c.valores.back().second;
  }  // An XML that cannot be laid out stops the report with the loading error.
  // The row is added after the filter cases because its XML leaves both elements open, and a run
  // that picks it up ends in failure.
  pl::ExecutarSQLDireto("INSERT INTO IMPORTACAOSSTMENSAGENS (SEQ, IDEVENTO, CODIGOEMPRESA, EVENTO, XML) VALUES (2, "
                        "'IDC', 1, 'S-2220', '<eSocial><evtMonit>')");
  r = Rodar("TnMoxDPRelatorioImportacaoSSTXML", {{"pCodigoEmpresa", "1"}});
  EXPECT_EQ(r.Codigo, pl::csFalha);
  // Searching backwards from position 0 makes this a "starts with" test; the detail that follows
  // the prefix is left free.
  EXPECT_EQ(r.Mensagem.rfind("Erro ao carregar processo Interno:", 0), 0u) << r.Mensagem;
}

TEST_P(RelatoriosSST, TransacoesPorEventoEStatusComAssinaturaComoPedido) {
  // 501 gets employee data, an XML and returns below, while 502 gets none of them, which shows
  // that a transaction is listed even when those rows are absent.
  struct T {
    long long codigo;
    const char* evento;
    int status;
    const char* lcto;
  } transacoes[] = {
      {501, "S-2220", 8, "2024-06-10 15:00:00"},
      {502, "S-2210", 3, "2024-06-11 09:00:00"},
      {503, "S-2240", 1, "2024-06-10 09:00:00"},  // not yet sent: no status option lists it
  };
  for (const T& t : transacoes)
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "IDEVENTO, IMPORTACAOSST, DATAHORALCTO, NOMEARQIMPORTACAO) VALUES (1, :C, :E, :S, :I, 1, "
                          "CAST(:D AS TIMESTAMP), 'x.xml')",
                          pl::Variant(std::vector<pl::Variant>{t.codigo, t.evento, t.status,
                                                               "ID" + std::to_string(t.codigo), t.lcto}));
  // The payroll's own transactions of the same company, event and status
  // (not an SST import: IMPORTACAOSST 0 or null) stay out of the report.
  for (const char* sst : {"0", "NULL"})
    pl::ExecutarSQLDireto(std::string("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
                                      "STATUS, IDEVENTO, IMPORTACAOSST, DATAHORALCTO) VALUES (1, ") +
                          (sst[0] == '0' ? "504" : "505") + ", 'S-2220', 8, 'IDFOLHA" + sst + "', " + sst +
                          ", TIMESTAMP '2024-06-10 15:00:00')");
  // This row ties transaction 501 to contract 20, through which the report finds the name and CPF
  // and applies the contract filter.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS2220 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) "
                        "VALUES (1, 501, 20)");
  // The XML is stored in the form CompactarXML gives it, so the report has to turn it back into
  // text before it can indent it or drop the signature.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, 501, :X)",
                        pl::Variant(pl::TneSocialUtil::CompactarXML(XmlAssinado("evtMonit", 12, "ID501"))));
  for (int seq : {1, 2})
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, TIPO, "
                          "CODIGO, DESCRICAO) VALUES (1, 501, :S, 1, :C, :D)",
                          pl::Variant(std::vector<pl::Variant>{seq, 100 + seq, "Ocorrência " + std::to_string(seq)}));
  // Multiple choices travel as one text separated by semicolons. The order of the pairs matters to
  // the test, since the events are removed by position just below.
  const std::vector<std::pair<std::string, std::string>> base = {
      {"pCodigoEmpresa", "1"}, {"pDataHoraInicial", "01/06/2024"}, {"pEventos", "S-2210;S-2220;S-2240"},
      {"pOrdenacao", "3"}, {"pStatusRegistro", "3;8;10;15"}};

  // The events are required, and only three are offered.
  auto semEvento = base;
  // Index 2 is the pEventos pair of `base`; a pair added before it would make this remove another
  // parameter.
  semEvento.erase(semEvento.begin() + 2);
  auto r = Rodar("TnMoxDPRelatorioImportacaoSSTTransacao", semEvento);
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pEventos");
  {
    // The screen is created directly to look at its parameters without running it. It is created
    // and destroyed under the same class and instance names, and the block keeps the pointer from
    // being used after that.
    auto* tela = dynamic_cast<TnMoxDPRelatorioImportacaoSSTTransacao*>(
        pl::CriarDM("TnMoxDPRelatorioImportacaoSSTTransacao", nullptr, "TesteRelSST"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Item("pEventos").Opcoes().size(), 3u);
    // The default is "2", so a run that does not send this parameter keeps the signature, as the
    // first run below expects.
    EXPECT_EQ(tela->Param("pRemoverAssinatura"), "2");
    pl::DestruirDM("TnMoxDPRelatorioImportacaoSSTTransacao", "TesteRelSST");
  }

  r = Rodar("TnMoxDPRelatorioImportacaoSSTTransacao", base);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  auto& linhas = captura_.Linhas["cdsTransacaoSST"];
  ASSERT_EQ(linhas.size(), 2u);  // ordered by company and event
  // S-2210 sorts before S-2220, so 502 comes first although its code is higher and its launch
  // later. 503 is missing because status 1 is not among "3;8;10;15", although its event is ticked.
  EXPECT_EQ(linhas[0].at("CODIGOESOCIALTRANSACAO"), "502");
  EXPECT_EQ(linhas[0].at("XML"), "");
  EXPECT_EQ(linhas[1].at("CODIGOESOCIALTRANSACAO"), "501");
  EXPECT_EQ(linhas[1].at("NOMEFUNC"), "Ana");
  EXPECT_EQ(linhas[1].at("CPFFUNC"), "123.456.789-09");
  EXPECT_EQ(linhas[1].at("CODIGOFUNCCONTR"), "20");
  EXPECT_NE(linhas[1].at("XML").find("Signature"), std::string::npos);  // "2" keeps the signature
  EXPECT_NE(linhas[1].at("XML").find("\n  <evtMonit"), std::string::npos);
  // OPERACAO and STATUS are shown through the transaction dictionaries.
  for (const auto& [dicionario, opcao] : {std::pair{"OPERACAOTRANSACAOESOCIAL", "Inclusão=1;"},
                                          std::pair{"STATUSTRANSACAOESOCIAL", "Processado=8;"},
                                          std::pair{"STATUSTRANSACAOESOCIAL", "Processado com Advertência=15;"}}) {
    const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(dicionario);
    ASSERT_NE(d, nullptr) << dicionario;
    // The closing semicolon is part of the text searched, so an entry ending in "=1;" cannot be
    // satisfied by one whose value merely begins with 1, such as 15.
    EXPECT_NE(d->Opcoes.find(opcao), std::string::npos) << d->Opcoes;
  }
  // Two return rows for one transaction: one transaction row, two returns.
  ASSERT_EQ(captura_.Linhas["cdsTransacaoRetorno"].size(), 2u);
  // Index 1 is the return with SEQ 2, whose code was stored as 100 + 2.
  EXPECT_EQ(captura_.Linhas["cdsTransacaoRetorno"][1].at("MENSAGEMUSUARIO"), "Ocorrência 2");
  EXPECT_EQ(captura_.Linhas["cdsTransacaoRetorno"][1].at("CODIGOOCORRENCIA"), "102");

  auto semAssinatura = base;
  semAssinatura.emplace_back("pRemoverAssinatura", "1");
  r = Rodar("TnMoxDPRelatorioImportacaoSSTTransacao", semAssinatura);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(captura_.Linhas["cdsTransacaoSST"].at(1).at("XML").find("Signature"), std::string::npos);
  // Dropping the signature must leave the event itself in the XML.
  EXPECT_NE(captura_.Linhas["cdsTransacaoSST"].at(1).at("XML").find("evtMonit"), std::string::npos);

  // Only the date part of the launch counts; the status and event filters.
  struct {
    // These pairs are added after those of `base`, so a parameter may be sent twice.
    std::vector<std::pair<std::string, std::string>> extra;
    std::vector<std::string> codigos;
  } casos[] = {
      {{{"pDataHoraInicial", "10/06/2024"}, {"pDataHoraFinal", "10/06/2024"}}, {"501"}},
      {{{"pDataHoraInicial", "11/06/2024"}}, {"502"}},
      {{{"pStatusRegistro", "8"}}, {"501"}},
      {{{"pEventos", "S-2210"}}, {"502"}},
      {{{"pContratoEmpregado", "20"}}, {"501"}},
  };
  for (const auto& c : casos) {
    auto v = base;
    // The later value has to win: with 01/06 from `base` and 11/06 added, the result is 502 alone.
    // A final date of 10/06 still includes 501, launched at 15:00 that day.
    v.insert(v.end(), c.extra.begin(), c.extra.end());
    r = Rodar("TnMoxDPRelatorioImportacaoSSTTransacao", v);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    std::vector<std::string> codigos;
    for (const Linha& l : captura_.Linhas["cdsTransacaoSST"]) codigos.push_back(l.at("CODIGOESOCIALTRANSACAO"));
    EXPECT_EQ(codigos, c.codigos) << c.extra.front().first << "=" << c.extra.front().second;
  }
}

// Each test of the class runs once per instantiation, so the same expectations hold for the SQL of
// both databases.
INSTANTIATE_TEST_SUITE_P(Firebird, RelatoriosSST, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelatoriosSST, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
