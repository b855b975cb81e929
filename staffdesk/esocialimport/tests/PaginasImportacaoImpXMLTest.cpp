// The wizard's pages of staged terminations, remunerations, payments and
// closings run through the host inside a wizard that hands them the run's
// sequence; the page opened from its menu action; a sequence that is not a
// whole number; the consultation of payments and the two one-page wizards.
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Substitutos.h"
#include "staffdesk/esocialimport/persistence/nMoxDPImportacaoeSocialXMLPaginas.h"
#include "staffdesk/esocialimport/persistence/nMoxDPWizardsConsultaReversaoImpXML.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// A wizard with one page that hands it the sequence and folder of its panel,
// as the execution step leaves them, and keeps a copy of the page's rows.
class TnWizardPaginaImpXMLTeste : public pl::TnDMDovodOrozaWizard {
 public:
  // The host creates the wizard through its factory, so a test has no instance to configure. It
  // talks to the wizard through these statics: Pagina goes in before the run, the other two come
  // out of it.
  static inline std::string Pagina;
  // Own copy of the rows, still readable once the run has ended. Null means that no page got as
  // far as DepoisExecutarPagina.
  static inline std::unique_ptr<pl::TnClientDataSet> Copia;
  static inline std::string Diretorio;
  std::span<const pl::ParamItemDef> FormParams() const override { return kItens; }
  // Reads Pagina when the list of pages is built, so the name must be set before the wizard is
  // run.
  void CriarListaDM() override { AddDP(Pagina, "Página", false); }
  // Called with the page after it has run, while its rows are still there to be copied. A class
  // that is not one of the import pages fails the test at the cast.
  void DepoisExecutarPagina(pl::TnComponent& c) override {
    auto* p = dynamic_cast<TnMoxDPImportacaoeSocialXMLPagina*>(&c);
    ASSERT_NE(p, nullptr) << Pagina;
    Copia = pl::CopyDataCDS(p->Linhas());
    Diretorio = p->DiretorioXML();
  }

 private:
  // The sequence is declared as text, not as a number, so that values such as "abc" travel as far
  // as the page and its own check is what refuses them.
  static constexpr pl::ParamItemDef kItens[] = {
      {.Alias = "pSequenciaParametro", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "pDiretorio", .Tipo = pl::TnTipoValor::Texto},
  };
};

// Fixture that registers the test wizard, runs pages inside it and writes staged rows straight
// into the tables, with no XML involved.
class PaginasImportacaoImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // A second company, so the tests can show that a page lists a run across companies.
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Filial')");
    TnWizardPaginaImpXMLTeste::Copia.reset();
    // Registered by name because ExecutarTela finds a screen by its class name. The id is kept to
    // undo it in TearDown.
    id_ = pl::nRegisterClass(
        pl::TnClassInfo{.Nome = "TnWizardPaginaImpXMLTeste",
                        .Fabrica = []() -> pl::TPersistentObj* { return new TnWizardPaginaImpXMLTeste(); }});
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, where nothing was registered and id_ is still 0.
    if (id_) pl::nUnRegisterClass(id_);
    for (std::uint64_t i : extras_) pl::nUnRegisterClass(i);
    TnWizardPaginaImpXMLTeste::Copia.reset();
    FixtureImportacaoeSocial::TearDown();
  }
  // The page run inside the wizard with that sequence; the copy of its rows.
  pl::TnResultadoExecucao NoAssistente(const char* pagina, const std::string& sequencia) {
    TnWizardPaginaImpXMLTeste::Pagina = pagina;
    // Drops the rows of the previous run, so that a run which fails before its page cannot be
    // checked against old data.
    TnWizardPaginaImpXMLTeste::Copia.reset();
    pl::TnPedidoExecucao p;
    p.Tela = "TnWizardPaginaImpXMLTeste";
    p.Valores = {{"pSequenciaParametro", sequencia}, {"pDiretorio", "/dados/xml"}};
    return pl::ExecutarTela(p);
  }
  // Call it only after a run that completed its page; otherwise there is no copy to dereference.
  pl::TnClientDataSet& Copia() { return *TnWizardPaginaImpXMLTeste::Copia; }
  // Takes dd/mm/yyyy, and a null pointer becomes a database NULL, which is how the tests leave out
  // one of the two termination dates.
  static pl::Variant Dia(const char* d) {
    return d ? pl::Variant::FromDate(pl::StrToDate(d)) : pl::Variant::Null();
  }
  // The matrícula is made from the id ("D1" gives "MD1"), so rows with different ids also differ
  // there.
  static void Desligamento(int empresa, const char* id, const char* cpf, const char* desligamento,
                           const char* termino, int seq) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLDESLIG (CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA, MTVDESLIG, DTDESLIG, DTTERM, "
        "INDRETIF, PENSALIM, SEQIMPORTACAO) VALUES (:E, :ID, :CPF, :M, '02', :D, :T, 1, 0, :S)",
        pl::Variant(std::vector<pl::Variant>{empresa, std::string(id), std::string(cpf),
                                             std::string("M") + id, Dia(desligamento), Dia(termino), seq}));
  }
  // Period, payment date, type and ideDmDev are the same for all rows; tests tell them apart by
  // id, CPF, amount and run.
  static void Pagamento(int empresa, const char* id, const char* cpf, double liquido, int seq) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLPAGAMENTOS (CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, DTPGTO, PERAPUR, TPPGTO, "
        "PERREF, "
        "VRLIQ, SEQIMPORTACAO) VALUES (:E, :ID, :CPF, 'D1', DATE '2024-06-05', '2024-05', 1, '2024-05', :V, "
        ":S)",
        pl::Variant(std::vector<pl::Variant>{empresa, std::string(id), std::string(cpf), liquido, seq}));
  }
  // Zero stands for not registered.
  std::uint64_t id_ = 0;
  // Ids of classes registered within a single test, removed in TearDown so that the next test does
  // not find them.
  std::vector<std::uint64_t> extras_;
};

TEST_P(PaginasImportacaoImpXML, DesligamentosDaExecucaoDeTodasAsEmpresas) {
  Desligamento(1, "D1", "12345678909", "10/05/2024", nullptr, 2);
  Desligamento(2, "D2", "98765432100", nullptr, "31/05/2024", 2);  // S-2399: only the end date
  Desligamento(1, "D3", "11122233344", "01/04/2024", nullptr, 1);  // an earlier run
  // Run 2 staged D1 in company 1 and D2 in company 2. Both must appear, while D3 of run 1 must
  // not, although it belongs to company 1 too.
  auto r = NoAssistente("TnMoxDPImportacaoeSocialXMLDesligamento", "2");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  auto& ds = Copia();
  ASSERT_EQ(ds.RecordCount(), 2);
  ds.First();
  EXPECT_EQ(ds.FieldByName("IDEVENTO")->AsString(), "D1");
  EXPECT_DOUBLE_EQ(ds.FieldByName("DTDESLIG")->AsDateTime(), pl::EncodeDate(2024, 5, 10));
  // A missing date has to stay null and not turn into a zero date, which the grid would show as a
  // day.
  EXPECT_TRUE(ds.FieldByName("DTTERM")->IsNull());
  EXPECT_EQ(ds.FieldByName("MTVDESLIG")->AsString(), "02");
  ds.Next();
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), 2);
  EXPECT_TRUE(ds.FieldByName("DTDESLIG")->IsNull());
  EXPECT_DOUBLE_EQ(ds.FieldByName("DTTERM")->AsDateTime(), pl::EncodeDate(2024, 5, 31));
  // The folder typed in the wizard's panel reaches the page along with the sequence.
  EXPECT_EQ(TnWizardPaginaImpXMLTeste::Diretorio, "/dados/xml");
  // A run that staged no termination.
  r = NoAssistente("TnMoxDPImportacaoeSocialXMLDesligamento", "3");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // A run without rows is not an error: it concludes with an empty copy.
  EXPECT_EQ(Copia().RecordCount(), 0);
}

TEST_P(PaginasImportacaoImpXML, PagamentoComCentavosEFechamentoComLetras) {
  Pagamento(1, "P1", "12345678909", 1234.56, 4);
  // An amount below one unit would turn into 0 if the cents were lost on the way; 1234.56 would
  // lose its fraction.
  Pagamento(1, "P2", "98765432100", 0.07, 4);
  // Belongs to run 5, so the page for run 4 must show two rows and not three.
  Pagamento(1, "P3", "98765432100", 10, 5);
  auto r = NoAssistente("TnMoxDPImportacaoeSocialXMLPagamentos", "4");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  auto& ds = Copia();
  ASSERT_EQ(ds.RecordCount(), 2);
  ds.First();
  EXPECT_DOUBLE_EQ(ds.FieldByName("VRLIQ")->AsFloat(), 1234.56);
  EXPECT_EQ(ds.FieldByName("TPPGTO")->AsInteger(), 1);
  EXPECT_EQ(ds.FieldByName("PERREF")->AsString(), "2024-05");
  EXPECT_DOUBLE_EQ(ds.FieldByName("DTPGTO")->AsDateTime(), pl::EncodeDate(2024, 6, 5));
  ds.Next();
  EXPECT_DOUBLE_EQ(ds.FieldByName("VRLIQ")->AsFloat(), 0.07);

  // The closing uses sequence 4 like the payments above, but its page reads its own table and
  // shows one row.
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLFECHAMENTO (CODIGOEMPRESA, PERAPUR, IDEVENTO, NRINSC, EVTREMUN, EVTPGTOS, "
      "EVTCOMPROD, "
      "EVTCONTRATAVNP, EVTINFOCOMPLPER, INDEXCAPUR1250, TRANSDCTFWEB, SEQIMPORTACAO) VALUES (1, '2024-05', "
      "'F1', "
      "'12345678', 'S', 'S', 'N', 'N', 'N', 'S', 'N', 4)");
  r = NoAssistente("TnMoxDPImportacaoeSocialXMLFechamento", "4");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  ASSERT_EQ(Copia().RecordCount(), 1);
  // The flags arrive as the stored letters S and N. Two with different values are checked, so a
  // constant or a swapped column would be noticed.
  EXPECT_EQ(Copia().FieldByName("INDEXCAPUR1250")->AsString(), "S");
  EXPECT_EQ(Copia().FieldByName("TRANSDCTFWEB")->AsString(), "N");
  EXPECT_EQ(Copia().FieldByName("EVTREMUN")->AsString(), "S");

  // Staged for company 2, while the payments and the closing are in company 1; the page still
  // lists it by the run alone.
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, PERAPUR, VERPROC, "
      "SEQIMPORTACAO) VALUES (2, 1, 'R1', '12345678909', '2024-05', 'Folha 1.0', 4)");
  r = NoAssistente("TnMoxDPImportacaoeSocialXMLRemuneracao", "4");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  ASSERT_EQ(Copia().RecordCount(), 1);
  EXPECT_EQ(Copia().FieldByName("CODIGOEMPRESA")->AsInteger(), 2);
  EXPECT_EQ(Copia().FieldByName("VERPROC")->AsString(), "Folha 1.0");
  EXPECT_EQ(Copia().FieldByName("PERAPUR")->AsString(), "2024-05");
}

TEST_P(PaginasImportacaoImpXML, SemSequenciaNadaMostraESequenciaInvalidaRecusada) {
  // Rows of run 1 are in the tables so that an empty page below proves the filter, not an empty
  // table. Remunerations and closings have none here.
  Pagamento(1, "P1", "12345678909", 5, 1);
  Desligamento(1, "D1", "12345678909", "10/05/2024", nullptr, 1);
  for (const char* pagina :
       {"TnMoxDPImportacaoeSocialXMLDesligamento", "TnMoxDPImportacaoeSocialXMLRemuneracao",
        "TnMoxDPImportacaoeSocialXMLPagamentos", "TnMoxDPImportacaoeSocialXMLFechamento"}) {
    // From its menu action: no run, no rows, and the page says so.
    pl::TnPedidoExecucao p;
    p.Tela = pagina;
    auto r = pl::ExecutarTela(p);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << pagina << ": " << r.Mensagem;
    EXPECT_NE(r.Arvore.ParaTexto().find(TnMoxDPImportacaoeSocialXMLPagina::kSemExecucao), std::string::npos)
        << pagina << r.Arvore.ParaTexto();
    EXPECT_TRUE(r.Arvore.TemTipo(pl::ntMsgInformacao));
    // Inside a wizard that gives no sequence: the same, once.
    r = NoAssistente(pagina, "");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << pagina << ": " << r.Mensagem;
    EXPECT_EQ(Copia().RecordCount(), 0);
    // A single node in the result tree: the notice is given once, not by both the wizard and the
    // page.
    EXPECT_EQ(r.Arvore.Quantidade(), 1u) << r.Arvore.ParaTexto();
    // A text that is not a whole number never reaches the statement.
    for (const char* ruim : {"abc", "1 OR 1=1", "1.5", "99999999999"}) {
      r = NoAssistente(pagina, ruim);
      EXPECT_EQ(r.Codigo, pl::csFalha) << pagina << " " << ruim;
      // The message quotes the text exactly as typed, so the user can see what was refused.
      EXPECT_NE(r.Mensagem.find(std::string("Sequência de importação inválida: \"") + ruim + "\""),
                std::string::npos)
          << r.Mensagem;
    }
  }
  // The execution step's "no run" number shows nothing.
  auto r = NoAssistente("TnMoxDPImportacaoeSocialXMLPagamentos", "-1");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Copia().RecordCount(), 0);
  // Spaces around the number are accepted: " 1 " finds the row of run 1.
  r = NoAssistente("TnMoxDPImportacaoeSocialXMLPagamentos", " 1 ");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Copia().RecordCount(), 1);
}

TEST_P(PaginasImportacaoImpXML, GradesSomenteLeitura) {
  Pagamento(1, "P1", "12345678909", 5, 1);
  for (const char* pagina :
       {"TnMoxDPImportacaoeSocialXMLDesligamento", "TnMoxDPImportacaoeSocialXMLRemuneracao",
        "TnMoxDPImportacaoeSocialXMLPagamentos", "TnMoxDPImportacaoeSocialXMLFechamento",
        "TnMoxDMImpXMLPagamentos"}) {
    // The page is created without the host, which gives the test access to its form and grid. The
    // test then has to destroy it itself at the end of the round.
    pl::TnComponent* c = pl::CriarDMNovo(pagina);
    auto* p = dynamic_cast<TnMoxDPImportacaoeSocialXMLPagina*>(c);
    ASSERT_NE(p, nullptr) << pagina;
    // Declared inside the loop, so it outlives the page, which keeps using it until it is
    // destroyed at the end of the round.
    pl::TnWizardControl controle;
    controle.SetValor("pSequenciaParametro", pl::Variant(std::string("1")));
    // The control has to be in place before Show, because that is where the page gets its sequence
    // from.
    p->SetControl(&controle);
    p->Show();
    pl::TnGradeTela* g = p->GetForm().Grade("nClientDataSet");
    ASSERT_NE(g, nullptr) << pagina;
    EXPECT_EQ(p->GetForm().Caption, "Importação Dados eSocial");
    // Inserting is refused on each page, with or without rows.
    EXPECT_THROW(g->Incluir(), pl::Exception) << pagina;
    // Editing and deleting need a current row, so on an empty grid an exception would prove
    // nothing about the grid being read-only.
    if (p->Linhas().RecordCount() > 0) {
      EXPECT_THROW(g->Editar(), pl::Exception) << pagina;
      EXPECT_THROW(g->Excluir(), pl::Exception) << pagina;
    }
    // Otherwise moving past the last row could open a new one in a grid that refuses inserts.
    EXPECT_FALSE(p->GetGerenteGrid().GridAutoInsert);
    pl::DestruirDMDefinitivo(c);
  }
}

TEST_P(PaginasImportacaoImpXML, ConsultaDePagamentosEAssistentesDeUmaPagina) {
  // One line per wizard: its class, its single page with title and flags, and the caption of its
  // menu action.
  struct Caso {
    const char* classe;
    const char* pagina;
    const char* titulo;
    bool parametroTela;
    bool flag1;
    const char* caption;
  } casos[] = {
      {"TnMoxDPWizardConsultaImportXML", "TnMoxDMImpXMLPagamentos", "Pagamentos", false, false,
       "Consultar XML Importado"},
      {"TnMoxDPWizardReverterPersistenciaImportXML", "TnMoxDPReverterPersistenciaRemuneracaoImpXML",
       "Remuneração", true, false, "Reservão Importação XML"},
  };
  pl::TnActionList acoes;
  // Builds the menu actions from the registered classes once, before the loop looks them up.
  pl::GerarActions(acoes, {});
  for (const Caso& c : casos) {
    pl::TnComponent* comp = pl::CriarDMNovo(c.classe);
    auto* w = dynamic_cast<pl::TnDMDovodOrozaWizard*>(comp);
    ASSERT_NE(w, nullptr) << c.classe;
    ASSERT_EQ(w->Paginas().size(), 1u) << c.classe;
    EXPECT_EQ(w->Paginas()[0].NomeClasse, c.pagina);
    EXPECT_EQ(w->Paginas()[0].Titulo, c.titulo);
    EXPECT_EQ(w->Paginas()[0].ParametroTela, c.parametroTela);
    EXPECT_EQ(w->Paginas()[0].Flag1, c.flag1);
    EXPECT_EQ(w->GetTituloWizard(), "");
    pl::DestruirDMDefinitivo(comp);
    // The name of an action is "act" followed by the class name, so renaming a wizard class also
    // renames its action.
    const pl::TnAction* a = acoes.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr) << c.classe;
    EXPECT_EQ(a->Caption, c.caption);
    EXPECT_EQ(a->Category, "00 Áreas de Trabalho\\07 Importação XML eSocial");
    EXPECT_EQ(a->MenuIndex, 10);
    EXPECT_TRUE(a->ControlaDireito);
  }

  // The consultation: nothing staged says so; then the latest run, or the
  // run typed in its panel.
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPWizardConsultaImportXML";
  // Run while the payments table is still empty; the rows staged below would make this notice
  // disappear.
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Nenhum pagamento importado de XML do eSocial."), std::string::npos)
      << r.Arvore.ParaTexto();
  // Runs 1 and 3, with a gap at 2, and run 3 spread over two companies.
  Pagamento(1, "P1", "12345678909", 5, 1);
  Pagamento(2, "P2", "12345678909", 6.5, 3);
  Pagamento(1, "P3", "98765432100", 7, 3);
  struct {
    const char* sequencia;
    // An empty sequence means the latest run, 3, with two rows. "1" gives its single row. "2"
    // matches nothing and gives 0 instead of falling back to the latest.
    int linhas;
  } consultas[] = {{"", 2}, {"1", 1}, {"2", 0}};
  for (const auto& c : consultas) {
    pl::TnComponent* comp = pl::CriarDMNovo("TnMoxDMImpXMLPagamentos");
    auto* t = dynamic_cast<TnMoxDPImportacaoeSocialXMLPagina*>(comp);
    ASSERT_NE(t, nullptr);
    // The parameter here is pSequenciaImportacao, not the pSequenciaParametro that a wizard hands
    // to its pages, and it is set before Executar reads it.
    t->SetControlValues("pSequenciaImportacao", c.sequencia);
    t->Executar();
    EXPECT_EQ(t->Linhas().RecordCount(), c.linhas) << c.sequencia;
    pl::DestruirDMDefinitivo(comp);
  }

  // Through the host: the grid's file keeps the cents (the value, not
  // rounded to whole units).
  {
    pl::TnPedidoExecucao c;
    c.Tela = "TnMoxDMImpXMLPagamentos";
    c.Valores = {{"pSequenciaImportacao", "3"}};
    auto rc = pl::ExecutarTela(c);
    ASSERT_EQ(rc.Codigo, pl::csConcluido) << rc.Mensagem;
    ASSERT_FALSE(rc.Arquivos.empty());
    const std::string csv = LerArq(rc.Arquivos[0]);
    // The row of P2: 6.5 is written as 6,5 with a decimal comma, which is why the columns are
    // split by semicolons, and the date as dd/mm/yyyy.
    EXPECT_NE(csv.find(";12345678909;6,5;1;2024-05;05/06/2024"), std::string::npos) << csv;
    // The host leaves the exported files on disk, so the test removes them.
    for (const std::string& a : rc.Arquivos) fs::remove(a);
  }

  // The revert wizard runs its page by name (a recorder when the revert
  // screen is not in this build).
  if (pl::ClasseRegistrada("TnMoxDPReverterPersistenciaRemuneracaoImpXML")) return;
  // The substitute is registered under the name of the real page, so its id goes into extras_ for
  // TearDown; left behind, it would make ClasseRegistrada true for the next test.
  extras_.push_back(pl::RegistrarSubstituto("TnMoxDPReverterPersistenciaRemuneracaoImpXML", &extras_));
  p.Tela = "TnMoxDPWizardReverterPersistenciaImportXML";
  r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The result tree names the page, which shows that the wizard resolved it by its class name and
  // ran it.
  EXPECT_NE(r.Arvore.ParaTexto().find("TnMoxDPReverterPersistenciaRemuneracaoImpXML"), std::string::npos)
      << r.Arvore.ParaTexto();
}

// Same tests on both databases, since the pages read dates, amounts and nulls through different
// drivers.
INSTANTIATE_TEST_SUITE_P(Firebird, PaginasImportacaoImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PaginasImportacaoImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
