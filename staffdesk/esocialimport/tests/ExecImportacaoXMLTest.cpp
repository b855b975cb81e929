// The import execution step run as the host runs it (with a folder reader
// double under its class name), the relation rows it fills, the automatic
// union relation, the archive of failed XMLs, and the work area's menu and
// the wizards' steps.
#include <functional>
#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPAreaTrabalhoImportacaoXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDPExecImportacaoeSocialXML.h"
#include "staffdesk/esocialimport/workspace/nMoxImportacaoESocialRelacoes.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// The folder reader as the execution step drives it: its items, what it was
// given, and a hook standing for the files it reads and stages.
class TnLeitorArquivosDuplo : public pl::TnDMDovodOroza {
 public:
  // Static because the host creates the reader through the class factory, so the tests never hold
  // the instance; the values stay readable after the run has ended.
  static inline std::map<std::string, std::string> Recebidos;
  // Also static, so a hook outlives the test that set it unless it is reset. While it is null the
  // double stages nothing and only reports success.
  static inline std::function<void(TnLeitorArquivosDuplo&)> AoExecutar;
  std::span<const pl::ParamItemDef> FormParams() const override { return kItensLeitorArquivos; }
  // Each run replaces what the previous one recorded, so a test sees the parameters of the latest
  // run only. The hook comes after the recording and before the success notice; if it throws, the
  // parameters are kept and the notice is not listed.
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    Recebidos.clear();
    for (const char* a : {"pDiretorio", "pEventos", "pAreaTrabalhoImportacao", "pSequenciaImportacao",
                          "pImportacaoAutomatizada", "pCodigoEmpresaDownload", "pLimparArquivosTemporarios"})
      Recebidos[a] = Param(a);
    if (AoExecutar) AoExecutar(*this);
    pl::TnAviso avisos(GetMsgTreeLista());
    avisos.AddConfirmacao("Leitura dos arquivos XML realizada com sucesso!");
    avisos.Listar();
  }
};

// Stages one contract history row with a fixed worker, hours and job name. The arguments are the
// columns that decide which relation rows are produced: schedule text, union CNPJ and job code.
// IDEVENTO is built from company and seq, so (1, 2) gives "ID1-2" and rows stay distinct across
// companies.
void Historico(int empresa, int seq, int seqImp, const char* jornada, const char* cnpj, const char* cargo = "C1") {
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, CPFTRAB, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN, "
      "CNPJSINDCATEGPROF, CODCARGO, NMCARGO, CODCBO, SEQIMPORTACAO, IDEVENTO) VALUES (:E, :S, '12345678909', 44, 2, "
      "0, :J, :C, :CG, 'ANALISTA', '252105', :SI, :ID)",
      pl::Variant(std::vector<pl::Variant>{empresa, seq, std::string(jornada), std::string(cnpj), std::string(cargo),
                                           seqImp, "ID" + std::to_string(empresa) + "-" + std::to_string(seq)}));
}

class ExecImportacaoXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Filial')");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The statics are cleared before the class is registered, so no run in this test can see
    // values or a hook from an earlier one.
    TnLeitorArquivosDuplo::Recebidos.clear();
    TnLeitorArquivosDuplo::AoExecutar = nullptr;
    // Registered under the class name that the execution step asks for, which is how the double
    // takes the reader's place. The returned id is needed to undo the registration.
    id_ = pl::nRegisterClass(pl::TnClassInfo{
        .Nome = "TnMoxDPImportacaoeSocialLerArquivos",
        .Fabrica = []() -> pl::TPersistentObj* { return new TnLeitorArquivosDuplo(); }});
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Collects the text of each dialog raised, so a test can prove that a question was asked or
    // that none was. The callback captures this fixture, so it must be removed before the fixture
    // goes away.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r.Texto); });
  }
  // Runs after a skipped SetUp too; id_ is then still 0 and there is nothing to unregister. The
  // hook, dialog answers, dialog callback, cloud flag and active company are all global state and
  // are put back before the base fixture closes.
  void TearDown() override {
    if (id_) pl::nUnRegisterClass(id_);
    TnLeitorArquivosDuplo::AoExecutar = nullptr;
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::SetEhCloud(false);
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Goes through the host's own entry point with only the given values filled in, so every other
  // parameter keeps the screen's default.
  pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPExecImportacaoeSocialXML";
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Option "1" reads a local folder, here the fixture's own; the tests of the download centre pass
  // "0" instead.
  pl::TnResultadoExecucao RodarLocal() { return Rodar({{"pOpcaoImportacao", "1"}, {"pDiretorio", pasta_.string()}}); }

  std::uint64_t id_ = 0;
  // Dialog texts in the order they were raised, filled by the callback set in SetUp.
  std::vector<std::string> dialogos_;
};

TEST_P(ExecImportacaoXML, PastaLocalSemXMLNumeraERelaciona) {
  // Rows of an earlier import whose relation rows were never filled.
  auto r = RodarLocal();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("Leitura dos arquivos XML realizada com sucesso!"), std::string::npos) << arvore;
  auto& rec = TnLeitorArquivosDuplo::Recebidos;
  EXPECT_EQ(rec["pSequenciaImportacao"], "1");  // empty staging tables
  EXPECT_EQ(rec["pDiretorio"], pasta_.string());
  EXPECT_EQ(rec["pEventos"], "1030;2206;2306;2230;2205;2220;2221;1010;2299;2210;1200;1210;2399;1299");
  EXPECT_EQ(rec["pAreaTrabalhoImportacao"], "1");
  EXPECT_EQ(rec["pImportacaoAutomatizada"], "0");
  EXPECT_EQ(rec["pCodigoEmpresaDownload"], "1");
  EXPECT_EQ(rec["pLimparArquivosTemporarios"], "0");  // no archive for a local folder
  EXPECT_TRUE(dialogos_.empty());

  // The reader stages two schedules and a union under the run's number; the
  // relation fills still run on the next run, and a later run never shares
  // the number of rows staged by hand.
  TnLeitorArquivosDuplo::AoExecutar = [](TnLeitorArquivosDuplo& l) {
    // The hook stages its rows under the number the run was given, as the assertion on
    // SEQIMPORTACAO = 2 below requires.
    const int seq = std::stoi(l.Param("pSequenciaImportacao"));
    // Three rows chosen to separate the keys. The two of company 1 share job and CNPJ but not the
    // schedule text, giving two schedules, one job and one union; the row of company 2 adds a
    // schedule and a job but no union.
    Historico(1, 1, seq, "Segunda a sexta", "12345678000195");
    Historico(1, 2, seq, "Segunda a sábado", "12345678000195");
    Historico(2, 1, seq, "Segunda a sexta", "");
  };
  r = RodarLocal();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The first run staged nothing, yet the second gets 2 and not 1 again, so the number does not
  // come from the staged rows alone.
  EXPECT_EQ(TnLeitorArquivosDuplo::Recebidos["pSequenciaImportacao"], "2");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE SEQIMPORTACAO = 2"), 3);
  auto esc = pl::ExecutarSQL("SELECT CODIGOEMPRESA, SEQ, DSCJORN, QTDHRSSEM FROM IMPXMLESCALARELAC ORDER BY "
                             "CODIGOEMPRESA, SEQ");
  ASSERT_EQ(esc->RecordCount(), 3);
  EXPECT_EQ(esc->FieldByName("SEQ")->AsInteger(), 1);
  esc->Next();
  EXPECT_EQ(esc->FieldByName("SEQ")->AsInteger(), 2);  // differs only in the description
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLSINDICATORELAC"), 1);  // the empty CNPJ is skipped
  // Job C1 appears three times in the histories but is related once per company: 1 and 2.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCARGORELAC"), 2);

  // Run again over the same staging: nothing new, nothing reported.
  TnLeitorArquivosDuplo::AoExecutar = nullptr;
  // Moves a staged number beyond the last one handed out. The next run must then go past it, to 8,
  // where simply counting on from 2 would give 3.
  pl::ExecutarSQLDireto("UPDATE IMPXMLHISTORICOCONTR SET SEQIMPORTACAO = 7 WHERE CODIGOEMPRESA = 2");
  r = RodarLocal();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(TnLeitorArquivosDuplo::Recebidos["pSequenciaImportacao"], "8");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLESCALARELAC"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLSINDICATORELAC"), 1);
  // The fill meets relation rows that already exist. They must be neither duplicated, as the
  // counts above show, nor mentioned in the message tree.
  EXPECT_EQ(r.Arvore.ParaTexto().find("relacionamento"), std::string::npos) << r.Arvore.ParaTexto();
}

TEST_P(ExecImportacaoXML, CentralComFalhaDeDownloadSegueEOfereceOArquivo) {
  // One package marked as downloaded and not yet imported, which gives the centre's run something
  // to fetch for company 1.
  pl::ExecutarSQLDireto("INSERT INTO DOWNLOADXMLESOCIAL (CODIGOEMPRESA, CODIGOPERIODO, STATUS) VALUES (1, 202405, 3)");
  // A loopback address on a port where no server is started, so that fetching the package fails at
  // once without any outside network.
  pl::nConfig().SetValor("ApiEsocialEndereco", "http://127.0.0.1:1/pacotes/");
  pl::nConfig().SetValor("ApiEsocialToken", "t");
  // The reader registers a failed file and archives it, as the real one does
  // at the end of a download-centre run.
  TnLeitorArquivosDuplo::AoExecutar = [](TnLeitorArquivosDuplo& l) {
    // The file is written to the folder the step handed over and is deliberately cut short. Both
    // the failed entry and the archive go through the shared download object, which is where the
    // execution step can find them after the reader ends.
    const fs::path xml = fs::path(l.Param("pDiretorio")) / "ruim.xml";
    GravarArq(xml, "<eSocial");
    auto& d = nMoxSingletonDownloadArquivosXMLImportacao();
    d.AddXmlErro(xml.string(), "S-2206", "malformado");
    if (l.Param("pLimparArquivosTemporarios") == "1") d.CompactarArquivosXMLErro();
  };
  // The answer must be queued before the run, since the dialog opens inside it. The asterisk lets
  // the beginning of the question match; its full text is checked further down.
  pl::TnRespostasDialogo::Instancia().Adicionar("Ocorreram erros durante a importação*", "Não");
  auto r = Rodar({{"pOpcaoImportacao", "0"}, {"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  // The failed download is reported, but it does not stop the step: the reader's own success
  // notice must be in the same tree.
  EXPECT_NE(arvore.find("Erro ao preparar os arquivos para a importação: "), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Leitura dos arquivos XML realizada com sucesso!"), std::string::npos) << arvore;
  // A reference to the static map, not a copy, so the check after the second run below sees that
  // run's values.
  auto& rec = TnLeitorArquivosDuplo::Recebidos;
  // The centre's run works in a folder of the company's own, not in one chosen by the user.
  EXPECT_NE(rec["pDiretorio"].find("Empresa_1"), std::string::npos) << rec["pDiretorio"];
  EXPECT_EQ(rec["pLimparArquivosTemporarios"], "1");
  ASSERT_EQ(dialogos_.size(), 1u);
  EXPECT_EQ(dialogos_[0], "Ocorreram erros durante a importação. Deseja realizar o download dos XMLs com erro?");
  // The package that failed stays pending for the next run.
  EXPECT_EQ(Texto("SELECT COALESCE(IMPORTADO, '0') FROM DOWNLOADXMLESOCIAL"), "0");

  // The unattended import never asks.
  dialogos_.clear();
  // The hook is still in place and produces another failed file, so the empty dialog list comes
  // from the automated flag and not from a lack of errors.
  r = Rodar({{"pOpcaoImportacao", "0"}, {"pCodigoEmpresa", "1"}, {"pImportacaoAutomatizada", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(rec["pImportacaoAutomatizada"], "1");
  EXPECT_TRUE(dialogos_.empty());
}

TEST_P(ExecImportacaoXML, ArquivoDeErrosSalvoComNomesQueAcumulam) {
  TnLeitorArquivosDuplo::AoExecutar = [](TnLeitorArquivosDuplo& l) {
    const fs::path xml = fs::path(l.Param("pDiretorio")) / "ruim.xml";
    GravarArq(xml, "<eSocial");
    auto& d = nMoxSingletonDownloadArquivosXMLImportacao();
    d.AddXmlErro(xml.string(), "S-2206", "malformado");
    d.CompactarArquivosXMLErro();
  };
  const fs::path destino = pasta_ / "destino";
  fs::create_directories(destino);
  // Occupies the default file name with known content, so that the first save already has to look
  // for another name and an overwrite would be noticed at the end.
  GravarArq(destino / "ErrosImportacao.zip", "antigo");
  pl::TnRespostasDialogo::Instancia().Adicionar("Selecione o local para salvar*", destino.string());
  // Each free-name attempt extends the previous candidate. The first round finds
  // ErrosImportacao.zip taken and saves as _1; the second finds that taken too and adds _2 to it,
  // giving ErrosImportacao_1_2.zip and not ErrosImportacao_2.zip.
  for (const char* esperado : {"ErrosImportacao_1.zip", "ErrosImportacao_1_2.zip"}) {
    // The screen is created directly instead of through the host because the test needs it alive
    // after the run, to press its button and read its own message tree.
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPExecImportacaoeSocialXML");
    auto* tela = dynamic_cast<TnMoxDPExecImportacaoeSocialXML*>(c);
    ASSERT_NE(tela, nullptr);
    tela->SetControlValues("pOpcaoImportacao", "0");
    // The automated flag keeps the end-of-run question away, which leaves the button as the only
    // way the archive is saved here.
    tela->SetControlValues("pImportacaoAutomatizada", "1");
    tela->Executar();
    EXPECT_TRUE(tela->DownloadErrosVisivel());
    // Taken before the click, so the same path can be checked afterwards to prove that the
    // temporary archive was removed.
    const std::string zip = tela->DiretorioArquivosComErroZip();
    ASSERT_TRUE(fs::exists(zip));
    tela->GetForm().ClicarBotao("ActDownloadErros");
    EXPECT_TRUE(fs::exists(destino / esperado)) << esperado;
    EXPECT_FALSE(fs::exists(zip));  // saved once, then gone
    EXPECT_NE(tela->MsgTreeProprio().ParaTexto().find("Arquivo com XMLs com erros baixado com sucesso"),
              std::string::npos);
    pl::DestruirDMDefinitivo(c);
  }
  // The file that was there first keeps its content through both saves.
  EXPECT_EQ(LerArq(destino / "ErrosImportacao.zip"), "antigo");

  // In the cloud the archive is never offered.
  pl::SetEhCloud(true);
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPExecImportacaoeSocialXML");
  auto* tela = dynamic_cast<TnMoxDPExecImportacaoeSocialXML*>(c);
  // The hook still registers and archives a failed file in this run, so the hidden button is due
  // to the cloud flag.
  tela->SetControlValues("pOpcaoImportacao", "0");
  tela->Executar();
  EXPECT_FALSE(tela->DownloadErrosVisivel());
  pl::DestruirDMDefinitivo(c);
}

TEST_P(ExecImportacaoXML, PassaPastaESequenciaAosPassosSeguintes) {
  pl::TnWizardControl controle;
  // Plays one wizard step and returns the number it leaves for the next ones. The control is
  // emptied first, so a value from an earlier call cannot pass for a new one, and it outlives the
  // screen, so it can be read after the screen is destroyed.
  auto passar = [&](bool cloud, bool executar) {
    pl::SetEhCloud(cloud);
    controle.Limpar();
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPExecImportacaoeSocialXML");
    auto* tela = dynamic_cast<TnMoxDPExecImportacaoeSocialXML*>(c);
    tela->SetControl(&controle);
    tela->SetControlValues("pOpcaoImportacao", "1");
    tela->SetControlValues("pDiretorio", pasta_.string());
    if (executar) tela->Executar();
    // Hiding the screen is what publishes its values to the control; it has to come after the run,
    // or the run's number would not be known yet.
    tela->Hide();
    pl::DestruirDMDefinitivo(c);
    return pl::VarToStr(controle.GetValor("pSequenciaParametro"));
  };
  // The greatest staged number is 5 from here on. The local run gets 6, but it stages nothing, so
  // the cloud case at the end still finds 5.
  Historico(1, 1, 5, "", "");
  EXPECT_EQ(passar(false, false), "-1");  // no run in this screen
  EXPECT_EQ(pl::VarToStr(controle.GetValor("pDiretorio")), pasta_.string());
  EXPECT_EQ(passar(false, true), "6");
  // The cloud passes the greatest staged number, not this screen's run.
  EXPECT_EQ(passar(true, false), "5");
}

TEST_P(ExecImportacaoXML, AfastamentosEExamesDasTabelasDosLeitores) {
  // The leave and exam readers bring these tables; stand in for them here
  // when they are not in the schema yet.
  auto existe = [](const char* t) {
    // The two databases keep their catalogue differently. PostgreSQL folds unquoted names to lower
    // case, hence UPPER, and is limited to the current schema so that a table of another schema
    // does not count; Firebird stores such names in upper case. The name must therefore be passed
    // in upper case.
    return pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL
               ? Inteiro(std::string("SELECT COUNT(*) FROM information_schema.tables WHERE UPPER(table_name) = '") +
                         t + "' AND table_schema = current_schema()") > 0
               : Inteiro(std::string("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + t + "'") > 0;
  };
  if (!existe("IMPXMLAFASTAMENTORELAC"))
    pl::ExecutarSQLDireto("CREATE TABLE IMPXMLAFASTAMENTORELAC (CODIGOEMPRESA INTEGER NOT NULL, CODMOTAFAST "
                          "VARCHAR(10), SEQIMPORTACAO INTEGER)");
  if (!existe("IMPXMLEXAMES"))
    pl::ExecutarSQLDireto("CREATE TABLE IMPXMLEXAMES (CODIGOEMPRESA INTEGER NOT NULL, CPFTRAB VARCHAR(11) NOT NULL, "
                          "TPEXAMEOCUP INTEGER NOT NULL, DTASO DATE NOT NULL, CPFRESP VARCHAR(14), NMRESP "
                          "VARCHAR(100), NRCRMRESP VARCHAR(20), UFCRMRESP VARCHAR(2), SEQIMPORTACAO INTEGER)");
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLAFASTAMENTORELAC (CODIGOEMPRESA, CODMOTAFAST, SEQIMPORTACAO) VALUES "
                        "(1, '01', 12)");
  // A leave without a reason code must not produce a relation, so together with the row above one
  // relation is expected.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLAFASTAMENTORELAC (CODIGOEMPRESA, CODMOTAFAST, SEQIMPORTACAO) VALUES "
                        "(1, '', 12)");
  // The exam rows carry no import number, so they must not disturb the numbering while still
  // feeding the responsible relation.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLEXAMES (CODIGOEMPRESA, CPFTRAB, TPEXAMEOCUP, DTASO, CPFRESP, NMRESP, "
                        "NRCRMRESP, UFCRMRESP) VALUES (1, '12345678909', 0, DATE '2024-01-10', '11111111111', "
                        "'Dra. Ana', '123', 'SP')");
  // The same physician with another CRM: the first stored stays.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLEXAMES (CODIGOEMPRESA, CPFTRAB, TPEXAMEOCUP, DTASO, CPFRESP, NMRESP, "
                        "NRCRMRESP, UFCRMRESP) VALUES (1, '12345678909', 1, DATE '2024-02-10', '11111111111', "
                        "'Dra. Ana', '999', 'RJ')");
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLDESLIG (CODIGOEMPRESA, CPFTRAB, MATRICULA, MTVDESLIG) VALUES "
                        "(1, '12345678909', 'M1', '02')");
  auto r = RodarLocal();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The greatest number, 12, exists only in the leave table; getting 13 shows that the numbering
  // looks there as well as at the contract histories.
  EXPECT_EQ(TnLeitorArquivosDuplo::Recebidos["pSequenciaImportacao"], "13");
  EXPECT_EQ(Texto("SELECT CODMOTAFAST FROM IMPXMLSITUACAORELAC"), "01");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLSITUACAORELAC"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRESPEXAMERELAC"), 1);
  EXPECT_EQ(Texto("SELECT MTVDESLIG FROM IMPXMLCAUSADEMISSAORELAC"), "02");
}

// --- relation records ---------------------------------------------------------------

class RelacoesImportacaoXML : public FixtureImportacaoeSocial {};

TEST_P(RelacoesImportacaoXML, DuplicadoSilenciosoOutraFalhaAvisada) {
  pl::TnAviso avisos;
  // Builds a fresh record on each call but shares one notice list, so the list tells whether any
  // of the calls reported something.
  auto causa = [&](const char* motivo) {
    TnMoxImportacaoESocialCausaDemissao c;
    c.Avisos = &avisos;
    c.CodigoEmpresa = 1;
    c.MotivoDesligamento = motivo;
    return c.PersistirDados();
  };
  EXPECT_TRUE(causa("02"));
  // The same company and reason again: the result is false because nothing was stored, but a
  // duplicate is an expected case and adds no notice.
  EXPECT_FALSE(causa("02"));
  EXPECT_TRUE(avisos.IsEmpty()) << avisos.ParaTexto();
  // A code the table cannot hold: the database's refusal is reported.
  EXPECT_FALSE(causa("0123"));
  // Exactly one notice after three calls, so it belongs to the refused code and not to the
  // duplicate.
  ASSERT_EQ(avisos.TotalAvisos(), 1);
  EXPECT_NE(avisos.ParaTexto().find("Não foi possível gravar o relacionamento de Causa Demissão \"0123\" da empresa 1: "),
            std::string::npos)
      << avisos.ParaTexto();
  // Only "02" remains; the refused insert left no row behind.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCAUSADEMISSAORELAC"), 1);

  TnMoxImportacaoESocialSituacao s;
  s.CodigoEmpresa = 1;
  s.CodigoMotivoAfastamento = "01";
  EXPECT_TRUE(s.PersistirDados());
  // The same object is saved again after changing just the company. The key is company plus code,
  // so (2, "01") is new, and only its repetition returns false. No notice list is set on this
  // record.
  s.CodigoEmpresa = 2;
  EXPECT_TRUE(s.PersistirDados());  // per company
  EXPECT_FALSE(s.PersistirDados());
}

TEST_P(RelacoesImportacaoXML, SindicatoRelacionadoPeloCNPJ) {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Filial')");
  // This union's CNPJ is stored with punctuation and the next one's as plain digits. The relation
  // rows hold digits only, so both forms have to match.
  pl::ExecutarSQLDireto("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL) VALUES (7, 'Comerciários', "
                        "'12.345.678/0001-95')");
  pl::ExecutarSQLDireto("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL) VALUES (8, 'Metalúrgicos', "
                        "'98765432000110')");
  struct {
    int empresa;
    const char* cnpj;
  } relacoes[] = {{1, "12345678000195"}, {1, "98765432000110"}, {1, "11111111000111"}, {2, "12345678000195"}};
  // The insertion order sets the sequence within each company, and the expected values further
  // down rely on it.
  for (const auto& c : relacoes) {
    TnMoxImportacaoESocialSindicato s;
    s.CodigoEmpresa = c.empresa;
    s.CnpjSindCategProf = c.cnpj;
    ASSERT_TRUE(s.PersistirDados());
  }
  // Histories of company 2 only carry the CNPJs; company 1's union relates
  // too. An already related union keeps its code.
  Historico(2, 1, 1, "", "12345678000195");
  Historico(2, 2, 1, "", "98765432000110");
  Historico(2, 3, 1, "", "11111111000111");
  // Gives company 2's relation a code that belongs to no union in the table, so any rewriting by
  // the automatic pass would show.
  pl::ExecutarSQLDireto("UPDATE IMPXMLSINDICATORELAC SET CODIGOSIND = 99 WHERE CODIGOEMPRESA = 2");
  // Static and without a company argument: one call works over the relations of all companies.
  TnMoxImportacaoESocialSindicato::RelacionamentoAutomaticoSindicato();
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, SEQ, CODIGOSIND, TIPORELACIONAMENTO FROM IMPXMLSINDICATORELAC "
                            "ORDER BY CODIGOEMPRESA, SEQ");
  // Expected values in the order of the query. Company 1 gets 7 and 8 by CNPJ, and its third CNPJ
  // matches no union; company 2 keeps 99. Type 1 appears only on the rows that the automatic pass
  // filled.
  struct {
    int sind;
    int tipo;
  } esperado[] = {{7, 1}, {8, 1}, {0, 0}, {99, 0}};
  for (const auto& e : esperado) {
    ASSERT_FALSE(ds->Eof());
    // NULL is read as 0, so a row that was left alone can be compared with the same table of
    // integers.
    EXPECT_EQ(ds->FieldByName("CODIGOSIND")->IsNull() ? 0 : ds->FieldByName("CODIGOSIND")->AsInteger(), e.sind);
    EXPECT_EQ(ds->FieldByName("TIPORELACIONAMENTO")->IsNull() ? 0 : ds->FieldByName("TIPORELACIONAMENTO")->AsInteger(),
              e.tipo);
    ds->Next();
  }
}

// --- work area and wizards --------------------------------------------------------

class AreaTrabalhoImportacaoXML : public ::testing::Test {
 protected:
  // These tests need no database, but the cloud flag and the configuration are global and would
  // change the menus and wizards of later tests.
  void TearDown() override {
    pl::SetEhCloud(false);
    pl::nConfig().LimparValores();
  }
  // Builds a new menu on each call, so the text reflects the flags and configuration set just
  // before it.
  static std::string Menu() {
    pl::TnMenu menu;
    CriarMenuAreaTrabalhoImportacaoXML(menu);
    return pl::MenuAreaParaTexto(menu, 0);
  }
};

TEST_F(AreaTrabalhoImportacaoXML, MenuPorEdicaoEConfiguracao) {
  // Each case lists captions that must appear and captions that must not. Comparing the first and
  // third shows the cloud hiding the import entries; the fourth shows the work area setting
  // bringing them back there.
  struct {
    bool cloud, area, automatizacao;
    std::vector<const char*> presentes, ausentes;
  } casos[] = {
      {false, false, false,
       {"Central de Download XML", "Importação Admissão", "Executar Importação XML", "Relacionamento", "Gravar Dados",
        "Reverter Dados Gravados", "Consulta"},
       {"Log Execução Importação XML", "Executa Controle Download", "Automatização Execução Importação XML"}},
      {false, true, true,
       {"Log Execução Importação XML", "Executa Controle Download", "Automatização Execução Importação XML"},
       {}},
      {true, false, false, {"Central de Download XML", "Importação Admissão"}, {"Executar Importação XML", "Consulta"}},
      {true, true, false, {"Executar Importação XML", "Log Execução Importação XML", "Consulta"}, {}},
  };
  for (const auto& c : casos) {
    pl::SetEhCloud(c.cloud);
    pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", c.area ? "1" : "0");
    pl::nConfig().SetValor("HabilitaAutomatizacaoImportacaoXML", c.automatizacao ? "1" : "0");
    const std::string m = Menu();
    for (const char* p : c.presentes) EXPECT_NE(m.find(p), std::string::npos) << p << "\n" << m;
    for (const char* a : c.ausentes) EXPECT_EQ(m.find(a), std::string::npos) << a << "\n" << m;
  }
  pl::SetEhCloud(false);
  const std::string m = Menu();
  // Offsets in the menu text stand for the order in which the entries are shown.
  EXPECT_LT(m.find("Central de Download XML"), m.find("Importação Admissão"));
  EXPECT_LT(m.find("Gravar Dados"), m.find("Reverter Dados Gravados"));
}

TEST_F(AreaTrabalhoImportacaoXML, PassosDosAssistentes) {
  // The page list is copied out before the wizard is destroyed, so the result stays valid. The
  // lambda returns a value, which rules out the fatal ASSERT macros inside it.
  auto paginas = [](const char* classe) {
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    auto* w = dynamic_cast<pl::TnDMDovodOrozaWizard*>(c);
    EXPECT_NE(w, nullptr) << classe;
    auto r = w->Paginas();  // filled when the wizard is configured
    pl::DestruirDMDefinitivo(c);
    return r;
  };
  struct {
    const char* wizard;
    size_t total;
    const char* primeira;
    const char* ultima;
    const char* tituloUltima;
  } casos[] = {
      {"TnMoxDPWizardExecImportXML", 13, "TnMoxDPExecImportacaoeSocialXML", "TnMoxDPImportacaoeSocialXMLFechamento",
       "S-1299"},
      {"TnMoxDPWizardRelacImportXML", 7, "TnmoxDMImpXmlCargoRelac", "TnMoxDMImpXMLCausaDemissaoRelac", "Desligamentos"},
      {"TnMoxDPWizardPersistenciaImpXML", 12, "TnMoxDPPersistenciaCargoImpXML", "TnMoxDPPersistenciaFechamentoImpXML",
       "Fechamento"},
      {"TnMoxDPWizardExecImporteSocialXMLAdmissao", 2, "TnMoxDPImportacaoeSocialXML",
       "TnMoxDPRegImportacaoeSocialXMLAdmissao", "Registros"},
  };
  for (const auto& c : casos) {
    auto p = paginas(c.wizard);
    // Has to stop the test on a mismatch, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(p.size(), c.total) << c.wizard;
    EXPECT_EQ(p.front().NomeClasse, c.primeira);
    EXPECT_EQ(p.back().NomeClasse, c.ultima);
    EXPECT_EQ(p.back().Titulo, c.tituloUltima);
    // Every step can be created, by its own class or its stand-in.
    for (const auto& pg : p) EXPECT_TRUE(pl::ClasseRegistrada(pg.NomeClasse)) << pg.NomeClasse;
  }
  // The flag is set before the wizard is created, because the pages are fixed when it is
  // configured. In the cloud the admission wizard ends with the persistence step instead of the
  // list of records checked above.
  pl::SetEhCloud(true);
  EXPECT_EQ(paginas("TnMoxDPWizardExecImporteSocialXMLAdmissao").back().NomeClasse,
            "TnMoxDPPersistenciaImpXMLAdmissao");
}

// Each TEST_P of the two database fixtures runs once per connection type. The work area tests use
// TEST_F and therefore run once, without a database.
INSTANTIATE_TEST_SUITE_P(Firebird, ExecImportacaoXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExecImportacaoXML, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RelacoesImportacaoXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelacoesImportacaoXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
