// The texts of the persistence screens of the work area: the captions of
// their grid columns and the names their STATUS column shows.
#include <string>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaQuadroImpXML.h"

namespace {

using namespace esimp;

// The expected texts of one screen. Statuses 2 and 4 have no member because they read "Importar"
// and "Importado" on all these screens.
struct TnRotulosQuadro {
  const char* classe;
  // Pairs of field name and caption. The list may name just some of a screen's columns; a column
  // left out is not checked.
  std::vector<std::pair<const char*, const char*>> rotulos;
  // The name of status 1. It differs by screen, and the two registration-change screens use
  // "Pendente".
  const char* naoRelacionado;
  // The name of status 3.
  const char* duplicado;
};

// The captions are compared character by character, so blanks at the start, in the middle or at
// the end count, as in "Sexo " with its closing blank. A caption changed in a screen must be
// changed here in the same way.
const TnRotulosQuadro kRotulosQuadro[] = {
    {"TnMoxDPPersistenciaCargoImpXML",
     {{"SEQ", "Sequência"},
      {"CODIGOEMPRESA", "Empresas"},
      {"DATAINICIAL", "Data Inicial"},
      {"CODCARGO", "Cód. Cargo XML"},
      {"CODCBO", "CBO Cargo XML"},
      {"CODCARGOTOVARIS", "Cód. Cargo Tovaris"},
      {"DESCRCARGO", "Cargo Tovaris"},
      {"STATUS", "Status"}},
     "Cargo Não Relacionado",
     "Não Importar - Histórico Duplicado"},
    {"TnMoxDPPersistenciaSalarioImpXML",
     {{"DTEF", "Data Efeito"}, {"VRSALFX", "Salário XML"}},
     "Salário Não Relacionado",
     "Não Importar - Histórico Duplicado"},
    {"TnMoxDPPersistenciaEscalaImpXML",
     {{"CODESCALATOVARIS", "Cód. Escala Tovaris"},
      {"TPJORNADA", "Tipo Jornada XML"},
      {"TPREGJOR", "Regime Jornada XML"},
      {"TMPPARC", "Tempo Parcial XML"}},
     "Escala Não Relacionada",
     "Não Importar - Histórico Duplicado"},
    {"TnMoxDPPersistenciaSindicatoImpXML",
     {{"CNPJSINDCATEGPROF", "CNPJ Sindicato"},
      {"CODIGOSIND", "Cód. Sindicato Tovaris"},
      {"DESCONTAREVSAL", "Desconta taxa de Reversão Salarial"},
      {"DESCCONTRIBSIND", "Desconta Contribuição Sidical"},
      {"DESCANOADMISSAO", "Descontou Contrib. Sindical no Ano Admissão"}},
     "Sindicato Não Relacionado",
     "Não Importar - Histórico Duplicado"},
    {"TnMoxDPPersistenciaAfastamentoImpXML",
     {{"CODIGOFUNCCONTR", "Contrato do Empregado"},
      {"DTTERMAFAST", "Data Término Afastamento"},
      {"QTDDIASAFAST", "Qtd. Dias Afastamento"},
      {"DESCRICAOMOTIVOAFASTAMENTO", "Descrição Motivo Afastamento"},
      {"CODSITUACAOTOVARIS", "Cód. Situação Tovaris"},
      {"DESCRSIT", "Descrição Situação"},
      {"PERAQUISDTINICIO", "Início período Aquisitivo"},
      {"PERAQUISDTFIM", "Fim período Aquisitivo"},
      {"DIASLICMEDICA", "Dias Licença Médica"}},
     "Afastamento Não Relacionada",
     "Não Importar - Afastamento Duplicado"},
    {"TnMoxDPPersistenciaAlteracaoCadastralImpXML",
     {{"CODIGOEMPRESA", "Código Empresa"},
      {"SEXO", "Sexo "},
      {"ESTCIV", "Estado civil"},
      {"FONEPRINC", "Telefone Principal"},
      {"CODMUNIC", "Código Município "},
      {"REABREADAP", "Reabilitado/Readaptado"}},
     "Pendente",
     "Não Importar - Registro Duplicado"},
    {"TnMoxDPPersistenciaAltCadastralDepImpXML",
     {{"DEPIRRF", "Depentente IRRF"},
      {"DEPSF", "Dependente Salário-Família"},
      {"INCTRAB", " Incapacidade física ou mental"},
      {"NUMEROREG", "Número Registro"},
      {"ENTREGACERT", "Entrega Certidão"},
      {"NUMDECLARNASCVIVO", "Número  Declaração de Nascido Vivo"}},
     "Pendente",
     "Não Importar - Registro Duplicado"},
    {"TnMoxDPPersistenciaExamesImpXML",
     {{"CODIGOEMPRESA", "Codigo Empresa"},
      {"INDRETIF", "Identificação Retificação"},
      {"TPEXAMEOCUP", "Tipo Exame"},
      {"DTASO", "Data Emissão ASO"},
      {"RESASO", "Resultado ASO"},
      {"UFCRM", "UF CRM"},
      {"CPFRESP", "CPF Responsável"}},
     "Responsável Não Relacionado",
     "Não Importar - Exame Duplicado"},
};

// Needs the company but no staged rows, since captions, status names and colours are there on an
// empty grid too.
class PersistenciaQuadroRotulos : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    EmpresaPersistencia();
  }
  void TearDown() override {
    // Clears the active company before the base fixture goes down, so that it does not reach the
    // next test.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
};

TEST_P(PersistenciaQuadroRotulos, CabecalhosENomesDoStatusPelaGrade) {
  for (const TnRotulosQuadro& caso : kRotulosQuadro) {
    // The same assertions serve eight screens, so a failure needs the class name to be traceable.
    SCOPED_TRACE(caso.classe);
    pl::TnComponent* c = pl::CriarDMNovo(caso.classe);
    // The cast goes to the common base class, through which the test reaches the grid and the
    // status names without knowing the single screens.
    auto* tela = dynamic_cast<staffdesk::TnMoxDPPersistenciaQuadroImpXML*>(c);
    ASSERT_NE(tela, nullptr);
    tela->Executar();
    ASSERT_FALSE(tela->GetForm().Grades().empty());
    const pl::TnGradeTela& g = *tela->GetForm().Grades().front();
    for (const auto& [campo, rotulo] : caso.rotulos)
      EXPECT_EQ(g.DataSet()->FieldByName(campo)->DisplayLabel, rotulo) << campo;
    // The grid gives the dictionary key of its STATUS column, and the entry found under it holds
    // the texts shown for the codes.
    const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(g.DicionarioColuna("STATUS"));
    ASSERT_NE(d, nullptr);
    // The options are written as text=code pairs, each closed by a semicolon. For the job screen:
    // "Cargo Não Relacionado=1;Importar=2;Não Importar - Histórico Duplicado=3;Importado=4;".
    EXPECT_EQ(d->Opcoes, std::string(caso.naoRelacionado) + "=1;Importar=2;" + caso.duplicado + "=3;Importado=4;");
    // The screen's own function must give the same names as the dictionary, or the grid and
    // whatever uses NomeStatus would show different words for one status.
    EXPECT_EQ(tela->NomeStatus(1), caso.naoRelacionado);
    EXPECT_EQ(tela->NomeStatus(3), caso.duplicado);
    EXPECT_EQ(tela->NomeStatus(4), "Importado");
    // Every screen colours its STATUS cells the same way.
    ASSERT_TRUE(static_cast<bool>(g.EstiloCelula));
    // A dataset with nothing but STATUS is enough, because the callback gets the dataset and the
    // field as arguments. This way all four statuses can be tried without staging a row for each.
    pl::TnClientDataSet st;
    st.AddField("STATUS", pl::ftInteger, 0);
    st.CreateDataSet();
    const std::pair<int, pl::TnGradeTela::TnEstilo> cores[] = {{1, {"#E7505A", "clWindow"}},
                                                                {2, {"#564FC1", "clWindow"}},
                                                                {3, {"#FFC107", "clWindowText"}},
                                                                {4, {"#28A745", "clWindow"}}};
    for (const auto& [status, cor] : cores) {
      st.Append();
      st.FieldByName("STATUS")->SetAsInteger(status);
      st.Post();
      // A fresh value for each status, so a colour left from the one before cannot make a missing
      // case pass.
      pl::TnGradeTela::TnEstilo e;
      g.EstiloCelula(st, *st.FieldByName("STATUS"), e);
      EXPECT_EQ(e, cor) << "STATUS " << status;
    }
    // Each screen is destroyed before the next one is created.
    pl::DestruirDMDefinitivo(c);
  }
}

// The texts are checked on both database types, as the screens are run against the database.
INSTANTIATE_TEST_SUITE_P(Firebird, PersistenciaQuadroRotulos, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PersistenciaQuadroRotulos, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
