// The calculation object's main sequence through its step seam: the order of
// the steps, the transactions around them, cancel and failure paths; its
// construction (run id, snapshot folder, custom procedure libraries), the
// period sequence, the tear-down and the calculation-kind predicates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

std::string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// Every step notes its name, with "+rw" inside a write transaction and "+ro"
// inside a read-only one; a step can be told to fail, to refuse, to press
// the cancel button or to open a cursor.
class TCalculoSequencia : public TmoxOCalculo {
 public:
  std::vector<std::string> passos;
  std::string falhar;
  std::set<std::string> recusar;
  std::string cancelar;
  std::set<std::string> abrirCursor;
  std::function<void(const std::string&)> aoPassar;
  bool provisaoFerias = false;
  int provisoes = 0;

  bool Passo(const std::string& nome) {
    const pl::TnDMConexao* con = pl::nDMConexao();
    std::string marca;
    if (con != nullptr && con->InTransaction(1))
      marca = "+rw";
    else if (con != nullptr && con->EmTransacao())
      marca = "+ro";
    passos.push_back(nome + marca);
    if (aoPassar) aoPassar(nome);
    if (cancelar == nome) OnClickButton();
    if (abrirCursor.count(nome))
      ExecutarSQL("select CODIGOEMPRESA from EMPRESA", nome, pl::Variant(), true, false);
    if (falhar == nome) throw pl::Exception("falha em " + nome);
    return recusar.count(nome) == 0;
  }
  // Names of the steps, without transaction marks.
  std::vector<std::string> Nomes() const {
    std::vector<std::string> r;
    for (const auto& p : passos) r.push_back(p.substr(0, p.find('+')));
    return r;
  }
  bool Passou(const std::string& nome) const {
    const auto n = Nomes();
    return std::find(n.begin(), n.end(), nome) != n.end();
  }

#define PASSO(nome) \
  void nome() override { Passo(#nome); }
#define PASSO_BOOL(nome) \
  bool nome() override { return Passo(#nome); }
  PASSO(ValidarEventos)
  PASSO(ExecutarDLLVirtual)
  PASSO(CadastrarFuncionarioParaCalc)
  PASSO(CadastrarFuncionarioParaCalcProvisaoFeriasEmDias)
  PASSO(CarregarCursoresTabelas)
  PASSO(IniciarCursores)
  PASSO(ValidarPeriodoCalculo)
  PASSO(VerificarCalculoRescisao13Salario)
  PASSO(CarrregarOutrosContratosValidacoes)
  PASSO(PrepararPlanoSaudeFaixa)
  PASSO(CarregarPeriodoCalculoOutInf)
  PASSO(CarregarHistCalculo)
  PASSO(CarregarSQLGeral)
  PASSO(CarregarCfgEmpresaOpcao)
  PASSO(CarregarCriticaFuncOutroCont)
  PASSO(carregarSQLProfessor)
  PASSO(CarregarCursorReciboFeriasContratoVerdeAmarelo)
  PASSO(RemoverDadosJaCalculados)
  PASSO(InserirCalcContrSind)
  PASSO(CarregarSQLAposLimparCalculo)
  PASSO(NotificarCalculoTerceiroMultiploViculo)
  PASSO(ValidarSeEmpresaEhDesonerada)
  PASSO(LoopFuncionarios)
  PASSO(ReCalcularMultiplosVinculos)
  PASSO(ExecutarCalculoPatronaleSocial)
  PASSO(RecalculoReciboFeriasVencidos)
  PASSO(GerarGRRFAutomaticamente)
  PASSO(SincronizarVrozIRRF0561)
  PASSO(CadastrarEventoEmpresa)
  PASSO(GravarFeriasEvDctoRecalculoImposto)
  PASSO(DestruirCursores)
  PASSO(FinalizarMemoriaCalculo)
  PASSO_BOOL(CarregarFuncionario)
  PASSO_BOOL(CarregarFuncionarioProvisaoFeriasEmDias)
  PASSO_BOOL(ValidarDados)
  PASSO_BOOL(ValidarEventosInativos)
#undef PASSO
#undef PASSO_BOOL
  bool CalcularOutrosContratos() override {
    Passo("CalcularOutrosContratos");
    return true;
  }
  void LimparListasBaseCalculoMultiVinculado(bool) override {
    Passo("LimparListasBaseCalculoMultiVinculado");
  }
  void GravarSeqPeriodoCalculo(const std::string&, int) override { Passo("GravarSeqPeriodoCalculo"); }
  void CalcularProvisaoFeriasEmDias(TnIntegrando, TnTipoCalculoFolha) override {
    Passo("CalcularProvisaoFeriasEmDias");
  }
  void CriarProvisao(bool ferias) override {
    ++provisoes;
    provisaoFerias = ferias;
  }
};

class SequenciaCalculo : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    pasta_ = pl::PegarDirTemp() + "/sequencia_" + std::to_string(::getpid());
    std::filesystem::create_directories(pasta_);
    pl::RestaurarModosPadrao();
    pl::nConfig().SetValor("PastaXMLCalculo", pasta_ + "/XML");
    pl::SetArquivoINIProduto(pasta_ + "/folha.ini");
    auto& d = pl::TnRespostasDialogo::Instancia();
    d.Limpar();
    d.SetRegistro([this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r); });
  }
  void TearDown() override {
    auto& d = pl::TnRespostasDialogo::Instancia();
    d.Limpar();
    d.SetRegistro({});
    pl::RestaurarModosPadrao();
    pl::nConfig().LimparValores();
    pl::SetArquivoINIProduto("");
    pl::FecharConexao();
    db_.reset();
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  // Calcular with the options that matter here.
  static void Calcular(TmoxOCalculo& c, TnTipoCalculoFolha tipo,
                       pl::TDateTime compet = pl::EncodeDate(2024, 3, 1), TnIntegrando integrando = tiNenhum,
                       int seqReciboFerias = 0) {
    c.Calcular(7, tipo, false, compet, compet, pl::EndOfTheMonth(compet), compet + 35, "1", "", "", "", "", 0,
               tncfNenhum, 0, false, "", 0, 0, false, 0, false, tsNenhum, 0, false, 0, 0, false, "", 0, 0, 0,
               0, false, epcNenhum, 0, seqReciboFerias, 0, 0, 0, false, integrando, false);
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::string pasta_;
  std::vector<pl::TnRegistroDialogo> dialogos_;
};

// The steps of a monthly run in their order, each in its transaction: the
// loading read-only, the removal in a write transaction of its own, the
// reload after it read-only, the employee loop, the multiple bonds, the
// employer step and the overdue receipts of a termination in one write
// transaction, committed together.
TEST_F(SequenciaCalculo, OrdemETransacoesDeUmCalculoMensal) {
  TCalculoSequencia c;
  Calcular(c, tncfNormal);
  const std::vector<std::string> esperado = {
      "ExecutarDLLVirtual",
      "CadastrarFuncionarioParaCalc",
      "ValidarPeriodoCalculo",
      "GravarSeqPeriodoCalculo",
      "CarregarCursoresTabelas",
      "IniciarCursores",
      "CarregarFuncionario+ro",
      "VerificarCalculoRescisao13Salario+ro",
      "CalcularOutrosContratos+ro",
      "CarrregarOutrosContratosValidacoes+ro",
      "PrepararPlanoSaudeFaixa+ro",
      "CarregarPeriodoCalculoOutInf+ro",
      "CarregarHistCalculo+ro",
      "CarregarSQLGeral+ro",
      "CarregarCfgEmpresaOpcao+ro",
      "CarregarCriticaFuncOutroCont+ro",
      "carregarSQLProfessor+ro",
      "CarregarCursorReciboFeriasContratoVerdeAmarelo+ro",
      "ValidarDados",
      "ValidarEventosInativos",
      "RemoverDadosJaCalculados+rw",
      "InserirCalcContrSind+rw",
      "CarregarSQLAposLimparCalculo+rw",
      "LimparListasBaseCalculoMultiVinculado",
      "NotificarCalculoTerceiroMultiploViculo",
      "ValidarSeEmpresaEhDesonerada",
      "LoopFuncionarios+rw",
      "ReCalcularMultiplosVinculos+rw",
      "ExecutarCalculoPatronaleSocial+rw",
      "RecalculoReciboFeriasVencidos+rw",
      "SincronizarVrozIRRF0561",
      "DestruirCursores",
      "FinalizarMemoriaCalculo",
      "CadastrarEventoEmpresa",
      "GravarFeriasEvDctoRecalculoImposto",
  };
  EXPECT_EQ(c.passos, esperado);
  EXPECT_TRUE(pl::PodeOnSQLConverte());
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  EXPECT_EQ(c.Container().FCodigoTipoCalc, tncfNormal);
  // Each employee is recorded whole, so the run may still be cancelled.
  EXPECT_TRUE(c.Container().FPodeCancelarCalculo);
  EXPECT_TRUE(c.Container().FExecutandoCalculo);
  EXPECT_NE(c.FMensagemTempo.find("\r\nTotal Tempo Cálculo: "), std::string::npos) << c.FMensagemTempo;
  EXPECT_EQ(c.Container().FSeqReciboFerias, 1);  // 0 asked: receipt sequence 1
}

// A contract's calculation is all or nothing: the employer step or the
// overdue receipts of a termination failing undo what the employee loop
// recorded (here a row the loop writes) and say so; a failure before the
// employer step keeps the loop's work, as it always did.
TEST_F(SequenciaCalculo, OEncargoPatronalQueFalhaDesfazOsContratos) {
  struct TCaso {
    const char* falhar;
    bool mantido;
    const char* mensagem;
  } casos[] = {
      {"ExecutarCalculoPatronaleSocial", false,
       "O cálculo patronal do eSocial falhou: falha em ExecutarCalculoPatronaleSocial. Os resultados dos "
       "contratos desta execução do cálculo foram desfeitos: cada contrato ficou como estava."},
      {"RecalculoReciboFeriasVencidos", false,
       "falha em RecalculoReciboFeriasVencidos. Os resultados dos contratos desta execução do cálculo foram "
       "desfeitos: cada contrato ficou como estava."},
      {"ReCalcularMultiplosVinculos", true, "falha em ReCalcularMultiplosVinculos"},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.falhar);
    pl::ExecutarSQLDireto("delete from USUARIO where CODIGOUSUARIO = 9");
    TCalculoSequencia c;
    c.falhar = k.falhar;
    c.aoPassar = [](const std::string& nome) {
      if (nome != "LoopFuncionarios") return;
      pl::ExecutarSQLDireto("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (9, 'x')");
      pl::InformarTrabalhoMantido("gravados");
    };
    pl::LimparTrabalhoMantido();
    std::string mensagem;
    try {
      Calcular(c, tncfNormal);
    } catch (const std::exception& e) {
      mensagem = e.what();
    }
    EXPECT_EQ(mensagem, k.mensagem);
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
    EXPECT_EQ(pl::ExecutarSQL("select count(*) from USUARIO where CODIGOUSUARIO = 9")->Fields(0)->AsInteger(),
              k.mantido ? 1 : 0);
    EXPECT_EQ(pl::TrabalhoMantido(), k.mantido ? "gravados" : "");
  }
}

// How each calculation kind runs in the container and which steps it skips.
TEST_F(SequenciaCalculo, TiposDeCalculoNoContainer) {
  struct Caso {
    TnTipoCalculoFolha tipo;
    int mes;
    TnIntegrando integrando;
    bool provisaoAntiga;
    int tipoContainer;
    bool resilicao, reciboFeriasResc, provisao;
    int provisoes;  // 0 none, 1 13th salary, 2 vacation
    std::vector<std::string> presentes, ausentes;
  } casos[] = {
      {tncfResilicao,
       3,
       tiNenhum,
       false,
       60,
       true,
       false,
       false,
       0,
       {"GravarSeqPeriodoCalculo", "LoopFuncionarios", "ExecutarCalculoPatronaleSocial",
        "GerarGRRFAutomaticamente"},
       {"ReCalcularMultiplosVinculos"}},
      {tncfResilicao,
       3,
       tiSimulado,
       false,
       60,
       true,
       false,
       false,
       0,
       {"LoopFuncionarios"},
       {"GerarGRRFAutomaticamente"}},
      {tncfFeriasRescisao,
       3,
       tiNenhum,
       false,
       60,
       false,
       true,
       false,
       0,
       {"GerarGRRFAutomaticamente"},
       {"GravarSeqPeriodoCalculo", "LoopFuncionarios", "ExecutarCalculoPatronaleSocial"}},
      {tncfProvisaoDecTer,
       12,
       tiNenhum,
       false,
       1,
       false,
       false,
       true,
       1,
       {"LoopFuncionarios"},
       {"ExecutarCalculoPatronaleSocial"}},
      {tncfProvisaoDecTer,
       3,
       tiNenhum,
       false,
       21,
       false,
       false,
       true,
       1,
       {"ReCalcularMultiplosVinculos"},
       {"ExecutarCalculoPatronaleSocial"}},
      {tncfProvisaoFerias,
       3,
       tiNenhum,
       true,
       50,
       false,
       false,
       true,
       2,
       {"LoopFuncionarios"},
       {"ExecutarCalculoPatronaleSocial", "ReCalcularMultiplosVinculos"}},
      {tncfProvisaoFeriasEmDias,
       3,
       tiNenhum,
       false,
       50,
       false,
       false,
       true,
       2,
       {"CadastrarFuncionarioParaCalcProvisaoFeriasEmDias", "CalcularProvisaoFeriasEmDias"},
       {"CadastrarFuncionarioParaCalc", "LoopFuncionarios"}},
      {tncfFolhaApurDifSalRascunhoCalc,
       3,
       tiNenhum,
       false,
       5,
       false,
       false,
       false,
       0,
       {"ReCalcularMultiplosVinculos", "ExecutarCalculoPatronaleSocial"},
       {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tipo) + "/" + std::to_string(caso.mes));
    pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", caso.provisaoAntiga ? "1" : "0");
    TCalculoSequencia c;
    Calcular(c, caso.tipo, pl::EncodeDate(2024, caso.mes, 1), caso.integrando);
    const TCalculoContainer& k = c.Container();
    EXPECT_EQ(k.FCodigoTipoCalc, caso.tipoContainer);
    EXPECT_EQ(k.FCalculandoResilicao, caso.resilicao);
    EXPECT_EQ(k.FCalculandoReciboFeriasResc, caso.reciboFeriasResc);
    EXPECT_EQ(k.FCalculandoProvisao, caso.provisao);
    EXPECT_EQ(c.provisoes > 0 ? (c.provisaoFerias ? 2 : 1) : 0, caso.provisoes);
    for (const auto& p : caso.presentes) EXPECT_TRUE(c.Passou(p)) << p;
    for (const auto& p : caso.ausentes) EXPECT_FALSE(c.Passou(p)) << p;
  }
}

// A refusal of the loading or of a check ends the sequence before the
// removal; the cursors are destroyed all the same.
TEST_F(SequenciaCalculo, RecusaEncerraAntesDaRemocao) {
  for (const char* passo : {"CarregarFuncionario", "ValidarDados", "ValidarEventosInativos"}) {
    SCOPED_TRACE(passo);
    TCalculoSequencia c;
    c.recusar.insert(passo);
    Calcular(c, tncfNormal);
    EXPECT_FALSE(c.Passou("RemoverDadosJaCalculados"));
    EXPECT_FALSE(c.Passou("LoopFuncionarios"));
    EXPECT_TRUE(c.Passou("DestruirCursores"));
    EXPECT_TRUE(c.Container().FPodeCancelarCalculo);
    EXPECT_TRUE(pl::PodeOnSQLConverte());
  }
  // A refused employee load loads nothing else.
  TCalculoSequencia c;
  c.recusar.insert("CarregarFuncionario");
  Calcular(c, tncfNormal);
  EXPECT_FALSE(c.Passou("CarregarSQLGeral"));
}

// A failing removal is rolled back whole and reported with its prefix; a
// failing reload after it leaves no transaction open.
TEST_F(SequenciaCalculo, FalhasDaRemocaoEDaRecarga) {
  TCalculoSequencia c;
  c.falhar = "InserirCalcContrSind";
  c.aoPassar = [](const std::string& nome) {
    if (nome == "RemoverDadosJaCalculados")
      pl::ExecutarSQLDireto("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (1, 'x')");
  };
  EXPECT_EQ(MensagemDe([&] { Calcular(c, tncfNormal); }),
            "Ocorreu um erro ao Excluir os Dados : falha em InserirCalcContrSind");
  EXPECT_TRUE(pl::ExecutarSQL("select * from USUARIO")->IsEmpty());
  EXPECT_TRUE(c.Passou("DestruirCursores"));
  EXPECT_FALSE(c.Passou("LoopFuncionarios"));
  EXPECT_TRUE(pl::PodeOnSQLConverte());
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());

  // Interrupted during the removal (Ctrl+C): said as an interruption that
  // changed nothing, not as a failure of the removal.
  TCalculoSequencia i;
  i.aoPassar = [](const std::string& nome) {
    if (nome == "RemoverDadosJaCalculados") {
      pl::ExecutarSQLDireto("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (1, 'x')");
      throw pl::EAbort("Processo cancelado pelo usuário.");
    }
  };
  try {
    Calcular(i, tncfNormal);
    ADD_FAILURE() << "no interruption";
  } catch (const pl::EAbort& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cálculo interrompido durante a preparação (remoção de ensaio dos resultados anteriores): nenhum "
              "resultado foi alterado.");
  }
  EXPECT_TRUE(pl::ExecutarSQL("select * from USUARIO")->IsEmpty());
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());

  TCalculoSequencia r;
  r.falhar = "CarregarSQLAposLimparCalculo";
  EXPECT_EQ(MensagemDe([&] { Calcular(r, tncfNormal); }), "falha em CarregarSQLAposLimparCalculo");
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  EXPECT_TRUE(r.Passou("DestruirCursores"));
  EXPECT_TRUE(pl::PodeOnSQLConverte());

  TCalculoSequencia l;
  l.falhar = "CarregarSQLGeral";
  EXPECT_EQ(MensagemDe([&] { Calcular(l, tncfNormal); }), "falha em CarregarSQLGeral");
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  EXPECT_TRUE(pl::PodeOnSQLConverte());
}

// Cancel while the cursors load: the next opening raises and nothing is
// removed. Cancel while the employees are calculated: taken (each employee
// is recorded whole; the loop stops at the next employee), no dialog.
TEST_F(SequenciaCalculo, CancelarAntesEDepoisDaRemocao) {
  TCalculoSequencia c;
  c.cancelar = "CarregarHistCalculo";
  c.abrirCursor.insert("carregarSQLProfessor");
  EXPECT_EQ(MensagemDe([&] { Calcular(c, tncfNormal); }), "Abertura de Cursores Abortada");
  EXPECT_FALSE(c.Passou("RemoverDadosJaCalculados"));
  EXPECT_TRUE(c.FAbortarCalculo);

  TCalculoSequencia d;
  d.cancelar = "LoopFuncionarios";
  Calcular(d, tncfNormal);
  EXPECT_TRUE(d.FAbortarCalculo);
  EXPECT_TRUE(dialogos_.empty());

  // Another caption on the button, or cancelling not permitted: nothing.
  TCalculoSequencia e;
  e.FCaptionBotaoProgresso = "Fechar";
  e.OnClickButton();
  EXPECT_FALSE(e.FAbortarCalculo);
  e.FCaptionBotaoProgresso = "Cancelar";
  e.SetPermitirCancelar(false);
  e.OnClickButton();
  EXPECT_FALSE(e.FAbortarCalculo);

  // Already cancelled when Calcular starts: nothing copied, nobody selected.
  TCalculoSequencia f;
  f.FAbortarCalculo = true;
  Calcular(f, tncfNormal);
  EXPECT_EQ(f.Nomes(), std::vector<std::string>{"ExecutarDLLVirtual"});
  EXPECT_EQ(f.Container().FCodigoPerCalc, 0);
}

// The cursor time line counts the cursors only when more than one was opened.
TEST_F(SequenciaCalculo, LinhaDeTempoDosCursores) {
  TCalculoSequencia c;
  c.AtualizaProgressoCursor("curUm");
  EXPECT_TRUE(c.FResumoTempoCursores.starts_with("Tempo Abrindo Cursores: ")) << c.FResumoTempoCursores;
  EXPECT_EQ(c.FResumoTempoCursores.find(" - Total de cursores "), std::string::npos);
  c.AtualizaProgressoCursor("curDois");
  EXPECT_NE(c.FResumoTempoCursores.find(" - Total de cursores 2"), std::string::npos);
}

// The run id comes from the generator; the snapshot folder is created when
// missing and a folder that cannot be created stops the construction.
TEST_F(SequenciaCalculo, IdDoCalculoEPastaXML) {
  TCalculoSequencia a;
  TCalculoSequencia b;
  EXPECT_GT(a.IdCalculo(), 0);
  EXPECT_EQ(b.IdCalculo(), a.IdCalculo() + 1);
  EXPECT_TRUE(std::filesystem::is_directory(pasta_ + "/XML"));
  EXPECT_EQ(a.FPathCalXML, pasta_ + "/XML/CalcEvento.xml");
  EXPECT_EQ(a.FPathProvXML, pasta_ + "/XML/CalcProv13.xml");

  std::ofstream(pasta_ + "/arquivo") << "x";
  pl::nConfig().SetValor("PastaXMLCalculo", pasta_ + "/arquivo/XML");
  EXPECT_EQ(MensagemDe([] { TmoxOCalculo c; }),
            "Erro ao tentar criar o diretório " + pasta_ + "/arquivo/XML/");
}

// A folder given by the request replaces the setting for that run only:
// two runs at once keep their snapshots apart.
TEST_F(SequenciaCalculo, PastaXMLDoPedido) {
  TCalculoSequencia a;
  TCalculoSequencia b;
  a.ConfigurarPathXML(pasta_ + "/exec1");
  b.ConfigurarPathXML(pasta_ + "/exec2");
  EXPECT_TRUE(std::filesystem::is_directory(pasta_ + "/exec1"));
  EXPECT_EQ(a.FPathCalXML, pasta_ + "/exec1/CalcEvento.xml");
  EXPECT_EQ(b.FPathProvXML, pasta_ + "/exec2/CalcProv13.xml");
  TCalculoSequencia c;
  EXPECT_EQ(c.FPathCalXML, pasta_ + "/XML/CalcEvento.xml");
}

// The period gets the company's next sequence only while it has none.
TEST_F(SequenciaCalculo, SequenciaDoPeriodo) {
  pl::ExecutarSQLDireto(
      "insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, SEQ) values (1, "
      "1, 1, DATE '2024-03-01', 4)");
  pl::ExecutarSQLDireto(
      "insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, SEQ) values (1, "
      "2, 1, DATE '2024-03-01', null)");
  pl::ExecutarSQLDireto(
      "insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, SEQ) values (1, "
      "3, 1, DATE '2024-03-01', 0)");
  auto seq = [](int periodo) {
    return pl::ExecutarSQL("select SEQ from PERIODOCALCULO where CODIGOPERCALCULO = :P", pl::Variant(periodo))
        ->Fields(0)
        ->AsInteger();
  };
  TmoxOCalculo c;
  c.GravarSeqPeriodoCalculo("1", 2);
  EXPECT_EQ(seq(2), 5);
  c.GravarSeqPeriodoCalculo("1", 1);
  EXPECT_EQ(seq(1), 4);
  c.Container().FSimulado = tsCalMen;
  c.GravarSeqPeriodoCalculo("1", 3);
  EXPECT_EQ(seq(3), 0);
  c.Container().FSimulado = tsNenhum;
  c.GravarSeqPeriodoCalculo("1", 3);
  EXPECT_EQ(seq(3), 6);
}

// Failures of two releasing steps come out as one message naming both.
TEST_F(SequenciaCalculo, FalhasNaDestruicaoDoContainer) {
  struct TFalhaAoLiberar : TmoxOCalculo {
    void LiberarParametros() override { throw pl::Exception("p"); }
    void LiberarListaSOUS() override { throw pl::Exception("l"); }
  } c;
  EXPECT_EQ(MensagemDe([&] { c.DestruirContainer(); }),
            "Erro na destruição : parametros cálculolista de SOU's");
  TmoxOCalculo ok;
  EXPECT_EQ(MensagemDe([&] { ok.DestruirContainer(); }), "");
}

// The libraries come from the folder of the INI key, or from "Processos"
// beside the program when the key is absent; the INI file is not changed.
// Only ".npd" files load; one that fails is reported.
TEST_F(SequenciaCalculo, BibliotecasDeProcedimentosPersonalizados) {
  const std::string ini = pasta_ + "/folha.ini";
  std::ofstream(ini) << "[Outra]\nChave=1\n";
  EXPECT_EQ(TmoxOCalculo::PegarPastaProcedsPersonalizados(),
            pl::JuntarCaminho(pl::JuntarCaminho(pl::PastaPrograma(), "Processos"), "nMox"));
  EXPECT_EQ(pl::LerArquivo(ini), "[Outra]\nChave=1\n");

  const std::string processos = pasta_ + "/proc";
  std::filesystem::create_directories(processos + "/nMox");
  std::filesystem::copy_file(pl::JuntoAoPrograma(WAGECORE_TEST_PROCED), processos + "/nMox/perso.npd");
  std::filesystem::copy_file(pl::JuntoAoPrograma(WAGECORE_TEST_PROCED), processos + "/nMox/perso.txt");
  std::ofstream(processos + "/nMox/quebrada.npd") << "não é uma biblioteca";
  std::ofstream(ini) << "[RadozEriduziz]\nProcessos=" << processos << "\n";
  EXPECT_FALSE(pl::ClasseRegistrada("TProcedPersonalizadoTeste"));
  {
    TmoxOCalculo c;
    EXPECT_EQ(c.FListProcedPersonalizado.Modulos().size(), 2u);
    EXPECT_EQ(c.FListProcedPersonalizado.Falhas().size(), 1u);
    EXPECT_TRUE(pl::ClasseRegistrada("TProcedPersonalizadoTeste"));
    pl::TnAviso aviso;
    c.Container().FGerenteAviso = &aviso;
    c.AvisarFalhasProcedsPersonalizados();
    EXPECT_NE(aviso.ParaTexto().find("quebrada.npd"), std::string::npos) << aviso.ParaTexto();
    c.Container().FGerenteAviso = nullptr;
  }
  EXPECT_FALSE(pl::ClasseRegistrada("TProcedPersonalizadoTeste"));
}

// A company configured for the employer-contribution calculation by eSocial
// rules gets the calculation screen's run, whose messages go to the run's
// notices: here the company has no eSocial configuration, and is told so.
TEST_F(SequenciaCalculo, CalculoPatronalPelaTela) {
  pl::ExecutarSQLDireto(
      "insert into CFGEMPRESAMOX (CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL) values (1, DATE '2024-01-01')");
  pl::ExecutarSQLDireto("insert into CFGEMPRESAMOX (CODIGOEMPRESA) values (2)");
  TmoxOCalculo c;
  pl::TnAviso aviso;
  c.Container().FGerenteAviso = &aviso;
  c.Container().FEmpresas = "1..2";
  c.Container().FCompet = pl::EncodeDate(2024, 3, 1);
  c.Container().FCodigoTipoCalc = tncfNormal;
  c.ExecutarCalculoPatronaleSocial();
  EXPECT_NE(aviso.ParaTexto().find("Geração Cálculo Patronal eSocial"), std::string::npos) << aviso.ParaTexto();
  EXPECT_NE(aviso.ParaTexto().find(
                "A(s) empresa(s) selecionada(s) não tem configuração para o cálculo patronal em "
                "03/2024: a empresa 1 não tem a configuração do eSocial (ESOCIALCFG) em vigor na "
                "competência; a empresa 2 não optou pelo cálculo patronal eSocial "
                "(CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL vazia)."),
            std::string::npos)
      << aviso.ParaTexto();
  // Type 5, or a collective agreement: not run at all.
  pl::TnAviso nada;
  c.Container().FGerenteAviso = &nada;
  c.Container().FCodigoTipoCalc = tncfFolhaApurDifSalRascunhoCalc;
  c.ExecutarCalculoPatronaleSocial();
  EXPECT_TRUE(nada.IsEmpty());
  c.Container().FGerenteAviso = nullptr;
}

// Predicates on the kind and on the employee's calculated events.
TEST_F(SequenciaCalculo, PredicadosDoTipoDeCalculo) {
  TmoxOCalculo c;
  TCalculoContainer& k = c.Container();
  EXPECT_EQ(c.PegarTipoMovimento(70), 65535);

  k.FCodigoTipoCalc = tncfFerias;
  k.FSimulado = tsCalMen;
  EXPECT_FALSE(c.LimitarCalculosPosteriores());
  k.FCodigoTipoCalc = tncfNormal;
  EXPECT_TRUE(c.LimitarCalculosPosteriores());
  k.FSimulado = tsNenhum;
  EXPECT_FALSE(c.LimitarCalculosPosteriores());

  k.FCodigoSindDissidioEmp = 3;
  k.FCodigoTipoCalc = tncfFolhaCompl;
  k.FTipoDctoCompl = 3;
  EXPECT_TRUE(c.EhDissidio());
  EXPECT_TRUE(c.EhIntegracaoRescisao());
  k.FTipoDctoCompl = 1;
  EXPECT_FALSE(c.EhIntegracaoRescisao());

  auto evento = [&](int codigo, const char* estrut, double valor) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->CodigoEstrut = estrut;
    e->Valor = valor;
    k.FEventoCalculado.push_back(std::move(e));
  };
  EXPECT_FALSE(c.ExisteApenasTrocoEEstouro());  // empty
  evento(10, "01.01.16.02", 12.5);
  evento(20, "01.01.01.01", 0);
  evento(5020, "99.01", 100);
  EXPECT_TRUE(c.ExisteApenasTrocoEEstouro());
  k.FEventoCalculado.clear();
  evento(5020, "99.01", 100);
  EXPECT_FALSE(c.ExisteApenasTrocoEEstouro());
  k.FEventoCalculado.clear();
  evento(10, "01.01.16.02", 12.5);
  evento(30, "01.01.01.01", 1500);
  evento(5020, "99.01", 100);
  EXPECT_FALSE(c.ExisteApenasTrocoEEstouro());
}

// A complementary payroll of an agreement integrates the employee's
// termination only when the agreement's termination goes beyond the first
// complement (company 0, contract 1, complement 2, agreement 18).
TEST_F(SequenciaCalculo, IntegracaoDeRescisaoNoDissidio) {
  TmoxOCalculo c;
  TCalculoContainer& k = c.Container();
  k.FCodigoEmpresa = 1;
  k.FCodigoFuncContr = 7;
  EXPECT_FALSE(c.TemIntegracaoRescisaoNoCalculoDissidio());  // no cursor
  struct TCaso {
    int sindicatoDaExecucao;
    std::vector<teste::TValores> linhas;
    bool integra;
  };
  const TCaso casos[] = {
      {3, {{{0, 1}, {1, 7}, {2, 2}, {18, 3}}}, true},
      {3, {{{0, 1}, {1, 7}, {2, 1}, {18, 3}}}, false},                          // first complement
      {0, {{{0, 1}, {1, 7}, {2, 2}, {18, 3}}}, false},                          // no agreement in the run
      {3, {{{0, 1}, {1, 7}, {2, 2}, {18, 4}}}, false},                          // another agreement
      {3, {{{0, 1}, {1, 7}, {2, 2}}}, false},                                   // ordinary termination
      {3, {{{0, 1}, {1, 8}, {2, 2}, {18, 3}}, {{0, 2}, {1, 7}, {2, 2}, {18, 3}}}, false},  // others
      {3, {{{0, 1}, {1, 7}, {2, 1}, {18, 3}}, {{0, 1}, {1, 7}, {2, 3}, {18, 3}}}, true},
  };
  for (const auto& caso : casos) {
    k.FCodigoSindDissidioEmp = caso.sindicatoDaExecucao;
    k.curRescisaoEvento = teste::THarnessProcedimento::CursorPosicional(19, caso.linhas, false);
    k.curRescisaoEvento->First();
    EXPECT_EQ(c.TemIntegracaoRescisaoNoCalculoDissidio(), caso.integra) << &caso - casos;
    EXPECT_EQ(k.curRescisaoEvento->RecNo(), 1);  // the cursor stays where it was
  }
}

// The multiple-employment indicator: 3 when the INSS discounts of the period
// cancel out the INSS earnings, 2 otherwise.
TEST_F(SequenciaCalculo, IndicadorDeMultiploVinculo) {
  pl::ExecutarSQLDireto("insert into EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP) values (10, 1, 31)");
  pl::ExecutarSQLDireto("insert into EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP) values (20, 3, 31)");
  pl::ExecutarSQLDireto(
      "insert into FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) values (1, 1, 7)");
  pl::ExecutarSQLDireto(
      "insert into CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO) "
      "values (1, 1, 7, 10, 300.00)");
  pl::ExecutarSQLDireto(
      "insert into CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO) "
      "values (1, 1, 7, 20, 300.00)");
  TmoxOCalculo c;
  TCalculoContainer& k = c.Container();
  k.FCodigoEmpresa = 1;
  k.FCodigoFuncContr = 1;
  k.FCodigoPerCalc = 7;
  auto indmv = [] {
    const auto ds = pl::ExecutarSQL("select INDMV from FUNCPERCALCULO");
    return ds->Fields(0)->IsNull() ? -1 : ds->Fields(0)->AsInteger();
  };
  c.CorrigirINDMVeSocial();
  EXPECT_EQ(indmv(), -1);  // no multiple employment: untouched
  k.FTemMultiploVinculo = true;
  c.CorrigirINDMVeSocial();
  EXPECT_EQ(indmv(), 3);
  pl::ExecutarSQLDireto("update CALCULOEVENTO set VALOREVENTO = 250.00 where CODIGOEVENTO = 20");
  c.CorrigirINDMVeSocial();
  EXPECT_EQ(indmv(), 2);
}

// Company-dependent cursors load once, for the first company that needs
// them; a company without configuration stops the employee.
TEST_F(SequenciaCalculo, CursoresPorConfiguracaoDaEmpresa) {
  pl::ExecutarSQLDireto("insert into CFGEMPRESAMOX (CODIGOEMPRESA, UTILVALETRANSP) values (1, 0)");
  pl::ExecutarSQLDireto("insert into CFGEMPRESAMOX (CODIGOEMPRESA, UTILVALETRANSP) values (2, 3)");
  pl::ExecutarSQLDireto("insert into CFGEMPRESAMOX (CODIGOEMPRESA, UTILVALETRANSP) values (3, 2)");
  TmoxOCalculo c;
  TCalculoContainer& k = c.Container();
  k.FCompet = pl::EncodeDate(2024, 3, 1);
  k.FcurCfgEmpresaMox = pl::ExecutarSQL("select * from CFGEMPRESAMOX order by CODIGOEMPRESA");
  k.FExecutandoCalculo = true;
  k.FCodigoEmpresa = 1;
  EXPECT_FALSE(c.ExecutarSQLVerificandoConfiguracaoEmpresa());
  EXPECT_EQ(k.FcurValeTransp, nullptr);
  k.FCodigoEmpresa = 2;
  c.ExecutarSQLVerificandoConfiguracaoEmpresa();
  ASSERT_NE(k.FcurValeTransp, nullptr);
  const pl::TnClientDataSet* carregado = k.FcurValeTransp.get();
  k.FCodigoEmpresa = 3;
  c.ExecutarSQLVerificandoConfiguracaoEmpresa();
  EXPECT_EQ(k.FcurValeTransp.get(), carregado);
  k.FCodigoEmpresa = 9;
  EXPECT_EQ(MensagemDe([&] { c.ExecutarSQLVerificandoConfiguracaoEmpresa(); }), "Empresa sem configuração");
}

// Answers of the IRRF synchronisation: a confirmation per item sent, the
// message and each error as inconsistencies per item refused.
TEST_F(SequenciaCalculo, RetornoDaSincronizacaoIRRF) {
  TmoxOCalculo c;
  pl::TnAviso aviso;
  c.Container().FGerenteAviso = &aviso;
  c.SincronizarVrozIRRF0561();  // nothing queued: nothing happens
  EXPECT_TRUE(aviso.IsEmpty());
  c.TratarRetornoSincronizacaoIRRF0561(1, 2, "Enviado", true, {});
  c.TratarRetornoSincronizacaoIRRF0561(1, 3, "Recusado", false, {"CNPJ inválido", "Competência fechada"});
  ASSERT_EQ(aviso.Grupos().size(), 1u);
  const auto& itens = aviso.Grupos()[0].Itens;
  ASSERT_EQ(itens.size(), 4u);
  EXPECT_EQ(itens[0].Tipo, pl::ntMsgConfirmacao);
  EXPECT_EQ(itens[0].Texto, "Enviado");
  EXPECT_EQ(itens[0].Estab, 2);
  EXPECT_EQ(itens[1].Tipo, pl::ntMsgIncosistencia);
  EXPECT_EQ(itens[1].Texto, "Recusado:");
  EXPECT_EQ(itens[2].Texto, "CNPJ inválido");
  EXPECT_EQ(itens[3].Texto, "Competência fechada");
  EXPECT_EQ(itens[3].Empresa, 1);
  EXPECT_EQ(itens[3].Estab, 3);
  c.Container().FGerenteAviso = nullptr;
}

}  // namespace

// The closing notice names the calculation: the caller's caption, else the
// calculation type's description (a caller that set none, as the collective
// vacation's recalculation of the month, no longer says "Cálculo de  concluído.").
TEST_F(SequenciaCalculo, NomeDoCalculoNoAvisoFinal) {
  pl::ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (52, 'Férias Coletivas')");
  const struct {
    int tipo;
    const char* caption;
    const char* nome;
  } casos[] = {{52, "", "Férias Coletivas"}, {52, "Mensal", "Mensal"}, {77, "", "tipo 77"}, {77, "  ", "tipo 77"}};
  for (const auto& c : casos) {
    TCalculoFolha f;
    f.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(c.tipo);
    f.CaptionForm = c.caption;
    EXPECT_EQ(f.NomeDoCalculo(), c.nome) << c.tipo << " '" << c.caption << "'";
  }
}
