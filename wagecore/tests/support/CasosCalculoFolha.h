#pragma once
// Cases of the calculation request and runner and of the per-company lock,
// run unchanged on Firebird and on PostgreSQL. The calculation object is a
// test subclass whose database steps stand for the real ones; the provision
// runs reach the run's own provision objects through it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Processo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nmoxUtilCalculo.h"
#include "wagecore/provisions/classica/CalcularProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// The calculation object of the runner's cases: it selects its employees
// into CLCFOLHA and notes what the run looked like while it calculated.
class TCalculoRunnerTeste : public TmoxOCalculo {
 public:
  struct Registro {
    int calculos = 0;
    std::vector<std::string> marcasDuranteCalculo;  // "empresa:usuario"
    int idCalculo = 0;
    int tipoContainer = -1;
  };
  // `funcionario`, when given, stands for the employee walk of the run: it
  // places contract 1 in the container and runs the run's own steps on it.
  explicit TCalculoRunnerTeste(Registro* r, std::function<void()> aoCalcular = {},
                               std::function<void(TCalculoRunnerTeste&)> funcionario = {})
      : r_(r), aoCalcular_(std::move(aoCalcular)), funcionario_(std::move(funcionario)) {}
  void ValidarEventos() override {}
  void ExecutarDLLVirtual() override {}
  void CadastrarFuncionarioParaCalc() override {
    pl::ExecutarSQLDireto(
        "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (:I, 1, 1)",
        pl::Variant(IdCalculo()));
  }
  void CadastrarFuncionarioParaCalcProvisaoFeriasEmDias() override { CadastrarFuncionarioParaCalc(); }
  void SelecionarGruposProvisaoFeriasEmDias(std::unique_ptr<std::vector<std::string>>& grupos) override {
    grupos = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"1"});
  }
  void CalcularFolha(TnIntegrando, TnTipoCalculoFolha) override {
    ++r_->calculos;
    r_->idCalculo = IdCalculo();
    r_->tipoContainer = Container().FCodigoTipoCalc;
    auto ds = pl::ExecutarSQL(
        "select CODIGOEMPRESA, CODIGOUSUARIOCALCULANDO from CFGEMPRESAMOX where CODIGOUSUARIOCALCULANDO is "
        "not null "
        "order by CODIGOEMPRESA");
    for (ds->First(); !ds->Eof(); ds->Next())
      r_->marcasDuranteCalculo.push_back(ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString());
    if (aoCalcular_) aoCalcular_();
    if (funcionario_) funcionario_(*this);
  }

 private:
  Registro* r_;
  std::function<void()> aoCalcular_;
  std::function<void(TCalculoRunnerTeste&)> funcionario_;
};

// A runner whose FGTS-incidence check after the run is left out.
class TCalculoFolhaTeste : public TCalculoFolha {
 public:
  std::function<void(int chamada)> aposVerificar;  // after each reading of the marks
  int verificacoes = 0;
  bool VerificarPodeCalcular(const std::string& empresas) override {
    const bool r = TCalculoFolha::VerificarPodeCalcular(empresas);
    if (aposVerificar) aposVerificar(++verificacoes);
    return r;
  }
  void ValidarInconsistenciaEventosIncidFGTSINSS() override {}
};

class CasosCalculoFolha : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    pasta_ = pl::PegarDirTemp() + "/calculofolha_" + std::to_string(::getpid()) + "_" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this));
    std::filesystem::create_directories(pasta_);
    pl::nConfig().SetValor("PastaXMLCalculo", pasta_ + "/XML");
    pl::SetArquivoINIProduto(pasta_ + "/folha.ini");
    pl::RestaurarModosPadrao();
    Respostas({});
    pl::ExecutarSQLDireto("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (7, 'Ana')");
    pl::ExecutarSQLDireto("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (9, 'Bia')");
    for (int e : {1, 2, 5}) {
      pl::ExecutarSQLDireto("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (:E, 'E')",
                            pl::Variant(e));
      pl::ExecutarSQLDireto("insert into CFGEMPRESAMOX (CODIGOEMPRESA) values (:E)", pl::Variant(e));
    }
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
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }

  // Scripted answers (pattern, button); every dialog is noted.
  void Respostas(const std::vector<std::pair<std::string, std::string>>& respostas) {
    auto& d = pl::TnRespostasDialogo::Instancia();
    d.Limpar();
    for (const auto& [padrao, botao] : respostas) d.Adicionar(padrao, botao);
    d.SetRegistro([this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r); });
    dialogos_.clear();
  }
  static void Marcar(int empresa, int usuario) {
    pl::ExecutarSQLDireto("update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = :U where CODIGOEMPRESA = :E",
                          pl::VarArrayOf({usuario, empresa}));
  }
  // "empresa:usuario" of every marked company.
  static std::vector<std::string> Marcas() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "select CODIGOEMPRESA, CODIGOUSUARIOCALCULANDO from CFGEMPRESAMOX where CODIGOUSUARIOCALCULANDO is "
        "not null "
        "order by CODIGOEMPRESA");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString());
    return r;
  }
  static int LinhasClcFolha() {
    auto ds = pl::ExecutarSQL("select count(*) from CLCFOLHA");
    return ds->Fields(0)->AsInteger();
  }

  // A request for companies 1..2, type 8 (salary advance), March 2024.
  std::unique_ptr<TCalculoFolhaTeste> Pedido(const std::string& empresas = "1..2") {
    auto p = std::make_unique<TCalculoFolhaTeste>();
    p->Empresas = empresas;
    p->CodigoTipoCalc = tncfAdiantSal;
    p->Compet = pl::EncodeDate(2024, 3, 1);
    p->DataInicial = pl::EncodeDate(2024, 3, 1);
    p->DataFinal = pl::EncodeDate(2024, 3, 31);
    p->DataPgto = pl::EncodeDate(2024, 3, 20);
    p->CaptionForm = "Mensal";
    p->GerenteAviso = &aviso_;
    p->FabricaCalculo = [this] { return std::make_unique<TCalculoRunnerTeste>(&reg_, aoCalcular_, funcionario_); };
    return p;
  }
  static std::string Executar(TCalculoFolha& p, TnIntegrando integrando = tiNenhum) {
    try {
      p.ExecutarCalculo(integrando);
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
  bool AvisoTem(const std::string& texto) const {
    return aviso_.ParaTexto().find(texto) != std::string::npos;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::string pasta_;
  std::vector<pl::TnRegistroDialogo> dialogos_;
  pl::TnAviso aviso_;
  TCalculoRunnerTeste::Registro reg_;
  std::function<void()> aoCalcular_;
  std::function<void(TCalculoRunnerTeste&)> funcionario_;
};

// The four lines of the marked companies, grouped by user; the release
// clears only the current user's marks.
TEST_P(CasosCalculoFolha, BloqueioListaPorUsuarioELiberaSoOsProprios) {
  Marcar(1, 7);
  Marcar(2, 7);
  Marcar(5, 9);
  TnControleCalculo controle("1..5");
  ASSERT_TRUE(controle.TemEmpresasBloqueadas());
  EXPECT_EQ(controle.EmpresasBloqueadasStr(),
            "Usuário: 7-Ana\r\nEmpresas: [1, 2]\r\nUsuário: 9-Bia\r\nEmpresas: [5]");
  controle.LiberarEmpresas();
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"5:9"}));

  TnControleCalculo livre("1..2");
  EXPECT_FALSE(livre.TemEmpresasBloqueadas());
  EXPECT_EQ(livre.EmpresasBloqueadasStr(), "");
  EXPECT_TRUE(livre.GravarEmpresas().empty());
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"1:7", "2:7", "5:9"}));
}

// A mark whose user has no register row still locks the company.
TEST_P(CasosCalculoFolha, MarcaDeUsuarioSemCadastroContaComoBloqueio) {
  Marcar(2, 33);
  TnControleCalculo controle("1..2");
  ASSERT_TRUE(controle.TemEmpresasBloqueadas());
  EXPECT_EQ(controle.EmpresasBloqueadasStr(), "Usuário: 33-\r\nEmpresas: [2]");
}

// A real run marks the companies while it calculates and, at the end,
// releases them and clears its CLCFOLHA rows; a simulation marks nothing
// but still releases the user's leftover marks and clears its rows.
TEST_P(CasosCalculoFolha, MarcasELimpezaDeRealESimulado) {
  Marcar(5, 9);
  auto p = Pedido();
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_EQ(reg_.marcasDuranteCalculo, (std::vector<std::string>{"1:7", "2:7", "5:9"}));
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"5:9"}));
  EXPECT_EQ(LinhasClcFolha(), 0);
  EXPECT_GT(reg_.idCalculo, 0);
  EXPECT_TRUE(AvisoTem("Cálculo de Mensal concluído.")) << aviso_.ParaTexto();
  EXPECT_TRUE(AvisoTem("Geração do Cálculo da Folha"));

  // Simulation: the user's own leftover mark goes, nothing is marked.
  Marcar(1, 7);
  reg_ = {};
  auto s = Pedido();
  s->Simulado = tsCalMen;
  EXPECT_EQ(Executar(*s), "");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_EQ(reg_.marcasDuranteCalculo, (std::vector<std::string>{"1:7", "5:9"}));
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"5:9"}));
  EXPECT_EQ(LinhasClcFolha(), 0);
}

// The clean-up deletes only the run's rows, with those a group of the
// vacation provision in days left under the run's id negated; a failure is
// reported in the system's words.
TEST_P(CasosCalculoFolha, LimpezaDoClcFolhaPorIdDoCalculo) {
  pl::ExecutarSQLDireto(
      "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (900001, 1, 1)");
  pl::ExecutarSQLDireto(
      "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (-900001, 1, 1)");
  pl::ExecutarSQLDireto(
      "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (900002, 1, 1)");
  TCalculoFolha p;
  p.LimparTabelaCalculoFolha(900001);
  EXPECT_EQ(LinhasClcFolha(), 1);
  EXPECT_TRUE(pl::PodeOnSQLConverte());

  pl::ExecutarSQLDireto("drop table CLCFOLHA");
  try {
    p.LimparTabelaCalculoFolha(900002);
    ADD_FAILURE() << "sem falha";
  } catch (const std::exception& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Problema ao limpar tabela CLCFolha.")) << e.what();
  }
  EXPECT_TRUE(pl::PodeOnSQLConverte());
}

// What the user answers about a company another user is calculating.
TEST_P(CasosCalculoFolha, RespostasAoBloqueio) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> respostas;
    int opcoesFiltro;
    bool recalculoImpostos;
    const char* erro;  // "" when the run goes on
    int calculos;
    bool web = false;  // inside the HTTP server program
  } casos[] = {
      {"abortar",
       {{"O que deseja fazer", "Abortar"}},
       0,
       false,
       "Erro Cálculo: Cálculo abortado pelo usuário.",
       0},
      {"forçar", {{"O que deseja fazer", "Forçar Geração"}, {"Tem certeza", "Sim"}}, 0, false, "", 1},
      {"forçar e desistir",
       {{"O que deseja fazer", "Forçar Geração"}, {"Tem certeza", "Não"}},
       0,
       false,
       "Erro Cálculo: Cálculo abortado pelo usuário.",
       0},
      {"sem resposta",
       {},
       0,
       false,
       "Erro Cálculo: Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 9-Bia Empresas: "
       "[2]. Cálculo abortado.",
       0},
      {"recálculo de impostos", {}, 0, true, "", 1},
      {"filtro de impostos", {}, 2, false, "", 0},
      // The web asks too; aborting there names the companies.
      {"abortar na web",
       {{"O que deseja fazer", "Abortar"}},
       0,
       false,
       "Erro Cálculo: Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 9-Bia Empresas: "
       "[2]. Cálculo abortado.",
       0,
       true},
      {"forçar na web",
       {{"O que deseja fazer", "Forçar Geração"}, {"Tem certeza", "Sim"}},
       0,
       false,
       "",
       1,
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    pl::TnModoSaver web(pl::TnModo::EhHttpExe, c.web);
    pl::ExecutarSQLDireto("update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = null");
    Marcar(2, 9);
    pl::ExecutarSQLDireto(
        "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (800000, 2, 1)");
    Respostas(c.respostas);
    aviso_.LimparTodosOsAvisos();
    aviso_.FTemErros = false;
    reg_ = {};
    auto p = Pedido();
    p->OpcoesFiltroImpostos = c.opcoesFiltro;
    p->EhRecalculoImpostos = c.recalculoImpostos;
    EXPECT_EQ(Executar(*p), c.erro);
    EXPECT_EQ(reg_.calculos, c.calculos);
    // The other user's mark stays in every case; the run leaves none of its own.
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:9"}));
    if (c.calculos == 0) {
      // Nothing was marked and CLCFOLHA was not touched.
      EXPECT_EQ(LinhasClcFolha(), 1);
    }
    pl::ExecutarSQLDireto("delete from CLCFOLHA");
    if (c.opcoesFiltro > 0) {
      // A tax recalculation that did nothing says so.
      EXPECT_TRUE(dialogos_.empty());
      EXPECT_TRUE(aviso_.FTemErros);
      EXPECT_TRUE(AvisoTem("Erro Cálculo: Há outro usuário efetuando cálculo na empresa neste momento."))
          << aviso_.ParaTexto();
    }
  }
}

// "Nova tentativa" after the other user finished: the second reading finds
// the company free and the run goes on.
TEST_P(CasosCalculoFolha, NovaTentativaAposOutroUsuarioTerminar) {
  Marcar(2, 9);
  Respostas({{"O que deseja fazer", "Nova tentativa"}});
  auto p = Pedido();
  pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& r) {
    dialogos_.push_back(r);
    if (r.Texto.find("O que deseja fazer") != std::string::npos)
      pl::ExecutarSQLDireto(
          "update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = null where CODIGOEMPRESA = 2");
  });
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_EQ(reg_.marcasDuranteCalculo, (std::vector<std::string>{"1:7", "2:7"}));
  EXPECT_TRUE(Marcas().empty());
}

// In the automated pipeline the run goes over the mark with a notice.
TEST_P(CasosCalculoFolha, PipelineForcaAGeracao) {
  Marcar(2, 9);
  pl::SetEhCalcAutoFolha(true);
  auto p = Pedido();
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_TRUE(AvisoTem(
      "O cálculo já estava sendo efetuado por outro usuário. Foi forçada a geração automaticamente."));
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:9"}));
}

// Another run takes a company between this run's reading and its mark: the
// company counts as one found marked. The same holds when that other run is
// the same user's: its mark is left alone.
TEST_P(CasosCalculoFolha, EmpresaTomadaEntreLeituraEMarcaContaComoBloqueada) {
  for (int usuario : {9, 7}) {
    SCOPED_TRACE(usuario);
    pl::ExecutarSQLDireto("update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = null");
    Respostas({{"O que deseja fazer", "Abortar"}});
    reg_ = {};
    auto p = Pedido();
    p->aposVerificar = [usuario](int chamada) {
      if (chamada == 1) Marcar(1, usuario);
    };
    EXPECT_EQ(Executar(*p), "Erro Cálculo: Cálculo abortado pelo usuário.");
    EXPECT_EQ(reg_.calculos, 0);
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"1:" + std::to_string(usuario)}));
    ASSERT_EQ(dialogos_.size(), 1u);
    EXPECT_NE(dialogos_[0].Texto.find("Empresas: [1]"), std::string::npos) << dialogos_[0].Texto;
  }
}

// Type 70 validates the companies as type 1 in December, 21 otherwise; the
// container calculates with the same mapping, and the run's 13th-salary
// provision records the employee's row: a 13th salary of 3000.00 admitted
// in 2020 has 3 twelfths in March (3000 / 12 x 3 = 750.00, of which
// 3000 / 12 = 250.00 is the month's and 500.00 the adjustment over no
// earlier balance) and all 12 in December; with nothing of the 13th paid
// the provision does not close: the 3000.00 is still owed (Lei 4.749/1965
// art. 1), no payment difference.
TEST_P(CasosCalculoFolha, ProvisaoDecimoTerceiroGravaALinhaDoMes) {
  struct Caso {
    int mes;
    int tipo;
    int avos;
    double mesProv, ajuste, saldo, diferenca;
  } casos[] = {{3, 21, 3, 250, 500, 750, 0}, {12, 1, 12, 250, 2750, 3000, 0}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.mes);
    reg_ = {};
    pl::ExecutarSQLDireto("delete from PROVISAO13");
    funcionario_ = [](TCalculoRunnerTeste& calc) {
      TCalculoContainer& c = calc.Container();
      c.FCodigoEmpresa = 1;
      c.setCodigoFuncContr(1);
      c.FDataAdmFunc = pl::EncodeDate(2020, 1, 1);
      c.FDataDemFunc = 0;
      c.FEventoCalculado.clear();
      TDadosEvento* e = nullptr;
      c.EncontrarEvento(100, e, true);
      e->CodigoEstrut = "04.02.01";
      e->TipoEvento = 1;
      e->Valor = 3000;
      // The union counts a month from 15 days on.
      std::vector<teste_container::TColuna> colunas;
      std::vector<pl::Variant> linha;
      for (int i = 0; i < 83; ++i) {
        colunas.push_back({"C" + std::to_string(i)});
        linha.push_back(i == 82 ? 15 : 0);
      }
      c.curSindicato = teste_container::Cursor(colunas, {linha});
      calc.FCodigoEstab = 1;
      calc.CalcularProvisao();
    };
    auto p = Pedido("1");
    p->CodigoTipoCalc = tncfProvisaoDecTer;
    p->Compet = pl::EncodeDate(2024, k.mes, 1);
    p->DataInicial = p->Compet;
    p->DataFinal = pl::EndOfTheMonth(p->Compet);
    EXPECT_EQ(Executar(*p), "");
    EXPECT_EQ(reg_.calculos, 1);
    EXPECT_EQ(reg_.tipoContainer, k.tipo);
    EXPECT_EQ(Marcas(), std::vector<std::string>{});
    EXPECT_EQ(LinhasClcFolha(), 0);
    auto ds = pl::ExecutarSQL(
        "select CODIGOFUNCCONTR, COMPET, AVOS, MES, AJUSTE, SALDO, DIFERPGTO, CODIGOUSUARIO from PROVISAO13");
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);
    EXPECT_EQ(pl::DateOf(ds->FieldByName("COMPET")->AsDateTime()), pl::EncodeDate(2024, k.mes, 1));
    EXPECT_EQ(ds->FieldByName("AVOS")->AsInteger(), k.avos);
    EXPECT_DOUBLE_EQ(ds->FieldByName("MES")->AsFloat(), k.mesProv);
    EXPECT_DOUBLE_EQ(ds->FieldByName("AJUSTE")->AsFloat(), k.ajuste);
    EXPECT_DOUBLE_EQ(ds->FieldByName("SALDO")->AsFloat(), k.saldo);
    EXPECT_DOUBLE_EQ(ds->FieldByName("DIFERPGTO")->AsFloat(), k.diferenca);
    EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 7);
  }
}

// A vacation provision run (type 71) under the classic provision setting
// calculates as type 50 through the run's classic vacation provision and
// records the acquisition period's row: from 01/08/2023 to May 2024 the
// employee has 10 twelfths. A salary of 2,400 with 30 days of right out of
// 30 gives, by twelfths (divisor 12, month share 1): month 2,400 / 12 = 200,
// balance 200 x 10 = 2,000, and with no earlier balance the adjustment
// 2,000 - 200 - 0 = 1,800.
TEST_P(CasosCalculoFolha, ProvisaoFeriasClassicaGravaALinhaDoPeriodo) {
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "1");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.setCodigoFuncContr(1);
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    // Contract type with a vacation-right code (tenth column), by twelfths.
    std::vector<teste_container::TColuna> colunas;
    std::vector<pl::Variant> linha;
    for (int i = 0; i < 9; ++i) {
      colunas.push_back({"C" + std::to_string(i)});
      linha.push_back(0);
    }
    colunas.push_back({"CodigoDirFerias"});
    linha.push_back(1);
    colunas.push_back({"ProporcCalculoFeriasDia", pl::ftString});
    linha.push_back("0");
    c.FcurTipoContrato = teste_container::Cursor(colunas, {linha});
    c.FcurFuncionario = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CATEGESOCIAL"}, {"DataAdm", pl::ftDate}},
        {{1, 1, 101, pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2))}});
    c.FcurDireitoFerias = teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DiasFaltas"}, {"DiasDireitoSemFalta"}, {"DiasDireitoComFalta"},
         {"AvoDiasFerias", pl::ftFloat}, {"MaxDiasDireito"}},
        {{1, 1, 5, 30, 30, 2.5, 30}}, "CodigoEmpresa;CodigoFuncContr");
    auto salario = std::make_unique<TDadosEvento>(1);
    salario->CodigoEstrut = "03.01.01.01";
    salario->TipoEvento = 1;
    salario->Valor = 2400;
    c.FEventoCalculado.push_back(std::move(salario));
    calc.FCodigoEstab = 1;
    calc.CalcularProvisao();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFerias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_EQ(reg_.tipoContainer, 50);
  auto ds = pl::ExecutarSQL(
      "select CODIGOFUNCCONTR, COMPET, DATAINICIAL, AVOS, SALBASE, MES, SALDO, AJUSTE, MES1TERC, CODIGOUSUARIO "
      "from PROVISAOFERIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);
  EXPECT_EQ(pl::DateOf(ds->FieldByName("COMPET")->AsDateTime()), pl::EncodeDate(2024, 5, 1));
  EXPECT_EQ(pl::DateOf(ds->FieldByName("DATAINICIAL")->AsDateTime()), pl::EncodeDate(2023, 8, 1));
  EXPECT_EQ(ds->FieldByName("AVOS")->AsInteger(), 10);
  EXPECT_NEAR(ds->FieldByName("SALBASE")->AsFloat(), 2400, 1e-6);
  EXPECT_NEAR(ds->FieldByName("MES")->AsFloat(), 200, 1e-6);
  EXPECT_NEAR(ds->FieldByName("SALDO")->AsFloat(), 2000, 1e-6);
  EXPECT_NEAR(ds->FieldByName("AJUSTE")->AsFloat(), 1800, 1e-6);
  EXPECT_NEAR(ds->FieldByName("MES1TERC")->AsFloat(), 0, 1e-6);
  EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 7);
}

// A company under eSocial phasing (size 3, GPS 20 %, RAT 2 x FAP 1.5, other
// entities 5.8 %): the employer part of the INSS event comes from the run's
// own calculator, and the row is recorded.
TEST_P(CasosCalculoFolha, ProvisaoFeriasClassicaDeEmpresaFaseadaGravaOINSS) {
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "1");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.setCodigoFuncContr(1);
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    std::vector<teste_container::TColuna> colunas;
    std::vector<pl::Variant> linha;
    for (int i = 0; i < 9; ++i) {
      colunas.push_back({"C" + std::to_string(i)});
      linha.push_back(0);
    }
    colunas.push_back({"CodigoDirFerias"});
    linha.push_back(1);
    colunas.push_back({"ProporcCalculoFeriasDia", pl::ftString});
    linha.push_back("0");
    c.FcurTipoContrato = teste_container::Cursor(colunas, {linha});
    c.FcurFuncionario = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CATEGESOCIAL"}, {"Categoria", pl::ftString}, {"DataAdm", pl::ftDate}},
        {{1, 1, 101, "01", pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2))}});
    c.FcurDireitoFerias = teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DiasFaltas"}, {"DiasDireitoSemFalta"}, {"DiasDireitoComFalta"},
         {"AvoDiasFerias", pl::ftFloat}, {"MaxDiasDireito"}},
        {{1, 1, 5, 30, 30, 2.5, 30}}, "CodigoEmpresa;CodigoFuncContr");
    c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString}, {"QUEBRAGPS"}},
        {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), "3", 0}}, "CODIGOEMPRESA;DATAOPCAO");
    c.FOldCodigoEmpresaPorteEmp = 0;
    c.FcurCfgEstabMox = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"C2"}, {"C3"}, {"CODIGOTABGPS"}},
                                                {{1, 1, 0, 0, 5}}, "CODIGOEMPRESA;CODIGOESTAB");
    c.FcurGPS = teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoTabGPS"}, {"PercParteEmp", pl::ftFloat}, {"PercEntFinanc", pl::ftFloat},
         {"PercParteSAT", pl::ftFloat}, {"PercParteTerc", pl::ftFloat}, {"PercIsencaoFilant", pl::ftFloat},
         {"PercAcrescFAP", pl::ftFloat}},
        {{1, 5, 20.0, 0.0, 2.0, 5.8, 0.0, 1.5}}, "CodigoEmpresa;CodigoTabGPS");
    c.FcurESocialCFG = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAINICIAL", pl::ftDate}, {"FASEAMENTO"}, {"DESNONERAFOLHA"}},
        {{1, pl::Variant::FromDate(pl::EncodeDate(2018, 1, 1)), 1, 0}}, "CODIGOEMPRESA");
    TDadosEvento* salario = nullptr;
    c.EncontrarEvento(1, salario, true);
    salario->CodigoEstrut = "03.01.01.01";
    salario->TipoEvento = 1;
    salario->Valor = 2400;
    c.FcurEvento = teste_container::CursorEvento({teste_container::Evento(-1, 5042, "98.02.01.01")},
                                                 "ORDEMCALCULO;CODIGOEVENTO");
    TDadosEvento* inss = nullptr;
    c.EncontrarEvento(5042, inss, true);
    inss->CodigoEstrut = "98.02.01.01";
    inss->TipoEvento = 2;
    inss->Valor = 2000;
    calc.FCodigoEstab = 1;
    calc.CalcularProvisao();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFerias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p), "");
  EXPECT_FALSE(AvisoTem("não disponível ainda")) << aviso_.ParaTexto();
  auto ds = pl::ExecutarSQL("select MESINSS, SALDOINSS from PROVISAOFERIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  // The event's 2,000 bears 400 (20 %) + 176 (3 % + 5.8 %) = 576 for the
  // twelve months: 48 a month, 480 for the ten twelfths.
  EXPECT_NEAR(ds->FieldByName("MESINSS")->AsFloat(), 48, 1e-6);
  EXPECT_NEAR(ds->FieldByName("SALDOINSS")->AsFloat(), 480, 1e-6);
}

// The employee of the classic vacation provision runs: salary 2,400, the
// INSS event's base 2,000, GPS 20 % with SAT 2 % x FAP 1.5 and 5.8 % to
// third parties, the company of size `porte`.
inline void FuncionarioProvisaoFeriasClassica(TCalculoRunnerTeste& calc, const char* porte) {
  TCalculoContainer& c = calc.Container();
  c.FCodigoEmpresa = 1;
  c.setCodigoFuncContr(1);
  c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
  c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
  std::vector<teste_container::TColuna> colunas;
  std::vector<pl::Variant> linha;
  for (int i = 0; i < 9; ++i) {
    colunas.push_back({"C" + std::to_string(i)});
    linha.push_back(0);
  }
  colunas.push_back({"CodigoDirFerias"});
  linha.push_back(1);
  colunas.push_back({"ProporcCalculoFeriasDia", pl::ftString});
  linha.push_back("0");
  c.FcurTipoContrato = teste_container::Cursor(colunas, {linha});
  c.FcurFuncionario = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CATEGESOCIAL"}, {"Categoria", pl::ftString}, {"DataAdm", pl::ftDate}},
      {{1, 1, 101, "01", pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2))}});
  c.FcurDireitoFerias = teste_container::Cursor(
      {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DiasFaltas"}, {"DiasDireitoSemFalta"}, {"DiasDireitoComFalta"},
       {"AvoDiasFerias", pl::ftFloat}, {"MaxDiasDireito"}},
      {{1, 1, 5, 30, 30, 2.5, 30}}, "CodigoEmpresa;CodigoFuncContr");
  c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString}, {"QUEBRAGPS"}},
      {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), porte, 0}}, "CODIGOEMPRESA;DATAOPCAO");
  c.FOldCodigoEmpresaPorteEmp = 0;
  c.FcurCfgEstabMox = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"C2"}, {"C3"}, {"CODIGOTABGPS"}},
                                              {{1, 1, 0, 0, 5}}, "CODIGOEMPRESA;CODIGOESTAB");
  c.FcurGPS = teste_container::Cursor(
      {{"CodigoEmpresa"}, {"CodigoTabGPS"}, {"PercParteEmp", pl::ftFloat}, {"PercEntFinanc", pl::ftFloat},
       {"PercParteSAT", pl::ftFloat}, {"PercParteTerc", pl::ftFloat}, {"PercIsencaoFilant", pl::ftFloat},
       {"PercAcrescFAP", pl::ftFloat}},
      {{1, 5, 20.0, 0.0, 2.0, 5.8, 0.0, 1.5}}, "CodigoEmpresa;CodigoTabGPS");
  c.FcurESocialCFG = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"DATAINICIAL", pl::ftDate}, {"FASEAMENTO"}, {"DESNONERAFOLHA"}},
      {{1, pl::Variant::FromDate(pl::EncodeDate(2018, 1, 1)), 0, 0}}, "CODIGOEMPRESA");
  TDadosEvento* salario = nullptr;
  c.EncontrarEvento(1, salario, true);
  salario->CodigoEstrut = "03.01.01.01";
  salario->TipoEvento = 1;
  salario->Valor = 2400;
  c.FcurEvento = teste_container::CursorEvento({teste_container::Evento(-1, 5042, "98.02.01.01")},
                                               "ORDEMCALCULO;CODIGOEVENTO");
  TDadosEvento* inss = nullptr;
  c.EncontrarEvento(5042, inss, true);
  inss->CodigoEstrut = "98.02.01.01";
  inss->TipoEvento = 2;
  inss->Valor = 2000;
  calc.FCodigoEstab = 1;
}

// A relief size (10) with revenues of 1,000.00 in May, 400.00 taxed on
// revenue: the GPS's 20 % applies to 0.6 of the INSS event's 2,000.
TEST_P(CasosCalculoFolha, ProvisaoFeriasClassicaDePorteDesoneradoPelaReceita) {
  pl::ExecutarSQLDireto(
      "insert into INSSRECEITA (CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS) values (1, :C, 1, 1000, 400)",
      pl::Variant::FromDate(pl::EncodeDate(2024, 5, 1)));
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "1");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    FuncionarioProvisaoFeriasClassica(calc, "10");
    calc.CalcularProvisao();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFerias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p), "");
  EXPECT_FALSE(AvisoTem("não disponível ainda")) << aviso_.ParaTexto();
  auto ds = pl::ExecutarSQL("select MESINSS, SALDOINSS from PROVISAOFERIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  // The event's 2,000 bears 240 (20 % of 1,200) + 176 (3 % + 5.8 % of the
  // whole) = 416 for the twelve months: 34.67 a month, 346.67 for ten.
  EXPECT_NEAR(ds->FieldByName("MESINSS")->AsFloat(), 34.67, 1e-6);
  EXPECT_NEAR(ds->FieldByName("SALDOINSS")->AsFloat(), 346.67, 1e-6);
}

// A relief size (9) whose revenues cannot be read: the notice's title names
// the company's own size and the month bears the GPS rate whole: 20 % + 3 %
// + 5.8 % of 2,000 = 576 for the twelve months, 48 a month, 480 for ten.
TEST_P(CasosCalculoFolha, ProvisaoFeriasClassicaSemReceitaAvisaComOPorteDaEmpresa) {
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "1");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    FuncionarioProvisaoFeriasClassica(calc, "9");
    ASSERT_TRUE(calc.FProvisao);
    calc.FProvisao->SetCalculoINSSReceita(CriarCalculoINSSReceita([](int, pl::TDateTime) -> TnReceitaINSS {
      throw pl::Exception("Receitas da competência ilegíveis");
    }));
    calc.CalcularProvisao();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFerias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p), "");
  const std::string avisos = aviso_.ParaTexto();
  EXPECT_NE(avisos.find("Porte Empresa: 9"), std::string::npos) << avisos;
  EXPECT_EQ(avisos.find("Não Optante"), std::string::npos) << avisos;
  EXPECT_NE(avisos.find("Receitas da competência ilegíveis"), std::string::npos) << avisos;
  auto ds = pl::ExecutarSQL("select MESINSS, SALDOINSS from PROVISAOFERIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_NEAR(ds->FieldByName("MESINSS")->AsFloat(), 48, 1e-6);
  EXPECT_NEAR(ds->FieldByName("SALDOINSS")->AsFloat(), 480, 1e-6);
}

// Without that setting the vacation provision runs in days, one driver per
// group of employees: without the company size the driver stops with its
// message and the run records nothing.
TEST_P(CasosCalculoFolha, ProvisaoFeriasEmDiasSemPorteEmpresaNaoGrava) {
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.setCodigoFuncContr(1);
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    calc.FCodigoEstab = 1;
    calc.CalcularProvisaoFerias();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFeriasEmDias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p),
            "Erro Cálculo: Problema com as configurações de Porte Empresa");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_EQ(reg_.tipoContainer, 50);
  EXPECT_EQ(pl::ExecutarSQL("select count(*) from PROVISAOFERIASEMDIAS")->Fields(0)->AsInteger(), 0);
  EXPECT_EQ(Marcas(), std::vector<std::string>{});
  EXPECT_EQ(LinhasClcFolha(), 0);
}

// With the company size (2, no employer INSS), the union, the contract
// type's vacation-right table and a salary of 2,400 the run records the row
// of the acquisition period 01/08/2023-31/07/2024 for May 2024:
// - twelfths: 01/08/2023 to 31/05/2024 is 305 days, 10 blocks of 30 and 5
//   days short of the union's 15: 10;
// - days of right: 10 x 30 / 12 = 25; no earlier row, so the month acquires
//   one twelfth's worth: 25 / 10 = 2.5; nothing taken, balance 25 days;
// - remuneration 2,400, one-third 2,400 x 33.33 % = 799.92;
// - month: 2,400 / 30 x 2.5 = 200 and 799.92 / 30 x 2.5 = 66.66;
//   FGTS (200 + 66.66) x 8 % = 21.33 (21.3328);
// - final balance: 2,400 / 30 x 25 = 2,000 and 799.92 / 30 x 25 = 666.60.
TEST_P(CasosCalculoFolha, ProvisaoFeriasEmDiasGravaALinhaDoPeriodo) {
  pl::ExecutarSQLDireto("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) values (1, 1)");
  pl::ExecutarSQLDireto(
      "insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "values (1, 1, 1, 1, :D)",
      pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)));
  pl::ExecutarSQLDireto("insert into DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) values (1, 30, 2.5)");
  pl::ExecutarSQLDireto("insert into DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) values (1, 5, 30)");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.setCodigoFuncContr(1);
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP"}},
        {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), 2}}, "CODIGOEMPRESA;DATAOPCAO");
    c.FOldCodigoEmpresaPorteEmp = 0;
    c.FcurCfgEmpresaMox = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"COMPETOPCAOCALCPATRONAL", pl::ftDate}, {"CALCULOFALTAS"}, {"PERCPIS", pl::ftFloat}},
        {{1, pl::Variant::Null(), 0, 0.0}});
    c.FcurFuncionario = teste_container::Cursor(
        {{"DATANASC", pl::ftDate}, {"CATEGESOCIAL"}, {"DATAADM", pl::ftDate}, {"DIACONTREXP"},
         {"DIAPRORROGCONTREXP"}, {"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}},
        {{pl::Variant::FromDate(pl::EncodeDate(1990, 1, 1)), 101,
          pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)), 0, 0, "0"}});
    c.FcurTipoContrato = teste_container::Cursor(
        {{"CALCULAINSSEMP", pl::ftString}, {"PERCFGTS", pl::ftFloat}, {"CALCULAPIS", pl::ftString},
         {"PROPORCCALCULOFERIASDIA", pl::ftString}},
        {{"1", 8.0, "0", "0"}});
    c.curSindicato = teste_container::Cursor(
        {{"DIASAVOFERIAS"}, {"CONTRPERAQUIS"}, {"PERC1TERCFERIAS", pl::ftFloat}}, {{15, 0, 33.33}});
    auto salario = std::make_unique<TDadosEvento>(1);
    salario->CodigoEstrut = "03.01.01.01";
    salario->TipoEvento = 1;
    salario->Valor = 2400;
    c.FEventoCalculado.push_back(std::move(salario));
    calc.FCodigoEstab = 1;
    calc.CalcularProvisaoFerias();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFeriasEmDias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  auto ds = pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);
  EXPECT_EQ(pl::DateOf(ds->FieldByName("COMPET")->AsDateTime()), pl::EncodeDate(2024, 5, 1));
  EXPECT_EQ(pl::DateOf(ds->FieldByName("DATAINICIAL")->AsDateTime()), pl::EncodeDate(2023, 8, 1));
  EXPECT_EQ(ds->FieldByName("AVOS")->AsInteger(), 10);
  EXPECT_NEAR(ds->FieldByName("DIASDIREITOCOMPET")->AsFloat(), 25, 1e-9);
  EXPECT_NEAR(ds->FieldByName("DIASADQUIRIDOSCOMPET")->AsFloat(), 2.5, 1e-9);
  EXPECT_NEAR(ds->FieldByName("DIASSALDOCOMPET")->AsFloat(), 25, 1e-9);
  EXPECT_NEAR(ds->FieldByName("PROVISAOREMUNERACAO")->AsFloat(), 2400, 1e-6);
  EXPECT_NEAR(ds->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 200, 1e-6);
  EXPECT_NEAR(ds->FieldByName("PROVISAOMESTERCOFERIAS")->AsFloat(), 66.66, 1e-6);
  EXPECT_NEAR(ds->FieldByName("PROVISAOMESFGTS")->AsFloat(), 21.33, 1e-6);
  EXPECT_NEAR(ds->FieldByName("PROVISAOMESINSS")->AsFloat(), 0, 1e-6);
  EXPECT_NEAR(ds->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 2000, 1e-6);
  EXPECT_NEAR(ds->FieldByName("SALDOFINALTERCOFERIAS")->AsFloat(), 666.60, 1e-6);
  EXPECT_EQ(ds->FieldByName("STATUS")->AsInteger(), 0);
  EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 7);
  EXPECT_EQ(Marcas(), std::vector<std::string>{});
}

// The same employee in a relief size (10) with revenues of 1,000.00 in May,
// 400.00 taxed on revenue: the employer rate of the record is 20 % x 0.6 =
// 12 %, and the month's employer INSS bears it once.
TEST_P(CasosCalculoFolha, ProvisaoFeriasEmDiasDePorteDesoneradoPelaReceita) {
  pl::ExecutarSQLDireto(
      "insert into INSSRECEITA (CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS) values (1, :C, 1, 1000, 400)",
      pl::Variant::FromDate(pl::EncodeDate(2024, 5, 1)));
  pl::ExecutarSQLDireto("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) values (1, 1)");
  pl::ExecutarSQLDireto(
      "insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "values (1, 1, 1, 1, :D)",
      pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)));
  pl::ExecutarSQLDireto("insert into DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) values (1, 30, 2.5)");
  pl::ExecutarSQLDireto("insert into DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) values (1, 5, 30)");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.setCodigoFuncContr(1);
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP"}},
        {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), 10}}, "CODIGOEMPRESA;DATAOPCAO");
    c.FcurCfgEstabMox = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"C2"}, {"C3"}, {"CODIGOTABGPS"}},
                                                {{1, 1, 0, 0, 5}}, "CODIGOEMPRESA;CODIGOESTAB");
    c.FcurGPS = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOTABGPS"}, {"PERCPARTEEMP", pl::ftFloat}, {"PERCENTFINANC", pl::ftFloat},
         {"PERCPARTESAT", pl::ftFloat}, {"PERCPARTETERC", pl::ftFloat}, {"PERCISENCAOFILANT", pl::ftFloat},
         {"PERCACRESCFAP", pl::ftFloat}, {"CODIGOPROCESSOJUDADMTER"}, {"CODIGOPROCESSOJUDADMRAT"},
         {"CODIGOPROCESSOJUDADMFAP"}, {"PERCTERCOMPROC", pl::ftFloat}, {"PERCRATCOMPROC", pl::ftFloat},
         {"PERCFAPCOMPROC", pl::ftFloat}},
        {{1, 5, 20.0, 0.0, 2.0, 5.8, 0.0, 1.5, 0, 0, 0, 0.0, 0.0, 0.0}}, "CODIGOEMPRESA;CODIGOTABGPS");
    c.FOldCodigoEmpresaPorteEmp = 0;
    c.FcurCfgEmpresaMox = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"COMPETOPCAOCALCPATRONAL", pl::ftDate}, {"CALCULOFALTAS"}, {"PERCPIS", pl::ftFloat}},
        {{1, pl::Variant::Null(), 0, 0.0}});
    c.FcurFuncionario = teste_container::Cursor(
        {{"DATANASC", pl::ftDate}, {"CATEGESOCIAL"}, {"DATAADM", pl::ftDate}, {"DIACONTREXP"},
         {"DIAPRORROGCONTREXP"}, {"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}},
        {{pl::Variant::FromDate(pl::EncodeDate(1990, 1, 1)), 101,
          pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)), 0, 0, "0"}});
    c.FcurTipoContrato = teste_container::Cursor(
        {{"CALCULAINSSEMP", pl::ftString}, {"PERCFGTS", pl::ftFloat}, {"CALCULAPIS", pl::ftString},
         {"PROPORCCALCULOFERIASDIA", pl::ftString}},
        {{"1", 8.0, "0", "0"}});
    c.curSindicato = teste_container::Cursor(
        {{"DIASAVOFERIAS"}, {"CONTRPERAQUIS"}, {"PERC1TERCFERIAS", pl::ftFloat}}, {{15, 0, 33.33}});
    auto salario = std::make_unique<TDadosEvento>(1);
    salario->CodigoEstrut = "03.01.01.01";
    salario->TipoEvento = 1;
    salario->Valor = 2400;
    c.FEventoCalculado.push_back(std::move(salario));
    calc.FCodigoEstab = 1;
    calc.CalcularProvisaoFerias();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFeriasEmDias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  auto ds = pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_NEAR(ds->FieldByName("PERCENTUALEMPRESA")->AsFloat(), 12, 1e-9);
  // The balance of 2,666.60 bears 12 % (319.99, cut to the cent) and
  // 3 % + 5.8 % (234.66): 554.65, a tenth of it in the month. With the
  // factor twice it would be 191.99 + 234.66.
  EXPECT_NEAR(ds->FieldByName("SALDOFINALINSS")->AsFloat(), 554.65, 1e-6);
  EXPECT_NEAR(ds->FieldByName("PROVISAOMESINSS")->AsFloat(), 55.47, 1e-6);
  EXPECT_TRUE(aviso_.ParaTexto().find("não disponível") == std::string::npos) << aviso_.ParaTexto();
}

// The same employee away since 1 September 2023 on a leave that loses
// vacation and is still open: 274 days up to the end of May, more than six
// months, so the period is settled by the leave (status 4).
TEST_P(CasosCalculoFolha, ProvisaoFeriasEmDiasAfastamentoAbertoQuitaOPeriodo) {
  pl::ExecutarSQLDireto("insert into SITUACAO (CODIGOSIT, DESCRSIT, PERDEFERIAS) values (30, 'Auxílio-doença', 1)");
  pl::ExecutarSQLDireto(
      "insert into AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA) "
      "values (1, 1, :D, 1, 30, 0)",
      pl::Variant::FromDate(pl::EncodeDate(2023, 9, 1)));
  pl::ExecutarSQLDireto("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) values (1, 1)");
  pl::ExecutarSQLDireto(
      "insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "values (1, 1, 1, 1, :D)",
      pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)));
  pl::ExecutarSQLDireto("insert into DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) values (1, 30, 2.5)");
  pl::ExecutarSQLDireto("insert into DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) values (1, 5, 30)");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  funcionario_ = [](TCalculoRunnerTeste& calc) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.setCodigoFuncContr(1);
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP"}},
        {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), 2}}, "CODIGOEMPRESA;DATAOPCAO");
    c.FOldCodigoEmpresaPorteEmp = 0;
    c.FcurCfgEmpresaMox = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"COMPETOPCAOCALCPATRONAL", pl::ftDate}, {"CALCULOFALTAS"}, {"PERCPIS", pl::ftFloat}},
        {{1, pl::Variant::Null(), 0, 0.0}});
    c.FcurFuncionario = teste_container::Cursor(
        {{"DATANASC", pl::ftDate}, {"CATEGESOCIAL"}, {"DATAADM", pl::ftDate}, {"DIACONTREXP"},
         {"DIAPRORROGCONTREXP"}, {"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}},
        {{pl::Variant::FromDate(pl::EncodeDate(1990, 1, 1)), 101,
          pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)), 0, 0, "0"}});
    c.FcurTipoContrato = teste_container::Cursor(
        {{"CALCULAINSSEMP", pl::ftString}, {"PERCFGTS", pl::ftFloat}, {"CALCULAPIS", pl::ftString},
         {"PROPORCCALCULOFERIASDIA", pl::ftString}},
        {{"1", 8.0, "0", "0"}});
    c.curSindicato = teste_container::Cursor(
        {{"DIASAVOFERIAS"}, {"CONTRPERAQUIS"}, {"PERC1TERCFERIAS", pl::ftFloat}}, {{15, 0, 33.33}});
    auto salario = std::make_unique<TDadosEvento>(1);
    salario->CodigoEstrut = "03.01.01.01";
    salario->TipoEvento = 1;
    salario->Valor = 2400;
    c.FEventoCalculado.push_back(std::move(salario));
    calc.FCodigoEstab = 1;
    calc.CalcularProvisaoFerias();
  };
  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfProvisaoFeriasEmDias;
  p->Compet = pl::EncodeDate(2024, 5, 1);
  p->DataInicial = p->Compet;
  p->DataFinal = pl::EncodeDate(2024, 5, 31);
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  auto ds = pl::ExecutarSQL("select STATUS from PROVISAOFERIASEMDIAS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("STATUS")->AsInteger(), 4);
}

// Dismissed on 20/12/2023 with a complementary termination paid on
// 10/01/2024, the January 2024 run of the provision in days reads the
// apportioned rows of the complementary's own calculation period (8, of
// December 2023, outside the year) and counts them as paid FGTS only when
// that period was paid in January, whatever calculated event the cursor was
// left on. The employee paid 100.00 of FGTS; centre 9 has 40.00 in period 8,
// centre 7 nothing:
// - period 8 paid on 10/01/2024: centre 9 is paid -40.00; the difference of
//   -60.00 goes whole to the greatest share, centre 7 (0 > -40);
// - period 8 paid on 28/12/2023: no share counts; the -100.00 goes whole to
//   the first of the equal shares, centre 9 (the order the run met them).
// The cursor is left on a row whose date says the opposite (period 4 paid
// in December, period 9 paid in January).
TEST_P(CasosCalculoFolha, ProvisaoFeriasEmDiasRateioPagoPelaDataDoProprioPeriodo) {
  pl::ExecutarSQLDireto("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) values (1, 1)");
  pl::ExecutarSQLDireto(
      "insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "values (1, 1, 1, 1, :D)",
      pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)));
  pl::ExecutarSQLDireto("insert into DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) values (1, 30, 2.5)");
  pl::ExecutarSQLDireto("insert into DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) values (1, 5, 30)");
  pl::ExecutarSQLDireto(
      "insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 1, :I, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 7, 31))}));
  pl::ExecutarSQLDireto(
      "insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 1, 2, :R, :P, 3)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 12, 20)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 1, 10))}));
  pl::ExecutarSQLDireto("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (50, '98.01.03.01', 3)");
  pl::ExecutarSQLDireto(
      "insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) values (1, 8, 1, :C)",
      pl::Variant::FromDate(pl::EncodeDate(2023, 12, 1)));
  pl::ExecutarSQLDireto(
      "insert into CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, "
      "CODIGOCENTROCUSTO, VALOREVENTO) values (1, 1, 8, 50, 1, 0, 9, 40)");
  struct Caso {
    pl::TDateTime pgtoPeriodo;
    bool cursorNoFim;
    double centro9, centro7;
  } casos[] = {
      {pl::EncodeDate(2024, 1, 10), false, -40, -60},
      {pl::EncodeDate(2023, 12, 28), true, -100, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(pl::DateToStr(k.pgtoPeriodo));
    pl::ExecutarSQLDireto("delete from PROVISAOFERIASEMDIASRATEIO");
    pl::ExecutarSQLDireto("delete from PROVISAOFERIASEMDIAS");
    funcionario_ = [&k](TCalculoRunnerTeste& calc) {
      TCalculoContainer& c = calc.Container();
      c.FCodigoEmpresa = 1;
      c.setCodigoFuncContr(1);
      c.FDataDemFunc = pl::EncodeDate(2023, 12, 20);
      c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
      c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
      c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
          {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP"}},
          {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), 2}}, "CODIGOEMPRESA;DATAOPCAO");
      c.FOldCodigoEmpresaPorteEmp = 0;
      c.FcurCfgEmpresaMox = teste_container::Cursor(
          {{"CODIGOEMPRESA"}, {"COMPETOPCAOCALCPATRONAL", pl::ftDate}, {"CALCULOFALTAS"}, {"PERCPIS", pl::ftFloat}},
          {{1, pl::Variant::Null(), 0, 0.0}});
      c.FcurFuncionario = teste_container::Cursor(
          {{"DATANASC", pl::ftDate}, {"CATEGESOCIAL"}, {"DATAADM", pl::ftDate}, {"DIACONTREXP"},
           {"DIAPRORROGCONTREXP"}, {"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}},
          {{pl::Variant::FromDate(pl::EncodeDate(1990, 1, 1)), 101,
            pl::Variant::FromDate(pl::EncodeDate(2020, 3, 2)), 0, 0, "0"}});
      c.FcurTipoContrato = teste_container::Cursor(
          {{"CALCULAINSSEMP", pl::ftString}, {"PERCFGTS", pl::ftFloat}, {"CALCULAPIS", pl::ftString},
           {"PROPORCCALCULOFERIASDIA", pl::ftString}},
          {{"1", 8.0, "0", "0"}});
      c.curSindicato = teste_container::Cursor(
          {{"DIASAVOFERIAS"}, {"CONTRPERAQUIS"}, {"PERC1TERCFERIAS", pl::ftFloat}}, {{15, 0, 33.33}});
      c.FcurPerCalcRescCompl =
          teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPERCALCULO"}}, {{1, 1, 8}});
      // The FGTS paid on the vacation of the acquisition period.
      c.FcurFeriasEvDctoProv = teste_container::Cursor(
          {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"CODIGOESTRUT", pl::ftString},
           {"VALOREVENTO", pl::ftFloat}},
          {{1, 1, pl::Variant::FromDate(pl::EncodeDate(2023, 8, 1)), "98.01.03.01", 100.0}});
      c.FcurCalculoEvento = teste_container::Cursor(
          {{"CODIGOESTRUT", pl::ftString}, {"COMPET", pl::ftDate}, {"CODIGOPERCALCULO"}, {"DATAPGTO", pl::ftDate}},
          {{"98.01.03.01", pl::Variant::FromDate(pl::EncodeDate(2023, 11, 1)), 4,
            pl::Variant::FromDate(pl::EncodeDate(2023, 12, 5))},
           {"98.01.03.01", pl::Variant::FromDate(pl::EncodeDate(2023, 12, 1)), 8, pl::Variant::FromDate(k.pgtoPeriodo)},
           {"98.01.03.01", pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), 9,
            pl::Variant::FromDate(pl::EncodeDate(2024, 1, 31))}},
          "CODIGOESTRUT;COMPET;CODIGOPERCALCULO");
      if (k.cursorNoFim) c.FcurCalculoEvento->Last();
      c.FRateioCalculado.clear();
      for (double centro : {9.0, 7.0}) {
        auto r = std::make_unique<TDadosRateio>(50, centro, 0, 0);
        r->Valor = 40;
        r->CodigoEstrut = "98.01.03.01";
        r->TipoEvento = 3;
        c.FRateioCalculado.push_back(std::move(r));
      }
      auto salario = std::make_unique<TDadosEvento>(1);
      salario->CodigoEstrut = "03.01.01.01";
      salario->TipoEvento = 1;
      salario->Valor = 2400;
      c.FEventoCalculado.push_back(std::move(salario));
      calc.FCodigoEstab = 1;
      calc.CalcularProvisaoFerias();
    };
    auto p = Pedido("1");
    p->CodigoTipoCalc = tncfProvisaoFeriasEmDias;
    p->Compet = pl::EncodeDate(2024, 1, 1);
    p->DataInicial = p->Compet;
    p->DataFinal = pl::EncodeDate(2024, 1, 31);
    EXPECT_EQ(Executar(*p), "");
    auto prov = pl::ExecutarSQL("select PAGOFGTS from PROVISAOFERIASEMDIAS");
    ASSERT_EQ(prov->RecordCount(), 1);
    EXPECT_NEAR(prov->FieldByName("PAGOFGTS")->AsFloat(), -100, 1e-6);
    auto ds = pl::ExecutarSQL(
        "select CODIGOCENTROCUSTO, PAGOFGTS from PROVISAOFERIASEMDIASRATEIO order by CODIGOCENTROCUSTO");
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("CODIGOCENTROCUSTO")->AsInteger(), 7);
    EXPECT_NEAR(ds->FieldByName("PAGOFGTS")->AsFloat(), k.centro7, 1e-6);
    ds->Next();
    EXPECT_NEAR(ds->FieldByName("PAGOFGTS")->AsFloat(), k.centro9, 1e-6);
  }
}

// Events whose PIS incidences differ from the employer INSS ones are aligned
// before a monthly run of a company that pays PIS on the payroll.
TEST_P(CasosCalculoFolha, IncidenciaPisAlinhadaComInss) {
  pl::ExecutarSQLDireto("update CFGEMPRESAMOX set PERCPIS = 1 where CODIGOEMPRESA = 1");
  pl::ExecutarSQLDireto("insert into OPCAOSISTEMA (ORDEMEVENTO) values (1)");
  pl::ExecutarSQLDireto(
      "insert into EVENTO (CODIGOEVENTO, DESCREVENTO, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, PISMENSAL, "
      "PIS13, "
      "PISFERIAS) values (10, 'Salário', 1, 1, 1, 0, 1, 1)");
  pl::ExecutarSQLDireto(
      "insert into EVENTO (CODIGOEVENTO, DESCREVENTO, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, PISMENSAL, "
      "PIS13, "
      "PISFERIAS) values (11, 'Igual', 1, 0, 1, 1, 0, 1)");
  auto simulado = Pedido("1");
  simulado->CodigoTipoCalc = tncfNormal;
  simulado->Simulado = tsCalXml;
  EXPECT_EQ(Executar(*simulado), "");
  auto pis = [] {
    return pl::ExecutarSQL("select PISMENSAL from EVENTO where CODIGOEVENTO = 10")->Fields(0)->AsInteger();
  };
  EXPECT_EQ(pis(), 0);

  auto p = Pedido("1");
  p->CodigoTipoCalc = tncfNormal;
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(pis(), 1);
  ASSERT_FALSE(dialogos_.empty());
  EXPECT_NE(dialogos_[0].Texto.find("O eSocial considera a mesma base"), std::string::npos);
  EXPECT_TRUE(AvisoTem("Eventos com incidências de PIS atualizados para mesma incidência de INSS"));
  EXPECT_TRUE(AvisoTem("10 - Salário")) << aviso_.ParaTexto();
  EXPECT_FALSE(AvisoTem("11 - Igual"));
}

// A failing calculation still releases the marks and clears its CLCFOLHA
// rows; the caller gets the message with its prefix, or, in the automated
// pipeline, an error in the notice tree.
TEST_P(CasosCalculoFolha, FalhaDoCalculoLiberaELimpa) {
  aoCalcular_ = [] { throw pl::Exception("falhou"); };
  auto p = Pedido();
  EXPECT_EQ(Executar(*p), "Erro Cálculo: falhou");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_TRUE(Marcas().empty());
  EXPECT_EQ(LinhasClcFolha(), 0);

  pl::SetEhCalcAutoFolha(true);
  auto a = Pedido();
  EXPECT_EQ(Executar(*a), "");
  EXPECT_TRUE(AvisoTem("Erro Cálculo: falhou"));
  EXPECT_TRUE(aviso_.FTemErros);
  EXPECT_TRUE(Marcas().empty());
  EXPECT_EQ(LinhasClcFolha(), 0);
}

// Two runs, each with its own session (users 7 and 9), read company 1 free
// at the same moment and then both try to mark it: exactly one calculates,
// the other finds the company taken and reports the lock.
TEST_P(CasosCalculoFolha, DuasExecucoesDisputamUmaEmpresa) {
  TnmoxUtilCalculo::GetInstance();  // the process-wide utility, made before the threads
  pl::TnDMConexao conA(db_->Config());
  conA.SetUsuario(7, "Ana");
  pl::TnDMConexao conB(db_->Config());
  conB.SetUsuario(9, "Bia");
  std::mutex m;
  std::condition_variable cv;
  int leram = 0;
  int terminadas = 0;
  std::vector<std::string> perguntas;
  auto& d = pl::TnRespostasDialogo::Instancia();
  d.Limpar();
  d.Adicionar("O que deseja fazer", "Abortar");
  d.SetRegistro([&](const pl::TnRegistroDialogo& r) {
    const std::lock_guard<std::mutex> l(m);
    perguntas.push_back(r.Texto);
  });
  struct Resultado {
    std::string erro;
    TCalculoRunnerTeste::Registro reg;
    pl::TnAviso aviso;
  } res[2];
  auto rodar = [&](int i, pl::TnDMConexao* con) {
    const pl::TConexaoDaThread sessao(con);
    TCalculoFolhaTeste p;
    p.Empresas = "1";
    p.CodigoTipoCalc = tncfAdiantSal;
    p.Compet = pl::EncodeDate(2024, 3, 1);
    p.DataInicial = pl::EncodeDate(2024, 3, 1);
    p.DataFinal = pl::EncodeDate(2024, 3, 31);
    p.CaptionForm = "Mensal";
    p.GerenteAviso = &res[i].aviso;
    p.aposVerificar = [&](int chamada) {
      if (chamada != 1) return;
      std::unique_lock<std::mutex> l(m);
      ++leram;
      cv.notify_all();
      cv.wait_for(l, std::chrono::seconds(30), [&] { return leram == 2; });
    };
    p.FabricaCalculo = [&, i] {
      // The winner keeps its mark until the other run has answered.
      return std::make_unique<TCalculoRunnerTeste>(&res[i].reg, [&] {
        std::unique_lock<std::mutex> l(m);
        cv.wait_for(l, std::chrono::seconds(30), [&] { return terminadas > 0; });
      });
    };
    res[i].erro = Executar(p);
    const std::lock_guard<std::mutex> l(m);
    ++terminadas;
    cv.notify_all();
  };
  std::thread a(rodar, 0, &conA);
  std::thread b(rodar, 1, &conB);
  a.join();
  b.join();

  EXPECT_EQ(res[0].reg.calculos + res[1].reg.calculos, 1);
  const int perdedor = res[0].reg.calculos == 1 ? 1 : 0;
  const int vencedor = 1 - perdedor;
  EXPECT_EQ(res[vencedor].erro, "");
  EXPECT_EQ(res[perdedor].erro, "Erro Cálculo: Cálculo abortado pelo usuário.");
  EXPECT_EQ(res[vencedor].reg.marcasDuranteCalculo,
            (std::vector<std::string>{vencedor == 0 ? "1:7" : "1:9"}));
  ASSERT_EQ(perguntas.size(), 1u);
  // The winner's mark names its user and this process.
  EXPECT_NE(perguntas[0].find((vencedor == 0 ? "Usuário: 7-Ana (" : "Usuário: 9-Bia (") +
                              std::string("login ") + pl::LoginUsuarioSistema() + ", máquina " +
                              pl::NomeMaquina() + ", processo " + std::to_string(::getpid()) + ", início "),
            std::string::npos)
      << perguntas[0];
  EXPECT_NE(perguntas[0].find(")\r\nEmpresas: [1]"), std::string::npos) << perguntas[0];
  EXPECT_TRUE(Marcas().empty());
}

// ---- Who holds a mark, and marks whose run is gone ----------------------------------

// The number of a process that has just ended.
inline int ProcessoEncerrado() {
  const pid_t filho = ::fork();
  if (filho == 0) ::_exit(0);
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  return static_cast<int>(filho);
}

// PostgreSQL: the advisory locks held in this database (the server's other
// databases belong to other test programs); `condicao` narrows them.
inline int TravasDoBanco(const std::string& condicao = "") {
  return pl::ExecutarSQL(
             "select count(*) from pg_locks where locktype = 'advisory' and database = "
             "(select oid from pg_database where datname = current_database()) " +
             condicao)
      ->Fields(0)
      ->AsInteger();
}

// The mark of company 2 taken by user 9 through a session of its own, as
// another run would; then its machine and process are set as the case
// needs. Dropping it ends the session without releasing anything, as a
// killed client does.
struct TMarcaDeOutraSessao {
  std::unique_ptr<pl::TnDMConexao> con;
  std::unique_ptr<TnControleCalculo> controle;
  TMarcaDeOutraSessao(const pl::TConfigConexao& cfg, const std::string& maquina, int processo,
                      pl::TDateTime inicio) {
    con = std::make_unique<pl::TnDMConexao>(cfg);
    con->SetUsuario(9, "Bia");
    {
      const pl::TConexaoDaThread sessao(con.get());
      controle = std::make_unique<TnControleCalculo>("2");
      EXPECT_TRUE(controle->GravarEmpresas(800000).empty());
    }
    pl::ExecutarSQLDireto(
        "update CFGEMPRESAMOX set USUARIOSISTEMACALCULANDO = 'bia', MAQUINACALCULANDO = :M, "
        "PROCESSOCALCULANDO = :P, INICIOCALCULANDO = :I where CODIGOEMPRESA = 2",
        pl::VarArrayOf({maquina, processo, pl::Variant::FromDate(inicio)}));
    pl::ExecutarSQLDireto(
        "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (800000, 2, 1)");
  }
  // The other run's client dies: its session ends with nothing released.
  void Encerrar() {
    controle.reset();  // not its session any more: it lets nothing go
    con.reset();
    // The server drops the session's locks a moment after the client left.
    for (int i = 0; i < 100 && pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL; ++i) {
      if (TravasDoBanco("and objid = 2") == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
};

// While the run calculates, its marks say who holds them (login, machine,
// process, calculation id) and, on PostgreSQL, its session holds a lock per
// company; the release clears all of it.
TEST_P(CasosCalculoFolha, MarcaDizQuemADetem) {
  std::vector<std::string> durante;
  int travas = -1;
  aoCalcular_ = [&] {
    auto ds = pl::ExecutarSQL(
        "select CODIGOEMPRESA, USUARIOSISTEMACALCULANDO, MAQUINACALCULANDO, PROCESSOCALCULANDO, "
        "IDCALCULOCALCULANDO, INICIOCALCULANDO from CFGEMPRESAMOX where CODIGOUSUARIOCALCULANDO is not null "
        "order by 1");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      durante.push_back(ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + ":" +
                        ds->Fields(2)->AsString() + ":" + ds->Fields(3)->AsString() + ":" +
                        ds->Fields(4)->AsString());
      EXPECT_LT(std::abs(ds->Fields(5)->AsDateTime() - pl::Now()), 1.0 / 24);
    }
    if (pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL)
      travas = TravasDoBanco("and granted");
  };
  auto p = Pedido();
  EXPECT_EQ(Executar(*p), "");
  const std::string titular = ":" + pl::LoginUsuarioSistema() + ":" + pl::NomeMaquina() + ":" +
                              std::to_string(::getpid()) + ":" + std::to_string(reg_.idCalculo);
  EXPECT_EQ(durante, (std::vector<std::string>{"1" + titular, "2" + titular}));
  if (GetParam() == pl::TTipoCon::PostgreSQL) { EXPECT_EQ(travas, 2); }
  auto depois = pl::ExecutarSQL(
      "select count(*) from CFGEMPRESAMOX where USUARIOSISTEMACALCULANDO is not null or MAQUINACALCULANDO is "
      "not null or PROCESSOCALCULANDO is not null or INICIOCALCULANDO is not null or IDCALCULOCALCULANDO is "
      "not null");
  EXPECT_EQ(depois->Fields(0)->AsInteger(), 0);
  if (GetParam() == pl::TTipoCon::PostgreSQL) {
    EXPECT_EQ(TravasDoBanco(), 0); }
}

// A mark left by a process of this machine that no longer runs (killed, or
// crashed) is cleared with a notice, with its run's CLCFOLHA rows, and the
// run goes on. The same for a number taken again by a process started
// after the mark (the machine restarted).
TEST_P(CasosCalculoFolha, MarcaDeProcessoEncerradoELimpaComAviso) {
  struct Caso {
    const char* nome;
    int processo;
    pl::TDateTime inicio;
  } casos[] = {
      {"processo encerrado", ProcessoEncerrado(), pl::EncodeDateTime(2024, 3, 1, 8, 30, 15)},
      {"número reaproveitado", static_cast<int>(::getppid()), pl::EncodeDate(2001, 1, 1)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    aviso_.LimparTodosOsAvisos();
    reg_ = {};
    TMarcaDeOutraSessao outra(db_->Config(), pl::NomeMaquina(), c.processo, c.inicio);
    pl::ExecutarSQLDireto(
        "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (800001, 2, 1)");
    outra.Encerrar();
    Respostas({});
    auto p = Pedido();
    EXPECT_EQ(Executar(*p), "");
    EXPECT_EQ(reg_.calculos, 1);
    EXPECT_EQ(reg_.marcasDuranteCalculo, (std::vector<std::string>{"1:7", "2:7"}));
    EXPECT_TRUE(dialogos_.empty());
    EXPECT_TRUE(
        AvisoTem("A marca de cálculo da empresa 2 foi removida: o cálculo que a deixou não está mais em "
                 "execução. Usuário: 9-Bia (login bia, máquina " +
                 pl::NomeMaquina() + ", processo " + std::to_string(c.processo) + ", início " +
                 pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", c.inicio) + ")"))
        << aviso_.ParaTexto();
    EXPECT_TRUE(Marcas().empty());
    // Only the dead run's rows went; another run's stay.
    auto ds = pl::ExecutarSQL("select IDCALCULO from CLCFOLHA");
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->Fields(0)->AsInteger(), 800001);
    pl::ExecutarSQLDireto("delete from CLCFOLHA");
  }
}

// A mark whose run may still be going stays, and the refusal names the
// user, the machine, the process and the start: this very process (another
// session of it), a live process of this machine, a process of another
// machine (on PostgreSQL with its session still open).
TEST_P(CasosCalculoFolha, MarcaVivaRecusaNomeandoQuemADetem) {
  // Whole seconds, as the column keeps them; after the live process started.
  const pl::TDateTime agora = pl::Now();
  const pl::TDateTime inicio =
      pl::DateOf(agora) + pl::EncodeTime(pl::HourOf(agora), pl::MinuteOf(agora), pl::SecondOf(agora));
  struct Caso {
    const char* nome;
    std::string maquina;
    int processo;
  } casos[] = {
      {"este processo", pl::NomeMaquina(), static_cast<int>(::getpid())},
      {"processo vivo", pl::NomeMaquina(), static_cast<int>(::getppid())},
      {"outra máquina", "outra-maquina", ProcessoEncerrado()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    reg_ = {};
    aviso_.LimparTodosOsAvisos();
    Respostas({});
    TMarcaDeOutraSessao outra(db_->Config(), c.maquina, c.processo, inicio);
    auto p = Pedido();
    EXPECT_EQ(
        Executar(*p),
        "Erro Cálculo: Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 9-Bia (login "
        "bia, máquina " +
            c.maquina + ", processo " + std::to_string(c.processo) + ", início " +
            pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", inicio) + ") Empresas: [2]. Cálculo abortado.");
    EXPECT_EQ(reg_.calculos, 0);
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:9"}));
    EXPECT_EQ(LinhasClcFolha(), 1);
    EXPECT_FALSE(AvisoTem("foi removida"));

    // The other run ends normally: its release frees the company.
    {
      const pl::TConexaoDaThread sessao(outra.con.get());
      outra.controle->LiberarEmpresas();
    }
    pl::ExecutarSQLDireto("delete from CLCFOLHA");
    EXPECT_TRUE(Marcas().empty());
  }
}

// A client of another machine killed: on PostgreSQL its session lock goes
// with it and the mark is cleared; Firebird cannot tell, and the mark stays.
TEST_P(CasosCalculoFolha, MarcaDeOutraMaquinaComSessaoEncerrada) {
  TMarcaDeOutraSessao outra(db_->Config(), "outra-maquina", 4242, pl::Now());
  outra.Encerrar();
  Respostas({});
  auto p = Pedido();
  const std::string erro = Executar(*p);
  if (GetParam() == pl::TTipoCon::PostgreSQL) {
    EXPECT_EQ(erro, "");
    EXPECT_EQ(reg_.calculos, 1);
    EXPECT_TRUE(AvisoTem("A marca de cálculo da empresa 2 foi removida")) << aviso_.ParaTexto();
    EXPECT_TRUE(Marcas().empty());
    EXPECT_EQ(LinhasClcFolha(), 0);
  } else {
    EXPECT_NE(erro.find("Usuário: 9-Bia (login bia, máquina outra-maquina, processo 4242"), std::string::npos)
        << erro;
    EXPECT_EQ(reg_.calculos, 0);
    EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:9"}));
    EXPECT_EQ(LinhasClcFolha(), 1);
  }
}

// A screen's work on contracts or results (a code change, a transfer)
// marks its companies as a calculation does: a calculation the work runs
// itself goes on under the mark and leaves it to the work; seen from another
// process the mark refuses a calculation naming its holder; the work's end
// clears it.
TEST_P(CasosCalculoFolha, MarcaDeTrabalhoDeTela) {
  auto trabalho = std::make_unique<TnMarcaCalculoTrabalho>(std::vector<int>{2});
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:7"}));
  EXPECT_TRUE(TnMarcaCalculoTrabalho::MarcadaPeloTrabalho(2));
  // A second work of the same process on the same company takes nothing more.
  { TnMarcaCalculoTrabalho dentro({2}); }
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:7"}));

  auto p = Pedido();
  EXPECT_EQ(Executar(*p), "");
  EXPECT_EQ(reg_.calculos, 1);
  EXPECT_EQ(reg_.marcasDuranteCalculo, (std::vector<std::string>{"1:7", "2:7"}));
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:7"})) << "a marca do trabalho fica com ele";

  // As another process sees it.
  pl::ExecutarSQLDireto("update CFGEMPRESAMOX set PROCESSOCALCULANDO = :P where CODIGOEMPRESA = 2",
                        pl::Variant(static_cast<int>(::getppid())));
  reg_ = {};
  aviso_.LimparTodosOsAvisos();
  Respostas({});
  auto q = Pedido();
  const std::string erro = Executar(*q);
  EXPECT_EQ(erro.rfind("Erro Cálculo: Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 7-Ana (", 0),
            0u)
      << erro;
  EXPECT_NE(erro.find("processo " + std::to_string(::getppid())), std::string::npos) << erro;
  EXPECT_EQ(reg_.calculos, 0);

  // And a work of another process refuses another work the same way.
  pl::ExecutarSQLDireto("update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = 9 where CODIGOEMPRESA = 2");
  trabalho->Liberar();  // this process's own marks only: the other's stays
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:9"}));
  std::string recusa;
  try {
    TnMarcaCalculoTrabalho outra({1, 2});
  } catch (const std::exception& e) {
    recusa = e.what();
  }
  EXPECT_EQ(recusa.rfind("Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 9-Bia (", 0), 0u)
      << recusa;
  EXPECT_NE(recusa.find("Empresas: [2]. Operação abortada: nada foi alterado."), std::string::npos) << recusa;
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"2:9"})) << "a empresa 1 não ficou marcada";
  trabalho.reset();
  EXPECT_FALSE(TnMarcaCalculoTrabalho::MarcadaPeloTrabalho(2));
}

}  // namespace teste
