#pragma once
// Cases of the collective-agreement adjustment run, its draft grid, its
// effectuation and its removal, run unchanged on Firebird and on PostgreSQL.
// Agreement 7 of union 4: base date 01/07/2025, alteration 01/08/2025, first
// competence 07/2025, general 10 %, 3 % for admissions whose reference falls
// in July, 5 % in June, 14 days to count an admission. Normative 1050 for
// union 4, 2200 with the schedule flag for union 5.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/nMoxDPReajusteSalarialAcordoConvDissidio.h"

namespace teste {

class CasosReajusteDissidioLote : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Tela = staffdesk::TnMoxDPReajusteSalarialAcordoConvDissidio;

  struct Contrato {
    int empresa, contrato;
    const char* nome;
    const char* admissao;
    int sindicato, escala, tipoSalario;
    double salario, antec, complemento;
  };

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static std::string S(int v) { return std::to_string(v); }
  static std::string N(double v) {
    std::string t = std::to_string(v);
    return t;
  }

  static void Inserir(const Contrato& c) {
    const std::string e = S(c.empresa), f = S(c.contrato), adm = std::string("DATE '") + c.admissao + "'";
    const std::string pessoa = S(c.empresa * 1000 + c.contrato);
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + pessoa + ", '" + c.nome + "')");
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES (" +
        e + ", " + f + ", " + pessoa + ", 1, " + adm + ")");
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (" + e + ", " + f + ", " +
        adm + ", 1)");
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (" + e + ", " + f +
        ", " + adm + ", " + S(c.sindicato) + ")");
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (" + e + ", " + f +
        ", " + adm + ", " + S(c.escala) + ")");
    const std::string dataSal = std::string(c.admissao) < "2025-01-01" ? "DATE '2025-01-01'" : adm;
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, ANTECSAL, "
        "COMPLSAL, CODIGOMOTIVO, DESCRSAL) VALUES (" + e + ", " + f + ", " + dataSal + ", 1, " + S(c.tipoSalario) + ", " +
        N(c.salario) + ", " + N(c.antec) + ", " + N(c.complemento) + ", 5, 'Salário " + c.nome + "')");
  }

  // Contracts `de` to `ate` of company 1, union 4, monthly 1000 since 2020.
  static void InserirMuitos(int de, int ate) {
    std::vector<std::vector<pl::Variant>> pessoas, contratos;
    for (int c = de; c <= ate; ++c) {
      pessoas.push_back({100000 + c, "Funcionário " + std::to_string(c)});
      contratos.push_back({c, 100000 + c});
    }
    pl::TTransacao tr;
    pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
    pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                        "DATAADM) VALUES (1, :C, :P, 1, DATE '2020-01-10')", contratos);
    for (const char* ins : {
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
             "VALUES (1, :C, DATE '2020-01-10', 1)",
             "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
             "VALUES (1, :C, DATE '2020-01-10', 4)",
             "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
             "VALUES (1, :C, DATE '2020-01-10', 1)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
             "CODIGOMOTIVO) VALUES (1, :C, DATE '2025-01-01', 1, 1, 1000, 5)",
         }) {
      std::vector<std::vector<pl::Variant>> so;
      for (const auto& l : contratos) so.push_back({l[0]});
      pl::ExecutarSQLLote(ins, so);
    }
    tr.Commit();
  }

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetPadrao(pl::TnRespostaPadrao::Sim);
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    dir_ = std::filesystem::temp_directory_path() /
           ("dissidio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Dissídio', 1)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Promoção', 5)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (6, 'Acordo', 6)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (7, 'Convenção', 7)",
             "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (1, 13200)",
             "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (2, 10560)",
             "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND, COMPETINI, DATAALTERACAO, DATABASECALC, "
             "PERCAJUSTESAL, DIACONSIDERAR) VALUES (7, 4, DATE '2025-07-01', DATE '2025-08-01', DATE '2025-07-01', 10, 14)",
             "INSERT INTO SINDDISSIDIOPERCPROP (CODIGOSINDDISSIDIO, COMPET, PERCENTUAL) VALUES (7, DATE '2025-06-01', 5)",
             "INSERT INTO SINDDISSIDIOPERCPROP (CODIGOSINDDISSIDIO, COMPET, PERCENTUAL) VALUES (7, DATE '2025-07-01', 3)",
             "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, ESCALA) "
             "VALUES (7, 4, DATE '2025-08-01', DATE '2025-07-01', 1050, '0')",
             "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, ESCALA) "
             "VALUES (7, 5, DATE '2025-08-01', DATE '2025-07-01', 2200, '1')",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (3, 'Teórica')",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (4, 'Prática')",
         })
      Sql(s);
    const Contrato contratos[] = {
        {1, 1, "Ana", "2020-01-10", 4, 1, 1, 1000, 100, 50},   // before the base month
        {1, 2, "Bruno", "2025-07-10", 4, 1, 1, 900, 0, 0},     // in the base month
        {1, 3, "Carla", "2025-08-01", 4, 1, 1, 1200, 0, 0},    // after it
        {1, 4, "Davi", "2020-01-10", 5, 2, 5, 9, 0, 0},        // hourly, normative by the schedule
        {1, 5, "Elisa", "2020-01-10", 4, 2, 5, 4, 0, 0},       // hourly, normative by 220 hours
        {1, 6, "Fabio", "2020-01-10", 4, 1, 2, 500, 0, 0},     // commission
        {1, 7, "Gabi", "2020-01-10", 4, 1, 3, 1500, 0, 0},     // teacher
        {1, 8, "Hugo", "2025-06-20", 4, 1, 1, 1000, 0, 0},     // 20 June + 14 days: July
        {1, 9, "Iris", "2020-01-10", 4, 1, 1, 1000, 0, 0},     // notice before the first competence
        {1, 10, "João", "2020-01-10", 4, 1, 1, 1000, 0, 0},    // dismissed for cause 100
        {2, 1, "Lia", "2020-01-10", 4, 1, 1, 2000, 0, 0},      // the second company
    };
    for (const Contrato& c : contratos) Inserir(c);
    for (const char* s : {
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 7, 3, DATE '2020-01-10', 1)",
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 7, 4, DATE '2020-01-10', 1)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 7, DATE '2025-01-01', 1, 3, 45)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 7, DATE '2025-01-01', 1, 4, 60)",
             "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-06-14' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9",
             "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAAVISOPREVIO, CODIGOCAUSA) "
             "VALUES (1, 9, 0, DATE '2025-06-14', DATE '2025-05-15', 1)",
             "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-10' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10",
             "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, CODIGOCAUSA) "
             "VALUES (1, 10, 0, DATE '2025-09-10', 100)",
         })
      Sql(s);
  }

  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.SetRegistro({});
    r.SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    r.Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The screen as the host creates it, its panel filled and run.
  Tela& Rodar(std::vector<std::pair<std::string, std::string>> valores) {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDMNovo("TnMoxDPReajusteSalarialAcordoConvDissidio");
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    Tela& t = *static_cast<Tela*>(base);
    t.Item("pCodigoSindDissidio").SetValue("7");
    t.Item("pCodigoMotivo").SetValue("1");
    t.Item("pCodigoEmpresa").SetValue("1");
    for (auto& [a, v] : valores) t.Item(a).SetValue(v);
    t.ValidarDado();
    t.Executar();
    return t;
  }

  // `folha run TnMoxDPReajusteSalarialAcordoConvDissidio ... --grade FILE --botao ...`.
  pl::TnResultadoExecucao Folha(std::vector<std::pair<std::string, std::string>> valores, const std::string& grade,
                                std::vector<std::string> botoes) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPReajusteSalarialAcordoConvDissidio";
    p.Valores = {{"pCodigoSindDissidio", "7"}, {"pCodigoMotivo", "1"}, {"pCodigoEmpresa", "1"}};
    for (auto& v : valores) p.Valores.push_back(v);
    if (!grade.empty()) {
      const std::string arq = (dir_ / ("grade" + std::to_string(++arquivos_) + ".csv")).string();
      std::ofstream(arq) << grade;
      p.Grades.push_back({"", arq});
    }
    p.Botoes = std::move(botoes);
    // The grid's rows and the notices are written beside the grid files.
    const pl::TnConfigSaida antes = pl::ConfigSaida();
    pl::ConfigSaida().Pasta = dir_.string();
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    pl::ConfigSaida() = antes;
    return r;
  }

  // A grid edit as the clerk types it: the row of the key, the cells, the post.
  static void Editar(Tela& t, int empresa, int contrato, int tipoAula,
                     std::vector<std::pair<std::string, std::string>> celulas) {
    pl::TnGradeTela* g = pl::GradesDaTela(t).at(0);
    ASSERT_TRUE(g->Localizar({pl::Variant(empresa), pl::Variant(contrato), pl::Variant(tipoAula)})) << contrato;
    g->Editar();
    for (auto& [c, v] : celulas) g->DefinirTexto(c, v);
    g->Gravar();
  }

  static double Valor(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->Eof() || ds->Fields(0)->IsNull() ? -1 : ds->Fields(0)->AsFloat();
  }
  static int Contar(const std::string& sql) { return static_cast<int>(Valor("SELECT COUNT(*) " + sql)); }
  bool Perguntou(const std::string& trecho) const {
    for (const auto& p : perguntas_)
      if (p.find(trecho) != std::string::npos) return true;
    return false;
  }
  static std::string Arvore(Tela& t) { return t.Avisos().ParaTexto(); }
  // Every cell of the grid, row by row in its order (null apart from empty,
  // numbers to the last bit).
  static std::vector<std::string> Grade(pl::TnClientDataSet& g) {
    std::vector<std::string> linhas;
    for (g.First(); !g.Eof(); g.Next()) {
      std::string l;
      for (int i = 0; i < g.FieldCount(); ++i) {
        const pl::TField* f = g.Fields(i);
        char numero[40];
        if (!f->IsNull() && f->DataType() == pl::ftFloat) std::snprintf(numero, sizeof numero, "%a", f->AsFloat());
        l += f->FieldName() + "=" +
             (f->IsNull() ? std::string("<nulo>") : f->DataType() == pl::ftFloat ? numero : f->AsString()) + ";";
      }
      linhas.push_back(l);
    }
    return linhas;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
  std::vector<std::string> perguntas_;
  std::filesystem::path dir_;
  int arquivos_ = 0;
};

#define CASOS_REAJUSTE_DISSIDIO_LOTE(Fixture)                                                                   \
  TEST_F(Fixture, RunWritesTheDraftOfEachQualifyingEmployeeByTheAgreementRule) {                               \
    const struct {                                                                                              \
      const char* normativo;                                                                                    \
      int contrato, tipoAula;                                                                                   \
      double salario, percentual;                                                                               \
      int efetivar;                                                                                             \
    } casos[] = {                                                                                               \
        {"1", 1, 0, 1050, 10, 1},   /* Sempre: the floor above the previous salary */                         \
        {"2", 1, 0, 1100, 10, 1},   /* Somente quando menor: the adjusted salary */                           \
        {"1", 2, 0, 1050, 0, 1},    /* admitted in the base month: 0 %, still raised to the floor */          \
        {"1", 3, 0, 1200, 0, 0},    /* admitted after it: unchanged, not marked */                            \
        {"1", 4, 0, 12.5, 10, 1},   /* hourly, the schedule's 176 hours: 2200 / 176 */                        \
        {"1", 5, 0, 4.77, 10, 1},   /* hourly without the flag: 1050 / 220 */                                 \
        {"1", 6, 0, 0, 10, 1},      /* commission: no salary, still marked */                                 \
        {"3", 7, 3, 49.5, 10, 1},   /* teacher: the class value adjusted */                                   \
        {"3", 7, 4, 66, 10, 1},                                                                                 \
        {"3", 8, 0, 1030, 3, 1},    /* 20 June + 14 days falls in July: July's 3 % */                         \
    };                                                                                                          \
    for (const char* normativo : {"1", "2", "3"}) {                                                             \
      pl::ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF");                                                     \
      pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja utilizar o existente*", "Não");                   \
      Rodar({{"pConsiderarNormativo", normativo}});                                                             \
      for (const auto& c : casos) {                                                                             \
        if (std::string(c.normativo) != normativo) continue;                                                    \
        const std::string w = " FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +          \
                              std::to_string(c.contrato) + " AND CODIGOPROFTIPOAULA = " +                       \
                              std::to_string(c.tipoAula);                                                       \
        EXPECT_NEAR(Valor("SELECT SALARIOATUAL" + w), c.salario, 0.001) << normativo << " " << c.contrato;      \
        EXPECT_NEAR(Valor("SELECT PERCENTUAL" + w), c.percentual, 0.0001) << normativo << " " << c.contrato;    \
        EXPECT_EQ(Valor("SELECT EFETIVARREAJUSTE" + w), c.efetivar) << normativo << " " << c.contrato;          \
      }                                                                                                         \
      /* Left out: notice before the first competence, dismissed for cause 100. */                            \
      EXPECT_EQ(Contar("FROM REAJUSTESALCONF WHERE CODIGOFUNCCONTR IN (9, 10) AND CODIGOEMPRESA = 1"), 0);     \
      EXPECT_EQ(Valor("SELECT MIN(CODIGOSINDDISSIDIO) FROM REAJUSTESALCONF"), 7);                               \
    }                                                                                                           \
    /* The teacher's draft keeps the class value as the previous salary. */                                   \
    EXPECT_EQ(Valor("SELECT SALARIOANTERIOR FROM REAJUSTESALCONF WHERE CODIGOFUNCCONTR = 7 AND "              \
                    "CODIGOPROFTIPOAULA = 4 AND CODIGOEMPRESA = 1"), 60);                                       \
    /* Three runs, one company row of the agreement. */                                                       \
    EXPECT_EQ(Contar("FROM SINDDISSIDIOEMPRESA WHERE CODIGOEMPRESA = 1 AND CODIGOSINDDISSIDIOEMP = 7"), 1);    \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, SalaryRowsAroundTheAlterationDateGiveThePreviousSalaryAndTheSequences) {                      \
    /* Ana: two rows at the alteration date and one the day after; Bruno: one row after it. */                  \
    for (const char* linha : {"1, DATE '2025-08-01', 1, 1100", "1, DATE '2025-08-01', 2, 1200",                 \
                              "1, DATE '2025-08-02', 1, 5000", "2, DATE '2025-08-06', 1, 7000"})                \
      Sql(std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, VALORSAL, "   \
                      "TIPOSALARIO, CODIGOMOTIVO) VALUES (1, ") + linha + ", 1, 5)");                           \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}});                                                           \
    const struct {                                                                                              \
      int contrato;                                                                                             \
      double anterior;                                                                                          \
      int seqRascunho, seqGrade; /* the draft's next sequence, the grid's at the alteration date */             \
    } casos[] = {                                                                                               \
        {1, 1200, 2, 3}, /* the highest sequence of the date; the day after already has one row */              \
        {2, 900, 1, 1},  /* a later row is not in force and takes no sequence at the date */                    \
        {3, 1200, 1, 2}, /* admitted at the date: its row is the one in force */                                \
    };                                                                                                          \
    pl::TnClientDataSet& g = t.Resultado();                                                                     \
    for (const auto& c : casos) {                                                                               \
      const std::string w = " FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND CODIGOPROFTIPOAULA = 0 AND "     \
                            "CODIGOFUNCCONTR = " + S(c.contrato);                                               \
      EXPECT_EQ(Valor("SELECT SALARIOANTERIOR" + w), c.anterior) << c.contrato;                                 \
      EXPECT_EQ(Valor("SELECT SEQFUNCSALARIO" + w), c.seqRascunho) << c.contrato;                               \
      int seqGrade = -1;                                                                                        \
      for (g.First(); !g.Eof(); g.Next())                                                                       \
        if (g.FieldByName("CodigoEmpresa")->AsInteger() == 1 && g.FieldByName("CodigoFuncContr")->AsInteger() == c.contrato)\
          seqGrade = g.FieldByName("Sequencial")->AsInteger();                                                  \
      EXPECT_EQ(seqGrade, c.seqGrade) << c.contrato;                                                            \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, SalaryNotChosenAndEverythingIntoTheSalary) {                                                  \
    Rodar({{"pConsiderarNormativo", "3"}, {"pAplicar", "2;3"}, {"pCodigoFuncContr", "1"}});                    \
    const std::string w = " FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1";             \
    EXPECT_EQ(Valor("SELECT SALARIOATUAL" + w), 0);                                                             \
    EXPECT_NEAR(Valor("SELECT ANTECIPACAOATUAL" + w), 110, 0.001);                                              \
    EXPECT_NEAR(Valor("SELECT COMPLEMENTOATUAL" + w), 55, 0.001);                                               \
    pl::ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF");                                                       \
    Rodar({{"pConsiderarNormativo", "3"}, {"pAplicar", "2;3"}, {"pIntegrar", "2"}, {"pCodigoFuncContr", "1"}}); \
    EXPECT_NEAR(Valor("SELECT SALARIOATUAL" + w), 165, 0.001);                                                  \
    EXPECT_EQ(Valor("SELECT ANTECIPACAOATUAL" + w), -1);                                                        \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, RunRefusals) {                                                                                \
    try {                                                                                                       \
      Rodar({{"pCodigoEmpresa", ""}});                                                                          \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      EXPECT_STREQ(e.what(), "Informe uma empresa para continuar!");                                            \
    }                                                                                                           \
    pl::ExecutarSQLDireto("DELETE FROM SINDNORMATIVO");                                                         \
    try {                                                                                                       \
      Rodar({});                                                                                                \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      EXPECT_NE(std::string(e.what()).find("Sindicato Normativo vinculado ao dissídio"), std::string::npos)     \
          << e.what();                                                                                          \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, GridEditRecomputesThePercentageAndSavingStoresOriginTwo) {                                    \
    Tela& t = Rodar({});                                                                                        \
    pl::TnFrmVisual& f = t.GetForm();                                                                           \
    EXPECT_FALSE(f.Botao("AtualizarRascunho")->Enabled);                                                        \
    EXPECT_TRUE(f.Botao("EfetivarReajustes")->Enabled);                                                         \
    Editar(t, 1, 2, 0, {{"AplicarReajuste", "0"}});                                                             \
    pl::TnClientDataSet& g = t.Resultado();                                                                     \
    /* Ticking only: edited, the percentage as it was. */                                                     \
    EXPECT_EQ(g.FieldByName("RegistroAtualizado")->AsInteger(), 1);                                             \
    EXPECT_EQ(g.FieldByName("Percentual")->AsFloat(), 0);                                                       \
    EXPECT_EQ(g.FieldByName("OrigemDado")->AsInteger(), 1);                                                     \
    EXPECT_TRUE(f.Botao("AtualizarRascunho")->Enabled);                                                         \
    Editar(t, 1, 1, 0, {{"SalarioAtual", "1100"}});                                                             \
    EXPECT_NEAR(g.FieldByName("Percentual")->AsFloat(), 10, 0.0001);                                            \
    EXPECT_EQ(g.FieldByName("OrigemDado")->AsInteger(), 10);                                                    \
    f.ClicarBotao("AtualizarRascunho");                                                                         \
    const std::string w = " FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = ";              \
    EXPECT_EQ(Valor("SELECT SALARIOATUAL" + w + "1"), 1100);                                                    \
    EXPECT_NEAR(Valor("SELECT PERCENTUAL" + w + "1"), 10, 0.0001);                                              \
    EXPECT_EQ(Valor("SELECT ORIGEMDADO" + w + "1"), 2);                                                         \
    EXPECT_EQ(Valor("SELECT EFETIVARREAJUSTE" + w + "2"), 0);                                                   \
    EXPECT_EQ(Valor("SELECT SALARIOATUAL" + w + "2"), 1050);                                                    \
    /* Reloaded: nothing pending, saving again writes nothing. */                                             \
    EXPECT_EQ(g.RecordCount(), Contar("FROM REAJUSTESALCONF"));                                                 \
    EXPECT_FALSE(f.Botao("AtualizarRascunho")->Enabled);                                                        \
    f.ClicarBotao("AtualizarRascunho");                                                                         \
    EXPECT_TRUE(Perguntou("Não existe registros pendentes de atualização."));                                  \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, EffectuationWithoutTickedRowWritesNothing) {                                                  \
    Tela& t = Rodar({{"pCodigoFuncContr", "3"}});                                                               \
    ASSERT_EQ(t.Resultado().RecordCount(), 1);                                                                  \
    EXPECT_FALSE(t.GetForm().Botao("EfetivarReajustes")->Enabled);                                              \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    EXPECT_TRUE(Perguntou("Selecione algum registro para efetivação."));                                       \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOSINDDISSIDIOEMP = 7"), 0);                                   \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 1);                                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, EffectuationWritesTickedRowsPerCompanyAndKeepsARefusedEffectDate) {                           \
    Tela& t = Rodar({{"pCodigoEmpresa", "1;2"}, {"pCodigoMotivo", "5"}, {"pConsiderarNormativo", "3"}});       \
    /* Kind 5 takes no effect date: the panel's date is not loaded, a typed one is refused. */               \
    EXPECT_TRUE(t.Resultado().FieldByName("DataEfeito")->IsNull());                                             \
    Editar(t, 1, 1, 0, {{"DataEfeito", "01/07/2025"}});                                                         \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    EXPECT_TRUE(Perguntou("Confirma a efetivação destes reajustes salariais?"));                               \
    const std::string arvore = Arvore(t);                                                                       \
    EXPECT_NE(arvore.find("O Motivo para Reajuste do Funcionário 1 não é permitido para utilização com Data "  \
                          "Efeito"), std::string::npos) << arvore;                                              \
    EXPECT_NE(arvore.find("6 Registro(s) Atualizado(s)"), std::string::npos) << arvore;                         \
    EXPECT_NE(arvore.find("1 Registro(s) Atualizado(s)"), std::string::npos) << arvore;                         \
    const std::string w = " FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01' AND CODIGOEMPRESA = ";      \
    EXPECT_EQ(Contar(w.substr(1) + "1 AND CODIGOFUNCCONTR = 1"), 0);                                            \
    EXPECT_EQ(Valor("SELECT VALORSAL" + w + "2 AND CODIGOFUNCCONTR = 1"), 2200);                                \
    EXPECT_EQ(Valor("SELECT CODIGOSINDDISSIDIOEMP" + w + "2 AND CODIGOFUNCCONTR = 1"), 7);                      \
    EXPECT_EQ(Valor("SELECT SEQ" + w + "2 AND CODIGOFUNCCONTR = 1"), 1);                                        \
    auto d = pl::ExecutarSQL("SELECT DESCRSAL" + w + "2 AND CODIGOFUNCCONTR = 1");                             \
    EXPECT_EQ(d->Fields(0)->AsString(), "Salário Lia");                                                         \
    EXPECT_NEAR(Valor("SELECT VALORSAL" + w + "1 AND CODIGOFUNCCONTR = 4"), 9.9, 0.001);                        \
    /* The teacher: one salary row with the salary in force, the class values apart. */                      \
    EXPECT_EQ(Contar(w.substr(1) + "1 AND CODIGOFUNCCONTR = 7"), 1);                                            \
    EXPECT_EQ(Valor("SELECT VALORSAL" + w + "1 AND CODIGOFUNCCONTR = 7"), 1500);                                \
    const std::string p = " FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND "         \
                          "DATAINICIAL = DATE '2025-08-01' AND SEQFUNCSALARIO = 1 AND CODIGOPROFTIPOAULA = ";   \
    EXPECT_NEAR(Valor("SELECT VALORAULA" + p + "3"), 49.5, 0.0001);                                             \
    EXPECT_NEAR(Valor("SELECT VALORAULA" + p + "4"), 66, 0.0001);                                               \
    /* Left in the batch: the refused row and the two unticked ones. */                                       \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 3);                                                               \
    EXPECT_EQ(t.Resultado().RecordCount(), 3);                                                                  \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, EffectDateOfMotiveKindsSixAndSevenIsLoadedAndEffectuated) {                                   \
    for (const char* motivo : {"6", "7"}) {                                                                     \
      pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja utilizar o existente*", "Não");                   \
      Tela& t = Rodar({{"pCodigoMotivo", motivo}, {"pCodigoFuncContr", motivo[0] == '6' ? "1" : "2"},          \
                       {"pConsiderarNormativo", motivo[0] == '6' ? "3" : "1"}});                                \
      t.GetForm().ClicarBotao("EfetivarReajustes");                                                             \
    }                                                                                                           \
    const std::string w = "SELECT DATAEFEITO FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01' AND "      \
                          "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = ";                                           \
    EXPECT_EQ(pl::ExecutarSQL(w + "1")->Fields(0)->AsDateTime(), pl::EncodeDate(2025, 7, 1));                   \
    /* Admitted after the panel's date: the admission date. */                                                \
    EXPECT_EQ(pl::ExecutarSQL(w + "2")->Fields(0)->AsDateTime(), pl::EncodeDate(2025, 7, 10));                  \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, AChosenBatchKeepsAnEffectDateBeforeTheAdmission) {                                            \
    const std::vector<std::pair<std::string, std::string>> painel = {                                           \
        {"pCodigoMotivo", "7"}, {"pCodigoFuncContr", "2"}, {"pConsiderarNormativo", "1"}};                     \
    auto efeito = [](Tela& t) {                                                                                 \
      pl::TnClientDataSet& g = t.Resultado();                                                                   \
      EXPECT_EQ(g.RecordCount(), 1);                                                                            \
      g.First();                                                                                                \
      return g.FieldByName("DataEfeito")->AsDateTime();                                                         \
    };                                                                                                          \
    /* A new batch: the panel's 01/07 is before the admission of 10/07. */                                    \
    EXPECT_EQ(efeito(Rodar(painel)), pl::EncodeDate(2025, 7, 10));                                              \
    const int lote = static_cast<int>(Valor("SELECT MAX(CODIGOREAJUSTESALCONF) FROM REAJUSTESALCONF"));        \
    ASSERT_GT(lote, 0);                                                                                         \
    /* The batch chosen again: the panel's date as typed. */                                                  \
    auto escolhido = painel;                                                                                    \
    escolhido.push_back({"pCodigoLote", S(lote)});                                                              \
    escolhido.push_back({"pCodigoSindDissidioLote", "7"});                                                      \
    EXPECT_EQ(efeito(Rodar(escolhido)), pl::EncodeDate(2025, 7, 1));                                            \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, DeletingTheBatchEmptiesIt) {                                                                  \
    Tela& t = Rodar({});                                                                                        \
    ASSERT_GT(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
    t.GetForm().ClicarBotao("ExcluirRascunho");                                                                 \
    EXPECT_TRUE(Perguntou("Confirma a exclusão deste lote?"));                                                 \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
    EXPECT_TRUE(t.Resultado().IsEmpty());                                                                       \
    EXPECT_FALSE(t.GetForm().Botao("ExcluirRascunho")->Enabled);                                                \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, RemovalRefusedByCalculatedPeriodsThenUndoesTheAgreementRows) {                                \
    Inserir({12, 345, "Rui", "2020-01-10", 4, 1, 1, 1000, 0, 0});                                               \
    for (const char* s : {                                                                                      \
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'Empresa Doze')",                    \
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (4, 'Comerciários')",                         \
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, " \
             "CODIGOMOTIVO, CODIGOSINDDISSIDIOEMP) VALUES (12, 345, DATE '2025-07-01', 1, 1, 1100, 1, 7)",       \
             "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO, "      \
             "SEQFUNCSALARIO, DATALOCAL, DATAESCALA, CODIGOSIND) VALUES (12, 345, 7, DATE '2025-07-01', 1, "     \
             "DATE '2020-01-10', DATE '2020-01-10', 4)",                                                        \
         })                                                                                                     \
      Sql(s);                                                                                                   \
    try {                                                                                                       \
      Rodar({{"pTipoReajuste", "0"}, {"pCodigoEmpresa", "12"}});                                                \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      const std::string m = e.what();                                                                           \
      EXPECT_NE(m.find("Existe(m) cálculo(s) utilizando esta informação:"), std::string::npos) << m;           \
      EXPECT_NE(m.find("Empresa   Func   Per\r\n0000012 000345 007\r\n"), std::string::npos) << m;              \
      EXPECT_NE(m.find("Nenhum dado foi excluído, processo cancelado"), std::string::npos) << m;               \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOEMPRESA = 12"), 2);                                          \
    /* Company 1 effectuated, one of its calculated periods on an agreement row. */                          \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}});                                                           \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    ASSERT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOSINDDISSIDIOEMP = 7"), 6);             \
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO, "          \
        "SEQFUNCSALARIO, DATALOCAL, DATAESCALA, CODIGOSIND) VALUES (1, 1, 8, DATE '2025-08-01', 1, "            \
        "DATE '2020-01-10', DATE '2020-01-10', 4)");                                                            \
    Tela& r = Rodar({{"pTipoReajuste", "0"}});                                                                  \
    EXPECT_NE(Arvore(r).find("Processo de limpeza executado com sucesso!"), std::string::npos) << Arvore(r);   \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOSINDDISSIDIOEMP = 7"), 0);             \
    EXPECT_EQ(Contar("FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = 1 AND DATAINICIAL = DATE '2025-08-01'"), 0);   \
    EXPECT_EQ(Contar("FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1"), 0);                                        \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND DATAINICIAL = DATE '2025-01-01'"), 7);       \
    EXPECT_EQ(Contar("FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = 1"), 2);                                       \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, HostRunEditsTheGridFromAFileSavesAndEffectuates) {                                            \
    auto r = Folha({{"pConsiderarNormativo", "3"}},                                                             \
                   "CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula;SalarioAtual;AplicarReajuste\n"           \
                   "1;1;0;1200;1\n1;4;0;;0\n",                                                                  \
                   {"Atualizar Rascunho", "Efetivar Reajustes"});                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    const std::string w = " FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND DATAINICIAL = DATE '2025-08-01' AND " \
                          "CODIGOFUNCCONTR = ";                                                                 \
    EXPECT_EQ(Valor("SELECT VALORSAL" + w + "1"), 1200);                                                        \
    EXPECT_NEAR(Valor("SELECT PERCAUMENTO" + w + "1"), 20, 0.001);                                              \
    EXPECT_EQ(Contar(w.substr(1) + "4"), 0);                                                                    \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF WHERE CODIGOFUNCCONTR = 4"), 1);                                     \
    /* A line of no row of the batch is refused, naming the line. */                                          \
    pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja utilizar o existente*", "Não");                     \
    auto recusa = Folha({}, "CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula;SalarioAtual\n1;99;0;10\n",      \
                        {"Atualizar Rascunho"});                                                                \
    EXPECT_EQ(recusa.Codigo, pl::csParametro) << recusa.Mensagem;                                               \
  }                                                                                                             \
                                                                                                                \
  /* An edited salary as the calculation holds it: a cent past the bound refused on its line naming the */  \
  /* field, the stored batch unchanged; at the bound saved. */                                                \
  TEST_F(Fixture, AnEditedSalaryPastWhatTheCalculationHoldsIsRefusedOnItsLine) {                                \
    const std::string cab = "CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula;SalarioAtual\n";                 \
    const std::string w = "SELECT SALARIOATUAL FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = "; \
    auto r = Folha({}, cab + "1;1;0;1200\n", {"Atualizar Rascunho"});                                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    const double segundo = Valor(w + "2");                                                                      \
    /* The batch just saved, chosen as the clerk does. */                                                     \
    const int codigo = static_cast<int>(Valor("SELECT MAX(CODIGOREAJUSTESALCONF) FROM REAJUSTESALCONF"));     \
    const std::vector<std::pair<std::string, std::string>> lote = {{"pCodigoLote", std::to_string(codigo)}};   \
    r = Folha(lote, cab + "1;2;0;1300\n1;1;0;100.000.000,00\n", {"Atualizar Rascunho"});                        \
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                         \
    EXPECT_NE(r.Mensagem.find("linha 3: Valor inválido para o campo SalarioAtual: \"100.000.000,00\" é grande " \
                              "demais (o maior aceito é 99.999.999,99)."),                                      \
              std::string::npos)                                                                                \
        << r.Mensagem;                                                                                          \
    EXPECT_EQ(Valor(w + "1"), 1200);                                                                            \
    EXPECT_EQ(Valor(w + "2"), segundo);                                                                         \
    r = Folha(lote, cab + "1;1;0;99.999.999,99\n", {"Atualizar Rascunho"});                                     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_EQ(Valor(w + "1"), 99999999.99);                                                                     \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, AFailingEffectuationWritesNothingAndKeepsTheBatch) {                                          \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}});                                                           \
    const int rascunho = Contar("FROM REAJUSTESALCONF");                                                        \
    /* Another hand takes the sequence the grid means to write. */                                            \
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "    \
        "VALUES (1, 8, DATE '2025-08-01', 1, 1, 1)");                                                           \
    try {                                                                                                       \
      t.GetForm().ClicarBotao("EfetivarReajustes");                                                             \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      EXPECT_STREQ(e.what(), "Ocorreu erro na atualização de salários. Contate o suporte.");                    \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOSINDDISSIDIOEMP = 7"), 0);                                   \
    EXPECT_EQ(Contar("FROM FUNCSALARIOPROF WHERE DATAINICIAL = DATE '2025-08-01'"), 0);                         \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), rascunho);                                                        \
    EXPECT_EQ(t.Resultado().RecordCount(), rascunho);                                                           \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, LeavingWithALoadedBatchAsksFirst) {                                                           \
    Tela& t = Rodar({});                                                                                        \
    Editar(t, 1, 1, 0, {{"SalarioAtual", "1234"}});                                                             \
    pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja abortar alterações?*", "Sim");                      \
    pl::TnRespostasDialogo::Instancia().Adicionar("*Reajuste aguardando efetivação*", "Não");                  \
    EXPECT_THROW(t.Hide(), pl::EAbort);                                                                         \
    EXPECT_TRUE(Perguntou("Dados editados não foram salvos"));                                                 \
    EXPECT_TRUE(Perguntou("Deseja realmente efetivar o reajuste em outro momento?"));                          \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, AFailingDeletionRollsTheWholeRemovalBack) {                                                   \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}});                                                           \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    ASSERT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOSINDDISSIDIOEMP = 7"), 6);                                   \
    /* The salary row of contract 8 refuses to go. */                                                         \
    if (Tipo() == pl::TTipoCon::PostgreSQL) {                                                                   \
      Sql("CREATE FUNCTION F_TESTE_RECUSA() RETURNS trigger AS $$ BEGIN IF OLD.CODIGOFUNCCONTR = 8 THEN "      \
          "RAISE EXCEPTION 'recusa de teste'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql");                     \
      Sql("CREATE TRIGGER T_TESTE_RECUSA BEFORE DELETE ON FUNCSALARIO FOR EACH ROW EXECUTE FUNCTION "          \
          "F_TESTE_RECUSA()");                                                                                  \
    } else {                                                                                                    \
      Sql("CREATE EXCEPTION E_TESTE_RECUSA 'recusa de teste'");                                                 \
      Sql("CREATE TRIGGER T_TESTE_RECUSA FOR FUNCSALARIO BEFORE DELETE AS BEGIN IF (OLD.CODIGOFUNCCONTR = 8) " \
          "THEN EXCEPTION E_TESTE_RECUSA; END");                                                                \
    }                                                                                                           \
    try {                                                                                                       \
      Rodar({{"pTipoReajuste", "0"}});                                                                          \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      EXPECT_NE(std::string(e.what()).find("recusa de teste"), std::string::npos) << e.what();                 \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE CODIGOSINDDISSIDIOEMP = 7"), 6);                                   \
    EXPECT_EQ(Contar("FROM FUNCSALARIOPROF WHERE DATAINICIAL = DATE '2025-08-01'"), 2);                         \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, EffectuationOfManyContractsTakesExactlyTheTickedRowsOutOfTheBatch) {                          \
    InserirMuitos(101, 1300);                                                                                   \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}});                                                           \
    /* Unticked: a contract past the first thousand, and one class type of the teacher. */                    \
    Editar(t, 1, 1250, 0, {{"AplicarReajuste", "0"}});                                                          \
    Editar(t, 1, 7, 4, {{"AplicarReajuste", "0"}});                                                             \
    std::set<std::pair<int, int>> ficam;                                                                        \
    pl::TnClientDataSet& g = t.Resultado();                                                                     \
    for (g.First(); !g.Eof(); g.Next())                                                                         \
      if (g.FieldByName("AplicarReajuste")->AsInteger() == 0)                                                   \
        ficam.insert({g.FieldByName("CodigoFuncContr")->AsInteger(), g.FieldByName("CodigoProfTipoAula")->AsInteger()}); \
    ASSERT_TRUE(ficam.count({1250, 0}) && ficam.count({7, 4}));                                                 \
    ASSERT_FALSE(ficam.count({7, 3}));                                                                          \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    std::set<std::pair<int, int>> restantes;                                                                    \
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOPROFTIPOAULA FROM REAJUSTESALCONF");              \
    for (ds->First(); !ds->Eof(); ds->Next()) restantes.insert({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}); \
    EXPECT_EQ(restantes, ficam);                                                                                \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01' AND CODIGOFUNCCONTR > 100"), 1199); \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01' AND CODIGOFUNCCONTR = 1250"), 0);  \
    EXPECT_EQ(t.Resultado().RecordCount(), static_cast<int>(ficam.size()));                                     \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, EffectuatedRowsTakeTheDescriptionOfTheSalaryInForce) {                                        \
    /* Ana: a second row of the same start and a later one; Elisa: quotes, braces and a backslash. */         \
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "   \
        "CODIGOMOTIVO, DESCRSAL) VALUES (1, 1, DATE '2025-01-01', 2, 1, 1000, 5, 'Ana segunda')");            \
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "   \
        "CODIGOMOTIVO, DESCRSAL) VALUES (1, 1, DATE '2025-09-01', 1, 1, 1300, 5, 'Ana setembro')");           \
    Sql("UPDATE FUNCSALARIO SET DESCRSAL = 'Elisa \"E\", {x} \\ ''5''' WHERE CODIGOFUNCCONTR = 5");           \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}});                                                           \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    auto descricao = [](int contrato) {                                                                         \
      return pl::ExecutarSQL("SELECT DESCRSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + \
                             S(contrato) + " AND DATAINICIAL = DATE '2025-08-01'")                              \
          ->Fields(0)                                                                                           \
          ->AsString();                                                                                         \
    };                                                                                                          \
    EXPECT_EQ(descricao(1), "Ana segunda");                                                                     \
    EXPECT_EQ(descricao(5), "Elisa \"E\", {x} \\ '5'");                                                         \
    EXPECT_EQ(descricao(8), "Salário Hugo");                                                                    \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ANewBatchShowsItsRowsAsTheStoredBatchReadsThemBack) {                                         \
    /* A later dismissal that takes part; a schedule in force without its row. */                            \
    Sql("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-20' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");  \
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "                  \
        "VALUES (1, 1, DATE '2025-07-15', 9)");                                                                 \
    const std::vector<std::pair<std::string, std::string>> execucoes[] = {                                      \
        {{"pConsiderarNormativo", "3"}, {"pAplicar", "1;2;3"}, {"pIntegrar", "1"}},                             \
        {{"pConsiderarNormativo", "1"}, {"pAplicar", "2;3"}, {"pIntegrar", "2"}},                               \
        {{"pConsiderarNormativo", "2"}, {"pCodigoEmpresa", "1;2"}, {"pDataEfeito", "15/07/2025"}},              \
    };                                                                                                          \
    for (const auto& valores : execucoes) {                                                                     \
      pl::ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF");                                                     \
      Tela& t = Rodar(valores);                                                                                 \
      const std::vector<std::string> gerada = Grade(t.Resultado());                                             \
      ASSERT_GE(gerada.size(), 9u);                                                                             \
      /* Saving a row unchanged reloads the batch from the table. */                                          \
      Editar(t, 1, 1, 0, {{"AplicarReajuste", "1"}});                                                           \
      t.GetForm().ClicarBotao("AtualizarRascunho");                                                             \
      EXPECT_EQ(Grade(t.Resultado()), gerada) << valores[0].second;                                            \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, EachEffectuatedSalaryRowCarriesItsGridRow) {                                                  \
    /* Effect dates differ by admission (10/07, 01/08, else the panel's 01/07), one typed (20/07). */        \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}, {"pAplicar", "1;2;3"}, {"pIntegrar", "1"}});               \
    Editar(t, 1, 4, 0, {{"DataEfeito", "20/07/2025"}});                                                         \
    for (int contrato : {2, 3}) Editar(t, 1, contrato, 0, {{"AplicarReajuste", "1"}});                         \
    pl::TnClientDataSet& g = t.Resultado();                                                                     \
    struct Esperado {                                                                                           \
      int contrato, seq, tipo;                                                                                  \
      double efeito, salario, antec, complemento, perc;                                                               \
    };                                                                                                          \
    std::vector<Esperado> esperados;                                                                            \
    for (g.First(); !g.Eof(); g.Next()) {                                                                       \
      if (g.FieldByName("AplicarReajuste")->AsInteger() != 1 || g.FieldByName("CodigoProfTipoAula")->AsInteger() > 0) \
        continue;                                                                                               \
      esperados.push_back({g.FieldByName("CodigoFuncContr")->AsInteger(), g.FieldByName("Sequencial")->AsInteger(), \
                           g.FieldByName("TipoSalario")->AsInteger(), g.FieldByName("DataEfeito")->AsDateTime(),    \
                           g.FieldByName("SalarioAtual")->AsFloat(), g.FieldByName("AntecipacaoAtual")->AsFloat(), \
                           g.FieldByName("ComplementoAtual")->AsFloat(), g.FieldByName("Percentual")->AsFloat()}); \
    }                                                                                                           \
    ASSERT_GE(esperados.size(), 6u);                                                                            \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    for (const Esperado& e : esperados) {                                                                       \
      auto ds = pl::ExecutarSQL("SELECT SEQ, TIPOSALARIO, DATAEFEITO, VALORSAL, ANTECSAL, COMPLSAL, PERCAUMENTO, "  \
                                "CODIGOMOTIVO, CODIGOSINDDISSIDIOEMP, SALCARNE FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 " \
                                "AND DATAINICIAL = DATE '2025-08-01' AND CODIGOFUNCCONTR = " + S(e.contrato) + \
                                " ORDER BY SEQ DESC");                                                          \
      ASSERT_FALSE(ds->Eof()) << e.contrato;                                                                    \
      EXPECT_EQ(ds->Fields(0)->AsInteger(), e.seq) << e.contrato;                                               \
      EXPECT_EQ(ds->Fields(1)->AsInteger(), e.tipo) << e.contrato;                                              \
      EXPECT_EQ(ds->Fields(2)->AsDateTime(), e.efeito) << e.contrato;                                           \
      EXPECT_NEAR(ds->Fields(3)->AsFloat(), e.salario, 0.001) << e.contrato;                                    \
      EXPECT_NEAR(ds->Fields(4)->AsFloat(), e.antec, 0.001) << e.contrato;                                      \
      EXPECT_NEAR(ds->Fields(5)->AsFloat(), e.complemento, 0.001) << e.contrato;                                      \
      EXPECT_NEAR(ds->Fields(6)->AsFloat(), e.perc, 0.01) << e.contrato;                                        \
      EXPECT_EQ(ds->Fields(7)->AsInteger(), 1) << e.contrato;                                                   \
      EXPECT_EQ(ds->Fields(8)->AsInteger(), 7) << e.contrato;                                                   \
      EXPECT_EQ(ds->Fields(9)->AsFloat(), 0) << e.contrato;                                                     \
    }                                                                                                           \
    std::set<pl::TDateTime> efeitos;                                                                            \
    for (const Esperado& e : esperados) efeitos.insert(e.efeito);                                               \
    EXPECT_EQ(efeitos, (std::set<pl::TDateTime>{pl::EncodeDate(2025, 7, 1), pl::EncodeDate(2025, 7, 10),        \
                                                 pl::EncodeDate(2025, 7, 20), pl::EncodeDate(2025, 8, 1)}));     \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ANewBatchBesideAnotherOfTheAgreementShowsWhatTheStoredBatchShows) {                           \
    Rodar({{"pConsiderarNormativo", "3"}});                                                                     \
    /* The first batch holds Ana at a later salary sequence: the batch query hides her row of the second. */  \
    Sql("UPDATE REAJUSTESALCONF SET SEQFUNCSALARIO = 9 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");       \
    pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja utilizar o existente*", "Não");                     \
    Tela& t = Rodar({{"pConsiderarNormativo", "3"}});                                                           \
    pl::TnClientDataSet& g = t.Resultado();                                                                     \
    std::set<int> contratos;                                                                                    \
    for (g.First(); !g.Eof(); g.Next()) {                                                                       \
      EXPECT_EQ(g.FieldByName("CodigoReajusteSalConf")->AsInteger(), 2);                                        \
      contratos.insert(g.FieldByName("CodigoFuncContr")->AsInteger());                                          \
    }                                                                                                           \
    EXPECT_EQ(contratos.count(1), 0u);                                                                          \
    EXPECT_EQ(g.RecordCount(), Contar("FROM REAJUSTESALCONF WHERE CODIGOREAJUSTESALCONF = 2") - 1);             \
  }

}  // namespace teste
