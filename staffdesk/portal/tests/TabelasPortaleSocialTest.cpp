// The table-event steps of the portal import against a scripted browser,
// staging into both databases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/WebHost.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialEventosTabelas.h"

namespace {

using namespace staffdesk;
using JS = TnMoxConstJSImpPortaleSocialEventos;

// A S-1000 record: start month, end month and the rest of the 30 fields.
std::string DadosS1000(const std::string& inicio, const std::string& nome = "Empresa Um") {
  // This line gives fields 1 to 7, counted after the DADOS tag, the loop 8 to 24 and the last line
  // six more, 30 in all. The empty second field is an open end month.
  std::string m = "DADOS|" + inicio + "||" + nome + "|99|0|N|1";
  for (int i = 8; i <= 24; ++i) m += "|t" + std::to_string(i);
  return m + "|1|0|12345678000199|SIAFI|1|E";
}
// Builds a record of 29 fields: nine written out here, then 10 to 29 from the loop. The rate uses
// a decimal comma, "1,5", which the test expects to be stored as 1.5.
std::string DadosS1005(const std::string& tipo, const std::string& inscricao, const std::string& inicio) {
  std::string m = "DADOS|" + tipo + "|" + inscricao + "|Matriz|" + inicio + "||8411600|2|1,5|p";
  for (int i = 10; i <= 29; ++i) {
    // The positions filled as whole numbers. They stay empty, except 28, which is 1; the others
    // get the text "x".
    const bool inteiro = i == 10 || i == 11 || i == 14 || i == 15 || (i >= 18 && i <= 20) || (i >= 22 && i <= 24) ||
                         i == 28;
    m += inteiro ? (i == 28 ? "|1" : "|") : "|x";
  }
  return m;
}
// A record whose first field is the code and whose end month is empty, used by the step that reads
// one record per code.
std::string DadosCodigo(const std::string& codigo, const std::string& inicio) {
  return "DADOS|" + codigo + "|" + inicio + "||Nome " + codigo + "|252105|N|N|1|obs";
}
// The empty fields are deliberate: the test checks that an inscription type left blank ends up as
// NULL and not as 0.
std::string DadosS1020(const std::string& codigo, const std::string& inicio) {
  return "DADOS|" + codigo + "|" + inicio + "||1||12345678000199|507|0079||||||||0|";
}

// The tests play the browser. Pagina says that a page has loaded, Msg delivers what a script
// reported, and the step under test replies by running scripts, which web_ records. What a step
// reads gathers in ListaComandos and is looked up in the staging tables after Finalizou.
class PortalTabelas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The stage control is shared by the whole process, so a new run is begun to keep statuses of
    // an earlier test from showing through.
    ControleImpPortaleSocialEtapa().NovaExecucao();
    pl::nConfig().SetValor("PortaleSocialHost", "https://portal.teste");
  }
  static int Contar(const std::string& tabelaCondicao) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabelaCondicao)->Fields(0)->AsInteger();
  }
  bool Pediu(const std::string& script) const {
    return std::find(web_.Scripts.begin(), web_.Scripts.end(), script) != web_.Scripts.end();
  }
  // A stage that the control does not know yet counts as Pendente, so the tests need no null
  // check.
  TnStatusEtapaImpPortaleSocial Status(std::uint8_t c) const {
    const auto* e = ControleImpPortaleSocialEtapa().PegarEtapa(c);
    return e ? e->Status : TnStatusEtapaImpPortaleSocial::Pendente;
  }
  void Msg(TnMoxDPImportacaoeSocialEventoBase& e, const std::string& m) {
    // Splits the text with the host's own routine, so the step gets the tag and fields in the form
    // the host makes of a bar-separated message.
    e.Notificar(pl::TnWebHost::SepararMensagem(m));
  }
  void Pagina(TnMoxDPImportacaoeSocialEventoBase& e, const std::string& caminho) {
    // The address begins with the host configured in SetUp; the two must agree.
    e.DocumentComplete("https://portal.teste" + caminho);
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnWebHostFake web_;
};

// Walks the employer's history from start to end: group, registration page, history listing,
// count, then each version from the highest index down. The rows are checked only after the last
// return to the listing.
TEST_P(PortalTabelas, S1000LeHistoricoComGrupoEEncerra) {
  // An earlier run's row of another company stays.
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPPORTALESOCIALS1000 (CODIGOEMPRESA, SEQETAPA, CODIGOETAPA, INICIOVALIDADE, SITUACAO) "
      "VALUES (2, 1, 3, DATE '2018-01-01', 1)");
  TnMoxDPImportacaoeSocialEventoS1000 e(&web_, 1);
  // This message starts the step; the tests of the other events open with it too.
  Msg(e, "FIM_EVENTO|");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarGrupoS1000());
  Pagina(e, "/portal/ConsultaObrigatoriedade");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSGrupoS1000());
  Msg(e, "GRUPO|2");
  EXPECT_EQ(e.Grupo(), 2);
  Pagina(e, "/portal/Empregador/CadastroCompleto");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSBotaoHistoricoS1000());
  Pagina(e, "/portal/Empregador/CadastroCompleto/Listagem");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSQuantidadeRegistrosS1000());
  // The count includes the header, so 3 means indexes 2 and 1. The step opens index 2 first and
  // works down.
  Msg(e, "QTDE_REGISTROS|3");  // header and two versions
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSProximoRegistroS1000("2"));
  Pagina(e, "/portal/Empregador/CadastroCompleto/Visualizar?id=2");
  // The order of the last three scripts is checked as well: show the complete record, enter
  // editing, and only then read the data.
  const std::vector<std::string> ver(web_.Scripts.end() - 3, web_.Scripts.end());
  EXPECT_EQ(ver, (std::vector<std::string>{JS::GetJSBotaoExibirCompleto(), JS::GetJSBotaoEditar(),
                                           JS::GetJSDadosS1000()}));
  // The quote in the name would end an SQL literal if it were not doubled; the query below finds
  // the name whole.
  Msg(e, DadosS1000("01/2018", "O'Brien & Cia"));
  // The data were read in edit mode, so the step leaves by cancelling, which takes it back to the
  // listing.
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSBotaoCancelar());
  Pagina(e, "/portal/Empregador/CadastroCompleto/Listagem");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSProximoRegistroS1000("1"));
  Msg(e, DadosS1000("07/2021"));
  ASSERT_EQ(e.ListaComandos().size(), 5u);  // one company-wide delete, then a pair per record
  EXPECT_FALSE(e.Finalizou());
  // The second record was the last, but the step ends only when the listing loads again.
  Pagina(e, "/portal/Empregador/CadastroCompleto/Listagem");
  EXPECT_TRUE(e.Finalizou());
  EXPECT_EQ(Status(3), TnStatusEtapaImpPortaleSocial::Concluida);
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSNotificarFimEvento());
  // The group came in one message before any record, yet it must be in both rows.
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1000 WHERE CODIGOEMPRESA = 1 AND GRUPO = 2 AND SITUACAO = 1 AND INDSITPF = 1"),
            2);
  // The month 01/2018 becomes the first day of that month, and the empty end month becomes NULL.
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1000 WHERE CODIGOEMPRESA = 1 AND NOMERAZAO = 'O''Brien & Cia' AND "
                   "INICIOVALIDADE = DATE '2018-01-01' AND FIMVALIDADE IS NULL"),
            1);
  // The company-wide delete must stop at company 1.
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1000 WHERE CODIGOEMPRESA = 2"), 1);
}

// With no count received, the step must end without touching the staged rows. The row inserted
// here would vanish if the delete were issued before a record had been read.
TEST_P(PortalTabelas, S1000TempoEstouradoAntesDaContagemEncerraSemLer) {
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPPORTALESOCIALS1000 (CODIGOEMPRESA, SEQETAPA, CODIGOETAPA, INICIOVALIDADE, SITUACAO) "
      "VALUES (1, 1, 3, DATE '2018-01-01', 1)");
  TnMoxDPImportacaoeSocialEventoS1000 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  Msg(e, "TEMPOESTOURADO|");
  // One remaining means only the header, so the next visit to the listing finds nothing to open
  // and ends the step.
  EXPECT_EQ(e.QuantidadeRegistrosRestantes(), 1);
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarInicioS1000());
  Pagina(e, "/portal/Empregador/CadastroCompleto/Listagem");
  EXPECT_TRUE(e.Finalizou());
  EXPECT_TRUE(e.ListaComandos().empty());
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1000 WHERE CODIGOEMPRESA = 1"), 1);  // nothing read, nothing removed
}

// A record is converted completely before any command is added, so a bad field leaves the list
// empty, marks the stage as Erro and lets the exception reach the caller.
TEST_P(PortalTabelas, DadosQueNaoConvertemRegistramErroENadaAcrescentam) {
  TnMoxDPImportacaoeSocialEventoS1000 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  // A month 13, a start that is no month, and a cut-off record with a word where a number belongs.
  // The same step object takes all three, so a failure must leave nothing behind for the next.
  for (const std::string& m : {DadosS1000("13/2018"), DadosS1000("xx"), std::string("DADOS|01/2018||n|99|um")}) {
    EXPECT_THROW(Msg(e, m), std::exception) << m;
    EXPECT_TRUE(e.ListaComandos().empty()) << m;
    EXPECT_EQ(Status(3), TnStatusEtapaImpPortaleSocial::Erro) << m;
  }
  EXPECT_THROW(Msg(e, "GRUPO|dois"), std::exception);
  EXPECT_FALSE(e.Finalizou());
}

// The step makes two passes over the listing, first by CNPJ and then by CNO. A first pass with no
// records must move on to the second instead of ending the step.
TEST_P(PortalTabelas, S1005SemCNPJAindaPassaPelosCNO) {
  TnMoxDPImportacaoeSocialEventoS1005 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarInicioS1005());
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarTodosCNPJS1005());
  // The same address as before, but another reply: the first load applies the filter, the second
  // asks for the count. The step goes by its own state, since the address cannot tell the two
  // apart.
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSQuantidadeRegistrosS1005());
  Msg(e, "QTDE_REGISTROS|0");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarTodosCNOS1005());
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  // Header and one record, so index 1 is both the first and the last.
  Msg(e, "QTDE_REGISTROS|2");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSProximoRegistroS1005("1"));
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto/Visualizar");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSDadosS1005());
  Msg(e, DadosS1005("4", "123456789012", "03/2020"));
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSBotaoVoltar());
  EXPECT_FALSE(e.Finalizou());
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  EXPECT_TRUE(e.Finalizou());
  // Values given as text arrive converted: type 4 as a number and "1,5" as 1.5.
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1005 WHERE CODIGOEMPRESA = 1 AND TPINSC = 4 AND NRINSC = '123456789012' AND "
                   "ALIQRAT = 2 AND FAP = 1.5 AND INDEMPRCONSTR = 1 AND CONTAPR = 0"),
            1);
}

// A timeout before the count arrives: the counter becomes 1, so the next
// visit of the listing ends the establishments' pass, and the works' pass
// is filtered; nothing was read.
TEST_P(PortalTabelas, S1005TempoEstouradoAntesDaContagemEncerraAPassagem) {
  TnMoxDPImportacaoeSocialEventoS1005 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  Msg(e, "TEMPOESTOURADO|");
  EXPECT_EQ(e.QuantidadeRegistrosRestantes(), 1);
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarInicioS1005());
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarTodosCNOS1005());
  EXPECT_FALSE(e.Finalizou());
  EXPECT_TRUE(e.ListaComandos().empty());
}

// Both passes count zero. The stage still ends as Concluida, but with no commands there is no
// delete either, so rows staged earlier would remain.
TEST_P(PortalTabelas, S1005SemNenhumRegistroNadaExecuta) {
  TnMoxDPImportacaoeSocialEventoS1005 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  // A zero ends the pass at once, without waiting for another visit to the listing.
  Msg(e, "QTDE_REGISTROS|0");
  Pagina(e, "/portal/EstabelecimentoObra/CadastroCompleto");
  Msg(e, "QTDE_REGISTROS|0");
  EXPECT_TRUE(e.Finalizou());
  EXPECT_TRUE(e.ListaComandos().empty());
  EXPECT_EQ(Status(4), TnStatusEtapaImpPortaleSocial::Concluida);
}

// The step has two phases. First it types one character after another into the search box and
// gathers the codes offered; then it filters the listing by each code and reads its records.
TEST_P(PortalTabelas, S1020DescobreCodigosUmaVezELeCadaUm) {
  TnMoxDPImportacaoeSocialEventoS1020 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  std::vector<std::string> digitados;
  const std::string auto_ = "/portal/Lotacao/CadastroCompleto/RecuperarListaLotacoesAutoComplete?filtro=x";
  // The limit of 40 is above the 32 characters expected, so a step that never leaves the first
  // phase fails the comparison below instead of looping for ever.
  for (int i = 0; i < 40 && !e.Finalizou(); ++i) {
    // Every character typed is recorded; "L1" is offered by two of them.
    digitados.push_back(web_.Scripts.back());
    Pagina(e, auto_);
    EXPECT_EQ(web_.Scripts.back(), JS::GetJSGetCodigosS1020());
    // The first character offers both codes, the second repeats L1 and the other thirty offer
    // none.
    const std::size_t n = digitados.size();
    if (n == 1)
      Msg(e, "CODIGOS|L1;L'2");
    else if (n == 2)
      Msg(e, "CODIGOS|L1;");
    else
      Msg(e, "SEM_CODIGOS|");
    if (web_.Scripts.back() == JS::GetJSAcessarInicioS1020()) break;
  }
  // Ten digits and twenty-two letters, 32 in all; k, v, w and y are not typed. The loops of the
  // S1030 and S1040 tests rely on this count.
  std::vector<std::string> esperados;
  for (const char* c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f",
                        "g", "h", "i", "j", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "x", "z"})
    esperados.push_back(JS::GetJSFiltrarCodigosS1020(c));
  EXPECT_EQ(digitados, esperados);
  // L1 was offered twice but is kept once, so it is not queued twice.
  EXPECT_EQ(e.CodigosEncontrados().size(), 2u);

  const std::string lista = "/portal/Lotacao/CadastroCompleto";
  Pagina(e, lista);
  // The apostrophe sorts before the digit 1, so L'2 comes out of the set before L1.
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSFiltrarRegistroS1020("L'2"));  // the set's order
  EXPECT_NE(web_.Scripts.back().find("L\\'2"), std::string::npos);      // a code cannot end the script's text
  Pagina(e, lista);
  Msg(e, "QTDE_REGISTROS|2");
  Pagina(e, "/portal/Lotacao/CadastroCompleto/Visualizar");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSDadosS1020());
  Msg(e, DadosS1020("L'2", "01/2019"));
  Pagina(e, lista);  // end of the code: next one
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSFiltrarRegistroS1020("L1"));
  Pagina(e, lista);
  Msg(e, "QTDE_REGISTROS|2");
  // No detail page is announced this time; the data message alone moves the step on.
  Msg(e, DadosS1020("L1", "01/2019"));
  Pagina(e, lista);  // the set empty now: the last code is filtered once more
  EXPECT_FALSE(e.Finalizou());
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSFiltrarRegistroS1020("L1"));
  Pagina(e, lista);
  Msg(e, "QTDE_REGISTROS|2");
  Msg(e, DadosS1020("L1", "01/2019"));  // read again: deleted before it is inserted
  Pagina(e, lista);
  EXPECT_TRUE(e.Finalizou());
  // Three records were read, but L1 replaced its own row, which leaves one row per code.
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1020 WHERE CODIGOEMPRESA = 1"), 2);
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1020 WHERE CODLOTACAO = 'L1' AND TPLOTACAO = 1 AND TPINSC IS NULL AND "
                   "INDTPINSCEMPREG = 0"),
            1);
}

// With no code found the listing is still filtered once, by an empty text, and a count of zero
// then ends the step without commands.
TEST_P(PortalTabelas, S1040SemCodigosFiltraUmaVezVazioEEncerra) {
  TnMoxDPImportacaoeSocialEventoS1040 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  // One answer for each of the 32 characters. The answers alone carry the step to the next
  // character, with no page load in between.
  for (int i = 0; i < 32; ++i) Msg(e, "SEM_CODIGOS|");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarInicioS1040());
  Pagina(e, "/portal/Funcao/CadastroCompleto");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSFiltrarRegistroS1040(""));
  Pagina(e, "/portal/Funcao/CadastroCompleto");
  Msg(e, "QTDE_REGISTROS|0");
  EXPECT_TRUE(e.Finalizou());
  EXPECT_TRUE(e.ListaComandos().empty());
}

// This step opens the record straight after filtering and needs no count: one record for each
// code, then the next code.
TEST_P(PortalTabelas, S1030UmRegistroPorCodigo) {
  TnMoxDPImportacaoeSocialEventoS1030 e(&web_, 1);
  Msg(e, "FIM_EVENTO|");
  Msg(e, "CODIGOS|C1;C2");
  // Starts at 1 because the CODIGOS answer already served the first of the 32 characters.
  for (int i = 1; i < 32; ++i) Msg(e, "SEM_CODIGOS|");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarInicioS1030());
  const std::string lista = "/portal/Cargo/CadastroCompleto";
  Pagina(e, lista);
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSFiltrarRegistroS1030("C1"));
  Pagina(e, lista);
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSProximoRegistroS1030());
  Msg(e, "QTDE_REGISTROS|5");  // ignored by this step
  Pagina(e, "/portal/Cargo/CadastroCompleto/Visualizar");
  Msg(e, DadosCodigo("C1", "02/2020"));
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSBotaoVoltar());
  Pagina(e, lista);
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSFiltrarRegistroS1030("C2"));
  Pagina(e, lista);
  Msg(e, DadosCodigo("C2", "02/2020"));
  // The set is empty now, so this visit filters C2 once more and the next one opens it again. The
  // repeated data end the step directly, with no return to the listing.
  Pagina(e, lista);
  Pagina(e, lista);
  Msg(e, DadosCodigo("C2", "02/2020"));
  EXPECT_TRUE(e.Finalizou());
  // C2 was read twice and must still have a single row.
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1030 WHERE CODIGOEMPRESA = 1 AND DEDICEXCL = 1 AND FIMVALIDADE IS NULL"), 2);
}

INSTANTIATE_TEST_SUITE_P(Firebird, PortalTabelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PortalTabelas, ::testing::Values(pl::TTipoCon::PostgreSQL));

// Needs no database, so it is a plain test and runs once.
TEST(PortalTabelasSql, ValoresNaOrdemEComoLiterais) {
  // The %s inside the first value must stay text. If it were taken for a placeholder, the values
  // after it would shift by one. Quotes are doubled, null becomes NULL and numbers go without
  // quotes.
  EXPECT_EQ(FormatarSqlImpPortaleSocial("X (%s, %s, %s, %s)", {pl::Variant("a'%s"), pl::Variant(), pl::Variant(3),
                                                               pl::Variant(1.5)}),
            "X ('a''%s', NULL, 3, 1.5)");
  // Too few and too many values are both refused, so a column list and its values cannot drift
  // apart unnoticed.
  EXPECT_THROW(FormatarSqlImpPortaleSocial("%s %s", {pl::Variant(1)}), pl::Exception);
  EXPECT_THROW(FormatarSqlImpPortaleSocial("%s", {pl::Variant(1), pl::Variant(2)}), pl::Exception);
}

}  // namespace
