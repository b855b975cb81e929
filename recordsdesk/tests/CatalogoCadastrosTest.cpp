// The catalogue at work: menu actions of the placements, object types, the
// prepared query with the selection, and on Firebird and PostgreSQL the
// look-ups' rows and the registrations' inserts, changes, deletions and
// refusals through their grid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DMCatalogo.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Cadastro.h"
#include "platform/screens/Grade.h"
#include "recordsdesk/catalog/nMoxCatalogo.h"
#include "recordsdesk/registrations/nMoxDMCadastros.h"

namespace {

std::vector<const pl::TnAction*> AcoesDe(const pl::TnActionList& l, const std::string& nome) {
  std::vector<const pl::TnAction*> r;
  for (const auto& a : l.Actions())
    if (a->Name == nome) r.push_back(a.get());
  return r;
}

TEST(CatalogoAcoes, ThreePlacementsGiveThreeActionsOfOneName) {
  pl::TnActionList l;
  pl::GerarActions(l, [](pl::TnAction&) {});
  const auto a = AcoesDe(l, "actTnMoxDCDireitoFerias");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0]->Category, "01 Cadastros\\00 Consultas\\070 Cálculo");
  EXPECT_EQ(a[0]->MenuIndex, 20);
  EXPECT_EQ(a[1]->Category, "00 Consultas");
  EXPECT_EQ(a[1]->MenuIndex, 10);
  EXPECT_EQ(a[2]->Category, "Configurações\\60 Folha de Pagamento\\000 Consulta");
  EXPECT_EQ(a[2]->MenuIndex, pl::TnAction().MenuIndex);  // no order number: the default
  for (const pl::TnAction* x : a) {
    EXPECT_EQ(x->Caption, "Direito de Férias");
    EXPECT_FALSE(x->CriarMenu);
    EXPECT_FALSE(x->ControlaDireito);
    EXPECT_EQ(x->NomeClasse, "TnMoxDCDireitoFerias");
  }
  // A placement marked A clears the action's own-right flag; the others keep it.
  const auto p = AcoesDe(l, "actTnMoxDCProcedimento");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(p[0]->DireitoProprio);
  EXPECT_FALSE(p[2]->DireitoProprio);
  // The selection check of the class goes into each action.
  for (const pl::TnAction* x : AcoesDe(l, "actTnMoxDCAmbienteTrab"))
    EXPECT_EQ(x->VerificaSelecao, "CODIGOEMPRESA");
  // The reasons' look-up, a class of its own, takes its placements from the catalogue.
  const auto m = AcoesDe(l, "actTnMoxDCMotivo");
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0]->Category, "06 Consultas\\000 Consulta");
  EXPECT_EQ(m[1]->Caption, "Motivos");
}

TEST(CatalogoAcoes, RegistrationActionsWithParentLinksAndVariants) {
  pl::TnActionList l;
  pl::GerarActions(l, [](pl::TnAction&) {});
  const auto e = AcoesDe(l, "actTnMoxDMCfgEstabMoxEntEdu");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]->MenuIndex, 102);
  EXPECT_TRUE(e[0]->ControlaDireito);
  EXPECT_FALSE(e[0]->CriarMenu);
  EXPECT_EQ(e[0]->Hash, pl::TnActionList::GetHashComp("actTnMoxDMCfgEstabMox"));
  EXPECT_EQ(e[1]->Hash, 0u);
  EXPECT_FALSE(e[1]->ControlaDireito);
  EXPECT_EQ(e[0]->VerificaSelecao, "CODIGOEMPRESA; CODIGOESTAB");
  const auto k = AcoesDe(l, "actTnMoxDMCfgEstabMoxEntEduKiv");
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0]->Hash, pl::TnActionList::GetHashComp("actTnKivDMCfgEmpresaModulo"));
  EXPECT_EQ(AcoesDe(l, "actTnMoxDMCfgEstabMoxEntEduDetalhe")[0]->Hash,
            pl::TnActionList::GetHashComp("actTnMoxDMCfgEmpresaMoxOpcao"));
  // A registration's placement without values keeps the host's defaults.
  const auto c = AcoesDe(l, "actTnMoxDMConselhoProfis");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_TRUE(c[0]->CriarMenu);
  EXPECT_TRUE(c[0]->CriarHTTP);
  EXPECT_EQ(c[0]->Category, "01 Cadastros\\010 Gerais");
}

// Two placements of one class with different captions and orders: both
// actions, one name.
TEST(CatalogoAcoes, TwoPlacementsWithTheirOwnCaptions) {
  pl::TnDefCadastro d;
  d.Classe = "TnMoxDCExemploDuasAcoes";
  d.TipoObjeto = 2;
  pl::TnMenuCadastro a, b;
  a.Categoria = b.Categoria = "10 Configurações";
  a.Caption = "Lotação Tributaria";
  a.Ordem = 80;
  a.ControlaDireito = true;
  a.Pai = "actTnMoxDMConfiguradorInteligente";
  b.Caption = "Lotação Tributária";
  d.Menus = {a, b};
  pl::TnClassInfo info;
  info.Nome = d.Classe;
  pl::TnActionList l;
  pl::GerarActionsCadastro(d, info, l, [](pl::TnAction&) {});
  ASSERT_EQ(l.Count(), 2u);
  EXPECT_EQ(l.Actions()[0]->Name, "actTnMoxDCExemploDuasAcoes");
  EXPECT_EQ(l.Actions()[1]->Name, "actTnMoxDCExemploDuasAcoes");
  EXPECT_EQ(l.Actions()[0]->Caption, "Lotação Tributaria");
  EXPECT_EQ(l.Actions()[1]->Caption, "Lotação Tributária");
  EXPECT_EQ(l.Actions()[0]->MenuIndex, 80);
  EXPECT_TRUE(l.Actions()[0]->ControlaDireito);
  EXPECT_FALSE(l.Actions()[1]->ControlaDireito);
  EXPECT_FALSE(l.Actions()[1]->CriarMenu);
  EXPECT_EQ(l.Actions()[0]->Hash, pl::TnActionList::GetHashComp("actTnMoxDMConfiguradorInteligente"));
}

TEST(CatalogoAcoes, ObjectTypesAndUnknownClass) {
  EXPECT_EQ(recordsdesk::PegarTipoObjeto("TnMoxDMConselhoProfis"), 1);
  EXPECT_EQ(recordsdesk::PegarTipoObjeto("TnMoxDCConselhoProfis"), 2);
  EXPECT_EQ(recordsdesk::PegarTipoObjeto("tnmoxdcconselhoprofis"), 2);
  EXPECT_EQ(recordsdesk::PegarTipoObjeto("TnMoxDMCfgEstabMoxEntEduKiv"), 1);
  EXPECT_EQ(recordsdesk::PegarTipoObjeto("TnMoxDMAtualizacaoOrbex"), 2);
  EXPECT_EQ(recordsdesk::PegarTipoObjeto("TnMoxDCNenhum"), 0);
  EXPECT_FALSE(pl::GetClass("TnMoxDCNenhum").has_value());
  EXPECT_THROW(pl::CriarDM("TnMoxDCNenhum"), pl::EClassNotFound);
}

TEST(CatalogoSQL, SelectionConditionsBeforeTheOrder) {
  struct Caso {
    const char* sql;
    const char* check;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Select t_t.A from X t_t order by t_t.A", "", "Select t_t.A from X t_t order by t_t.A"},
      {"Select t_t.A from X t_t order by t_t.A", "CodigoEmpresa",
       "Select t_t.A from X t_t WHERE T_T.CODIGOEMPRESA = :CODIGOEMPRESA order by t_t.A"},
      {"Select t_t.A from X t_t Where t_t.A > 0", "CodigoEmpresa;DATAINICIAL_MAIORIGUAL",
       "Select t_t.A from X t_t Where t_t.A > 0 AND (T_T.CODIGOEMPRESA = :CODIGOEMPRESA AND "
       "T_T.DATAINICIAL>=:DATAINICIAL_MAIORIGUAL)"},
      {"Select t_t.A from X t_t where t_t.B in (select 1 from Y order by 1) order by 1",
       "CODIGOEMPRESA; CODIGOESTAB",
       "Select t_t.A from X t_t where t_t.B in (select 1 from Y order by 1) AND (T_T.CODIGOEMPRESA = "
       ":CODIGOEMPRESA AND "
       "T_T.CODIGOESTAB = :CODIGOESTAB) order by 1"},
  };
  for (const Caso& c : casos) EXPECT_EQ(pl::PrepararSQLSelecao(c.sql, c.check).Texto, c.esperado) << c.check;
}

// --- on the databases --------------------------------------------------------------------------------

class CatalogoBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
  }
  void TearDown() override {
    for (pl::TnComponent* c : abertos_) pl::DestruirDMDefinitivo(c);
    pl::LimparExternalVars();
    pl::FecharConexao();
  }
  void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  pl::TnDMClientDataSetCadastro& Abrir(const char* classe) {
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    abertos_.push_back(c);
    auto* m = dynamic_cast<pl::TnDMClientDataSetCadastro*>(c);
    if (!m) throw pl::Exception(std::string(classe) + " não é um cadastro");
    return *m;
  }
  static std::vector<std::string> Coluna(pl::TnDMClientDataSetCadastro& m, const char* campo) {
    std::vector<std::string> r;
    pl::TnClientDataSet& ds = m.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName(campo)->AsString());
    return r;
  }
  std::string Arquivo(const std::string& texto) {
    const auto p = std::filesystem::temp_directory_path() /
                   ("cadastro-" + std::to_string(::getpid()) + "-" + std::to_string(n_++) + ".csv");
    std::ofstream(p) << texto;
    arquivos_.push_back(p);
    return p.string();
  }
  // The grid file applied inside a transaction, committed unless refused.
  std::string Aplicar(pl::TnDMClientDataSetCadastro& m, const std::string& texto) {
    pl::ComecarTransacao();
    try {
      m.Grade()->AplicarArquivo(Arquivo(texto));
      pl::ComitarTransacao();
      return "";
    } catch (const std::exception& e) {
      pl::DesfazerTransacao();
      return e.what();
    }
  }
  int Contar(const std::string& sql) {
    auto r = pl::ExecutarSQL(sql);
    return r->Fields(0)->AsInteger();
  }
  ~CatalogoBanco() override {
    std::error_code ec;
    for (const auto& p : arquivos_) std::filesystem::remove(p, ec);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  std::vector<pl::TnComponent*> abertos_;
  std::vector<std::filesystem::path> arquivos_;
  int n_ = 0;
};

TEST_P(CatalogoBanco, CalculationTypesAndLayoutsListedOnlyInTheirRange) {
  for (int t : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20, 21, 22, 23, 80, 99})
    Sql("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (" + std::to_string(t) + ", 'Tipo')");
  for (int l : {-7, 1, 2})
    Sql("INSERT INTO LAYOUTARQCONTABILIZACAO (CODIGOLAYOUTCONTABILIZACAO, DESCRLAYOUT) VALUES (" +
        std::to_string(l) + ", 'L')");
  if (Contar("SELECT COUNT(*) FROM LAYOUTARQCONTABILIZACAO WHERE CODIGOLAYOUTCONTABILIZACAO = 0") == 0)
    Sql("INSERT INTO LAYOUTARQCONTABILIZACAO (CODIGOLAYOUTCONTABILIZACAO, DESCRLAYOUT) VALUES (0, 'L')");
  auto& tipos = Abrir("TnMoxDCTipoCalculo");
  EXPECT_EQ(tipos.GetForm().Caption, "Tipo de Cálculo");
  EXPECT_EQ(Coluna(tipos, "CODIGOTIPOCALC"), (std::vector<std::string>{"1", "5", "6", "7", "8", "9", "10",
                                                                       "12", "15", "20", "21", "23", "80"}));
  EXPECT_EQ(tipos.PegarTipoObjeto(), 2);
  EXPECT_EQ(tipos.ChavePrimaria(), "CODIGOTIPOCALC");
  // The callers of catalogue modules read the same rows.
  pl::TnDMCatalogo* cat = pl::CriarDMCatalogo("TnMoxDCTipoCalculo");
  cat->AbrirDados();
  EXPECT_EQ(cat->DataSet().RecordCount(), 13);
  EXPECT_EQ(pl::ModuloCatalogoDe(&tipos), &tipos.ModuloCatalogo());
  auto& layouts = Abrir("TnmoxDCLayoutArqContabilizacao");
  std::vector<std::string> l = Coluna(layouts, "CODIGOLAYOUTCONTABILIZACAO");
  ASSERT_GE(Contar("SELECT COUNT(*) FROM LAYOUTARQCONTABILIZACAO WHERE CODIGOLAYOUTCONTABILIZACAO <= 0"), 2);
  EXPECT_EQ(static_cast<int>(l.size()),
            Contar("SELECT COUNT(*) FROM LAYOUTARQCONTABILIZACAO WHERE CODIGOLAYOUTCONTABILIZACAO > 0"));
  for (const std::string& c : l) EXPECT_GT(std::stoi(c), 0);
  EXPECT_NE(std::find(l.begin(), l.end(), "2"), l.end());
  // A look-up's grid lists; a file cannot change it.
  EXPECT_TRUE(layouts.Grade()->ReadOnly);
  EXPECT_FALSE(Aplicar(layouts, "CODIGOLAYOUTCONTABILIZACAO;DESCRLAYOUT\n1;X\n").empty());
}

TEST_P(CatalogoBanco, SelectionCheckRestrictsToTheSelectedCompany) {
  for (int e : {1, 2}) {
    Sql("INSERT INTO EVENTOEMPRESA (CODIGOEMPRESA, SEQ, CODIGOEVENTO) VALUES (" + std::to_string(e) +
        ", 1, 100)");
    Sql("INSERT INTO AMBIENTETRAB (CODIGOEMPRESA, CODIGOAMBIENTETRAB, NOMEAMBIENTETRAB) VALUES (" +
        std::to_string(e) + ", 1, 'Galpão')");
  }
  Sql("INSERT INTO FUNCDOCUMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (1, 1, DATE "
      "'2024-12-01')");
  Sql("INSERT INTO FUNCDOCUMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (1, 2, DATE "
      "'2025-02-01')");
  Sql("INSERT INTO FUNCDOCUMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (2, 3, DATE "
      "'2025-02-01')");
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  pl::SetarValorExternalVar("gDATAINICIAL_MAIORIGUAL", "01/01/2025");
  // An empty selection-check list: every company's rows.
  EXPECT_EQ(Coluna(Abrir("TnMoxDCEVENTOEMPRESA"), "CODIGOEMPRESA"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Coluna(Abrir("TnMoxDCAmbienteTrab"), "CODIGOEMPRESA"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Coluna(Abrir("TnMoxDCFUNCDOCUMENTO"), "CODIGOFUNCCONTR"), (std::vector<std::string>{"2"}));
}

TEST_P(CatalogoBanco, EducationEntityOfTypeSixteenOnly) {
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (50, 'Escola')");
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (51, 'Sindicato')");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 50, 16)");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 51, 3)");
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  pl::SetarValorExternalVar("gCodigoEstab", "1");
  auto& m = Abrir("TnMoxDMCfgEstabMoxEntEdu");
  EXPECT_EQ(m.PegarTipoObjeto(), 1);
  EXPECT_FALSE(m.MostrarHelp);
  const std::string refusal = Aplicar(m, "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU\n1;1;50\n1;1;51\n");
  EXPECT_NE(
      refusal.find("A Outra Empresa selecionada não é do Tipo \"Entidade Educativa Sem Fins Lucrativos\"."),
      std::string::npos)
      << refusal;
  // The good row of the refused file is not kept either.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CFGESTABMOXENTEDU"), 0);
  auto& m2 = Abrir("TnMoxDMCfgEstabMoxEntEdu");
  EXPECT_EQ(Aplicar(m2, "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU\n1;1;50\n"), "");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CFGESTABMOXENTEDU WHERE CODIGOENTEDU = 50"), 1);
  // The variants load the member's form and rules.
  auto& kiv = Abrir("TnMoxDMCfgEstabMoxEntEduKiv");
  EXPECT_EQ(kiv.Definicao().Classe, "TnMoxDMCfgEstabMoxEntEdu");
  EXPECT_EQ(Coluna(kiv, "CODIGOENTEDU"), (std::vector<std::string>{"50"}));
  EXPECT_FALSE(Aplicar(kiv, "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU\n1;2;51\n").empty());
}

TEST_P(CatalogoBanco, EducationEntityLookUpFilterOnTheEntityColumn) {
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  pl::SetarValorExternalVar("gCodigoEstab", "1");
  auto& m = Abrir("TnMoxDMCfgEstabMoxEntEdu");
  EXPECT_EQ(m.FiltrarConsultaColuna("CODIGOENTEDU", ""), " (t_t.TipoOutEmp = 16)");
  EXPECT_EQ(m.FiltrarConsultaColuna("codigoentedu", "t_t.CODIGOEMPRESA = 1"),
            "t_t.CODIGOEMPRESA = 1 AND  (t_t.TipoOutEmp = 16)");
  EXPECT_EQ(m.FiltrarConsultaColuna("CODIGOESTAB", "x = 1"), "x = 1");
}

TEST_P(CatalogoBanco, CouncilsCodesRangeNextCodeAndReports) {
  auto& m = Abrir("TnMoxDMConselhoProfis");
  EXPECT_EQ(m.Relatorios, std::vector<std::string>{"nmoxRRConselhoProfis"});
  EXPECT_FALSE(m.OpcaoModulo);
  const char* cab = "CODIGOCONSELHO;NOMECONSELHO;SIGLACONSELHO;TIPOCONSELHOPROFIS;SIGLAESTADO\n";
  for (const char* codigo : {"0", "10000"}) {
    const std::string r = Aplicar(m, std::string(cab) + codigo + ";Medicina;crm;1;sp\n");
    EXPECT_NE(r.find("Código conselho inválido!"), std::string::npos) << codigo << ": " << r;
  }
  EXPECT_EQ(Aplicar(m, std::string(cab) + "9999;Medicina;crm;1;sp\n"), "");
  auto ds =
      pl::ExecutarSQL("SELECT SIGLACONSELHO, SIGLAESTADO FROM CONSELHOPROFIS WHERE CODIGOCONSELHO = 9999");
  EXPECT_EQ(ds->Fields(0)->AsString(), "CRM");
  EXPECT_EQ(ds->Fields(1)->AsString(), "SP");
  // A required name missing refuses the row.
  EXPECT_NE(Aplicar(m, std::string(cab) + "12;;CRO;1;RJ\n").find("NOMECONSELHO"), std::string::npos);
  // The next free code when the row brings none; past 9999 it is refused.
  auto incluirSemCodigo = [&m](const char* sigla) {
    auto& g = *m.Grade();
    pl::ComecarTransacao();
    try {
      g.Incluir();
      g.DefinirTexto("NOMECONSELHO", "Odontologia");
      g.DefinirTexto("SIGLACONSELHO", sigla);
      g.DefinirTexto("TIPOCONSELHOPROFIS", "2");
      g.DefinirTexto("SIGLAESTADO", "RJ");
      g.Gravar();
      pl::ComitarTransacao();
      return std::string();
    } catch (const std::exception& e) {
      g.Cancelar();
      pl::DesfazerTransacao();
      return std::string(e.what());
    }
  };
  EXPECT_EQ(incluirSemCodigo("CRX"), "Código conselho inválido!");
  EXPECT_EQ(Aplicar(m, std::string(cab) + "11;Odontologia;cro;2;rj\n"), "");
  {
    // The key of a stored row cannot change.
    auto& g = *m.Grade();
    ASSERT_TRUE(g.Localizar({pl::Variant(11)}));
    g.Editar();
    EXPECT_THROW(g.DefinirTexto("CODIGOCONSELHO", "13"), pl::EnField);
    g.Cancelar();
  }
  EXPECT_EQ(Aplicar(m, "CODIGOCONSELHO;_EXCLUIR\n9999;1\n"), "");
  EXPECT_EQ(incluirSemCodigo("CRO"), "");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CONSELHOPROFIS WHERE CODIGOCONSELHO = 12 AND SIGLACONSELHO = 'CRO'"),
            1);
  // Changed, then deleted through the grid.
  EXPECT_EQ(Aplicar(m, "CODIGOCONSELHO;NOMECONSELHO\n11;Odontologia Geral\n"), "");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CONSELHOPROFIS WHERE NOMECONSELHO = 'Odontologia Geral'"), 1);
  EXPECT_EQ(Aplicar(m, "CODIGOCONSELHO;_EXCLUIR\n11;1\n"), "");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CONSELHOPROFIS"), 1);
  // Run in module 0 the form offers no report.
  pl::SetarValorExternalVar("gModuloAtual", "0");
  EXPECT_TRUE(Abrir("TnMoxDMConselhoProfis").Relatorios.empty());
}

TEST_P(CatalogoBanco, CompanyCodeRangeMessagesAndSelectionDefault) {
  pl::SetarValorExternalVar("gCodigoEmpresa", "3");
  auto& e = Abrir("TnMoxDMConselhoProfisEmpresa");
  EXPECT_EQ(e.ChavePrimaria(), "");  // left to the base
  EXPECT_NE(Aplicar(e, "CODIGOEMPRESA;CODIGOCONSELHO\n0;5\n").find("Código Empresa Inválido!"),
            std::string::npos);
  auto& i = Abrir("TnMoxDMIndDescContrPrevTrab");
  EXPECT_FALSE(i.OpcaoModulo);
  EXPECT_NE(Aplicar(i, "CODIGOEMPRESA;CODIGOTERC;COMPET;INDMV\n10000;7;01/03/2025;1\n")
                .find("Código da empresa inválido!"),
            std::string::npos);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM INDDESCCONTRPREVTRAB"), 0);
  // A new row takes the selected company.
  auto& g = *e.Grade();
  pl::ComecarTransacao();
  g.Incluir();
  g.DefinirTexto("CODIGOCONSELHO", "5");
  g.Gravar();
  pl::ComitarTransacao();
  EXPECT_EQ(
      Contar("SELECT COUNT(*) FROM CONSELHOPROFISEMPRESA WHERE CODIGOEMPRESA = 3 AND CODIGOCONSELHO = 5"), 1);
}

TEST_P(CatalogoBanco, UpdateHistoryIsReadOnly) {
  Sql("INSERT INTO ATUALIZACAOORBEX (CODIGORECURSO, MENSAGEM) VALUES (1, 'ok')");
  auto& m = Abrir("TnMoxDMAtualizacaoOrbex");
  EXPECT_EQ(m.PegarTipoObjeto(), 2);
  EXPECT_EQ(Coluna(m, "MENSAGEM"), std::vector<std::string>{"ok"});
  EXPECT_FALSE(m.AcaoHabilitada(pl::adsInserir));
  EXPECT_FALSE(Aplicar(m, "CODIGORECURSO;MENSAGEM\n1;mudou\n").empty());
  EXPECT_FALSE(Aplicar(m, "CODIGORECURSO;_EXCLUIR\n1;1\n").empty());
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ATUALIZACAOORBEX WHERE MENSAGEM = 'ok'"), 1);
}

// Every look-up of the catalogue opens on an empty database.
TEST_P(CatalogoBanco, EveryMemberOpens) {
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  pl::SetarValorExternalVar("gCodigoEstab", "1");
  pl::SetarValorExternalVar("gDATAINICIAL_MAIORIGUAL", "01/01/2025");
  for (const pl::TnDefCadastro& d : recordsdesk::CatalogoRecordsdesk()) {
    if (d.Classe == "TnMoxDCMotivo") continue;  // a simple look-up of its own
    SCOPED_TRACE(d.Classe);
    EXPECT_NO_THROW({
      auto& m = Abrir(d.Classe.c_str());
      EXPECT_TRUE(m.nClientDataSet().Active());
      EXPECT_EQ(m.GetForm().Caption, recordsdesk::MembroCatalogo(d.Classe).Caption);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, CatalogoBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CatalogoBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
