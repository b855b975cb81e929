// The common ground of the persistence screens, through a small screen over
// a table of its own: ticks by status, the host's save action, one
// transaction per item (a failing item rolled back alone), the closing
// lines, a writer that writes nothing failing its item, and receipts that
// are no receipts.
#include <fstream>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace esimpbase {

// Staged items of TESTEITEMIMPXML: FALHA 1 raises after the item's first
// write, FALHA 2 makes the event's data writer write nothing.
class TnTestePersistenciaBaseImpXML : public staffdesk::TnMoxDPPersistenciaImpXMLBase {
 protected:
  const char* NomeDataSet() const override { return "nClientDataSetItens"; }
  const char* CaptionGrade() const override { return "Persistir Itens"; }
  // Company and item number together find a row, in this order: Marcar passes 1 and the id, and
  // the host's file carries both columns.
  const char* CamposChave() const override { return "CODIGOEMPRESA;ID"; }
  // Adds the item's own columns; STATUS, SELECIONADO and SELECAO, which the tests also use, come
  // from the base screen.
  void CriarCampos(pl::TnClientDataSet& ds) override {
    ds.AddField("CODIGOEMPRESA", pl::ftSmallint);
    ds.AddField("ID", pl::ftInteger);
    ds.AddField("NRRECIBO", pl::ftString, 40);
    ds.AddField("ESOCIALVERSAO", pl::ftSmallint);
    ds.AddField("FALHA", pl::ftSmallint);
  }
  // Loads the items of the active company. With no company set StrToIntDef gives 0, which matches
  // none of the items the tests insert.
  void CarregarLinhas() override {
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, ID, NRRECIBO, STATUSITEM, FALHA FROM TESTEITEMIMPXML WHERE "
                              "CODIGOEMPRESA = :E ORDER BY ID",
                              pl::Variant(pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"), 0)));
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (const char* c : {"CODIGOEMPRESA", "ID", "NRRECIBO", "FALHA"})
        linhas_.FieldByName(c)->SetValue(ds->FieldByName(c)->AsVariant());
      linhas_.FieldByName("ESOCIALVERSAO")->SetAsInteger(11);
      // A stored 0 means not yet written and is shown as 2, which may be ticked; 3 and 4 are shown
      // as stored.
      const int guardado = ds->FieldByName("STATUSITEM")->AsInteger();
      linhas_.FieldByName("STATUS")->SetAsInteger(guardado > 0 ? guardado : 2);
      PostarLinhaCarregada();
    }
  }
  bool PodeSelecionar(int status) const override { return status == 2 || status == 3; }
  // Asks just for status 3; other statuses pass without a dialogue because of the short circuit.
  // Answer 0 is the first button, "Sim".
  bool ConfirmarSelecao(int status) override {
    return status != 3 || pl::nMessageDlg("Duplicado, deseja prosseguir?", pl::mtConfirmation, {"Sim", "Não"}) == 0;
  }
  std::string NomeStatus(int status) const override { return status == 4 ? "Importado" : std::to_string(status); }
  // Marks the item first, then may fail, then takes the transaction. The order lets a test prove
  // the rollback: with FALHA 1 the status 4 is already written and must be back at 0 afterwards.
  void PersistirItem() override {
    const pl::Variant chave(std::vector<pl::Variant>{Inteiro("CODIGOEMPRESA"), Inteiro("ID")});
    pl::ExecutarSQLDireto("UPDATE TESTEITEMIMPXML SET STATUSITEM = 4 WHERE CODIGOEMPRESA = :E AND ID = :I", chave);
    if (Inteiro("FALHA") == 1) throw pl::Exception("falha do item " + std::to_string(Inteiro("ID")));
    // The base finds or creates the transaction of the receipt, using the overrides below for
    // event, origin and data.
    const std::int64_t codigo = PegarCodigoTransacao(Texto("NRRECIBO"));
    pl::ExecutarSQLDireto("UPDATE TESTEITEMIMPXML SET CODIGOTRANSACAO = :C WHERE CODIGOEMPRESA = :E AND ID = :I",
                          pl::Variant(std::vector<pl::Variant>{codigo, Inteiro("CODIGOEMPRESA"), Inteiro("ID")}));
  }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2299; }
  std::string PegarOrigem() const override { return "Teste ID= " + std::to_string(Inteiro("ID")); }
  // The returned number tells whether data was written. 0 makes the base fail the item with the
  // message that the transaction was not saved.
  std::int64_t GravarDadosTransacao(std::int64_t) override { return Inteiro("FALHA") == 2 ? 0 : 1; }
};

}  // namespace esimpbase

// The host and CriarDMNovo find the screen by this registered name, given without its namespace.
PL_REGISTER_CLASS(esimpbase::TnTestePersistenciaBaseImpXML);

namespace {

using namespace esimp;
using esimpbase::TnTestePersistenciaBaseImpXML;

class PersistenciaBaseImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::ExecutarSQLDireto("CREATE TABLE TESTEITEMIMPXML (CODIGOEMPRESA INTEGER NOT NULL, ID INTEGER NOT NULL, "
                          "NRRECIBO VARCHAR(40), STATUSITEM SMALLINT, FALHA SMALLINT, CODIGOTRANSACAO BIGINT)");
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE "
                          "'2020-01-01', 2)");
    // Set before a screen is opened, since CarregarLinhas filters by it.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  // Screens go first, before the base takes its set-up down. The queued answers, the company and
  // the web flag are process-wide and would otherwise reach the next test.
  void TearDown() override {
    for (pl::TnComponent*& c : telas_) pl::DestruirDMDefinitivo(c);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    pl::SetEhHttpExe(false);
    FixtureImportacaoeSocial::TearDown();
  }
  // A null receipt is stored as SQL NULL; falha takes the values that PersistirItem and
  // GravarDadosTransacao react to.
  static void Item(int id, const char* recibo, int status = 0, int falha = 0) {
    pl::ExecutarSQLDireto("INSERT INTO TESTEITEMIMPXML (CODIGOEMPRESA, ID, NRRECIBO, STATUSITEM, FALHA) VALUES (1, "
                          ":I, :R, :S, :F)",
                          pl::Variant(std::vector<pl::Variant>{
                              id, recibo ? pl::Variant(std::string(recibo)) : pl::Variant::Null(), status, falha}));
  }
  // Opens a further screen at each call and keeps it for TearDown, so a test can load the table
  // anew after a save. EXPECT and not ASSERT, as ASSERT cannot be used in a function that returns
  // a value.
  TnTestePersistenciaBaseImpXML& Tela() {
    pl::TnComponent* c = pl::CriarDMNovo("TnTestePersistenciaBaseImpXML");
    telas_.push_back(c);
    auto* t = dynamic_cast<TnTestePersistenciaBaseImpXML*>(c);
    EXPECT_NE(t, nullptr);
    t->Executar();
    return *t;
  }
  // "ID:STATUS/SELECIONADO " of each row.
  static std::string Situacao(TnTestePersistenciaBaseImpXML& t) {
    std::string r;
    auto& ds = t.Linhas();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += std::to_string(ds.FieldByName("ID")->AsInteger()) + ":" + std::to_string(ds.FieldByName("STATUS")->AsInteger()) +
           "/" + std::to_string(ds.FieldByName("SELECIONADO")->AsInteger()) + " ";
    return r;
  }
  // Ticks through the grid and not the dataset, so that the status rules and the question come
  // into play. If the tick is refused the exception leaves the row in editing, and the caller has
  // to cancel.
  static void Marcar(TnTestePersistenciaBaseImpXML& t, int id, const char* valor) {
    pl::TnGradeTela& g = t.Grade();
    ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(id)}));
    g.Editar();
    g.DefinirTexto("SELECIONADO", valor);
    g.Gravar();
  }
  // Reads what the database holds, not the screen: "1:4/T[1.1.A]" is item 1 at status 4 with a
  // transaction of that receipt, "T[]" a transaction without receipt, "-" none. The left join
  // keeps items without a transaction in the list.
  static std::string Estado() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT I.ID, I.STATUSITEM, I.CODIGOTRANSACAO, T.RECIBO FROM TESTEITEMIMPXML I LEFT JOIN "
                              "ESOCIALTRANSACAO T ON T.CODIGOESOCIALTRANSACAO = I.CODIGOTRANSACAO ORDER BY I.ID");
    for (; !ds->Eof(); ds->Next())
      r += std::to_string(ds->Fields(0)->AsInteger()) + ":" + std::to_string(ds->Fields(1)->AsInteger()) + "/" +
           (ds->Fields(2)->IsNull() ? std::string("-") : "T[" + ds->Fields(3)->AsString() + "]") + " ";
    return r;
  }
  std::vector<pl::TnComponent*> telas_;
};

TEST_P(PersistenciaBaseImpXML, MarcacaoPorStatusCabecalhoEConfirmacao) {
  Item(1, "1.1.A");
  Item(2, "1.1.B", 3);
  Item(3, "1.1.C", 4);
  auto& t = Tela();
  EXPECT_EQ(Situacao(t), "1:2/1 2:3/0 3:4/0 ");
  // A status that may not be ticked is refused; a duplicate asks first.
  EXPECT_THROW(Marcar(t, 3, "1"), pl::EnField);
  pl::TnGradeTela& g = t.Grade();
  // Ends the edit the refused tick left open.
  g.Cancelar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Duplicado*", "Não");
  Marcar(t, 2, "1");
  EXPECT_EQ(Situacao(t), "1:2/1 2:3/0 3:4/0 ");
  // The "Não" queued before has to go, or it could answer again in place of "Sim".
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Duplicado*", "Sim");
  Marcar(t, 2, "1");
  EXPECT_EQ(Situacao(t), "1:2/1 2:3/1 3:4/0 ");
  // The header click unticks every row; a run then has nothing to do.
  t.Selecionador().DesselecionarTodos();
  EXPECT_EQ(Situacao(t), "1:2/0 2:3/0 3:4/0 ");
  t.PersistirSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Nenhum registro selecionado."), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("concluída"), std::string::npos) << arvore;
  // Item 1 is still 0 in the table although the screen shows 2: nothing was written.
  EXPECT_EQ(Estado(), "1:0/- 2:3/- 3:4/- ");
}

TEST_P(PersistenciaBaseImpXML, GravacaoPeloHostFalhaPorItemERecibosSemValor) {
  Item(1, "1.1.A");
  Item(2, "1.1.B", 0, 1);  // raises after its first write
  Item(3, "0");            // plain event files: no receipt
  Item(4, "0");
  Item(5, "");
  Item(6, "1.1.C", 0, 2);  // the data writer writes nothing
  Item(7, "1.1.K");        // a transaction of this receipt exists
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, RECIBO, STATUS, "
                        "ORIGEMDADO) VALUES (1, 900, 'S-2299', '1.1.K', 8, 3)");
  pl::TnPedidoExecucao p;
  p.Tela = "TnTestePersistenciaBaseImpXML";
  p.Botoes = {"Gravar"};
  auto r = pl::ExecutarTela(p);
  // Failing items do not make the run fail as a whole; they show in the message tree.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados: falha do item 2"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados: A transação do eSocial não foi gravada."),
            std::string::npos)
      << arvore;
  // The two are items 2 and 6.
  EXPECT_NE(arvore.find("Persistência de dados concluída com falhas: 2 de 7 registro(s) não foram persistidos."),
            std::string::npos)
      << arvore;
  EXPECT_EQ(arvore.find("concluída com sucesso"), std::string::npos) << arvore;
  // Failed items rolled back whole; receipts "0" and "" get transactions of
  // their own without receipt; the known receipt reuses its transaction.
  EXPECT_EQ(Estado(), "1:4/T[1.1.A] 2:0/- 3:4/T[] 4:4/T[] 5:4/T[] 6:0/- 7:4/T[1.1.K] ");
  EXPECT_EQ(Inteiro("SELECT CODIGOTRANSACAO FROM TESTEITEMIMPXML WHERE ID = 7"), 900);
  // Were the missing receipts treated as one and the same, the three items would share a
  // transaction and this would be 1.
  EXPECT_EQ(Inteiro("SELECT COUNT(DISTINCT CODIGOTRANSACAO) FROM TESTEITEMIMPXML WHERE ID IN (3, 4, 5)"), 3);
  // The existing 900 plus new ones for items 1, 3, 4 and 5; item 7 reused 900, and items 2 and 6
  // were rolled back.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 5);
  EXPECT_EQ(Texto("SELECT ORIGEMTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = '1.1.A'"), "Teste ID= 1");

  // The reload: the failed items are offered again and alone succeed.
  pl::ExecutarSQLDireto("UPDATE TESTEITEMIMPXML SET FALHA = 0");
  auto& t = Tela();
  // Items 2 and 6 are at 0 in the table after the rollback, so they load as 2 and ticked.
  EXPECT_EQ(Situacao(t), "1:4/0 2:2/1 3:4/0 4:4/0 5:4/0 6:2/1 7:4/0 ");
  t.PersistirSelecionados();
  const std::string segunda = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(segunda.find("Persistência de dados concluída com sucesso!"), std::string::npos) << segunda;
  EXPECT_EQ(Situacao(t), "1:4/0 2:4/0 3:4/0 4:4/0 5:4/0 6:4/0 7:4/0 ");
}

TEST_P(PersistenciaBaseImpXML, ArquivoDoHostQueMarcaLinhaImportadaRecusado) {
  Item(1, "1.1.A");
  Item(2, "1.1.B", 4);
  const std::string csv = (pasta_ / "itens.csv").string();
  // The temporary stream is closed at the end of the statement, so the file is complete when the
  // host reads it.
  std::ofstream(csv) << "CODIGOEMPRESA;ID;SELECIONADO\n1;2;1\n";
  pl::TnPedidoExecucao p;
  p.Tela = "TnTestePersistenciaBaseImpXML";
  p.Grades = {{"", csv}};
  p.Botoes = {"Gravar"};
  auto r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
  EXPECT_NE(r.Mensagem.find("O registro com status \"Importado\" não pode ser selecionado."), std::string::npos)
      << r.Mensagem;
  // Item 1 was ticked by the load and could have been written; the refused file stops the run
  // before that.
  EXPECT_EQ(Estado(), "1:0/- 2:4/- ");
}

TEST_P(PersistenciaBaseImpXML, ProcessoWebTomaSelecaoSemStatusBloqueado) {
  Item(1, "1.1.A");
  Item(2, "1.1.B");
  Item(3, "1.1.C", 4);
  auto& t = Tela();
  // Switched on after the screen has loaded; from here the save goes by SELECAO and not by the
  // grid's tick.
  pl::SetEhHttpExe(true);
  auto& ds = t.Linhas();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    // Picks rows 2 and 3. Row 3 is at status 4 and must be passed over in spite of the pick.
    ds.FieldByName("SELECAO")->SetAsBoolean(ds.FieldByName("ID")->AsInteger() != 1);
    ds.Post();
  }
  t.PersistirSelecionados();
  // Row 1 is ticked but not picked by the web client; row 3 is imported.
  EXPECT_EQ(Estado(), "1:0/- 2:4/T[1.1.B] 3:4/- ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
}

INSTANTIATE_TEST_SUITE_P(Firebird, PersistenciaBaseImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PersistenciaBaseImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
