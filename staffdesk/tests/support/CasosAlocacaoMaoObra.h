/*
 * Drives the labour allocation screen by code against a test database, from the panel checks
 * through the load of available employees to the save. A derived fixture supplies the connection
 * kind, SetUp fills the tables, and the cases open the screen with Abrir, run Executar, and then
 * read the in-memory tables or press Gravar and count rows in FUNCOUTRAEMP and FUNCLOCAL. Dialogue
 * answers and external variables live outside the fixture, so they are cleared before and after
 * each test. The macro at the end turns the case methods into gtest tests for one fixture class.
 */
#pragma once
// Cases of the labour allocation screen, unchanged on Firebird and on
// PostgreSQL. Fixture: company 1 with branch 1 (CNPJ 11222333000181,
// organogram 01.01), the other companies 1 (type 1), 2 (type 10) and 3
// (type 2, the branch's own CNPJ), reason 5 and cost centre 900; contracts
// 1 (admitted 01/01/2024), 2 (dismissed), 3 (admitted after the end date),
// 4 (temporary worker of category 106 admitted 01/05/2024) and 5 (admitted
// 10/03/2025, after the start date 01/03/2025).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "staffdesk/tests/support/AjudaUtilitariosContrato.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nMoxDPAlocacaoMaoObra.h"
#include "staffdesk/contractutil/nMoxFrmAlocacaoMaoObra.h"

namespace teste {

// Abstract through Tipo, so a derived fixture picks the database while the case bodies stay the
// same. SetUp inserts rows with fixed keys, so it relies on Novo giving tables that do not hold
// them yet.
class CasosAlocacaoMaoObra : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Tela = staffdesk::TnMoxDPAlocacaoMaoObra;

  static void Sql(const std::string& texto, const pl::Variant& v = pl::Variant()) { utilitarios::Sql(texto, v); }
  static int Contar(const std::string& texto, const pl::Variant& v = pl::Variant()) {
    return utilitarios::Contar(texto, v);
  }

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A skip leaves SetUp here, with modulo_ and dm_ still null. gtest calls TearDown all the
    // same, which is why it tests both pointers.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The lambda holds this, so the text of each dialogue lands in dialogos_ of the running test.
    // TearDown has to take it off the shared instance, or a later dialogue would write into a
    // destroyed fixture.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r.Texto); });
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa 1')");
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, RATEIOGERENCIAL) VALUES (1, 0)");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
        "(1, 1, 'Matriz', 2, '11222333000181')");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA) VALUES "
        "(1, 1, '01', 'Geral', 2)");
    // The two accounts differ in TIPOCONTA: '01.01' can receive employees in the save with a
    // branch, while its parent '01' is there to be refused as not analytic in
    // CasoTipoOutraEmpresa.
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA) VALUES "
        "(1, 1, '01.01', 'Obras', 1)");
    // Company 3 repeats the branch's CNPJ so that the rule on temporary workers applies to it.
    // Company 2 starts with a type the screen refuses, and CasoTipoOutraEmpresa then walks it
    // through the other types.
    const struct {
      int codigo, tipo;
      const char* cnpj;
    } outras[] = {{1, 1, "44555666000190"}, {2, 10, "77888999000110"}, {3, 2, "11222333000181"}};
    for (const auto& o : outras) {
      Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (:C, :N, :I)",
          pl::VarArrayOf({o.codigo, "Tomador " + std::to_string(o.codigo), std::string(o.cnpj)}));
      Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, :C, :T)",
          pl::VarArrayOf({o.codigo, o.tipo}));
    }
    Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (5, 'Cessão')");
    Sql("INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO, CODIGOEMPRESA) VALUES (900, 'Obra', 1)");
    const struct {
      int c;
      const char* adm;
      const char* dem;
      int categ;
    } contratos[] = {{1, "2024-01-01", nullptr, 101},
                     {2, "2024-01-01", "2024-12-31", 101},
                     {3, "2026-02-01", nullptr, 101},
                     {4, "2024-05-01", nullptr, 106},
                     {5, "2025-03-10", nullptr, 101}};
    for (const auto& k : contratos) {
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:C, :N)",
          pl::VarArrayOf({k.c, "Pessoa " + std::to_string(k.c)}));
      // The dates go into the text as DATE literals, with the bare word NULL when dem is a null
      // pointer. Two bound values serve three markers, because :C appears twice under the same
      // name.
      Sql(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, DATADEM, CATEGESOCIAL) VALUES (1, :C, :C, 1, DATE '") +
              k.adm + "', " + (k.dem ? std::string("DATE '") + k.dem + "'" : std::string("NULL")) + ", :G)",
          pl::VarArrayOf({k.c, k.categ}));
      // One location row for each contract, on its admission day. CasoGravacao counts on these
      // five rows to show that a save without a branch adds none.
      Sql(std::string("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, "
                      "CLASSIFORGAN, TIPOADMRAIS) VALUES (1, :C, DATE '") +
              k.adm + "', 1, '01.01', 2)",
          pl::Variant(k.c));
    }
    // Has to come before the first Abrir: CriarDM looks the screen up by class name, and the
    // plugin brings that class in.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  }

  void TearDown() override {
    // The screen goes before the plugin, since its destructor is code of the module that
    // DescarregarPlugin drops. banco_ is a member and outlives both, so the database is still
    // there while the screen closes.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Replaces the open screen with a new one holding valid panel values, so a case need only spoil
  // the value it tests. The earlier screen is destroyed first: a reference from a previous call
  // must not be used after this one.
  Tela& Abrir(const char* outra = "1") {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDM("TnMoxDPAlocacaoMaoObra");
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    Tela& t = *static_cast<Tela*>(base);
    t.Item("pDataInicial").SetValue("01/03/2025");
    t.Item("pDataFinal").SetValue("31/12/2025");
    t.Item("pCodigoOutEmp").SetValue(outra);
    t.Item("pCodigoMotivo").SetValue("5");
    return t;
  }
  static std::string Erro(const std::function<void()>& f) { return utilitarios::Erro(f); }
  // Walks the whole table and leaves its cursor past the last row, so callers position it again
  // with Locate. The codes keep the table's order, which the cases compare as well.
  static std::vector<int> Disponiveis(Tela& t) {
    std::vector<int> r;
    auto& f = t.Frame().MemTableEhFunc;
    for (f.First(); !f.Eof(); f.Next()) r.push_back(f.FieldByName("CodigoFuncContr")->AsInteger());
    return r;
  }
  // Locate does more than check: AlocarFuncionario takes no argument, so the current row picks the
  // employee. A failing ASSERT leaves only this helper, and the calling case goes on.
  static void Alocar(Tela& t, int contrato) {
    ASSERT_TRUE(t.Frame().MemTableEhFunc.Locate("CodigoFuncContr", contrato));
    t.Frame().AlocarFuncionario();
  }
  // Answers for the whole run of a save: the confirmation, the notice for an employee admitted
  // after the start date, and the notice for a save with nothing allocated. Which of them appear
  // depends on the case.
  static void ConfirmarGravacao() {
    pl::TnRespostasDialogo::Instancia().Adicionar("Confirma a inserção destas locações?", "Sim");
    pl::TnRespostasDialogo::Instancia().Adicionar("Funcionário será alocado na data de admissão", "Ok");
    pl::TnRespostasDialogo::Instancia().Adicionar("Nenhuma locação informada!", "OK");
  }

  void CasoTipoOutraEmpresa();
  void CasoCarga();
  void CasoGravacao();
  void CasoGravacaoComFilialUnidade();
  void CasoCentroCusto();

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
  // Dialogue texts in the order shown, filled by the lambda set in SetUp. CasoGravacao reads the
  // last one.
  std::vector<std::string> dialogos_;
};

inline void CasosAlocacaoMaoObra::CasoTipoOutraEmpresa() {
  for (int tipo : {10, 11, 12, 14}) {
    // The type changes before Abrir, so each turn runs a screen created after the new type is in
    // the table.
    Sql("UPDATE OUTRAEMPEMP SET TIPOOUTEMP = :T WHERE CODIGOOUTEMP = 2", pl::Variant(tipo));
    Tela& t = Abrir("2");
    EXPECT_EQ(Erro([&] { t.Executar(); }), "Tipo da Outra Empresa Inválida para Tomador de Serviço!") << tipo;
  }
  for (int tipo : {1, 2, 13, 15}) {
    Sql("UPDATE OUTRAEMPEMP SET TIPOOUTEMP = :T WHERE CODIGOOUTEMP = 2", pl::Variant(tipo));
    Tela& t = Abrir("2");
    EXPECT_EQ(Erro([&] { t.Executar(); }), "") << tipo;
  }
  // From here one screen is reused and its values are spoiled and repaired in turn. Each step must
  // leave the earlier fields valid, otherwise an earlier message would hide the one under test.
  Tela& t = Abrir();
  t.Item("pDataInicial").SetValue("01/01/2026");
  EXPECT_EQ(Erro([&] { t.Executar(); }), "Data Inicial não pode ser maior que a Data Final.");
  t.Item("pDataInicial").SetValue("01/03/2025");
  t.Item("pCodigoFilial").SetValue("1");
  EXPECT_EQ(Erro([&] { t.Executar(); }), "Organograma não informado.");
  t.Item("pCodigoOrgan").SetValue("01");
  EXPECT_EQ(Erro([&] { t.Executar(); }), "Conta deve ser do Tipo Analítica!.");
  // The organogram still holds the refused account '01', yet the missing branch is what gets
  // reported, so that check comes before the one on the account type.
  t.Item("pCodigoFilial").SetValue("");
  EXPECT_EQ(Erro([&] { t.Executar(); }), "Filial não informada.");
  t.Item("pCodigoOrgan").SetValue("");
  // SetUp inserts reason 5 alone, so 8 is unknown.
  t.Item("pCodigoMotivo").SetValue("8");
  EXPECT_EQ(Erro([&] { t.Executar(); }), "Motivo não cadastrado.");
}

inline void CasosAlocacaoMaoObra::CasoCarga() {
  Tela& t = Abrir();
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  // Contract 2 was dismissed before the period starts and contract 3 is admitted after it ends.
  // Contract 5 is admitted inside the period and therefore counts as available.
  EXPECT_EQ(Disponiveis(t), (std::vector<int>{1, 4, 5})) << "sem o demitido e o admitido depois do fim";
  // Last allocation before the start, or the admission before it, or nothing.
  auto& f = t.Frame().MemTableEhFunc;
  ASSERT_TRUE(f.Locate("CodigoFuncContr", 5));
  EXPECT_TRUE(f.FieldByName("UltimaTransf")->IsNull());
  ASSERT_TRUE(f.Locate("CodigoFuncContr", 1));
  EXPECT_EQ(pl::DateOf(f.FieldByName("UltimaTransf")->AsDateTime()), pl::EncodeDate(2024, 1, 1));
  // The other company with the branch's own CNPJ: the temporary worker is left out and named.
  Tela& t3 = Abrir("3");
  ASSERT_EQ(Erro([&] { t3.Executar(); }), "");
  EXPECT_EQ(Disponiveis(t3), (std::vector<int>{1, 5}));
  const std::string arvore = t3.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Os funcionários com categoria do eSocial 106 - Trabalhador temporário devem ser alocados "
                        "em CNPJ/CPF diferente da própria empresa. Revise."),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Funcionário: 4 - Pessoa 4."), std::string::npos) << arvore;
  // Admitted before the cut-off date: loaded.
  Sql("UPDATE FUNCCONTRATO SET DATAADM = DATE '2024-04-21' WHERE CODIGOFUNCCONTR = 4");
  // Company 3 still carries the branch's CNPJ, so the admission date alone, moved ten days back,
  // lets contract 4 in. The two loads place the cut-off between those two dates.
  Tela& t4 = Abrir("3");
  ASSERT_EQ(Erro([&] { t4.Executar(); }), "");
  EXPECT_EQ(Disponiveis(t4), (std::vector<int>{1, 4, 5}));
  // A contract whose planned end falls before the start is warned about.
  Sql("UPDATE FUNCCONTRATO SET DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 WHERE CODIGOFUNCCONTR = 1");
  // The trial period is 45 + 45 = 90 days with the admission day counted as the first. From 1
  // January in a leap year, day 90 is 30 March (31 + 29 + 30). The message is a warning only, and
  // Executar ends without an error.
  Tela& t5 = Abrir();
  ASSERT_EQ(Erro([&] { t5.Executar(); }), "");
  EXPECT_NE(t5.MsgTreeProprio().ParaTexto().find(
                "A Data Inicial informada é posterior à data de término 30/03/2024 prevista para o contrato 1."),
            std::string::npos)
      << t5.MsgTreeProprio().ParaTexto();
}

inline void CasosAlocacaoMaoObra::CasoGravacao() {
  Tela& t = Abrir();
  ConfirmarGravacao();
  EXPECT_FALSE(t.EdEnabledField("pCodigoCentroCusto")) << "sem rateio gerencial";
  // Set to show that it is ignored: with managerial apportionment off, the saved rows must have a
  // NULL cost centre although the other company has a default.
  Sql("UPDATE OUTRAEMPEMP SET CENTROCUSTOPADRAO = 900 WHERE CODIGOOUTEMP = 1");
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  Alocar(t, 1);
  Alocar(t, 5);
  t.GetForm().ClicarBotao("Gravar");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = 1 AND CODIGOOUTEMP = 1 AND "
                   "CODIGOMOTIVO = 5 AND CODIGOCENTROCUSTO IS NULL AND DATAFINAL = DATE '2025-12-31'"),
            2);
  // Contract 5 is admitted nine days after the panel's start date, so its row begins on the
  // admission day, while contract 1 keeps the panel's date.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 5 AND DATAINICIAL = DATE "
                   "'2025-03-10'"),
            1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL"), 5) << "sem filial, só FUNCOUTRAEMP";
  EXPECT_NE(t.MsgTreeProprio().ParaTexto().find("Processo executado com sucesso!"), std::string::npos);
  // Both tables have to be empty after a good save. That is what makes the second click find
  // nothing to write instead of inserting the same rows again.
  EXPECT_TRUE(t.Frame().MemTableEhFuncAloc.IsEmpty());
  EXPECT_TRUE(t.Frame().MemTableEhAloc.IsEmpty());
  t.GetForm().ClicarBotao("Gravar");
  EXPECT_EQ(dialogos_.back(), "Nenhuma locação informada!");
}

inline void CasosAlocacaoMaoObra::CasoGravacaoComFilialUnidade() {
  // A row already there for contract 5 refuses its allocation row halfway.
  Sql("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOOUTEMP) VALUES "
      "(1, 5, DATE '2025-04-01', 3)");
  Tela& t = Abrir();
  ConfirmarGravacao();
  t.Item("pCodigoFilial").SetValue("1");
  t.Item("pCodigoOrgan").SetValue("01.01");
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  Alocar(t, 1);
  // Contract 5 allocated from 01/04/2025 (the stray row's date), put in by hand.
  auto& d = t.Frame().MemTableEhFuncAloc;
  // Put in by hand because AlocarFuncionario would start contract 5 on its admission day and miss
  // the stray row. AppendRecord fills fields by position, so a change in the table's field order
  // has to be followed here and in the record below.
  d.AppendRecord({1, 5, "Pessoa 5", pl::Variant::Null(), pl::Variant::FromDate(pl::EncodeDate(2025, 3, 10)),
                  pl::Variant::FromDate(pl::EncodeDate(2025, 4, 1)), pl::Variant::FromDate(pl::EncodeDate(2025, 12, 31)),
                  1, 0.0, 5});
  t.Frame().MemTableEhAloc.AppendRecord({1, pl::Variant::FromDate(pl::EncodeDate(2025, 4, 1)),
                                         pl::Variant::FromDate(pl::EncodeDate(2025, 12, 31)), 1, "Tomador 1", 0.0, "",
                                         5, "Cessão", "01.01", "Obras", 1, "Matriz"});
  t.GetForm().ClicarBotao("Gravar");
  // Contract 1: its location and its allocation.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1 AND DATATRANSF = DATE '2025-03-01' AND "
                   "TIPOTRANSF = 2 AND TIPOADMRAIS = 2 AND CODIGOMOTIVO = 5"),
            1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), 1);
  // Contract 5: neither, and it stays in the frame for another try.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 5"), 1) << "só a da admissão";
  ASSERT_EQ(d.RecordCount(), 1);
  d.First();
  EXPECT_EQ(d.FieldByName("CodigoFuncContr")->AsInteger(), 5);
  EXPECT_EQ(t.Frame().MemTableEhAloc.RecordCount(), 1) << "a alocação vazia saiu";
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Empresa: 1, Contrato: 5"), std::string::npos) << arvore;
  // One refused employee is enough to hold back the success text, even though contract 1 was
  // written.
  EXPECT_EQ(arvore.find("Processo executado com sucesso!"), std::string::npos) << arvore;
  // Once the stray row is gone, the next save writes both rows once.
  Sql("DELETE FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 5");
  t.GetForm().ClicarBotao("Gravar");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 5 AND DATATRANSF = DATE '2025-04-01'"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 5"), 1);
}

inline void CasosAlocacaoMaoObra::CasoCentroCusto() {
  // Both settings must be in place before Abrir: it sets the other company on the panel, and the
  // default cost centre is expected there before Executar runs.
  Sql("UPDATE CFGEMPRESAMOX SET RATEIOGERENCIAL = 1");
  Sql("UPDATE OUTRAEMPEMP SET CENTROCUSTOPADRAO = 900 WHERE CODIGOOUTEMP = 1");
  Tela& t = Abrir();
  ConfirmarGravacao();
  EXPECT_TRUE(t.EdEnabledField("pCodigoCentroCusto"));
  EXPECT_EQ(t.Param("pCodigoCentroCusto"), "900") << "o padrão da outra empresa";
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  Alocar(t, 1);
  t.GetForm().ClicarBotao("Gravar");
  // Contar returns the integer the query selects, so here it reads the saved cost centre itself
  // and not a number of rows.
  EXPECT_EQ(Contar("SELECT CODIGOCENTROCUSTO FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), 900);
}

// Fixture must derive from CasosAlocacaoMaoObra and define Tipo. TEST_F makes a subclass of it,
// which is why the protected case methods can be called here.
#define CASOS_ALOCACAO_MAO_OBRA(Fixture)                                                    \
  TEST_F(Fixture, ServiceTakerTypeAndPanelChecks) { CasoTipoOutraEmpresa(); }              \
  TEST_F(Fixture, LoadLeavesOutDismissedLateAndTemporaryWorkers) { CasoCarga(); }          \
  TEST_F(Fixture, SaveWritesTheAllocationsOnce) { CasoGravacao(); }                        \
  TEST_F(Fixture, LocationAndAllocationOfAnEmployeeStandTogether) { CasoGravacaoComFilialUnidade(); } \
  TEST_F(Fixture, CostCentreWithManagerialApportionment) { CasoCentroCusto(); }

}  // namespace teste
