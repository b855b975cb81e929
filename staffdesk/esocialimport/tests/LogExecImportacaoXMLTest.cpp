// The log of the unattended import runs.
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/esocialimport/engine/nMoxUtilLogExecImportacaoXML.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using staffdesk::TnMoxUtilLogExecImportacaoXML;

// Plays import runs against the database of each connection type, with the helper Execucao going
// through a whole run in order: pick the number, insert the header, add the messages, then close
// with the number of files read. The tests read the log tables back with plain SQL or through the
// log page.
class LogExecImportacaoXML : public FixtureImportacaoeSocial {
 protected:
  // One run of the company on the day: its number, two messages of one file
  // and one of another, `lidos` files read.
  TnMoxUtilLogExecImportacaoXML Execucao(pl::TDateTime dia, int lidos, bool comMensagens = true) {
    // The number is asked for before the header goes in, because it follows from the runs already
    // stored for that company and day.
    TnMoxUtilLogExecImportacaoXML log(1, dia, TnMoxUtilLogExecImportacaoXML::ProximaSequencia(1, dia));
    // Dates count in days, so 0.25 is 06:00 and the 0.5 used for the end is 12:00; the log page
    // test expects these hours as text.
    log.InsereLogExecImportacaoXML(dia + 0.25);
    if (comMensagens) {
      log.InsereLogExecImportacaoXMLMsg("a.xml", "S-2206", "Não foi possível realizar a leitura do arquivo XML: a");
      log.InsereLogExecImportacaoXMLMsg("a.xml", "S-2206", "O XML 'a' falhou de novo");
      log.InsereLogExecImportacaoXMLMsg("b.xml", "S-1010", "outra");
    }
    // Just the files read are passed in, so the error count has to come from the messages above
    // and this call must come after them. With 10 read and messages for a.xml and b.xml, it stores
    // 2 errors and 8 imported.
    log.AtualizaFinalLogExecImportacaoXML(dia + 0.5, lidos);
    // The returned object still carries company, day and number, so a test can go on to attach or
    // fetch the archive of this run.
    return log;
  }
};

TEST_P(LogExecImportacaoXML, SequenciaPorDiaEQuartaExecucaoApagaAMaisAntiga) {
  const pl::TDateTime d1 = pl::EncodeDate(2024, 7, 1), d2 = pl::EncodeDate(2024, 7, 2);
  EXPECT_EQ(Execucao(d1, 5).Sequencia(), 1);
  EXPECT_EQ(Execucao(d1, 5).Sequencia(), 2);  // same day: next number
  EXPECT_EQ(Execucao(d2, 5).Sequencia(), 1);  // numbering per day
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXML"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG"), 9);
  // The limit counts runs across days: this is the fourth in total, so d1 number 1 goes even
  // though d2 has just two runs.
  Execucao(d2, 5);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXML"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXML WHERE DATAEXEC = DATE '2024-07-01' AND SEQUENCIA = 1"),
            0);
  // The pruned execution's messages go with it.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG WHERE DATAEXEC = DATE '2024-07-01' AND SEQUENCIA = "
                    "1"),
            0);
  // Twelve messages were written and the pruned run took its three along. More than 9 would mean
  // orphans, fewer that a kept run lost some.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG"), 9);
}

// The files with messages are the errors; a file with two messages counts once.
TEST_P(LogExecImportacaoXML, ContagensPorArquivoNuncaNegativas) {
  const pl::TDateTime dia = pl::EncodeDate(2024, 8, 1);
  // Imported is the files read less the files with messages, never below zero: 10 - 2 = 8, 2 - 2 =
  // 0, and 1 - 2 is stored as 0.
  struct {
    int lidos;
    bool mensagens;
    int importados, erros;
  } casos[] = {{10, true, 8, 2}, {2, true, 0, 2}, {1, true, 0, 2}, {4, false, 4, 0}};
  for (const auto& c : casos) {
    // Both tables are emptied per case, so the SELECT below, which has no WHERE, can return this
    // case's run alone.
    pl::ExecutarSQLDireto("DELETE FROM LOGEXECIMPORTACAOXMLMSG");
    pl::ExecutarSQLDireto("DELETE FROM LOGEXECIMPORTACAOXML");
    Execucao(dia, c.lidos, c.mensagens);
    auto ds = pl::ExecutarSQL("SELECT QTDARQUIVOSIMPORTADOS, QTDARQUIVOSERROS, DATAHORAINI, DATAHORAFIM FROM "
                              "LOGEXECIMPORTACAOXML");
    EXPECT_EQ(ds->Fields(0)->AsInteger(), c.importados) << c.lidos;
    EXPECT_EQ(ds->Fields(1)->AsInteger(), c.erros) << c.lidos;
    // The tolerance of 1e-6 day is less than a tenth of a second and leaves room for rounding in
    // the timestamp column.
    EXPECT_NEAR(ds->Fields(2)->AsDateTime(), dia + 0.25, 1e-6);
    EXPECT_NEAR(ds->Fields(3)->AsDateTime(), dia + 0.5, 1e-6);
  }
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG"), 0);
}

TEST_P(LogExecImportacaoXML, ArquivoDeErrosGuardadoEBaixadoComNomeLivre) {
  const pl::TDateTime dia = pl::EncodeDate(2024, 9, 1);
  auto log = Execucao(dia, 3);
  // The length is explicit because the data holds a zero byte; without it the string would end
  // after four bytes and no longer test binary content.
  const std::string bytes("PK\x03\x04\0\x01\xff zip", 11);
  GravarArq(pasta_ / "ErrosImportacao.zip", bytes);
  log.InsereLogExecImportacaoXMLArq((pasta_ / "ErrosImportacao.zip").string());
  log.InsereLogExecImportacaoXMLArq("");  // no archive: nothing stored
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLARQUIVO"), 1);
  // The folder is not created here, so the first download has to make it.
  const fs::path destino = pasta_ / "salvos";
  const std::string p1 = log.BaixarArquivoZIPErro(destino.string());
  const std::string p2 = log.BaixarArquivoZIPErro(destino.string());
  const std::string p3 = log.BaixarArquivoZIPErro(destino.string());
  EXPECT_EQ(p1, (destino / "ErrosImportacao.zip").string());
  EXPECT_EQ(p2, (destino / "ErrosImportacao_1.zip").string());
  // The suffix goes on the last name tried, not on the first: ErrosImportacao_1 is taken too, so
  // _2 is appended to that name.
  EXPECT_EQ(p3, (destino / "ErrosImportacao_1_2.zip").string());
  EXPECT_EQ(LerArq(p1), bytes);
  EXPECT_EQ(LerArq(p3), bytes);
  // An execution without archive gives an empty file.
  TnMoxUtilLogExecImportacaoXML outro(1, dia, 99);
  EXPECT_EQ(LerArq(outro.BaixarArquivoZIPErro((pasta_ / "vazio").string())), "");
}

TEST_P(LogExecImportacaoXML, FalhaDeGravacaoNaoInterrompe) {
  // The number is fixed instead of coming from ProximaSequencia, so that the second insert hits
  // the same key.
  TnMoxUtilLogExecImportacaoXML log(1, pl::EncodeDate(2024, 10, 1), 1);
  log.InsereLogExecImportacaoXML(pl::EncodeDate(2024, 10, 1));
  log.InsereLogExecImportacaoXML(pl::EncodeDate(2024, 10, 1));  // duplicate key: swallowed
  // Unlike an empty path, this one names a file that cannot be read; the call must neither throw
  // nor leave a row.
  log.InsereLogExecImportacaoXMLArq((pasta_ / "nao-existe.zip").string());
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXML"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLARQUIVO"), 0);
}

// The work area's log page as a screen: the runs newest first with their
// messages; the archive of the chosen run saved into the folder (a run
// without archive saves nothing and says so).
TEST_P(LogExecImportacaoXML, PaginaDoLogListaESalvaOArquivo) {
  const pl::TDateTime d1 = pl::EncodeDate(2024, 7, 1), d2 = pl::EncodeDate(2024, 7, 2);
  Execucao(d1, 5);
  auto segunda = Execucao(d2, 3, false);
  const fs::path zip = pasta_ / "erros.zip";
  GravarArq(zip, "PK-conteudo");
  Execucao(d1, 5);  // d1 nº 2
  // The key alone is enough to reach a stored run: a temporary log built with d1 and 1 attaches
  // the archive to the first run, whose own object is already gone.
  TnMoxUtilLogExecImportacaoXML(1, d1, 1).InsereLogExecImportacaoXMLArq(zip.string());
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  const fs::path destino = pasta_ / "destino";
  fs::create_directories(destino);
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDMLogExecImportacaoXML";
  p.Valores = {{"pDataExec", "01/07/2024"}, {"pSequencia", "1"}, {"pDiretorioErros", destino.string()}};
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  const auto n2 = arvore.find("Execução 02/07/2024 nº 1: início 02/07/2024 06:00:00, fim 02/07/2024 12:00:00, "
                              "arquivos importados 3, com erro 0");
  const auto n1 = arvore.find("Execução 01/07/2024 nº 1:");
  ASSERT_NE(n2, std::string::npos) << arvore;
  ASSERT_NE(n1, std::string::npos) << arvore;
  EXPECT_LT(n2, n1);  // newest first
  EXPECT_NE(arvore.find("b.xml (S-1010): outra"), std::string::npos) << arvore;
  // The saved name is fixed; the archive was stored from a file called erros.zip.
  EXPECT_NE(arvore.find("Arquivo com XMLs com erros salvo em " + (destino / "ErrosImportacao.zip").string()),
            std::string::npos)
      << arvore;
  EXPECT_EQ(LerArq(destino / "ErrosImportacao.zip"), "PK-conteudo");

  // The newest run has no archive: nothing written.
  p.Valores = {{"pDiretorioErros", destino.string()}};
  // With no date or number given, the page falls back to the newest run, here d2 number 1.
  r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("não tem arquivo de XMLs com erro: nada foi salvo."), std::string::npos)
      << r.Arvore.ParaTexto();
  // The first call already left ErrosImportacao.zip in the folder, so a wrong second save would
  // show up under the _1 name.
  EXPECT_FALSE(fs::exists(destino / "ErrosImportacao_1.zip"));
  (void)segunda;
}

INSTANTIATE_TEST_SUITE_P(Firebird, LogExecImportacaoXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LogExecImportacaoXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
