/*
 * Exercises a stored sequence of processes at two levels. The first half drives
 * TnSequenciaProcessoEstado directly and compares the state letters it keeps per company, process
 * and competence. The second half runs the whole wizard through pl::ExecutarTela, with small
 * registered screens that write what they received into a shared list, and then reads the same
 * states back from the table. Both halves use sequence 7 with processes SEQ 10, 20 and 30 in June
 * 2024, and take the database type as the test parameter.
 */
#pragma once
// The execution state of a stored process sequence: the table of states
// (L, E, R, F) over three processes, the redo check, and the preparation of
// a company added to the list between two runs.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/utilities/SequenciaProcessoEstado.h"

namespace teste_sequencia_processo {

// Tests the state object without any screen, so the ACTION names inserted here need not belong to
// registered classes.
class SequenciaProcessoEstado : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // SEQ and SEQUENCIA are kept different on purpose-made values: SEQ 10, 20 and 30 identify the
  // processes, SEQUENCIA 1, 2 and 3 give their position. Executado and ProcessoARefazer take the
  // first, RelatoriosExecutados takes the second, so a mix-up of the two shows up as a failure.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // The return happens before Abrir, which is why TearDown checks banco_ before closing
    // anything.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    for (int e : {1, 2, 3})
      pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'E')");
    pl::ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOS (CODIGOSEQUENCIA, NOMESEQUENCIA, CODIGOGRUPOPROC) "
                          "VALUES (7, 'Rotina mensal', 0)");
    // SEQ 10, 20, 30 run in that order.
    for (int i : {1, 2, 3})
      pl::ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOSDET (CODIGOSEQUENCIA, SEQ, SEQUENCIA, ACTION) VALUES (7, " +
                            std::to_string(10 * i) + ", " + std::to_string(i) + ", 'TnProcesso" + std::to_string(i) +
                            "')");
    // A row of another competence, long gone.
    pl::ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOSEXEC (CODIGOSEQUENCIA, SEQ, CODIGOEMPRESA, COMPETENCIA, "
                          "ESTATUS) VALUES (7, 10, 1, DATE '2023-12-01', 'F')");
  }
  void TearDown() override {
    if (!banco_) return;
    // The connection is closed before the object that owns the test database is destroyed.
    pl::FecharConexao();
    banco_.reset();
  }
  // One letter per process in the order of Processos(). An empty state becomes "-", so that a
  // missing one keeps its place and the string still has one character per process.
  static std::string Estados(const staffdesk::TnSequenciaProcessoEstado& s) {
    std::string r;
    for (const auto& p : s.Processos()) r += p.Estatus.empty() ? "-" : p.Estatus;
    return r;
  }
  // Reads the table itself, not the object, as "company:SEQstate;". The competence is left out,
  // yet a leftover December row would still show, as an extra "1:10F;" for company 1. The ORDER BY
  // makes the text independent of the order of insertion.
  static std::string Linhas() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, SEQ, ESTATUS FROM SEQUENCIAPROCESSOSEXEC ORDER BY 1, 2");
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + ds->Fields(2)->AsString() + ";";
    return r;
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Processes 1 to 3 run, then 1 again: 2 and 3 must be redone, and 3 may not
// run before 2.
TEST_P(SequenciaProcessoEstado, SeqProcEstadosDaCompetencia) {
  staffdesk::TnSequenciaProcessoEstado s(7, pl::EncodeDate(2024, 6, 1), "1;2");
  // The row of December 2023 is still in the table at this point, so this also shows that another
  // competence does not count as a run in progress.
  EXPECT_FALSE(s.EmExecucao());
  s.Preparar();
  EXPECT_EQ(Linhas(), "1:10L;1:20L;1:30L;2:10L;2:20L;2:30L;") << "the row of December 2023 is removed";
  EXPECT_TRUE(s.EmExecucao());
  // Running a process sets it to E and turns later ones that had already run into R, while those
  // still at L stay L. The first step therefore gives "ELL", but the fourth, which repeats 10
  // after "EEE", gives "ERR".
  const struct {
    int seq;
    const char* estados;
  } passos[] = {{10, "ELL"}, {20, "EEL"}, {30, "EEE"}, {10, "ERR"}};
  for (const auto& p : passos) {
    // Checked before every run, including the repeat of 10: a process with nothing to redo ahead
    // of it may run at any time.
    ASSERT_FALSE(s.ProcessoARefazer(p.seq).has_value()) << p.seq;
    s.Executado(p.seq);
    EXPECT_EQ(Estados(s), p.estados) << p.seq;
  }
  // The answer is the SEQ of the earlier process that has to be redone, 20, and not its position
  // 2.
  EXPECT_EQ(s.ProcessoARefazer(30), std::optional<int>(20));
  EXPECT_FALSE(s.ProcessoARefazer(20).has_value());
  s.Executado(20);
  s.Executado(30);
  EXPECT_EQ(Estados(s), "EEE");
  // With every process at E nothing is pending, so the run no longer counts as in progress even
  // before Finalizar turns E into F.
  EXPECT_FALSE(s.EmExecucao());
  s.Finalizar();
  EXPECT_EQ(Estados(s), "FFF");
  // After the end an earlier process run again marks the later ones.
  s.Executado(20);
  EXPECT_EQ(Estados(s), "FER");
  // The reports from position 3 on.
  s.RelatoriosExecutados(3);
  EXPECT_EQ(Estados(s), "FEE");
}

// A company added to the list between two runs gets its own pending rows;
// the rows of the others stay as they are.
TEST_P(SequenciaProcessoEstado, SeqProcEmpresaIncluidaDepois) {
  staffdesk::TnSequenciaProcessoEstado a(7, pl::EncodeDate(2024, 6, 1), "1");
  a.Preparar();
  a.Executado(10);
  staffdesk::TnSequenciaProcessoEstado b(7, pl::EncodeDate(2024, 6, 1), "1;3");
  // Only the missing rows are added. Company 1 keeps its E for process 10, as the table text below
  // shows, though this object prepares it a second time.
  b.Preparar();
  EXPECT_EQ(Linhas(), "1:10E;1:20L;1:30L;3:10L;3:20L;3:30L;");
  // A process is as far along as its least advanced company: for process 10 company 1 is at E and
  // company 3 at L, which gives L.
  EXPECT_EQ(Estados(b), "LLL") << "company 3 still has every process pending";
}

}  // namespace teste_sequencia_processo

// ---- the wizard run as the host runs it, over three fixture screens

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/DM.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/tests/LerPdf.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"
#include "platform/screens/EventoSequencia.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace teste_sequencia_processo {

// The wizard creates the screens by class name, so a test has no instance to ask; they report
// here. The static inside an inline function is one list for the whole program and keeps its
// content between tests, hence the clears in SetUp and between runs.
inline std::vector<std::string>& Rodados() {
  static std::vector<std::string> r;
  return r;
}

// A fixture process: records its name and the values it was given.
template <int N>
class TnTesteSeqProc : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  // Each run adds "number:company:competence:note", for example "1:1:06/2024:n1", so one
  // comparison of the list checks which processes ran, in what order and with which values.
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    Rodados().push_back(std::to_string(N) + ":" + Param("pCodigoEmpresa") + ":" + Param("pCompet") + ":" +
                        Param("pNota"));
    // Ends up in the message tree of the result, where the automatic test looks for "rodou 3".
    MsgTree(pl::ntMsgInformacao, "rodou " + std::to_string(N));
  }
  // Static, so the span returned by FormParams stays valid. pNota is the item that tells the
  // sources of a value apart: stored text, section or common page. It stays empty when none of
  // them supplies it, as in sequence 8.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
      {.Alias = "pCompet", .Dicionario = "DICDATAMESANO"},
      {.Alias = "pNota", .Caption = "Nota", .Tipo = pl::TnTipoValor::Texto},
  };
};
using TnTesteSeqProc1 = TnTesteSeqProc<1>;
using TnTesteSeqProc2 = TnTesteSeqProc<2>;
using TnTesteSeqProc3 = TnTesteSeqProc<3>;

// A fixture report: a data module without a parameter panel that prints
// one dataset; and a data module that is no report.
class TnTesteSeqRelatorio : public pl::TnDMRelatorio {
 public:
  void PrepararRelatorio(pl::TnDadosRelatorio& d) override {
    // The dataset is a member and is built only once; a second call would otherwise add the same
    // fields again.
    if (ds_.FieldCount() == 0) {
      ds_.AddField("DESCRICAO", pl::ftString, 40);
      ds_.AddField("VALOR", pl::ftFMTBcd, 2);
      ds_.CreateDataSet();
      ds_.AppendRecord({pl::Variant("Conferência de férias"), pl::Variant(1234.5)});
    }
    d.Titulo = "Relatório da sequência";
    // Only the address is handed over, so the dataset has to outlive this call and cannot be a
    // local variable.
    d.DataSets = {{"linhas", &ds_}};
  }

 private:
  pl::TnClientDataSet ds_;
};
// Registered like the others but not derived from TnDMRelatorio, which is what makes the sequence
// refuse it as a report.
class TnTesteSeqNaoRelatorio : public pl::TnDM {};

// Passed to the base fixture as a function pointer. Each process gets its own stored note, n1 to
// n3, and its ACTION is the bare name of a class registered at the end.
inline std::vector<std::string> FixtureTela() {
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO SEQUENCIAPROCESSOS (CODIGOSEQUENCIA, NOMESEQUENCIA, CODIGOGRUPOPROC, USARPARAMS) "
      "VALUES (7, 'Rotina mensal', 0, '1')",
  };
  for (int i : {1, 2, 3})
    r.push_back("INSERT INTO SEQUENCIAPROCESSOSDET (CODIGOSEQUENCIA, SEQ, SEQUENCIA, ACTION, PARAMS) VALUES (7, " +
                std::to_string(10 * i) + ", " + std::to_string(i) + ", 'TnTesteSeqProc" + std::to_string(i) +
                "', 'pNota=n" + std::to_string(i) + "')");
  return r;
}

// Takes WithParamInterface instead of TestWithParam because the folder fixture already brings in
// gtest's Test, and a second copy of that base would be ambiguous.
class SequenciaProcessoTela : public teste_tela_pasta::TelaComPastaFixture,
                              public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  SequenciaProcessoTela() : TelaComPastaFixture("seqproc", &FixtureTela) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  // The company and competence set here must agree with those fixed in Estados, or it would read
  // the states of another run.
  void SetUp() override {
    TelaComPastaFixture::SetUp();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    pl::SetarValorExternalVar("gCompetCalculo", "01/06/2024");
    Rodados().clear();
  }
  // The number at the end of the screen name is the code of the sequence. Option 1 runs everything
  // and finishes it; option 2 runs just the SEQ values listed in `processos`, separated by
  // semicolons; option 4 runs what is still to be done.
  pl::TnResultadoExecucao Rodar(const char* opcao, const char* processos = "", const char* tela = "actSequenciaProcesso7") {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = {{"pOpcao", opcao}, {"pProcessos", processos}};
    p.ConferirSelecao = false;
    return pl::ExecutarTela(p);
  }
  void TearDown() override {
    // The handler is global and may hold references to local variables of the test that has just
    // ended, so it must not survive into the next one.
    pl::OnMoxSequenciaProcesso() = nullptr;
    TelaComPastaFixture::TearDown();
  }
  // Sequence 8: process 1, the report at `posicaoRelatorio`, process 2.
  static void SequenciaComRelatorio(int posicaoRelatorio) {
    pl::ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOS (CODIGOSEQUENCIA, NOMESEQUENCIA, CODIGOGRUPOPROC) "
                          "VALUES (8, 'Com relatório', 0)");
    // SEQ follows the order of this array, so the report is always SEQ 20 wherever it is placed.
    // With position 2 the second process moves to 3; with any other value it takes 2.
    const std::pair<int, const char*> linhas[] = {
        {1, "TnTesteSeqProc1"}, {posicaoRelatorio, "TnTesteSeqRelatorio"}, {posicaoRelatorio == 2 ? 3 : 2, "TnTesteSeqProc2"}};
    int seq = 10;
    for (const auto& [pos, classe] : linhas) {
      pl::ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOSDET (CODIGOSEQUENCIA, SEQ, SEQUENCIA, ACTION) VALUES (8, " +
                            std::to_string(seq) + ", " + std::to_string(pos) + ", '" + classe + "')");
      seq += 10;
    }
  }
  static std::string Estados() {
    // A new object with no call to Preparar, so the letters come from what the wizard stored.
    staffdesk::TnSequenciaProcessoEstado s(7, pl::EncodeDate(2024, 6, 1), "1");
    std::string r;
    for (const auto& p : s.Processos()) r += p.Estatus.empty() ? "-" : p.Estatus;
    return r;
  }
};

// The automatic mode goes on to the end state: F for every process, where manual runs stop at E.
TEST_P(SequenciaProcessoTela, SeqProcAutomatico) {
  const auto r = Rodar("1");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Rodados(), (std::vector<std::string>{"1:1:06/2024:n1", "2:1:06/2024:n2", "3:1:06/2024:n3"}));
  EXPECT_EQ(Estados(), "FFF");
  EXPECT_NE(r.Arvore.ParaTexto().find("rodou 3"), std::string::npos) << r.Arvore.ParaTexto();
}

// Manual runs of 1, 2, 3, then 1 again: 2 and 3 to be redone, 3 refused
// before 2; reopening offers only restart and continue.
TEST_P(SequenciaProcessoTela, SeqProcManualERefazer) {
  auto r = Rodar("2", "10;20;30");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Estados(), "EEE");
  r = Rodar("2", "10");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Estados(), "ERR");
  r = Rodar("3", "30");
  // The refusal happens before the process runs, so the states below are still "ERR".
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(r.Mensagem, "Processo anterior ao TnTesteSeqProc3 foi executado.\r\nOs processos na sequência precisam "
                        "ser refeitos.");
  EXPECT_EQ(Estados(), "ERR");
  // While processes are waiting to be redone, a fresh automatic start is rejected as a wrong
  // parameter instead of silently starting over.
  r = Rodar("1");
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem, "Processo já está em execução.\r\nEscolha uma das opções.");
  Rodados().clear();
  r = Rodar("4");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Process 10 is at E and is not repeated; only the two at R run.
  EXPECT_EQ(Rodados(), (std::vector<std::string>{"2:1:06/2024:n2", "3:1:06/2024:n3"}));
  EXPECT_EQ(Estados(), "EEE");
}

// A stored parameter text with sections gives each process its own section.
TEST_P(SequenciaProcessoTela, SeqProcParametrosPorSecao) {
  // The section name is "SP", the sequence code and the class name. The second header is in lower
  // case, the key has blanks around "=" and the line ends are mixed, and the value s1 must still
  // be found; the section of another class comes first and has to be skipped. Process 20 has no
  // sections and keeps n2.
  pl::ExecutarSQLDireto("UPDATE SEQUENCIAPROCESSOSDET SET PARAMS = :pParams WHERE CODIGOSEQUENCIA = 7 AND SEQ = 10",
                        pl::Variant(std::string("[SP7TnOutro]\npNota=outro\n[sp7tntesteseqproc1]\r\npNota = s1\r\n")));
  const auto r = Rodar("2", "10;20");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Rodados(), (std::vector<std::string>{"1:1:06/2024:s1", "2:1:06/2024:n2"}));
}

// The common page of the automatic mode: an item of the same alias is shared
// by every process; the manual mode keeps each process's own values.
TEST_P(SequenciaProcessoTela, SeqProcParametrosComuns) {
  pl::TnPedidoExecucao p;
  p.Tela = "actSequenciaProcesso7";
  p.Valores = {{"pOpcao", "2"}, {"pProcessos", "10"}, {"pNota", "comum"}};
  p.ConferirSelecao = false;
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Rodados(), (std::vector<std::string>{"1:1:06/2024:n1"}));
  // After the manual run of 10 the sequence is still in progress, and option 1 would be refused;
  // removing the rows makes it startable again.
  pl::ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSEXEC");
  Rodados().clear();
  // "comum" replaces the stored notes n1 to n3, but the competence given here is ignored in favour
  // of 06/2024.
  p.Valores = {{"pOpcao", "1"}, {"pNota", "comum"}, {"pCompet", "03/2020"}};
  r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Rodados(), (std::vector<std::string>{"1:1:06/2024:comum", "2:1:06/2024:comum", "3:1:06/2024:comum"}))
      << "the competence stays the sequence's";
}

// The wizard's pages in the automatic mode, seen from the host's event
// after every process and at the end.
TEST_P(SequenciaProcessoTela, SeqProcAssistenteEEventoDoHost) {
  std::vector<std::string> vistos;
  std::vector<std::string> titulos;
  int larguraRota = 0;
  pl::OnMoxSequenciaProcesso() = [&](pl::TnDMDovodOroza&, TnFrmWizard& wz, const std::vector<int>& tags) {
    TnFrmWizard* w = &wz;
    const int ativa = w->nJvWizard.ActivePageIndex();
    // The tags run parallel to the pages, one each, and are indexed below by the active page. A
    // failed ASSERT leaves only this handler, not the test.
    ASSERT_EQ(static_cast<int>(tags.size()), w->nJvWizard.PageCount());
    vistos.push_back(w->nJvWizard.ActivePage()->Header.Title.Text + "#" + std::to_string(tags[ativa]));
    // The handler is called several times; only the titles of the last call are kept.
    titulos.clear();
    for (int i = 0; i < w->nJvWizard.PageCount(); ++i) titulos.push_back(w->nJvWizard.Pagina(i).Header.Title.Text);
    larguraRota = w->JvWizardRouteMapSteps.Width;
  };
  const auto r = Rodar("1");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Four calls: one after each process, tagged with its SEQ, and one on the closing page, tagged
  // -2.
  EXPECT_EQ(vistos, (std::vector<std::string>{"TnTesteSeqProc1#10", "TnTesteSeqProc2#20", "TnTesteSeqProc3#30",
                                              "Processo Terminado#-2"}));
  EXPECT_EQ(titulos, (std::vector<std::string>{"Rotina mensal", "Parâmetro de execução para todos os processos.",
                                               "TnTesteSeqProc1", "TnTesteSeqProc2", "TnTesteSeqProc3", "Mensagens.",
                                               "Processo Terminado"}));
  EXPECT_EQ(larguraRota, 250);
  // Every process finished: there is nothing to continue.
  const auto c = Rodar("4");
  EXPECT_EQ(c.Codigo, pl::csParametro);
  EXPECT_EQ(c.Mensagem, "Processo pronto para iniciar. Escolha uma das opções.");
}

// Automatic mode: a report before a parameter process closes the run before
// any process runs; a report last is printed after the processes, as a PDF
// in the output folder; a data module that is no report stops the sequence
// with its name.
TEST_P(SequenciaProcessoTela, SeqProcRelatoriosPorUltimo) {
  SequenciaComRelatorio(2);
  auto r = Rodar("1", "", "actSequenciaProcesso8");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(r.Mensagem, "Para executar de forma automática, os relatórios deverão estar todos por último.\r\n"
                        "Altere a sequência de processos.\r\nO processo será fechado!");
  // Even process 1, which stands before the report, must not have run: the order is checked before
  // anything starts.
  EXPECT_TRUE(Rodados().empty());
  pl::ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSEXEC");
  pl::ExecutarSQLDireto("UPDATE SEQUENCIAPROCESSOSDET SET SEQUENCIA = 9 WHERE CODIGOSEQUENCIA = 8 AND SEQ = 20");
  // The output folder is a global setting, so it is saved here and put back after the last run.
  const std::string pasta = pl::ConfigSaida().Pasta;
  pl::ConfigSaida().Pasta = pasta_.string();
  r = Rodar("1", "", "actSequenciaProcesso8");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Rodados(), (std::vector<std::string>{"1:1:06/2024:", "2:1:06/2024:"}));
  const std::string pdf = (pasta_ / "TnTesteSeqRelatorio.pdf").string();
  EXPECT_NE(r.Arvore.ParaTexto().find("Relatório gravado: " + pdf), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_NE(std::find(r.Arquivos.begin(), r.Arquivos.end(), pdf), r.Arquivos.end());
  // Without the text extraction tool the test fails on purpose rather than passing with the PDF
  // content unchecked. The stored 1234.5 must be printed as "1.234,50".
  if (teste_pdf::LeitorPdfDisponivel()) {
    const std::string t = teste_pdf::TextoPdf(pdf);
    EXPECT_NE(t.find("Relatório da sequência"), std::string::npos) << t;
    EXPECT_NE(t.find("Conferência de férias"), std::string::npos) << t;
    EXPECT_NE(t.find("1.234,50"), std::string::npos) << t;
  } else {
    ADD_FAILURE() << "pdftotext (poppler-utils) não instalado: o texto do PDF não foi conferido";
  }
  pl::ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSEXEC");
  // The same position now names a class that is no report, so the order of the sequence is valid
  // and the run gets as far as the printing step.
  pl::ExecutarSQLDireto("UPDATE SEQUENCIAPROCESSOSDET SET ACTION = 'TnTesteSeqNaoRelatorio' WHERE CODIGOSEQUENCIA = 8 "
                        "AND SEQ = 20");
  r = Rodar("1", "", "actSequenciaProcesso8");
  pl::ConfigSaida().Pasta = pasta;
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE(r.Mensagem.find("Relatório TnTesteSeqNaoRelatorio da sequência não impresso: A classe "
                            "TnTesteSeqNaoRelatorio não é um relatório."),
            std::string::npos)
      << r.Mensagem;
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "TnTesteSeqNaoRelatorio.pdf"));
}

// The class name used as the screen carries no sequence code, so there is nothing to load and the
// wizard ends with the support message.
TEST_P(SequenciaProcessoTela, SeqProcSemCodigo) {
  const auto r = Rodar("1", "", "TnMoxDPSequenciaProcesso");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE(r.Mensagem.find("Processo não pode ser definido.\r\nEntre em contato com o suporte."), std::string::npos)
      << r.Mensagem;
}

}  // namespace teste_sequencia_processo

// The sequences find their screens by the names stored in ACTION, so these must match them. The
// aliases for the template give each instance a plain name to register.
PL_REGISTER_CLASS(teste_sequencia_processo::TnTesteSeqProc1);
PL_REGISTER_CLASS(teste_sequencia_processo::TnTesteSeqProc2);
PL_REGISTER_CLASS(teste_sequencia_processo::TnTesteSeqProc3);
PL_REGISTER_CLASS(teste_sequencia_processo::TnTesteSeqRelatorio);
PL_REGISTER_CLASS(teste_sequencia_processo::TnTesteSeqNaoRelatorio);
