#pragma once
// Cases of the agreement check screens with their event grids, footers and
// contract lists, unchanged on Firebird and on PostgreSQL. Agreement 1 of
// company 1: monthly periods 1 and 2 of 03/2025, draft period 10 (type 5, of
// 03/2025) and effective period 12 (type 7, paid 05/07/2025) for three
// contracts: 1 "Carla Dias" (branch 2), 2 "Bruno Lima" and 3 "Ana Souza"
// (branch 1); contract 3 is a teacher with two class types.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/nMoxDMSindDissidioCalculoParcDet.h"
#include "staffdesk/salaryadjust/nMoxDPCalculoDissidioParametro.h"
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidio.h"
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcEfetivadoDissidio.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

class CasosConferenciaDissidioTelas : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Efetivado = staffdesk::TnMoxDPConferenciaCalcEfetivadoDissidio;
  using Rascunho = staffdesk::TnMoxDPConferenciaCalcDissidio;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::TnRespostasDialogo::Instancia().Limpar();
    for (const char* sql : {
             "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND) VALUES (1, 4)",
             "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)",
             "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (DATE '2025-01-01', 150)",
             "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (DATE '2025-05-01', 189.59)",
             "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (DATE '2025-09-01', 200)",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) VALUES (1, 'Fundamental', 1)",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) VALUES (2, 'Médio', 1)",
         })
      pl::ExecutarSQLDireto(sql);
    struct Periodo {
      int codigo, tipo;
      const char *compet, *pgto;
      int dissidio;
    };
    for (const Periodo& p : {Periodo{1, 1, "2025-03-01", "2025-04-05", 0}, Periodo{2, 2, "2025-03-01", "2025-04-10", 0},
                             Periodo{10, 5, "2025-03-01", "2025-06-05", 1}, Periodo{12, 7, "2025-06-01", "2025-07-05", 1}})
      pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                            "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, " +
                            std::to_string(p.codigo) + ", " + std::to_string(p.tipo) + ", DATE '" + p.compet +
                            "', DATE '" + p.compet + "', DATE '" + p.compet + "', DATE '" + p.pgto + "', " +
                            (p.dissidio ? "1" : "NULL") + ")");
    struct Contrato {
      int codigo;
      const char* nome;
      int filial;
    };
    for (const Contrato& c : {Contrato{1, "Carla Dias", 2}, Contrato{2, "Bruno Lima", 1}, Contrato{3, "Ana Souza", 1}}) {
      const std::string n = std::to_string(c.codigo);
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + n + ", '" + c.nome + "')");
      pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, "
                            "CODIGOTIPOCONTR, DATAADM) VALUES (1, " + n + ", " + n + ", 1, DATE '2024-01-01')");
      pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, " +
                            n + ", DATE '2024-01-01', " + std::to_string(c.filial) + ")");
      pl::ExecutarSQLDireto("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                            "VALORSAL) VALUES (1, " + n + ", DATE '2024-01-01', 1, " + (c.codigo == 2 ? "3" : "1") +
                            ", 1000)");
      for (int periodo : {1, 2, 10, 12})
        pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, "
                              "DATAPGTOFOLHA) VALUES (1, " + n + ", " + std::to_string(periodo) +
                              ", DATE '2024-01-01', DATE '2025-07-05')");
    }
    struct Evento {
      int codigo;
      const char *descr, *estrut;
      int tipo;
    };
    for (const Evento& e : {Evento{10, "Salário", "01.01.01", 1},       Evento{11, "Horas extras", "01.01.03", 1},
                            Evento{12, "Adicional noturno", "01.01.04", 1}, Evento{20, "Adicional", "07.02.02", 1},
                            Evento{30, "Falta", "01.05.01", 3},         Evento{40, "Base INSS", "98.02.01", 4},
                            Evento{41, "Base INSS férias", "98.02.01", 4}, Evento{42, "Base INSS 2", "98.02.02", 4},
                            Evento{50, "Participação", "01.01.12.03", 1}, Evento{60, "Base IRRF PLR", "98.03.06", 4},
                            Evento{70, "Complemento", "97.05.01", 1},   Evento{71, "Diferença", "01.01.14.01", 1},
                            Evento{80, "Base FGTS", "98.01.01", 4},     Evento{5002, "Salário base", "99.01", 5},
                            Evento{5020, "Líquido", "99.02", 5},        Evento{5021, "Total proventos", "99.03", 5},
                            Evento{5023, "Total descontos", "99.04", 6}})
      pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (" +
                            std::to_string(e.codigo) + ", '" + e.descr + "', '" + e.estrut + "', " +
                            std::to_string(e.tipo) + ")");
  }

  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::SetEhCloud(false);
    pl::SetEhHttp(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // A calculated event of a contract in a period.
  static void Calc(int contrato, int periodo, int evento, double valor, double base = 0, double refer = 0) {
    pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                          "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, " + std::to_string(contrato) + ", " +
                          std::to_string(periodo) + ", " + std::to_string(evento) + ", " + std::to_string(base) +
                          ", " + std::to_string(refer) + ", " + std::to_string(valor) + ")");
  }
  static void CalcProf(int contrato, int periodo, int evento, int aula, double valor) {
    pl::ExecutarSQLDireto("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                          "CODIGOPROFTIPOAULA, SEQ, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, " +
                          std::to_string(contrato) + ", " + std::to_string(periodo) + ", " + std::to_string(evento) +
                          ", " + std::to_string(aula) + ", " + std::to_string(aula) + ", 0, 0, " + std::to_string(valor) + ")");
  }
  // The effective period's events of the three contracts.
  static void EventosEfetivados() {
    Calc(1, 12, 10, 1100);
    Calc(1, 12, 20, 0);
    Calc(1, 12, 30, 0);
    Calc(1, 12, 40, 0, 1000);
    Calc(1, 12, 41, 0, 1200);
    Calc(1, 12, 42, 0, 300);
    Calc(1, 12, 60, 0, 500);
    Calc(1, 12, 80, 0, 1100);
    Calc(1, 12, 5002, 1100);
    Calc(1, 12, 5020, 900, 2);
    Calc(1, 12, 5021, 1100);
    Calc(1, 12, 5023, 200);
    Calc(2, 12, 10, 800);
    Calc(2, 12, 50, 100);
    Calc(2, 12, 60, 0, 500);
    Calc(2, 12, 5002, 0, 25);
    Calc(3, 12, 10, 1100);
    Calc(3, 12, 5021, 1100);
    CalcProf(3, 12, 10, 1, 600);
    CalcProf(3, 12, 10, 2, 500);
  }

  // The earlier monthly calculations of 03/2025 and the draft complement.
  static void EventosRascunho() {
    Calc(1, 1, 11, 100);
    Calc(1, 1, 12, 70);
    Calc(1, 1, 40, 10, 1000);
    Calc(1, 1, 80, 80, 1000);
    Calc(1, 1, 70, 30);
    Calc(1, 2, 11, 50);
    Calc(1, 2, 40, 20, 1200);
    Calc(1, 2, 80, 40, 500);
    Calc(1, 10, 10, 100);
    Calc(1, 10, 11, 10);
    Calc(1, 10, 40, 1, 110);
    Calc(1, 10, 71, 30);
    Calc(1, 10, 5002, 1000);
    Calc(1, 10, 5020, 99);
    Calc(1, 10, 5021, 110);
    Calc(1, 10, 5023, 11);
    Calc(2, 10, 10, 50);
  }

  template <class T>
  T& Abrir(const char* classe) {
    dm_ = pl::CriarDMNovo(classe);
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    return *static_cast<T*>(base);
  }
  // The effective check opened as a page of the wizard with agreement 1.
  Efetivado& AbrirEfetivado() {
    Efetivado& t = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidio");
    wizard_.SetValor("CODIGOSINDDISSIDIO", "1");
    t.SetControl(&wizard_);
    t.Show();
    return t;
  }
  Rascunho& AbrirRascunho() {
    Rascunho& t = Abrir<Rascunho>("TnMoxDPConferenciaCalcDissidio");
    wizard_.SetValor("CODIGOSINDDISSIDIO", "1");
    t.SetControl(&wizard_);
    t.Show();
    return t;
  }
  // The grid's rows as "event|description|base|earning|deduction" lines.
  static std::string Linhas(pl::TnClientDataSet& g, bool mensal = false) {
    std::string s;
    auto campo = [&](const char* c) { return g.FieldByName(c)->IsNull() ? std::string("-") : g.FieldByName(c)->AsString(); };
    for (g.First(); !g.Eof(); g.Next()) {
      s += campo("CodigoEvento") + "|" + campo("DescrEvento") + "|";
      if (mensal)
        s += campo("BaseOriginal") + "|" + campo("ProventoOriginal") + "|" + campo("DescontoOriginal") + "|";
      s += campo("Base") + "|" + campo("Proventos") + "|" + campo("Descontos") + "\n";
    }
    return s;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
  pl::TnWizardControl wizard_;
};

#define CASOS_CONFERENCIA_DISSIDIO_EFETIVADO(Fixture)                                                          \
  TEST_F(Fixture, EffectiveCheckShowsTheFirstContractWithItsEventsAndTotals) {                                 \
    EventosEfetivados();                                                                                       \
    Efetivado& t = AbrirEfetivado();                                                                           \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "12");                                                              \
    EXPECT_FALSE(t.EdEnabledField("CodigoSindDissidio")); /* the agreement came from the wizard */             \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "1"); /* the first of the stored order, shown at once */             \
    EXPECT_EQ(t.ContratoDaLista(), 1);                                                                         \
    /* 07.02.02 with value 0 listed, another zero event not; events 5000 and above never. */                   \
    EXPECT_EQ(Linhas(t.nClientDataSet()), "10|Salário|-|1100|-\n20|Adicional|-|0|-\n");                          \
    EXPECT_EQ(t.Exibicao("Proventos"), "1.100,00");                                                            \
    EXPECT_EQ(t.Exibicao("Descontos"), "200,00");                                                              \
    EXPECT_EQ(t.Exibicao("Líquido"), "900,00");                                                                \
    EXPECT_EQ(t.Exibicao("Salário Base"), "1.100,00");                                                         \
    /* The larger of the two 98.02.01 bases plus the 98.02.02 base. */                                         \
    EXPECT_EQ(t.Exibicao("BaseINSSNorm"), "1.500,00");                                                         \
    EXPECT_EQ(t.Exibicao("BaseFGTSNorm"), "1.100,00");                                                         \
    /* No profit-sharing event: its base shows 0 whatever 98.03.06 holds. */                                   \
    EXPECT_EQ(t.Exibicao("BaseIRRFLucro"), "0,00");                                                            \
    EXPECT_EQ(t.Exibicao("DependIR"), "2");                                                                    \
    EXPECT_EQ(t.Exibicao("DependIRVlr"), "379,18"); /* 2 x the deduction in force on 31/07/2025 */             \
    /* Contract 2: profit sharing present; a salary of type 3 takes the base of 5002. */                      \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "2");                                                                \
    EXPECT_EQ(t.Exibicao("BaseIRRFLucro"), "500,00");                                                          \
    EXPECT_EQ(t.Exibicao("Salário Base"), "25,00");                                                            \
    EXPECT_EQ(t.Exibicao("Proventos"), "0,00");                                                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectiveCheckWalksTheContractsInTheChosenOrder) {                                           \
    EventosEfetivados();                                                                                       \
    Efetivado& t = AbrirEfetivado();                                                                           \
    t.actProximo();                                                                                            \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "3");                                                                \
    const int antes = t.ExecucoesAgendadas();                                                                  \
    t.GetForm().ClicarBotao("Próximo Contrato"); /* the last: kept and run again */                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "3");                                                                \
    EXPECT_EQ(t.ExecucoesAgendadas(), antes + 1);                                                              \
    /* By name the list keeps the contract shown: Ana (3), Bruno (2), Carla (1). */                           \
    t.Item("Ordenacao").SetValue("3");                                                                         \
    EXPECT_EQ(t.ContratoDaLista(), 3);                                                                         \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "2");                                                                \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "1");                                                                \
    t.actAnterior();                                                                                           \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "2");                                                                \
    /* A typed contract outside the period: the list stays and the panel returns to it. */                    \
    t.Item("CodigoFuncContr").SetValue("9");                                                                   \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "2");                                                                \
    EXPECT_EQ(t.ContratoDaLista(), 2);                                                                         \
    /* A typed contract below the others: "Contrato Anterior" finds none either. */                           \
    t.Item("CodigoFuncContr").SetValue("0");                                                                   \
    t.actAnterior();                                                                                           \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "2");                                                                \
    /* Typed and run: the list follows the panel's contract. */                                               \
    t.Item("CodigoFuncContr").SetValue("1");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.ContratoDaLista(), 1);                                                                         \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, TeacherDetailListsOneRowPerClassTypeAndKeepsTheTotals) {                                     \
    EventosEfetivados();                                                                                       \
    Efetivado& t = AbrirEfetivado();                                                                           \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(Linhas(t.nClientDataSet()), "10|Salário|-|1100|-\n");                                            \
    t.actDetalharProfessores();                                                                                \
    EXPECT_EQ(Linhas(t.nClientDataSet()), "10|Salário - Fundamental|-|600|-\n10|Salário - Médio|-|500|-\n");     \
    EXPECT_EQ(t.Exibicao("Proventos"), "1.100,00");                                                            \
    /* A contract without class-type rows shows its ordinary events. */                                       \
    t.Item("CodigoFuncContr").SetValue("1");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(Linhas(t.nClientDataSet()), "10|Salário|-|1100|-\n20|Adicional|-|0|-\n");                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectiveCloudBuildAnswersTheTotalsAsADocument) {                                            \
    EventosEfetivados();                                                                                       \
    pl::SetEhCloud(true);                                                                                      \
    Efetivado& t = AbrirEfetivado();                                                                           \
    EXPECT_EQ(t.nClientDataSet().RecordCount(), 2); /* the grid is filled */                                  \
    EXPECT_EQ(t.Exibicao("Proventos"), "");          /* without totals */                                     \
    EXPECT_NE(t.GetForm().Botao("nActDetalhamentoDissidio"), nullptr);                                         \
    const staffdesk::TnDocumentoTotais d = t.GetValoresTotalizadoresCloudAjax(1, 12, 1);                        \
    ASSERT_EQ(d.Membros().size(), 15u);                                                                        \
    EXPECT_EQ(d.Membros().front().first, "AProventos");                                                        \
    EXPECT_EQ(d.Membros().back().first, "ASalBase");                                                           \
    EXPECT_EQ(d.Valor("AProventos").AsString(), "1.100,00");                                                   \
    EXPECT_EQ(d.Valor("ABaseInssNor").AsString(), "1.500,00");                                                 \
    EXPECT_DOUBLE_EQ(d.Valor("ABaseInssNor2").AsFloat(), 300);                                                 \
    EXPECT_EQ(d.Valor("ADependIRVlr").AsString(), "379,18");                                                   \
    EXPECT_EQ(d.Valor("ABaseIrrfLucro").AsString(), "0,00");                                                   \
    /* The salary type follows the call's contract (type 3: the base of 5002). */                            \
    EXPECT_EQ(t.GetValoresTotalizadoresCloudAjax(1, 12, 2).Valor("ASalBase").AsString(), "25,00");             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectiveCheckOpensTheInstalmentDetailOfTheContract) {                                       \
    EventosEfetivados();                                                                                       \
    pl::ExecutarSQLDireto("INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, "  \
                          "CODIGOFUNCCONTR, NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, " \
                          "VALOREVENTO) VALUES (1, 12, 1, 1, 1, 1, 1, 10, 33)");                                \
    pl::ExecutarSQLDireto("INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, "  \
                          "CODIGOFUNCCONTR, NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, " \
                          "VALOREVENTO) VALUES (1, 12, 2, 1, 1, 1, 1, 10, 44)");                                \
    Efetivado& t = AbrirEfetivado();                                                                           \
    int linhas = -1;                                                                                           \
    double valor = 0;                                                                                          \
    t.MostrarDetalhamento = [&](staffdesk::TnMoxDMSindDissidioCalculoParcDet& det) {                           \
      linhas = det.nClientDataSet().RecordCount();                                                             \
      valor = det.nClientDataSet().FieldByName("VALOREVENTO")->AsFloat();                                     \
    };                                                                                                         \
    t.GetForm().ClicarBotao("DetalhamentoDissidio");                                                           \
    EXPECT_EQ(linhas, 1);                                                                                      \
    EXPECT_DOUBLE_EQ(valor, 33);                                                                               \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMSindDissidioCalculoParcDet"), 0);                               \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FailingContractListStillOrdersTheListAndReachesTheCaller) {                                   \
    EventosEfetivados();                                                                                       \
    Efetivado& t = AbrirEfetivado();                                                                           \
    t.actProximo();                                                                                            \
    const int antes = t.ExecucoesAgendadas();                                                                  \
    pl::ExecutarSQLDireto("DROP TABLE FUNCPESSOA");                                                            \
    EXPECT_ANY_THROW(t.BuscarFuncPeriodo());                                                                   \
    /* The list read before is ordered again and shown: panel and list stay in step. */                       \
    EXPECT_EQ(t.ExecucoesAgendadas(), antes + 1);                                                              \
    EXPECT_EQ(t.Param("CodigoFuncContr"), std::to_string(t.ContratoDaLista()));                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectiveCheckWritesItsGridAndFooter) {                                                      \
    EventosEfetivados();                                                                                       \
    const std::filesystem::path pasta = std::filesystem::temp_directory_path() /                               \
                                        ("conf-dissidio-" + std::to_string(::getpid()));                      \
    std::filesystem::create_directories(pasta);                                                                \
    const pl::TnConfigSaida antes = pl::ConfigSaida();                                                         \
    pl::ConfigSaida().Pasta = pasta.string();                                                                  \
    Efetivado& t = AbrirEfetivado();                                                                           \
    const auto arquivos = t.GravarSaidas();                                                                    \
    pl::ConfigSaida() = antes;                                                                                 \
    ASSERT_EQ(arquivos.size(), 2u);                                                                            \
    std::ifstream f(arquivos[1]);                                                                              \
    std::stringstream conteudo;                                                                                \
    conteudo << f.rdbuf();                                                                                     \
    EXPECT_NE(conteudo.str().find("BaseINSSNorm;1.500,00"), std::string::npos) << conteudo.str();              \
    std::filesystem::remove_all(pasta);                                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectuationPaysWhatTheDraftChecksShowInTheEffectivePeriod) {                                 \
    /* Contract 1 has a second retroactive month: draft 11 of 04/2025. */                                       \
    EventosRascunho();                                                                                          \
    pl::ExecutarSQLDireto("INSERT INTO SINDDISSIDIOEMPRESA (CODIGOSINDDISSIDIOEMP, CODIGOEMPRESA) VALUES (1, 1)"); \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, " \
                          "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, 11, 5, " \
                          "DATE '2025-04-01', DATE '2025-04-01', DATE '2025-04-30', DATE '2025-06-05', 1)");    \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, " \
                          "DATAPGTOFOLHA) VALUES (1, 1, 11, DATE '2024-01-01', DATE '2025-06-05')");            \
    Calc(1, 11, 10, 100);                                                                                       \
    Calc(1, 11, 30, 5);                                                                                         \
    Calc(1, 11, 5002, 1100);                                                                                    \
    Calc(1, 11, 5020, 95);                                                                                      \
    Calc(1, 11, 5021, 100);                                                                                     \
    Calc(1, 11, 5023, 5);                                                                                       \
    /* The complement the draft check shows for each month. */                                                  \
    Rascunho& r = AbrirRascunho();                                                                              \
    ASSERT_EQ(r.Param("CodigoFuncContr"), "1");                                                                 \
    /* (12 and 80 were paid only by the monthly payrolls: no complement.) */                                    \
    EXPECT_EQ(Linhas(r.nClientDataSet()), "10|Salário|-|100|-\n11|Horas extras|-|10|-\n12|Adicional noturno|-|-|-\n" \
                                          "40|Base INSS|110,00|1|-\n80|Base FGTS|-|-|-\n");                     \
    r.actProximoPer();                                                                                          \
    ASSERT_EQ(r.Param("CodigoPerCalculo"), "11");                                                               \
    EXPECT_EQ(Linhas(r.nClientDataSet()), "10|Salário|-|100|-\n30|Falta|-|-|5\n");                              \
    pl::DestruirDMDefinitivo(dm_);                                                                              \
    dm_ = nullptr;                                                                                              \
    /* The effective check effectuates contract 1 on its payroll payment date. */                               \
    Efetivado& t = AbrirEfetivado();                                                                            \
    ASSERT_EQ(t.Param("CodigoFuncContr"), "1");                                                                 \
    EXPECT_EQ(t.nClientDataSet().RecordCount(), 0);                                                             \
    t.GetForm().ClicarBotao("CalcDissidioEfetivacao");                                                          \
    EXPECT_NE(t.MsgTreeProprio().ParaTexto().find("Dissídio efetivado (Dissídio 1, empresa 1, contrato 1, pagamento em " \
                                                  "05/07/2025) no período de cálculo 12 do agrupador 13: 2 competência(s)"), \
              std::string::npos)                                                                                \
        << t.MsgTreeProprio().ParaTexto();                                                                      \
    t.Executar();                                                                                               \
    /* The two months' complements added: 100 + 100, 10, the deduction 5, the base row 1 (base 110); */         \
    /* 71 (01.01.14), held by the draft but not listed by its check, is listed by this one.            */       \
    EXPECT_EQ(Linhas(t.nClientDataSet()),                                                                       \
              "10|Salário|-|200|-\n11|Horas extras|-|10|-\n30|Falta|-|-|5\n40|Base INSS|110,00|1|-\n"           \
              "71|Diferença|-|30|-\n");                                                                         \
    EXPECT_EQ(t.Exibicao("Proventos"), "210,00");       /* 110 + 100 */                                         \
    EXPECT_EQ(t.Exibicao("Descontos"), "16,00");        /* 11 + 5 */                                            \
    EXPECT_EQ(t.Exibicao("Líquido"), "194,00");         /* 99 + 95 */                                           \
    EXPECT_EQ(t.Exibicao("Salário Base"), "1.100,00");  /* April's salary base, not a sum */                    \
    /* The drafts and the effective period are grouped under the new grouping period 13. */                     \
    auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "                \
                              "CODIGOPERCALCULOAGRUPADOR = 13 AND CODIGOPERCALCULO IN (10, 11, 12)");           \
    EXPECT_EQ(ds->Fields(0)->AsInteger(), 3);                                                                   \
  }

#define CASOS_CONFERENCIA_DISSIDIO_RASCUNHO(Fixture)                                                           \
  TEST_F(Fixture, DraftCheckSetsTheComplementBesideTheEarlierCalculations) {                                   \
    EventosRascunho();                                                                                         \
    Rascunho& t = AbrirRascunho();                                                                             \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10"); /* the lowest draft period of the agreement */               \
    EXPECT_FALSE(t.EdEnabledField("CodigoSindDissidio"));                                                      \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "1");                                                                \
    /* event|description|monthly base|monthly earning|monthly deduction|base|earning|deduction: 11 paid   */  \
    /* 100 and 50 before; 12 only before; 40 the largest base; 80 (98.01.01) the sum of the bases; 70    */  \
    /* (97.05) and 71 (01.01.14) never listed, nor the events from 5000 on.                               */  \
    EXPECT_EQ(Linhas(t.nClientDataSet(), true),                                                                \
              "10|Salário|-|-|-|-|100|-\n"                                                                     \
              "11|Horas extras|-|150|-|-|10|-\n"                                                               \
              "12|Adicional noturno|-|70|-|-|-|-\n"                                                            \
              "40|Base INSS|1.200,00|30|-|110,00|1|-\n"                                                        \
              "80|Base FGTS|1.500,00|120|-|-|-|-\n");                                                          \
    EXPECT_EQ(t.Exibicao("Proventos"), "110,00");                                                              \
    EXPECT_EQ(t.Exibicao("Descontos"), "11,00");                                                               \
    EXPECT_EQ(t.Exibicao("Líquido"), "99,00");                                                                 \
    EXPECT_EQ(t.Exibicao("Salário Base"), "1.000,00");                                                         \
    EXPECT_EQ(t.Exibicao("BaseINSSNorm"), "110,00");                                                           \
    EXPECT_EQ(t.Exibicao("BaseFGTSNorm"), "0,00");                                                             \
    EXPECT_FALSE(t.TemExibicao("BaseIRRFNorm")); /* no income-tax row */                                       \
    EXPECT_FALSE(t.TemExibicao("DependIR"));                                                                   \
    EXPECT_FALSE(t.TemExibicao("Pgto"));                                                                       \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "2");                                                                \
    EXPECT_EQ(Linhas(t.nClientDataSet(), true), "10|Salário|-|-|-|-|50|-\n");                                   \
    EXPECT_EQ(t.Exibicao("Proventos"), "0,00");                                                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, DraftCloudBuildFillsTheGridAndAnswersTheTotalsApart) {                                       \
    EventosRascunho();                                                                                         \
    pl::SetEhCloud(true);                                                                                      \
    Rascunho& t = AbrirRascunho();                                                                             \
    EXPECT_TRUE(t.EdEnabledField("CodigoPerCalculo"));                                                         \
    EXPECT_EQ(t.nClientDataSet().RecordCount(), 5);                                                            \
    EXPECT_EQ(t.Exibicao("Proventos"), "");                                                                    \
    const staffdesk::TnDocumentoTotais d = t.GetValoresTotalizadoresCloudAjax(1, 10, 1);                        \
    ASSERT_EQ(d.Membros().size(), 9u);                                                                         \
    EXPECT_EQ(d.Membros().back().first, "ASalBase");                                                           \
    EXPECT_EQ(d.Valor("AProventos").AsString(), "110,00");                                                     \
    EXPECT_EQ(d.Valor("ALiquido").AsString(), "99,00");                                                        \
    EXPECT_EQ(d.Valor("ABaseInssNor").AsString(), "110,00");                                                   \
    EXPECT_EQ(d.Valor("ASalBase").AsString(), "1.000,00");                                                     \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, DraftCheckButtonsRunTheDraftCalculationOfTheContract) {                                      \
    EventosRascunho();                                                                                         \
    Rascunho& t = AbrirRascunho();                                                                             \
    EXPECT_EQ(t.GetForm().Botao("CalcarRascunho"), nullptr);                                                   \
    const std::string pedido = "pCodigoEmpresa=1; pCodigoSindDissidio=1; pFuncs=1; pCodigoPerCalculo=10";      \
    t.GetForm().ClicarBotao("CalcFunc");                                                                       \
    EXPECT_NE(t.MsgTreeProprio().ParaTexto().find(pedido), std::string::npos) << t.MsgTreeProprio().ParaTexto(); \
    /* A changed variable event runs the draft calculation again. */                                          \
    t.LimparMsgTreeLista();                                                                                    \
    t.MostrarCadastro = [&](pl::TnComponent&) {                                                                \
      pl::TnClientDataSet vazio;                                                                               \
      t.BeforePost(vazio);                                                                                     \
    };                                                                                                         \
    t.GetForm().ClicarBotao("EventosVarFunc");                                                                 \
    EXPECT_NE(t.MsgTreeProprio().ParaTexto().find(pedido), std::string::npos);                                 \
    /* The recalculation of one contract considers the salary history. */                                     \
    int historico = -1;                                                                                        \
    t.ExecutarRunner = [&](TCalculoFolha& c) { historico = c.ConsiderarHistoricoSalario; };                    \
    t.actMCalcularFuncionario();                                                                               \
    EXPECT_EQ(historico, 1);                                                                                   \
    /* Without contract and period the contract is asked for first. */                                        \
    t.Item("CodigoPerCalculo").Clear();                                                                        \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "");                                                                 \
    try {                                                                                                      \
      t.GetForm().ClicarBotao("CalcFunc");                                                                     \
      ADD_FAILURE() << "sem recusa";                                                                           \
    } catch (const pl::EnParam& e) {                                                                           \
      EXPECT_STREQ(e.what(), "Para realizar esta operação é necessário preencher o Contrato");                 \
    }                                                                                                          \
  }

#define CASOS_CALCULO_DISSIDIO_PARAMETRO(Fixture)                                                              \
  TEST_F(Fixture, ParametersPageHandsTheAgreementToTheCheckPages) {                                            \
    using Pagina = staffdesk::TnMoxDPCalculoDissidioParametro;                                                 \
    Pagina& p = Abrir<Pagina>("TnMoxDPCalculoDissidioParametro");                                              \
    EXPECT_EQ(p.GetForm().Caption, "Correção Ficha Rateada");                                                  \
    p.SetControl(&wizard_);                                                                                    \
    p.Item("pCodigoSindDissidio").SetValue("1");                                                               \
    wizard_.AvancarDe(&p); /* the step to the next page */                                                     \
    p.Item("pCodigoSindDissidio").SetValue("1");                                                               \
    p.Hide();                                                                                                  \
    ASSERT_EQ(wizard_.NomesValores().size(), 1u);                                                              \
    EXPECT_EQ(wizard_.GetValor("CODIGOSINDDISSIDIO").AsString(), "1");                                         \
    pl::DestruirDMDefinitivo(dm_);                                                                             \
    dm_ = nullptr;                                                                                             \
    Rascunho& r = Abrir<Rascunho>("TnMoxDPConferenciaCalcDissidio");                                           \
    r.SetControl(&wizard_);                                                                                    \
    r.Show();                                                                                                  \
    EXPECT_EQ(r.Param("CodigoSindDissidio"), "1");                                                             \
    EXPECT_EQ(r.Param("CodigoPerCalculo"), "10");                                                              \
    pl::DestruirDMDefinitivo(dm_);                                                                             \
    dm_ = nullptr;                                                                                             \
    /* An empty choice is written as it stands; the check page does not take it. */                          \
    Pagina& vazia = Abrir<Pagina>("TnMoxDPCalculoDissidioParametro");                                          \
    vazia.SetControl(&wizard_);                                                                                \
    vazia.Hide();                                                                                              \
    EXPECT_EQ(wizard_.GetValor("CODIGOSINDDISSIDIO").AsString(), "");                                          \
    pl::DestruirDMDefinitivo(dm_);                                                                             \
    dm_ = nullptr;                                                                                             \
    Efetivado& e = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidio");                                \
    e.SetControl(&wizard_);                                                                                    \
    e.Show();                                                                                                  \
    EXPECT_EQ(e.Param("CodigoSindDissidio"), "");                                                              \
    EXPECT_TRUE(e.EdEnabledField("CodigoSindDissidio"));                                                       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ParametersPageWritesNothingInTheCloudOrWithoutAWizard) {                                     \
    using Pagina = staffdesk::TnMoxDPCalculoDissidioParametro;                                                 \
    pl::SetEhCloud(true);                                                                                      \
    Pagina& p = Abrir<Pagina>("TnMoxDPCalculoDissidioParametro");                                              \
    p.SetControl(&wizard_);                                                                                    \
    p.Item("pCodigoSindDissidio").SetValue("3");                                                               \
    wizard_.AvancarDe(&p); /* no handler registered */                                                         \
    p.Hide();                                                                                                  \
    EXPECT_TRUE(wizard_.NomesValores().empty());                                                               \
    pl::DestruirDMDefinitivo(dm_);                                                                             \
    dm_ = nullptr;                                                                                             \
    pl::SetEhCloud(false);                                                                                     \
    Pagina& s = Abrir<Pagina>("TnMoxDPCalculoDissidioParametro");                                              \
    s.SetControl(nullptr);                                                                                     \
    s.Item("pCodigoSindDissidio").SetValue("3");                                                               \
    s.Hide();                                                                                                  \
    EXPECT_EQ(s.WizardControl(), nullptr);                                                                     \
    EXPECT_TRUE(wizard_.NomesValores().empty());                                                               \
  }                                                                                                                \
                                                                                                                   \
  TEST_F(Fixture, WorkAreaListsTheAgreementScreensAndTheWizardCarriesTheAgreement) {                               \
    pl::TnMenu menu;                                                                                               \
    ASSERT_TRUE(pl::MontarMenuAreaTrabalho("TnMoxDPAreaTrabalhoDissidio", menu));                                  \
    ASSERT_EQ(menu.Itens().size(), 2u);                                                                            \
    EXPECT_EQ(menu.Itens()[0]->Caption, "01 Cadastro do Dissídio");                                                \
    EXPECT_EQ(menu.Itens()[1]->Caption, "02 Cálculo do Dissídio");                                                 \
    ASSERT_FALSE(menu.Itens()[1]->Filhos.empty());                                                                 \
    EXPECT_EQ(menu.Itens()[1]->Filhos[0]->NomeClasse, "TnMoxDPCalculoDissidioParametro"); /* order 0 */            \
    for (const char* caption : {"Utilitário de Reajuste Salarial Acordo, Convenção e Dissídio Coletivo",           \
                                "Utilitário Base de Conferência Rascunho Cálculo do Dissídio",                     \
                                "Utilitário Base de Conferência Efetivação Cálculo do Dissídio"})                  \
      EXPECT_NE(menu.Procurar(caption), nullptr) << caption;                                                       \
    /* The wizard: the agreement chosen on its first page reaches the draft check. */                              \
    dm_ = pl::CriarDMNovo("TnMoxDPWizardDissidioCalculo");                                                         \
    auto* w = dynamic_cast<pl::TnDMDovodOrozaWizard*>(dm_);                                                        \
    ASSERT_NE(w, nullptr);                                                                                         \
    ASSERT_EQ(w->Paginas().size(), 2u);                                                                            \
    w->Item("pCodigoSindDissidio").SetValue("1");                                                                  \
    w->Item("CodigoFuncContr").SetValue("3");                                                                      \
    w->Executar();                                                                                                 \
    EXPECT_EQ(w->GetValor("CODIGOSINDDISSIDIO").AsString(), "1");                                                  \
    EXPECT_EQ(w->GetValor("CodigoPerCalculo").AsString(), "10"); /* the check page's first period of it */         \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPConferenciaCalcDissidio"), 0);                                      \
  }

}  // namespace teste
