#pragma once
// Cases of the calculation request and runner and of the per-company lock,
// run unchanged on Firebird and on PostgreSQL. The calculation object is a
// test subclass whose database steps stand for the real ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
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
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nmoxUtilCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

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
  explicit TCalculoRunnerTeste(Registro* r, std::function<void()> aoCalcular = {})
      : r_(r), aoCalcular_(std::move(aoCalcular)) {}
  void ValidarEventos() override {}
  void ExecutarDLLVirtual() override {}
  void CadastrarFuncionarioParaCalc() override {
    pl::ExecutarSQLDireto(
        "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (:I, 1, 1)",
        pl::Variant(IdCalculo()));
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
  }

 private:
  Registro* r_;
  std::function<void()> aoCalcular_;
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
    p->FabricaCalculo = [this] { return std::make_unique<TCalculoRunnerTeste>(&reg_, aoCalcular_); };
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

// The clean-up deletes only the run's rows; a failure is reported in the
// system's words.
TEST_P(CasosCalculoFolha, LimpezaDoClcFolhaPorIdDoCalculo) {
  pl::ExecutarSQLDireto(
      "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (900001, 1, 1)");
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
       "Erro Cálculo: Há outro usuário efetuando cálculo na empresa neste momento.  Usuário: 9-Bia Empresas: "
       "[2] "
       ".Cálculo abortado.",
       0},
      {"recálculo de impostos", {}, 0, true, "", 1},
      {"filtro de impostos", {}, 2, false, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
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
// container calculates with the same mapping.
TEST_P(CasosCalculoFolha, ProvisaoDecimoTerceiroValidaComoTipoDoMes) {
  struct Caso {
    int mes;
    int tipo;
  } casos[] = {{12, 1}, {3, 21}};
  for (const auto& c : casos) {
    reg_ = {};
    auto p = Pedido();
    p->CodigoTipoCalc = tncfProvisaoDecTer;
    p->Compet = pl::EncodeDate(2024, c.mes, 1);
    // The provision calculator of that kind is not built: the run stops at
    // its creation, after the validation.
    const std::string erro = Executar(*p);
    EXPECT_EQ(erro, "Erro Cálculo: TCalcularProvisao.Create: não disponível ainda");
    EXPECT_EQ(Marcas(), std::vector<std::string>{});
    EXPECT_EQ(LinhasClcFolha(), 0);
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
  EXPECT_NE(perguntas[0].find(vencedor == 0 ? "Usuário: 7-Ana\r\nEmpresas: [1]"
                                            : "Usuário: 9-Bia\r\nEmpresas: [1]"),
            std::string::npos)
      << perguntas[0];
  EXPECT_TRUE(Marcas().empty());
}

}  // namespace teste
