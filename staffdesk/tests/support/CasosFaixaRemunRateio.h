/*
 * Defines an abstract GoogleTest fixture whose protected methods are the test cases, plus macros
 * that register them for a concrete fixture. SetUp opens a test database, loads the screens
 * plugin, sets the company variables and seeds the rows the cases count on. A case then drives a
 * screen in one of two ways: Rodar runs it in one go from values, a CSV grid and button names,
 * while Tela keeps a live screen the case can act on between steps. Results are read back from the
 * tables as compact strings by Faixas and Rateios, or from the message tree. Screens opened with
 * Tela must be released with DestruirTelas before the case ends, because TearDown does not do it.
 */
#pragma once
// Cases of the remuneration-band entry and maintenance screens and of the
// collective apportionment, run unchanged on Firebird and on PostgreSQL.
// Company 1 uses bands and apportionment; contracts: 1 with a band from
// 01/2025, 2 with one from 03/2025, 3 dismissed in February and 4 in March
// 2025, 5 active without band, 6 admitted in April 2025. Other companies 10
// (no default cost centre) and 20 (default 102); cost centres 100 synthetic,
// 101 and 102 analytic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/EstadoMenu.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/frame/MenusEmpresa.h"
#include "platform/core/PropriedadesPublicadas.h"

namespace teste {

// Abstract because of Tipo(): a derived fixture names the database and inherits the cases. The
// cases are plain methods, so they run only through the TEST_F wrappers made by the macros at the
// end.
class CasosFaixaRemunRateio : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the connection must exist before the inserts, and the variables must be set
  // before a case creates a screen. GTEST_SKIP returns from here at once, so on a skip modulo_
  // stays null and dir_ stays empty, and TearDown must cope with both.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // Both features start switched on for company 1. Cases that need them off change the variables
    // themselves, and the next SetUp starts from a cleared set again.
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva", "gUTILFAIXAREMUN", "gUtilRateio", "gRateioGerencial"})
      pl::SetarValorExternalVar(v, "1");
    // The case name is part of the path, so the CSV files of differently named cases do not mix
    // within one run.
    dir_ = std::filesystem::temp_directory_path() /
           ("faixarateio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    const char* nomes[] = {"Ana", "Bruno", "Carla", "Davi", "Elisa", "Fabio"};
    const char* admissoes[] = {"2020-01-01", "2020-01-01", "2020-01-01", "2020-01-01", "2020-01-01", "2025-04-10"};
    // These are whole SQL fragments, unlike the admission dates, because NULL must go into the
    // statement without quotes or the DATE keyword. All three arrays are indexed by contract
    // number minus one.
    const char* demissoes[] = {"NULL", "NULL", "DATE '2025-02-20'", "DATE '2025-03-15'", "NULL", "NULL"};
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    for (int c = 1; c <= 6; ++c) {
      const std::string n = std::to_string(c);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + n + ", '" + nomes[c - 1] + "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "DATADEM) VALUES (1, " + n + ", " + n + ", 1, DATE '" + admissoes[c - 1] + "', " + demissoes[c - 1] + ")");
      // Each of the six contracts gets a location, including the dismissed ones. The apportionment
      // case that names no contract expects six master rows because of this.
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, " +
          n + ", DATE '2020-01-01', 1, '01')");
    }
    // COMPETFINAL is left out of both bands, so it is null and Faixas prints nothing after the
    // '>'. The seeded state reads "1:01/2025>:900:3:1000.00;2:03/2025>:900:1:2000.00;", the
    // starting point of the expected strings below.
    for (const char* s : {
             "INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, CODIGOEVENTO, AVALIAR, VALORFAIXA) "
             "VALUES (1, 1, DATE '2025-01-01', 900, '3', 1000)",
             "INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, CODIGOEVENTO, AVALIAR, VALORFAIXA) "
             "VALUES (1, 2, DATE '2025-03-01', 900, '1', 2000)",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (10, 'Obra Norte')",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (20, 'Obra Sul')",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, CENTROCUSTOPADRAO) VALUES (1, 10, 0)",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, CENTROCUSTOPADRAO) VALUES (1, 20, 102)",
             "INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO) "
             "VALUES (1, 100, 'Obras', 1)",
             "INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO) "
             "VALUES (1, 101, 'Obra Norte', 2)",
             "INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO) "
             "VALUES (1, 102, 'Obra Sul', 2)",
         })
      Sql(s);
  }

  // GoogleTest calls this even when SetUp skipped or a case failed. Dialog answers and external
  // variables are shared by the whole process, so they are cleared to keep one case from steering
  // the next. The plugin is unloaded while banco_ still exists, since members are destroyed only
  // after TearDown.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // With an error_code, remove_all reports a failure there instead of throwing, so a file that
    // cannot be deleted does not fail the case.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }
  // The argument is pasted after FROM, so it is a table name with an optional WHERE clause, as in
  // "FAIXAREMUN WHERE CODIGOFUNCCONTR = 1".
  static int Contar(const std::string& s) { return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger(); }

  // The counter gives each call a new name (grade1.csv, grade2.csv), so a case can apply several
  // grids in turn. The temporary stream is destroyed at the end of its statement, which flushes
  // and closes the file before the path is handed to a screen.
  std::string Arquivo(const std::string& linhas) {
    const std::string arq = (dir_ / ("grade" + std::to_string(++arquivos_) + ".csv")).string();
    std::ofstream(arq) << linhas;
    return arq;
  }

  // Runs a screen as one request: parameter values, at most one grid file and the buttons to
  // press. Empty linhas sends no grid at all, which differs from a grid with only a header.
  pl::TnResultadoExecucao Rodar(const std::string& tela, std::vector<std::pair<std::string, std::string>> valores,
                                const std::string& linhas, std::vector<std::string> botoes) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    if (!linhas.empty()) p.Grades.push_back({"", Arquivo(linhas)});
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }

  // A plain substring search over the tree written as JSON, so it finds the text at any depth but
  // does not tell which node holds it.
  static bool TemLinha(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaJson().find(texto) != std::string::npos;
  }

  // A screen created by class name, destroyed at the end of the case.
  template <class T = pl::TnDMDovodOroza>
  T& Tela(const char* classe) {
    // The screen is stored before its type is checked, so one of the wrong type is still in telas_
    // for DestruirTelas to release. The cast then throws with the class name rather than letting
    // the case use a null pointer.
    telas_.push_back(pl::CriarDMNovo(classe));
    auto* t = dynamic_cast<T*>(telas_.back());
    if (!t) throw std::runtime_error(std::string("tela ") + classe);
    return *t;
  }
  // Clearing the list allows repeated calls in one case, as in the loop over the closing answers,
  // without destroying a screen twice.
  void DestruirTelas() {
    for (auto*& t : telas_) pl::DestruirDMDefinitivo(t);
    telas_.clear();
  }

  // "contract:start>end:event:evaluated:value;" of the bands, in key order.
  static std::string Faixas() {
    // Reads all bands of company 1, so comparing the whole string also proves that no other
    // contract's band changed.
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, CODIGOEVENTO, AVALIAR, VALORFAIXA "
                              "FROM FAIXAREMUN WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOFUNCCONTR, COMPETINICIAL");
    std::string r;
    // A null end date leaves the part after '>' empty. Trim drops padding around the evaluated
    // code, and the comma is turned into a point so the expected text does not depend on the
    // decimal separator.
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + pl::FormatDateTime("mm/yyyy", ds->Fields(1)->AsDateTime()) + ">" +
           (ds->Fields(2)->IsNull() ? "" : pl::FormatDateTime("mm/yyyy", ds->Fields(2)->AsDateTime())) + ":" +
           ds->Fields(3)->AsString() + ":" + pl::Trim(ds->Fields(4)->AsString()) + ":" +
           pl::StringReplace(pl::FormatFloat("0.00", ds->Fields(5)->AsFloat()), ",", ".") + ";";
    return r;
  }

  // "contract:seq:other:centre:percent;" of the apportionment lines at 08/2025.
  static std::string Rateios() {
    // Only lines starting on 01/08/2025 are read, the competence that Ratear uses. A line without
    // another company has an empty third part, as in "1:1::101:70.00;".
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, PERCENTUAL FROM FUNCRATEIO "
                              "WHERE CODIGOEMPRESA = 1 AND COMPETINICIAL = DATE '2025-08-01' "
                              "ORDER BY CODIGOFUNCCONTR, SEQ");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + ":" + ds->Fields(2)->AsString() + ":" +
           ds->Fields(3)->AsString() + ":" + pl::StringReplace(pl::FormatFloat("0.00", ds->Fields(4)->AsFloat()), ",", ".") + ";";
    return r;
  }

  // --- menu ----------------------------------------------------------------------

  void AcoesSeguemAsConfiguracoesDaEmpresa() {
    pl::TnActionList lista;
    for (const char* n : {"actTnmoxDPLancamentoFaixaRemun", "actTnMoxDPFuncRateio"}) lista.Add().Name = n;
    struct Caso {
      const char *faixa, *rateio, *gerencial;
      bool habFaixa, habRateio;
    };
    // The second row has only the managerial setting on and still expects the apportionment action
    // to be enabled; the third turns that off too, which shows that either setting is enough. The
    // band action follows its own variable alone.
    for (const Caso& c : {Caso{"1", "1", "0", true, true}, Caso{"0", "0", "1", false, true},
                          Caso{"0", "0", "0", false, false}}) {
      pl::SetarValorExternalVar("gUTILFAIXAREMUN", c.faixa);
      pl::SetarValorExternalVar("gUtilRateio", c.rateio);
      pl::SetarValorExternalVar("gRateioGerencial", c.gerencial);
      staffdesk::HabilitarDesabilitarActions(&lista);
      EXPECT_EQ(pl::AcaoHabilitada("actTnmoxDPLancamentoFaixaRemun"), c.habFaixa) << c.faixa;
      EXPECT_EQ(pl::AcaoHabilitada("actTnMoxDPFuncRateio"), c.habRateio) << c.rateio << c.gerencial;
    }
  }

  // --- band entry ------------------------------------------------------------------

  void SugerirListaSemFaixaPosteriorEAvisaAsDemais() {
    // Option "1" makes Executar fill the grid with suggested contracts. The other band cases use
    // "0" and supply all the rows themselves.
    auto& t = Tela<pl::TnDMDovodOrozaTab>("TnmoxDPLancamentoFaixaRemun");
    t.Item("pCompetInicial").SetValue("03/2025");
    t.Item("pOpcaoFuncionarios").SetValue("1");
    t.Executar();
    std::set<int> contratos;
    pl::TnClientDataSet& g = *t.nDatasource;
    for (g.First(); !g.Eof(); g.Next()) {
      contratos.insert(g.FieldByName("CodigoFuncContr")->AsInteger());
      EXPECT_EQ(g.FieldByName("CompetIni")->AsDateTime(), pl::EncodeDate(2025, 3, 1));
    }
    // Band from January: listed; from March: not; dismissed in February: not,
    // in March: listed; admitted after the competence: not.
    EXPECT_EQ(contratos, std::set<int>({1, 4, 5}));
    const std::string arvore = t.MsgTreeProprio().ParaJson();
    EXPECT_NE(arvore.find("Avisos - Funcionários com Histórico superior a data inicial(01/03/2025) informada que não "
                          "serão Incluídos."),
              std::string::npos);
    // Contract 2's band starts exactly on the informed date, not after it, yet it is left out and
    // reported: an equal start counts as existing history. Contract 1's band is earlier, so it is
    // listed and gets no warning.
    EXPECT_NE(arvore.find("2 - Bruno. Data último Histórico: 01/03/2025"), std::string::npos) << arvore;
    EXPECT_EQ(arvore.find("1 - Ana."), std::string::npos);
    DestruirTelas();
  }

  void InformarRecusaLinhasInvalidasSemGravar() {
    struct Caso {
      const char* linhas;
      const char* mensagem;
    };
    // Each row breaks one rule. Contract 2 already has a band at 03/2025. Contract 5 has none, so
    // its rows get past the history check and fail on the empty value, on an end of 02/2025 before
    // the start of 03/2025, and on the evaluated code 7.
    const Caso casos[] = {
        {"CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n2;900;1;1500\n",
         "O Funcionário Possuí Histórico Superior ou igual a Competência Inicial Informada!."},
        {"CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n5;900;1;\n",
         "O campo 'Faixa Remuneração' não pode ser Nulo!"},
        {"CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao;CompetFim\n5;900;1;1500;01/02/2025\n",
         "A Competência Final não pode ser menor que a Inicial!"},
        {"CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n5;900;7;1500\n", "aceita apenas 1, 2 ou 3"},
    };
    // Taken once before the loop and compared after it, so a write by any of the four refused runs
    // would show.
    const std::string antes = Faixas();
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      auto r = Rodar("TnmoxDPLancamentoFaixaRemun", {{"pCompetInicial", "03/2025"}, {"pOpcaoFuncionarios", "0"}},
                     c.linhas, {"actGravar"});
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
    }
    EXPECT_EQ(Faixas(), antes);
  }

  void GravaTresLinhasComFimVazioComoNulo() {
    // Contract 1 ends its row with an empty CompetFim, which must be stored as null, and types its
    // value with a decimal comma: 1500,50 becomes 1500.50. Contract 4 has a real end, shown as
    // 12/2025.
    auto r = Rodar("TnmoxDPLancamentoFaixaRemun", {{"pCompetInicial", "03/2025"}, {"pOpcaoFuncionarios", "0"}},
                   "CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao;CompetFim\n1;900;3;1500,50;\n"
                   "4;901;1;2000;01/12/2025\n5;902;2;2500;\n",
                   {"actGravar"});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_TRUE(TemLinha(r, "Operação realizada com sucesso, Foram inseridos 3 Registro(s)."));
    // Contract 1 now has two bands, and the January one keeps its empty end: recording a later
    // band does not close the earlier one.
    EXPECT_EQ(Faixas(),
              "1:01/2025>:900:3:1000.00;1:03/2025>:900:3:1500.50;2:03/2025>:900:1:2000.00;"
              "4:03/2025>12/2025:901:1:2000.00;5:03/2025>:902:2:2500.00;");
  }

  void SugerirValorCopiaEventoEFaixaDaPrimeiraLinha() {
    auto& t = Tela<pl::TnDMDovodOrozaTab>("TnmoxDPLancamentoFaixaRemun");
    t.Item("pCompetInicial").SetValue("03/2025");
    t.Item("pOpcaoFuncionarios").SetValue("1");
    // With 1 and 3 chosen, the event and the band value are copied down and Avaliar is not. The
    // second half of this case adds 2, and Avaliar is copied as well.
    t.Item("pSugerirValor").SetValue("1;3");
    t.Executar();
    pl::TnGradeTela& g = *pl::GradesDaTela(t).front();
    // The suggested list already holds contracts 1, 4 and 5. The file row for contract 1 updates
    // its listed row instead of adding one, so the count stays at 3, and the change on this first
    // row fills the other two.
    g.AplicarArquivo(Arquivo("CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n1;900;2;1500\n"));
    pl::TnClientDataSet& ds = *t.nDatasource;
    ASSERT_EQ(ds.RecordCount(), 3);
    for (ds.First(); !ds.Eof(); ds.Next()) {
      SCOPED_TRACE(ds.FieldByName("CodigoFuncContr")->AsInteger());
      EXPECT_EQ(ds.FieldByName("CodigoEvento")->AsInteger(), 900);
      EXPECT_DOUBLE_EQ(ds.FieldByName("FaixaRemuneracao")->AsFloat(), 1500);
      EXPECT_EQ(ds.FieldByName("Avaliar")->IsNull(), ds.FieldByName("CodigoFuncContr")->AsInteger() != 1);
    }
    // A later row keeps what was typed in it.
    g.AplicarArquivo(Arquivo("CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n5;905;1;700\n"));
    // Locate also moves the cursor to contract 5, so the next check reads that row.
    ASSERT_TRUE(ds.Locate("CodigoFuncContr", pl::Variant(5)));
    EXPECT_EQ(ds.FieldByName("CodigoEvento")->AsInteger(), 905);
    DestruirTelas();

    // Typed rows take the values of the row posted before them.
    auto r = Rodar("TnmoxDPLancamentoFaixaRemun",
                   {{"pCompetInicial", "03/2025"}, {"pOpcaoFuncionarios", "0"}, {"pSugerirValor", "1;2;3"}},
                   "CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n4;901;2;800\n5;;;\n1;902;1;900\n",
                   {"actGravar"});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    // Contract 5 was typed blank and took 901, 2 and 800 from contract 4, the row posted just
    // before it. Contract 1 came last with its own values and kept 902, 1 and 900.
    EXPECT_EQ(Faixas(), "1:01/2025>:900:3:1000.00;1:03/2025>:902:1:900.00;2:03/2025>:900:1:2000.00;"
                        "4:03/2025>:901:2:800.00;5:03/2025>:901:2:800.00;");
  }

  void FalhaNaTerceiraLinhaDesfazTudoEMantemAGrade() {
    // Uses a live screen rather than Rodar, because another insert has to happen between filling
    // the grid and saving it.
    auto& t = Tela<pl::TnDMDovodOrozaTab>("TnmoxDPLancamentoFaixaRemun");
    t.Item("pCompetInicial").SetValue("03/2025");
    t.Item("pOpcaoFuncionarios").SetValue("0");
    t.Executar();
    pl::GradesDaTela(t).front()->AplicarArquivo(
        Arquivo("CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n1;900;3;1500\n4;900;3;1600\n5;900;3;1700\n"));
    // Another clerk records contract 5's band meanwhile: the third insert fails.
    Sql("INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, CODIGOEVENTO, AVALIAR, VALORFAIXA) "
        "VALUES (1, 5, DATE '2025-03-01', 950, '1', 10)");
    // Taken after the other clerk's insert, so the later comparison proves two things: the rows
    // for contracts 1 and 4 were undone, and the other clerk's band was left alone.
    const std::string antes = Faixas();
    t.actGravarExecute();
    EXPECT_EQ(Faixas(), antes);
    const std::string arvore = t.MsgTreeProprio().ParaJson();
    EXPECT_NE(arvore.find("Ocorreu um erro durante a inserção dos dados. Funcionário 5:"), std::string::npos) << arvore;
    EXPECT_EQ(arvore.find("Operação realizada com sucesso"), std::string::npos);
    // After a failed save the grid keeps its three rows and the screen still counts as changed,
    // which is what lets the same data be saved again below.
    EXPECT_EQ(t.nDatasource->RecordCount(), 3);
    EXPECT_TRUE(t.GetTemAlteracao());
    // The cause removed, the same grid is saved.
    Sql("DELETE FROM FAIXAREMUN WHERE CODIGOFUNCCONTR = 5");
    t.actGravarExecute();
    EXPECT_EQ(Faixas(), "1:01/2025>:900:3:1000.00;1:03/2025>:900:3:1500.00;2:03/2025>:900:1:2000.00;"
                        "4:03/2025>:900:3:1600.00;5:03/2025>:900:3:1700.00;");
    // A successful save empties the grid, unlike the failed one above.
    EXPECT_EQ(t.nDatasource->RecordCount(), 0);
    DestruirTelas();
  }

  // --- band maintenance --------------------------------------------------------------

  // The screen as the financial sheet opens it for contract 1's band in force.
  pl::TnDMDovodOroza& Manutencao(const char* novaCompet = "08/2025") {
    // pCompetenciaInicial is the start of the band already in force, while pCompetInicial is the
    // start of the new one. The new value begins at 0 and everything is set before Executar, so
    // the screen opens with nothing pending. The reference is valid until DestruirTelas.
    auto& t = Tela("TnmoxDPFaixaRemunManutencao");
    for (const auto& [alias, valor] : std::vector<std::pair<const char*, const char*>>{
             {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}, {"pCompetenciaInicial", "01/2025"},
             {"pCompetenciaFinal", ""}, {"pCodigoEvento", "900"}, {"pAvaliar", "3"}, {"pValorFaixa", "1000"},
             {"pCompetInicial", novaCompet}, {"pValorFaixaNovo", "0"}, {"pPodeRecalcular", "0"}})
      t.Item(alias).SetValue(valor);
    t.Executar();
    return t;
  }
  // True only when both buttons are enabled.
  static bool Habilitados(pl::TnDMDovodOroza& t) {
    return t.GetForm().Botao("GravarDados")->Enabled && t.GetForm().Botao("CancelarGrid")->Enabled;
  }

  void ManutencaoGravaNovoHistoricoComF4() {
    auto& t = Manutencao();
    EXPECT_FALSE(Habilitados(t));
    t.Item("pValorFaixaNovo").SetValue("150");
    EXPECT_TRUE(Habilitados(t));
    // Saving adds the 08/2025 band and leaves the January one as it was. The screen then treats
    // the saved band as the one in force: its value and start become 150 and 01/08/2025,
    // recalculation is allowed and the buttons go off again.
    t.GetForm().ClicarBotao("GravarDados");
    EXPECT_EQ(Faixas(), "1:01/2025>:900:3:1000.00;1:08/2025>:900:3:150.00;2:03/2025>:900:1:2000.00;");
    EXPECT_DOUBLE_EQ(t.Item("pValorFaixa").GetAsFloat(), 150);
    EXPECT_EQ(t.Item("pCompetenciaInicial").GetAsDate(), pl::EncodeDate(2025, 8, 1));
    EXPECT_TRUE(t.Item("pPodeRecalcular").GetAsBoolean());
    EXPECT_FALSE(Habilitados(t));
    DestruirTelas();
  }

  void ManutencaoRecusaZeroEMantemBotoes() {
    auto& t = Manutencao();
    t.Item("pValorFaixaNovo").SetValue("150");
    // Going back to 0 does not undo the pending state. The buttons stay on, and it is the save
    // that refuses the zero.
    t.Item("pValorFaixaNovo").SetValue("0");
    EXPECT_TRUE(Habilitados(t));
    // A try block is used so both the parameter alias and the message can be checked. ADD_FAILURE
    // is reached only if the save did not throw.
    try {
      t.GetForm().ClicarBotao("GravarDados");
      ADD_FAILURE() << "gravou com valor zero";
    } catch (const pl::EnParam& e) {
      EXPECT_EQ(e.Alias(), "pValorFaixaNovo");
      EXPECT_STREQ(e.what(), "Para realizar esta operação é necessário preencher o Novo Valor da Faixa!");
    }
    EXPECT_TRUE(Habilitados(t));
    EXPECT_EQ(Contar("FAIXAREMUN WHERE CODIGOFUNCCONTR = 1"), 1);
    DestruirTelas();
  }

  void ManutencaoFecharComValorPendente() {
    struct Caso {
      const char* resposta;
      bool fecha;
      int linhas;
      bool recalcular;
    };
    // "Cancelar" keeps the screen open with the change pending, "Não" closes it and drops the
    // value, and "Sim" saves, giving two bands, and closes. Only "Sim" leaves recalculation
    // allowed.
    for (const Caso& c : {Caso{"Cancelar", false, 1, false}, Caso{"Não", true, 1, false}, Caso{"Sim", true, 2, true}}) {
      SCOPED_TRACE(c.resposta);
      // Brings contract 1 back to its January band, so the expected row counts hold whatever the
      // order of the answers.
      Sql("DELETE FROM FAIXAREMUN WHERE CODIGOFUNCCONTR = 1 AND COMPETINICIAL > DATE '2025-01-01'");
      pl::TnRespostasDialogo::Instancia().Limpar();
      pl::TnRespostasDialogo::Instancia().Adicionar("Registro não salvo. Deseja Salvar?", c.resposta);
      auto& t = Manutencao();
      t.Item("pValorFaixaNovo").SetValue("150");
      t.npqDovodOroza->ExecutarAction("ActClose");
      EXPECT_EQ(pl::GetRttiProperty(&t, "Fechado").AsBoolean(), c.fecha);
      // In these three outcomes a closed screen has nothing pending and an open one still does, so
      // the flag is the opposite of fecha.
      EXPECT_EQ(pl::GetRttiProperty(&t, "TemAlteracao").AsBoolean(), !c.fecha);
      EXPECT_EQ(Contar("FAIXAREMUN WHERE CODIGOFUNCCONTR = 1"), c.linhas);
      EXPECT_EQ(t.Item("pPodeRecalcular").GetAsBoolean(), c.recalcular);
      DestruirTelas();
    }
  }

  void ManutencaoEnterGravaEFecha() {
    auto& t = Manutencao();
    t.npqDovodOroza->ExecutarAction("Enter");
    EXPECT_FALSE(pl::GetRttiProperty(&t, "Fechado").AsBoolean());  // nothing pending: Enter only moves on
    t.Item("pValorFaixaNovo").SetValue("150");
    // No dialog answer is queued in this case: with a value pending, Enter saves and closes
    // without the question that ActClose asks.
    t.npqDovodOroza->ExecutarAction("Enter");
    EXPECT_TRUE(pl::GetRttiProperty(&t, "Fechado").AsBoolean());
    EXPECT_EQ(Contar("FAIXAREMUN WHERE CODIGOFUNCCONTR = 1 AND VALORFAIXA = 150"), 1);
    DestruirTelas();
  }

  void ManutencaoMesmoInicioSubstituiALinha() {
    // The new start equals that of the band in force, so the save replaces the row instead of
    // adding a second one with the same key. 1234,5 is stored as 1234.50.
    auto& t = Manutencao("01/2025");
    t.Item("pValorFaixaNovo").SetValue("1234,5");
    t.GetForm().ClicarBotao("GravarDados");
    EXPECT_EQ(Faixas(), "1:01/2025>:900:3:1234.50;2:03/2025>:900:1:2000.00;");
    DestruirTelas();
    // From the command line, as the host runs it.
    auto r = Rodar("TnmoxDPFaixaRemunManutencao",
                   {{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "2"}, {"pCompetenciaInicial", "03/2025"},
                    {"pCodigoEvento", "900"}, {"pAvaliar", "1"}, {"pValorFaixa", "2000"}, {"pCompetInicial", "03/2025"},
                    {"pValorFaixaNovo", "150"}},
                   "", {"GravarDados"});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Faixas(), "1:01/2025>:900:3:1234.50;2:03/2025>:900:1:150.00;");
    // A new value typed with no button is not dropped: the run closes the
    // screen as the clerk would, and its question decides.
    const std::vector<std::pair<std::string, std::string>> semBotao = {
        {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "2"},  {"pCompetenciaInicial", "03/2025"},
        {"pCodigoEvento", "900"}, {"pAvaliar", "1"},          {"pValorFaixa", "150"},
        {"pCompetInicial", "04/2025"}, {"pValorFaixaNovo", "175"}};
    auto& respostas = pl::TnRespostasDialogo::Instancia();
    // With no default answer, the closing question cannot be settled and the run ends in csFalha
    // with the question as its message. The same request then succeeds with the default "no",
    // which writes nothing, and with "yes", which adds the 175 band.
    respostas.SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    r = Rodar("TnmoxDPFaixaRemunManutencao", semBotao, "", {});
    EXPECT_EQ(r.Codigo, pl::csFalha);
    EXPECT_NE(r.Mensagem.find("Registro não salvo. Deseja Salvar?"), std::string::npos) << r.Mensagem;
    respostas.SetPadrao(pl::TnRespostaPadrao::Nao);
    r = Rodar("TnmoxDPFaixaRemunManutencao", semBotao, "", {});
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Faixas(), "1:01/2025>:900:3:1234.50;2:03/2025>:900:1:150.00;");
    respostas.SetPadrao(pl::TnRespostaPadrao::Sim);
    r = Rodar("TnmoxDPFaixaRemunManutencao", semBotao, "", {});
    // Restored before the ASSERT, which leaves the method on failure, so the shared default is put
    // back on either path.
    respostas.SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Faixas(), "1:01/2025>:900:3:1234.50;2:03/2025>:900:1:150.00;2:04/2025>:900:1:175.00;");
  }

  // --- apportionment -----------------------------------------------------------------

  // Lines "other;centre;percent\n", numbered for the grid.
  static std::string Numerar(const std::string& cabecalho, const std::string& linhas) {
    // "10;101;60\n20;102;40\n" becomes the header followed by "1;10;101;60" and "2;20;102;40".
    // Each line, the last included, must end in a line feed, because the loop steps to the
    // position after it. Empty input stays empty, so Rodar sends no grid.
    if (linhas.empty()) return "";
    std::string r = "Linha;" + cabecalho + "\n";
    int n = 0;
    for (std::size_t i = 0, f; i < linhas.size(); i = f + 1) {
      f = linhas.find('\n', i);
      r += std::to_string(++n) + ";" + linhas.substr(i, f - i + 1);
    }
    return r;
  }
  // contratos is a list separated by semicolons, such as "1;2". Left empty, it applies the lines
  // to every contract that has a location.
  pl::TnResultadoExecucao Ratear(const std::string& linhas, const char* contratos = "") {
    return Rodar("TnMoxDPFuncRateio", {{"pCompetInicial", "08/2025"}, {"pCodigoFuncContr", contratos}},
                 Numerar("CodigoOutEmp;CodigoCentroCusto;Percentual", linhas), {"actGravar"});
  }

  void RateioSomaCemPorCento() {
    struct Caso {
      const char* linhas;
      const char* mensagem;  // "" saved
    };
    // The sums are 60 + 30 = 90, 60 + 50 = 110 and 0 for no lines, all refused, then 33.33 + 33.33
    // + 33.34 = 100 and 60 + 40 = 100, both saved. The refused rows must come first, since they
    // expect Rateios to be still empty.
    const Caso casos[] = {
        {"10;101;60\n20;102;30\n", "Percentual inferior a 100%"},
        {"10;101;60\n20;102;50\n", "Percentual superior a 100%"},
        {"", "Percentual inferior a 100%"},
        {"10;101;33,33\n10;102;33,33\n20;102;33,34\n", ""},
        {"10;101;60\n20;102;40\n", ""},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.linhas);
      auto r = Ratear(c.linhas, "1;2");
      if (*c.mensagem) {
        EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_EQ(Rateios(), "");
      } else {
        ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
      }
    }
    // The last save replaced the one before at the same competence, its lines too.
    EXPECT_EQ(Rateios(), "1:1:10:101:60.00;1:2:20:102:40.00;2:1:10:101:60.00;2:2:20:102:40.00;");
    // One master row per contract at this competence, even though two saves were made for each.
    EXPECT_EQ(Contar("FUNCRATEIOMESTRE WHERE COMPETINICIAL = DATE '2025-08-01'"), 2);
  }

  void RateioSubstituiMestreComProximaSeq() {
    Sql("INSERT INTO FUNCRATEIOMESTRE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL) VALUES (1, 1, DATE '2025-01-01')");
    Sql("INSERT INTO FUNCRATEIOMESTRE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL) VALUES (1, 1, DATE '2025-08-01')");
    // Each fragment gives SEQ, competence, other company, cost centre and percentage. SEQ 1
    // belongs to January, 2 and 3 to August.
    for (const char* s : {"1, DATE '2025-01-01', 10, 101, 100", "2, DATE '2025-08-01', 10, 101, 50",
                          "3, DATE '2025-08-01', 20, 102, 50"})
      Sql(std::string("INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, COMPETINICIAL, CODIGOOUTEMP, "
                      "CODIGOCENTROCUSTO, PERCENTUAL) VALUES (1, 1, ") + s + ")");
    auto r = Ratear("10;102;100\n", "1");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Rateios(), "1:2:10:102:100.00;");
    EXPECT_EQ(Contar("FUNCRATEIO WHERE CODIGOFUNCCONTR = 1"), 2);  // the January line stays
    EXPECT_EQ(Contar("FUNCRATEIOMESTRE WHERE CODIGOFUNCCONTR = 1"), 2);
    // Every contract with a location counts, dismissed or not.
    r = Ratear("10;101;100\n");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Contar("FUNCRATEIOMESTRE WHERE COMPETINICIAL = DATE '2025-08-01'"), 6);
  }

  void RateioCentroDeCustoPadraoDaOutraEmpresa() {
    auto& t = Tela<pl::TnDMDovodOrozaTab>("TnMoxDPFuncRateio");
    t.Item("pCompetInicial").SetValue("08/2025");
    t.Executar();
    pl::TnGradeTela& g = *pl::GradesDaTela(t).front();
    // The grid has no cost centre column, so the 102 checked next can only come from the default
    // registered for company 20.
    g.AplicarArquivo(Arquivo(Numerar("CodigoOutEmp;Percentual", "20;100\n")));
    pl::TnClientDataSet& ds = *t.nDatasource;
    EXPECT_EQ(ds.FieldByName("CodigoCentroCusto")->AsInteger(), 102);
    EXPECT_EQ(ds.FieldByName("NomeOutEmp")->AsString(), "Obra Sul");
    DestruirTelas();
    struct Caso {
      const char* linhas;
      const char* mensagem;
    };
    // Company 20 accepts only its default 102, so 101 is refused. Company 10 has no default, so
    // 100 fails for being synthetic and 999 for not existing. Company 30 is not registered, and
    // the last row leaves the company blank.
    const Caso casos[] = {
        {"20;101;100\n", "Centro de Custo informado difere do Padrão informado no cadastro da Outra Empresa. Revise!"},
        {"10;100;100\n", "Centro de Custo inválido!\n\rO centro de custo informado deve ser do tipo analítico!"},
        {"10;999;100\n", "Centro de Custo inválido!"},
        {"30;101;100\n", "Campo 'Outra Empresa' é inválido"},
        {";101;100\n", "Campo 'Outra Empresa' não pode ser nulo!"},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.linhas);
      auto r = Ratear(c.linhas);
      EXPECT_NE(r.Codigo, pl::csConcluido);
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
      // Nothing is seeded in these two tables, so zero rows over the whole table proves that no
      // refused run wrote a master or a line.
      EXPECT_EQ(Contar("FUNCRATEIOMESTRE"), 0);
      EXPECT_EQ(Contar("FUNCRATEIO"), 0);
    }
  }

  void RateioSemOutraEmpresaOcultaAColuna() {
    // Must be set before the screen is created: the field checks below come before any Executar,
    // so the columns are already settled at creation.
    pl::SetarValorExternalVar("gUtilRateio", "0");
    auto& t = Tela<pl::TnDMDovodOrozaTab>("TnMoxDPFuncRateio");
    pl::TnClientDataSet& ds = *t.nDatasource;
    EXPECT_FALSE(ds.FieldByName("CodigoOutEmp")->Visible);
    EXPECT_FALSE(ds.FieldByName("CodigoOutEmp")->Required);
    // The code column still exists but is hidden and optional, while the name column is not there
    // at all.
    EXPECT_EQ(ds.FindField("NomeOutEmp"), nullptr);
    EXPECT_TRUE(ds.FieldByName("CodigoCentroCusto")->Required);
    DestruirTelas();
    auto r = Rodar("TnMoxDPFuncRateio", {{"pCompetInicial", "08/2025"}, {"pCodigoFuncContr", "1"}},
                   Numerar("CodigoCentroCusto;Percentual", "101;70\n102;30\n"), {"actGravar"});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Rateios(), "1:1::101:70.00;1:2::102:30.00;");
  }

  // Null when the database is not configured, which is what makes SetUp skip the case.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until the plugin is loaded; TearDown unloads it only when it is set.
  pl::TnModulo modulo_ = nullptr;
  std::filesystem::path dir_;
  int arquivos_ = 0;
  // Raw pointers to the screens made by Tela, released only through DestruirTelas.
  std::vector<pl::TnComponent*> telas_;
};

}  // namespace teste

// The test carries the method's name, and its body calls the inherited method. Fixture must
// therefore derive from CasosFaixaRemunRateio and define Tipo().
#define CASO_FAIXA_RATEIO(Fixture, Nome) \
  TEST_F(Fixture, Nome) { Nome(); }
// Registers all the cases for one concrete fixture, so each database needs a single use of it. A
// new case method has to be added here too, or it compiles but never runs.
#define CASOS_FAIXA_REMUN_RATEIO(Fixture)                                 \
  CASO_FAIXA_RATEIO(Fixture, AcoesSeguemAsConfiguracoesDaEmpresa)         \
  CASO_FAIXA_RATEIO(Fixture, SugerirListaSemFaixaPosteriorEAvisaAsDemais) \
  CASO_FAIXA_RATEIO(Fixture, InformarRecusaLinhasInvalidasSemGravar)      \
  CASO_FAIXA_RATEIO(Fixture, GravaTresLinhasComFimVazioComoNulo)          \
  CASO_FAIXA_RATEIO(Fixture, SugerirValorCopiaEventoEFaixaDaPrimeiraLinha) \
  CASO_FAIXA_RATEIO(Fixture, FalhaNaTerceiraLinhaDesfazTudoEMantemAGrade) \
  CASO_FAIXA_RATEIO(Fixture, ManutencaoGravaNovoHistoricoComF4)           \
  CASO_FAIXA_RATEIO(Fixture, ManutencaoRecusaZeroEMantemBotoes)           \
  CASO_FAIXA_RATEIO(Fixture, ManutencaoFecharComValorPendente)            \
  CASO_FAIXA_RATEIO(Fixture, ManutencaoEnterGravaEFecha)                  \
  CASO_FAIXA_RATEIO(Fixture, ManutencaoMesmoInicioSubstituiALinha)        \
  CASO_FAIXA_RATEIO(Fixture, RateioSomaCemPorCento)                       \
  CASO_FAIXA_RATEIO(Fixture, RateioSubstituiMestreComProximaSeq)          \
  CASO_FAIXA_RATEIO(Fixture, RateioCentroDeCustoPadraoDaOutraEmpresa)     \
  CASO_FAIXA_RATEIO(Fixture, RateioSemOutraEmpresaOcultaAColuna)
