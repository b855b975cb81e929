/*
 * Opens registration look-ups by class name and compares their captions and rows with expected
 * text. The fixture inserts a small set of contracts, locations and preliminary contracts, and
 * sets the external variables that restrict the look-ups. Abrir creates one look-up, copies the
 * wanted columns as text and destroys it again. The tests themselves sit in a macro, so a concrete
 * fixture has to be derived, choose its database through Tipo and be handed to that macro.
 */
#pragma once
// Cases of the registration look-ups the salary and contract screens name
// (reasons, contracts, contracts with the preliminary ones), run unchanged
// on Firebird and on PostgreSQL: each created by class name from the
// registration plug-in, its rows read from its main dataset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"

namespace teste {

// Abstract because of Tipo, so it cannot run tests by itself; a derived fixture names the database
// and inherits the rest.
class CasosCatalogosCadastro : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, so the derived class's override is already in
  // place.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // The skip leaves SetUp at once, but TearDown still runs and finds modulo_ null.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(RECORDSDESK_PLUGIN));
    // The rows are chosen for what must be left out or picked. Reason 7 is inserted before 1, so
    // the listing has to sort. Contract 1 has no location row, while contract 3 has two, the later
    // one in branch 2. Preliminary contract 2 is open, with '0' as its integrated flag, and 4 is
    // marked '1', so only 2 may be listed.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (1, 'Empregado')",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (7, 'Mérito', 7)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Dissídio', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '11111111111')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '22222222222')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "DATADEM, MATRICULAESOCIAL) VALUES (1, 1, 1, 1, DATE '2020-01-01', DATE '2025-03-31', 'M1')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 3, 2, 1, DATE '2024-05-02')",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
             "VALUES (1, 3, DATE '2024-05-02', 1)",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
             "VALUES (1, 3, DATE '2025-01-01', 2)",
             "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, CODIGOTIPOCONTR, "
             "MATRICULAESOCIAL, INTEGRADOFUNCCONTRATO) VALUES (1, 2, 'Carla', '33333333333', DATE '2025-07-01', 1, "
             "'P2', '0')",
             "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, CODIGOTIPOCONTR, "
             "MATRICULAESOCIAL, INTEGRADOFUNCCONTRATO) VALUES (1, 4, 'Davi', '44444444444', DATE '2025-07-01', 1, "
             "'P4', '1')",
         })
      pl::ExecutarSQLDireto(sql);
    // The selection the contract look-ups restrict their rows by.
    pl::SetarValorExternalVar("gCODIGOEMPRESA", "1");
    // Ana's dismissal on 31 March 2025 falls after this limit, so contract 1 stays in the combined
    // look-up; Bruno, who has no dismissal date, is listed as well.
    pl::SetarValorExternalVar("gDATADEM_MAIORIGUAL", "01/01/2025");
  }

  // The external variables outlive the fixture object, so they are cleared for the next test. The
  // plug-in goes before banco_, which is destroyed with the fixture.
  void TearDown() override {
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // The look-up's rows: the named columns of each row as text, in its order.
  struct Catalogo {
    std::string caption;
    std::vector<std::vector<std::string>> linhas;
  };
  // Returns the caption and rows as copies, so they remain usable after the look-up is gone. If
  // the class is not the expected kind or has no main dataset, the test is marked as failed and an
  // empty Catalogo comes back, which a caller must not index without checking its size.
  static Catalogo Abrir(const char* classe, const std::vector<std::string>& colunas) {
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    auto* cat = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    Catalogo r;
    if (!cat || !cat->nDatasource) {
      ADD_FAILURE() << classe << " não abriu";
      return r;
    }
    r.caption = cat->GetForm().Caption;
    // This refers to a dataset owned by the look-up and must not be used once dm is destroyed.
    pl::TnClientDataSet& ds = *cat->nDatasource;
    // Rows are read in the dataset's own order and never sorted here, so the comparisons also
    // check the order.
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::vector<std::string> l;
      // A null field becomes "-", which keeps it apart from an empty string; the missing dismissal
      // date is recognised this way.
      for (const auto& c : colunas) l.push_back(ds.FieldByName(c)->IsNull() ? "-" : ds.FieldByName(c)->AsString());
      r.linhas.push_back(std::move(l));
    }
    // The look-up's code comes from the plug-in, so it has to be destroyed before TearDown unloads
    // that.
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  // Null when the database is not configured, which leads to the skip in SetUp.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

using Linhas = std::vector<std::vector<std::string>>;

// Defines the three tests for the fixture named as argument, which must derive from
// CasosCatalogosCadastro to reach Abrir. Expected lists stand in extra parentheses, because the
// preprocessor would otherwise split them at the commas between braces. The qualified
// teste::Linhas lets the macro be used outside this namespace. In the last test the rows come in
// contract order 1, 2, 3: Ana, the preliminary Carla, then Bruno. The size is asserted first,
// since the lines after it index into the rows.
#define CASOS_CATALOGOS_CADASTRO(Fixture)                                                                      \
  TEST_F(Fixture, ReasonsListedByCodeWithTheirKind) {                                                          \
    auto c = Abrir("TnMoxDCMotivo", {"CODIGOMOTIVO", "TIPOALTERACAO", "DESCRMOTIVO"});                         \
    EXPECT_EQ(c.caption, "Motivos de Alterações");                                                             \
    EXPECT_EQ(c.linhas, (teste::Linhas{{"1", "1", "Dissídio"}, {"7", "7", "Mérito"}}));                        \
  }                                                                                                            \
                                                                                                               \
  /* Contracts with their company, the branch of the latest location row and the contract type; a contract  \
     without any location row is not listed. */                                                               \
  TEST_F(Fixture, ContractsWithCompanyCurrentBranchAndType) {                                                  \
    auto c = Abrir("TnMoxDCFuncContrato",                                                                      \
                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NOMEFUNC", "NOMEEMPRESA", "CODIGOESTAB", "NOMEESTAB",   \
                    "DESCRTIPOCONTR"});                                                                        \
    EXPECT_EQ(c.caption, "Contratos de Empregados");                                                           \
    EXPECT_EQ(c.linhas, (teste::Linhas{{"1", "3", "Bruno", "Empresa Um", "2", "Filial", "Empregado"}}));       \
  }                                                                                                            \
                                                                                                               \
  /* The preliminary contracts not yet integrated come in between, without a dismissal date. */               \
  TEST_F(Fixture, ContractsTogetherWithThePreliminaryOnesNotIntegrated) {                                      \
    auto c = Abrir("TnMoxDCFuncContratoFuncContratoPre",                                                      \
                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NOMEFUNC", "CPFFUNC", "DATADEM", "MATRICULAESOCIAL"});  \
    EXPECT_EQ(c.caption, "Contratos de Empregados");                                                           \
    ASSERT_EQ(c.linhas.size(), 3u);                                                                            \
    EXPECT_EQ(c.linhas[0][1], "1");                                                                            \
    EXPECT_NE(c.linhas[0][4], "-");                                                                            \
    EXPECT_EQ(c.linhas[0][5], "M1");                                                                           \
    EXPECT_EQ(c.linhas[1], (std::vector<std::string>{"1", "2", "Carla", "33333333333", "-", "P2"}));          \
    EXPECT_EQ(c.linhas[2][2], "Bruno");                                                                        \
    EXPECT_EQ(c.linhas[2][3], "22222222222");                                                                  \
  }

}  // namespace teste
