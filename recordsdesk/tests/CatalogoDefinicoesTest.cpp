// Every member of the look-up catalogue and of the registration modules
// checked against the tables they are built from: caption, key, selection
// check, object type, main table and filter, twin and every menu placement
// (path, caption, order). A missing caption, key or placement fails here.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "recordsdesk/catalog/nMoxCatalogo.h"
#include "recordsdesk/tests/support/MembrosCatalogoDetalhes.h"

namespace {

// One expected menu entry, compared field by field with a catalogue placement. An empty ordem
// expects a placement without an order, which is not the same as order 0: TnMoxDCMotivo expects 0
// in its first entry and no order in its second.
struct Placement {
  std::string categoria;
  std::string caption;
  std::optional<int> ordem;
};

// One row of expectations, compared with the definition found under classe. For chave and check,
// nullptr and "" mean different things: nullptr expects the flag that the value comes from the
// base, while "" expects the member's own value to be there and to be empty, as with check on
// TnMoxDMConselhoProfis.
struct Membro {
  const char* classe;
  int tipo;
  // Must never be nullptr, because the test reads its first character to choose between the
  // variant checks and the full ones.
  const char* tabela;   // "" for a variant
  const char* caption;  // "" for a variant
  const char* chave;    // nullptr: left to the base
  const char* check;    // nullptr: left to the base
  const char* cadCons;  // "" none
  // The order matters: entry i is compared with placement i of the definition, so a reordered menu
  // fails even when the same entries are there.
  std::vector<Placement> menus;
  // Stays last and has a default, so that a row without a filter can simply end after its menus.
  // An empty text skips the filter check.
  const char* filtro = "";  // a piece of the query's filter
};

// The path several look-ups share. The doubled backslashes are C++ escapes; the text compared has
// single ones between its levels.
const char* const kCfg = "Configurações\\60 Folha de Pagamento\\000 Consulta";

// Built once, on the first call, and handed out by reference. Besides giving the rows to check,
// its size is part of the total the catalogue must have, so a member added to the catalogue needs
// a row here or in the details' list, and a row entered twice breaks the total.
const std::vector<Membro>& Esperados() {
  static const std::vector<Membro> m = {
      {"TnMoxDCDireitoFerias",
       2,
       "DIREITOFERIAS",
       "Direito de Férias",
       "CODIGODIRFERIAS",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\070 Cálculo", "Direito de Férias", 20},
        {"00 Consultas", "Direito de Férias", 10},
        {kCfg, "Direito de Férias", std::nullopt}}},
      {"TnMoxDCProcedimento",
       2,
       "PROCEDIMENTO",
       "Procedimento",
       "CODIGOPROCED",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\030 Eventos", "Procedimento", 30},
        {kCfg, "Procedimento", std::nullopt},
        {"01 Cadastros\\00 Consultas\\030 Eventos", "Procedimento", 30}}},
      {"TnMoxDCTipoCalculo",
       2,
       "TIPOCALCULO",
       "Tipo de Cálculo",
       "CODIGOTIPOCALC",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\060 Outros", "Tipo de Cálculo", 80},
        {"00 Consultas", "Tipo de Cálculo", 20}},
       "in (01, 05, 06, 07, 08, 09, 10, 12, 15, 20, 21, 23, 80)"},
      {"TnMoxDCCargo",
       2,
       "CARGO",
       "Cargos",
       "CODIGOCARGO",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\015 Cargos", "Cargos", 1}, {kCfg, "Cargos", std::nullopt}},
       "left join SELECAO"},
      {"TnMoxDCCBO",
       2,
       "CBO",
       "Classificação Brasileira de Ocupações",
       "CBO",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\015 Cargos", "Classificação Brasileira de Ocupações", 10},
        {kCfg, "Classificação Brasileira de Ocupações", std::nullopt}}},
      {"TnMoxDCTipoContrato",
       2,
       "TIPOCONTRATO",
       "Tipo do Contrato de Trabalho",
       "CODIGOTIPOCONTR",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\070 Cálculo", "Tipo do Contrato de Trabalho", 40},
        {"00 Consultas", "Tipo do Contrato de Trabalho", 10},
        {kCfg, "Tipo do Contrato de Trabalho", 1}}},
      {"TnMoxDCFuncHistAnuidade",
       2,
       "FUNCHISTANUIDADE",
       "Histórico de Anuidades",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIO;SEQ",
       "CodigoEmpresa",
       "",
       {{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos", "Anuidades Diversas", 25}}},
      {"TnMoxDCDocumento",
       2,
       "DOCUMENTO",
       "Tipos de Documentos Admissão",
       "CODIGODOC",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\060 Outros", "Tipos de Documentos Admissão", 7}}},
      {"TnMoxDCFUNCDOCUMENTO",
       2,
       "FUNCDOCUMENTO",
       "Documentos do Funcionário",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
       "CodigoEmpresa;DATAINICIAL_MAIORIGUAL",
       "",
       {{"01 Cadastros\\00 Consultas\\02 Funcionários", "Documentos", 62}}},
      {"TnMoxDCFuncDocItem",
       2,
       "FUNCDOCITEM",
       "Documentos dos Funcionários",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;CODIGODOC",
       "CodigoEmpresa;DATAINICIAL_MAIORIGUAL",
       "",
       {{"01 Cadastros\\00 Consultas\\02 Funcionários\\010 Cadastros", "Documentos dos Funcionários", 62}}},
      {"TnMoxDCEVENTOEMPRESA",
       2,
       "EVENTOEMPRESA",
       "Eventos Fixos Por Empresa",
       "CODIGOEMPRESA;SEQ",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\10 Configurações", "Eventos Fixos Por Empresa", std::nullopt}}},
      {"TnMoxDCTipoVale",
       2,
       "TIPOVALE",
       "Tipo Vale",
       "CODIGOTIPOVALE",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\04 Cálculo\\060 Vales", "Tipo Vale", 10},
        {kCfg, "Tipo Vale", std::nullopt}},
       "left join EVENTO TAB_1"},
      {"TnMoxDCMotivo",
       2,
       "MOTIVO",
       "Motivos de Alterações",
       "CODIGOMOTIVO",
       nullptr,
       "",
       {{"06 Consultas\\000 Consulta", "Motivos", 0},
        {"01 Cadastros\\00 Consultas", "Motivos", std::nullopt}}},
      {"TnMoxDCAssiduidade",
       2,
       "ASSIDUIDADE",
       "Prêmio Assiduidade",
       nullptr,
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\070 Cálculo", "Prêmio Assiduidade", 55}}},
      {"TnMoxDCAssiduidadeItem",
       2,
       "ASSIDUIDADEITEM",
       "Assiduidade",
       "CODIGOASSIDUIDADE;DATAINICIAL",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas", "Assiduidade", 10}}},
      {"TnMoxDCAssiduidadeDetalhe",
       2,
       "ASSIDUIDADEDETALHE",
       "Prêmio Assiduidade Detalhe",
       nullptr,
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\070 Cálculo", "Prêmio Assiduidade Detalhe", 55}}},
      {"TnMoxDCFuncao",
       2,
       "FUNCAO",
       "Funções",
       "CODIGOFUNCAO",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\015 Cargos", "Funções", 5}}},
      {"TnMoxDCFuncaoEmpresa",
       2,
       "FUNCAOEMPRESA",
       "Funções por Empresa",
       nullptr,
       "CodigoEmpresa",
       "",
       {{"01 Cadastros\\00 Consultas\\010 Gerais", "Funções por Empresa", 46}}},
      {"TnMoxDCHorarioEmpresa",
       2,
       "HORARIOEMPRESA",
       "Horários por Empresa",
       nullptr,
       "CodigoEmpresa",
       "",
       {{"01 Cadastros\\00 Consultas\\010 Gerais", "Horários por Empresa", 47}}},
      {"TnMoxDCHorario",
       2,
       "HORARIO",
       "Horário",
       "CODIGOHORARIO",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\050 Horários", "Horário", 10},
        {"01 Cadastros\\00 Consultas\\050 Horários", "Horário", 10}}},
      {"TnMoxDCAmbienteTrab",
       2,
       "AMBIENTETRAB",
       "Ambiente de Trabalho",
       "CODIGOEMPRESA;CODIGOAMBIENTETRAB",
       "CODIGOEMPRESA",
       "",
       {{"01 Cadastros\\100 PPP", "Ambiente de Trabalho", 45}}},
      {"TnmoxDCLayoutArqContabilizacao",
       2,
       "LAYOUTARQCONTABILIZACAO",
       "Layout Arquivo Contabilização",
       nullptr,
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\Configurações", "Layout Arquivo Contabilização", 100}},
       "Where t_t.CodigoLayoutContabilizacao > 0"},
      {"TnMoxDCGrupoTabelaContabil",
       2,
       "GRUPOTABELACONTABIL",
       "Grupo Tabela Contábil",
       "CODIGOGRUPOTABELACONTABIL",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\090 Contábeis", "Grupo Tabela Contábil", std::nullopt}}},
      {"TnMoxDCCursoFormacao",
       2,
       "CURSOFORMACAO",
       "Cursos de Formação",
       "CODIGOCURSOFORM",
       nullptr,
       "",
       {{"01 Cadastros\\00 Consultas\\100 PPP\\010 Cursos", "Cursos de Formação", 40}}},
      // Registration modules and their look-up twins.
      {"TnMoxDMIndDescContrPrevTrab",
       1,
       "INDDESCCONTRPREVTRAB",
       "Indicador Múltiplos Vínculos",
       "CODIGOEMPRESA;CODIGOTERC;COMPET",
       "CODIGOEMPRESA",
       "nMoxDCIndDescContrPrevTrab",
       {{"03 Terceiros\\02 Terceiros", "Indicador Múltiplos Vínculos", 110}}},
      {"TnMoxDCIndDescContrPrevTrab",
       2,
       "INDDESCCONTRPREVTRAB",
       "Indicador Múltiplos Vínculos",
       "CODIGOEMPRESA;CODIGOTERC;COMPET",
       "CODIGOEMPRESA",
       "",
       {{"01 Cadastros\\00 Consultas\\03 Terceiros", "Indicador Múltiplos Vínculos", 95}}},
      {"TnMoxDMConselhoProfis",
       1,
       "CONSELHOPROFIS",
       "Conselhos Profissionais",
       "CODIGOCONSELHO",
       "",
       "nMoxDCConselhoProfis",
       {{"01 Cadastros\\010 Gerais", "Conselhos Profissionais", 30}}},
      {"TnMoxDMTerceiro",
       1,
       "TERCEIRO",
       "Terceiros",
       "CODIGOTERC",
       "",
       "nMoxDCTerceiro",
       {{"03 Terceiros\\02 Terceiros", "Cadastros Terceiros", 10},
        {"00 Consultas", "Terceiros", 0},
        {"00 Consultas", "Terceiros", 0}}},
      {"TnMoxDCConselhoProfis",
       2,
       "CONSELHOPROFIS",
       "Conselho Profissional",
       "CODIGOCONSELHO",
       nullptr,
       "nMoxDMConselhoProfis",
       {{"01 Cadastros\\00 Consultas\\010 Gerais", "Conselho Profissional", 30}}},
      {"TnMoxDMConselhoProfisEmpresa",
       1,
       "CONSELHOPROFISEMPRESA",
       "Conselho Profissional por Empresa",
       nullptr,
       "CodigoEmpresa",
       "nMoxDCConselhoProfisEmpresa",
       {{"01 Cadastros\\192 Específicos Empresa", "Conselho Profissional por Empresa", 20}}},
      {"TnMoxDMCfgEstabMoxEntEdu",
       1,
       "CFGESTABMOXENTEDU",
       "Entidade Educativa",
       "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU",
       "CODIGOEMPRESA; CODIGOESTAB",
       "nMoxDCCfgEstabMoxEntEdu",
       {{"10 Configurações", "Entidade Educativa", 102},
        {"10 Configurações", "Entidade Educativa", std::nullopt}}},
      {"TnMoxDMCfgEstabMoxEntEduDetalhe",
       1,
       "",
       "",
       "",
       "",
       "",
       {{"10 Configurações", "Entidade Educativa", 102},
        {"10 Configurações", "Entidade Educativa", std::nullopt}}},
      {"TnMoxDMCfgEstabMoxEntEduCfgInteligente",
       1,
       "",
       "",
       "",
       "",
       "",
       {{"10 Configurações", "Entidade Educativa", 102},
        {"10 Configurações", "Entidade Educativa", std::nullopt}}},
      {"TnMoxDMCfgEstabMoxEntEduKiv",
       1,
       "",
       "",
       "",
       "",
       "",
       {{"10 Configurações", "Entidade Educativa", std::nullopt}}},
      {"TnMoxDCCfgEstabMoxEntEdu",
       2,
       "CFGESTABMOXENTEDU",
       "Entidade Educativa",
       "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU",
       "CODIGOEMPRESA; CODIGOESTAB",
       "nMoxDMCfgEstabMoxEntEdu",
       {{"01 Cadastros\\00 Consultas\\10 Configurações", "Entidade Educativa", 103}}},
      {"TnMoxDMAtualizacaoOrbex",
       2,
       "ATUALIZACAOORBEX",
       "Histórico Atualização Orbex",
       "CODIGORECURSO",
       "",
       "nMoxDCAtualizacaoOrbex",
       {{"", "Histórico Atualização Orbex", 0}}},
      {"TnMoxDCAtualizacaoOrbex",
       2,
       "ATUALIZACAOORBEX",
       "Atualização Orbex",
       "CODIGORECURSO",
       "",
       "nMoxDMAtualizacaoOrbex",
       {{"", "Atualização Orbex", 0}}},
  };
  // Returning a reference is sound because the vector is static and lives until the program ends.
  return m;
}

// Each row is looked up by class name and then takes one of two paths, full member or variant. The
// menus are checked after either path, and the catalogue's total comes last, which is what catches
// a member that no row mentions.
TEST(CatalogoDefinicoes, EveryMemberAsTheTablesGiveIt) {
  for (const Membro& e : Esperados()) {
    // Adds the class name to each failure inside this turn of the loop; without it the failures of
    // different rows would look alike, since they share the same lines.
    SCOPED_TRACE(e.classe);
    const pl::TnDefCadastro* d = recordsdesk::ProcurarMembro(e.classe);
    // An assertion and not an expectation, as the pointer is dereferenced right below. It leaves
    // the whole test, so the rows after a missing member and the final total are not checked in
    // that run.
    ASSERT_NE(d, nullptr) << "membro ausente do catálogo";
    EXPECT_EQ(d->Classe, e.classe);
    // The type is asked for by class name, apart from the definition, and is stated per row
    // because the name does not settle it: TnMoxDMAtualizacaoOrbex expects 2, while the other
    // TnMoxDM rows expect 1.
    EXPECT_EQ(recordsdesk::PegarTipoObjeto(e.classe), e.tipo);
    // An empty table marks a variant, whose caption, key, check and query are not compared here.
    if (*e.tabela) {
      EXPECT_EQ(d->Tabela, e.tabela);
      EXPECT_EQ(d->Caption, e.caption);
      // Upper-casing the query lets an alias written t_t match. The spaces around the table name
      // and the alias after it keep longer names out: for FUNCAO the text sought is " FROM FUNCAO
      // T_T", which "FROM FUNCAOEMPRESA T_T" does not contain. The row's table name must therefore
      // be in upper case.
      EXPECT_NE(pl::UpperCase(d->SQL).find(" FROM " + std::string(e.tabela) + " T_T"), std::string::npos)
          << d->SQL;
      // This tests the pointer, not the text, so an empty key would still be compared as the
      // member's own.
      if (e.chave) {
        EXPECT_FALSE(d->ChaveDaBase);
        EXPECT_EQ(d->Chave, e.chave);
      } else {
        EXPECT_TRUE(d->ChaveDaBase);
        // A key left to the base does not excuse the member from naming the table's key: both are
        // required together, as for TnMoxDCAssiduidade.
        EXPECT_FALSE(d->ChaveTabela.empty()) << "o grid precisa da chave da tabela";
      }
      // With check set to "", this branch is taken and the member must carry an empty check of its
      // own; only nullptr leads to the base flag.
      if (e.check) {
        EXPECT_FALSE(d->VerificaSelecaoDaBase);
        // Compared as exact text, so letter case and blanks count: "CodigoEmpresa",
        // "CODIGOEMPRESA" and "CODIGOEMPRESA; CODIGOESTAB" with its blank are each expected as
        // written in their rows.
        EXPECT_EQ(d->VerificaSelecao, e.check);
      } else {
        EXPECT_TRUE(d->VerificaSelecaoDaBase);
      }
      // The twin is written without the leading T of the class names, so TnMoxDMTerceiro expects
      // "nMoxDCTerceiro". Rows with "" require that no twin be set.
      EXPECT_EQ(d->CadCons, e.cadCons);
      if (*e.filtro) {
        // Unlike the table and column searches, this one reads the query as it stands, so the
        // piece in the row must match its letter case and spacing, as in "left join SELECAO".
        EXPECT_NE(d->SQL.find(e.filtro), std::string::npos) << d->SQL;
      }
      // Every column the form shows is a column of the query.
      for (const pl::TnColunaCadastro& c : d->Colunas)
        EXPECT_NE(pl::UpperCase(d->SQL).find(c.Nome), std::string::npos) << c.Nome;
    } else {
      // The variants in this table share a single base member, hence the fixed name. A variant of
      // another base would need its own field in the row, as the details' list has.
      EXPECT_EQ(d->VarianteDe, "TnMoxDMCfgEstabMoxEntEdu");
    }
    // Must stop the test on a difference, because the loop below indexes both lists by the same i.
    // Repeated placements count too: TnMoxDCHorario lists the same entry twice and needs both.
    ASSERT_EQ(d->Menus.size(), e.menus.size());
    for (std::size_t i = 0; i < e.menus.size(); ++i) {
      EXPECT_EQ(d->Menus[i].Categoria, e.menus[i].categoria) << "menu " << i;
      EXPECT_EQ(d->Menus[i].Caption, e.menus[i].caption) << "menu " << i;
      // Both sides may be empty, and two empty orders are equal. An empty one never equals a
      // number, so an order of 0 put where none is expected fails.
      EXPECT_EQ(d->Menus[i].Ordem, e.menus[i].ordem) << "menu " << i;
    }
  }
  // Nothing in the catalogue that the tables do not hold (those of the
  // third parties' details and of the contracts are checked apart).
  EXPECT_EQ(recordsdesk::CatalogoRecordsdesk().size(),
            Esperados().size() + teste::MembrosCatalogoDetalhes().size());
}

// The placements' flags of the registration modules' table.
TEST(CatalogoDefinicoes, ParentLinksRightsAndHostFlags) {
  // One placement's flags, addressed by class and position in its menu list, since caption and
  // category alone cannot tell the placements of one member apart.
  struct Caso {
    const char* classe;
    std::size_t menu;
    // Name of the parent action; "" requires the placement to have none.
    const char* pai;
    // Three states each: true, false, or not stated by the placement. An unstated flag must stay
    // empty, so a default of false filled in while loading would fail where std::nullopt is
    // expected.
    std::optional<bool> direito, opcaoHost, criarMenu;
    bool segunda;
  };
  // TnMoxDMCfgEstabMoxEntEdu shows why the position matters: both its placements have the same
  // path and caption, but placement 0 hangs under a parent and controls rights, while placement 1
  // has no parent and controls none.
  const Caso casos[] = {
      {"TnMoxDMIndDescContrPrevTrab", 0, "", std::nullopt, true, std::nullopt, false},
      {"TnMoxDCIndDescContrPrevTrab", 0, "", false, false, false, false},
      {"TnMoxDMConselhoProfis", 0, "", std::nullopt, true, std::nullopt, false},
      {"TnMoxDMConselhoProfisEmpresa", 0, "", std::nullopt, std::nullopt, std::nullopt, false},
      {"TnMoxDMCfgEstabMoxEntEdu", 0, "actTnMoxDMCfgEstabMox", true, std::nullopt, false, false},
      {"TnMoxDMCfgEstabMoxEntEdu", 1, "", false, std::nullopt, false, false},
      {"TnMoxDMCfgEstabMoxEntEduDetalhe", 0, "actTnMoxDMCfgEmpresaMoxOpcao", true, std::nullopt, false,
       false},
      {"TnMoxDMCfgEstabMoxEntEduCfgInteligente", 0, "actTnMoxDMConfiguradorInteligente", true, std::nullopt,
       false, false},
      {"TnMoxDMCfgEstabMoxEntEduCfgInteligente", 1, "", false, false, false, false},
      {"TnMoxDMCfgEstabMoxEntEduKiv", 0, "actTnKivDMCfgEmpresaModulo", true, std::nullopt, false, true},
      {"TnMoxDMAtualizacaoOrbex", 0, "", false, true, false, false},
      {"TnMoxDCAtualizacaoOrbex", 0, "", false, false, false, false},
  };
  for (const Caso& c : casos) {
    // The position is added to the class name because one class can appear in several cases.
    SCOPED_TRACE(std::string(c.classe) + " menu " + std::to_string(c.menu));
    const pl::TnDefCadastro* d = recordsdesk::ProcurarMembro(c.classe);
    ASSERT_NE(d, nullptr);
    // Guards the indexing below; a placement removed from the data ends the test here instead of
    // reading past the list.
    ASSERT_LT(c.menu, d->Menus.size());
    const pl::TnMenuCadastro& m = d->Menus[c.menu];
    EXPECT_EQ(m.Pai, c.pai);
    EXPECT_EQ(m.ControlaDireito, c.direito);
    EXPECT_EQ(m.OpcaoHost, c.opcaoHost);
    EXPECT_EQ(m.CriarMenu, c.criarMenu);
    EXPECT_EQ(m.SegundaOpcaoLink, c.segunda);
  }
}

// The messages of the registrations' range errors and the council's form.
TEST(CatalogoDefinicoes, RangeMessagesAndCouncilForm) {
  // This test needs its members and columns to be present, as it dereferences the look-ups
  // directly. An absent member is reported by name in the test that walks through the whole table.
  const auto& ind = *recordsdesk::ProcurarMembro("TnMoxDMIndDescContrPrevTrab");
  EXPECT_EQ(ind.Coluna("CODIGOEMPRESA")->MensagemFaixa, "Código da empresa inválido!");
  // The column is hidden but still has a range message, so hiding it in the form does not take its
  // rule away.
  EXPECT_FALSE(ind.Coluna("CODIGOEMPRESA")->Visivel);
  // The link uses the same form of name as the twins, without the leading T.
  EXPECT_EQ(ind.Coluna("CODIGOTERC")->LinkConsulta, "nMoxDCTerceiro");
  const auto& cons = *recordsdesk::ProcurarMembro("TnMoxDMConselhoProfis");
  EXPECT_EQ(cons.Coluna("CODIGOCONSELHO")->MensagemFaixa, "Código conselho inválido!");
  // The range is held as numbers on the column itself, 1 to 9999, apart from the message text, so
  // a change to the limits does not show in the message check.
  EXPECT_EQ(cons.Coluna("CODIGOCONSELHO")->Minimo, 1);
  EXPECT_EQ(cons.Coluna("CODIGOCONSELHO")->Maximo, 9999);
  EXPECT_TRUE(cons.Coluna("CODIGOCONSELHO")->AutoIncrementar);
  // Compares the whole list, so a second report fails as well as a missing one.
  EXPECT_EQ(cons.Relatorios, std::vector<std::string>{"nmoxRRConselhoProfis"});
  // An exact count: adding or removing a column of this form means changing this number too.
  EXPECT_EQ(cons.Colunas.size(), 16u);
  const auto& emp = *recordsdesk::ProcurarMembro("TnMoxDMConselhoProfisEmpresa");
  // The wording belongs to each member: this one differs from the company message of
  // TnMoxDMIndDescContrPrevTrab, "Código da empresa inválido!", although the column has the same
  // name.
  EXPECT_EQ(emp.Coluna("CODIGOEMPRESA")->MensagemFaixa, "Código Empresa Inválido!");
  EXPECT_EQ(emp.Pacote, "nMox");
  const auto& edu = *recordsdesk::ProcurarMembro("TnMoxDMCfgEstabMoxEntEdu");
  EXPECT_EQ(edu.Coluna("CODIGOENTEDU")->Dica, "Informe a Entidade Educativa Sem Fins Lucrativos");
  EXPECT_FALSE(edu.MostrarHelp);
  // The widgets are searched as plain text, so the match depends on there being no blank after the
  // colon and on the quotes being kept.
  EXPECT_NE(edu.Widgets.find("\"WidgetName\":\"Widget0\""), std::string::npos);
}

// A malformed data file is refused naming the file and the member.
TEST(CatalogoDefinicoes, MalformedFileRefused) {
  // The text ends right after its opening brace, so it cannot be parsed at all, and the failure
  // must still arrive as the platform's own exception type.
  EXPECT_THROW(pl::LerDefinicoesCadastro("{", "x.json"), pl::Exception);
  // A try block is used because the message has to be read afterwards, which EXPECT_THROW does not
  // offer.
  try {
    // This text is well-formed JSON, so the refusal has to come from the content of the entry,
    // which has a class and a query and little else. The second argument is the name expected back
    // in the message.
    pl::LerDefinicoesCadastro(R"([{"classe": "TnMoxDCX", "sql": "select 1 from X t_t"}])", "x.json");
    // Reached only when the loading returns normally. FAIL leaves by a plain return and not by an
    // exception, so the handler below does not swallow it.
    FAIL();
  } catch (const pl::Exception& e) {
    // The two names are sought separately, which leaves the rest of the message free to change.
    EXPECT_NE(std::string(e.what()).find("x.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("TnMoxDCX"), std::string::npos);
  }
}

}  // namespace
